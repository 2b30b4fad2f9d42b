// The ship page of the select and its closing: each choosing player moves a
// cursor over the 2 x 2 grid (TYPE-I, TYPE-II / TYPE-III, TYPE-Z), decides,
// and the screen hands the choices on and starts the demonstration.
#include "assets/groups/groups.hpp"
#include "core/input/input.hpp"
#include "core/world/world.hpp"
#include "frontend/demo/demo.hpp"
#include "frontend/select/select.hpp"
#include "platform/platform.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"

namespace {

constexpr int IGNORED_FRAMES = 15;
constexpr int CLOSING_FRAMES = 30;
constexpr int TUTORIAL_GROUP = 8;
constexpr double HEIGHT_STEP = 8.0;

// Tests the buttons held now, not fresh presses.
bool holds(const InputRecord& input, int mask) { return (input.current & static_cast<std::uint32_t>(mask)) != 0; }

// Join state 0 or 1: not in this game.
bool isAway(int player) {
    const int state = playSession.joinStates[player];
    return state == JOIN_OUT || state == JOIN_ABSENT;
}

CMyShip& shipOf(int player) { return player == 0 ? world.ship1 : world.ship2; }

// One computation of the progress, with its side effect on TYPE-Z'.
double progressNow() { return unlockProgressPercent(); }

// One player's turn on the grid: c is the player's cursor, o the other's.
// Returns whether the player decides this frame.
bool takeShipInput(CMover* select, int player, int& c, int o, bool decided) {
    InputRecord& input = inputRecords[player];
    const int before = c;
    // On TYPE-Z the third play button picks TYPE-Z'; on other cells the second and third pick
    // image variant 1 or 2. Both are rewritten each frame, so the buttons count only while they
    // are held.
    if (c == 3) playSession.typeZPrimeSelected = holds(input, input.playButton3) ? 1 : 0;
    else if (holds(input, input.playButton2)) playSession.shipImageVariant = 1;
    else if (holds(input, input.playButton3)) playSession.shipImageVariant = 2;
    else playSession.shipImageVariant = 0;
    if (!noButtonHeld(&input)) {
        // At most one step: every direction has at most one target on the grid.
        if ((input.current & INPUT_DOWN) != 0) {
            // Down adds a row: 0 to 2, 1 to 3. While TYPE-Z is hidden, 1 leads to the centred
            // third cell, 2, instead.
            if (c < 2) {
                c += 2;
                if (c == 3 && progressNow() < TYPE_Z_SHOWN_PROGRESS) c = 2;
            }
        } else if ((input.current & INPUT_UP) != 0) {
            if (c > 1) {
                c -= 2;
                // With three cells the upper two both lie above cell 2, so if the other cursor is
                // on 0 the move goes to 1 rather than being lost.
                if (progressNow() < TYPE_Z_SHOWN_PROGRESS && c == o) c = 1;
            }
        } else if ((input.current & INPUT_LEFT) != 0) {
            if (c % 2 == 1) c -= 1;
        } else if ((input.current & INPUT_RIGHT) != 0) {
            if (c % 2 == 0) {
                c += 1;
                if (c == 3 && progressNow() < TYPE_Z_SHOWN_PROGRESS) c = before;
            }
        }
    }
    // Two players may not stand on the same cell: with the other on 1, a step right from 0 is
    // taken back. This comes before the comparison below, so a blocked step makes no sound and
    // does not restart the growth.
    if (playSession.joinStates[0] >= JOIN_JOINING && playSession.joinStates[1] >= JOIN_JOINING && c == o) c = before;
    if (c != before) {
        playCursorMoveSound();
        input.repeatDelay = 10;
        select->height = 0.0;
    }
    if (holds(input, input.decideMask)) {
        // The progress is computed before the cell is tested, so its clearing of a locked TYPE-Z'
        // happens on every decide, whichever cell the cursor is on.
        const bool locked = progressNow() < TYPE_Z_UNLOCKED_PROGRESS && c == 3;
        // Only ever set here, never cleared, so a decision forced by the time limit passes through
        // unchanged.
        if (!locked) decided = true;
    }
    return decided;
}

// Binds the ship to the player's own input record and starts the loading for the chosen type. The
// new join state ends this player's input, since updateShipPage only serves players in
// JOIN_JOINING.
void decideShip(int player, int c, double& countdown) {
    CMyShip& ship = shipOf(player);
    initPlayerShip(&ship, c, &inputRecords[player]);
    playDecideSound();
    asyncLoadLimit = 256;
    setAsyncLoading(1);
    loadScreenAssetGroup(TUTORIAL_GROUP);
    setAsyncLoading(1);
    loadShipImages(c);
    setAsyncLoading(0);
    playSession.joinStates[player] = JOIN_SHIP_CHOSEN;
    countdown = SELECT_LEAVE_FRAMES;
}

}  // namespace

