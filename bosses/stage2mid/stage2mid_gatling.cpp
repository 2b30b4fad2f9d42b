// The stage-2 mid-boss's six-barrelled gatling: it rides under the body,
// spins up and hoses the field during the body's attack 2, and when it goes
// down (shot, or thrown off once the body has lost a quarter) the body
// regroups while it burns; its burst starts the pods' phase.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage2mid/stage2mid.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "platform/sound.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"

namespace {

constexpr double PART_ANGLE = 1.570796327;
constexpr int LARGE_TARGET = 4;
constexpr int GUN_SOUND = 2;  // "enemy/bigTank01/gun18_c.wav"
// Updates that must pass after a spin change before the next one is allowed.
constexpr int SPIN_SETTLE = 50;
constexpr double SLOWEST_SPIN = -5.0;
constexpr double FASTEST_SPIN = -1.0;
constexpr int GATLING_CELLS = 10;

// A new spin once the barrel has settled on its first cell.
bool readyToChangeSpin(const CMover* g) { return g->pattern > SPIN_SETTLE && g->frame == 0; }

// Clearing pattern starts the wait again, so going from -5.0 to -1.0 takes four changes with more
// than 50 updates before each.
void changeSpin(CMover* g, double step) {
    g->animSpeed += step;
    g->pattern = 0;
    g->animCounter = 0;
}

// One stream volley from the six muzzles of the current cell, barrel by
// barrel; u runs from 6.0 to 9.99 through the body's attack 2.
void fireStreams(CMover* g, int a) {
    const double u = (a % 1000) / 100.0;
    const int mode = playSession.gameMode;
    const bool novice = playSession.noviceFlag != 0;
    // Keeps the cell inside the ten columns of the barrel table.
    const int f = g->frame % GATLING_CELLS;
    playEnemySoundEffect(GUN_SOUND, 2);
    for (int i = 0; i < 6; ++i) {
        const double x = g->x + stage2MidBossGatlingBarrels.dx[i][f];
        const double y = g->y + stage2MidBossGatlingBarrels.dy[i][f];
        if (mode == GAME_MODE_UNLIMITED) {
            // Each muzzle sends a fan of 5, so one volley is 30 bullets.
            fireBulletFan(bullet10RSlots, 1, FLASH_RED, g, 0, x, y, degreeToRadian(90), u - 2, degreeToRadian(35), 1.0,
                          0.5, 4, 5);
        } else if (mode == GAME_MODE_ORIGINAL) {
            // From u = 6.0 the speed starts at 4.0 and climbs to 7.99; novices get half of that.
            fireBulletDeg(90, bullet10RSlots, 1, FLASH_RED, g, x, y, novice ? (u - 2) * 0.5 : u - 2, 1.0, 0.5, 4);
        } else {
            fireBulletDeg(90, bullet09BSlots, 1, FLASH_RED, g, x, y, novice ? u - 4.5 : u - 3.0, 1.0, 0.5, 4);
        }
    }
}

void burstBrokenGatling(CMover* g) {
    CMover* b = g->parent;
    // A body that has already died keeps its death run; without this test it would be put back
    // into the fight. For a living body the change to updateStage2MidBossNoGatling is also what
    // the attached pods wait for before they drop.
    if (b->hp > 0) {
        b->onUpdate = updateStage2MidBossNoGatling;
        b->age = 0;
    }
    g->release();
    playNumberedSoundEffect(60, 2);
    spawnExplosionSprite(g->x, g->y, g->vx, g->vy);
    spawnBlast(3, 17, g->x, g->y, 1.0);
    spawnBlastWith(4, 17, blastGrowFast, g->x, g->y, 0.4);
    spawnBlastWith(4, 17, blastGrowFast, g->x, g->y, 0.4);
    spawnBrokenPartBurst(g, 50, 10);
    spawnExplosionPieces(14, hahenBrownSlots, g->x, g->y, 8, 8, 1, 1, 1.35);
    const double dx[4] = {30, -30, 30, -30};
    const double dy[4] = {-30, -30, 30, 30};
    for (int i = 0; i < 4; ++i)
        spawnExplosionPieces(8, hahenParts01Slots, g->x + dx[i], g->y + dy[i], 5, 5, 1, 1, 1.0);
    startShakeAndVibration(700, 20, 5, 1.5);
    spawnStarBurstOnHit(g);
}

}  // namespace

