#pragma once
// Achievements and leaderboards service. There is no online service on this
// platform: a local, offline stand-in keeps its data in files beside the
// game's record files ("data/steam-standin-*.dat"). Results of requests are
// delivered only inside SteamAPI_RunCallbacks, never synchronously.

// True when the service is usable.
bool SteamAPI_Init();
// Delivers queued results in request order; once per main-loop pass.
void SteamAPI_RunCallbacks();
// Ends the service: queued results are dropped, and later calls of any
// service (the exit clean-up of the leaderboard object too) are safe no-ops.
void SteamAPI_Shutdown();

// --- User statistics: achievements ---
// The stand-in keeps the unlocked achievements' names, one a line in the
// order they were first set, in "data/steam-standin-achievements.dat"; it
// reads the file at SteamAPI_Init and rewrites it at every new
// SetAchievement (nothing stores the statistics separately).
class ISteamUserStats {
public:
    // The flag of the name; true while the service runs.
    bool GetAchievement(const char* name, bool* achieved);
    // Marks the name achieved and writes the file; false when the service
    // is down or the name is not a plain "[A-Za-z0-9_]" name of up to 63
    // characters.
    bool SetAchievement(const char* name);
};
// Null unless the service runs.
ISteamUserStats* SteamUserStats();
