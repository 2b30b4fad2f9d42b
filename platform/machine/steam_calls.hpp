#pragma once
// Inside platform/ only: the call handles of the service stand-in and the
// registrations of the call results waiting for them.
#include <cstddef>
#include <cstdint>

#include "platform/machine/steam_standin.hpp"
#include "platform/steam.hpp"

namespace steam_calls {

// A new non-zero call handle.
SteamAPICall_t newCall();
// Hands a result to the target registered for the call with that kind,
// removing the registration; nothing when none is.
void deliver(SteamAPICall_t call, int callbackId, const void* result, bool ioFailure);
std::size_t registrations();
// Forgets every registration (the service stopped).
void clear();

// Queues `result` (copied) for the target registered for the call at the
// next SteamAPI_RunCallbacks. False while the service is not running.
template <class Result>
bool answer(SteamAPICall_t call, const Result& result, bool ioFailure) {
    return steam_standin::enqueueResult([call, result, ioFailure] { deliver(call, Result::CALLBACK_ID, &result, ioFailure); });
}

}  // namespace steam_calls
