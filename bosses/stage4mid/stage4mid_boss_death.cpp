// The stage-4 mid-boss's destruction and its 300-frame death run, which
// ends in the boss wreck at the core.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage4mid/stage4mid.hpp"
#include "bosses/wreck/wreck.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "player/stars/stars.hpp"
#include "stages/stages.hpp"

namespace {

constexpr unsigned int FLASH_YELLOW = 0xC4C4A4;
constexpr unsigned int BLACK = 0x000000;
constexpr unsigned int PINK = 0xFFA4A4;
constexpr int FINAL_BURSTS = 8;

void piecesAround(double x, double y, int count, const int* images, const double (&dy)[4]) {
    const double dx[4] = {30, -30, 30, -30};
    for (int i = 0; i < 4; ++i) spawnExplosionPieces(count, images, x + dx[i], y + dy[i], 5, 5, 1, 1, 1.0);
}

// One of the eight bursts the hull ends in, somewhere over its death box.
void finalBurst(double x, double y) {
    spawnBossBlastRings(x, y, 17, {1.8, 1.5}, {0.5, 0.5, 0.4, 0.4});
    spawnBossFinalPieces(x, y, hahenBrownSlots, hahenBrownSlots);
}

void finishDeathRun(CMover* h) {
    h->release();
    playBossExplosionSound();
    for (int i = 0; i < FINAL_BURSTS; ++i) {
        const double dx = randomUpTo(170) - 80;
        const double dy = randomUpTo(410) - 200;
        finalBurst(h->x + dx, h->y + dy);
    }
    spawnBigExplosion(h->x, h->y, 17);
    spawnDebrisRing(32, 17, h->x, h->y, 1.3);
    spawnDebrisRing(32, 17, h->x, h->y - 100, 1.3);
    startShakeAndVibration(700, 40, 30, 1.5);
    world.stage.phase = PHASE_PLAY;
    spawnStarBurstOnHit(h);
    spawnBossWreck(h->x, h->y - 247, 0, 0);
    spawnColourFade(PINK, 0, 17, 999999, 0, 2.0);
    spawnMusicCue(STAGE4_MID_BOSS_MUSIC_CUE);
}

// Sinking; explosions in the death box until 270, then the last blasts
// growing by a quarter every two frames from a quarter, as the other
// mid-bosses' do (counted from the run's end they would have a scale below
// zero), up to 298.
const MidBossDeathRun DEATH_RUN = {256,
                                   0.25,
                                   nullptr,
                                   0,
                                   {270, 0, 100, {3, 3, 3, &midBossDeathExplosion}},
                                   {270, 299, 18, 20, 268, 8.0},
                                   STAGE4_MID_BOSS_DEATH_FRAMES,
                                   finishDeathRun};

}  // namespace

void stage4MidBossDestroyed(CMover* h) {
    // The core's lock point can report the spent hit points again.
    if (h->onUpdate == stage4MidBossDeathUpdate) return;
    playPartExplosionSound();
    spawnColourFade(FLASH_YELLOW, 0, 17, 999999, 1, 20.0);
    const double cx = h->x;
    const double cy = h->y - 210;
    spawnBigExplosion(cx, cy, 19);
    spawnBossBlastRings(cx, cy, 19, {2.0, 1.5}, {0.6, 0.5, 0.5, 0.4});
    spawnExplosionPieces(10, hahenBlueSlots, cx, cy, 8, 8, 1, 1, 1.5);
    static const double CORE_ROWS[4] = {0, 0, 30, 30};
    piecesAround(cx, cy, 8, hahenSilverSlots, CORE_ROWS);
    startBulletCancel(h, 60, 1, 2);
    startShakeAndVibration(800, 30, 20, 3.0);
    // The phase entry left its own value in the record; the destruction
    // pays the hull's.
    h->killScore = STAGE4_MID_BOSS_SCORE;
    // Sinking slowly with a fifth of its drift, no shake record of its own.
    startBossDeathRun(h, stage4MidBossDeathUpdate, 0.5, 0, 0, nullptr, 0.2);
    setEnemyHitBox(h, 80, 80, 200, 200);
    h->age = 0;
    h->brightness = 0;
    h->framesPerCycle = 1;
    spawnColourFade(BLACK, 250, 17, STAGE4_MID_BOSS_DEATH_FRAMES, 0, -0.5);
    loadStage4MidBossAfterGroup();
}

void stage4MidBossDeathUpdate(CMover* h) { runMidBossDeath(h, DEATH_RUN); }
