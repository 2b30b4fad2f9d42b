// The extra boss run through the world update in an otherwise empty stage,
// and its routines called one at a time: the spawn and the retries of a
// full pool, the arrival and the first volley, the guard, the first form's
// time limit, the transformation's three outcomes with the retreat, the
// final pattern and its time limit into the death run and the stage clear,
// the missile spreads and rings with their draws, the interceptors' catch
// and the lock-on answer.
#include "support/stage_fixture.hpp"

#include <chrono>
#include <cmath>

#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "player/lockon/lockon.hpp"
#include "player/ship/ship.hpp"
#include "replay/achievements/achievements.hpp"
#include "support/pending_loads.hpp"
#include "support/saved_achievements.hpp"

namespace {

class ExtraBoss : public StageState {
protected:
    void SetUp() override {
        StageState::SetUp();
        if (!saved) {
            savedGroup = currentStageAssetGroup;
            savedVibration = settings.vibrationOn;
            savedRank = settings.ruleWords[2];
            savedAchievements.save();
            saved = true;
        }
        prepare();
    }
    // The state every case starts from, also a case of a table.
    static void prepare() {
        shakeOffset = {0, 0};
        shakeMaxPower = 0;
        settings.vibrationOn = 0;
        settings.ruleWords[2] = 1;
        bossWreckState = BossWreckState{};
        steamAvailable = 1;
        achievementRecords[ACH_DEFEAT_BOSS06].achieved = false;
        playSession.joinStates = {JOIN_OUT, JOIN_OUT};
        playSession.noviceFlag = 0;
        playSession.continueCount = 0;
        stageProgress.stageNumber = 5;
        stageProgress.stageStartCode = 1;
        world.screen = noOperationScript;
        world.ship1.x = 360;
        world.ship1.y = 400;
    }
    void TearDown() override {
        EXPECT_TRUE(loadsFinishWithin(std::chrono::seconds(20)));
        currentStageAssetGroup = savedGroup;
        settings.vibrationOn = savedVibration;
        settings.ruleWords[2] = savedRank;
        savedAchievements.restore();
        playSession.noviceFlag = 0;
        playSession.continueCount = 0;
        bossWreckState = BossWreckState{};
        hudState = HudState{};
        shakeOffset = {0, 0};
        shakeMaxPower = 0;
        StageState::TearDown();
    }
    static void reset() {
        resetStageState();
        prepare();
    }
    static void frame() {
        world.screen(world.stage);
        updateWorld(world);
    }
    static CMover* spawnFirst(GameMode mode, unsigned char novice = 0) {
        playSession.gameMode = mode;
        playSession.noviceFlag = novice;
        spawnExtraBoss(360, 240);
        return findExtraBoss();
    }
    // The first form from its spawn to its first volley frame.
    static CMover* atVolley(GameMode mode) {
        CMover* b = spawnFirst(mode);
        for (int f = 0; f < 1000 && b->onUpdate != extraBossVolleyPattern; ++f) frame();
        EXPECT_EQ(b->onUpdate, extraBossVolleyPattern);
        return b;
    }
    // The second form spawned alone and run through its transformation.
    static CMover* transformed(GameMode mode) {
        playSession.gameMode = mode;
        spawnExtraBossForm2(360, 240);
        CMover* b = findExtraBoss();
        for (int f = 0; f < EXTRA_BOSS_TRANSFORMATION_END; ++f) frame();
        return b;
    }
    // Every record of the pool taken by a still stand-in.
    static void fillMiddlePool() {
        for (CEnemy& e : world.middleEnemyPool) {
            if (e.state != MOVER_FREE) continue;
            initMover(&e, nullptr, 0, -900, 0, 0, 1.570796327, 0.034906585, 1.0);
            e.noCollision = 1;
        }
    }
    template <class P>
    static int liveCount(const P& pool, MoverCallback update) {
        int n = 0;
        for (const auto& r : pool.records) n += r.state == MOVER_LIVE && r.onUpdate == update;
        return n;
    }
    static int liveBullets() {
        int n = 0;
        for (const CEnemyBullet& e : world.bulletPoolA) n += e.state == MOVER_LIVE;
        for (const CEnemyBullet& e : world.bulletPoolB) n += e.state == MOVER_LIVE;
        return n;
    }
    static CMyShot* liveLockShot(double x, double y) {
        CMyShot* s = freeLockShotRecord();
        initMover(s, afterImageSlots, x, y, 0, 0, 1.570796327, 0.034906585, 1.0);
        s->aimShip = &world.ship1;
        s->boxLeft = s->boxRight = s->boxUp = s->boxDown = 4;
        return s;
    }
    static inline bool saved = false;
    static inline int savedGroup = 0;
    static inline unsigned char savedVibration = 0;
    static inline int savedRank = 0;
    static inline SavedAchievements savedAchievements;
};

TEST_F(ExtraBoss, TheFirstFormComesWithItsGaugeAtItsModesHitPointsAndMakesTheStageTheSixth) {
    struct Case {
        GameMode mode;
        int hitPoints;
    };
    for (const Case c : {Case{GAME_MODE_BOOST, 350000}, Case{GAME_MODE_ORIGINAL, 400000},
                         Case{GAME_MODE_UNLIMITED, 445000}}) {
        reset();
        world.ship1.lockShotsInFlight = 3;
        CMover* b = spawnFirst(c.mode);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->maxHp, c.hitPoints);
        EXPECT_EQ(b->hp, c.hitPoints);
        EXPECT_EQ(b->noCollision, 1);
        EXPECT_EQ(b->brightness, 0);
        EXPECT_EQ(liveCount(world.uiTaskPool, updateBossGauge), 1);
        EXPECT_EQ(stageProgress.stageNumber, EXTRA_BOSS_STAGE);
        EXPECT_EQ(world.ship1.lockShotsInFlight, 0);
        EXPECT_EQ(liveCount(world.largeEnemyPool, mountPointUpdate), 2);
    }
}

