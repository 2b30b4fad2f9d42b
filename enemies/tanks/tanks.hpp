#pragma once
// The small tanks that crawl over the scrolling ground: a hull driven by the
// movement routine its script hands over, and a turret that turns toward the
// ship and fires. A hull that lost its turret drives on trailing smoke.
// Also the update stage scripts give their invisible holder records.
#include "core/mover/mover.hpp"

// Hulls in largeEnemyPool at the front of its list (under the flyers of
// their layer), turrets in attachedPartPool; heading 0 right, pi/2 down.
// Null when the hull's pool is full; a full turret pool leaves no turret.
CEnemy* spawnTank01(MoverCallback routine, double x, double y, double heading, double speed, int layer);
CEnemy* spawnTank02(MoverCallback routine, double x, double y, double heading, double speed, int layer);
CEnemy* spawnZakoTank03(MoverCallback routine, double x, double y, double heading, double speed);

void updateTank01(CMover* hull);
void updateTank02(CMover* hull);
void destroyTank01(CMover* hull);
void destroyTank02(CMover* hull);
void destroyZakoTank03(CMover* hull);
void updateTank01Cannon(CMover* turret);
void updateTank02Cannon(CMover* turret);
void updateZakoTank03Cannon(CMover* turret);
// The Tank01 turret's, shared with the small ships' turrets: pays, counts a
// lost turret on the parent, a small explosion and three green pieces.
void destroySmallCannon(CMover* turret);
void destroyTank02Cannon(CMover* turret);
void destroyZakoTank03Cannon(CMover* turret);

// A motion step with the scroll, then the record's routine.
void updateScriptedHolder(CMover* holder);

// The hull keeps its turret in this child slot.
constexpr int TANK_TURRET_SLOT = 0;

extern const int tank02CannonMuzzleX[32];
extern const int tank02CannonMuzzleY[32];
extern const int zakoTank03MuzzleLeftX[32];
extern const int zakoTank03MuzzleLeftY[32];
extern const int zakoTank03MuzzleRightX[32];
extern const int zakoTank03MuzzleRightY[32];
extern const int zakoTank03MuzzleCentreX[32];
extern const int zakoTank03MuzzleCentreY[32];

// --- The parachute tank ---
// A Tank01 hull falling under a parachute in smallEnemyPool (front of its
// list), its turret in enemyPartPool; it sways, its turret tracks the ship
// without firing, and low on the screen it blows up where it lands on a
// large enemy or a foreign part, paying nothing. Nothing when the pool is
// full; a full turret pool leaves no turret.
void spawnTank01Listed(double x, double y, double vx, double vy);
void spawnTank01ListedCannon(CMover* tank);
void updateTank01Listed(CMover* tank);
void drawTank01Listed(CMover* tank);
void destroyTank01Listed(CMover* tank);
void updateTank01ListedCannon(CMover* turret);
void destroyTank01ListedCannon(CMover* turret);
