// The bitmap fonts: glyph numbering, the markup table, the text walk that
// drawing and measuring share, the squeeze, alignment, the layout-3 filter,
// font kinds and the metric file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/settings/settings.hpp"
#include "core/text/text.hpp"
#include "platform/draw.hpp"
#include "support/game_folder_fixture.hpp"
#include "support/layout_kit_recorder.hpp"
#include "support/saved_settings.hpp"

namespace {

namespace fs = std::filesystem;

// Width of glyph g in the fixture font: all different enough to tell apart.
int fixtureWidth(int g) { return 8 + g % 13; }

// Gives the general font made-up widths and handles, so that a test can work out each position by
// hand and read the glyph number back from a recorded draw call. No sheet or metric file is
// needed.
class Fonts : public ::testing::Test {
protected:
    SavedSettings keptSettings_;  // put back after TearDown
    void SetUp() override {
        clearFontGlyphTables();
        font = fontRecord(FONT_GENERAL);
        for (int g = 0; g < FONT_GLYPH_COUNT; ++g) {
            // Widths run from 8 to 20: glyph 0 is 8, glyph 139 is 8 + 139 % 13 = 17. Glyphs from
            // 458 on get width 0, which the text walk treats as a glyph the font does not have.
            font->glyphs[g].width = static_cast<signed char>(g < 458 ? fixtureWidth(g) : 0);
            // The handle carries the glyph number, so a recorded 3139 can only be glyph 139 of
            // this font.
            font->handles[g] = 3000 + g;
        }
        // Both offsets are non-zero on purpose: the expected positions below contain them as x - 3
        // and y + 2, so a draw that dropped one would fail.
        font->offsetX = -3;
        font->offsetY = 2;
    }
    // The font records and the texture filter outlive a test, so both are put back here for
    // whichever test runs next.
    void TearDown() override {
        clearFontGlyphTables();
        setTextureFilter(1);
    }
    // The glyph numbers a text walks through.
    std::vector<int> walk(const char* text) const {
        std::vector<int> glyphs;
        const auto* p = reinterpret_cast<const unsigned char*>(text);
        // A length of at least 1 moves the walk forward, and a length within the remaining bytes
        // keeps p from stepping over the terminating zero.
        while (*p != 0) {
            const TextGlyph g = glyphAtText(*font, p);
            EXPECT_GE(g.length, 1);
            EXPECT_LE(static_cast<std::size_t>(g.length), std::strlen(reinterpret_cast<const char*>(p)));
            glyphs.push_back(g.glyph);
            p += g.length;
        }
        return glyphs;
    }
    // Drawn glyphs as (handle, x), in order.
    static std::vector<std::pair<int, double>> drawn() {
        std::vector<std::pair<int, double>> found;
        // Argument 0 is the x position and argument 7 the image handle; 1 is y, 2 and 3 are the
        // pivot, 4 and 5 the two scales.
        for (const KitCall& c : KitRecorder::callsOf("drawImageAboutPivotXYF")) found.push_back({int(c.args[7]), c.args[0]});
        return found;
    }

