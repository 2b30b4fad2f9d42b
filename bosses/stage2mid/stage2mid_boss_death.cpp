// The stage-2 mid-boss's destruction and its 201-frame death run, which
// ends in the mid-boss wreck.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage2mid/stage2mid.hpp"
#include "bosses/wreck/wreck.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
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

// The point in the hit box widened by 10 at the sides and below and by 40
// above, sizes drawn for the pieces and the sprite.
const DeathExplosionRecipe DEATH_EXPLOSION = {
    false, 10, 10, 40, 10, 5, 15, true, 5, 10, 18, {{3, hahenBrownSlots}, {2, hahenBrownSlots}, {2, hahenCopperSlots}}};
const DeathExplosionBlock DEATH_BLOCK = {5, 3, 3, &DEATH_EXPLOSION};

void deathRunSmoke(CMover* b) {
    spawnSmokePuff(18, b->x, b->y - 60, 0, -1.0, 0.75);
    spawnSmokePuff(18, b->x, b->y + 68, 0, -1.0, 0.75);
    emitEveryDamageSmokePuff(b, stage2MidBossDamageSmoke);
}

void finishDeathRun(CMover* b) {
    b->release();
    playBossExplosionSound();
    spawnBigExplosion(b->x, b->y, 17);
    spawnDebrisRing(32, 17, b->x, b->y, 1.2);
    spawnBossBlastRings(b->x, b->y, 17, {1.8, 1.5}, {0.5, 0.5, 0.4, 0.4});
    spawnBossFinalPieces(b->x, b->y, hahenBrownSlots, hahenParts01Slots);
    spawnBossWreck(b->x, b->y - 50, 0, 0);
    startShakeAndVibration(700, 40, 20, 1.5);
    world.stage.phase = PHASE_PLAY;
    b->boxLeft = static_cast<int>(b->boxLeft * 1.5);
    b->boxRight = static_cast<int>(b->boxRight * 1.5);
    b->boxUp = static_cast<int>(b->boxUp * 1.5);
    b->boxDown = static_cast<int>(b->boxDown * 1.5);
    spawnStarBurstOnHit(b);
    spawnColourFade(PINK, 0, 17, 999999, 0, 2.0);
    spawnMusicCue(2);
}

}  // namespace

void stage2MidBossDestroyed(CMover* b) {
    // Mount points can report the spent hit points again.
    if (b->onUpdate == stage2MidBossDeathRun) return;
    playPartExplosionSound();
    spawnColourFade(FLASH_YELLOW, 0, 17, 999999, 1, 20.0);
    spawnBigExplosion(b->x, b->y, 17);
    spawnBossBlastRings(b->x, b->y, 18, {2.0, 1.5}, {0.6, 0.5, 0.5, 0.4});
    startShakeAndVibration(800, 10, 20, 5.0);
    startBulletCancel(b, 2, 1, 2);
    startBossDeathRun(b, stage2MidBossDeathRun, 0.5, 1.0, 200);
    b->age = 0;
    b->brightness = 0;
    spawnColourFade(BLACK, 250, 3, STAGE2_MID_BOSS_DEATH_FRAMES, 0, -0.5);
    switchStage2MidBossAssetGroup(STAGE2_MID_BOSS_AFTER_GROUP);
}

void stage2MidBossDeathRun(CMover* b) {
    b->brightness += 1;
    b->stepMotion(256, 256, 256, false, false);
    b->height -= 0.25;
    const int age = b->age;
    if (age % 8 == 0) deathRunSmoke(b);
    if (age < EXPLOSIONS_END_AGE) {
        emitWreckDebris(b, -15, 90);
        // Pad 1 whichever pad a player chose.
        if (age % 20 == 10 && settings.vibrationOn != 0) startJoypadRumble(1, 200, 260);
        spawnDeathExplosionBlock(b, DEATH_BLOCK);
    }
    if (age >= EXPLOSIONS_END_AGE && age <= GROWING_BLASTS_END_AGE && age % 2 == 0)
        spawnBlast(3, 18, b->x, b->y - 55, (age - 168) / 10.0);
    if (age == STAGE2_MID_BOSS_DEATH_FRAMES) finishDeathRun(b);
}
