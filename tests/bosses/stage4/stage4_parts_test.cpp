// The stage-4 boss's parts: what a destroyed wing, pod or back plate costs
// the body and pays, the knock and the speed clamp, the face's quickening
// bullets, the main cannons' change of ammunition, the domes, the mines,
// the reload turrets and their self-destruction.
#include "bosses/stage4/stage4_fixture.hpp"

#include <algorithm>
#include <cmath>

namespace {

class Stage4BossParts : public Stage4Boss {
protected:
    static CMover* part(const int* images) {
        std::vector<CMover*> found = showing(world.middleEnemyPool, images);
        if (found.empty()) found = showing(world.smallEnemyPool, images);
        return found.empty() ? nullptr : found.front();
    }
    // Phase 3 through phase 2, as damage takes it there, to its attack.
    CMover* inPhase3Attack(GameMode mode, unsigned char novice = 0) {
        CMover* b = inPhase2Attack(mode, novice);
        b->hp = b->maxHp - stage4BossPhase3Threshold(mode);
        runUntil(b, stage4BossPhase3Attack);
        return b;
    }
    // The speeds of the live bullets, in pool order.
    static std::vector<double> bulletSpeeds() {
        std::vector<double> out;
        for (const CEnemyBullet& b : world.bulletPoolB)
            if (b.state == MOVER_LIVE) out.push_back(std::hypot(b.vx, b.vy));
        for (const CEnemyBullet& b : world.bulletPoolA)
            if (b.state == MOVER_LIVE) out.push_back(std::hypot(b.vx, b.vy));
        return out;
    }
    static CMover* mountedTurret() {
        for (CMover* d : all(world.middleEnemyPool, updateStage4BossDome))
            if (d->link != nullptr && d->link->state == MOVER_LIVE && d->link->parent == d &&
                d->link->onHit == destroyStage4BossReloadTurret)
                return d->link;
        return nullptr;
    }
    static CMover* carriedTurret() {
        for (CEnemy& r : world.bossPool.records)
            if (r.state == MOVER_LIVE && r.onHit == destroyStage4BossReloadTurret && r.parent != nullptr &&
                r.parent->onUpdate == updateStage4BossCarrier)
                return &r;
        return nullptr;
    }
};

// A wing shot down in phase 1 pays 60000, gives the break credit (half of
// 900 unless the gauge is full), takes a twentieth of the body's hit points
// and adds 10 to the pace; its cannons go with it, and its wreck leaves
// three fin legs on its side of the body.
TEST_F(Stage4BossParts, AWingShotDownPaysAddsPaceAndLeavesThreeFinLegs) {
    for (double gauge : {4608.0, 4000.0}) {
        SetUp();
        CMover* b = fightReady(GAME_MODE_ORIGINAL);
        world.ship1.breakState = BREAK_ON;
        breakMeter.breakGauge = gauge;
        CMover* wing = part(wingLSlots);
        ASSERT_NE(wing, nullptr);
        b->hp = 700000;
        const long long before = score();
        const int pending = scoreCounters.boostPending;
        damageMover(wing, wing->hp, 0, 0);
        EXPECT_EQ(score() - before, 60000) << gauge;
        EXPECT_EQ(scoreCounters.boostPending - pending, gauge == 4608.0 ? 900 : 450) << gauge;
        EXPECT_EQ(b->hp, 700000 - 35000) << gauge;
        EXPECT_DOUBLE_EQ(b->frictionX, 11) << gauge;
        EXPECT_EQ(wing->onUpdate, updateStage4BossPartWreck) << gauge;
        world.ship1.breakState = BREAK_OFF;
        frame();
        EXPECT_EQ(all(world.smallEnemyPool, updateStage4BossWingCannon).size(), 4u) << gauge;
        EXPECT_EQ(all(world.attachedPartPool, updateStage4BossMainCannon).size(), 1u) << gauge;
        for (int f = 0; f < 200 && wing->state == MOVER_LIVE; ++f) frame();
        std::vector<CMover*> legs = all(world.middleEnemyPool, updateStage4BossFinLeg);
        ASSERT_EQ(legs.size(), 3u) << gauge;
        for (const CMover* l : legs) {
            EXPECT_EQ(l->workA, 1);  // the left side, mirrored
            EXPECT_LT(l->frictionX, -44);
        }
    }
}

// A pod knocks the body half as hard as the other parts, along the line
// from the part to the body; at its final explosion the knock comes again
// and the body's speed is clamped to 2.0 each way.
TEST_F(Stage4BossParts, APodKnocksTheBodyHalfAsHardAndItsWreckClampsTheSpeed) {
    CMover* b = fightReady(GAME_MODE_ORIGINAL);
    struct Case {
        const int* images;
        double m;
    };
    for (const Case& c : {Case{missilePodSlots, 0.5}, Case{wingRSlots, 1.0}}) {
        CMover* p = part(c.images);
        ASSERT_NE(p, nullptr);
        b->vx = 0;
        b->vy = 0;
        double a = std::atan2(b->y - p->y, b->x - p->x);
        if (a < 0) a += 6.2831854820251465;
        destroyStage4BossPart(p);
        EXPECT_DOUBLE_EQ(b->vx, std::cos(a) * c.m);
        EXPECT_DOUBLE_EQ(b->vy, std::sin(a) * c.m);
    }
    CMover* pod = part(missilePodSlots);
    ASSERT_EQ(pod->onUpdate, updateStage4BossPartWreck);
    pod->age = 111;
    b->vx = 5.0;
    b->vy = -5.0;
    updateStage4BossPartWreck(pod);
    EXPECT_NE(pod->state, MOVER_LIVE);
    EXPECT_DOUBLE_EQ(b->vx, 2.0);
    EXPECT_DOUBLE_EQ(b->vy, -2.0);
}

// In ORIGINAL the face's bullets quicken with its age: 0.001 a frame up to
// 8.0 on top of speeds 3.0 to 4.5 (the outer muzzles slower than the inner).
TEST_F(Stage4BossParts, TheFacesBulletsQuickenWithItsAgeUpTo8) {
    fightReady(GAME_MODE_ORIGINAL);
    CMover* face = all(world.bossPool, updateStage4BossFace).front();
    for (int age : {2999, 5999, 8999, 11999}) {
        const double v = std::min((age + 1) * 0.001, 8.0);
        face->age = age;
        clearBullets();
        updateStage4BossFace(face);
        std::vector<double> speeds = bulletSpeeds();
        ASSERT_EQ(speeds.size(), 12u) << age;
        std::sort(speeds.begin(), speeds.end());
        EXPECT_NEAR(speeds.front(), v + 3.0, 1e-9) << age;
        EXPECT_NEAR(speeds.back(), v + 4.5, 1e-9) << age;
    }
}

// A back plate can be shot only once it has opened in a phase-3 attack;
// destroyed it pays 50000, takes a fifteenth of the body's hit points and
// adds 20 to the pace.
TEST_F(Stage4BossParts, ABackPlateOpensToBeShotAndTakesAFifteenth) {
    CMover* b = inPhase3Attack(GAME_MODE_ORIGINAL);
    CMover* plate = b->children[0];
    ASSERT_EQ(plate->images, back01Slots);
    EXPECT_EQ(plate->noCollision, 1);
    for (int f = 0; f < 200 && plate->frame <= 13; ++f) frame();
    EXPECT_GT(plate->frame, 13);
    EXPECT_EQ(plate->noCollision, 0);
    EXPECT_EQ(plate->drawLayer, 18);
    b->hp = 300000;
    const double pace = b->frictionX;
    const long long before = score();
    damageMover(plate, plate->hp, 0, 0);
    EXPECT_EQ(b->hp, 300000 - 20000);
    EXPECT_DOUBLE_EQ(b->frictionX, pace + 20);
    EXPECT_EQ(score() - before, 50000);
}

// In BOOST and UNLIMITED the main cannons throw mine missiles in step C
// until they have spent 1600 frames there, then fire slow bullets.
TEST_F(Stage4BossParts, TheMainCannonsTurnFromMinesToBulletsAfter1600FramesOfStepC) {
    for (GameMode mode : {GAME_MODE_BOOST, GAME_MODE_UNLIMITED}) {
        SetUp();
        CMover* b = fightReady(mode);
        b->onUpdate = stage4BossPhase1StepC;
        b->pattern = 40;
        CMover* cannon = all(world.attachedPartPool, updateStage4BossMainCannon).front();
        for (int spent : {1599, 1600}) {
            cannon->workCount = spent;
            const size_t missiles = showing(world.smallEnemyPool, missileSlots).size();
            clearBullets();
            updateStage4BossMainCannon(cannon);
            const bool mines = spent < 1600;
            EXPECT_EQ(showing(world.smallEnemyPool, missileSlots).size() - missiles, mines ? 2u : 0u) << mode;
            EXPECT_EQ(bullets(), mines ? 0 : 2) << mode;
            EXPECT_EQ(cannon->workCount, spent + 1) << mode;
        }
    }
}

// NOVICE domes take twice the ARCADE hit points in every mode. Destroyed,
// a dome pays 10000, adds 4 to the pace and pushes the body 0.8 left
// whichever side it is on, takes nothing from the body and opens for good.
TEST_F(Stage4BossParts, ADomeDestroyedPaysPushesTheBodyLeftAndOpensForGood) {
    for (unsigned char novice : {0, 1}) {
        SetUp();
        CMover* b = fightReady(GAME_MODE_BOOST, novice);
        scoreCounters.levelCounter = 10;  // kills paid at their own value
        std::vector<CMover*> domes = all(world.middleEnemyPool, updateStage4BossDome);
        ASSERT_EQ(domes.size(), 2u);
        for (CMover* d : domes) {
            EXPECT_EQ(d->maxHp, novice ? 120000 : 60000);
            b->vx = 0;
            b->hp = 400000;
            const double pace = b->frictionX;
            const long long before = score();
            damageMover(d, d->hp, 0, 0);
            EXPECT_EQ(score() - before, 10000) << d->frictionX;
            EXPECT_DOUBLE_EQ(b->frictionX, pace + 4) << d->frictionX;
            EXPECT_NEAR(b->vx, -0.8, 1e-9) << d->frictionX;
            EXPECT_EQ(b->hp, 400000) << d->frictionX;
            EXPECT_EQ(d->framesPerCycle, 6) << d->frictionX;
            EXPECT_EQ(d->noCollision, 1) << d->frictionX;
            EXPECT_EQ(d->hp, d->maxHp) << d->frictionX;
            EXPECT_EQ(d->boxLeft, 88) << d->frictionX;
        }
    }
}

// In the phase-3 repositioning a dome draws its mine angle on every frame
// past the first, mine or not; it lays 116 mines over all its steps and
// from then on drops bullets instead.
TEST_F(Stage4BossParts, ADomeLays116MinesThenFallingBulletsDrawingItsAngleEveryFrame) {
    CMover* b = inPhase3Attack(GAME_MODE_ORIGINAL);
    b->onUpdate = stage4BossPhase3Reposition;
    CMover* d = all(world.middleEnemyPool, updateStage4BossDome).front();
    struct Case {
        int t, laid;
        int draws;
        int minesAfter;
        bool bullet;
    };
    // A mine draws its angle and its speed; a falling bullet three more.
    for (const Case& c : {Case{1, 0, 0, 0, false}, Case{5, 0, 1, 0, false}, Case{6, 0, 2, 1, false},
                          Case{6, 115, 2, 116, false}, Case{12, 116, 4, 116, true}, Case{18, 116, 1, 116, false}}) {
        b->pattern = c.t;
        d->workCount = c.laid;
        clearBullets();
        const size_t mines = showing(world.smallEnemyPool, mine01Slots).size();
        const RandomGenerator before = randomGenerator;
        updateStage4BossDome(d);
        EXPECT_EQ(drawsSince(before), c.draws) << c.t << " " << c.laid;
        EXPECT_EQ(d->workCount, c.minesAfter) << c.t << " " << c.laid;
        EXPECT_EQ(showing(world.smallEnemyPool, mine01Slots).size() - mines, size_t(c.minesAfter - c.laid))
            << c.t << " " << c.laid;
        EXPECT_EQ(bullets() > 0, c.bullet) << c.t << " " << c.laid;
    }
}

// The ring turret fires nine bullets a ring: the first and the last, at 0
// and 360 degrees, on one line.
TEST_F(Stage4BossParts, TheRingTurretFiresNineBulletsTheFirstAndLastOnOneLine) {
    inPhase2Attack(GAME_MODE_ORIGINAL);
    CMover* dome = all(world.middleEnemyPool, updateStage4BossDome).front();
    CMover* t = spawnStage4BossReloadTurret(dome, reloadCannon03Slots, 0, -15);
    ASSERT_NE(t, nullptr);
    t->pattern = 54;
    clearBullets();
    updateReloadTurretRing(t);
    std::vector<const CEnemyBullet*> shots;
    for (const CEnemyBullet& b : world.bulletPoolA)
        if (b.state == MOVER_LIVE) shots.push_back(&b);
    ASSERT_EQ(shots.size(), 9u);
    EXPECT_DOUBLE_EQ(shots.front()->vx, shots.back()->vx);
    EXPECT_DOUBLE_EQ(shots.front()->vy, shots.back()->vy);
    EXPECT_DOUBLE_EQ(shots.front()->x, shots.back()->x);
    EXPECT_DOUBLE_EQ(shots.front()->y, shots.back()->y);
}

// A mounted reload turret costs the body 2000 hit points (NOVICE 7000);
// one shot on its carrier costs its dome instead, and the carrier turns
// away. Each pays its own score and counts toward the achievement.
TEST_F(Stage4BossParts, AReloadTurretCostsItsGrandparent2000Or7000) {
    for (unsigned char novice : {0, 1}) {
        SetUp();
        CMover* b = inPhase2Attack(GAME_MODE_ORIGINAL, novice);
        const int cost = novice ? 7000 : 2000;
        CMover* carried = nullptr;
        for (int f = 0; f < 400 && carried == nullptr; ++f) {
            frame();
            carried = carriedTurret();
        }
        ASSERT_NE(carried, nullptr) << int(novice);
        CMover* carrier = carried->parent;
        CMover* dome = carrier->parent;
        const int domeHp = dome->hp;
        const int bodyHp = b->hp;
        const long long before = score();
        damageMover(carried, carried->hp, 0, 0);
        EXPECT_EQ(dome->hp, domeHp - cost) << int(novice);
        EXPECT_EQ(b->hp, bodyHp) << int(novice);
        EXPECT_GT(score(), before) << int(novice);
        EXPECT_EQ(stage4ReloadKills, 1) << int(novice);
        frame();
        EXPECT_EQ(carrier->pattern, 1) << int(novice);  // leaving
        CMover* mounted = nullptr;
        for (int f = 0; f < 600 && mounted == nullptr; ++f) {
            frame();
            mounted = mountedTurret();
        }
        ASSERT_NE(mounted, nullptr) << int(novice);
        b->hp = 600000;
        damageMover(mounted, mounted->hp, 0, 0);
        EXPECT_EQ(b->hp, 600000 - cost) << int(novice);
        EXPECT_EQ(stage4ReloadKills, 2) << int(novice);
    }
}

// When the phase-2 attack ends every reload turret still there, mounted or
// carried, destroys itself unpaid in the same frame: a mounted one costs
// the body its 2000, and each counts toward the fifteen kills.
TEST_F(Stage4BossParts, WhenThePhase2AttackEndsEveryReloadTurretDestroysItself) {
    CMover* b = inPhase2Attack(GAME_MODE_ORIGINAL);
    for (int f = 0; f < 600 && mountedTurret() == nullptr; ++f) frame();
    ASSERT_NE(mountedTurret(), nullptr);
    int turrets = 0;
    int mounted = 0;
    for (CEnemy& r : world.bossPool.records) {
        if (r.state != MOVER_LIVE || r.onHit != destroyStage4BossReloadTurret) continue;
        ++turrets;
        mounted += r.parent->onUpdate == updateStage4BossDome;
    }
    stage4ReloadKills = 15 - turrets;
    const int level = b->maxHp - stage4BossPhase3Threshold(GAME_MODE_ORIGINAL);
    b->hp = level;
    frame();
    ASSERT_EQ(b->onUpdate, stage4BossPhase3Entry);
    const long long before = score();
    frame();
    EXPECT_EQ(b->onUpdate, stage4BossPhase3Blowout);
    EXPECT_TRUE(all(world.bossPool, updateReloadTurretTwin).empty());
    for (CEnemy& r : world.bossPool.records)
        EXPECT_FALSE(r.state == MOVER_LIVE && r.onHit == destroyStage4BossReloadTurret);
    EXPECT_EQ(stage4ReloadKills, 15);
    EXPECT_EQ(b->hp, level - 2000 * mounted);
    EXPECT_EQ(score() - before, STAGE4_BOSS_PHASE2_SCORE);  // the phase, not the turrets
    EXPECT_TRUE(achievementRecords[ACH_BOSS04_PARTS].achieved);
}

}  // namespace
