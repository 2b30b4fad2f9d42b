#pragma once
// The game's bitmap fonts: glyph sheets with per-glyph metrics, the "$"
// accent markup and Shift-JIS two-byte characters.

struct BitmapFont;

constexpr int FONT_JAPANESE = 0;
constexpr int FONT_GENERAL = 1;
constexpr int FONT_TUTORIAL = 2;

// Which font each of the five font kinds selects.
extern int fontKindWords[5];

// The three font records (FONT_JAPANESE, FONT_GENERAL, FONT_TUTORIAL).
BitmapFont* fontRecord(int type);
void clearFontGlyphTables();
void loadFontMetrics(BitmapFont* font, int type);
// The font a font kind selects: kinds 2 and 3 their own, the others the general font.
BitmapFont* fontOfKind(int kind);
void setFontSpacing(int fontKind, double spacing);
void drawFontString(BitmapFont* font, const char* text, int maximumWidth, int alignment, double x, double y,
                    double scaleX, double scaleY);
void drawTextShadowed(BitmapFont* font, const char* text, int maximumWidth, int alignment, double x, double y,
                      double scaleX, double scaleY);
