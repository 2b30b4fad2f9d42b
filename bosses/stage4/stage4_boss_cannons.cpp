// The stage-4 boss's wing cannons: four small cannons and one main cannon
// on each wing, sharing the wing's hit points. The small cannons fire by
// the body's step, the main cannons charge lasers (ORIGINAL) or throw mine
// missiles, then slow bullets (BOOST and UNLIMITED), in step C.
#include <algorithm>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage4/stage4.hpp"
#include "bosses/stage4/stage4_shared.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "enemies/enemies.hpp"

using namespace stage4boss;

// Both tables are indexed by the cannon's frame, one entry for each of the 32 directions, as
// pixels from its centre. Frame 0 points up (0, -16), frame 8 left (-22, 2), frame 16 down (0, 19)
// and frame 24 right (22, 2), so the frames run anticlockwise. A change in the sprite order needs
// both tables changed together.
const int stage4BossWingCannonMuzzleX[32] = {0,   -4,  -9,  -13, -16, -18, -20, -22, -22, -21, -20,
                                             -18, -16, -12, -9,  -5,  0,   5,   9,   12,  16,  18,
                                             20,  21,  22,  22,  20,  18,  16,  13,  9,   4};
const int stage4BossWingCannonMuzzleY[32] = {-16, -15, -14, -12, -10, -7, -4, -1, 2,  6,   9,
                                             12,  15,  17,  18,  19,  19, 19, 18, 17, 15,  12,
                                             9,   6,   2,   -1,  -4,  -7, -10, -12, -14, -15};
// The same barrels the cannons' charge glows sit on.
const int* const stage4BossMainCannonBarrel1X = stage4BossCannonGlowEvenX;
const int* const stage4BossMainCannonBarrel1Y = stage4BossCannonGlowEvenY;
const int* const stage4BossMainCannonBarrel2X = stage4BossCannonGlowOddX;
const int* const stage4BossMainCannonBarrel2Y = stage4BossCannonGlowOddY;

