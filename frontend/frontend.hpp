#pragma once
// Front-end: the public names of the subsystem.
#include "core/records/records.hpp"
#include "player/joining/joining.hpp"

// Menu objects: field roles, shared page steps, the menu state record.
#include "frontend/menus/menus.hpp"
// The main menu's pages.
#include "frontend/mainmenu/mainmenu.hpp"
// The localised text tables.
#include "frontend/texts/texts.hpp"
// The title, the menus' screen script and the run reset.
#include "frontend/title/title.hpp"
// The window frame and the other menu windows.
#include "frontend/windows/windows.hpp"
// The mode and ship select.
#include "frontend/select/select.hpp"
// The mode demonstration and its captions.
#include "frontend/demo/demo.hpp"
// The continue countdown, the game-over menu and the run result.
#include "frontend/continue/continue.hpp"
// The fighter select of a player joining during play.
#include "frontend/fighterselect/fighterselect.hpp"
// The options and key settings pages' shared rules.
#include "frontend/options/options.hpp"
// The pause menu.
#include "frontend/pause/pause.hpp"
// The training menu and the training start.
#include "frontend/training/training.hpp"
// The STATS page's figures.
#include "frontend/stats/stats.hpp"
// The stage-5 narration message.
#include "frontend/narration/narration.hpp"
// The ending scene with the staff roll, the post-game wait and the
// not-all-clear ending.
#include "frontend/ending/ending.hpp"

// What the rooms below ask of this room (menuChoices) is declared with them in
// core/services.
#include "core/services/services.hpp"

class CMover;
class CMyShip;
struct StageContext;

// The mode, rules and ship choices live in playSession (player/joining).

// --- Pages named across rooms ---
// The main menu, the pause and the shared drawing name them (the options
// pages live in frontend/options).
void updateOptionsTopPage(CMover* menu);
void updateScreenPage(CMover* menu);
void updateResolutionConfirmPage(CMover* menu);
void updateSystemPage(CMover* menu);
void updateKeyPage(CMover* menu);
void updateControllerPage(CMover* menu);
void updateKeyboardPage(CMover* menu);
void updateSoundPage(CMover* menu);
// The resolution confirm's draw: the shared drawing, then the message window.
void drawResolutionConfirmPage(CMover* menu);
// The row locks of the value pages; the shared drawing greys locked rows.
bool screenPageRowLocked(const CMover* menu, int row);
bool soundPageRowLocked(const CMover* menu, int row);
bool keyPageRowLocked(const CMover* menu, int row);
bool controllerPageRowLocked(const CMover* menu, int row);
// What each value page puts in its rows (placement, value text, stops).
void describeScreenPageRow(CMover* menu, MenuRowLook& row);
void describeSystemPageRow(CMover* menu, MenuRowLook& row);
void describeControllerPageRow(CMover* menu, MenuRowLook& row);
void describeKeyboardPageRow(CMover* menu, MenuRowLook& row);
void describeSoundPageRow(CMover* menu, MenuRowLook& row);

