// The stage-2 boss's destruction: the 410-frame death run that ends in the
// stage-end wreck, and the 240-frame short run of the stage-5 encore and of
// the stage-5 background targets that share the destroyed callback.
#include <algorithm>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage2/stage2.hpp"
#include "bosses/stage2/stage2_shared.hpp"
#include "bosses/wreck/wreck.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "enemies/cancel/cancel.hpp"
#include "platform/input.hpp"
#include "player/stars/stars.hpp"
#include "replay/replay.hpp"

using namespace stage2boss;

namespace {

constexpr unsigned int GREY = 0xA4A4A4;
constexpr unsigned int BLACK = 0x000000;
constexpr unsigned int PINK = 0xFFA4A4;
constexpr int EXPLOSIONS_END_AGE = 380;
constexpr int SHORT_EXPLOSIONS_END_AGE = 210;
constexpr int PARTICLES_AFTER_AGE = 330;

// The point in the hit box widened by 10 on three sides and 40 below,
// drawn sizes for the pieces and the sprite.
const DeathExplosionRecipe DEATH_EXPLOSION = {
    false, 10, 10, 10, 40, 5, 15, true, 5, 7, 18, {{0, nullptr}, {0, nullptr}, {0, nullptr}}};

// The stage-5 background targets show their own base; every other record
// that dies this way is the boss itself.
bool isStage5Target(const CMover* r) { return r->images == mapCannonEXBaseSlots; }

// The final burst of both runs; the short one in brown pieces only.
void finalPieces(const CMover* b, bool brown) {
    spawnBossPiecesAround(b->x, b->y, brown ? hahenBrownSlots : hahenParts01Slots, 5, 8, 1.25, 5);
    spawnBossPiecesAround(b->x, b->y, brown ? hahenBrownSlots : hahenSilverSlots, 15, 12, 1.5, 10);
}

// The explosions of one burning frame (every third one): two points, star
// items while the last hit was a full lock-on volley, pieces, a blast every
// 30 frames, the two sounds and, late in the long run, red particles drawn
// into the body.
void burningFrame(CMover* b, bool full) {
    const int a = b->age;
    ExplosionPoint last = {b->x, b->y, 1.0};
    for (int i = 0; i < 2; ++i) {
        last = spawnBossDeathExplosion(b, DEATH_EXPLOSION);
        if (!full || !finishedByFullLockOn(b)) continue;
        const int dy = randomUpTo(20);
        const int dx = randomUpTo(60);
        spawnStarItem(b, last.x, last.y, (dx - 30) / 10.0, (dy - 70) / 10.0);
    }
    spawnExplosionPieces(3, hahenSilverSlots, last.x, last.y, 8, 8, 1, 1, last.size);
    spawnExplosionPieces(4, hahenParts01Slots, last.x, last.y, 8, 8, 1, 1, last.size);
    if (a % 30 == 0) spawnBlast(3, 18, last.x, last.y, 1.5);
    const int d = randomUpTo(-2) + 3;  // 2 but for a zero word
    if (a % d == 0) playExplosionTableSound(0);
    if (a % 10 == 0) {
        const int pick = randomUpTo(10);
        playExplosionTableSound(pick);
    }
    if (!full || a <= PARTICLES_AFTER_AGE) return;
    for (int i = 0; i < 16; ++i) {
        const double distance = (randomUpTo(-2060) + 2560) / 10.0;
        const int degrees = randomUpTo(360);
        spawnMuzzleFlare(b, particleRedSlots, 0, 0, distance, degreeToRadian(degrees), 10, distance / 40, 0.2);
    }
}

void finishDeathRun(CMover* b) {
    b->release();
    spawnBossWreck(b->x, b->y, 0, 1);
    playBossExplosionSound();
    spawnBigExplosion(b->x, b->y, 19);
    spawnDebrisRing(48, 19, b->x, b->y, 1.2);
    spawnBossBlastRings(b->x, b->y, 19, {2.0, 1.5}, {0.6, 0.6, 0.5, 0.5, 0.4, 0.4, 0.3, 0.3});
    finalPieces(b, false);
    startShakeAndVibration(700, 20, 20, 1.5);
    spawnColourFade(PINK, 0, 17, 999999, 1, 2.0);
    world.stage.bossDeathState = 0;
    unlockAchievement(&achievementRecords[ACH_DEFEAT_BOSS02]);
}

void finishShortDeathRun(CMover* b) {
    b->release();
    playBossExplosionSound();
    spawnDebrisRing(48, 17, b->x, b->y, 1.2);
    spawnBigExplosion(b->x, b->y, 17);
    spawnBossBlastRings(b->x, b->y, 19, {2.0, 1.5}, {0.6, 0.6, 0.5, 0.5, 0.4, 0.4, 0.3, 0.3});
    finalPieces(b, true);
    b->boxUp += 30;
    b->boxDown += 25;
    b->boxLeft += 40;
    b->boxRight += 40;
    b->starCount = 100;
    spawnStarBurstOnHit(b);
    startShakeAndVibration(700, 20, 20, 1.5);
    spawnColourFade(PINK, 0, 17, 999999, 0, 2.0);
}

}  // namespace

