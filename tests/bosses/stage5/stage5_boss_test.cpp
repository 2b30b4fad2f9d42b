// The stage-5 boss run through the world update in an otherwise empty
// stage, and its routines called one at a time: the spawn with its
// progress and extra-boss decision and the retry of a full pool, the
// entrance, the phase switches (two in one pass, the time-outs), the
// patterns' edges, the sockets and bits, the bounces and the fountain, and
// the death run with its hand-over.
#include "support/boss_fixture.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "bosses/stage5/stage5.hpp"

namespace {

class Stage5Boss : public BossTest {
protected:
    Stage5Boss() : BossTest({.stageNumber = 5, .stageStartCode = 0, .noStageGroup = true}, {ACH_DEFEAT_BOSS05}) {}
    CMover* spawn(GameMode mode, unsigned char novice = 0) {
        playSession.gameMode = mode;
        playSession.noviceFlag = novice;
        spawnStage5Boss(360, STAGE5_BOSS_START_Y);
        return findStage5Boss();
    }
    // The boss in one of its routines with these hit points, the markers of
    // the thresholds its damage has passed gone, as a fight would leave it.
    CMover* bossIn(GameMode mode, MoverCallback routine, int hp, unsigned char novice = 0) {
        CMover* b = spawn(mode, novice);
        for (CMover& m : world.uiTaskPool)
            if (m.state == MOVER_LIVE && m.onUpdate == updatePhaseMarker && m.maxHp <= STAGE5_BOSS_HIT_POINTS - hp)
                m.release();
        b->hp = hp;
        b->y = 200;  // in the field
        b->onUpdate = routine;
        b->pattern = 0;
        b->noCollision = 0;
        b->brightness = 0;
        world.stage.bossDeathState = 0;
        return b;
    }
    static std::vector<int> markerThresholds() {
        std::vector<int> out;
        for (const CMover& m : world.uiTaskPool)
            if (m.state == MOVER_LIVE && m.onUpdate == updatePhaseMarker) out.push_back(m.maxHp);
        std::sort(out.begin(), out.end());
        return out;
    }
    static int liveArms(const CMover* b) {
        int n = 0;
        for (int i = 0; i < STAGE5_BOSS_SOCKETS; ++i) n += !isStage5BossLinkGone(b->children[i]);
        return n;
    }
    // The laser heads running out.
    static int lasers() {
        int n = 0;
        for (const CMover& r : world.bigBlastPool) n += r.state == MOVER_LIVE;
        return n;
    }
};

TEST_F(Stage5Boss, TheSpawnMakesThirteenMountsAGaugeAndThreeMarkersAndHoldsTheExtraStep) {
    world.stage.phase = PHASE_PLAY;
    CMover* b = spawn(GAME_MODE_ORIGINAL);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->hp, STAGE5_BOSS_HIT_POINTS);
    EXPECT_EQ(b->maxHp, STAGE5_BOSS_HIT_POINTS);
    EXPECT_EQ(b->killScore, STAGE5_BOSS_PHASE1_SCORE);
    EXPECT_EQ(b->lockCapacity, 0);
    EXPECT_EQ(b->noCollision, 1);
    EXPECT_EQ(b->onUpdate, updateStage5BossEntrance);
    EXPECT_EQ(b->onDraw, drawStage5Boss);
    EXPECT_EQ(world.stage.phase, PHASE_BOSS);
    EXPECT_EQ(world.stage.bossDeathState, 1);
    // The mount points take the locks in the body's place: 8 + 8 + 8 on the
    // three large ones, 2 on each of four, none on the last six.
    int mounts = 0;
    int locks = 0;
    for (const CEnemy& m : world.smallEnemyPool)
        if (m.state == MOVER_LIVE && m.onUpdate == mountPointUpdate && m.parent == b) {
            ++mounts;
            locks += m.lockCapacity;
            EXPECT_EQ(m.boxUp, 24);
            EXPECT_EQ(m.boxDown, 24);
        }
    EXPECT_EQ(mounts, 13);
    EXPECT_EQ(locks, 32);
    EXPECT_EQ(markerThresholds(), (std::vector<int>{STAGE5_BOSS_PHASE2_THRESHOLD, STAGE5_BOSS_PHASE3_THRESHOLD,
                                                    STAGE5_BOSS_PHASE4_THRESHOLD}));
    EXPECT_EQ(live(world.uiTaskPool, updateBossGauge), 1);
}

