#pragma once
// The ranking screen: ten entries at a time of one table, either the local
// tables of the current rule set's score file or an online board. It is one
// task record of the UI pool whose update is the current page: fade-in, the
// main page (category and ship stepping, row cursor, online scrolling and
// paging), the score-details window, the online list menu (filter, own
// rankings, friends) and the fade-out back to the menus.
//
// The category (game mode x 2 + stage-1 flag, 6 TIME ATTACK), the ship (0..3,
// 4 the two-player table) and the view live in menuChoices and persist from
// one opening to the next; the online list words live in the leaderboards.
#include <cstdint>

#include "replay/rankings/rankings.hpp"

// What the rooms below ask of this room (spawnRankingScreen) is declared with
// them in core/services.
#include "core/services/services.hpp"

class CMover;

constexpr int RANKING_CATEGORY_COUNT = 7;
constexpr int RANKING_CATEGORY_TIME_ATTACK = 6;
constexpr int RANKING_SHIP_TWO_PLAYERS = 4;
constexpr int RANKING_VIEW_LOCAL = 0;
constexpr int RANKING_VIEW_ONLINE = 1;
// Ten minutes without a change and the screen leaves by itself.
constexpr int RANKING_SCREEN_TIMEOUT = 36000;
// A whole board is collected before the own or friends list is filtered;
// more ranks than this are not asked for, however big the board.
constexpr int RANKING_COLLECTION_MAX_RANKS = 10000;


// The pages and draws of the screen record.
void rankingFadeInPage(CMover* screen);
void rankingMainPage(CMover* screen);
void rankingDetailsWaitPage(CMover* screen);
void rankingListMenuPage(CMover* screen);
void rankingExitPage(CMover* screen);
void drawRankingScreen(CMover* screen);
void drawRankingDetails(CMover* screen);
void drawRankingListMenu(CMover* screen);
void drawRankingSideGuide(CMover* screen);

// The game mode of rankingCategory: 0/1 BOOST, 2/3 ORIGINAL, 4/5 UNLIMITED,
// 6 TIME ATTACK, anything else 1.
int rankingCategoryMode();
// The local full-run categories 0, 2 and 4 show score details.
bool rankingCategoryHasDetails();

// The category and ship one step on, as the second and third play buttons
// move them (novice: the NOVICE rules; online: the online view).
int nextRankingCategory(int category, int ship, bool novice);
int nextRankingShip(int ship, int category, bool online);

// What row r (0..9) of the open screen shows.
enum RankingRowStatus : int {
    RANKING_ROW_ENTRY = 0,
    RANKING_ROW_ACCESSING = 1,
    RANKING_ROW_NO_DATA = 2,
    RANKING_ROW_CONNECTION_FAILED = 3,
};
RankingRowStatus rankingRowStatus(const CMover* screen, int row);
// The entry row r shows (all zero for none), with the layout and language
// an online entry was played in (0 when unknown). Names are cut to their
// fields and codes checked, so the drawing may index by them.
RankingEntry rankingShownEntry(int row, int* layout = nullptr, int* language = nullptr);
// "Accessing" and 0 to 3 dots by the frame counter modulo 120.
const char* rankingAccessingText(int frame);
// A name as the screen draws it: "%" and "$" replaced by their full-width
// Shift-JIS forms, so that a name never acts as markup. out holds 2 x 32 bytes.
void rankingNameForDrawing(const char* name, char (&out)[2 * RANKING_NAME_BYTES]);

// The record's counters: frames since the table last changed (the rows
// slide in by it), the frame count the waiting dots follow, the row cursor.
int rankingSlideCounter(const CMover* screen);
int rankingFrame(const CMover* screen);
int rankingRowCursor(const CMover* screen);

// The local user's persona name, copied when the screen opened with the
// service up (empty otherwise).
extern char ownPersonaName[RANKING_NAME_BYTES];
