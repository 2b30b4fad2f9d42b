// The demonstration script run frame by frame with the spawners recorded:
// per mode the frames, kinds and positions of every spawn against the
// tables, the order within a frame, the end frame by mode and language,
// the seed, and the second player held out.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>
#include <cmath>
#include <string>
#include <vector>

#include "core/sim/sim.hpp"
#include "frontend/demo/demo.hpp"
#include "support/menu_fixture.hpp"

namespace {

// One recorded spawner call. The defaulted equality compares the frame, the kind and both
// coordinates exactly, with no tolerance for the doubles. That works because the tables add only
// whole numbers.
struct Spawn {
    int frame;
    std::string kind;
    double x, y;
    bool operator==(const Spawn&) const = default;
};

// The recorders capture nothing, so they reach the record through this function. The vector lives
// as long as the process and keeps growing from run to run, so a test that compares spawns of a
// second run has to clear it first.
std::vector<Spawn>& log() {
    static std::vector<Spawn> spawns;
    return spawns;
}
// The spawner calls carry no frame number, so runScript stores it here before each call of the
// script. A test that calls demoStageScript directly leaves the value of the last run in place.
int currentFrame = 0;

// The entries are matched to the members of DemoSpawnCalls by position, so their order must follow
// that struct. They only log and check their arguments; none of them makes an enemy.
const DemoSpawnCalls RECORDING = {
    [](double x, double y, double, double) { log().push_back({currentFrame, "flyer", x, y}); },
    [](double x, double y, double speed) {
        log().push_back({currentFrame, "random", x, y});
        // Spawn keeps no speed, so the range has to be checked here, while the argument is at
        // hand.
        EXPECT_GE(speed, 6.0);
        EXPECT_LE(speed, 7.0);
    },
    [](int, double x, double y, double, double) { log().push_back({currentFrame, "pod", x, y}); },
    [](int kind, MoverCallback, double x, double y, double, double) {
        EXPECT_EQ(kind, 5);
        log().push_back({currentFrame, "tank", x, y});
    },
};

// Puts RECORDING in place of the game's spawners for the length of a test. The script changes the
// session, the stage progress and the random generator, which are global, so all three are saved
// before and put back after.
class DemoScriptTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        savedSession = playSession;
        savedProgress = stageProgress;
        savedGenerator = randomGenerator;
        demoSpawnCalls = RECORDING;
        log().clear();
        playSession.joinStates = {JOIN_PLAYING, JOIN_OUT};
    }
    // The game's own spawner table must come back, or later tests in the same process would go on
    // writing to this log instead of spawning.
    void TearDown() override {
        demoSpawnCalls = GAME_DEMO_SPAWN_CALLS;
        playSession = savedSession;
        stageProgress = savedProgress;
        randomGenerator = savedGenerator;
        MenuTest::TearDown();
    }
    // The script alone from frame 0 on, the scroll standing still.
    void runScript(int mode, int language, int frames) {
        playSession.gameMode = static_cast<GameMode>(mode);
        settings.language = language;
        // A fresh context also drops the DEMO_END_FRAME that an earlier run left in the frame,
        // which would stop the loop below before its first pass.
        world.stage = StageContext{};
        // The two offsets differ and neither is zero, so a spawn placed with the wrong one, or
        // with none, misses its expected x. They must stay equal to A and B below.
        world.stage.panOffsetA = 4;
        world.stage.panOffsetB = 10;
        // The loop sets the frame itself and ends early once the script has jumped to
        // DEMO_END_FRAME. The count is exclusive: 2601 frames run 0 to 2600.
        for (int f = 0; f < frames && world.stage.frame < DEMO_END_FRAME; ++f) {
            world.stage.frame = f;
            currentFrame = f;
            demoStageScript(world.stage);
            world.stage.panOffsetB = 10;  // the first frame's ship placement moves it
            clearPool(world.menuSpritePool);  // the caption pages are tested on their own
        }
    }
    // Keeps the order of the calls, so comparing the result with a table also checks the order of
    // spawns within one frame.
    std::vector<Spawn> ofKind(const std::string& kind) const {
        std::vector<Spawn> out;
        for (const Spawn& s : log())
            if (s.kind == kind) out.push_back(s);
        return out;
    }

    PlaySession savedSession;
    StageProgress savedProgress;
    RandomGenerator savedGenerator;
};

