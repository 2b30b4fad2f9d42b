// The extra boss's destruction: the 860-frame death run in slow motion over
// a darkened field, which ends the stage through the stage clear. The age a
// is read as the run finds it, before its motion step: 0 at the first call.
// Where the debris rays and explosions fall within the box is this run's
// own choice; every draw is made in the order written.
#include <algorithm>
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/extra/extra.hpp"
#include "bosses/extra/extra_shared.hpp"
#include "bosses/parts/parts.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "platform/draw.hpp"
#include "platform/input.hpp"
#include "platform/loading.hpp"
#include "player/stars/stars.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

using namespace extraboss;

namespace {

constexpr unsigned int PINK = 0xFFA4A4;
constexpr unsigned int DARK = 0x200010;
constexpr int LAYER = 17;
constexpr int EXPLOSIONS_END_AGE = 800;
constexpr int PARTICLES_AFTER_AGE = 740;
constexpr int STAGE_CLEAR_SCREEN_GROUP = 12;
constexpr int DYING_GATE = 2;
constexpr int AFTER_GATE = 0;

// A point of the widened death box (120 to each side, 200 up and down), a
// piece size (5 + r(15)) / 10, the sprite's own (5 + r(7)) / 10, one unused
// draw; three silver pieces and four parts at the point.
const DeathExplosionRecipe DEATH_EXPLOSION = {
    false, 0, 0, 0, 0, 5, 15, true, 5, 7, 18, {{3, hahenSilverSlots}, {4, hahenParts01Slots}, {0, nullptr}}};

void blastsAndRings(const CMover* b, double y) { spawnBossBlastRings(b->x, y, 19, {2.0, 1.5}, {0.6, 0.5, 0.5, 0.4}); }

// Two debris rays thrown from the body: size, direction and distance drawn
// in that order for each.
void debrisRays(CMover* b) {
    for (int i = 0; i < 2; ++i) {
        const double size = (randomUpTo(10) + 10) / 10.0;
        const int degrees = randomUpTo(359);
        const int distance = randomUpTo(60);
        spawnDebrisParticle(b, 18, distance * degreeTable[degrees].cosine, distance * degreeTable[degrees].sine,
                            degreeTable[degrees].radians, size);
    }
}

// The two explosions of a burning frame (every third), each dropping a star
// item while the last hit was a full lock-on volley; a blast every 30
// frames; the bom25 sound on every other burning frame and a dark flash
// with a picked sound every 15.
void burningFrame(CMover* b, int a) {
    ExplosionPoint last = {b->x, b->y, 1.0};
    for (int i = 0; i < 2; ++i) {
        last = spawnBossDeathExplosion(b, DEATH_EXPLOSION);
        if (!finishedByFullLockOn(b)) continue;
        const int dy = randomUpTo(20);
        const int dx = randomUpTo(60);
        spawnStarItem(b, last.x, last.y, (dx - 30) / 10.0, (dy - 70) / 10.0);
    }
    if (a % 30 == 0) spawnBlast(3, 18, last.x, last.y, 1.5);
    const int d = randomUpTo(-2) + 3;  // 2 but for a zero word
    if (a % d == 0) playExplosionTableSound(0);
    if (a % 15 == 0) {
        spawnColourFade(DARK, 128, 16, 999999, 0, 16.0);
        const int pick = randomUpTo(10);
        playExplosionTableSound(pick);
    }
}

void inwardFlares(CMover* b) {
    for (int i = 0; i < 16; ++i) {
        const double distance = (randomUpTo(-2060) + 2560) / 10.0;
        const int degrees = randomUpTo(359);
        spawnMuzzleFlare(b, particleRedSlots, 0, 0, distance, degreeTable[degrees].radians, 10, distance / 40, 0.2);
    }
}

void finishDeathRun(CMover* b) {
    b->release();
    playBossExplosionSound();
    spawnBigExplosion(b->x, b->y, 19);
    spawnDebrisRing(48, 19, b->x, b->y, 0.75);
    spawnDebrisRing(48, 19, b->x, b->y, 1.1);
    blastsAndRings(b, b->y);
    spawnExplosionPieces(16, hahenSilverSlots, b->x, b->y, 12, 12, 1, 1, 1.5);
    spawnExplosionPieces(10, hahenParts01Slots, b->x, b->y, 8, 8, 1, 1, 1.25);
    startShakeAndVibration(700, 140, 8, 1.5);
    world.stage.phase = PHASE_PLAY;
    spawnColourFade(PINK, 0, LAYER, 999999, 0, 2.0);
    startStageClear();
    world.stage.bossDeathState = AFTER_GATE;
    unlockAchievement(&achievementRecords[ACH_DEFEAT_BOSS06]);
}

}  // namespace

void extraBossDestroyed(CMover* b) {
    // Mount points report the spent hit points again until they go.
    if (b->onUpdate == extraBossDeathUpdate || b->state != MOVER_LIVE) return;
    playBossDeathSound();
    spawnBigExplosion(b->x, b->y, 18);
    blastsAndRings(b, b->y - 100);
    startShakeAndVibration(700, 30, 20, 1.5);
    startBulletCancel(b, 2, 1, 2);
    world.stage.phase = PHASE_BOSS_DOWN;
    // Paid (200000, or nothing after the time limit) and held in place.
    const double vx = b->vx;
    startBossDeathRun(b, extraBossDeathUpdate, -0.5 * 0.1, 2.0, 400);
    b->vx = vx * 0.1;
    b->onDraw = drawExtraBossDeath;
    b->onDrawSecond = noOperationCallback;
    shakeMaxPower = 0;
    stopAllMusic();
    b->boxLeft = b->boxRight = 120;
    b->boxUp = b->boxDown = 200;
    b->age = 0;
    b->brightness = 0;
    world.stage.bossDeathState = DYING_GATE;
    spawnColourFade(PINK, 0, LAYER, 999999, 0, 2.0);
    asyncLoadLimit = 256;
    setAsyncLoading(1);
    loadScreenAssetGroup(STAGE_CLEAR_SCREEN_GROUP);
}

void extraBossDeathUpdate(CMover* b) {
    const int a = b->age;
    b->brightness += 1;
    b->stepMotion(512, 512, 512, false, true);
    b->x -= world.stage.panSpeedA;
    slowMotion.slowMotionRequest = 1.0;
    static const SteerRow ROWS[3] = {{270, 360, 190}, {540, 405, 170}, {0, 315, 200}};
    steerByCycle(b, a % 800, ROWS, 1.5, 0.01);
    if (a < EXPLOSIONS_END_AGE) {
        if (a % 50 == 20) debrisRays(b);
        if (a % 20 == 10) {
            // Pad 1 whichever pad a player chose.
            if (settings.vibrationOn != 0) startJoypadRumble(1, 200, 260);
            startShakeAndVibration(700, 20, 2, 1.5);
        }
        if (a % 3 == 0) burningFrame(b, a);
        if (a > PARTICLES_AFTER_AGE) inwardFlares(b);
    }
    if (a == EXTRA_BOSS_DEATH_FRAMES) finishDeathRun(b);
}

void drawExtraBossDeath(CMover* b) {
    if (drawCallsDrawNothing()) return;
    // The whole target, so that every screen layout's field is covered.
    setBlendMode(BLEND_NORMAL, 128);
    drawRectangle(0, 0, 1280, 768, packColour(0, 0, 0), 1);
    setBlendMode(BLEND_NORMAL, 255);
    drawRedTint(b);
}