// A full pool makes nothing at all and asks the boss section to try again;
// the retry brings the boss at 360 plus the pans in the first frame a
// record is free, once.
TEST_F(Stage5Boss, AFullPoolDelaysTheBossUntilARecordIsFree) {
    playSession.gameMode = GAME_MODE_ORIGINAL;
    world.stage.phase = PHASE_BOSS;
    for (CEnemy& r : world.bossPool) r.state = MOVER_LIVE;
    spawnStage5Boss(360, STAGE5_BOSS_START_Y);
    for (int f = 0; f < 10; ++f) spawnPendingStage5Boss(world.stage);
    EXPECT_EQ(world.stage.bossSpawnRetry, 1);
    EXPECT_EQ(extraBossWord, 0);
    EXPECT_EQ(stageProgress.stageProgressByMode[GAME_MODE_ORIGINAL], 0);
    EXPECT_EQ(world.stage.bossDeathState, 0);
    for (const CMover& t : world.uiTaskPool) EXPECT_EQ(t.state, MOVER_FREE);
    for (const CEnemy& m : world.smallEnemyPool) EXPECT_EQ(m.state, MOVER_FREE);
    world.stage.panOffsetA = 12;
    world.stage.panOffsetB = -30;
    world.bossPool.records[5].state = MOVER_FREE;
    spawnPendingStage5Boss(world.stage);
    spawnPendingStage5Boss(world.stage);
    EXPECT_EQ(world.stage.bossSpawnRetry, 0);
    CMover* b = &world.bossPool.records[5];
    EXPECT_EQ(b->onUpdate, updateStage5BossEntrance);
    EXPECT_DOUBLE_EQ(b->x, 342);
    EXPECT_EQ(live(world.uiTaskPool, updateBossGauge), 1);  // one boss
    EXPECT_EQ(extraBossWord, 1);
    for (CEnemy& r : world.bossPool) r.state = MOVER_FREE;
}

// The spawn raises the progress of the mode to 9 but for stage-select
// starts and playback, and decides the extra boss: from the stored progress
// for the special starts, else 1 without a continue, else as it was.
TEST_F(Stage5Boss, TheSpawnRaisesTheProgressAndDecidesTheExtraBossWord) {
    struct Case {
        int startCode, continues, stored, wordBefore;
        int replayMode;
        GameMode mode;
        int word, progress;
    };
    const Case cases[] = {
        {0, 0, 3, 0, REPLAY_NONE, GAME_MODE_ORIGINAL, 1, 9},        // a game without a continue
        {0, 1, 3, 0, REPLAY_NONE, GAME_MODE_ORIGINAL, 0, 9},        // one continue: the word as it was
        {0, 1, 3, 2, REPLAY_NONE, GAME_MODE_BOOST, 2, 9},           //   whatever it held
        {0, 0, 12, 0, REPLAY_NONE, GAME_MODE_UNLIMITED, 1, 12},     // progress kept as a maximum
        {0, 0, 3, 0, REPLAY_PLAYBACK, GAME_MODE_ORIGINAL, 1, 3},   // playback: decided, not recorded
        {5, 0, 3, 0, REPLAY_NONE, GAME_MODE_ORIGINAL, 1, 3},        // a stage-select start
        {101, 0, 11, 0, REPLAY_NONE, GAME_MODE_ORIGINAL, 1, 11},    // special starts: by the stored progress
        {101, 0, 12, 0, REPLAY_NONE, GAME_MODE_BOOST, 1, 12},
        {101, 0, 13, 0, REPLAY_NONE, GAME_MODE_ORIGINAL, 2, 13},
        {101, 0, 20, 1, REPLAY_NONE, GAME_MODE_UNLIMITED, 2, 20},
        {101, 0, 9, 0, REPLAY_NONE, GAME_MODE_ORIGINAL, 0, 9},      //   below 11: unchanged
        {101, 0, 13, 0, REPLAY_NONE, GAME_MODE_TIME_ATTACK, 0, 13}, //   nothing in TIME ATTACK
    };
    for (const Case& c : cases) {
        SetUp();
        stageProgress.stageStartCode = c.startCode;
        playSession.continueCount = c.continues;
        stageProgress.stageProgressByMode = {c.stored, c.stored, c.stored};
        extraBossWord = c.wordBefore;
        replaySession.replayMode = c.replayMode;
        ASSERT_NE(spawn(c.mode), nullptr);
        const int shown = c.mode == GAME_MODE_TIME_ATTACK ? GAME_MODE_BOOST : c.mode;
        EXPECT_EQ(extraBossWord, c.word) << "code " << c.startCode << " stored " << c.stored << " mode " << c.mode;
        EXPECT_EQ(stageProgress.stageProgressByMode[shown], c.progress) << "code " << c.startCode << " mode " << c.mode;
        replaySession.replayMode = REPLAY_NONE;
    }
}

