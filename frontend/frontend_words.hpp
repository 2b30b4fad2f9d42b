#pragma once
// Plain words of the front-end that the game core reads.

// Set by the key-rebinding page while it waits for a key: the keyboard
// reader then leaves the key states cleared.
extern unsigned char keyboardBlocked;
// 0 BOOST, 1 ORIGINAL, 2 UNLIMITED, 3 TIME ATTACK; set by the mode select.
extern int gameMode;
