#pragma once
// Front-end: the public names of the subsystem.
struct StageContext;

// 1 while the pause menu is open.
extern unsigned char pauseMenuOpen;

// The stage script of the menus.
void idleStageScript(StageContext& stage);
void buildUnlockItemTable();
