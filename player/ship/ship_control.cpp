// The ship frame: reading the buttons, steering with the diagonal rule and
// keeping the position history the trailing options follow.
#include "core/input/input.hpp"
#include "core/services/services.hpp"
#include "core/world/world.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/lockon/lockon.hpp"
#include "player/ship/ship.hpp"

namespace {

bool buttonDown(const InputRecord* input, int mask) { return (input->current & static_cast<std::uint32_t>(mask)) != 0; }

// The x and y speeds of the pair that fits the break state.
void setSpeedPair(CMyShip* ship, bool held) {
    const ShipSpeeds& s = ship->speeds;
    if (ship->breakState == BREAK_ON) {
        ship->vx = held ? s.breakHeldX : s.breakX;
        ship->vy = held ? s.breakHeldY : s.breakY;
    } else if (ship->breakState == DOUBLE_BREAK_ON) {
        ship->vx = held ? s.doubleBreakHeldX : s.doubleBreakX;
        ship->vy = held ? s.doubleBreakHeldY : s.doubleBreakY;
    } else {
        ship->vx = held ? s.heldX : s.normalX;
        ship->vy = held ? s.heldY : s.normalY;
    }
}

bool breakStarting(const CMyShip* ship) {
    return ship->breakState == BREAK_STARTING || ship->breakState == DOUBLE_BREAK_STARTING;
}

// Spends the gauge down to the line for a short line break.
void tryLineBreak(CMyShip* ship) {
    if (breakMeter.breakGauge >= breakMeter.breakGaugeLine && !breakStarting(ship) && !breakMeter.lineBreakActive) {
        breakMeter.breakGauge -= breakMeter.breakGaugeLine;
        breakMeter.lineBreakActive = 1;
        startLineBreak(ship);
        startShipInvulnerability(ship, 135);
    }
}

void pressBreakButton(CMyShip* ship) {
    if (playSession.gameMode == GAME_MODE_BOOST) {
        tryLineBreak(ship);
        return;
    }
    if (breakMeter.breakGauge != BREAK_GAUGE_FULL) {
        tryLineBreak(ship);
        return;
    }
    breakMeter.breakGauge = 0;
    if (ship->breakState == BREAK_OFF) startBreakMode(playSession.gameMode == GAME_MODE_TIME_ATTACK ? 360 : 540, ship);
    else startDoubleBreak(playSession.gameMode == GAME_MODE_TIME_ATTACK ? 385 : 565, ship);
    startShipInvulnerability(ship, 145);
    if (areBothPlayersPlaying()) partnerShip(ship)->breakState = ship->breakState;
}

}  // namespace

void runShipFrame(CMyShip* ship) {
    controlPlayerShip(ship);
    recordShipPosition(ship);
    ship->fireAction(ship);
    ship->update();
}

void controlPlayerShip(CMyShip* ship) {
    const InputRecord* input = ship->input;
    ship->fireAction = noShipOperation;
    const bool shot = buttonDown(input, input->playButton1);
    if (buttonDown(input, input->playButton2)) {
        ship->lockHeld = 1;
        setSpeedPair(ship, true);
        if (shot) ship->fireAction = ship->heldFireRoutine;
        if (ship->lockCount + ship->lockShotsInFlight >= ship->maxLocks) ship->lockRadius = 0;
        else ship->lockRadius += ship->lockRadius <= ship->lockRadiusBase ? 16 : 2;
        lockScan(ship);
        if (ship->lockRadius > ship->lockRadiusBase + 100) ship->lockRadius = ship->lockRadiusBase + 100;
    } else {
        setSpeedPair(ship, false);
        if (shot) ship->fireAction = ship->fireRoutine;
        // Letting go with locks fires the volley instead of the shot.
        if (ship->lockHeld == 1 && ship->lockCount >= 1) ship->fireAction = ship->lockReleaseRoutine;
        ship->lockHeld = 0;
        ship->lockRadius = 40;
    }
    if (buttonDown(input, input->playButton3) && world.stage.phase != PHASE_STAGE_CLEAR) pressBreakButton(ship);
    if (ship->breakState == BREAK_STARTING) {
        ship->vx *= 0.7;
        ship->vy *= 0.7;
    } else if (ship->breakState == DOUBLE_BREAK_STARTING) {
        ship->vx *= 0.4;
        ship->vy *= 0.4;
    }
    ship->lockCount = ship->lockedTargetCount;
}

void recordShipPosition(CMyShip* ship) {
    const std::uint32_t d = ship->input->current;
    const bool vertical = (d & (INPUT_UP | INPUT_DOWN)) != 0;
    const bool horizontal = (d & (INPUT_LEFT | INPUT_RIGHT)) != 0;
    // Left wins over right, up over down; a diagonal moves 1 / 1.3 on each axis.
    if (d & INPUT_LEFT) {
        ship->vx = -ship->vx;
        if (vertical) ship->vx /= 1.3;
    } else if (d & INPUT_RIGHT) {
        if (vertical) ship->vx /= 1.3;
    } else {
        ship->vx = 0;
    }
    if (d & INPUT_UP) {
        ship->vy = -ship->vy;
        if (horizontal) ship->vy /= 1.3;
    } else if (d & INPUT_DOWN) {
        if (horizontal) ship->vy /= 1.3;
    } else {
        ship->vy = 0;
    }
    // The history advances only while the ship moves with the lock button up,
    // so a standing ship does not fold its formation.
    if ((ship->vx != 0 || ship->vy != 0) && !ship->lockHeld) {
        ship->pathX[ship->pathIndex] = ship->x;
        ship->pathY[ship->pathIndex] = ship->y;
        ship->pathIndex = (ship->pathIndex + 1) % SHIP_PATH_LENGTH;
    }
}