TEST_F(ExtraBoss, ASpawnOfEitherFormIntoAFullPoolComesOnceARecordFrees) {
    // The first form: nothing while every record is taken.
    fillMiddlePool();
    playSession.gameMode = GAME_MODE_ORIGINAL;
    spawnExtraBoss(300, 200);
    EXPECT_EQ(findExtraBoss(), nullptr);
    frame();
    EXPECT_EQ(findExtraBoss(), nullptr);
    world.middleEnemyPool.records[5].release();
    frame();
    CMover* first = findExtraBoss();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->onUpdate, extraBossArrival);
    EXPECT_EQ(liveCount(world.scoreStarPoolB, updateExtraBossSpawnRetry), 0);
    // The change of form in a full pool: the second form follows a frame later.
    const double x = first->x;
    first->onHit(first);
    EXPECT_EQ(findExtraBoss(), nullptr);
    frame();
    CMover* second = findExtraBoss();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->onUpdate, extraBossForm2Update);
    EXPECT_DOUBLE_EQ(second->x, x);
}

TEST_F(ExtraBoss, TheArrivalNeverFiresAndTheVolleysStartSixtyOneFramesIn) {
    for (const GameMode mode : {GAME_MODE_BOOST, GAME_MODE_ORIGINAL, GAME_MODE_UNLIMITED}) {
        reset();
        CMover* b = spawnFirst(mode);
        int hittableAge = -1;
        for (int f = 0; f < 1000 && b->onUpdate == extraBossArrival; ++f) {
            frame();
            if (hittableAge < 0 && b->noCollision == 0) hittableAge = b->age;
            ASSERT_EQ(liveBullets(), 0);
        }
        ASSERT_EQ(b->onUpdate, extraBossVolleyPattern) << mode;
        // Fully faded in, hittable, some 410 frames after the spawn.
        EXPECT_GT(hittableAge, 400);
        EXPECT_LT(hittableAge, 420);
        int firstShot = -1;
        for (int f = 0; f < 200 && firstShot < 0; ++f) {
            frame();
            if (liveBullets() > 0) firstShot = b->pattern;
        }
        EXPECT_GE(firstShot, 61) << mode;
        EXPECT_LE(firstShot, 61 + 24) << mode;
    }
}

