// The cars: each puts two tanks on its deck, the second a moment after the
// first, and can be shot only while both are destroyed. Their wheels turn
// with the speed the script gave.
#include <algorithm>
#include <climits>
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/trains/trains.hpp"
#include "frontend/frontend.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int CAR_LAYER = 5;
constexpr double CAR_HEIGHT = 5.0;
constexpr int CAR_FRAMES = 4;
constexpr int EFFECT_LAYER = 17;
constexpr int TANKS_PER_CAR = 2;
constexpr double TANK_HEADING = 3.368485456;
constexpr double TANK_HEADING_UP = 0.244346095;
constexpr int NO_LAYER = -1;

// Where the tanks sit on the deck: A and B on cars moving up or down, C and
// D on cars moving sideways.
struct DeckPoint {
    int x;
    int y;
};
constexpr DeckPoint A{11, -39};
constexpr DeckPoint B{-8, -7};
constexpr DeckPoint C{-26, -29};
constexpr DeckPoint D{27, -17};

struct CarRoute {
    const int* images;
    const int* shadows;
    bool horizontal;
    int layer;  // set at age 0; NO_LAYER keeps the car's
    DeckPoint first;
    DeckPoint second;
    int secondAge;  // 0: both tanks at once
    MoverCallback tankRoutine;
    int tankLayer;
    int side, top, bottom;
    // Added to y at even ages and taken off at odd ones, so it cancels over two frames.
    double jolt;
};

// The wheels' animation interval: floor(max(1, 2 / speed) + 0.5), without a
// conversion of infinity for a car standing still (it never steps then).
double carInterval(double speed) {
    // A speed of 0.75 gives 2.67, rounded to 3; speeds of 2 and above, and negative ones, give 1.
    const double q = std::max(1.0, 2 / speed);
    if (!(q < INT_MAX)) return INT_MAX;
    return std::floor(q + 0.5);
}

void putTank(CMover* car, const CarRoute& r, const DeckPoint& p) {
    // Cars with the up images get 14 degrees (right, a little down), the others 193 degrees (left,
    // a little up). The tank stores pi minus this as its angle, about 2.897 or -0.227.
    const double heading = r.images == train02ToTSlots ? TANK_HEADING_UP : TANK_HEADING;
    spawnTrainCarTank(r.tankLayer, r.tankRoutine, car, car->x + p.x, car->y + p.y, heading, 0);
}

// The work at age 0 replaces the up-facing images, shadow and box that spawnTrain02 gave the car.
// Tanks are put down before the step, so their offsets count from the car's position before this
// frame's motion.
void runCar(CMover* car, const CarRoute& r) {
    if (car->age == 0) {
        car->images = r.images;
        car->shadowImages = r.shadows;
        if (r.horizontal)
            setEnemyHitBox(car, 56, 56, 48, 48);
        else
            setEnemyHitBox(car, 32, 32, 48, 56);
        if (r.layer != NO_LAYER) car->drawLayer = r.layer;
        putTank(car, r, r.first);
    }
    // Not an else branch: a secondAge of 0 puts both tanks down in the same frame. With 65, the
    // second tank's age runs 65 behind the first's, so the opening window of trainCarTankMove1
    // ends near car age 100 for one and 165 for the other.
    if (car->age == r.secondAge) putTank(car, r, r.second);
    car->stepMotion(r.side, r.top, r.bottom, true, false);
    car->y += car->age % 2 == 0 ? r.jolt : -r.jolt;
    // Rewritten on every call from the count destroyTrainCarTank adds to, so a route that wants
    // the car untouchable for another reason must say so after runCar.
    car->noCollision = car->pattern == TANKS_PER_CAR ? 0 : 1;
}

// A timed route: untouchable after one age, gone after another.
void endAfter(CMover* car, int untouchableAfter, int goneAfter) {
    if (car->age > untouchableAfter) car->noCollision = 1;
    if (car->age > goneAfter) car->release();
}

const CarRoute UP{train02ToTSlots, toTShadowSlots, false, NO_LAYER, A, B, 65, trainCarTankMove1, 7, 200, 2000, 50, 1};
const CarRoute DOWN{train02ToBSlots, toBShadowSlots, false, NO_LAYER, B, A, 65, trainCarTankMove2, 7, 200, 2000, 50, 1};
const CarRoute LEFT{train02ToLSlots, toLShadowSlots, true, NO_LAYER, C, D, 65, trainCarTankMove3, 7, 200, 2000, 50, 1};
const CarRoute LEFT_TIMED{
    train02ToLSlots, toLShadowSlots, true, NO_LAYER, C, D, 65, trainCarTankMove4, 7, 300, 2000, 50, 1};
const CarRoute LEFT_LAYER7{
    train02ToLSlots, toLShadowSlots, true, NO_LAYER, C, D, 65, trainCarTankMove3, 9, 200, 2000, 50, 1};
