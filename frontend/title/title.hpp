#pragma once
// The start-up logos, the title object with its opening, PRESS START wait
// and idle page under the menus, the title drawing, the title music and the
// reset of the run state that every return to the title performs.
// What the rooms below ask of this room (idleStageScript) is declared with
// them in core/services.
#include "core/services/services.hpp"

class CMover;
struct StageContext;


// --- Start-up logos (uiTaskPool) ---
// A logo at (x, y) showing the image in slot; alpha is the black veil over it.
CMover* spawnStartupLogo(double x, double y, int* slot);
void updateStartupLogo(CMover* logo);
void drawStartupLogo(CMover* logo);

// --- The title object (attachedPartPool, draw layer 3) ---
// Null when the pool is full.
CMover* createTitleScreen();
// Clears what a run leaves behind; gameMode back to ORIGINAL.
void resetPlayState();
// Pages: the opening fade (waits for pending loads), the PRESS START wait,
// and the idle page while a menu is open over the title.
void updateTitleOpening(CMover* title);
void updatePressStartWait(CMover* title);
void updateTitleIdle(CMover* title);
void drawTitleScreen(CMover* title);
// The background, logo and version caption.
void drawVersionFrame(CMover* title);
// The same with another version text.
void drawTitleFrame(CMover* title, const char* versionText);
// Where the title track was, in samples, so that it resumes there under the
// menus. Sound state only: the mixer's position is no part of the game state.
extern int titleMusicPosition;
// Starts the title track on music channel 0 where it stopped.
void startTitleTrack();
// The title object, found by its draw callback; null when none lives.
CMover* findTitleObject();
