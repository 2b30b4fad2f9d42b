// The pod ring's controller: an invisible record that drifts to (360, 260)
// and lets out six pods, one every 100 frames, and the pods' deaths. Every
// pod destroyed makes the survivors tougher and faster and spaces them
// evenly round the ring again.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "platform/draw.hpp"
#include "player/scoring/scoring.hpp"

namespace {

constexpr int POD_LAYER = 17;
constexpr int WRECK_EFFECT_LAYER = 19;
constexpr int POD_RELEASE_PERIOD = 100;  // a pod at ages 10, 110, ... 510
constexpr int FIRST_POD_AGE = 10;
constexpr int RING_GROWS_AFTER_AGE = 5000;
constexpr int LEAVES_AFTER_AGE = 5300;
constexpr double RING_GROWTH = 2.0;
constexpr int KILL_CREDIT = 600;
constexpr int LAST_POD_CUE = 42;

// Where each pod comes in, at the left edge, flying right.
constexpr double POD_START_X = 42.0;
constexpr double POD_START_Y[MIDDLE_ENEMY11_PODS] = {43.54999923706055,  38.91999816894531,  -19.905899047851562,
                                                     34.327301025390625, 48.015560150146484, -17.610300064086914};

// Invisible while its alpha stays 255.
void drawMiddleEnemy11(CMover* e) {
    setBlendMode(BLEND_NORMAL, 255 - e->alpha);
    drawMoverFramePlain(e);
    setBlendMode(BLEND_NORMAL, 255);
}

void spawnPodBlasts(const CMover* e) {
    spawnBigExplosion(e->x, e->y, POD_LAYER);
    spawnBlast(3, POD_LAYER, e->x, e->y, 1.5);
    spawnBlastWith(4, POD_LAYER, blastGrowFast, e->x, e->y, 0.15);
    spawnBlastWith(4, POD_LAYER, blastGrowFast, e->x, e->y, 0.2);
    spawnExplosionPieces(10, hahenBlueSlots, e->x, e->y, 8.0, 8.0, 1.0, 1.0, 1.5);
    spawnExplosionPieces(8, hahenBlueSlots, e->x + 30, e->y - 30, 5.0, 5.0, 1.0, 1.0, 1.0);
    spawnExplosionPieces(8, hahenBlueSlots, e->x - 30, e->y - 30, 5.0, 5.0, 1.0, 1.0, 1.0);
    spawnExplosionPieces(8, hahenParts01Slots, e->x + 30, e->y + 30, 5.0, 5.0, 1.0, 1.0, 1.0);
    spawnExplosionPieces(8, hahenParts01Slots, e->x - 30, e->y + 30, 5.0, 5.0, 1.0, 1.0, 1.0);
}

// The survivors spread evenly again: going down the slots from the one
// before the lost pod, each live pod is turned back by a, which shrinks by
// q per pod. The slots are read as they stand: a record that left the
// screen or now holds another enemy is treated as a pod while its hit
// points are above 0, as it always was.
void respaceSurvivors(CMover* controller, int lostSlot) {
    const int lost = controller->pattern;
    const int left = MIDDLE_ENEMY11_PODS - lost;
    const int q = (360 / (left + 1)) / left;
    int a = (left - 1) * q;
    int slot = lostSlot;
    for (int n = 0; n < MIDDLE_ENEMY11_PODS; ++n) {
        slot = slot == 0 ? MIDDLE_ENEMY11_PODS - 1 : slot - 1;
        CMover* pod = controller->children[slot];
        if (pod == nullptr || pod->hp <= 0) continue;
        pod->age = 140;  // charges and fires its laser again
        pod->hp = pod->hp - 1250 * lost + 13500;
        pod->maxHp = pod->hp;
        pod->angularSpeed += 0.0034906586011250814;
        pod->speed += 0.20000000298023224;
        pod->frictionX -= degreeToRadian(a);
        a -= q;
    }
}

// The standard wreck, falling faster, its flares, burst blasts and ring in
// front of everything, with blue pieces and no stars or parting shot.
const SinkingDeath podSinking = [] {
    SinkingDeath k = standardSinkingDeath;
    k.margin = 512;
    k.fallStep = 0.03999999910593033;
    k.flareLayer = WRECK_EFFECT_LAYER;
    k.burstLayer = WRECK_EFFECT_LAYER;
    k.rings[0] = {24, 0.6};
    k.centrePieces[0] = hahenBlueSlots;
    k.centrePieces[1] = hahenParts01Slots;
    k.centrePieces[2] = hahenParts01Slots;
    k.cornerPieces = hahenBlueSlots;
    k.stars = SINKING_STARS_NONE;
    k.partingShot = false;
    return k;
}();

}  // namespace

