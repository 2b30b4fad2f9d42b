// Middle enemy 05: the hit points it carries into the cruise, the crush of
// the landing, its rings by lost cannons, the cannons' star doubling and
// the image group that goes with the last craft.
#include "assets/groups/groups.hpp"
#include "core/sim/sim.hpp"
#include "frontend/frontend.hpp"
#include "support/large_enemy_run.hpp"
#include "support/standin_images.hpp"
#include "support/still_enemy_world.hpp"

namespace {

using MiddleEnemy05 = StillEnemyWorld;

CMover* craft() { return &world.bossPool.records[0]; }

// Both bullet pools are summed, so a count does not depend on which pool a shot went into.
int liveBullets() { return liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB); }

// Runs the landing; the number of landing updates.
int land(CMover* e) {
    int n = 0;
    // The limit of 600 keeps a landing that never hands over from hanging the test. Such a craft
    // returns exactly 600, which the caller's ASSERT_LT(land(e), 600) reports.
    while (e->onUpdate == landMiddleEnemy05 && n < 600) {
        e->onUpdate(e);
        ++n;
    }
    return n;
}

// The same 5000 points taken during the landing cost 500 of the cruise maximum in each case: 38000
// to 37500, 41000 to 40500 and 35000 to 34500.
TEST_F(MiddleEnemy05, DamageTakenWhileLandingIsKeptInProportionAtTheCruise) {
    struct Case {
        GameMode mode;
        unsigned char novice;
        int cruiseHp;
        int cruiseMax;
    };
    for (const Case c : {Case{GAME_MODE_ORIGINAL, 0, 37500, 38000}, Case{GAME_MODE_UNLIMITED, 0, 40500, 41000},
                         Case{GAME_MODE_UNLIMITED, 1, 34500, 35000}}) {
        SCOPED_TRACE(c.mode);
        // The pools are emptied for every case because craft() reads record 0, which is the new
        // craft's only when no older one holds it.
        clearAllPools(world, false);
        playSession.gameMode = c.mode;
        playSession.noviceFlag = c.novice;
        spawnMiddleEnemy05(1, 360, -200, 0, 10);
        CMover* e = craft();
        ASSERT_EQ(e->state, MOVER_LIVE);
        EXPECT_EQ(e->height, 90);
        // The hit points are written directly, so no hit callback runs and the craft goes on
        // landing.
        e->hp -= 5000;
        ASSERT_LT(land(e), 600);
        EXPECT_EQ(e->onUpdate, cruiseMiddleEnemy05);
        EXPECT_EQ(e->hp, c.cruiseHp);
        EXPECT_EQ(e->maxHp, c.cruiseMax);
        EXPECT_EQ(e->frame, 6);
        EXPECT_EQ(middleEnemy05LostCannons(e), 0) << "both cannons came with the unfolding";
        // The sign of frictionX tells the sides apart: negative in the left slot, positive in the
        // right one.
        EXPECT_LT(e->children[MIDDLE_ENEMY05_LEFT_SLOT]->frictionX, 0);
        EXPECT_GT(e->children[MIDDLE_ENEMY05_RIGHT_SLOT]->frictionX, 0);
        // The cannons live in the same pool as the craft, so the three records are the craft and
        // its two cannons.
        EXPECT_EQ(liveRecords(world.bossPool), 3);
    }
}

TEST_F(MiddleEnemy05, ALargeEnemyUnderTheLandingCraftDiesAndIsLeftWithoutPayment) {
    spawnMiddleEnemy14(360, 100, 0, 0);
    CMover* victim = &world.middleEnemyPool.records[0];
    ASSERT_EQ(victim->state, MOVER_LIVE);
    spawnMiddleEnemy05(0, 360, 100, 0, 10);
    // One landing update is enough for the crush, as both enemies stand at 360, 100.
    craft()->onUpdate(craft());
    EXPECT_EQ(victim->killScore, 0);
    EXPECT_EQ(victim->starCount, 0);
    // Kept: the victim's own destroyed callback ran first, and it pays.
    EXPECT_EQ(scoreCounters.killCount, 1);
    // Either outcome passes: the victim's record is released, or it is still live but no longer
    // runs its normal update.
    EXPECT_NE(victim->state == MOVER_LIVE && victim->onUpdate == moveMiddleEnemy14, true);
}

