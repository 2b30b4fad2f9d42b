/*
 * Checks the big tank from spawn to scorch mark, and the achievement its kills lead to, by putting
 * a tank in cleared pools and stepping its records by hand. The hull and its mount points live in
 * the large enemy pool and the turrets in the attached part pool, so helpers tell them apart by
 * kind or by picture sheet. Damage goes to the hull, and the turrets take it over at their own
 * next update, which is why the hull's pool is stepped first. Mode, stage and random seed are
 * shared globals that a test sets before the step that reads them.
 */
#include <cmath>
#include <filesystem>

#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "platform/backend.hpp"
#include "platform/steam.hpp"
#include "replay/achievements/achievements.hpp"
#include "support/game_folder_fixture.hpp"
#include "support/saved_achievements.hpp"
#include "support/enemy_fixture.hpp"

namespace {

// The enemy world with the stage's scroll and pans still, put back after.
class BigTanks : public EnemyWorld {
protected:
    // The stage is copied after the base set-up and before its speeds are zeroed, so the copy
    // holds what the base left. With scroll and pans at 0, a position changes by the tank's own
    // velocity alone and can be compared with fixed numbers.
    void SetUp() override {
        EnemyWorld::SetUp();
        savedStage = world.stage;
        world.stage.scrollSpeed = world.stage.panSpeedA = world.stage.panSpeedB = 0;
        world.stage.panFollowsShips = 0;
    }
    // Undoes the set-up in reverse: the records go first, then the stage comes back, then the base
    // cleans up.
    void TearDown() override {
        clearAllPools(world, false);
        world.stage = savedStage;
        EnemyWorld::TearDown();
    }
    StageContext savedStage;
};

// The hull, its mount points and its turrets, in the world update's order.
void tankFrame() {
    // The order matters: a turret updated after the hull sees the hull's new position and hit
    // points in the same frame. The sub-cannon test counts on this when one frame is enough to
    // break them off.
    updatePool(world.largeEnemyPool);
    updatePool(world.attachedPartPool);
}

// Mount points share this pool with the hull and are live too, so they are skipped by kind.
// Returns null once no live hull is left, for example after a burst.
CMover* hullRecord() {
    for (CEnemy& r : world.largeEnemyPool)
        if (r.state == MOVER_LIVE && !isMountPoint(&r)) return &r;
    return nullptr;
}

// Sub-cannons and main cannon share one pool, so the address of the picture sheet tells them
// apart.
int liveTurrets(const int* images) {
    int n = 0;
    for (CEnemy& r : world.attachedPartPool) n += r.state == MOVER_LIVE && r.images == images;
    return n;
}

using Spawner = void (*)(MoverCallback, double, double, double, double, int);

TEST_F(BigTanks, EachFacingGetsItsHitPointsLayerShadowAndChildren) {
    struct Case {
        const char* name;
        Spawner spawn;
        int stage;
        int hp;
        int layer;
        int shadowFrame;
    };
    // Hit points depend on facing and stage together: at 45 degrees 7000 in stage 1 and 14000 in
    // stage 2, at 90 degrees 32000 in stage 2 and 6500 in stage 4.
    const Case cases[] = {
        {"45 degrees, stage 2", spawnBigTank45, 2, 14000, 5, 5},
        {"45 degrees, stage 1", spawnBigTank45, 1, 7000, 5, 5},
        {"90 degrees keeps layer 3", spawnBigTank90, 2, 32000, 3, 4},
        {"90 degrees, stage 4", spawnBigTank90, 4, 6500, 3, 4},
        {"225 degrees", spawnBigTank225, 1, 6500, 5, 1},
        {"315 degrees keeps layer 3", spawnBigTank315, 2, 14000, 3, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEnemyWorld();
        clearAllPools(world, false);
        stageProgress.stageNumber = c.stage;
        // Layer 5 is passed to each facing, so the rows that expect 3 show that the 90 and 315
        // degree tanks ignore the argument.
        c.spawn(noOperationCallback, 300, 100, 1.570796327, 1.0, 5);
        const CMover* h = hullRecord();
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->hp, c.hp);
        EXPECT_EQ(h->drawLayer, c.layer);
        EXPECT_EQ(h->shadowFrame, c.shadowFrame);
        EXPECT_EQ(h->killScore, 24560);
        EXPECT_DOUBLE_EQ(h->angle, 1.570796327) << "the heading is kept as given";
        EXPECT_EQ(liveRecords(world.largeEnemyPool), 3) << "the hull and two mount points";
        EXPECT_EQ(liveTurrets(cannonSubSlots), 2);
        EXPECT_EQ(liveTurrets(cannonMainSlots), 1);
        for (const CEnemy& t : world.attachedPartPool) {
            if (t.state != MOVER_LIVE) continue;
            EXPECT_EQ(t.parent, h);
            // A sub-cannon starts with half the hull's hit points and the main cannon with as many
            // as the hull: for a hull of 14000 that is 7000 and 14000.
            EXPECT_EQ(t.maxHp, t.images == cannonSubSlots ? c.hp / 2 : c.hp);
        }
    }
    clearAllPools(world, false);
}

TEST_F(BigTanks, AFullTurretPoolLeavesATankThatStillCrawlsAndDies) {
    // With these records marked live the spawn finds no free slot for a turret, while the hull
    // still gets its record from the other pool. They are freed again before the frames run,
    // because the marked records hold no real turrets to update.
    for (CEnemy& r : world.attachedPartPool) r.state = MOVER_LIVE;
    spawnBigTank45(noOperationCallback, 300, 100, 1.570796327, 1.0, 5);
    for (CEnemy& r : world.attachedPartPool) r.state = MOVER_FREE;
    CMover* h = hullRecord();
    ASSERT_NE(h, nullptr);
    for (int n = 0; n < 10; ++n) tankFrame();
    // The heading is a quarter turn, straight down, at speed 1.0. Ten frames without slowing would
    // reach y 110, so 105 leaves room for the loss of speed.
    EXPECT_GT(h->y, 105);
    damageMover(h, h->hp, 0, 0);
    EXPECT_EQ(h->onUpdate, updateBigTankWreck);
    clearAllPools(world, false);
}

TEST_F(BigTanks, TheHullSlowsToACreepAndKeepsItsLastVelocity) {
    spawnBigTank45(noOperationCallback, 300, 100, 1.570796327, 2.0, 5);
    CMover* h = hullRecord();
    // 0 means not found yet and also keeps the loop going. The limit of 400 frames ends the search
    // if the hull never gets slow enough, and the check below then fails on 0.
    int slowAt = 0;
    for (int n = 1; n <= 400 && slowAt == 0; ++n) {
        tankFrame();
        if (h->speed <= 0.05) slowAt = h->age;
    }
    // Starting from 2.0, the speed has to reach 0.05 at an age between 365 and 375.
    EXPECT_NEAR(slowAt, 370, 5);
    const double vy = h->vy;
    for (int n = 0; n < 30; ++n) tankFrame();
    // Once slow, the hull keeps creeping: thirty more frames leave the velocity as it was, neither
    // reduced further nor set to zero. As the heading is straight down, vy is nearly the whole
    // speed, hence a bound just under 0.05.
    EXPECT_DOUBLE_EQ(h->vy, vy);
    EXPECT_GT(vy, 0.04);
    clearAllPools(world, false);
}

TEST_F(BigTanks, SubCannonsBreakOffAtHalfTheHullsHitPointsAndTheHullThenSmokes) {
    playSession.gameMode = GAME_MODE_TIME_ATTACK;  // no parting shots
    stageProgress.stageNumber = 2;
    spawnBigTank45(noOperationCallback, 300, 100, 0, 0, 5);
    CMover* h = hullRecord();
    ASSERT_EQ(h->hp, 14000);
    // The sub-cannons start at 7000 and lose what the hull loses, so 6999 leaves them 1 hit point
    // and they survive the frame.
    damageMover(h, 6999, 0, 0);  // 7001 left
    tankFrame();
    EXPECT_EQ(liveTurrets(cannonSubSlots), 2);
    EXPECT_EQ(h->pattern, 0);
    damageMover(h, 1, 0, 0);  // 7000: both sub-cannons at 0
    // Read after the damage call and before the frame, so a rise can only come from the turrets
    // breaking off during the update.
    const int before = runningResult.score.low;
    tankFrame();
    EXPECT_EQ(liveTurrets(cannonSubSlots), 0);
    EXPECT_EQ(liveTurrets(cannonMainSlots), 1);
    // The hull's pattern goes from 0 with both sub-cannons to 2 with both gone, and the smoke
    // below starts in that state.
    EXPECT_EQ(h->pattern, 2);
    EXPECT_GT(runningResult.score.low, before) << "the sub-cannons pay";
    int puffs = 0;
    for (int n = 0; n < 8; ++n) {
        const int lastSerial = serialCounter;
        tankFrame();
        for (const CMover& r : world.effectPool) {
            // A puff outlives the frame that made it, so only serials above the one noted before
            // the frame count. Without that test the same puff would be counted again in later
            // frames.
            if (r.state != MOVER_LIVE || r.onUpdate != updateFlamePuff || r.serial <= lastSerial) continue;
            ++puffs;
            EXPECT_EQ(h->age % 4, 0);
            // This is 0.4 in single precision widened to double. A plain 0.4 would fail the
            // comparison, which allows only a few units in the last place.
            EXPECT_DOUBLE_EQ(r.vy, -0.4000000059604645);
        }
    }
    // Eight frames in a row hold two ages divisible by four, and two puffs at each make 4.
    EXPECT_EQ(puffs, 4) << "two points, every fourth frame";
    clearAllPools(world, false);
}

// Bullets fired by one call of the main cannon's update with the cannon
// standing at (360, 200) on rotation frame 0.
std::vector<const CMover*> mainCannonVolley(int mode, unsigned char novice, int age, double y) {
    // The hull goes 45 pixels below the wanted height because the main cannon sits 45 pixels above
    // its centre at this facing: a hull at 245 gives a cannon at 200. Clearing the pools first
    // means that the bullets found at the end all come from this one call.
    resetEnemyWorld();
    clearAllPools(world, false);
    playSession.gameMode = static_cast<GameMode>(mode);
    playSession.noviceFlag = novice;
    spawnBigTank45(noOperationCallback, 360, y + 45, 0, 0, 5);
    CMover* t = nullptr;
    for (CEnemy& r : world.attachedPartPool)
        if (r.state == MOVER_LIVE && r.images == cannonMainSlots) t = &r;
    // The next step turns it from frame 15 on to frame 0.
    t->frame = 15;
    // A counter of 1 makes the coming update turn the picture, and the age is set one short
    // because the update adds one before it tests the beat. An age of 10 is therefore stored as 9.
    t->animCounter = 1;
    t->age = age - 1;
    updateBigTankMainCannon(t);
    EXPECT_EQ(t->frame, 0);
    // Pool order stands for firing order here, as the pools began empty. The pointers lead into
    // the pools themselves, so a caller has to read them before the next clear.
    std::vector<const CMover*> bullets;
    for (const CEnemyBullet& b : world.bulletPoolA)
        if (b.state == MOVER_LIVE) bullets.push_back(&b);
    for (const CEnemyBullet& b : world.bulletPoolB)
        if (b.state == MOVER_LIVE) bullets.push_back(&b);
    return bullets;
}

TEST_F(BigTanks, AtFrameZeroTheMirroredBarrelsFireFromStraightAboveAndBelow) {
    // ORIGINAL at age 10: barrels 1 (up) and 3 (down), two bullets each.
    const auto bullets = mainCannonVolley(GAME_MODE_ORIGINAL, 0, 10, 200);
    // Asserted before the indexing below. Entries 0 and 1 come from the barrel pointing up and
    // entries 2 and 3 from the one pointing down.
    ASSERT_EQ(bullets.size(), 4u);
    EXPECT_DOUBLE_EQ(bullets[0]->x, 360);
    // The muzzle lies 38 pixels from the cannon's centre, giving y 162 above and 238 below.
    EXPECT_DOUBLE_EQ(bullets[0]->y, 200 - 38);
    EXPECT_LT(bullets[0]->vy, 0);
    EXPECT_DOUBLE_EQ(bullets[2]->x, 360);
    EXPECT_DOUBLE_EQ(bullets[2]->y, 200 + 38);
    EXPECT_GT(bullets[2]->vy, 0);
    clearAllPools(world, false);
}

TEST_F(BigTanks, MainCannonVolleysByModeAndTheFireLine) {
    struct Case {
        const char* name;
        int mode;
        unsigned char novice;
        int age;
        double y;
        std::size_t bullets;
    };
    // The expected count depends on mode, novice rules, age and height together. The height rows
    // test both ends of the range: 30 and 290 still fire, 29 and 291 don't, and BOOST has already
    // stopped at 241.
    const Case cases[] = {
        {"BOOST: one from each barrel", 0, 0, 15, 200, 4},
        {"BOOST NOVICE at 18", 0, 1, 18, 200, 4},
        {"BOOST NOVICE not at 15", 0, 1, 15, 200, 0},
        {"ORIGINAL at 5: barrels 0 and 2, two each", 1, 0, 5, 200, 4},
        {"ORIGINAL NOVICE at 10: one from 0 and 2", 1, 1, 10, 200, 2},
        {"ORIGINAL off the beat", 1, 0, 7, 200, 0},
        {"UNLIMITED: sixteen", 2, 0, 4, 200, 16},
        {"above y 30", 1, 0, 10, 29, 0},
        {"at y 30", 1, 0, 10, 30, 4},
        {"at the line 290", 1, 0, 10, 290, 4},
        {"below 290", 1, 0, 10, 291, 0},
        {"BOOST below 240", 0, 0, 15, 241, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mainCannonVolley(c.mode, c.novice, c.age, c.y).size(), c.bullets);
    }
}

TEST_F(BigTanks, TheFireHoldSilencesTheMainCannon) {
    clearAllPools(world, false);
    // A hull at y 245 puts the main cannon at 200, a height at which the volleys above fire, so
    // the silence can't come from the fire line.
    spawnBigTank45(noOperationCallback, 360, 245, 0, 0, 5);
    enemyFireHold = 1;
    for (int n = 0; n < 40; ++n) tankFrame();
    // Both bullet pools are counted whole, so a shot from a sub-cannon would fail this as well.
    EXPECT_EQ(liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB), 0);
    clearAllPools(world, false);
}

