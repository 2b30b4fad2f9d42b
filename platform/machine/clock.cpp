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

long long getUnixTime() {
    if (!kit::headless()) return static_cast<long long>(std::time(nullptr));
    // Days from the civil date (proleptic Gregorian calendar).
    const LocalDateTime t = kit::state().headless.localDateTime;
    const long long y = t.month <= 2 ? t.year - 1 : t.year;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yearOfEra = y - era * 400;
    const long long m = t.month;
    const long long dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + t.day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const long long days = era * 146097 + dayOfEra - 719468;
    return days * 86400 + t.hour * 3600LL + t.minute * 60LL + t.second;
}
