// The gunship with the bits: it glides in, lets out eight bits that circle
// it, patrols through four points of a 400-frame cycle (one of them the
// ship) firing broad side fans, and sinks as a wreck when destroyed. Every
// bit lost makes it fire more often.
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
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"

namespace {

// The bits circle on layers 17 and 18, passing beneath the hull or level with it. The wreck drops
// to 17 so that the blasts on 18 cover it.
constexpr int BODY_LAYER = 18;
constexpr int WRECK_LAYER = 17;
constexpr int SHADOW_LAYER = 3;
constexpr int ARRIVAL_AGE = 21;
constexpr int LEAVING_AGE = 1000;  // it drifts off to the right after this
constexpr int FLAME_BLEND = 200;
constexpr int VOLLEY_SOUND = 4;
constexpr int KILL_CREDIT = 600;
constexpr double MUZZLE_DROP = 36;
// frictionX holds the fire-period reduction: 1.0, 2.0 when the bits came out
// left of x 360, and six more for every bit lost.
constexpr double LEFT_ARRIVAL_REDUCTION = 2.0;
constexpr int BASE_FIRE_PERIOD = 90;

struct Offset {
    double x;
    double y;
};

// Used as a divisor, so it has to stay above 0. The largest reduction is 2 + 8 x 6 = 50, which
// leaves 40; more bits or a larger cut per bit would need this checked again.
int firePeriod(const CMover* e) { return BASE_FIRE_PERIOD - static_cast<int>(e->frictionX); }

// Fires the mode's fans from one muzzle, 36 below the centre, with one sound for the whole volley.
// The fans point in fixed directions and do not aim at the ship.
void fireSideFans(CMover* e) {
    struct Fan {
        double centre;
        int count;
        double spacing;
    };
    // Right and left, 20 bullets 5 degrees apart, so each fan spans 95 degrees and the gaps lie
    // above and below.
    static const Fan original[] = {{0.0, 20, 0.087266463}, {3.141592654, 20, 0.087266463}};
    // Four fans a quarter turn apart, each 17 x 3 = 51 degrees wide, which leaves four gaps of 39
    // degrees between them.
    static const Fan unlimited[] = {{0.0, 18, 0.052359878},
                                    {3.141592654, 18, 0.052359878},
                                    {4.712388981, 18, 0.052359878},
                                    {1.570796327, 18, 0.052359878}};
    const Fan* fans = nullptr;
    int count = 0;
    // BOOST and TIME ATTACK leave the firing to the bits.
    if (playSession.gameMode == GAME_MODE_ORIGINAL) {
        fans = original;
        count = 2;
    } else if (playSession.gameMode == GAME_MODE_UNLIMITED) {
        fans = unlimited;
        count = 4;
    } else {
        return;
    }
    playEnemySoundEffect(VOLLEY_SOUND, 2);
    for (int k = 0; k < count; ++k)
        fireBulletFan(bullet31Slots, 1, FLASH_RED, e, 0, e->x, e->y + MUZZLE_DROP, fans[k].centre, 2.0,
                      fans[k].spacing, 1.0, 1.0, 4, fans[k].count);
}

void spawnHullBlasts(const CMover* e) {
    struct Sprite {
        Offset at;
        double scale;
        double size;
    };
    // 0.4 x 1.5 as the double it makes, 0.6000000000000001.
    const double wide = 0.4 * 1.5;
    const Sprite sprites[4] = {{{80, 0}, 0.4, 1.0}, {{-80, 0}, 0.4, 1.0}, {{50, 0}, wide, 1.5}, {{-50, 0}, wide, 1.5}};
    // The four side blasts move with the hull's full speed; the centre one below keeps an eighth
    // of it and sits a layer lower, beneath them.
    for (const Sprite& s : sprites)
        spawnEffectSprite(blast30Slots, 1, 0, 0, 0, e->x + s.at.x, e->y + s.at.y, e->vx, e->vy, s.scale, s.size,
                          BODY_LAYER, 48);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, e->x, e->y, e->vx / 8, e->vy / 8, 0.8, 2.0, WRECK_LAYER, 48);
}

// The standard wreck without the star burst and the parting shot.
const SinkingDeath& gunshipSinking() {
    // Built once, on the first call, as a changed copy, so the standard wreck other enemies use is
    // untouched and the returned reference stays valid.
    static const SinkingDeath kind = [] {
        SinkingDeath k = standardSinkingDeath;
        k.stars = SINKING_STARS_NONE;
        k.partingShot = false;
        return k;
    }();
    return kind;
}

}  // namespace

