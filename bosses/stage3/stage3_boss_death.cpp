// The stage-3 boss's destruction, its 410-frame death run that ends in the
// stage-end wreck, and the body's draws with the thruster flares the core
// shows too.
#include <algorithm>
#include <initializer_list>

#include "bosses/parts/parts.hpp"
#include "bosses/stage3/stage3.hpp"
#include "bosses/stage3/stage3_shared.hpp"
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

using namespace stage3boss;

namespace {

constexpr unsigned int GREY = 0xA4A4A4;
constexpr unsigned int BLACK = 0x000000;
constexpr unsigned int PINK = 0xFFA4A4;
constexpr int EXPLOSIONS_END_AGE = 380;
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

void blastsAndRings(double x, double y, int layer, std::initializer_list<double> rings) {
    spawnBlast(5, layer, x, y, 2.0);
    spawnBlast(5, layer, x, y, 1.5);
    for (double s : rings) spawnBlastWith(4, layer, blastGrowFast, x, y, s);
}

// Pieces at the body and at its four diagonal points 30 out.
void piecesAround(const CMover* b, const int* images, int centre, double spread, double centreScale, int corner) {
    spawnExplosionPieces(centre, images, b->x, b->y, spread, spread, 1, 1, centreScale);
    const double dx[4] = {30, -30, 30, -30};
    const double dy[4] = {-30, -30, 30, 30};
    for (int i = 0; i < 4; ++i) spawnExplosionPieces(corner, images, b->x + dx[i], b->y + dy[i], 5, 5, 1, 1, 1.0);
}

// One burning frame (every third one) at age a: two explosions, star items
// while the last hit was a full lock-on volley, pieces at the last point, a
// blast every 30 frames, the two sounds and, late in the run, red particles
// drawn into the core.
void burningFrame(CMover* b, int a) {
    ExplosionPoint last = {b->x, b->y, 1.0};
    for (int i = 0; i < 2; ++i) {
        last = spawnBossDeathExplosion(b, DEATH_EXPLOSION);
        if (!finishedByFullLockOn(b)) continue;
        const int dy = randomUpTo(20);
        const int dx = randomUpTo(60);
        spawnStarItem(b, last.x, last.y, (dx - 30) / 10.0, (dy - 70) / 10.0);
    }
    spawnExplosionPieces(3, hahenSilverSlots, last.x, last.y, 8, 8, 1, 1, last.size);
    spawnExplosionPieces(4, hahenParts01Slots, last.x, last.y, 8, 8, 1, 1, last.size);
    if (a % 30 == 0) spawnBlast(3, 18, last.x, last.y, 1.5);
    const int r = randomUpTo(-2);  // -1 but for a zero word: every other frame
    if (a % (r + 3) == 0) playExplosionTableSound(0);
    if (a % 10 == 0) {
        const int pick = randomUpTo(10);
        playExplosionTableSound(pick);
    }
    if (a <= PARTICLES_AFTER_AGE) return;
    for (int i = 0; i < 16; ++i) {
        const double distance = (randomUpTo(-2060) + 2560) / 10.0;
        const int degrees = randomUpTo(360);
        spawnMuzzleFlare(b, particleRedSlots, 0, PARTICLE_DY, distance, degreeToRadian(degrees), 10, distance / 40,
                         0.2);
    }
}

void finishDeathRun(CMover* b) {
    b->release();
    spawnBossWreck(b->x, b->y - STAGE3_BOSS_WRECK_RISE, 0, 1);
    playBossExplosionSound();
    spawnBigExplosion(b->x, b->y - 80, 17);
    spawnDebrisRing(48, 17, b->x, b->y - 80, 1.2);
    blastsAndRings(b->x, b->y, 17, {0.6, 0.6, 0.5, 0.5, 0.4, 0.4, 0.3, 0.3});
    piecesAround(b, hahenParts01Slots, 5, 8, 1.25, 5);
    piecesAround(b, hahenSilverSlots, 15, 12, 1.5, 10);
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
    blastsAndRings(b->x, b->y, 18, {0.6, 0.5, 0.5, 0.4});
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
    if (a < EXPLOSIONS_END_AGE) {
        emitWreckDebris(b, 0, 70);
        // Pad 1 whichever pad a player chose.
        if (a % 20 == 10 && settings.vibrationOn != 0) startJoypadRumble(1, 200, 260);
        if (a % 3 == 0) burningFrame(b, a);
    }
    if (a >= EXPLOSIONS_END_AGE && a < STAGE3_BOSS_DEATH_FRAMES && a % 2 == 0)
        spawnBlast(3, 18, b->x, b->y - 70, (a - 378) / 6.0);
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
