#pragma once
// The player ship: a mover followed by its own fields. World holds exactly two.
#include "core/mover.hpp"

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
    int shipType = SHIP_TYPE_I;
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
    int breakState = BREAK_OFF;
    InputRecord* input = nullptr;
};
