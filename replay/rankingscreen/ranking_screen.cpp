// The ranking screen's opening, its category and ship stepping, the main
// page's input and the pages around it.
#include <cstring>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "replay/leaderboards/leaderboards.hpp"
#include "replay/rankingscreen/ranking_screen_parts.hpp"
#include "replay/recorder/recorder.hpp"
#include "stages/stages.hpp"

// Drives the ranking screen as one pool record whose onUpdate is the current page: the fade-in
// leads to the main page, which hands over to the details window, the online list menu or the exit
// fade. The main page reads both players in turn and gathers their table steps, so that a frame
// asks for one new board at most by stepping. Scrolling moves onlineFirstRow and asks for a
// further window when a page border is crossed.
char ownPersonaName[RANKING_NAME_BYTES] = {};

namespace {

constexpr int PLACEHOLDER_ROWS = 110;
constexpr int PLACEHOLDER_RANK = -127;
constexpr int OPENING_REPEAT_DELAY = 100;
constexpr int FADE_IN_STEP = 3;
constexpr int FADE_OUT_STEP = 2;
constexpr int ROWS_IN_PLACE = 1000;
constexpr int AFTER_CHANGE_REPEAT_DELAY = 20;
constexpr int HELD_CHANGE_REPEAT_DELAY = 5;
// The age a start-held stepping frame leaves behind.
constexpr int START_HELD_AGE = 6000;
constexpr int PAGE_SIZE = 50;
constexpr int FORWARD_WINDOW_BACK = 35;
constexpr int BACKWARD_WINDOW_BACK = 125;

// The held-start bit alone does not count, so a step can still be made with it set.
bool emptyWord(std::uint32_t word) { return (word & ~INPUT_HELD_START) == 0; }

void countFrame(CMover* s) {
    s->age += 1;
    s->timer += 1;
    s->workValues[0] += 1;
}

bool isOnline() { return menuChoices.rankingView == RANKING_VIEW_ONLINE; }

// The global-list row index (1-based) whose official rank is n; n when none.
int globalIndexOfOfficialRank(int n) {
    const std::vector<LeaderboardRow>& rows = leaderboards.rows;
    // Rows count from 1, so index 0 is passed over; of several rows with the same rank the first
    // is taken.
    for (std::size_t r = 1; r < rows.size(); ++r)
        if (rows[r].officialRank == n) return static_cast<int>(r);
    return n;
}

// The last shown position crossed a multiple of 50: forward from it to the
// next number, back from the next number to it (10-steps count when they
// pass one).
int pageChange(int lastBefore, int lastAfter) {
    // From 50 to 51 the pages are 49 / 50 = 0 and 50 / 50 = 1, which gives 1; 51 back to 50 gives
    // -1, and 51 to 61 gives 0.
    if (lastAfter > lastBefore && (lastAfter - 1) / PAGE_SIZE != (lastBefore - 1) / PAGE_SIZE) return 1;
    if (lastAfter < lastBefore && lastAfter > 0 && (lastAfter - 1) / PAGE_SIZE != (lastBefore - 1) / PAGE_SIZE)
        return -1;
    return 0;
}

void requestWindow(int direction) {
    const int last = onlineFirstRow + RANKING_ROWS;
    // With the filter on, the shown position is an official rank, while a download counts rows of
    // the unfiltered board, so it is translated first. With the filter off, moving down onto 201
    // starts the window at 166, and moving back onto 200 starts it at 75.
    const int base = onlineFilterOn == 1 ? globalIndexOfOfficialRank(last) : last;
    // A start below 1 is sent as it is; the service starts at rank 1.
    const int start = base - (direction > 0 ? FORWARD_WINDOW_BACK : BACKWARD_WINDOW_BACK);
    // Paging away from the around-user list turns it into the global list.
    onlineListKind = ONLINE_LIST_GLOBAL;
    requestRankingBoard(LEADERBOARD_REQUEST_GLOBAL, start, LEADERBOARD_DOWNLOAD_MAX);
}

// Scrolling of the online list by one player's held directions.
void scrollOnline(const InputRecord& in) {
    const int before = onlineFirstRow;
    int direction = 0;
    const auto step = [&](int by) {
        const int lastBefore = onlineFirstRow + RANKING_ROWS;
        onlineFirstRow += by;
        const int change = pageChange(lastBefore, onlineFirstRow + RANKING_ROWS);
        if (change != 0) direction = change;
    };
    if ((in.current & INPUT_UP) != 0 && onlineFirstRow > 0) step(-1);
    // A ten-step may pass the end, for example from 4 to -6; the main page pulls the row back into
    // range.
    if ((in.current & INPUT_LEFT) != 0 && onlineFirstRow > 0) step(-10);
    if ((in.current & INPUT_DOWN) != 0 && onlineFirstRow + RANKING_ROWS < leaderboards.rankLimit) step(1);
    if ((in.current & INPUT_RIGHT) != 0 && onlineFirstRow + RANKING_ROWS < leaderboards.rankLimit) step(10);
    // The friends list is not paged below, since a global window would replace it.
    if (onlineFirstRow == before || direction == 0) return;
    if (onlineFirstRow != leaderboards.rankLimit - RANKING_ROWS && onlineListKind != ONLINE_LIST_FRIENDS)
        requestWindow(direction);
}

struct FrameChange {
    bool table = false;
};

enum class Reading { GoOn, NextPlayer, PageLeft };

// The order of the tests sets what each input needs. The row cursor and the details window answer
// even during a repeat delay. Scrolling and the list menu need that delay run out and no search
// pending. Stepping and start need it run out and an empty previous word, so they act on a fresh
// press only.
Reading readPlayer(CMover* s, int player, FrameChange& change) {
    InputRecord& in = inputRecords[player];
    if (rankingCategoryHasDetails()) {
        setRankingRowCursor(s, menuCursorStep(rankingRowCursor(s), RANKING_ROWS, true, player));
        if (isNewlyPressed(in, static_cast<unsigned>(in.decideMask))) {
            s->onUpdate = rankingDetailsWaitPage;
            s->onDraw = drawRankingDetails;
            s->age = 0;
            return Reading::PageLeft;
        }
    }
    if (in.repeatDelay > 0) return Reading::NextPlayer;
    const bool busy = leaderboardSearchBusy();
    if (isOnline() && !busy) {
        scrollOnline(in);
        if (isNewlyPressed(in, static_cast<unsigned>(in.decideMask))) {
            s->onUpdate = rankingListMenuPage;
            s->onDraw = drawRankingListMenu;
            s->workValue = onlineFilterOn;
            s->age = 0;
            return Reading::PageLeft;
        }
    }
    if (!emptyWord(in.previous)) return Reading::NextPlayer;
    // Online, a search already running when this player's turn began blocks stepping, since its
    // answer belongs to the table shown then.
    if (!isOnline() || !busy) {
        if ((in.current & static_cast<unsigned>(in.playButton2)) != 0) {
            menuChoices.rankingCategory =
                nextRankingCategory(menuChoices.rankingCategory, menuChoices.rankingShip, playSession.noviceFlag != 0);
            s->timer = 0;
            change.table = true;
        } else if ((in.current & static_cast<unsigned>(in.playButton3)) != 0) {
            menuChoices.rankingShip = nextRankingShip(menuChoices.rankingShip, menuChoices.rankingCategory, isOnline());
            s->timer = 0;
            change.table = true;
        }
        // Player 1's start held with a step: nothing is downloaded for it.
        if ((in.current & static_cast<unsigned>(inputRecords[0].startMask)) != 0 && change.table) {
            change.table = false;
            s->age = START_HELD_AGE;
        }
    }
    if ((in.current & static_cast<unsigned>(in.startMask)) != 0) {
        s->onUpdate = rankingExitPage;
        return Reading::PageLeft;
    }
    return Reading::GoOn;
}

}  // namespace

