#pragma once
// The legacy viewer's menus: the title frame with "ver.1.03" and its caption,
// the press-start prompt its menus' script spawns, the main menu of seven
// rows that acts only on REPLAY and QUIT GAME, the replay-playback pause
// that keeps the music and takes no SETTINGS, and the help box of four-line
// entries.
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"

class CMover;

// The viewer's front-end.
extern const FrontendForm FRONTEND_V103;

// --- The title ---
// The caption under the logo (legacyViewerHomeTitleSlots of the image
// tables) is loaded with the common images.
constexpr const char* VERSION_TEXT_V103 = "ver.1.03";
// The game's title frame with "ver.1.03", then the caption: at (320, 180) in
// the upright layouts, (312, 215) in the horizontal ones, scale 0.625.
void drawVersionFrameV103(CMover* title);
// The menus' script: at its frame 1 the press-start prompt at (320, 240) and
// both join states 0; it starts no music.
void idleStageScriptV103(StageContext& stage);
// A task of the interface pool that copies the settings' buttons into both
// input records and brings up the title (PRESS START) with no logos.
// Null when the pool is full. `texts` is the prompt's text table.
CMover* spawnPressStartPrompt(double x, double y, const MenuTextTable* texts);
void updatePressStartPrompt(CMover* prompt);

// --- The narration ---
// The game's narration, its second name always the viewer's Steam persona
// name (never the name a replay stores); there are no super-play replays.
void startNarrationMessageV103();

// --- The replay-playback pause ---
// The game's page under the viewer's rules: SETTINGS takes the press and
// changes nothing.
void updatePauseMenuPageV103(CMover* menu);
// The game's closing page; the music is left as it plays.
void closePauseMenuV103(CMover* menu);

// --- The help box ---
// Entry `entry` of the viewer's help (four lines at most, seven blocks):
// boxes sized by the plain rule whatever their lines, the replay list's
// entry 129 with the list's guide under it; a language outside 0..6 takes
// the English block and leaves the letter spacing alone.
void drawMenuHelpBoxV103(CMover* menu, int entry);
