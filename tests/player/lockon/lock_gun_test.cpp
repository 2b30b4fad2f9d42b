// The TYPE-III lock-on gun on scripted runs with stand-in targets: the beam
// drains its target on the damage schedule for 16 frames, the guns of one volley fire at
// their serial's offset, a target lost mid-beam or untouchable, the way back
// into the ship, and the same run twice.
#include <cmath>
#include <cstdint>
#include <set>

#include "player/lockon/lock_on_fixture.hpp"

namespace {

using LockGun = PlayerState;

CMyShip* ship1() { return &world.ship1; }

// hp lost by the target in each frame until the gun has gone back.
std::vector<int> beamLosses(CMyShot* g, CEnemy* t, int frames) {
    std::vector<int> losses;
    for (int f = 0; f < frames && g->state == MOVER_LIVE; ++f) {
        const int before = t->hp;
        updateLockShots();
        if (before != t->hp) losses.push_back(before - t->hp);
    }
    return losses;
}

struct ScheduleCase {
    int breakState;
    int phase;
    int base;
};

TEST_F(LockGun, TheBeamDrainsItsTargetOnTheDamageSchedule) {
    const ScheduleCase cases[] = {{BREAK_OFF, PHASE_PLAY, 15},      {BREAK_ON, PHASE_PLAY, 19},
                                  {BREAK_ON, PHASE_BOSS, 16},       {DOUBLE_BREAK_ON, PHASE_MIDBOSS, 18}};
    for (const ScheduleCase& c : cases) {
        resetPlayerTestState();
        initPlayerShip(ship1(), SHIP_TYPE_III, &inputRecords[0]);
        world.ship1.breakState = static_cast<BreakState>(c.breakState);
        world.stage.phase = static_cast<StagePhase>(c.phase);
        world.ship1.lastVolleySize = 5;
        CEnemy* t = spawnStandIn(360, 200, 100000);
        CMyShot* g = spawnTypeIIIGunFor(t);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->damage, c.base);
        const std::vector<int> losses = beamLosses(g, t, 200);
        // From the frame the beam comes on to the frame of the detach: 16.
        ASSERT_EQ(losses.size(), 16u) << c.base;
        int total = 0;
        for (int k = 0; k < 16; ++k) {
            EXPECT_EQ(losses[k], gunBeamDamage(c.base, k)) << k;
            total += losses[k];
        }
        if (c.base == 15) {
            EXPECT_EQ(losses.front(), 29);
            EXPECT_EQ(losses.back(), 1);  // the ramp ends on 15 - 14
            EXPECT_EQ(total, 242);
        }
        EXPECT_EQ(t->lastHitKind, 3);
        EXPECT_EQ(t->lastHitValue, 5);
        EXPECT_EQ(t->targetHolder, g);
        EXPECT_EQ(world.ship1.lockShotsInFlight, 0);  // given back at the detach
        EXPECT_EQ(t->lockCount1P, 0);
    }
}

TEST_F(LockGun, AVolleysGunsOpenFireAtTheirSerialsOffset) {
    initPlayerShip(ship1(), SHIP_TYPE_III, &inputRecords[0]);
    std::vector<CEnemy*> targets;
    for (int i = 0; i < 6; ++i) {
        targets.push_back(spawnStandIn(230 + 50 * i, 150, 100000));
        targets.back()->lockCapacity = 1;  // one gun each
    }
    for (int f = 0; f < 200 && world.ship1.lockCount < 6; ++f) runLockWorldFrame(LOCK_BUTTON);
    ASSERT_EQ(world.ship1.lockCount, 6);
    runLockWorldFrame(0);
    ASSERT_EQ(liveIn(world.lockShotPool), 6);
    std::set<int> offsets;
    for (const CMyShot& g : world.lockShotPool)
        if (g.state == MOVER_LIVE) offsets.insert(g.serial % 6);
    std::vector<int> firstHit(6, -1);
    for (int f = 0; f < 200; ++f) {
        std::vector<int> hp;
        for (CEnemy* t : targets) hp.push_back(t->hp);
        runLockWorldFrame(0);
        for (int i = 0; i < 6; ++i)
            if (firstHit[i] < 0 && targets[i]->hp != hp[i]) firstHit[i] = f;
    }
    std::set<int> starts(firstHit.begin(), firstHit.end());
    EXPECT_EQ(starts.count(-1), 0u);
    EXPECT_EQ(starts.size(), offsets.size());
    for (CEnemy* t : targets) EXPECT_EQ(100000 - t->hp, 242);
    EXPECT_EQ(world.ship1.lockShotsInFlight, 0);
    EXPECT_EQ(liveIn(world.lockShotPool), 0);  // all flew back into the ship
}

