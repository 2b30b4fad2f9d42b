#pragma once
// The legacy viewer's texts: the glyph set of its fonts (no Polish letters,
// a shorter Japanese list), its seven languages, and the tables it shows
// differently from the game: the seven-row main menu, the replay-playback
// pause and the help entries of four lines in seven blocks.
#include "core/text/text.hpp"
#include "frontend/frontend.hpp"

// Glyphs 137 to 152 (the sixteen Polish letters) stay empty, and the
// markup that reaches them draws nothing; the Japanese list ends 17
// characters early; kind 0 loads a second sheet of 9 cells and a Japanese
// sheet of 288, kind 1 a second sheet of 8, kind 2 none.
extern const FontGlyphSet GLYPH_SET_V103;
constexpr int JAPANESE_GLYPH_COUNT_V103 = 281;

void loadFontMetricsV103(BitmapFont* font, int type);
void loadFontGlyphTableV103(BitmapFont* font, int fontKindWord, const char* folder);
// -1 for the Polish markup ("$L/", "$z." ...); "$C;" and "$c;" stay 75, 76.
int glyphIndexOfCharV103(unsigned char c, unsigned char next, unsigned char after);
// drawTextAligned with the 1.03 glyph set.
void drawTextAlignedV103(BitmapFont* font, const char* text, int alignment, double x, double y, double scaleX,
                         double scaleY);

// The main menu's seven rows: the game's without "SUPERPLAY REPLAY".
extern const MenuTextTable mainMenuTextsV103;
// The replay-playback pause: "BACK TO GAME", "SETTINGS", "RETURN TO TITLE"
// in the seven languages.
extern const MenuTextTable pausePlaybackTextsV103;

// Help entries: at most four lines, in seven language blocks of 256.
constexpr int HELP_ENTRY_LINES_V103 = 4;
struct HelpEntryV103 {
    const char* lines[HELP_ENTRY_LINES_V103];
};
// The entries the viewer reaches: the main menu from 0, the playback pause
// from 136 and the replay list's 129, each the game's text for that row.
constexpr int MAIN_MENU_HELP_V103 = 0;
constexpr int PLAYBACK_PAUSE_HELP_V103 = 136;
constexpr int REPLAY_LIST_HELP_V103 = 129;
// The entry of a language block (outside 0..6: English), or null.
const HelpEntryV103* helpEntryV103(int language, int entry);