// The x offsets come first, then the y offsets, with a row for each barrel and a column for each
// cell. Ten cells cover half a turn: barrel 0 ends at (-8, 49), next to where barrel 3 starts at
// (0, 48), so the loop joins up.
const GatlingBarrels stage2MidBossGatlingBarrels = {
    {{0, -8, -15, -20, -23, -25, -23, -20, -15, -8},
     {21, 16, 10, 2, -5, -12, -18, -22, -25, -24},
     {21, 24, 24, 23, 18, 13, 5, -3, -10, -17},
     {0, 8, 14, 20, 23, 25, 24, 20, 15, 7},
     {-22, -17, -10, -3, 5, 12, 18, 23, 24, 24},
     {-21, -24, -24, -23, -18, -12, -5, 2, 10, 16}},
    {{18, 18, 20, 24, 28, 34, 38, 44, 47, 49},
     {25, 22, 18, 17, 18, 19, 22, 26, 31, 37},
     {43, 38, 32, 27, 22, 19, 17, 17, 19, 21},
     {48, 50, 48, 44, 39, 34, 29, 23, 20, 18},
     {42, 46, 49, 50, 50, 48, 45, 41, 35, 31},
     {26, 31, 36, 41, 44, 48, 50, 50, 49, 45}},
};

// The gatling's callbacks read the parent without testing it, so boss must be a valid mover.
void spawnStage2MidBossGatling(double dx, double dy, CMover* boss) {
    CEnemy* g = spawnEnemyRecord(ENEMY_POOL_BOSS, LIST_BACK, gatringSlots, boss->x + dx, boss->y + dy, 0, 0);
    if (g == nullptr) return;
    g->angle = PART_ANGLE;
    g->parent = boss;
    g->animSpeed = SLOWEST_SPIN;
    g->framesPerCycle = 10;
    g->frameCount = 10;
    setEnemyHitPoints(g, 60000);
    g->killScore = 25000;
    g->bonusValue = 300;
    g->starCount = 30;
    g->drawLayer = 17;
    g->itemKind = LARGE_TARGET;
    setEnemyHitBox(g, 35, 35, 40, 25);
    g->noCollision = 0;
    setEnemyCallbacks(g, updateStage2MidBossGatling, drawDamageFlash, stage2MidBossGatlingDestroyed);
    g->onExtraDraw = drawMoverOverlayPass;
    g->pattern = 0;
    spawnFollowerSprite(g, 0, 0);
    spawnMountPoint(g, 0, 0, 0, 1, 1, 24, 24);
    spawnMountPoint(g, 0, 0, 0, 1, 1, 24, 24);
}

void updateStage2MidBossGatling(CMover* g) {
    CMover* b = g->parent;
    const int p = b->pattern;
    const int a = b->age;
    // Taking over the body's velocity each update keeps the gatling in place beneath it.
    g->vx = b->vx;
    g->vy = b->vy;
    g->stepMotion(200, 500, 500, false, false);
    g->hitThisFrame = b->hitThisFrame;
    if (b->onUpdate == stage2MidBossDeathRun) {
        // The body died first: the gatling burns out unpaid.
        g->onUpdate = updateStage2MidBossBrokenGatling;
        return;
    }
    // With a maximum of 100000 the gatling is thrown off below 75000. The kill score is cleared
    // before its own onHit runs, so this way down pays no kill score.
    if (b->hp < 3 * (b->maxHp / 4)) {
        g->killScore = 0;
        g->onHit(g);
        return;
    }
    if (g->y < 0) return;
    // Counts updates since the last spin change; changeSpin sets it back to 0.
    g->pattern += 1;
    if (p == STAGE2_MID_CHARGE) {
        if (a % 40 == 0) playSoundEffectHandle(soundEffectSlots[SE_CURSOR_POWER11]);
        if (a % 1000 == 400) spawnChargeGlow(200, 0, 15, 1.4, 1, g);
    }
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK) return;
    // Pattern words ending in 2 spin the barrels up and fire; in all others they slow down again.
    // Firing starts at once, every third frame, without waiting for full speed.
    if (p % 10 == 2) {
        if (g->animSpeed < FASTEST_SPIN && readyToChangeSpin(g)) changeSpin(g, 1.0);
        if (a % 3 == 0) fireStreams(g, a);
    } else if (g->animSpeed > SLOWEST_SPIN && readyToChangeSpin(g)) {
        changeSpin(g, -1.0);
    }
}

