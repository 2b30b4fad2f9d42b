// The boss framework on a test boss of 760000 hit points with markers at
// 240000 and 530000 damage.
#include "support/stage_fixture.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"

namespace {

// Checks how a boss's gauge, phase markers, time limit and phase-change blast act on one another,
// with the state set by hand and single updates called directly. The gauge and the markers are
// tasks in world.uiTaskPool that watch the boss's hit points and record state. They share
// bossFightFrames, the phase clock that the gauge advances, the time limit reads and the blast
// resets. killScore links the last two: a time-out sets it to 0, and the blast takes 0 to mean
// that time, not damage, ended the phase. Tasks are found by record index, so the order of the
// spawn calls matters.
constexpr int MAX_HP = 760000;

template <class T, int N>
int liveIn(Pool<T, N>& pool) {
    // The comparison adds 0 or 1 for each record, so released records that still wait in the pool
    // are not counted.
    int n = 0;
    for (T& r : pool) n += r.state == MOVER_LIVE;
    return n;
}

template <class T, int N>
T* firstLiveIn(Pool<T, N>& pool) {
    // Returns the lowest live record, which need not be the newest one; the tests call it where a
    // single spawn, or a group sharing one parent, fills the pool.
    for (T& r : pool)
        if (r.state == MOVER_LIVE) return &r;
    return nullptr;
}

// A plain global, because onHit takes a bare function pointer that cannot carry the fixture along.
// It outlives a test, so SetUp has to zero it.
int hits = 0;
void countHit(CMover*) { hits += 1; }

class BossFramework : public StageState {
protected:
    void SetUp() override {
        StageState::SetUp();
        hits = 0;
        boss = &world.middleEnemyPool.records[0];
        initMover(boss, nullptr, 360, 120, 0, 0, 1.570796327, 0, 1.0);
        // Both must be set: markers measure damage as maxHp minus hp, so a boss starting below its
        // maximum would already count as damaged.
        boss->maxHp = boss->hp = MAX_HP;
        boss->onHit = countHit;
        // Doubles as a sentinel. A phase entry replaces onUpdate, so a boss that still holds the
        // no-operation callback has not been switched.
        boss->onUpdate = noOperationCallback;
    }
    // Valid as a way to name a task just after SetUp, when the first spawn takes record 0, the
    // second record 1 and so on. Once tasks end, sparks may reuse their records.
    CMover* liveTask(int i) { return &world.uiTaskPool.records[i]; }
    CMover* boss = nullptr;
};

TEST_F(BossFramework, MarkersStandOnTheGaugeAndSwitchPhasesAtTheirThresholds) {
    ASSERT_EQ(spawnBossGauge(boss), boss);
    // The gauge already holds record 0, so this marker is record 1 and the next is record 2. More
    // damage stands further left: 290000 more moves the marker from x 429 to 287.
    spawnPhaseMarker(boss, 240000, markerToStage3BossPhase2);
    spawnPhaseMarker(boss, 530000, markerToStage3BossPhase3);
    EXPECT_EQ(liveTask(1)->x, 429);
    EXPECT_EQ(liveTask(2)->x, 287);
    EXPECT_EQ(liveTask(1)->y, 39.0);
    struct Step {
        int hp;
        MoverCallback update;
    };
    // A marker fires when hp reaches maxHp minus its damage: 760000 - 240000 = 520000 and 760000 -
    // 530000 = 230000. Each threshold is tried one point above, where nothing changes, and exactly
    // on it.
    const Step steps[] = {
        {600000, noOperationCallback},   {520001, noOperationCallback}, {520000, stage3BossPhase2Entry},
        {230001, stage3BossPhase2Entry}, {230000, stage3BossPhase3Entry},
    };
    for (const Step& s : steps) {
        boss->hp = s.hp;
        updatePool(world.uiTaskPool);
        EXPECT_EQ(boss->onUpdate, s.update) << s.hp;
    }
    // Both markers are gone (their records may hold sparks by now).
    for (const CMover& task : world.uiTaskPool) EXPECT_FALSE(task.state == MOVER_LIVE && task.onUpdate == updatePhaseMarker);
}

TEST_F(BossFramework, NoMaximumMakesNoGaugeAndNoMarker) {
    // With a maximum of 0 there is no scale to place damage on, so both spawns must back out
    // without claiming a task record.
    boss->maxHp = 0;
    EXPECT_EQ(spawnBossGauge(boss), nullptr);
    spawnPhaseMarker(boss, 1000, markerToStage2BossPhase2);
    for (const CMover& task : world.uiTaskPool) EXPECT_EQ(task.state, MOVER_FREE);
}

TEST_F(BossFramework, TheGaugeSparksThirteenTimesSlidesInAndCountsThePhaseClock) {
    spawnBossGauge(boss);
    CMover* gauge = liveTask(0);
    seedRandom(3);
    // drawsSince compares against this copy, so it has to be taken after seeding and before the
    // first update.
    const RandomGenerator before = randomGenerator;
    for (int f = 0; f < 60; ++f) updateBossGauge(gauge);
    EXPECT_EQ(drawsSince(before), 13);
    EXPECT_EQ(gauge->y, 40.0);
    // One update adds one frame to the phase clock. The time-limit tests set this counter by hand
    // instead of running thousands of updates.
    EXPECT_EQ(bossFightFrames, 60);
    EXPECT_EQ(bossGaugeHudShift, 14);
    // The gauge follows its boss's record: the first update after the boss is released releases
    // the gauge too.
    boss->state = MOVER_RELEASED;
    updateBossGauge(gauge);
    EXPECT_EQ(gauge->state, MOVER_RELEASED);
}

TEST_F(BossFramework, TheWarningRunsBeforeTheLimitAndTheTimeOutAfterIt) {
    playSession.gameMode = GAME_MODE_ORIGINAL;
    scoreCounters.levelCounter = 1;
    struct Case {
        int clock;
        int draws;
        int hp;
    };
    // With a limit of 4500, the warning draws 32 numbers at 4381 and 4459 but none at 4380 or
    // 4460, so it spans the frames from 119 to 41 before the limit. The limit itself is exclusive:
    // 4500 changes nothing, 4501 cuts hit points to 300000.
    const Case cases[] = {
        {4380, 0, MAX_HP}, {4381, 32, MAX_HP}, {4459, 32, MAX_HP}, {4460, 0, MAX_HP},
        {4500, 0, MAX_HP}, {4501, 0, 300000},
    };
    for (const Case& c : cases) {
        // The time-out changes hp and killScore, so both are restored for each case; otherwise one
        // case could decide the next.
        boss->hp = MAX_HP;
        boss->age = 300;  // a multiple of 3
        boss->killScore = 5000;
        bossFightFrames = c.clock;
        const RandomGenerator before = randomGenerator;
        bossPatternTimeout(boss, 4500, 300000, 200000, 100000);
        EXPECT_EQ(drawsSince(before), c.draws) << c.clock;
        EXPECT_EQ(boss->hp, c.hp) << c.clock;
        EXPECT_EQ(boss->killScore, c.clock > 4500 ? 0 : 5000) << c.clock;
    }
    // Dropping to a level above 0 ends the phase without calling onHit. Compare the last phase,
    // whose level of 0 calls it once.
    EXPECT_EQ(hits, 0);
}

TEST_F(BossFramework, TimeOutLevelsFollowTheGameMode) {
    for (int mode : {0, 1, 2}) {
        playSession.gameMode = static_cast<GameMode>(mode);
        boss->hp = MAX_HP;
        bossFightFrames = 4501;
        bossPatternTimeout(boss, 4500, 300000, 200000, 100000);
        // The three levels are passed in the order mode 1, mode 0, mode 2, so 300000 belongs to
        // mode 1 and not to mode 0.
        EXPECT_EQ(boss->hp, mode == 1 ? 300000 : mode == 0 ? 200000 : 100000) << mode;
    }
}

TEST_F(BossFramework, ALastPhaseTimingOutDestroysTheBossWithoutPayment) {
    boss->starCount = 12;
    boss->killScore = 90000;
    bossFightFrames = 3001;
    const RandomGenerator before = randomGenerator;
    // Levels of 0 in all modes mark a last phase: there are no hit points to fall back to, so
    // running out of time kills the boss. Stars and score are cleared so that waiting out the
    // clock pays nothing.
    bossPatternTimeout(boss, 3000, 0, 0, 0);
    EXPECT_EQ(drawsSince(before), 0);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(boss->killScore, 0);
    EXPECT_EQ(boss->starCount, 0);
    EXPECT_EQ(boss->hp, 0);
}

TEST_F(BossFramework, ThePhaseBlastResetsTheClockAfterDamageAndAfterATimeOut) {
    // The two scores select the two branches of the blast, 0 for a time-out and 60000 for damage.
    // Both must restart the clock, or the next phase would inherit the 999 frames already spent.
    for (int score : {0, 60000}) {
        boss->killScore = score;
        bossFightFrames = 999;
        bossPhaseChangeBlast(boss);
        EXPECT_EQ(bossFightFrames, 0) << score;
    }
}

// A phase ended by damage opens the next with a 20-frame scoring cancel of
// strength 2 that takes the bullets on screen, those fired during it too.
TEST_F(BossFramework, APhaseEndedByDamageOpensWithABulletCancel) {
    boss->killScore = 60000;
    for (int i = 0; i < 3; ++i) initMover(&world.bulletPoolA.records[i], bullet67Slots, 200 + 50 * i, 300, 0, 2, 0, 0, 1.0);
    bossPhaseChangeBlast(boss);
    EXPECT_EQ(liveIn(world.bulletPoolA), 3) << "no rings; the cancel sweeps from its first update";
    CMover* cancel = firstLiveIn(world.breakControllerPool);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->onUpdate, sweepBulletsToStarsAlt);
    // The controller reuses general mover fields: pattern holds the 20 frames, frictionX the
    // strength and killScore the boss's score.
    EXPECT_EQ(cancel->pattern, 20);
    EXPECT_EQ(cancel->frictionX, 2);
    EXPECT_EQ(cancel->killScore, 60000);
    EXPECT_EQ(enemyState.bulletCancelMax, 2);
    EXPECT_EQ(cancel->x, boss->x);
    int sweeps = 0;
    // The bound of 30 keeps a controller that never releases itself from hanging the test; the
    // count of 21 checked below shows it ended by itself.
    while (cancel->state == MOVER_LIVE && sweeps < 30) {
        // A bullet placed halfway through proves that the sweep looks at the pool again on each
        // update and does not work from a list made at the start.
        if (sweeps == 10) initMover(&world.bulletPoolA.records[0], bullet67Slots, 300, 300, 0, 2, 0, 0, 1.0);
        cancel->onUpdate(cancel);
        EXPECT_EQ(liveIn(world.bulletPoolA), 0) << "sweep " << sweeps;
        sweeps += 1;
    }
    EXPECT_EQ(sweeps, 21) << "20 sweeps, then it goes";
    EXPECT_EQ(enemyState.bulletCancelMax, 0);
    // The controller's record is finished, so the global is cleared to keep it from reaching into
    // a later test.
    latestBulletCancel = nullptr;
}

