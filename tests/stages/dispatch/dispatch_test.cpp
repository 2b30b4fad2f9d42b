// The dispatchers: when they fire, where their flyers and tanks enter, and
// the kinds that report a crossing without a spawn.
#include "support/stage_fixture.hpp"

#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <vector>

#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"

namespace {

// Starts each test at scroll 100 and speed 1, where the crossing window (99, 100] holds a single
// whole row. Tests with several rounds call SetUp again to empty the pools between them.
class Dispatchers : public StageState {
protected:
    void SetUp() override {
        StageState::SetUp();
        world.stage.scrollSpeed = 1;
        world.stage.scroll = 100;
    }
    // Gives the live small enemies in pool order, gathered anew at each call. The pointers lead
    // into the pool and go stale when it is reset; back() is the newest as long as records are
    // taken in order and none is freed between.
    static std::vector<const CEnemy*> flyers() {
        std::vector<const CEnemy*> out;
        for (const CEnemy& e : world.smallEnemyPool)
            if (e.state == MOVER_LIVE) out.push_back(&e);
        return out;
    }
};

TEST_F(Dispatchers, AMapRowFiresOnceAtItsCrossingWithTheEnemyOnItsRow) {
    // D = 8494 - mapY - lead; with scroll 100 and speed 1 only D = 100 fires.
    struct Case {
        int d;
        bool fires;
    };
    for (const Case& c : {Case{99, false}, Case{100, true}, Case{101, false}}) {
        SetUp();
        const int lead = 40;
        // Solves D for mapY: D = 100 with lead 40 gives 8354. The enemy then enters at y = 100 -
        // (8494 - 8354) = -40, which is the lead above the top edge, and at x = 100 + 70.
        const int mapY = 8494 - lead - c.d;
        EXPECT_EQ(spawnEnemyAtMapPosition(0, 100, mapY, lead, 0, 2, 0, nullptr), c.fires) << c.d;
        ASSERT_EQ(flyers().size(), c.fires ? 1u : 0u) << c.d;
        if (!c.fires) continue;
        EXPECT_EQ(flyers()[0]->x, 170);
        EXPECT_EQ(flyers()[0]->y, 100 - (8494 - mapY));  // -lead
    }
    // D = 101 fires in the next frame.
    SetUp();
    // One frame on, the window is (100, 101], so the row that missed at scroll 100 now fires.
    world.stage.scroll = 101;
    EXPECT_TRUE(spawnEnemyAtMapPosition(0, 100, 8494 - 40 - 101, 40, 0, 2, 0, nullptr));
}

TEST_F(Dispatchers, OnlyPanRelativeMapSpawnsFollowBothPans) {
    world.stage.panOffsetA = 7;
    world.stage.panOffsetB = 5;
    // With no lead this row has D = 100 and fires at the fixture's scroll.
    const int mapY = 8494 - 100;
    spawnEnemyAtMapPosition(0, 100, mapY, 0, 0, 0, 0, nullptr);
    // The 1 before the callback asks for the pans: 200 + 70 + 7 + 5 = 282. The call above passes 0
    // there and stays at 100 + 70 = 170.
    spawnEnemyAtMapPosition(0, 200, mapY, 0, 0, 0, 1, nullptr);
    ASSERT_EQ(flyers().size(), 2u);
    EXPECT_EQ(flyers()[0]->x, 170);
    EXPECT_EQ(flyers()[1]->x, 282);
    // Frame-keyed spawns take pan B and never pan A.
    world.stage.frame = 30;
    // Frame spawns take x without the 70 of the map spawns: 100 + 5 = 105, with y used as given.
    spawnEnemyAtFrame(30, 0, 100, 50, 0, 0);
    ASSERT_EQ(flyers().size(), 3u);
    EXPECT_EQ(flyers()[2]->x, 105);
    EXPECT_EQ(flyers()[2]->y, 50);
}

TEST_F(Dispatchers, KindsWithoutASpawnerReportTheCrossingAndSpawnNothing) {
    const int mapY = 8494 - 100;
    // 99 and -1 lie outside the table and must behave like the unused kinds within it: the
    // crossing is reported, nothing appears.
    for (int kind : {2, 3, 4, 9, 13, 14, 21, 22, 23, 24, 26, 27, 28, 30, 31, 37, 38, 41, 42, 48, 56, 58, 99, -1}) {
        // An unchanged generator index shows that no random number was drawn, which would shift
        // the draws of whatever spawns later.
        const RandomGenerator before = randomGenerator;
        EXPECT_TRUE(spawnEnemyAtMapPosition(kind, 100, mapY, 0, 0, 0, 0, nullptr)) << kind;
        EXPECT_EQ(before.index, randomGenerator.index) << kind;
    }
    EXPECT_TRUE(flyers().empty());
    // 18 and 34 do spawn from a map row but have no frame spawner, so the two tables must not be
    // taken for one.
    for (int kind : {2, 14, 18, 30, 34, 99}) {
        world.stage.frame = 5;
        spawnEnemyAtFrame(5, kind, 100, 50, 0, 0);
    }
    EXPECT_TRUE(flyers().empty());
}

TEST_F(Dispatchers, AFramePassedNeverFires) {
    // The frame has to be equal, not merely reached: of 1 to 4 just frame 2 spawns. The second
    // loop begins past frame 2, and the count stays at 1.
    for (int frame : {1, 2, 3, 4}) {
        world.stage.frame = frame;
        spawnEnemyAtFrame(2, 0, 100, 50, 0, 0);
    }
    EXPECT_EQ(flyers().size(), 1u);
    for (int frame : {3, 4, 5}) {
        world.stage.frame = frame;
        spawnEnemyAtFrame(2, 0, 100, 50, 0, 0);
    }
    EXPECT_EQ(flyers().size(), 1u);
}

TEST_F(Dispatchers, AColumnAlternatesAboutItsXAndEntersRowByRow) {
    EXPECT_EQ(columnMemberX(100, 0) + 70, 170);
    // The members stand at 0, +30, -30, +60 and -60 from the column's x, with the 70 of the map
    // spawns added: 170, 200, 140, 230, 110.
    const int expected[] = {170, 200, 140, 230, 110};
    const int mapY = 8000;
    // Member i fires when scroll crosses 8494 - mapY + 10 i - 50.
    std::vector<double> xs;
    for (int f = 0; f < 60; ++f) {
        // The scroll starts at 8494 - 8000 - 50 = 444, where member 0 crosses; the others follow
        // at 454, 464, 474 and 484. Running on to f = 59 shows that no sixth member comes.
        world.stage.scroll = 8494 - mapY - 50 + f;
        const size_t before = flyers().size();
        spawnEnemyColumn(100, mapY, 5, 0, 1);
        if (flyers().size() > before) {
            EXPECT_EQ(f % 10, 0) << f;
            xs.push_back(flyers().back()->x);
            // The scroll is 444 + f and the member's row 494 + f, so each enters at y = -50
            // although it fires 10 frames after the one before.
            EXPECT_EQ(flyers().back()->y, world.stage.scroll - (8494 - mapY + f));
        }
    }
    ASSERT_EQ(xs.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(xs[i], expected[i]) << i;
    resetStageState();
    world.stage.scrollSpeed = 1;
    world.stage.scroll = 8494 - mapY - 50;
    // The scroll is the one at which member 0 would fire, so the empty pool is due to the count of
    // 0 and not to a missed crossing.
    spawnEnemyColumn(100, mapY, 0, 0, 1);
    EXPECT_TRUE(flyers().empty());
}

TEST_F(Dispatchers, FormationsTakePanBAndOnlyTheirFourKinds) {
    world.stage.panOffsetB = 10;
    // The tank stands at 200 + 10: pan B is added, but not the 70 of the map spawns.
    spawnFormationEnemy(5, noOperationCallback, 200, 30, 1.570796327, 1);
    int tanks = 0;
    for (const CEnemy& e : world.largeEnemyPool)
        if (e.state == MOVER_LIVE) {
            tanks += 1;
            EXPECT_EQ(e.x, 210);
            EXPECT_EQ(e.drawLayer, 5);
        }
    EXPECT_EQ(tanks, 1);
    // These kinds do spawn from a map row, yet the formation call must ignore them, so the large
    // pool stays at one tank and the small pool empty.
    for (int kind : {0, 7, 40, 44}) spawnFormationEnemy(kind, noOperationCallback, 200, 30, 0, 1);
    int after = 0;
    for (const CEnemy& e : world.largeEnemyPool) after += e.state == MOVER_LIVE;
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(flyers().empty());
}

// A behaviour routine of the test's own: a spawner that drops or swaps the
// callback shows in the digest.
void testRoutine(CMover*) {}

// The world after `spawn`, from one start: scroll 100 at speed 1, both pan
// offsets set, a seeded generator and serial 0. The state digest, and the
// callbacks of every live record, which the digest leaves out.
struct WorldAfter {
    // Two worlds count as equal when both the digest and the callback list agree. The addresses
    // are comparable because both worlds are built within the same process.
    std::uint64_t digest;
    std::vector<std::uintptr_t> callbacks;
    bool operator==(const WorldAfter& o) const { return digest == o.digest && callbacks == o.callbacks; }
};

// GoogleTest finds this by its name and prints a failed comparison with it. Each live record adds
// four callbacks, hence the division by 4.
void PrintTo(const WorldAfter& w, std::ostream* out) { *out << "digest " << w.digest << ", " << w.callbacks.size() / 4 << " live records"; }

// Builds the same starting world each time and applies one spawn to it, so any difference between
// two results comes from the spawns. It resets the shared world, so pointers into the pools from
// an earlier call must not be used afterwards.
WorldAfter worldAfter(const std::function<void()>& spawn) {
    // The ships take their serials in the reset: from the same counter each time.
    serialCounter = 0;
    resetStageState();
    world.stage.scrollSpeed = 1;
    world.stage.scroll = 100;
    world.stage.panOffsetA = 7;
    world.stage.panOffsetB = 5;
    // The same seed gives spawners that draw random numbers the same draws in both runs.
    seedRandom(4321);
    // The ships used up serials in the reset; back at 0, the building and the spawned records are
    // numbered alike in each run.
    serialCounter = 0;
    // A live building in record 2 gives the flash of frame kind 31 something to ride on. It stands
    // in each world compared, the untouched one too, so it adds no difference.
    initMover(&world.backgroundPool.records[2], bgBuilding2Slots, 300, 200, 0, 0, 0, 0, 1.0);
    spawn();
    WorldAfter after{stateDigest(world), {}};
    // The walk visits pools, records and the four callbacks in a fixed order, so the lists can be
    // compared element by element.
    forEachPool(world, [&](auto& pool) {
        for (const auto& r : pool)
            if (r.state == MOVER_LIVE)
                for (MoverCallback c : {r.onUpdate, r.onDraw, r.onHit, r.onEvent})
                    after.callbacks.push_back(reinterpret_cast<std::uintptr_t>(c));
    });
    return after;
}

// The frame dispatcher in its frame, the script frame put back after.
void atFrame9(int kind, double x, double y, double p1, double p2) {
    // The direct call it is compared with never touches the frame, so a 9 left behind would be a
    // difference of its own.
    const int frame = world.stage.frame;
    world.stage.frame = 9;
    spawnEnemyAtFrame(9, kind, x, y, p1, p2);
    world.stage.frame = frame;
}

// Every kind of both tables does what a direct call of its spawner does:
// the map kinds at (x + 70, scroll - (8494 - mapY)), the frame kinds at
// (x + panOffsetB, y), with p1 and p2 and the routine handed on.
TEST_F(Dispatchers, EveryKindCallsItsSpawnerWithTheScreenPosition) {
    // X and Y are what the dispatcher must work out from x 200 and mapY 8354: 200 + 70, and 100 -
    // 140. P1 and P2 differ, so swapped parameters show, and 1.9 tells truncation to 1 from
    // rounding to 2 in the route of kind 55.
    constexpr double X = 270, Y = -40, P1 = 1.570796327, P2 = 1.9;
    const MoverCallback cb = testRoutine;
    struct Case {
        int kind;
        std::function<void()> direct;
    };
    // Gives the world no spawn has touched, the measure for kinds that must do nothing.
    const std::function<void()> nothing = [] {};
    // Some kinds share a spawner: 6 and 8 make the same call, while 10 and 11, or 15 and 16,
    // differ in one fixed argument. A mix-up within such a pair shows just in that argument.
    const Case mapCases[] = {
        {0, [&] { spawnZakoFly01(X, Y, P1, P2); }},
        {1, [&] { spawnZakoFly02(X, Y, P1); }},
        {5, [&] { spawnTank01(cb, X, Y, P1, P2, 3); }},
        {6, [&] { spawnTank02(cb, X, Y, P1, P2, 3); }},
        {7, [&] { spawnZakoTank03(cb, X, Y, P1, P2); }},
        {8, [&] { spawnTank02(cb, X, Y, P1, P2, 3); }},
        {10, [&] { spawnSpiderTank01(cb, X, Y, P1, P2, 0); }},
        {11, [&] { spawnSpiderTank01(cb, X, Y, P1, P2, 1); }},
        {12, [&] { spawnSpiderTank02(cb, X, Y, P1, P2); }},
        {15, [&] { spawnMiddleEnemy01(1, X, Y, P1, P2); }},
        {16, [&] { spawnMiddleEnemy01(3, X, Y, P1, P2); }},
        {17, [&] { spawnMiddleEnemy02(X, Y, P1, P2); }},
        {18, [&] { spawnMiddleEnemy03(X, Y, P1, P2); }},
        {19, [&] { spawnMiddleEnemy04(0, X, Y, P1, P2); }},
        {20, [&] { spawnMiddleEnemy05(0, X, Y, P1, P2); }},
        {25, [&] { spawnMiddleEnemy10(X, Y, P1, P2, 16); }},
        {29, [&] { spawnMiddleEnemy14(X, Y, P1, P2); }},
        {32, [&] { spawnMapCannon02(X, Y); }},
        {33, [&] { spawnMapCannon03(X, Y); }},
        {34, [&] { spawnLaserCannon(X, Y); }},
        {35, [&] { spawnMiniCannon(X, Y); }},
        {36, [&] { spawnBigCannon(X, Y); }},
        {39, [&] { spawnBigTank45(cb, X, Y, P1, P2, 3); }},
        {40, [&] { spawnBigTank90(cb, X, Y, P1, P2, 3); }},
        {43, [&] { spawnBigTank225(cb, X, Y, P1, P2, 3); }},
        {44, [&] { spawnBigTank315(cb, X, Y, P1, P2, 3); }},
        {45, [&] { spawnZakoShip01(cb, X, Y, P1, P2); }},
        {46, [&] { spawnZakoShip01Armoured(cb, X, Y, P1, P2); }},
        {47, [&] { spawnMapTank(X, Y); }},
        {49, [&] { spawnTrain01(cb, X, Y, P1, P2); }},
        {50, [&] { spawnTrain02(cb, X, Y, P1, P2); }},
        {51, [&] { spawnRafflesiaSmall(X, Y); }},
        {52, [&] { spawnRafflesiaMedium(X, Y); }},
        {53, [&] { spawnRafflesiaLarge(X, Y); }},
        {54, [&] { spawnPitcherPlant(X, Y); }},
        {55, [&] { spawnWorm01(X, Y, P1, 1); }},  // the route is p2 truncated
        {57, [&] { spawnMiddleTank01(cb, X, Y, P1, P2); }},
    };
    const WorldAfter untouched = worldAfter(nothing);
    std::set<int> spawning;
    for (const Case& c : mapCases) {
        // Remembers the kinds compared with a direct call, so that the loop after this one can
        // test the rest of the table.
        spawning.insert(c.kind);
        const WorldAfter direct = worldAfter(c.direct);
        // Without this check, a spawner that did nothing would agree with an idle dispatcher and
        // pass.
        EXPECT_NE(direct, untouched) << "kind " << c.kind << " spawns something";
        EXPECT_EQ(worldAfter([&] { spawnEnemyAtMapPosition(c.kind, 200, 8494 - 40 - 100, 40, P1, P2, 0, cb); }), direct)
            << "map kind " << c.kind;
    }
    // The set swallows duplicates, so a kind listed twice in place of another would bring the size
    // below 37.
    EXPECT_EQ(spawning.size(), 37u);
    // The other 21 kinds below 58 must leave the world equal to the untouched one, callbacks
    // included.
    for (int kind = 0; kind < 58; ++kind) {
        if (spawning.count(kind) != 0) continue;
        EXPECT_EQ(worldAfter([&] { spawnEnemyAtMapPosition(kind, 200, 8494 - 40 - 100, 40, P1, P2, 0, cb); }), untouched)
            << "map kind " << kind << " spawns nothing";
    }

    // With pan B at 5 the spawners must receive x = 105; kind 31 gets the plain 100.
    const double FX = 100, FY = 50;
    const Case frameCases[] = {
        {0, [&] { spawnZakoFly01(FX + 5, FY, P1, P2); }},
        {1, [&] { spawnZakoFly02(FX + 5, FY, P1); }},
        {15, [&] { spawnMiddleEnemy01(1, FX + 5, FY, P1, P2); }},
        {16, [&] { spawnMiddleEnemy01(3, FX + 5, FY, P1, P2); }},
        {17, [&] { spawnMiddleEnemy02(FX + 5, FY, P1, P2); }},
        {31, [&] { spawnStageFlash(&world.backgroundPool.records[2], FX, FY); }},  // no pan: it rides the building
        {32, [&] { spawnMapCannon02(FX + 5, FY); }},
        {33, [&] { spawnMapCannon03(FX + 5, FY); }},
    };
    // The set still holds the map kinds; left in, they would be skipped in the last loop and go
    // untested as frame kinds.
    spawning.clear();
    for (const Case& c : frameCases) {
        spawning.insert(c.kind);
        const WorldAfter direct = worldAfter(c.direct);
        EXPECT_NE(direct, untouched) << "kind " << c.kind << " spawns something";
        EXPECT_EQ(worldAfter([&] { atFrame9(c.kind, FX, FY, P1, P2); }),
                  direct)
            << "frame kind " << c.kind;
    }
    // Runs over 0 to 39, so kinds such as 5 and 18, which spawn from a map row, are shown to do
    // nothing when keyed to a frame. 8 of the 40 spawn and 32 do not.
    for (int kind = 0; kind < 40; ++kind) {
        if (spawning.count(kind) != 0) continue;
        EXPECT_EQ(worldAfter([&] { atFrame9(kind, FX, FY, P1, P2); }),
                  untouched)
            << "frame kind " << kind << " spawns nothing";
    }
}

}  // namespace