TEST_F(ExtraBoss, TheGuardSwallowsShotsWhileTheAimedAtPlayerRespawnsForTheFirstFramesOfItsWindow) {
    struct Case {
        GameMode mode;
        unsigned char novice;
        int window;
    };
    const Case cases[] = {{GAME_MODE_BOOST, 0, 120},  {GAME_MODE_ORIGINAL, 0, 120}, {GAME_MODE_UNLIMITED, 0, 90},
                          {GAME_MODE_BOOST, 1, 210},  {GAME_MODE_UNLIMITED, 1, 0}};
    for (const Case& c : cases) {
        reset();
        CMover* b = spawnFirst(c.mode, c.novice);
        EXPECT_EQ(extraBossGuardWindow(c.mode, c.novice != 0), c.window);
        world.ship1.shipUpdate = runInvulnerableShipFrame;
        world.ship1.shipHit = hitPlayerShip;
        world.ship1.pattern = 255 - c.window - 1;
        extraBossGuardStep(b);
        EXPECT_EQ(b->noCollision, 2) << c.mode;
        EXPECT_EQ(b->onDrawSecond, drawExtraBossGuard);
        EXPECT_EQ(b->boxLeft, 70);
        EXPECT_EQ(b->boxUp, 80);
        EXPECT_EQ(b->boxDown, 64);
        world.ship1.pattern = 255 - c.window;
        extraBossGuardStep(b);
        EXPECT_EQ(b->noCollision, 0) << c.mode;
        EXPECT_EQ(b->boxLeft, 20);
        EXPECT_EQ(b->boxDown, 60);
        world.ship1.shipUpdate = runShipFrame;
        world.ship1.pattern = 0;
        extraBossGuardStep(b);
        EXPECT_EQ(b->noCollision, 0);
    }
}

TEST_F(ExtraBoss, TheFirstFormDiesUnpaidAtItsFirstVolleyFramePastTheLimitAndTheSecondFollows) {
    CMover* b = atVolley(GAME_MODE_ORIGINAL);
    const long long before = scoreValue(runningResult.score);
    bossFightFrames = EXTRA_BOSS_FORM1_LIMIT;
    frame();
    EXPECT_EQ(findExtraBoss(), b);
    EXPECT_EQ(b->onHit, extraBossForm1Destroyed);
    frame();
    CMover* second = findExtraBoss();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->onUpdate, extraBossForm2Update);
    EXPECT_EQ(scoreValue(runningResult.score), before);
    // No stars: the time-out took them.
    int stars = 0;
    for (const CMover& s : world.starItemPool) stars += s.state == MOVER_LIVE;
    EXPECT_EQ(stars, 0);
    // Past the limit in another pattern it lives on.
    reset();
    CMover* diving = atVolley(GAME_MODE_ORIGINAL);
    diving->onUpdate = extraBossDivePattern;
    bossFightFrames = EXTRA_BOSS_FORM1_LIMIT + 100;
    for (int f = 0; f < 5; ++f) frame();
    EXPECT_EQ(diving->onHit, extraBossForm1Destroyed);
    EXPECT_EQ(diving->state, MOVER_LIVE);
}

