// The stand-in score digits as the game draws grouped scores: the separator
// cell is drawn over the digit after it, so its comma must fall in the gap
// and leave both neighbouring digits readable.
#include "support/headless_pictures.hpp"
#include "support/standin_images.hpp"

#include "player/hud/hud.hpp"

namespace {

using namespace picture;

class StandinDigitPictures : public HeadlessPictures {
protected:
    void SetUp() override {
        HeadlessPictures::SetUp();
        if (IsSkipped()) return;
        images.load(loadCommonImages);
    }
    void TearDown() override {
        images.release();
        HeadlessPictures::TearDown();
    }
    StandinImages images;
};

TEST_F(StandinDigitPictures, TheSeparatorLeavesTheDigitsEitherSideClear) {
    useLayout(0);
    ASSERT_NE(scoreDigitSlots[10], HANDLE_NOT_LOADED);
    struct Case {
        const char* where;
        double scale;  // 0: the HUD's unscaled score line
    };
    // The ranking's rows and stage scores, the HUD's score line, and a
    // large score where a covered digit shows most plainly.
    const Case cases[] = {{"ranking", 0.6}, {"hud", 0}, {"large", 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const auto draw = [&c](int separator) {
            const int kept = scoreDigitSlots[10];
            scoreDigitSlots[10] = separator;
            clearDrawTarget();
            resetBlendMode();
            setTextureFilter(1);
            if (c.scale == 0) drawTwoWordScore(0, 141320, 60, 100);
            else drawTwoWordScoreScaled(0, 141320, 60, 100, c.scale);
            scoreDigitSlots[10] = kept;
            return present();
        };
        const Picture bare = draw(HANDLE_NOT_LOADED);
        const Picture grouped = draw(scoreDigitSlots[10]);
        int comma = 0, covered = 0;
        for (int y = 0; y < grouped.height; ++y)
            for (int x = 0; x < grouped.width; ++x) {
                if (near(grouped.at(x, y), bare.at(x, y), 8)) continue;
                ++comma;
                if (!near(bare.at(x, y), {0, 0, 0}, 24)) ++covered;
            }
        EXPECT_GT(comma, 0) << "the separator shows";
        EXPECT_EQ(covered, 0) << "separator pixels over a digit";
    }
}

}  // namespace
