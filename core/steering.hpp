#pragma once
// Aiming, moving to a point, turning toward a target, direction frames, the
// fire gates of enemies, ramming, and play-field tests. The motion results
// feed replays: every operation and its order is the recorded program's.
//
// Two angle conventions meet here: the velocity direction atan2(dy, dx), and
// the heading that the aiming helpers store in angle, atan2(dy, -dx), whose
// x is mirrored.
#include "core/mover.hpp"

// vx, vy from speed along 3.141592654 - angle + delta; angle follows.
void turnAndSetVelocity(CMover* mover, double delta);
// Update or event callback: a slow vertical bob driven by the age.
void bobWithAge(CMover* mover);
// aimAtMover toward the mover's aimShip while its player plays and the ship
// is not in its death sequence.
void aimAtTargetShipIfPlaying(CMover* mover, double speed);
void aimAtMover(CMover* mover, const MoverRecord* target, double speed);
// Velocity toward the point; the last step lands on it exactly.
void moveTowardPoint(CMover* mover, double px, double py, double speed);
// Velocity eased toward the point by accel per axis; sets the speed field.
void steerTowardPoint(CMover* mover, double px, double py, double speed, double accel);
// One angularSpeed step of the heading toward the target (null: angle 0).
void turnTowardMover(CMover* mover, const MoverRecord* target);
// turnTowardMover toward aimShip, then the ship retargeting.
void turnTowardShip(CMover* mover);
// One step of the 32-direction frame (low 5 bits of frame) toward the angle.
void stepDirectionFrame(CMover* mover);
// True when the enemy must not fire now.
bool isFiringBlocked(const CMover* mover, bool nearShips, bool sideBand, bool lowerHalf, int blockingNoCollision);
// Enemies that ram: both the mover and the first large enemy it touches blow up.
void hitTestPool(CMover* mover);
double moverDistance(const MoverRecord* a, const MoverRecord* b);
// Inside the play field, the hit box counted (scaled in the second form).
bool isInsidePlayfield(const MoverRecord* mover);
bool isInsidePlayfieldScaled(const MoverRecord* mover);

// The image tables hitTestPool tells apart, by identity. The asset lists
// point them at their slot arrays; null entries match nothing.
struct RammingImages {
    const int* endingScenery[5];  // "ending/seaLoop01".."04" and the ending's 128-slot table
    const int* tankBase;          // "enemy/stageALL/tank01/base"
    const int* greenPieces;       // "blast/hahen/hahen_green"
    const int* silverPieces;      // "blast/hahen/hahen_silver"
};

extern RammingImages rammingImages;
