#pragma once
// The replay lists of the main menu: the user replays of the replay folder
// (50 entries) and the shipped super-play replays (16). Both are pages of the
// main-menu object, share the header table, the list drawing and the confirm
// window, and end by starting a game that plays the chosen replay back; when
// that playback ends the same list opens again on the replay just watched.
//
// Field roles of the list object (the menu object it reuses): the list cursor
// (vy), the YES/NO cursor (vx), the scroll in pixels (frictionY), the list
// kind (maxHp: 0 user replays, SUPERPLAY_LIST_KIND super-play replays), the
// alpha, the panel flag, the frame counter (age), the started flag (kind, the
// menu's busy flag), the confirm state (the sub-state) and the owner.
#include "core/mover/mover.hpp"
#include "replay/file/file.hpp"

constexpr int SUPERPLAY_LIST_KIND = 88888;
constexpr int REPLAY_LIST_ROW_HEIGHT = 70;

// What the last scan found for each entry of replayHeaders. A damaged file
// (wrong size, unsound header) is listed as such and cannot be chosen.
enum ReplayEntryStatus : unsigned char { REPLAY_ENTRY_EMPTY = 0, REPLAY_ENTRY_FILLED = 1, REPLAY_ENTRY_DAMAGED = 2 };
extern ReplayEntryStatus replayEntryStatus[REPLAY_HEADER_COUNT];

// The entry number a listed file name gives: its first three characters, all
// of "-0123456789 \t", read as a decimal number; 0 when they are not (a name
// shorter than three, "7.replay"). The number may be out of any list's range.
int replayNumberOfFileName(const char* fileName);

// Rescans the user folder (entries 0..51) or the super-play files (0..15).
void scanUserReplays();
void scanSystemReplays();

// The list pages, in order: the opening frames, the list, the confirm page.
void openUserReplayList(CMover* menu);
void openSuperPlayReplayList(CMover* menu);
void updateUserReplayList(CMover* menu);
void updateSuperPlayReplayList(CMover* menu);
void confirmReplayPlayback(CMover* menu);
// Any page of a list object (opening, list or confirm).
bool isReplayListObject(const CMover* menu);

// The list's draws: the list pages (panel, rows, help box) and the confirm
// page (panel, rows, the message window).
void drawReplayListPages(CMover* menu);
void drawReplayConfirmWindow(CMover* menu);
// The rows of a list, shared with the save-replay screen: cursor row, scroll,
// entries, the frame counter for the pulsing bar; overPlay draws over the
// in-game scene (41 px to the right); page picks the cursor bar's colour.
enum ReplayListBar : int { LIST_BAR_LIST, LIST_BAR_OTHER_PAGE, LIST_BAR_SAVE };
void drawReplayList(int cursor, double scroll, int entries, int frame, bool userList, bool overPlay,
                    ReplayListBar bar, int panelHalfHeight);

// Starts the game that plays the loaded replay back (the events and the
// header are installed, replayMode is 2): the mode, ships and rules of the
// header, the play images, the input guide, the records to beat, and the
// white fade into play for the players of the header; `viewer` controls the
// playback. False when the header names no player.
bool startReplayGame(const ReplayHeader& header, int viewer);
