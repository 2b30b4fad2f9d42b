// The stage-3 mid-boss run through the world update in an otherwise empty
// stage, and its updates called one at a time: the spawn and its retry,
// the entrance's crushing, the leg table, the escape timeline, the phase
// change and the reeling, the cannon base's rings, the main cannon's
// scripted sweep and bursts, and the death run.
#include "support/boss_fixture.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/audio/audio.hpp"

namespace {

class Stage3MidBoss : public BossTest {
protected:
    Stage3MidBoss() : BossTest({.stageNumber = 3}) {}
    void SetUp() override {
        BossTest::SetUp();
        world.stage.panSpeedA = world.stage.panSpeedB = world.stage.scrollSpeed = 0;
    }
    void TearDown() override {
        world.stage.musicChannelLevels[0].current = 0;
        BossTest::TearDown();
    }
    // The arranged soundtrack playing, so that a music cue stays to be seen.
    static void playArrangedMusic() {
        settings.arrangedSoundtrack = 1;
        world.stage.musicChannelLevels[0].current = 5000;
    }
    // The body where the stage puts it.
    CMover* spawn(GameMode mode, unsigned char novice = 0, double x = 750, double y = 200) {
        playSession.gameMode = mode;
        playSession.noviceFlag = novice;
        EXPECT_TRUE(spawnStage3MidBoss(x, y));
        return liveStage3MidBoss();
    }
    static CMover* cannonOf() { return find(world.enemyPartPool, updateStage3MidBossMainCannon); }
    static CMover* baseOf() { return find(world.attachedPartPool, updateStage3MidBossCannonBase); }
};

TEST_F(Stage3MidBoss, TheSpawnMakesItsPartsInOrderAndEntersTheMidBossFight) {
    const int serial = serialCounter;
    CMover* b = spawn(GAME_MODE_ORIGINAL);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->hp, STAGE3_MID_BOSS_HIT_POINTS);
    EXPECT_EQ(b->maxHp, STAGE3_MID_BOSS_HIT_POINTS);
    EXPECT_EQ(b->killScore, 30000);
    EXPECT_EQ(b->lockCapacity, 0);
    EXPECT_EQ(b->vx, -4.5);
    EXPECT_EQ(b->vy, -0.6);
    EXPECT_EQ(world.stage.phase, PHASE_MIDBOSS);
    // Body, gauge, cannon base, main cannon, phase marker, lock points.
    CMover* base = baseOf();
    CMover* cannon = cannonOf();
    ASSERT_NE(base, nullptr);
    ASSERT_NE(cannon, nullptr);
    EXPECT_EQ(b->serial, serial + 1);
    EXPECT_EQ(base->serial, serial + 3);
    EXPECT_EQ(cannon->serial, serial + 4);
    EXPECT_EQ(live(world.uiTaskPool, updateBossGauge), 1);
    const CMover* marker = find(world.uiTaskPool, updatePhaseMarker);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->serial, serial + 5);
    EXPECT_EQ(marker->hp, STAGE3_MID_BOSS_PHASE_DAMAGE);
    // The base cannot be shot and shares the body's hit points.
    EXPECT_EQ(base->noCollision, 1);
    EXPECT_EQ(base->hp, b->hp);
    EXPECT_EQ(base->drawLayer, 7);
    // The cannon's hit points are the phase's damage, 8 below the centre.
    EXPECT_EQ(cannon->hp, STAGE3_MID_BOSS_PHASE_DAMAGE);
    EXPECT_EQ(cannon->y - b->y, 8);
    EXPECT_EQ(cannon->frame, 16);
    EXPECT_EQ(cannon->drawLayer, 17);
    // Four lock points; only the one 40 below the centre takes lock-ons.
    int points = 0;
    for (const CEnemy& m : world.smallEnemyPool) {
        if (m.state != MOVER_LIVE || m.onUpdate != mountPointUpdate) continue;
        ++points;
        EXPECT_EQ(m.lockCapacity, m.y - b->y == 40 && m.x == b->x ? 64 : 0) << m.x - b->x << ", " << m.y - b->y;
    }
    EXPECT_EQ(points, 4);
}

