#pragma once
// The options pages of a menu object: the top page, SCREEN, SYSTEM, SOUND
// and the KEY SETTINGS pages (pad and keyboard assignment), with their row
// locks and what their rows show. The page functions, the locks and the row
// describers are named in frontend.hpp, where the shared drawing finds them;
// this room adds the rules that pages and drawing share.
#include "core/mover/mover.hpp"

// Where the options return to: the main menu page when the object has a
// parent, the pause page when it has none.
inline bool optionsOpenedFromPause(const CMover* menu) { return menu->parent == nullptr; }

// The choice table of settings.stageMusicChoice that a game mode edits and
// plays (TIME ATTACK shows the ORIGINAL table, greyed).
int stageMusicTableOf(int gameMode);

// The pads the pages see (0 before the platform is up). Tests may point it
// at their own count and put it back.
extern int (*optionsJoypadCount)();

// Tick sounds the pages played, for the checks that a value at its limit
// stays silent. Only counts.
extern int optionsTickCount;

// The small and large twins of a layout: 0-2 belong to sizes 0 and 2,
// 3-5 to sizes 1 and 3.
constexpr int layoutGroupBase(int layout) { return layout >= 3 ? 3 : 0; }

// Key-table slot of the keyboard page's row (rows 0-7 the first player's,
// 9-16 the second's); null for the gap and BACK rows.
int* keyboardRowSlot(int row);
