// The escort tank on a still carrier: the one draw per tank that picks its
// look, where its turret sits, when it can be hit and when its turret
// fires, the smoke of a lost turret, and what a destroyed tank leaves in
// its carrier's slot.
#include <set>
#include <utility>
#include <vector>

#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "support/still_enemy_world.hpp"

namespace {

using EscortTank = StillEnemyWorld;

// The carrier gets far more hit points than any hit in these tests takes, and a draw layer of its
// own that the wreck mark is later compared with. No test updates it, so it moves only when a test
// moves it.
CMover* carrierAt(double x, double y) {
    CEnemy* c = spawnEnemyRecord(ENEMY_POOL_MIDDLE, LIST_BACK, middleEnemy08MainSlots, x, y, 0, 0);
    setEnemyHitPoints(c, 50000);
    c->drawLayer = 17;
    return c;
}

// The tank, then its turret (the order of the world update's pools).
void step(CMover* tank) {
    // The turret is looked up before the tank's update, but its state is read after it. A turret
    // that the tank gives up in this frame is therefore not updated any more, and a tank without a
    // turret is stepped alone.
    CMover* turret = tank->children[ESCORT_TANK_TURRET_SLOT];
    tank->onUpdate(tank);
    if (turret != nullptr && turret->state == MOVER_LIVE) turret->onUpdate(turret);
}

// Bullets are told apart by their images, so those of another look are left out. Each comparison
// adds 1 or 0 to the count.
int escortBullets() {
    int n = 0;
    for (const CEnemyBullet& b : world.bulletPoolA) n += b.state == MOVER_LIVE && b.images == bullet09RSlots;
    for (const CEnemyBullet& b : world.bulletPoolB) n += b.state == MOVER_LIVE && b.images == bullet09RSlots;
    return n;
}

// A puff is known by its update function, so the other effects in the pool do not count.
int smokePuffs() {
    int n = 0;
    for (const CMover& r : world.effectPool) n += r.state == MOVER_LIVE && r.onUpdate == updateFlamePuff;
    return n;
}

// Each seed is used twice: first for two plain draws that foretell both looks and the number of
// draws, then for the real spawns. An extra draw in the spawn would upset the count and could
// shift the second tank's look.
TEST_F(EscortTank, TwoTanksOfOneFrameDrawTheGeneratorOnceEachInSpawnOrder) {
    std::set<std::pair<bool, bool>> seen;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        clearAllPools(world, false);
        seedRandom(seed);
        const int first = randomUpTo(1);
        const int second = randomUpTo(1);
        const std::uint64_t drawsAfter = randomGenerator.drawCount;
        seedRandom(seed);
        CMover* carrier = carrierAt(360, 150);
        spawnEscortTank(carrier, 0, -20, 32);
        spawnEscortTank(carrier, 1, 20, 29);
        EXPECT_EQ(randomGenerator.drawCount, drawsAfter) << "one draw per tank, none for the turrets";
        const CMover* a = carrier->children[0];
        const CMover* b = carrier->children[1];
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        // A lower serial means an earlier spawn, which ties the first draw to the first tank.
        EXPECT_LT(a->serial, b->serial);
        // A draw of 0 is the heavy look.
        EXPECT_EQ(a->images == tank02BaseSlots, first == 0);
        EXPECT_EQ(b->images == tank02BaseSlots, second == 0);
        EXPECT_EQ(a->killScore, first == 0 ? 1500 : 1000);
        EXPECT_EQ(a->shadowImages, first == 0 ? tank02ShadowSlots : tank01ShadowSlots);
        EXPECT_EQ(a->children[ESCORT_TANK_TURRET_SLOT]->images, first == 0 ? tank02CannonSlots : tank01CannonSlots);
        EXPECT_EQ(a->children[ESCORT_TANK_TURRET_SLOT]->killScore, first == 0 ? 780 : 550);
        // The pairs met over the 40 seeds are collected, since seeds that gave the same looks each
        // time would leave the other branches untested.
        seen.insert({first == 0, second == 0});
    }
    EXPECT_EQ(seen.size(), 4u) << "every pair of looks came up";
}