void stage2BossDestroyed(CMover* r) {
    // Mount points and a time-out can report the spent hit points again.
    if (r->onUpdate == stage2BossDeathUpdate || r->onUpdate == stage2BossShortDeathUpdate) return;
    const bool encore = inEncore();
    playBossDeathSound();
    spawnBigExplosion(r->x, r->y, 19);
    spawnBossBlastRings(r->x, r->y, 19, {2.0, 1.5}, {0.6, 0.5, 0.5, 0.4});
    spawnBossPiecesAround(r->x, r->y, hahenSilverSlots, 5, 8, 1.0, 5);
    startShakeAndVibration(700, 30, 20, 1.5);
    startBulletCancel(r, 20, 1, 2);
    if (!encore) world.stage.phase = PHASE_BOSS_DOWN;
    // A stage-5 target keeps the speed it had; the stage-2 boss rises.
    const bool target = isStage5Target(r);
    startBossDeathRun(r, target ? stage2BossShortDeathUpdate : stage2BossDeathUpdate, target ? r->vy : -1.0, 2.0, 400,
                      flashSlots);
    shakeMaxPower = std::max(shakeMaxPower, 0);
    if (!encore) {
        stopAllMusic();
        world.stage.bossDeathState = 2;
        spawnColourFade(GREY, 0, 17, 999999, 1, 10.0);
        spawnColourFade(BLACK, 250, 3, STAGE2_BOSS_DEATH_FRAMES + 1, 0, -0.5);
        world.stage.phase = PHASE_BOSS_DOWN;
    }
    r->brightness = 0;
    r->age = 0;
}

void stage2BossDeathUpdate(CMover* b) {
    b->brightness += 1;
    if (inEncore() && b->age == 5) {
        b->onUpdate = stage2BossShortDeathUpdate;
        b->vy = 0.5;
    }
    b->stepMotion(512, 512, 512, false, false);
    const int a = b->age;
    if (a < 230) b->vy += 0.006;
    else b->vy -= 0.005;
    if (a % largeBossDeathSmoke.period == 0) emitEveryDamageSmokePuff(b, largeBossDeathSmoke);
    if (!inEncore()) {
        double& s = world.stage.scrollSpeed;
        s *= 1.01;
        if (s < -10.0) s = -10.0;
    }
    if (a < EXPLOSIONS_END_AGE) {
        emitWreckDebris(b, 0, 100);
        // Pad 1 whichever pad a player chose.
        if (a % 20 == 10 && settings.vibrationOn != 0) startJoypadRumble(1, 200, 260);
        if (a % 3 == 0) burningFrame(b, true);
    }
    if (a >= EXPLOSIONS_END_AGE && a < STAGE2_BOSS_DEATH_FRAMES && a % 2 == 0)
        spawnBlast(3, 18, b->x, b->y - 10, (a - 376) * 0.25);
    if (a == STAGE2_BOSS_DEATH_FRAMES) finishDeathRun(b);
}

void stage2BossShortDeathUpdate(CMover* b) {
    b->brightness += 1;
    if (isStage5Target(b)) {
        b->stepMotion(256, 256, 256, true, true);
    } else {
        if (b->age < 230) b->vy += 0.001;
        b->stepMotion(256, 256, 256, false, false);
    }
    const int a = b->age;
    if (a < SHORT_EXPLOSIONS_END_AGE && a % 3 == 0) burningFrame(b, false);
    if (a >= SHORT_EXPLOSIONS_END_AGE && a < STAGE2_BOSS_SHORT_DEATH_FRAMES && a % 2 == 0)
        spawnBlast(3, 18, b->x, b->y - 10, (a - 240) / 6.0);
    if (a == STAGE2_BOSS_SHORT_DEATH_FRAMES) finishShortDeathRun(b);
}