    PlainLayoutScope plainLayout;
    KitRecorder recorder;
    BitmapFont* font = nullptr;
};

TEST_F(Fonts, SingleBytesAndEveryMarkupTriple) {
    struct Case {
        const char* text;
        std::vector<int> glyphs;
    };
    // In the walk 31 is the "?" glyph and -1 means nothing is shown. Some literals are split in
    // two because a hex escape swallows every hex digit after it: \xE2 followed directly by b
    // would be read as one escape.
    const Case cases[] = {
        {"az.,':!?AZ _-&()09/", {0, 25, 26, 27, 28, 29, 30, 31, 32, 57, 58, 59, 60, 61, 62, 63, 64, 73, 74}},
        {"<>+*=@#{}[]^~|\\", {120, 121, 122, 123, 124, 125, 126, 128, 129, 130, 131, 132, 133, 134, 135}},
        {"\"`%\x7F\x01", {31, 31, 31, 31, 31}},  // unlisted bytes show "?"
        {"$C;$c;$B;$!;$?;$I{$i{$I^$i^$I:$i:", {75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85}},
        {"$A{$a{$A}$a}$a^$A:$a:$a~$E{$e{$E}$e}$E^$e^$n~", {87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101}},
        {"$O{$o{$o}$O^$O:$o:$o~$U{$u{$u}$u^$U:$u:$U}", {102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 136}},
        {"$l/$L/$e;$E;$a;$A;$s{$S{$n{$N{$c{$C{$z.$Z.$z{$Z{",
         {137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152}},
        {"$q{x", {31, 23}},  // an unlisted triple is "?" and still three bytes
        {"a\xE2" "b\xE3\xE5", {0, -1, 1, -1, -1}},  // the silent bytes show nothing
    };
    for (const Case& c : cases) EXPECT_EQ(walk(c.text), c.glyphs) << c.text;
    // The plain lookup answers -1 for anything unlisted. Turning that into the "?" glyph is the
    // work of glyphAtText, which is why the walk above gives 31 for the same bytes.
    EXPECT_EQ(glyphIndexOfChar('$', 'q', '{'), -1);
    EXPECT_EQ(glyphIndexOfChar('%', 0, 0), -1);
    EXPECT_EQ(glyphIndexOfChar('$', 'e', ';'), 139);
}

TEST_F(Fonts, TextsCutOffInsideACharacterEndOnTheQuestionGlyph) {
    // SetUp cleared the shared two-byte table. Without this load the pair 81 79 would come out as
    // the missing glyph 118 and not as 115.
    loadFontGlyphTable(font, 1, "sysFont");
    struct Case {
        const char* text;
        std::vector<int> glyphs;
    };
    // An unfinished sequence uses up what is left of the text and shows a single "?": in "a$e" the
    // two bytes "$e" give one 31. A complete pair that has no glyph gives 118 instead.
    const Case cases[] = {
        {"a$", {0, 31}},
        {"a$e", {0, 31}},
        {"a\x81", {0, 31}},
        {"\x81\x79", {115}},
        {"\x81\x7A\x81\x93\x81\x9F\x81\x63", {116, 117, 118, 119}},
        {"\x81\x40", {118}},          // not in the table
        {"\x99\x40", {31, 125}},  // lead 0x99 and above: two single bytes, here "?" and "@"
        {"\x99" "a", {31, 0}},
        {"\x83\x40", {118}},          // Japanese glyphs are not built for this kind
    };
    for (const Case& c : cases) EXPECT_EQ(walk(c.text), c.glyphs) << c.text;
    // A glyph without width falls back to the missing glyph too.
    font->glyphs[115].width = 0;
    // The table still maps the pair to 115; the zero width alone is enough to send the walk to
    // 118.
    EXPECT_EQ(walk("\x81\x79"), (std::vector<int>{118}));
}

TEST_F(Fonts, GlyphTableBuildsTextsAndTheSharedTwoByteTable) {
    loadFontGlyphTable(font, 1, "sysFont");
    EXPECT_STREQ(font->glyphs[0].text, "a");
    EXPECT_STREQ(font->glyphs[58].text, " ");
    EXPECT_STREQ(font->glyphs[74].text, "/");
    EXPECT_STREQ(font->glyphs[114].text, "u");
    EXPECT_STREQ(font->glyphs[115].text, "\x81\x79");
    EXPECT_STREQ(font->glyphs[119].text, "\x81\x63");
    EXPECT_STREQ(font->glyphs[127].text, "$");
    EXPECT_STREQ(font->glyphs[135].text, "\\");
    EXPECT_STREQ(font->glyphs[152].text, "Z");
    EXPECT_STREQ(font->glyphs[154].text, " ");
    EXPECT_STREQ(font->glyphs[160].text, "");
    // The table is indexed by the pair with its lead byte high, so "\x81\x93" is entry 0x8193.
    EXPECT_EQ(twoByteGlyphTable[0x8193], 117);
    // An entry of 0 means no glyph. That is free to use because glyph 0 is the single byte "a",
    // which never needs a two-byte entry.
    EXPECT_EQ(twoByteGlyphTable[0x8340], 0);

    BitmapFont* japanese = fontRecord(FONT_JAPANESE);
    loadFontGlyphTable(japanese, FONT_KIND_JAPANESE, "sysFontI");
    EXPECT_STREQ(japanese->glyphs[160].text, "\x83\x40");  // small a
    EXPECT_STREQ(japanese->glyphs[457].text, "\x93\xC7");  // the last, "read"
    // The same entry was 0 a few lines up: loading the Japanese font fills the one table that the
    // walks of all fonts read.
    EXPECT_EQ(twoByteGlyphTable[0x8340], 160);
    EXPECT_EQ(twoByteGlyphTable[0x93C7], 457);
    EXPECT_EQ(twoByteGlyphTable[0x815B], 248);  // the long vowel mark
    // Characters listed twice keep their later glyph.
    EXPECT_STREQ(japanese->glyphs[390].text, japanese->glyphs[402].text);
    EXPECT_EQ(twoByteGlyphTable[0x91E5], 402);
    EXPECT_EQ(twoByteGlyphTable[0x8AD4], 409);
    EXPECT_EQ(twoByteGlyphTable[0x93FC], 450);
}

// Only the Japanese font has the Japanese sheet; the shared two-byte table
// sends the general font's Japanese texts (help lines, guides) to its glyphs,
// placed as the general font places its own.
TEST_F(Fonts, JapaneseGlyphsTheGeneralFontLacksComeFromTheJapaneseFont) {
    BitmapFont* japanese = fontRecord(FONT_JAPANESE);
    loadFontGlyphTable(japanese, FONT_KIND_JAPANESE, "sysFontI");
    // Loading the general font second must leave the Japanese entries in the table, or the pair 83
    // 40 below would no longer lead to glyph 160.
    loadFontGlyphTable(font, 1, "sysFont");
    // SetUp gave the general font widths up to glyph 457. They have to go, or it would draw glyph
    // 160 itself with handle 3160 and never turn to the Japanese font.
    for (int g = 160; g < FONT_GLYPH_COUNT; ++g) font->glyphs[g].width = 0, font->handles[g] = 0;
    japanese->glyphs[160].width = 20;
    japanese->handles[160] = 9160;
    // Differs from the general font's 2, so the comparison of the two y positions below fails if
    // the borrowed glyph is placed with its own font's offset.
    japanese->offsetY = 0;
    font->letterSpacing = 1;

    const TextGlyph g = glyphAtText(*font, reinterpret_cast<const unsigned char*>("\x83\x40"));
    EXPECT_EQ(g.glyph, 160);
    EXPECT_EQ(g.font, japanese);
    // 8 x 0.5 + 1 x 0.5 + 20 x 0.5 = 14.5: the borrowed glyph brings its own width, while the
    // spacing is that of the font being measured.
    EXPECT_EQ(measureText(font, "a\x83\x40", 0.5), fixtureWidth(0) * 0.5 + 0.5 + 20 * 0.5);
    drawTextAligned(font, "\x83\x40" "a", 0, 100, 50, 0.5, 0.5);
    const auto d = drawn();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].first, 9160);
    EXPECT_NEAR(d[0].second, 100 - 3, 1e-4);
    EXPECT_EQ(d[1].first, 3000);
    EXPECT_NEAR(d[1].second, 100 - 3 + 20 * 0.5 + 0.5, 1e-4);
    // The general font's own y offset places it.
    const auto call = KitRecorder::callsOf("drawImageAboutPivotXYF");
    EXPECT_NEAR(call[0].args[1], call[1].args[1], 1e-9);

    // A glyph neither font holds, and the Japanese font's own walk, stay the diamond.
    EXPECT_EQ(walk("\x83\x41"), (std::vector<int>{118}));
    // Only glyph 160 of the Japanese font was given a width in this test, so its own walk has
    // nothing to show for this pair either.
    EXPECT_EQ(glyphAtText(*japanese, reinterpret_cast<const unsigned char*>("\x83\x41")).glyph, 118);
    // The Latin two-byte glyphs stay the walked font's own.
    EXPECT_EQ(glyphAtText(*font, reinterpret_cast<const unsigned char*>("\x81\x79")).font, font);
}

