// The service's interface accessors: objects only while the stand-in runs.
#include "platform/machine/steam_standin.hpp"
#include "platform/steam.hpp"

namespace {
ISteamUserStats userStats;
ISteamFriends friends;
ISteamUser user;
}  // namespace

ISteamUserStats* SteamUserStats() { return steam_standin::isRunning() ? &userStats : nullptr; }
ISteamFriends* SteamFriends() { return steam_standin::isRunning() ? &friends : nullptr; }
ISteamUser* SteamUser() { return steam_standin::isRunning() ? &user : nullptr; }
