// Drawing bitmap text: font kinds, the squeeze to a maximum width,
// alignment, and the shadowed and outlined forms.
#include <cstring>
#include <string>

#include "core/draw/draw.hpp"
#include "core/settings/settings.hpp"
#include "core/text/text.hpp"
#include "platform/draw.hpp"

namespace {

constexpr double FONT_KIND_SCALES[5] = {0.5357, 0.625, 0.625, 0.625, 0.625 * 0.9285};

// The bytes that the measuring copy of a marked-up text leaves out.
bool isMarkupByte(char c) { return std::strchr("$~:{}^;/", c) != nullptr && c != '\0'; }

// The text without its markup bytes, measured. Texts of the game are short;
// a longer one goes through a heap copy.
double measureWithoutMarkup(const BitmapFont* font, const char* text, double scale) {
    char local[512];
    const std::size_t n = std::strlen(text);
    std::string heap;
    char* copy = local;
    if (n >= sizeof local) {
        heap.resize(n + 1);
        copy = heap.data();
    }
    std::size_t k = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (!isMarkupByte(text[i])) copy[k++] = text[i];
    copy[k] = '\0';
    return measureText(font, copy, scale);
}

// Bilinear everywhere but in layout 3, where text at the native 0.625 is
// drawn nearest-neighbour to stay sharp.
void setTextFilter(double sx, double sy) {
    if (settings.screenLayout != LAYOUT_HORIZONTAL_LARGE) {
        setTextureFilter(1);
    } else if (sx > 0.625 || sy > 0.625) {
        setTextureFilter(1);
    } else if (sx == 0.625 || sy == 0.625) {
        setTextureFilter(0);
    }
}

}  // namespace

BitmapFont* fontOfKind(int kind) {
    switch (kind) {
        case 0:
        case 1:
        case 4: return fontRecord(FONT_GENERAL);
        case 2: return fontRecord(FONT_JAPANESE);
        case 3: return fontRecord(FONT_TUTORIAL);
        default: return nullptr;
    }
}

double fontKindScale(int kind) { return kind >= 0 && kind < 5 ? FONT_KIND_SCALES[kind] : 0.0; }

void setFontSpacing(int fontKind, double spacing) {
    BitmapFont* font = fontOfKind(fontKind);
    if (font != nullptr) font->letterSpacing = spacing;
}

void drawTextAligned(BitmapFont* font, const char* text, int alignment, double x, double y, double scaleX,
                     double scaleY) {
    if (font == nullptr || text == nullptr) return;
    if (alignment == 1) x -= measureText(font, text, scaleX) / 2;
    else if (alignment == 2) x -= measureText(font, text, scaleX);
    const int filter = getTextureFilter();
    setTextFilter(scaleX, scaleY);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != 0) {
        const TextGlyph g = glyphAtText(*font, p);
        p += g.length;
        if (g.glyph < 0) continue;
        // Placed by the drawing font; the record and image are the glyph's own font's.
        const GlyphRecord& glyph = g.font->glyphs[g.glyph];
        drawImageRotatedXY(x + font->offsetX, y - 2 - scaleY * glyph.verticalOffset + font->offsetY, 0, 0, scaleX,
                           scaleY, 0.0, g.font->handles[g.glyph], 0);
        x += glyph.width * scaleX + font->letterSpacing * scaleX;
    }
    // The filter goes back too, so the text leaves the drawing state as it found it.
    setTextureFilter(filter);
}

void drawFontString(BitmapFont* font, const char* text, int maximumWidth, int alignment, double x, double y,
                    double scaleX, double scaleY) {
    if (font == nullptr || text == nullptr) return;
    const double measured = std::strchr(text, '$') == nullptr ? measureText(font, text, scaleX)
                                                              : measureWithoutMarkup(font, text, scaleX);
    const int w = static_cast<int>(measured);
    double f = 1.0;
    if (w > maximumWidth && w > 0) {  // a zero width would divide by zero
        f = static_cast<double>(maximumWidth) / w;
        scaleX *= f;
    }
    if (alignment == 1) {
        x -= w * f / 2;
        alignment = 0;
    } else if (alignment == 2) {
        x -= w * f;
        alignment = 0;
    }
    drawTextAligned(font, text, alignment, x, y, scaleX, scaleY);
}

void drawTextShadowed(BitmapFont* font, const char* text, int maximumWidth, int alignment, double x, double y,
                      double scaleX, double scaleY) {
    setDrawBrightness(0, 0, 0);
    drawFontString(font, text, maximumWidth, alignment, x + 1, y + 1, scaleX, scaleY);
    setDrawBrightness(255, 255, 255);
    drawFontString(font, text, maximumWidth, alignment, x, y, scaleX, scaleY);
}

void drawText(double x, double y, double scaleX, double scaleY, int alignment, int maximumWidth, const char* text,
              int fontKind) {
    BitmapFont* font = fontOfKind(fontKind);
    if (font == nullptr) return;
    const double k = FONT_KIND_SCALES[fontKind];
    drawFontString(font, text, maximumWidth, alignment, x, y, scaleX * k, scaleY * k);
}

void drawTextPlain(double x, double y, int alignment, const char* text, int fontKind) {
    drawText(x, y, 1.0, 1.0, alignment, 1024, text, fontKind);
}

void drawTextOutlined(const char* text, double x, double y, int alignment, int fontKind) {
    setDrawBrightness(0, 0, 0);
    drawText(x + 1, y + 1, 1.0, 1.0, alignment, 1024, text, fontKind);
    setDrawBrightness(255, 255, 255);
    drawText(x, y, 1.0, 1.0, alignment, 1024, text, fontKind);
}
