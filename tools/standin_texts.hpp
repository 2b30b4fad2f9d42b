#pragma once
// The words of the stand-in images that carry words in the game's own data,
// one row per image id of images.def and language variant, and the
// characters of the digit and letter sheets, taken from the game's tables.
#include <string>
#include <vector>

constexpr int EVERY_LANGUAGE = -1;

// How the words of a row are drawn.
enum class StandinLook : unsigned char {
    CAPTION,  // white words, dark outline, nothing behind them
    GOLD,     // headings and banners
    ALERT,    // warnings
    CYAN,     // the player's side: stock, break and lock captions
    PLATE,    // words on a translucent plate with a light border
    BUTTON,   // a round button with its letter
    STAMP,    // a tilted red stamp
    TITLE,    // the title logo
};

struct StandinText {
    const char* id;  // image id of images.def
    int language;    // the language variant (a Language), or EVERY_LANGUAGE
    StandinLook look;
    // The cells' words: "|" between cells, "\n" between lines; a sheet with
    // more cells than words repeats the last. A cell may place its words in
    // boxes of its own, "@x,y,w,h:" before each (cell pixels). An empty cell
    // shows the look's plate alone.
    const char* cells;
};

extern const StandinText STANDIN_TEXTS[];
extern const int STANDIN_TEXT_COUNT;

// The row of an image id for a language: the language's own row, else the
// row for every language, else the English row; null when the image has no
// words.
const StandinText* standinTextOf(const std::string& id, int language);

// One placed box of a cell's words; a box of width 0 is the whole cell.
struct StandinTextBox {
    int x = 0, y = 0, width = 0, height = 0;
    std::string text;
};
std::vector<StandinTextBox> standinCellBoxes(const StandinText& row, int cell);

// --- Sheets whose cells are characters ---
// The character cell `cell` of the sheet `id` shows (UTF-8), "" for a cell
// without one. Digit sheets hold the digit k in cell k, animated sheets
// repeat the set every stride cells; the letter sheets hold the character
// the game's glyph captions draw from that cell.
struct StandinCharacterSheet {
    const char* id;
    int stride;          // cells of one set
    const char* extras;  // the characters after the ten digits, "|" between cells; null for a letter sheet
    StandinLook look;
};
extern const StandinCharacterSheet STANDIN_CHARACTER_SHEETS[];
extern const int STANDIN_CHARACTER_SHEET_COUNT;
const StandinCharacterSheet* standinCharacterSheetOf(const std::string& id);
std::string standinSheetCharacter(const StandinCharacterSheet& sheet, int cell);
// Letter sheets draw ';' and '\'' from the comma's cell, raised: the comma's
// cell shows the comma.
