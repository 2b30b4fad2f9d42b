#pragma once
// The small tanks that crawl over the scrolling ground: a hull driven by the
// movement routine its script hands over, and a turret that turns toward the
// ship and fires. A hull that lost its turret drives on trailing smoke.
// Also the update stage scripts give their invisible holder records.
#include "core/mover/mover.hpp"
#include "core/records/records.hpp"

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

// --- Map tanks ---
// The stage-2 map tank: a heavily armoured tank that never fires and scrolls
// with the ground until destroyed or passed (largeEnemyPool, back of its
// list, layer 3). The small one is its image at half size with the full
// 24-pixel box and few hit points; it dies as a laser cannon does (front of
// the list, the caller's layer). Nothing when the pool is full.
#define MAP_TANK_STATE_FIELDS(X) \
    X(int, mapTankKills, 0) /* map tanks destroyed since the stage-2 script last cleared it */
VANTACORE_RECORD(MapTankState, MAP_TANK_STATE_FIELDS)
extern MapTankState mapTankState;

// The map-tank kill that earns the stage-2 achievement; later kills do not.
constexpr int MAP_TANK_ACHIEVEMENT_KILLS = 2;

// The stage-2 script calls this on its first frame.
void resetMapTankKills();

CEnemy* spawnMapTank(double x, double y);
CEnemy* spawnMapTankSmall(int layer, double x, double y);
void updateMapTank(CMover* tank);
void destroyMapTank(CMover* tank);

// --- Train-car tanks ---
// A Tank01 hull riding on a train car (largeEnemyPool, back of its list):
// it takes the car's velocity every frame, runs the car's routine, smokes
// once its turret is gone and leaves silently with its car. It keeps the
// car's serial, so a car record that was released and taken by another
// object is told from its car. The turret (attachedPartPool, never tested)
// shares the tank's damage: it breaks off once the tank has lost 100 hit
// points. Nothing when the pool is full; a full turret pool leaves no turret.
// Heading in radians (0 right, pi/2 down).
CEnemy* spawnTrainCarTank(int layer, MoverCallback routine, CMover* car, double x, double y, double heading,
                          double speed);
void spawnTrainCarTankTurret(CMover* tank);
void updateTrainCarTank(CMover* tank);
void destroyTrainCarTank(CMover* tank);
void updateTrainCarTankTurret(CMover* turret);

// The car's serial as the tank stored it at spawn.
inline int trainCarSerialOf(const CMover* tank) { return static_cast<int>(tank->frictionX); }
