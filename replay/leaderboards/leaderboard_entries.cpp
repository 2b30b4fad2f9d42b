// What the ranking screen reads of a download: the official test, scores,
// frame rates, the user's own row and the entries it draws.
#include <algorithm>
#include <array>
#include <cstring>

#include "core/loop/loop.hpp"
#include "replay/leaderboards/leaderboards.hpp"

namespace {

// Accounts and score / value-A pairs that never count as official. Left
// empty: the list is ours to keep, should a board need it.
constexpr std::array<std::uint32_t, 0> BLOCKED_ACCOUNTS{};
// Both fields must match for a block to apply. The score is the full 64-bit one rejoined from the
// detail words, not the 32-bit integer the board sorts by.
struct BlockedScore {
    std::int64_t score;
    std::int32_t valueA;
};
constexpr std::array<BlockedScore, 0> BLOCKED_SCORES{};

// The bound is the size of the array, not downloadedCount, so a slot the last download did not
// fill still gives a pointer.
const LeaderboardDetails* detailsOf(int index) {
    if (index < 0 || index >= LEADERBOARD_DOWNLOAD_MAX) return nullptr;
    return &leaderboards.details[index];
}

int onlineVersion(int word) { return word >= 102 && word <= 106 ? word : 101; }

// Percentage, with 0 when nothing was counted so that nothing is divided by zero: 30 slow frames
// of 1200 give 2.5.
double shareOf(int count, int counted) {
    if (count == 0 || counted <= 0) return 0;
    return static_cast<double>(count) / counted * 100;
}

// The row of list position n, or null.
const LeaderboardRow* rowAtPosition(int n, int* officialRank) {
    const std::vector<LeaderboardRow>& rows = leaderboards.rows;
    if (onlineListKind == ONLINE_LIST_FRIENDS) {
        // Row 0 holds no entry, so the search starts at 1. With the filter on, n is matched
        // against the numbering of the official rows; without it officialRank keeps the caller's
        // value.
        for (std::size_t r = 1; r < rows.size(); ++r) {
            const int number = onlineFilterOn == 1 ? rows[r].officialListNumber : rows[r].listNumber;
            if (number != n) continue;
            if (onlineFilterOn == 1) *officialRank = rows[r].officialRank;
            return &rows[r];
        }
        return nullptr;
    }
    // An official rank cannot exceed its row number, as unofficial rows take up a row but no rank,
    // so the search can begin at row n. With one unofficial row ahead of it, rank 3 is found at
    // row 4.
    for (std::size_t r = static_cast<std::size_t>(std::max(n, 1)); r < rows.size(); ++r)
        if (rows[r].officialRank == n) {
            *officialRank = n;
            return &rows[r];
        }
    return nullptr;
}

// Stage code -> progress code and boss flag; codes no run gives read as 0
// (drawn as stage 1).
void setProgress(RankingEntry& e, int stageCode) {
    // Brings a negative code into 0..99 as well, since % keeps the sign in C++: -39 becomes 61. A
    // code of 31 gives progress 3 with the boss flag, 30 the same without it, and 75 fits no
    // branch and changes nothing.
    const int c = ((stageCode % 100) + 100) % 100;
    if (c == 99) e.progressCode = 999;
    else if (c == 61) e.progressCode = 6001;
    else if (c == 62) e.progressCode = 6002;
    else if (c / 10 <= 5) {
        e.progressCode = c / 10;
        e.bossReached = c % 10 == 1 ? 1 : 0;
    }
}

}  // namespace

bool filterLeaderboardEntry(int index, int categoryMode) {
    const LeaderboardDetails* d = detailsOf(index);
    if (d == nullptr) return false;
    const std::uint32_t account = leaderboards.entries[index].user.GetAccountID();
    for (const std::uint32_t blocked : BLOCKED_ACCOUNTS)
        if (account == blocked) return false;
    for (const BlockedScore& blocked : BLOCKED_SCORES)
        if (getLeaderboardEntryScore(index) == blocked.score && d->words[DETAIL_VALUE_A] == blocked.valueA) return false;
    const int version = d->words[DETAIL_VERSION];
    if (version < 102 || version > 106) return true;  // sent no frame-rate words
    const FrameRateStats stats{d->words[DETAIL_FRAMES], 0, d->words[DETAIL_BELOW_58], d->words[DETAIL_BELOW_48],
                               d->words[DETAIL_BELOW_20]};
    return frameRateStatsWithinLimits(stats, categoryMode);
}

std::int64_t getLeaderboardEntryScore(int index) {
    const LeaderboardDetails* d = detailsOf(index);
    if (d == nullptr) return 0;
    // The high word is widened before the multiplication, which would overflow 32 bits from 22
    // upward. Words 250 and 5 give 25,000,000,005.
    return static_cast<std::int64_t>(d->words[DETAIL_SCORE_HIGH]) * 100000000 + d->words[DETAIL_SCORE_LOW];
}

