// The gunship that silences the others: it descends slowly from far above
// the screen, sways, fires aimed double fans from both flanks in waves and
// holds every other enemy's fire while it lives. Its hit points are out of
// reach until it has been on the field for some five seconds, then drop to
// a twentieth and drain by themselves. Destroyed, it sinks as a burning
// wreck whose burst lifts the fire hold.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int BODY_LAYER = 17;
constexpr int START_HP = 250000;
constexpr int DRAIN_FLOOR = 2000;  // the drain stops here
constexpr int DRAIN = 15;
constexpr int SWAY_END_AGE = 650;  // from here it slides off sideways
constexpr int WAVE_START = 70;     // age mod period: the lost pods are counted, the first volley fires
constexpr int FLASH_BLEND = 200;
constexpr double MUZZLE_DX = 25;

// Hit points are cut to a twentieth at this age.
int cutAge() { return playSession.gameMode == GAME_MODE_UNLIMITED ? 350 : 290; }

void playArrivalSounds() {
    playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MIDDLEBOSS02_MECHA01]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT02]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT02]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT01]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT02]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT01]);
}

// One wave: volley k fires at age mod period = WAVE_START + step x k.
struct Wave {
    int period;
    int step;
    int volleys;
    const int* images;
    int baseCount;
    int countPerLostPod;
    double spacing;
    double speed;
    double speedStep;
    unsigned char preferPoolB;
};

const Wave& currentWave() {
    static const Wave unlimited = {90, 2, 8, bullet66Slots, 5, 2, degreeToRadian(20), 3.0, 0.5, 1};
    static const Wave boost = {120, 5, 8, bullet69Slots, 3, 2, 0.061086525519688926, 3.0, 0.8, 0};
    static const Wave boostNovice = {120, 5, 6, bullet69Slots, 2, 1, 0.043633232514063515, 2.0, 0.4, 0};
    static const Wave original = {90, 2, 8, bullet67Slots, 1, 2, degreeToRadian(30), 3.0, 0.5, 0};
    static const Wave originalNovice = {90, 2, 8, bullet67Slots, 1, 2, degreeToRadian(30), 2.5, 0.25, 0};
    const bool novice = playSession.noviceFlag != 0;
    switch (playSession.gameMode) {
        case GAME_MODE_UNLIMITED: return unlimited;
        case GAME_MODE_BOOST: return novice ? boostNovice : boost;
        case GAME_MODE_ORIGINAL:
        case GAME_MODE_TIME_ATTACK: break;
    }
    return novice ? originalNovice : original;
}

// Two aimed fans, the right flank first, each centred on the ship from its
// own muzzle; the fans widen with the pods lost at the wave's start.
void fireVolley(CMover* e, const Wave& w, int k) {
    playEnemySoundEffect(4, 2);
    playEnemySoundEffect(4, 2);
    const int count = w.baseCount + w.countPerLostPod * e->pattern;
    const double speed = w.speed + w.speedStep * k;
    const double y = e->y - 4 - 6 * k;
    for (const double side : {MUZZLE_DX, -MUZZLE_DX}) {
        const double x = e->x + side;
        fireBulletFan(w.images, 1, FLASH_RED, e, w.preferPoolB, x, y, angleToShip(x, y), speed, w.spacing, 1.5, 0.7, 4,
                      count);
    }
}

void fireWaves(CMover* e, int lost) {
    const Wave& w = currentWave();
    const int a = e->age % w.period;
    if (a == WAVE_START) e->pattern = lost;
    const int t = a - WAVE_START;
    if (t < 0 || t % w.step != 0 || t / w.step >= w.volleys) return;
    fireVolley(e, w, t / w.step);
}

void drawEngineFlashes(const CMover* e) {
    static const int offsets[4][2] = {{-23, -16}, {-54, -43}, {-62, 8}, {-9, -5}};
    const double angle = degreeTable[270].radians + 1.5707963705062866;
    const double scale = (e->age % 3 + 2) * 0.5;
    setTextureFilter(1);
    setBlendMode(BLEND_ADD, FLASH_BLEND);
    for (const double side : {1.0, -1.0})
        for (const auto& o : offsets)
            drawImageRotated(flashSlots[1], 1, 0, e->x + side * o[0], e->y + o[1], scale, angle);
    setBlendMode(BLEND_NORMAL, 255);
}

bool isLinkedPod(const CMover* e, const CMover* pod) {
    return pod != nullptr && pod->state == MOVER_LIVE && pod->parent == e;
}

// The hold stays until the burst: nothing sets it while the wreck sinks.
void liftFireHold(CMover*) { enemyFireHold = 0; }

const SinkingDeath middleEnemy07SinkingDeath = [] {
    SinkingDeath k = standardSinkingDeath;
    k.keepShipPanOnly = true;
    k.rings[0].count = 16;
    k.centrePieces[1] = legRootSlots;
    k.shake = {800, 15, 3, 2.0};
    k.stars = SINKING_STARS_AFTER_SHAKE;
    k.widenBoxForStars = true;
    k.afterRelease = liftFireHold;
    return k;
}();