TEST_F(ExtraBoss, TheTransformationFightsOnTheWordOrRetreatsAfterAContinue) {
    struct Case {
        int continues;
        int wordBefore;
        MoverCallback update;
        int wordAfter;
    };
    // A continue with the word already 2 (from the progress record) fights;
    // the rule is the transformation's, at timer 241.
    const Case cases[] = {{0, 1, extraBossForm2Pattern, 2}, {1, 1, extraBossRetreat, 1}, {1, 2, extraBossForm2Pattern, 2}};
    for (const Case& c : cases) {
        reset();
        playSession.continueCount = c.continues;
        extraBossWord = c.wordBefore;
        CMover* b = transformed(GAME_MODE_BOOST);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->onUpdate, c.update) << c.continues << " " << c.wordBefore;
        EXPECT_EQ(extraBossWord, c.wordAfter);
        const bool fights = c.update == extraBossForm2Pattern;
        EXPECT_EQ(world.screen == stage5ExtraBossSecondFight, fights);
        EXPECT_EQ(liveCount(world.uiTaskPool, updateBossGauge), fights ? 1 : 0);
    }
    // The retreat rises away unpaid and ends the stage.
    reset();
    playSession.continueCount = 1;
    extraBossWord = 1;
    CMover* r = transformed(GAME_MODE_BOOST);
    EXPECT_EQ(r->hp, EXTRA_BOSS_RETREAT_HIT_POINTS);
    const long long before = scoreValue(runningResult.score);
    for (int f = 0; f < 600 && r->state == MOVER_LIVE; ++f) frame();
    EXPECT_NE(r->state, MOVER_LIVE);
    EXPECT_EQ(world.stage.phase, PHASE_STAGE_CLEAR);
    EXPECT_EQ(scoreValue(runningResult.score), before);
}

TEST_F(ExtraBoss, TheFinalPatternComesTheFrameTheBossIsWeakAndItsTimeLimitEndsTheStage) {
    CMover* b = transformed(GAME_MODE_ORIGINAL);
    ASSERT_EQ(b->onUpdate, extraBossForm2Pattern);
    for (int f = 0; f < 3; ++f) frame();
    b->hp = 119999;
    frame();
    EXPECT_EQ(b->onUpdate, extraBossFinalPattern);
    EXPECT_EQ(b->pattern, 0);
    ASSERT_NE(latestBulletCancel, nullptr);
    EXPECT_EQ(latestBulletCancel->pattern, 1);  // one frame
    // The limit: destroyed unpaid, then the death run to the stage clear.
    b->pattern = 7200;
    const long long before = scoreValue(runningResult.score);
    frame();
    EXPECT_EQ(b->onUpdate, extraBossDeathUpdate);
    EXPECT_EQ(world.stage.phase, PHASE_BOSS_DOWN);
    EXPECT_EQ(scoreValue(runningResult.score), before);
    for (int f = 0; f < EXTRA_BOSS_DEATH_FRAMES; ++f) frame();
    EXPECT_EQ(b->state, MOVER_LIVE);
    frame();
    EXPECT_NE(b->state, MOVER_LIVE);
    EXPECT_EQ(world.stage.phase, PHASE_STAGE_CLEAR);
    EXPECT_TRUE(achievementRecords[ACH_DEFEAT_BOSS06].achieved);
}

TEST_F(ExtraBoss, SpreadsAndRingsDrawAndLaunchAsTheirCountsSay) {
    struct Case {
        bool radial;
        GameMode mode;
        int count;
        int draws;
        int missiles;
    };
    // A spread: r(1) for an odd count, r(-30) up to five, r(2) a missile.
    // A ring: r(1) for an odd count, r(-30), then r(2) and r(50) a missile
    // (two missiles each in ORIGINAL).
    const Case cases[] = {{false, GAME_MODE_BOOST, 0, 0, 0},   {false, GAME_MODE_BOOST, 5, 7, 5},
                          {false, GAME_MODE_BOOST, 6, 6, 6},   {false, GAME_MODE_BOOST, 7, 8, 7},
                          {true, GAME_MODE_BOOST, 7, 16, 7},   {true, GAME_MODE_ORIGINAL, 10, 21, 20}};
    for (const Case& c : cases) {
        reset();
        playSession.gameMode = c.mode;
        spawnExtraBossForm2(360, 100);
        CMover* b = findExtraBoss();
        const RandomGenerator before = randomGenerator;
        if (c.radial) fireExtraBossRadial(b, c.count);
        else fireExtraBossMissiles(b, false, c.count);
        EXPECT_EQ(drawsSince(before), c.draws) << c.radial << " " << c.count;
        EXPECT_EQ(liveCount(world.bulletPoolA, updateExtraBossMissile), c.missiles) << c.radial << " " << c.count;
    }
}

