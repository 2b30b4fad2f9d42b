/*
 * Translates between SDL scancodes, DirectInput key codes and key names through constant tables.
 * Key presses come in through the two fromScancode overloads: the one that also knows the typed
 * character tries the Japanese layout rows first and falls back on the lookup by position. Names
 * go through fromName, which searches the main table and then the other spellings, while nameOf
 * reads only the main table. Nothing changes after the tables are built, so the order of calls
 * does not matter.
 */
#include "platform/input/key_codes.hpp"

#include <SDL_scancode.h>

#include <array>
#include <cctype>

namespace key_codes {

namespace {

// One row serves three lookups: scancode to code, name to code and code to name. Codes must stay
// within 1..255, since 0 means none and scancodeTable stores them as single bytes. A code listed
// twice would be named after its first row.
struct Key {
    SDL_Scancode scancode;  // SDL_SCANCODE_UNKNOWN: the code has no key under SDL
    int code;
    // Must be upper case, because sameName raises only the caller's text before comparing.
    const char* name;
};

// The standard set-1 positions. Written out by hand because no library we
// use carries DirectInput's numbering.
constexpr Key KEYS[] = {
    {SDL_SCANCODE_ESCAPE, 0x01, "ESCAPE"},
    {SDL_SCANCODE_1, 0x02, "DIGIT1"},
    {SDL_SCANCODE_2, 0x03, "DIGIT2"},
    {SDL_SCANCODE_3, 0x04, "DIGIT3"},
    {SDL_SCANCODE_4, 0x05, "DIGIT4"},
    {SDL_SCANCODE_5, 0x06, "DIGIT5"},
    {SDL_SCANCODE_6, 0x07, "DIGIT6"},
    {SDL_SCANCODE_7, 0x08, "DIGIT7"},
    {SDL_SCANCODE_8, 0x09, "DIGIT8"},
    {SDL_SCANCODE_9, 0x0A, "DIGIT9"},
    {SDL_SCANCODE_0, 0x0B, "DIGIT0"},
    {SDL_SCANCODE_MINUS, 0x0C, "MINUS"},
    {SDL_SCANCODE_EQUALS, 0x0D, "EQUALS"},
    {SDL_SCANCODE_BACKSPACE, 0x0E, "BACK"},
    {SDL_SCANCODE_TAB, 0x0F, "TAB"},
    {SDL_SCANCODE_Q, 0x10, "Q"},
    {SDL_SCANCODE_W, 0x11, "W"},
    {SDL_SCANCODE_E, 0x12, "E"},
    {SDL_SCANCODE_R, 0x13, "R"},
    {SDL_SCANCODE_T, 0x14, "T"},
    {SDL_SCANCODE_Y, 0x15, "Y"},
    {SDL_SCANCODE_U, 0x16, "U"},
    {SDL_SCANCODE_I, 0x17, "I"},
    {SDL_SCANCODE_O, 0x18, "O"},
    {SDL_SCANCODE_P, 0x19, "P"},
    {SDL_SCANCODE_LEFTBRACKET, 0x1A, "LBRACKET"},
    {SDL_SCANCODE_RIGHTBRACKET, 0x1B, "RBRACKET"},
    {SDL_SCANCODE_RETURN, 0x1C, "RETURN"},
    {SDL_SCANCODE_LCTRL, 0x1D, "LCONTROL"},
    {SDL_SCANCODE_A, 0x1E, "A"},
    {SDL_SCANCODE_S, 0x1F, "S"},
    {SDL_SCANCODE_D, 0x20, "D"},
    {SDL_SCANCODE_F, 0x21, "F"},
    {SDL_SCANCODE_G, 0x22, "G"},
    {SDL_SCANCODE_H, 0x23, "H"},
    {SDL_SCANCODE_J, 0x24, "J"},
    {SDL_SCANCODE_K, 0x25, "K"},
    {SDL_SCANCODE_L, 0x26, "L"},
    {SDL_SCANCODE_SEMICOLON, 0x27, "SEMICOLON"},
    {SDL_SCANCODE_APOSTROPHE, 0x28, "APOSTROPHE"},
    {SDL_SCANCODE_GRAVE, 0x29, "GRAVE"},
    {SDL_SCANCODE_LSHIFT, 0x2A, "LSHIFT"},
    {SDL_SCANCODE_BACKSLASH, 0x2B, "BACKSLASH"},
    {SDL_SCANCODE_Z, 0x2C, "Z"},
    {SDL_SCANCODE_X, 0x2D, "X"},
    {SDL_SCANCODE_C, 0x2E, "C"},
    {SDL_SCANCODE_V, 0x2F, "V"},
    {SDL_SCANCODE_B, 0x30, "B"},
    {SDL_SCANCODE_N, 0x31, "N"},
    {SDL_SCANCODE_M, 0x32, "M"},
    {SDL_SCANCODE_COMMA, 0x33, "COMMA"},
    {SDL_SCANCODE_PERIOD, 0x34, "PERIOD"},
    {SDL_SCANCODE_SLASH, 0x35, "SLASH"},
    {SDL_SCANCODE_RSHIFT, 0x36, "RSHIFT"},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37, "MULTIPLY"},
    {SDL_SCANCODE_LALT, 0x38, "LMENU"},
    {SDL_SCANCODE_SPACE, 0x39, "SPACE"},
    {SDL_SCANCODE_CAPSLOCK, 0x3A, "CAPITAL"},
    {SDL_SCANCODE_F1, 0x3B, "F1"},
    {SDL_SCANCODE_F2, 0x3C, "F2"},
    {SDL_SCANCODE_F3, 0x3D, "F3"},
    {SDL_SCANCODE_F4, 0x3E, "F4"},
    {SDL_SCANCODE_F5, 0x3F, "F5"},
    {SDL_SCANCODE_F6, 0x40, "F6"},
    {SDL_SCANCODE_F7, 0x41, "F7"},
    {SDL_SCANCODE_F8, 0x42, "F8"},
    {SDL_SCANCODE_F9, 0x43, "F9"},
    {SDL_SCANCODE_F10, 0x44, "F10"},
    {SDL_SCANCODE_NUMLOCKCLEAR, 0x45, "NUMLOCK"},
    {SDL_SCANCODE_SCROLLLOCK, 0x46, "SCROLL"},
    {SDL_SCANCODE_KP_7, 0x47, "NUMPAD7"},
    {SDL_SCANCODE_KP_8, 0x48, "NUMPAD8"},
    {SDL_SCANCODE_KP_9, 0x49, "NUMPAD9"},
    {SDL_SCANCODE_KP_MINUS, 0x4A, "SUBTRACT"},
    {SDL_SCANCODE_KP_4, 0x4B, "NUMPAD4"},
    {SDL_SCANCODE_KP_5, 0x4C, "NUMPAD5"},
    {SDL_SCANCODE_KP_6, 0x4D, "NUMPAD6"},
    {SDL_SCANCODE_KP_PLUS, 0x4E, "ADD"},
    {SDL_SCANCODE_KP_1, 0x4F, "NUMPAD1"},
    {SDL_SCANCODE_KP_2, 0x50, "NUMPAD2"},
    {SDL_SCANCODE_KP_3, 0x51, "NUMPAD3"},
    {SDL_SCANCODE_KP_0, 0x52, "NUMPAD0"},
    {SDL_SCANCODE_KP_PERIOD, 0x53, "DECIMAL"},
    {SDL_SCANCODE_NONUSBACKSLASH, 0x56, "OEM_102"},
    {SDL_SCANCODE_F11, 0x57, "F11"},
    {SDL_SCANCODE_F12, 0x58, "F12"},
    {SDL_SCANCODE_F13, 0x64, "F13"},
    {SDL_SCANCODE_F14, 0x65, "F14"},
    {SDL_SCANCODE_F15, 0x66, "F15"},
    {SDL_SCANCODE_INTERNATIONAL2, 0x70, "KANA"},
    {SDL_SCANCODE_INTERNATIONAL1, 0x73, "ABNT_C1"},
    {SDL_SCANCODE_INTERNATIONAL4, 0x79, "CONVERT"},
    {SDL_SCANCODE_INTERNATIONAL5, 0x7B, "NOCONVERT"},
    {SDL_SCANCODE_INTERNATIONAL3, 0x7D, "YEN"},
    {SDL_SCANCODE_KP_COMMA, 0x7E, "ABNT_C2"},
    {SDL_SCANCODE_KP_EQUALS, 0x8D, "NUMPADEQUALS"},
    {SDL_SCANCODE_AUDIOPREV, 0x90, "PREVTRACK"},
    // Japanese-keyboard codes: the layout keys below give 0x91 and 0x92; the
    // others have no key under SDL.
    {SDL_SCANCODE_UNKNOWN, 0x91, "AT"},
    {SDL_SCANCODE_UNKNOWN, 0x92, "COLON"},
    {SDL_SCANCODE_UNKNOWN, 0x93, "UNDERLINE"},
    {SDL_SCANCODE_UNKNOWN, 0x94, "KANJI"},
    {SDL_SCANCODE_UNKNOWN, 0x95, "STOP"},
    {SDL_SCANCODE_UNKNOWN, 0x96, "AX"},
    {SDL_SCANCODE_UNKNOWN, 0x97, "UNLABELED"},
    {SDL_SCANCODE_AUDIONEXT, 0x99, "NEXTTRACK"},
    {SDL_SCANCODE_KP_ENTER, 0x9C, "NUMPADENTER"},
    {SDL_SCANCODE_RCTRL, 0x9D, "RCONTROL"},
    {SDL_SCANCODE_MUTE, 0xA0, "MUTE"},
    {SDL_SCANCODE_CALCULATOR, 0xA1, "CALCULATOR"},
    {SDL_SCANCODE_AUDIOPLAY, 0xA2, "PLAYPAUSE"},
    {SDL_SCANCODE_AUDIOSTOP, 0xA4, "MEDIASTOP"},
    {SDL_SCANCODE_VOLUMEDOWN, 0xAE, "VOLUMEDOWN"},
    {SDL_SCANCODE_VOLUMEUP, 0xB0, "VOLUMEUP"},
    {SDL_SCANCODE_AC_HOME, 0xB2, "WEBHOME"},
    {SDL_SCANCODE_UNKNOWN, 0xB3, "NUMPADCOMMA"},
    {SDL_SCANCODE_KP_DIVIDE, 0xB5, "DIVIDE"},
    {SDL_SCANCODE_PRINTSCREEN, 0xB7, "SYSRQ"},
    {SDL_SCANCODE_RALT, 0xB8, "RMENU"},
    {SDL_SCANCODE_PAUSE, 0xC5, "PAUSE"},
    {SDL_SCANCODE_HOME, 0xC7, "HOME"},
    {SDL_SCANCODE_UP, 0xC8, "UP"},
    {SDL_SCANCODE_PAGEUP, 0xC9, "PRIOR"},
    {SDL_SCANCODE_LEFT, 0xCB, "LEFT"},
    {SDL_SCANCODE_RIGHT, 0xCD, "RIGHT"},
    {SDL_SCANCODE_END, 0xCF, "END"},
    {SDL_SCANCODE_DOWN, 0xD0, "DOWN"},
    {SDL_SCANCODE_PAGEDOWN, 0xD1, "NEXT"},
    {SDL_SCANCODE_INSERT, 0xD2, "INSERT"},
    {SDL_SCANCODE_DELETE, 0xD3, "DELETE"},
    {SDL_SCANCODE_LGUI, 0xDB, "LWIN"},
    {SDL_SCANCODE_RGUI, 0xDC, "RWIN"},
    {SDL_SCANCODE_APPLICATION, 0xDD, "APPS"},
    {SDL_SCANCODE_POWER, 0xDE, "POWER"},
    {SDL_SCANCODE_SLEEP, 0xDF, "SLEEP"},
    {SDL_SCANCODE_UNKNOWN, 0xE3, "WAKE"},
    {SDL_SCANCODE_AC_SEARCH, 0xE5, "WEBSEARCH"},
    {SDL_SCANCODE_AC_BOOKMARKS, 0xE6, "WEBFAVORITES"},
    {SDL_SCANCODE_AC_REFRESH, 0xE7, "WEBREFRESH"},
    {SDL_SCANCODE_AC_STOP, 0xE8, "WEBSTOP"},
    {SDL_SCANCODE_AC_FORWARD, 0xE9, "WEBFORWARD"},
    {SDL_SCANCODE_AC_BACK, 0xEA, "WEBBACK"},
    {SDL_SCANCODE_COMPUTER, 0xEB, "MYCOMPUTER"},
    {SDL_SCANCODE_MAIL, 0xEC, "MAIL"},
    {SDL_SCANCODE_MEDIASELECT, 0xED, "MEDIASELECT"},
};

// Keys whose code follows the layout: on a Japanese layout the keys at the US
// positions "=", "[", "'", "]" and "\\" type "^", "@", ":", "[" and "]", and a
// Japanese keyboard reports those codes for them.
struct LayoutKey {
    SDL_Scancode scancode;
    int typed;  // the character the Japanese layout gives
    int code;
};
// A row applies only when both position and character match, so a US layout, whose "[" position
// types "[", finds nothing here and keeps 0x1A. The last two rows share a code because "]" may sit
// at either position. SDL_SCANCODE_NONUSHASH has no row in KEYS, so it gives 0 when it types
// something else.
constexpr LayoutKey JAPANESE_LAYOUT_KEYS[] = {
    {SDL_SCANCODE_EQUALS, '^', 0x90},
    {SDL_SCANCODE_LEFTBRACKET, '@', 0x91},
    {SDL_SCANCODE_APOSTROPHE, ':', 0x92},
    {SDL_SCANCODE_RIGHTBRACKET, '[', 0x1A},
    {SDL_SCANCODE_BACKSLASH, ']', 0x1B},
    {SDL_SCANCODE_NONUSHASH, ']', 0x1B},
};

// Other spellings accepted by name.
struct Alias {
    const char* name;
    int code;
};
// Read only by fromName and only after KEYS, so a spelling already in KEYS would win over one
// added here. nameOf does not give these names back: BACKSPACE yields 0x0E, which nameOf calls
// BACK.
constexpr Alias ALIASES[] = {
    {"ESC", 0x01},       {"BACKSPACE", 0x0E}, {"ENTER", 0x1C},  {"LCTRL", 0x1D},   {"RCTRL", 0x9D},
    {"LALT", 0x38},      {"RALT", 0xB8},      {"CAPSLOCK", 0x3A}, {"PGUP", 0xC9},  {"PGDN", 0xD1},
    {"PRINTSCREEN", 0xB7}, {"KP_ENTER", 0x9C}, {"NUMPADSTAR", 0x37}, {"NUMPADMINUS", 0x4A},
    {"NUMPADPLUS", 0x4E}, {"NUMPADPERIOD", 0x53}, {"NUMPADSLASH", 0xB5}, {"APPLICATION", 0xDD},
};

// Turns the row list into an array indexed by scancode, so that reading the whole keyboard needs
// no search through KEYS for each key.
const std::array<unsigned char, SDL_NUM_SCANCODES>& scancodeTable() {
    // Built on the first call; the language guarantees a single initialisation even when several
    // threads arrive together.
    static const std::array<unsigned char, SDL_NUM_SCANCODES> table = [] {
        // Zero-filled, so a scancode without a row reads as 0, the value for no code.
        std::array<unsigned char, SDL_NUM_SCANCODES> t{};
        // Rows with SDL_SCANCODE_UNKNOWN are skipped because they would all write entry 0. The
        // cast loses nothing: the largest code, 0xED, is 237.
        for (const Key& key : KEYS)
            if (key.scancode != SDL_SCANCODE_UNKNOWN) t[key.scancode] = static_cast<unsigned char>(key.code);
        return t;
    }();
    return table;
}

// True when the texts are equal apart from case in a. The view carries a length and needs no
// terminator, while b has only a terminator, so the loop stops at whichever ends first.
bool sameName(std::string_view a, const char* b) {
    std::size_t i = 0;
    // The casts matter: std::toupper is undefined for negative values other than EOF, and a plain
    // char above 0x7F can be negative.
    for (; i < a.size() && b[i] != '\0'; ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != static_cast<unsigned char>(b[i])) return false;
    // Both must have ended: "F1" against "F10" leaves the loop at i = 2 with '0' still to come in
    // b, so they differ.
    return i == a.size() && b[i] == '\0';
}

}  // namespace

