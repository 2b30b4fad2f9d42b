// The stage-2 boss run through the world update in an otherwise empty
// stage, and its routines called one at a time: the spawn and its retry,
// the approach, the phase switches and time-outs, the losses, the body's
// bullets, the fists' hand-overs, chains left short by a full pool, the
// searchlights, the death run and the stage-5 encore.
#include "support/boss_fixture.hpp"

#include <algorithm>
#include <vector>

namespace {

class Stage2Boss : public BossTest {
protected:
    Stage2Boss() : BossTest({.stageNumber = 2}, {ACH_BOSS02_PARTS, ACH_DEFEAT_BOSS02}) {}
    CMover* spawn(GameMode mode, unsigned char novice = 0) {
        playSession.gameMode = mode;
        playSession.noviceFlag = novice;
        EXPECT_TRUE(spawnStage2Boss(STAGE2_BOSS_START_X, STAGE2_BOSS_START_Y));
        for (CEnemy& r : world.bossPool)
            if (r.state == MOVER_LIVE && r.images == bossMainSlots) return &r;
        return nullptr;
    }
    // The body from its spawn to the first frame of phase 1, its arms
    // unfolded; the frames of its approach in `approach`.
    CMover* fightReady(GameMode mode, int* approach = nullptr) {
        CMover* b = spawn(mode);
        int frames = 0;
        for (int f = 0; f < 3000 && b->onUpdate != stage2BossHover; ++f) {
            frames += b->onUpdate == stage2BossApproach;
            frame();
        }
        EXPECT_EQ(b->onUpdate, stage2BossHover);
        if (approach != nullptr) *approach = frames;
        return b;
    }
    static int count(MoverCallback onHit) {
        int n = 0;
        for (const CEnemy& r : world.smallEnemyPool) n += r.state == MOVER_LIVE && r.onHit == onHit;
        return n;
    }
    static std::vector<CMover*> all(MoverCallback onHit) {
        std::vector<CMover*> out;
        for (CEnemy& r : world.smallEnemyPool)
            if (r.state == MOVER_LIVE && r.onHit == onHit) out.push_back(&r);
        return out;
    }
    static std::vector<CMover*> fists(int fistClass) {
        std::vector<CMover*> out;
        for (CMover* f : all(stage2BossFistDestroyed))
            if (f->workB == fistClass) out.push_back(f);
        return out;
    }
};

TEST_F(Stage2Boss, TheSpawnMakesSixArmsMountsAGaugeAndTwoMarkersByMode) {
    struct Case {
        GameMode mode;
        int hp, toPhase2, toPhase3;
    };
    for (const Case& c : {Case{GAME_MODE_BOOST, 670000, 185000, 460000}, Case{GAME_MODE_ORIGINAL, 760000, 240000, 530000},
                          Case{GAME_MODE_UNLIMITED, 800000, 250000, 550000}}) {
        SetUp();
        stage2BossArmLosses = {1, 2, 3, 4, 1, 2};  // left from an earlier fight
        CMover* b = spawn(c.mode);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->hp, c.hp) << c.mode;
        EXPECT_EQ(b->maxHp, c.hp) << c.mode;
        EXPECT_EQ(b->onUpdate, stage2BossRise) << c.mode;
        EXPECT_EQ(b->noCollision, 1) << c.mode;
        EXPECT_EQ(count(stage2BossArmRootDestroyed), STAGE2_BOSS_ARMS) << c.mode;
        EXPECT_EQ(live(world.largeEnemyPool, mountPointUpdate), 6) << c.mode;
        std::vector<int> thresholds;
        for (const CMover& m : world.uiTaskPool)
            if (m.state == MOVER_LIVE && m.onUpdate == updatePhaseMarker) thresholds.push_back(m.maxHp);
        std::sort(thresholds.begin(), thresholds.end());
        EXPECT_EQ(thresholds, (std::vector<int>{c.toPhase2, c.toPhase3})) << c.mode;
        EXPECT_EQ(stage2BossLossTotal(), 0) << c.mode;
    }
    // The encore: weaker, without gauge or markers, straight into its approach.
    SetUp();
    stageProgress.stageNumber = 5;
    CMover* e = spawn(GAME_MODE_BOOST, 1);
    EXPECT_EQ(e->hp, 80000);
    EXPECT_EQ(e->killScore, STAGE2_BOSS_ENCORE_SCORE);
    EXPECT_EQ(e->onUpdate, stage2BossApproach);
    EXPECT_EQ(e->brightness, 220);
    EXPECT_EQ(live(world.uiTaskPool, updatePhaseMarker), 0);
    EXPECT_EQ(stage2BossEncoreHitPoints(GAME_MODE_ORIGINAL, false), 165000);
}

