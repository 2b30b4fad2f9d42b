#pragma once
// The enemy-bullet layer: the two bullet pools' spawns, the pop-in growth,
// the movement step with its eight-position trail, the extended bullets'
// movement routines and the speed factor that raises bullet speeds with
// the play's rank.
#include "core/mover/mover.hpp"

// What the rooms below ask of this room (bulletRankSpeedFactor) is declared
// with them in core/services.
#include "core/services/services.hpp"

// A bullet's look, the group every firing call passes: the divided image
// (one handle per frame), the frames it cycles through (at most the
// sheet's), updates per frame step (negative runs backwards), the pool it
// prefers (set: bulletPoolB, the 256-record pool, first) and the drawn scale.
struct BulletStyle {
    const int* images;
    int frames;
    int interval;
    unsigned char preferPoolB;
    double scale;
};

// An ordinary bullet along angle (0 right, pi/2 down) at the rank-raised
// speed; nothing when both pools are full.
void spawnEnemyBullet(const int* images, int interval, unsigned char preferPoolB, double x, double y, double angle,
                      double speed, double scale, int frames);
void spawnStyledBullet(const BulletStyle& style, double x, double y, double angle, double speed);
// The same along a whole-degree direction (0..359), its cosine and sine from
// the degree table; bulletPoolA first.
void spawnEnemyBulletDeg(const int* images, int interval, double x, double y, double speed, double scale,
                         int directionDegrees, int frames);
// An extended bullet: the speed as given, two extra values (frictionX, Y) and
// a movement routine run every frame (kept in the destroyed callback, which
// bullets never run); only the preferred pool is tried.
void spawnEnemyBulletEx(const int* images, int interval, MoverCallback movement, unsigned char preferPoolB, double x,
                        double y, double angle, double speed, double scale, double extra1, double extra2, int frames);


// Update callbacks: the first six updates double the scale four times, then
// the steady step takes over.
void updateBulletPopIn(CMover* bullet);
void moveEnemyBulletPlain(CMover* bullet);
void updateExtendedBulletPopIn(CMover* bullet);
// Movement routines of extended bullets; each ends with moveEnemyBullet.
void spinEnemyBullet(CMover* bullet);        // the image spins, the path stays straight
void turnEnemyBullet(CMover* bullet);        // the image turns 0.1 a frame
void accelerateEnemyBullet(CMover* bullet);  // spins; velocity += the extra values
void decelerateEnemyBullet(CMover* bullet);  // velocity *= the extra values
// The step every bullet makes: age, trail, position with the ships' pan,
// animation, and release outside the field.
void moveEnemyBullet(CMover* bullet);
void drawEnemyBullet(CMover* bullet);
// Clears the eight trail positions of a bullet that is gone.
void clearBulletTrail(CMover* bullet);