int rankingSlideCounter(const CMover* s) { return s->timer; }
int rankingFrame(const CMover* s) { return static_cast<int>(s->workValues[0]); }
int rankingRowCursor(const CMover* s) { return static_cast<int>(s->vy); }
void setRankingRowCursor(CMover* s, int row) { s->vy = row; }

int rankingCategoryMode() {
    switch (menuChoices.rankingCategory) {
        case 0: case 1: return 0;
        case 2: case 3: return 1;
        case 4: case 5: return 2;
        case 6: return 3;
        default: return 1;
    }
}

bool rankingCategoryHasDetails() {
    const int c = menuChoices.rankingCategory;
    return menuChoices.rankingView == RANKING_VIEW_LOCAL && (c == 0 || c == 2 || c == 4);
}

int nextRankingCategory(int category, int ship, bool novice) {
    int c = category + 1;
    // For ship 4 the wrap at 5 must come before the odd-number skip below, which would turn 5 into
    // 6, and TIME ATTACK has no two-player table. From 0 the two-player cycle runs 0, 2, 4, 0.
    if (c > RANKING_CATEGORY_TIME_ATTACK || (c == 5 && ship == RANKING_SHIP_TWO_PLAYERS)) c = 0;
    if (c % 2 == 1 && ship == RANKING_SHIP_TWO_PLAYERS) c += 1;  // no two-player stage-1 tables
    if (novice && (c == 4 || c == 5)) c = 0;
    return c;
}