TEST_F(ExtraBoss, InterceptorsGoOnlyForClaimedLockOnShotsAndCatchThem) {
    playSession.gameMode = GAME_MODE_ORIGINAL;
    spawnExtraBossForm2(360, 100);
    CMover* b = findExtraBoss();
    CMyShot* near = liveLockShot(360, 110);
    CMyShot* far = liveLockShot(200, 400);
    world.ship1.lockShotsInFlight = 2;
    fireExtraBossMissiles(b, true, 3);
    EXPECT_EQ(near->kind, 1);
    EXPECT_EQ(far->kind, 1);
    EXPECT_EQ(liveCount(world.smallEnemyPool, updateExtraBossInterceptor), 2);
    // Claimed shots are not claimed again: a second answer sends nothing.
    fireExtraBossMissiles(b, true, 2);
    EXPECT_EQ(liveCount(world.smallEnemyPool, updateExtraBossInterceptor), 2);
    // The shot near the boss is caught at once, given back to its ship.
    for (CEnemy& e : world.smallEnemyPool)
        if (e.state == MOVER_LIVE && e.onUpdate == updateExtraBossInterceptor) e.onUpdate(&e);
    EXPECT_NE(near->state, MOVER_LIVE);
    EXPECT_EQ(world.ship1.lockShotsInFlight, 1);
    EXPECT_EQ(liveCount(world.smallEnemyPool, updateExtraBossInterceptor), 1);
}

TEST_F(ExtraBoss, TheLockOnAnswerCountsWhileTheShipCannotBeHitAndFiresAtItsThreshold) {
    playSession.gameMode = GAME_MODE_BOOST;
    spawnExtraBossForm2(360, 100);
    CMover* b = findExtraBoss();
    CMyShip& ship = world.ship1;
    ship.shipType = SHIP_TYPE_I;
    ship.lockReleaseRoutine = fireTypeIVolley;
    ship.fireAction = noShipOperation;
    ship.lastVolleySize = 1;
    liveLockShot(200, 300);
    extraBossCounterTrigger(b);
    EXPECT_EQ(b->workValue, 0);  // nothing started
    ship.fireAction = ship.lockReleaseRoutine;
    extraBossCounterTrigger(b);
    EXPECT_EQ(b->workValue, 2);  // by 2 while locking on
    ship.fireAction = noShipOperation;
    for (int i = 0; i < 3; ++i) extraBossCounterTrigger(b);
    EXPECT_EQ(b->workValue, 5);
    EXPECT_EQ(liveCount(world.smallEnemyPool, updateExtraBossInterceptor), 0);
    extraBossCounterTrigger(b);
    EXPECT_EQ(b->workValue, 0);
    EXPECT_EQ(liveCount(world.smallEnemyPool, updateExtraBossInterceptor), 1);
    ship.fireAction = nullptr;
    ship.lockReleaseRoutine = nullptr;
}

TEST_F(ExtraBoss, TheTurnTowardAPointStepsByTheRateAndLandsOnItWhenCloser) {
    CMover m{};
    m.x = 0;
    m.y = 0;
    m.angle = 1.5707963705062866;  // heading 0: right
    m.angularSpeed = 0.1;
    EXPECT_FALSE(turnTowardTarget(&m, 0, 10));
    EXPECT_NEAR(m.angle - 1.570796327, 0.1, 1e-9);
    m.angularSpeed = 4;
    EXPECT_TRUE(turnTowardTarget(&m, 0, 10));
    EXPECT_NEAR(m.angle, 1.570796327 + 1.5707963267948966, 1e-9);
    // The shorter arc: a point just above turns the heading back through 0.
    m.angle = 1.5707963705062866;
    m.angularSpeed = 0.1;
    EXPECT_FALSE(turnTowardTarget(&m, 10, -10));
    EXPECT_GE(m.angle, 0);
    EXPECT_LT(m.angle, SINGLE_TWO_PI);
    EXPECT_NEAR(m.angle, 1.570796327 - 0.1, 1e-9);
}

}  // namespace