// A full pool makes nothing; the stage script asks again every frame and
// the boss comes in the first frame a record is free, once.
TEST_F(Stage2Boss, AFullPoolDelaysTheBossUntilARecordIsFree) {
    playSession.gameMode = GAME_MODE_ORIGINAL;
    for (CEnemy& r : world.bossPool) r.state = MOVER_LIVE;
    world.stage.bossSpawnRetry = 1;
    for (int f = 0; f < 10; ++f) spawnPendingStage2Boss(world.stage);
    EXPECT_EQ(world.stage.bossSpawnRetry, 1);
    EXPECT_EQ(count(stage2BossArmRootDestroyed), 0);
    for (const CMover& t : world.uiTaskPool) EXPECT_EQ(t.state, MOVER_FREE);
    world.bossPool.records[3].state = MOVER_FREE;
    spawnPendingStage2Boss(world.stage);
    spawnPendingStage2Boss(world.stage);
    EXPECT_EQ(world.stage.bossSpawnRetry, 0);
    EXPECT_EQ(world.bossPool.records[3].onUpdate, stage2BossRise);
    EXPECT_EQ(count(stage2BossArmRootDestroyed), STAGE2_BOSS_ARMS);  // one boss
    for (CEnemy& r : world.bossPool) r.state = MOVER_FREE;
}

// The approach reverses the scroll: -1.0, -0.5, -0.1 at counters 70, 90
// and 110, then x 1.005 a frame, which passes -1.0 at counter 572. Left to
// itself it lasts 573 frames, 750 in BOOST; when the fists' wall impacts
// (x 0.65 each) keep the speed above -1.0 it ends at counter 659 all the
// same (in BOOST at 1200, past the speed's crossing).
TEST_F(Stage2Boss, TheApproachLasts573FramesOr750InBoostAndEndsAt659WhileTheScrollLagsBehind) {
    struct Case {
        GameMode mode;
        bool withArms;
        int frames;
    };
    for (const Case& c : {Case{GAME_MODE_BOOST, false, 750}, Case{GAME_MODE_ORIGINAL, false, 573},
                          Case{GAME_MODE_UNLIMITED, false, 573}, Case{GAME_MODE_BOOST, true, 750},
                          Case{GAME_MODE_ORIGINAL, true, 659}, Case{GAME_MODE_UNLIMITED, true, 659}}) {
        SetUp();
        int approach = 0;
        if (c.withArms) {
            fightReady(c.mode, &approach);
        } else {
            // The body's routine alone: nothing else touches the scroll.
            CMover* b = spawn(c.mode);
            b->onUpdate = stage2BossApproach;
            b->pattern = 0;
            world.stage.scrollSpeed = 0.5;
            while (b->onUpdate == stage2BossApproach && approach < 2000) {
                stage2BossApproach(b);
                ++approach;
            }
            EXPECT_LE(world.stage.scrollSpeed, -1.0) << c.mode;
        }
        EXPECT_EQ(approach, c.frames) << c.mode << " arms " << c.withArms;
    }
}

