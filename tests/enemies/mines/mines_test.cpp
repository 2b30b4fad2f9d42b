// Mines and missiles: their hit points and payment, the mine's drift and
// its launcher rules, and the revenge fire and its random draws by mode.
#include <cstdint>

#include "assets/groups/groups.hpp"
#include "core/draw/layout_draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "support/still_enemy_world.hpp"

namespace {

// Both ship records far below the projectiles, a fixed seed, the stage
// number put back after.
class Mines : public StillEnemyWorld {
protected:
    // The base SetUp goes first, so the values set here stand on top of its world. At y 450 the
    // ships are 350 px below a mine destroyed at y 100, far enough not to hold its revenge fire.
    void SetUp() override {
        StillEnemyWorld::SetUp();
        savedStageNumber = stageProgress.stageNumber;
        seedRandom(7);
        world.ship1.x = 360;
        world.ship1.y = 450;
        world.ship2.x = 360;
        world.ship2.y = 450;
    }
    // The stage number and ship 2 are globals that tests here change, so both are put back before
    // the base class takes down its world.
    void TearDown() override {
        stageProgress.stageNumber = savedStageNumber;
        world.ship2 = CMyShip{};
        StillEnemyWorld::TearDown();
    }
    // A boss and a part of it that launches.
    CMover* spawnLauncher() {
        // The part is returned as the launcher and the boss stays in the fixture, where tests read
        // its hit points. A second call overwrites boss, so the pools are cleared before it.
        boss = spawnEnemyRecord(ENEMY_POOL_BOSS, LIST_BACK, middleEnemy12MainSlots, 360, 80, 0, 0);
        setEnemyHitPoints(boss, 1000);
        CMover* part = spawnEnemyRecord(ENEMY_POOL_PART, LIST_BACK, cannonMiniCannonSlots, 360, 90, 0, 0);
        part->parent = boss;
        return part;
    }
    int savedStageNumber = 1;
    CMover* boss = nullptr;
};

// The boss and the part sit in other pools, so the first live record here is the projectile just
// spawned, provided this pool was empty before.
CMover* projectile() { return firstLiveRecord(world.smallEnemyPool); }

// Counts both bullet pools, so a test need not know which one a volley goes into.
int liveBullets() { return liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB); }

TEST_F(Mines, AMineMissileDiesToOneHitAndPaysFifty) {
    spawnMineMissile(spawnLauncher(), 360, 120, QUARTER_TURN, 10.0);
    CMover* m = projectile();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->drawLayer, 20);
    EXPECT_EQ(m->lockCapacity, 0) << "missiles cannot be locked on";
    EXPECT_EQ(liveRecords(world.muzzleFlashPool), 1) << "the launch flash";
    // The payment is taken as a difference, so a score left from before does not matter.
    const std::int32_t before = runningResult.score.low;
    damageMover(m, 1, 0, 0);
    EXPECT_NE(m->state, MOVER_LIVE);
    EXPECT_EQ(runningResult.score.low - before, 50);
    EXPECT_EQ(scoreCounters.killCount, 1);
}

TEST_F(Mines, AMineFallsThenFromItsHundredthFrameBlinksFasterAndDriftsTowardTheShip) {
    world.ship1.x = 500;
    spawnMine(spawnLauncher(), 300, 200, -QUARTER_TURN, 4.0);
    CMover* m = projectile();
    ASSERT_NE(m, nullptr);
    // Calling onUpdate directly moves nothing but the mine. Thrown up at 4.0 and pulled down by
    // 0.15 a frame, it has vy -4.0 + 14.85 = 10.85 after 99 calls; the next call makes its age 100
    // and starts the second phase.
    for (int n = 0; n < 99; ++n) m->onUpdate(m);
    EXPECT_DOUBLE_EQ(m->animSpeed, 1.0);
    EXPECT_NEAR(m->vy, -4.0 + 99 * 0.15, 1e-9) << "only the pull changes its speed";
    // Taken before the steering starts. The ship stands at x 500 and the mine started at x 300, so
    // a single steered frame must already raise vx.
    const double vx = m->vx;
    m->onUpdate(m);
    EXPECT_EQ(m->age, 100);
    EXPECT_DOUBLE_EQ(m->animSpeed, 2.0);
    EXPECT_GT(m->vx, vx) << "steering toward the ship on its right";
}

TEST_F(Mines, AMineOfAGoneLauncherBurstsHarmlesslyOnTheNextFrame) {
    CMover* launcher = spawnLauncher();
    spawnMine(launcher, 360, 100, QUARTER_TURN, 1.0);
    CMover* m = projectile();
    const std::int32_t score = runningResult.score.low;
    // The mine itself is not damaged: it has to notice the missing launcher in its own update.
    // This end also spares the boss the 50 points that a shot mine costs it.
    launcher->release();
    updateWorld(world);
    EXPECT_NE(m->state, MOVER_LIVE);
    EXPECT_EQ(runningResult.score.low, score);
    EXPECT_EQ(scoreCounters.killCount, 0);
    EXPECT_EQ(liveBullets(), 0) << "no revenge fire";
    EXPECT_EQ(boss->hp, 1000);
    int bursts = 0;
    for (const CMover& e : world.effectPool) bursts += e.state == MOVER_LIVE && e.images == blast30Slots;
    EXPECT_EQ(bursts, 1);
}

