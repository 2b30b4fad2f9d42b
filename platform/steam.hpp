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