// The entrance: a step of brightness every 60 frames (39 after age 2280),
// two a frame from 2300, the fight at full brightness in the frame of age
// 2407; carried by the scroll, out of collision and without the boss pool
// in the extra update passes until then. Phase 1's limit counts from the
// spawn: 5093 frames of it are left.
TEST_F(Stage5Boss, TheEntranceBrightensFor2407FramesCarriedByTheScrollAndPhase1Has5093Left) {
    CMover* b = spawn(GAME_MODE_ORIGINAL);
    world.stage.scrollSpeed = -0.1;
    int frames = 0;
    double lastY = b->y;
    while (b->onUpdate == updateStage5BossEntrance && frames < 3000) {
        frame();
        ++frames;
        if (b->onUpdate != updateStage5BossEntrance) break;
        EXPECT_DOUBLE_EQ(b->y, lastY - 0.1) << frames;
        lastY = b->y;
        EXPECT_EQ(b->noCollision, 1);
        EXPECT_EQ(world.stage.bossDeathState, 1);
        if (b->age == 2300) EXPECT_EQ(b->brightness, 39);
    }
    EXPECT_EQ(frames, STAGE5_BOSS_ENTRANCE_FRAMES + 1);
    EXPECT_EQ(b->onUpdate, stage5BossPattern1A);
    EXPECT_EQ(b->pattern, 0);
    EXPECT_EQ(b->brightness, 255);
    EXPECT_EQ(b->noCollision, 0);
    EXPECT_EQ(world.stage.bossDeathState, 0);
    EXPECT_EQ(live(world.glowPool, updateFollowerSprite), 1);
    // Untouched, phase 1 ends by its time limit, 7500 frames from the spawn:
    // 5093 frames run at full hit points, the next forces them down.
    int full = 0;
    for (; full < 6000; ++full) {
        frame();
        if (b->hp != STAGE5_BOSS_HIT_POINTS) break;
    }
    EXPECT_EQ(full, STAGE5_BOSS_PHASE1_LIMIT - STAGE5_BOSS_ENTRANCE_FRAMES);
    EXPECT_EQ(b->hp, 990000);
    frame();
    EXPECT_EQ(b->onUpdate, stage5BossShellBurst);
}

// Damage past a marker opens the next phase and pays the one behind; a hit
// past two markers in one pass runs only the later entry: the skipped
// shell burst leaves the shell drawn, no top mount point, and the phase-2
// score is never paid.
TEST_F(Stage5Boss, TwoThresholdsInOnePassGoStraightToTheLaterPhase) {
    struct Case {
        int hp;
        MoverCallback opening;
        int mounts;
        MoverCallback draw;
        int scoreAfter;
    };
    for (const Case& c : {Case{990000, stage5BossShellBurst, 14, drawStage5Boss, STAGE5_BOSS_PHASE2_SCORE},
                          Case{500000, stage5BossPhase3Opening, 13, drawStage5Boss, STAGE5_BOSS_PHASE3_SCORE},
                          Case{100000, stage5BossPhase4Opening, 13, drawStage5Boss, STAGE5_BOSS_PHASE4_SCORE}}) {
        SetUp();
        CMover* b = bossIn(GAME_MODE_ORIGINAL, stage5BossPattern1A, STAGE5_BOSS_HIT_POINTS);
        scoreCounters.levelCounter = 1;
        const long long before = score();
        const int kills = scoreCounters.killCount;
        b->hp = c.hp;  // one hit
        frame();
        frame();
        EXPECT_EQ(b->onUpdate, c.opening) << c.hp;
        EXPECT_EQ(b->killScore, c.scoreAfter) << c.hp;
        // The score paid is phase 1's, once.
        EXPECT_EQ(score() - before, STAGE5_BOSS_PHASE1_SCORE) << c.hp;
        EXPECT_EQ(scoreCounters.killCount - kills, 1) << c.hp;
        EXPECT_EQ(live(world.smallEnemyPool, mountPointUpdate), c.mounts) << c.hp;
        EXPECT_EQ(b->onDraw, c.draw) << c.hp;
    }
}

