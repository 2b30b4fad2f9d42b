/*
 * Holds the kit's one shared state, made on first use, and starts it afresh for a chosen backend.
 */
#include "platform/kit_state.hpp"

#include "platform/headless_backend.hpp"
#include "platform/image_loads.hpp"
#include "platform/steam_standin.hpp"

namespace kit {

State& state() {
    static State s;
    return s;
}

void resetForBackend(Backend backend, const HeadlessOptions& options) {
    // Must come while the old state still stands, since the steps below overwrite it, its backend
    // included.
    if (state().ready) shutdownPlatformLayer();
    State& s = state();
    s = State{};
    s.backend = backend;
    if (backend == Backend::Headless) {
        s.headless = options;
        s.virtualMilliseconds = options.virtualClockStart;
    }
    headless_backend::reset();
    image_loads::reset();
    image_loads::setFinishAtPass(backend == Backend::Headless && !options.realLoadTiming);
    steam_standin::reset();
}

}  // namespace kit
