#include "platform/clock.hpp"

#include <SDL.h>

#include <ctime>

#include "platform/machine/kit_state.hpp"

namespace {

bool virtualClock() { return kit::headless() && !kit::state().headless.realTime; }

}  // namespace

int getMillisecondCounter() {
    if (virtualClock()) return static_cast<int>(kit::state().virtualMilliseconds);
    // Wraps after 49 days like the counter the game was written for.
    return static_cast<int>(static_cast<Uint32>(SDL_GetTicks64()));
}

void Sleep(int milliseconds) {
    if (milliseconds <= 0) return;
    if (virtualClock())
        kit::state().virtualMilliseconds += static_cast<unsigned int>(milliseconds);
    else
        SDL_Delay(static_cast<Uint32>(milliseconds));
}

LocalDateTime getLocalDateTime() {
    if (kit::headless()) return kit::state().headless.localDateTime;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return {1970, 1, 1, 0, 0, 0};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}
