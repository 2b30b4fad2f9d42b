/*
 * Steers a ship by setting direction bits and follows one boss wreck at a time. The watch lives in
 * file-wide pointers: watchWreck fills them, steerToWreckStar flies by them, and noteWreckEnd
 * reads the sub-items' last positions once the hub is no longer live. While a hub is set
 * watchWreck returns at once, so noteWreckEnd or forgetWreck has to drop it before another wreck
 * can be found.
 */
#include "tools/autopilot/autopilot.hpp"

#include <cmath>

#include "bosses/bosses.hpp"
#include "core/input/input.hpp"
#include "core/world/world.hpp"
#include "player/ship/ship.hpp"

namespace {

CMover* watchedHub = nullptr;
// Means something only while watchedHub is set, as dropping the watch leaves these pointers in
// place.
CMover* watchedItems[WRECK_LINKS] = {};

}  // namespace

void pressToward(InputRecord& in, const CMover* ship, double x, double y) {
    if (x < ship->x - 4) in.current |= INPUT_LEFT;
    if (x > ship->x + 4) in.current |= INPUT_RIGHT;
    if (y < ship->y - 4) in.current |= INPUT_UP;
    if (y > ship->y + 4) in.current |= INPUT_DOWN;
}

// The sub-item a released wreck lost to the ship: the one it stood on.
void noteWreckEnd(const CMyShip* ship, int& taken) {
    if (watchedHub == nullptr || watchedHub->state == MOVER_LIVE) return;
    for (const CMover* item : watchedItems)
        if (item != nullptr && std::fabs(item->x - ship->x) <= 40 && std::fabs(item->y - ship->y) <= 40)
            taken = item->frame;
    watchedHub = nullptr;
}

void watchWreck() {
    if (watchedHub != nullptr) return;
    for (CMover& hub : world.wreckPool) {
        if (hub.state != MOVER_LIVE || hub.onUpdate != updateBossWreck) continue;
        watchedHub = &hub;
        for (int i = 0; i < WRECK_LINKS; ++i) watchedItems[i] = hub.children[i];
    }
}

void forgetWreck() { watchedHub = nullptr; }

bool steerToWreckStar(InputRecord& in, const CMyShip* ship) {
    if (watchedHub == nullptr || watchedItems[WRECK_LINK_STAR] == nullptr) return false;
    const CMover* star = watchedItems[WRECK_LINK_STAR];
    if (watchedHub->age < 90) pressToward(in, ship, star->x, 420);
    else pressToward(in, ship, star->x, star->y);
    return true;
}