// The approach unfolds the arms root by root: six closed chains of a root,
// three joints and a fist, the body open to shots.
TEST_F(Stage2Boss, TheApproachUnfoldsEveryArmIntoAClosedChain) {
    for (GameMode mode : {GAME_MODE_BOOST, GAME_MODE_ORIGINAL, GAME_MODE_UNLIMITED}) {
        SetUp();
        CMover* b = fightReady(mode);
        EXPECT_EQ(b->noCollision, 0) << mode;
        EXPECT_EQ(b->onDraw, drawStage2Boss) << mode;
        EXPECT_EQ(count(stage2BossArmSegmentDestroyed), 3 * STAGE2_BOSS_ARMS) << mode;
        for (int fistClass : {0, 30, 60}) {
            EXPECT_EQ(countStage2BossFists(b, fistClass, 1), 1) << mode << " class " << fistClass;
            EXPECT_EQ(countStage2BossFists(b, fistClass, 0), 1) << mode << " class " << fistClass;
        }
        // Every chain closed: root, three joints, fist.
        for (CMover* root : all(stage2BossArmRootDestroyed)) {
            CMover* s = root;
            int joints = 0;
            while (s->link != nullptr && s->link->onHit == stage2BossArmSegmentDestroyed && joints < 4) {
                EXPECT_EQ(s->link->parent, s);
                s = s->link;
                ++joints;
            }
            EXPECT_EQ(joints, 3) << mode;
            ASSERT_NE(s->link, nullptr);
            EXPECT_EQ(s->link->onHit, stage2BossFistDestroyed);
            EXPECT_EQ(s->link->link, root);
        }
    }
}

// The marker of a phase fires once the body's hit points reach its level:
// 485000 / 520000 / 550000 for phase 2 and 210000 / 230000 / 250000 for
// phase 3; each entry pays the phase behind it, the death the last.
TEST_F(Stage2Boss, DamageToEachMarkerOpensTheNextPhaseAndPaysThePhaseBehind) {
    struct Case {
        GameMode mode;
        int phase2At, phase3At;
    };
    for (const Case& c : {Case{GAME_MODE_BOOST, 485000, 210000}, Case{GAME_MODE_ORIGINAL, 520000, 230000},
                          Case{GAME_MODE_UNLIMITED, 550000, 250000}}) {
        SetUp();
        CMover* b = fightReady(c.mode);
        const long long before = score();
        scoreCounters.levelCounter = c.mode == GAME_MODE_BOOST ? 10 : 1;  // kills paid at their own value
        b->hp = c.phase2At + 1;
        frame();
        frame();
        EXPECT_FALSE(isStage2BossPhase2Routine(b->onUpdate)) << c.mode;
        b->hp = c.phase2At;
        frame();
        frame();
        EXPECT_EQ(b->onUpdate, stage2BossPhase2Opening) << c.mode;
        EXPECT_EQ(score() - before, STAGE2_BOSS_PHASE1_SCORE) << c.mode;
        EXPECT_EQ(b->killScore, STAGE2_BOSS_PHASE2_SCORE) << c.mode;
        b->hp = c.phase3At + 1;
        frame();
        EXPECT_EQ(b->onUpdate, stage2BossPhase2Opening) << c.mode;
        b->hp = c.phase3At;
        frame();
        frame();
        EXPECT_EQ(b->onUpdate, stage2BossPhase3Opening) << c.mode;
        EXPECT_EQ(b->noCollision, 0) << c.mode;
        EXPECT_EQ(score() - before, STAGE2_BOSS_PHASE1_SCORE + STAGE2_BOSS_PHASE2_SCORE) << c.mode;
        damageMover(b, b->hp, 0, 0);
        EXPECT_EQ(b->onUpdate, stage2BossDeathUpdate) << c.mode;
        EXPECT_EQ(score() - before, STAGE2_BOSS_PHASE1_SCORE + STAGE2_BOSS_PHASE2_SCORE + STAGE2_BOSS_PHASE3_SCORE)
            << c.mode;
        EXPECT_EQ(world.stage.phase, PHASE_BOSS_DOWN) << c.mode;
        EXPECT_EQ(live(world.uiTaskPool, updatePhaseMarker), 0) << c.mode;
    }
}