void getEntryFrameRates(int index, double* shareA, double* shareB, double* verySlow) {
    const LeaderboardDetails* d = detailsOf(index);
    const int counted = d != nullptr ? d->words[DETAIL_FRAMES] : 0;
    if (shareA != nullptr) *shareA = d != nullptr ? shareOf(d->words[DETAIL_BELOW_58], counted) : 0;
    if (shareB != nullptr) *shareB = d != nullptr ? shareOf(d->words[DETAIL_BELOW_48], counted) : 0;
    if (verySlow != nullptr) *verySlow = d != nullptr ? d->words[DETAIL_BELOW_20] : 0;
}

int getOwnLeaderboardRow() {
    const std::vector<LeaderboardRow>& rows = leaderboards.rows;
    for (std::size_t r = 1; r < rows.size(); ++r)
        if (rows[r].ownEntry != 0) return static_cast<int>(r);
    return -1;
}

double getOwnLeaderboardRank() {
    const std::vector<LeaderboardRow>& rows = leaderboards.rows;
    int lastRank = 0;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        // An own row without an official rank lands between its neighbours: after official rank 7
        // it reports 7.5, and ahead of the first official row 0.5.
        if (rows[r].ownEntry != 0) return rows[r].officialRank != 0 ? rows[r].officialRank : lastRank + 0.5;
        if (rows[r].officialRank > 0) lastRank = rows[r].officialRank;
    }
    return -1;
}

int getLastLeaderboardRank() {
    const std::vector<LeaderboardRow>& rows = leaderboards.rows;
    if (rows.size() <= 1) return -1;
    int last = 0;
    for (std::size_t r = 1; r < rows.size(); ++r) last = std::max(last, rows[r].officialRank);
    return last;
}

RankingEntry makeOnlineRankingEntry(int n, int* layout, int* language) {
    RankingEntry e{};
    int g = n;
    int officialRank = 0;
    // Here n is a list position and must be turned into a global rank through the rows. In the
    // remaining case position and global rank are the same number.
    if (onlineListKind == ONLINE_LIST_FRIENDS || onlineFilterOn == 1) {
        const LeaderboardRow* row = rowAtPosition(n, &officialRank);
        if (row == nullptr) return e;
        g = row->globalRank;
    }
    int found = -1;
    for (int i = 0; i < LEADERBOARD_DOWNLOAD_MAX; ++i)
        if (leaderboards.entries[i].globalRank == g) found = i;  // a later match wins
    // Cleared slots have global rank 0, so a rank of 0 would match one of them; the g < 1 test
    // keeps such a slot from being shown as an entry.
    if (found < 0 || g < 1) return e;
    const LeaderboardDetails& d = leaderboards.details[found];
    e.position = g;
    e.score = static_cast<std::uint64_t>(getLeaderboardEntryScore(found));
    e.bestLevel = e.killCount = e.bestBoostCount = d.words[DETAIL_VALUE_A];
    setProgress(e, d.words[DETAIL_STAGE_CODE]);
    e.date[0] = d.words[DETAIL_YEAR];
    e.date[1] = d.words[DETAIL_MONTH];
    e.date[2] = d.words[DETAIL_DAY];
    e.entryTime = d.words[DETAIL_TIME];
    ISteamFriends* friends = SteamFriends();
    const char* name = friends != nullptr ? friends->GetFriendPersonaName(leaderboards.entries[found].user) : "";
    // Stops one byte short of the field; e started zeroed, so the name keeps its ending NUL
    // however long it is.
    for (std::size_t i = 0; name != nullptr && i + 1 < sizeof e.name1P && name[i] != '\0'; ++i) e.name1P[i] = name[i];
    const std::size_t row = static_cast<std::size_t>(g);
    // Rows are indexed by global rank, so g picks the row directly; the size test covers a row
    // list shorter than the rank.
    e.onlineOfficial = row < leaderboards.rows.size() ? leaderboards.rows[row].official : 0;
    e.onlineOfficialRank = officialRank;
    e.onlineGlobalRank = g;
    e.onlineVersion = onlineVersion(d.words[DETAIL_VERSION]);
    getEntryFrameRates(found, &e.onlineSlowShareA, &e.onlineSlowShareB, &e.onlineVerySlowFrames);
    // The screen indexes its tables by these: out-of-range words read as 0.
    const int word = d.words[DETAIL_LAYOUT_LANGUAGE];
    const int playedLayout = word / 100;
    const int playedLanguage = word % 100;
    if (layout != nullptr) *layout = playedLayout >= 0 && playedLayout <= 5 ? playedLayout : 0;
    if (language != nullptr) *language = playedLanguage >= 0 && playedLanguage <= 7 ? playedLanguage : 0;
    return e;
}

// Zeroed ranks make makeOnlineRankingEntry find nothing until the next download. A pending request
// is left alone: neither busy nor the call results change here.
void clearOnlineRankingEntries() {
    leaderboards.rows.clear();
    for (LeaderboardEntry_t& e : leaderboards.entries) e = LeaderboardEntry_t{CSteamID(), 0, 0, 0, 0};
    std::memset(leaderboards.details, 0, sizeof leaderboards.details);
    leaderboards.downloadedCount = 0;
}