int fromScancode(int scancode) {
    if (scancode <= 0 || scancode >= SDL_NUM_SCANCODES) return 0;
    return scancodeTable()[static_cast<std::size_t>(scancode)];
}

// On a Japanese layout the left bracket position types '@' and gives 0x91 from the rows; the right
// bracket position types '[' and gives 0x1A, the code its left neighbour has on a US layout. Any
// other pairing counts by position alone.
int fromScancode(int scancode, int layoutKey) {
    for (const LayoutKey& key : JAPANESE_LAYOUT_KEYS)
        if (key.scancode == scancode && key.typed == layoutKey) return key.code;
    return fromScancode(scancode);
}

int fromName(std::string_view name) {
    if (name.empty()) return 0;
    for (const Key& key : KEYS)
        if (sameName(name, key.name)) return key.code;
    for (const Alias& alias : ALIASES)
        if (sameName(name, alias.name)) return alias.code;
    return 0;
}

// Codes are unique in KEYS, so the first hit is the only one. 0x90 is listed as PREVTRACK, so the
// "^" key of a Japanese layout gets that name too. The text is a string literal and stays valid
// for the whole run.
const char* nameOf(int code) {
    for (const Key& key : KEYS)
        if (key.code == code) return key.name;
    return nullptr;
}

}  // namespace key_codes
