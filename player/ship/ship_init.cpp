// Ship set-up: the per-type constants, the full initialisation, the stage
// start reset and the queries that tell the two ships apart.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "player/break/break.hpp"
#include "player/lockon/lockon.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/weapons/weapons.hpp"

namespace {

constexpr double SHIP_INIT_ANGLE = 1.570796327;
constexpr double SHIP_INIT_ANGULAR_SPEED = 0.034906585;
constexpr int LEVEL_FLIGHT_FRAME = 27;  // the middle of the 11 x 5 banking grid

struct ShipTypeConstants {
    ShipSpeeds speeds;
    int lockRadiusBase;
    double scale;
    int* images;
    int* auraImages;
    int* shadowImages;
    ShipCallback volley;
};

// Default TYPE-Z and the TYPE-Z variant differ only in images and scale.
const ShipTypeConstants SHIP_TYPES[4] = {
    {{4.2, 4.2, 3.0, 3.0, 5.1, 5.1, 3.0, 3.0, 6.0, 6.0, 3.0, 3.0}, 330, 0.625, myshipTopSlots, myship01AuraSlots,
     myship01ShadowSlots, fireTypeIVolley},
    {{5.4, 5.4, 3.3, 3.3, 6.3, 6.3, 3.3, 3.3, 6.9, 6.9, 3.3, 3.3}, 310, 0.625, myship02Slots, myship02AuraSlots,
     myship02ShadowSlots, fireTypeIIVolley},
    {{7.0, 7.0, 3.6, 3.6, 7.5, 7.2, 3.6, 3.6, 7.8, 7.8, 3.6, 3.6}, 310, 0.625, myship03Slots, myship03AuraSlots,
     myship03ShadowSlots, fireTypeIIIVolley},
    {{5.8, 5.8, 3.3, 3.3, 6.8, 6.8, 3.3, 3.3, 7.2, 7.2, 3.3, 3.3}, 360, 0.6, myshipZCloseSlots, myshipZAuraSlots,
     myshipZCloseShadowSlots, fireTypeIVolley},
};

void setHitBoxForMode(CMyShip* ship) {
    const bool unlimited = playSession.gameMode == GAME_MODE_UNLIMITED;
    ship->boxLeft = unlimited ? 2 : 4;
    ship->boxRight = unlimited ? 2 : 4;
    ship->boxUp = unlimited ? 3 : 4;
    ship->boxDown = unlimited ? 3 : 4;
}

void setUpAllOptions(CMyShip* ship) {
    for (int i = 0; i < SHIP_OPTION_COUNT; ++i) setupShipOptions(&ship->options[i], i, ship);
}

void applyTypeConstants(CMyShip* ship, int type) {
    const ShipTypeConstants& c = SHIP_TYPES[type];
    ship->speeds = c.speeds;
    ship->lockRadiusBase = c.lockRadiusBase;
    ship->scale = c.scale;
    ship->images = c.images;
    ship->auraImages = c.auraImages;
    ship->shadowImages = c.shadowImages;
    ship->lockReleaseRoutine = c.volley;
    if (type == SHIP_TYPE_Z && playSession.typeZPrimeSelected) {
        ship->scale = 0.625;
        ship->images = myship05Slots;
        ship->auraImages = myship05AuraSlots;
        ship->shadowImages = myship05ShadowSlots;
    }
    if (isDefaultTypeZ(ship)) {
        ship->frameCount = 8;
        ship->framesPerCycle = 8;
        // Level flight (27) is a frame of the banking grid, not of TYPE-Z's
        // 8-frame cycle, and a restart or continue draws the ship before its
        // first update. Taken into the cycle here, the frame is one the
        // sprite has, and the first update still steps (27 + 1) mod 8.
        ship->frame %= ship->framesPerCycle;
        ship->shipDraw = drawTypeZShip;
    }
}

}  // namespace

void noShipOperation(CMyShip*) {}

void CMyShip::update() { updatePlayerShip(this); }

