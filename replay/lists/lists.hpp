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

// --- The replay rules of the program form ---
// Which version a program warns about (the list dims those rows and the
// confirm page shows the warning block before YES plays it all the same),
// whether it has the super-play list, the help entry of the user list, what
// leaving the list frees, how a user replay is loaded, and whether the
// viewer's guide always takes its second, compact style.
struct ReplayForm {
    const char* name;
    bool (*warnsAbout)(int versionQuotient);
    int warningBlock;  // the message block of the warning
    bool hasSuperPlayList;
    int userListHelpEntry;
    bool leavingListReleasesImages;
    // Loads user replay `number` (1..50) for playback; false, with the
    // playback not armed, when the file is missing or damaged.
    bool (*loadUserReplay)(int number);
    bool guideSecondStyleOnly;
};
// The game's: replays of versions up to 1.02 warned about, both lists, the
// platform's file layer.
extern const ReplayForm GAME_REPLAYS;
const ReplayForm& replayForm();
void useReplayForm(const ReplayForm& form);
// The version quotient of a header: its version word / 100 (0 for the
// builds that stored the game mode alone).
inline int replayVersionQuotient(const ReplayHeader& h) { return h.versionWord / 100; }
// Whether the program warns about the replay in entry `entry` of the header table.
bool replayEntryWarned(int entry);

// Starts the game that plays the loaded replay back (the events and the
// header are installed, replayMode is 2): the mode, ships and rules of the
// header, the play images, the input guide, the records to beat, and the
// white fade into play for the players of the header; `viewer` controls the
// playback. False when the header names no player.
bool startReplayGame(const ReplayHeader& header, int viewer);
