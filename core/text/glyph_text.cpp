// Captions from glyph image sets.
#include <cstring>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/text/text.hpp"

namespace {

// Used only under SpaceRule::GLYPH; glyphCellOf has no case for a space.
constexpr int SPACE_GLYPH = 75;

struct GlyphCell {
    int cell;
    double dy;  // added to y, unscaled
};

// Capitals take cells 0..25, small letters 26..51, digits 78..87, so 'c' gives 28 and '7' gives
// 85. An unlisted character falls back to cell 0, the same cell as 'A'.
GlyphCell glyphCellOf(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return {c - 'A', 0};
    if (c >= 'a' && c <= 'z') return {26 + c - 'a', 0};
    if (c >= '0' && c <= '9') return {78 + c - '0', 0};
    switch (c) {
        case '+': return {52, 0};
        case '-': return {53, 0};
        case '*': return {54, 0};
        case '/': return {55, 0};
        case '=': return {56, 0};
        case '_': return {57, 0};
        case '.': return {58, 0};
        case ',': return {59, 0};
        case '\'':
        case ';': return {59, -8};
        case '(': return {60, 0};
        case ')': return {61, 0};
        case '{': return {62, 0};
        case '}': return {63, 0};
        case '[': return {64, 0};
        case ']': return {65, 0};
        case '!': return {66, 0};
        case '?': return {67, 0};
        case '@': return {68, 0};
        case '#': return {69, 0};
        case '$': return {70, 0};
        case '%': return {71, 0};
        case '&': return {72, 0};
        case ':': return {73, 0};
        default: return {0, 0};
    }
}

// The first cell's size stands for the whole set, so spacing and centring rely on cells of equal
// size.
int cellSize(const int* set, int* height) {
    int w = 0;
    *height = 0;
    layoutDrawKit.getImageSize(set[0], &w, height);
    return w;
}

// ADVANCE moves the pen and draws nothing; GLYPH draws SPACE_GLYPH and advances by a full step.
enum class SpaceRule { ADVANCE, GLYPH };

void drawGlyphs(const int* set, const char* text, double x, double y, double scale, double spacing, bool centre,
                SpaceRule spaces, bool bracketShift) {
    if (text == nullptr || text[0] == '\0') return;
    // The set is recognised by its address, so a copy of the table would not get the scale and
    // spacing rule below.
    const bool firstAlphabet = set == fontAlphabet01Slots;
    if (firstAlphabet) {
        scale *= 0.625;
        // A spacing of 16 comes out as 0 here: with cells 64 wide and scale 1, the step a is then
        // 64 x 0.625 = 40.
        spacing = (spacing - 16) * 0.625;
    }
    int h = 0;
    const int w = cellSize(set, &h);
    const double a = w * scale + spacing * scale;
    const std::size_t n = std::strlen(text);
    // Between n glyph centres lie n - 1 steps: three glyphs with a step of 40 start 40 left of x.
    // The early return for empty text keeps n at 1 or more, so the unsigned n - 1 cannot wrap.
    if (centre) x -= a * static_cast<double>(n - 1) / 2;
    double shift = 0;
    bool bracketSeen = false;
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The shift grows by 2 per character from the bracket on, spaces included: "A(1)" is
        // shifted by 0, 2, 4 and 6. It is taken off only when drawing, so x keeps the unshifted
        // position.
        if (bracketShift) {
            if (c == '(') bracketSeen = true;
            if (bracketSeen) shift += 2;
        }
        if (c == ' ' && spaces == SpaceRule::ADVANCE) {
            // Integer division in unscaled pixels, without spacing: a cell 64 wide gives 21 in the
            // first alphabet and 32 in other sets.
            x += firstAlphabet ? w / 3 : w / 2;
            continue;
        }
        const GlyphCell g = c == ' ' ? GlyphCell{SPACE_GLYPH, 0} : glyphCellOf(c);
        drawImageRotated(set[g.cell], 1, 0, x - shift, y + g.dy, scale, 0.0);
        x += a;
    }
}

}  // namespace

// Only a centre of exactly 1 centres the text; other values draw from x on.
void drawGlyphText(const int* set, const char* text, double x, double y, double scale, double spacing, int centre) {
    drawGlyphs(set, text, x, y, scale, spacing, centre == 1, SpaceRule::ADVANCE, false);
}

void drawGlyphTextLeft(const int* set, const char* text, double x, double y, double scale, double spacing) {
    drawGlyphs(set, text, x, y, scale, spacing, false, SpaceRule::GLYPH, false);
}

void drawGlyphTextCentred(const char* text, double x, double y, double scale, double spacing) {
    drawGlyphs(fontAlphabet01Slots, text, x, y, scale, spacing, true, SpaceRule::ADVANCE, true);
}

void drawGlyphTextXY(int spacing, const char* text, double x, double y, double scaleX, double scaleY) {
    if (text == nullptr) return;
    const int* set = fontAlphabet01Slots;
    int h = 0;
    const int w = cellSize(set, &h);
    const double a = w * scaleX + spacing * scaleX;
    for (const char* p = text; *p != '\0'; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == ' ') {
            // Half the cell in whole pixels, then scaled; the spacing is not added for a space.
            x += (w / 2) * scaleX;
            continue;
        }
        const GlyphCell g = glyphCellOf(c);
        drawImageRotatedXY(x, y + g.dy, w / 2, h / 2, scaleX, scaleY, 0.0, set[g.cell], 0);
        x += a;
    }
}

GlyphSetCell glyphSetCellOf(unsigned char c) {
    const GlyphCell g = glyphCellOf(c);
    // The sign flips from an offset added to y to a height above the line: ';' has dy -8 and gives
    // a raise of 8.
    return {g.cell, static_cast<int>(-g.dy)};
}