constexpr double B = 10;  // pan offset B
constexpr double A = 4;   // pan offset A

// The random flyers' frames of a mode: [from, to) exclusive windows with a step.
std::vector<int> framesOf(std::initializer_list<std::array<int, 3>> windows) {
    // Both ends of a window are left out and the step counts from frame 0, not from the window's
    // start. {360, 500, 4} therefore gives 364, 368 and so on to 496, which is 34 frames.
    std::vector<int> frames;
    for (const auto& w : windows)
        for (int f = w[0] + 1; f < w[1]; ++f)
            if (f % w[2] == 0) frames.push_back(f);
    std::sort(frames.begin(), frames.end());
    return frames;
}

// Ten waves of fifteen tanks on each of two sides, 70 frames apart, cut off at the end frame,
// which itself spawns nothing. Wave 0 has base 1100: one side runs from 800 to 1780, the other
// from 1100 to 2080. With an end of 1340 that leaves eight tanks on the first side, 800 to 1290,
// and four on the second, 1100 to 1310.
std::vector<Spawn> tanksBelow(int end) {
    std::vector<Spawn> tanks;
    for (int k = 0; k < 10; ++k)
        for (int n = 0; n < 15; ++n) {
            const int base = 1100 + 600 * k;
            if (base - 300 + 70 * n < end) tanks.push_back({base - 300 + 70 * n, "tank", A + 70, -500.0 - 300 * k});
            if (base + 70 * n < end) tanks.push_back({base + 70 * n, "tank", A + 650, -650.0 - 300 * k});
        }
    // The waves overlap, since wave 1 begins at 1400 while wave 0 runs on to 2080, so the list
    // built wave by wave has to be brought into the order of the log.
    std::stable_sort(tanks.begin(), tanks.end(), [](const Spawn& a, const Spawn& b) { return a.frame < b.frame; });
    return tanks;
}

// The x of a random flyer depends on the generator, so those spawns are compared by frame alone.
std::vector<int> frameList(const std::vector<Spawn>& spawns) {
    std::vector<int> frames;
    for (const Spawn& s : spawns) frames.push_back(s.frame);
    return frames;
}

struct ModeTable {
    const char* name;
    int mode;
    int end;
    std::vector<int> randomFrames;
    std::vector<Spawn> pods;
    std::vector<Spawn> flyers;
};

// Adds pan offset B to each x. Nothing is sorted here, so the rows must be given in frame order to
// match the log.
std::vector<Spawn> podsOf(std::initializer_list<std::pair<int, std::vector<std::array<double, 2>>>> rows) {
    std::vector<Spawn> pods;
    for (const auto& row : rows)
        for (const auto& p : row.second) pods.push_back({row.first, "pod", p[0] + B, p[1]});
    return pods;
}

// Pairs every frame of a row with every x of that row. {{315, 615}, {350, 250}} gives x 360 and
// then 260 on frame 315, and the same two again on frame 615.
std::vector<Spawn> flyersOf(std::initializer_list<std::pair<std::vector<int>, std::vector<double>>> rows) {
    std::vector<Spawn> flyers;
    for (const auto& row : rows)
        for (int f : row.first)
            for (double x : row.second) flyers.push_back({f, "flyer", x + B, -30});
    // The sort must be stable: spawns that share a frame keep the order of their row, and the
    // comparison with the log depends on it.
    std::stable_sort(flyers.begin(), flyers.end(), [](const Spawn& a, const Spawn& b) { return a.frame < b.frame; });
    return flyers;
}

