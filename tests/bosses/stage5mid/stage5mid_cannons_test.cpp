// The stage-5 mid-boss's mini cannons called one at a time on a spawned
// boss: what each pattern word fires by mode, the turns, the colours of
// BOOST's pattern, UNLIMITED's doubled paths and spray, the kills (shot down
// or with the body) with the nudge, and the wreck's burning run.
#include "support/boss_fixture.hpp"

#include <cmath>
#include <map>
#include <tuple>

namespace {

class Stage5MidBossCannons : public BossTest {
protected:
    Stage5MidBossCannons() : BossTest({.stageNumber = 5, .stageStartCode = 0}) {}
    // The boss held still, its cannons right (slot 1) and left.
    CMover* spawn(GameMode mode, unsigned char novice = 0) {
        playSession.gameMode = mode;
        playSession.noviceFlag = novice;
        EXPECT_TRUE(spawnStage5MidBoss(360, 200, 0, 0));
        for (CEnemy& e : world.largeEnemyPool) {
            if (e.state != MOVER_LIVE) continue;
            if (e.onUpdate == updateStage5MidBoss) body = &e;
            if (e.onUpdate == updateStage5MidBossMiniCannon) (e.frictionX > 0 ? right : left) = &e;
        }
        return body;
    }
    // One cannon update with the cannon's age after its step at a.
    void runAt(CMover* c, int a) {
        c->age = a - 1;
        updateStage5MidBossMiniCannon(c);
    }
    static int liveCancels() {
        int n = 0;
        for (const CMover& c : world.breakControllerPool) n += c.state == MOVER_LIVE;
        return n;
    }
    CMover* body = nullptr;
    CMover* right = nullptr;
    CMover* left = nullptr;
};

// Bullets fired by one cannon update, by mode, rules, pattern word and age:
// four fans from the four fire points, each of the pattern's count; frames
// that only turn fire nothing.
TEST_F(Stage5MidBossCannons, EachPatternFiresItsFansFromTheFourFirePoints) {
    struct Case {
        GameMode mode;
        unsigned char novice;
        int pattern;
        int age;
        int bullets;
    };
    const Case cases[] = {
        {GAME_MODE_BOOST, 0, 1, 60, 0},          // BOOST's first attack is the body's
        {GAME_MODE_BOOST, 0, 2, 24, 0},          // still aiming
        {GAME_MODE_ORIGINAL, 0, 1, 50, 0},       // aiming
        {GAME_MODE_ORIGINAL, 0, 1, 55, 4 * 5},   {GAME_MODE_ORIGINAL, 1, 1, 55, 4 * 3},
        {GAME_MODE_ORIGINAL, 0, 2, 7, 4 * 4},    {GAME_MODE_ORIGINAL, 1, 2, 7, 0},
        {GAME_MODE_ORIGINAL, 1, 2, 14, 4 * 4},   {GAME_MODE_UNLIMITED, 0, 2, 6, 8 * 8},
        {GAME_MODE_UNLIMITED, 1, 2, 6, 8 * 8},   {GAME_MODE_ORIGINAL, 0, 1000, 55, 0},
        {GAME_MODE_UNLIMITED, 0, 1002, 6, 0},    {GAME_MODE_TIME_ATTACK, 0, 2, 6, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        spawn(c.mode, c.novice);
        body->pattern = c.pattern;
        clearBullets();
        runAt(right, c.age);
        EXPECT_EQ(bullets(), c.bullets) << c.mode << " " << int(c.novice) << " P " << c.pattern << " at " << c.age;
        if (c.bullets == 0) continue;
        // Facing down (frame 16) the first fan leaves the first barrel's upper point.
        EXPECT_EQ(world.bulletPoolA.records[0].x, right->x + 15);
        EXPECT_EQ(world.bulletPoolA.records[0].y, right->y + 31);
    }
}

// BOOST's first attack belongs to the body: a cannon neither turns nor
// fires. In ORIGINAL and UNLIMITED the entrance (P = 0) turns a cannon
// twice a frame.
TEST_F(Stage5MidBossCannons, TurnsPerFrameByModeAndPatternWord) {
    struct Case {
        GameMode mode;
        int pattern;
        int turns;
    };
    for (const Case& c : {Case{GAME_MODE_BOOST, 0, 1}, Case{GAME_MODE_BOOST, 1, 0}, Case{GAME_MODE_ORIGINAL, 0, 2},
                          Case{GAME_MODE_UNLIMITED, 0, 2}, Case{GAME_MODE_ORIGINAL, 1000, 1},
                          Case{GAME_MODE_TIME_ATTACK, 0, 1}}) {
        SetUp();
        spawn(c.mode);
        world.ship1.x = right->x + 200;  // far to the right: the turn never reaches it here
        world.ship1.y = right->y;
        body->pattern = c.pattern;
        const double before = right->angle;
        runAt(right, 3);
        EXPECT_NEAR(std::fabs(right->angle - before), c.turns * 0.034906585, 1e-9) << c.mode << " P " << c.pattern;
        EXPECT_EQ(bullets(), 0) << c.mode;
    }
}

// BOOST's pattern alternates single red shots and blue pairs every 100
// frames of the cannon's age, the two cannons (consecutive serials) always
// in opposite colours; under the NOVICE rules every fan is a single shot in
// the colour the same parity picks.
TEST_F(Stage5MidBossCannons, BoostAlternatesRedSinglesAndBluePairsTheCannonsOpposite) {
    for (unsigned char novice : {0, 1}) {
        SetUp();
        spawn(GAME_MODE_BOOST, novice);
        body->pattern = STAGE5_MID_FIRST_ATTACK_2;
        ASSERT_EQ(left->serial, right->serial + 1);
        for (int a : {28, 128}) {
            for (CMover* c : {right, left}) {
                clearBullets();
                runAt(c, a);
                const bool pairs = (c->serial + a / 100) % 2 == 1;
                EXPECT_EQ(bullets(pairs ? bullet09BSlots : bullet09RSlots), pairs && !novice ? 8 : 4)
                    << int(novice) << " at " << a;
                EXPECT_EQ(bullets(), pairs && !novice ? 8 : 4) << int(novice) << " at " << a;
            }
        }
    }
}

// UNLIMITED's second attack: eight bullets 90 degrees apart cover four
// directions twice, so every one of the sixteen paths from each point
// carries two bullets of one look.
TEST_F(Stage5MidBossCannons, UnlimitedsSpinningCrossesPutTwoBulletsOnEveryPath) {
    spawn(GAME_MODE_UNLIMITED);
    body->pattern = STAGE5_MID_FIRST_ATTACK_2;
    clearBullets();
    runAt(right, 12);
    std::map<std::tuple<const int*, long, long, long, long>, int> paths;
    for (const CEnemyBullet& b : world.bulletPoolA) {
        if (b.state != MOVER_LIVE) continue;
        paths[{b.images, std::lround(b.x), std::lround(b.y), std::lround(b.vx * 1e6), std::lround(b.vy * 1e6)}] += 1;
    }
    EXPECT_EQ(paths.size(), 32u);  // 4 points x (4 directions of bullet44 + 4 of bullet56)
    for (const auto& [path, n] : paths) EXPECT_EQ(n, 2);
}

// UNLIMITED's first attack runs on the body's age A, T = A mod 200: the
// 64-bullet spray every 20 frames past T = 20, four glows at T = 1 in the
// first 600 frames, four beams at T = 110.
TEST_F(Stage5MidBossCannons, UnlimitedsSprayGlowsAndBeamsComeByTheBodysAge) {
    struct Case {
        int bodyAge;
        int bullets;
        int glows;
        int beams;
    };
    for (const Case& c : {Case{20, 0, 0, 0}, Case{40, 64, 0, 0}, Case{180, 64, 0, 0}, Case{1, 0, 4, 0},
                          Case{601, 0, 0, 0}, Case{110, 0, 0, 4}, Case{200, 0, 0, 0}}) {
        SetUp();
        spawn(GAME_MODE_UNLIMITED);
        body->pattern = STAGE5_MID_FIRST_ATTACK_1;
        body->age = c.bodyAge;
        clearBullets();
        runAt(right, 300);
        EXPECT_EQ(bullets(), c.bullets) << c.bodyAge;
        EXPECT_EQ(bullets(bullet44Slots), c.bullets / 2) << c.bodyAge;
        int glows = 0;
        int beams = 0;
        for (const CMover& e : world.attachedEffectPool) {
            if (e.state != MOVER_LIVE || e.parent != right) continue;
            glows += e.onUpdate == updateChargeGlow;
            beams += e.onUpdate == updateLaserRootFixed;
        }
        EXPECT_EQ(glows, c.glows) << c.bodyAge;
        EXPECT_EQ(beams, c.beams) << c.bodyAge;
    }
}

// Shot down, a cannon pays its own 50000 and the break bonus without
// touching the body's hit points; with the body's death it goes down unpaid.
// Either way it cancels bullets, shakes the screen, nudges the body half a
// pixel a frame away from it and burns on as a wreck.
TEST_F(Stage5MidBossCannons, ACannonShotDownPaysAloneAndOneDownWithTheBodyPaysNothing) {
    struct Case {
        bool shot;
        bool rightCannon;
        long long paid;
        int bonus;  // break bonus while the ship breaks, gauge below full
    };
    for (const Case& c : {Case{true, true, 50000, 450}, Case{true, false, 50000, 450}, Case{false, true, 0, 0}}) {
        SetUp();
        spawn(GAME_MODE_ORIGINAL);
        world.ship1.breakState = BREAK_ON;
        CMover* cannon = c.rightCannon ? right : left;
        const int bodyHp = body->hp;
        if (c.shot) {
            damageMover(cannon, cannon->hp, 0, 0);
        } else {
            body->hp = 0;  // its death run under way
            body->onUpdate = stage5MidBossDeathUpdate;
            updateStage5MidBossMiniCannon(cannon);
        }
        world.ship1.breakState = BREAK_OFF;
        EXPECT_EQ(scoreValue(runningResult.score), c.paid) << c.shot << c.rightCannon;
        EXPECT_EQ(scoreCounters.boostPending, c.bonus) << c.shot << c.rightCannon;
        if (c.shot) {
            EXPECT_EQ(body->hp, bodyHp);
        }
        EXPECT_EQ(cannon->onUpdate, updateStage5MidBossMiniCannonWreck);
        EXPECT_EQ(cannon->onDraw, drawRedTint);
        EXPECT_EQ(cannon->noCollision, 1);
        EXPECT_EQ(cannon->boxLeft, 48);
        EXPECT_EQ(liveCancels(), 1);
        EXPECT_EQ(shakeMaxPower, 700);
        const double phi = std::atan2(body->y - cannon->y, body->x - cannon->x);
        EXPECT_NEAR(body->vx, 0.5 * std::cos(phi), 1e-12);
        EXPECT_NEAR(body->vy, 0.5 * std::sin(phi), 1e-12);
        EXPECT_LT(body->vx * cannon->frictionX, 0) << "away from the cannon";
        EXPECT_GT(body->vy, 0);
    }
}

// The wreck rides on the body, its small explosions (and only they draw)
// every fifth frame below age 80, quiet to 110, then the burst releases it.
// It ends with the body's record: released with it in the same frame.
TEST_F(Stage5MidBossCannons, TheWreckBurnsEveryFifthFrameBurstsAfter110AndEndsWithTheBody) {
    spawn(GAME_MODE_ORIGINAL);
    damageMover(right, right->hp, 0, 0);
    int drawingFrames = 0;
    int lastDrawAge = 0;
    int age = 0;
    while (right->state == MOVER_LIVE && age < 200) {
        const RandomGenerator before = randomGenerator;
        updateStage5MidBossMiniCannonWreck(right);
        age = right->age;
        EXPECT_EQ(right->x, body->x + 138);
        const int draws = drawsSince(before);
        if (draws != 0) {
            ++drawingFrames;
            lastDrawAge = age;
            if (age < 80) {
                EXPECT_EQ(age % 5, 0) << age;
            }
        }
    }
    EXPECT_EQ(age, 111);
    EXPECT_EQ(lastDrawAge, 111);
    EXPECT_EQ(drawingFrames, 15 + 1);  // ages 5..75, then the burst
    EXPECT_NE(right->state, MOVER_LIVE);

    SetUp();
    spawn(GAME_MODE_ORIGINAL);
    damageMover(left, left->hp, 0, 0);
    updateStage5MidBossMiniCannonWreck(left);
    body->release();
    updateStage5MidBossMiniCannonWreck(left);
    EXPECT_EQ(left->state, MOVER_RELEASED);
}

}  // namespace
