// The extra boss's first form: the spawn with its gauge and mount points,
// the retry of a spawn that found its pool full, the guard it raises while
// the aimed-at player respawns, the arrival, the roll between the patterns,
// the change of form and the draws both forms share.
#include <algorithm>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/extra/extra.hpp"
#include "bosses/extra/extra_shared.hpp"
#include "bosses/framework/framework.hpp"
#include "bosses/parts/parts.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "platform/draw.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

using namespace extraboss;

namespace {

constexpr unsigned int GREY = 0xA4A4A4;
constexpr int LAYER = 17;
constexpr int HEIGHT = 80;
constexpr int MOUNT_LOCKS = 8;
// The hit box of a form, and of its guard while the aimed-at player respawns.
constexpr int BOX_SIDE = 20, BOX_UP = 48, BOX_DOWN = 60;
constexpr int GUARD_SIDE = 70, GUARD_UP = 80, GUARD_DOWN = 64;
constexpr int FULL_FADE = 255;
constexpr int ARRIVAL_GLOW_AGE = 300;
constexpr int ARRIVAL_END_AGE = 600;
// The form a retry record waits for, in its workA.
constexpr int RETRY_FORM1 = 1;
constexpr int RETRY_FORM2 = 2;

// The burst of the change of form: no pieces, the rings 100 above the centre.
const PhaseEntryBurst FORM_CHANGE_BURST = {17, nullptr, 1.0, 700, 30, 20, 1.5, 0, -100};

bool hasFreeRecord(const Pool<CEnemy, 16>& pool) {
    for (const CEnemy& e : pool.records)
        if (e.state == MOVER_FREE) return true;
    return false;
}

}  // namespace

namespace extraboss {

void stepFirstFormRoll(CMover* b) {
    if (b->images != finalBossOpenSlots) return;
    if (b->animSpeed > 0 && b->frame == 9) {
        setAnimation(b, openRollSlots, -1.0, 8);
        b->frame = 0;
    } else if (b->animSpeed < 0 && b->frame == 0) {
        setAnimation(b, closeRollSlots, 1.0, 8);
    }
}

void enterPattern(CMover* b, MoverCallback next, const int* images, double speed, int frames, int frame) {
    b->onUpdate = next;
    b->pattern = 0;
    setAnimation(b, images, speed, frames);
    b->frame = frame;
    playMecha33Twice();
}

CMyShip* aimedShip() { return targetShip(); }

// The first of the pair of mount points the forms carry.
void spawnFormMountPoints(CMover* b) {
    spawnMountPoint(b, -16, -20, MOUNT_LOCKS, 0, 1, 24, 24);
    spawnMountPoint(b, 16, -20, MOUNT_LOCKS, 0, 1, 24, 24);
}

void setFormBox(CMover* b) {
    b->boxLeft = b->boxRight = BOX_SIDE;
    b->boxUp = BOX_UP;
    b->boxDown = BOX_DOWN;
}

void giveFormShadow(CMover* b) {
    b->height = HEIGHT;
    b->shadowImages = main01ShadowSlots;
    b->angle = 0;
    b->onExtraDraw = drawMoverOverlayPass;
}

// An invisible record of scoreStarPoolB that brings the form once
// middleEnemyPool has a free record; none when that pool is full too.
void startSpawnRetry(int form, double x, double y) {
    CMover* r = allocateFromPool(false, world, world.scoreStarPoolB);
    if (r == nullptr) return;
    initMover(r, nullptr, x, y, 0, 0, BODY_ANGLE, TURN_RATE, 1.0);
    r->workA = form;
    r->onUpdate = updateExtraBossSpawnRetry;
}

}  // namespace extraboss

int extraBossForm1HitPoints(int mode) {
    switch (mode) {
    case GAME_MODE_BOOST: return 350000;
    case GAME_MODE_ORIGINAL: return 400000;
    case GAME_MODE_UNLIMITED: return 445000;
    default: return 0;
    }
}

int extraBossGuardWindow(int mode, bool noviceRules) {
    if (!noviceRules) return mode == GAME_MODE_UNLIMITED ? 90 : 120;
    return mode == GAME_MODE_UNLIMITED ? 0 : 210;
}

void spawnExtraBoss(double x, double y) {
    CEnemy* b = allocateFromPool(false, world, world.middleEnemyPool);
    if (b == nullptr) {
        startSpawnRetry(RETRY_FORM1, x, y);
        return;
    }
    initMover(b, closeRollSlots, x, y, 0, 0, BODY_ANGLE, TURN_RATE, 1.0);
    b->drawLayer = LAYER;
    b->maxHp = b->hp = extraBossForm1HitPoints(gameMode());
    setAnimation(b, closeRollSlots, 1.0, 8);
    b->killScore = EXTRA_BOSS_FORM1_SCORE;
    b->starCount = EXTRA_BOSS_STARS;
    b->pattern = 0;
    b->noCollision = 1;
    setFormBox(b);
    spawnFormMountPoints(b);
    b->brightness = 0;
    b->onUpdate = extraBossArrival;
    b->onDraw = drawExtraBossForm1;
    b->onHit = extraBossForm1Destroyed;
    spawnBossGauge(b);
    giveFormShadow(b);
    if (stageProgress.stageStartCode <= 0 && replaySession.replayMode != REPLAY_PLAYBACK)
        keepBestValue(EXTRA_BOSS_PROGRESS_REACHED, stageProgress.stageProgressByMode.data());
    stageProgress.stageNumber = EXTRA_BOSS_STAGE;
    if (gameMode() != GAME_MODE_TIME_ATTACK) recordBestProgress(EXTRA_BOSS_BEST_FIRST_FORM, 0);
    world.ship1.lockShotsInFlight = 0;
    world.ship2.lockShotsInFlight = 0;
}

