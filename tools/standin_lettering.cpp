/*
 * Turns UTF-8 text into pixels in two stages. render picks a font size for the box and makes two
 * coverage maps, the letters and the letters grown by the outline width; draw keeps them in
 * blocks_ and blends them onto the canvas in the style's colours. Call open before draw: a block
 * rendered without the Latin face is blank, and draw would go on reusing it.
 */
#include "tools/standin_lettering.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace {

constexpr double LINE_GAP = 1.12;  // line height over the pixel size
// Floor for both fitting steps in render; text still too wide at this size is cut at the box
// edges.
constexpr int SMALLEST_SIZE = 5;

// Gives at least one line, even for empty text. The lead byte tells how many continuation bytes
// follow, each adding six bits: C3 A9 becomes 3 << 6 | 0x29 = 0xE9. The input is taken to be valid
// UTF-8.
std::vector<std::vector<char32_t>> decodeLines(const std::string& text) {
    std::vector<std::vector<char32_t>> lines(1);
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t code = c;
        int extra = 0;
        if (c >= 0xF0)
            code = c & 0x07, extra = 3;
        else if (c >= 0xE0)
            code = c & 0x0F, extra = 2;
        else if (c >= 0xC0)
            code = c & 0x1F, extra = 1;
        ++i;
        for (int k = 0; k < extra && i < text.size(); ++k, ++i) code = (code << 6) | (text[i] & 0x3F);
        if (code == U'\n')
            lines.emplace_back();
        else
            lines.back().push_back(code);
    }
    return lines;
}

// Straight-alpha "over" of one colour at coverage a onto a pixel.
void blend(std::uint8_t* p, LetterColour c, int a) {
    if (a <= 0) return;
    const int da = p[3];
    // With a = 128 on an opaque pixel this is 128 + 127 = 255. On an empty pixel outA is a, and
    // mix returns the new colour unchanged.
    const int outA = a + da * (255 - a) / 255;
    if (outA <= 0) return;
    const auto mix = [&](int src, int dst) { return (src * a + dst * da * (255 - a) / 255) / outA; };
    p[0] = static_cast<std::uint8_t>(mix(c.r, p[0]));
    p[1] = static_cast<std::uint8_t>(mix(c.g, p[1]));
    p[2] = static_cast<std::uint8_t>(mix(c.b, p[2]));
    p[3] = static_cast<std::uint8_t>(outA);
}

// Coverage in five steps: the letters keep their smooth edges, and the few
// distinct edge pixels pack far better than 256 would.
int quantised(int coverage) { return (coverage + 32) / 64 * 64 > 255 ? 255 : (coverage + 32) / 64 * 64; }

}  // namespace

Lettering::Lettering() = default;

Lettering::~Lettering() {
    // Faces go before the library, because FT_Done_FreeType also frees the faces still open in it.
    if (latin_ != nullptr) FT_Done_Face(latin_);
    if (japanese_ != nullptr) FT_Done_Face(japanese_);
    if (library_ != nullptr) FT_Done_FreeType(library_);
}

bool Lettering::open(const std::string& latinPath, const std::string& japanesePath) {
    if (library_ == nullptr && FT_Init_FreeType(&library_) != 0) return false;
    // A face that fails is set to null, which the destructor and render test for; the other is
    // kept even though the call returns false.
    if (FT_New_Face(library_, latinPath.c_str(), 0, &latin_) != 0) latin_ = nullptr;
    if (FT_New_Face(library_, japanesePath.c_str(), 0, &japanese_) != 0) japanese_ = nullptr;
    return latin_ != nullptr && japanese_ != nullptr;
}

