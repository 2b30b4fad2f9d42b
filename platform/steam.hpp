#pragma once
// Achievements and leaderboards service. There is no online service on this
// platform: a local, offline stand-in keeps its data in files beside the
// game's record files ("data/steam-standin-*.dat"). Results of requests are
// delivered only inside SteamAPI_RunCallbacks, never synchronously.
#include <cstdint>

// True when the service is usable.
bool SteamAPI_Init();
// Delivers queued results in request order; once per main-loop pass.
void SteamAPI_RunCallbacks();
// Ends the service: queued results are dropped, and later calls of any
// service (the exit clean-up of the leaderboard object too) are safe no-ops.
void SteamAPI_Shutdown();

// --- Call results ---
// A request that answers later returns a call handle (0: no call was made).
// Its result reaches the object registered for that handle, inside
// SteamAPI_RunCallbacks; a result nobody is registered for is dropped.

using SteamAPICall_t = std::uint64_t;

// What a call result registers: the object and how to hand it a result.
struct SteamCallTarget {
    void* object;
    int callbackId;  // the kind of result it takes
    void (*deliver)(void* object, const void* result, bool ioFailure);
};
void SteamAPI_RegisterCallResult(SteamCallTarget* target, SteamAPICall_t call);
// Safe for a call that already answered, and after SteamAPI_Shutdown.
void SteamAPI_UnregisterCallResult(SteamCallTarget* target, SteamAPICall_t call);

// One pending call of an object: Set binds a call to a member handler
// (Result::CALLBACK_ID names the kind); the handler runs once, and the call
// result is free again when it does. Not copyable: the service holds its address.
template <class Owner, class Result>
class CCallResult {
public:
    using Handler = void (Owner::*)(Result* result, bool ioFailure);
    CCallResult() = default;
    CCallResult(const CCallResult&) = delete;
    CCallResult& operator=(const CCallResult&) = delete;
    ~CCallResult() { Cancel(); }

    void Set(SteamAPICall_t call, Owner* owner, Handler handler) {
        Cancel();
        if (call == 0) return;
        call_ = call;
        owner_ = owner;
        handler_ = handler;
        target_ = {this, Result::CALLBACK_ID, &deliverTo};
        SteamAPI_RegisterCallResult(&target_, call);
    }
    void Cancel() {
        if (call_ != 0) SteamAPI_UnregisterCallResult(&target_, call_);
        call_ = 0;
    }
    bool IsActive() const { return call_ != 0; }
    static constexpr int callbackId() { return Result::CALLBACK_ID; }

private:
    static void deliverTo(void* self, const void* result, bool ioFailure) {
        auto* me = static_cast<CCallResult*>(self);
        me->call_ = 0;
        Result copy = *static_cast<const Result*>(result);
        (me->owner_->*me->handler_)(&copy, ioFailure);
    }

    SteamAPICall_t call_ = 0;
    Owner* owner_ = nullptr;
    Handler handler_ = nullptr;
    SteamCallTarget target_{};
};

// --- Users ---
class CSteamID {
public:
    constexpr CSteamID() = default;
    constexpr explicit CSteamID(std::uint64_t id) : id_(id) {}
    constexpr std::uint64_t ConvertToUint64() const { return id_; }
    // The account number: the low 32 bits.
    constexpr std::uint32_t GetAccountID() const { return static_cast<std::uint32_t>(id_); }
    constexpr bool operator==(const CSteamID&) const = default;

private:
    std::uint64_t id_ = 0;  // 0: the empty id
};

class ISteamUser {
public:
    CSteamID GetSteamID();
};
class ISteamFriends {
public:
    // The local user's display name; never null.
    const char* GetPersonaName();
    // A user's display name ("" for one the service does not know); never null.
    const char* GetFriendPersonaName(CSteamID user);
};
class ISteamUserStats;
// The interfaces while the service runs; null before SteamAPI_Init
// succeeded and after SteamAPI_Shutdown.
ISteamUserStats* SteamUserStats();
ISteamFriends* SteamFriends();
ISteamUser* SteamUser();

// --- Leaderboards ---
// Boards sorted by descending integer score; each user holds one entry with
// 16 detail words. Ranks are 1-based.
using SteamLeaderboard_t = std::uint64_t;         // 0: no board
using SteamLeaderboardEntries_t = std::uint64_t;  // the entries of one download
constexpr int LEADERBOARD_SORT_DESCENDING = 2;
constexpr int LEADERBOARD_DISPLAY_NUMERIC = 1;
constexpr int LEADERBOARD_UPLOAD_KEEP_BEST = 1;
constexpr int LEADERBOARD_REQUEST_GLOBAL = 0;       // ranks start..end
constexpr int LEADERBOARD_REQUEST_AROUND_USER = 1;  // own rank + start .. own rank + end
constexpr int LEADERBOARD_REQUEST_FRIENDS = 2;      // the user and friends; range ignored

struct LeaderboardFindResult_t {
    static constexpr int CALLBACK_ID = 1104;
    SteamLeaderboard_t board;
    std::uint8_t found;
};
struct LeaderboardScoresDownloaded_t {
    static constexpr int CALLBACK_ID = 1105;
    SteamLeaderboard_t board;
    SteamLeaderboardEntries_t entries;
    int entryCount;
};
struct LeaderboardScoreUploaded_t {
    static constexpr int CALLBACK_ID = 1106;
    std::uint8_t success;  // first, the only byte the game keeps
    SteamLeaderboard_t board;
    std::int32_t score;
    std::uint8_t scoreChanged;
    int newGlobalRank;
    int previousGlobalRank;
};
struct LeaderboardEntry_t {
    CSteamID user;
    std::int32_t globalRank;
    std::int32_t score;
    std::int32_t detailCount;
    std::uint64_t attachment;  // always 0 here
};

class ISteamUserStats {
public:
    // --- Achievements ---
    // The stand-in keeps the unlocked achievements' names, one a line in the
    // order they were first set, in "data/steam-standin-achievements.dat"; it
    // reads the file at SteamAPI_Init and rewrites it at every new
    // SetAchievement (nothing stores the statistics separately).
    // The flag of the name; true while the service runs.
    bool GetAchievement(const char* name, bool* achieved);
    // Marks the name achieved and writes the file; false when the service
    // is down or the name is not a plain "[A-Za-z0-9_]" name of up to 63
    // characters.
    bool SetAchievement(const char* name);

    // --- Leaderboards ---
    // Finds the board, creating it when missing. Answers with a
    // LeaderboardFindResult_t.
    SteamAPICall_t FindOrCreateLeaderboard(const char* name, int sortMethod, int displayType);
    // "" for an unknown board; never null.
    const char* GetLeaderboardName(SteamLeaderboard_t board);
    // 0 for board 0 or an unknown board.
    int GetLeaderboardEntryCount(SteamLeaderboard_t board);
    // Answers with a LeaderboardScoresDownloaded_t.
    SteamAPICall_t DownloadLeaderboardEntries(SteamLeaderboard_t board, int requestType, int rangeStart, int rangeEnd);
    // Entry `index` of a download with up to `detailMax` detail words; false
    // (and a zero entry) past its end or for an unknown download.
    bool GetDownloadedLeaderboardEntry(SteamLeaderboardEntries_t entries, int index, LeaderboardEntry_t* entry,
                                       std::int32_t* details, int detailMax);
    // Answers with a LeaderboardScoreUploaded_t.
    SteamAPICall_t UploadLeaderboardScore(SteamLeaderboard_t board, int uploadMethod, std::int32_t score,
                                          const std::int32_t* details, int detailCount);
};