int nextRankingShip(int ship, int category, bool online) {
    int s = ship + 1;
    // TYPE-Z is skipped until it is unlocked (the query also clears the
    // TYPE-Z' choice below 100 %, so it is asked only here).
    if (s == 3 && unlockProgressPercent() < 100) s = RANKING_SHIP_TWO_PLAYERS;
    if (s > RANKING_SHIP_TWO_PLAYERS) s = 0;
    // Tested last, so that a ship 4 reached by skipping TYPE-Z is turned away too: from ship 2
    // with TYPE-Z locked, the online view ends at 0, while local category 0 ends at 4.
    if (s == RANKING_SHIP_TWO_PLAYERS && (category == RANKING_CATEGORY_TIME_ATTACK || category % 2 == 1 || online))
        s = 0;
    return s;
}

void requestRankingBoard(int requestType, int start, int count) {
    const int c = menuChoices.rankingCategory;
    // The category splits into mode and stage-1 flag: 5 gives mode 2 with the flag, 6 gives mode 3
    // without it.
    downloadLeaderboard(playSession.noviceFlag != 0, c / 2, c % 2 == 1, menuChoices.rankingShip, requestType, start,
                        count);
}

void spawnRankingScreen(int online) {
    clearAllPools(world, false);
    CMover* s = allocateFromPool(false, world, world.uiTaskPool);
    if (s == nullptr) return;
    initMoverAt(s, nullptr, 360, 240, 0, 0);
    s->onUpdate = rankingFadeInPage;
    s->onDraw = drawRankingScreen;
    s->alpha = 0;
    s->aimShip = &world.ship1;
    s->vx = s->vy = 0;
    s->workValue = 0;
    s->workValues[0] = s->workValues[1] = 0;
    s->workFlag = 0;
    inputRecords[0].repeatDelay = OPENING_REPEAT_DELAY;
    world.stage.panSpeedA = world.stage.panSpeedB = 0;
    world.stage.scrollSpeed = 0.05;
    onlineFirstRow = 0;
    onlineFilterOn = 1;
    world.screen = noOperationScript;
    replaySession.replayMode = REPLAY_NONE;
    menuChoices.rankingScreenShown = 1;  // no start is taken while it shows
    loadRankingScreenImages();
    s->timer = ROWS_IN_PLACE;
    readScoreFile(rankingTables);
    // Words kept from an earlier screen (or a damaged state) are brought
    // back into the tables' range before anything indexes by them.
    if (menuChoices.rankingCategory < 0 || menuChoices.rankingCategory >= RANKING_CATEGORY_COUNT)
        menuChoices.rankingCategory = 0;
    if (menuChoices.rankingShip < 0 || menuChoices.rankingShip > RANKING_SHIP_TWO_PLAYERS) menuChoices.rankingShip = 0;
    if (playSession.noviceFlag != 0 && menuChoices.rankingCategory >= 4) menuChoices.rankingCategory = 2;
    LeaderboardRow placeholder{};
    // No shown position is negative, so the rank search passes over these rows.
    placeholder.officialRank = PLACEHOLDER_RANK;
    placeholder.listNumber = -1;
    leaderboards.rows.insert(leaderboards.rows.end(), PLACEHOLDER_ROWS, placeholder);
    if (online != 0) {
        menuChoices.rankingView = RANKING_VIEW_ONLINE;
        if (menuChoices.rankingShip == RANKING_SHIP_TWO_PLAYERS) menuChoices.rankingShip = 0;
        onlineListKind = ONLINE_LIST_GLOBAL;
        requestRankingBoard(LEADERBOARD_REQUEST_GLOBAL, 1, 100);
    } else {
        menuChoices.rankingView = RANKING_VIEW_LOCAL;
    }
    // Cleared first, so the name stays empty when the service or its friends interface is absent.
    std::memset(ownPersonaName, 0, sizeof ownPersonaName);
    ISteamFriends* friends = SteamFriends();
    if (steamAvailable != 0 && friends != nullptr) copyRankingName(ownPersonaName, friends->GetPersonaName());
}