TEST_F(DemoScriptTest, EachModeSpawnsItsTablesWithNoInput) {
    const std::vector<std::array<double, 2>> three = {{510, -130}, {210, -140}};
    const std::vector<std::array<double, 2>> inner = {{440, -130}, {280, -140}};
    const std::vector<std::array<double, 2>> one = {{360, -120}};
    std::vector<Spawn> unlimitedFlyers = flyersOf({{{300, 600}, {300}}, {{315, 615}, {350, 250}},
                                                   {{330, 630}, {400, 200}}, {{400, 700}, {420}},
                                                   {{415, 715}, {370, 470}}, {{430, 730}, {320, 520}}});
    // Six wedges of seven flyers, each opening by 45 to both sides every 15 frames. For 1415 they
    // are 360 on frame 1400, 315 and 405 on 1415, 270 and 450 on 1430, 225 and 495 on 1445, all
    // before B is added.
    for (int s : {1415, 1475, 1535, 1715, 1775, 1835}) {
        for (const Spawn& w : flyersOf({{{s - 15}, {360}}, {{s}, {315, 405}}, {{s + 15}, {270, 450}},
                                        {{s + 30}, {225, 495}}}))
            unlimitedFlyers.push_back(w);
    }
    std::stable_sort(unlimitedFlyers.begin(), unlimitedFlyers.end(),
                     [](const Spawn& a, const Spawn& b) { return a.frame < b.frame; });
    const ModeTable tables[] = {
        {"BOOST", 0, 4640, framesOf({{360, 500, 4}, {2470, 2670, 2}, {2980, 3500, 2}}),
         podsOf({{2600, {{460, -130}, {260, -140}}}, {3600, one}, {3650, three}, {3900, one}, {3950, three},
                 {4030, inner}, {4200, one}, {4250, three}, {4330, inner}}),
         {}},
        {"ORIGINAL", 1, 4970, framesOf({{360, 500, 4}, {2880, 3250, 2}, {4000, 4250, 2}}),
         podsOf({{2600, {{460, -130}, {260, -140}}}, {3600, one}, {3650, three}, {4100, one}, {4150, three},
                 {4230, inner}, {4400, one}, {4450, three}, {4530, inner}}),
         {}},
        {"UNLIMITED", 2, 2330, {}, {}, unlimitedFlyers},
        {"TIME ATTACK", 3, 1340, framesOf({{360, 500, 5}}), podsOf({{600, {{360, -130}}}}),
         flyersOf({{{900, 1200}, {300}}, {{915, 1215}, {350, 250}}, {{930, 1230}, {400, 200}},
                   {{1000, 1300}, {420}}, {{1015, 1315}, {370, 470}}, {{1030, 1330}, {320, 520}}})},
    };
    for (const ModeTable& t : tables) {
        log().clear();
        // 20000 lies beyond every end frame, so the script has to end the run by itself; the check
        // of the frame at the bottom of the loop proves that it did.
        runScript(t.mode, 0, 20000);
        EXPECT_EQ(frameList(ofKind("random")), t.randomFrames) << t.name;
        for (const Spawn& r : ofKind("random")) {
            // The script adds a draw of up to 380 to 170, which gives 170 to 550 before the pan
            // offset.
            EXPECT_GE(r.x, 170 + B) << t.name;
            EXPECT_LE(r.x, 550 + B) << t.name;
            EXPECT_EQ(r.y, -50) << t.name;
        }
        EXPECT_EQ(ofKind("pod"), t.pods) << t.name;
        EXPECT_EQ(ofKind("flyer"), t.flyers) << t.name;
        // The tank waves are the same in all four modes; only the end frame decides how many of
        // them are reached.
        EXPECT_EQ(ofKind("tank"), tanksBelow(t.end)) << t.name;
        EXPECT_EQ(world.stage.frame, DEMO_END_FRAME) << t.name;
    }
}

TEST_F(DemoScriptTest, TheFlyerComesBeforeThePodsInAFrameThatHasBoth) {
    // Frame 2600 is the last one run and brings all three kinds together: it is even and inside
    // the 2470 to 2670 window, it has a row of two pods, and wave 3 starts its tanks there, at
    // 2900 - 300.
    runScript(0, 0, 2601);
    std::vector<std::string> at2600;
    for (const Spawn& s : log())
        if (s.frame == 2600) at2600.push_back(s.kind);
    EXPECT_EQ(at2600, (std::vector<std::string>{"random", "pod", "pod", "tank"})) << "the formations come last";
}