// A full pool makes nothing; the stage asks again every frame and the
// mid-boss comes at its start point in the first frame a record is free,
// instead of the stage waiting in the mid-boss phase for one that never came.
TEST_F(Stage3MidBoss, AFullPoolDelaysTheMidBossUntilARecordIsFree) {
    playSession.gameMode = GAME_MODE_ORIGINAL;
    for (CEnemy& r : world.bossPool) r.state = MOVER_LIVE;
    world.stage.bossSpawnRetry = 1;
    for (int f = 0; f < 10; ++f) spawnPendingStage3MidBoss(world.stage);
    EXPECT_EQ(world.stage.phase, PHASE_PLAY);
    EXPECT_EQ(world.stage.bossSpawnRetry, 1);
    for (const CMover& t : world.uiTaskPool) EXPECT_EQ(t.state, MOVER_FREE);
    for (const CEnemy& p : world.enemyPartPool) EXPECT_EQ(p.state, MOVER_FREE);
    world.bossPool.records[3].state = MOVER_FREE;
    spawnPendingStage3MidBoss(world.stage);
    EXPECT_EQ(world.stage.bossSpawnRetry, 0);
    EXPECT_EQ(world.stage.phase, PHASE_MIDBOSS);
    EXPECT_EQ(world.bossPool.records[3].onUpdate, updateStage3MidBoss);
    EXPECT_EQ(world.bossPool.records[3].x, STAGE3_MID_BOSS_START_X);
    EXPECT_EQ(world.bossPool.records[3].y, STAGE3_MID_BOSS_START_Y);
    spawnPendingStage3MidBoss(world.stage);  // asked for once
    EXPECT_EQ(live(world.bossPool, updateStage3MidBoss), 1);
    for (CEnemy& r : world.bossPool) r.state = MOVER_FREE;
}

TEST_F(Stage3MidBoss, SmallEnemiesItTouchesInItsFirst250FramesGoDownUnpaid) {
    struct Case {
        int age;
        bool crushed;
    };
    for (const Case& c : {Case{0, true}, Case{99, true}, Case{249, true}, Case{250, false}}) {
        SetUp();
        CMover* b = spawn(GAME_MODE_ORIGINAL, 0, 360, 150);
        b->age = c.age;
        CEnemy* e = spawnEnemyRecord(ENEMY_POOL_LARGE, LIST_BACK, nullptr, b->x + 100, b->y, 0, 0);
        ASSERT_NE(e, nullptr);
        crushTarget(e);
        updateStage3MidBoss(b);
        SCOPED_TRACE(c.age);
        expectCrushed(e, c.crushed, 200);
    }
}

// The entrance runs 450 pixels left in 100 frames at the spawn speed and
// holds the pattern word at 99; the crawl stands first.
TEST_F(Stage3MidBoss, TheEntranceRuns450PixelsLeftThenTheCrawlStands) {
    CMover* b = spawn(GAME_MODE_TIME_ATTACK);
    for (int i = 0; i < STAGE3_MID_BOSS_ENTRANCE_AGE; ++i) frame();
    EXPECT_EQ(b->age, STAGE3_MID_BOSS_ENTRANCE_AGE);
    EXPECT_NEAR(b->x, 750 - 450, 1e-9);
    EXPECT_NEAR(b->y, 200 - 60, 1e-9);
    EXPECT_EQ(b->pattern, STAGE3_MID_ENTRANCE);
    frame();
    EXPECT_EQ(b->vx, 0);
    EXPECT_EQ(b->vy, 0);
    EXPECT_EQ(b->framesPerCycle, 1);  // the tracks stop
    EXPECT_EQ(b->pattern, STAGE3_MID_ENTRANCE);
}