void rankingFadeInPage(CMover* s) {
    countFrame(s);
    s->alpha += FADE_IN_STEP;
    // The clamp makes sure the equality test below is met; from 0 in steps of 3 that happens on
    // frame 85.
    if (s->alpha > 255) s->alpha = 255;
    if (s->alpha < 0) s->alpha = 0;
    if (s->alpha == 255) s->onUpdate = rankingMainPage;
}

void rankingMainPage(CMover* s) {
    // A collection holds back the whole page, frame counts included, so waiting for it does not
    // use up the timeout.
    if (isCollectingBoard() && !collectBoardStep(s)) return;
    countFrame(s);
    oweGlobalDownload(s);
    const int firstBefore = onlineFirstRow;
    FrameChange change;
    // Leaving returns at once, so the timeout test at the end cannot replace the page just chosen.
    for (int player = 0; player < 2; ++player)
        if (readPlayer(s, player, change) == Reading::PageLeft) return;
    if (isOnline()) {
        if (change.table || onlineFirstRow != firstBefore) {
            s->age = 0;
            if (change.table) onlineFirstRow = 0;
            for (InputRecord& in : inputRecords)
                in.repeatDelay = emptyWord(in.previous) ? AFTER_CHANGE_REPEAT_DELAY : HELD_CHANGE_REPEAT_DELAY;
            if (change.table && !leaderboardSearchBusy()) {
                clearOnlineRankingEntries();
                onlineListKind = ONLINE_LIST_GLOBAL;
                requestRankingBoard(LEADERBOARD_REQUEST_GLOBAL, 1, LEADERBOARD_DOWNLOAD_MAX);
            }
        } else {
            for (InputRecord& in : inputRecords)
                if (emptyWord(in.previous)) in.repeatDelay = 0;
        }
        if (steamAvailable != 0 && !leaderboardSearchBusy()) {
            // The upper limit goes first because a list of fewer than ten ranks makes it negative:
            // 7 ranks give -3, then 0. With 95 ranks, a ten-step to 90 comes back to 85.
            if (onlineFirstRow > leaderboards.rankLimit - RANKING_ROWS)
                onlineFirstRow = leaderboards.rankLimit - RANKING_ROWS;
            if (onlineFirstRow < 0) onlineFirstRow = 0;
        }
    }
    if (s->age > RANKING_SCREEN_TIMEOUT) s->onUpdate = rankingExitPage;
}

// Decide or cancel from either player closes the window. Age goes on counting here but is not
// tested until the main page runs again.
void rankingDetailsWaitPage(CMover* s) {
    countFrame(s);
    for (int player = 0; player < 2; ++player) {
        const InputRecord& in = inputRecords[player];
        if (isNewlyPressed(in, static_cast<unsigned>(in.decideMask)) ||
            isNewlyPressed(in, static_cast<unsigned>(in.cancelMask))) {
            s->onUpdate = rankingMainPage;
            s->onDraw = drawRankingScreen;
            return;
        }
    }
}

void rankingExitPage(CMover* s) {
    s->timer += 1;
    bool readStart = true;
    // With this rule word set, the credits of both players decide: none means start is not read
    // and the fade runs on, FREE_PLAY_CREDITS lets start cut the fade short, and any other
    // positive sum leaves at once. With the word at 0, start is read whatever the credits.
    if (settings.ruleWords[1] != 0) {
        const int credits = playSession.credits[0] + playSession.credits[1];
        if (credits < 1) {
            readStart = false;
        } else if (credits != FREE_PLAY_CREDITS) {
            returnToMenus(true, false);
            return;
        }
    }
    if (readStart)
        for (const InputRecord& in : inputRecords)
            if (isNewlyPressed(in, static_cast<unsigned>(in.startMask))) {
                returnToMenus(true, false);
                return;
            }
    s->age += 1;
    s->workValues[0] += 1;
    s->alpha -= FADE_OUT_STEP;
    // From 255 in steps of 2 the value falls below 0 on frame 128. The record is not touched after
    // its release.
    if (s->alpha < 0) {
        s->release();
        returnToMenus(false, false);
    }
}
