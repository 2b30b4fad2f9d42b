#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "support/enemy_fixture.hpp"

namespace {

using SmallTanks = EnemyWorld;

// One enemy frame the way the world update runs the two pools.
void enemyFrame() {
    updatePool(world.largeEnemyPool);
    updatePool(world.attachedPartPool);
}

TEST_F(SmallTanks, HullValuesByTypeModeAndStage) {
    struct Case {
        const char* name;
        int mode;
        unsigned char novice;
        int stage;
        int type;
        int hp;
        int killScore;
        int turretHp;
    };
    const Case cases[] = {
        {"Tank01", 1, 0, 1, 1, 250, 250, 80},
        {"Tank01 in stage 5", 1, 0, 5, 1, 250, 150, 80},
        {"Tank02", 1, 0, 1, 2, 400, 770, 100},
        {"Tank02 in stage 5", 1, 0, 5, 2, 400, 400, 100},
        {"ZakoTank03", 1, 0, 5, 3, 960, 1100, 400},
        {"ZakoTank03, UNLIMITED", 2, 0, 5, 3, 1500, 1100, 400},
        {"ZakoTank03, NOVICE wins", 2, 1, 5, 3, 700, 1100, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEnemyWorld();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.noviceFlag = c.novice;
        stageProgress.stageNumber = c.stage;
        CEnemy* h = c.type == 1   ? spawnTank01(noOperationCallback, 300, 100, 1.570796327, 1.0, 3)
                    : c.type == 2 ? spawnTank02(noOperationCallback, 300, 100, 1.570796327, 1.0, 5)
                                  : spawnZakoTank03(noOperationCallback, 300, 100, 1.570796327, 1.0);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->hp, c.hp);
        EXPECT_EQ(h->killScore, c.killScore);
        EXPECT_EQ(world.largeEnemyOrder.items[0], h) << "tanks go under the flyers of their layer";
        CMover* turret = h->children[TANK_TURRET_SLOT];
        ASSERT_NE(turret, nullptr);
        EXPECT_EQ(turret->maxHp, c.turretHp);
        EXPECT_EQ(turret->parent, h);
        EXPECT_DOUBLE_EQ(h->angle, 3.141592654 - 1.570796327);
    }
}

TEST_F(SmallTanks, TurretBreaksOffWhenTheHullIsAt170AndTheHullThenSmokes) {
    playSession.gameMode = GAME_MODE_TIME_ATTACK;  // time attack: no rank, no parting shots
    world.stage.scrollSpeed = 0.5;
    CEnemy* h = spawnTank01(noOperationCallback, 300, 100, 0, 0, 3);
    ASSERT_NE(h, nullptr);
    CMover* turret = h->children[TANK_TURRET_SLOT];
    enemyFrame();
    EXPECT_DOUBLE_EQ(turret->x, h->x);
    EXPECT_DOUBLE_EQ(turret->y, h->y) << "the offset cancels the scroll the turret adds";

    damageMover(h, 79, 0, 0);  // 171 left: the turret keeps 1
    enemyFrame();
    EXPECT_EQ(turret->state, MOVER_LIVE);
    EXPECT_EQ(turret->hp, 1);
    damageMover(h, 1, 0, 0);  // 170: at the turret's next update it breaks off
    EXPECT_EQ(turret->state, MOVER_LIVE);
    const int before = runningResult.score.low;
    enemyFrame();
    EXPECT_EQ(turret->state, MOVER_RELEASED);
    EXPECT_EQ(h->pattern, 1) << "the hull counts its lost turret";
    EXPECT_GT(runningResult.score.low, before) << "the turret pays its own score";

    // The hull smokes on every fourth age from then on.
    int puffs = 0;
    for (int n = 0; n < 8; ++n) {
        const int lastSerial = serialCounter;
        enemyFrame();
        for (const CMover& r : world.effectPool) {
            if (r.state != MOVER_LIVE || r.onUpdate != updateFlamePuff || r.serial <= lastSerial) continue;
            ++puffs;
            EXPECT_EQ(h->age % 4, 0);
            EXPECT_DOUBLE_EQ(r.vy, -0.30000001192092896);
        }
    }
    EXPECT_EQ(puffs, 2);
}

TEST_F(SmallTanks, Tank01TurretFiringByModeAndStage) {
    struct Case {
        const char* name;
        int mode;
        unsigned char novice;
        int stage;
        int level;
        int firstShotAge;  // 0: none in the first 250 frames
    };
    const Case cases[] = {
        {"BOOST stage 1: age 120", 0, 0, 1, 1, 120},
        {"BOOST stage 2: age 90", 0, 0, 2, 1, 90},
        {"BOOST stage 3: never", 0, 0, 3, 1, 0},
        {"ORIGINAL stage 1 below level 1000: never", 1, 0, 1, 999, 0},
        {"ORIGINAL stage 1 at level 1000: age 61", 1, 0, 1, 1000, 61},
        {"ORIGINAL stage 5: age 45", 1, 0, 5, 1, 45},
        {"UNLIMITED: age 5", 2, 0, 1, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEnemyWorld();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.noviceFlag = c.novice;
        stageProgress.stageNumber = c.stage;
        scoreCounters.levelCounter = c.level;
        world.ship1.x = 360;
        world.ship1.y = 470;
        spawnTank01(noOperationCallback, 360, 150, 0, 0, 3);
        int firstShot = 0;
        for (int n = 1; n <= 250 && firstShot == 0; ++n) {
            enemyFrame();
            if (liveRecords(world.bulletPoolA) > 0) firstShot = world.attachedPartPool.records[0].age;
        }
        EXPECT_EQ(firstShot, c.firstShotAge);
    }
}

}  // namespace
