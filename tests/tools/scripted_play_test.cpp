// The scripted play flown by input instead of its autopilot: scripted and
// random button words reach lock-on, the line break and the full break,
// and the same input played twice gives the same digest after every pass.
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/loop/loop.hpp"
#include "core/world/world.hpp"
#include "platform/input/input_script.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "support/headless_run_fixture.hpp"
#include "support/play_words.hpp"
#include "tools/scripted_play.hpp"

namespace {

constexpr int PASSES = 2400;

struct Reached {
    int lockPass = 0;       // first pass of the play with a lock taken
    int volleyPass = 0;     // first pass with lock shots in flight
    int lineBreakPass = 0;  // first pass of a line break
    int fullBreakPass = 0;  // first pass of a ship in break
};

class ScriptedPlayFromInput : public HeadlessRun {
protected:
    // The play leaves both players joined with stock to spare: put back.
    void SetUp() override {
        savedWords.save();
        HeadlessRun::SetUp();
    }
    void TearDown() override {
        HeadlessRun::TearDown();
        savedWords.restore();
    }
    SavedPlayWords savedWords;

    std::vector<std::uint64_t> run(const std::function<void(int, HeadlessInput&)>& input, Reached& reached) {
        std::vector<std::uint64_t> digests;
        reached = Reached{};
        // Each run starts as a fresh program does: the first run's break
        // leaves its starter ship behind, which nothing of a start clears.
        breakLinks = BreakLinks{};
        int start = -1;
        HeadlessOptions options;
        options.frameLimit = PASSES;
        options.noDraw = true;
        options.inputScript = [&](int pass, HeadlessInput& in) {
            if (start >= 0) input(pass - start, in);
        };
        options.afterPresent = [&](int pass) {
            if (start < 0) {
                if (world.scene == menuScene) {
                    start = pass;
                    startScriptedPlay(world, SHIPS_FROM_INPUT);
                    // Lives to spare: the ships must live on to reach both breaks.
                    playSession.playerStock[0] = playSession.playerStock[1] = 9;
                }
                return;
            }
            const int p = pass - start;
            for (const CMyShip* ship : {&world.ship1, &world.ship2}) {
                if (reached.lockPass == 0 && ship->lockCount > 0) reached.lockPass = p;
                if (reached.volleyPass == 0 && ship->lockShotsInFlight > 0) reached.volleyPass = p;
                if (reached.fullBreakPass == 0 && ship->breakState == BREAK_ON) reached.fullBreakPass = p;
            }
            if (reached.lineBreakPass == 0 && breakMeter.lineBreakActive) reached.lineBreakPass = p;
            digests.push_back(stateDigest(world));
        };
        useHeadlessBackend(options);
        WinMain();
        return digests;
    }
};

TEST_F(ScriptedPlayFromInput, ScriptedAndRandomButtonsReachLockOnAndBothBreaksTheSameWayTwice) {
    InputScript script;
    std::string error;
    // Pad words: 16 shot, 32 lock-on, 64 break; 1 down, 2 left, 4 right, 8 up.
    ASSERT_TRUE(script.parse("1-2400 pad1=0x10 pad2=0x10\n"
                             "1-600 pad1=0x02 pad2=0x04\n"
                             "200-320 pad1=0x20\n"
                             "700-1000 pad1=0x20 pad2=0x08\n"
                             "1250-1400 pad1=0x40\n"
                             "2000-2150 pad2=0x40\n",
                             error))
        << error;
    // Random steering and lock-on, a new word for each pad every seven
    // passes; the shot held, the break button now and then in the last
    // quarter, once the gauge has had time to fill.
    std::vector<std::uint32_t> randomWords[2];
    std::mt19937 draw(1);
    for (int i = 0; i < PASSES / 7 + 1; ++i)
        for (auto& words : randomWords) {
            const std::uint32_t steer = draw() & 0x2F;
            const bool late = i * 7 >= PASSES * 3 / 4;
            words.push_back(0x10 | steer | (draw() % 10 == 0 && late ? 0x40 : 0));
        }
    struct Case {
        const char* what;
        std::function<void(int, HeadlessInput&)> input;
    };
    const Case cases[] = {
        {"scripted", [&](int pass, HeadlessInput& in) { script.fill(pass, in); }},
        {"random",
         [&](int pass, HeadlessInput& in) {
             for (int pad = 0; pad < 2; ++pad) in.padWords[pad] = randomWords[pad][pass / 7 % randomWords[pad].size()];
         }},
    };
    for (const Case& c : cases) {
        Reached first, second;
        const std::vector<std::uint64_t> a = run(c.input, first);
        const std::vector<std::uint64_t> b = run(c.input, second);
        ASSERT_GT(a.size(), 1000u) << c.what;
        ASSERT_EQ(a.size(), b.size()) << c.what;
        for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << c.what << ", play pass " << i + 1;
        EXPECT_GT(first.lockPass, 0) << c.what;
        EXPECT_GT(first.volleyPass, 0) << c.what;
        EXPECT_GT(first.lineBreakPass, 0) << c.what;
        EXPECT_GT(first.fullBreakPass, 0) << c.what;
    }
}

}  // namespace
