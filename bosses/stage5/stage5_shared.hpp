#pragma once
// What the stage-5 boss's files share among themselves (inside the room
// only): the mode and rules tests, the sounds, the bullet looks, the
// steering tables, the motion steps and the explosions of the openings.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage5/stage5.hpp"
#include "core/mover/mover.hpp"
#include "core/sim/sim.hpp"
#include "player/joining/joining.hpp"

namespace stage5boss {

inline int gameMode() { return playSession.gameMode; }
inline bool novice() { return playSession.noviceFlag != 0; }
inline bool arcade() { return playSession.noviceFlag == 0; }

// Enemy sounds 2, 3 and 4, at most twice a frame.
inline void playGun18() { playEnemySoundEffect(2, 2); }
inline void playBosu26() { playEnemySoundEffect(3, 2); }
inline void playBosu27() { playEnemySoundEffect(4, 2); }
// Sounds played directly: from their start, without the per-frame limit.
inline void playMecha33() { playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MECHA33]); }
inline void playMecha22() { playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MIDDLEENEMY02_MECHA22]); }
inline void playMecha01() { playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MIDDLEBOSS02_MECHA01]); }
// The sounds that start every routine after an opening: mecha01, the
// direct shot and mecha33 three times.
void playRoutineStartSounds();

inline BulletLook look(const int* images) { return {images, 4}; }

// The sway of the closed shell: the stage scroll speed from the script
// frame's wave, and the pan drifting back to 0.
void swayWithStageScroll();

// Motion steps: margins so wide the body never leaves, with or without
// the stage scroll.
inline void stepBody(CMover* b) { b->stepMotion(4096, 4096, 4096, false, true); }
inline void stepBodyWithScroll(CMover* b) { b->stepMotion(4096, 4096, 4096, true, true); }

// A steering table by a cycle position: the first row whose bound the
// position is below, else the last row, each with its own speed.
struct SteerRow {
    int below;
    double x, y, speed;
};
template <int N>
void steerByCycle(CMover* b, int position, const SteerRow (&rows)[N], double accel) {
    for (int i = 0; i < N - 1; ++i) {
        if (position < rows[i].below) {
            steerTowardPoint(b, rows[i].x, rows[i].y, rows[i].speed, accel);
            return;
        }
    }
    steerTowardPoint(b, rows[N - 1].x, rows[N - 1].y, rows[N - 1].speed, accel);
}

inline void enterRoutine(CMover* b, MoverCallback next) {
    b->onUpdate = next;
    b->pattern = 0;
}

// The two cannons on the body's shoulders.
inline double leftCannonX(const CMover* b) { return b->x - 93; }
inline double rightCannonX(const CMover* b) { return b->x + 93; }
inline double cannonY(const CMover* b) { return b->y - 77; }

// The eight flank vents of the right side with their base angles in whole
// degrees; the left vents mirror them.
struct Vent {
    int dx, dy;
};
extern const Vent flankVents[8];
// A flank volley: from each vent in order one bullet at the vent's base
// (whole degrees) plus offset radians, and its mirror from the left vent.
void fireFlankVolley(CMover* b, const int (&bases)[4], double offset, double speed, const BulletLook& look,
                     double scale);

// The two light flashes (frame 5, scales 2.0 and 1.5) and the shock
// rings of the bursts, on the layer, at the body.
void spawnFlashesAndRings(const CMover* b, int layer, bool eightRings);
// Pieces at the body and at its four diagonal points 30 out, in the order
// (+, -), (-, -), (+, +), (-, +): 16 at the centre (spread 8, size 1.5),
// then 12 at each diagonal (spread 5).
void spawnPiecesAround(const CMover* b, const int* pieces);

}  // namespace stage5boss
