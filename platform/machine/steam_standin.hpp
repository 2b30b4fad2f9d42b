#pragma once
// Inside platform/ only: the queue through which the local stand-in of the
// achievements and leaderboards service hands back results. A request queues
// its result; SteamAPI_RunCallbacks delivers it, never the request itself.
#include <cstddef>
#include <functional>

namespace steam_standin {

// True between a successful SteamAPI_Init and SteamAPI_Shutdown.
bool isRunning();
// Queues a result for the next SteamAPI_RunCallbacks. False, and dropped,
// while the service is not running.
bool enqueueResult(std::function<void()> deliver);
std::size_t pendingResults();
// Not started, queue empty (a new run of the platform layer).
void reset();

// --- The achievement store ---
constexpr const char* ACHIEVEMENT_FILE = "data\\steam-standin-achievements.dat";
// Reads the names achieved so far from the file (SteamAPI_Init); a missing
// or damaged file gives what it holds of whole, plain names.
void loadAchievementStore();
void clearAchievementStore();

}  // namespace steam_standin
