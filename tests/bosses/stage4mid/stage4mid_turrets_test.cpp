// The stage-4 mid-boss's turrets on a hull standing still, each update
// called at the turret's own ages: what each fires by game mode and rules,
// when it turns, spider cannon B's bonus kept as its hit box's left side,
// and the height rule that silences all but the laser cannons.
#include "support/boss_fixture.hpp"

#include <cmath>

namespace {

class Stage4MidBossTurrets : public BossTest {
protected:
    Stage4MidBossTurrets() : BossTest({.stageNumber = 4, .stageStartCode = 0}) {}
    void SetUp() override {
        BossTest::SetUp();
        world.ship1.x = 520;  // off to the right below: every turret has to turn
        world.ship1.y = 440;
    }
    CMover* spawn(GameMode mode, unsigned char novice = 0, double y = 260) {
        playSession.gameMode = mode;
        playSession.noviceFlag = novice;
        EXPECT_TRUE(spawnStage4MidBoss(360, y, 0, 0));
        return find(world.largeEnemyPool, updateStage4MidBoss);
    }
    // The turret's update at its own age a (after its step).
    static void updateAt(CMover* t, int a) {
        t->age = a - 1;
        t->onUpdate(t);
    }
    static const CEnemyBullet* firstBullet() {
        for (const CEnemyBullet& b : world.bulletPoolA)
            if (b.state == MOVER_LIVE) return &b;
        return nullptr;
    }
    static int beams() {
        int n = 0;
        for (const CMover& r : world.attachedEffectPool) n += r.state == MOVER_LIVE && r.onUpdate == updateLaserRootFixed;
        return n;
    }
};

// The mini cannons never fire in BOOST; in ORIGINAL every 60 frames of
// their age (90 under the NOVICE rules, slower), in UNLIMITED every 12.
TEST_F(Stage4MidBossTurrets, MiniCannonsFireByModeAndNeverInBoost) {
    struct Case {
        GameMode mode;
        unsigned char novice;
        int bullets;
        const int* images;
        double speed;
    };
    for (const Case& c : {Case{GAME_MODE_BOOST, 0, 0, nullptr, 0}, Case{GAME_MODE_BOOST, 1, 0, nullptr, 0},
                          Case{GAME_MODE_ORIGINAL, 0, 3, bullet10RSlots, 1.4},
                          Case{GAME_MODE_ORIGINAL, 1, 2, bullet10RSlots, 1.0},
                          Case{GAME_MODE_UNLIMITED, 0, 15, bullet54Slots, 1.4},
                          Case{GAME_MODE_TIME_ATTACK, 0, 0, nullptr, 0}}) {
        SetUp();
        CMover* h = spawn(c.mode, c.novice);
        CMover* mini = h->children[STAGE4_MID_MINI_CANNON_FIRST_SLOT];
        for (int a = 1; a <= 180; ++a) updateAt(mini, a);
        EXPECT_EQ(bullets(), c.bullets) << c.mode << " " << int(c.novice);
        if (c.bullets == 0) continue;
        EXPECT_EQ(firstBullet()->images, c.images);
        EXPECT_DOUBLE_EQ(firstBullet()->speed, c.speed) << c.mode << " " << int(c.novice);
    }
}

// Spider cannon A fires only in ORIGINAL under the ARCADE rules, every 70
// frames of its age, along its frame's whole-degree direction.
TEST_F(Stage4MidBossTurrets, SpiderCannonAFiresOnlyInOriginalUnderTheArcadeRules) {
    struct Case {
        GameMode mode;
        unsigned char novice;
        int bullets;
    };
    for (const Case& c : {Case{GAME_MODE_ORIGINAL, 0, 2}, Case{GAME_MODE_ORIGINAL, 1, 0}, Case{GAME_MODE_BOOST, 0, 0},
                          Case{GAME_MODE_UNLIMITED, 0, 0}, Case{GAME_MODE_TIME_ATTACK, 0, 0}}) {
        SetUp();
        CMover* h = spawn(c.mode, c.novice);
        CMover* a = h->children[STAGE4_MID_SPIDER_A_FIRST_SLOT];
        for (int age = 1; age <= 140; ++age) updateAt(a, age);
        EXPECT_EQ(bullets(), c.bullets) << c.mode << " " << int(c.novice);
        if (c.bullets == 0) continue;
        EXPECT_DOUBLE_EQ(firstBullet()->speed, 3.6);
    }
}

// Spider cannon B's speed bonus q is the left side of its hit box: drawn at
// the spawn, drawn again at the start of each cycle in ORIGINAL (below 11,
// below 6 under the NOVICE rules), never in UNLIMITED. Within the cycle's
// first frames it holds its aim and fires from both muzzles every 6 frames
// at 2.8 + q / 10 (1.5 + q / 10 under the NOVICE rules).
TEST_F(Stage4MidBossTurrets, SpiderCannonBsHitBoxIsAsWideAsItsSpeedBonus) {
    struct Case {
        GameMode mode;
        unsigned char novice;
        int cycle;
        int bound;  // 0: never redrawn
        double base;
        int perVolley;
    };
    for (const Case& c : {Case{GAME_MODE_ORIGINAL, 0, 120, 10, 2.8, 2}, Case{GAME_MODE_ORIGINAL, 1, 180, 5, 1.5, 2},
                          Case{GAME_MODE_UNLIMITED, 0, 120, 0, 2.8, 6}}) {
        SetUp();
        CMover* h = spawn(c.mode, c.novice);
        CMover* b = h->children[STAGE4_MID_SPIDER_B_FIRST_SLOT];
        const int spawnQ = b->boxLeft;
        EXPECT_GE(spawnQ, 0);
        EXPECT_LE(spawnQ, 10);
        RandomGenerator copy = randomGenerator;
        updateAt(b, 2 * c.cycle);
        EXPECT_EQ(drawsSince(copy), c.bound > 0 ? 1 : 0) << c.mode;
        int q = spawnQ;
        if (c.bound > 0) {
            std::swap(copy, randomGenerator);
            q = randomUpTo(c.bound);
            std::swap(copy, randomGenerator);
        }
        EXPECT_EQ(b->boxLeft, q) << c.mode;
        // Holding its aim through the volleys.
        const double aim = b->angle;
        for (int a = 2 * c.cycle + 1; a <= 2 * c.cycle + 6; ++a) updateAt(b, a);
        EXPECT_EQ(b->angle, aim) << c.mode;
        EXPECT_EQ(bullets(), c.perVolley) << c.mode;
        EXPECT_DOUBLE_EQ(firstBullet()->speed, c.base + q / 10.0) << c.mode;
        // Turning again after them.
        updateAt(b, 2 * c.cycle + (c.novice ? 19 : 25));
        EXPECT_NE(b->angle, aim) << c.mode;
    }
}

// BOOST: spider cannon B turns all the time and fires one bullet from each
// muzzle at the start of its cycle, without redrawing its bonus.
TEST_F(Stage4MidBossTurrets, InBoostSpiderCannonBTurnsAlwaysAndFiresAtTheCycleStart) {
    CMover* h = spawn(GAME_MODE_BOOST);
    CMover* b = h->children[STAGE4_MID_SPIDER_B_FIRST_SLOT];
    const int q = b->boxLeft;
    const RandomGenerator copy = randomGenerator;
    double angle = b->angle;
    int fired = 0;
    for (int a = 1; a <= 180; ++a) {
        const int before = bullets();
        updateAt(b, a);
        if (bullets() > before) {
            ++fired;
            EXPECT_EQ(a % 90, 0) << a;
            EXPECT_EQ(bullets() - before, 2);
        }
        if (a < 8) {  // still short of the ship's direction
            EXPECT_NE(b->angle, angle) << a;
            angle = b->angle;
        }
    }
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(drawsSince(copy), 0);
    EXPECT_EQ(b->boxLeft, q);
    EXPECT_DOUBLE_EQ(firstBullet()->speed, 2.8 + q / 10.0);
}

// The laser cannon's cycle of 270 frames: BOOST fires straight down and
// never turns; ORIGINAL and UNLIMITED hold their aim while the beam is out
// (1 to 129) and turn otherwise; NOVICE leaves ORIGINAL's and BOOST's beams
// out.
TEST_F(Stage4MidBossTurrets, LaserCannonsHoldTheirAimWhileTheBeamIsOutAndBoostsNeverTurn) {
    struct Case {
        GameMode mode;
        unsigned char novice;
        int beams;
        bool turnsAfter;
    };
    for (const Case& c : {Case{GAME_MODE_BOOST, 0, 1, false}, Case{GAME_MODE_BOOST, 1, 0, false},
                          Case{GAME_MODE_ORIGINAL, 0, 1, true}, Case{GAME_MODE_ORIGINAL, 1, 0, true},
                          Case{GAME_MODE_UNLIMITED, 0, 2, true}, Case{GAME_MODE_UNLIMITED, 1, 2, true}}) {
        SetUp();
        CMover* h = spawn(c.mode, c.novice);
        CMover* laser = h->children[STAGE4_MID_LASER_FIRST_SLOT];
        updateAt(laser, 270);
        EXPECT_EQ(beams(), c.beams) << c.mode << " " << int(c.novice);
        const double aim = laser->angle;
        for (int a = 271; a < 270 + 130; ++a) updateAt(laser, a);
        EXPECT_EQ(laser->angle, aim) << c.mode << " " << int(c.novice);
        updateAt(laser, 270 + 130);
        EXPECT_EQ(laser->angle != aim, c.turnsAfter) << c.mode << " " << int(c.novice);
    }
}

// Above the top edge the mini cannon and spider cannon A do not fire but
// still turn, spider cannon B neither fires nor turns nor redraws its
// bonus, and the laser cannon fires and turns as anywhere.
TEST_F(Stage4MidBossTurrets, AboveTheTopEdgeOnlyTheLaserCannonsFire) {
    struct Case {
        int slot;
        int age;
        bool fires, turns;
    };
    for (const Case& c : {Case{STAGE4_MID_MINI_CANNON_FIRST_SLOT, 60, false, true},
                          Case{STAGE4_MID_SPIDER_A_FIRST_SLOT, 70, false, true},
                          Case{STAGE4_MID_SPIDER_B_FIRST_SLOT, 120, false, false},
                          Case{STAGE4_MID_LASER_FIRST_SLOT, 270, true, true}}) {
        SetUp();
        CMover* h = spawn(GAME_MODE_ORIGINAL, 0, -400);
        CMover* t = h->children[c.slot];
        const double angle = t->angle;
        const RandomGenerator copy = randomGenerator;
        updateAt(t, c.age);
        ASSERT_LE(t->y, 0) << c.slot;
        EXPECT_EQ(bullets() + beams() > 0, c.fires) << c.slot;
        EXPECT_EQ(t->angle != angle, c.turns) << c.slot;
        EXPECT_EQ(drawsSince(copy), 0) << c.slot;
    }
}

// In TIME ATTACK no turret fires; the mini cannon and spider cannon A still
// turn, spider cannon B and the laser cannon do not.
TEST_F(Stage4MidBossTurrets, InTimeAttackNothingFiresAndOnlyTheMiniCannonAndSpiderATurn) {
    CMover* h = spawn(GAME_MODE_TIME_ATTACK);
    // The stage is not played in TIME ATTACK, where the hull has no hit
    // points and the laser cannons would leave at once: give it some.
    h->maxHp = h->hp = 100000;
    const bool turns[4] = {true, true, false, false};
    const int slots[4] = {STAGE4_MID_MINI_CANNON_FIRST_SLOT, STAGE4_MID_SPIDER_A_FIRST_SLOT,
                          STAGE4_MID_SPIDER_B_FIRST_SLOT, STAGE4_MID_LASER_FIRST_SLOT};
    for (int i = 0; i < 4; ++i) {
        CMover* t = h->children[slots[i]];
        const double angle = t->angle;
        for (int a = 1; a <= 540; ++a) updateAt(t, a);
        EXPECT_EQ(t->state, MOVER_LIVE) << slots[i];
        EXPECT_EQ(t->angle != angle, turns[i]) << slots[i];
    }
    EXPECT_EQ(bullets() + beams(), 0);
}

// Once the hull's record is gone the shell's turrets go without a blast and
// the laser cannons with them.
TEST_F(Stage4MidBossTurrets, TurretsGoWithoutAnExplosionWhenTheHullIsGone) {
    CMover* h = spawn(GAME_MODE_ORIGINAL);
    h->release();
    for (int slot = 1; slot <= STAGE4_MID_BOSS_TURRETS; ++slot) {
        CMover* t = h->children[slot];
        t->onUpdate(t);
        EXPECT_NE(t->state, MOVER_LIVE) << slot;
    }
    int blasts = 0;
    for (const CMover& e : world.effectPool) blasts += e.state == MOVER_LIVE;
    EXPECT_EQ(blasts, 0);
    EXPECT_EQ(scoreValue(runningResult.score), 0);
}

}  // namespace