// A phase ended by the time limit opens with seven full rings of 48, each
// turned 1.5 degrees from the last and one slower, from 12 down to 6.
TEST_F(BossFramework, APhaseEndedByTheTimeLimitOpensWithSevenRings) {
    boss->killScore = 0;
    const int serial = serialCounter;
    bossPhaseChangeBlast(boss);
    EXPECT_EQ(liveIn(world.breakControllerPool), 0);
    std::vector<const CEnemyBullet*> bullets;
    for (const CEnemyBullet& b : world.bulletPoolA)
        if (b.state == MOVER_LIVE && b.serial > serial) bullets.push_back(&b);
    // Serials give the firing order whatever records the bullets landed in, so bullet i of ring k
    // is at 48 * k + i.
    std::sort(bullets.begin(), bullets.end(), [](auto a, auto b) { return a->serial < b->serial; });
    ASSERT_EQ(bullets.size(), 7u * 48u);
    // A full turn divided by 48, using pi rounded to single precision as in the line for the
    // centre. Double-precision pi would shift the outermost bullets' velocity by about 1e-6, far
    // beyond the 1e-9 tolerance.
    constexpr double SPACING = 0.13089969754219055;
    for (int k = 0; k < 7; ++k) {
        // Ring 0 is centred on 0 degrees and ring 6 on 9. Its bullets run from 23.5 spacings below
        // the centre to 23.5 above, so none lies on the centre itself.
        const double centre = 1.5 * k * 3.1415927410125732 / 180;
        for (int i = 0; i < 48; ++i) {
            const CEnemyBullet& b = *bullets[48 * k + i];
            const double angle = centre + (i - 23.5) * SPACING;  // an even fan straddles its centre
            EXPECT_EQ(b.speed, 12 - k) << k << " " << i;
            EXPECT_NEAR(b.vx, std::cos(angle) * (12 - k), 1e-9) << k << " " << i;
            EXPECT_NEAR(b.vy, std::sin(angle) * (12 - k), 1e-9) << k << " " << i;
            EXPECT_EQ(b.x, boss->x);
            EXPECT_EQ(b.y, boss->y);
            EXPECT_EQ(b.images, bullet67Slots);
            EXPECT_EQ(b.scale, 0.0625);
        }
    }
    EXPECT_EQ(liveIn(world.muzzleFlashPool), 7 * 48);
    EXPECT_EQ(firstLiveIn(world.muzzleFlashPool)->parent, boss);
}

