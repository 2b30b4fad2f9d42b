// The trains: the engine's hit-point cuts at its openings, the engine that
// misses its restart, the time-attack engine that waits off the field, the
// car that cannot be hit while it carries a tank, and the timed routes of a
// train standing still; the car's burst drawn to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "assets/groups/groups.hpp"
#include "support/layout_kit_recorder.hpp"
#include "support/still_enemy_world.hpp"

namespace {

// Pi in radians: the heading whose cosine is -1, so a mover with a positive speed travels toward
// smaller x.
constexpr double LEFT = 3.141592654;

using Trains = StillEnemyWorld;

// Stops as soon as the record is no longer live, so a released record is never updated. The loop
// can therefore end early, which is why callers assert the state before they trust the counter.
void runFrames(CMover* record, int n) {
    for (int i = 0; i < n && record->state == MOVER_LIVE; ++i) record->onUpdate(record);
}

// The engine's hit points at each of its first openings.
std::vector<int> hpAtOpenings(CMover* e, int opening, int openings) {
    // The hit points are read after the update that brings the counter to the opening, so a cut
    // made in that same update is included. The 5000-frame bound ends the search if no further
    // opening comes; the shorter list then fails the caller's comparison.
    std::vector<int> hp;
    for (int frame = 0; frame < 5000 && static_cast<int>(hp.size()) < openings; ++frame) {
        e->onUpdate(e);
        if (e->pattern == opening) hp.push_back(e->hp);
    }
    return hp;
}

TEST_F(Trains, TheEngineCutsItsHitPointsAtEveryOpeningDamageTakenBeforeIncluded) {
    struct Case {
        const char* name;
        GameMode mode;
        int hpBefore;  // 0: undamaged
        std::vector<int> atOpenings;
    };
    // The first opening leaves a twenty-fifth of what the engine still has: 150000 gives 6000,
    // 100000 gives 4000, 500000 gives 20000. Later openings leave four fifths, rounded down: 3072
    // gives 2457, then 1965, where the cuts end. The UNLIMITED engine falls from 20000 to 1000
    // instead of to 16000.
    const Case cases[] = {
        {"ORIGINAL", GAME_MODE_ORIGINAL, 0, {6000, 4800, 3840, 3072, 2457, 1965, 1965}},
        {"BOOST", GAME_MODE_BOOST, 0, {6000}},
        {"TIME ATTACK", GAME_MODE_TIME_ATTACK, 0, {6000}},
        {"damaged to 100000 first", GAME_MODE_ORIGINAL, 100000, {4000, 3200}},
        {"UNLIMITED: 20000 is still above the first cut", GAME_MODE_UNLIMITED, 0, {20000, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAllPools(world, false);
        // Set before the spawn, because the starting hit points depend on the mode.
        playSession.gameMode = c.mode;
        CEnemy* e = spawnTrain01(moveTrain01Left, 360, 100, LEFT, 0);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->hp, c.mode == GAME_MODE_UNLIMITED ? 500000 : 150000);
        // Only hp is lowered here, not maxHp, so the later check that the two are equal shows that
        // the opening writes both.
        if (c.hpBefore != 0) e->hp = c.hpBefore;
        const std::vector<int> hp = hpAtOpenings(e, 200, static_cast<int>(c.atOpenings.size()));
        EXPECT_EQ(hp, c.atOpenings);
        EXPECT_EQ(e->maxHp, e->hp) << "the maximum follows";
    }
}

TEST_F(Trains, AStageTwoEngineBelowTheLineAtItsRestartGoesQuietForGood) {
    struct Case {
        const char* name;
        double yAtRestart;
        bool opensAgain;
    };
    const Case cases[] = {
        {"above the line", 100, true},
        {"below the line", 360, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAllPools(world, false);
        CEnemy* e = spawnTrain01(moveTrain01Left, 360, 100, LEFT, 0);
        ASSERT_NE(e, nullptr);
        while (e->pattern != 200 + 130) e->onUpdate(e);
        // Counter 330 is the last value before the restart is decided, and by then one full
        // opening has launched its mines. They stay in the pool, so a second opening brings the
        // count to 16.
        EXPECT_EQ(liveRecords(world.smallEnemyPool), 8) << "eight mines";
        // A value that shows whether another opening came: four fifths of 5000 is 4000, while a
        // quiet engine keeps 5000.
        e->hp = 5000;
        const double y = e->y;
        // The engine is below the line for this single update only. Putting y back afterwards
        // shows that the decision is taken once, at the restart, and is not made again when the
        // engine is higher up.
        e->y = c.yAtRestart;
        e->onUpdate(e);
        e->y = y;  // back above the line for the rest of its life
        // Open again 50 frames on, eight launches from 100 frames on.
        runFrames(e, 200);
        ASSERT_EQ(e->state, MOVER_LIVE);
        EXPECT_EQ(e->hp, c.opensAgain ? 4000 : 5000);
        EXPECT_EQ(liveRecords(world.smallEnemyPool), c.opensAgain ? 16 : 8);
        if (!c.opensAgain) {
            // With no restart the counter keeps rising by one per update: 330, one update below
            // the line, then 200 more, giving 531.
            EXPECT_EQ(e->pattern, 200 + 131 + 200) << "the counter runs on";
        }
    }
}

TEST_F(Trains, OnlyTheTimeAttackEngineHoldsItsCycleOffTheField) {
    struct Case {
        const char* name;
        MoverCallback route;
        int counterAfter;
    };
    const Case cases[] = {
        {"stage 2", moveTrain01Left, 100},
        {"time attack", moveTimeAttackTrain01Left, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAllPools(world, false);
        // Further left than twice the box (56) beyond the field's edge, inside the margins.
        CEnemy* e = spawnTrain01(c.route, fieldBounds.fieldLeft - 2 * 56 - 10, 200, LEFT, 0);
        ASSERT_NE(e, nullptr);
        // Both engines stand at the same spot with speed 0, so the route alone decides whether the
        // counter moves: 100 updates give 100 on one and 0 on the other.
        runFrames(e, 100);
        ASSERT_EQ(e->state, MOVER_LIVE);
        EXPECT_EQ(e->pattern, c.counterAfter);
    }
    // The last case leaves the time-attack engine in record 0, since the pools were cleared just
    // before it was spawned. This part depends on that case staying last.
    CMover* e = &world.largeEnemyPool.records[0];
    e->x = 360;
    runFrames(e, 30);
    // The held counter starts from 0 once the engine is on the field, so 30 updates reach the
    // opening at 30 and the first cut, 150000 / 25 = 6000.
    EXPECT_EQ(e->pattern, 30);
    EXPECT_EQ(e->hp, 6000) << "on the field it opens at 30";
}

TEST_F(Trains, TheShadowOfAnOpeningEngineStaysOnItsSingleImage) {
    for (MoverCallback route : {moveTimeAttackTrain01Up, moveTrain01Left}) {
        clearAllPools(world, false);
        CEnemy* e = spawnTrain01(route, 360, 200, LEFT, 0);
        ASSERT_NE(e, nullptr);
        while (e->frame != 15 && e->age < 400) e->onUpdate(e);
        ASSERT_EQ(e->frame, 15) << "the hatch stands open";
        // The engine's own frame has run up to 15 by now; the shadow must not follow it.
        EXPECT_EQ(e->shadowFrame, 0);
    }
}

TEST_F(Trains, ACarCanBeHitOnlyWhileBothItsTanksAreDestroyedAndNeverWithoutTanks) {
    playSession.gameMode = GAME_MODE_TIME_ATTACK;  // no fire, no parting shots
    struct Case {
        const char* name;
        bool poolFull;
    };
    for (const Case& c : {Case{"with its tanks", false}, Case{"its tanks found no record", true}}) {
        SCOPED_TRACE(c.name);
        clearAllPools(world, false);
        CEnemy* car = spawnTrain02(moveTrain02Left, 360, 150, LEFT, 0);
        ASSERT_NE(car, nullptr);
        // The car is already spawned but its tanks come during later updates, so filling the pool
        // here leaves them no record.
        if (c.poolFull)
            while (spawnEnemyRecord(ENEMY_POOL_LARGE, LIST_BACK, hahenRedSlots, 0, 0, 0, 0) != nullptr) {
            }
        for (int frame = 0; frame < 70; ++frame) {
            updatePool(world.largeEnemyPool);
            updatePool(world.attachedPartPool);
            // Checked from the first update on, so the car must be untouchable before its tanks
            // arrive as well. The 70 frames reach past the arrival of the second tank.
            ASSERT_EQ(car->noCollision, 1) << "frame " << frame;
        }
        // The tanks are gathered before any is damaged, so destroying one cannot disturb the walk
        // through the pool.
        std::vector<CMover*> tanks;
        for (CEnemy& r : world.largeEnemyPool)
            if (r.state == MOVER_LIVE && r.images == tank01BaseSlots) tanks.push_back(&r);
        ASSERT_EQ(tanks.size(), c.poolFull ? 0u : 2u);
        for (CMover* t : tanks) {
            EXPECT_EQ(t->parent, car);
            damageMover(t, t->hp, 0, 0);
        }
        for (int frame = 0; frame < 200; ++frame) {
            updatePool(world.largeEnemyPool);
            updatePool(world.attachedPartPool);
            // Without tanks there is nothing to destroy, and the car must stay untouchable for all
            // 200 frames. With both destroyed it must be open to hits from the first frame on and
            // stay so.
            ASSERT_EQ(car->noCollision, c.poolFull ? 1 : 0) << "frame " << frame;
        }
        EXPECT_EQ(car->state, MOVER_LIVE);
    }
}

TEST_F(Trains, AgeLimitsOfTheTimedRoutesAreWholeAgesAndASpeedOfZeroHasNone) {
    struct Case {
        double numerator;
        double speed;
        int limit;
    };
    // 447 / 5 is 89.4 and is cut to 89. A speed of zero, or one so small that the quotient exceeds
    // an int, gives INT_MAX, and a negative speed gives -1.
    const Case cases[] = {
        {447, 5, 89}, {500, 2.5, 200}, {447, 0, INT_MAX}, {500, 1e-300, INT_MAX}, {500, -2, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trainAgeLimit(c.numerator, c.speed), c.limit) << c.numerator << " / " << c.speed;
}

TEST_F(Trains, TimedTrainsStandingStillNeitherCloseNorLeaveAndTheirWheelsStayFinite) {
    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    struct Case {
        const char* name;
        bool car;
        double speed;
        int untouchableAfter;  // 0: never
        int goneAfter;
    };
    const Case cases[] = {
        {"engine at speed 1", false, 1, 447, 500},
        {"engine standing still", false, 0, 0, 0},
        {"car at speed 1", true, 1, 470, 500},
        {"car standing still", true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAllPools(world, false);
        CEnemy* t = c.car ? spawnTrain02(moveTrain02LeftTimed, 500, 200, LEFT, c.speed)
                          : spawnTrain01(moveTrain01LeftTimed, 500, 200, LEFT, c.speed);
        ASSERT_NE(t, nullptr);
        if (c.car) {
            // Standing still gives the largest interval in place of a division by zero, so the
            // wheels never reach their next frame.
            EXPECT_EQ(t->animSpeed, c.speed == 0 ? INT_MAX : 2) << "the wheels' interval";
        }
        int untouchableAt = 0;
        int goneAt = 0;
        // 700 frames outlast the latest expected departure, at frame 501, so a goneAt still 0 at
        // the end means the train stayed.
        for (int frame = 1; frame <= 700 && goneAt == 0; ++frame) {
            updatePool(world.largeEnemyPool);
            updatePool(world.attachedPartPool);
            // A car's tanks keep it untouchable: count only the engine's own rule.
            if (!c.car && untouchableAt == 0 && t->noCollision == 1) untouchableAt = frame;
            if (t->state != MOVER_LIVE) goneAt = frame;
        }
        if (!c.car) {
            // The change shows one frame after the limit: 447 at speed 1 is seen at frame 448, and
            // the departure at 500 is seen at frame 501.
            EXPECT_EQ(untouchableAt, c.untouchableAfter == 0 ? 0 : c.untouchableAfter + 1);
        }
        EXPECT_EQ(goneAt, c.goneAfter == 0 ? 0 : c.goneAfter + 1);
        if (c.car && c.speed == 0) {
            EXPECT_EQ(t->frame, 0) << "the wheels stand";
        }
    }
}

// The burst plays sixteen frames of a nine-cell sheet: the frames past the
// sheet draw nothing, and no frame is read from outside its slot table.
TEST_F(Trains, ADestroyedCarsBurstDrawsItsSixteenFramesFromItsOwnTable) {
    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    CEnemy* car = spawnTrain02(moveTrain02Left, 360, 150, LEFT, 0);
    ASSERT_NE(car, nullptr);
    // Called directly, so the burst is tested without first removing the tanks that shield the
    // car.
    destroyTrain02(car);
    CMover* burst = nullptr;
    for (CMover& e : world.effectPool)
        if (e.state == MOVER_LIVE && e.images == blast38Slots) burst = &e;
    ASSERT_NE(burst, nullptr);
    ASSERT_EQ(burst->frameCount, 16);
    const KitRecorder recorder;
    int lastFrame = 0;
    for (int n = 0; n < 40 && burst->state == MOVER_LIVE; ++n) {
        // Drawing comes before updating so that frame 0 is drawn too, and so that a burst released
        // by its last update is not drawn again.
        burst->onDraw(burst);
        lastFrame = std::max(lastFrame, burst->frame);
        burst->onUpdate(burst);
    }
    EXPECT_EQ(lastFrame, 15);
    // The nine cells fill slots 0 to 8. Slots 9 to 15 must exist and be empty, since the burst
    // still steps through them.
    for (int k = 9; k < 16; ++k) EXPECT_TRUE(isHandleSlotEmpty(blast38Slots[k])) << k;
}

}  // namespace