// Bullets the cruising craft fires at each age of one 40-frame cycle.
std::vector<int> bodyFire(GameMode mode, int cannons) {
    clearAllPools(world, false);
    playSession.gameMode = mode;
    spawnMiddleEnemy05(0, 360, 150, 0, 0);
    CMover* e = craft();
    // The landing is skipped, so no cannon comes from the unfolding and the craft has only what
    // the next line gives it.
    e->onUpdate = cruiseMiddleEnemy05;
    // Any positive count spawns a single cannon, on the left. The empty right slot then counts as
    // one lost cannon.
    if (cannons > 0) spawnMiddleEnemy05Cannon(e, -99, 76);
    std::vector<int> fired;
    for (int age = 0; age < 40; ++age) {
        // Starting from 80, two whole cycles, keeps the index equal to the age within the cycle:
        // for index 10 the age is set to 89, the update makes it 90, and 90 mod 40 is 10.
        e->age = 80 + age - 1;  // the update counts the frame first
        // The position is put back before each update, so the craft's own movement cannot change
        // what it fires.
        e->x = 360;
        e->y = 150;
        const int before = liveBullets();
        e->onUpdate(e);
        // Only the craft is updated here, never the bullets, so none can leave the pools and the
        // difference is exactly what this frame fired.
        fired.push_back(liveBullets() - before);
    }
    return fired;
}

std::vector<int> at(const std::vector<int>& fired, std::initializer_list<int> ages) {
    std::vector<int> out;
    for (int a : ages) out.push_back(fired[a]);
    return out;
}

TEST_F(MiddleEnemy05, EachLostCannonAddsRingsToTheCruise) {
    struct Case {
        GameMode mode;
        int cannons;
        std::vector<int> atAges;  // fired at ages 0, 10, 20, 30 of the cycle
        int total;
    };
    // With both cannons gone the craft also fires at ages 10 and 30; with one left it fires at 0
    // and 20 only.
    const Case cases[] = {
        {GAME_MODE_ORIGINAL, 0, {15, 23, 19, 23}, 80},
        {GAME_MODE_TIME_ATTACK, 0, {15, 23, 19, 23}, 80},
        {GAME_MODE_ORIGINAL, 1, {15, 0, 19, 0}, 34},
        {GAME_MODE_UNLIMITED, 0, {48, 48, 48, 48}, 192},
        {GAME_MODE_UNLIMITED, 1, {48, 0, 48, 0}, 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " with " << c.cannons << " cannon(s) left");
        // The craft counts one cannon lost when it spawned only one: the full
        // pool's missing cannon counts as lost.
        const std::vector<int> fired = bodyFire(c.mode, c.cannons);
        EXPECT_EQ(at(fired, {0, 10, 20, 30}), c.atAges);
        int total = 0;
        for (int n : fired) total += n;
        // Each total equals the sum of its four listed ages, such as 15 + 23 + 19 + 23 = 80, so a
        // shot at any other age of the cycle fails here.
        EXPECT_EQ(total, c.total);
    }
}

TEST_F(MiddleEnemy05, WithTheNoviceFlagInBoostTheBodyIsSilentButItsCannonsStillFire) {
    playSession.noviceFlag = 1;
    // bodyFire sets the mode but leaves the novice flag alone, so the flag set above holds during
    // the run. With no cannons the craft would have its most rings, and it must still stay silent.
    const std::vector<int> fired = bodyFire(GAME_MODE_BOOST, 0);
    for (int n : fired) EXPECT_EQ(n, 0);
    CMover* e = craft();
    spawnMiddleEnemy05Cannon(e, 99, 76);
    CMover* c = e->children[MIDDLE_ENEMY05_RIGHT_SLOT];
    c->images = cannonRMainSlots;
    c->framesPerCycle = c->frameCount = 4;
    // The update counts the age first, so 39 makes this single update run at age 40.
    c->age = 39;
    const int before = liveBullets();
    c->onUpdate(c);
    EXPECT_EQ(liveBullets() - before, 15) << "the mode-0 fan at age 40";
}

