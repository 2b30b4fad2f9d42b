// The stage-5 mid-boss's two mini cannons: targets of their own on the
// body's front corners that fire by the body's pattern word P and the game
// mode, keeping no pattern state. Each has two mirrored barrels with two
// fire points 18 pixels apart; fans are centred on D = pi - angle, the
// UNLIMITED spray on D' (single-precision pi) and the beams on the facing of
// the direction frame. Shot down (or with the body) a cannon burns on the
// body as a sinking wreck, its explosions drawing in the sinking run's order.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage5mid/stage5mid.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"

namespace {

constexpr double FACING_DOWN = 1.570796327;
constexpr double TURN_RATE = 0.034906585;
constexpr int START_FRAME = 16;  // facing down
constexpr int CANNON_HIT_POINTS = 80000;
constexpr int CANNON_SCORE = 50000;
constexpr int CANNON_BOX = 48;
constexpr int PART_MARGIN = 2048;
constexpr int BREAK_BONUS = 900;
constexpr int LOWER_POINT = 18;
constexpr double PI_STORED = 3.141592654;
constexpr double TWO_PI_SINGLE = 6.2831854820251465;
constexpr double RIGHT_ANGLE = 1.570796327;
constexpr double DEGREES_30 = 0.523598776;
constexpr double DEGREES_45 = 0.785398163;
constexpr double DEGREES_60 = 1.047197551;
constexpr double NUDGE = 0.5;
constexpr int SOUND_BOSU = 3;   // "enemy/middleEnemy02/bosu26_a.wav"
constexpr int SOUND_BOSU2 = 4;  // "enemy/middleEnemy02/bosu27.wav"

// The wreck: a sinking run riding on the body, its small explosions every
// fifth frame on layer 19 and its burst in blue, leg roots and silver.
const SinkingDeath& wreckRun() {
    static const SinkingDeath kind = [] {
        SinkingDeath k = standardSinkingDeath;
        k.flarePeriod = 5;
        k.flareLayer = 19;
        k.burstSound = 60;
        k.burstLayer = 19;
        k.ringLayer = 18;
        k.rings[0] = {24, 0.8};
        k.ringCount = 1;
        k.spriteLayer = 19;
        k.centrePieces[0] = hahenBlueSlots;
        k.centrePieces[1] = legRootSlots;
        k.centrePieces[2] = hahenParts01Slots;
        k.cornerPieces = hahenSilverSlots;
        k.shake = {700, 15, 3, 1.5};
        k.stars = SINKING_STARS_NONE;
        k.partingShot = false;
        return k;
    }();
    return kind;
}

bool novice() { return playSession.noviceFlag != 0; }
void sound(int n) { playEnemySoundEffect(n, 2); }
void playChargeSound() { playSoundEffectHandle(soundEffectSlots[SE_CURSOR_POWER11]); }

struct Point {
    double x, y;
};

// The four fire points of direction frame k, as offsets from the cannon:
// the first barrel's upper a and lower b, the second barrel's a2 and b2
// (the first barrel's points of the mirrored frame, mirrored).
struct FirePoints {
    Point a, b, a2, b2;
};
FirePoints firePointOffsets(int k) {
    const int m = (32 - k) % 32;
    const double ax = stage5MidBossMiniCannonMuzzleX[k];
    const double ay = stage5MidBossMiniCannonMuzzleY[k];
    const double mx = -stage5MidBossMiniCannonMuzzleX[m];
    const double my = stage5MidBossMiniCannonMuzzleY[m];
    return {{ax, ay}, {ax, ay + LOWER_POINT}, {mx, my}, {mx, my + LOWER_POINT}};
}
FirePoints firePoints(const CMover* c, bool whole) {
    FirePoints p = firePointOffsets(turretFrame(c));
    Point* points[4] = {&p.a, &p.b, &p.a2, &p.b2};
    for (Point* q : points) {
        q->x = c->x + q->x;
        q->y = c->y + q->y;
        if (whole) {
            q->x = static_cast<int>(q->x);
            q->y = static_cast<int>(q->y);
        }
    }
    return p;
}

// A fan of four-frame bullets, interval 1, red flash of scale 1.2, the
// 512-record pool first.
void fan(CMover* c, const int* images, Point at, double centre, double speed, double spacing, double scale,
         int count) {
    fireBulletFan(images, 1, FLASH_RED, c, 0, at.x, at.y, centre, speed, spacing, 1.2, scale, 4, count);
}
// The same fan from the four fire points in the order a, b, a2, b2.
void fourFans(CMover* c, const int* images, double centre, double speed, double spacing, double scale, int count) {
    const FirePoints p = firePoints(c, false);
    for (Point at : {p.a, p.b, p.a2, p.b2}) fan(c, images, at, centre, speed, spacing, scale, count);
}

double fanCentre(const CMover* c) { return PI_STORED - c->angle; }

void turn(CMover* c) {
    turnTowardShip(c);
    stepDirectionFrame(c);
}
// The two cannons spin opposite ways, by the parity of their serials.
void spin(CMover* c) {
    normaliseAngle(c, c->serial % 2 == 0 ? TURN_RATE : -TURN_RATE);
    stepDirectionFrame(c);
}

// BOOST, P = 2: aim for 26 frames of every 100, then fans every 4th frame,
// single red shots and blue pairs in turns, the two cannons opposite.
void boostPattern2(CMover* c, int a) {
    if (a % 100 <= 25) {
        turn(c);
        return;
    }
    if (a % 4 != 0) return;
    sound(SOUND_BOSU2);
    const int n = 1 + (c->serial + a / 100) % 2;
    const int* images = n == 1 ? bullet09RSlots : bullet09BSlots;
    if (novice()) fourFans(c, images, fanCentre(c), 3.8, DEGREES_60, 1.2, 1);
    else fourFans(c, images, fanCentre(c), 5, DEGREES_60, 1.2, n);
}

// ORIGINAL, P = 1: aim for 51 frames of every 100, then fans every 5th.
void originalPattern1(CMover* c, int a) {
    if (a % 100 <= 50) {
        turn(c);
        return;
    }
    if (a % 5 != 0) return;
    sound(SOUND_BOSU2);
    if (novice()) fourFans(c, bullet44Slots, fanCentre(c), 4, DEGREES_45, 0.6, 3);
    else fourFans(c, bullet44Slots, fanCentre(c), 5, DEGREES_30, 0.6, 5);
}

// ORIGINAL, P = 2: spinning crosses.
void originalPattern2(CMover* c, int a) {
    spin(c);
    if (a % (novice() ? 14 : 7) != 0) return;
    sound(SOUND_BOSU2);
    fourFans(c, bullet44Slots, fanCentre(c), novice() ? 3 : 5, RIGHT_ANGLE, 0.8, 4);
}

// UNLIMITED, P = 2: spinning double crosses, two bullets on every path.
void unlimitedPattern2(CMover* c, int a) {
    spin(c);
    if (a % 6 != 0) return;
    sound(SOUND_BOSU2);
    fourFans(c, bullet44Slots, fanCentre(c), 5, RIGHT_ANGLE, 0.7, 8);
    fourFans(c, bullet56Slots, fanCentre(c) + DEGREES_45, 5, RIGHT_ANGLE, 0.7, 8);
}

// UNLIMITED, P = 1, by the body's age A (T = A mod 200): the closing spray
// every 20 frames, a charge in the first 600 frames, four beams at T = 110.
void unlimitedPattern1(CMover* c, int bossAge) {
    const int t = bossAge % 200;
    if (bossAge % 20 == 0 && t > 20) {
        const FirePoints p = firePoints(c, true);
        const double centre = SINGLE_PI - c->angle;
        for (int i = 0; i <= 15; ++i) {
            const int e = 95 - 5 * i;
            sound(SOUND_BOSU);
            fan(c, bullet44Slots, p.b2, centre + degreeToRadian(e + 5), 3.0 + 0.1 * i, 0, 0.9, 1);
            fan(c, bullet44Slots, p.b, centre - degreeToRadian(e + 5), 3.0 + 0.1 * i, 0, 0.9, 1);
            fan(c, bullet56Slots, p.a2, centre + degreeToRadian(e), 2.6 + 0.1 * i, 0, 0.6, 1);
            fan(c, bullet56Slots, p.a, centre - degreeToRadian(e), 2.6 + 0.1 * i, 0, 0.6, 1);
        }
    }
    if (bossAge < 600 && t < 100) {
        if (bossAge % 20 == 0) playChargeSound();
        // Four glows spawned together land on the four fire points.
        if (t == 1)
            for (int i = 0; i < 4; ++i) spawnChargeGlow(106, 0, 0, 0.9, 0, c);
    }
    if (t == 110) {
        const int k = turretFrame(c);
        const FirePoints o = firePointOffsets(k);
        const double facing = directionToAngle(k);
        for (Point at : {o.b, o.b2, o.a, o.a2})
            spawnAttachedEffectSimple(c, 0, static_cast<int>(at.x), static_cast<int>(at.y), 80, facing, 12.0, 1.0);
    }
    if (t >= 20 && t <= 110) turn(c);
}

// Position, motion step and the body's collision mode and layer, without
// its damage or its last hitter.
void followBody(CMover* c) {
    const CMover* b = c->parent;
    c->x = b->x + c->frictionX;
    c->y = b->y + c->frictionY;
    c->stepMotion(PART_MARGIN, PART_MARGIN, PART_MARGIN, false, true);
    c->drawLayer = b->drawLayer;
}

}  // namespace

