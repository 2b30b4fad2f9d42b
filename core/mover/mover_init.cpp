/*
 * Resets a pooled mover record to a known start state, then provides the shared rules for damage,
 * destruction, brightness and animation timing. The two short initialisers go through initMover,
 * which leaves hp and maxHp at 0, so a caller sets them before damage is applied. Damage reaches a
 * mover directly or through a linked one, and each of those routes ends in onHit once hp is below
 * 1. Scoring and star drops happen in destroyMover.
 */
#include <cmath>

#include "core/mover/mover.hpp"
#include "core/services/services.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"

namespace {

constexpr double INIT_ANGLE = 1.570796327;           // pi/2 as nine decimals
constexpr double INIT_ANGULAR_SPEED = 0.034906585;  // 2 degrees in radians

// Both playing: ship 1 for even serials, ship 2 for odd ones; one playing:
// that one's ship; none: ship 1.
CMyShip* aimedShipForSerial(int serial) {
    if (isPlayerPlaying(0) && isPlayerPlaying(1)) return serial % 2 == 0 ? &world.ship1 : &world.ship2;
    if (isPlayerPlaying(1)) return &world.ship2;
    return &world.ship1;
}

// Ship 2 is chosen only with strictly more stock; equal stock gives ship 1.
CMyShip* targetHolderShip() {
    if (isPlayerPlaying(0) && isPlayerPlaying(1)) return playSession.playerStock[1] > playSession.playerStock[0] ? &world.ship2 : &world.ship1;
    if (isPlayerPlaying(1)) return &world.ship2;
    return &world.ship1;
}

// Rounds half up: size 15 at scale 1.0 gives floor(8.0) = 8, size 10 gives 5.
int halfExtent(int size, double scale) { return static_cast<int>(std::floor(size * scale * 0.5 + 0.5)); }

}  // namespace

void initMover(CMover* r, const int* images, double x, double y, double vx, double vy, double angle,
               double angularSpeed, double scale) {
    r->state = MOVER_LIVE;
    // Counting up before the assignment gives successive movers alternating parity, which spreads
    // their aim over both ships in aimedShipForSerial.
    serialCounter += 1;
    r->serial = serialCounter;
    // Callbacks are never left null, because callers such as damageMover invoke them without a
    // test.
    r->onUpdate = noOperationCallback;
    r->onDraw = noOperationCallback;
    r->onDrawSecond = noOperationCallback;
    r->onHit = noOperationCallback;
    r->onExtraDraw = noOperationCallback;
    r->onEvent = noOperationCallback;
    r->label = "";
    r->age = 0;
    r->x = x;
    r->y = y;
    r->height = 0.0;
    r->workValues[0] = 0.0;
    r->vx = vx;
    r->vy = vy;
    r->speed = 1.0;
    r->frictionX = 1.0;
    r->frictionY = 1.0;
    r->angle = angle;
    r->workAngle = 0.0;
    r->angularSpeed = angularSpeed;
    r->workValue = 0.0;
    r->pattern = 0;
    r->scale = scale;
    r->images = images;
    r->shadowImages = nullptr;
    r->itemKind = 1;
    r->parent = nullptr;
    r->link = nullptr;
    for (CMover*& child : r->children) child = nullptr;
    r->shadow = nullptr;
    r->maxHp = 0;
    r->hp = 0;
    r->workCount = 0;
    r->hitThisFrame = 0;
    r->hitLastFrame = 0;
    r->lastHitKind = 0;
    r->lastHitValue = 0;
    r->kind = 0;
    r->lockCount1P = 0;
    r->lockCount2P = 0;
    r->lockCapacity = 64;
    r->killScore = 77777;
    r->bonusValue = 99999;
    r->starCount = 0;
    r->shakeWithScreen = 0;
    r->workFlag = 0;
    r->noCollision = 0;
    r->drawLayer = 0;
    r->alpha = 0;
    r->brightness = 0;
    r->workA = 0;
    r->workB = 0;
    r->animSpeed = 1.0;
    r->animCounter = 0;
    r->framesPerCycle = 1;
    r->frameCount = 1;
    r->frame = 0;
    r->workC = 0;
    r->shadowFrame = 0;

    // The hit box comes from the first image's size; 10 x 10 without images
    // (or while the size is unknown: getImageSize leaves the defaults).
    int width = 10;
    int height = 10;
    if (images != nullptr) getImageSize(images[0], &width, &height);
    r->boxLeft = r->boxRight = halfExtent(width, scale);
    r->boxUp = r->boxDown = halfExtent(height, scale);

    // The whole history starts at the spawn point, so a reader finds no unset positions before the
    // mover has moved.
    for (int i = 0; i < MOVER_HISTORY; ++i) {
        r->historyX[i] = x;
        r->historyY[i] = y;
    }
    r->aimShip = aimedShipForSerial(r->serial);
    CMover* holder = &world.mainShotPool.records[0];
    r->targetHolder = holder;
    // Filled only while null, so a ship already chosen stays. aimShip is set above first, so if r
    // is this record itself, the serial's choice stands.
    if (holder->aimShip == nullptr) holder->aimShip = targetHolderShip();
}

