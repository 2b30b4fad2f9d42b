// Downloads of a board and the numbering of the rows they fill.
#include <algorithm>
#include <cstring>

#include "core/loop/loop.hpp"
#include "player/joining/joining.hpp"
#include "replay/leaderboards/leaderboards.hpp"

namespace {

bool inRange(int value, int count) { return value >= 0 && value < count; }

// A persona name as the game keeps it: at most 31 characters and the NUL.
void copyPersona(char (&out)[RANKING_NAME_BYTES], const char* name) {
    std::memset(out, 0, sizeof out);
    for (std::size_t i = 0; name != nullptr && i + 1 < sizeof out && name[i] != '\0'; ++i) out[i] = name[i];
}

// The rank of the last downloaded entry that carries the user's own name; 0
// when none does.
int ownRankByName() {
    ISteamFriends* friends = SteamFriends();
    if (friends == nullptr) return 0;
    char own[RANKING_NAME_BYTES];
    copyPersona(own, friends->GetPersonaName());
    int rank = 0;
    for (int i = 0; i < leaderboards.downloadedCount; ++i) {
        char name[RANKING_NAME_BYTES];
        copyPersona(name, friends->GetFriendPersonaName(leaderboards.entries[i].user));
        if (std::strcmp(name, own) == 0) rank = leaderboards.entries[i].globalRank;
    }
    return rank;
}

void numberRows(CLeaderboards& b) {
    int count = 0;
    for (std::size_t r = 1; r < b.rows.size(); ++r) {
        LeaderboardRow& row = b.rows[r];
        if (onlineListKind == ONLINE_LIST_FRIENDS) {
            if (row.listNumber <= 0) continue;
            if (onlineFilterOn == 1) {
                if (row.official != 0) row.officialListNumber = ++count;
            } else {
                row.listNumber = ++count;
            }
        } else if (row.official != 0) {
            row.officialRank = ++count;
        }
    }
    // With the filter off the global lists end at the last rank received.
    if (onlineListKind == ONLINE_LIST_FRIENDS || onlineFilterOn == 1) b.rankLimit = count + 1;
}

}  // namespace

void downloadLeaderboard(bool novice, int mode, bool stage1, int ship, int requestType, int rangeStart, int count) {
    CLeaderboards& b = leaderboards;
    if (steamAvailable == 0 || leaderboardSearchBusy()) return;
    if (!inRange(mode, 4) || !inRange(ship, 4)) return;
    for (LeaderboardEntry_t& e : b.entries) e = LeaderboardEntry_t{CSteamID(), 0, 0, 0, 0};
    b.currentBoard = b.leaderboardHandles[leaderboardIndex(ship, mode, !novice, stage1)];
    b.requestType = requestType;
    b.lastDownloadFailed = false;
    ISteamUserStats* stats = SteamUserStats();
    b.boardEntryCount = stats != nullptr ? stats->GetLeaderboardEntryCount(b.currentBoard) : 0;
    SteamAPICall_t call = 0;
    if (b.currentBoard != 0 && stats != nullptr)
        call = stats->DownloadLeaderboardEntries(b.currentBoard, requestType, rangeStart, rangeStart + count);
    if (call != 0) {
        b.downloadResult.Set(call, &b, &CLeaderboards::onLeaderboardDownloaded);
        b.busy = true;
        b.requestFrame = frameCounter;
    } else {
        // Nothing was asked (a board never found): no answer will clear
        // busy, so it is not set; the screen shows the failure.
        b.lastDownloadFailed = true;
    }
    b.downloadStage1 = stage1 ? 1 : 0;
    b.downloadMode = static_cast<std::int8_t>(mode);
    b.downloadShip = static_cast<std::int8_t>(ship);
    b.rangeStart = rangeStart;
    b.rangeLast = rangeStart + count - 1;
    const int size = std::clamp(b.boardEntryCount, 0, LEADERBOARD_ROWS_MAX) + 1;
    b.rows.resize(static_cast<std::size_t>(size), LeaderboardRow{});
}

void CLeaderboards::onLeaderboardDownloaded(LeaderboardScoresDownloaded_t* result, bool ioFailure) {
    busy = false;
    lastDownloadFailed = ioFailure;
    for (LeaderboardEntry_t& e : entries) e = LeaderboardEntry_t{CSteamID(), 0, 0, 0, 0};
    std::memset(details, 0, sizeof details);
    downloadedCount = result != nullptr ? std::clamp(result->entryCount, 0, LEADERBOARD_DOWNLOAD_MAX) : 0;
    ISteamUserStats* stats = SteamUserStats();
    ISteamUser* user = SteamUser();
    if (stats == nullptr) downloadedCount = 0;
    const CSteamID own = user != nullptr ? user->GetSteamID() : CSteamID();
    for (int i = 0; i < downloadedCount; ++i) {
        stats->GetDownloadedLeaderboardEntry(result->entries, i, &entries[i], details[i].words, LEADERBOARD_DETAIL_WORDS);
        const int rank = entries[i].globalRank;
        // A rank outside the list (the board grew since it was counted) is
        // dropped: it has no row to go to.
        if (rank < 1 || static_cast<std::size_t>(rank) >= rows.size()) continue;
        rankLimit = rank + 1;
        LeaderboardRow& row = rows[static_cast<std::size_t>(rank)];
        row.official = filterLeaderboardEntry(i, downloadMode) ? 1 : 0;
        row.globalRank = rank;
        row.listNumber = onlineListKind == ONLINE_LIST_FRIENDS ? rank : -1;
        row.ownEntry = entries[i].user == own ? 1 : 0;
        const int version = details[i].words[DETAIL_VERSION];
        row.version = static_cast<std::uint8_t>(version >= 102 && version <= 106 ? version : 101);
    }
    if (requestType == LEADERBOARD_REQUEST_AROUND_USER) {
        if (rankLimit == 0) {
            // No entry of the user: the top of the board instead.
            downloadLeaderboard(playSession.noviceFlag != 0, downloadMode, downloadStage1 != 0, downloadShip,
                                LEADERBOARD_REQUEST_GLOBAL, 1, 100);
            onlineFirstRow = 0;
        } else {
            const int r = ownRankByName();
            if (downloadedCount == 0 || r <= 5)
                onlineFirstRow = 0;
            else
                onlineFirstRow = std::max(0, r > rankLimit - 5 ? rankLimit - 10 : r - 5);
        }
    }
    if (requestType == LEADERBOARD_REQUEST_FRIENDS) onlineFirstRow = 0;
    numberRows(*this);
}