TEST_F(EscortTank, ItRidesOnItsCarrierWithItsTurretAboveItsCentreWhileTheScrollHolds) {
    // With this scroll a tank that moved with the ground would drift 4.5 pixels in three steps.
    world.stage.scrollSpeed = 1.5;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        clearAllPools(world, false);
        seedRandom(seed);
        CMover* carrier = carrierAt(360, 150);
        spawnEscortTank(carrier, 2, -27, -26);
        CMover* tank = carrier->children[2];
        ASSERT_NE(tank, nullptr);
        EXPECT_EQ(tank->parent, carrier);
        EXPECT_DOUBLE_EQ(tank->angle, 2.0) << "the variant, for the wreck mark's slot";
        EXPECT_EQ(tank->frame, 16);
        // The carrier is moved after the spawn, so the tank has to take its place from the carrier
        // anew: 300 - 27 = 273 and 100 - 26 = 74.
        carrier->x = 300;
        carrier->y = 100;
        for (int n = 0; n < 3; ++n) step(tank);
        EXPECT_DOUBLE_EQ(tank->x, 273);
        EXPECT_DOUBLE_EQ(tank->y, 74);
        const CMover* turret = tank->children[ESCORT_TANK_TURRET_SLOT];
        const bool heavy = tank->images == tank02BaseSlots;
        // The light tank carries its turret on its centre, the heavy one a pixel to the right and
        // eight pixels higher.
        EXPECT_DOUBLE_EQ(turret->x - tank->x, heavy ? 1 : 0);
        EXPECT_DOUBLE_EQ(turret->y - tank->y, heavy ? -8 : 0);
    }
}

// The tank takes slot 1, which leaves slot 0 free for the hull part that comes later.
TEST_F(EscortTank, ItCanBeHitFromAge40UnlessTheMidBossHullPartLivesInSlot0) {
    CMover* carrier = carrierAt(360, 150);
    spawnEscortTank(carrier, 1, 20, 29);
    CMover* tank = carrier->children[1];
    for (int n = 0; n < 39; ++n) {
        step(tank);
        ASSERT_EQ(tank->noCollision, 1) << "age " << tank->age;
    }
    // This fortieth step still leaves the tank untouchable, and the forty-first clears the flag.
    step(tank);
    EXPECT_EQ(tank->noCollision, 1) << "read before the age-40 step";
    step(tank);
    EXPECT_EQ(tank->noCollision, 0);
    EXPECT_EQ(tank->children[ESCORT_TANK_TURRET_SLOT]->noCollision, 0) << "the turret follows its tank";

    CEnemy* hullPart = spawnEnemyRecord(ENEMY_POOL_PART, LIST_BACK, bigSlots, 360, 150, 0, 0);
    carrier->children[ESCORT_CARRIER_SHIELD_SLOT] = hullPart;
    step(tank);
    EXPECT_EQ(tank->noCollision, 1);
    // Only the state changes and the pointer stays in the slot, so the tank must look at whether
    // the part is live, not just at whether the slot is filled.
    hullPart->state = MOVER_RELEASED;
    step(tank);
    EXPECT_EQ(tank->noCollision, 0);
}

