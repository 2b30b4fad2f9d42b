// Headless pictures of a play frame with the HUD and the panels, drawn by
// drawWorld from the stand-in data set's numbered images, in a horizontal
// and an upright layout, with a two-word score, stars, locks and a part-full
// gauge showing.
#include <gtest/gtest.h>

#include <string>

#include "assets/groups/groups.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "player/break/break.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"
#include "support/headless_pictures.hpp"
#include "support/player_fixture.hpp"
#include "support/standin_images.hpp"

namespace {

using namespace picture;

class HudPictures : public HeadlessPictures, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        HeadlessPictures::SetUp();
        if (IsSkipped()) return;
        resetPlayerTestState();
        hudState.lockFlash[0] = hudState.lockFlash[1] = 0;  // a lock-on test may leave its glow
        saved = {scoreCounters.levelCounter, scoreCounters.levelDisplay, frameCounter, panelType, hudState.gaugePanelFade, scoreCounters.itemCounters[1], breakMeter.breakGauge,
                 breakMeter.breakGaugeLine};
    }
    void TearDown() override {
        if (!isPlatformLayerReady()) return;
        clearAllPools(world, false);
        images.release();
        scoreCounters.levelCounter = saved.level;
        scoreCounters.levelDisplay = saved.levelShown;
        frameCounter = saved.frame;
        panelType = saved.panel;
        hudState.gaugePanelFade = saved.fade;
        scoreCounters.itemCounters[1] = saved.stars;
        breakMeter.breakGauge = saved.gauge;
        breakMeter.breakGaugeLine = saved.line;
        hudState.lockFlash[0] = hudState.lockFlash[1] = 0;
        resetPlayerTestState();
        HeadlessPictures::TearDown();
    }

    struct Saved {
        int level, levelShown, frame, panel, fade, stars;
        double gauge, line;
    } saved{};
    StandinImages images;
};

TEST_P(HudPictures, ScoreStarsLocksAndGaugeOverThePlayField) {
    const int layout = GetParam();
    useLayout(layout);
    panelType = 0;
    playSession.gameMode = GAME_MODE_ORIGINAL;
    applyModeTables();  // the panels and extends of the mode, whatever ran before
    images.load(loadCommonImages, loadGamePanelImages);
    ASSERT_NE(scoreDigitSlots[0], 0);
    ASSERT_NE(mainPanelSlots[0], 0);

    world.ship1.shipDraw = world.ship2.shipDraw = noShipOperation;
    world.ship1.x = 300;  // away from the gauge panel, which fades over a ship
    world.ship1.y = 400;
    world.ship1.lockCount = 6;
    world.ship1.lockShotsInFlight = 2;
    runningResult.score = {23456789, 1};  // 123,456,789: across the one-word limit
    hiScoreRecord.score = {500, 1};  // lower: the running score shows as the hi-score
    scoreCounters.itemCounters[1] = 4321;
    scoreCounters.levelCounter = scoreCounters.levelDisplay = 257;
    breakMeter.breakGaugeLine = 2304;
    breakMeter.breakGauge = 3300;
    playSession.playerStock[0] = 3;
    frameCounter = 8;

    expectLikeReference(drawWorldAndPresent(), "hud_layout" + std::to_string(layout));
}

INSTANTIATE_TEST_SUITE_P(TwoLayouts, HudPictures, ::testing::Values(0, 4));

}  // namespace