void spawnMiddleEnemy11() {
    CEnemy* e = spawnEnemyRecord(ENEMY_POOL_MIDDLE, LIST_BACK, middleEnemy11MainSlots, 360, 240, 0, 0);
    if (e == nullptr) return;
    e->animSpeed = 2.0;
    setEnemyHitPoints(e, 10000);
    setEnemyHitBox(e, 44, 44, 70, 64);
    e->drawLayer = POD_LAYER;
    setEnemyPayment(e, 0, 70);
    e->noCollision = 1;
    e->framesPerCycle = 8;
    e->frameCount = 8;
    e->alpha = 255;
    setEnemyCallbacks(e, updateMiddleEnemy11, drawMiddleEnemy11, noOperationCallback);
    e->frictionX = 0.0;  // the ring's growth
}

void updateMiddleEnemy11(CMover* e) {
    moveTowardPoint(e, 360, 260, 2.0);
    e->stepMotion(200, 200, 200, false, true);
    e->x -= world.stage.panSpeedA;
    const int sinceFirst = e->age - FIRST_POD_AGE;
    if (sinceFirst >= 0 && sinceFirst % POD_RELEASE_PERIOD == 0) {
        const int slot = sinceFirst / POD_RELEASE_PERIOD;
        if (slot < MIDDLE_ENEMY11_PODS) spawnMiddleEnemy11Pod(e, slot, POD_START_X, POD_START_Y[slot], 5.0, 0.0);
    }
    if (e->pattern == MIDDLE_ENEMY11_PODS) e->release();
    if (e->age > RING_GROWS_AFTER_AGE) e->frictionX += RING_GROWTH;
    if (e->age > LEAVES_AFTER_AGE) e->release();
}

void spawnMiddleEnemy11Pod(CMover* controller, int slot, double x, double y, double vx, double vy) {
    CEnemy* p = spawnEnemyRecord(ENEMY_POOL_MIDDLE, LIST_BACK, middleEnemy11MainSlots, x, y, vx, vy);
    if (p == nullptr) return;
    p->animSpeed = 2.0;
    setEnemyHitPoints(p, 10000);
    setEnemyHitBox(p, 46, 46, 46, 42);
    p->framesPerCycle = 8;
    p->frameCount = 8;
    p->drawLayer = POD_LAYER;
    setEnemyPayment(p, 40000, 40);
    p->itemKind = 4;  // a large lock-on target
    // The orbit angle in frictionX, the slot number in frictionY.
    attachPart(p, {controller, 4.712388981, static_cast<double>(slot), slot});
    p->speed = 4.0;
    p->angularSpeed = 0.010471975803375244;
    p->angle = 4.712388981;
    setEnemyCallbacks(p, updateMiddleEnemy11Pod, drawMiddleEnemy11Pod, destroyMiddleEnemy11Pod);
    p->onExtraDraw = drawMoverOverlayPass;
    playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MIDDLEBOSS02_MECHA01]);
}

void destroyMiddleEnemy11Pod(CMover* p) {
    playLargeExplosionSound();
    addBreakPartBonus(KILL_CREDIT);
    spawnPodBlasts(p);
    sinkDestroyedEnemy(p, 40, sinkMiddleEnemy11Pod, noOperationCallback, POD_LAYER);
    CMover* controller = p->parent;
    if (controller == nullptr) return;
    controller->pattern += 1;
    const int left = MIDDLE_ENEMY11_PODS - controller->pattern;
    // The cue only sounds with the arranged soundtrack; the survivors are
    // respaced whatever the soundtrack, so play never hangs on a sound
    // setting.
    if (left == 0) spawnMusicCue(LAST_POD_CUE);
    if (left > 0) respaceSurvivors(controller, static_cast<int>(p->frictionY));
}

void sinkMiddleEnemy11Pod(CMover* w) { runSinkingDeath(w, podSinking); }