namespace {

// Compared with workCount, which counts updates spent in step C, not with the body's own step
// counter.
constexpr int MAIN_CANNON_MINES_UNTIL = 1600;

// Only every fourth cannon by serial number sounds, so four fire as one.
void playSerialSound(const CMover* cannon, int n) {
    if (cannon->serial % 4 == 0) playEnemySound(n);
}

// The cannons' bullets leave from the muzzle of the current frame.
struct WingShot {
    const int* images;
    int count;
    double spacing, speed, scale;
};
void fireWingShot(CMover* c, double angle, const WingShot& s) {
    // The mask keeps the index inside the 32-entry tables whatever the frame holds.
    const int f = c->frame & 31;
    const BossFan fan = {{s.images, 6}, s.count, angle, s.spacing, s.speed, 1.5, s.scale};
    fireBossFan(c, c->x + stage4BossWingCannonMuzzleX[f], c->y + stage4BossWingCannonMuzzleY[f], fan);
}

// Along the cannon's facing: pi minus its stored heading.
double facing(const CMover* c) { return SINGLE_PI - c->angle; }
// Takes the direction from the drawn frame, so shots line up with the visible barrel in steps of a
// 32nd of a turn. facing() uses the exact heading instead, which the frame may still be catching
// up with.
double frameDirection(const CMover* c) { return directionToAngle(c->frame & 31); }

// Spin by whole degrees, the left wing's one way and the right wing's the other.
void spin(CMover* c, int degrees) {
    // The side is told from the wing's image table, so a wing given other images would count as a
    // right one.
    const bool left = c->parent->images == wingLSlots;
    normaliseAngle(c, degreeToRadian(left ? degrees : -degrees));
}

// Sets the heading straight to the ship and ignores angularSpeed, unlike turnTowardShip. The
// subtraction from pi is the inverse of facing().
void aimAtTargetShip(CMover* c) {
    c->angle = SINGLE_PI - intoTurn(angleToShip(c->x, c->y));
    stepDirectionFrame(c);
}

void wingCannonStepA(CMover* c, int t) {
    switch (gameMode()) {
        case GAME_MODE_ORIGINAL: {
            // In each hundred frames, 1 to 49 only bring the cannon back to pointing straight
            // down. The heading is not touched while firing, so the volleys keep that direction.
            // This path steps the frame here and again at the end of the update.
            if (t % 100 > 0 && t % 100 < 50) {
                c->angle = RIGHT_ANGLE;
                stepDirectionFrame(c);
                return;
            }
            if (c->age % 5 != 0 || t <= 60) return;
            playSerialSound(c, 4);
            // The scatter widens with the step: r lies roughly between -t and t, so at t = 400 the
            // arcade factor gives about 8 degrees to either side and the other one about 4.
            const int r = randomUpTo(2 * t) - t;
            const double spread = fractionalDegrees(r * (arcade() ? 0.02 : 0.01));
            const double speed = arcade() ? t * 0.002 + 4.0 : t * 0.001 + 2.6;
            fireWingShot(c, frameDirection(c) + spread, {bullet30Slots, 1, 0, speed, 0.8});
            return;
        }
        case GAME_MODE_UNLIMITED: {
            if (t >= 740) return;
            c->angle = RIGHT_ANGLE;
            const int w = waveValue(c->age, 8) - 128;
            // The divisor shrinks as the step goes on, so the same wave swings wider: w = 70 gives
            // 1 degree at t = 100 and 7 degrees from t = 700, where the floor of 10 takes over.
            const double d = std::max((800 - t) / 10.0, 10.0);
            double offset = fractionalDegrees(w / d);
            // Odd serials mirror the swing, so neighbouring cannons weave against each other.
            if (c->serial % 2 != 0) offset = -offset;
            if (t % 2 == 0 && t > 60) {
                playSerialSound(c, 4);
                fireWingShot(c, frameDirection(c) + offset, {bullet53Slots, 1, 0, t * 0.002 + 4.0, 0.8});
            }
            stepDirectionFrame(c);
            return;
        }
        case GAME_MODE_BOOST: {
            // Replaces the far slower rate set at spawn. It has to come before turnTowardShip, and
            // it stays in force after this step.
            c->angularSpeed = degreeToRadian(5);
            turnTowardShip(c);
            const int quiet = arcade() ? 50 : 70;
            // The pause holds back only the shots; the cannon goes on tracking the ship through it
            // and through the firing that follows.
            if (t % 100 > 0 && t % 100 < quiet) {
                stepDirectionFrame(c);
                return;
            }
            if (c->age % 5 != 0 || t <= 60) return;
            playSerialSound(c, 4);
            const int r = randomUpTo(2 * t) - t;
            const double speed = t * 0.002 + (arcade() ? 3.0 : 2.0);
            fireWingShot(c, frameDirection(c) + fractionalDegrees(r * 0.005), {bullet42Slots, 1, 0, speed, 1.1});
            return;
        }
        default: return;
    }
}

void wingCannonStepB(CMover* c, int t) {
    switch (gameMode()) {
        case GAME_MODE_ORIGINAL: {
            // Spin and firing period together set the angle between shots: 3 x 5 = 15 degrees in
            // arcade rules, 2 x 9 = 18 otherwise. The muzzle still comes from the frame before
            // this turn, because the update steps the frame last.
            spin(c, arcade() ? 3 : 2);
            if (c->age % (arcade() ? 5 : 9) != 0) return;
            playSerialSound(c, 4);
            fireWingShot(c, facing(c), {bullet09RSlots, 1, 0, t / 280.0 + (arcade() ? 4.5 : 2.5), 0.8});
            fireWingShot(c, facing(c), {bullet09RSlots, 1, 0, t / 300.0 + (arcade() ? 4.0 : 2.0), 0.6});
            return;
        }
        case GAME_MODE_UNLIMITED: {
            // 5 degrees a frame and a volley every 4 frames turn each volley 20 degrees from the
            // last.
            spin(c, 5);
            if (c->age % 4 != 0) return;
            playSerialSound(c, 4);
            fireWingShot(c, facing(c), {bullet09BSlots, 3, degreeToRadian(80), t / 280.0 + 4.0, 0.8});
            fireWingShot(c, facing(c), {bullet09BSlots, 2, degreeToRadian(40), t / 300.0 + 3.0, 0.6});
            return;
        }
        case GAME_MODE_BOOST: {
            c->angularSpeed = degreeToRadian(5);
            turnTowardShip(c);
            if (c->age % (arcade() ? 40 : 60) != 0 || t <= 30) return;
            playEnemySound(4);
            // Rows of three, two and one leave together, the widest fastest, so they draw apart in
            // flight. All the cannons sound here, not one in four.
            fireWingShot(c, facing(c), {bullet09BSlots, 3, degreeToRadian(8), t / 280.0 + 4.5, 1.2});
            fireWingShot(c, facing(c), {bullet09BSlots, 2, degreeToRadian(8), t / 300.0 + 4.0, 1.0});
            fireWingShot(c, facing(c), {bullet09BSlots, 1, 0, t / 300.0 + 3.5, 0.8});
            return;
        }
        default: return;
    }
}

// A barrel of the main cannon's current frame, from the cannon's position.
struct Barrel {
    int dx, dy;
};
Barrel barrel(const CMover* c, int k) {
    const int f = c->frame & 31;
    if (k == 0) return {stage4BossMainCannonBarrel1X[f], stage4BossMainCannonBarrel1Y[f]};
    return {stage4BossMainCannonBarrel2X[f], stage4BossMainCannonBarrel2Y[f]};
}

void mainCannonStepC(CMover* c, int t) {
    if (gameMode() == GAME_MODE_ORIGINAL) {
        // One laser cycle of 270 frames: glows at 0, tracking with sparks up to 99, lasers at 110,
        // then rest until the next cycle.
        if (t % 270 == 0)
            for (int k = 0; k < 2; ++k) spawnChargeGlow(105, barrel(c, k).dx, barrel(c, k).dy, 1.2, 0, c);
        if (t % 270 < 100) {
            turnTowardShip(c);
            stepDirectionFrame(c);
            if (c->age % 20 == 0) playPower11();
            for (int k = 0; k < 2; ++k) {
                const int degrees = randomUpTo(359);
                spawnElectricSpark(5, c, c->x + barrel(c, k).dx, c->y + barrel(c, k).dy, degreeToRadian(degrees), 2.0);
            }
        }
        // Turning stopped after frame 99, so the lasers leave along a direction fixed ten frames
        // earlier.
        if (t % 270 == 110)
            for (int k = 0; k < 2; ++k)
                spawnAttachedEffectSimple(c, 0, barrel(c, k).dx, barrel(c, k).dy, 100, frameDirection(c), 5.0, 1.0);
        return;
    }
    if (gameMode() != GAME_MODE_UNLIMITED && gameMode() != GAME_MODE_BOOST) return;
    turnTowardShip(c);
    stepDirectionFrame(c);
    // A pair of missiles every 20 frames at speed 6.0 gives way to a pair of bullets every 40 at
    // speed 1.0.
    if (c->workCount < MAIN_CANNON_MINES_UNTIL) {
        if (t % 20 == 0)
            for (int k = 0; k < 2; ++k)
                spawnMineMissile(c, c->x + barrel(c, k).dx, c->y + barrel(c, k).dy, frameDirection(c), 6.0);
    } else if (t % 40 == 0) {
        for (int k = 0; k < 2; ++k) {
            const BossFan fan = {{bullet18Slots}, 1, frameDirection(c), 0, 1.0, 2.0, 1.0,
                                 1, FLASH_BLUE, POOL_256_FIRST};
            fireBossFanEx(c, c->x + barrel(c, k).dx, c->y + barrel(c, k).dy, fan, spinEnemyBullet, 0, 0);
        }
    }
    // Counted over every step C, so the change comes in the second one.
    c->workCount += 1;
}

CEnemy* spawnCannon(EnemyPool pool, const int* images, CMover* wing, double dx, double dy) {
    CEnemy* c = spawnPartRecord(pool, LIST_BACK, images, wing, dx, dy);
    if (c == nullptr) return nullptr;
    setEnemyHitPoints(c, wing->maxHp);
    // Written after the maximum, so a cannon added to a damaged wing starts with the wing's
    // remaining points rather than a full set.
    c->hp = wing->hp;
    setEnemyPayment(c, 0, 0);
    c->lockCapacity = 64;
    c->framesPerCycle = 1;
    // One frame per direction, matching the muzzle and barrel tables.
    c->frameCount = 32;
    c->frame = 0;
    return c;
}

// At the wing plus the offset, its hit points the wing's; false once the
// wing's death took the cannon with it.
bool followWing(CMover* c) {
    const CMover* wing = c->parent;
    // For these parts frictionX and frictionY hold the mounting offset, not friction.
    c->x = wing->x + c->frictionX;
    c->y = wing->y + c->frictionY;
    c->age += 1;
    // May end the cannon's life, so the state is read only afterwards and callers must stop when
    // this returns false.
    syncDamageFromLinked(c, c->parent);
    return c->state == MOVER_LIVE;
}

}  // namespace

