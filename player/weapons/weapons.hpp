#pragma once
// Player weapons: the shots' and options' routines and the shot hit rule
// (the CMyShot and COption records are of the CMover family, core/mover).
#include "core/mover/mover.hpp"

// What the rooms below ask of this room (hitEnemyWithShot) is declared with
// them in core/services.
#include "core/services/services.hpp"

class CMyShip;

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