void updateExtraBossSpawnRetry(CMover* r) {
    if (!hasFreeRecord(world.middleEnemyPool)) return;
    r->release();
    if (r->workA == RETRY_FORM2) spawnExtraBossForm2(r->x, r->y);
    else spawnExtraBoss(r->x, r->y);
}

void extraBossGuardStep(CMover* b) {
    int w = extraBossGuardWindow(gameMode(), novice());
    if (b->onUpdate == extraBossFinalPattern && arcade()) w /= 4;
    CMyShip* ship = aimedShip();
    const bool respawning =
        ship->shipUpdate == runReenteringShipFrame || ship->shipUpdate == runInvulnerableShipFrame;
    if (respawning && ship->pattern < FULL_FADE - w) {
        b->noCollision = 2;
        b->onDrawSecond = drawExtraBossGuard;
        b->boxLeft = b->boxRight = GUARD_SIDE;
        b->boxUp = GUARD_UP;
        b->boxDown = GUARD_DOWN;
    } else {
        b->noCollision = 0;
        b->onDrawSecond = noOperationCallback;
        setFormBox(b);
    }
    // The motion step adds pan speed A; the boss holds its place on screen.
    b->x -= world.stage.panSpeedA;
    if (ship->shipHit == noShipOperation) extraBossCounterTrigger(b);
}

void extraBossArrival(CMover* b) {
    const int a = b->age;
    if (a <= ARRIVAL_GLOW_AGE) {
        if (a % 10 == 0) b->brightness += 1;
    } else {
        b->brightness += 2;
    }
    b->brightness = std::clamp(b->brightness, 0, FULL_FADE);
    if (b->brightness == FULL_FADE) {
        b->noCollision = 0;
        extraBossGuardStep(b);
    }
    if (a == ARRIVAL_GLOW_AGE) spawnFollowerSprite(b, 0, 0);
    steerTowardPoint(b, 360, 140, 0.5, 0.01);
    b->stepMotion(512, 1024, 512, false, true);
    if (a > ARRIVAL_END_AGE && b->frame == 0) enterPattern(b, extraBossVolleyPattern, finalBossOpenSlots, 2.0, 10, 0);
}

void extraBossForm1Destroyed(CMover* b) {
    // Mount points report the spent hit points again until they go.
    if (b->state != MOVER_LIVE) return;
    spawnExtraBossForm2(b->x, b->y);
    spawnPhaseEntryBurst(b, FORM_CHANGE_BURST);
    startBulletCancel(b, 2, 1, 2);
    destroyMover(b, true);
    stopAllMusic();
    spawnColourFade(GREY, 0, LAYER, 999999, 0, 10.0);
}

void drawExtraBossForm1(CMover* b) {
    const int a = b->brightness;
    int mode = 0;
    int param = 0;
    getBlendMode(&mode, &param);
    setBlendMode(mode, param * a / FULL_FADE);
    setDrawBrightness(a, a, a);
    drawExtraBossBody(b);
    setDrawBrightness(255, 255, 255);
    setBlendMode(mode, param);
}

void drawExtraBossBody(CMover* b) {
    // The second form's body darkens by half its dimming level at most.
    const int dim = std::clamp(static_cast<int>(b->frictionX), 0, 128);
    int red = 255;
    int green = 255;
    int blue = 255;
    getDrawBrightness(&red, &green, &blue);
    const int keep = FULL_FADE - dim / 2;
    setDrawBrightness(red * keep / FULL_FADE, green * keep / FULL_FADE, blue * keep / FULL_FADE);
    drawDamageFlash(b);
    setDrawBrightness(red, green, blue);
}

void drawExtraBossGuard(CMover* b) {
    if (b->age % 2 == 0) setBlendMode(BLEND_NORMAL, 128);
    else setBlendMode(BLEND_ADD, 255);
    drawImageRotated(barrier8Slots[b->age % 8], 1, 0, b->x, b->y - 16, 1.0, degreeToRadian(b->age));
    setBlendMode(BLEND_NORMAL, 255);
}

bool isExtraBoss(const CMover* r) {
    return r->onHit == extraBossForm1Destroyed || r->onHit == extraBossDestroyed;
}

CMover* findExtraBoss() {
    for (CEnemy& e : world.middleEnemyPool)
        if (e.state == MOVER_LIVE && isExtraBoss(&e)) return &e;
    return nullptr;
}