TEST_F(Fonts, MeasuringAndDrawingAdvanceAlike) {
    font->letterSpacing = 2;
    // The width is the sum of all advances less one spacing, since none belongs after the last
    // glyph. With no glyphs that leaves 0 - 2 = -2, and with one glyph exactly its width.
    EXPECT_EQ(measureText(font, "", 1.0), -2.0);
    EXPECT_EQ(measureText(font, "$e;", 1.0), fixtureWidth(139));
    EXPECT_EQ(measureText(font, "ab", 0.5), (fixtureWidth(0) + fixtureWidth(1)) * 0.5 + 2 * 0.5);

    const char* text = "A$e;\x81\x79?\xE2z$";
    drawTextAligned(font, text, 0, 100, 50, 0.5, 0.5);
    const auto d = drawn();
    ASSERT_EQ(d.size(), 6u);
    // Seven steps but six drawings: the pair 81 79 is 118 because no table is loaded here, the
    // silent byte E2 neither draws nor advances, and the lone "$" at the end becomes "?".
    const std::vector<int> glyphs = {32, 139, 118, 31, 25, 31};
    double x = 100;
    for (std::size_t i = 0; i < d.size(); ++i) {
        EXPECT_EQ(d[i].first, 3000 + glyphs[i]) << i;
        EXPECT_NEAR(d[i].second, x - 3, 1e-4) << i;
        x += fixtureWidth(glyphs[i]) * 0.5 + 2 * 0.5;
    }
    // The loop also added a spacing after the last glyph, 2 x 0.5 = 1, which measureText leaves
    // out.
    EXPECT_NEAR(x - 100 - 1, measureText(font, text, 0.5), 1e-9);

    // Right alignment ends the text on x exactly.
    KitRecorder::calls().clear();
    drawTextAligned(font, "ab", 2, 100, 50, 1.0, 1.0);
    // "b" is 9 wide and is drawn at 100 - 9 - 3 = 88; taking the font offset back out and adding
    // the width gives 100 again.
    EXPECT_NEAR(drawn()[1].second + 3 + fixtureWidth(1), 100, 1e-4);
}

