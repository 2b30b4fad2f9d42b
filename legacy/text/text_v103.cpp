// The 1.03 glyph set, the font calls under it and the text tables the viewer
// shows in place of the game's.
#include "legacy/text/text.hpp"

#include "legacy/settings/settings.hpp"

// Runs the shared font code on a fixed glyph set and supplies the menu, pause and help texts.
// Loading and glyph lookup take the set as an argument, while drawing selects it for one call. The
// main menu and help tables are filled from the game's own texts, with rows renumbered, when first
// asked for; the pause texts are written out here.
const FontGlyphSet GLYPH_SET_V103 = {
    "1.03: no Polish letters", 137, 152, JAPANESE_GLYPH_COUNT_V103, false, {{9, 288}, {8, 0}, {0, 0}},
};

void loadFontMetricsV103(BitmapFont* font, int type) { loadFontMetricsOf(GLYPH_SET_V103, font, type); }

void loadFontGlyphTableV103(BitmapFont* font, int fontKindWord, const char* folder) {
    loadFontGlyphTableOf(GLYPH_SET_V103, font, fontKindWord, folder);
}

int glyphIndexOfCharV103(unsigned char c, unsigned char next, unsigned char after) {
    return glyphIndexOfCharIn(GLYPH_SET_V103, c, next, after);
}

void drawTextAlignedV103(BitmapFont* font, const char* text, int alignment, double x, double y, double scaleX,
                         double scaleY) {
    // drawTextAligned takes no glyph set and uses the selected one, so the previous choice is put
    // back afterwards; otherwise later text would be drawn under the 1.03 set.
    const FontGlyphSet& before = fontGlyphSet();
    useFontGlyphSet(GLYPH_SET_V103);
    drawTextAligned(font, text, alignment, x, y, scaleX, scaleY);
    useFontGlyphSet(before);
}

namespace {

// [8][10]: the game's rows less row 4 (SUPERPLAY REPLAY), and no Polish row
// (the program has no language 7; its cells repeat the English ones).
constexpr int MAIN_WIDTH = 10;
constexpr int GAME_SUPERPLAY_ROW = 4;
constexpr int MAIN_ROWS_V103 = 7;

struct MainMenuCells {
    const char* cells[LANGUAGE_COUNT * MAIN_WIDTH];
    // Zeroing first leaves cells 7 to 9 of each language null, since the loop fills only seven of
    // the ten.
    MainMenuCells() : cells{} {
        for (int language = 0; language < LANGUAGE_COUNT; ++language) {
            const int from = language < LANGUAGE_COUNT_V103 ? language : LANGUAGE_ENGLISH;
            for (int row = 0, source = 0; row < MAIN_ROWS_V103; ++row, ++source) {
                // Skips one source row, and source stays one ahead from then on: rows 0 to 3 copy
                // 0 to 3, rows 4, 5 and 6 copy 5, 6 and 7.
                if (source == GAME_SUPERPLAY_ROW) ++source;
                cells[language * MAIN_WIDTH + row] = menuText(mainMenuTexts, from, source);
            }
        }
    }
};
const MainMenuCells& mainMenuCells() {
    // Built on the first call and kept until the program ends, so the table below can ask for it
    // during its own initialisation.
    static const MainMenuCells cells;
    return cells;
}

constexpr int PAUSE_WIDTH = 8;
// English and Japanese read the same.
const char* const PAUSE_CELLS[LANGUAGE_COUNT * PAUSE_WIDTH] = {
    "BACK TO GAME", "SETTINGS", "RETURN TO TITLE", nullptr, nullptr, nullptr, nullptr, nullptr,
    "BACK TO GAME", "SETTINGS", "RETURN TO TITLE", nullptr, nullptr, nullptr, nullptr, nullptr,
    "RETOUR AU JEU", "R$E{GLAGES", "RETOUR $A} L'$E{CRAN TITRE", nullptr, nullptr, nullptr, nullptr, nullptr,
    "VOLVER AL JUEGO", "OPCIONES", "VOLVER AL T$I{TULO", nullptr, nullptr, nullptr, nullptr, nullptr,
    "TORNA AL GIOCO", "IMPOSTAZIONI", "TORNA AL MENU", nullptr, nullptr, nullptr, nullptr, nullptr,
    "ZUR$U:CK ZUM SPIEL", "EINSTELLUNG", "ZUR$U:CK ZUM TITEL", nullptr, nullptr, nullptr, nullptr, nullptr,
    "Voltar ao jogo", "Op$c;$o~es", "Voltar ao ecr$a~ inicial", nullptr, nullptr, nullptr, nullptr, nullptr,
    "BACK TO GAME", "SETTINGS", "RETURN TO TITLE", nullptr, nullptr, nullptr, nullptr, nullptr,
};

// The game's entry of each entry the viewer reaches.
struct HelpSource {
    int entry;
    int gameEntry;
};
// Menu entries shift by one from entry 4 on, the others by four. An entry not listed here keeps
// four null lines.
constexpr HelpSource HELP_SOURCES[] = {
    {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 5}, {5, 6}, {6, 7},  // the main menu, without SUPERPLAY REPLAY
    {129, 133},                                               // the replay list
    {136, 140}, {137, 141}, {138, 142},                       // the replay-playback pause
};

struct HelpBlocksV103 {
    HelpEntryV103 blocks[LANGUAGE_COUNT_V103][HELP_ENTRY_COUNT];
    HelpBlocksV103() : blocks{} {
        for (int language = 0; language < LANGUAGE_COUNT_V103; ++language)
            for (const HelpSource& source : HELP_SOURCES)
                for (int k = 0; k < HELP_ENTRY_LINES_V103; ++k)
                    blocks[language][source.entry].lines[k] = helpLine(language, source.gameEntry, k);
    }
};
const HelpBlocksV103& helpBlocks() {
    static const HelpBlocksV103 blocks;
    return blocks;
}

}  // namespace

const MenuTextTable mainMenuTextsV103{mainMenuCells().cells, MAIN_WIDTH, "mainMenuTextsV103"};
const MenuTextTable pausePlaybackTextsV103{PAUSE_CELLS, PAUSE_WIDTH, "pausePlaybackTextsV103"};

const HelpEntryV103* helpEntryV103(int language, int entry) {
    // Null means out of range only. An entry in range but absent from HELP_SOURCES gives a valid
    // pointer whose lines are all null, so callers must check the lines too.
    if (entry < 0 || entry >= HELP_ENTRY_COUNT) return nullptr;
    const int block = language >= 0 && language < LANGUAGE_COUNT_V103 ? language : LANGUAGE_ENGLISH;
    return &helpBlocks().blocks[block][entry];
}
