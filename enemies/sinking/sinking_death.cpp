// The sinking wreck: shaking, glowing and falling for 111 frames, small
// explosions every sixth frame of the first 80, then the burst.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/cancel/cancel.hpp"
#include "enemies/enemies.hpp"
#include "player/stars/stars.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int FLARE_END_AGE = 80;  // no small explosions from here on
constexpr int BURST_AGE = 110;     // the burst comes on the first frame past it
constexpr int BURST_SPRITES = 20;
// Negative is upward, as y grows down the screen.
constexpr double FLARE_RISE = -3.0;

// A small explosion at a random point; returns the point for the blast.
struct Point {
    double x;
    double y;
};

// Makes the same number of random draws on either branch: x, y, size and the unused one. The
// returned point lets the caller put a blast on the same spot.
Point spawnFlare(const CMover* w, const SinkingDeath& kind) {
    const int rx = randomUpTo(w->boxLeft + w->boxRight + 20);
    // The box is widened by 10 on each side. With left and right both 32 the draw runs from 0 to
    // 84, which places the point from x - 42 to x + 42.
    const double px = w->x + rx - 10 - w->boxRight;
    double py = 0;
    if (kind.flareAtAnyHeight) {
        // The draw is negative or zero, and the 100 centres it on the wreck: -150 gives y - 50,
        // -20 gives y + 80.
        py = w->y + randomUpTo(-200) + 100;
    } else {
        const int ry = randomUpTo(w->boxUp + w->boxDown + 20);
        py = w->y + ry - 10 - w->boxDown;
    }
    const int size = randomUpTo(-10);
    // The size draw is not positive, so 15 is the largest numerator: 0 gives 1.5 and -5 gives 1.0.
    // Even -10 would leave 0.5, so the scale cannot reach zero.
    const double s = (size + 15) / 10.0;
    randomUpTo(-2);  // drawn and not used
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, px, py, 0, FLARE_RISE, 0.4 * s, s, kind.flareLayer, 48);
    return {px, py};
}

void flare(const CMover* w, const SinkingDeath& kind) {
    spawnFlare(w, kind);
    // Only the second point is kept; the first explosion gets no blast of its own.
    const Point last = spawnFlare(w, kind);
    spawnBlast(3, kind.flareLayer, last.x, last.y, 1.0);
    // The first draw is -1 (index 2, "bom13_c") but for the one raw value 0.
    const int first = 3 + randomUpTo(-2);
    playSoundEffectHandle(enemyBlastSound(first));
    // The bound is included, so enemyBlastSound has to accept indices 0 to 10.
    const int second = randomUpTo(10);
    playSoundEffectHandle(enemyBlastSound(second));
}

void spawnBurstSprites(const CMover* w, int layer) {
    for (int i = 0; i < BURST_SPRITES; ++i) {
        // Each draw has its own statement because C++ does not fix the order in which call
        // arguments are evaluated. The order here is size, vertical speed, horizontal speed, y
        // offset, x offset, and moving a line would change the result for the same random
        // sequence.
        const int a = randomUpTo(9) + 1;
        const int b = randomUpTo(30) - 15;
        const int c = randomUpTo(30) - 15;
        const int d = randomUpTo(40) - 20;
        const int e = randomUpTo(40) - 20;
        randomUpTo(-3);  // drawn and not used
        // The size draw of 1 to 10 gives scales from 0.04 to 0.4 and, for the second value, from
        // 0.1 to 1.0.
        spawnEffectSprite(blast30Slots, 1, 0, 0, 0, w->x + e, w->y + d, c, b, 0.04 * a, a / 10.0, layer, 48);
    }
}

void spawnBurstPieces(const CMover* w, const SinkingDeath& kind) {
    // Runs parallel to centrePieces: entry k scales the pieces of set k.
    static const double scales[SINKING_CENTRE_PIECE_SETS] = {1.5, 0.8, 1.5};
    for (int k = 0; k < SINKING_CENTRE_PIECE_SETS; ++k)
        spawnExplosionPieces(10, kind.centrePieces[k], w->x, w->y, 8.0, 8.0, 1.0, 1.0, scales[k]);
    spawnCornerPieces(w, kind.cornerPieces);
}

void paySinkingStars(CMover* w, const SinkingDeath& kind) {
    if (kind.widenBoxForStars) {
        // The doubling is not undone. That has no later effect in burst, which releases the record
        // after the stars are paid.
        w->boxLeft *= 2;
        w->boxRight *= 2;
    }
    spawnStarBurstOnHit(w);
}