// Each leg of the 840-frame table: the moving ones head for their point at
// their speed with two draws a frame (the 280 leg one, and only right of
// x 335), the tracks rolling; the stands draw nothing and stop the tracks.
TEST_F(Stage3MidBoss, TheLegTableMovesAndStandsWithItsDrawsInTheCycle) {
    struct Case {
        int t;
        double x, y;  // where the body stands
        double speed;  // 0: standing
        int draws;
        double animSpeed;
    };
    const Case cases[] = {
        {0, 400, 200, 1.4, 2, 4.0},     {99, 400, 200, 1.4, 2, 4.0},     {100, 400, 200, 0, 0, -4.0},
        {160, 300, 200, 1.4, 2, -4.0},  {219, 300, 200, 1.4, 2, -4.0},   {220, 300, 200, 0, 0, -4.0},
        {280, 450, 100, 1.6, 1, 4.0},   {280, 334, 100, 0, 0, -4.0},     {340, 450, 100, 0, 0, -4.0},
        {410, 400, 300, 1.2, 2, 4.0},   {510, 400, 300, 0, 0, -4.0},     {640, 400, 300, 1.6, 2, 4.0},
        {690, 400, 300, 0, 0, -4.0},    {839, 400, 300, 0, 0, -4.0},
    };
    for (const Case& c : cases) {
        SetUp();
        CMover* b = spawn(GAME_MODE_TIME_ATTACK, 0, c.x, c.y);
        b->age = STAGE3_MID_BOSS_LEG_CYCLE + c.t;
        b->animSpeed = -4.0;
        b->workCount = 2;
        const RandomGenerator copy = randomGenerator;
        moveStage3MidBoss(b);
        EXPECT_EQ(drawsSince(copy), c.draws) << c.t;
        EXPECT_NEAR(std::hypot(b->vx, b->vy), c.speed, 1e-9) << c.t;
        EXPECT_EQ(b->framesPerCycle, c.speed > 0 ? 8 : 1) << c.t;
        EXPECT_EQ(b->animSpeed, c.animSpeed) << c.t;
        // The stands clear the tread count; the stop left of 335 keeps it.
        if (c.speed == 0) EXPECT_EQ(b->workCount, c.t == 280 ? 2 : 0) << c.t;
    }
}

// Left alone: it stops after age 5000, cannot be hit after 5980 and goes
// after 6550, unpaid, without a wreck, with the music cue of the fight's end.
TEST_F(Stage3MidBoss, LeftAloneItStopsAfter5000IsUntouchableFrom5981AndEscapesAt6551) {
    struct Case {
        int age;
        bool moves, untouchable, gone;
    };
    // 4200 and 5040 start the cycle's first leg.
    for (const Case& c : {Case{4200, true, false, false}, Case{5040, false, false, false},
                          Case{5980, false, false, false}, Case{5981, false, true, false},
                          Case{6550, false, true, false}, Case{6551, false, true, true}}) {
        SetUp();
        playArrangedMusic();
        CMover* b = spawn(GAME_MODE_ORIGINAL, 0, 400, 200);
        for (int i = 0; i < 3; ++i) frame();
        b->age = c.age;
        b->noCollision = 0;
        frame();
        EXPECT_EQ(b->state != MOVER_LIVE, c.gone) << c.age;
        EXPECT_EQ(b->noCollision, c.untouchable ? 1 : 0) << c.age;
        EXPECT_EQ(world.stage.phase, c.gone ? PHASE_PLAY : PHASE_MIDBOSS) << c.age;
        const CMover* cue = find(world.uiTaskPool, updateMusicCue);
        EXPECT_EQ(cue != nullptr && cue->pattern == STAGE3_MID_BOSS_END_CUE, c.gone) << c.age;
        if (!c.gone) {
            EXPECT_EQ(b->framesPerCycle, c.moves ? 8 : 1) << c.age;
            continue;
        }
        frame();
        EXPECT_EQ(scoreValue(runningResult.score), 0);
        EXPECT_EQ(find(world.wreckPool, updateBossWreck), nullptr);
        EXPECT_EQ(baseOf(), nullptr);
        EXPECT_EQ(cannonOf(), nullptr);
        EXPECT_EQ(live(world.smallEnemyPool, mountPointUpdate), 0);
    }
}