// A destroyed mine takes 50 from its launcher's parent, but only while the
// launcher's record still holds that launcher.
TEST_F(Mines, ADestroyedMineHurtsTheLaunchersParentOnlyWhileTheLauncherIsTheSame) {
    enum Launcher { AS_LAUNCHED, RECORD_REUSED, WITHOUT_PARENT };
    struct Case {
        const char* name;
        Launcher launcher;
        int bossHp;
        int otherHp;
    };
    const Case cases[] = {
        {"the launcher as launched", AS_LAUNCHED, 950, 1000},
        {"its record taken by another part", RECORD_REUSED, 1000, 1000},
        {"a launcher without a parent", WITHOUT_PARENT, 1000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAllPools(world, false);
        CMover* launcher = spawnLauncher();
        CMover* other = spawnEnemyRecord(ENEMY_POOL_BOSS, LIST_BACK, middleEnemy12MainSlots, 300, 80, 0, 0);
        setEnemyHitPoints(other, 1000);
        spawnMine(launcher, 360, 100, QUARTER_TURN, 1.0);
        CMover* m = projectile();
        // The reused record has the same address but now holds a part whose parent is the other
        // boss. A mine that compared addresses alone would bring that boss down to 950; here both
        // must stay at 1000.
        if (c.launcher == RECORD_REUSED) {
            launcher->release();
            launcher->state = MOVER_FREE;  // as the pool pass leaves it
            CMover* next = spawnEnemyRecord(ENEMY_POOL_PART, LIST_BACK, cannonMiniCannonSlots, 300, 90, 0, 0);
            // The case proves nothing unless the pool hands out the same record again, so the test
            // stops here if it does not.
            ASSERT_EQ(next, launcher);
            next->parent = other;
        }
        if (c.launcher == WITHOUT_PARENT) launcher->parent = nullptr;
        damageMover(m, 30, 0, 0);
        EXPECT_NE(m->state, MOVER_LIVE);
        EXPECT_EQ(boss->hp, c.bossHp);
        EXPECT_EQ(other->hp, c.otherHp);
    }
}

// Revenge fire by mode and rules, the ship far below (not close enough to
// hold it).
TEST_F(Mines, DestroyedMinesAnswerWithTheRingsOfTheirModeAndRules) {
    struct Case {
        const char* name;
        GameMode mode;
        unsigned char novice;
        int mineBullets;
        int trainMineBullets;
    };
    const Case cases[] = {
        {"BOOST", GAME_MODE_BOOST, 0, 5, 12},
        {"BOOST, NOVICE", GAME_MODE_BOOST, 1, 5, 6},
        {"ORIGINAL", GAME_MODE_ORIGINAL, 0, 11, 12},
        {"ORIGINAL, NOVICE", GAME_MODE_ORIGINAL, 1, 6, 6},
        {"UNLIMITED", GAME_MODE_UNLIMITED, 0, 60, 60},
        {"TIME ATTACK", GAME_MODE_TIME_ATTACK, 0, 0, 12},
        {"TIME ATTACK, NOVICE", GAME_MODE_TIME_ATTACK, 1, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        playSession.gameMode = c.mode;
        playSession.noviceFlag = c.novice;
        // Each row runs for both kinds of mine with emptied pools, so a count holds a single
        // volley. In TIME ATTACK the plain mine stays silent while the train mine still answers.
        for (const bool train : {false, true}) {
            clearAllPools(world, false);
            CMover* launcher = spawnLauncher();
            if (train)
                spawnTrainMine(launcher, 360, 100, QUARTER_TURN, 1.0);
            else
                spawnMine(launcher, 360, 100, QUARTER_TURN, 1.0);
            // The volley is fired inside damageMover, so the bullets are counted at once, before
            // an update could move or remove them.
            damageMover(projectile(), 30, 0, 0);
            EXPECT_EQ(liveBullets(), train ? c.trainMineBullets : c.mineBullets) << (train ? "train mine" : "mine");
        }
    }
}

// The draws of one destroyed mine: the ship close by holds its fire (and
// its base-angle draws), far off it fires.
struct MineDraws {
    std::uint64_t draws;
    int bullets;
    int firstBaseDraw;  // the draw that picks the base angle, when it came
};

MineDraws destroyMineWithShipAt(CMover* launcher, double shipY) {
    world.ship1.y = shipY;
    spawnMine(launcher, 360, 100, QUARTER_TURN, 1.0);
    CMover* m = firstLiveRecord(world.smallEnemyPool);
    // Read after the spawn, so that the difference holds the draws of the destruction alone.
    const std::uint64_t before = randomGenerator.drawCount;
    damageMover(m, 30, 0, 0);
    MineDraws d{randomGenerator.drawCount - before, 0, 0};
    d.bullets = liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB);
    // Looks one draw ahead, then puts the generator back. After a held mine the generator stands
    // where the first base-angle draw would come, so the peek tells which base the same seed gives
    // a mine that is not held.
    const RandomGenerator saved = randomGenerator;
    d.firstBaseDraw = randomUpTo(2);  // what the base angle would draw next
    randomGenerator = saved;
    return d;
}

TEST_F(Mines, ASilentTimeAttackMineStillDrawsItsBaseAngle) {
    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    bool towardShip = false, otherBase = false;
    // One seed shows one kind of base angle, so seeds are tried until both kinds are met, 40 at
    // most. Each seed is set again before the second run, so the two runs differ in the ship's
    // height alone: 20 px below the mine, then 350.
    for (std::uint32_t seed = 1; seed <= 40 && !(towardShip && otherBase); ++seed) {
        SCOPED_TRACE(seed);
        clearAllPools(world, false);
        seedRandom(seed);
        const MineDraws held = destroyMineWithShipAt(spawnLauncher(), 120);
        clearAllPools(world, false);
        seedRandom(seed);
        const MineDraws silent = destroyMineWithShipAt(spawnLauncher(), 450);
        EXPECT_EQ(silent.bullets, 0);
        // One draw when it would aim at the ship, two for the other bases.
        const int baseDraws = held.firstBaseDraw == 0 ? 1 : 2;
        // The other draws are the same in both runs and cancel out, which leaves those of the base
        // angle. The silent mine makes them although no bullet follows.
        EXPECT_EQ(silent.draws - held.draws, static_cast<std::uint64_t>(baseDraws));
        (baseDraws == 1 ? towardShip : otherBase) = true;
    }
    EXPECT_TRUE(towardShip && otherBase) << "both kinds of base angle met";
}

// Stage 4 in UNLIMITED: the missile's volley needs both ship records at
// least 16 below it, also the idle second ship of a one-player game.
TEST_F(Mines, AStage4MissileFiresOnlyWithBothShipRecordsBelowIt) {
    playSession.gameMode = GAME_MODE_UNLIMITED;
    stageProgress.stageNumber = 4;
    struct Case {
        const char* name;
        double secondShipY;
        int bullets;
    };
    const Case cases[] = {
        {"both records below", 450, 5},
        {"the idle second ship's record level with it", 115, 0},
    };
    std::uint64_t draws[2] = {};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(cases[k].name);
        clearAllPools(world, false);
        // The same seed makes the two draw counts comparable. The missile is hit before it moves,
        // at y 100, so a record at 115 is 15 px below it, one short of the 16 needed.
        seedRandom(11);
        world.ship2.y = cases[k].secondShipY;
        spawnMineMissile(spawnLauncher(), 360, 100, QUARTER_TURN, 1.0);
        const std::uint64_t before = randomGenerator.drawCount;
        damageMover(projectile(), 1, 0, 0);
        draws[k] = randomGenerator.drawCount - before;
        EXPECT_EQ(liveBullets(), cases[k].bullets);
    }
    EXPECT_EQ(draws[0] - draws[1], 3u) << "a blocked volley makes none of its three draws";
}