void initPlayerShip(CMyShip* ship, int shipType, InputRecord* input) {
    double keptHeight = std::trunc(ship->height);
    if (keptHeight < 30) keptHeight = 30;
    initMover(ship, myshipTopSlots, 0, 0, 0, 0, SHIP_INIT_ANGLE, SHIP_INIT_ANGULAR_SPEED, 1.0);
    ship->height = keptHeight;

    ship->shipUpdate = runShipFrame;
    ship->shipHit = hitPlayerShip;
    ship->shipDraw = drawPlayerShip;
    // No caller passes another type; one that did would leave the per-type
    // constants and callbacks unset and index the per-type tables out of
    // range, so it flies as TYPE-I.
    if (shipType < SHIP_TYPE_I || shipType > SHIP_TYPE_Z) shipType = SHIP_TYPE_I;
    ship->shipType = static_cast<ShipType>(shipType);
    ship->fireAction = noShipOperation;
    ship->input = input;
    ship->fireCooldown = 0;
    ship->lockRadius = 0;
    ship->lockCount = 0;
    ship->lockShotsInFlight = 0;
    ship->maxLocks = 24;
    for (CMover*& target : ship->lockedTargets) target = nullptr;
    ship->lockedTargetCount = 0;

    // The whole meter starts over but for the break word, which the play
    // resets own.
    const int breakDamageWord = breakMeter.breakDamageWord;
    breakMeter = BreakMeter{};
    breakMeter.breakDamageWord = breakDamageWord;
    world.stage.breakCounter = 1;
    scoreCounters.levelCounter = 1;
    scoreCounters.levelFraction = 0;

    setHitBoxForMode(ship);
    ship->bankH = ship->bankV = 0;
    ship->moveCounterH = ship->moveCounterV = 0;
    ship->bankStepFrames = 3;
    ship->animSpeed = 1;
    ship->x = 360;
    ship->y = 400;
    ship->frameCount = 11;
    ship->framesPerCycle = 1;
    ship->frame = LEVEL_FLIGHT_FRAME;
    ship->breakState = BREAK_OFF;

    setUpAllOptions(ship);
    ship->deployedOptions = 0;
    for (int i = 0; i < SHIP_PATH_LENGTH; ++i) {
        ship->pathX[i] = ship->x;
        ship->pathY[i] = ship->y;
    }
    ship->pathIndex = 0;

    ship->fireRoutine = fireMainShots;
    ship->heldFireRoutine = fireMainShots;
    applyTypeConstants(ship, shipType);

    ship->lockHeld = 0;
    breakMeter.breakGaugeLine = BREAK_GAUGE_LINE_START;
}

void resetShipOptions(CMyShip* ship) {
    ship->x = ship == &world.ship1 ? 290 : 430;
    ship->y = 400;
    if (playSession.gameMode >= GAME_MODE_ORIGINAL && playSession.gameMode <= GAME_MODE_TIME_ATTACK && !playSession.trainingFlag) {
        ship->breakState = BREAK_OFF;
        scoreCounters.levelFraction = 0;
        scoreCounters.levelCounter = 1;
    }
    setUpAllOptions(ship);
    if (ship->breakState == BREAK_ON) ship->maxLocks = breakMeter.breakGauge < breakMeter.breakGaugeLine ? 28 : 32;
}

CMyShip* shipOfPlayer(int player) { return player == 1 ? &world.ship2 : &world.ship1; }

CMyShip* partnerShip(const CMyShip* ship) { return ship == &world.ship1 ? &world.ship2 : &world.ship1; }

int playerOfShip(const CMyShip* ship) { return ship == &world.ship1 ? 0 : 1; }

bool isDefaultTypeZ(const CMyShip* ship) { return ship->shipType == SHIP_TYPE_Z && !playSession.typeZPrimeSelected; }

int shotTypeOfShip(const CMyShip* ship) {
    if (ship->shipType == SHIP_TYPE_Z) return playSession.typeZPrimeSelected ? 4 : 3;
    if (playSession.shipImageVariant == 1 || playSession.shipImageVariant == 2) return ship->shipType + 5;
    return ship->shipType;
}