TEST_F(DemoScriptTest, TheRandomFlyersDrawR1ThenR2AfterTheSeed) {
    // Frame 364 is the last one run and the first to spawn a random flyer, so exactly one is in
    // the log.
    runScript(0, 0, 365);
    ASSERT_EQ(ofKind("random").size(), 1u);
    seedRandom(DEMO_SEED);
    // This draw has to stay although its value is not compared: without it r2 would take the first
    // number after the seed instead of the second. The match also shows that nothing else draws
    // between the seed and frame 364.
    const int r1 = randomUpTo(10);
    const int r2 = randomUpTo(380);
    (void)r1;
    EXPECT_EQ(ofKind("random")[0].x, 170 + r2 + B);
}

TEST_F(DemoScriptTest, TheEndFrameFollowsTheLastCaptionPage) {
    struct Case {
        int mode, language, end;
    };
    // Languages 2 and 7 move the end of mode 1 from 4970 to 5300, while 1 and 5 keep it. Language
    // 2 changes nothing in mode 3.
    const Case cases[] = {{0, 0, 4640}, {1, 0, 4970}, {1, 2, 5300}, {1, 7, 5300}, {1, 1, 4970},
                          {1, 5, 4970}, {2, 0, 2330}, {3, 0, 1340}, {3, 2, 1340}};
    for (const Case& c : cases) {
        EXPECT_EQ(demoEndFrameOf(c.mode, c.language), c.end) << c.mode << "/" << c.language;
        // The run stops at c.end - 2, so the last ordinary frame and the end frame can be stepped
        // by hand below.
        runScript(c.mode, c.language, c.end - 1);
        EXPECT_EQ(world.stage.frame, c.end - 2) << "runs on before the end";
        world.stage.frame = c.end - 1;
        demoStageScript(world.stage);
        EXPECT_EQ(world.stage.frame, c.end - 1);
        // Drops the spawns of the frames before, so that the log can show only what the end frame
        // itself adds.
        log().clear();
        world.stage.frame = c.end;
        demoStageScript(world.stage);
        EXPECT_EQ(world.stage.frame, DEMO_END_FRAME) << "jumps at the end frame";
        EXPECT_TRUE(log().empty()) << "nothing spawns in the end frame";
        // The calls made by hand skip the clearing in runScript, so the caption pages they may
        // have added are removed before the next case.
        clearPool(world.menuSpritePool);
    }
}

TEST_F(DemoScriptTest, TheFirstFrameSeedsAndHoldsTheSecondPlayerOut) {
    // Both players start as playing, unlike in SetUp, so that the change to the second entry can
    // be seen.
    playSession.joinStates = {JOIN_PLAYING, JOIN_PLAYING};
    world.ship2.x = 100;
    // Two frames are needed: frame 0 places the ship and frame 1 seeds the generator.
    runScript(2, 0, 2);
    EXPECT_EQ(playSession.joinStates, (IntPair{JOIN_PLAYING, 4}));
    EXPECT_EQ(world.ship1.x, 360);
    EXPECT_EQ(world.ship1.y, 315);
    EXPECT_EQ(world.ship1.deployedOptions, 4);
    EXPECT_EQ(randomGenerator.drawCount, 0u) << "seeded at frame 1, nothing drawn in UNLIMITED yet";
    EXPECT_EQ(world.stage.scrollSpeed, 0.5);
}

TEST_F(DemoScriptTest, TheInputSlotFollowsModeAndShip) {
    struct Case {
        int mode, ship, slot;
    };
    // In modes 0 and 1 the slot moves up with the ship, from 7 to 10 and from 3 to 6. In mode 3
    // ships 0 and 3 share slot 15.
    for (const Case& c : {Case{0, 0, 7}, Case{0, 3, 10}, Case{1, 0, 3}, Case{1, 3, 6}, Case{2, 2, 13},
                          Case{3, 0, 15}, Case{3, 3, 15}})
        EXPECT_EQ(demoSlotForMode(c.mode, c.ship), c.slot) << c.mode << "/" << c.ship;
}

}  // namespace
