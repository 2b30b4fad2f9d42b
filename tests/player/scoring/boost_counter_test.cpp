// The BOOST counter's milestone crossings, its per-frame inflow and drain,
// the break score tick and the TIME ATTACK kill milestones.
#include "player/break/break.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"
#include "support/player_fixture.hpp"

namespace {
// Sets BOOST mode and zeroes the global counters around each test. They outlive a test, so
// TearDown clears them again before handing over to the base class; the level counter goes back to
// 1, not 0.
class BoostCounter : public PlayerState {
protected:
    void SetUp() override {
        PlayerState::SetUp();
        playSession.gameMode = GAME_MODE_BOOST;
        scoreCounters.boostCount = scoreCounters.stageBoostCount = scoreCounters.boostPending = scoreCounters.gameBestBoostCount = 0;
        for (int& b : scoreCounters.stageBestBoostCounts) b = 0;
        world.ship1.breakState = world.ship2.breakState = BREAK_OFF;
    }
    void TearDown() override {
        scoreCounters.boostCount = scoreCounters.stageBoostCount = scoreCounters.boostPending = scoreCounters.gameBestBoostCount = 0;
        for (int& b : scoreCounters.stageBestBoostCounts) b = 0;
        scoreCounters.killCount = 0;
        scoreCounters.itemCounters[0] = scoreCounters.itemCounters[1] = 0;
        scoreCounters.levelCounter = 1;
        breakMeter.breakGauge = 0;
        PlayerState::TearDown();
    }
    // Counts every live record of the UI pool, whatever it is, so a test must clear the pools
    // first for the number to mean its own banners.
    static int liveBanners() {
        int n = 0;
        for (CMover& m : world.uiTaskPool) n += m.state == MOVER_LIVE;
        return n;
    }
};

// A milestone lies at each multiple of 1800, and the crossing is seen from the remainders before
// and after the addition. From 1790, adding 15 gives 1805: the remainder goes from 1790 to 5 and
// pays. From 3590 it reaches 3605, the second milestone, which pays (2 + 49) x 200,000.
TEST_F(BoostCounter, MilestonePaysOnlyWhenTheRemainderWrapsFromAbove1700ToBelow100) {
    struct Case {
        int from, add;
        bool bothPlaying;
        std::int64_t bonus;
    };
    const Case cases[] = {
        {1790, 15, false, 10000000},  // (1 + 49) x 200,000
        {1790, 15, true, 20000000},   // doubled with both players
        {3590, 15, false, 10200000},
        {1650, 200, false, 0},        // 1650 is not above 1700
        {1701, 99, false, 10000000},  // lands on 1800 exactly: remainder 0 pays
        {1700, 100, false, 0},        // 1700 itself is not above 1700
        {1795, 110, false, 0},        // lands on 1905: remainder 105 is not below 100
        {100, 15, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from * 1000 + c.add);
        runningResult = PlayerScoreRecord{};
        // Without this the banner of an earlier case would still be counted in a later one.
        clearAllPools(world, false);
        playSession.joinStates[1] = c.bothPlaying ? JOIN_PLAYING : JOIN_OUT;
        scoreCounters.boostCount = c.from;
        addBoostCount(c.add);
        EXPECT_EQ(scoreCounters.boostCount, c.from + c.add);
        const std::int64_t expected = c.bonus;
        EXPECT_EQ(scoreValue(runningResult.score), expected);
        EXPECT_EQ(liveBanners(), expected > 0 ? 1 : 0);
    }
}

TEST_F(BoostCounter, FullBannerPoolPaysNoBonusAndBestValuesFollowTheCounter) {
    // With every slot taken no banner can be allocated, and the bonus goes unpaid although 1790 +
    // 15 crosses the milestone. The counter and its best values move on all the same.
    for (CMover& m : world.uiTaskPool) m.state = MOVER_LIVE;
    stageProgress.stageNumber = 3;
    scoreCounters.boostCount = 1790;
    addBoostCount(15);
    EXPECT_EQ(scoreValue(runningResult.score), 0);
    EXPECT_EQ(scoreCounters.gameBestBoostCount, 1805);
    EXPECT_EQ(scoreCounters.stageBestBoostCounts[3], 1805);
    // The stage counter holds just the 15 added here, since 1790 was written straight into the
    // main counter.
    EXPECT_EQ(scoreCounters.stageBoostCount, 15);
    playSession.gameMode = GAME_MODE_ORIGINAL;  // outside BOOST nothing counts
    addBoostCount(15);
    EXPECT_EQ(scoreCounters.boostCount, 1805);
}

// Positive pending points flow in by at most 15 a frame, so 40 arrive as 15, 15 and 10, and the
// fourth frame adds nothing. Negative ones drain by 8 a frame.
TEST_F(BoostCounter, PendingFlowsInAtFifteenAFrameAndDrainsAtEightUntilABreakStarts) {
    scoreCounters.boostPending = 40;
    const int inflow[] = {15, 30, 40, 40};
    for (int expected : inflow) {
        transferBoostPerFrame();
        EXPECT_EQ(scoreCounters.boostCount, expected);
    }
    EXPECT_EQ(scoreCounters.boostPending, 0);

    scoreCounters.boostCount = 4000;
    // 4000 is 400 past the last milestone, so 400 are due to drain. 25 frames at 8 take 200, which
    // leaves the drain halfway when the break begins.
    scoreCounters.boostPending = -(4000 % BOOST_MILESTONE);
    for (int i = 0; i < 25; ++i) transferBoostPerFrame();
    EXPECT_EQ(scoreCounters.boostCount, 3800);
    world.ship1.breakState = BREAK_STARTING;  // a new break stops the drain for good
    transferBoostPerFrame();
    EXPECT_EQ(scoreCounters.boostPending, 0);
    world.ship1.breakState = BREAK_OFF;
    transferBoostPerFrame();
    EXPECT_EQ(scoreCounters.boostCount, 3800);

    scoreCounters.boostPending = -400;
    // 400 at 8 a frame takes 50 frames; the ten extra ones show that the drain stops at the
    // milestone.
    for (int i = 0; i < 60; ++i) transferBoostPerFrame();
    EXPECT_EQ(scoreCounters.boostCount, 3400);

    scoreCounters.boostCount = 5;
    scoreCounters.boostPending = -8;
    transferBoostPerFrame();
    EXPECT_EQ(scoreCounters.boostCount, 0);  // never below 0

    scoreCounters.boostPending = -8;
    scoreCounters.boostCount = 100;
    world.ship1.shipUpdate = runShipDeathSequence;
    transferBoostPerFrame();
    EXPECT_EQ(scoreCounters.boostCount, 100);  // the death sequence holds everything
    EXPECT_EQ(scoreCounters.boostPending, -8);
}

// Outside a full gauge half the bonus is kept, rounded down: 101 gives 50. The full gauge then
// adds the whole 101 to what is already pending, 151 in all.
TEST_F(BoostCounter, BreakPartBonusIsWholeOnlyWithAFullGauge) {
    addBreakPartBonus(101);
    EXPECT_EQ(scoreCounters.boostPending, 0);  // not in break
    world.ship1.breakState = BREAK_ON;
    addBreakPartBonus(101);
    EXPECT_EQ(scoreCounters.boostPending, 50);
    breakMeter.breakGauge = BREAK_GAUGE_FULL;
    addBreakPartBonus(101);
    EXPECT_EQ(scoreCounters.boostPending, 151);
}

// The tick multiplies the level counter by the second item counter, divides by 80,000 and pays ten
// points for each unit. The novice flag and TYPE-Z each halve it. After a boss falls nothing is
// paid in stage 1, but stage 6 pays in full.
TEST_F(BoostCounter, BreakScoreTickGrowsWithLevelAndStarsAndSkipsBossPhases) {
    struct Case {
        int phase, stage, ship;
        unsigned char novice;
        std::int64_t points;
    };
    // 500 x 40,000 / 80,000 = 250 -> 2,500 points.
    const Case cases[] = {
        {PHASE_PLAY, 1, SHIP_TYPE_I, 0, 2500},  {PHASE_PLAY, 1, SHIP_TYPE_I, 1, 1250},
        {PHASE_PLAY, 1, SHIP_TYPE_Z, 0, 1250},  {PHASE_MIDBOSS, 1, SHIP_TYPE_I, 0, 0},
        {PHASE_BOSS, 1, SHIP_TYPE_I, 0, 0},     {PHASE_STAGE_CLEAR, 1, SHIP_TYPE_I, 0, 0},
        {PHASE_BOSS_DOWN, 1, SHIP_TYPE_I, 0, 0}, {PHASE_BOSS_DOWN, 6, SHIP_TYPE_I, 0, 2500},
    };
    scoreCounters.levelCounter = 500;
    scoreCounters.itemCounters[1] = 40000;
    world.ship1.breakState = BREAK_ON;
    for (const Case& c : cases) {
        runningResult = PlayerScoreRecord{};
        world.stage.phase = static_cast<StagePhase>(c.phase);
        stageProgress.stageNumber = c.stage;
        playSession.noviceFlag = c.novice;
        addBreakScoreTick(c.ship);
        EXPECT_EQ(scoreValue(runningResult.score), c.points) << c.phase << " " << c.stage << " " << c.ship;
    }
    // Points past 32 bits wrap, as every product of points does:
    // 999,999 x 20,000,000 / 80,000 x 10 is 2,499,997,500.
    runningResult = PlayerScoreRecord{};
    world.stage.phase = PHASE_PLAY;
    stageProgress.stageNumber = 1;
    playSession.noviceFlag = 0;
    scoreCounters.levelCounter = 999999;
    scoreCounters.itemCounters[1] = 20000000;
    addBreakScoreTick(SHIP_TYPE_I);
    // The product no longer fits a signed 32-bit value, so the score ends at -1,794,969,796.
    EXPECT_EQ(scoreValue(runningResult.score), 2499997500LL - 4294967296LL);
    runningResult = PlayerScoreRecord{};
    // The same counters pay nothing in a double break.
    world.ship1.breakState = DOUBLE_BREAK_ON;
    addBreakScoreTick(SHIP_TYPE_I);
    EXPECT_EQ(scoreValue(runningResult.score), 0);
}

// The bonus is 200 points for each kill so far, paid when the count is a multiple of 100: 100
// kills give 20,000 and 2,500 give 500,000, while 99 and 150 give nothing.
TEST_F(BoostCounter, TimeAttackPaysEveryHundredthKill) {
    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    const struct {
        int kills;
        std::int64_t bonus;
    } cases[] = {{99, 0}, {100, 20000}, {150, 0}, {2500, 500000}};
    for (const auto& c : cases) {
        runningResult = PlayerScoreRecord{};
        clearAllPools(world, false);
        scoreCounters.killCount = c.kills;
        const int serialBefore = serialCounter;
        spawnMilestonePopup(nullptr);
        EXPECT_EQ(scoreValue(runningResult.score), c.bonus) << c.kills;
        EXPECT_EQ(liveBanners(), c.bonus > 0 ? 1 : 0);
        if (c.bonus > 0) {
            EXPECT_EQ(serialCounter, serialBefore + 1);  // the glows give theirs back
        }
    }
    // The banner settles and leaves after 80 frames.
    CMover* banner = &world.uiTaskPool.records[0];
    // The last case above left its banner in the first record. It is still live after 80 updates,
    // and the 81st ends it.
    for (int i = 0; i < 80; ++i) banner->onUpdate(banner);
    EXPECT_EQ(banner->state, MOVER_LIVE);
    banner->onUpdate(banner);
    EXPECT_NE(banner->state, MOVER_LIVE);
    playSession.gameMode = GAME_MODE_BOOST;
    // 100 kills would pay in TIME ATTACK, so the missing banner comes from the game mode alone.
    scoreCounters.killCount = 100;
    clearAllPools(world, false);
    spawnMilestonePopup(nullptr);
    EXPECT_EQ(liveBanners(), 0);
}
}  // namespace
