#include "platform/machine/kit_state.hpp"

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
    image_loads::setFinishAtPass(backend == Backend::Headless && !options.realLoadTiming);
    steam_standin::reset();
}

}  // namespace kit
