#pragma once
// Menu objects: every interactive screen is a mover record of an interface
// pool whose update callback is its current page. A page reads its owner's
// input, moves the cursor and, on a decision, stores another page (and
// usually another draw callback) in the same record; whole-screen changes go
// through the screen fade. This room holds the roles of the record's fields,
// the steps every page shares and the menu words a replay depends on.
#include "core/mover/mover.hpp"
#include "core/records/records.hpp"

// What the rooms below ask of this room (menuState) is declared with them in
// core/services.
#include "core/services/services.hpp"

struct InputRecord;
struct MenuTextTable;

// --- The front-end of the program form ---
// What a program changes in its menus and screens: the main menu's rows
// (each a MainMenuRow) and which of them a decide acts on, its texts; the
// replay-playback pause's texts, help base and whether its SETTINGS acts;
// the help box and the title frame.
struct FrontendForm {
    const char* name;
    int mainMenuRowCount;
    const int* mainMenuRows;
    unsigned int mainMenuActingRows;  // a bit per MainMenuRow value
    const MenuTextTable* mainMenuTexts;
    const MenuTextTable* playbackPauseTexts;
    int playbackPauseHelpBase;
    bool playbackPauseSettingsActs;
    void (*drawHelpBox)(CMover* menu, int entry);
    void (*drawVersionFrame)(CMover* title);
    // The last stage's narration as the program starts it.
    void (*startNarration)();
};
// The game's: eight rows that all act, and its own texts, help and title.
extern const FrontendForm GAME_FRONTEND;
const FrontendForm& frontendForm();
void useFrontendForm(const FrontendForm& form);
// The MainMenuRow of main-menu row `row`, -1 outside the rows.
int mainMenuRowKind(int row);

// --- Field roles of a menu object ---
// The cursor row (vy, read by truncation), the YES/NO cursor (vx: 0 YES,
// 1 NO), the sub-state (pattern: the row given to the last decide or cancel
// step), the panel flag (boxDown), the busy flag (kind: a confirm page
// ignores input while a restart or fade it started is under way), the pause
// kind (height), the page timer (historyX[0]) and the owner (aimShip).
enum MenuPanel : int { PANEL_NONE = 0, PANEL_OPENING = 1, PANEL_OPEN = 2, PANEL_CLOSING = 3 };
enum PauseKind : int { PAUSE_PLAY = 0, PAUSE_TRAINING = 1000, PAUSE_PLAYBACK = 2000 };

inline int menuCursor(const CMover* menu) { return static_cast<int>(menu->vy); }
inline void setMenuCursor(CMover* menu, int row) { menu->vy = row; }
inline int menuSubState(const CMover* menu) { return menu->pattern; }
inline int menuPanelFlag(const CMover* menu) { return menu->boxDown; }
inline void setMenuPanelFlag(CMover* menu, int flag) { menu->boxDown = flag; }
inline bool isMenuBusy(const CMover* menu) { return menu->kind != 0; }
inline int menuPauseKind(const CMover* menu) { return static_cast<int>(menu->height); }
inline double menuPageTimer(const CMover* menu) { return menu->historyX[0]; }
// 1 when the owner is the second player's ship, else 0.
int menuOwnerPlayer(const CMover* menu);
// The owner's input record.
InputRecord& menuInput(const CMover* menu);

// --- Input tests ---
// Newly pressed: in the current bits and not in the previous ones.
bool isNewlyPressed(const InputRecord& input, unsigned int mask);
bool isHeld(const InputRecord& input, unsigned int mask);
bool isMenuDecidePressed(int player);
bool isMenuCancelPressed(int player);

// --- Shared steps ---
// The decide sound (silent while a replay is fast-forwarded), the first
// player's key-repeat counter to 10 whoever owns the menu, age 0 and the
// sub-state. The caller stores the next page itself.
void menuDecideStep(CMover* menu, int subState);
// The same with the cancel sound.
void menuCancelStep(CMover* menu, int subState);
// One cursor step over rows 0..count-1 on the player's input: a direction
// moves at its press, 13 frames later, then every 8; down is tested before
// up; the cursor sound plays when the row changed; nothing held zeroes the
// repeat counter.
int menuCursorStep(int current, int count, bool wrap, int player);
// menuCursorStep for the menu's owner.
int pauseMenuCursorStep(CMover* menu, int count, int current, bool wrap);
// A cursor that ended on the gap row moves one row on in the direction it
// came from. Gap rows are never first or last, so a wrap never ends on one.
int skipGapRow(int row, int previousRow, int gapRow);
// Left/right on a switch or short list: -1, +1 on a new press, else 0.
int menuSwitchStep(int player);
// Left/right on a numeric value: held keys repeat after 10 frames, then
// every frame; -1, +1 or 0.
int menuNumericStep(int player);

// --- Pages known by identity ---
// The four training pages (opening, page, start wait, closing), defined
// with the training menu.
bool isTrainingMenuPage(const CMover* menu);
extern MoverCallback trainingMenuPages[4];

// --- Screen changes ---
// spawnScreenFade for a page; when both fade records are taken the request
// is kept and tried again every frame (retryPendingScreenFade) until a
// record is free, so a page that marked itself busy never waits for ever.
// Returns true when the fade started now.
bool requestScreenFade(unsigned int colour, int frames, int style, int kind, int owner);
// Called once a frame by the menu pages' screen script.
void retryPendingScreenFade();
