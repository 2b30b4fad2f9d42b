// The stage transition waiting for its stage's asset groups, loaded from the
// stand-in archives in the platform's deterministic load mode: every load
// finishes a fixed number of frames after its request, so the frame on
// which the stage starts follows from that latency alone.
#include "support/stage_fixture.hpp"

#include <filesystem>

#include "assets/files/files.hpp"
#include "core/settings/settings.hpp"
#include "platform/backend.hpp"
#include "platform/draw.hpp"
#include "platform/file_layer.hpp"
#include "platform/kit.hpp"
#include "platform/loading.hpp"
#include "platform/sound.hpp"
#include "support/pending_loads.hpp"
#include "support/test_paths.hpp"

namespace {

// The headless platform over the stand-in archives, loads finishing
// `latency` passes after their request.
class StandinLoads {
public:
    explicit StandinLoads(int latency) {
        HeadlessOptions options;
        options.noDraw = true;
        options.loadLatencyPasses = latency;
        useHeadlessBackend(options);
        ready_ = initPlatformLayer() == 0;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(VANTACORE_STANDIN_DIR);
        setArchiveExtension("jojo");
        setArchiveKeyString(archiveKeyString());
        installArchiveFileLayer();
        // Every group loads afresh: no slot holds a handle, no group counts as loaded.
        resetAssetHandles();
        forgetStageAssetGroup();
    }
    ~StandinLoads() {
        setDeterministicLoadLatency(0);
        EXPECT_TRUE(loadsFinishWithin(std::chrono::seconds(30)));
        deleteAllImages();
        deleteAllSounds();
        resetAssetHandles();
        forgetStageAssetGroup();
        uninstallFileLayer();
        endArchiveLayer();
        std::filesystem::current_path(previous_);
        useWindowBackend();
    }
    bool ready() const { return ready_; }

private:
    bool ready_ = false;
    std::filesystem::path previous_;
};

class TransitionLoads : public StageState {
protected:
    void SetUp() override {
        StageState::SetUp();
        playSession.joinStates[0] = JOIN_PLAYING;  // someone plays: the groups load
        playSession.joinStates[1] = JOIN_OUT;
        stageProgress.stageNumber = 0;
        lastLoadedStage = 0;
    }
    // Frames as the game runs them: the pass start (where due loads finish),
    // then the transition's pools. The frame on which the stage's script is
    // installed, or -1.
    static int framesUntilStart(int limit) {
        for (int n = 1; n <= limit; ++n) {
            startLoadPass();
            updatePool(world.glowPool);
            updatePool(world.muzzleFlashPool);
            if (world.screen != noOperationScript) return n;
        }
        return -1;
    }
};

TEST_F(TransitionLoads, TheStageStartsOnTheFirstFrameThatIsPastItsWaitAndHasItsLoads) {
    struct Case {
        GameMode mode;
        int latency;
        int startFrame;
    };
    // A new game waits past age 30 (its 32nd frame), a time-attack run past
    // age 190; a longer load holds the start to the frame its loads finish.
    for (const Case& c : {Case{GAME_MODE_ORIGINAL, 1, 32}, Case{GAME_MODE_ORIGINAL, 45, 45},
                          Case{GAME_MODE_ORIGINAL, 90, 90}, Case{GAME_MODE_TIME_ATTACK, 1, 192},
                          Case{GAME_MODE_TIME_ATTACK, 240, 240}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", latency " << c.latency);
        StandinLoads loads(c.latency);
        ASSERT_TRUE(loads.ready());
        playSession.gameMode = c.mode;
        stageProgress.stageNumber = 0;
        lastLoadedStage = 0;
        world.screen = defaultStageScript;
        beginStageTransition(c.mode == GAME_MODE_TIME_ATTACK ? 4 : 0);
        ASSERT_GT(countPendingLoads(), 0);
        EXPECT_EQ(framesUntilStart(400), c.startFrame);
        EXPECT_EQ(countPendingLoads(), 0);
        EXPECT_EQ(world.screen, c.mode == GAME_MODE_TIME_ATTACK ? timeAttackScript : stage1Script);
        EXPECT_EQ(lastLoadedStage, c.mode == GAME_MODE_TIME_ATTACK ? 9 : 1);
        clearAllPools(world, false);
        clearPool(world.muzzleFlashPool);
        stageWords = StageWords{};
    }
}

}  // namespace