void spawnMiddleEnemy13(double x, double y, double vx, double vy) {
    CEnemy* e = spawnEnemyRecord(ENEMY_POOL_MIDDLE, LIST_BACK, middleEnemy13MainSlots, x, y, vx, vy);
    if (e == nullptr) return;
    e->animSpeed = 1.0;
    setEnemyHitPoints(e, 64000);
    e->height = 50.0;
    setEnemyHitBox(e, 48, 48, 64, 64);
    setEnemyPayment(e, 23000, 30);
    e->drawLayer = BODY_LAYER;
    e->framesPerCycle = 8;
    e->frameCount = 8;
    setEnemyCallbacks(e, arriveMiddleEnemy13, drawMiddleEnemy13, destroyMiddleEnemy13);
    giveEnemyShadow(e, middleEnemy13ShadowSlots, e->height, 0, 0.4, SHADOW_LAYER);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT02]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT02]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT01]);
}

// Slows each axis by 3% a frame while it is faster than 1, so a vx of 5 is down to about 2.6 after
// 21 frames. Changing onUpdate makes the hand-over happen once, and with it the release of the
// bits.
void arriveMiddleEnemy13(CMover* e) {
    if (std::abs(e->vx) > 1.0) e->vx *= 0.97;
    if (std::abs(e->vy) > 1.0) e->vy *= 0.97;
    e->stepMotion(512, 256, 256, false, false);
    if (e->age < ARRIVAL_AGE) return;
    e->onUpdate = patrolMiddleEnemy13;
    // The slot only links the bit to the gunship; its place on the circle comes from its own
    // serial.
    for (int slot = 0; slot < MIDDLE_ENEMY13_BITS; ++slot) spawnMiddleEnemy13Bit(e, slot);
    // This overwrites the reduction rather than adding to it, which works only because no bit can
    // have been lost yet.
    if (e->x < 360) e->frictionX = LEFT_ARRIVAL_REDUCTION;
}

// The age runs on from the arrival, so the first leg is already 21 frames old when the patrol
// takes over.
void patrolMiddleEnemy13(CMover* e) {
    e->stepMotion(256, 256, 256, false, false);
    const int p = e->age % 400;
    if (p < 100) {
        steerTowardPoint(e, 440, 100, 2.0, 0.02);
    } else if (p < 200) {
        steerTowardPoint(e, 280, 125, 2.4, 0.02);
    } else if (p < 300) {
        // The leg toward the ship has the lowest speed and the weakest pull of the four, so the
        // gunship leans toward the player rather than chasing.
        const CMyShip* ship = targetShip();
        steerTowardPoint(e, ship->x, ship->y, 1.0, 0.01);
    } else {
        steerTowardPoint(e, 360, 110, 2.2, 0.04);
    }
    // Added after the steering, which goes on pulling. Age 1000 is frame 200 of the cycle, so the
    // drift begins against the weak pull of the ship leg.
    if (e->age > LEAVING_AGE) e->vx += 0.1;
    // The period is worked out afresh each frame and tested against the age, not against the last
    // shot. With the period at 89 the gunship fires at 89; if a bit is lost at 170 the period
    // becomes 83 and the next volley comes at 249, not 178.
    if (e->age % firePeriod(e) == 0) fireSideFans(e);
}

void drawMiddleEnemy13(CMover* e) {
    static const Offset offsets[4] = {{50, 20}, {-50, 20}, {25, 65}, {-25, 65}};
    static const double angles[4] = {2.35619449, 3.926990817, 2.792526803, 3.490658504};
    // Gives 2, 7/3 and 8/3 in turn, a three-frame flicker.
    const double scale = (e->age % 3 + 6) / 3.0;
    setTextureFilter(1);
    setBlendMode(BLEND_ADD, FLAME_BLEND);
    for (int k = 0; k < 4; ++k)
        drawImageRotated(flashSlots[1], 1, 0, e->x + offsets[k].x, e->y + offsets[k].y, scale, angles[k]);
    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(0);
    drawDamageFlash(e);
}

// The bits are not touched here: each one checks the gunship's hit points and serial in its own
// update and releases itself. The hull blasts read the velocity, so they are spawned before the
// record is turned into a wreck.
void destroyMiddleEnemy13(CMover* e) {
    playLargeExplosionSound();
    addBreakPartBonus(KILL_CREDIT);
    spawnBlastWith(4, BODY_LAYER, blastGrowFast, e->x, e->y, 0.3);
    spawnBlastWith(4, BODY_LAYER, blastGrowFast, e->x, e->y, 0.3);
    spawnHullBlasts(e);
    spawnBlast(3, BODY_LAYER, e->x, e->y, 0.6);
    spawnExplosionPieces(10, hahenRedSlots, e->x, e->y, 8.0, 8.0, 1.0, 1.0, 1.5);
    spawnCornerPieces(e, hahenRedSlots);
    sinkDestroyedEnemy(e, 1, sinkMiddleEnemy13, drawRedTint, WRECK_LAYER);
}

// The wreck's update from destruction on: the shared sinking routine, run with the gunship's own
// settings.
void sinkMiddleEnemy13(CMover* w) { runSinkingDeath(w, gunshipSinking()); }
