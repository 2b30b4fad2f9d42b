// The online view's list menu (filter, own rankings, friends) and the
// collection of a whole board that the filtered own and friends lists need.
#include <algorithm>

#include "assets/audio/audio.hpp"
#include "core/input/input.hpp"
#include "frontend/frontend.hpp"
#include "replay/leaderboards/leaderboards.hpp"
#include "replay/rankingscreen/ranking_screen_parts.hpp"

namespace {

// Runs the list menu of the online board and the collection its filtered lists start from. The
// menu edits a pending filter in workValue, and leaving hands the record back to the main page.
// Choosing own or friends with the filter on only sets a collecting list kind; the main page then
// calls the collection step each frame until that kind is replaced.
constexpr int LIST_MENU_ROWS = 4;
enum ListMenuEntry : int { ENTRY_FILTER = 0, ENTRY_OWN = 1, ENTRY_FRIENDS = 2, ENTRY_BACK = 3 };

int& collected(CMover* s) { return s->workCount; }

void startGlobalList() {
    onlineListKind = ONLINE_LIST_GLOBAL;
    onlineFirstRow = 0;
    clearOnlineRankingEntries();
    requestRankingBoard(LEADERBOARD_REQUEST_GLOBAL, 1, LEADERBOARD_DOWNLOAD_MAX);
}

// vx returns to 0 so that the menu next opens on its first row. Unless applyFilter is set and the
// pending filter differs from the one in force, the list is left alone and nothing is downloaded.
void leaveListMenu(CMover* s, bool applyFilter) {
    s->onUpdate = rankingMainPage;
    s->onDraw = drawRankingScreen;
    s->vx = 0;
    const int pending = static_cast<int>(s->workValue);
    if (applyFilter && pending != onlineFilterOn) {
        onlineFilterOn = pending;
        startGlobalList();
    }
}

// The own or friends list: with the filter on the whole board is collected
// first (the main page does it), else the list is asked for at once.
void chooseList(CMover* s, OnlineListKind collectKind, OnlineListKind listKind, int requestType, int start) {
    onlineFirstRow = 0;
    if (s->workValue != 0) {
        onlineListKind = collectKind;
        collected(s) = 0;
        s->workValue = 0;
    } else {
        onlineListKind = listKind;
        onlineFilterOn = 0;
        clearOnlineRankingEntries();
        requestRankingBoard(requestType, start, LEADERBOARD_DOWNLOAD_MAX);
    }
    // Passing false keeps the pending filter from starting a global download over the list just
    // chosen.
    leaveListMenu(s, false);
}

bool eitherNewlyPressed(int InputRecord::*mask) {
    for (const InputRecord& in : inputRecords)
        if (isNewlyPressed(in, static_cast<unsigned>(in.*mask))) return true;
    return false;
}

}  // namespace

bool isCollectingBoard() {
    return onlineListKind == ONLINE_LIST_COLLECT_FOR_FRIENDS || onlineListKind == ONLINE_LIST_COLLECT_FOR_AROUND;
}

bool collectBoardStep(CMover* s) {
    // A service that never answers would keep the page deaf: cancel gives
    // the collection up and the global list comes back.
    if (eitherNewlyPressed(&InputRecord::cancelMask)) {
        playTickSound();
        onlineListKind = ONLINE_LIST_GLOBAL;
        onlineFilterOn = 1;
        onlineFirstRow = 0;
        collected(s) = 0;
        s->workFlag = 1;
        return true;
    }
    if (leaderboardSearchBusy()) return false;
    const int wanted = std::min(leaderboards.boardEntryCount, RANKING_COLLECTION_MAX_RANKS);
    if (collected(s) < wanted) {
        if (collected(s) == 0) clearOnlineRankingEntries();
        // The window starts at the count so far, which moves on only after the request; the busy
        // test above keeps the downloads one behind the other.
        requestRankingBoard(LEADERBOARD_REQUEST_GLOBAL, collected(s), LEADERBOARD_DOWNLOAD_MAX);
        collected(s) += LEADERBOARD_DOWNLOAD_MAX;
        return false;
    }
    const int ownRow = getOwnLeaderboardRow();
    const int k = static_cast<int>(getOwnLeaderboardRank());
    const int last = getLastLeaderboardRank();
    // The user's rank goes on the fifth of the ten rows where it can: rank 42 of 200 gives 37, so
    // 38 to 47 show. Rank 198 gives 190, the last full page, and rank 6 of 7 gives -3, which the
    // next line raises to 0.
    int first = k <= 5 ? 0 : (k > last - 5 ? last - 10 : k - 5);
    onlineFirstRow = std::max(first, 0);
    onlineFilterOn = 1;
    if (onlineListKind == ONLINE_LIST_COLLECT_FOR_FRIENDS) {
        onlineListKind = ONLINE_LIST_FRIENDS;
        requestRankingBoard(LEADERBOARD_REQUEST_FRIENDS, 0, LEADERBOARD_DOWNLOAD_MAX);
    } else {
        onlineListKind = ONLINE_LIST_AROUND_USER;
        if (ownRow != -1) {
            requestRankingBoard(LEADERBOARD_REQUEST_GLOBAL, ownRow - 100, LEADERBOARD_DOWNLOAD_MAX);
        } else {
            clearOnlineRankingEntries();
            leaderboards.rankLimit = 0;
        }
    }
    // The closing frame returns false as well; input is read from the next frame on, when the kind
    // no longer collects.
    return false;
}

void oweGlobalDownload(CMover* s) {
    if (s->workFlag == 0 || leaderboardSearchBusy()) return;
    s->workFlag = 0;
    startGlobalList();
}

void rankingListMenuPage(CMover* s) {
    s->age += 1;
    s->timer += 1;
    s->workValues[0] += 1;
    const int owner = menuOwnerPlayer(s);
    s->vx = menuCursorStep(static_cast<int>(s->vx), LIST_MENU_ROWS, true, owner);
    const int entry = static_cast<int>(s->vx);
    // Right wins when both directions are held. The first record asking for a different value ends
    // the frame before cancel and decide are read, and a held direction ticks only once.
    if (entry == ENTRY_FILTER)
        for (const InputRecord& in : inputRecords) {
            const int want = (in.current & INPUT_RIGHT) != 0 ? 1 : (in.current & INPUT_LEFT) != 0 ? 0 : -1;
            if (want < 0 || want == static_cast<int>(s->workValue)) continue;
            s->workValue = want;
            playTickSound();
            return;
        }
    // Cancelling still applies the pending filter.
    if (eitherNewlyPressed(&InputRecord::cancelMask)) {
        leaveListMenu(s, true);
        return;
    }
    if (!eitherNewlyPressed(&InputRecord::decideMask)) return;
    if (entry == ENTRY_OWN)
        chooseList(s, ONLINE_LIST_COLLECT_FOR_AROUND, ONLINE_LIST_AROUND_USER, LEADERBOARD_REQUEST_AROUND_USER, -100);
    else if (entry == ENTRY_FRIENDS)
        chooseList(s, ONLINE_LIST_COLLECT_FOR_FRIENDS, ONLINE_LIST_FRIENDS, LEADERBOARD_REQUEST_FRIENDS, 1);
    else
        leaveListMenu(s, true);
}