TEST_F(MiddleEnemy05, ShotDownCannonsDoubleTheStarsAndTakeAFifthOfTheHitPoints) {
    spawnMiddleEnemy05(0, 360, 150, 0, 0);
    CMover* e = craft();
    e->onUpdate = cruiseMiddleEnemy05;
    e->hp = e->maxHp = 38000;
    spawnMiddleEnemy05Cannon(e, -99, 76);
    spawnMiddleEnemy05Cannon(e, 99, 76);
    CMover* left = e->children[MIDDLE_ENEMY05_LEFT_SLOT];
    CMover* right = e->children[MIDDLE_ENEMY05_RIGHT_SLOT];
    EXPECT_EQ(e->starCount, 50);
    // The callback is called directly, without first taking the cannon's own hit points down.
    left->onHit(left);
    EXPECT_EQ(e->starCount, 100);
    EXPECT_EQ(e->hp, 38000 - 7600);
    EXPECT_EQ(middleEnemy05LostCannons(e), 1);
    right->onHit(right);
    EXPECT_EQ(e->starCount, 200);
    // The fifth is taken from what the craft has left, not from its maximum: 38000 loses 7600,
    // then 30400 loses 6080, which leaves 24320.
    EXPECT_EQ(e->hp, 30400 - 6080);
    EXPECT_EQ(middleEnemy05LostCannons(e), 2);
}

TEST_F(MiddleEnemy05, CannonsTakenWithTheCraftPayAndDoubleNothing) {
    spawnMiddleEnemy05(0, 360, 150, 0, 0);
    CMover* e = craft();
    e->onUpdate = cruiseMiddleEnemy05;
    spawnMiddleEnemy05Cannon(e, -99, 76);
    CMover* left = e->children[MIDDLE_ENEMY05_LEFT_SLOT];
    e->onHit(e);
    // Both values are read after the craft has been destroyed, so the checks below see only what
    // its cannon adds.
    const int kills = scoreCounters.killCount;
    const int stars = e->starCount;
    EXPECT_EQ(e->onUpdate, updateMiddleEnemy05Wreck);
    // The cannon goes in its own next update, when it finds the craft destroyed; until then its
    // record may still be live.
    left->onUpdate(left);
    EXPECT_NE(left->state, MOVER_LIVE);
    EXPECT_EQ(left->killScore, 0);
    EXPECT_EQ(scoreCounters.killCount, kills) << "a kill with no score is not counted";
    EXPECT_EQ(e->starCount, stars);
}

}  // namespace

namespace {

using MiddleEnemy05Run = LargeEnemyRuns;

LargeEnemyRun shootCraft() {
    // The run counts the craft as dead when the wreck takes over, or when its record is released
    // without a wreck.
    return runLargeEnemy(
        [] {
            spawnMiddleEnemy05(1, 360, -200, 0, 10);
            // Weakened so the parked ship brings it down during the cruise.
            setEnemyHitPoints(craft(), 30000);
        },
        craft, [](const CMover* e) { return e->onUpdate == updateMiddleEnemy05Wreck || e->state != MOVER_LIVE; },
        360, 900);
}

TEST_F(MiddleEnemy05Run, TheCraftCruisesSinks111FramesPaysOnceAndRunsTheSameTwice) {
    const LargeEnemyRun first = shootCraft();
    ASSERT_GT(first.deathFrame, 0) << "the ship must destroy the craft";
    EXPECT_EQ(first.releaseFrame - first.deathFrame, 111) << "the wreck bursts on its 111th frame";
    EXPECT_GE(first.kills, 1);
    EXPECT_GE(first.score, 15000);
    EXPECT_EQ(liveRecords(world.bossPool), 0) << "the cannons are gone with the craft";
    const LargeEnemyRun second = shootCraft();
    EXPECT_EQ(first.deathFrame, second.deathFrame);
    // The lengths are compared first because the loop indexes both lists by the size of the first.
    ASSERT_EQ(first.digests.size(), second.digests.size());
    for (std::size_t i = 0; i < first.digests.size(); ++i)
        ASSERT_EQ(first.digests[i], second.digests[i]) << "the runs part at frame " << i + 1;
}

}  // namespace