CMover* spawnStage4BossWingCannon(CMover* wing, double dx, double dy) {
    CEnemy* c = spawnCannon(ENEMY_POOL_SMALL, cannonMiniCannonSlots, wing, dx, dy);
    if (c == nullptr) return nullptr;
    c->drawLayer = 18;
    // A tenth of a degree per frame; only the BOOST steps change it.
    c->angularSpeed = 0.0017453293;
    setEnemyCallbacks(c, updateStage4BossWingCannon, drawDamageFlash, destroyBossPart);
    return c;
}

CMover* spawnStage4BossMainCannon(CMover* wing, double dx, double dy) {
    CEnemy* c = spawnCannon(ENEMY_POOL_ATTACHED, mainCannon01Slots, wing, dx, dy);
    if (c == nullptr) return nullptr;
    c->drawLayer = 5;
    c->angularSpeed = TURN_RATE;
    setEnemyCallbacks(c, updateStage4BossMainCannon, drawDamageFlash, destroyBossPart);
    return c;
}

void updateStage4BossWingCannon(CMover* c) {
    // The wing is tested before the body because the body is reached through it. Both tests must
    // precede followWing, which reads the wing.
    if (isGone(c->parent) || isGone(c->parent->parent)) {
        c->release();
        return;
    }
    if (!followWing(c)) return;
    const CMover* body = c->parent->parent;
    const int t = body->pattern;
    // During the entrance and step C the small cannons aim without firing.
    if (bodyRuns(body, stage4BossEnter) || bodyRuns(body, stage4BossPhase1StepC)) aimAtTargetShip(c);
    if (bodyRuns(body, stage4BossPhase1StepA)) wingCannonStepA(c, t);
    else if (bodyRuns(body, stage4BossPhase1StepB)) wingCannonStepB(c, t);
    stepDirectionFrame(c);
}

void updateStage4BossMainCannon(CMover* c) {
    if (isGone(c->parent) || isGone(c->parent->parent)) {
        c->release();
        return;
    }
    if (!followWing(c)) return;
    const CMover* body = c->parent->parent;
    // Until it has come down to the top edge the cannon keeps its heading. Step C has no such test
    // and does its own turning.
    if (c->y >= 0 && (bodyRuns(body, stage4BossEnter) || bodyRuns(body, stage4BossPhase1StepA) ||
                      bodyRuns(body, stage4BossPhase1StepB))) {
        turnTowardShip(c);
        stepDirectionFrame(c);
    }
    if (bodyRuns(body, stage4BossPhase1StepC)) mainCannonStepC(c, body->pattern);
}
