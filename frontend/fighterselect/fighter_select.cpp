// The fighter select's spawn, choice and hand-over into play.
#include "assets/groups/groups.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/world/world.hpp"
#include "frontend/continue/continue.hpp"
#include "frontend/fighterselect/fighterselect.hpp"
#include "frontend/frontend.hpp"
#include "platform/loading.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"

namespace {

constexpr int CHOICE_FRAMES = 600;
constexpr double FULL_PROGRESS = 100.0;

// The partner is playing, offered a continue or joining: its type is taken.
bool partnerHoldsType(const CMyShip* ship) {
    // Players are numbered 0 and 1, so 1 minus the own number is the partner.
    const int s = playSession.joinStates[1 - playerOfShip(ship)];
    return s == JOIN_PLAYING || s == JOIN_CONTINUE_OFFERED || s == JOIN_JOINING;
}

// One step right or left over the partner's type; a step that would land
// outside falls back past it, so the cursor may stay where it was.
int stepType(const CMyShip* ship, const InputRecord& input, int highest) {
    // Right wins when both directions are held. With highest 2 and the partner on 1, a step right
    // from 0 lands on 2. With the partner on 2, a step right from 1 goes to 2, then 3, and falls
    // back to 1.
    int type = ship->shipType;
    const bool taken = partnerHoldsType(ship);
    const int partnerType = partnerShip(ship)->shipType;
    if ((input.current & INPUT_RIGHT) != 0) {
        if (type < highest) {
            type += 1;
            if (taken && type == partnerType) type += 1;
            if (type > highest) type -= 2;
        }
    } else if ((input.current & INPUT_LEFT) != 0) {
        if (type > 0) {
            type -= 1;
            if (taken && type == partnerType) type -= 1;
            if (type < 0) type += 2;
        }
    }
    return type;
}

// Matches the ship as well as the callback, since both players may have a panel open at once.
bool hasFighterSelect(const CMyShip* ship) {
    for (const CMover& record : world.overlayMenuPool)
        if (record.state == MOVER_LIVE && record.onUpdate == updateFighterSelect && record.aimShip == ship) return true;
    return false;
}

}  // namespace

void spawnFighterSelect(int player) {
    // Nothing is queued when the pause menu is open or the pool is full. The player stays without
    // a panel until retryFighterSelects finds them still joining.
    if (menuChoices.pauseMenuOpen) return;
    CMover* select = allocateFromPool(false, world, world.overlayMenuPool);
    if (select == nullptr) return;
    initMover(select, nullptr, 0, 410, 0, 0, 1.570796327, 0.034906585, 1.0);
    CMyShip* ship = shipOfPlayer(player);
    select->aimShip = ship;
    select->x = player == 1 ? 390 : 180;
    select->onUpdate = updateFighterSelect;
    select->onDraw = drawFighterSelect;
    // The ship is in play's hands again only after the choice, through restartPlayerShip; until
    // then its update, drawing and hit callbacks do nothing.
    ship->shipUpdate = noShipOperation;
    ship->shipDraw = noShipOperation;
    ship->shipHit = noShipOperation;
    ship->shipType = SHIP_TYPE_I;
    // Partners never start on the same type.
    if (partnerHoldsType(ship) && partnerShip(ship)->shipType == SHIP_TYPE_I) ship->shipType = SHIP_TYPE_II;
    countJoinInScore();
    select->pattern = 0;
    playScene.menuOverPlay = 1;
    playSession.midGameJoinFlag = 1;
}

void updateFighterSelect(CMover* select) {
    // Returning before the age step stops the countdown too, so a pause costs no choosing time.
    if (menuChoices.pauseMenuOpen) return;
    select->age += 1;
    const int highest = unlockProgressPercent() == FULL_PROGRESS ? SHIP_TYPE_Z : SHIP_TYPE_III;
    CMyShip* ship = select->aimShip;
    const InputRecord& input = *ship->input;
    if (select->pattern == 0) {
        if (noButtonHeld(&input)) {
            const int type = stepType(ship, input, highest);
            if (type != ship->shipType) {
                // Written straight to the ship, so the partner's panel sees the new type as taken
                // at once.
                ship->shipType = static_cast<ShipType>(type);
                playCursorMoveSound();
            }
        }
        // A held decide counts, so a decide held since the start press
        // chooses at once.
        if ((input.current & static_cast<std::uint32_t>(input.decideMask)) != 0 || select->age > CHOICE_FRAMES) {
            // From here the type is fixed and its images are asked for once. When time runs out,
            // the type under the cursor is the choice.
            select->pattern = 1;
            loadShipAssetGroup(ship->shipType);
        }
    }
    if (select->pattern == 1) {
        // Tested from the deciding update on, so with nothing left to load the ship starts on that
        // same frame. Otherwise the panel stays up and asks again each update.
        if (countPendingLoads() != 0) return;
        playDecideSound();
        select->release();
        releaseContinueImages();
        restartPlayerShip(ship, false);
    }
}

// Safe to repeat: a player who already has a live panel is skipped.
void retryFighterSelects() {
    if (world.scene != inGameScene || menuChoices.pauseMenuOpen) return;
    for (int player = 0; player < 2; ++player)
        if (playSession.joinStates[player] == JOIN_JOINING && !hasFighterSelect(shipOfPlayer(player)))
            spawnFighterSelect(player);
}
