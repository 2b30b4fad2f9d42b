#pragma once
// Front-end: the public names of the subsystem.
struct StageContext;

// 0 BOOST, 1 ORIGINAL, 2 UNLIMITED, 3 TIME ATTACK; set by the mode select.
extern int gameMode;
// 1 while the pause menu is open.
extern unsigned char pauseMenuOpen;
// Set by the key-rebinding page while it waits for a key: the keyboard
// reader then leaves the key states cleared.
extern unsigned char keyboardBlocked;

// The stage script of the menus.
void idleStageScript(StageContext& stage);
void buildUnlockItemTable();
