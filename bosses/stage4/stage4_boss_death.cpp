// The stage-4 boss's destruction and its draw: the destroyed callback, the
// 410-frame death run that ends in the stage-end wreck, and the body with
// its exhaust flames and glows.
#include <algorithm>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage4/stage4.hpp"
#include "bosses/stage4/stage4_shared.hpp"
#include "bosses/wreck/wreck.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/world/world.hpp"
#include "enemies/cancel/cancel.hpp"
#include "platform/draw.hpp"
#include "replay/replay.hpp"

using namespace stage4boss;

namespace {

constexpr unsigned int GREY = 0xA4A4A4;
constexpr unsigned int BLACK = 0x000000;
constexpr unsigned int PINK = 0xFFA4A4;
constexpr int PARTICLES_AFTER_AGE = 330;
constexpr int LIGHT_PU = 8;  // "item/light_PU" in the item lights
constexpr int FLAME = 1;     // "bullet/flush_B" in the flash table

// The point in the hit box widened by 10 on three sides and 40 above, a
// piece size and the sprite's own size, one unused draw.
const DeathExplosionRecipe DEATH_BURST = {false, 10, 10, 40, 10, 5, 15, true, 5, 7, PART_LAYER,
                                          {{0, nullptr}, {0, nullptr}, {0, nullptr}}, 1, false, 0.5};

const SmokePuff DEATH_PUFFS[11] = {
    {15, 23, 0.15}, {15, 30, 0.15},   {15, 38, 0.15}, {-40, 2, 0.25},   {30, -85, 0.2},  {45, 10, 0.2},
    {-80, -75, 0.2}, {58, -10, 0.2}, {-15, 35, 0.25}, {-55, -50, 0.25}, {80, -90, 0.2},
};
const DamageSmoke DEATH_SMOKE = {8, PART_LAYER, {{DEATH_PUFFS, 11}, {nullptr, 0}, {nullptr, 0}}};

// Burning until 380, every third frame two explosions, both dropping star
// items while the last hit was a full lock-on volley, brown pieces and
// parts at the last point, a blast there every 30 frames, the two sounds.
const DeathRunBurning BURNING = {
    380, 0, 100, {3, 2, 3, &DEATH_BURST, 30, PART_LAYER, 0.6, 2, {{3, hahenBrownSlots}, {3, hahenParts01Slots}}}};
// Then blasts growing by a tenth every two frames to the run's end.
const DeathRunBlasts LAST_BLASTS = {380, STAGE4_BOSS_DEATH_FRAMES, PART_LAYER, 20, 359, 10.0};

void finishDeathRun(CMover* b) {
    b->release();
    spawnBossWreck(b->x, b->y, 0, 1);
    playBossExplosionSound();
    spawnBigExplosion(b->x, b->y, PART_LAYER);
    spawnDebrisRing(48, 17, b->x, b->y, 1.2);
    spawnBossBlastRings(b->x, b->y, PART_LAYER, {2.0, 1.5}, {0.6, 0.6, 0.5, 0.5, 0.4, 0.4, 0.3, 0.3});
    spawnBossFinalPieces(b->x, b->y, hahenBrownSlots, hahenBrownSlots);
    startShakeAndVibration(700, 20, 20, 1.5);
    spawnColourFade(PINK, 0, 17, 999999, 1, 2.0);
    world.stage.bossDeathState = 0;
    unlockAchievement(&achievementRecords[ACH_DEFEAT_BOSS04]);
}

}  // namespace

void stage4BossDestroyed(CMover* b) {
    // Mount points and a time-out can report the spent hit points again.
    if (b->onUpdate == stage4BossDeathUpdate) return;
    playBossDeathSound();
    spawnBigExplosion(b->x, b->y, PART_LAYER);
    spawnBossBlastRings(b->x, b->y - 100, 18, {2.0, 1.5}, {0.6, 0.5, 0.5, 0.4});
    startShakeAndVibration(700, 30, 20, 1.5);
    startBulletCancel(b, 2, 1, 2);
    world.stage.phase = PHASE_BOSS_DOWN;
    // It keeps its sideways speed and starts to rise.
    startBossDeathRun(b, stage4BossDeathUpdate, -0.5, 2.0, 400, flashSlots, 1.0);
    shakeMaxPower = std::max(shakeMaxPower, 0);
    stopAllMusic();
    b->age = 0;
    b->brightness = 0;
    world.stage.bossDeathState = 2;
    spawnColourFade(GREY, 0, 17, 999999, 1, 10.0);
    spawnColourFade(BLACK, 250, 3, STAGE4_BOSS_DEATH_FRAMES + 1, 0, -0.5);
}

void stage4BossDeathUpdate(CMover* b) {
    b->brightness += 1;
    b->stepMotion(256, 256, 256, false, false);
    slowMotion.slowMotionRequest = 1.0;
    const int a = b->age;
    if (a % 800 < 270) steerTowardPoint(b, 360, 180, 1.0, 0.05);
    else if (a % 800 < 540) steerTowardPoint(b, 405, 120, 1.0, 0.05);
    else steerTowardPoint(b, 315, 200, 1.0, 0.05);
    if (a % DEATH_SMOKE.period == 0) emitEveryDamageSmokePuff(b, DEATH_SMOKE);
    // Late in the burning, red particles drawn into the body.
    if (burnDeathRun(b, BURNING, a) && a > PARTICLES_AFTER_AGE) spawnInwardFlares(b, 20, 360);
    spawnDeathRunBlast(b, LAST_BLASTS, a);
    if (a == STAGE4_BOSS_DEATH_FRAMES) finishDeathRun(b);
}

void drawStage4BossFlames(CMover* b) {
    struct Flame {
        double dx, dy, angle;
    };
    static const Flame FLAMES[4] = {
        {50, 25, 2.35619449}, {-50, 25, 3.926990817}, {25, 45, 2.792526803}, {-25, 45, 3.490658504}};
    const double scale = (b->age % 3 + 4) * 0.5;
    setBlendMode(BLEND_ADD, 200);
    setTextureFilter(1);
    for (const Flame& f : FLAMES) drawImageRotated(flashSlots[FLAME], 1, 0, b->x + f.dx, b->y + f.dy, scale, f.angle);
    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(0);
}

void drawStage4Boss(CMover* b) {
    drawStage4BossFlames(b);
    drawDamageFlash(b);
    drawPulsingImage(b->age, 1, LIGHT_PU, b->x, b->y - 13, 0.25);
    drawPulsingImage(b->age, 1, LIGHT_PU, b->x, b->y + 80, 0.5);
}
