/*
 * Checks how enemy bullets get their speed, grow in, move, leave the field and find a record. A
 * spawn call takes a slot in one of two pools, the speed is raised by a rank that depends on mode,
 * rules and stars, and the bullet's own update then carries it until it is released at the margin.
 * Time attack is used wherever rank would get in the way, since it leaves the speed as fired.
 */
#include <cmath>

#include "assets/groups/groups.hpp"
#include "support/enemy_fixture.hpp"

namespace {

using EnemyBullets = EnemyWorld;

TEST_F(EnemyBullets, RankFactorByModeRulesAndSetting) {
    struct Case {
        const char* name;
        int mode;
        unsigned char novice;
        int rankSetting;
        int starsInAll;
        double speed;
        double expected;
    };
    // Despite its name the function returns the new speed, not a multiplier. The rank is added and
    // the setting then scales the sum: at speed 2.0 and rank 1 the standard setting gives 3.0, and
    // the hard one, with rank 2, gives (2.0 + 2) x 1.1 = 4.4. NOVICE halves the rank first, so
    // hard gives (2.0 + 1) x 1.1 = 3.3.
    const Case cases[] = {
        {"time attack, standard rank: as fired", 3, 0, 1, 999999, 4.0, 4.0},
        {"BOOST above rank 7: three times a slow bullet", 0, 0, 1, 4000000, 2.0, 6.0},
        {"BOOST above rank 7: seven more for a fast one", 0, 0, 1, 4000000, 5.0, 12.0},
        {"ORIGINAL rank 1 from stars", 1, 0, 1, 600000, 2.0, 3.0},
        {"ORIGINAL, easy setting: rank 0, nine tenths", 1, 0, 0, 600000, 2.0, 1.8},
        {"ORIGINAL, hard setting: rank 2, eleven tenths", 1, 0, 2, 600000, 2.0, 4.4},
        {"NOVICE halves the rank", 1, 1, 1, 600000, 2.0, 2.5},
        {"NOVICE, easy setting", 1, 1, 0, 600000, 2.0, 1.8},
        {"NOVICE, hard setting", 1, 1, 2, 600000, 2.0, 3.3},
        {"UNLIMITED counts stars at half the rate", 2, 0, 1, 1200000, 2.0, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.noviceFlag = c.novice;
        settings.ruleWords[2] = c.rankSetting;
        scoreCounters.itemCounters[1] = c.starsInAll;
        // A tolerance, because tenths such as 0.9 and 1.1 have no exact binary form.
        EXPECT_NEAR(bulletRankSpeedFactor(c.speed), c.expected, 1e-12);
    }
}

TEST_F(EnemyBullets, BoostRankReadsGaugeLineStageAndBreak) {
    playSession.gameMode = GAME_MODE_BOOST;
    stageProgress.stageNumber = 2;
    breakMeter.breakGauge = 2304;     // g = 0.5
    breakMeter.breakGaugeLine = 921;  // q = 0
    scoreCounters.itemCounters[1] = 0;
    // Half a gauge gives r = 2 x 0.5 = 1, added to the speed of 3.0.
    EXPECT_DOUBLE_EQ(bulletRankSpeedFactor(3.0), 4.0);  // r = 2 g
    world.ship1.breakState = BREAK_ON;
    scoreCounters.maxBreakStars = 10000;  // r = 1.05 g + 2 + 10000 x 0.00004
    // The parts of r are 0.525, 2 and 0.4, so 3.0 becomes 5.925.
    EXPECT_DOUBLE_EQ(bulletRankSpeedFactor(3.0), 3.0 + (1.05 * 0.5 + 2 + 10000 * 0.00004));
    stageProgress.stageNumber = 7;  // outside 1..6: only stars and line
    // The break is still on and the gauge still half full, yet neither counts in this stage. Stars
    // and line are both zero here, so the speed comes back unchanged.
    EXPECT_DOUBLE_EQ(bulletRankSpeedFactor(3.0), 3.0);
}

TEST_F(EnemyBullets, PopInDoublesFourTimesAndHandsOverAfterTheSixthUpdate) {
    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    spawnEnemyBullet(bullet09RSlots, 1, 0, 360, 100, 1.5707963, 2.0, 1.0, 6);
    CEnemyBullet* b = firstLiveRecord(world.bulletPoolA);
    ASSERT_NE(b, nullptr);
    EXPECT_DOUBLE_EQ(b->scale, 0.0625);
    // From 1/16, four doublings reach full size. The last two updates keep it there before the
    // plain move takes over.
    const double expected[6] = {0.125, 0.25, 0.5, 1.0, 1.0, 1.0};
    for (int n = 0; n < 6; ++n) {
        EXPECT_EQ(b->onUpdate, updateBulletPopIn) << "before update " << n + 1;
        b->onUpdate(b);
        EXPECT_DOUBLE_EQ(b->scale, expected[n]) << "after update " << n + 1;
    }
    EXPECT_EQ(b->onUpdate, moveEnemyBulletPlain);
    EXPECT_EQ(b->killScore, 10);
    // The stored angle is the heading plus three quarters of a turn, so a bullet flying straight
    // down has an angle of about one full turn.
    EXPECT_DOUBLE_EQ(b->angle, 1.5707963 + 4.712388981);
}

TEST_F(EnemyBullets, ReleasedOutsideTheFieldByTheModesMargin) {
    struct Case {
        const char* name;
        int mode;
        double speed;
        double lastKeptX;
    };
    // In BOOST the margin is trunc(7 x speed); elsewhere 16 pixels.
    const Case cases[] = {{"BOOST at speed 10: 70 px", 0, 10.0, 620}, {"ORIGINAL: 16 px", 1, 10.0, 566}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEnemyWorld();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        spawnEnemyBulletEx(bullet09RSlots, 1, moveEnemyBulletPlain, 0, c.lastKeptX - 1, 240, 0, c.speed, 1.0, 0, 0, 6);
        CEnemyBullet* b = firstLiveRecord(world.bulletPoolA);
        ASSERT_NE(b, nullptr);
        // Only the velocity is changed. The speed field stays at 10, and the BOOST margin is
        // worked out from that field, so it is still 70 pixels for a bullet that moves one pixel a
        // step.
        b->vx = 1.0;  // one pixel a step, so the edge is reached exactly
        b->vy = 0;
        moveEnemyBullet(b);
        EXPECT_EQ(b->state, MOVER_LIVE) << "on the margin";
        moveEnemyBullet(b);
        EXPECT_EQ(b->state, MOVER_RELEASED) << "one pixel past it";
    }
}

TEST_F(EnemyBullets, PoolPreferenceThenTheOtherPoolThenNothing) {
    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    // Five spawns more than the two pools can hold. The preference fills the pool of 256 first,
    // the next 512 go to the other, and the last five find nothing.
    for (int i = 0; i < 256 + 512 + 5; ++i) spawnEnemyBullet(bullet10BSlots, 1, 1, 300, 200, 0, 1.0, 1.0, 4);
    EXPECT_EQ(liveRecords(world.bulletPoolB), 256);
    EXPECT_EQ(liveRecords(world.bulletPoolA), 512);
    EXPECT_EQ(serialCounter, 768) << "a failed spawn takes no serial";

    resetEnemyWorld();
    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    spawnEnemyBullet(bullet10BSlots, 1, 0, 300, 200, 0, 1.0, 1.0, 4);
    EXPECT_EQ(liveRecords(world.bulletPoolA), 1) << "without the preference the 512 pool first";
    spawnEnemyBulletEx(bullet10BSlots, 1, spinEnemyBullet, 1, 300, 200, 0, 1.0, 1.0, 0, 0, 4);
    EXPECT_EQ(liveRecords(world.bulletPoolB), 1) << "an extended bullet only in its pool";
    // With its own pool full, an extended bullet is dropped even though the other pool has nearly
    // all of its slots free.
    for (CEnemyBullet& b : world.bulletPoolB) b.state = MOVER_LIVE;
    spawnEnemyBulletEx(bullet10BSlots, 1, spinEnemyBullet, 1, 300, 200, 0, 1.0, 1.0, 0, 0, 4);
    EXPECT_EQ(liveRecords(world.bulletPoolA), 1) << "no fallback for extended bullets";
}

TEST_F(EnemyBullets, DegreeBulletsTakeTheTableRowAndNeverReadPastIt) {
    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    spawnEnemyBulletDeg(bullet09RSlots, 1, 300, 200, 2.0, 1.0, 90, 6);
    const CEnemyBullet* b = firstLiveRecord(world.bulletPoolA);
    ASSERT_NE(b, nullptr);
    // The velocity is the table row times the speed, so it must match the table itself rather than
    // a freshly computed sine and cosine.
    EXPECT_DOUBLE_EQ(b->vx, degreeTable[90].cosine * 2.0);
    EXPECT_DOUBLE_EQ(b->vy, degreeTable[90].sine * 2.0);
    // The same three quarters of a turn as for other bullets, in degrees: 90 + 270 = 360.
    EXPECT_DOUBLE_EQ(b->angle, degreeToRadian(360));
#ifdef NDEBUG
    // A caller's row outside 0..359 folds back into the table.
    spawnEnemyBulletDeg(bullet09RSlots, 1, 300, 200, 2.0, 1.0, 450, 6);
    // Row 450 folds to 450 - 360 = 90. Record 1 is read because the first bullet still holds
    // record 0.
    EXPECT_DOUBLE_EQ(world.bulletPoolA.records[1].vx, degreeTable[90].cosine * 2.0);
#endif
}

TEST_F(EnemyBullets, AnimationBackwardsAndTrailCarriedWithTheShipsPan) {
    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    spawnEnemyBulletEx(bullet09RSlots, -2, moveEnemyBulletPlain, 0, 300, 200, 0, 1.0, 1.0, 0, 0, 6);
    CEnemyBullet* b = firstLiveRecord(world.bulletPoolA);
    ASSERT_NE(b, nullptr);
    // If this pan counted, four moves would shift the bullet by a further 20 pixels.
    world.stage.panSpeedA = 5;  // the scripted pan: ignored
    world.stage.panSpeedB = 0.5;
    const int frames[4] = {0, 5, 5, 4};  // interval -2 steps back every second update, wrapping
    for (int n = 0; n < 4; ++n) {
        moveEnemyBullet(b);
        EXPECT_EQ(b->frame, frames[n]) << "after move " << n + 1;
    }
    // Each move adds the bullet's own 1.0 and the pan's 0.5, so four moves end at 306.
    EXPECT_DOUBLE_EQ(b->x, 300 + 4 * (1.0 + 0.5));
    EXPECT_DOUBLE_EQ(b->historyX[0], 300 + 3 * 1.5);
    // Slot 0 holds the position before the latest move, 304.5, not yet carried. Older slots gain
    // 0.5 on each later move: slot 1 held 303 and is now 303.5, and slot 7, still from the spawn,
    // has gained it four times and stands at 302.
    EXPECT_DOUBLE_EQ(b->historyX[1], 300 + 2 * 1.5 + 0.5);
    EXPECT_DOUBLE_EQ(b->historyX[7], 300 + 4 * 0.5) << "the spawn position, carried by the pan";
}

}  // namespace