Lettering::Block Lettering::render(int width, int height, const std::string& text, const LetterStyle& style) {
    Block block;
    block.width = width;
    block.height = height;
    block.fill.assign(static_cast<std::size_t>(width) * height, 0);
    block.outline.assign(block.fill.size(), 0);
    const auto lines = decodeLines(text);
    const int margin = style.outlineWidth + 1;
    const int availW = width - 2 * margin, availH = height - 2 * margin;
    if (availW <= 0 || availH <= 0 || latin_ == nullptr) return block;
    const int n = static_cast<int>(lines.size());

    const auto faceOf = [&](char32_t c) {
        // Index 0 means the face has no glyph for the character.
        if (FT_Get_Char_Index(latin_, c) != 0 || japanese_ == nullptr) return latin_;
        return japanese_;
    };
    const auto setSize = [&](int size) {
        FT_Set_Pixel_Sizes(latin_, 0, static_cast<FT_UInt>(size));
        if (japanese_ != nullptr) FT_Set_Pixel_Sizes(japanese_, 0, static_cast<FT_UInt>(size));
    };
    const auto lineWidth = [&](const std::vector<char32_t>& line) {
        long w = 0;
        for (char32_t c : line) {
            FT_Face face = faceOf(c);
            if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) == 0) w += face->glyph->advance.x;
        }
        return static_cast<int>((w + 63) >> 6);
    };
    const auto widest = [&]() {
        int w = 0;
        for (const auto& line : lines) w = std::max(w, lineWidth(line));
        return w;
    };

    // n lines take 1 + (n - 1) * LINE_GAP sizes of height: 34 usable pixels, a share of 1 and two
    // lines give 34 / 2.12, so size 16.
    int size = static_cast<int>(availH * style.heightShare / (1 + (n - 1) * LINE_GAP));
    size = std::max(size, SMALLEST_SIZE);
    setSize(size);
    int w = widest();
    if (w > availW) {
        // Scales by the overshoot, then steps down pixel by pixel, since hinted widths do not
        // shrink in exact proportion to the size.
        size = std::max(SMALLEST_SIZE, static_cast<int>(size * static_cast<double>(availW) / w));
        setSize(size);
        while ((w = widest()) > availW && size > SMALLEST_SIZE) setSize(--size);
    }

    // Capitals and digits centre on the box: the ink from the baseline up
    // to the cap height, taken from the Latin face.
    const double cap = 0.73 * size;
    const double lineHeight = LINE_GAP * size;
    const double blockHeight = cap + (n - 1) * lineHeight;
    // Size 16 and two lines in a box 40 high: cap 11.68, block 29.6, baselines at 16.88 and 34.8,
    // rounded to 17 and 35.
    const double firstBaseline = (height - blockHeight) / 2 + cap;
    for (int i = 0; i < n; ++i) {
        const int lw = lineWidth(lines[i]);
        int pen = style.align < 0 ? margin : style.align > 0 ? width - margin - lw : (width - lw) / 2;
        const int baseline = static_cast<int>(std::lround(firstBaseline + i * lineHeight));
        for (char32_t c : lines[i]) {
            FT_Face face = faceOf(c);
            if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) continue;
            const FT_GlyphSlot g = face->glyph;
            for (unsigned row = 0; row < g->bitmap.rows; ++row) {
                for (unsigned col = 0; col < g->bitmap.width; ++col) {
                    const int x = pen + g->bitmap_left + static_cast<int>(col);
                    const int y = baseline - g->bitmap_top + static_cast<int>(row);
                    if (x < 0 || y < 0 || x >= width || y >= height) continue;
                    const std::uint8_t v = g->bitmap.buffer[row * static_cast<unsigned>(g->bitmap.pitch) + col];
                    std::uint8_t& out = block.fill[static_cast<std::size_t>(y) * width + x];
                    // Glyph boxes may overlap; the maximum stops a later glyph's empty margin from
                    // erasing the one before.
                    out = std::max(out, v);
                }
            }
            pen += static_cast<int>((g->advance.x + 32) >> 6);
        }
    }
    // The outline: the fill grown by the outline width.
    const int r = style.outlineWidth;
    if (r > 0) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                int best = 0;
                for (int dy = -r; dy <= r; ++dy) {
                    for (int dx = -r; dx <= r; ++dx) {
                        // A disc of radius about r + 0.5. For r = 2 the limit is 6: offset (2, 1)
                        // gives 5 and counts, (2, 2) gives 8 and does not.
                        if (dx * dx + dy * dy > r * r + r) continue;
                        const int sx = x + dx, sy = y + dy;
                        if (sx < 0 || sy < 0 || sx >= width || sy >= height) continue;
                        best = std::max<int>(best, block.fill[static_cast<std::size_t>(sy) * width + sx]);
                    }
                }
                block.outline[static_cast<std::size_t>(y) * width + x] = static_cast<std::uint8_t>(best);
            }
        }
    }
    return block;
}

void Lettering::draw(LetterCanvas& canvas, int left, int top, int width, int height, const std::string& text,
                     const LetterStyle& style) {
    if (text.empty() || width <= 0 || height <= 0) return;
    // The colours are left out of the key: a block holds only coverage, so one block serves any
    // colours.
    const std::string key = text + '\x01' + std::to_string(width) + 'x' + std::to_string(height) + ' ' +
                            std::to_string(style.outlineWidth) + ' ' + std::to_string(style.heightShare) + ' ' +
                            std::to_string(style.align);
    auto it = blocks_.find(key);
    if (it == blocks_.end()) it = blocks_.emplace(key, render(width, height, text, style)).first;
    const Block& b = it->second;
    for (int y = 0; y < height; ++y) {
        const int cy = top + y;
        if (cy < 0 || cy >= canvas.height) continue;
        for (int x = 0; x < width; ++x) {
            const int cx = left + x;
            if (cx < 0 || cx >= canvas.width) continue;
            std::uint8_t* p = canvas.rgba + (static_cast<std::size_t>(cy) * canvas.width + cx) * 4;
            const std::size_t i = static_cast<std::size_t>(y) * width + x;
            // The outline goes first and also lies under the letters, so a soft letter edge mixes
            // with it instead of the background. Its own edge is hard: coverage of 96 and up is
            // opaque, less is nothing.
            if (style.outlineWidth > 0) blend(p, style.outline, b.outline[i] >= 96 ? 255 : 0);
            blend(p, style.fill, quantised(b.fill[i]));
        }
    }
}
