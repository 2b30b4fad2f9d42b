#include "platform/machine/kit_state.hpp"

#include <algorithm>

#include "platform/machine/headless_backend.hpp"
#include "platform/images/image_loads.hpp"
#include "platform/sound/sound_output.hpp"
#include "platform/machine/steam_standin.hpp"

namespace kit {

State& state() {
    static State s;
    return s;
}

void resetForBackend(Backend backend, const HeadlessOptions& options) {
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
    sound_output::reset();
    const bool fixedLoads = backend == Backend::Headless && !options.realLoadTiming;
    image_loads::setLatencyPasses(fixedLoads ? std::max(1, options.loadLatencyPasses) : 0);
    steam_standin::reset();
}

}  // namespace kit