// The damage that ends the first phase breaks the main cannon once in the
// same frame; the next frame opens the reeling, paying 50000, and 200
// frames later the body crawls again with the word 1000. Its destruction
// then pays 30000.
TEST_F(Stage3MidBoss, ThePhaseChangeBreaksTheCannonOncePays50000AndReels200Frames) {
    CMover* b = spawn(GAME_MODE_TIME_ATTACK, 0, 400, 200);
    for (int i = 0; i < 300; ++i) frame();
    CMover* cannon = cannonOf();
    ASSERT_NE(cannon, nullptr);
    static int breaks = 0;
    breaks = 0;
    cannon->onHit = [](CMover* c) {
        ++breaks;
        destroyBossPart(c);
    };
    damageMover(b, STAGE3_MID_BOSS_PHASE_DAMAGE - 1, 0, 0);
    frame();
    EXPECT_EQ(cannon->state, MOVER_LIVE);
    EXPECT_EQ(b->onUpdate, updateStage3MidBoss);
    damageMover(b, 1, 0, 0);
    frame();
    EXPECT_EQ(breaks, 1);
    EXPECT_NE(cannon->state, MOVER_LIVE);
    EXPECT_EQ(b->onUpdate, stage3MidBossPhase2Entry);
    EXPECT_EQ(scoreValue(runningResult.score), 0);
    frame();
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(b->onUpdate, updateStage3MidBossStunned);
    EXPECT_EQ(scoreValue(runningResult.score), 50000);
    EXPECT_EQ(b->killScore, STAGE3_MID_BOSS_SCORE);
    EXPECT_EQ(live(world.breakControllerPool, sweepBulletsToStarsAlt), 1);
    int f = 0;
    while (b->onUpdate == updateStage3MidBossStunned && f++ < 300) frame();
    EXPECT_EQ(f, STAGE3_MID_BOSS_STUN_FRAMES);
    EXPECT_EQ(b->pattern, STAGE3_MID_SECOND_PHASE);
    damageMover(b, b->hp, 0, 0);
    EXPECT_EQ(b->onUpdate, stage3MidBossDeathUpdate);
    EXPECT_EQ(scoreValue(runningResult.score), 80000);
}

// While it reels, two explosions every 6 frames until its count reaches
// 150, each drawing its point, its size, the sound it picks and one unused
// number before the sprite and the pieces; none after.
TEST_F(Stage3MidBoss, TheReelingExplodesTwiceEverySixFramesUntilItsCountReaches150) {
    struct Case {
        int count, age;
        bool explodes;
    };
    for (const Case& c : {Case{10, 960, true}, Case{10, 961, false}, Case{148, 966, true}, Case{149, 966, false}}) {
        SetUp();
        CMover* b = spawn(GAME_MODE_TIME_ATTACK, 0, 400, 200);
        b->onUpdate = updateStage3MidBossStunned;
        b->pattern = c.count;
        b->age = c.age;  // a stand of the leg table: no draws of its own
        const int sprites = live(world.effectPool, updateEffectSprite) + live(world.effectOverflowPool, updateEffectSprite);
        const RandomGenerator copy = randomGenerator;
        updateStage3MidBossStunned(b);
        const int made = live(world.effectPool, updateEffectSprite) +
                         live(world.effectOverflowPool, updateEffectSprite) - sprites;
        EXPECT_EQ(made, c.explodes ? 2 : 0) << c.count << " at " << c.age;
        EXPECT_EQ(drawsSince(copy) > 0, c.explodes) << c.count << " at " << c.age;
    }
}