TEST_F(Mines, APodMissileEndsItselfLowOnTheScreenInOriginalAndUnlimitedOnly) {
    world.ship1.y = 200;  // far enough not to hold the parting shot
    struct Case {
        const char* name;
        GameMode mode;
        unsigned char novice;
        bool ends;
        int bullets;
    };
    const Case cases[] = {
        {"BOOST", GAME_MODE_BOOST, 0, false, 0},
        {"ORIGINAL", GAME_MODE_ORIGINAL, 0, true, 1},
        {"ORIGINAL, NOVICE", GAME_MODE_ORIGINAL, 1, true, 0},
        {"UNLIMITED, NOVICE", GAME_MODE_UNLIMITED, 1, true, 5},
        {"TIME ATTACK", GAME_MODE_TIME_ATTACK, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAllPools(world, false);
        playSession.gameMode = c.mode;
        playSession.noviceFlag = c.novice;
        spawnPodMissile(spawnLauncher(), 360, 450, QUARTER_TURN, 8.0);
        CMover* m = projectile();
        // Moving down 8 a frame from y 450, the missile is at 458 after the first update and
        // passes 460 on the second. Only then may it end itself, so the state is checked after
        // both.
        m->onUpdate(m);
        EXPECT_DOUBLE_EQ(m->y, 458.0);
        EXPECT_EQ(m->state, MOVER_LIVE) << "not yet below 460";
        m->onUpdate(m);
        EXPECT_EQ(m->state != MOVER_LIVE, c.ends);
        EXPECT_EQ(liveBullets(), c.bullets);
        EXPECT_EQ(scoreCounters.killCount, 0) << "ending itself pays nothing";
    }
}

}  // namespace
