/*
 * Steps shared by the enemy spawners: a record is taken from one of six pools, given common motion
 * defaults, and then filled in by small setters. A spawn returns null when the pool gives no
 * record, and the setters do not test for that, so a caller checks the result first. The last
 * functions decide which ship an enemy deals with and whether it stands where it may fire.
 */
#include <cmath>

#include "core/draw/draw.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"

namespace {

constexpr double SPAWN_ANGLE = 1.570796327;
// Two degrees in radians. A spawner that needs another rate overwrites it afterwards, as the laser
// turrets do with four degrees.
constexpr double SPAWN_ANGULAR_SPEED = 0.034906585;
constexpr double HEADING_PI = 3.141592654;

CEnemy* takeRecord(EnemyPool pool, ListPlace place) {
    const bool front = place == LIST_FRONT;
    switch (pool) {
        case ENEMY_POOL_SMALL:
            return allocateFromPool(front, world, world.smallEnemyPool);
        case ENEMY_POOL_PART:
            return allocateFromPool(front, world, world.enemyPartPool);
        case ENEMY_POOL_LARGE:
            return allocateFromPool(front, world, world.largeEnemyPool);
        case ENEMY_POOL_ATTACHED:
            return allocateFromPool(front, world, world.attachedPartPool);
        case ENEMY_POOL_MIDDLE:
            return allocateFromPool(front, world, world.middleEnemyPool);
        case ENEMY_POOL_BOSS:
            return allocateFromPool(front, world, world.bossPool);
    }
    // Reached only with a value outside the cases above; the caller handles it like a full pool.
    return nullptr;
}

}  // namespace

CEnemy* spawnEnemyRecord(EnemyPool pool, ListPlace place, const int* images, double x, double y, double vx, double vy) {
    CEnemy* e = takeRecord(pool, place);
    if (e == nullptr) return nullptr;
    initMover(e, images, x, y, vx, vy, SPAWN_ANGLE, SPAWN_ANGULAR_SPEED, 1.0);
    return e;
}

CEnemy* spawnEnemyHeading(EnemyPool pool, ListPlace place, const int* images, double x, double y, double heading,
                          double speed) {
    const double vx = std::cos(heading) * speed;
    const double vy = std::sin(heading) * speed;
    CEnemy* e = spawnEnemyRecord(pool, place, images, x, y, vx, vy);
    if (e == nullptr) return nullptr;
    // The velocity uses the heading as it is, but the stored angle is mirrored: heading 0 moves
    // right and stores pi, while pi/2 moves down and stores pi/2. It must follow the spawn, which
    // passes the default angle to initMover.
    e->angle = HEADING_PI - heading;
    e->speed = speed;
    return e;
}

void setEnemyHitPoints(CMover* enemy, int hp) {
    enemy->maxHp = hp;
    enemy->hp = hp;
}

void setEnemyPayment(CMover* enemy, int killScore, int starCount) {
    enemy->killScore = killScore;
    enemy->starCount = starCount;
}

void setEnemyHitBox(CMover* enemy, int left, int right, int up, int down) {
    enemy->boxLeft = left;
    enemy->boxRight = right;
    enemy->boxUp = up;
    enemy->boxDown = down;
}

void setEnemyCallbacks(CMover* enemy, MoverCallback update, MoverCallback draw, MoverCallback destroyed) {
    enemy->onUpdate = update;
    enemy->onDraw = draw;
    enemy->onHit = destroyed;
}

void giveEnemyShadow(CMover* enemy, const int* shadowImages, double height, unsigned char mirrorFrames, double scale,
                     int layer) {
    // Images and height are stored first because spawnShadow is not handed them as arguments.
    enemy->shadowImages = shadowImages;
    enemy->height = height;
    spawnShadow(enemy, layer, mirrorFrames, scale);
}

void attachPart(CMover* part, const PartLink& link) {
    part->parent = link.parent;
    // The friction fields hold the offset from the parent here; the follow callbacks add it to the
    // parent's position every frame.
    part->frictionX = link.offsetX;
    part->frictionY = link.offsetY;
    // A slot outside 0 to MOVER_CHILDREN - 1 still leaves the part linked to its parent, only
    // without an entry in the children table. A slot in range replaces whatever was there.
    if (link.parent != nullptr && link.childSlot >= 0 && link.childSlot < MOVER_CHILDREN)
        link.parent->children[link.childSlot] = part;
}

const CMyShip* killerShipOf(const CMover* enemy) {
    // Both links can be missing: with no holder, or a holder without a ship, the answer falls back
    // on targetShip().
    if (enemy->targetHolder != nullptr && enemy->targetHolder->aimShip != nullptr) return enemy->targetHolder->aimShip;
    return targetShip();
}

unsigned char isRightOfKiller(const CMover* enemy) { return enemy->x > killerShipOf(enemy)->x ? 1 : 0; }

bool isOnFireLine(const CMover* enemy) {
    // Novice play or BOOST is enough to raise the line from 290 to 240. The limits below are
    // inclusive, so an enemy exactly at y 240 still passes.
    const double line = playSession.noviceFlag != 0 || playSession.gameMode == GAME_MODE_BOOST ? 240 : 290;
    return enemy->y <= line && enemy->x >= 180 && enemy->x <= 520 && enemyFireHold == 0;
}