// Destroyed, it pays 30000 and burns for 201 frames under a fade to black,
// thirteen smoke columns on the multiples of 8; the mid-boss wreck comes at
// its position and the phase returns to 0. A second report of the spent
// hit points changes nothing.
TEST_F(Stage3MidBoss, DestroyedItBurns201FramesWithThirteenColumnsAndLeavesTheWreck) {
    playArrangedMusic();
    CMover* b = spawn(GAME_MODE_ORIGINAL, 0, 400, 200);
    for (int i = 0; i < 120; ++i) frame();
    const int fades = live(world.shadowPool, updateColourFade);
    damageMover(b, b->hp, 0, 0);
    ASSERT_EQ(b->onUpdate, stage3MidBossDeathUpdate);
    EXPECT_EQ(scoreValue(runningResult.score), 30000);
    EXPECT_EQ(b->noCollision, 1);
    EXPECT_EQ(live(world.shadowPool, updateColourFade) - fades, 2);  // the flash and the darkening
    stage3MidBossDestroyed(b);
    EXPECT_EQ(scoreValue(runningResult.score), 30000);
    EXPECT_EQ(live(world.shadowPool, updateColourFade) - fades, 2);
    EXPECT_EQ(world.stage.phase, PHASE_MIDBOSS);
    for (int age : {7, 8}) {
        b->age = age;
        const int before = live(world.effectPool, updateFlamePuff);
        stage3MidBossDeathUpdate(b);
        EXPECT_EQ(live(world.effectPool, updateFlamePuff) - before, b->age % 8 == 0 ? 13 : 0) << age;
    }
    b->age = 0;
    int f = 0;
    double x = 0, y = 0;
    while (b->state == MOVER_LIVE && f++ < 300) {
        x = b->x;
        y = b->y;
        frame();
    }
    EXPECT_EQ(f, STAGE3_MID_BOSS_DEATH_FRAMES);
    EXPECT_EQ(baseOf(), nullptr);
    CMover* hub = find(world.wreckPool, updateBossWreck);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->kind, 0);  // a mid-boss wreck
    EXPECT_NEAR(hub->historyX[0], x, 1e-9);
    EXPECT_NEAR(hub->historyY[0], y, 1e-9);
    EXPECT_EQ(world.stage.phase, PHASE_PLAY);
    const CMover* cue = find(world.uiTaskPool, updateMusicCue);
    ASSERT_NE(cue, nullptr);
    EXPECT_EQ(cue->pattern, STAGE3_MID_BOSS_END_CUE);
}

// The base stays shut before the body's word is 1000, while it is above the
// top edge and, open, never fires in TIME ATTACK.
TEST_F(Stage3MidBoss, TheCannonBaseStaysShutInTheFirstPhaseAndAboveTheTopAndIsSilentInTimeAttack) {
    struct Case {
        GameMode mode;
        int pattern;
        double y;
        bool opens;
    };
    for (const Case& c : {Case{GAME_MODE_ORIGINAL, STAGE3_MID_ENTRANCE, 200, false},
                          Case{GAME_MODE_ORIGINAL, 150, 200, false},
                          Case{GAME_MODE_ORIGINAL, STAGE3_MID_SECOND_PHASE, -1, false},
                          Case{GAME_MODE_ORIGINAL, STAGE3_MID_SECOND_PHASE, 0, true},
                          Case{GAME_MODE_TIME_ATTACK, STAGE3_MID_SECOND_PHASE, 200, true}}) {
        SetUp();
        CMover* b = spawn(c.mode, 0, 400, c.y);
        CMover* base = baseOf();
        ASSERT_NE(base, nullptr);
        b->vx = b->vy = 0;
        b->pattern = c.pattern;
        clearBullets();
        for (int i = 0; i < 400; ++i) updateStage3MidBossCannonBase(base);
        EXPECT_EQ(base->frame, c.opens ? 8 : 0) << c.mode << " " << c.pattern << " " << c.y;
        EXPECT_EQ(bullets() > 0, c.opens && c.mode != GAME_MODE_TIME_ATTACK) << c.mode << " " << c.pattern << " " << c.y;
        // Its hit points are the body's, whatever it does.
        EXPECT_EQ(base->hp, b->hp);
    }
}

