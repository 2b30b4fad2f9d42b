// The caption pages and the overlay's timing: alpha over a page's life, the
// skip prompt's blink, the page counts of every block (they set the
// demonstration's length), and every line of the team-written languages
// inside the caption panel at its page's x scale.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/text/text.hpp"
#include "frontend/demo/demo.hpp"
#include "frontend/texts/texts.hpp"
#include "support/game_folder_fixture.hpp"
#include "support/headless_pictures.hpp"
#include "support/rendered_fonts.hpp"

namespace {

// Alpha is 17 for each frame from the nearer end of the page, capped at 255: 1 gives 17, 14 gives
// 238 and 15 gives 255. The two lengths show that the fade-out is measured from the page's end.
TEST(DemoCaptions, AlphaFadesInAndOutOverFifteenFrames) {
    for (int d : {180, 300}) {
        EXPECT_EQ(demoCaptionAlpha(0, d), 0);
        EXPECT_EQ(demoCaptionAlpha(1, d), 17);
        EXPECT_EQ(demoCaptionAlpha(14, d), 238);
        for (int a = 15; a <= d - 15; ++a) ASSERT_EQ(demoCaptionAlpha(a, d), 255) << a;
        EXPECT_EQ(demoCaptionAlpha(d - 1, d), 17);
        EXPECT_EQ(demoCaptionAlpha(d, d), 0);
        EXPECT_EQ(demoCaptionAlpha(d + 1, d), 0) << "never below 0";
    }
}

// From age 61 the prompt is on for 45 frames and off for 45: shown from 61 to 105, hidden from 106
// to 150, shown again at 151. The cases sit on both sides of each change.
TEST(DemoCaptions, TheSkipPromptBlinksFromAge61WithA90FramePeriod) {
    struct Case {
        int age;
        bool shown;
    };
    for (const Case& c : {Case{0, false}, Case{60, false}, Case{61, true}, Case{105, true}, Case{106, false},
                          Case{150, false}, Case{151, true}, Case{195, true}, Case{196, false}})
        EXPECT_EQ(isDemoSkipPromptShown(c.age), c.shown) << c.age;
}

// Counts pages up to the first one without an opening line, so a gap in a block hides the pages
// after it. The limit is tested before the lookup to keep the page index in range.
int pagesOf(int language, int mode) {
    int pages = 0;
    while (pages < CAPTION_PAGES && captionLine(language, mode, pages, 0) != nullptr) ++pages;
    return pages;
}

TEST(DemoCaptions, EveryBlockHoldsThePageCountThatTimesTheDemonstration) {
    for (int language = 0; language < LANGUAGE_COUNT; ++language) {
        if (language == LANGUAGE_JAPANESE) continue;
        for (int mode = 0; mode < 4; ++mode) {
            // The two functions take language and mode in opposite order. Both are plain ints, so
            // a swap would compile unnoticed.
            EXPECT_EQ(pagesOf(language, mode), demoCaptionPageCount(mode, language)) << language << "/" << mode;
            for (int page = 0; page < pagesOf(language, mode); ++page) {
                int lines = 0;
                while (lines < CAPTION_LINES && captionLine(language, mode, page, lines) != nullptr) ++lines;
                EXPECT_GE(lines, 1);
                EXPECT_LE(lines, page == 0 ? 2 : 4) << "more lines would leave the panel";
            }
        }
    }
    // Fixed numbers as well, since the comparison above would still hold if a page vanished from
    // both the block and its count.
    EXPECT_EQ(pagesOf(LANGUAGE_FRENCH, 1), 16);
    EXPECT_EQ(pagesOf(LANGUAGE_POLISH, 1), 16);
    EXPECT_EQ(pagesOf(LANGUAGE_GERMAN, 1), 15);
    EXPECT_STREQ(captionLine(LANGUAGE_ENGLISH, 0, 12, 1), "reflect your shots more and more");
}

// The panel is centred on x 360 and the text pages start at x 228, so a
// line may reach x 492; a title line is centred in the same width.
constexpr double PANEL_TEXT_WIDTH = 2 * (360 - 228);

class DemoCaptionFit : public HeadlessPictures {
protected:
    void SetUp() override {
        HeadlessPictures::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to stop by
        // itself. TearDown still runs then, and resetting the empty pointer does no harm.
        if (IsSkipped()) return;
        game = std::make_unique<TemporaryGameFolder>("vantacore-captions-");
        loadRenderedFonts(*game);
    }
    void TearDown() override {
        game.reset();
        clearFontGlyphTables();
        HeadlessPictures::TearDown();
    }
    std::unique_ptr<TemporaryGameFolder> game;
};

TEST_F(DemoCaptionFit, EveryLineFitsThePanelAtItsPageScale) {
    BitmapFont* font = fontRecord(FONT_TUTORIAL);
    ASSERT_NE(font, nullptr);
    const double saved = font->letterSpacing;
    // Line widths depend on this spacing. The font record is shared, so the old value is put back
    // after the loops, and the checks inside are EXPECT so that a line too wide cannot skip that.
    font->letterSpacing = -4.0;
    for (int language = 0; language < LANGUAGE_COUNT; ++language) {
        if (language == LANGUAGE_JAPANESE) continue;
        for (int mode = 0; mode < 4; ++mode) {
            for (int page = 0; page < pagesOf(language, mode); ++page) {
                const double condensed = demoCaptionCondensedScale(mode, language, page);
                // A title page has a fixed scale. Other pages multiply the font kind's scale by
                // their condensed scale, where a value of 0 or less means none and counts as 1.
                const double scale = page == 0 ? 0.625 : (condensed > 0 ? condensed : 1.0) * fontKindScale(3);
                for (int k = 0; k < CAPTION_LINES; ++k) {
                    const char* line = captionLine(language, mode, page, k);
                    if (line == nullptr) break;
                    EXPECT_LE(measureText(font, line, scale), PANEL_TEXT_WIDTH)
                        << "language " << language << " mode " << mode << " page " << page << ": " << line;
                }
            }
        }
    }
    font->letterSpacing = saved;
}

}  // namespace