// A time-out sets the hit points to the phase's level and pays nothing;
// in phase 1 of BOOST the level is past the marker, which opens phase 2.
// Phase 2 times out only on the frames that check its limit: the triple
// fans' volleys and every frame of the mortar hover.
TEST_F(Stage2Boss, ATimeOutLowersTheHitPointsUnpaidOnlyWhereThePhaseChecksIt) {
    CMover* b = fightReady(GAME_MODE_BOOST);
    const long long before = score();
    bossFightFrames = STAGE2_BOSS_PHASE1_LIMIT + 1;
    frame();
    frame();
    EXPECT_EQ(b->hp, 455000);
    EXPECT_EQ(b->onUpdate, stage2BossPhase2Opening);
    EXPECT_EQ(b->killScore, STAGE2_BOSS_PHASE2_SCORE);
    EXPECT_EQ(score(), before);
    struct Case {
        MoverCallback routine;
        int counter;
        bool timesOut;
    };
    for (const Case& c : {Case{stage2BossTripleFans, 31, false}, Case{stage2BossTripleFans, 50, true},
                          Case{stage2BossReturn, 0, false}, Case{stage2BossMortarHover, 7, true}}) {
        b->hp = 400000;
        b->killScore = STAGE2_BOSS_PHASE2_SCORE;
        b->onUpdate = c.routine;
        b->pattern = c.counter;
        bossFightFrames = STAGE2_BOSS_PHASE2_LIMIT + 1;
        c.routine(b);
        EXPECT_EQ(b->hp, c.timesOut ? 180000 : 400000) << c.counter;
        EXPECT_EQ(b->killScore, c.timesOut ? 0 : STAGE2_BOSS_PHASE2_SCORE) << c.counter;
    }
}

// Each root or joint shot down pays 1000 more than the one before, stays
// on broken and costs the body 1/45 of what it has left; the 22nd unlocks
// the parts achievement.
TEST_F(Stage2Boss, SegmentsShotDownPayMoreEachTimeCutTheBodyAndThe22ndUnlocks) {
    CMover* b = fightReady(GAME_MODE_ORIGINAL);
    std::vector<CMover*> segments = all(stage2BossArmRootDestroyed);
    for (CMover* j : all(stage2BossArmSegmentDestroyed)) segments.push_back(j);
    ASSERT_EQ(segments.size(), 24u);
    b->hp = 450000;
    for (int k = 0; k < 24; ++k) {
        CMover* s = segments[static_cast<std::size_t>(k)];
        const long long paid = score();
        // Kills are paid at the level counter's multiple, which they raise.
        const int level = scoreCounters.levelCounter;
        int hp = b->hp;
        const int arm = s->workA;
        const int losses = stage2BossArmLosses[static_cast<std::size_t>(arm)];
        if (k == 22) b->hp = hp = 44;  // too few to lose a 45th
        s->hp = 0;
        s->onHit(s);
        EXPECT_EQ(s->killScore, (k + 1) * 1000) << k;
        EXPECT_EQ(score() - paid, (k + 1) * 1000LL * level) << k;
        EXPECT_EQ(b->hp, k >= 22 ? 44 : hp - hp / 45) << k;
        EXPECT_EQ(stage2BossArmLosses[static_cast<std::size_t>(arm)], losses + 1) << k;
        EXPECT_TRUE(isStage2BossSegmentBroken(s)) << k;
        EXPECT_EQ(s->state, MOVER_LIVE) << k;
        EXPECT_EQ(achievementRecords[ACH_BOSS02_PARTS].achieved, k >= 21) << k;
    }
    // Broken, it takes no more shots.
    frame();
    EXPECT_EQ(segments[0]->noCollision, 1);
}

