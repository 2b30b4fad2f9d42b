// Losing a ship: the hit, the death sequence, re-entry with invulnerability,
// the continue and game-over paths; and the stage-end fly-out and sink.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/services/services.hpp"
#include "core/world/world.hpp"
#include "platform/loading.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/weapons/weapons.hpp"

namespace {

// Drives a ship from being hit to flying again by swapping its shipUpdate, shipHit and shipDraw
// callbacks; the installed update function is the state. A hit installs the death sequence, which
// ends either in re-entry or in the continue offer. Re-entry wraps the invulnerable frame, which
// puts the normal callbacks back once its count runs out. The field pattern is the frame counter
// of both the death and the blinking, so a change of state has to set it too. The stage-end
// fly-out and sink are separate updates that bypass the field limits.
constexpr int INVULNERABLE_END = 256;
constexpr int DEATH_SINK_FRAME = 80;
constexpr int DEATH_END_FRAME = 100;
constexpr double OFF_FIELD_Y = 580;

// The draw the ship flies with when it is neither dead nor blinking.
ShipCallback flyingDraw(const CMyShip* ship) { return isDefaultTypeZ(ship) ? drawTypeZShip : drawPlayerShip; }

// Runs at the moment of the hit, before the death sequence takes a ship off the stock, so a stock
// of 0 already means the last ship. With two players the screen is needed only if both stocks are
// 0 and the partner is dying too.
void prepareContinueScreen(const CMyShip* ship) {
    const int player = playerOfShip(ship);
    bool prepare;
    if (areBothPlayersPlaying())
        prepare = playSession.playerStock[0] == 0 && playSession.playerStock[1] == 0 && isShipInDeathSequence(partnerShip(ship));
    else
        prepare = playSession.playerStock[player] == 0;
    if (prepare) {
        setAsyncLoading(1);
        loadScreenAssetGroup(13);
    }
}

// The last ship is gone: a continue countdown when someone else is or was
// in the game, the game-over menu when this player was alone.
void offerContinue(CMyShip* ship) {
    const int player = playerOfShip(ship);
    playSession.joinStates[player] = JOIN_CONTINUE_OFFERED;
    if (continueUsesCountdown(player)) {
        spawnContinueCountdown(player);
        setAsyncLoading(1);
        loadScreenAssetGroup(14);
    } else {
        spawnGameOverMenu(ship, false);
    }
}

// Fly-out and sink share everything but the change of vy.
void runShipExit(CMyShip* ship) {
    ship->y += ship->vy;
    shiftShipTrail(ship);
    // The path is a ring buffer: pathIndex is the next slot to write and wraps from
    // SHIP_PATH_LENGTH - 1 to 0. A held lock skips the recording, and the flag is cleared below so
    // that later exit frames record again.
    if (!ship->lockHeld) {
        ship->pathX[ship->pathIndex] = ship->x;
        ship->pathY[ship->pathIndex] = ship->y;
        ship->pathIndex = (ship->pathIndex + 1) % SHIP_PATH_LENGTH;
    }
    if (isDefaultTypeZ(ship)) animateTypeZ(ship);
    ship->lockHeld = 0;
    ship->lockRadius = 0;
}

}  // namespace

void hitPlayerShip(CMyShip* ship) {
    if (world.screen == demoStageScript) return;
    // A ship lost in the stage forfeits its no-miss bonus, in every mode.
    stageProgress.noMissFlag = 0;
    playNumberedSoundEffect(50, 2);
    spawnBlast(5, 19, ship->x, ship->y, 0.5);
    spawnBlast(5, 19, ship->x, ship->y, 1.0);
    spawnBlast(5, 19, ship->x, ship->y, 1.5);
    spawnLightFlash(ship->x, ship->y);
    // Drops the pointers to the locked enemies together with both counts, so the dying ship keeps
    // no target.
    ship->lockCount = 0;
    for (CMover*& target : ship->lockedTargets) target = nullptr;
    ship->lockedTargetCount = 0;
    ship->breakState = BREAK_OFF;
    partnerShip(ship)->breakState = BREAK_OFF;
    // A range test, so it depends on the order of the game mode constants. The counter keeps 70
    // percent, cut to an integer: 150 becomes 105, and 1 becomes 0 and is lifted back to 1.
    if (playSession.gameMode >= GAME_MODE_ORIGINAL && playSession.gameMode <= GAME_MODE_TIME_ATTACK) {
        scoreCounters.levelCounter = static_cast<int>(scoreCounters.levelCounter * 0.7);
        if (scoreCounters.levelCounter < 1) scoreCounters.levelCounter = 1;
    }
    ship->shipUpdate = runShipDeathSequence;
    // Further hits do nothing from here on. Re-entry relies on this as well, since the death
    // sequence does not set shipHit when it hands over.
    ship->shipHit = noShipOperation;
    ship->shipDraw = noShipOperation;
    ship->pattern = 0;
    ship->lockRadius = 0;
    ship->vx = 0;
    ship->vy = 0;
    for (int i = 0; i < ship->deployedOptions; ++i) ship->options[i].optionUpdate = optionFallBack;
    // BOOST resets the gauge as well as its line; ORIGINAL and UNLIMITED reset only the line and
    // leave the gauge for the ship's return.
    if (playSession.gameMode == GAME_MODE_BOOST) {
        breakMeter.breakGauge = BREAK_GAUGE_LINE_START;
        breakMeter.breakGaugeLine = BREAK_GAUGE_LINE_START;
    } else if (playSession.gameMode == GAME_MODE_ORIGINAL || playSession.gameMode == GAME_MODE_UNLIMITED) {
        breakMeter.breakGaugeLine = BREAK_GAUGE_LINE_START;
    }
    prepareContinueScreen(ship);
}