// A phase that times out enters the next with the hit points of its level
// and no score, and the blast rings of a time-out instead of a cancel.
TEST_F(Stage5Boss, APhase1TimeOutEntersPhase2At990000UnpaidWithTheTimeOutBlast) {
    CMover* b = bossIn(GAME_MODE_ORIGINAL, stage5BossPattern1A, STAGE5_BOSS_HIT_POINTS);
    const long long before = score();
    scoreCounters.levelCounter = 10;
    bossFightFrames = STAGE5_BOSS_PHASE1_LIMIT + 1;
    b->pattern = 200;  // between the fans
    frame();  // past the limit: the level cut, the hit points down, the marker
    EXPECT_LT(scoreCounters.levelCounter, 10);
    EXPECT_EQ(b->killScore, 0);
    frame();  // the entry
    EXPECT_EQ(b->onUpdate, stage5BossShellBurst);
    EXPECT_EQ(b->hp, 990000);
    EXPECT_EQ(b->killScore, STAGE5_BOSS_PHASE2_SCORE);
    EXPECT_EQ(score(), before);
    EXPECT_EQ(bullets(bullet67Slots), 7 * 48);
    EXPECT_EQ(bossFightFrames, 1);
}

// Phase 4's limit is 5000 frames without a warning (no sparks drawn in
// the frames before it): the boss is destroyed at once, unpaid, and dies
// as ever.
TEST_F(Stage5Boss, Phase4EndsSilentlyAfter5000FramesUnpaid) {
    int draws[2] = {};
    for (int run = 0; run < 2; ++run) {
        SetUp();
        CMover* b = bossIn(GAME_MODE_ORIGINAL, stage5BossPattern4, 200000);
        b->images = main0402Slots;
        b->y = 100;
        bossFightFrames = run == 0 ? 100 : STAGE5_BOSS_PHASE4_LIMIT - 110;
        const RandomGenerator before = randomGenerator;
        for (int f = 0; f < 80; ++f) stage5BossPattern4(b);
        draws[run] = drawsSince(before);
    }
    EXPECT_GT(draws[0], 0);
    EXPECT_EQ(draws[1], draws[0]);
    CMover* b = findStage5Boss();
    const long long before = score();
    while (b->onUpdate == stage5BossPattern4 && bossFightFrames < STAGE5_BOSS_PHASE4_LIMIT + 10) frame();
    EXPECT_EQ(b->onUpdate, stage5BossDeathUpdate);
    EXPECT_EQ(b->hp, 0);
    EXPECT_EQ(score(), before);
    EXPECT_EQ(world.stage.phase, PHASE_BOSS_DOWN);
}

// Pattern 1A's centre fans grow with t, 18 bullets at t 50 to 33 at 500 in
// ORIGINAL; the flank volleys (16 bullets) come every 8 frames until 449.
TEST_F(Stage5Boss, Pattern1AFansGrowFrom18To33AndTheFlanksStopAfter449) {
    struct Case {
        int t, bullets;
    };
    for (const Case& c : {Case{48, 16}, Case{50, 18}, Case{51, 0}, Case{440, 16}, Case{448, 16}, Case{450, 32},
                          Case{456, 0}, Case{500, 33}}) {
        SetUp();
        CMover* b = bossIn(GAME_MODE_ORIGINAL, stage5BossPattern1A, STAGE5_BOSS_HIT_POINTS);
        b->pattern = c.t - 1;
        stage5BossPattern1A(b);
        EXPECT_EQ(bullets(), c.bullets) << c.t;
    }
    // t 500 hands over to 1B.
    SetUp();
    CMover* b = bossIn(GAME_MODE_ORIGINAL, stage5BossPattern1A, STAGE5_BOSS_HIT_POINTS);
    b->pattern = 499;
    stage5BossPattern1A(b);
    EXPECT_EQ(b->onUpdate, stage5BossPattern1B);
    EXPECT_EQ(b->pattern, 0);
}