struct PodPlace {
    int frame;
    double dx;
    double dy;
};
constexpr PodPlace podPlaces[MIDDLE_ENEMY07_PODS] = {{2, -47, 45}, {3, 47, 45}, {0, -26, 85}, {1, 26, 85}};

}  // namespace

int middleEnemy07LostPods(const CMover* e) {
    int lost = 0;
    for (int i = 0; i < MIDDLE_ENEMY07_PODS; ++i)
        if (!isLinkedPod(e, e->children[MIDDLE_ENEMY07_FIRST_POD_SLOT + i])) ++lost;
    return lost;
}

void spawnMiddleEnemy07(double x, double y, double vx, double vy) {
    CEnemy* e = spawnEnemyRecord(ENEMY_POOL_BOSS, LIST_BACK, middleEnemy07BaseSlots, x, y, vx, vy);
    if (e == nullptr) return;
    setEnemyHitPoints(e, START_HP);
    e->drawLayer = BODY_LAYER;
    setEnemyPayment(e, 15000, 50);
    setEnemyHitBox(e, 40, 40, 64, 70);
    e->framesPerCycle = 1;
    e->frameCount = 1;
    setEnemyCallbacks(e, updateMiddleEnemy07, drawMiddleEnemy07, destroyMiddleEnemy07);
    giveEnemyShadow(e, middleEnemy07ShadowSlots, 90, 0, 0.5, BODY_LAYER);
    // The flank points take hits but no lock-on markers.
    spawnMountPoint(e, 0, 80, 12, 1, 0, 24, 24);
    spawnMountPoint(e, -70, 0, 0, 1, 0, 24, 24);
    spawnMountPoint(e, 70, 0, 0, 1, 0, 24, 24);
    e->onExtraDraw = drawMoverOverlayPass;
    for (int i = 0; i < MIDDLE_ENEMY07_PODS; ++i) {
        const PodPlace& p = podPlaces[i];
        spawnMiddleEnemy07Pod(e, MIDDLE_ENEMY07_FIRST_POD_SLOT + i, p.frame, p.dx, p.dy);
    }
}

void updateMiddleEnemy07(CMover* e) {
    // Set again every frame: another object clearing it does not end the silence.
    enemyFireHold = 1;
    if (-128 < e->y && e->y < 2 * e->vy - 128) playArrivalSounds();
    if (e->y > -130) {
        e->vy *= 0.97;
        if (e->vy < 0.3) e->vy = 0.3;
    }
    e->stepMotion(200, 1024, 200, false, false);
    e->x -= world.stage.panSpeedA;
    if (e->age == cutAge()) {
        // A direct cut: a body left below 1 dies only at its next hit.
        e->hp = static_cast<int>(e->hp * 0.05);
        e->maxHp = e->hp;
    }
    if (e->hp > DRAIN_FLOOR) e->hp -= DRAIN;
    if (e->age < SWAY_END_AGE) {
        e->vx = 0.2 * std::sin(0.03 * e->age);
    } else {
        e->vx *= 1.02;
    }
    if (e->state != MOVER_LIVE) enemyFireHold = 0;
    // The update runs to its end in the frame it leaves.
    fireWaves(e, middleEnemy07LostPods(e));
}

void drawMiddleEnemy07(CMover* e) {
    if (bossRedrawPass == 0) drawEngineFlashes(e);
    setTextureFilter(0);
    drawDamageFlash(e);
    const int k = (e->age / 2) % 4;
    drawDamageFlashAt(e, aniPartSlots[3 - k], 41.5, -2.0, 1.0);
    drawDamageFlashAt(e, aniPartSlots[k], -42.5, -2.0, 1.0);
    drawDamageFlashAt(e, aniPartSlots[7 - k], 80, 20, 1.0);
    drawDamageFlashAt(e, aniPartSlots[k], -81, 20, 1.0);
    for (int i = 0; i < MIDDLE_ENEMY07_PODS; ++i) {
        CMover* pod = e->children[MIDDLE_ENEMY07_FIRST_POD_SLOT + i];
        if (isLinkedPod(e, pod)) drawDamageFlash(pod);
    }
}

void destroyMiddleEnemy07(CMover* e) {
    playLargeExplosionSound();
    spawnBigExplosion(e->x, e->y, e->drawLayer);
    spawnExplosionPieces(10, hahenRedSlots, e->x, e->y, 8.0, 8.0, 1.0, 1.0, 1.5);
    spawnCornerPieces(e, hahenRedSlots);
    sinkDestroyedEnemy(e, 20, updateMiddleEnemy07Wreck, drawRedTint, BODY_LAYER);
    e->framesPerCycle = 1;
    e->onExtraDraw = noOperationCallback;
}

// A wreck that leaves by the margins before its burst keeps the hold set.
void updateMiddleEnemy07Wreck(CMover* w) { runSinkingDeath(w, middleEnemy07SinkingDeath); }
