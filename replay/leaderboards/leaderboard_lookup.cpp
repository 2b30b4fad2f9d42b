// The leaderboard object, its board names and the look-up chain of start-up.
#include <array>
#include <cstring>

#include "core/loop/loop.hpp"
#include "replay/leaderboards/leaderboards.hpp"

CLeaderboards leaderboards;
OnlineListKind onlineListKind = ONLINE_LIST_GLOBAL;
int onlineFilterOn = 1;
int onlineFirstRow = 0;

namespace {

// The longest name, such as "AC_UL_III_ST01", takes 14 characters and the ending NUL.
struct BoardName {
    char text[16];
};

constexpr std::array<BoardName, LEADERBOARD_COUNT> makeBoardNames() {
    constexpr const char* rules[2] = {"NV", "AC"};
    constexpr const char* modes[4] = {"BO", "OR", "UL", "TA"};
    constexpr const char* ships[4] = {"I", "II", "III", "Z"};
    std::array<BoardName, LEADERBOARD_COUNT> names{};
    // Takes the index apart the way leaderboardIndex puts it together, so the two must change as a
    // pair. Index 38: 38 / 16 % 2 = 0 gives NV, 38 / 4 % 4 = 1 gives OR, 38 % 4 = 2 gives III, and
    // 32 or more adds the suffix: "NV_OR_III_ST01".
    for (int i = 0; i < LEADERBOARD_COUNT; ++i) {
        char* out = names[static_cast<std::size_t>(i)].text;
        int n = 0;
        const auto put = [&](const char* s) {
            while (*s != '\0') out[n++] = *s++;
        };
        put(rules[(i / 16) % 2]);
        put("_");
        put(modes[(i / 4) % 4]);
        put("_");
        put(ships[i % 4]);
        if (i >= 32) put("_ST01");
    }
    return names;
}
constexpr std::array<BoardName, LEADERBOARD_COUNT> BOARD_NAMES = makeBoardNames();

int cursorIndex(const CLeaderboards& b) {
    return leaderboardIndex(b.findShip, b.findMode, b.findArcade != 0, b.findStage1 != 0);
}

// Ships, then modes (NOVICE has two, ARCADE four), then the rule set, then
// the kind of run.
void advanceCursor(CLeaderboards& b) {
    // After NOVICE mode 1, ship 3 (index 7) comes ARCADE mode 0, ship 0 (index 16), so 8..15 and
    // 40..47 are passed over. That is 8 + 16 = 24 boards per kind of run and 48 in all; findStage1
    // reaching 2 marks the end.
    b.findShip += 1;
    if (b.findShip < 4) return;
    b.findShip = 0;
    b.findMode += 1;
    if (b.findMode < (b.findArcade != 0 ? 4 : 2)) return;
    b.findMode = 0;
    if (b.findArcade == 0) {
        b.findArcade = 1;
        return;
    }
    b.findArcade = 0;
    b.findStage1 += 1;
}

void resetMembers(CLeaderboards& b) {
    // Call results are cancelled before the fields are wiped, so an old answer cannot write into
    // the fresh state.
    b.findResult.Cancel();
    b.downloadResult.Cancel();
    b.uploadResult.Cancel();
    b.currentBoard = 0;
    b.requestType = 0;
    b.downloadedCount = 0;
    b.busy = false;
    b.lastDownloadFailed = false;
    std::memset(b.leaderboardHandles, 0, sizeof b.leaderboardHandles);
    b.findStage1 = b.findArcade = b.findMode = b.findShip = 0;
    b.downloadStage1 = b.downloadMode = b.downloadShip = 0;
    b.rangeStart = b.rangeLast = b.rankLimit = b.boardEntryCount = 0;
    for (LeaderboardEntry_t& e : b.entries) e = LeaderboardEntry_t{CSteamID(), 0, 0, 0, 0};
    std::memset(b.details, 0, sizeof b.details);
    b.rows.clear();
    b.lastUploadSucceeded = 0;
    b.requestFrame = 0;
    b.nameRetries = 0;
}

}  // namespace

// Does no range check: ship and mode must both be 0..3, or the result runs into another board's
// index.
int leaderboardIndex(int ship, int mode, bool arcade, bool stage1) {
    return ship + 4 * mode + (arcade ? 16 : 0) + (stage1 ? 32 : 0);
}

const char* leaderboardName(int index) {
    if (index < 0 || index >= LEADERBOARD_COUNT) return "";
    return BOARD_NAMES[static_cast<std::size_t>(index)].text;
}

void constructLeaderboards() { resetMembers(leaderboards); }

void destroyLeaderboards() {
    leaderboards.uploadResult.Cancel();
    leaderboards.downloadResult.Cancel();
    leaderboards.findResult.Cancel();
    leaderboards.rows.clear();
    leaderboards.rows.shrink_to_fit();
}

// More than a query: it also ends a request that has waited too long. One made at frame 1000 still
// counts as pending at 1600 and is given up at 1601; a frame counter below requestFrame ends it
// too. A pending upload is not affected.
bool leaderboardSearchBusy() {
    CLeaderboards& b = leaderboards;
    // A service that never answers would otherwise hold the start-up scene
    // and every later request for the rest of the run.
    if (b.busy && (frameCounter < b.requestFrame || frameCounter - b.requestFrame > LEADERBOARD_ANSWER_FRAMES)) {
        b.findResult.Cancel();
        b.downloadResult.Cancel();
        b.busy = false;
        b.lastDownloadFailed = true;
    }
    return b.busy;
}

void findLeaderboard(CLeaderboards& b) {
    ISteamUserStats* stats = SteamUserStats();
    // The end-of-chain test must come before the index is used: a findStage1 of 2 would read as
    // stage 1 again.
    if (stats == nullptr || leaderboardSearchBusy() || b.findStage1 >= 2) return;
    const int index = cursorIndex(b);
    if (b.leaderboardHandles[index] != 0) return;
    const SteamAPICall_t call =
        stats->FindOrCreateLeaderboard(leaderboardName(index), LEADERBOARD_SORT_DESCENDING, LEADERBOARD_DISPLAY_NUMERIC);
    if (call == 0) return;  // the chain stops here
    b.findResult.Set(call, &b, &CLeaderboards::onLeaderboardFound);
    b.busy = true;
    b.requestFrame = frameCounter;
}

void CLeaderboards::onLeaderboardFound(LeaderboardFindResult_t* result, bool ioFailure) {
    // Cleared first, because findLeaderboard refuses to ask while busy is set. On a failed answer
    // the cursor stays where it is, so a later findLeaderboard call takes up the same board.
    busy = false;
    ISteamUserStats* stats = SteamUserStats();
    if (result == nullptr || result->found == 0 || ioFailure || stats == nullptr) return;
    const int index = cursorIndex(*this);
    if (std::strcmp(stats->GetLeaderboardName(result->board), leaderboardName(index)) != 0) {
        // The same board again, a few times only: a service that keeps
        // answering with another board must not hold the start-up forever.
        nameRetries += 1;
        if (nameRetries <= LEADERBOARD_NAME_RETRIES) findLeaderboard(*this);
        return;
    }
    nameRetries = 0;
    // The handle is stored under the old cursor position before the cursor advances and the next
    // look-up starts.
    leaderboardHandles[index] = result->board;
    advanceCursor(*this);
    findLeaderboard(*this);
}
