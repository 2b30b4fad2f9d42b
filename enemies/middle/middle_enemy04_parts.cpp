// The opening pod's four cannons, which fire on their own clock, its aiming
// head, which never looks upward, and the count of pods destroyed early in
// stage 3.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "stages/stages.hpp"

namespace {

// Runs the parts that ride on a pod body: cannons that fire volleys of rising speed, and a head
// that only turns. Each spawn function takes a pool record, ties it to the body with attachPart
// and installs the update and hit callbacks. Both updates place the part relative to its body
// before anything else, then aim; the cannon goes on to fire as the game mode dictates. A cannon's
// age decides both when its frame is frozen and when shots leave, so the aiming helpers and
// fireCannon have to agree on the same window.
constexpr int PART_LAYER = 17;
constexpr int VOLLEY_SOUND = 2;
constexpr double HEADING_PI = 3.141592654;
constexpr double FORTY_FIVE_DEGREES = 0.785398163;
constexpr double TWENTY_DEGREES = 0.34906585;
constexpr int CYCLE = 200;
constexpr int HEAD_LOWEST_FRAME = 8;    // facing left
constexpr int HEAD_HIGHEST_FRAME = 24;  // facing right

// The line lies at 240 for NOVICE and BOOST and at 290 otherwise, and a cannon exactly on it may
// still act. The cannon update returns on true before aiming, so a held cannon stops turning as
// well as firing.
bool isHeldBack(const CMover* c) {
    const double line = playSession.noviceFlag != 0 || playSession.gameMode == GAME_MODE_BOOST ? 240 : 290;
    return c->y > line || enemyFireHold != 0;
}

// Both ends are excluded. With one shot every third frame, the first leaves at age 63 and the last
// at 117, which makes 19 shots.
bool isInWindow(int age) { return age > 60 && age < 120; }

// Turns toward the ship only outside the window, where the frame follows.
void aimOutsideWindow(CMover* c) {
    // At ages 60 and 120 the angle is still refreshed while the frame already stands still. In
    // between neither changes, so a whole volley keeps one direction.
    if (c->age < 60 || c->age > 120) stepDirectionFrame(c);
    if (!isInWindow(c->age)) turnTowardShip(c);
}

// Every frame along the line from the body's centre to the body's ship.
void aimFromBody(CMover* c) {
    // Measuring from the body instead of the cannon gives the cannons of one pod the same angle,
    // so they point in parallel.
    const CMover* body = c->parent;
    const CMyShip* ship = body->aimShip != nullptr ? body->aimShip : targetShip();
    c->angle = HEADING_PI - std::atan2(ship->y - body->y, ship->x - body->x);
    // The angle keeps following the ship during the window, but the frame does not. Volleys marked
    // alongFrame therefore leave in a fixed direction.
    if (c->age < 60 || c->age > 120) stepDirectionFrame(c);
}

struct CannonVolley {
    const int* images;
    int ways;
    double spacing;
    int flashColour;
    double scale;
    double speedStep;
    double speedBase;
    bool alongFrame;  // along the direction frame, else along the stored angle
};

void fireCannon(CMover* c, const CannonVolley& v) {
    if (!isInWindow(c->age) || c->age % 3 != 0) return;
    const int f = turretDirection(c);
    // Later shots are faster. With a step of 0.125 and a base of 3.0, age 63 gives 3.375 and age
    // 117 gives 10.125.
    const double speed = (c->age % 120 - 60) * v.speedStep + v.speedBase;
    // Subtracting from HEADING_PI turns the stored angle back into a firing direction, the reverse
    // of what aimFromBody does when it stores one.
    const double angle = v.alongFrame ? directionToAngle(f) : HEADING_PI - c->angle;
    playEnemySoundEffect(VOLLEY_SOUND, 2);
    fireBulletFan(v.images, 1, v.flashColour, c, 0, c->x + middleEnemy03TurretMuzzleX[f],
                  c->y + middleEnemy03TurretMuzzleMidY[f], angle, speed, v.spacing, 1.5, v.scale, 6, v.ways);
}

}  // namespace

MiddleEnemy04State middleEnemy04State;

void resetStage3MiddleEnemy04Kills() { stage3MiddleEnemy04Kills = 0; }