namespace {

// The craft's image group from the stand-in data set, so that a load and a
// release can be told apart; the shake of the kill is put back after.
class MiddleEnemy05Images : public StillEnemyWorld {
protected:
    void SetUp() override {
        StillEnemyWorld::SetUp();
        savedShake = shakeOffset;
        savedShakePower = shakeMaxPower;
        images.load(loadMiddleEnemy05Images);
    }
    void TearDown() override {
        // The pools are emptied before the images are released, so no craft is left that draws
        // from them.
        clearAllPools(world, false);
        images.release();
        shakeOffset = savedShake;
        shakeMaxPower = savedShakePower;
        StillEnemyWorld::TearDown();
    }
    StandinImages images;
    ShakeOffset savedShake{};
    int savedShakePower = 0;
};

// True only when the first handle of all four strips is loaded. A single empty strip makes it
// false, so a false result alone does not prove that the whole group is gone.
bool groupLoaded() {
    for (const int* slots : {middleEnemy05AppearSlots, middleEnemy05ShadowSlots, cannonLOpenSlots, cannonRMainSlots})
        if (isHandleSlotEmpty(slots[0])) return false;
    return true;
}

CMover* spawnCraftAt(double x) {
    spawnMiddleEnemy05(0, x, 150, 0, 0);
    // The spawn returns nothing, so the new craft is looked up in the pool. An earlier craft that
    // has not been updated also has age 0, so two craft need different x values to be told apart.
    // The result is null when no record fits.
    for (CEnemy& r : world.bossPool.records)
        if (r.state == MOVER_LIVE && r.onHit == destroyMiddleEnemy05 && r.age == 0 && r.x == x) return &r;
    return nullptr;
}

TEST_F(MiddleEnemy05Images, TheGroupGoesWithTheLastCraftAndALaterCraftLoadsItAgain) {
    ASSERT_TRUE(groupLoaded());
    CMover* first = spawnCraftAt(300);
    CMover* second = spawnCraftAt(420);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    second->onUpdate = cruiseMiddleEnemy05;

    // The first is shot down and its wreck bursts: the second still draws.
    first->onHit(first);
    ASSERT_EQ(first->onUpdate, updateMiddleEnemy05Wreck);
    // The limit of 300 leaves ample room for a wreck that bursts on its 111th frame, and ends the
    // loop if it never does.
    for (int n = 0; n < 300 && first->state == MOVER_LIVE; ++n) first->onUpdate(first);
    ASSERT_NE(first->state, MOVER_LIVE) << "the wreck must burst";
    ASSERT_EQ(second->state, MOVER_LIVE);
    EXPECT_TRUE(groupLoaded()) << "freed under a live craft";

    // The second leaves the screen alive: nobody draws from the group now.
    second->x = -1000;
    second->onUpdate(second);
    ASSERT_NE(second->state, MOVER_LIVE);
    EXPECT_FALSE(groupLoaded()) << "kept after the last craft";
    EXPECT_EQ(middleEnemy05AppearSlots[0], HANDLE_NOT_LOADED);

    // A craft spawned after the release loads the group again and draws from it.
    clearAllPools(world, false);
    // The pools were just emptied, so this craft may take a record that first or second still
    // points to; neither is used from here on.
    CMover* third = spawnCraftAt(360);
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(groupLoaded());
    EXPECT_EQ(third->images, middleEnemy05AppearSlots);
    EXPECT_FALSE(isHandleSlotEmpty(third->images[0]));
}

}  // namespace
