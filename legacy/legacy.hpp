#pragma once
// The version-1.03 rules: the second program, legacyViewer, is the game
// library in the form these rooms make, for watching the replays recorded
// by earlier versions.

// The program forms (the game's and the viewer's) and the switch between them.
#include "legacy/form/form.hpp"
// The 1.03 settings record and its read-only read; the display mode.
#include "legacy/settings/settings.hpp"
// The start-up order, main loop and start-up scene.
#include "legacy/startup/startup.hpp"
// The one-channel music player and its 32 slots.
#include "legacy/music/music.hpp"
// The changes to the asset lists.
#include "legacy/assets/assets.hpp"
// The glyph set, seven languages and the texts shown otherwise.
#include "legacy/text/text.hpp"
// The title frame, press-start prompt, main menu, pause and help box.
#include "legacy/menus/menus.hpp"
// The replay rule, the user-replay loader, the list and the guide.
#include "legacy/replays/replays.hpp"
// The boss warning's cuts, the ship icon, the HUD and the stage-5 opening.
#include "legacy/objects/objects.hpp"