// Pattern 1B charges for 100 frames: no bullet, no laser and no time-out
// however late it is; the red laser starts at 120 and the time-out waits
// for t 101.
TEST_F(Stage5Boss, Pattern1BFiresNothingFor100FramesThenTheLaserAt120) {
    for (GameMode mode : {GAME_MODE_BOOST, GAME_MODE_ORIGINAL, GAME_MODE_UNLIMITED}) {
        SetUp();
        CMover* b = bossIn(mode, stage5BossPattern1B, STAGE5_BOSS_HIT_POINTS);
        bossFightFrames = STAGE5_BOSS_PHASE1_LIMIT + 10;
        for (int t = 1; t <= 100; ++t) stage5BossPattern1B(b);
        EXPECT_EQ(bullets(), 0) << mode;
        EXPECT_EQ(lasers(), 0) << mode;
        EXPECT_EQ(b->hp, STAGE5_BOSS_HIT_POINTS) << mode;
        stage5BossPattern1B(b);
        EXPECT_EQ(b->hp, 990000) << mode;
        b->hp = STAGE5_BOSS_HIT_POINTS;
        bossFightFrames = 0;
        while (b->pattern < 119) stage5BossPattern1B(b);
        EXPECT_EQ(lasers(), 0) << mode;
        stage5BossPattern1B(b);
        EXPECT_EQ(lasers(), 1) << mode;
    }
}

// 2A's scroll saw: +0.004 a frame from whatever phase 1 left, back to 0.5
// above 1.0; 2B and the rest leave the scroll as it is.
TEST_F(Stage5Boss, Pattern2ASawsTheScrollFrom05To10) {
    CMover* b = bossIn(GAME_MODE_TIME_ATTACK, stage5BossPattern2A, 800000);
    world.stage.scrollSpeed = -0.1;
    stage5BossPattern2A(b);
    EXPECT_DOUBLE_EQ(world.stage.scrollSpeed, -0.096);
    int resets = 0;
    int since = 0;
    std::vector<int> cycles;
    double last = world.stage.scrollSpeed;
    for (int f = 0; f < 700; ++f) {
        stage5BossPattern2A(b);
        b->pattern = 1;  // 2A throughout
        const double s = world.stage.scrollSpeed;
        ++since;
        if (s < last) {
            EXPECT_DOUBLE_EQ(s, 0.5);
            if (resets++ > 0) cycles.push_back(since);
            since = 0;
        }
        EXPECT_LE(s, 1.0);
        last = s;
    }
    ASSERT_GE(cycles.size(), 3u);
    for (int n : cycles) EXPECT_NEAR(n, 125, 1);
    for (MoverCallback r : {stage5BossPattern2B, stage5BossPattern2Rest}) {
        b->onUpdate = r;
        b->pattern = 1;
        world.stage.scrollSpeed = 0.7;
        r(b);
        EXPECT_DOUBLE_EQ(world.stage.scrollSpeed, 0.7);
    }
}

// BOOST's 2A rings under the ARCADE rules: 8-way from each muzzle at t mod
// 45 = 36, 39 and 42, starting at 1.0 and speeding up 3 % a frame.
TEST_F(Stage5Boss, TheBoostRingsAccelerate3PercentAFrame) {
    CMover* b = bossIn(GAME_MODE_BOOST, stage5BossPattern2A, 800000);
    b->pattern = 35;
    stage5BossPattern2A(b);
    ASSERT_EQ(bullets(bullet10RSlots), 16);
    CEnemyBullet* ring = nullptr;
    for (CEnemyBullet& r : world.bulletPoolA)
        if (r.state == MOVER_LIVE && r.images == bullet10RSlots) ring = &r;
    ASSERT_NE(ring, nullptr);
    for (int f = 0; f < 8; ++f) ring->onUpdate(ring);
    const double before = std::hypot(ring->vx, ring->vy);
    ring->onUpdate(ring);
    EXPECT_NEAR(std::hypot(ring->vx, ring->vy), before * 1.03, 1e-12);
    markBulletsFree();
    b->pattern = 36;
    stage5BossPattern2A(b);
    EXPECT_EQ(bullets(bullet10RSlots), 0);  // t 37
    playSession.noviceFlag = 1;
    b->pattern = 38;
    stage5BossPattern2A(b);
    EXPECT_EQ(bullets(bullet10RSlots), 0);  // not under the NOVICE rules
}