// The muzzle of an arm fires once the arm has lost a segment, every
// (7 - L) x 10 frames in BOOST and ORIGINAL, (10 - L) x 8 in UNLIMITED,
// sooner the more it lost; the outer muzzles fire wider.
TEST_F(Stage2Boss, MuzzleFireComesOnlyFromDamagedArmsSoonerTheMoreTheyLost) {
    struct Case {
        GameMode mode;
        unsigned char novice;
        int arm, losses, age, bullets;
    };
    const Case cases[] = {
        {GAME_MODE_ORIGINAL, 0, 4, 0, 60, 0},  {GAME_MODE_ORIGINAL, 0, 4, 1, 60, 5}, {GAME_MODE_ORIGINAL, 0, 4, 1, 30, 0},
        {GAME_MODE_ORIGINAL, 0, 0, 3, 40, 1},  {GAME_MODE_ORIGINAL, 1, 4, 1, 130, 3}, {GAME_MODE_UNLIMITED, 0, 2, 2, 64, 3},
        {GAME_MODE_UNLIMITED, 0, 2, 2, 60, 0}, {GAME_MODE_BOOST, 0, 4, 1, 60, 5},    {GAME_MODE_BOOST, 0, 1, 1, 60, 1},
        {GAME_MODE_BOOST, 1, 4, 1, 82, 3},
    };
    for (const Case& c : cases) {
        SetUp();
        CMover* b = spawn(c.mode, c.novice);
        stage2BossArmLosses[static_cast<std::size_t>(c.arm)] = c.losses;
        b->age = c.age;
        clearBullets();
        stage2BossMuzzleFire(b);
        EXPECT_EQ(bullets(), c.bullets) << c.mode << " arm " << c.arm << " losses " << c.losses << " age " << c.age;
    }
}

// Muzzle i fires i + 3 rings from frame 200 + 40 i, every 4 frames (3 in
// NOVICE); the volley's end at 420 cuts the last muzzle's.
TEST_F(Stage2Boss, RingVolleysGrowByMuzzleAndTheVolleysEndCutsTheLast) {
    for (unsigned char novice : {0, 1}) {
        playSession.noviceFlag = novice;
        int shots[STAGE2_BOSS_ARMS] = {};
        for (int c = 0; c <= 420; ++c)
            for (int i = 0; i < STAGE2_BOSS_ARMS; ++i) {
                int k = -1;
                if (stage2BossRingVolleyShot(i, c, k)) {
                    EXPECT_EQ(k, shots[i]) << c;
                    ++shots[i];
                }
            }
        const std::vector<int> expected = novice ? std::vector<int>{3, 4, 5, 6, 7, 7} : std::vector<int>{3, 4, 5, 6, 7, 6};
        EXPECT_EQ(std::vector<int>(shots, shots + STAGE2_BOSS_ARMS), expected) << int(novice);
    }
    // In BOOST every shot is one aimed bullet: 31 over the volley's 420 frames.
    CMover* b = spawn(GAME_MODE_BOOST);
    b->onUpdate = stage2BossRingVolley;
    b->pattern = 0;
    int fired = 0, frames = 0;
    while (b->onUpdate == stage2BossRingVolley && frames < 1000) {
        clearBullets();
        stage2BossRingVolley(b);
        fired += bullets();
        ++frames;
    }
    EXPECT_EQ(frames, 420);
    EXPECT_EQ(fired, 31);
    EXPECT_EQ(b->onUpdate, stage2BossHover);
}

// Muzzle j fires its three fans at counter 30 + 20 j: in ORIGINAL of
// 1.8 j + 3 bullets each, in NOVICE j + 3, in BOOST one fan of j + 1.
TEST_F(Stage2Boss, TripleFansComeFromOneMuzzleEvery20FramesAndWidenByMuzzle) {
    for (auto [c, muzzle] : {std::pair{29, -1}, {30, 0}, {31, -1}, {40, -1}, {50, 1}, {130, 5}, {150, -1}})
        EXPECT_EQ(stage2BossTripleFanMuzzle(c), muzzle) << c;
    struct Case {
        GameMode mode;
        unsigned char novice;
        int muzzle, bullets;
    };
    for (const Case& c : {Case{GAME_MODE_ORIGINAL, 0, 0, 9}, Case{GAME_MODE_ORIGINAL, 0, 5, 36},
                          Case{GAME_MODE_ORIGINAL, 1, 5, 24}, Case{GAME_MODE_UNLIMITED, 0, 0, 24},
                          Case{GAME_MODE_BOOST, 0, 5, 6}}) {
        SetUp();
        CMover* b = spawn(c.mode, c.novice);
        clearBullets();
        fireStage2BossTripleFans(b, c.muzzle);
        EXPECT_EQ(bullets(), c.bullets) << c.mode << " muzzle " << c.muzzle;
    }
}

