#pragma once
// The names the key-settings page shows for DirectInput key codes.

// "Z", "UP", "NUMPAD8", ...; "???" for every code without a name, inside
// 0..255 or not. Code 1 (Escape) shows "Z", as it always has.
const char* keyCodeName(int code);
