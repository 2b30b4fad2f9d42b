#pragma once
// Inside platform/ only: the key codes the game stores in its bindings are
// DirectInput's (scan-code set 1 positions: 1 Escape, 44 Z, 200 Up), so SDL's
// scancodes (USB usage numbers) are translated by key position.
#include <string_view>

namespace key_codes {

// The key code of an SDL scancode; 0 when the key has none (never set).
int fromScancode(int scancode);
// As fromScancode, for a key whose active layout gives `layoutKey` (the
// character it types, SDL's key code): a Japanese layout's "^", "@", ":",
// "[" and "]" keys report the codes of a Japanese keyboard (144, 145, 146,
// 26, 27) from their US positions.
int fromScancode(int scancode, int layoutKey);
// A key code by its name, as in the input scripts (ESCAPE, Z, UP, RETURN,
// LSHIFT, NUMPAD8, ...), case-insensitive; 0 when the name is unknown.
int fromName(std::string_view name);
// The name of a key code, or nullptr when the code has none.
const char* nameOf(int code);

}  // namespace key_codes
