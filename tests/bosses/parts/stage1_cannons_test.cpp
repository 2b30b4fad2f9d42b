// The stage-1 boss's cannons, driven through the body's pattern word and
// age: the spread's sign by direction frame, the random draws of the mode-2
// fans, the sub cannons' bursts, and the shared part explosions.
#include "support/stage_fixture.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "support/pending_loads.hpp"

namespace {

// Places the stage-1 boss, forces its pattern word and age, runs one cannon update and inspects
// the bullets that appear. The cannons read their orders from the body, so a test sets
// boss()->pattern and boss()->age just before calling the cannon's own update. Bullets are not
// moved in between, so they still stand at their muzzles. start() rebuilds the whole stage, which
// lets one test run many cases, but pointers to cannons must be fetched again after it.
class Stage1Cannons : public StageState {
protected:
    void SetUp() override {
        StageState::SetUp();
        stage1BossState = Stage1BossState{};
        stageProgress.stageStartCode = 1;
    }
    void TearDown() override {
        // The wait comes first, so that loads still pending are done before the state is reset.
        EXPECT_TRUE(loadsFinishWithin(std::chrono::seconds(20)));
        stage1BossState = Stage1BossState{};
        hudState = HudState{};
        StageState::TearDown();
    }
    CMover* boss() { return &world.largeEnemyPool.records[0]; }
    // Parts are told apart by their update callback, not by record index. Where several share one
    // callback, as the sub cannons do, this gives the first in the pool.
    CMover* cannon(MoverCallback update) {
        for (CEnemy& r : world.attachedPartPool)
            if (r.state == MOVER_LIVE && r.onUpdate == update) return &r;
        return nullptr;
    }
    void start(GameMode mode, unsigned char novice = 0) {
        // The test framework has already called SetUp once; calling it again clears what an
        // earlier case left in the pools.
        SetUp();
        playSession.gameMode = mode;
        playSession.noviceFlag = novice;
        ASSERT_TRUE(spawnStage1Boss(362, 260));
    }
    // The main cannon facing direction frame k, so that its step keeps it there.
    CMover* mainCannonAt(int k) {
        CMover* c = cannon(updateStage1BossMainCannon);
        c->frame = k;
        // Frames are 11.25 degrees apart, and frame and angle must agree or the step would turn
        // the cannon away. Frame 0 gives -90 degrees, frame 8 gives 0 and frame 16 gives 90.
        c->angle = k * SINGLE_PI / 16 - SINGLE_PI / 2;
        c->age = 399;  // its follow step makes it 400
        return c;
    }
    std::vector<double> bulletAngles() {
        // Angles come in record order, which callers read as firing order, and are recovered from
        // velocity, so they lie between -pi and pi.
        std::vector<double> a;
        for (const CEnemyBullet& b : world.bulletPoolA)
            if (b.state == MOVER_LIVE) a.push_back(std::atan2(b.vy, b.vx));
        return a;
    }
    // Orders by serial, so the result does not depend on which records were free. The pointers
    // refer into the pool and go stale when it is cleared.
    static std::vector<const CEnemyBullet*> bulletsBySerial() {
        std::vector<const CEnemyBullet*> shots;
        for (const CEnemyBullet& b : world.bulletPoolA)
            if (b.state == MOVER_LIVE) shots.push_back(&b);
        std::sort(shots.begin(), shots.end(), [](auto a, auto b) { return a->serial < b->serial; });
        return shots;
    }
    static int liveBullets() {
        int n = 0;
        for (const CEnemyBullet& b : world.bulletPoolA) n += b.state == MOVER_LIVE;
        return n;
    }
};

TEST_F(Stage1Cannons, SpreadsOpenOneWayUpToFrame16AndTheOtherWayPastIt) {
    struct Case {
        int pattern, age, frame;
        double firstMinusLast;
    };
    // The sign flips between frames 16 and 17, so each pattern is tried on both sides. The stream
    // rows expect 2 x 5 = 10 degrees between first and last bullet, the fan rows 6 x 25 = 150.
    const Case cases[] = {
        // Streams: barrel 3 at a + s, barrel 1 at a - s, s = 20 x 0.25 degrees.
        {11, 20, 16, 2 * 20 * 0.25 * 0.017453293},
        {11, 20, 17, -2 * 20 * 0.25 * 0.017453293},
        // Aimed fans of 7: j = 3 first, j = -3 last, 25 degrees apart.
        {12, 900, 16, 6 * 0.436332313},
        {12, 900, 17, -6 * 0.436332313},
    };
    for (const Case& c : cases) {
        start(GAME_MODE_ORIGINAL);
        CMover* m = mainCannonAt(c.frame);
        boss()->pattern = c.pattern;
        boss()->age = c.age;
        updateStage1BossMainCannon(m);
        const std::vector<double> a = bulletAngles();
        ASSERT_GE(a.size(), 3u) << c.pattern << " " << c.frame;
        // A signed difference shows which way the spread opens; its size alone would be the same
        // for both frames.
        EXPECT_NEAR(a.front() - a.back(), c.firstMinusLast, 1e-6) << c.pattern << " " << c.frame;
    }
}

TEST_F(Stage1Cannons, Mode2FansDrawOneJitterPerBulletOfEachWave) {
    struct Case {
        int pattern, age, draws;
    };
    // Each count is three waves times the fan's width: 15, 21 and 33. Pattern 22 is tried again
    // one frame later, where it must neither draw nor fire.
    for (const Case& c : {Case{2, 900, 3 * 5}, Case{12, 900, 3 * 7}, Case{22, 1100, 3 * 11}, Case{22, 1101, 0}}) {
        start(GAME_MODE_UNLIMITED);
        CMover* m = mainCannonAt(16);
        boss()->pattern = c.pattern;
        boss()->age = c.age;
        const RandomGenerator before = randomGenerator;
        updateStage1BossMainCannon(m);
        EXPECT_EQ(drawsSince(before), c.draws) << c.pattern;
        // Matching both counts rules out a jitter shared by a whole wave as well as draws made for
        // bullets that never appear.
        EXPECT_EQ(liveBullets(), c.draws) << c.pattern;  // one bullet per draw
    }
}

TEST_F(Stage1Cannons, TheSubCannonsBurstOncePerSixtyFramesWhereTheirModeAllows) {
    struct Case {
        GameMode mode;
        unsigned char novice;
        int cannonAge;
        int bursts;
    };
    // ORIGINAL fires at a cannon age of 800 but not at 500, and not with the novice flag.
    // UNLIMITED fires at 500 even with the flag, while TIME_ATTACK stays silent at 800.
    const Case cases[] = {
        {GAME_MODE_ORIGINAL, 0, 800, 4}, {GAME_MODE_ORIGINAL, 1, 800, 0}, {GAME_MODE_ORIGINAL, 0, 500, 0},
        {GAME_MODE_UNLIMITED, 1, 500, 4}, {GAME_MODE_BOOST, 0, 800, 4},   {GAME_MODE_TIME_ATTACK, 0, 800, 0},
    };
    for (const Case& c : cases) {
        start(c.mode, c.novice);
        CMover* sub = cannon(updateStage1BossSubCannon);
        sub->age = c.cannonAge;
        boss()->pattern = 1;
        int bursts = 0;
        // The body's ages 1000 to 1239 cover 240 frames, or four periods of 60, whatever the
        // offset of the burst within its period.
        for (int a = 1000; a < 1240; ++a) {
            boss()->age = a;
            const int before = liveBullets();
            updateStage1BossSubCannon(sub);
            // Counts frames in which bullets appeared, not bullets, so a burst of many shots adds
            // 1. Nothing removes bullets in this loop, so a rise means new ones.
            bursts += liveBullets() > before;
        }
        EXPECT_EQ(bursts, c.bursts) << c.mode << " " << int(c.novice) << " " << c.cannonAge;
    }
}

TEST_F(Stage1Cannons, CannonsTakeTheBodysHitPointsAndExplodeWithIt) {
    start(GAME_MODE_ORIGINAL);
    CMover* m = cannon(updateStage1BossMainCannon);
    EXPECT_EQ(m->maxHp, 250000);
    EXPECT_EQ(m->killScore, 0);
    EXPECT_EQ(m->frictionY, -60);
    // The cannon keeps no damage of its own: its next update copies the body's hit points, so
    // wearing down the body wears down the cannons.
    boss()->hp = 100;  // 249900 damage
    updateStage1BossMainCannon(m);
    EXPECT_EQ(m->hp, 100);
    int pieces = 0;
    // Counted before the kill, because the update at 100 hit points may already have left sprites
    // in this pool. The difference leaves just the explosion's pieces.
    for (const CMover& p : world.stageSpritePool) pieces += p.state == MOVER_LIVE;
    boss()->hp = 0;
    updateStage1BossMainCannon(m);
    EXPECT_NE(m->state, MOVER_LIVE);
    int after = 0;
    for (const CMover& p : world.stageSpritePool) after += p.state == MOVER_LIVE;
    EXPECT_EQ(after - pieces, 10);  // destroyBossPart's ten red pieces
    // With a killScore of 0 the cannon pays nothing when it goes.
    EXPECT_EQ(runningResult.score.low, 0);
}

// Where the cannons' bullets leave, for every direction frame k: the main
// cannon's barrels at (x + dx, y + 60 + dy), its sub cannons' muzzle at
// (x + dx, y + 12 + dy).
struct MuzzleRow {
    // Pairs of dx and dy, with index 0 for barrel 1 up to index 2 for barrel 3.
    int barrel[3][2];
    int sub[2];
};
// Row k belongs to direction frame k. Frames below 16 lean to negative x and those above to
// positive: barrel 2 is at (-59, -60) in frame 8 and at (59, -60) in frame 24.
const MuzzleRow MUZZLES[32] = {
    {{{-12, -109}, {0, -110}, {12, -110}}, {0, -40}},    {{{-23, -107}, {-11, -108}, {0, -111}}, {-5, -38}},
    {{{-35, -98}, {-21, -107}, {-11, -110}}, {-10, -37}}, {{{-41, -90}, {-31, -102}, {-22, -106}}, {-16, -36}},
    {{{-50, -82}, {-40, -96}, {-31, -103}}, {-20, -33}},  {{{-56, -73}, {-49, -88}, {-44, -93}}, {-24, -29}},
    {{{-60, -63}, {-55, -77}, {-51, -86}}, {-26, -25}},   {{{-61, -56}, {-58, -67}, {-57, -78}}, {-28, -21}},
    {{{-59, -48}, {-59, -60}, {-59, -69}}, {-28, -17}},   {{{-55, -39}, {-57, -51}, {-59, -60}}, {-28, -14}},
    {{{-51, -33}, {-55, -42}, {-59, -50}}, {-27, -8}},    {{{-40, -24}, {-47, -32}, {-54, -39}}, {-24, -5}},
    {{{-31, -19}, {-39, -26}, {-49, -31}}, {-20, -1}},    {{{-22, -15}, {-31, -21}, {-41, -25}}, {-16, 1}},
    {{{-10, -13}, {-21, -17}, {-32, -19}}, {-12, 3}},     {{{1, -13}, {-10, -15}, {-23, -16}}, {-7, 5}},
    {{{12, -13}, {-1, -13}, {-12, -13}}, {-1, 5}},        {{{-1, -13}, {10, -15}, {23, -16}}, {7, 5}},
    {{{10, -13}, {21, -17}, {32, -19}}, {12, 3}},         {{{22, -15}, {31, -21}, {41, -25}}, {16, 1}},
    {{{31, -19}, {39, -26}, {49, -31}}, {20, -1}},        {{{40, -24}, {47, -32}, {54, -39}}, {24, -5}},
    {{{51, -33}, {55, -42}, {59, -50}}, {27, -8}},        {{{55, -39}, {57, -51}, {59, -60}}, {28, -14}},
    {{{59, -48}, {59, -60}, {59, -69}}, {28, -17}},       {{{61, -56}, {58, -67}, {57, -78}}, {28, -21}},
    {{{60, -63}, {55, -77}, {51, -86}}, {26, -25}},       {{{56, -73}, {49, -88}, {44, -93}}, {24, -29}},
    {{{50, -82}, {40, -96}, {31, -103}}, {20, -33}},      {{{44, -90}, {31, -102}, {22, -106}}, {16, -36}},
    {{{35, -98}, {21, -107}, {11, -110}}, {10, -37}},     {{{23, -107}, {11, -108}, {0, -111}}, {5, -38}},
};

TEST_F(Stage1Cannons, EveryDirectionFrameFiresFromItsMuzzles) {
    for (int k = 0; k < 32; ++k) {
        SCOPED_TRACE(testing::Message() << "frame " << k);
        // A rotating volley of ORIGINAL, P = 3: barrels 3, 2 and 1, one bullet each.
        start(GAME_MODE_ORIGINAL);
        CMover* m = mainCannonAt(k);
        boss()->pattern = 3;
        boss()->age = 300;
        updateStage1BossMainCannon(m);
        std::vector<const CEnemyBullet*> shots = bulletsBySerial();
        ASSERT_EQ(shots.size(), 3u);
        for (int n = 0; n < 3; ++n) {
            // Barrel 3 fires first, so shot 0 is checked against index 2. In frame 0 that puts it
            // at (x + 12, y + 60 - 110), which is 50 above the cannon's own position.
            const int barrel = 2 - n;
            EXPECT_EQ(shots[n]->x, m->x + MUZZLES[k].barrel[barrel][0]) << "barrel " << barrel + 1;
            EXPECT_EQ(shots[n]->y, m->y + 60 + MUZZLES[k].barrel[barrel][1]) << "barrel " << barrel + 1;
        }

        // A sub cannon's UNLIMITED burst, P = 1, with the ship straight along frame k.
        start(GAME_MODE_UNLIMITED);
        CMover* sub = cannon(updateStage1BossSubCannon);
        // The ship is placed relative to the cannon, so the cannon must reach its place first.
        // Anything this step fires is cleared before the measured burst.
        updateStage1BossSubCannon(sub);  // on its place beside the body
        sub->frame = k;
        sub->angle = k * SINGLE_PI / 16 - SINGLE_PI / 2;
        // This is pi minus the cannon's angle, since the stored angle runs the other way round
        // from the screen direction. For k = 8 the angle is 0 and the ship goes 200 to the left.
        const double facing = 3 * SINGLE_PI / 2 - k * SINGLE_PI / 16;
        world.ship1.x = sub->x + 200 * std::cos(facing);
        world.ship1.y = sub->y + 200 * std::sin(facing);
        boss()->pattern = 1;
        boss()->age = 57;
        clearPool(world.bulletPoolA);
        updateStage1BossSubCannon(sub);
        // The cannon turns towards the ship, so an unchanged frame confirms that the placement was
        // exact and that row k is the right one to compare with.
        EXPECT_EQ(sub->frame, k);
        shots = bulletsBySerial();
        // Four waves of 4, 6, 8 and 10 make 28 bullets, all leaving from the same muzzle point.
        ASSERT_EQ(shots.size(), 4u + 6u + 8u + 10u);
        for (const CEnemyBullet* b : shots) {
            EXPECT_EQ(b->x, sub->x + MUZZLES[k].sub[0]);
            EXPECT_EQ(b->y, sub->y + 12 + MUZZLES[k].sub[1]);
        }
    }
}

}  // namespace