void spawnMiddleEnemy04Turret(CMover* body, int offsetX, int offsetY, int slot) {
    CEnemy* c = spawnEnemyRecord(ENEMY_POOL_PART, LIST_BACK, middleEnemy04CannonSlots, body->x + offsetX,
                                 body->y + offsetY, 0, 0);
    if (c == nullptr) return;
    c->animSpeed = 1.0;
    // The cannon starts from the hit points the body has left at this moment, whereas the head
    // takes the body's maximum.
    setEnemyHitPoints(c, body->hp);
    setEnemyPayment(c, 0, 0);
    c->framesPerCycle = 1;
    c->frameCount = 32;
    attachPart(c, {body, static_cast<double>(offsetX), static_cast<double>(offsetY), slot});
    c->onUpdate = updateMiddleEnemy04Turret;
    c->onHit = destroyMiddleEnemy03Turret;
}

void spawnMiddleEnemy04Head(CMover* body, double offsetX, double offsetY) {
    CEnemy* h =
        spawnEnemyRecord(ENEMY_POOL_PART, LIST_BACK, middleEnemy04HeadSlots, body->x + offsetX, body->y + offsetY, 0, 0);
    if (h == nullptr) return;
    setEnemyHitPoints(h, body->maxHp);
    setEnemyHitBox(h, 48, 48, 40, 40);
    setEnemyPayment(h, 1600, 10);
    attachPart(h, {body, offsetX, offsetY, MIDDLE_ENEMY04_HEAD_SLOT});
    h->framesPerCycle = 1;
    h->frameCount = 32;
    h->onUpdate = updateMiddleEnemy04Head;
    h->onHit = destroyMiddleEnemy04Head;
}

void updateMiddleEnemy04Head(CMover* h) {
    followParentPart(h);
    h->x -= world.stage.panSpeedA;
    turnTowardShip(h);
    stepDirectionFrame(h);
    // The clamp has to follow stepDirectionFrame, which may just have moved the frame out of
    // range. A step from 8 to 7 is put back to 8 in the same update, so the forbidden frame is not
    // kept.
    if (h->frame < HEAD_LOWEST_FRAME) h->frame = HEAD_LOWEST_FRAME;
    if (h->frame > HEAD_HIGHEST_FRAME) h->frame = HEAD_HIGHEST_FRAME;
}

void destroyMiddleEnemy04Head(CMover* h) {
    destroyMover(h, true);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, h->x, h->y, h->vx, h->vy, 0.4, 1.0, PART_LAYER, 48);
    spawnBlast(3, PART_LAYER, h->x, h->y, 0.8);
    spawnExplosionPiecesUniform(5, hahenSilverSlots, h->x, h->y, 8.0, 1.0, 1.0, 1.0);
    spawnExplosionPiecesUniform(5, hahenSilverSlots, h->x, h->y, 8.0, 1.0, 1.0, 0.75);
}

void updateMiddleEnemy04Turret(CMover* c) {
    // The fields are images, ways, spacing, flash colour, scale, speed step, speed base and
    // alongFrame. With a single way the spacing has no neighbour to separate; UNLIMITED's eight
    // ways at 20 degrees span 140 degrees.
    static const CannonVolley originalArcade = {bullet42Slots, 1, FORTY_FIVE_DEGREES, FLASH_BLUE, 1.0, 0.125, 3.0, true};
    static const CannonVolley originalNovice = {bullet42Slots, 1, FORTY_FIVE_DEGREES, FLASH_BLUE, 1.0, 0.0625, 2.2, true};
    static const CannonVolley unlimited = {bullet19Slots, 8, TWENTY_DEGREES, FLASH_RED, 1.0, 0.125, 4.0, false};
    static const CannonVolley boostArcade = {bullet53Slots, 1, FORTY_FIVE_DEGREES, FLASH_RED, 1.1, 0.125, 1.0, false};
    static const CannonVolley boostNovice = {bullet53Slots, 1, FORTY_FIVE_DEGREES, FLASH_RED, 1.1, 0.0625, 1.0, false};
    followParentPart(c);
    c->x -= world.stage.panSpeedA;
    if (isHeldBack(c)) return;
    const bool novice = playSession.noviceFlag != 0;
    switch (playSession.gameMode) {
        case GAME_MODE_ORIGINAL:
            // ARCADE repeats the window every 200 frames; NOVICE has one in its life.
            if (!novice && c->age >= CYCLE) c->age = 0;
            aimFromBody(c);
            fireCannon(c, novice ? originalNovice : originalArcade);
            return;
        case GAME_MODE_UNLIMITED:
            if (c->age >= CYCLE) c->age = 0;
            aimOutsideWindow(c);
            fireCannon(c, unlimited);
            return;
        case GAME_MODE_BOOST:
            // Age is not wound back in this mode, so the cannon passes through its firing window
            // once.
            aimOutsideWindow(c);
            fireCannon(c, novice ? boostNovice : boostArcade);
            return;
        case GAME_MODE_TIME_ATTACK: return;  // neither turns nor fires
    }
}