// The sockets grow their arms at t 20 and 220 of the 251-frame cycle; a
// socket whose bit is shot down at t 21..199 fires and is back at 220, one
// emptied at 221..251 or 0..19 is back at the next 20.
TEST_F(Stage5Boss, SocketsRegrowTheirArmsByTheCycleWindows) {
    struct Case {
        int killAt;   // the counter when the bit is shot down
        int backAt;   // the counter when its arm is back
        int cycles;   // the wraps of the counter in between
    };
    for (const Case& c : {Case{50, 220, 0}, Case{199, 220, 0}, Case{230, 20, 1}, Case{10, 20, 0}}) {
        SetUp();
        CMover* b = bossIn(GAME_MODE_TIME_ATTACK, stage5BossPattern3, 400000);
        int wraps = 0;
        auto step = [&] {
            frame();
            if (b->pattern == 0) ++wraps;
        };
        while (b->pattern != 20) step();
        ASSERT_EQ(liveArms(b), STAGE5_BOSS_SOCKETS);
        if (c.killAt < 20) {
            while (b->pattern != 0) step();
            while (b->pattern != c.killAt) step();
        } else {
            while (b->pattern != c.killAt) step();
        }
        wraps = 0;
        CMover* arm = b->children[3];
        CMover* bit = arm->children[0];
        damageMover(bit, STAGE5_BOSS_BIT_HIT_POINTS, 0, 0);
        EXPECT_EQ(arm->state, MOVER_RELEASED) << c.killAt;
        int guard = 0;
        while (isStage5BossLinkGone(b->children[3]) && guard++ < 600) step();
        EXPECT_EQ(b->pattern, c.backAt) << c.killAt;
        EXPECT_EQ(wraps, c.cycles) << c.killAt;
        EXPECT_EQ(liveArms(b), STAGE5_BOSS_SOCKETS) << c.killAt;
    }
}

// An empty socket fires: ORIGINAL under the ARCADE rules one aimed shot
// when t mod 30 is twice its number; nothing under the NOVICE rules.
TEST_F(Stage5Boss, EmptySocketsFireByTheirNumber) {
    for (unsigned char novice : {0, 1}) {
        SetUp();
        CMover* b = bossIn(GAME_MODE_ORIGINAL, stage5BossPattern3, 400000, novice);
        b->pattern = 30;  // no arm has grown yet
        std::vector<int> shots;
        for (int t = 31; t < 61; ++t) {
            markBulletsFree();
            stage5BossPattern3(b);
            if (bullets(bullet43Slots) > 0) shots.push_back(t % 30);
            EXPECT_LE(bullets(bullet43Slots), 1);
        }
        if (novice) EXPECT_TRUE(shots.empty());
        else EXPECT_EQ(shots, (std::vector<int>{2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 0}));
    }
}

// Every bit shot down takes 600 hit points from the core (3000 under the
// NOVICE rules) besides the ships' damage, which can carry the core past
// the phase-4 threshold.
TEST_F(Stage5Boss, ABitKillCostsTheCoreAndCanOpenPhase4) {
    struct Case {
        unsigned char novice;
        int cost;
    };
    for (const Case& c : {Case{0, 600}, Case{1, 3000}}) {
        SetUp();
        const int start = STAGE5_BOSS_HIT_POINTS - STAGE5_BOSS_PHASE4_THRESHOLD + c.cost / 2;
        CMover* b = bossIn(GAME_MODE_TIME_ATTACK, stage5BossPattern3, start, c.novice);
        while (b->pattern != 20) frame();
        CMover* bit = b->children[0]->children[0];
        const long long before = score();
        damageMover(bit, STAGE5_BOSS_BIT_HIT_POINTS, 0, 0);
        EXPECT_EQ(b->hp, start - c.cost) << int(c.novice);
        EXPECT_GT(score(), before);
        frame();
        frame();
        EXPECT_EQ(b->onUpdate, stage5BossPhase4Opening) << int(c.novice);
        // The bits see the body leave pattern 3 and go, their arms after them.
        for (int f = 0; f < 70; ++f) frame();
        EXPECT_EQ(live(world.smallEnemyPool, updateStage5BossBit), 0);
        EXPECT_EQ(live(world.smallEnemyPool, updateStage5BossArm), 0);
    }
}

