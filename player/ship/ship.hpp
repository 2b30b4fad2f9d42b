#pragma once
// The player ship's routines: its phases, control, life and drawing (the
// CMyShip record itself is one of the CMover family, core/mover).
#include "core/mover/mover.hpp"

// What the rooms below ask of this room (initPlayerShip, noShipOperation,
// isShipInDeathSequence, runShipDeathSequence, drawBlinkingShip) is declared
// with them in core/services.
#include "core/services/services.hpp"

// Start position and fresh options at a stage start.
void resetShipOptions(CMyShip* ship);

// The phases' shipUpdate callbacks.
void runShipFrame(CMyShip* ship);
void runInvulnerableShipFrame(CMyShip* ship);
void runReenteringShipFrame(CMyShip* ship);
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

void drawPlayerShip(CMyShip* ship);
void drawTypeZShip(CMyShip* ship);

// Picks shot images and hit effects: 4 TYPE-Z variant, 3 TYPE-Z, else the
// type, + 5 for the alternative skins.
int shotTypeOfShip(const CMyShip* ship);
// TYPE-Z with its own 8-frame sprite (not the variant on the banking grid).
bool isDefaultTypeZ(const CMyShip* ship);