// A lower fist that hits the ground hands the body back to the hub: in the
// double slam the second of the two, even when both land in one frame, or
// the only one when the other is missing; a slam without its diving fist
// hands back by itself.
TEST_F(Stage2Boss, TheSlamsHandBackToTheHubOnceTheirDivingFistsHaveLanded) {
    struct Case {
        MoverCallback slam;
        int landing;  // lower fists that dive and land (the others are missing)
        int hubCounter;
    };
    for (const Case& c : {Case{stage2BossSlamBoth, 2, 451}, Case{stage2BossSlamBoth, 1, 451},
                          Case{stage2BossSlamRight, 1, 171}, Case{stage2BossSlamRight, 0, 171},
                          Case{stage2BossSlamLeft, 0, 301}}) {
        SetUp();
        CMover* b = fightReady(GAME_MODE_ORIGINAL);
        b->onUpdate = c.slam;
        b->pattern = 200;
        std::vector<CMover*> lower = fists(0);
        ASSERT_EQ(lower.size(), 2u);
        std::vector<CMover*> landing;
        for (CMover* f : lower) {
            const bool dives = c.slam == stage2BossSlamBoth || (f->workValue == 2.0) == (c.slam == stage2BossSlamRight);
            if (dives && static_cast<int>(landing.size()) < c.landing) landing.push_back(f);
            else if (dives) f->release();
        }
        if (c.landing == 0) {
            c.slam(b);
            EXPECT_EQ(b->onUpdate, stage2BossSearchlightHub) << c.landing;
            EXPECT_EQ(b->pattern, c.hubCounter);
            continue;
        }
        for (CMover* f : landing) {
            f->onUpdate = stage2BossFistSlam;
            f->y = 470;
            f->vx = f->vy = 0;
        }
        for (std::size_t i = 0; i < landing.size(); ++i) {
            stage2BossFistSlam(landing[i]);
            EXPECT_EQ(landing[i]->onUpdate, stage2BossFistControl) << c.landing;
            const bool last = i + 1 == landing.size();
            EXPECT_EQ(b->onUpdate == stage2BossSearchlightHub, last) << c.landing << " fist " << i;
            EXPECT_EQ(b->pattern, c.hubCounter) << c.landing << " fist " << i;
        }
    }
}

// A swing that reaches the wall hits it; only in phases 1 and 2 and above
// y 340 does the hit fan out bullets.
TEST_F(Stage2Boss, SwingImpactsFanOutOnlyAboveY340AndNotInPhase3) {
    struct Case {
        MoverCallback routine;
        double y;
        bool fans;
    };
    for (const Case& c : {Case{stage2BossTripleFans, 300, true}, Case{stage2BossTripleFans, 340, false},
                          Case{stage2BossArmStreams, 300, false}, Case{stage2BossMuzzleSpirals, 300, false}}) {
        SetUp();
        CMover* b = fightReady(GAME_MODE_ORIGINAL);
        b->onUpdate = c.routine;
        CMover* f = fists(30)[0];
        f->onUpdate = stage2BossFistSwingLeft;
        f->pattern = 10;
        f->x = 180;
        f->y = c.y;
        f->vx = f->vy = 0;
        clearBullets();
        stage2BossFistSwingLeft(f);
        EXPECT_EQ(f->onUpdate, stage2BossFistControl) << c.y;
        if (c.fans) {
            EXPECT_GE(bullets(), 4) << c.y;
        } else {
            EXPECT_EQ(bullets(), 0) << c.y;
        }
    }
}