TEST_F(Fonts, VerticalOffsetsAndPivot) {
    // A negative offset moves the glyph down, and the vertical scale multiplies it: y = 50 - 2 - 2
    // x (-3) + 2 = 56.
    font->glyphs[139].verticalOffset = -3;
    drawTextAligned(font, "$e;", 0, 100, 50, 2.0, 2.0);
    const auto call = KitRecorder::callsOf("drawImageAboutPivotXYF").at(0);
    // x + offsetX, y - 2 - sy x voff + offsetY, pivot (0, 0), the two scales
    EXPECT_EQ(std::vector<double>(call.args.begin(), call.args.begin() + 6),
              (std::vector<double>{97, 56, 0, 0, 2, 2}));
}

TEST_F(Fonts, WideTextsAreSqueezedAndMarkupIsMeasuredWithoutItsSigns) {
    // 2048 wide at scale 1: "a" is 8 wide, so 256 of them.
    std::string wide(256, 'a');
    drawFontString(font, wide.c_str(), 1024, 1, 600, 50, 1.0, 1.0);
    const auto calls = KitRecorder::callsOf("drawImageAboutPivotXYF");
    ASSERT_EQ(calls.size(), 256u);
    // The 2048 wide text has to fit 1024, so the horizontal scale becomes 1024 / 2048 = 0.5.
    // Centred on 600, it then starts at 600 - 512 = 88, less the font offset of 3.
    EXPECT_EQ(calls[0].args[4], 0.5);
    EXPECT_NEAR(calls[0].args[0], 600 - 512 - 3, 1e-4);

    // With a "$" somewhere the colon is left out of the centring width.
    const double colon = fixtureWidth(29);
    KitRecorder::calls().clear();
    drawFontString(font, "a:b", 1024, 1, 300, 50, 1.0, 1.0);
    const double plainStart = drawn()[0].second;
    KitRecorder::calls().clear();
    drawFontString(font, "a:b$e;", 1024, 1, 300, 50, 1.0, 1.0);
    const double markedStart = drawn()[0].second;
    const double widthPlain = fixtureWidth(0) + colon + fixtureWidth(1);
    // Signs are dropped and the letter is measured as a plain "e" of 12, not as the accented glyph
    // of 17: 8 + 9 + 12 = 29 gives a start of 282.5. The unmarked text is 8 + 11 + 9 = 28 wide and
    // starts at 283.
    const double widthMeasured = fixtureWidth(0) + fixtureWidth(1) + fixtureWidth(4);  // "abe"
    EXPECT_NEAR(plainStart, 300 - static_cast<int>(widthPlain) / 2.0 - 3, 1e-4);
    EXPECT_NEAR(markedStart, 300 - static_cast<int>(widthMeasured) / 2.0 - 3, 1e-4);
    KitRecorder::calls().clear();
    // A null text or a null font is accepted and draws nothing.
    drawFontString(font, nullptr, 1024, 1, 300, 50, 1.0, 1.0);
    drawFontString(nullptr, "a", 1024, 1, 300, 50, 1.0, 1.0);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(Fonts, LayoutThreeDrawsNativeSizeTextNearestAndPutsTheFilterBack) {
    struct Case {
        int layout;
        double sx, sy;
        int filterBefore, filterDuring;
    };
    // In layout 3 a horizontal scale of 0.625 selects filter 0, whatever the vertical scale;
    // 0.5357 keeps the filter already set, and 0.7 selects 1. The rows for layouts 0 and 4 select
    // 1 as well.
    const Case cases[] = {
        {3, 0.625, 0.625, 1, 0}, {3, 0.5357, 0.5357, 1, 1}, {3, 0.5357, 0.5357, 0, 0}, {3, 0.7, 0.625, 0, 1},
        {3, 0.625, 0.3, 1, 0},   {0, 0.625, 0.625, 0, 1},   {4, 0.5, 0.5, 0, 1},
    };
    for (const Case& c : cases) {
        settings.screenLayout = c.layout;
        resetLayoutPlacement();
        setTextureFilter(c.filterBefore);
        // Stays -1 if nothing is drawn, which matches no expected filter and so fails the case.
        int during = -1;
        // The kit hook is a plain function pointer, so the lambda may not capture. A static
        // pointer can be used without capture, but it must be aimed at the new local in every
        // round.
        static int* seen;
        seen = &during;
        layoutDrawKit.drawImageAboutPivotXYF = [](float, float, float, float, double, double, double, int, int, int) {
            *seen = getTextureFilter();
        };
        drawTextAligned(font, "a", 0, 10, 10, c.sx, c.sy);
        EXPECT_EQ(during, c.filterDuring) << c.layout << " " << c.sx;
        EXPECT_EQ(getTextureFilter(), c.filterBefore) << c.layout << " " << c.sx;
    }
}

TEST_F(Fonts, FontKindsPickFontAndScale) {
    struct Case {
        int kind;
        int type;
        double scale;
    };
    // The scales are compared exactly, so the last one is spelled as a product and not as a
    // rounded decimal.
    const Case cases[] = {{0, FONT_GENERAL, 0.5357}, {1, FONT_GENERAL, 0.625}, {2, FONT_JAPANESE, 0.625},
                          {3, FONT_TUTORIAL, 0.625}, {4, FONT_GENERAL, 0.625 * 0.9285}};
    for (const Case& c : cases) {
        BitmapFont* f = fontRecord(c.type);
        // All glyphs of a font share one handle made from its type, so the recorded handle tells
        // which font was used, whatever the glyph.
        for (int g = 0; g < FONT_GLYPH_COUNT; ++g) f->glyphs[g].width = 10, f->handles[g] = 100 * c.type + 1;
        EXPECT_EQ(fontOfKind(c.kind), f);
        KitRecorder::calls().clear();
        drawText(0, 0, 1.0, 2.0, 0, 1024, "a", c.kind);
        const auto call = KitRecorder::callsOf("drawImageAboutPivotXYF").at(0);
        EXPECT_EQ(call.args[4], c.scale) << c.kind;
        EXPECT_EQ(call.args[5], 2.0 * c.scale) << c.kind;
        EXPECT_EQ(call.args[7], 100 * c.type + 1) << c.kind;
        setFontSpacing(c.kind, 1.5);
        EXPECT_EQ(f->letterSpacing, 1.5);
        // Spacing is kept in the font record, not per kind: kinds 0, 1 and 4 share the general
        // font, so a value left here would carry over to the others.
        setFontSpacing(c.kind, 0);
    }
    KitRecorder::calls().clear();
    // Kinds outside 0 to 4 are ignored by drawing and by spacing, and fontOfKind answers null for
    // them.
    drawText(0, 0, 1.0, 1.0, 0, 1024, "a", 5);
    drawText(0, 0, 1.0, 1.0, 0, 1024, "a", -1);
    setFontSpacing(7, 3.0);
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(fontOfKind(5), nullptr);

    // Outlined and shadowed: black one pixel down-right, then white.
    KitRecorder::calls().clear();
    drawTextOutlined("a", 10, 20, 0, 1);
    drawTextShadowed(fontRecord(FONT_GENERAL), "a", 1024, 0, 10, 20, 1, 1);
    const auto calls = KitRecorder::callsOf("drawImageAboutPivotXYF");
    ASSERT_EQ(calls.size(), 4u);
    // Each of the two functions draws the letter twice, so calls 0 and 2 are the black copies and
    // 1 and 3 the white ones on top.
    for (int i : {0, 2}) {
        EXPECT_EQ(calls[i].red + calls[i].green + calls[i].blue, 0);
        EXPECT_EQ(calls[i + 1].red + calls[i + 1].green + calls[i + 1].blue, 3 * 255);
        EXPECT_EQ(calls[i].args[0] - calls[i + 1].args[0], 1);
    }
}

// Works on real metric files in a temporary game folder, with font records cleared before each
// test, so that a zero found after loading means the file supplied nothing.
class FontFiles : public ::testing::Test {
protected:
    void SetUp() override { clearFontGlyphTables(); }
    void TearDown() override { clearFontGlyphTables(); }
    void putMetrics(const char* folder, const std::vector<unsigned char>& bytes) const {
        // Each font has its metric file in a folder of its own, and the name passed in must be the
        // one loadFontMetrics looks for.
        const fs::path dir = game.root() / "Sh/img_tga/making/horizen" / folder;
        fs::create_directories(dir);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything loads it.
        std::ofstream(dir / "letterSizeBinaryData.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    TemporaryGameFolder game{"vantacore-fonts-"};
};

TEST_F(FontFiles, MetricFileOffsetsAndMissingOrShortFiles) {
    std::vector<unsigned char> metrics(FONT_METRIC_FILE_SIZE);
    for (int g = 0; g < FONT_GLYPH_COUNT; ++g) {
        // Two bytes per glyph, the width first. Widths run from 1 to 30 and are never 0, so a zero
        // can only come from a glyph that was not read.
        metrics[2 * g] = static_cast<unsigned char>(g % 30 + 1);
        metrics[2 * g + 1] = static_cast<unsigned char>(g % 256);
    }
    // Widths are signed bytes: 0xF0 is 240 - 256 = -16.
    metrics[2 * 5] = 0xF0;  // a negative width byte
    putMetrics("sysFont", metrics);
    // 100 bytes hold glyphs 0 to 49 and stop exactly before glyph 50.
    putMetrics("sysFontTutorial", std::vector<unsigned char>(metrics.begin(), metrics.begin() + 100));

    BitmapFont* general = fontRecord(FONT_GENERAL);
    // Set beforehand to show that loading the metrics puts the spacing back to 0.
    general->letterSpacing = 4;
    loadFontMetrics(general, FONT_GENERAL);
    EXPECT_EQ(general->glyphs[300].width, 300 % 30 + 1);
    EXPECT_EQ(general->glyphs[300].secondMetric, 300 % 256);
    EXPECT_EQ(general->glyphs[5].width, -16);
    EXPECT_EQ(general->offsetX, -3);
    EXPECT_EQ(general->offsetY, 2);
    EXPECT_EQ(general->letterSpacing, 0.0);
    struct Offset {
        int glyph, general, tutorial;
    };
    // Vertical offsets are not in the file; they come from the glyph number and the font type. The
    // rows sit on both sides of each change, such as 79 and 80 or 114 and 115, and glyph 69 is
    // raised in the general font only.
    const Offset offsets[] = {{79, 0, 0},  {80, 5, 5},   {114, 5, 5}, {115, 0, 0}, {137, 4, 5}, {138, 4, 5},
                              {139, -3, -2}, {142, -3, -2}, {143, 4, 6}, {155, 4, 6}, {156, 0, 0}, {69, 1, 0}};
    BitmapFont* tutorial = fontRecord(FONT_TUTORIAL);
    loadFontMetrics(tutorial, FONT_TUTORIAL);
    BitmapFont* japanese = fontRecord(FONT_JAPANESE);
    loadFontMetrics(japanese, FONT_JAPANESE);
    for (const Offset& o : offsets) {
        EXPECT_EQ(general->glyphs[o.glyph].verticalOffset, o.general) << o.glyph;
        EXPECT_EQ(tutorial->glyphs[o.glyph].verticalOffset, o.tutorial) << o.glyph;
        EXPECT_EQ(japanese->glyphs[o.glyph].verticalOffset, 0) << o.glyph;
    }
    // The short tutorial file fills what it holds; the missing Japanese file leaves zeros.
    EXPECT_EQ(tutorial->glyphs[49].width, 49 % 30 + 1);
    // The full file would have given 50 % 30 + 1 = 21 here.
    EXPECT_EQ(tutorial->glyphs[50].width, 0);
    EXPECT_EQ(tutorial->offsetY, 3);
    EXPECT_EQ(japanese->glyphs[10].width, 0);
    EXPECT_EQ(japanese->offsetY, 0);
    // Every width is 0, that of the replacement glyph included, and so is the spacing, so three
    // letters measure nothing.
    EXPECT_EQ(measureText(japanese, "abc", 1.0), 0.0);
    // No sheets in this folder: the handles stay empty.
    EXPECT_TRUE(isHandleSlotEmpty(general->handles[0]));
}

}  // namespace