TEST_F(BigTanks, SubCannonsFireByModeAndDrawThreeNumbersAVolleyInUnlimited) {
    struct Case {
        const char* name;
        int mode;
        unsigned char novice;
        int bullets;      // in the first 100 frames
        int draws;        // random numbers drawn by the cannons
    };
    // The products are cannons times volleys times bullets. In ORIGINAL two cannons fire ten
    // single shots each, 20 in all; in UNLIMITED they fire sixteen fans of three, 96 bullets, with
    // one random number drawn for each bullet.
    const Case cases[] = {
        {"BOOST: never", 0, 0, 0, 0},
        {"ORIGINAL NOVICE: never", 1, 1, 0, 0},
        {"ORIGINAL: every fifth frame of the first 30 of 80", 1, 0, 2 * 10, 0},
        {"UNLIMITED: fans of three", 2, 0, 2 * 16 * 3, 2 * 16 * 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEnemyWorld();
        clearAllPools(world, false);
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.noviceFlag = c.novice;
        world.ship1.x = 200;  // far from the cannons
        world.ship1.y = 470;
        spawnBigTank90(noOperationCallback, 360, 150, 0, 0, 3);
        CMover* main = nullptr;
        for (CEnemy& r : world.attachedPartPool)
            if (r.images == cannonMainSlots) main = &r;
        // With its update replaced, the main cannon adds neither bullets nor random numbers to the
        // two totals.
        main->onUpdate = noOperationCallback;  // only the sub-cannons fire
        // Seeded after the spawn and right before the frames, because the draw count is compared
        // below as an absolute number.
        seedRandom(5);
        int bullets = 0;
        for (int n = 0; n < 100; ++n) {
            // Bullets stay in the pools for many frames, so the serial noted before each update
            // picks out the new ones.
            const int before = serialCounter;
            updatePool(world.attachedPartPool);
            for (const CEnemyBullet& b : world.bulletPoolA) bullets += b.state == MOVER_LIVE && b.serial > before;
            for (const CEnemyBullet& b : world.bulletPoolB) bullets += b.state == MOVER_LIVE && b.serial > before;
        }
        EXPECT_EQ(bullets, c.bullets);
        EXPECT_EQ(randomGenerator.drawCount, static_cast<std::uint64_t>(c.draws));
    }
    clearAllPools(world, false);
}

TEST_F(BigTanks, TheWreckBurnsEightySixFramesDrawingInItsOrderThenBurstsAndMarksTheGround) {
    playSession.gameMode = GAME_MODE_ORIGINAL;
    stageProgress.stageNumber = 1;
    spawnBigTank45(noOperationCallback, 360, 200, 0, 0, 5);
    CMover* h = hullRecord();
    damageMover(h, h->hp, 0, 0);
    ASSERT_EQ(h->onUpdate, updateBigTankWreck);
    // The killing blow itself turns the hull into the wreck, inside the damage call: collision
    // goes off and the age starts again at 0, so the ages below count wreck frames.
    EXPECT_EQ(h->noCollision, 1);
    EXPECT_EQ(h->age, 0);
    // The wreck alone from here on: no turret or mount point runs.
    seedRandom(11);
    for (int age = 1; age <= 85; ++age) {
        // The update is called directly rather than through the pool, so the draws counted
        // afterwards belong to the wreck and nothing else.
        h->onUpdate(h);
        ASSERT_EQ(h->state, MOVER_LIVE) << age;
    }
    // Smoke on every fifth age (one draw), on every sixth two flares of
    // point, point, size and the sprite's particle.
    EXPECT_EQ(randomGenerator.drawCount, 17u + 14u * 2u * 4u);
    h->onUpdate(h);
    EXPECT_EQ(h->state, MOVER_RELEASED) << "bursts at age 86";
    bool marked = false;
    // The ground mark shares its pool with other records, so it is recognised by its picture
    // sheet.
    for (const CMover& m : world.screenFlashPool) marked |= m.state == MOVER_LIVE && m.images == breakMarkSt01LSlots;
    EXPECT_TRUE(marked);
    clearAllPools(world, false);
}

TEST_F(BigTanks, TheScorchMarkFollowsStageAndModeWithTimeAttackTestedFirst) {
    struct Case {
        const char* name;
        int mode;
        int stage;
        int hullLayer;
        const int* mark;
        int markLayer;  // a mark lies one layer below the one it is given
    };
    // Two rules meet here. Time attack picks the stage 2 sheet even in stage 5 and leaves layer 7
    // alone, so the mark lies on 6; in stage 5 otherwise, layer 7 first becomes 5 and the mark
    // lies on 4.
    const Case cases[] = {
        {"stage 1", 1, 1, 5, breakMarkSt01LSlots, 4},
        {"stage 2", 1, 2, 5, breakMarkSt02L2Slots, 4},
        {"time attack in stage 5", 3, 5, 7, breakMarkSt02L2Slots, 6},
        {"stage 5 moves layer 7 to 5", 1, 5, 7, breakMarkSt05LSlots, 4},
        {"stage 5 on layer 5", 1, 5, 5, breakMarkSt05LSlots, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAllPools(world, false);
        playSession.gameMode = static_cast<GameMode>(c.mode);
        stageProgress.stageNumber = c.stage;
        spawnBigTank45(noOperationCallback, 360, 200, 0, 0, c.hullLayer);
        CMover* h = hullRecord();
        damageMover(h, h->hp, 0, 0);
        // The burst hangs on the brightness and not on the age: from 253 the very next update ends
        // the wreck, so the 85 frames before it needn't be run.
        h->brightness = 253;
        h->onUpdate(h);
        ASSERT_EQ(h->state, MOVER_RELEASED);
        const CMover* mark = firstLiveRecord(world.screenFlashPool);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->images, c.mark);
        EXPECT_EQ(mark->drawLayer, c.markLayer);
    }
}

TEST_F(BigTanks, OnlyStageOneKillsCountTowardTheTankAchievement) {
    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    // One kill in stage 2, then seven in stage 1. The expected 7 shows that the first isn't
    // counted and that counting goes on past the six the achievement needs.
    for (int stage : {2, 1, 1, 1, 1, 1, 1, 1}) {
        stageProgress.stageNumber = stage;
        // The previous wreck is still live and would be found first as the hull, so the pools are
        // emptied before each spawn.
        clearAllPools(world, false);
        spawnBigTank315(noOperationCallback, 360, 200, 0, 0, 3);
        CMover* h = hullRecord();
        damageMover(h, h->hp, 0, 0);
    }
    EXPECT_EQ(largeTankKillCount, 7);
    EXPECT_EQ(BIG_TANK_ACHIEVEMENT_KILLS, 6);
    clearAllPools(world, false);
}

// The achievement as the service keeps it: the stand-in service in a game
// folder of the test's own, the table set up from it.
class BigTankAchievement : public BigTanks {
protected:
    // The order counts: the achievement records are saved before anything changes them, the
    // backend is chosen before the service starts, and the table is set up last because it is
    // filled from the running service.
    void SetUp() override {
        BigTanks::SetUp();
        saved_.save();
        std::filesystem::create_directories("data");
        HeadlessOptions options;
        options.steamAvailable = true;
        useHeadlessBackend(options);
        ASSERT_TRUE(SteamAPI_Init());
        steamAvailable = 1;
        replaySession = ReplaySession{};
        setUpAchievements();
    }
    // The service is shut down while the backend it was started with is still in place. The window
    // backend, the saved records and the base world follow in that order.
    void TearDown() override {
        SteamAPI_Shutdown();
        useWindowBackend();
        saved_.restore();
        BigTanks::TearDown();
    }
    static bool serviceHasIt() {
        bool achieved = false;
        // EXPECT rather than ASSERT, since a fatal assertion returns without a value and so can't
        // stand in a function that returns bool.
        EXPECT_TRUE(SteamUserStats()->GetAchievement("ACH_STAGE01_QUICKSHOT", &achieved));
        return achieved;
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    static void killABigTankIn(int stage) {
        stageProgress.stageNumber = stage;
        clearAllPools(world, false);
        spawnBigTank45(noOperationCallback, 360, 200, 0, 0, 3);
        CMover* h = hullRecord();
        ASSERT_NE(h, nullptr);
        damageMover(h, h->hp, 0, 0);
    }
    // Members are built before SetUp runs, so the folder exists by the time the data directory is
    // created. They are destroyed in reverse order, the folder last.
    TemporaryGameFolder folder_{"vantacore-bigtank-achievement-"};
    SavedAchievements saved_;
};

TEST_F(BigTankAchievement, TheSixthBigTankOfStageOneUnlocksItWithTheService) {
    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    // The stage 2 kill comes first so that a counter blind to the stage would reach six one kill
    // early and fail the checks after the loop.
    killABigTankIn(2);
    for (int kill = 1; kill <= 5; ++kill) killABigTankIn(1);
    EXPECT_FALSE(serviceHasIt()) << "five in stage 1 and one in stage 2";
    EXPECT_FALSE(achievementRecords[ACH_STAGE01_QUICKSHOT].achieved);
    killABigTankIn(1);
    EXPECT_TRUE(serviceHasIt());
    EXPECT_TRUE(achievementRecords[ACH_STAGE01_QUICKSHOT].achieved);
    EXPECT_TRUE(achievementRecords[ACH_STAGE01_QUICKSHOT].popupActive);
    // The service, the game's own table and the popup must all change on the same kill, and just
    // one popup may be showing.
    EXPECT_EQ(countActivePopups(), 1);
    clearAllPools(world, false);
}

}  // namespace
