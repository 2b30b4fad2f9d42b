// The stage-1 script: the spawn log of a whole flight with a ship that never
// fires against the waves of the stage's tables, the refill rule, the boss
// start, and the whole stage twice with the same digest in every frame.
#include "support/stage_fixture.hpp"

#include <algorithm>
#include <ostream>
#include <tuple>
#include <vector>

#include "support/saved_settings.hpp"

namespace {

struct Logged {
    int frame, source, kind;
    double x, y, p1, p2;
    auto key() const { return std::tie(frame, source, kind, x, y, p1, p2); }
    bool operator<(const Logged& o) const { return key() < o.key(); }
    bool operator==(const Logged& o) const { return key() == o.key(); }
};

void PrintTo(const Logged& e, std::ostream* out) {
    *out << "{frame " << e.frame << ", source " << e.source << ", kind " << e.kind << ", (" << e.x << ", " << e.y
         << "), " << e.p1 << ", " << e.p2 << "}";
}

void pass() {
    world.screen(world.stage);
    updateWorld(world);
}

std::vector<Logged> loggedSpawns() {
    std::vector<Logged> out;
    for (int i = 0; i < stage1SpawnLog.count; ++i) {
        const Stage1Spawn& e = stage1SpawnLog.entries[i];
        out.push_back({e.frame, e.source, e.kind, e.x, e.y, e.p1, e.p2});
    }
    return out;
}

class Stage1Script : public StageState {
protected:
    SavedSettings kept_;
    void SetUp() override {
        StageState::SetUp();
        resetStage1SpawnLog(true);
        playSession.playerStock = {9, 9};
        settings.ruleWords[3] = 9;  // lives: nothing in these runs may end the game
        for (std::int32_t& count : settings.playStatistics.stage1StartCounts) count = 0;
    }
    void TearDown() override {
        resetStage1SpawnLog(false);
        largeTankKillCount = 0;
        timeAttackWaveIndex = 0;
        currentStageAssetGroup = -1;
        StageState::TearDown();
    }
};

// --- The flight's waves as the stage's tables give them ---
constexpr int AT_FRAME = STAGE1_SPAWN_AT_FRAME;
constexpr int FORMATION = STAGE1_SPAWN_FORMATION;

std::vector<Logged> fixedWavesFromTables(const std::vector<double>& scrollAt) {
    std::vector<Logged> w;
    auto flyers = [&](std::initializer_list<std::pair<int, double>> rows, double speed) {
        for (auto [f, x] : rows) w.push_back({f, AT_FRAME, 0, x, -100, 0, speed});
    };
    flyers({{2, 300}, {30, 430}, {70, 360}}, 5);
    flyers({{100, 300}, {115, 350}, {115, 250}, {130, 400}, {130, 200}}, 6);
    flyers({{200, 420}, {215, 470}, {215, 370}, {230, 520}, {230, 320}}, 5.5);
    flyers({{800, 420}, {815, 470}, {815, 370}, {830, 520}, {830, 320}}, 6);
    flyers({{850, 420}, {860, 470}, {870, 370}, {880, 520}, {890, 320}}, 5);
    flyers({{1250, 320}, {1265, 370}, {1265, 270}, {1280, 420}, {1280, 220}}, 6);
    flyers({{1400, 420}, {1415, 470}, {1415, 370}, {1430, 520}, {1430, 320}}, 5.5);
    flyers({{1450, 320}, {1465, 370}, {1465, 270}, {1480, 420}, {1480, 220}}, 5.5);
    flyers({{2830, 370}, {2845, 420}, {2845, 320}, {2860, 470}, {2860, 270}}, 5.5);
    flyers({{3000, 420}, {3015, 470}, {3015, 370}, {3030, 520}, {3030, 320}}, 5.5);
    flyers({{6000, 450}, {6010, 420}, {6010, 480}, {6020, 390}, {6020, 510}, {6030, 360}, {6030, 540}}, 5.5);
    flyers({{6180, 270}, {6190, 300}, {6190, 240}, {6200, 330}, {6200, 210}, {6210, 360}, {6210, 180}}, 5.5);
    flyers({{6500, 270}, {6515, 320}, {6515, 220}, {6530, 370}, {6530, 170}}, 6);
    flyers({{6540, 420}, {6555, 470}, {6555, 370}, {6570, 520}, {6570, 320}}, 5);
    flyers({{6700, 420}, {6715, 470}, {6715, 370}, {6730, 520}, {6730, 320}}, 6);
    flyers({{6740, 270}, {6755, 320}, {6755, 220}, {6770, 370}, {6770, 170}}, 5);
    struct Pod {
        int f, kind;
        double x, vx, vy;
    };
    for (const Pod& p : {Pod{200, 15, 450, -3, 4}, Pod{260, 15, 600, -3, 4}, Pod{400, 15, 270, 3, 4},
                         Pod{460, 15, 120, 3, 4}, Pod{1100, 17, 500, -1, 6}, Pod{1600, 15, 350, 0, 5},
                         Pod{1650, 15, 210, 0, 5}, Pod{2190, 15, 390, 0, 5}, Pod{2210, 15, 520, 0, 5},
                         Pod{2290, 15, 240, 0, 5}, Pod{2900, 15, 200, 0, 5}, Pod{2950, 15, 370, 0, 5},
                         Pod{3200, 17, 270, 1, 6}, Pod{4500, 17, 360, 0, 6}, Pod{6810, 16, 220, 0, 4},
                         Pod{6830, 16, 500, 0, 4}, Pod{6860, 17, 360, 0, 6}})
        w.push_back({p.f, AT_FRAME, p.kind, p.x, -120, p.vx, p.vy});
    // Formation tanks: runs of (frames, x offset, map row, degrees, speed,
    // the frame their index counts from, the frame they stop before).
    struct Run {
        int first, last, step, from, before;
        double x, row;
        int deg;
        double speed;
    };
    const double f32 = 1.2000000476837158;
    for (const Run& r : {Run{300, 1440, 60, 300, 1800, 70, 1700, 38, f32}, Run{500, 1700, 60, 500, 1800, 70, 1830, 321, f32},
                         Run{10, 1930, 60, 10, 2000, 650, 2200, 130, f32}, Run{2060, 3080, 60, 2000, 99999, 70, 3250, 310, f32},
                         Run{10, 2650, 60, 10, 3000, 650, 3020, 223, f32}, Run{10, 2950, 60, 10, 3000, 650, 3155, 223, f32},
                         Run{6200, 7340, 60, 6200, 99999, 70, 9130, 0, 1.2}})
        for (int f = r.first; f <= r.last && f < r.before; f += r.step) {
            const int kind = ((f - r.from) / r.step) % 5 == 0 ? 6 : 5;
            w.push_back({f, FORMATION, kind, r.x, scrollAt[f] - r.row, degreeToRadian(r.deg), r.speed});
        }
    for (int f = 6200; f <= 7400; f += 50) {
        const int kind = ((f - 6200) / 50) % 5 == 0 ? 6 : 5;
        w.push_back({f, FORMATION, kind, 650, scrollAt[f] - 9485, degreeToRadian(180), 1.2});
        w.push_back({f, FORMATION, kind, 70, scrollAt[f] - 9555, degreeToRadian(0), 1.2});
    }
    w.push_back({2400, FORMATION, 43, 510, -190, 3.822271062, 0.5});
    w.push_back({2500, FORMATION, 6, 435, scrollAt[2500] - 3590, 2.251474735, 0});
    w.push_back({2500, FORMATION, 6, 500, scrollAt[2500] - 3550, 2.251474735, 0});
    w.push_back({3085, FORMATION, 43, 550, -180, 3.822271062, 0.1});
    for (double x : {117, 228, 339, 450, 561}) w.push_back({5650, AT_FRAME, 31, x, 1429, 0, 0});
    w.push_back({5650, AT_FRAME, 31, 66, 1304, 0, 0});
    for (double x : {175, 286, 397, 508}) w.push_back({5650, AT_FRAME, 31, x, 1304, 0, 0});
    for (double x : {117, 229, 339, 450, 560}) w.push_back({6150, AT_FRAME, 31, x, 1182, 0, 0});
    w.push_back({STAGE1_BOSS_FRAME, STAGE1_SPAWN_BOSS, 0, 362, 260, 0, 0});
    return w;
}

// The refill windows and their kinds: spawns there depend on what is left alive.
bool isRefillSpawn(const Logged& e) {
    auto in = [&](int a, int b) { return e.frame >= a && e.frame <= b; };
    if (e.source == STAGE1_SPAWN_ROLLING) return in(6901, 7299);
    if (e.source == FORMATION) return in(3301, 4619) && (e.kind == 39 || e.kind == 43);
    if (e.kind == 1) return in(4551, 5499);
    return in(605, 680) || in(1101, 1399) || in(1770, 1880) || in(2450, 2460) || in(3301, 4619) ||
           in(4801, 5829);
}

// One player flying a fixed back-and-forth course without ever firing,
// from a kind-0 transition to the boss. The scroll of every flight frame
// and, when asked, the digest of every frame.
struct StageRun {
    std::vector<double> scrollAt;
    std::vector<std::uint64_t> digests;
    int bossFrame = -1;
};

StageRun flyStage(bool withDigests) {
    StageRun run;
    run.scrollAt.assign(8000, 0.0);
    // Fields that initMover leaves keep what earlier runs put there; a run
    // starts from blank records and ships, as a fresh game does.
    resetPoolRecords();
    world.ship1 = CMyShip{};
    world.ship2 = CMyShip{};
    serialCounter = 0;  // the ships take their serials before the reset clears the counter
    resetStageState();
    resetStage1SpawnLog(true);
    playSession.playerStock = {9, 9};
    for (std::int32_t& count : settings.playStatistics.stage1StartCounts) count = 0;
    playSession.joinStates = {JOIN_PLAYING, JOIN_OUT};
    stageProgress.stageNumber = 0;
    seedRandom(2024);
    beginStageTransition(0);
    for (int n = 0; n < 12000; ++n) {
        const int f = world.stage.frame;
        const std::uint32_t steer = (n / 90) % 2 == 0 ? 2u : 4u;  // left, then right
        inputRecords[0].previous = inputRecords[0].current;
        inputRecords[0].current = steer;
        const bool flight = world.screen == stage1MainSection;
        if (flight && f >= 0 && f < 8000) run.scrollAt[f] = world.stage.scroll;
        const int before = stage1SpawnLog.count;
        pass();
        if (withDigests) run.digests.push_back(stateDigest(world));
        for (int i = before; i < stage1SpawnLog.count; ++i)
            if (stage1SpawnLog.entries[i].source == STAGE1_SPAWN_BOSS) run.bossFrame = f;
        if (run.bossFrame >= 0) break;
    }
    return run;
}

TEST_F(Stage1Script, AFlightWithoutFiringBringsEveryWaveOfTheTablesInItsFrame) {
    const StageRun run = flyStage(false);
    ASSERT_EQ(run.bossFrame, STAGE1_BOSS_FRAME);
    ASSERT_EQ(stage1SpawnLog.dropped, 0);
    std::vector<Logged> expected = fixedWavesFromTables(run.scrollAt);
    std::vector<Logged> logged = loggedSpawns();
    // Every spawn outside the refill waves is one of the table's, and every
    // one of the table's came.
    std::vector<Logged> fixed;
    for (const Logged& e : logged)
        if (!isRefillSpawn(e)) fixed.push_back(e);
    std::vector<Logged> expectedFixed;
    for (const Logged& e : expected)
        if (!isRefillSpawn(e)) expectedFixed.push_back(e);
    std::sort(fixed.begin(), fixed.end());
    std::sort(expectedFixed.begin(), expectedFixed.end());
    EXPECT_EQ(fixed.size(), expectedFixed.size());
    for (size_t i = 0; i < std::min(fixed.size(), expectedFixed.size()); ++i)
        ASSERT_EQ(fixed[i], expectedFixed[i]) << "frame " << expectedFixed[i].frame << " kind " << expectedFixed[i].kind;
    std::sort(logged.begin(), logged.end());
    for (const Logged& e : expected)
        EXPECT_TRUE(std::binary_search(logged.begin(), logged.end(), e)) << "frame " << e.frame << " kind " << e.kind;
    // The rolling-flyer stream of frames 4800 to 5499 needs no cleared screen.
    int stream = 0;
    for (const Logged& e : logged) stream += e.kind == 1 && e.frame >= 4800 && e.frame <= 5499 && e.frame % 4 == 0;
    EXPECT_GE(stream, (5499 - 4800) / 4 + 1);
    EXPECT_EQ(largeTankKillCount, 0);
}

TEST_F(Stage1Script, TheFirstFrameSeedsAndDrawsSixNumbersForEachOfItsNineClouds) {
    startStage(1, 0);
    world.stage.frame = 1;
    seedRandom(77777);
    const RandomGenerator seeded = randomGenerator;
    seedRandom(1);  // the script seeds for itself
    stage1Script(world.stage);
    // a, b, x, alpha and frame, and the sprite's own flip.
    EXPECT_EQ(drawsSince(seeded), 9 * 6);
    int clouds = 0;
    for (const CMover& r : world.screenFlashPool) {
        if (r.state != MOVER_LIVE || r.images != cloud01DeepSlots) continue;
        ++clouds;
        // The frame draw reaches 3, but the cloud table holds one image.
        EXPECT_EQ(r.frame, 0);
        EXPECT_GE(r.alpha, 0);
        EXPECT_LE(r.alpha, 50);
        EXPECT_GE(r.vy, 8.0);
        EXPECT_LE(r.vy, 14.0);
    }
    EXPECT_EQ(clouds, 9);
    EXPECT_EQ(settings.playStatistics.stage1StartCounts[GAME_MODE_ORIGINAL + 4], 1);
}

TEST_F(Stage1Script, RefillWavesComeOnlyWhenTheLargeEnemiesBeforeThemAreGone) {
    StageContext& s = world.stage;
    world.screen = stage1MainSection;
    CEnemy& blocker = world.middleEnemyPool.records[0];
    auto drive = [&](int first, int last, auto occupied) {
        for (int f = first; f <= last; ++f) {
            // The script's own spawns never move here: only the blocker
            // stands for the enemies still alive.
            clearPool(world.smallEnemyPool);
            clearPool(world.middleEnemyPool);
            clearPool(world.largeEnemyPool);
            blocker.state = occupied(f) ? MOVER_LIVE : MOVER_FREE;
            s.frame = f;
            stage1MainSection(s);
        }
        blocker.state = MOVER_FREE;
    };
    auto countAt = [](std::initializer_list<int> frames, int kind) {
        int n = 0;
        for (const Logged& e : loggedSpawns())
            for (int f : frames) n += e.frame == f && e.kind == kind && e.source == AT_FRAME;
        return n;
    };
    // Pods still alive through frames 601 to 649: the pods of 605 to 680 never come.
    struct Case {
        bool alive;
        int pods;
    };
    for (const Case& c : {Case{true, 0}, Case{false, 3}}) {
        resetStage1SpawnLog(true);
        s.phase = PHASE_PLAY;
        drive(590, 710, [&](int f) { return c.alive && f <= 649; });
        EXPECT_EQ(countAt({605, 640, 680}, 16), c.pods) << c.alive;
        EXPECT_EQ(s.phase, PHASE_PLAY);
    }
    // A new pair of pods each time the pool empties inside frames 1101 to 1299.
    resetStage1SpawnLog(true);
    drive(1101, 1300, [](int f) { return f != 1150 && f != 1200; });
    EXPECT_EQ(countAt({1150, 1200}, 15), 4);
    int pairs = 0;
    for (const Logged& e : loggedSpawns()) pairs += e.kind == 15;
    EXPECT_EQ(pairs, 4);
    // A cleared screen brings the two big tanks in turn: 45 degrees, then 225.
    clearPool(world.smallEnemyPool);
    clearPool(world.largeEnemyPool);
    clearPool(world.middleEnemyPool);
    resetStage1SpawnLog(true);
    s.phase = PHASE_PLAY;
    drive(3301, 3303, [](int) { return false; });
    std::vector<int> tanks;
    for (const Logged& e : loggedSpawns())
        if (e.source == FORMATION && (e.kind == 39 || e.kind == 43)) tanks.push_back(e.kind);
    EXPECT_EQ(tanks, (std::vector<int>{39, 43, 39}));
}

// Every refill wave with the screen cleared in every frame of its window:
// what comes beyond the fixed waves is the refill table's, kind, place,
// velocity and frame.
TEST_F(Stage1Script, RefillWavesEnterWhereTheirTableSaysOnAClearedScreen) {
    StageContext& s = world.stage;
    world.screen = stage1MainSection;
    s.scroll = 5000;
    s.panOffsetA = s.panOffsetB = 0;
    const std::vector<double> scrollAt(8000, 5000.0);
    std::vector<Logged> fixed = fixedWavesFromTables(scrollAt);
    std::sort(fixed.begin(), fixed.end());
    // The spawns of frames first..last, with every enemy pool emptied before each frame.
    auto refills = [&](int first, int last) {
        resetStage1SpawnLog(true);
        s.phase = PHASE_PLAY;
        for (int f = first; f <= last; ++f) {
            clearPool(world.smallEnemyPool);
            clearPool(world.middleEnemyPool);
            clearPool(world.largeEnemyPool);
            clearPool(world.bossPool);
            s.frame = f;
            stage1MainSection(s);
        }
        std::vector<Logged> out;
        for (const Logged& e : loggedSpawns()) {
            const bool rolling = e.source == STAGE1_SPAWN_ROLLING || (e.source == AT_FRAME && e.kind == 1);
            if (!rolling && !std::binary_search(fixed.begin(), fixed.end(), e)) out.push_back(e);
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    auto pod = [](int f, int kind, double x, double y, double vx, double vy) { return Logged{f, AT_FRAME, kind, x, y, vx, vy}; };
    auto sorted = [](std::vector<Logged> v) {
        std::sort(v.begin(), v.end());
        return v;
    };

    EXPECT_EQ(refills(590, 710), sorted({pod(605, 16, 360, -120, 0, 4), pod(640, 16, 510, -120, 0, 4), pod(680, 16, 210, -120, 0, 4)}));

    // Up to 1299 the pair of kind 15 fills the pool before the kind-16 test
    // of the same frame; from 1300 the kind-16 pair comes alone.
    std::vector<Logged> second;
    for (int f = 1101; f <= 1399; ++f) {
        if (f <= 1299) {
            second.push_back(pod(f, 15, 380, -160, 0, 5));
            second.push_back(pod(f, 15, 510, -120, 0, 5));
        } else {
            second.push_back(pod(f, 16, 340, -160, 0, 4));
            second.push_back(pod(f, 16, 210, -120, 0, 4));
        }
    }
    EXPECT_EQ(refills(1090, 1410), sorted(second));

    // The twelfth pair (frame 1880) would come after the marker went back to
    // 0 at 1870: it never comes.
    std::vector<Logged> column;
    for (int k = 0; k < 11; ++k) {
        column.push_back(pod(1770 + 10 * k, 0, 210 + 40 * k, -100, 0, 7));
        column.push_back(pod(1770 + 10 * k, 0, 510 - 40 * k, -100, 0, 7));
    }
    column.push_back(pod(1870, 17, 300, -120, 1, 6));
    EXPECT_EQ(refills(1640, 1890), sorted(column));

    EXPECT_EQ(refills(2430, 2470), sorted({pod(2450, 16, 220, -120, 0, 4), pod(2460, 16, 340, -120, 0, 4)}));

    const Logged tank45{3301, FORMATION, 39, -30, 5000 - 4335, 0.680678408, 5};
    const Logged tank225{3302, FORMATION, 43, 750, 5000 - 3700, 3.822271062, 5};
    EXPECT_EQ(refills(3301, 3302), sorted({tank45, pod(3301, 15, 510, -120, -3, 5), pod(3301, 15, 660, -140, -3, 5), tank225,
                                           pod(3302, 15, 210, -120, 3, 5), pod(3302, 15, 60, -140, 3, 5)}));

    // phase 1, 2, 3, 4 and, after 4, 1 again.
    EXPECT_EQ(refills(4801, 4805),
              sorted({pod(4801, 16, 410, -120, -3, 5), pod(4801, 16, 560, -140, -3, 4), pod(4802, 16, 310, -120, 3, 5),
                      pod(4802, 16, 160, -140, 3, 4), pod(4803, 16, 360, -120, 0, 4), pod(4803, 16, 510, -130, 0, 4),
                      pod(4803, 16, 210, -140, 0, 4), pod(4804, 17, 500, -130, -1, 6), pod(4804, 17, 220, -120, 1, 5),
                      pod(4805, 16, 410, -120, -3, 5), pod(4805, 16, 560, -140, -3, 4)}));
}

TEST_F(Stage1Script, ABossStartReachesTheBoss459FramesAfterItsFirstFlightFrame) {
    playSession.joinStates = {JOIN_PLAYING, JOIN_OUT};
    startStage(1, 1);
    world.stage.frame = 1;
    int firstFlightFrame = -1;
    int passes = 0;
    bool takeOff = false;
    bool bossArea = false;
    for (int n = 0; n < 1000; ++n) {
        const bool flight = world.screen == stage1MainSection;
        const int f = world.stage.frame;
        pass();
        takeOff = takeOff || findTakeOff() != nullptr;
        if (flight && f == 1) bossArea = findBackgroundRecord(bgBuilding2BossCarrierSlots) != nullptr;
        if (flight && firstFlightFrame < 0 && f > 1) firstFlightFrame = f;
        if (firstFlightFrame >= 0) ++passes;
        if (stage1SpawnLog.count > 0 && stage1SpawnLog.entries[stage1SpawnLog.count - 1].source == STAGE1_SPAWN_BOSS)
            break;
    }
    EXPECT_EQ(firstFlightFrame, 7421);
    EXPECT_EQ(passes - 1, 459);
    EXPECT_FALSE(takeOff);
    EXPECT_TRUE(bossArea);
    EXPECT_EQ(world.stage.phase, PHASE_BOSS) << "the boss came and took the stage into its fight";
    bool bossSpawned = false;
    for (const CEnemy& e : world.largeEnemyPool.records) bossSpawned = bossSpawned || e.state != MOVER_FREE;
    EXPECT_TRUE(bossSpawned);
}

TEST_F(Stage1Script, TheWholeStageGivesTheSameDigestInEveryFrameOnTwoRuns) {
    const StageRun first = flyStage(true);
    const std::vector<Logged> firstLog = loggedSpawns();
    const StageRun second = flyStage(true);
    ASSERT_EQ(first.bossFrame, STAGE1_BOSS_FRAME);
    ASSERT_EQ(first.digests.size(), second.digests.size());
    for (size_t i = 0; i < first.digests.size(); ++i) ASSERT_EQ(first.digests[i], second.digests[i]) << "frame " << i;
    EXPECT_TRUE(firstLog == loggedSpawns());
}

}  // namespace
