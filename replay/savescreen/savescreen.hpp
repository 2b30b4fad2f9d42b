#pragma once
// The save-replay screen after the name entry: the user replay list, on
// which the run just played is written into any number of slots, then a
// fade to the title or, after an all clear or the end of a continue
// count-down, to the game-over screen. It runs in the menu scene, where no
// frame is recorded, so the recorder still holds the run.
//
// Field roles of the screen (a record of uiTaskPool, used as a menu object):
// the list cursor (vy), the YES/NO cursor (vx), the scroll in pixels
// (frictionY), the frame counter (age), the started flag (kind, the menu's
// busy flag), the follow-up flag (workA), the question (the sub-state,
// SaveConfirmKind) and the owner (aimShip).
class CMover;

enum SaveConfirmKind : int { SAVE_CONFIRM_LEAVE = 0, SAVE_CONFIRM_EMPTY_SLOT = 1, SAVE_CONFIRM_OVERWRITE = 2 };

// Opens the screen (nothing when uiTaskPool is full). The follow-up flag 1
// leads to the game-over screen, 0 to the title.
void spawnSaveReplayScreen(int followUp);
// The pages: the ten opening frames, the list, the question.
void openSaveReplayList(CMover* screen);
void updateSaveReplayList(CMover* screen);
void saveReplay(CMover* screen);
// The player whose input drives the screen: the one over (the second when
// both are), else the one who played, the first player first.
int saveReplayOwner();

// The clouds behind this screen and the name entry, at a brightness 0..1.
void drawScrollingCloudBackdrop(double brightness);
// The list with its help box, and the list under the question's window.
void drawSaveReplayList(CMover* screen);
void drawSaveReplayConfirm(CMover* screen);
