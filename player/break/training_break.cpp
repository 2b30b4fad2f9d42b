// Training starts that open play inside a running break or double break:
// the controller is born past its start phase.
#include "core/services/services.hpp"
#include "player/break/break.hpp"
#include "player/break/break_parts.hpp"
#include "player/ship/ship.hpp"

namespace {

// Puts a ship straight into a break that is already under way. A shared helper takes a controller,
// links it as the current one and gives it an age and callbacks; each spawn function then adds the
// length, the fill and the break states. If the helper gets no controller, the spawn functions
// return before they touch the ship or the break states.
constexpr int TRAINING_BREAK_LENGTH = 540;
// Past frame 75, so the start phase never runs.
constexpr int TRAINING_START_AGE = 500;

CMover* startTrainingController(CMyShip* ship, bool doubleBreak) {
    CMover* c = takeBreakController(0, 0);
    if (c == nullptr) return nullptr;
    c->angle = breakMeter.breakReserve;
    replaceCurrentBreakController(c, ship);
    c->frame = 0;
    c->alpha = 10;
    c->aimShip = ship;
    c->frictionY = 1000.0;
    c->age = TRAINING_START_AGE;
    c->onUpdate = doubleBreak ? updateDoubleBreakController : updateBreakController;
    c->onDraw = drawBreakController;
    loadBreakCaptionImages(doubleBreak);
    return c;
}

}  // namespace

void spawnModeBreakControllerA(CMyShip* ship) {
    CMover* c = startTrainingController(ship, false);
    if (c == nullptr) return;
    c->maxHp = 999999999;
    c->hp = c->maxHp;
    if (playSession.gameMode >= GAME_MODE_ORIGINAL && playSession.gameMode <= GAME_MODE_TIME_ATTACK) breakMeter.breakGauge = 0;
    setBothBreakStates(BREAK_ON);
}

void spawnModeBreakControllerB(CMyShip* ship, int count) {
    CMover* c = startTrainingController(ship, false);
    if (c == nullptr) return;
    c->maxHp = TRAINING_BREAK_LENGTH;
    // count is the break time left out of maxHp: with 270 of 540 the compact gauge of the upright
    // layouts fills to half its height.
    c->hp = count;
    setBothBreakStates(BREAK_ON);
    ship->maxLocks += 4;
    scaleOptionAnimation(ship, 0.5);
}

void spawnModeBreakControllerC(CMyShip* ship, int count) {
    CMover* c = startTrainingController(ship, true);
    if (c == nullptr) return;
    c->maxHp = TRAINING_BREAK_LENGTH;
    c->hp = count;
    setBothBreakStates(DOUBLE_BREAK_ON);
    ship->maxLocks += 8;
    deployTwoOptions(ship);
    scaleOptionAnimation(ship, 0.5);
}