void stage2MidBossGatlingDestroyed(CMover* g) {
    // A lock-on volley can report the spent hit points again in the frame.
    if (g->onUpdate == updateStage2MidBossBrokenGatling) return;
    CMover* b = g->parent;
    // Takes a quarter of what the body has left, not of its maximum: 80000 becomes 60000.
    b->hp -= b->hp / 4;
    if (b->hp > 0) b->onUpdate = updateStage2MidBossRegrouping;
    // The bonus is added only while the break is on, and doubles to 600 when its gauge is full.
    if (targetShip()->breakState == BREAK_ON)
        scoreCounters.boostPending += breakMeter.breakGauge == BREAK_GAUGE_FULL ? 600 : 300;
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, g->x, g->y - 20, b->vx * 0.125, b->vy * 0.125, 0.8, 2.0, 17, 48);
    spawnBlast(3, 17, g->x, g->y, 0.6);
    for (double s : {0.4, 0.3, 0.4, 0.3}) spawnBlastWith(4, 17, blastGrowFast, g->x, g->y, s);
    spawnBrokenPartBurst(g, 20, 15);
    playNumberedSoundEffect(59, 2);
    for (double dy : {-50.0, 0.0, 50.0})
        spawnExplosionPiecesUniform(10, hahenRedSlots, g->x, g->y + dy, 6.0, 1, 1, 1.0);
    startBulletCancel(g, 20, 1, 1);
    startShakeAndVibration(700, 10, 5, 1.5);
    // Doubled before destroyMover is handed the gatling.
    g->boxLeft *= 2;
    g->boxRight *= 2;
    g->boxUp *= 2;
    g->boxDown *= 2;
    destroyMover(g, false);
    // The burning state is set after destroyMover, so these values have the last word and the burn
    // counts from zero.
    g->age = 0;
    g->brightness = 0;
    g->onUpdate = updateStage2MidBossBrokenGatling;
    g->onDraw = drawRedTint;
    g->noCollision = 1;
    g->onExtraDraw = noOperationCallback;
}

void updateStage2MidBossBrokenGatling(CMover* g) {
    const CMover* b = g->parent;
    const int age = g->age;
    g->vx = b->vx;
    g->vy = b->vy;
    g->stepMotion(200, 500, 500, false, true);
    if (b->state != MOVER_LIVE) g->release();
    // Alternating 2 right and 2 left makes the wreck shake without drifting.
    g->x += age % 2 == 0 ? 2 : -2;
    // Brightness is the fuse: from 0 in steps of 2 it passes 255 on the 128th update, and the
    // gatling bursts.
    g->brightness += 2;
    if (g->brightness > 255) {
        burstBrokenGatling(g);
        return;
    }
    if (age % 6 != 0) return;
    spawnBrokenPartExplosion(g);
    spawnBrokenPartExplosion(g);
    // The blast sound stops at 200, so the last part of the burn is quieter. A handle of -1 is
    // skipped.
    if (g->brightness < 200) {
        const int handle = soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK02_BOM19_A];
        if (handle != -1) playSoundHandle(handle, SOUND_PLAY_ONCE, 1);
    }
}
