// The whole of stage 3 played headless in this process: a new game's
// transition (kind 0) into stage 3, whose first frame seeds the generator,
// then the stage pilot flying player 1 through the garden, the passage and
// the boss section to the boss's death and the stage clear. Two runs that
// reach the transition with different generators agree in every pass from
// the moment its shutter has opened to the clear: the stage's own seed
// makes it the same stage whatever came before.
#include <cstdint>
#include <vector>

#include "bosses/bosses.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "stages/stages.hpp"
#include "platform/backend.hpp"
#include "support/headless_run_fixture.hpp"
#include "tools/clean_start.hpp"
#include "tools/pilot/pilot.hpp"

namespace {

constexpr int PASSES = 34000;

class Stage3Road : public HeadlessRun {
protected:
    void TearDown() override {
        hudState = HudState{};
        shakeOffset = {0, 0};
        shakeMaxPower = 0;
        bossClock = BossClock{};
        bossWreckState = BossWreckState{};
        stage3BossState = Stage3BossState{};
        stageProgress = StageProgress{};
        HeadlessRun::TearDown();
    }
    struct Road {
        std::vector<std::uint64_t> digests;  // from the first pass the shutter is gone
        int bossPass = -1, downPass = -1, clearPass = -1;
    };
    static bool shutterShows() {
        // Released pieces stay in their records until the pool's next pass.
        for (const CMover& r : world.muzzleFlashPool)
            if (r.state != MOVER_FREE && (r.onUpdate == shutterPieceCloseUpdate || r.onUpdate == shutterPieceOpenUpdate))
                return true;
        return false;
    }
    Road run(GameMode mode, std::uint32_t seedBefore) {
        Road road;
        bool started = false;
        HeadlessOptions options;
        options.frameLimit = PASSES;
        options.noDraw = true;
        options.inputScript = [&](int, HeadlessInput& input) {
            if (started) input.padWords[0] |= stagePilotWord(world);
        };
        options.afterPresent = [&](int headlessPass) {
            if (!started) {
                if (world.scene != menuScene) return;
                // A new game as the stage select would start it, one stage on.
                stageProgress = StageProgress{};
                startCleanPlay(world);
                playSession.gameMode = mode;
                playSession.joinStates = {JOIN_PLAYING, JOIN_OUT};
                initPlayerShip(&world.ship1, SHIP_TYPE_I, &inputRecords[0]);
                resetShipOptions(&world.ship1);
                playScene.menuOverPlay = 0;
                world.scene = inGameScene;
                stageProgress.stageNumber = 2;
                seedRandom(seedBefore);
                beginStageTransition(0);
                started = true;
                return;
            }
            // Ships to spare: the road runs to its end, never into a continue.
            playSession.playerStock[0] = 9;
            if (road.digests.empty() && (stageProgress.stageNumber != 3 || shutterShows())) return;
            road.digests.push_back(stateDigest(world));
            const int pass = static_cast<int>(road.digests.size());
            if (world.stage.phase == PHASE_BOSS && road.bossPass < 0) road.bossPass = pass;
            if (world.stage.phase == PHASE_BOSS_DOWN && road.downPass < 0) road.downPass = pass;
            if (world.stage.phase == PHASE_STAGE_CLEAR && road.clearPass < 0) {
                road.clearPass = pass;
                endHeadlessRunAfterPass(headlessPass);
            }
        };
        useHeadlessBackend(options);
        WinMain();
        return road;
    }
};

TEST_F(Stage3Road, TwoPilotedRunsThroughStage3AgreeInEveryPassToTheClear) {
    const Road a = run(GAME_MODE_ORIGINAL, 1);
    // The second from a fresh start-up too: the first left its stage's
    // images loaded, which the next transition would not load again.
    TearDown();
    SetUp();
    const Road b = run(GAME_MODE_ORIGINAL, 2);
    ASSERT_GT(a.bossPass, 0);
    ASSERT_GT(a.downPass, a.bossPass);
    ASSERT_GT(a.clearPass, a.downPass);
    EXPECT_EQ(a.bossPass, b.bossPass);
    EXPECT_EQ(a.clearPass, b.clearPass);
    ASSERT_EQ(b.digests.size(), a.digests.size());
    for (int i = 0; i < a.clearPass; ++i) ASSERT_EQ(a.digests[i], b.digests[i]) << "pass " << i + 1;
}

}  // namespace