// Shots are found by counting the bullets around each step and are noted with the turret's age.
// The bullets are never updated, so they keep the scale they were fired with and none disappears
// from the count.
TEST_F(EscortTank, ItsTurretFiresByGameModeAndNeverInTimeAttack) {
    struct Case {
        GameMode mode;
        int period;  // 0: never
        double scale;
    };
    for (const Case c : {Case{GAME_MODE_BOOST, 45, 1.1}, Case{GAME_MODE_ORIGINAL, 30, 0.8},
                         Case{GAME_MODE_UNLIMITED, 5, 0.6}, Case{GAME_MODE_TIME_ATTACK, 0, 0}}) {
        SCOPED_TRACE(c.mode);
        clearAllPools(world, false);
        playSession.gameMode = c.mode;
        CMover* carrier = carrierAt(360, 150);
        spawnEscortTank(carrier, 0, -20, 32);
        CMover* tank = carrier->children[0];
        CMover* turret = tank->children[ESCORT_TANK_TURRET_SLOT];
        std::vector<int> ages;
        double scale = 0;
        for (int n = 0; n < 140; ++n) {
            const int before = escortBullets();
            step(tank);
            if (escortBullets() == before) continue;
            ages.push_back(turret->age);
            // A bullet pops in from a sixteenth of its scale.
            for (const CEnemyBullet& b : world.bulletPoolA)
                if (b.state == MOVER_LIVE) scale = b.scale * 16;
        }
        if (c.period == 0) {
            EXPECT_TRUE(ages.empty());
            continue;
        }
        ASSERT_FALSE(ages.empty());
        EXPECT_GT(ages.front(), 40) << "not while untouchable";
        for (int age : ages) EXPECT_EQ(age % c.period, 0) << age;
        // These are the multiples of the period above 40 and up to 140. A period of 45 gives 3 - 0
        // = 3 shots, 30 gives 4 - 1 = 3 and 5 gives 28 - 8 = 20.
        EXPECT_EQ(static_cast<int>(ages.size()), 140 / c.period - 40 / c.period);
        EXPECT_NEAR(scale, c.scale, 1e-12);
    }
}

// The hull part is in its slot when the tank spawns and is released before the first step, so the
// long hold must be settled at the spawn. Without it the turret would open fire at 45, the first
// multiple of 5 above 40.
TEST_F(EscortTank, UnderTheMidBossHullPartTheTurretHoldsFireTo120EvenOnceThePartIsGone) {
    playSession.gameMode = GAME_MODE_UNLIMITED;
    CMover* carrier = carrierAt(360, 150);
    CEnemy* hullPart = spawnEnemyRecord(ENEMY_POOL_PART, LIST_BACK, bigSlots, 360, 150, 0, 0);
    carrier->children[ESCORT_CARRIER_SHIELD_SLOT] = hullPart;
    spawnEscortTank(carrier, 1, 20, 29);
    CMover* tank = carrier->children[1];
    hullPart->state = MOVER_RELEASED;
    int firstAge = 0;
    // The loop ends at the first shot, and the limit of 200 stops it if none comes, which leaves
    // firstAge at 0 and fails the check.
    for (int n = 0; n < 200 && firstAge == 0; ++n) {
        step(tank);
        if (escortBullets() > 0) firstAge = tank->children[ESCORT_TANK_TURRET_SLOT]->age;
    }
    EXPECT_EQ(firstAge, 120);
}

TEST_F(EscortTank, ALostTurretPaysAndSetsTheTankSmokingAndATankWithoutOneNeitherFiresNorSmokes) {
    playSession.gameMode = GAME_MODE_UNLIMITED;
    CMover* carrier = carrierAt(360, 150);
    spawnEscortTank(carrier, 0, -20, 32);
    CMover* tank = carrier->children[0];
    CMover* turret = tank->children[ESCORT_TANK_TURRET_SLOT];
    // Fifty steps take the tank past the ages at which it cannot be hit.
    for (int n = 0; n < 50; ++n) step(tank);
    // The turret is lost once the tank has lost 1000 points: 999 are not enough and one more is.
    // The tank acts on the loss in its own update, so a step follows each hit before the turret is
    // looked at.
    damageMover(tank, 999, 0, 0);
    step(tank);
    EXPECT_EQ(turret->state, MOVER_LIVE) << "999 lost: the turret holds";
    damageMover(tank, 1, 0, 0);
    step(tank);
    EXPECT_NE(turret->state, MOVER_LIVE);
    EXPECT_EQ(tank->pattern, 1);
    EXPECT_EQ(scoreCounters.killCount, 1);
    // The effects of the lost turret are cleared away, so that the puffs counted next come from
    // the tank alone.
    clearPool(world.effectPool);
    for (int n = 0; n < 8; ++n) tank->onUpdate(tank);
    EXPECT_EQ(smokePuffs(), 2) << "a puff every fourth frame";

    // No turret record: the tank rolls on silent and clean.
    clearAllPools(world, false);
    // With each record of the pool marked live there is no free one for a turret, so the tank is
    // spawned without it.
    for (CEnemy& r : world.attachedPartPool.records) r.state = MOVER_LIVE;  // never updated here
    carrier = carrierAt(360, 150);
    spawnEscortTank(carrier, 0, -20, 32);
    tank = carrier->children[0];
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->children[ESCORT_TANK_TURRET_SLOT], nullptr);
    // This runs well past the age at which a turret would have opened fire, so the silence is not
    // just the early hold.
    for (int n = 0; n < 120; ++n) tank->onUpdate(tank);
    EXPECT_EQ(escortBullets(), 0);
    EXPECT_EQ(smokePuffs(), 0);
}

