#pragma once
// Inside the room only: what the stage-3 boss's files share among
// themselves: the game mode and stage tests, the fans every pattern fires
// through, the sounds and the steering table of the body.
#include "assets/audio/audio.hpp"
#include "bosses/stage3/stage3.hpp"
#include "assets/groups/groups.hpp"
#include "core/mover/mover.hpp"
#include "core/sim/sim.hpp"
#include "enemies/bullets/bullets.hpp"
#include "enemies/firing/firing.hpp"
#include "player/joining/joining.hpp"
#include "stages/stages.hpp"

namespace stage3boss {

inline bool inStage5() { return stageProgress.stageNumber == 5; }
inline int gameMode() { return playSession.gameMode; }
inline bool novice() { return playSession.noviceFlag != 0; }

// A plain fan from the 512-record pool first (the bullet speed factor
// applies) with a red muzzle flash bound to the shooter.
struct Fan {
    const int* images;
    int frames;
    int count;
    double spacing, speed, bulletScale;
    double flashScale = 1.0;
};
inline void fireFan(CMover* shooter, double x, double y, double centre, const Fan& f) {
    fireBulletFan(f.images, 1, FLASH_RED, shooter, 0, x, y, centre, f.speed, f.spacing, f.flashScale,
                  f.bulletScale, f.frames, f.count);
}
// A spinning fan from the 256-record pool only, without the speed factor;
// extra is what the spin step reads (0 for the body's rings, the direction
// for the firing part's).
inline void fireSpinningFan(CMover* shooter, double x, double y, double centre, const Fan& f, double extra) {
    fireBulletFanEx(f.images, 1, FLASH_RED, shooter, spinEnemyBullet, 1, x, y, centre, f.speed, f.spacing,
                    f.flashScale, f.bulletScale, extra, extra, f.frames, f.count);
}

// "bosu27.wav", at most twice a frame.
inline void playBosu27() { playEnemySoundEffect(4, 2); }
inline void playHandle(int effect) { playSoundEffectHandle(soundEffectSlots[effect]); }
inline void playMecha33Thrice() {
    for (int i = 0; i < 3; ++i) playHandle(SE_ENEMY_MECHA33);
}

// The routines of the body in phase 2 and 3, for the parts.
inline bool isFallOrLater(MoverCallback u) {
    return u == stage3BossFall || u == stage3BossCorePattern || u == stage3BossDeathUpdate;
}

}  // namespace stage3boss
