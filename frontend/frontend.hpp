#pragma once
// Front-end: the public names of the subsystem.
class CMover;
class CMyShip;
struct StageContext;

// --- Play-mode words of the selects ---
// 0 BOOST, 1 ORIGINAL, 2 UNLIMITED, 3 TIME ATTACK; set by the mode select.
extern int gameMode;
// 1 NOVICE rules, 0 ARCADE rules; set by the mode select.
extern unsigned char noviceFlag;
// The ship select's skin choice: 0 standard, 1 and 2 the alternative skins.
extern int shipSkinChoice;
// The TYPE-Z variant was chosen.
extern unsigned char typeZVariantFlag;
// 1 while a run started from the training menu is in progress.
extern unsigned char trainingFlag;
// The training menu object; the stage transition keeps it over its pool clears.
extern CMover* trainingMenuObject;
// Loads the chosen training stage or boss and sets the stage state for it.
void startTrainingStage();
// The player who trains: 0 first, 1 second.
extern int trainingPlayer;
// A player joined during play through the fighter select.
extern unsigned char midGameJoinFlag;

// --- Menus and screens ---
// 1 while the pause menu is open.
extern unsigned char pauseMenuOpen;
// Set by the key-rebinding page while it waits for a key: the keyboard
// reader then leaves the key states cleared.
extern unsigned char keyboardBlocked;
// Above 0 while the title's press-start prompt runs.
extern int pressStartPromptWord;

// The stage script of the menus.
void idleStageScript(StageContext& stage);
// The stage script of the mode demonstration; compared by identity with the
// world's current screen.
void demoStageScript(StageContext& stage);
// The mode demonstration's sound handle slot; -1 when none.
extern int demoSoundHandle;
void buildUnlockItemTable();

// The FIGHTER SELECT of a player joining during play.
void spawnFighterSelect(int player);
// "CONTINUE? %d" for the player.
void spawnContinueCountdown(int player);
// Null when the fade pool is full.
CMover* spawnGameOverMenu(CMyShip* ship, bool postGame);
// The record is the post-game menu.
bool isPostGameMenu(const CMover* record);

// The window frame of the "consumer/confirmWindowEdge" pieces centred at
// (x, y); corners at the scale, edges stretched by the two factors.
void drawWindowFrame(double x, double y, double width, double height, double scale, double edgeFactorA,
                     double edgeFactorB);
// The in-game pause object for the player.
void spawnPauseMenu(int player);

// --- Pages the returns from play reach ---
// Resets the play state and creates the title object (fade-in, music, start wait).
void createTitleScreen();
// The main menu object for the title object's owner.
void createMainMenu(CMover* title);
// The title object's first page, and its page while a menu reached from it is open.
void updateTitleOpening(CMover* title);
void updateTitleIdle(CMover* title);
// The main menu object's first page and its main page.
void updateMainMenuOpening(CMover* menu);
void updateMainMenuPage(CMover* menu);
void updateTrainingMenuOpening(CMover* menu);
// The first pages of the user and the super-play replay lists, and their confirm draw.
void updateReplayListOpening(CMover* menu);
void updateSystemReplayListOpening(CMover* menu);
void drawReplayConfirm(CMover* menu);
// The replay list as it stood when a playback started from it.
extern int replayListSavedCursor;
extern int replayListSavedScroll;
extern unsigned char replayListWasSystem;
// Starts the scrolling staff roll (frees the stage image groups).
void startStaffRoll(double x, double y);
// The all-clear transition: a 600-frame fade that frees the stage images and
// opens the name entry.
void spawnClearFadeToNameEntry();
// The end-of-game wait (the leading player's start or 7300 frames).
void spawnPostGameWait();
