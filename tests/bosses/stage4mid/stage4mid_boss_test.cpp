// The stage-4 mid-boss run through the world update in an otherwise empty
// stage, and its hull's update called one age at a time: the spawn and its
// retry, the silent first 1250 frames and the shrinking fan interval, the
// volleys and escorts with their draws, the shell breaking in one pass, the
// stream width by hit points, the escape and the death run.
#include "support/boss_fixture.hpp"

#include <vector>

#include "support/layout_kit_recorder.hpp"

namespace {

class Stage4MidBoss : public BossTest {
protected:
    Stage4MidBoss() : BossTest({.stageNumber = 4, .noStageGroup = true}) {}
    // The hull standing on screen, the turrets all below the top edge.
    CMover* spawn(GameMode mode, unsigned char novice = 0, double y = 260) {
        playSession.gameMode = mode;
        playSession.noviceFlag = novice;
        EXPECT_TRUE(spawnStage4MidBoss(360, y, 0, 0));
        return find(world.largeEnemyPool, updateStage4MidBoss);
    }
    // The hull's own update alone at the given age (after its step).
    static void updateAt(CMover* h, int age) {
        h->age = age - 1;
        h->onUpdate(h);
    }
    // The shell broken and the reeling over: the second phase's hull.
    CMover* spawnBare(GameMode mode, unsigned char novice = 0) {
        CMover* h = spawn(mode, novice);
        damageMover(h, stage4MidBossPhaseThreshold(mode), 0, 0);
        frame();
        int f = 0;
        while (h->onUpdate != updateStage4MidBoss && f++ < 400) frame();
        EXPECT_EQ(h->frame, 0);
        return h;
    }
    template <class P>
    static bool holds(const P& pool, const CMover* r) {
        return r >= &pool.records[0] && r < &pool.records[0] + sizeof(pool.records) / sizeof(pool.records[0]);
    }
    static int bulletsB() {
        int n = 0;
        for (const CEnemyBullet& b : world.bulletPoolB) n += b.state == MOVER_LIVE;
        return n;
    }
    static const CEnemyBullet* firstBullet() {
        for (const CEnemyBullet& b : world.bulletPoolA)
            if (b.state == MOVER_LIVE) return &b;
        for (const CEnemyBullet& b : world.bulletPoolB)
            if (b.state == MOVER_LIVE) return &b;
        return nullptr;
    }
};

// What the spawn makes, by game mode: the hull at the front of its list with
// the hit points of the mode, the marker at the threshold, the shell and
// the twelve shell turrets with the threshold's hit points in enemyPartPool,
// the laser cannons with their own in largeEnemyPool, five lock points.
TEST_F(Stage4MidBoss, TheSpawnMakesTheShellTheTurretsAndTheLockPointsInTheirSlots) {
    struct Case {
        GameMode mode;
        int hp, threshold, markers;
    };
    for (const Case& c : {Case{GAME_MODE_BOOST, 120000, 60000, 1}, Case{GAME_MODE_ORIGINAL, 175000, 125000, 1},
                          Case{GAME_MODE_UNLIMITED, 200000, 125000, 1},
                          Case{GAME_MODE_TIME_ATTACK, 0, 125000, 0}}) {
        SetUp();
        CMover* h = spawn(c.mode);
        ASSERT_NE(h, nullptr) << c.mode;
        EXPECT_EQ(world.largeEnemyOrder.items[0], h) << c.mode;
        EXPECT_EQ(h->maxHp, c.hp) << c.mode;
        EXPECT_EQ(h->hp, c.hp) << c.mode;
        EXPECT_EQ(h->killScore, STAGE4_MID_BOSS_SCORE);
        EXPECT_EQ(h->lockCapacity, 0);
        EXPECT_EQ(h->frame, 1);
        EXPECT_EQ(world.stage.phase, PHASE_MIDBOSS);
        int markers = 0;
        for (const CMover& m : world.uiTaskPool)
            if (m.state == MOVER_LIVE && m.onUpdate == updatePhaseMarker) {
                ++markers;
                EXPECT_EQ(m.maxHp, c.threshold) << c.mode;
            }
        EXPECT_EQ(markers, c.markers) << c.mode;
        const CMover* shell = h->children[STAGE4_MID_SHELL_SLOT];
        ASSERT_NE(shell, nullptr);
        EXPECT_TRUE(holds(world.enemyPartPool, shell));
        EXPECT_EQ(shell->frame, 2);
        EXPECT_EQ(shell->hp, c.threshold) << c.mode;
        const MoverCallback kinds[4] = {updateStage4MidBossSpiderCannonA, updateStage4MidBossMiniCannon,
                                        updateStage4MidBossSpiderCannonB, updateStage4MidBossLaserCannon};
        const int firstSlots[5] = {1, 3, 7, 13, 15};
        for (int k = 0; k < 4; ++k)
            for (int slot = firstSlots[k]; slot < firstSlots[k + 1]; ++slot) {
                const CMover* t = h->children[slot];
                ASSERT_NE(t, nullptr) << slot;
                EXPECT_EQ(t->onUpdate, kinds[k]) << slot;
                EXPECT_EQ(t->parent, h) << slot;
                EXPECT_EQ(t->frame, 16) << slot;
                const bool laser = k == 3;
                EXPECT_EQ(laser ? holds(world.largeEnemyPool, t) : holds(world.enemyPartPool, t), true) << slot;
                EXPECT_EQ(t->hp, laser ? STAGE4_MID_LASER_CANNON_HIT_POINTS : c.threshold) << slot;
                EXPECT_EQ(t->killScore, laser ? STAGE4_MID_LASER_CANNON_SCORE : 0) << slot;
            }
        EXPECT_EQ(h->children[1]->scale, 1.75);
        EXPECT_EQ(h->children[13]->boxUp, 32);
        EXPECT_EQ(h->children[1]->frictionX, 20);
        EXPECT_EQ(h->children[14]->frictionY, -234);
        EXPECT_EQ(live(world.largeEnemyPool, orbitingMountPointUpdate), 5) << c.mode;
        EXPECT_EQ(live(world.smallEnemyPool, orbitingMountPointUpdate), 0) << c.mode;
    }
}

// Each of the six spider cannons B draws its start age, then its speed
// bonus, which is its hit box's left side; nothing else in the spawn draws.
TEST_F(Stage4MidBoss, EachSpiderCannonBDrawsItsAgeThenItsBonusAndNothingElseDraws) {
    playSession.gameMode = GAME_MODE_ORIGINAL;
    RandomGenerator copy = randomGenerator;
    ASSERT_TRUE(spawnStage4MidBoss(360, 260, 0, 0));
    CMover* h = find(world.largeEnemyPool, updateStage4MidBoss);
    EXPECT_EQ(drawsSince(copy), 12);
    std::swap(copy, randomGenerator);
    for (int i = 0; i < 6; ++i) {
        const int age = randomUpTo(200);
        const int q = randomUpTo(10);
        const CMover* t = h->children[STAGE4_MID_SPIDER_B_FIRST_SLOT + i];
        EXPECT_EQ(t->age, age) << i;
        EXPECT_EQ(t->boxLeft, q) << i;
    }
    std::swap(copy, randomGenerator);
}

// A full pool makes nothing; asked again every frame, the mid-boss comes in
// the first frame a record is free, coming down from above.
TEST_F(Stage4MidBoss, AFullPoolDelaysTheMidBossUntilARecordIsFree) {
    playSession.gameMode = GAME_MODE_ORIGINAL;
    for (CEnemy& r : world.largeEnemyPool) r.state = MOVER_LIVE;
    world.stage.bossSpawnRetry = 1;
    const RandomGenerator copy = randomGenerator;
    for (int f = 0; f < 10; ++f) spawnPendingStage4MidBoss(world.stage);
    EXPECT_EQ(world.stage.phase, PHASE_PLAY);
    EXPECT_EQ(world.stage.bossSpawnRetry, 1);
    EXPECT_EQ(drawsSince(copy), 0);
    for (const CMover& t : world.uiTaskPool) EXPECT_EQ(t.state, MOVER_FREE);
    for (const CEnemy& p : world.enemyPartPool) EXPECT_EQ(p.state, MOVER_FREE);
    world.largeEnemyPool.records[40].state = MOVER_FREE;
    spawnPendingStage4MidBoss(world.stage);
    EXPECT_EQ(world.stage.bossSpawnRetry, 0);
    EXPECT_EQ(world.stage.phase, PHASE_MIDBOSS);
    const CEnemy& h = world.largeEnemyPool.records[40];
    EXPECT_EQ(h.onUpdate, updateStage4MidBoss);
    EXPECT_EQ(h.x, 360);
    EXPECT_EQ(h.y, -256);
    EXPECT_EQ(h.vy, 2.0);
    spawnPendingStage4MidBoss(world.stage);  // asked for once
    EXPECT_EQ(live(world.largeEnemyPool, updateStage4MidBoss), 1);
    for (CEnemy& r : world.largeEnemyPool) r.state = MOVER_FREE;
}

// The hull fires nothing of its own up to age 1250; then two volleys in an
// interval of 180 frames that loses a frame every 50 frames down to 60
// (ORIGINAL under the NOVICE rules: from 240 down to 120). Each volley draws
// its centre once, and nothing else in those ages draws.
TEST_F(Stage4MidBoss, TheHullIsSilentFor1250FramesThenItsFanIntervalShrinksToItsFloor) {
    struct Case {
        GameMode mode;
        unsigned char novice;
        int firstVolley, secondVolley, lateGap, volley;
    };
    for (const Case& c : {Case{GAME_MODE_BOOST, 0, 1260, 1342, 30, 15}, Case{GAME_MODE_ORIGINAL, 0, 1260, 1342, 30, 20},
                          Case{GAME_MODE_ORIGINAL, 1, 1314, 1422, 60, 10}, Case{GAME_MODE_BOOST, 1, 1260, 1342, 30, 15},
                          Case{GAME_MODE_UNLIMITED, 0, 1260, 1342, 30, 40}}) {
        SetUp();
        CMover* h = spawn(c.mode, c.novice, 200);
        std::vector<int> volleys;
        for (int a = 1200; a < 7500; ++a) {
            h->y = 200;  // between the lines, below the flyers' and above the drones'
            const RandomGenerator copy = randomGenerator;
            updateAt(h, a);
            const int fired = bullets();
            const int draws = drawsSince(copy);
            if (fired == 0) {
                EXPECT_EQ(draws, 0) << c.mode << " at " << a;
                continue;
            }
            volleys.push_back(a);
            EXPECT_EQ(fired, c.volley) << c.mode << " at " << a;
            EXPECT_EQ(draws, 1) << c.mode << " at " << a;
            clearBullets();
        }
        ASSERT_GE(volleys.size(), 3u) << c.mode;
        EXPECT_GT(volleys[0], STAGE4_MID_BOSS_FANS_START_AGE);
        EXPECT_EQ(volleys[0], c.firstVolley) << c.mode << " " << int(c.novice);
        EXPECT_EQ(volleys[1], c.secondVolley) << c.mode << " " << int(c.novice);
        for (size_t i = 1; i < volleys.size(); ++i)
            if (volleys[i - 1] >= 7250) EXPECT_EQ(volleys[i] - volleys[i - 1], c.lateGap) << c.mode;
    }
    // TIME ATTACK: nothing at all.
    SetUp();
    CMover* h = spawn(GAME_MODE_TIME_ATTACK, 0, 200);
    for (int a = 1200; a < 2000; ++a) {
        h->y = 200;
        updateAt(h, a);
    }
    EXPECT_EQ(bullets(), 0);
}

// The front volley leaves from the forward mount and the one half an
// interval later from the rear one, UNLIMITED's two spinning fans both from
// the front and into the 256-record pool.
TEST_F(Stage4MidBoss, VolleysAlternateMountsButUnlimitedFiresBothFansForward) {
    struct Case {
        GameMode mode;
        int age;
        double dy;
        int inPoolB;
    };
    for (const Case& c : {Case{GAME_MODE_ORIGINAL, 1260, -95, 0}, Case{GAME_MODE_ORIGINAL, 1342, -37, 0},
                          Case{GAME_MODE_UNLIMITED, 1260, -95, 40}, Case{GAME_MODE_UNLIMITED, 1342, -95, 40}}) {
        SetUp();
        CMover* h = spawn(c.mode, 0, 200);
        updateAt(h, c.age);
        const CEnemyBullet* b = firstBullet();
        ASSERT_NE(b, nullptr) << c.mode << " " << c.age;
        EXPECT_EQ(bulletsB(), c.inPoolB);
        // The bullet has made no step yet.
        EXPECT_EQ(b->y, h->y + c.dy) << c.mode << " " << c.age;
    }
}

// High up, flyers come from above every 10 frames, their speed drawn before
// their x; low down, a drone every 15 frames from the side away from the
// ship, its three numbers in the order a, b, c; none once the hull is 3000
// frames old, and none between the two bands.
TEST_F(Stage4MidBoss, EscortsComeByTheHullsHeightWithTheirDrawsInOrder) {
    struct Case {
        double y;
        int age;
        int flyers, drones;
    };
    for (const Case& c : {Case{50, 20, 1, 0}, Case{50, 30, 1, 0}, Case{50, 25, 0, 0}, Case{50, 3000, 0, 0},
                          Case{300, 30, 0, 1}, Case{300, 31, 0, 0}, Case{200, 30, 0, 0}, Case{300, 3000, 0, 0}}) {
        SetUp();
        CMover* h = spawn(GAME_MODE_ORIGINAL, 0, c.y);
        world.ship1.x = 500;  // the hull lies to its left
        RandomGenerator copy = randomGenerator;
        updateAt(h, c.age);
        EXPECT_EQ(live(world.smallEnemyPool, updateZakoFly01), c.flyers) << c.y << " at " << c.age;
        EXPECT_EQ(live(world.largeEnemyPool, updateZako04), c.drones) << c.y << " at " << c.age;
        std::swap(copy, randomGenerator);
        if (c.flyers > 0) {
            const int v = randomUpTo(-25);
            const int x = c.age % 20 == 0 ? randomUpTo(-120) : randomUpTo(120);
            const CMover* f = find(world.smallEnemyPool, updateZakoFly01);
            EXPECT_EQ(f->vy, (70 + v) / 10.0);
            EXPECT_EQ(f->x, (c.age % 20 == 0 ? 300 : 420) + x);
            EXPECT_EQ(f->y, -60);
        }
        if (c.drones > 0) {
            const int a = 20 + randomUpTo(-10);
            const int b = 70 + randomUpTo(-20);
            const int y = 300 + randomUpTo(-290);
            const CMover* d = find(world.largeEnemyPool, updateZako04);
            EXPECT_EQ(d->x, 110);
            EXPECT_EQ(d->y, y);
            EXPECT_EQ(d->vx, b / 10.0);
            EXPECT_EQ(d->vy, a / 10.0);
        }
        std::swap(copy, randomGenerator);
    }
}

// At the threshold, all in one pass: the shell breaks into its wreck, the
// shell's turrets go down unpaid, the lock points go, the hull is bared with
// its thin box, its core lock point and twelve escort tanks, and the marker
// hands it the phase entry. The entry pays 60000 the next frame; nothing
// hits the hull while the shell falls apart; after 200 frames of reeling the
// second phase starts.
TEST_F(Stage4MidBoss, AtTheThresholdTheShellBreaksInOnePassAndTheHullReelsBeforePhaseTwo) {
    CMover* h = spawn(GAME_MODE_ORIGINAL);
    for (int i = 0; i < 105; ++i) frame();
    ASSERT_EQ(live(world.largeEnemyPool, orbitingMountPointUpdate), 5);
    CMover* shell = h->children[STAGE4_MID_SHELL_SLOT];
    CMover* turrets[STAGE4_MID_BOSS_TURRETS];
    for (int i = 0; i < STAGE4_MID_BOSS_TURRETS; ++i) turrets[i] = h->children[1 + i];
    damageMover(h, stage4MidBossPhaseThreshold(GAME_MODE_ORIGINAL) - 1, 0, 0);
    frame();
    EXPECT_EQ(h->frame, 1);  // one short of it
    damageMover(h, 1, 0, 0);
    frame();
    EXPECT_EQ(shell->onUpdate, updateStage4MidBossArmourWreck);
    EXPECT_EQ(shell->drawLayer, 17);
    for (int i = 0; i < 12; ++i) EXPECT_NE(turrets[i]->state, MOVER_LIVE) << i;
    for (int i = 12; i < 14; ++i) EXPECT_EQ(turrets[i]->onUpdate, updateStage4MidBossLaserCannon) << i;
    EXPECT_EQ(live(world.largeEnemyPool, orbitingMountPointUpdate), 0);
    EXPECT_EQ(h->frame, 0);
    EXPECT_EQ(h->boxLeft, 44);
    EXPECT_EQ(h->boxUp, 288);
    EXPECT_EQ(h->boxDown, -231);
    EXPECT_EQ(h->noCollision, 1);
    EXPECT_EQ(live(world.smallEnemyPool, mountPointUpdate), 1);
    for (int slot = 1; slot <= STAGE4_MID_BOSS_ESCORTS; ++slot)
        EXPECT_EQ(h->children[slot]->onUpdate, updateEscortTank) << slot;
    EXPECT_EQ(h->children[13], turrets[12]);
    EXPECT_EQ(h->onUpdate, stage4MidBossPhase2Entry);
    EXPECT_EQ(scoreValue(runningResult.score), 0);  // the turrets and the shell pay nothing
    frame();
    EXPECT_EQ(h->onUpdate, updateStage4MidBossStunned);
    EXPECT_EQ(scoreValue(runningResult.score), STAGE4_MID_BOSS_PHASE_SCORE);
    int f = 1;
    while (shell->state == MOVER_LIVE && f++ < 200) {
        EXPECT_EQ(h->noCollision, 1) << f;
        frame();
    }
    EXPECT_EQ(f, STAGE4_MID_BOSS_SHELL_WRECK_AGE + 1);
    EXPECT_EQ(h->noCollision, 0);
    while (h->onUpdate == updateStage4MidBossStunned && f++ < 400) frame();
    EXPECT_EQ(f, STAGE4_MID_BOSS_STUN_FRAMES + 1);
    EXPECT_EQ(h->pattern, 1000);
    EXPECT_EQ(h->vy, -0.5);
}

// The core fires once the hull is below its mode's ceiling, every third
// frame of the first L of each 30, four directions of w bullets each, w
// falling by one for every 20000 hit points; the base angle turns by one
// draw every 30 frames.
TEST_F(Stage4MidBoss, TheStreamWidthFallsWithEvery20000HitPointsLost) {
    struct Case {
        GameMode mode;
        unsigned char novice;
        int hp;
        int bullets;
        double firstSpeed;
    };
    const Case cases[] = {
        {GAME_MODE_ORIGINAL, 0, 74999, 9 * 4 * 1, 1.75},  {GAME_MODE_ORIGINAL, 0, 40000, 9 * 4 * 2, 1.75},
        {GAME_MODE_ORIGINAL, 0, 39999, 9 * 4 * 3, 1.75},  {GAME_MODE_ORIGINAL, 0, 75000, 0, 0},
        {GAME_MODE_ORIGINAL, 1, 19999, 5 * 4 * 4, 1.5},   {GAME_MODE_UNLIMITED, 0, 99999, 9 * (4 * 2 + 4), 1.75},
        {GAME_MODE_UNLIMITED, 0, 19999, 9 * (4 * 6 + 4), 1.75}, {GAME_MODE_UNLIMITED, 0, 100000, 0, 0},
        {GAME_MODE_BOOST, 0, 59999, 9 * 4 + 2 * 16, 4.0}, {GAME_MODE_BOOST, 1, 59999, 7 * 4, 1.5},
        {GAME_MODE_BOOST, 0, 60000, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        CMover* h = spawnBare(c.mode, c.novice);
        clearBullets();
        h->hp = c.hp;
        const double angle = h->angle;
        const RandomGenerator copy = randomGenerator;
        double firstSpeed = 0;
        for (int a = 600; a < 630; ++a) {
            h->y = 300;
            updateAt(h, a);
            if (firstSpeed == 0 && firstBullet() != nullptr) firstSpeed = firstBullet()->speed;
        }
        EXPECT_EQ(bullets(), c.bullets) << c.mode << " " << int(c.novice) << " " << c.hp;
        // BOOST's rank factor moves its speeds a little.
        EXPECT_NEAR(firstSpeed, c.firstSpeed, 0.01) << c.mode << " " << int(c.novice) << " " << c.hp;
        EXPECT_EQ(drawsSince(copy), c.bullets > 0 ? 1 : 0) << c.mode << " " << c.hp;
        EXPECT_EQ(h->angle != angle, c.bullets > 0) << c.mode << " " << c.hp;
    }
}

// Left alone the hull leaves after age 10500, untouchable, and is gone
// below y 880 unpaid and without a wreck, its turrets with it; it still
// loads the rest of the stage and starts the music cue.
TEST_F(Stage4MidBoss, AnEscapedHullPaysNothingLeavesNoWreckAndStillLoadsAndCues) {
    settings.arrangedSoundtrack = 1;
    CMover* h = spawn(GAME_MODE_ORIGINAL);
    h->age = STAGE4_MID_BOSS_ESCAPE_AGE - 1;
    frame();
    EXPECT_EQ(h->onUpdate, updateStage4MidBoss);
    frame();
    EXPECT_EQ(h->onUpdate, stage4MidBossEscape);
    EXPECT_EQ(h->noCollision, 1);
    // The hull alone from here, so that the cue it starts is seen before
    // the cue's own update.
    int f = 0;
    while (h->state == MOVER_LIVE && f++ < 2000) stage4MidBossEscape(h);
    EXPECT_LT(f, 2000);
    EXPECT_GT(h->y, STAGE4_MID_BOSS_GONE_Y);
    EXPECT_EQ(world.stage.phase, PHASE_PLAY);
    EXPECT_EQ(scoreValue(runningResult.score), 0);
    EXPECT_EQ(find(world.wreckPool, updateBossWreck), nullptr);
    EXPECT_EQ(currentStageAssetGroup, STAGE4_MID_BOSS_AFTER_GROUP);
    int cues = 0;
    for (const CMover& m : world.uiTaskPool) cues += m.state == MOVER_LIVE && m.onUpdate == updateMusicCue && m.pattern == 43;
    EXPECT_EQ(cues, 1);
    frame();
    EXPECT_EQ(live(world.enemyPartPool, updateStage4MidBossMiniCannon), 0);
    EXPECT_EQ(live(world.largeEnemyPool, updateStage4MidBossLaserCannon), 0);
}

// Destroyed in its second phase the hull pays 40000 and burns for 300
// frames; its last blasts over the stern grow from a quarter by a quarter;
// the laser cannons and the tanks go with it unpaid, and the wreck lies at
// the core.
TEST_F(Stage4MidBoss, DestroyedItBurns300FramesWithGrowingBlastsAndLeavesTheWreckAtTheCore) {
    CMover* h = spawnBare(GAME_MODE_ORIGINAL);
    for (int i = 0; i < 10; ++i) frame();
    const long long before = scoreValue(runningResult.score);
    scoreCounters.levelCounter = 1;  // the cancelled bullets' stars raised it
    damageMover(h, h->hp, 0, 0);
    const int kills = scoreCounters.killCount;
    ASSERT_EQ(h->onUpdate, stage4MidBossDeathUpdate);
    EXPECT_EQ(scoreValue(runningResult.score) - before, STAGE4_MID_BOSS_SCORE);
    EXPECT_EQ(h->noCollision, 1);
    EXPECT_EQ(h->boxLeft, 80);
    EXPECT_EQ(h->boxUp, 200);
    // Through the world to age 268, then the hull alone, so that each blast
    // is seen as it is made.
    int f = 0;
    while (h->age < 268 && f++ < 400) frame();
    std::vector<double> growing;
    while (h->state == MOVER_LIVE && f++ < 400) {
        stage4MidBossDeathUpdate(h);
        for (const CMover& e : world.effectPool)
            if (e.state == MOVER_LIVE && e.onUpdate == updateBlast && e.age == 0 && e.drawLayer == 18 && e.frame == 3 &&
                e.x == h->x && e.y == h->y + 20)
                growing.push_back(e.scale);
    }
    EXPECT_EQ(h->age, STAGE4_MID_BOSS_DEATH_FRAMES);
    ASSERT_EQ(growing.size(), 15u);
    EXPECT_DOUBLE_EQ(growing.front(), 0.25);
    for (size_t i = 1; i < growing.size(); ++i) EXPECT_DOUBLE_EQ(growing[i] - growing[i - 1], 0.25) << i;
    const CMover* hub = find(world.wreckPool, updateBossWreck);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->kind, 0);  // a mid-boss wreck
    EXPECT_EQ(hub->x, h->x);
    EXPECT_EQ(hub->y, h->y - 247);
    EXPECT_EQ(world.stage.phase, PHASE_PLAY);
    frame();
    EXPECT_EQ(live(world.largeEnemyPool, updateStage4MidBossLaserCannon), 0);
    EXPECT_EQ(live(world.largeEnemyPool, updateEscortTank), 0);
    EXPECT_EQ(scoreCounters.killCount, kills);  // they went unpaid
    EXPECT_EQ(currentStageAssetGroup, STAGE4_MID_BOSS_AFTER_GROUP);
}

// The image draws the hull's draw makes at a record's position.
int drawsAt(const CMover* r) {
    int n = 0;
    for (const KitCall& c : KitRecorder::callsOf("drawImageScaledRotatedF"))
        n += c.args[0] == static_cast<float>(r->x) && c.args[1] == static_cast<float>(r->y);
    return n;
}

// The hull draws what rides on it, once each, in the state each part of
// its draw sets: the glows additive at 200 first, the hull dimmed under its
// shell, then the turrets; bare, the tanks with their turrets and the laser
// cannons. A slot whose record has left the hull is not drawn.
TEST_F(Stage4MidBoss, TheHullDrawsWhatRidesOnItOnceEachInItsOwnState) {
    const bool shortcuts = drawShortcuts;
    drawShortcuts = false;
    CMover* h = spawn(GAME_MODE_ORIGINAL);
    frame();
    {
        PlainLayoutScope plain;
        KitRecorder recorder;
        drawStage4MidBoss(h);
        const std::vector<KitCall> images = KitRecorder::callsOf("drawImageScaledRotatedF");
        ASSERT_GE(images.size(), 14u + 5 + 14);
        for (int i = 0; i < 14; ++i) {
            EXPECT_EQ(images[i].blendMode, BLEND_ADD) << i;
            EXPECT_EQ(images[i].blendParam, 200) << i;
        }
        EXPECT_EQ(images[14].red, 164);  // the hull under its shell
        EXPECT_EQ(drawsAt(h), 2);         // the hull and the shell over it
        for (int slot = 1; slot <= STAGE4_MID_BOSS_TURRETS; ++slot) EXPECT_EQ(drawsAt(h->children[slot]), 1) << slot;
        int r = 0, g = 0, b = 0;
        getDrawBrightness(&r, &g, &b);
        EXPECT_EQ(r + g + b, 3 * 255);
    }
    damageMover(h, stage4MidBossPhaseThreshold(GAME_MODE_ORIGINAL), 0, 0);
    frame();
    // A tank's record gone and taken by something else that is not the hull's.
    CMover* gone = h->children[5];
    gone->release();
    gone->state = MOVER_LIVE;
    gone->parent = nullptr;
    {
        PlainLayoutScope plain;
        KitRecorder recorder;
        drawStage4MidBoss(h);
        for (int slot = 1; slot <= STAGE4_MID_BOSS_ESCORTS; ++slot) {
            const CMover* tank = h->children[slot];
            // Its shadow and the tank (the light tank's turret on its centre).
            if (slot == 5) EXPECT_EQ(drawsAt(tank), 0);
            else EXPECT_GE(drawsAt(tank), 2) << slot;
        }
        for (int slot = STAGE4_MID_LASER_FIRST_SLOT; slot <= STAGE4_MID_BOSS_TURRETS; ++slot)
            EXPECT_EQ(drawsAt(h->children[slot]), 1) << slot;
    }
    drawShortcuts = shortcuts;
}

}  // namespace
