// The game panel's images of the current game mode, for the draws.
#include "assets/groups/groups.hpp"
#include "core/services/services.hpp"

namespace {

// BOOST, ORIGINAL, UNLIMITED, TIME ATTACK; anything else reads as BOOST.
int modeIndex() { return playSession.gameMode >= GAME_MODE_BOOST && playSession.gameMode <= GAME_MODE_TIME_ATTACK ? playSession.gameMode : 0; }

}  // namespace

// The table is indexed by the game mode number, so its order must follow modes 0 to 3. The pointer
// leads to global slots and outlives the call, but belongs to the mode it was taken in; fetch it
// again after a mode change.
int* lockShutterImages() {
    int* const byMode[4] = {lockShutterSSlots, lockShutterOSlots, lockShutterUSlots, lockShutterTASlots};
    return byMode[modeIndex()];
}

int* lockShutterSecondImages() {
    int* const byMode[4] = {lockShutterSSecondSlots, lockShutterOSecondSlots, lockShutterUSecondSlots,
                            lockShutterTASecondSlots};
    return byMode[modeIndex()];
}

int* outCoverImages() {
    int* const byMode[4] = {outCoverSSlots, outCoverOSlots, outCoverUSlots, outCoverTASlots};
    return byMode[modeIndex()];
}

// Mode 1 takes the name without a mode word: the order is Easy, plain, Hard, TimeAttack.
int* sideShutterLeftImages() {
    int* const byMode[4] = {sideShutterEasyLSlots, sideShutterLSlots, sideShutterHardLSlots,
                            sideShutterTimeAttackLSlots};
    return byMode[modeIndex()];
}

// Same order as the left halves, or the two sides would show different modes.
int* sideShutterRightImages() {
    int* const byMode[4] = {sideShutterEasyRSlots, sideShutterRSlots, sideShutterHardRSlots,
                            sideShutterTimeAttackRSlots};
    return byMode[modeIndex()];
}
