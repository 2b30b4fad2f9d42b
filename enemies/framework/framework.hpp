#pragma once
// The enemy framework: the six enemy pools and the shared spawn steps, the
// state the enemies keep between frames, the part links and the part
// callbacks, and the 32-direction turret tables.
#include "core/mover/mover.hpp"
#include "core/records/records.hpp"

// What the rooms below ask of this room (enemyState) is declared with them in
// core/services.
#include "core/services/services.hpp"

// --- Enemy state ---
// The words of the enemy layer that play depends on. Reset with the game.

// --- Pools ---
// Which of the six enemy pools a spawner takes its record from.
enum EnemyPool : int {
    ENEMY_POOL_SMALL = 0,     // smallEnemyPool: draw-ordered, hit by shots, touches ships
    ENEMY_POOL_PART = 1,      // enemyPartPool: never tested
    ENEMY_POOL_LARGE = 2,     // largeEnemyPool: draw-ordered, hit by shots only
    ENEMY_POOL_ATTACHED = 3,  // attachedPartPool: never tested
    ENEMY_POOL_MIDDLE = 4,    // middleEnemyPool: hit by shots, touches ships
    ENEMY_POOL_BOSS = 5,      // bossPool: hit by shots, touches ships
};

// Ground enemies go to the front of a draw-ordered pool's list, so flyers of
// the same layer are drawn over them.
enum ListPlace : int { LIST_BACK = 0, LIST_FRONT = 1 };

// --- The spawn steps every enemy type follows ---
// Steps 1 and 2: a record of the pool started by initMover with the image
// table, velocity, angle pi/2, angular speed 2 degrees and scale 1; null
// when the pool is full (nothing else happens then).
CEnemy* spawnEnemyRecord(EnemyPool pool, ListPlace place, const int* images, double x, double y, double vx, double vy);
// The same for a type given a heading (0 right, pi/2 down) and a speed: the
// velocity follows them, and the heading is stored as 3.141592654 minus it
// for the steering helpers.
CEnemy* spawnEnemyHeading(EnemyPool pool, ListPlace place, const int* images, double x, double y, double heading,
                          double speed);
// Steps 3 to 8.
void setEnemyHitPoints(CMover* enemy, int hp);
void setEnemyPayment(CMover* enemy, int killScore, int starCount);
void setEnemyHitBox(CMover* enemy, int left, int right, int up, int down);
void setEnemyCallbacks(CMover* enemy, MoverCallback update, MoverCallback draw, MoverCallback destroyed);
// The shadow at (x + height, y + 2 x height) from the shadow table.
void giveEnemyShadow(CMover* enemy, const int* shadowImages, double height, unsigned char mirrorFrames, double scale,
                     int layer);

// The ship of the player whose shot hit the enemy last; before any hit the
// ship the shared placeholder shot names.
const CMyShip* killerShipOf(const CMover* enemy);
// 1 when the enemy lies to the right of that ship: explosions mirror away from it.
unsigned char isRightOfKiller(const CMover* enemy);
// The fire line most enemies keep: high enough on the screen (240, or 290
// under the ARCADE rules outside BOOST), inside x 180..520, fire not held.
bool isOnFireLine(const CMover* enemy);

// --- Part links ---
// What binds a part to its parent: the parent, the part's offset from the
// parent's centre (kept in frictionX, frictionY) and the parent's child slot
// that holds it. Slots count from 0; a slot outside the 16 is not stored.
struct PartLink {
    CMover* parent;
    double offsetX;
    double offsetY;
    int childSlot;  // -1: the parent keeps no reference
};
void attachPart(CMover* part, const PartLink& link);

// The standard part step: at the parent plus the offset, a motion step that
// never leaves the screen, the parent's collision mode, layer and last shot,
// the parent's damage shared, released once the parent is no longer live.
void followParentPart(CMover* part);
// A part that only hangs on: no flags, no damage; gone with the parent or
// once the parent's hit points are spent.
void followParentAndDie(CMover* part);
// Draws with the damage flash while within the field widened by the box.
void drawPartIfVisible(CMover* part);
// Pays, a small explosion moving with the parent, a blast sound and three
// green pieces.
void destroyPartWithSound(CMover* part);

// --- 32-direction tables ---
// Frame f of a turret sheet faces 3 pi / 2 - f x pi / 16 (0 up, 8 left,
// 16 down, 24 right).
constexpr int TURRET_DIRECTIONS = 32;
extern const int directionFrameDegrees[TURRET_DIRECTIONS];  // firing direction of frame f, whole degrees
extern const int turretMuzzleOffsetX[TURRET_DIRECTIONS];
extern const int turretMuzzleOffsetY[TURRET_DIRECTIONS];
extern const int miniCannonMuzzleX[TURRET_DIRECTIONS];
extern const int miniCannonMuzzleY[TURRET_DIRECTIONS];
// The direction (0..31) of a turret's frame, whatever animation row it is on.
int turretDirection(const CMover* turret);
