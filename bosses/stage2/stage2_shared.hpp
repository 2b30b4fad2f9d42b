#pragma once
// What the stage-2 boss's files share among themselves: the game mode and
// stage tests, the bullet looks with their frame counts, the fan every
// pattern fires through and the mirrored direction frame of the segments.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "core/mover/mover.hpp"
#include "core/sim/sim.hpp"
#include "enemies/firing/firing.hpp"
#include "player/joining/joining.hpp"
#include "stages/stages.hpp"

namespace stage2boss {

inline bool inEncore() { return stageProgress.stageNumber == 5; }
inline int gameMode() { return playSession.gameMode; }
inline bool novice() { return playSession.noviceFlag != 0; }

// The bullet looks and fans every boss shares (bosses/parts), under the
// names these files use.
using Look = BulletLook;
using Fan = BossFan;
inline Look look6(const int* images) { return {images, 6}; }
inline Look look4(const int* images) { return {images, 4}; }
inline void fireFan(CMover* shooter, double x, double y, const Fan& f) { fireBossFan(shooter, x, y, f); }

// "bosu27.wav", at most twice a frame.
inline void playBosu27() { playEnemySoundEffect(4, 2); }
inline void playMecha33() { playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MECHA33]); }
inline void playPower11() { playSoundEffectHandle(soundEffectSlots[SE_CURSOR_POWER11]); }

// The direction frame of a segment from its mirrored angle pi - angle; the
// stored angle stays as it is.
inline void stepMirroredDirectionFrame(CMover* m) {
    const double angle = m->angle;
    m->angle = SINGLE_PI - angle;
    stepDirectionFrame(m);
    m->angle = angle;
}

// A small explosion at a random point of a falling part's hit box widened
// by 16, with a few pieces: the point, the size and one unused draw.
void spawnStage2BossFallingExplosion(CMover* part);
// The end of a fallen part's fall: the three explosion sounds, a blast and pieces.
void explodeStage2BossFallenPart(CMover* part);

}  // namespace stage2boss