void spawnStage5MidBossMiniCannon(CMover* boss, int slot, double dx, double dy) {
    CEnemy* c = spawnEnemyRecord(ENEMY_POOL_LARGE, LIST_BACK, mapCannonMiniCannonSlots, boss->x + dx, boss->y + dy, 0, 0);
    if (c == nullptr) return;
    attachPart(c, PartLink{boss, dx, dy, slot});
    c->angle = FACING_DOWN;
    c->angularSpeed = TURN_RATE;
    c->scale = 1.0;
    c->maxHp = c->hp = CANNON_HIT_POINTS;
    c->boxLeft = c->boxRight = c->boxUp = c->boxDown = CANNON_BOX;
    c->killScore = CANNON_SCORE;
    c->framesPerCycle = 1;
    c->frameCount = TURRET_DIRECTIONS;
    c->frame = START_FRAME;
    c->onUpdate = updateStage5MidBossMiniCannon;
    c->onDraw = drawDamageFlash;
    c->onHit = destroyStage5MidBossMiniCannon;
}

void updateStage5MidBossMiniCannon(CMover* c) {
    CMover* b = c->parent;
    followBody(c);
    c->noCollision = b->noCollision;
    // Gone with the body, quietly; the rest of the frame still runs.
    if (b->state != MOVER_LIVE) c->release();
    const int p = b->pattern;
    const int a = c->age;
    if (p == STAGE5_MID_ENTRANCE) turn(c);
    switch (playSession.gameMode) {
        case GAME_MODE_BOOST:
            if (p == STAGE5_MID_FIRST_ATTACK_2) boostPattern2(c, a);
            break;
        case GAME_MODE_ORIGINAL:
            if (p == STAGE5_MID_FIRST_ATTACK_1) originalPattern1(c, a);
            else if (p == STAGE5_MID_FIRST_ATTACK_2) originalPattern2(c, a);
            else turn(c);
            break;
        case GAME_MODE_UNLIMITED:
            if (p == STAGE5_MID_FIRST_ATTACK_1) unlimitedPattern1(c, b->age);
            else if (p == STAGE5_MID_FIRST_ATTACK_2) unlimitedPattern2(c, a);
            else turn(c);
            break;
        default: break;
    }
    // The body's death takes the cannon down with it, unpaid.
    if (b->hp <= 0) {
        c->killScore = 0;
        c->hp = 0;
        c->onHit(c);
    }
}