void burst(CMover* w, const SinkingDeath& kind) {
    playNumberedSoundEffect(kind.burstSound, 2);
    // With the standard record, -1 selects burstLayer, which is 18.
    const int ringLayer = kind.ringLayer < 0 ? kind.burstLayer : kind.ringLayer;
    // ringCount may not exceed SINKING_RINGS; entries beyond it are ignored, like the {0, 0.0} of
    // the standard record.
    for (int k = 0; k < kind.ringCount; ++k)
        spawnDebrisRing(kind.rings[k].count, ringLayer, w->x, w->y, kind.rings[k].scale);
    spawnBlast(5, kind.burstLayer, w->x, w->y, 1.0);
    for (double scale : {0.5, 0.3, 0.5, 0.3}) spawnBlastWith(4, kind.burstLayer, blastGrowFast, w->x, w->y, scale);
    spawnBurstSprites(w, kind.spriteLayer);
    if (kind.stars == SINKING_STARS_BEFORE_PIECES) paySinkingStars(w, kind);
    spawnBurstPieces(w, kind);
    const SinkingShake& s = kind.shake;
    startShakeAndVibration(s.power, s.frames, s.amplitude, s.timeFactor);
    if (kind.stars == SINKING_STARS_AFTER_SHAKE) paySinkingStars(w, kind);
    // Released first: the position and the target still hold in this frame.
    w->release();
    // Called without a null test, so a kind with nothing to add must supply noOperationCallback.
    kind.afterRelease(w);
    if (kind.partingShot) fireAtShip(w, PARTING_RING_FOURTEEN);
}

}  // namespace

const SinkingDeath standardSinkingDeath = {
    .margin = 200,
    .keepShipPanOnly = false,
    .heightStep = 0.5,
    .fallStep = 0.009999999776482582,
    .driftStep = 0.0,
    .flareAtAnyHeight = false,
    .flareLayer = 18,
    .burstSound = 60,
    .burstLayer = 18,
    .rings = {{32, 0.9}, {0, 0.0}},
    .ringCount = 1,
    .centrePieces = {hahenRedSlots, hahenRedSlots, hahenParts01Slots},
    .cornerPieces = hahenRedSlots,
    .shake = {700, 15, 3, 1.5},
    .stars = SINKING_STARS_BEFORE_PIECES,
    .widenBoxForStars = false,
    .afterRelease = noOperationCallback,
    .partingShot = true,
    .flarePeriod = 6,
    .ringLayer = -1,
    .spriteLayer = 17,
};

void runSinkingDeath(CMover* w, const SinkingDeath& kind) {
    // Comes first because the shake, the explosions and the burst go by the age it leaves. The
    // speed changes further down act from the next frame's step.
    w->stepMotion(kind.margin, kind.margin, kind.margin, false, false);
    if (kind.keepShipPanOnly) w->x -= world.stage.panSpeedA;
    // Two pixels right on even ages and two left on odd ones, so each pair cancels and the wreck
    // does not drift.
    w->x += w->age % 2 == 0 ? 2.0 : -2.0;
    w->brightness += 3;
    w->height -= kind.heightStep;
    // From the starting vy of 0.5, the standard step of about 0.01 brings the fall to roughly 1.6
    // after 110 frames.
    w->vy += kind.fallStep;
    w->vx -= kind.driftStep;
    runSinkingDeathExplosions(w, kind);
}

void runSinkingDeathExplosions(CMover* w, const SinkingDeath& kind) {
    // flarePeriod must not be 0, as it is a divisor. With 6, the explosions come at 6, 12 and so
    // on up to 78.
    if (w->age < FLARE_END_AGE && w->age % kind.flarePeriod == 0) flare(w, kind);
    // Stays true for every later age, so it is the release inside burst that keeps the burst from
    // repeating.
    if (w->age > BURST_AGE) burst(w, kind);
}

void runEnemySinkingDeath(CMover* w) { runSinkingDeath(w, standardSinkingDeath); }

void becomeSinkingWreck(CMover* e, MoverCallback update, MoverCallback draw, int layer) {
    e->vx *= 0.2;
    // Restarts the clock that times the small explosions and the burst; with the enemy's old age
    // the burst could come at once.
    e->age = 0;
    e->brightness = 0;
    e->noCollision = 1;
    e->vy = 0.5;
    // Replaces the enemy's own update, so its former movement and attacks end here unless the new
    // callback runs them.
    e->onUpdate = update;
    e->onDraw = draw;
    e->drawLayer = layer;
}

void spawnCornerPieces(const CMover* e, const int* images) {
    static const int dx[4] = {30, -30, 30, -30};
    static const int dy[4] = {-30, -30, 30, 30};
    for (int k = 0; k < 4; ++k)
        spawnExplosionPieces(8, images, e->x + dx[k], e->y + dy[k], 5.0, 5.0, 1.0, 1.0, 1.0);
}

void sinkDestroyedEnemy(CMover* enemy, int cancelLifetime, MoverCallback update, MoverCallback draw, int layer) {
    startBulletCancel(enemy, cancelLifetime, 1, 2);
    startShakeAndVibration(700, 10, 1, 1.5);
    // The hulls and walkers pass true; here the record must live on as the wreck. The conversion
    // follows, so nothing destroyMover writes can undo the wreck's fields.
    destroyMover(enemy, false);
    becomeSinkingWreck(enemy, update, draw, layer);
}
