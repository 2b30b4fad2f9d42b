#pragma once
// Player weapons: shots (a mover followed by the shot's own callbacks and
// values), options and the shot hit rule.
#include "core/mover/mover.hpp"

class CMyShot;
class CMyShip;
using ShotCallback = void (*)(CMyShot* shot);

class CMyShot : public CMover {
public:
    ShotCallback shotUpdate = nullptr;
    ShotCallback shotHit = nullptr;   // the end of hitEnemyWithShot
    MoverCallback shotDraw = nullptr;  // also serves the ship's muzzle flashes
    int damage = 0;                   // before the hit rule's factors
    double gunTargetSerial = 0.0;     // the locked target's serial (lock-on guns)
    int killCode = 0;                 // becomes the enemy's lastHitKind; 3 a lock-on shot
    int killValue = 0;                // becomes the enemy's lastHitValue
};

// The kill code of a lock-on shot tied to a locked target: it hits that
// target only.
constexpr int LOCK_SHOT_KILL_CODE = 3;

// The record kind of the shot pools.
using ShotRecord = CMyShot;

// Shot routine of every ship type (fireRoutine and heldFireRoutine).
void fireMainShots(CMyShip* ship);
// Centre shot of TYPE-I and TYPE-II.
void spawnMainShot(int angleDegrees, double x, double y, double speed, CMyShip* ship);
// Side shot of every type.
void spawnSideShot(double x, double y, double speed, int angleDegrees, CMyShip* ship);
// The first free record of the 96-record shot pool (shot spawners search
// it themselves), or null.
CMyShot* freeShotRecord();
void setShotBox(CMyShot* shot, int left, int right, int up, int down);
// The double-break shot image's frame: 2 when the ship's age is divisible by 3, else 1.
int bigFrameOnThirds(const CMyShip* ship);
// The break-shot images of the ship type.
int* breakShotImagesOfType(int shipType);
// BOOST: a break shot is weaker in boss and mid-boss fights.
void scaleBreakShotDamage(CMyShot* shot, CMyShip* ship);
// Stage 6: a shot of a ship in break deals 0.7 of its damage.
void reduceExtraStageShotDamage(CMyShot* shot, CMyShip* ship);

void updatePlayerShot(CMyShot* shot);
void playerShotHit(CMyShot* shot);
void drawShotFaded(CMover* shot);
void drawShotAdditive(CMover* shot);
void drawBreakShot(CMover* shot);
void drawDoubleBreakShot(CMover* shot);

// --- Options ---
void setupShipOptions(COption* option, int index, CMyShip* ship);
// Deploys the option as the owner's next one (at most six).
void spawnShipOption(COption* option);
void formationUpdate(COption* option);
void trailUpdate(COption* option);
void optionFallBack(COption* option);
void moveOptionToward(COption* option, double tx, double ty, double maxSpeed);
void fireOptionShot(COption* option);
void spawnOptionShot(double x, double y, double angleRadians, double speed, CMyShip* ship);

// A player shot touched an enemy: damage, gauge, score, stars and level.
void hitEnemyWithShot(CMover* enemy, CMyShot* shot);
