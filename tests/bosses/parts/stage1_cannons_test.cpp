// The stage-1 boss's cannons, driven through the body's pattern word and
// age: the spread's sign by direction frame, the random draws of the mode-2
// fans, the sub cannons' bursts, and the shared part explosions.
#include "support/stage_fixture.hpp"

#include <chrono>
#include <cmath>

#include "support/pending_loads.hpp"

namespace {

class Stage1Cannons : public StageState {
protected:
    void SetUp() override {
        StageState::SetUp();
        stage1BossState = Stage1BossState{};
        stageProgress.stageStartCode = 1;
    }
    void TearDown() override {
        EXPECT_TRUE(loadsFinishWithin(std::chrono::seconds(20)));
        stage1BossState = Stage1BossState{};
        hudState = HudState{};
        StageState::TearDown();
    }
    CMover* boss() { return &world.largeEnemyPool.records[0]; }
    CMover* cannon(MoverCallback update) {
        for (CEnemy& r : world.attachedPartPool)
            if (r.state == MOVER_LIVE && r.onUpdate == update) return &r;
        return nullptr;
    }
    void start(GameMode mode, unsigned char novice = 0) {
        SetUp();
        playSession.gameMode = mode;
        playSession.noviceFlag = novice;
        ASSERT_TRUE(spawnStage1Boss(362, 260));
    }
    // The main cannon facing direction frame k, so that its step keeps it there.
    CMover* mainCannonAt(int k) {
        CMover* c = cannon(updateStage1BossMainCannon);
        c->frame = k;
        c->angle = k * SINGLE_PI / 16 - SINGLE_PI / 2;
        c->age = 399;  // its follow step makes it 400
        return c;
    }
    std::vector<double> bulletAngles() {
        std::vector<double> a;
        for (const CEnemyBullet& b : world.bulletPoolA)
            if (b.state == MOVER_LIVE) a.push_back(std::atan2(b.vy, b.vx));
        return a;
    }
    static int liveBullets() {
        int n = 0;
        for (const CEnemyBullet& b : world.bulletPoolA) n += b.state == MOVER_LIVE;
        return n;
    }
};

TEST_F(Stage1Cannons, SpreadsOpenOneWayUpToFrame16AndTheOtherWayPastIt) {
    struct Case {
        int pattern, age, frame;
        double firstMinusLast;
    };
    const Case cases[] = {
        // Streams: barrel 3 at a + s, barrel 1 at a - s, s = 20 x 0.25 degrees.
        {11, 20, 16, 2 * 20 * 0.25 * 0.017453293},
        {11, 20, 17, -2 * 20 * 0.25 * 0.017453293},
        // Aimed fans of 7: j = 3 first, j = -3 last, 25 degrees apart.
        {12, 900, 16, 6 * 0.436332313},
        {12, 900, 17, -6 * 0.436332313},
    };
    for (const Case& c : cases) {
        start(GAME_MODE_ORIGINAL);
        CMover* m = mainCannonAt(c.frame);
        boss()->pattern = c.pattern;
        boss()->age = c.age;
        updateStage1BossMainCannon(m);
        const std::vector<double> a = bulletAngles();
        ASSERT_GE(a.size(), 3u) << c.pattern << " " << c.frame;
        EXPECT_NEAR(a.front() - a.back(), c.firstMinusLast, 1e-6) << c.pattern << " " << c.frame;
    }
}

TEST_F(Stage1Cannons, Mode2FansDrawOneJitterPerBulletOfEachWave) {
    struct Case {
        int pattern, age, draws;
    };
    for (const Case& c : {Case{2, 900, 3 * 5}, Case{12, 900, 3 * 7}, Case{22, 1100, 3 * 11}, Case{22, 1101, 0}}) {
        start(GAME_MODE_UNLIMITED);
        CMover* m = mainCannonAt(16);
        boss()->pattern = c.pattern;
        boss()->age = c.age;
        const RandomGenerator before = randomGenerator;
        updateStage1BossMainCannon(m);
        EXPECT_EQ(drawsSince(before), c.draws) << c.pattern;
        EXPECT_EQ(liveBullets(), c.draws) << c.pattern;  // one bullet per draw
    }
}

TEST_F(Stage1Cannons, TheSubCannonsBurstOncePerSixtyFramesWhereTheirModeAllows) {
    struct Case {
        GameMode mode;
        unsigned char novice;
        int cannonAge;
        int bursts;
    };
    const Case cases[] = {
        {GAME_MODE_ORIGINAL, 0, 800, 4}, {GAME_MODE_ORIGINAL, 1, 800, 0}, {GAME_MODE_ORIGINAL, 0, 500, 0},
        {GAME_MODE_UNLIMITED, 1, 500, 4}, {GAME_MODE_BOOST, 0, 800, 4},   {GAME_MODE_TIME_ATTACK, 0, 800, 0},
    };
    for (const Case& c : cases) {
        start(c.mode, c.novice);
        CMover* sub = cannon(updateStage1BossSubCannon);
        sub->age = c.cannonAge;
        boss()->pattern = 1;
        int bursts = 0;
        for (int a = 1000; a < 1240; ++a) {
            boss()->age = a;
            const int before = liveBullets();
            updateStage1BossSubCannon(sub);
            bursts += liveBullets() > before;
        }
        EXPECT_EQ(bursts, c.bursts) << c.mode << " " << int(c.novice) << " " << c.cannonAge;
    }
}

TEST_F(Stage1Cannons, CannonsTakeTheBodysHitPointsAndExplodeWithIt) {
    start(GAME_MODE_ORIGINAL);
    CMover* m = cannon(updateStage1BossMainCannon);
    EXPECT_EQ(m->maxHp, 250000);
    EXPECT_EQ(m->killScore, 0);
    EXPECT_EQ(m->frictionY, -60);
    boss()->hp = 100;  // 249900 damage
    updateStage1BossMainCannon(m);
    EXPECT_EQ(m->hp, 100);
    int pieces = 0;
    for (const CMover& p : world.stageSpritePool) pieces += p.state == MOVER_LIVE;
    boss()->hp = 0;
    updateStage1BossMainCannon(m);
    EXPECT_NE(m->state, MOVER_LIVE);
    int after = 0;
    for (const CMover& p : world.stageSpritePool) after += p.state == MOVER_LIVE;
    EXPECT_EQ(after - pieces, 10);  // destroyBossPart's ten red pieces
    EXPECT_EQ(runningResult.score.low, 0);
}

}  // namespace
