#pragma once
// Text: the game's three bitmap fonts, glyph captions from image sets, small
// helpers on byte strings and the names of key codes.
#include <string>
#include <string_view>
#include <vector>

// --- Bitmap fonts ---
// Sheets of 32 x 32 glyph cells with a width per glyph. Texts are byte
// strings: ASCII, the "$" markup for accented Latin letters ("$e{" is e
// acute) and Shift-JIS two-byte characters.

constexpr int FONT_JAPANESE = 0;
constexpr int FONT_GENERAL = 1;
constexpr int FONT_TUTORIAL = 2;

constexpr int FONT_GLYPH_COUNT = 672;
constexpr int FONT_METRIC_FILE_SIZE = FONT_GLYPH_COUNT * 2;
// The "?" glyph: unlisted bytes and markup, and a text cut off inside a
// markup triple or a two-byte character.
constexpr int QUESTION_GLYPH = 31;
// Shown for a two-byte character the table does not hold.
constexpr int MISSING_TWO_BYTE_GLYPH = 118;
// The font kind that builds the Japanese glyphs.
constexpr int FONT_KIND_JAPANESE = 2;

struct GlyphRecord {
    char text[4];                // the character, one or two bytes, zero-terminated
    signed char width;           // pixels; below 1 marks a missing glyph
    unsigned char secondMetric;  // from the metric file; not used for drawing
    signed char verticalOffset;  // drawn this many scaled pixels higher
};

struct BitmapFont {
    double letterSpacing;  // extra advance after every glyph, in glyph pixels
    GlyphRecord glyphs[FONT_GLYPH_COUNT];
    int handles[FONT_GLYPH_COUNT];  // unset entries stay 0
    signed char offsetX;
    signed char offsetY;
};

// Which font each of the five font kinds selects.
extern int fontKindWords[5];
// Lead byte x 256 + trail byte to a glyph number, 0 for none; shared by all
// three fonts. The Japanese glyphs (from 160 on) are on the Japanese font's
// sheet only: the two other fonts draw them from there.
extern int twoByteGlyphTable[65536];

// The glyph set a program's fonts cover: which glyphs of the single-byte
// list it leaves empty (with the markup that reaches them, which then draws
// nothing), how many characters of the Japanese list it holds, whether the
// fonts raise the letters of the extended range, and the cells of each
// font's second and Japanese sheets (0: the font loads no such sheet).
struct FontSheetCells {
    int second;
    int japanese;
};
struct FontGlyphSet {
    const char* name;
    int firstBlankGlyph;  // firstBlankGlyph > lastBlankGlyph: none
    int lastBlankGlyph;
    int japaneseGlyphCount;
    bool raisesExtendedLetters;
    FontSheetCells sheets[3];
};
// The game's own: every glyph of both lists.
extern const FontGlyphSet GAME_GLYPH_SET;
const FontGlyphSet& fontGlyphSet();
void useFontGlyphSet(const FontGlyphSet& set);
// Glyphs of the lists: 155 listed single-byte glyphs, 298 Japanese ones.
constexpr int LISTED_SINGLE_BYTE_GLYPHS = 155;
constexpr int LISTED_JAPANESE_GLYPHS = 298;
constexpr int FIRST_JAPANESE_GLYPH = 160;
// The three calls below, for a glyph set of one's own (the plain calls use
// the program's).
void loadFontMetricsOf(const FontGlyphSet& set, BitmapFont* font, int type);
void loadFontGlyphTableOf(const FontGlyphSet& set, BitmapFont* font, int fontKindWord, const char* folder);
int glyphIndexOfCharIn(const FontGlyphSet& set, unsigned char c, unsigned char next, unsigned char after);
// The glyph the game's full set gives the markup of "$", next, after (-1
// for none), whatever set the program uses.
int fullSetMarkupGlyph(unsigned char next, unsigned char after);

// The font records FONT_JAPANESE, FONT_GENERAL, FONT_TUTORIAL; null otherwise.
BitmapFont* fontRecord(int type);
// Zeroes the three font records and the two-byte table.
void clearFontGlyphTables();
// Widths from the type's metric file, the vertical offsets, the sheets.
void loadFontMetrics(BitmapFont* font, int type);
// Glyph characters and the two-byte table; the Japanese list too when the
// kind word is the Japanese kind. The folder is not needed to build them.
void loadFontGlyphTable(BitmapFont* font, int fontKindWord, const char* folder);
// The three fonts' glyph tables as the title builds them on PRESS START.
void buildFontGlyphTables();