// The phase-4 entry ends the arms its links hold (their records live);
// a link whose record has gone since, even one a bit held and left, is
// passed over: no second payment, no second cost to the core.
TEST_F(Stage5Boss, ThePhase4EntryEndsTheLiveArmsAndPassesOverSpentRecords) {
    CMover* b = bossIn(GAME_MODE_ORIGINAL, stage5BossPattern3, 300000);
    b->killScore = STAGE5_BOSS_PHASE3_SCORE;
    while (b->pattern != 20) frame();
    CMover* arm = b->children[2];
    CMover* bit = arm->children[0];
    damageMover(bit, STAGE5_BOSS_BIT_HIT_POINTS, 0, 0);
    frame();
    ASSERT_NE(bit->state, MOVER_LIVE);
    // The socket's link left on the bit's spent record.
    b->children[2] = bit;
    const long long before = score();
    const int kills = scoreCounters.killCount;
    b->hp = STAGE5_BOSS_HIT_POINTS - STAGE5_BOSS_PHASE4_THRESHOLD;
    frame();
    frame();
    ASSERT_EQ(b->onUpdate, stage5BossPhase4Opening);
    EXPECT_EQ(b->hp, STAGE5_BOSS_HIT_POINTS - STAGE5_BOSS_PHASE4_THRESHOLD);
    EXPECT_EQ(scoreCounters.killCount - kills, 1);  // the phase only
    EXPECT_EQ(score() - before, STAGE5_BOSS_PHASE3_SCORE);
    for (int i = 0; i < STAGE5_BOSS_SOCKETS; ++i)
        if (i != 2) EXPECT_EQ(b->children[i]->hp, 0) << i;
}

// A bounce always heads for the side of the target ship, up at 14 to 17.9
// pixels a frame (2.5 to 4.5 more below 50000 hit points).
TEST_F(Stage5Boss, BouncesHeadForTheTargetShipsSide) {
    struct Case {
        double shipX;
        int hp;
        double vxLow, vxHigh, vyLow, vyHigh;
    };
    for (const Case& c : {Case{200, 200000, -1.1, -0.8, -17.9, -14.0}, Case{520, 200000, 0.8, 1.2, -17.9, -14.0},
                          Case{200, 40000, -1.1, -0.8, -22.4, -16.5}, Case{520, 40000, 0.8, 1.2, -22.4, -16.5}}) {
        for (int seed : {1, 2, 3, 4, 5}) {
            SetUp();
            seedRandom(seed);
            CMover* b = bossIn(GAME_MODE_TIME_ATTACK, stage5BossPattern4, c.hp);
            b->images = main0402Slots;
            b->x = 360;
            b->y = 379;
            b->vy = 2;
            world.ship1.x = c.shipX;
            stage5BossPattern4(b);
            EXPECT_GE(b->vx, c.vxLow - 1e-9) << c.shipX;
            EXPECT_LE(b->vx, c.vxHigh + 1e-9) << c.shipX;
            EXPECT_GE(b->vy, c.vyLow - 1e-9) << c.hp;
            EXPECT_LE(b->vy, c.vyHigh + 1e-9) << c.hp;
        }
    }
}

// UNLIMITED's bounce throws 64 fans of three and 64 of two from the
// 512-record pool: 320 bullets when it is empty, what room is left when
// not; each fan draws its five numbers either way.
TEST_F(Stage5Boss, TheFountainFillsWhatThePoolHas) {
    struct Case {
        int taken, made;
    };
    int draws = -1;
    for (const Case& c : {Case{0, 320}, Case{300, 212}, Case{512, 0}}) {
        SetUp();
        CMover* b = bossIn(GAME_MODE_UNLIMITED, stage5BossPattern4, 200000);
        b->images = main0402Slots;
        b->y = 379;
        b->vy = 2;
        for (int i = 0; i < c.taken; ++i) world.bulletPoolA.records[i].state = MOVER_LIVE;
        const RandomGenerator before = randomGenerator;
        stage5BossPattern4(b);
        EXPECT_EQ(bullets(bullet18Slots), c.made) << c.taken;
        const int n = drawsSince(before);
        if (draws < 0) draws = n;
        EXPECT_EQ(n, draws) << c.taken;
        EXPECT_GE(n, 128 * 5 + 2);
        markBulletsFree();
    }
}

