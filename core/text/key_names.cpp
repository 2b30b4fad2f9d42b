/*
 * Turns a key code into a display name through a table of 256 entries that is built at compile
 * time from a short list of code and name pairs. The build first puts the placeholder in every
 * entry and then lays the listed names over it, and the lookup checks the range before it reads.
 * The returned pointers refer to string literals, so they stay valid for the whole run and must
 * not be freed.
 */
#include "core/text/text.hpp"

#include <array>

namespace {

struct NamedKey {
    int code;
    const char* name;
};

constexpr NamedKey NAMED_KEYS[] = {
    {1, "Z"},  // Escape shows the name of code 44
    {2, "1"}, {3, "2"}, {4, "3"}, {5, "4"}, {6, "5"}, {7, "6"}, {8, "7"}, {9, "8"}, {10, "9"}, {11, "0"},
    {12, "MINUS"}, {14, "BACK"}, {15, "TAB"},
    {16, "Q"}, {17, "W"}, {18, "E"}, {19, "R"}, {20, "T"}, {21, "Y"}, {22, "U"}, {23, "I"}, {24, "O"}, {25, "P"},
    {26, "L_BRACKET"}, {27, "R_BRACKET"}, {28, "ENTER"}, {29, "L_CTRL"},
    {30, "A"}, {31, "S"}, {32, "D"}, {33, "F"}, {34, "G"}, {35, "H"}, {36, "J"}, {37, "K"}, {38, "L"},
    {39, "SEMICOLON"}, {42, "L_SHIFT"}, {43, "BACKSLASH"},
    {44, "Z"}, {45, "X"}, {46, "C"}, {47, "V"}, {48, "B"}, {49, "N"}, {50, "M"},
    {51, "COMMA"}, {52, "PERIOD"}, {53, "SLASH"}, {54, "R_SHIFT"}, {55, "MULTIPLY"}, {56, "L_ALT"}, {57, "SPACE"},
    {59, "F1"}, {60, "F2"}, {61, "F3"}, {62, "F4"}, {63, "F5"}, {64, "F6"}, {65, "F7"}, {66, "F8"}, {67, "F9"},
    {68, "F10"},
    {70, "SCROLL"}, {71, "NUMPAD7"}, {72, "NUMPAD8"}, {73, "NUMPAD9"}, {74, "SUBTRACT"},
    {75, "NUMPAD4"}, {76, "NUMPAD5"}, {77, "NUMPAD6"}, {78, "ADD"},
    {79, "NUMPAD1"}, {80, "NUMPAD2"}, {81, "NUMPAD3"}, {82, "NUMPAD0"}, {83, "DECIMAL"},
    {87, "F11"}, {88, "F12"}, {125, "YEN"}, {144, "PREVTRACK"}, {145, "@"}, {146, "COLON"},
    {157, "RCTRL"}, {181, "DIVIDE"}, {184, "R_ALT"}, {197, "PAUSE"}, {199, "HOME"}, {200, "UP"}, {201, "PAGEUP"},
    {203, "LEFT"}, {205, "RIGHT"}, {207, "END"}, {208, "DOWN"}, {209, "PAGEDOWN"}, {210, "INSERT"}, {211, "DELETE"},
};

constexpr const char* UNNAMED = "???";

constexpr std::array<const char*, 256> buildNameTable() {
    std::array<const char*, 256> table{};
    // Has to run before the names are laid in: codes in the gaps of the list, such as 13 or 58,
    // would otherwise stay null.
    for (const char*& name : table) name = UNNAMED;
    // A code listed twice would keep its last name. A code outside 0..255 would stop the build,
    // since this runs as a constant expression.
    for (const NamedKey& key : NAMED_KEYS) table[key.code] = key.name;
    return table;
}

constexpr std::array<const char*, 256> KEY_NAMES = buildNameTable();

}  // namespace

const char* keyCodeName(int code) {
    if (code < 0 || code >= static_cast<int>(KEY_NAMES.size())) return UNNAMED;
    return KEY_NAMES[code];
}
