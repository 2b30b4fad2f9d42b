#include "platform/machine/steam_standin.hpp"

#include <deque>
#include <utility>

#include "platform/machine/kit_state.hpp"
#include "platform/machine/steam_boards.hpp"
#include "platform/machine/steam_calls.hpp"
#include "platform/steam.hpp"

namespace steam_standin {

namespace {

bool running = false;
std::deque<std::function<void()>>& queue() {
    static std::deque<std::function<void()>> q;
    return q;
}

}  // namespace

bool isRunning() { return running; }

bool enqueueResult(std::function<void()> deliver) {
    if (!running || !deliver) return false;
    queue().push_back(std::move(deliver));
    return true;
}

std::size_t pendingResults() { return queue().size(); }

void reset() {
    running = false;
    queue().clear();
    steam_calls::clear();
    steam_boards::close();
    clearAchievementStore();
}

}  // namespace steam_standin

bool SteamAPI_Init() {
    // Headless runs have the service only when asked: it changes what the
    // game does, so a recording and its check must agree on it.
    const bool available = !kit::headless() || kit::state().headless.steamAvailable;
    steam_standin::reset();
    if (available) {
        steam_standin::running = true;
        steam_boards::open();
        steam_standin::loadAchievementStore();
    }
    return available;
}

void SteamAPI_RunCallbacks() {
    using namespace steam_standin;
    // Only what was queued before this call: a result that asks for more
    // gets its answer on the next pass, as from a real service.
    std::size_t due = queue().size();
    while (due > 0 && running && !queue().empty()) {
        std::function<void()> deliver = std::move(queue().front());
        queue().pop_front();
        --due;
        deliver();
    }
}

void SteamAPI_Shutdown() { steam_standin::reset(); }
