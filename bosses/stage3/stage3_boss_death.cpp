// The stage-3 boss's destruction, its 410-frame death run that ends in the
// stage-end wreck, and the body's draws with the thruster flares the core
// shows too.
#include <algorithm>

#include "bosses/parts/parts.hpp"
#include "bosses/stage3/stage3.hpp"
#include "bosses/stage3/stage3_shared.hpp"
#include "bosses/wreck/wreck.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/world/world.hpp"
#include "enemies/cancel/cancel.hpp"
#include "platform/draw.hpp"
#include "replay/replay.hpp"

using namespace stage3boss;

namespace {

constexpr unsigned int GREY = 0xA4A4A4;
constexpr unsigned int BLACK = 0x000000;
constexpr unsigned int PINK = 0xFFA4A4;
constexpr int PARTICLES_AFTER_AGE = 330;
constexpr double PARTICLE_DY = -80;  // the particles gather on the core

// The point in the hit box widened by 10 at the sides and below and 40
// above, with the sizes of the pieces and the sprite; the pieces come once
// for both explosions, at the last point.
const DeathExplosionRecipe DEATH_EXPLOSION = {
    false, 10, 10, 40, 10, 5, 15, true, 5, 7, 18, {{0, nullptr}, {0, nullptr}, {0, nullptr}}};

const SmokePuff DEATH_PUFFS[11] = {
    {15, 23, 0.150000006},   {15, 30, 0.150000006},  {15, 38, 0.150000006}, {-40, 2, 0.25},
    {30, -85, 0.200000003},  {45, 10, 0.200000003},  {-80, -75, 0.200000003}, {58, -10, 0.200000003},
    {-15, 35, 0.25},         {-55, -50, 0.25},       {80, -90, 0.200000003},
};
const DamageSmoke DEATH_SMOKE = {8, 18, {{DEATH_PUFFS, 11}, {nullptr, 0}, {nullptr, 0}}};

// Burning until 380, every third frame two explosions, both dropping star
// items while the last hit was a full lock-on volley, silver pieces and
// parts at the last point, a large blast there every 30 frames, the two
// sounds.
const DeathRunBurning BURNING = {
    380, 0, 70, {3, 2, 3, &DEATH_EXPLOSION, 30, 18, 1.5, 2, {{3, hahenSilverSlots}, {4, hahenParts01Slots}}}};
// Then blasts growing by a sixth every two frames to the run's end.
const DeathRunBlasts LAST_BLASTS = {380, STAGE3_BOSS_DEATH_FRAMES, 18, -70, 378, 6.0};

void finishDeathRun(CMover* b) {
    b->release();
    spawnBossWreck(b->x, b->y - STAGE3_BOSS_WRECK_RISE, 0, 1);
    playBossExplosionSound();
    spawnBigExplosion(b->x, b->y - 80, 17);
    spawnDebrisRing(48, 17, b->x, b->y - 80, 1.2);
    spawnBossBlastRings(b->x, b->y, 17, {2.0, 1.5}, {0.6, 0.6, 0.5, 0.5, 0.4, 0.4, 0.3, 0.3});
    spawnBossPiecesAround(b->x, b->y, hahenParts01Slots, 5, 8, 1.25, 5);
    spawnBossPiecesAround(b->x, b->y, hahenSilverSlots, 15, 12, 1.5, 10);
    startShakeAndVibration(700, 20, 20, 1.5);
    spawnColourFade(PINK, 0, 17, 999999, 1, 2.0);
    world.stage.bossDeathState = 0;
    unlockAchievement(&achievementRecords[ACH_DEFEAT_BOSS03]);
}

// The five flares under the record, additive at 200.
void drawFlares(const CMover* r) {
    struct Flame {
        double dx, dy, angle;
    };
    static const Flame FLAMES[5] = {
        {50, 25, 2.35619449}, {-50, 25, 3.926990817}, {25, 45, 2.792526803}, {-25, 45, 3.490658504}, {0, 65, 3.141592654},
    };
    const double scale = ((r->age % 3) + 4) * 0.5;
    setTextureFilter(1);
    setBlendMode(BLEND_ADD, 200);
    for (const Flame& f : FLAMES) drawImageRotated(flashSlots[1], 1, 0, r->x + f.dx, r->y + f.dy, scale, f.angle);
    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(0);
}

}  // namespace

void stage3BossDestroyed(CMover* b) {
    // Mount points and a time-out can report the spent hit points again.
    if (b->onUpdate == stage3BossDeathUpdate) return;
    playBossDeathSound();
    spawnBigExplosion(b->x, b->y - 100, 18);
    spawnBossBlastRings(b->x, b->y, 18, {2.0, 1.5}, {0.6, 0.5, 0.5, 0.4});
    startShakeAndVibration(800, 30, 20, 1.5);
    startBulletCancel(b, 2, 1, 2);
    world.stage.phase = PHASE_BOSS_DOWN;
    destroyMover(b, false);
    b->vy = -0.5;
    b->onUpdate = stage3BossDeathUpdate;
    b->noCollision = 1;
    shakeMaxPower = std::max(shakeMaxPower, 0);
    startBossDeathShake(2.0, 400);
    stopAllMusic();
    b->age = 0;
    b->brightness = 0;
    world.stage.bossDeathState = 2;
    spawnColourFade(GREY, 0, 17, 999999, 1, 10.0);
    spawnColourFade(BLACK, 250, 3, STAGE3_BOSS_DEATH_FRAMES + 1, 0, -0.5);
}

void stage3BossDeathUpdate(CMover* b) {
    static const struct {
        int below;
        double x, y;
    } ROWS[2] = {{270, 360, 280}, {540, 405, 220}};
    const int a = b->age;
    stepMoverBrightness(b, 1);
    b->stepMotion(256, 256, 256, false, false);
    slowMotion.slowMotionRequest = 1.0;
    const int t = a % 800;
    if (t < ROWS[0].below) steerTowardPoint(b, ROWS[0].x, ROWS[0].y, 2.5, 0.03);
    else if (t < ROWS[1].below) steerTowardPoint(b, ROWS[1].x, ROWS[1].y, 2.5, 0.03);
    else steerTowardPoint(b, 315, 300, 2.5, 0.03);
    if (a % DEATH_SMOKE.period == 0) emitEveryDamageSmokePuff(b, DEATH_SMOKE);
    double& s = world.stage.scrollSpeed;
    s = std::min(s * 1.01, 8.0);
    // Late in the burning, red particles drawn into the core.
    if (burnDeathRun(b, BURNING, a) && a > PARTICLES_AFTER_AGE) spawnInwardFlares(b, PARTICLE_DY, 360);
    spawnDeathRunBlast(b, LAST_BLASTS, a);
    if (a == STAGE3_BOSS_DEATH_FRAMES) finishDeathRun(b);
}

void drawStage3Boss(CMover* b) {
    const int v = b->brightness;
    setDrawBrightness(v, v, v);
    drawStage3BossFanPieces(b);
    setDrawBrightness(255, 255, 255);
}

void drawStage3BossFanPieces(CMover* r) {
    drawFlares(r);
    drawDamageFlash(r);
}

void drawStage3BossCore(CMover* part) {
    drawFlares(part);
    drawStage3BossFiringPart(part);
}

void drawStage3BossFiringPartDying(CMover* part) {
    drawFlares(part);
    drawRedTint(part);
}
