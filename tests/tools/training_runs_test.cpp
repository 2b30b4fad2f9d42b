// Training runs of the real game, reached through the real menus by the
// runner's training driver: every later stage's BOSS area and the EX-BOSS
// area start their stage at the right section with its images asked for,
// and a run's digests from its start do not depend on how long the menus
// took to reach it (the stage-5 start has no seed of its own).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "assets/groups/groups.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "stages/stages.hpp"
#include "support/headless_run_fixture.hpp"
#include "tools/training/training_driver.hpp"

namespace {

using TrainingRuns = HeadlessRun;

struct TrainingRun {
    std::vector<std::uint64_t> digests;  // from the stage's own first frame on
    int stage = 0;
    int entryPoint = -1;
    ScreenFunction script = nullptr;
    int bossPractice = -1;
    bool preloaded = false;
};

// The run from the program's start; the driver begins after `idle` passes,
// when the menus are taken to have drawn `menuDraws` random numbers (as the
// select screen draws a hundred a frame).
TrainingRun runTraining(const TrainingStart& start, int idle, int passes, const int* preload, int menuDraws = 0) {
    TrainingRun r;
    TrainingDriver driver(start, false);
    HeadlessOptions options;
    options.frameLimit = passes;
    options.noDraw = true;
    options.inputScript = [&](int pass, HeadlessInput& input) {
        if (pass == idle)
            for (int i = 0; i < menuDraws; ++i) randomUpTo(99);
        if (pass > idle) input.padWords[0] = driver.nextPadWord();
    };
    options.afterPresent = [&](int) {
        if (driver.started() && world.scene == inGameScene && world.screen != noOperationScript &&
            world.stage.phase != PHASE_STAGE_INTRO)
            r.digests.push_back(stateDigest(world));
        if (preload != nullptr && !isHandleSlotEmpty(*preload)) r.preloaded = true;
    };
    useHeadlessBackend(options);
    EXPECT_EQ(WinMain(), 0);
    r.stage = stageProgress.stageNumber;
    r.entryPoint = stageProgress.stageEntryPoint;
    r.script = world.screen;
    r.bossPractice = bossPractice;
    return r;
}

TEST_F(TrainingRuns, LaterBossAreasAndTheExtraBossStartTheirStageAtTheirSection) {
    struct Case {
        TrainingStart start;
        // The screens the stage may show by then: its script, or the
        // sections its entry point goes to.
        std::vector<ScreenFunction> scripts;
        int entryPoint;
        const int* preload;  // one of the images the start loads on the way
        int stage;           // the stage number by then: the extra boss's makes it 6
    };
    const Case cases[] = {
        // Stage 3's first frame jumps to its boss section at the boss area.
        {{3, 2, 0, 0, 1}, {stage3BossSection}, 1, floor0203Slots, 3},
        {{4, 2, 1, 1, 1}, {stage4BossSection, stage4BossFight}, 1, viewBGCitySlots, 4},
        {{5, 2, 2, 2, 1}, {stage5Script, stage5BossSection}, 1, finalSlots, 5},
        {{5, 3, 1, 4, 1}, {stage5Script, stage5ExtraBossSection, stage5ExtraBossFight}, 2, closeRollSlots, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(formatTrainingStart(c.start));
        const TrainingRun run = runTraining(c.start, 0, 800, c.preload);
        EXPECT_EQ(run.stage, c.stage);
        EXPECT_EQ(run.entryPoint, c.entryPoint);
        EXPECT_NE(std::find(c.scripts.begin(), c.scripts.end(), run.script), c.scripts.end())
            << "the stage's own script or its entry point's section runs";
        EXPECT_EQ(run.bossPractice, 1);
        EXPECT_EQ(playSession.trainingFlag, 1);
        EXPECT_TRUE(run.preloaded);
        TearDown();
        SetUp();
    }
}

// The start seeds the generator, as every game start does, so a stage-5
// run (whose script never seeds it) plays the same from its start whatever
// the menus drew and however long they took.
TEST_F(TrainingRuns, AStageFiveRunIsTheSameWhateverTheMenusDrewBeforeIt) {
    const TrainingStart start{5, 3, 0, 3, 1};
    TrainingRun quick = runTraining(start, 0, 900, nullptr);
    TearDown();
    SetUp();
    TrainingRun slow = runTraining(start, 700, 900 + 250, nullptr, 5700);
    ASSERT_GE(quick.digests.size(), 300u);
    ASSERT_GE(slow.digests.size(), 300u);
    quick.digests.resize(300);
    slow.digests.resize(300);
    EXPECT_EQ(quick.digests, slow.digests);
}

TEST(TrainingStartText, ReadsStageAreaModeShipAndLevelWithinTheirRanges) {
    TrainingStart s;
    EXPECT_TRUE(parseTrainingStart("5:3:2:4", s));
    EXPECT_EQ(formatTrainingStart(s), "5:3:2:4:1");
    EXPECT_TRUE(parseTrainingStart("1:0:1:0:0", s));
    EXPECT_EQ(s.level, 0);
    for (const char* bad : {"", "1:2:0", "6:0:0:0", "1:1:0:0", "4:3:0:0", "1:0:3:0", "1:0:0:5", "1:0:2:0:0",
                            "1:0:0:0:0:0", "1:x:0:0", "1::0:0"})
        EXPECT_FALSE(parseTrainingStart(bad, s)) << bad;
}

}  // namespace
