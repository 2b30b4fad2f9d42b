#pragma once
// Inside the room only: the steps the time-attack sections share.
#include <iterator>

#include "assets/groups/groups.hpp"
#include "core/sim/sim.hpp"

namespace timeattackkit {

// -1, 0 or 1: one draw.
inline int jitter() { return randomUpTo(-4) + 2; }

// A stage group in the background while a player is still in and it is
// not the one loaded last.
inline void loadTimeAttackGroup(int group) {
    // The limit is only kept, so it may follow the load.
    if (loadStageAssetGroup(group) != ASSET_GROUP_REFUSED) asyncLoadLimit = 256;
}

// Every handle of the table deleted and its slot emptied. A table is never
// read past its own end (the stage asks for more slots of some tables than
// they hold).
template <int N>
void deleteImages(int (&slots)[N]) {
    releaseHandleArray(slots, N);
}

}  // namespace timeattackkit