// The fly-off volley comes once per fist; on the return the fists launch
// from their roots, and the launch of the last upper fist there is hands
// the body on to the mortar hover; without upper fists the return ends at once.
TEST_F(Stage2Boss, TheFlyOffVolleyComesOnceAndTheUpperLaunchesEndTheReturn) {
    CMover* b = fightReady(GAME_MODE_ORIGINAL);
    b->onUpdate = stage2BossFlyOff;
    CMover* f = fists(0)[0];
    CMover* root = f->link;
    f->onUpdate = stage2BossFistControl;
    f->boxDown = 16;
    f->y = root->y + 150;
    for (int bulletsFired : {12, 0}) {
        clearBullets();
        stage2BossFistControl(f);
        EXPECT_EQ(bullets(), bulletsFired);
    }
    for (int upper : {2, 1, 0}) {
        std::vector<CMover*> up = fists(60);
        ASSERT_GE(up.size(), static_cast<std::size_t>(upper));
        if (up.size() > static_cast<std::size_t>(upper)) up.back()->release();
        b->onUpdate = stage2BossReturn;
        b->pattern = 0;
        b->y = 100;  // above the launch height: the fists wait armed at their roots
        if (upper == 0) {
            stage2BossReturn(b);
            EXPECT_EQ(b->onUpdate, stage2BossMortarHover);
            continue;
        }
        for (CMover* u : fists(60)) {
            u->onUpdate = stage2BossFistControl;
            stage2BossFistControl(u);
            EXPECT_EQ(u->onUpdate, stage2BossFistControl);
            EXPECT_EQ(u->boxDown, 16);
        }
        b->y = 300;
        int launched = 0;
        for (CMover* u : fists(60)) {
            EXPECT_EQ(b->onUpdate, stage2BossReturn) << upper;
            stage2BossFistControl(u);
            EXPECT_EQ(u->onUpdate, stage2BossFistPunch);
            ++launched;
        }
        EXPECT_EQ(launched, upper);
        EXPECT_EQ(b->onUpdate, stage2BossMortarHover) << upper;
        EXPECT_EQ(b->pattern, 0);
    }
}

// With the part pool nearly full a fist takes what records there are: the
// joints that find none are left out and the chain closes over the ones
// made, so every link is live and the body is found from the fist.
TEST_F(Stage2Boss, AFullPoolLeavesAnArmShorterButClosed) {
    for (int free : {4, 3, 1, 0}) {
        SetUp();
        CMover* b = spawn(GAME_MODE_ORIGINAL);
        CMover* root = all(stage2BossArmRootDestroyed)[0];
        std::vector<CEnemy*> filled;
        int left = free;
        for (CEnemy& r : world.smallEnemyPool) {
            if (r.state != MOVER_FREE) continue;
            if (left > 0) {
                --left;
                continue;
            }
            r.state = MOVER_LIVE;
            filled.push_back(&r);
        }
        spawnStage2BossFist(root, 0, 0, root->angle);
        for (CEnemy* r : filled) r->state = MOVER_FREE;
        if (free == 0) {
            EXPECT_EQ(root->link, nullptr);
            EXPECT_EQ(count(stage2BossFistDestroyed), 0);
            continue;
        }
        int joints = 0;
        CMover* s = root;
        while (!isStage2BossLinkGone(s->link) && s->link->onHit == stage2BossArmSegmentDestroyed) {
            EXPECT_EQ(s->link->parent, s);
            s = s->link;
            ++joints;
        }
        EXPECT_EQ(joints, free - 1) << free;
        ASSERT_FALSE(isStage2BossLinkGone(s->link)) << free;
        CMover* fist = s->link;
        EXPECT_EQ(fist->onHit, stage2BossFistDestroyed) << free;
        EXPECT_EQ(fist->parent, s) << free;
        EXPECT_EQ(findStage2BossBody(fist), b) << free;
        for (CMover* j : all(stage2BossArmSegmentDestroyed)) EXPECT_TRUE(updateStage2BossJointBase(j)) << free;
    }
}

