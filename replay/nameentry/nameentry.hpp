#pragma once
// The name entry after a game: both players pick their names on a 13 x 7
// letter grid, then the run is registered (the offered names of the next
// entry, the local ranking tables and their score file, the leaderboard
// uploads) and the save-replay screen opens.
//
// Field roles of the task (a record of uiTaskPool): the first player's
// cursor column and row (workA, workB), the second's (lockCount1P,
// lockCount2P), the screen alpha (alpha), the age (age), the stage-1 upload
// marker (hp, NAME_ENTRY_UPLOAD_DONE once done), the next-screen argument
// (kind) and the scroll counter of the frame-rate notice (animCounter).
#include <cstddef>
#include <string>

// What the rooms below ask of this room (startNameEntry) is declared with them
// in core/services.
#include "core/services/services.hpp"

class CMover;

constexpr int NAME_GRID_COLUMNS = 13;
constexpr int NAME_GRID_ROWS = 7;
constexpr int CELL_DELETE = 89;
constexpr int CELL_END = 90;
constexpr int NAME_MAX_LENGTH = 8;
constexpr int CURSOR_FINISHED = 1000;  // the name is confirmed, its registration pending
constexpr int CURSOR_INACTIVE = 1001;  // the player takes no part, or is handled
constexpr int NAME_ENTRY_TIME_LIMIT = 5940;
constexpr int NAME_ENTRY_UPLOAD_DONE = 9999;
constexpr std::size_t ENTRY_NAME_BYTES = 32;   // a working name: 31 characters and the NUL
constexpr std::size_t PLAYER_NAME_BYTES = 33;  // a registered name and its NUL
constexpr int NAME_FILE_READ_BYTES = 64;
inline constexpr const char* NAME_FILE_PATH = "data\\lastEntryLocalName.dat";
inline constexpr const char* BANNED_NAME_MARK = "********";

// The two names last entered, offered again by the next name entry and
// copied into the replay header; the registered name of each player; the
// rank positions the screen shows (-1 none).
extern char lastEntryNames[2][ENTRY_NAME_BYTES];
extern char playerNames[2][PLAYER_NAME_BYTES];
extern int rankPositions[2];
// The names a confirmed empty name becomes: (serialCounter + player) mod 2.
extern const char* const defaultPlayerNames[2];

// The text a grid cell adds (row x 13 + column): letters, digits, signs, a
// space for the four cells of the space key; empty for the two keys and any
// other cell.
const char* letterOfCell(int cell);

// The player took part, nobody entered after the start, and the rules are
// the standard ones (lives setting 2, difficulty 1).
bool canRegisterScore(int player);
// Whether nobody continued or joined after the start (continues and joins
// both count in continueCount; joins alone set midGameJoinFlag).
bool runContinued();

// The name as checked: upper case, spaces trimmed from both ends.
std::string nameForCheck(const char* name);
// Equal to, beginning with, ending with or containing a banned word.
bool isBannedName(const char* name);

// The name file's text: "%" doubled, the names joined by "|".
std::string encodeNameFile(const char* name1P, const char* name2P);
// Its reading: the text ends at the first NUL or after `size` bytes (at most
// 64 are looked at), parts split at the first "|", "%%" becomes "%", each
// name cut to 31 bytes; an absent part is empty.
void decodeNameFile(const char* bytes, std::size_t size, char (&names)[2][ENTRY_NAME_BYTES]);


// The task's pages, in order.
void fadeInNameEntry(CMover* task);
void updateNameEntry(CMover* task);
void registerNameEntryResults(CMover* task);
// The task's cursor of a player.
int& nameCursorColumn(CMover* task, int player);
int& nameCursorRow(CMover* task, int player);

// The screen: the vertical form in the upright layouts, else the horizontal.
void drawNameEntry(CMover* task);
// One rank position at (x, y): "---" outside 1..limit, the medal animation
// for 1 to 3, the place images for 4 to 10, "%dth" beyond.
void drawRankPosition(double x, const CMover* task, double y, int position, int limit, double scale);
// The frame-rate statistics of the run were too slow for an official record.
bool frameRateNoticeShown();