void runShipDeathSequence(CMyShip* ship) {
    ship->pattern += 1;
    // The wreck stands still while animation and the level rules go on.
    if (ship->pattern < DEATH_END_FRAME) ship->update();
    // Set after update(), so it overrides whatever that call did to y. From frame 80 on the ship
    // and its deployed options wait below the field.
    if (ship->pattern >= DEATH_SINK_FRAME) {
        ship->y = OFF_FIELD_Y;
        for (int i = 0; i < ship->deployedOptions; ++i) ship->options[i].y = OFF_FIELD_Y;
    }
    // The outcome falls on frame 101; frame 100 neither updates nor decides.
    if (ship->pattern > DEATH_END_FRAME) {
        const int player = playerOfShip(ship);
        // A stock of 1 becomes 0 and the ship returns; a stock of 0 becomes -1 and leads to the
        // continue offer. TIME ATTACK leaves the stock untouched.
        if (playSession.gameMode != GAME_MODE_TIME_ATTACK) playSession.playerStock[player] -= 1;
        if (playSession.playerStock[player] >= 0) {
            ship->shipDraw = drawBlinkingShip;
            ship->shipUpdate = runReenteringShipFrame;
            ship->pattern = 0;
            ship->age = 0;
            if (playSession.gameMode == GAME_MODE_ORIGINAL || playSession.gameMode == GAME_MODE_UNLIMITED) updateBreakGauge(ship, 1152);
        } else {
            offerContinue(ship);
        }
    }
    if (!areBothPlayersPlaying()) {
        world.ship1.lockShotsInFlight = 0;
        world.ship2.lockShotsInFlight = 0;
    }
}

void runReenteringShipFrame(CMyShip* ship) {
    runInvulnerableShipFrame(ship);
    if (ship->age < 30) {
        // Rises from 535 to about 385 (age / 18 is a real division).
        ship->y = 535 - std::sin(ship->age / 18.0) * 150;
        // Fills the whole path with the current position, so no point from before the death
        // survives.
        for (int i = 0; i < SHIP_PATH_LENGTH; ++i) {
            ship->pathX[i] = ship->x;
            ship->pathY[i] = ship->y;
        }
    }
}

void startShipInvulnerability(CMyShip* ship, int n) {
    ship->shipDraw = drawBlinkingShip;
    ship->shipUpdate = runInvulnerableShipFrame;
    ship->shipHit = noShipOperation;
    // With n = 60 the count starts at 195, and the frames that read 195 to 255 are protected; the
    // next one restores normal flight.
    ship->pattern = 255 - n;
    CMyShip* partner = partnerShip(ship);
    // A dying partner is left out, because replacing its shipUpdate would break off its death
    // sequence.
    if (areBothPlayersPlaying() && !isShipInDeathSequence(partner)) {
        partner->shipDraw = drawBlinkingShip;
        partner->shipUpdate = runInvulnerableShipFrame;
        partner->shipHit = noShipOperation;
        partner->pattern = ship->pattern;
    }
}

void runInvulnerableShipFrame(CMyShip* ship) {
    // The count is tested before it is raised, so a start at 0 gives 256 protected frames. The
    // frame that restores the callbacks still runs runShipFrame below, so no movement is lost.
    if (ship->pattern < INVULNERABLE_END) {
        ship->shipHit = noShipOperation;
    } else {
        ship->shipUpdate = runShipFrame;
        ship->shipHit = hitPlayerShip;
        ship->shipDraw = flyingDraw(ship);
    }
    ship->pattern += 1;
    runShipFrame(ship);
}

bool isShipInDeathSequence(const CMyShip* ship) { return ship->shipUpdate == runShipDeathSequence; }

void runShipFlyOut(CMyShip* ship) {
    ship->age += 1;
    // Upward speed builds up each frame, about five times more slowly from stage 5 on. From rest,
    // 60 frames climb about 93 pixels at 0.051 but only about 18 at 0.01.
    ship->vy -= stageProgress.stageNumber >= 5 ? 0.01 : 0.051;
    runShipExit(ship);
}

void runShipSink(CMyShip* ship) {
    ship->age += 1;
    ship->vy += 0.041;
    runShipExit(ship);
}
