#pragma once
// The player ship's routines: its phases, control, life and drawing (the
// CMyShip record itself is one of the CMover family, core/mover).
#include "core/mover/mover.hpp"

// The ship callback that does nothing: the shot action of a quiet frame, the
// hit of an invulnerable or dead ship, the draw of a dead one.
void noShipOperation(CMyShip* ship);

// Full initialisation for a new game or ship choice; the ship's height is
// kept (whole, at least 30).
void initPlayerShip(CMyShip* ship, int shipType, InputRecord* input);
// Start position and fresh options at a stage start.
void resetShipOptions(CMyShip* ship);

// The phases' shipUpdate callbacks.
void runShipFrame(CMyShip* ship);
void runInvulnerableShipFrame(CMyShip* ship);
void runReenteringShipFrame(CMyShip* ship);
void runShipDeathSequence(CMyShip* ship);
void runShipFlyOut(CMyShip* ship);
void runShipSink(CMyShip* ship);

// The steps of a ship frame.
void controlPlayerShip(CMyShip* ship);
void recordShipPosition(CMyShip* ship);
void updatePlayerShip(CMyShip* ship);
// The 8-entry trail moves back one place and takes (x, y) first.
void shiftShipTrail(CMyShip* ship);
// Default TYPE-Z's frame steps by animSpeed through its cycle.
void animateTypeZ(CMyShip* ship);

void hitPlayerShip(CMyShip* ship);
// n + 1 frames without hits; with both playing the partner too, unless dead.
void startShipInvulnerability(CMyShip* ship, int n);
// The ship runs its death sequence (hit, waiting for re-entry or continue).
bool isShipInDeathSequence(const CMyShip* ship);

void drawPlayerShip(CMyShip* ship);
void drawTypeZShip(CMyShip* ship);
void drawBlinkingShip(CMyShip* ship);

// The second player's ship for 1, else the first player's.
CMyShip* shipOfPlayer(int player);
CMyShip* partnerShip(const CMyShip* ship);
// 0 for the first player's ship, 1 for the second's.
int playerOfShip(const CMyShip* ship);
// Picks shot images and hit effects: 4 TYPE-Z variant, 3 TYPE-Z, else the
// type, + 5 for the alternative skins.
int shotTypeOfShip(const CMyShip* ship);
// TYPE-Z with its own 8-frame sprite (not the variant on the banking grid).
bool isDefaultTypeZ(const CMyShip* ship);
