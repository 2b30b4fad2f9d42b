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
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "platform/input.hpp"
#include "player/stars/stars.hpp"
#include "stages/stages.hpp"

namespace {

constexpr unsigned int FLASH_YELLOW = 0xC4C4A4;
constexpr unsigned int BLACK = 0x000000;
constexpr unsigned int PINK = 0xFFA4A4;
constexpr int EXPLOSIONS_END_AGE = 170;
constexpr int GROWING_BLASTS_END_AGE = 200;
constexpr int SMOKE_PERIOD = 8;

// The point in the hit box widened by 10 at the sides and below and by 40
// above, sizes drawn for the pieces and the sprite.
const DeathExplosionRecipe DEATH_EXPLOSION = {
    false, 10, 10, 40, 10, 5, 15, true, 5, 10, 18, {{3, hahenBrownSlots}, {2, hahenBrownSlots}, {2, hahenCopperSlots}}};
const DeathExplosionBlock DEATH_BLOCK = {5, 4, 5, &DEATH_EXPLOSION};

// The eleven columns rising at 2 pixels a frame, beside the two slow ones.
const SmokePuff COLUMNS[11] = {
    {15, 23, 0.15000000596046448},  {15, 30, 0.15000000596046448},   {15, 38, 0.15000000596046448},
    {-40, 2, 0.25},                 {30, -85, 0.20000000298023224},  {45, 10, 0.20000000298023224},
    {-80, -75, 0.20000000298023224}, {58, -10, 0.25},                {-15, 35, 0.25},
    {-55, -50, 0.20000000298023224}, {80, -90, 0.20000000298023224}};
const DamageSmoke DEATH_SMOKE = {SMOKE_PERIOD, 18, {{COLUMNS, 11}, {nullptr, 0}, {nullptr, 0}}};

void deathSmoke(CMover* b) {
    spawnSmokePuff(18, b->x, b->y - 60, 0, -1.0, 0.75);
    spawnSmokePuff(18, b->x, b->y + 68, 0, -1.0, 0.75);
    emitEveryDamageSmokePuff(b, DEATH_SMOKE);
}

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

void stage3MidBossDeathUpdate(CMover* b) {
    b->brightness += 1;
    b->stepMotion(256, 256, 256, false, false);
    const int age = b->age;
    if (age % SMOKE_PERIOD == 0) deathSmoke(b);
    if (age < EXPLOSIONS_END_AGE) {
        emitWreckDebris(b, 0, 100);
        // Pad 1 whichever pad a player chose.
        if (age % 20 == 10 && settings.vibrationOn != 0) startJoypadRumble(1, 200, 260);
        spawnDeathExplosionBlock(b, DEATH_BLOCK);
    }
    // A blast growing by a quarter every two frames, from 0.25.
    if (age >= EXPLOSIONS_END_AGE && age <= GROWING_BLASTS_END_AGE && age % 2 == 0)
        spawnBlast(3, 18, b->x, b->y + 15, (age - 168) * 0.125);
    if (age > GROWING_BLASTS_END_AGE) finishDeathRun(b);
}
