/*
 * Drives the pod (middle enemy 01) and the fortress (middle enemy 02) step by step and checks when
 * they open, what hit points they get, what they fire by mode, stage and NOVICE flag, and how the
 * fortress ends. The phase of an enemy is read from the function its onUpdate points to, and the
 * helpers run it until that pointer reaches the attack or the fight. Bullets are counted by
 * serial: a test notes serialCounter, runs an update and counts the live bullets with a larger
 * serial. Mode, flag and stage are set before the spawn, into pools that have been cleared.
 */
#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "support/enemy_fixture.hpp"

namespace {

// The enemy world with the stage's scroll and pans still, put back after.
class MiddleEnemies : public EnemyWorld {
protected:
    void SetUp() override {
        EnemyWorld::SetUp();
        // The stage is saved after the base set-up has run and is put back before the base
        // tear-down, so the base class finds its own state again.
        savedStage = world.stage;
        world.stage = StageContext{};
        clearAllPools(world, false);
    }
    void TearDown() override {
        clearAllPools(world, false);
        world.stage = savedStage;
        EnemyWorld::TearDown();
    }
    StageContext savedStage;
};

CMover* pod() { return &world.middleEnemyPool.records[0]; }

// Every new record gets a larger serial than those before it, so comparing with a counter noted
// earlier picks out the new bullets without clearing the pools.
int newBullets(int serialBefore) {
    int n = 0;
    for (const CEnemyBullet& b : world.bulletPoolA) n += b.state == MOVER_LIVE && b.serial > serialBefore;
    for (const CEnemyBullet& b : world.bulletPoolB) n += b.state == MOVER_LIVE && b.serial > serialBefore;
    return n;
}

struct Phases {
    int openAge = 0;      // age at the start of the update that opened the pod
    int unfoldedAge = 0;  // age after the update that finished the unfolding (its test follows the step)
    int boxLeftUnfolded = 0;
};

// Runs the pod until it attacks and notes the two changes of phase on the way. A change is seen by
// comparing the callback before and after one update. If the pod never gets there, the loop ends
// after 400 updates and the ages stay 0, which no case expects.
Phases runToAttack(CMover* e) {
    Phases p;
    for (int n = 0; n < 400 && p.unfoldedAge == 0; ++n) {
        const int age = e->age;
        const MoverCallback before = e->onUpdate;
        e->onUpdate(e);
        if (before == rollMiddleEnemy01 && e->onUpdate == openMiddleEnemy01) p.openAge = age;
        if (before == openMiddleEnemy01 && e->onUpdate == attackMiddleEnemy01) {
            p.unfoldedAge = e->age;
            p.boxLeftUnfolded = e->boxLeft;
        }
    }
    return p;
}

TEST_F(MiddleEnemies, ThePodOpensAfterItsRollsAndWidensWhileItUnfolds) {
    struct Case {
        int variant;
        int openAge;
        int unfoldedAge;
    };
    // Variant 1 opens in the update that starts at age 118 and ends at 119; 126 more updates give
    // 245. Variant 3 does the same from 59: 60 + 126 = 186.
    for (const Case c : {Case{1, 118, 245}, Case{3, 59, 186}}) {
        SCOPED_TRACE(c.variant);
        clearAllPools(world, false);
        spawnMiddleEnemy01(c.variant, 300, -100, 0, 3.0);
        CMover* e = pod();
        EXPECT_EQ(e->boxLeft, 33);
        EXPECT_EQ(e->boxDown, 71);
        EXPECT_DOUBLE_EQ(e->scale, 1.1);
        const Phases p = runToAttack(e);
        EXPECT_EQ(p.openAge, c.openAge);
        EXPECT_EQ(p.unfoldedAge, c.unfoldedAge);
        // The opening update's own step turned the first tick: 126 updates of unfolding follow.
        EXPECT_EQ(p.boxLeftUnfolded, 30 + 126) << "one pixel a side a frame";
        EXPECT_EQ(e->frame, 31);
        EXPECT_DOUBLE_EQ(e->animSpeed, 4.0);
    }
}

TEST_F(MiddleEnemies, AClosedPodForgetsItsDamageAndOpensWithTheHitPointsOfModeAndStage) {
    struct Case {
        const char* name;
        int mode;
        int stage;
        int hp;
    };
    // Mode 1 is ORIGINAL and 2 is UNLIMITED. Stage 4 doubles the ORIGINAL hit points from 1250 to
    // 2500, but UNLIMITED keeps its 2000 there.
    const Case cases[] = {
        {"ORIGINAL, stage 1", 1, 1, 1250},
        {"ORIGINAL, stage 4", 1, 4, 2500},
        {"UNLIMITED, stage 4: the mode wins", 2, 4, 2000},
        {"UNLIMITED, stage 1", 2, 1, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAllPools(world, false);
        playSession.gameMode = static_cast<GameMode>(c.mode);
        stageProgress.stageNumber = c.stage;
        spawnMiddleEnemy01(3, 300, -100, 0, 3.0);
        CMover* e = pod();
        EXPECT_EQ(e->killScore, 0);
        // 5000 is more than any of the hit points the pod opens with, yet the closed pod survives
        // it.
        damageMover(e, 5000, 0, 0);
        EXPECT_EQ(e->state, MOVER_LIVE);
        // Ends on the update in which the pod leaves its roll. That update must already have set
        // the full hit points, the score and the new images, whatever damage was done before.
        for (int n = 0; n < 400 && e->onUpdate == rollMiddleEnemy01; ++n) e->onUpdate(e);
        EXPECT_EQ(e->hp, c.hp);
        EXPECT_EQ(e->maxHp, c.hp);
        EXPECT_EQ(e->killScore, 7600);
        EXPECT_EQ(e->images, middleEnemy01Slots);
    }
}

TEST_F(MiddleEnemies, TheOpenPodFiresByModeRulesAndStage) {
    struct Case {
        const char* name;
        int mode;
        unsigned char novice;
        int stage;
        int bullets;  // in the 100 frames after the unfolding
        int draws;
    };
    // Variant 3 has unfolded at age 186, so the 100 frames are ages 187 to 286. BOOST fires at 212
    // and 272, ORIGINAL at 200 and 250, and UNLIMITED on the 20 multiples of five from 190 to 285.
    const Case cases[] = {
        {"BOOST: four accelerating bullets at age mod 60 = 32", 0, 0, 1, 2 * 4, 0},
        {"BOOST NOVICE: nothing", 0, 1, 1, 0, 0},
        {"ORIGINAL: eight every 50 frames", 1, 0, 1, 2 * 8, 0},
        {"ORIGINAL NOVICE: nothing", 1, 1, 1, 0, 0},
        {"ORIGINAL stage 4: the age-150 attack is past", 1, 0, 4, 0, 0},
        {"UNLIMITED: four every fifth frame, three draws each", 2, 0, 1, 20 * 4, 20 * 4 * 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEnemyWorld();
        clearAllPools(world, false);
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.noviceFlag = c.novice;
        stageProgress.stageNumber = c.stage;
        spawnMiddleEnemy01(3, 360, -100, 0, 3.0);
        CMover* e = pod();
        runToAttack(e);
        // Seeded only after the unfolding, so that the draw count covers the attack alone.
        seedRandom(3);
        int bullets = 0;
        for (int n = 0; n < 100; ++n) {
            const int before = serialCounter;
            e->onUpdate(e);
            bullets += newBullets(before);
        }
        EXPECT_EQ(bullets, c.bullets);
        EXPECT_EQ(randomGenerator.drawCount, static_cast<std::uint64_t>(c.draws));
    }
}

TEST_F(MiddleEnemies, UnlimitedOpensTwoLasersWhenThePodHasUnfolded) {
    playSession.gameMode = GAME_MODE_UNLIMITED;
    spawnMiddleEnemy01(1, 360, -100, 0, 3.0);
    // The run stops on the very update that ends the unfolding, so both lasers have to be opened
    // within it.
    runToAttack(pod());
    EXPECT_EQ(liveRecords(world.attachedEffectPool), 2);
}

// --- Middle enemy 02 ---

CMover* body() { return &world.middleEnemyPool.records[0]; }

// Other small enemies share this pool, so being live is not enough; isMountPoint picks out the
// arms' records.
int liveMounts() {
    int n = 0;
    for (CEnemy& r : world.smallEnemyPool) n += r.state == MOVER_LIVE && isMountPoint(&r);
    return n;
}

// Updates the body, its mount points and its turret, in that order. The bullet pools are left
// alone, so bullets stay where they were fired and can be counted afterwards.
void runBody(int frames) {
    for (int n = 0; n < frames; ++n) {
        updatePool(world.middleEnemyPool);
        updatePool(world.smallEnemyPool);
        updatePool(world.enemyPartPool);
    }
}

// Until the body has finished its first opening.
void runToFight() {
    for (int n = 0; n < 400 && body()->onUpdate != fightMiddleEnemy02; ++n) runBody(1);
}

TEST_F(MiddleEnemies, TheFortressBodyTakesHitsAtOnceItsArmsOnlyOnceOpen) {
    spawnMiddleEnemy02(360, -100, 0, 3.0);
    CMover* e = body();
    EXPECT_EQ(e->hp, 6000);
    EXPECT_EQ(e->noCollision, 0);
    const CMover* turret = e->children[MIDDLE_ENEMY02_TURRET_SLOT];
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->maxHp, 6000);
    EXPECT_DOUBLE_EQ(turret->frictionX, 1.0);
    for (int n = 0; n < 400 && e->onUpdate == rollMiddleEnemy02; ++n) {
        // Tested before each update, so the mount points can appear no earlier than the update
        // that ends the roll.
        EXPECT_EQ(liveMounts(), 0);
        runBody(1);
    }
    EXPECT_EQ(liveMounts(), 8);
    const CMover* first = nullptr;
    for (CEnemy& r : world.smallEnemyPool)
        if (first == nullptr && r.state == MOVER_LIVE && isMountPoint(&r)) first = &r;
    EXPECT_DOUBLE_EQ(first->x - e->x, 0);
    EXPECT_DOUBLE_EQ(first->y - e->y, -58) << "half the arm, truncated";
}

TEST_F(MiddleEnemies, AFullPartPoolLeavesAFortressWithoutATurretThatStillOpensAndDies) {
    // With every part record marked live the spawn finds no room for the turret. The marks are
    // taken off again right after it, before any update walks over records that were never set up.
    for (CEnemy& r : world.enemyPartPool) r.state = MOVER_LIVE;
    spawnMiddleEnemy02(360, -100, 0, 3.0);
    for (CEnemy& r : world.enemyPartPool) r.state = MOVER_FREE;
    CMover* e = body();
    EXPECT_EQ(e->children[MIDDLE_ENEMY02_TURRET_SLOT], nullptr);
    runToFight();
    EXPECT_EQ(e->onUpdate, fightMiddleEnemy02);
    damageMover(e, e->hp, 0, 0);
    EXPECT_EQ(e->onUpdate, updateMiddleEnemy02Wreck);
}

TEST_F(MiddleEnemies, HitPointsByStageWithTimeAttackTestedLast) {
    struct Case {
        int mode;
        int stage;
        int hp;
    };
    // On stage 5 ORIGINAL gets 9000, while TIME ATTACK gets its own 8000 on the same stage: the
    // mode's value replaces the stage's.
    for (const Case c : {Case{1, 1, 6000}, Case{1, 5, 9000}, Case{3, 5, 8000}}) {
        clearAllPools(world, false);
        playSession.gameMode = static_cast<GameMode>(c.mode);
        stageProgress.stageNumber = c.stage;
        spawnMiddleEnemy02(360, -100, 0, 3.0);
        EXPECT_EQ(body()->hp, c.hp);
    }
}

TEST_F(MiddleEnemies, UnlimitedOpensEightLasersOnceAndNeverCloses) {
    playSession.gameMode = GAME_MODE_UNLIMITED;
    spawnMiddleEnemy02(360, -100, 0, 3.0);
    runToFight();
    EXPECT_EQ(liveRecords(world.attachedEffectPool), 8);
    // In ORIGINAL the fortress closes and starts to open again within 100 frames of its fight, so
    // 250 frames without leaving it show that UNLIMITED does not close.
    runBody(250);
    EXPECT_EQ(body()->onUpdate, fightMiddleEnemy02);
    EXPECT_EQ(body()->framesPerCycle, 1);
}

TEST_F(MiddleEnemies, OriginalFiresRingsThenClosesAndOpensAgain) {
    playSession.gameMode = GAME_MODE_ORIGINAL;
    world.ship1.y = 470;
    spawnMiddleEnemy02(360, -100, 0, 3.0);
    CMover* e = body();
    CMover* turret = e->children[MIDDLE_ENEMY02_TURRET_SLOT];
    // The turret's volleys would be counted along with the body's rings of eight, so its update is
    // replaced by one that does nothing.
    turret->onUpdate = noOperationCallback;  // the rings alone
    runToFight();
    int rings = 0;
    bool reopened = false;
    for (int n = 0; n < 100; ++n) {
        const int before = serialCounter;
        runBody(1);
        const int fired = newBullets(before);
        if (fired > 0) {
            EXPECT_EQ(fired, 8);
            EXPECT_EQ(e->age % 8, 0);
            ++rings;
        }
        // The first opening is over once runToFight returns, so meeting this callback again means
        // a second one. The flag keeps the fact even if the phase changes later in the loop.
        reopened |= e->onUpdate == openMiddleEnemy02;
    }
    EXPECT_EQ(rings, 4) << "ages 8, 16, 24 and 32";
    EXPECT_TRUE(reopened);
}

TEST_F(MiddleEnemies, TurretVolleysByModeAndItsFireLine) {
    struct Case {
        const char* name;
        int mode;
        unsigned char novice;
        int age;
        double y;
        int bullets;
    };
    // The line itself still fires: 290 gives a full volley and 291 none. BOOST and NOVICE have
    // their line higher up, at 240. The row at age 49 is one frame before the ORIGINAL beat of 50.
    const Case cases[] = {
        {"BOOST", 0, 0, 60, 200, 19},
        {"BOOST NOVICE", 0, 1, 120, 200, 15},
        {"ORIGINAL", 1, 0, 50, 200, 42},
        {"ORIGINAL NOVICE", 1, 1, 100, 200, 15},
        {"UNLIMITED", 2, 0, 25, 200, 105},
        {"UNLIMITED NOVICE", 2, 1, 25, 200, 105},
        {"off the beat", 1, 0, 49, 200, 0},
        {"at the line 290", 1, 0, 50, 290, 42},
        {"below 290", 1, 0, 50, 291, 0},
        {"BOOST below 240", 0, 0, 60, 241, 0},
        {"NOVICE below 240", 1, 1, 100, 241, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEnemyWorld();
        clearAllPools(world, false);
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.noviceFlag = c.novice;
        // The turret sits 48 above the body, so the body is spawned that much lower to bring the
        // turret to the y of the case: a body at 338 puts it on the line at 290.
        spawnMiddleEnemy02(360, c.y + 48, 0, 0);
        CMover* t = body()->children[MIDDLE_ENEMY02_TURRET_SLOT];
        t->age = c.age - 1;
        const int before = serialCounter;
        // Called directly, so neither the body nor any other record is updated, and every new
        // bullet is the turret's.
        updateMiddleEnemy02Turret(t);
        EXPECT_EQ(newBullets(before), c.bullets);
    }
}

// The number of water splashes of a stage-1 wreck destroyed at the scroll.
int splashesOfWreckAt(double scroll, int mode) {
    clearAllPools(world, false);
    playSession.gameMode = static_cast<GameMode>(mode);
    stageProgress.stageNumber = 1;
    world.stage.scroll = scroll;
    spawnMiddleEnemy02(360, 200, 0, 0);
    CMover* e = body();
    // Damage equal to the remaining hit points destroys the body exactly, and the wreck then burns
    // at the scroll set above, as nothing here moves the stage.
    damageMover(e, e->hp, 0, 0);
    EXPECT_EQ(e->onUpdate, updateMiddleEnemy02Wreck);
    int age = 0;
    // The wreck ends by itself after 64 updates; the limit of 100 only stops the loop if it does
    // not.
    while (e->state == MOVER_LIVE && age < 100) {
        e->onUpdate(e);
        ++age;
    }
    EXPECT_EQ(age, 64) << "the wreck bursts after 64 frames";
    int splashes = 0;
    for (const CMover& r : world.effectPool) splashes += r.state == MOVER_LIVE && r.images == waterBlast02Slots;
    return splashes;
}

TEST_F(MiddleEnemies, AStageOneWreckOverWaterEndsInSplashes) {
    // Scrolls 1899 and 1900 stand on either side of an edge, so the wreck splashes just before it
    // and not from 1900 on. By 4476 there is water again, and at 8430 there is none.
    EXPECT_EQ(splashesOfWreckAt(1899, GAME_MODE_ORIGINAL), 40);
    EXPECT_EQ(splashesOfWreckAt(1900, GAME_MODE_ORIGINAL), 0);
    EXPECT_EQ(splashesOfWreckAt(4476, GAME_MODE_ORIGINAL), 40);
    EXPECT_EQ(splashesOfWreckAt(8430, GAME_MODE_ORIGINAL), 0);
    EXPECT_EQ(splashesOfWreckAt(100, GAME_MODE_TIME_ATTACK), 0);
}

TEST_F(MiddleEnemies, TheWreckSinksAndDrawsThreeNumbersAFlare) {
    spawnMiddleEnemy02(360, 200, 0, 0);
    CMover* e = body();
    damageMover(e, e->hp, 0, 0);
    EXPECT_EQ(e->noCollision, 1);
    EXPECT_DOUBLE_EQ(e->vy, 0.5);
    seedRandom(8);
    // One update short of the 64 that end the wreck, so it is still live and the draws of its
    // final burst stay out of the count.
    for (int n = 0; n < 63; ++n) e->onUpdate(e);
    EXPECT_EQ(e->state, MOVER_LIVE);
    // The wreck starts at height 50 and sinks by half a unit a frame: 50 - 31.5 = 18.5 after 63
    // updates.
    EXPECT_DOUBLE_EQ(e->height, 50.0 - 63 * 0.5);
    // Smoke at ages 5..60 (12), flares at 6..60 (10 times two, four draws each).
    EXPECT_EQ(randomGenerator.drawCount, 12u + 10u * 2u * 4u);
}

}  // namespace
