// Kill drops: the star spray by count, break and lock-on rate; the
// destruction reward; cancel point items; rate pop-ups; and a scripted kill
// whose stars a ship collects, run twice for identical digests.
#include <cstdint>
#include <vector>

#include "core/mover/mover.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"
#include "player/weapons/weapons.hpp"
#include "support/scoring_fixture.hpp"

namespace {

using KillDrops = ScoringState;

// The lock-on counter holds four times the lock hits, so a wanted value is divided by 4 before it
// is shown: 20 asks for 5 hits. The division drops any remainder, so pass multiples of four. The
// timer is written afterwards, through the object that the first call leaves in scoreLinks.
void showCounter(int value, int timer) {
    showLockOnCounter(value / 4);
    scoreLinks.lockOnCounterObject->hp = timer;
}

// Takes a live record from the small enemy pool with a hit box reaching 16 pixels to each side. At
// x = 300 that is 284 to 316, the range in which the spray test expects its stars.
CEnemy* spawnTarget(double x, double y, int starCount, int killScore) {
    CEnemy* enemy = allocateFromPool(false, world, world.smallEnemyPool);
    initMoverAt(enemy, nullptr, x, y, 0, 0);
    enemy->boxLeft = enemy->boxRight = enemy->boxUp = enemy->boxDown = 16;
    enemy->starCount = starCount;
    enemy->killScore = killScore;
    return enemy;
}

// The comparison yields 0 or 1 and is added as such. Only live records count, because a released
// one may still hold the kind of its last use.
int starsOfKind(int kind) {
    int n = 0;
    for (const CMover& s : world.starItemPool.records) n += s.state == MOVER_LIVE && s.itemKind == kind;
    return n;
}

// Each row kills one target and checks how many stars appear, of which kind, and how many random
// numbers that took. The draw count matters as much as the stars: one draw more or less shifts
// every later random result and breaks a replay.
TEST_F(KillDrops, SprayCountsStarsByBaseBreakAndRate) {
    struct Case {
        const char* name;
        int starCount;
        int breakState;
        int counter;  // 0: none
        int hitKind;
        int hitValue;
        int kind;     // the kind the stars get
        int stars;
        int draws;
    };
    // Draws are written as stars times draws per star. Burst items take 7, homing stars 5, star
    // items 6, and homing stars from a lock-on kill 6. An unhandled kind spawns nothing yet still
    // takes 2 for each star it would have had. In the fourth row six locks are worth 24, which
    // beats the shown 12.
    const Case cases[] = {
        {"four burst items", 4, BREAK_OFF, 0, 2, 0, 1, 4, 4 * 7},
        {"double break and counter 32: 7.25 gives 8", 4, DOUBLE_BREAK_ON, 32, 2, 0, 1, 8, 8 * 7},
        {"base 20 in break with counter 48: 36", 20, BREAK_ON, 48, 2, 0, 1, 36, 36 * 7},
        {"the lock value beats a smaller counter", 10, BREAK_OFF, 12, 2, 6, 1, 13, 13 * 7},
        {"kind 0: homing stars", 3, BREAK_OFF, 0, 0, 0, STAR_HOMING, 3, 3 * 5},
        {"kind 1: star items", 3, BREAK_OFF, 0, 1, 0, STAR_ITEM, 3, 3 * 6},
        {"lock-on kill: homing stars that fly at once", 3, BREAK_OFF, 0, LOCK_SHOT_KILL_CODE, 6, STAR_HOMING, 3, 3 * 6},
        {"other kinds: only the places are drawn", 3, BREAK_OFF, 0, 5, 0, 1, 0, 3 * 2},
        {"no base count: nothing", 0, DOUBLE_BREAK_ON, 48, 2, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        // The counts below are exact totals for the pool, not differences, so each row must begin
        // with no stars left from the row before.
        resetScoringWords();
        world.ship1.breakState = static_cast<BreakState>(c.breakState);
        if (c.counter != 0) showCounter(c.counter, 100);
        CEnemy* enemy = spawnTarget(300, 200, c.starCount, 1000);
        enemy->lastHitKind = c.hitKind;
        enemy->lastHitValue = c.hitValue;
        const int before = randomGenerator.index;
        spawnStarBurstOnHit(enemy);
        EXPECT_EQ(starsOfKind(c.kind), c.stars) << c.name;
        // Together with the count by kind, this shows that no star of another kind was spawned
        // alongside.
        EXPECT_EQ(liveRecords(world.starItemPool), c.stars) << c.name;
        EXPECT_EQ(randomGenerator.index - before, c.draws) << c.name;
        for (const CMover& s : world.starItemPool.records) {
            if (s.state != MOVER_LIVE) continue;
            EXPECT_GE(s.x, 284) << c.name;  // inside the hit box
            EXPECT_LE(s.x, 316) << c.name;
            // Stars from a lock-on kill carry the mark 1 here, which sets them apart from the
            // homing stars of a kind 0 hit.
            if (c.hitKind == LOCK_SHOT_KILL_CODE) { EXPECT_EQ(s.lastHitKind, 1) << c.name; }
        }
    }
}

// Checks what a kill adds to the level and to the counter's timer. A full 100 of levelFraction
// becomes one level: in break with counter 20 the reward is 5 x 20 + 150 = 250, so level 1 becomes
// level 3 with 50 left over.
TEST_F(KillDrops, DestructionRewardByBreakStateModeAndTimer) {
    struct Case {
        const char* name;
        int mode;
        int breakState;
        int counter;
        int timer;
        int lockHits;  // 0: not a lock-on kill
        int level;
        double fraction;
        // Zero means that no counter object may exist after the kill; any other value is compared
        // with lockCount1P.
        int counterValue;
        int counterTimer;
    };
    // In the lock-on row with no earlier counter, the level gets only the plain 25, not a share of
    // the new 24, while the fresh timer of 120 already gets its + 2. In the last row five locks
    // equal the shown 20, and the long timer is kept instead of falling back to 120.
    const Case cases[] = {
        {"no counter: 25", 1, BREAK_OFF, 0, 0, 0, 1, 25, 0, 0},
        {"counter 20: 2.5 x 20 + 25, timer + 2", 1, BREAK_OFF, 20, 100, 0, 1, 75, 20, 102},
        {"break: 5 x 20 + 150; a long timer gets 1 less", 1, BREAK_ON, 20, 600, 0, 3, 50, 20, 602},
        {"double break: 10 x 20 + 300, timer + 4", 1, DOUBLE_BREAK_ON, 20, 100, 0, 6, 0, 20, 104},
        {"TIME ATTACK above 250: nothing more", 3, BREAK_OFF, 20, 300, 0, 1, 0, 20, 300},
        {"TIME ATTACK break above 500: 2 - 2", 3, BREAK_ON, 20, 600, 0, 1, 0, 20, 600},
        {"TIME ATTACK double break: + 3", 3, DOUBLE_BREAK_ON, 20, 100, 0, 1, 0, 20, 103},
        {"a lock-on kill makes the counter first", 1, BREAK_OFF, 0, 0, 6, 1, 25, 24, 122},
        {"the timer stays at 999", 1, BREAK_OFF, 20, 998, 5, 1, 75, 20, 999},
    };
    for (const Case& c : cases) {
        resetScoringWords();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        world.ship1.breakState = static_cast<BreakState>(c.breakState);
        if (c.counter != 0) showCounter(c.counter, c.timer);
        CEnemy* enemy = spawnTarget(300, 200, 0, 1000);
        enemy->lastHitKind = c.lockHits != 0 ? LOCK_SHOT_KILL_CODE : 0;
        enemy->lastHitValue = c.lockHits;
        dropStarsOnDestroy(enemy);
        EXPECT_EQ(scoreCounters.levelCounter, c.level) << c.name;
        EXPECT_DOUBLE_EQ(scoreCounters.levelFraction, c.fraction) << c.name;
        if (c.counterValue == 0) {
            EXPECT_EQ(scoreLinks.lockOnCounterObject, nullptr) << c.name;
        } else {
            // ASSERT rather than EXPECT, because the next two lines read through this pointer.
            ASSERT_NE(scoreLinks.lockOnCounterObject, nullptr) << c.name;
            EXPECT_EQ(scoreLinks.lockOnCounterObject->lockCount1P, c.counterValue) << c.name;
            EXPECT_EQ(scoreLinks.lockOnCounterObject->hp, c.counterTimer) << c.name;
        }
        EXPECT_EQ(liveRecords(world.scoreStarPoolA), 1) << c.name;
    }
    // A target with killScore 0 gives neither level progress nor a pop-up. The reset clears the
    // last row's results first, as both checks expect zero.
    resetScoringWords();
    CEnemy* pointless = spawnTarget(300, 200, 0, 0);
    dropStarsOnDestroy(pointless);
    EXPECT_EQ(scoreCounters.levelFraction, 0);
    EXPECT_EQ(liveRecords(world.scoreStarPoolA), 0);
}

// Six locks add 9 to the reserve, so 100 becomes 109. From 4605 the same fill ends exactly at the
// full mark. Mode 0, which is BOOST, and a ship already in break leave the reserve as it was.
TEST_F(KillDrops, ALockOnKillFillsTheReserveOutsideBoostAndBreak) {
    const struct {
        int mode;
        int breakState;
        double before;
        double after;
    } cases[] = {
        {1, BREAK_OFF, 100, 109},
        {2, BREAK_OFF, 4605, BREAK_GAUGE_FULL},
        {0, BREAK_OFF, 100, 100},
        {1, BREAK_ON, 100, 100},
    };
    for (const auto& c : cases) {
        resetScoringWords();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        world.ship1.breakState = static_cast<BreakState>(c.breakState);
        // Set after the reset, so that the row's starting value is the one the kill works on.
        breakMeter.breakReserve = c.before;
        CEnemy* enemy = spawnTarget(300, 200, 0, 1000);
        enemy->lastHitKind = LOCK_SHOT_KILL_CODE;
        enemy->lastHitValue = 6;
        dropStarsOnDestroy(enemy);
        EXPECT_DOUBLE_EQ(breakMeter.breakReserve, c.after) << c.mode << " " << c.breakState;
    }
    // breakMeter is global and the last row leaves 100 in it, so the reserve is emptied by hand
    // before other tests run.
    breakMeter.breakReserve = 0;
}

// First checks the points an item takes from its source, then follows one item from waiting,
// through its payment, to its release.
TEST_F(KillDrops, CancelItemsPayFromTheSourcesPointsWhenTheSweepReachesThem) {
    // The points stay between 10 and 100: a source worth 0 still gives 10, and one worth 2000000
    // gives no more than 100.
    const struct {
        int sourcePoints;
        int points;
    } cases[] = {{25000, 20}, {2000, 10}, {2000000, 100}, {0, 10}};
    CMover source;
    initMoverAt(&source, nullptr, 300, 200, 0, 0);
    source.lastHitKind = 0;
    for (const auto& c : cases) {
        source.killScore = c.sourcePoints;
        CMover* item = spawnStarFromCancelledBullet(300, 200, 0, 0, &source, false);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->killScore, c.points) << c.sourcePoints;
        EXPECT_EQ(item->noCollision, 1);
    }
    // No item is made at these two places, so a caller has to expect a null result. The same call
    // at (300, 200) does return one.
    EXPECT_EQ(spawnStarFromCancelledBullet(160, 200, 0, 0, &source, true), nullptr);
    EXPECT_EQ(spawnStarFromCancelledBullet(300, 481, 0, 0, &source, true), nullptr);

    resetScoringWords();
    scoreCounters.levelCounter = 10;
    // The source moves to y = 100 while the item will sit at y = 200. That distance of 100 decides
    // how long the item waits.
    initMoverAt(&source, nullptr, 300, 100, 0, 0);
    source.killScore = 25000;
    source.lastHitKind = 0;
    CMover* item = spawnStarFromCancelledBullet(300, 200, 0, 0, &source, true);
    int frames = 0;
    // The change of onUpdate marks the end of the wait. The limit of 20 makes a stuck item fail
    // the check below instead of hanging the test. The ages 0 to 5 make six updates.
    while (item->onUpdate == updateCancelItemWaiting && frames < 20) {
        updatePlainPool(world.muzzleFlashPool);
        ++frames;
    }
    EXPECT_EQ(frames, 6);  // 100 pixels away: age 5 x 20 reaches it
    // Being reached does not pay yet; the score comes within the next two updates.
    EXPECT_EQ(scoreValue(runningResult.score), 0);
    updatePlainPool(world.muzzleFlashPool);
    updatePlainPool(world.muzzleFlashPool);
    EXPECT_EQ(scoreValue(runningResult.score), 200);  // 20 points x level 10
    EXPECT_DOUBLE_EQ(scoreCounters.levelFraction, 20);
    EXPECT_EQ(liveRecords(world.scoreStarPoolB), 1);  // a small rate pop-up
    // Two updates have already run since the wait ended, so starting at 2 brings the total to 16,
    // the value that shown starts from.
    for (int i = 2; i < 16; ++i) updatePlainPool(world.muzzleFlashPool);
    EXPECT_EQ(starsOfKind(STAR_SMALL), 1);
    int shown = 16;
    while (item->state == MOVER_LIVE && shown < 40) {
        updatePlainPool(world.muzzleFlashPool);
        ++shown;
    }
    EXPECT_EQ(shown, 20);  // 11 frames at speed 2 end on the 21st step, counting the one it showed on
}

// Runs the pop-up alone by calling its onUpdate directly, with no pool or world update that could
// move anything else. killScore holds the number on show and maxHp the number it counts up to.
TEST_F(KillDrops, RatePopupCountsUpToTheLevelFasterNearTheShip) {
    struct Case {
        const char* name;
        int mode;
        int level;
        double shipY;
        int start;
        int target;
        int countingFrames;
    };
    // The normal step is 1 a frame, so 276 to 300 takes 24 frames. With the ship 30 pixels below,
    // the step is 5, and the last one is cut short at the target: 24 / 5 needs 5 frames. Level 5
    // would start at 5 - 24 = -19 and is raised to 1. TIME ATTACK ignores the level of 1 and aims
    // at 500.
    const Case cases[] = {
        {"BOOST level 25 from 10", 0, 25, 400, 10, 25, 15},
        {"ORIGINAL from level - 24", 1, 300, 400, 276, 300, 24},
        {"near the ship 5 a frame", 1, 300, 230, 276, 300, 5},
        {"TIME ATTACK counts to 500", 3, 1, 400, 476, 500, 24},
        {"never below 1", 1, 5, 400, 1, 5, 4},
    };
    for (const Case& c : cases) {
        resetScoringWords();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        scoreCounters.levelCounter = c.level;
        world.ship1.x = 300;
        world.ship1.y = c.shipY;
        CMover enemy;  // already gone: nothing under the pop-up
        initMoverAt(&enemy, nullptr, 300, 200, 0, 0);
        enemy.killScore = 1000;
        spawnRatePopup(&enemy, false, false, 0);
        CMover* p = &world.scoreStarPoolA.records[0];
        ASSERT_EQ(p->state, MOVER_LIVE) << c.name;
        EXPECT_EQ(p->killScore, c.start) << c.name;
        EXPECT_EQ(p->maxHp, c.target) << c.name;
        int frames = 0;
        while (p->onUpdate == updateRatePopupCounting && frames < 100) {
            p->onUpdate(p);
            ++frames;
        }
        EXPECT_EQ(frames, c.countingFrames) << c.name;
        EXPECT_EQ(p->killScore, c.target) << c.name;
        // The second half runs from the end of counting until the record is released. frames
        // carries on from the first loop, so 400 limits both together.
        while (p->state == MOVER_LIVE && frames < 400) {
            p->onUpdate(p);
            ++frames;
        }
        EXPECT_EQ(p->state, MOVER_RELEASED) << c.name;
        // The record goes back to the pool fully opaque and with no added brightness, whatever the
        // pop-up did to them while it was showing.
        EXPECT_EQ(p->alpha, 255) << c.name;
        EXPECT_EQ(p->brightness, 0) << c.name;
    }
}

// Large pop-ups land in scoreStarPoolA and small ones in scoreStarPoolB, which is why each can be
// read as record 0 of its own pool.
TEST_F(KillDrops, RatePopupOnAnEnemyStartsHigherAndSmallOnesSkipUnlimited) {
    scoreCounters.levelCounter = 300;
    CEnemy* enemy = spawnTarget(300, 200, 0, 1000);
    spawnTarget(300, 200, 0, 1000);  // something under the pop-up
    spawnRatePopup(enemy, true, false, 6);
    const CMover& p = world.scoreStarPoolA.records[0];
    // 300 - 24 = 276, and the enemy under the pop-up raises the start by 8.
    EXPECT_EQ(p.killScore, 284);
    EXPECT_EQ(p.alpha, 60);
    EXPECT_EQ(p.lockCount1P, 24);
    EXPECT_EQ(p.frictionX, -1.0);  // at the centre: the left side
    world.stage.phase = PHASE_BOSS;
    spawnRatePopup(enemy, false, true, 0);
    EXPECT_EQ(world.scoreStarPoolB.records[0].killScore, 288);  // small: level - 12, no bump in a fight
    EXPECT_DOUBLE_EQ(world.scoreStarPoolB.records[0].scale, 0.34);  // (0.375 + 0.005 + 0.015) x 0.75, at least 0.34
    playSession.gameMode = GAME_MODE_UNLIMITED;
    spawnRatePopup(enemy, false, true, 0);
    // Still the one small pop-up from before: in UNLIMITED the call adds none.
    EXPECT_EQ(liveRecords(world.scoreStarPoolB), 1);
}

// The per-frame state a replay would have to match.
std::uint64_t stateDigest() {
    // Each value is XORed in and then multiplied, in the manner of FNV-1a but by whole 64-bit
    // words. The result depends on the order of the mix calls, so two digests compare only when
    // built by the same sequence.
    std::uint64_t h = 1469598103934665603ULL;
    auto mix = [&h](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ULL;
    };
    mix(static_cast<std::uint64_t>(scoreValue(runningResult.score)));
    mix(static_cast<std::uint64_t>(scoreCounters.itemCounters[1]));
    mix(static_cast<std::uint64_t>(scoreCounters.levelCounter));
    // Scaled by 1000 before the cast, so that differences down to a thousandth still show up in
    // the digest.
    mix(static_cast<std::uint64_t>(scoreCounters.levelFraction * 1000));
    // The random index and the serial counter reveal an extra draw or spawn even when the score
    // and the stars look the same.
    mix(static_cast<std::uint64_t>(randomGenerator.index));
    mix(static_cast<std::uint64_t>(serialCounter));
    // -1 stands for no counter, which keeps it distinct from a counter whose timer has reached 0.
    mix(static_cast<std::uint64_t>(scoreLinks.lockOnCounterObject != nullptr ? scoreLinks.lockOnCounterObject->hp : -1));
    for (const CMover& s : world.starItemPool.records)
        if (s.state == MOVER_LIVE) mix(static_cast<std::uint64_t>(s.x * 1000) ^ static_cast<std::uint64_t>(s.y * 1000));
    return h;
}

// Fits destroyMover, which takes a second argument, to the one-argument onHit callback. It
// destroys the target without looking at its remaining hp.
void destroyTarget(CMover* enemy) { destroyMover(enemy, true); }

struct RunResult {
    std::vector<std::uint64_t> digests;
    long long scoreAfterKill;
    int starsAfterKill;
    int counterValue;
    // The first frame on which the extend index was seen at 1, or -1 if that did not happen.
    int extendFrame;
    long long finalScore;
    int finalItems;
    int finalStock;
    int finalIndex;
    int counterTimer;
};

// ORIGINAL, one ship standing at (300, 400); a target above it dies to a
// six-lock volley; the world update flies its stars to the ship, which
// collects them.
RunResult runKillAndCollect() {
    resetScoringWords();
    // Five short of 100000. The six stars bring two items each, so the count passes that mark
    // partway through the collection and the extend falls inside the run.
    scoreCounters.itemCounters[1] = 99995;
    world.ship1.x = 300;
    world.ship1.y = 400;
    CEnemy* target = spawnTarget(300, 150, 6, 5000);
    target->hp = 1;
    target->onHit = destroyTarget;
    // 10 damage against 1 hp, passed as a lock-on kill with six locks. The values read next are
    // taken before any world update, so they show the kill alone, without a collected star.
    damageMover(target, 10, LOCK_SHOT_KILL_CODE, 6);
    RunResult r{};
    r.scoreAfterKill = scoreValue(runningResult.score);
    r.starsAfterKill = liveRecords(world.starItemPool);
    r.counterValue = scoreLinks.lockOnCounterObject != nullptr ? scoreLinks.lockOnCounterObject->lockCount1P : 0;
    r.extendFrame = -1;
    for (int frame = 0; frame < 90; ++frame) {
        // The old input must be saved before the new one is written. With current at 0 on each
        // frame, no button is held and none is newly pressed.
        world.ship1.input->previous = world.ship1.input->current;
        world.ship1.input->current = 0;
        updateWorld(world);
        // Cleared by hand after each update, so that pickups do not add up from one frame to the
        // next.
        starPickupCount = 0;
        if (r.extendFrame < 0 && scoreCounters.nextExtendIndex == 1) r.extendFrame = frame;
        r.digests.push_back(stateDigest());
    }
    r.finalScore = scoreValue(runningResult.score);
    r.finalItems = scoreCounters.itemCounters[1];
    r.finalStock = playSession.playerStock[0];
    r.finalIndex = scoreCounters.nextExtendIndex;
    r.counterTimer = scoreLinks.lockOnCounterObject != nullptr ? scoreLinks.lockOnCounterObject->hp : 0;
    return r;
}

TEST_F(KillDrops, AScriptedKillPaysAndItsStarsAreCollectedTheSameWayTwice) {
    const RunResult first = runKillAndCollect();
    // Six locks: x2.4 on level 1 truncates to x2.
    EXPECT_EQ(first.scoreAfterKill, 10000);
    EXPECT_EQ(first.starsAfterKill, 6);
    EXPECT_EQ(first.counterValue, 24);
    // Read from the live counters and not from RunResult, so this check has to come before the
    // second run resets them. The pool check at the end of this block depends on the same order.
    EXPECT_EQ(scoreCounters.killCount, 1);
    // Each star: 100 x level 1 x the six-lock value 24 / 100 = 240, two items.
    EXPECT_EQ(first.finalScore, 10000 + 6 * 240);
    EXPECT_EQ(first.finalItems, 99995 + 12);
    EXPECT_EQ(first.finalIndex, 1);
    EXPECT_EQ(first.finalStock, 3);
    EXPECT_GT(first.extendFrame, 0);
    // The counter starts at 120, gets 2 for the kill and loses 1 on each of the 90 frames, leaving
    // 32. Collecting stars does not lengthen it.
    EXPECT_EQ(first.counterTimer, 120 + 2 - 90);
    EXPECT_EQ(liveRecords(world.starItemPool), 0);

    // Repeated in the same process, so the reset must restore whatever the digest reads, including
    // the random index and the serial counter. The vectors are compared frame by frame, and a
    // difference on a single frame fails the test even if the final totals agree.
    const RunResult second = runKillAndCollect();
    EXPECT_EQ(second.digests, first.digests);
    EXPECT_EQ(second.extendFrame, first.extendFrame);
}

}  // namespace
