// A run that draws nothing returns from its draw routines at once. Whatever
// they would have changed besides pictures (random draws, counters, records)
// must come out the same: the stage-1 boss fight and the scripted two-player
// play, with its lock-on volleys, trails, breaks and pickups, give the same
// digest after every pass with the shortcuts taken and with every draw
// routine run in full.
#include <cstdint>
#include <vector>

#include "bosses/bosses.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/world/world.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "support/headless_run_fixture.hpp"
#include "support/play_words.hpp"
#include "tools/fights/fights.hpp"
#include "tools/scripted_play.hpp"

namespace {

constexpr int PASSES = 2400;

class DrawShortcuts : public HeadlessRun {
protected:
    void SetUp() override {
        savedWords.save();
        HeadlessRun::SetUp();
    }
    void TearDown() override {
        drawShortcuts = true;
        hudState = HudState{};
        bossClock = BossClock{};
        stage1BossState = Stage1BossState{};
        bossWreckState = BossWreckState{};
        HeadlessRun::TearDown();
        savedWords.restore();
    }
    SavedPlayWords savedWords;

    struct Played {
        std::vector<std::uint64_t> digests;
        int skippedPasses = 0;  // passes on which the draws were skipped
    };

    Played run(bool shortcuts, void (*start)(World&)) {
        Played played;
        drawShortcuts = shortcuts;
        bool started = false;
        runGame(PASSES, [&](int) {
            if (!started) {
                if (world.scene != menuScene) return;
                start(world);
                started = true;
                return;
            }
            played.digests.push_back(stateDigest(world));
            if (drawingSkipped()) ++played.skippedPasses;
        });
        drawShortcuts = true;
        return played;
    }
};

void bossFight(World& w) { startBossFight(w, GAME_MODE_BOOST); }
void scriptedPlay(World& w) {
    startScriptedPlay(w, SHIPS_AUTOPILOT);
    playSession.playerStock[0] = playSession.playerStock[1] = 9;
}

TEST_F(DrawShortcuts, SkippedDrawRoutinesLeaveEveryDigestAsRunningThemAll) {
    struct Case {
        const char* what;
        void (*start)(World&);
    };
    const Case cases[] = {{"stage-1 boss fight", bossFight}, {"scripted play", scriptedPlay}};
    for (const Case& c : cases) {
        const Played skipped = run(true, c.start);
        const Played full = run(false, c.start);
        ASSERT_GT(skipped.digests.size(), 2000u) << c.what;
        EXPECT_EQ(skipped.skippedPasses, static_cast<int>(skipped.digests.size())) << c.what;
        EXPECT_EQ(full.skippedPasses, 0) << c.what;
        ASSERT_EQ(skipped.digests.size(), full.digests.size()) << c.what;
        for (std::size_t i = 0; i < full.digests.size(); ++i)
            ASSERT_EQ(skipped.digests[i], full.digests[i]) << c.what << ", pass " << i + 1;
    }
}

}  // namespace
