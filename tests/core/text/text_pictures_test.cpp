// Headless pictures of text: a line in each font kind with accents and
// Japanese, and grouped numbers and score digits, from the sheets and metric
// files that the font tool renders, read back through the file layer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/text/text.hpp"
#include "player/hud/hud.hpp"
#include "support/game_folder_fixture.hpp"
#include "support/headless_pictures.hpp"
#include "support/rendered_fonts.hpp"

namespace {

using namespace picture;

class TextPictures : public HeadlessPictures {
protected:
    void SetUp() override {
        HeadlessPictures::SetUp();
        if (IsSkipped()) return;
        game = std::make_unique<TemporaryGameFolder>("vantacore-text-");
        loadRenderedFonts(*game);
    }
    void TearDown() override {
        game.reset();
        clearFontGlyphTables();
        HeadlessPictures::TearDown();
    }
    static void clearTo(int r, int g, int b) {
        resetBlendMode();
        fillBoxAtLayoutF(0, 0, 640, 480, packColour(r, g, b));
    }

    std::unique_ptr<TemporaryGameFolder> game;
};

TEST_F(TextPictures, EachFontKindWithAccentsAndJapanese) {
    useLayout(0);
    clearDrawTarget();
    clearTo(24, 32, 56);
    setTextureFilter(1);
    drawTextPlain(20, 20, 0, "Kind 0: Dzi$e;ki za gr$e;. Nie poddawaj si$e;!", 0);
    drawTextPlain(20, 60, 0, "Kind 1: Merci d'avoir jou$e{. $!;Vuelve!", 1);
    // "Difficulty / Volume / Screen settings"
    drawTextPlain(20, 100, 0, "\x93\xEF\x88\xD5\x93\x78 / \x89\xB9\x97\xCA / \x89\xE6\x96\xCA\x90\xDD\x92\xE8 ABC", 2);
    drawTextPlain(20, 140, 0, "Kind 3: f$u:r $A:$O:$U: $c;a $n~ $z.$Z{ $l/$L/", 3);
    drawTextPlain(20, 180, 0, "Kind 4: 100\x81\x93 \x81\x79OK\x81\x7A \x81\x9F \x81\x63", 4);
    // Centred and right-aligned on x = 320 and 620, and a squeezed line.
    drawTextPlain(320, 230, 1, "centred $a{$e{$i{$o{$u{", 1);
    drawTextPlain(620, 270, 2, "right-aligned", 1);
    drawText(20, 310, 1.0, 1.0, 0, 200, "This long line is squeezed to 200 pixels.", 1);
    drawTextOutlined("Outlined $E^t$e{", 20, 350, 0, 3);
    setFontSpacing(1, 4.0);
    drawTextPlain(20, 390, 0, "spaced out", 1);
    setFontSpacing(1, 0.0);
    drawTextPlain(20, 430, 0, "cut off: $e", 1);
    const Picture got = present();
    // The 200-pixel box of the squeezed line: nothing drawn past it.
    for (int x = 225; x < 400; x += 5) EXPECT_TRUE(near(got.at(x, 318), {24, 32, 56}, 8)) << x;
    expectLikeReference(got, "text_fonts");
}

TEST_F(TextPictures, GroupedNumbersAndScoreDigits) {
    useLayout(0);
    // Digit sets from the general font's digits; the comma cell is the separator.
    BitmapFont* font = fontRecord(FONT_GENERAL);
    for (int k = 0; k < 10; ++k)
        scoreDigitSlots[k] = scoreDigitGreenSlots[k] = scoreDigitRedSlots[k] = font->handles[64 + k];
    scoreDigitSlots[10] = scoreDigitGreenSlots[10] = scoreDigitRedSlots[10] = font->handles[27];
    clearDrawTarget();
    clearTo(24, 32, 56);
    setTextureFilter(1);
    drawNumberGrouped(1234567, scoreDigitSlots, 12, 0, 0, 600, 40, 1.0);
    drawNumberGrouped(1234567, scoreDigitSlots, 12, 0, 1, 600, 90, 1.0);
    drawNumberGrouped(0, scoreDigitSlots, 12, 1, 0, 600, 140, 1.0);
    // A two-word score: the high part in upper grouping, the low part padded.
    drawNumberGrouped(12, scoreDigitGreenSlots, 12, 0, 1, 330, 190, 1.0);
    drawNumberGrouped(3456, scoreDigitSlots, 12, 1, 0, 600, 190, 1.0);
    drawScoreDigits(0, 1, 600, 250, 1.0);
    drawScoreDigits(5, 1, 600, 300, 1.0);
    drawScoreDigits(98765432, 0, 600, 350, 1.0);
    drawNumberF(7, scoreDigitSlots, 100, 420, 1.0, 8.0);
    drawNumberAtAngle(2048, scoreDigitSlots, 10, 300, 440, 1.0, 0.3);
    const Picture got = present();
    expectLikeReference(got, "text_numbers");
    for (int k = 0; k < 11; ++k) scoreDigitSlots[k] = scoreDigitGreenSlots[k] = scoreDigitRedSlots[k] = 0;
}

// The score line either side of 100,000,000: the high word in green, the low
// word zero-filled behind it, every line ending in the same column.
TEST_F(TextPictures, TwoWordScoresAcrossTheOneWordLimit) {
    useLayout(0);
    BitmapFont* font = fontRecord(FONT_GENERAL);
    for (int k = 0; k < 10; ++k) scoreDigitSlots[k] = scoreDigitGreenSlots[k] = font->handles[64 + k];
    scoreDigitSlots[10] = scoreDigitGreenSlots[10] = font->handles[27];
    struct Line {
        std::int32_t high, low;
    };
    const Line lines[] = {{0, 0}, {0, 99999999}, {1, 0}, {1, 23456789}, {21, 47483647}};
    clearDrawTarget();
    clearTo(24, 32, 56);
    setTextureFilter(1);
    for (int i = 0; i < 5; ++i) {
        drawTwoWordScore(lines[i].high, lines[i].low, 40, 30 + 40 * i);
        drawTwoWordScoreScaled(lines[i].high, lines[i].low, 300, 30 + 40 * i, 1.0);
    }
    const Picture got = present();
    for (int k = 0; k < 11; ++k) scoreDigitSlots[k] = scoreDigitGreenSlots[k] = 0;
    // The rightmost lit column of each line, per drawer.
    auto rightEdge = [&](int y, int fromX, int toX) {
        int edge = -1;
        for (int x = fromX; x < toX; ++x)
            for (int dy = -10; dy <= 10; ++dy)
                if (!near(got.at(x, y + dy), {24, 32, 56}, 40)) edge = x;
        return edge;
    };
    for (int i = 1; i < 5; ++i) {
        EXPECT_NEAR(rightEdge(30 + 40 * i, 0, 200), rightEdge(30, 0, 200), 2) << "line " << i;
        EXPECT_NEAR(rightEdge(30 + 40 * i, 200, 640), rightEdge(30, 200, 640), 2) << "scaled line " << i;
    }
    expectLikeReference(got, "text_two_word_scores");
}

}  // namespace