// Each slam's searchlights: one marker (two for the double slam) and six
// beams to it; with the marker pool full no beam is made.
TEST_F(Stage2Boss, SearchlightBeamsComeOnlyWithTheirMarkers) {
    for (bool full : {false, true}) {
        SetUp();
        CMover* b = spawn(GAME_MODE_ORIGINAL);
        if (full)
            for (CMover& m : world.scoreStarPoolB) m.state = MOVER_LIVE;
        const int markersBefore = live(world.scoreStarPoolB, updateHelperMarker);
        spawnStage2BossSearchlights(b, 450);
        int beams = 0;
        for (const CMover& l : world.scoreStarPoolA) beams += l.state == MOVER_LIVE;
        EXPECT_EQ(beams, full ? 0 : 6) << full;
        EXPECT_EQ(live(world.scoreStarPoolB, updateHelperMarker) - markersBefore, full ? 0 : 2) << full;
        if (full)
            for (CMover& m : world.scoreStarPoolB) m.state = MOVER_FREE;
    }
}

// Destroyed, the body burns 410 frames with the stage in slow motion,
// its arms fall apart, and its end leaves the stage-end wreck; the dying
// body does not pay again.
TEST_F(Stage2Boss, DestroyedItBurns410FramesAndLeavesTheWreckItsArmsFallen) {
    CMover* b = fightReady(GAME_MODE_ORIGINAL);
    damageMover(b, b->hp, 0, 0);
    ASSERT_EQ(b->onUpdate, stage2BossDeathUpdate);
    const long long paid = score();
    EXPECT_EQ(world.stage.bossDeathState, 2);
    stage2BossDestroyed(b);
    EXPECT_EQ(score(), paid);
    int f = 0;
    while (b->state == MOVER_LIVE && f++ < 600) frame();
    EXPECT_EQ(f, STAGE2_BOSS_DEATH_FRAMES);
    EXPECT_EQ(world.stage.bossDeathState, 0);
    EXPECT_TRUE(achievementRecords[ACH_DEFEAT_BOSS02].achieved);
    CMover* hub = nullptr;
    for (CMover& w : world.wreckPool)
        if (w.state == MOVER_LIVE && w.onUpdate == updateBossWreck) hub = &w;
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->kind, 1);  // the stage-end wreck
    for (int n = 0; n < 400; ++n) frame();
    EXPECT_EQ(count(stage2BossArmRootDestroyed) + count(stage2BossArmSegmentDestroyed) +
                  count(stage2BossFistDestroyed),
              0);
}

// The stage-5 encore leaves the phase to the stage and touches its scroll
// speed once, at the end of its approach; it goes unbeaten with its arms
// once the scroll passes 2200.
TEST_F(Stage2Boss, TheEncoreKeepsTheStagesScrollAndLeavesUnbeatenPast2200) {
    stageProgress.stageNumber = 5;
    world.stage.phase = PHASE_PLAY;
    world.stage.scrollSpeed = 1.0;
    CMover* b = spawn(GAME_MODE_ORIGINAL);
    for (int f = 0; f < 400; ++f) frame();
    EXPECT_DOUBLE_EQ(world.stage.scrollSpeed, 1.005);
    EXPECT_EQ(world.stage.phase, PHASE_PLAY);
    EXPECT_GT(count(stage2BossFistDestroyed), 0);
    b->onUpdate = stage2BossHover;
    world.stage.scroll = STAGE2_BOSS_ENCORE_LEAVES_AT + 1;
    const long long before = score();
    frame();
    frame();
    EXPECT_NE(b->state, MOVER_LIVE);
    EXPECT_EQ(score(), before);
    EXPECT_EQ(count(stage2BossArmRootDestroyed) + count(stage2BossArmSegmentDestroyed) +
                  count(stage2BossFistDestroyed),
              0);
}

}  // namespace