TEST_F(EscortTank, DestroyedItLeavesAWreckMarkInItsVariantsSlotAndGoesUnpaidWithItsCarrier) {
    CMover* carrier = carrierAt(360, 150);
    spawnEscortTank(carrier, 3, 27, -28);
    CMover* tank = carrier->children[3];
    const int score = tank->killScore;
    for (int n = 0; n < 45; ++n) step(tank);
    const std::int32_t before = runningResult.score.low;
    // The damage is more than enough to destroy the tank in one hit.
    damageMover(tank, 2000, 0, 0);
    EXPECT_NE(tank->state, MOVER_LIVE);
    // The gain may be larger than the tank's own score, since its turret can pay as well.
    EXPECT_GE(runningResult.score.low - before, score);
    CMover* mark = carrier->children[3];
    ASSERT_NE(mark, nullptr);
    EXPECT_NE(mark, tank);
    EXPECT_EQ(mark->images, breakMarkSt01S01Slots);
    EXPECT_EQ(mark->parent, carrier);
    EXPECT_EQ(mark->drawLayer, carrier->drawLayer);
    // The mark keeps its offset from the carrier in the friction fields. It is the tank's own
    // offset, 16 pixels higher: -28 - 16 = -44.
    EXPECT_DOUBLE_EQ(mark->frictionX, 27);
    EXPECT_DOUBLE_EQ(mark->frictionY, -28 - 16);

    // A carrier spent by a direct cut, or gone, takes its tanks without pay.
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way);
        clearAllPools(world, false);
        scoreCounters.killCount = 0;
        carrier = carrierAt(360, 150);
        spawnEscortTank(carrier, 0, -20, 32);
        tank = carrier->children[0];
        for (int n = 0; n < 45; ++n) step(tank);
        // The first way empties the hit points but leaves the carrier live, the second releases
        // it, so the tank has to watch for both.
        if (way == 0) carrier->hp = 0;
        if (way == 1) carrier->release();
        step(tank);
        EXPECT_NE(tank->state, MOVER_LIVE);
        EXPECT_EQ(scoreCounters.killCount, 0);
        // The slot still points to the tank itself, where a destroyed tank would have been
        // replaced by its mark.
        EXPECT_EQ(carrier->children[0], tank) << "no wreck mark";
    }
}

TEST_F(EscortTank, AVariantPastTheChildrenTableTakesNoSlotAndLeavesNoMarkAndNoCarrierSpawnsNothing) {
    // These are the nearest values outside the table on either side: -1 lies before its first
    // index and MOVER_CHILDREN just after its last.
    for (int variant : {-1, MOVER_CHILDREN}) {
        SCOPED_TRACE(variant);
        clearAllPools(world, false);
        CMover* carrier = carrierAt(360, 150);
        spawnEscortTank(carrier, variant, 0, 20);
        // The carrier holds no pointer to such a tank, so it is looked up in its pool.
        CMover* tank = firstLiveRecord(world.largeEnemyPool);
        ASSERT_NE(tank, nullptr);
        for (CMover* child : carrier->children) EXPECT_EQ(child, nullptr);
        for (int n = 0; n < 45; ++n) step(tank);
        damageMover(tank, 2000, 0, 0);
        EXPECT_NE(tank->state, MOVER_LIVE);
        for (CMover* child : carrier->children) EXPECT_EQ(child, nullptr);
        EXPECT_EQ(liveRecords(world.enemyPartPool), 0) << "no wreck mark";
    }
    clearAllPools(world, false);
    // With no carrier the call must return without taking a record.
    spawnEscortTank(nullptr, 0, 0, 0);
    EXPECT_EQ(liveRecords(world.largeEnemyPool), 0);
}

}  // namespace