// Copies both cursors and countdowns out of the object, serves the players in turn and writes them
// back at the end. Each player has a countdown of his own, and the page closes only when both have
// run out.
void updateShipPage(CMover* select) {
    int cursor[2] = {static_cast<int>(select->vy), static_cast<int>(select->vx)};
    double countdown[2] = {select->frictionY, select->frictionX};
    bool decided[2] = {false, false};
    select->height += HEIGHT_STEP;
    select->age += 1;
    if (select->age < IGNORED_FRAMES) return;

    if (select->age >= SELECT_TIME_LIMIT) {
        for (int player = 0; player < 2; ++player) {
            if (playSession.joinStates[player] != JOIN_JOINING) continue;
            decided[player] = true;
            // A locked TYPE-Z cannot be taken by running out of time: the cursor goes to cell 0,
            // or to 1 when the other cursor is on 0.
            if (progressNow() < TYPE_Z_UNLOCKED_PROGRESS && cursor[player] == 3)
                cursor[player] = cursor[1 - player] == 0 ? 1 : 0;
        }
    }
    for (int player = 0; player < 2; ++player) {
        if (playSession.joinStates[player] != JOIN_JOINING) continue;
        // A reference, so that a move made by the first player is already seen as the other cursor
        // when the second is served.
        int& c = cursor[player];
        decided[player] = takeShipInput(select, player, c, cursor[1 - player], decided[player]);
        // A player out of the game has his cursor parked off the other's.
        if (isAway(0)) cursor[0] = cursor[1] == 0 ? 1 : 0;
        if (isAway(1)) cursor[1] = cursor[0] != 1 ? 1 : 0;
        if (decided[player]) decideShip(player, c, countdown[player]);
    }
    // Runs on the deciding frame too, so a countdown set to 45 is stored as 44.
    for (double& t : countdown)
        if (t > 0) t -= 1;

    const auto doneOrAway = [](int s) { return s == JOIN_SHIP_CHOSEN || s == JOIN_OUT || s == JOIN_ABSENT; };
    const int s0 = playSession.joinStates[0];
    const int s1 = playSession.joinStates[1];
    // Nobody may still be choosing and at least one ship must be chosen; without the second half,
    // two absent players would count as finished.
    if (doneOrAway(s0) && doneOrAway(s1) && (s0 == JOIN_SHIP_CHOSEN || s1 == JOIN_SHIP_CHOSEN)) {
        if (countdown[0] <= 0 && countdown[1] <= 0) {
            select->onUpdate = updateShipSelectClosing;
            int statsKind = 4;
            // The lineup read here was stored by the block below on earlier frames: that block
            // runs from the last decision on, 44 frames before the countdown reaches 0. Kind 4
            // stands for two players, otherwise it is the single player's ship type.
            if (playSession.playerLineup != 2)
                statsKind = s0 == JOIN_SHIP_CHOSEN ? world.ship1.shipType : world.ship2.shipType;
            copyPlayerStats(statsKind);
            select->alpha = 0;
            select->age = 0;
        }
        // Lineup 0 is the first player alone, 1 the second alone, 2 both. With one player, the
        // other's entry in chosenShipTypes keeps its old value.
        if (s0 == JOIN_SHIP_CHOSEN && s1 == JOIN_SHIP_CHOSEN) {
            playSession.playerLineup = 2;
            playSession.chosenShipTypes = {world.ship1.shipType, world.ship2.shipType};
        } else if (s0 == JOIN_SHIP_CHOSEN) {
            playSession.playerLineup = 0;
            playSession.chosenShipTypes[0] = world.ship1.shipType;
        } else {
            playSession.playerLineup = 1;
            playSession.chosenShipTypes[1] = world.ship2.shipType;
        }
    }
    select->vy = cursor[0];
    select->vx = cursor[1];
    select->frictionY = countdown[0];
    select->frictionX = countdown[1];
}

void updateShipSelectClosing(CMover* select) {
    select->age += 1;
    // Settles the join states on the first closing frame: chosen players are playing, and those
    // still out can no longer join. Later passes leave these results as they are.
    for (int& state : playSession.joinStates) {
        if (state == JOIN_OUT) state = JOIN_ABSENT;
        else if (state == JOIN_SHIP_CHOSEN) state = JOIN_PLAYING;
    }
    // The closing ends on its 31st frame; the side frames have met after 16.
    if (select->age <= CLOSING_FRAMES) return;
    // The object goes first, then the images it was drawing, and the demonstration starts last,
    // when the select no longer holds anything.
    select->release();
    releaseShipSelectImages();
    releaseShipSelectDetailImages();
    startModeDemonstration();
}
