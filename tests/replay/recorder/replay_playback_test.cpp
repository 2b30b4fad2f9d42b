// A recorded run played back: the scripted play recorded under scripted and
// random input, written as a replay file image, then played from that image
// with nothing on the pads gives the same state digest after every pass that
// ran a replay frame.
// Pause frames pass no replay frame; continue-menu frames are recorded.
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/loop/loop.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "platform/input/input_script.hpp"
#include "player/joining/joining.hpp"
#include "replay/replay.hpp"
#include "support/headless_run_fixture.hpp"
#include "support/replay_image.hpp"
#include "tools/scripted_play.hpp"

namespace {

constexpr int PASSES = 1500;
// Play passes with a menu over the play: the pause menu, then a continue menu.
constexpr int PAUSE_FROM = 400, PAUSE_TO = 460;
constexpr int MENU_FROM = 600, MENU_TO = 640;

struct PlayedRun {
    std::vector<std::uint64_t> digests;  // one a play pass
    std::vector<int> frames;             // replayFrame after each play pass
};

class ReplayPlayback : public HeadlessRun {
protected:
    void TearDown() override {
        playScene.menuOverPlay = 0;
        menuChoices.pauseMenuOpen = 0;
        std::memset(replayEventFrames, 0, sizeof replayEventFrames);
        std::memset(replayEventButtons, 0, sizeof replayEventButtons);
        HeadlessRun::TearDown();
    }

    // With `replay` empty the run records; otherwise it plays that file image.
    PlayedRun run(const std::function<void(int, HeadlessInput&)>& input, const std::vector<unsigned char>& replay) {
        PlayedRun r;
        int start = -1;
        HeadlessOptions options;
        options.frameLimit = PASSES;
        options.noDraw = true;
        options.inputScript = [&](int pass, HeadlessInput& in) {
            if (start >= 0 && replay.empty()) input(pass - start, in);
        };
        options.afterPresent = [&](int pass) {
            if (start < 0) {
                if (world.scene != menuScene) return;
                start = pass;
                if (!replay.empty()) {
                    ReplayHeader header{};
                    EXPECT_TRUE(installReplayEvents(replay.data(), replay.size(), header));
                    startReplayPlayback(false);
                }
                startScriptedPlay(world, SHIPS_FROM_INPUT);
                playSession.playerStock[0] = playSession.playerStock[1] = 9;
                return;
            }
            const int p = pass - start;
            playScene.menuOverPlay = (p >= PAUSE_FROM && p < PAUSE_TO) || (p >= MENU_FROM && p < MENU_TO) ? 1 : 0;
            menuChoices.pauseMenuOpen = p >= PAUSE_FROM && p < PAUSE_TO ? 1 : 0;
            r.digests.push_back(stateDigest(world));
            r.frames.push_back(replayState.replayFrame);
        };
        useHeadlessBackend(options);
        WinMain();
        return r;
    }
};

TEST_F(ReplayPlayback, ScriptedAndRandomRunsPlayBackWithTheSameDigestEveryFrame) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.parse("1-1500 pad1=0x10 pad2=0x10\n"
                             "1-300 pad1=0x02 pad2=0x04\n"
                             "100-220 pad1=0x20\n"
                             "500-700 pad1=0x25 pad2=0x08\n"
                             "800-950 pad1=0x40\n"
                             "1100-1200 pad2=0x40 pad1=0x09\n",
                             error))
        << error;
    std::vector<std::uint32_t> randomWords[2];
    std::mt19937 draw(5);
    for (int i = 0; i < PASSES / 5 + 1; ++i)
        for (auto& words : randomWords) words.push_back(0x10 | (draw() & 0x6F));
    struct Case {
        const char* what;
        std::function<void(int, HeadlessInput&)> input;
    };
    const Case cases[] = {
        {"scripted", [&](int pass, HeadlessInput& in) { script.fill(pass, in); }},
        {"random",
         [&](int pass, HeadlessInput& in) {
             for (int pad = 0; pad < 2; ++pad) in.padWords[pad] = randomWords[pad][pass / 5 % randomWords[pad].size()];
         }},
    };
    for (const Case& c : cases) {
        const PlayedRun recorded = run(c.input, {});
        ASSERT_GT(replayState.replayEventCursor[0], 10) << c.what;
        const std::vector<unsigned char> image = recordedReplayImage();
        const PlayedRun played = run(c.input, image);
        ASSERT_GT(recorded.digests.size(), 1000u) << c.what;
        ASSERT_EQ(recorded.digests.size(), played.digests.size()) << c.what;
        // Every pass that ran a replay frame; a pass that ran none (the
        // pause) holds the live pads, which a playback does not have.
        for (std::size_t i = 0; i < recorded.digests.size(); ++i) {
            if (i > 0 && recorded.frames[i] == recorded.frames[i - 1]) continue;
            ASSERT_EQ(recorded.digests[i], played.digests[i]) << c.what << ", play pass " << i + 1;
        }
        // Under the pause menu no replay frame passes; under the continue menu they do.
        EXPECT_EQ(recorded.frames[PAUSE_TO - 1], recorded.frames[PAUSE_FROM]) << c.what;
        EXPECT_GT(recorded.frames[MENU_TO - 1], recorded.frames[MENU_FROM]) << c.what;
        EXPECT_EQ(played.frames, recorded.frames) << c.what;
    }
}

}  // namespace