TEST_F(BossFramework, BoostCreditsFollowTheBreakTheGaugeAndTheRemainingMarkers) {
    struct Case {
        int phase, stage, breakState;
        double gauge;
        int credit;
    };
    // The credit depends on phase, stage, break state and break gauge together. In the stage-3
    // midboss rows a gauge of 4608 pays 1800 and one of 100 pays 900; with the break off, even a
    // full 4608 pays nothing.
    const Case cases[] = {
        {PHASE_BOSS, 1, BREAK_ON, 4608.0, 2400},      {PHASE_BOSS_DOWN, 5, BREAK_ON, 4608.0, 4800},
        {PHASE_BOSS, 3, BREAK_ON, 4000.0, 1800},      {PHASE_MIDBOSS, 3, BREAK_ON, 4608.0, 1800},
        {PHASE_MIDBOSS, 3, BREAK_ON, 100.0, 900},     {PHASE_BOSS, 3, BREAK_OFF, 4608.0, 0},
    };
    for (const Case& c : cases) {
        // Each case needs an empty task pool, so that the gauge is record 0 again, and a cleared
        // boostPending, since credits add up.
        SetUp();
        world.stage.phase = static_cast<StagePhase>(c.phase);
        stageProgress.stageNumber = c.stage;
        world.ship1.breakState = static_cast<BreakState>(c.breakState);
        breakMeter.breakGauge = c.gauge;
        spawnBossGauge(boss);
        boss->hp = 0;
        updateBossGauge(liveTask(0));
        updateBossGauge(liveTask(0));  // once per gauge
        EXPECT_EQ(scoreCounters.boostPending, c.credit) << c.phase << " " << c.stage;
    }
    // A boss gone while markers remain: each credits and goes, no phase entry.
    SetUp();
    world.ship1.breakState = BREAK_ON;
    breakMeter.breakGauge = 4608.0;
    spawnPhaseMarker(boss, 240000, markerToStage2BossPhase2);
    spawnPhaseMarker(boss, 530000, markerToStage2BossPhase3);
    boss->state = MOVER_RELEASED;
    updatePool(world.uiTaskPool);
    // Two markers at 1800 each.
    EXPECT_EQ(scoreCounters.boostPending, 3600);
    EXPECT_EQ(boss->onUpdate, noOperationCallback);
    for (const CMover& task : world.uiTaskPool) EXPECT_FALSE(task.state == MOVER_LIVE && task.onUpdate == updatePhaseMarker);
}

