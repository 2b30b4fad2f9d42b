// The stage-3 mid-boss's destruction and its 201-frame death run under a
// slowly darkening screen, with smoke rising in thirteen columns from the
// wreck, ending in the mid-boss wreck.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage3mid/stage3mid.hpp"
#include "bosses/wreck/wreck.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "player/stars/stars.hpp"
#include "stages/stages.hpp"

namespace {

constexpr unsigned int FLASH_YELLOW = 0xC4C4A4;
constexpr unsigned int BLACK = 0x000000;
constexpr unsigned int PINK = 0xFFA4A4;
constexpr int SMOKE_PERIOD = 8;

// The eleven columns rising at 2 pixels a frame, beside the two slow ones.
const SmokePuff COLUMNS[11] = {
    {15, 23, 0.15000000596046448},  {15, 30, 0.15000000596046448},   {15, 38, 0.15000000596046448},
    {-40, 2, 0.25},                 {30, -85, 0.20000000298023224},  {45, 10, 0.20000000298023224},
    {-80, -75, 0.20000000298023224}, {58, -10, 0.25},                {-15, 35, 0.25},
    {-55, -50, 0.20000000298023224}, {80, -90, 0.20000000298023224}};
const DamageSmoke DEATH_SMOKE = {SMOKE_PERIOD, 18, {{COLUMNS, 11}, {nullptr, 0}, {nullptr, 0}}};

void finishDeathRun(CMover* b) {
    b->release();
    playBossExplosionSound();
    spawnBigExplosion(b->x, b->y, 17);
    spawnDebrisRing(32, 17, b->x, b->y, 1.2);
    spawnBossBlastRings(b->x, b->y, 17, {1.8, 1.5}, {0.5, 0.5, 0.4, 0.4});
    spawnBossFinalPieces(b->x, b->y, hahenRedSlots, hahenParts01Slots);
    spawnBossWreck(b->x, b->y, 0, 0);
    startShakeAndVibration(800, 40, 20, 3.0);
    spawnStarBurstOnHit(b);
    world.stage.phase = PHASE_PLAY;
    spawnColourFade(PINK, 0, 17, 999999, 0, 2.0);
    spawnMusicCue(STAGE3_MID_BOSS_END_CUE);
}

// Smoking every 8 frames; explosions until 170, then a blast growing by a
// quarter every two frames, from 0.25, up to 200.
const MidBossDeathRun DEATH_RUN = {256,
                                   0,
                                   &DEATH_SMOKE,
                                   SMOKE_PERIOD,
                                   {170, 0, 100, {5, 4, 5, &midBossDeathExplosion}},
                                   {170, 201, 18, 15, 168, 8.0},
                                   STAGE3_MID_BOSS_DEATH_FRAMES,
                                   finishDeathRun};

}  // namespace

void stage3MidBossDestroyed(CMover* b) {
    // Lock points and the crush of a later boss can report it again.
    if (b->onUpdate == stage3MidBossDeathUpdate) return;
    playPartExplosionSound();
    spawnColourFade(FLASH_YELLOW, 0, 17, 999999, 1, 20.0);
    spawnBigExplosion(b->x, b->y, 17);
    spawnBossBlastRings(b->x, b->y, 18, {2.0, 1.5}, {0.6, 0.5, 0.5, 0.4});
    startShakeAndVibration(800, 10, 20, 5.0);
    startBulletCancel(b, 2, 1, 2);
    startBossDeathRun(b, stage3MidBossDeathUpdate, 0, 1.0, 200);
    b->framesPerCycle = 1;
    b->age = 0;
    b->brightness = 0;
    // The screen darkens slowly through the death run.
    spawnColourFade(BLACK, 250, 3, STAGE3_MID_BOSS_DEATH_FRAMES, 0, -0.5);
}

void stage3MidBossDeathUpdate(CMover* b) { runMidBossDeath(b, DEATH_RUN); }
