// libFuzzer target for the text walk of the bitmap fonts.
//
// The first byte picks the glyph widths (some glyphs missing), the rest is
// the text, copied into a buffer of exactly its length plus the terminator
// so a read past the terminator is caught. Every step must stay inside the
// text and the glyph arrays, and measuring must add up the same glyphs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/text/text.hpp"

namespace {

bool prepared = false;

void prepare() {
    clearFontGlyphTables();
    loadFontGlyphTable(fontRecord(FONT_JAPANESE), FONT_KIND_JAPANESE, "sysFontI");
    prepared = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!prepared) prepare();
    if (size < 1) return 0;
    BitmapFont& font = *fontRecord(FONT_JAPANESE);
    for (int g = 0; g < FONT_GLYPH_COUNT; ++g)
        font.glyphs[g].width = static_cast<signed char>((g * 7 + data[0]) % 5 == 0 ? 0 : (g + data[0]) % 24);
    font.letterSpacing = (data[0] & 3) - 1.0;

    std::vector<char> text(data + 1, data + size);
    text.push_back('\0');
    // Inner zero bytes end the text early, as they would in the game.
    const std::size_t length = std::strlen(text.data());

    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t walked = 0;
    double width = 0.0;
    int glyphs = 0;
    while (p[walked] != 0) {
        const TextGlyph g = glyphAtText(font, p + walked);
        if (g.length < 1 || g.length > 3 || walked + static_cast<std::size_t>(g.length) > length) std::abort();
        if (g.glyph < -1 || g.glyph >= FONT_GLYPH_COUNT) std::abort();
        if (g.glyph >= 0) {
            width += g.font->glyphs[g.glyph].width * 1.5 + font.letterSpacing * 1.5;
            ++glyphs;
        }
        walked += static_cast<std::size_t>(g.length);
    }
    if (walked != length) std::abort();
    if (measureText(&font, text.data(), 1.5) != width - font.letterSpacing * 1.5) std::abort();
    return 0;
}