void destroyStage5MidBossMiniCannon(CMover* c) {
    // The body is nudged away from the cannon.
    CMover* b = c->parent;
    double phi = std::atan2(b->y - c->y, b->x - c->x);
    if (phi < 0) phi += TWO_PI_SINGLE;
    b->vx += NUDGE * std::cos(phi);
    b->vy += NUDGE * std::sin(phi);
    // Three times the box while the effects, the cancel and the stars spread over it.
    c->boxLeft *= 3;
    c->boxRight *= 3;
    c->boxUp *= 3;
    c->boxDown *= 3;
    c->noCollision = 1;
    playLargeExplosionSound();
    if (c->killScore != 0) addBreakPartBonus(BREAK_BONUS);
    spawnBigExplosion(c->x, c->y, 19);
    spawnBlast(3, 19, c->x, c->y, 0.6);
    spawnBlastWith(4, 19, blastGrowFast, c->x, c->y, 0.5);
    spawnBlastWith(4, 19, blastGrowFast, c->x, c->y, 0.3);
    spawnExplosionPieces(10, hahenParts01Slots, c->x, c->y, 8, 8, 1, 1, 1.5);
    spawnExplosionPieces(16, hahenSilverSlots, c->x, c->y, 5, 5, 1, 1, 1.0);
    startBulletCancel(c, 10, 1, 1);
    startShakeAndVibration(700, 10, 1, 1.5);
    destroyMover(c, false);
    c->boxLeft /= 3;
    c->boxRight /= 3;
    c->boxUp /= 3;
    c->boxDown /= 3;
    c->age = 0;
    c->brightness = 0;
    c->onUpdate = updateStage5MidBossMiniCannonWreck;
    c->onDraw = drawRedTint;
    c->noCollision = 1;
}

void updateStage5MidBossMiniCannonWreck(CMover* c) {
    c->brightness += 3;
    followBody(c);
    // The wreck ends with the body's record: it takes the body's state
    // (the pool pass takes a released record out of its draw list).
    c->state = c->parent->state;
    runSinkingDeathExplosions(c, wreckRun());
}
