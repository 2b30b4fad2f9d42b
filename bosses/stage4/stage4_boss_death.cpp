// The stage-4 boss's destruction and its draw: the destroyed callback, the
// 410-frame death run that ends in the stage-end wreck, and the body with
// its exhaust flames and glows.
#include <algorithm>
#include <initializer_list>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage4/stage4.hpp"
#include "bosses/stage4/stage4_shared.hpp"
#include "bosses/wreck/wreck.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "enemies/cancel/cancel.hpp"
#include "platform/draw.hpp"
#include "platform/input.hpp"
#include "player/stars/stars.hpp"
#include "replay/replay.hpp"

using namespace stage4boss;

namespace {

constexpr unsigned int GREY = 0xA4A4A4;
constexpr unsigned int BLACK = 0x000000;
constexpr unsigned int PINK = 0xFFA4A4;
constexpr int EXPLOSIONS_END_AGE = 380;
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

void blastsAndRings(double x, double y, int layer, std::initializer_list<double> rings) {
    spawnBlast(5, layer, x, y, 2.0);
    spawnBlast(5, layer, x, y, 1.5);
    for (double s : rings) spawnBlastWith(4, layer, blastGrowFast, x, y, s);
}

// Pieces at the body and at its diagonals 30 out, in the order (+, -), (-, -), (+, +), (-, +).
void brownPiecesAround(const CMover* b, int centre, double spread, double centreScale, int corner) {
    spawnExplosionPieces(centre, hahenBrownSlots, b->x, b->y, spread, spread, 1, 1, centreScale);
    const double dx[4] = {30, -30, 30, -30};
    const double dy[4] = {-30, -30, 30, 30};
    for (int i = 0; i < 4; ++i)
        spawnExplosionPieces(corner, hahenBrownSlots, b->x + dx[i], b->y + dy[i], 5, 5, 1, 1, 1.0);
}

// The explosions of one burning frame (every third one): two points, star
// items while the last hit was a full lock-on volley, pieces, a blast every
// 30 frames, the two sounds and, late in the run, red particles drawn into
// the body.
void burningFrame(CMover* b) {
    const int a = b->age;
    ExplosionPoint last = {b->x, b->y, 1.0};
    for (int i = 0; i < 2; ++i) {
        last = spawnBossDeathExplosion(b, DEATH_BURST);
        if (!finishedByFullLockOn(b)) continue;
        const int dy = randomUpTo(20);
        const int dx = randomUpTo(60);
        spawnStarItem(b, last.x, last.y, (dx - 30) / 10.0, (dy - 70) / 10.0);
    }
    spawnExplosionPieces(3, hahenBrownSlots, last.x, last.y, 8, 8, 1, 1, last.size);
    spawnExplosionPieces(3, hahenParts01Slots, last.x, last.y, 8, 8, 1, 1, last.size);
    if (a % 30 == 0) spawnBlast(3, PART_LAYER, last.x, last.y, 0.6);
    const int j = randomUpTo(-2);  // -1 but for a zero word: every other frame
    if (a % (j + 3) == 0) playExplosionTableSound(0);
    if (a % 10 == 0) {
        const int pick = randomUpTo(10);
        playExplosionTableSound(pick);
    }
    if (a <= PARTICLES_AFTER_AGE) return;
    for (int i = 0; i < 16; ++i) {
        const double distance = (randomUpTo(-2060) + 2560) / 10.0;
        const int degrees = randomUpTo(360);
        spawnMuzzleFlare(b, particleRedSlots, 0, 20, distance, degreeToRadian(degrees), 10, distance / 40, 0.2);
    }
}

void finishDeathRun(CMover* b) {
    b->release();
    spawnBossWreck(b->x, b->y, 0, 1);
    playBossExplosionSound();
    spawnBigExplosion(b->x, b->y, PART_LAYER);
    spawnDebrisRing(48, 17, b->x, b->y, 1.2);
    blastsAndRings(b->x, b->y, PART_LAYER, {0.6, 0.6, 0.5, 0.5, 0.4, 0.4, 0.3, 0.3});
    brownPiecesAround(b, 5, 8, 1.0, 5);
    brownPiecesAround(b, 15, 12, 1.5, 10);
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
    blastsAndRings(b->x, b->y - 100, 18, {0.6, 0.5, 0.5, 0.4});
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
    if (a < EXPLOSIONS_END_AGE) {
        emitWreckDebris(b, 0, 100);
        // Pad 1 whichever pad a player chose.
        if (a % 20 == 10 && settings.vibrationOn != 0) startJoypadRumble(1, 200, 260);
        if (a % 3 == 0) burningFrame(b);
    }
    if (a >= EXPLOSIONS_END_AGE && a < STAGE4_BOSS_DEATH_FRAMES && a % 2 == 0)
        spawnBlast(3, PART_LAYER, b->x, b->y + 20, (a - 359) / 10.0);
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
