// What each of the ten rows shows: the entry (local table or online list
// position), or a status while nothing is there.
#include <cstring>

#include "core/loop/loop.hpp"
#include "frontend/frontend.hpp"
#include "replay/leaderboards/leaderboards.hpp"
#include "replay/rankingscreen/ranking_screen_parts.hpp"

namespace {

bool isKnownProgress(int code) {
    return (code >= 0 && code <= 5) || code == 99 || code == 999 || code == 6001 || code == 6002;
}

// Downloaded words and table bytes index images and tables when drawn:
// names end inside their fields, codes outside their lists read as the
// first stage, ships outside 0..3 as the first ship.
void makeDrawable(RankingEntry& e) {
    e.name1P[RANKING_NAME_BYTES - 1] = '\0';
    e.name2P[RANKING_NAME_BYTES - 1] = '\0';
    if (!isKnownProgress(e.progressCode)) e.progressCode = 0;
    if (e.bossReached > 1) e.bossReached = 1;
    if (e.ship1P < 0 || e.ship1P > 3) e.ship1P = 0;
    if (e.ship2P < 0 || e.ship2P > 3) e.ship2P = 0;
}

bool isEmptyEntry(const RankingEntry& e) {
    for (const std::int32_t word : e.date)
        if (word != 0) return false;
    return true;
}

}  // namespace

void copyRankingName(char (&out)[RANKING_NAME_BYTES], const char* name) {
    std::memset(out, 0, sizeof out);
    for (std::size_t i = 0; name != nullptr && i + 1 < sizeof out && name[i] != '\0'; ++i) out[i] = name[i];
}

RankingEntry rankingShownEntry(int row, int* layout, int* language) {
    if (layout != nullptr) *layout = 0;
    if (language != nullptr) *language = 0;
    RankingEntry e{};
    if (row < 0 || row >= RANKING_ROWS) return e;
    if (menuChoices.rankingView == RANKING_VIEW_ONLINE) {
        if (steamAvailable != 0) e = makeOnlineRankingEntry(onlineFirstRow + row + 1, layout, language);
    } else {
        // Category 6 with ship 4 (two players in TIME ATTACK) names no table
        // and comes back empty.
        e = getRankingEntry(menuChoices.rankingView, menuChoices.rankingCategory, row, menuChoices.rankingShip);
    }
    makeDrawable(e);
    return e;
}

RankingRowStatus rankingRowStatus(const CMover*, int row) {
    const bool collecting = isCollectingBoard();
    if (!collecting && !isEmptyEntry(rankingShownEntry(row))) return RANKING_ROW_ENTRY;
    if (collecting || leaderboardSearchBusy()) return RANKING_ROW_ACCESSING;
    // A download that failed or could not be asked is a failed connection,
    // not an empty board.
    if (steamAvailable == 0 || (menuChoices.rankingView == RANKING_VIEW_ONLINE && leaderboards.lastDownloadFailed))
        return RANKING_ROW_CONNECTION_FAILED;
    return RANKING_ROW_NO_DATA;
}

const char* rankingAccessingText(int frame) {
    static const char* const TEXTS[4] = {"Accessing", "Accessing.", "Accessing..", "Accessing..."};
    const int f = ((frame % 120) + 120) % 120;
    return TEXTS[f / 30];
}

void rankingNameForDrawing(const char* name, char (&out)[2 * RANKING_NAME_BYTES]) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < RANKING_NAME_BYTES && name[i] != '\0' && n + 3 <= sizeof out; ++i) {
        const char c = name[i];
        if (c == '%' || c == '$') {
            // Shift-JIS full-width percent and dollar signs.
            out[n++] = static_cast<char>(0x81);
            out[n++] = static_cast<char>(c == '%' ? 0x93 : 0x90);
        } else {
            out[n++] = c;
        }
    }
    out[n] = '\0';
}
