/*
 * Gives out call handles and maps each awaited handle to its one target, from registration until
 * the result is delivered, the target unregisters or clear runs.
 */
#include "platform/machine/steam_calls.hpp"

#include <map>

namespace steam_calls {

namespace {

SteamAPICall_t lastCall = 0;
// Never destroyed: call results of static objects unregister at exit, after
// the statics of this file would be gone.
std::map<SteamAPICall_t, SteamCallTarget*>& targets() {
    static auto* t = new std::map<SteamAPICall_t, SteamCallTarget*>;
    return *t;
}

}  // namespace

SteamAPICall_t newCall() {
    lastCall += 1;
    // Skips 0 after a wrap, because 0 means no call.
    if (lastCall == 0) lastCall = 1;
    return lastCall;
}

void deliver(SteamAPICall_t call, int callbackId, const void* result, bool ioFailure) {
    const auto at = targets().find(call);
    if (at == targets().end() || at->second->callbackId != callbackId) return;
    SteamCallTarget* target = at->second;
    // Removed before the target runs, so that it can register for another call from inside its
    // deliver.
    targets().erase(at);
    target->deliver(target->object, result, ioFailure);
}

std::size_t registrations() { return targets().size(); }

void clear() { targets().clear(); }

}  // namespace steam_calls

void SteamAPI_RegisterCallResult(SteamCallTarget* target, SteamAPICall_t call) {
    if (target == nullptr || call == 0) return;
    steam_calls::targets()[call] = target;
}

void SteamAPI_UnregisterCallResult(SteamCallTarget* target, SteamAPICall_t call) {
    const auto at = steam_calls::targets().find(call);
    // A target that has since been replaced for this call must not remove its successor.
    if (at != steam_calls::targets().end() && at->second == target) steam_calls::targets().erase(at);
}