// Destroyed, the core burns 510 frames in slow motion, the scroll speeding
// up 1 % a frame to 10; at the end the scroll stops at 0.2 from position 0
// and the boss hands over: with the extra-boss word to a wreck without the
// stage end and the extra boss (the stage back in play), without it to the
// stage clear. The extra boss's images are preloaded while a player is in
// the game and they are not the current group already.
TEST_F(Stage5Boss, TheDeathRunHandsOverToTheExtraBossOrTheStageClear) {
    struct Case {
        int word;
        IntPair joins;
        int groupBefore;
        int groupAfter;  // at the destruction
        StagePhase phase;
        bool wreck;
    };
    const Case cases[] = {
        {1, {JOIN_PLAYING, JOIN_OUT}, -1, 6, PHASE_PLAY, true},
        {2, {JOIN_GAME_OVER, JOIN_PLAYING}, -1, 6, PHASE_PLAY, true},
        {1, {JOIN_GAME_OVER, JOIN_OUT}, -1, -1, PHASE_PLAY, true},       // nobody left: no preload
        {1, {JOIN_OUT, JOIN_GAME_OVER}, -1, -1, PHASE_PLAY, true},
        {1, {JOIN_PLAYING, JOIN_OUT}, 6, 6, PHASE_PLAY, true},          // already the current group
        {0, {JOIN_PLAYING, JOIN_OUT}, -1, -1, PHASE_STAGE_CLEAR, false},
        {0, {JOIN_GAME_OVER, JOIN_OUT}, -1, -1, PHASE_STAGE_CLEAR, false},
    };
    for (const Case& c : cases) {
        SetUp();
        CMover* b = bossIn(GAME_MODE_ORIGINAL, stage5BossPattern4, 1000);
        b->images = main0402Slots;
        b->y = 200;
        extraBossWord = c.word;
        playSession.joinStates = c.joins;
        currentStageAssetGroup = c.groupBefore;
        world.stage.scrollSpeed = 0.5;
        world.stage.scroll = 3800;
        damageMover(b, 2000, 0, 0);
        ASSERT_EQ(b->onUpdate, stage5BossDeathUpdate);
        EXPECT_EQ(b->onDraw, drawRedTint);
        EXPECT_EQ(world.stage.phase, PHASE_BOSS_DOWN);
        EXPECT_EQ(world.stage.bossDeathState, 2);
        EXPECT_EQ(currentStageAssetGroup, c.groupAfter) << c.word << " " << c.joins[0] << c.joins[1];
        const long long paid = score();
        stage5BossDestroyed(b);  // reported again: nothing more
        EXPECT_EQ(score(), paid);
        int f = 0;
        while (b->state == MOVER_LIVE && f < 600) {
            frame();
            ++f;
            if (b->state == MOVER_LIVE) {
                EXPECT_EQ(slowMotion.slowMotionActive, 1);
                EXPECT_LE(world.stage.scrollSpeed, 10.0);
            }
        }
        EXPECT_EQ(f, STAGE5_BOSS_DEATH_FRAMES + 1) << c.word;
        EXPECT_DOUBLE_EQ(world.stage.scrollSpeed, 0.2);
        EXPECT_LT(world.stage.scroll, 1.0);
        EXPECT_EQ(world.stage.phase, c.phase) << c.word;
        EXPECT_EQ(world.stage.bossDeathState, 0);
        EXPECT_TRUE(achievementRecords[ACH_DEFEAT_BOSS05].achieved);
        int hubs = 0;
        for (const CMover& w : world.wreckPool) hubs += w.state == MOVER_LIVE && w.onUpdate == updateBossWreck;
        EXPECT_EQ(hubs, c.wreck ? 1 : 0) << c.word;
        for (const CMover& w : world.wreckPool)
            if (w.state == MOVER_LIVE && w.onUpdate == updateBossWreck) EXPECT_EQ(w.kind, 0);
        EXPECT_EQ(live(world.smallEnemyPool, mountPointUpdate), 0);
    }
}

// The scroll speeds up by 1 % a frame while the core dies, up to 10.
TEST_F(Stage5Boss, TheDeathRunSpeedsTheScrollUpToTen) {
    CMover* b = bossIn(GAME_MODE_ORIGINAL, stage5BossPattern4, 1000);
    world.stage.scrollSpeed = 2.0;
    damageMover(b, 2000, 0, 0);
    frame();
    EXPECT_DOUBLE_EQ(world.stage.scrollSpeed, 2.0 * 1.01);
    for (int f = 0; f < 300; ++f) frame();
    EXPECT_DOUBLE_EQ(world.stage.scrollSpeed, 10.0);
}

}  // namespace