// The glyph of a single byte, or of the triple c, next, after when c is "$";
// -1 when unlisted.
int glyphIndexOfChar(unsigned char c, unsigned char next, unsigned char after);

// One step of the text walk that drawing and measuring share: the glyph at
// text, its length in bytes (1 to 3, never past the terminator) and the font
// whose record (width, offset, image) it is drawn with: the walked font, or
// the Japanese font for a Japanese glyph the walked font does not hold. A
// glyph of -1 is a byte that shows nothing and takes no room.
struct TextGlyph {
    int glyph;
    int length;
    const BitmapFont* font;
};
TextGlyph glyphAtText(const BitmapFont& font, const unsigned char* text);

// The sum of width x scale + letterSpacing x scale over the glyphs, less one
// letterSpacing x scale.
double measureText(const BitmapFont* font, const char* text, double scale);

// Kinds 2 and 3 their own fonts, 0, 1 and 4 the general font; null otherwise.
BitmapFont* fontOfKind(int kind);
// The kind's font scale factor, 0 for an unknown kind.
double fontKindScale(int kind);
void setFontSpacing(int fontKind, double spacing);

// Alignment 1 centre, 2 right, else left. A text wider than maximumWidth
// is squeezed horizontally to it.
void drawFontString(BitmapFont* font, const char* text, int maximumWidth, int alignment, double x, double y,
                    double scaleX, double scaleY);
// Black one pixel right and down, then white.
void drawTextShadowed(BitmapFont* font, const char* text, int maximumWidth, int alignment, double x, double y,
                      double scaleX, double scaleY);
void drawTextAligned(BitmapFont* font, const char* text, int alignment, double x, double y, double scaleX,
                     double scaleY);
// Through a font kind (its font and scale factor); other kinds draw nothing.
void drawText(double x, double y, double scaleX, double scaleY, int alignment, int maximumWidth, const char* text,
              int fontKind);
void drawTextPlain(double x, double y, int alignment, const char* text, int fontKind);
void drawTextOutlined(const char* text, double x, double y, int alignment, int fontKind);

// --- Glyph captions ---
// Captions from a glyph set, an image table of letters, digits and signs,
// each cell drawn centred through the layout mapping. Centre 1 centres the
// glyph centres on x.
void drawGlyphText(const int* set, const char* text, double x, double y, double scale, double spacing, int centre);
// Left-aligned; a space is drawn as a glyph like any other character.
void drawGlyphTextLeft(const int* set, const char* text, double x, double y, double scale, double spacing);
// The first alphabet, centred, each glyph from "(" on shifted 2 pixels more
// to the left.
void drawGlyphTextCentred(const char* text, double x, double y, double scale, double spacing);
// The first alphabet at separate x and y scales, without its 0.625 rule.
void drawGlyphTextXY(int spacing, const char* text, double x, double y, double scaleX, double scaleY);
// The cell of a glyph set that the captions draw for c, and how many
// pixels above its line (';' and '\'' are the comma, raised). Characters
// without a glyph of their own draw cell 0.
struct GlyphSetCell {
    int cell;
    int raise;
};
GlyphSetCell glyphSetCellOf(unsigned char c);

// --- Byte strings ---
// Small helpers; no state.
// Without the leading and trailing space bytes (0x20 only); a text of spaces
// alone comes back unchanged.
std::string trimSpaces(std::string_view text);
// Every occurrence of search replaced, scanning on after each inserted
// replacement, so replacements are never searched again. An empty search
// would never end: the subject comes back unchanged.
std::string replaceAll(std::string_view subject, std::string_view search, std::string_view replacement);
// The pieces between separators, empty ones included, and always the piece
// after the last separator: "a,,b" gives a, "", b; "" gives one empty piece.
std::vector<std::string> splitString(std::string_view text, char separator);

// 19 digits, 6 separators, a sign and the terminating zero.
constexpr int INT64_TEXT_SIZE = 27;
// The value in decimal with "," every three digits; returns buffer, which
// must hold INT64_TEXT_SIZE bytes.
char* int64ToText(char* buffer, long long value);

// --- Key names ---
// The names the key-settings page shows for DirectInput key codes: "Z",
// "UP", "NUMPAD8", ...; "???" for every code without a name, inside 0..255
// or not. Code 1 (Escape) shows "Z", as it always has.
const char* keyCodeName(int code);
