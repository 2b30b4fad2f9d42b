// The in-game HUD: which parts each layout draws, the BOOST level floor, the
// gauge panel fade and the lock glow decay.
#include "support/player_fixture.hpp"

#include "assets/groups/groups.hpp"
#include "support/layout_kit_recorder.hpp"
#include "player/hud/hud.hpp"

namespace {
class Hud : public PlayerState {
protected:
    // The tests write these HUD globals directly, so they go back to their resting values here,
    // before the base fixture's own teardown, or a later test would start from them.
    void TearDown() override {
        settings.screenLayout = 0;
        scoreCounters.levelCounter = 1;
        hudState.gaugePanelFade = 0;
        hudState.lockFlash[0] = hudState.lockFlash[1] = 0;
        lockInfoPanelACOSlots[0] = 0;
        breakGaugeFrameSlots[0] = 0;
        PlayerState::TearDown();
    }
    // Counts matches in whatever argument they stand, so the caller need not know where a draw
    // call keeps its image. The number must therefore be one that no coordinate or size can equal,
    // such as 9001.
    static int drawsOf(int image) {
        int n = 0;
        for (const KitCall& c : KitRecorder::calls())
            for (double a : c.args) n += c.op.rfind("draw", 0) == 0 && a == image;
        return n;
    }
};

TEST_F(Hud, BottomBarOnlyInTheHorizontalLayoutsAndTheGaugePanelInAll) {
    lockInfoPanelACOSlots[0] = 9001;
    breakGaugeFrameSlots[0] = 9002;
    for (int layout = 0; layout < 6; ++layout) {
        SCOPED_TRACE(layout);
        settings.screenLayout = layout;
        playSession.gameMode = GAME_MODE_ORIGINAL;
        setHudModeTables();
        KitRecorder recorder;
        drawGameHud();
        const bool horizontal = layout == 0 || layout == 3;
        EXPECT_EQ(drawsOf(9001), horizontal ? 1 : 0);
        EXPECT_EQ(drawsOf(9002), 1);
        int mode = 0, param = 0;
        getBlendMode(&mode, &param);
        EXPECT_EQ(mode, BLEND_NORMAL);
        EXPECT_EQ(param, 255);
    }
}

TEST_F(Hud, BoostLevelShowsAtLeastOnePointZero) {
    // The floor replaces a level of 1 with 10 in mode 0, yet leaves 2 as it is. Modes 1 and 3 keep
    // 1.
    const struct {
        int mode, before, after;
    } cases[] = {{0, 1, 10}, {0, 2, 2}, {1, 1, 1}, {3, 1, 1}};
    for (const auto& c : cases) {
        playSession.gameMode = static_cast<GameMode>(c.mode);
        scoreCounters.levelCounter = c.before;
        drawBreakGaugePanel(0, 0);
        EXPECT_EQ(scoreCounters.levelCounter, c.after) << c.mode << " " << c.before;
    }
}

TEST_F(Hud, GaugePanelFadesWhileAShipRestsUnderIt) {
    world.ship1.x = 450;
    world.ship1.y = 100;
    world.ship2.x = 100;
    int frames = 0;
    // The rise is 15 a frame: 13 frames give 195, and the 14th is cut to the ceiling of 196.
    while (hudState.gaugePanelFade < 196) {
        drawGaugePanel();
        ++frames;
    }
    EXPECT_EQ(frames, 14);
    drawGaugePanel();
    EXPECT_EQ(hudState.gaugePanelFade, 196);
    world.ship1.y = 170;  // out from under it: both ships tested, 10 each
    drawGaugePanel();
    EXPECT_EQ(hudState.gaugePanelFade, 176);
    // The first ship is clear and takes off 10, then the second adds 15: 176 - 10 + 15 = 181.
    world.ship2.x = 500;  // the second ship under it stops the test after one decay
    world.ship2.y = 0;
    drawGaugePanel();
    EXPECT_EQ(hudState.gaugePanelFade, 181);
}

TEST_F(Hud, LockGlowDecaysToARestSetByTheLockCount) {
    // The glow loses 10, then is compared with 10 per lock. Below that it is set to 10 per lock at
    // age 1 but 5 per lock at age 3: 100 falls to 90, under 120, so it becomes 120 or 60. With 10
    // locks 110 falls to 100, which is not below 100 and stays.
    const struct {
        int flash, locks, age, after;
    } cases[] = {{255, 0, 1, 245}, {255, 30, 1, 300}, {100, 12, 1, 120},
                 {100, 12, 3, 60},  {110, 10, 3, 100}, {5, 0, 1, 0}};
    for (const auto& c : cases) {
        hudState.lockFlash[0] = c.flash;
        world.ship1.lockCount = c.locks;
        world.ship1.age = c.age;
        drawHudBottomBar();
        EXPECT_EQ(hudState.lockFlash[0], c.after) << c.flash << " " << c.locks << " " << c.age;
    }
    world.ship1.lockCount = 0;
}

TEST_F(Hud, PulseTable) {
    // The values fit 128 + 128 x sine of an angle in degrees: 30 gives 128 + 64 = 192.
    EXPECT_EQ(hudPulse(0), 128);
    EXPECT_EQ(hudPulse(90), 255);  // 256 capped
    EXPECT_EQ(hudPulse(270), 0);
    EXPECT_EQ(hudPulse(30), 192);
}
}  // namespace