const CarRoute RIGHT_TIMED{train02ToRSlots, toRShadowSlots, true, 7, D, C, 60, trainCarTankMove5, 9, 200, 2000, 50, 1};
const CarRoute RIGHT{train02ToRSlots, toRShadowSlots, true, 7, D, C, 65, trainCarTankMove3, 9, 200, 2000, 50, 1};
// The time-attack routes put both tanks down at once and hand them noOperationCallback, so no age
// window closes them to shots.
const CarRoute TA_RIGHT{train02ToRSlots, toRShadowSlots, true, 7, D, C, 0, noOperationCallback, 9, 1000, 2000, 50, 1};
const CarRoute TA_LEFT{train02ToLSlots, toLShadowSlots, true, 7, D, C, 0, noOperationCallback, 9, 1000, 2000, 50, 2};
const CarRoute TA_DOWN{train02ToBSlots, toBShadowSlots, false, 7, B, A, 0, noOperationCallback, 9, 1000, 2000, 1000, 1};
const CarRoute TA_UP{train02ToTSlots, toTShadowSlots, false, 5, B, A, 0, noOperationCallback, 7, 200, 2000, 1000, 1};

}  // namespace

CEnemy* spawnTrain02(MoverCallback route, double x, double y, double heading, double speed) {
    // The time-attack routes are not in this test, so they link at the back even when heading
    // right or down.
    const bool front = route == moveTrain02Down || route == moveTrain02RightTimed || route == moveTrain02Right ||
                       route == moveTrain02RightLayer5;
    CEnemy* car = spawnEnemyRecord(ENEMY_POOL_LARGE, front ? LIST_FRONT : LIST_BACK, train02ToTSlots, x, y,
                                   std::cos(heading) * speed, std::sin(heading) * speed);
    if (car == nullptr) return nullptr;
    car->speed = speed;
    setEnemyHitPoints(car, playSession.gameMode == GAME_MODE_UNLIMITED ? 3000 : 1250);
    setEnemyHitBox(car, 32, 32, 48, 56);
    setEnemyPayment(car, 6450, 25);
    car->drawLayer = CAR_LAYER;
    car->shakeWithScreen = 1;
    car->noCollision = 1;
    car->pattern = 0;
    car->framesPerCycle = CAR_FRAMES;
    car->frameCount = CAR_FRAMES;
    car->animSpeed = carInterval(speed);
    setEnemyCallbacks(car, route, drawDamageFlash, destroyTrain02);
    giveEnemyShadow(car, toTShadowSlots, CAR_HEIGHT, 0, 1.0, CAR_LAYER);
    return car;
}

void moveTrain02Up(CMover* car) {
    runCar(car, UP);
    endAfter(car, 1050, 1130);
}

void moveTrain02Down(CMover* car) {
    runCar(car, DOWN);
    // At speed 2 the limits are 270 and 297 (595 / 2 rounded down), so the car closes at age 271
    // and goes at 298. Dividing by the speed ends the route after about the same distance for fast
    // and slow cars; at speed 0 the limits are never passed.
    endAfter(car, trainAgeLimit(540, car->speed), trainAgeLimit(595, car->speed));
}

void moveTrain02Left(CMover* car) { runCar(car, LEFT); }

void moveTrain02LeftTimed(CMover* car) {
    runCar(car, LEFT_TIMED);
    endAfter(car, trainAgeLimit(470, car->speed), trainAgeLimit(500, car->speed));
}

void moveTrain02LeftLayer7(CMover* car) {
    runCar(car, LEFT_LAYER7);
    car->drawLayer = 7;
}

void moveTrain02RightTimed(CMover* car) {
    runCar(car, RIGHT_TIMED);
    // These ages do not scale with speed. The tanks close sooner through trainCarTankMove5, after
    // their own age 400: near car age 400 for the first and 460 for the second.
    endAfter(car, 500, 520);
}

void moveTrain02Right(CMover* car) { runCar(car, RIGHT); }

void moveTrain02RightLayer5(CMover* car) {
    runCar(car, RIGHT);
    // RIGHT sets layer 7 at age 0, so 5 has to be written after runCar to hold; the tanks keep
    // layer 9.
    car->drawLayer = 5;
}

void moveTimeAttackTrain02Right(CMover* car) { runCar(car, TA_RIGHT); }
void moveTimeAttackTrain02Left(CMover* car) { runCar(car, TA_LEFT); }
void moveTimeAttackTrain02Down(CMover* car) { runCar(car, TA_DOWN); }
void moveTimeAttackTrain02Up(CMover* car) { runCar(car, TA_UP); }

// Tanks need no handling here: updateTrainCarTank releases a tank when it finds the car's record
// no longer live or holding another serial.
void destroyTrain02(CMover* car) {
    destroyMover(car, true);
    spawnEffectSprite(blast38Slots, 2, 0, 0, 0, car->x, car->y, 0, 0, 1.0, 2.4, EFFECT_LAYER, 16);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, car->x, car->y, 0, 0, 0.7, 1.2, EFFECT_LAYER, 48);
    spawnBlast(5, EFFECT_LAYER, car->x, car->y, 0.6);
    playNumberedSoundEffect(58, 2);
    spawnExplosionPiecesUniform(10, hahenSilverSlots, car->x, car->y, 8, 1, 1, 1.25);
    spawnExplosionPiecesUniform(10, hahenParts01Slots, car->x, car->y, 8, 1, 1, 1.0);
    startShakeAndVibration(700, 5, 1, 1.5);
    fireAtShip(car, PARTING_AIMED_THREE);
}
