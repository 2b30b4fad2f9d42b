// The hit rule of a player shot on a table of cases: damage factors by
// phase, freshness, break state and two-player play, armour, the top of the
// field, kills, the score per hit, lock-on bookkeeping and the number of
// random draws (replays depend on it).
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"
#include "player/weapons/weapons.hpp"
#include "support/player_fixture.hpp"

namespace {

using ShotHit = PlayerState;

// Counts calls of the enemy's onHit callback, which the table expects only when a hit brings hp to
// 0 or below. The player reset does not know this counter, so the table test zeroes it per case.
int kills = 0;
void countKill(CMover*) { kills += 1; }

// Puts the enemy at x 300, the same column as the test shot. The hit function is called directly,
// so y matters for the rule about the top of the field and not for finding the hit.
CEnemy* spawnEnemy(double y, int hp) {
    CEnemy* enemy = allocateFromPool(false, world, world.smallEnemyPool);
    initMoverAt(enemy, nullptr, 300, y, 0, 0);
    enemy->hp = enemy->maxHp = hp;
    enemy->onHit = countKill;
    return enemy;
}

// A TYPE-I side shot of the first ship (damage 28, 20 points a hit).
// The hit effect has its own tests; with its pool full it draws nothing, so
// the counts below are the hit rule's own.
void fillShotHitPool() {
    for (CMover& r : world.shotHitPool) r.state = MOVER_LIVE;
}

CMyShot* spawnTestShot(int age) {
    fillShotHitPool();
    spawnSideShot(300, 200, 24, 270, &world.ship1);
    // Holds as long as spawnSideShot takes the first record of the pool.
    CMyShot* shot = &world.mainShotPool.records[0];
    // Overwritten after the spawn, because the age at the hit decides whether the shot counts as
    // fresh.
    shot->age = age;
    return shot;
}

struct HitCase {
    const char* name;
    int phase;
    // Up to 2 counts as fresh in the BREAK_OFF rows; in double break 1 is fresh and 2 no longer
    // is.
    int shotAge;
    int breakState;
    bool bothPlaying;
    int enemyNoCollision;
    double enemyY;
    int enemyHp;
    int hpAfter;
    int scoreAfter;
    int shotStateAfter;
    // How far the hit moves the random generator's index. A changed number would shift the draws
    // that follow and make recorded runs play out differently.
    int draws;
    int killsAfter;
};

TEST_F(ShotHit, TableOfCases) {
    // Damage is cut to whole numbers after each factor, so the order shows. Boss fight: 28 x 1.2 =
    // 33.6 gives 33, and a fresh hit doubles that to 66, not 67. Two players: a fresh 28 doubles
    // to 56 first, then 56 x 0.65 = 36.4 gives 36. In break the boss factor drops out, and the
    // fresh row takes 28 x 1.25 = 35. A fresh hit pays 40 points instead of 20 even where its
    // damage is not doubled.
    const HitCase cases[] = {
        {"plain", PHASE_PLAY, 5, BREAK_OFF, false, 0, 200, 1000, 972, 20, MOVER_RELEASED, 0, 0},
        {"fresh hit: twice the points, double damage", PHASE_PLAY, 0, BREAK_OFF, false, 0, 200, 1000, 944, 40,
         MOVER_RELEASED, 0, 0},
        {"age 2 is still fresh", PHASE_PLAY, 2, BREAK_OFF, false, 0, 200, 1000, 944, 40, MOVER_RELEASED, 0, 0},
        {"boss fight x 1.2", PHASE_BOSS, 5, BREAK_OFF, false, 0, 200, 1000, 967, 20, MOVER_RELEASED, 0, 0},
        {"boss fight fresh", PHASE_BOSS, 0, BREAK_OFF, false, 0, 200, 1000, 934, 40, MOVER_RELEASED, 0, 0},
        {"two players x 0.65", PHASE_PLAY, 5, BREAK_OFF, true, 0, 200, 1000, 982, 20, MOVER_RELEASED, 0, 0},
        {"two players fresh: 56 then 36", PHASE_PLAY, 0, BREAK_OFF, true, 0, 200, 1000, 964, 40, MOVER_RELEASED, 0,
         0},
        // The sound draw, then the spark burst's seven.
        {"armour 2: the shot only vanishes", PHASE_PLAY, 5, BREAK_OFF, false, 2, 200, 1000, 1000, 0, MOVER_RELEASED, 8,
         0},
        {"armour 3 likewise", PHASE_BOSS, 0, BREAK_ON, false, 3, 200, 1000, 1000, 0, MOVER_RELEASED, 8, 0},
        {"top of the field: points but no damage", PHASE_PLAY, 5, BREAK_OFF, false, 0, 5, 1000, 1000, 20,
         MOVER_RELEASED, 0, 0},
        {"top of the field in the mid-boss fight", PHASE_MIDBOSS, 5, BREAK_OFF, false, 0, 5, 1000, 972, 20,
         MOVER_RELEASED, 0, 0},
        {"kill", PHASE_PLAY, 5, BREAK_OFF, false, 0, 200, 20, -8, 20, MOVER_RELEASED, 0, 1},
        {"exactly to 0 kills", PHASE_PLAY, 5, BREAK_OFF, false, 0, 200, 28, 0, 20, MOVER_RELEASED, 0, 1},
        // Each hit star draws its spin and frame besides the offsets drawn here.
        {"break: no boss factor, one star", PHASE_BOSS, 5, BREAK_ON, false, 0, 200, 1000, 972, 20,
         MOVER_RELEASED, 3, 0},
        {"break fresh in the boss fight x 1.25", PHASE_BOSS, 0, BREAK_ON, false, 0, 200, 1000, 965, 40,
         MOVER_RELEASED, 5, 0},
        {"double break: two stars", PHASE_PLAY, 5, DOUBLE_BREAK_ON, false, 0, 200, 1000, 972, 20,
         MOVER_RELEASED, 7, 0},
        {"double break: age 2 is not fresh", PHASE_PLAY, 2, DOUBLE_BREAK_ON, false, 0, 200, 1000, 972, 20,
         MOVER_RELEASED, 7, 0},
        {"double break fresh: three stars", PHASE_PLAY, 1, DOUBLE_BREAK_ON, false, 0, 200, 1000, 944, 40,
         MOVER_RELEASED, 11, 0},
    };
    for (const HitCase& c : cases) {
        // Comes first in the round, since the phase, join state, enemy and shot below are all
        // built on the reset state.
        resetPlayerTestState();
        kills = 0;
        world.stage.phase = static_cast<StagePhase>(c.phase);
        if (c.bothPlaying) playSession.joinStates[1] = JOIN_PLAYING;
        CEnemy* enemy = spawnEnemy(c.enemyY, c.enemyHp);
        enemy->noCollision = c.enemyNoCollision;
        CMyShot* shot = spawnTestShot(c.shotAge);
        shot->damage = 28;  // whatever the spawn phase gave it
        // Set after the spawn, so the shot is the plain one in every row and the break state acts
        // through the hit rule alone.
        world.ship1.breakState = static_cast<BreakState>(c.breakState);
        // Read directly before the hit, so draws made while spawning the enemy and the shot do not
        // count.
        const int drawsBefore = randomGenerator.index;
        hitEnemyWithShot(enemy, shot);
        EXPECT_EQ(enemy->hp, c.hpAfter) << c.name;
        EXPECT_EQ(runningResult.score.low, c.scoreAfter) << c.name;
        EXPECT_EQ(shot->state, c.shotStateAfter) << c.name;
        EXPECT_EQ(randomGenerator.index - drawsBefore, c.draws) << c.name;
        EXPECT_EQ(kills, c.killsAfter) << c.name;
        // Armoured enemies are left out: the table asks of them only that they lose no hp, pay
        // nothing and use up the shot.
        if (c.enemyNoCollision == 0) {
            EXPECT_EQ(enemy->targetHolder, shot) << c.name;
            EXPECT_EQ(enemy->hitThisFrame, 1) << c.name;
        }
    }
}

// Two refusals in a row with the same pair: a shot with collision switched off, then a released
// enemy. In both the shot must stay live, not be used up.
TEST_F(ShotHit, NothingHappensForAShotThatHitsNothingOrAFreeEnemy) {
    CEnemy* enemy = spawnEnemy(200, 1000);
    CMyShot* shot = spawnTestShot(5);
    shot->noCollision = 1;
    hitEnemyWithShot(enemy, shot);
    // Switched back on, so that the second refusal can come from the enemy's release alone.
    shot->noCollision = 0;
    enemy->release();
    hitEnemyWithShot(enemy, shot);
    EXPECT_EQ(enemy->hp, 1000);
    EXPECT_EQ(runningResult.score.low, 0);
    EXPECT_EQ(shot->state, MOVER_LIVE);
}

TEST_F(ShotHit, NoviceFightDamageIsSetAtTheSpawn) {
    // NOVICE and the phase have to be set before the spawn, where the factor 1.5 goes into the
    // shot's damage. The hit then works on 42: 42 x 1.2 = 50.4, cut to 50.
    playSession.noviceFlag = 1;
    world.stage.phase = PHASE_BOSS;
    CEnemy* enemy = spawnEnemy(200, 1000);
    CMyShot* shot = spawnTestShot(5);
    EXPECT_EQ(shot->damage, 42);  // 28 x 1.5
    hitEnemyWithShot(enemy, shot);
    EXPECT_EQ(enemy->hp, 1000 - 50);  // then x 1.2 in the boss fight
}

TEST_F(ShotHit, ALockOnShotGivesBackItsLock) {
    CEnemy* enemy = spawnEnemy(200, 1000);
    CMyShot* shot = spawnTestShot(5);
    // Together with parent, this makes the hit count as a lock-on hit on that enemy; the code is
    // also what lastHitKind holds afterwards.
    shot->killCode = 3;
    shot->parent = enemy;
    // The two counters start at different values, 3 and 2, so that a mix-up between the enemy's
    // count and the ship's would show.
    enemy->lockCount1P = 3;
    world.ship1.lockShotsInFlight = 2;
    hitEnemyWithShot(enemy, shot);
    EXPECT_EQ(world.ship1.lockShotsInFlight, 1);
    EXPECT_EQ(enemy->lockCount1P, 2);
    EXPECT_EQ(enemy->lastHitKind, 3);
    // Counts never go below 0.
    world.ship1.lockShotsInFlight = 0;
    // Both counters at 0 while another lock-on shot lands: the hit must leave them there instead
    // of going to -1.
    enemy->lockCount1P = 0;
    CMyShot* second = spawnTestShot(5);
    second->killCode = 3;
    second->parent = enemy;
    hitEnemyWithShot(enemy, second);
    EXPECT_EQ(world.ship1.lockShotsInFlight, 0);
    EXPECT_EQ(enemy->lockCount1P, 0);
}

// The draws happen only with mode 0, a full gauge and a fresh shot together; the other rows each
// take one of these conditions away and expect none.
TEST_F(ShotHit, AFreshHitOnAFullBoostGaugeDrawsForTheHomingStar) {
    struct StarCase {
        const char* name;
        int mode;
        double gauge;
        int shotAge;
        int draws;
    };
    const StarCase cases[] = {
        {"BOOST, full, fresh: two here, two in the spawner", 0, BREAK_GAUGE_FULL, 0, 4},
        {"BOOST, full, not fresh", 0, BREAK_GAUGE_FULL, 5, 0},
        {"BOOST, short of full", 0, BREAK_GAUGE_FULL - 1, 0, 0},
        {"ORIGINAL, full, fresh", 1, BREAK_GAUGE_FULL, 0, 0},
    };
    for (const StarCase& c : cases) {
        resetPlayerTestState();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        breakMeter.breakGauge = c.gauge;
        CEnemy* enemy = spawnEnemy(200, 1000);
        CMyShot* shot = spawnTestShot(c.shotAge);
        const int before = randomGenerator.index;
        hitEnemyWithShot(enemy, shot);
        EXPECT_EQ(randomGenerator.index - before, c.draws) << c.name;
    }
    // The last case leaves the gauge full, so it is emptied for the tests that follow.
    breakMeter.breakGauge = 0;
}

struct BonusCase {
    const char* name;
    int shipType;
    int items;
    int scoreAfter;
};

TEST_F(ShotHit, BoostBreakBonusScalesWithLevelItemsAndDamage) {
    // n = trunc(level / 10 x items x D / K), paid in whole tens.
    const BonusCase cases[] = {
        {"ARCADE TYPE-I: n 14, pays 10", SHIP_TYPE_I, 6000, 30},
        {"ARCADE TYPE-Z: n 7, pays nothing", SHIP_TYPE_Z, 6000, 20},
        {"ARCADE TYPE-I: n 28, pays 20", SHIP_TYPE_I, 12000, 40},
    };
    for (const BonusCase& c : cases) {
        resetPlayerTestState();
        playSession.gameMode = GAME_MODE_BOOST;
        scoreCounters.levelCounter = 100;
        scoreCounters.itemCounters[1] = c.items;
        world.ship1.shipType = static_cast<ShipType>(c.shipType);
        CEnemy* enemy = spawnEnemy(200, 1000);
        CMyShot* shot = spawnTestShot(5);
        // The damage is part of the product, so it is pinned to 28 whatever the spawn gave.
        shot->damage = 28;
        world.ship1.breakState = BREAK_ON;
        hitEnemyWithShot(enemy, shot);
        EXPECT_EQ(runningResult.score.low, c.scoreAfter) << c.name;
    }
    // Puts the counters back by hand, since the last case leaves them at 12000 and 100.
    scoreCounters.itemCounters[1] = 0;
    scoreCounters.levelCounter = 1;
}

}  // namespace