// A boss with several markers left, killed in one hit: no marker switches the
// dead boss to a phase; each pays its end once, when the record goes.
TEST_F(BossFramework, MarkersOfABossKilledInOneHitEndOnceAndSwitchNoPhase) {
    struct Case {
        const char* name;
        bool recordKept;  // a death sequence keeps the record live at 0 hit points
    };
    for (const Case& c : {Case{"record released", false}, Case{"record kept through its death", true}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        world.ship1.breakState = BREAK_ON;
        breakMeter.breakGauge = 4608.0;
        // The three thresholds lie at 575000, 300000 and 160000 hit points, so a boss at 0 has
        // passed them all at once. A check on damage alone would switch its phase here.
        spawnPhaseMarker(boss, 185000, markerToStage2BossPhase2);
        spawnPhaseMarker(boss, 460000, markerToStage2BossPhase3);
        spawnPhaseMarker(boss, 600000, markerToStage3BossPhase3);
        boss->hp = 0;
        if (!c.recordKept) boss->state = MOVER_RELEASED;
        updatePool(world.uiTaskPool);
        // Zero hit points do not settle the markers while the record is live; the release does, on
        // the next update.
        if (c.recordKept) {
            EXPECT_EQ(scoreCounters.boostPending, 0) << "the markers wait for the record";
            boss->state = MOVER_RELEASED;
            updatePool(world.uiTaskPool);
        }
        EXPECT_EQ(scoreCounters.boostPending, 3 * 1800);
        EXPECT_EQ(boss->onUpdate, noOperationCallback) << "no phase entry on a dead boss";
        int sparks = 0;
        int markers = 0;
        for (const CMover& task : world.uiTaskPool) {
            sparks += task.state == MOVER_LIVE && task.onUpdate == updateGaugeSparkGrow;
            markers += task.state == MOVER_LIVE && task.onUpdate == updatePhaseMarker;
        }
        // Three sparks for each of the three markers, a second sign that each ended exactly once.
        EXPECT_EQ(sparks, 3 * 3);
        EXPECT_EQ(markers, 0);
        updatePool(world.uiTaskPool);
        EXPECT_EQ(scoreCounters.boostPending, 3 * 1800) << "paid once";
    }
}

TEST_F(BossFramework, TheCreditLooksAtTheShipEnemiesAimAt) {
    playSession.joinStates[0] = playSession.joinStates[1] = JOIN_PLAYING;
    world.ship1.breakState = BREAK_ON;
    world.ship2.breakState = BREAK_OFF;
    breakMeter.breakGauge = 4608.0;
    // Both players are in play, and player 2's stock decides which ship is aimed at. With 2 it is
    // ship 1, whose break is on, for 1800; with 3 it is ship 2, whose break is off, for 0.
    for (int stock2 : {2, 3}) {
        scoreCounters.boostPending = 0;
        playSession.playerStock[1] = stock2;
        spawnPhaseMarker(boss, 100, markerToStage2BossPhase2);
        CMover* marker = liveTask(0);
        phaseMarkerDestroyed(marker);
        updatePool(world.uiTaskPool);
        EXPECT_EQ(scoreCounters.boostPending, stock2 == 2 ? 1800 : 0) << stock2;
    }
}

}  // namespace
