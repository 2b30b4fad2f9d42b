#pragma once
// The player ship: a mover followed by its own fields. World holds exactly two.
#include "core/mover/mover.hpp"

constexpr int SHIP_OPTION_COUNT = 10;
constexpr int SHIP_PATH_LENGTH = 60;
constexpr int SHIP_MAX_LOCKED_TARGETS = 64;

class CMyShip;
struct InputRecord;
using ShipCallback = void (*)(CMyShip* ship);

enum ShipType : int { SHIP_TYPE_I = 0, SHIP_TYPE_II = 1, SHIP_TYPE_III = 2, SHIP_TYPE_Z = 3 };

enum BreakState : int {
    BREAK_OFF = 0,
    BREAK_STARTING = 1,
    BREAK_ON = 2,
    DOUBLE_BREAK_STARTING = 3,
    DOUBLE_BREAK_ON = 4,
};

// The six (x, y) speed pairs of a ship.
struct ShipSpeeds {
    double normalX, normalY;
    double heldX, heldY;
    double breakX, breakY;
    double breakHeldX, breakHeldY;
    double doubleBreakX, doubleBreakY;
    double doubleBreakHeldX, doubleBreakHeldY;
};

class CMyShip : public CMover {
public:
    // Slot 3: updatePlayerShip.
    void update() override;

    ShipCallback shipUpdate = nullptr;  // the phase's per-frame update
    ShipCallback shipHit = nullptr;     // an enemy or bullet touched the hit box
    ShipCallback shipDraw = nullptr;
    ShipCallback fireAction = nullptr;  // this frame's shot action
    ShipCallback fireRoutine = nullptr;
    ShipCallback heldFireRoutine = nullptr;
    ShipCallback lockReleaseRoutine = nullptr;
    int lockHeld = 0;
    int fireCooldown = 0;
    ShipSpeeds speeds = {};
    ShipType shipType = SHIP_TYPE_I;
    const int* auraImages = nullptr;
    double pathX[SHIP_PATH_LENGTH] = {};
    double pathY[SHIP_PATH_LENGTH] = {};
    int pathIndex = 0;
    int lockRadius = 0;
    int lockRadiusBase = 0;
    int bankH = 0;
    int bankV = 0;
    int bankStepFrames = 3;
    int moveCounterH = 0;
    int moveCounterV = 0;
    COption options[SHIP_OPTION_COUNT];
    int deployedOptions = 0;
    int lockCount = 0;
    int lockShotsInFlight = 0;
    int maxLocks = 24;
    CMover* lockedTargets[SHIP_MAX_LOCKED_TARGETS] = {};
    int lockedTargetCount = 0;
    int lastVolleySize = 0;
    BreakState breakState = BREAK_OFF;
    InputRecord* input = nullptr;
};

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