void initMoverAt(CMover* record, const int* images, double x, double y, double vx, double vy) {
    initMover(record, images, x, y, vx, vy, INIT_ANGLE, INIT_ANGULAR_SPEED, 1.0);
}

void initMoverScaled(CMover* record, const int* images, double x, double y, double vx, double vy, double scale) {
    initMover(record, images, x, y, vx, vy, INIT_ANGLE, INIT_ANGULAR_SPEED, scale);
}

// The hit kind and value are stored before onHit so that the callback can read them. hp may go
// negative: 2 less 5 gives -3.
void damageMover(CMover* mover, int damage, int hitKind, int hitValue) {
    if (mover->state != MOVER_LIVE) return;
    mover->hp -= damage;
    mover->lastHitKind = hitKind;
    mover->lastHitValue = hitValue;
    if (mover->hp < 1) mover->onHit(mover);
}

// A killScore of 0 keeps the mover out of the kill counts and milestone popups, but stars are
// still handled. Release comes last because the earlier steps still use the record.
void destroyMover(CMover* mover, bool release) {
    addKillScore(mover);
    if (mover->killScore != 0) {
        scoreCounters.killCount += 1;
        scoreCounters.runKillCount += 1;
        spawnMilestonePopup(mover);
    }
    spawnStarBurstOnHit(mover);
    dropStarsOnDestroy(mover);
    if (release) mover->release();
}

// Mirrors the source's lost hp onto the part's own maximum: source 170 of 200 and part maximum 50
// give 20. The part's previous hp is overwritten.
void syncDamageFromLinked(CMover* part, CMover* source) {
    part->hitThisFrame = source->hitThisFrame;
    part->targetHolder = source->targetHolder;
    part->lastHitKind = source->lastHitKind;
    part->lastHitValue = source->lastHitValue;
    part->hp = part->maxHp + (source->hp - source->maxHp);
    if (part->hp < 1) part->onHit(part);
}

// Moves damage instead of copying it: a source at 93 of 100 takes 7 from the target and returns to
// 100, so the next call cannot count it twice.
void passDamageToLinked(CMover* source, CMover* target) {
    if (source->hitThisFrame) target->hitThisFrame = 1;
    if (source->hp < source->maxHp) {
        target->targetHolder = source->targetHolder;
        target->lastHitKind = source->lastHitKind;
        target->lastHitValue = source->lastHitValue;
        target->hp += source->hp - source->maxHp;
        source->hp = source->maxHp;
    }
    if (target->hp < 1) target->onHit(target);
}

void stepMoverBrightness(CMover* mover, int step) {
    mover->brightness += step;
    if (mover->brightness < 0) mover->brightness = 0;
    if (mover->brightness > 255) mover->brightness = 255;
}

namespace {

// With a table of blocks (framesPerCycle != frameCount) the test reads the block number.
int animationStep(const CMover* m) { return m->framesPerCycle == m->frameCount ? m->frame : m->frame / 32; }

}  // namespace

// True on the last tick of the last step: 4 steps at speed 3 end at step 3, counter 2. Backward
// play at speed -3 ends at step 0, counter -2.
bool animationEnded(const CMover* m) {
    const int f = animationStep(m);
    if (m->animSpeed > 0) return f == m->framesPerCycle - 1 && m->animCounter == m->animSpeed - 1;
    return f == 0 && m->animCounter == m->animSpeed + 1;
}

// Forward play is tested at step 0 instead of the last step, so at speed 3 it is true at step 0,
// counter 2.
bool animationLoopEnded(const CMover* m) {
    const int f = animationStep(m);
    if (m->animSpeed > 0) return f == 0 && m->animCounter == m->animSpeed - 1;
    return f == 0 && m->animCounter == m->animSpeed + 1;
}
