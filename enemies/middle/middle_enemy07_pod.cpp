// The gunship's four pods: hung under its wings, hit on their own, each
// firing short streams in its turn once it is well on the screen. They die
// with the gunship, scoring nothing then.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"

namespace {

constexpr int POD_LAYER = 17;
constexpr int MARGIN = 2048;
constexpr double FIRE_LINE = 80;  // the pods fire only at this height or lower

// One stream: shot j of the burst fires at age mod period = phase x
// phaseStep + j, the phase being the pod's place among the body's slots.
struct Stream {
    int period;
    int phaseStep;
    int shots;
    const int* images;
    int count;
    double spacing;
    bool straightDown;  // else along the swaying wave angle
    double speed;
    double speedStep;
    double bulletScale;
    double flashScale;
    int frames;
    int interval;
};

const Stream& currentStream() {
    static const Stream unlimited = {20, 5, 8, bullet19Slots, 4, QUARTER_TURN, false, 2.4, 0.1, 0.7, 1.5, 6, 1};
    static const Stream boost = {96, 24, 8, bullet63Slots, 1, 0, true, 3.0, -0.1, 0.7, 1.0, 4, 2};
    static const Stream boostNovice = {128, 32, 4, bullet63Slots, 1, 0, true, 2.0, -0.1, 0.7, 1.0, 4, 2};
    static const Stream original = {20, 5, 8, bullet42Slots, 1, 0, false, 2.4, 0.1, 0.75, 1.5, 6, 2};
    static const Stream originalNovice = {50, 12, 5, bullet42Slots, 1, 0, false, 1.6, 0.1, 0.75, 1.5, 6, 2};
    const bool novice = playSession.noviceFlag != 0;
    switch (playSession.gameMode) {
        case GAME_MODE_UNLIMITED: return unlimited;
        case GAME_MODE_BOOST: return novice ? boostNovice : boost;
        case GAME_MODE_ORIGINAL:
        case GAME_MODE_TIME_ATTACK: break;
    }
    return novice ? originalNovice : original;
}

// 0..3 by the slot that holds it; a pod the body no longer holds takes 0.
int podPhase(const CMover* p) {
    const CMover* body = p->parent;
    for (int i = 0; i < MIDDLE_ENEMY07_PODS; ++i)
        if (body->children[MIDDLE_ENEMY07_FIRST_POD_SLOT + i] == p) return i;
    return 0;
}

void fire(CMover* p) {
    const Stream& s = currentStream();
    const int j = p->age % s.period - podPhase(p) * s.phaseStep;
    if (j < 0 || j >= s.shots) return;
    playEnemySoundEffect(4, 2);
    double angle = degreeTable[90].radians;
    if (!s.straightDown) angle = QUARTER_TURN + 1.5 * std::sin(0.025 * p->age + (p->serial % 4));
    fireBulletFan(s.images, s.interval, FLASH_RED, p, 0, p->x, p->y + 30 - 4 * j, angle, s.speed + s.speedStep * j,
                  s.spacing, s.flashScale, s.bulletScale, s.frames, s.count);
}

}  // namespace

void spawnMiddleEnemy07Pod(CMover* body, int slot, int frame, double dx, double dy) {
    CEnemy* p = spawnEnemyRecord(ENEMY_POOL_SMALL, LIST_BACK, middleEnemy07PartsSlots, body->x + dx, body->y + dy, 0, 0);
    if (p == nullptr) return;
    attachPart(p, {body, dx, dy, slot});
    setEnemyHitPoints(p, 3500);
    setEnemyHitBox(p, 8, 8, 14, 34);
    p->drawLayer = POD_LAYER;
    setEnemyPayment(p, 10000, 25);
    p->frame = frame;
    p->framesPerCycle = 1;
    p->frameCount = 1;
    // The body draws its pods.
    setEnemyCallbacks(p, updateMiddleEnemy07Pod, noOperationCallback, destroyMiddleEnemy07Pod);
}

void updateMiddleEnemy07Pod(CMover* p) {
    const CMover* body = p->parent;
    p->x = body->x + p->frictionX;
    p->y = body->y + p->frictionY;
    p->stepMotion(MARGIN, MARGIN, MARGIN, false, true);
    if (body->state != MOVER_LIVE) {
        p->release();
        return;
    }
    if (body->onUpdate == updateMiddleEnemy07Wreck) {
        // Taken with the body: no score.
        p->killScore = 0;
        p->onHit(p);
        return;
    }
    if (p->y >= FIRE_LINE) fire(p);
}

void destroyMiddleEnemy07Pod(CMover* p) {
    destroyMover(p, true);
    playNumberedSoundEffect(56, 2);
    const unsigned char mirrored = p->x > p->parent->x ? 1 : 0;
    spawnEffectSprite(blast42Slots, 2, mirrored, 0, 8, p->x, p->y - 8, p->vx, p->vy, 1.0, 2.0, 18, 16);
    spawnEffectSprite(blast34Slots, 2, mirrored, 0, 0, p->x, p->y, p->vx, p->vy, 0.75, 1.0, 19, 24);
    spawnBlast(3, 18, p->x, p->y, 0.6);
    spawnBlastWith(4, 18, blastGrowFast, p->x, p->y, 0.3);
    spawnBlastWith(4, 18, blastGrowFast, p->x, p->y, 0.3);
    spawnExplosionPieces(10, hahenParts01Slots, p->x, p->y, 8.0, 8.0, 1.0, 1.0, 1.5);
    spawnExplosionPieces(16, hahenSilverSlots, p->x, p->y, 5.0, 5.0, 1.0, 1.0, 1.0);
}