TEST_F(LockGun, ATargetDestroyedMidBeamMakesTheGunFadeAndReturn) {
    standInKills = 0;
    initPlayerShip(ship1(), SHIP_TYPE_III, &inputRecords[0]);
    CEnemy* t = spawnStandIn(360, 200, 100000);
    CMyShot* g = spawnTypeIIIGunFor(t);
    int f = 0;
    while (t->hp == 100000 && f++ < 100) updateLockShots();
    ASSERT_LT(t->hp, 100000);
    damageMover(t, 200000, 0, 0);  // other fire
    ASSERT_EQ(standInKills, 1);
    const int hpAfter = t->hp;
    updateLockShots();
    EXPECT_EQ(g->shotUpdate, gunFadeOut);
    EXPECT_EQ(t->hp, hpAfter);
    for (int k = 0; k < 21; ++k) updateLockShots();
    EXPECT_EQ(g->shotUpdate, gunReturn);
    EXPECT_EQ(g->brightness, 0);
    EXPECT_EQ(world.ship1.lockShotsInFlight, 0);
    EXPECT_EQ(t->hp, hpAfter);
}

TEST_F(LockGun, AnUntouchableTargetTakesNoBeamButTheGunStillFiresAndReturns) {
    initPlayerShip(ship1(), SHIP_TYPE_III, &inputRecords[0]);
    CEnemy* t = spawnStandIn(360, 200, 100000);
    t->noCollision = 2;
    CMyShot* g = spawnTypeIIIGunFor(t);
    int beamFrames = 0;
    const RandomGenerator before = randomGenerator;
    for (int f = 0; f < 60 && g->shotUpdate != gunReturn; ++f) {
        const int counter = g->boxLeft;
        updateLockShots();
        // From the frame the beam counter comes on to the detach frame.
        beamFrames += counter >= 100 || g->boxLeft == 101;
    }
    EXPECT_EQ(t->hp, 100000);
    EXPECT_EQ(beamFrames, 16);
    // Every one of them fired: the muzzle's shower (seven draws a spark) on
    // each even age, eight in sixteen frames. The target's sparks and
    // electric flashes come only with a beam that hits.
    EXPECT_EQ(drawsSince(before), 7 * 8);
    EXPECT_EQ(g->shotUpdate, gunReturn);
    for (int f = 0; f < 400 && g->state == MOVER_LIVE; ++f) updateLockShots();
    EXPECT_NE(g->state, MOVER_LIVE);
    EXPECT_LE(std::fabs(g->x - world.ship1.x), 20 + 15);
}

TEST_F(LockGun, AGunWhoseTargetIsGoneBeforeFiringDetaches) {
    initPlayerShip(ship1(), SHIP_TYPE_III, &inputRecords[0]);
    CEnemy* t = spawnStandIn(360, 200, 100000);
    CMyShot* g = spawnTypeIIIGunFor(t);
    t->serial += 7;  // another object took the record
    updateLockShots();
    EXPECT_EQ(g->shotUpdate, gunReturn);
    EXPECT_EQ(world.ship1.lockShotsInFlight, 0);
    EXPECT_EQ(g->boxLeft, 4);
}

std::vector<double> scriptedGunRun() {
    resetPlayerTestState();
    initPlayerShip(ship1(), SHIP_TYPE_III, &inputRecords[0]);
    standInGrid(16, 700);
    std::vector<double> digest;
    for (int f = 0; f < 240; ++f) {
        std::uint32_t buttons = (f / 40) % 2 == 0 ? LOCK_BUTTON : 0;
        if (f % 5 < 2) buttons |= INPUT_RIGHT;
        runLockWorldFrame(buttons);
        for (const CMyShot& s : world.lockShotPool)
            if (s.state == MOVER_LIVE) digest.insert(digest.end(), {s.x, s.y, s.angle, s.scale, double(s.pattern)});
        for (const CEnemy& e : world.smallEnemyPool) digest.push_back(e.hp);
        digest.insert(digest.end(), {double(world.ship1.lockShotsInFlight), double(randomGenerator.index)});
    }
    return digest;
}

TEST_F(LockGun, TheSameScriptedGunRunTwiceGivesTheSameDigest) {
    standInKills = 0;
    const std::vector<double> first = scriptedGunRun();
    EXPECT_GT(standInKills, 0);
    const std::vector<double> second = scriptedGunRun();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << i;
}

}  // namespace