// Open, the base fires a ring of 14 from its muzzles on the timers its mode
// and rules pick, from timer 50 on, each bullet 360 / 14 degrees on from the
// last and the ring turned k degrees a timer step.
TEST_F(Stage3MidBoss, TheCannonBaseFiresItsRingsOnItsModesTimersFrom50) {
    struct Case {
        GameMode mode;
        unsigned char novice;
        int timer;
        bool fires;
        int turn;
    };
    const Case cases[] = {
        {GAME_MODE_ORIGINAL, 0, 40, false, 1},  {GAME_MODE_ORIGINAL, 0, 50, true, 1},
        {GAME_MODE_ORIGINAL, 0, 55, false, 1},  {GAME_MODE_ORIGINAL, 1, 60, true, 1},
        {GAME_MODE_ORIGINAL, 1, 70, false, 1},  {GAME_MODE_UNLIMITED, 0, 55, true, 2},
        {GAME_MODE_UNLIMITED, 1, 56, false, 2}, {GAME_MODE_BOOST, 0, 51, true, 1},
        {GAME_MODE_BOOST, 0, 54, false, 1},     {GAME_MODE_BOOST, 0, 63, false, 1},
        {GAME_MODE_BOOST, 0, 66, true, 1},      {GAME_MODE_BOOST, 1, 66, true, 1},
        {GAME_MODE_BOOST, 1, 64, false, 1},     {GAME_MODE_BOOST, 1, 69, true, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        CMover* b = spawn(c.mode, c.novice, 400, 200);
        CMover* base = baseOf();
        ASSERT_NE(base, nullptr);
        b->vx = b->vy = 0;
        b->pattern = STAGE3_MID_SECOND_PHASE;
        for (int i = 0; i < 40; ++i) updateStage3MidBossCannonBase(base);
        ASSERT_EQ(base->frame, 8);
        clearBullets();
        base->pattern = c.timer - 1;
        updateStage3MidBossCannonBase(base);
        ASSERT_EQ(bullets(), c.fires ? 14 : 0) << c.mode << "/" << int(c.novice) << " at " << c.timer;
        if (!c.fires) continue;
        for (int i = 0; i < 14; ++i) {
            const CEnemyBullet& bullet = world.bulletPoolA.records[i];
            const MuzzleOffset& m = stage3MidBossCannonBaseMuzzles[i];
            EXPECT_EQ(bullet.x, base->x + m.dx) << i;
            EXPECT_EQ(bullet.y, base->y + m.dy) << i;
            double a = std::atan2(bullet.vy, bullet.vx) * 180 / 3.141592653589793;
            const double expected = std::fmod(i * 360 / 14.0 + 90 + c.turn * c.timer, 360.0);
            a = std::fmod(a + 720, 360.0);
            EXPECT_NEAR(a, expected, 1e-4) << i;
        }
    }
}

// Between ages 200 and 600 the cannon turns by its script alone: the same
// angles frame by frame wherever the ship is. Held at 45 degrees before,
// it aims in the cycles after.
TEST_F(Stage3MidBoss, TheMainCannonsSweepIsScriptedWhereverTheShipIs) {
    for (GameMode mode : {GAME_MODE_BOOST, GAME_MODE_ORIGINAL, GAME_MODE_UNLIMITED}) {
        std::vector<double> angles[2];
        for (int side = 0; side < 2; ++side) {
            SetUp();
            playSession.joinStates = {JOIN_PLAYING, JOIN_OUT};
            world.ship1.x = side == 0 ? 200 : 520;
            world.ship1.y = 440;
            CMover* b = spawn(mode, 0, 400, 200);
            b->onUpdate = noOperationCallback;  // the body stands still
            CMover* c = cannonOf();
            ASSERT_NE(c, nullptr);
            for (int a = 1; a <= 960; ++a) {
                updateStage3MidBossMainCannon(c);
                if (a < 200) EXPECT_EQ(c->angle, 0.785398163) << a;
                angles[side].push_back(c->angle);
                if (a % 50 == 0) clearBullets();
            }
            clearBullets();
        }
        // a 1..600 run up to the jump; the cycle from 901 aims.
        for (int i = 0; i < 600; ++i) ASSERT_EQ(angles[0][i], angles[1][i]) << mode << " at " << i + 1;
        EXPECT_NE(angles[0][959], angles[1][959]) << mode;
        EXPECT_NE(angles[0][599], angles[0][199]) << mode;  // it did turn
    }
}

// UNLIMITED's burst asks for 512 bullets in one frame, each drawing its
// size, speed and angle; those that find the 512-record pool full are not
// made, and the 256-record pool takes none of them.
TEST_F(Stage3MidBoss, TheUnlimitedBurstMakesWhatThe512PoolHasAndDrawsForEveryBullet) {
    for (int taken : {0, 300, 512}) {
        SetUp();
        CMover* b = spawn(GAME_MODE_UNLIMITED, 0, 400, 200);
        b->onUpdate = noOperationCallback;
        CMover* c = cannonOf();
        clearBullets();
        for (int i = 0; i < taken; ++i) world.bulletPoolA.records[i].state = MOVER_LIVE;
        c->age = 1279;  // t = 80 after the step
        const RandomGenerator copy = randomGenerator;
        updateStage3MidBossMainCannon(c);
        EXPECT_EQ(bullets() - taken, 512 - taken) << taken;
        for (const CEnemyBullet& bullet : world.bulletPoolB) EXPECT_EQ(bullet.state, MOVER_FREE);
        // Three draws a bullet, and the lasers' own.
        EXPECT_GE(drawsSince(copy), 3 * 512) << taken;
        clearBullets();
    }
}

// The burst's angles lie 51 to 194 degrees from the facing (71 to 194 under
// the NOVICE rules of ORIGINAL), mirrored between the two muzzles.
TEST_F(Stage3MidBoss, TheBurstAnglesStayBetween51And194DegreesFromTheFacing) {
    struct Case {
        unsigned char novice;
        int pairs;
        int least;
    };
    for (const Case& c : {Case{0, 96, 51}, Case{1, 24, 71}}) {
        SetUp();
        CMover* b = spawn(GAME_MODE_ORIGINAL, c.novice, 400, 200);
        b->onUpdate = noOperationCallback;
        CMover* c3 = cannonOf();
        clearBullets();
        c3->age = 1279;
        updateStage3MidBossMainCannon(c3);
        ASSERT_EQ(bullets(), 2 * c.pairs) << int(c.novice);
        const double facing = turretFacing(turretFrame(c3));
        int lowest = 360, highest = 0;
        for (int i = 0; i < 2 * c.pairs; ++i) {
            const CEnemyBullet& bullet = world.bulletPoolA.records[i];
            const double sign = i % 2 == 0 ? 1 : -1;  // muzzle 2 turns one way, muzzle 1 the other
            double d = sign * (std::atan2(bullet.vy, bullet.vx) - facing) * 180 / 3.141592653589793;
            d = std::fmod(d + 720, 360.0);
            const int degrees = static_cast<int>(std::lround(d));
            lowest = std::min(lowest, degrees);
            highest = std::max(highest, degrees);
        }
        EXPECT_GE(lowest, c.least) << int(c.novice);
        EXPECT_LE(highest, 194) << int(c.novice);
        EXPECT_LT(lowest, c.least + 30) << int(c.novice);  // the range is used, not one angle
        EXPECT_GT(highest, 165) << int(c.novice);
        clearBullets();
    }
}

}  // namespace
