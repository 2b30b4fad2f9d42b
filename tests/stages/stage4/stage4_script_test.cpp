// The stage-4 script in an otherwise empty stage: the first frame and the
// boss-entry start, the falling clouds and their draws, the ship sweep,
// the smoke that starts opaque, the refill wave, the storm's wait for its
// carrier, the single-precision rings, and the mid-boss and boss calls
// that wait out a full pool.
#include "support/stage_fixture.hpp"

#include <chrono>
#include <vector>

#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "support/pending_loads.hpp"

namespace {

class Stage4Script : public StageState {
protected:
    void SetUp() override {
        StageState::SetUp();
        if (!saved) {
            savedGroup = currentStageAssetGroup;
            saved = true;
        }
        settings.vibrationOn = 0;
        stageProgress.stageNumber = 4;
        stageProgress.stageStartCode = 1;
        stageProgress.stageEntryPoint = 0;
        playSession.gameMode = GAME_MODE_ORIGINAL;
        playSession.joinStates = {JOIN_OUT, JOIN_OUT};
        world.stage.scrollSpeed = 10;
    }
    void TearDown() override {
        EXPECT_TRUE(loadsFinishWithin(std::chrono::seconds(20)));
        currentStageAssetGroup = savedGroup;
        stageProgress.stageEntryPoint = 0;
        middleEnemy10State = MiddleEnemy10State{};
        bossWreckState = BossWreckState{};
        stage4BossState = Stage4BossState{};
        hudState = HudState{};
        shakeOffset = {0, 0};
        shakeMaxPower = 0;
        StageState::TearDown();
    }
    template <class P>
    static std::vector<CMover*> showing(P& pool, const int* images) {
        std::vector<CMover*> out;
        for (auto& r : pool.records)
            if (r.state == MOVER_LIVE && r.images == images) out.push_back(&r);
        return out;
    }
    static int live(Pool<CMover, 8>& pool) {
        int n = 0;
        for (const CMover& r : pool) n += r.state == MOVER_LIVE;
        return n;
    }
    // Runs one frame of the section as the world would: the script, then the
    // context's advance (without the rest of the world update).
    static void call(ScreenFunction section, int frame) {
        world.stage.frame = frame;
        section(world.stage);
    }
    bool saved = false;
    int savedGroup = -1;
};

// The first frame seeds 0 and puts twelve clouds in the sky (five draws
// each and a flip); a normal start clears the quickshot count, a boss-entry
// start keeps it and jumps to the boss section at frame 3150 with the
// scroll speed the bank's ramp reaches and the city view in place of the first.
TEST_F(Stage4Script, TheFirstFrameSeedsZeroAndABossEntryStartJumpsToFrame3150) {
    for (int entry : {0, 1}) {
        SetUp();
        stageProgress.stageEntryPoint = entry;
        quickshotKillCount = 7;
        world.screen = stage4Script;
        seedRandom(0);
        const RandomGenerator seeded = randomGenerator;
        seedRandom(12345);
        call(stage4Script, 1);
        EXPECT_EQ(drawsSince(seeded), 12 * 6) << entry;
        EXPECT_EQ(showing(world.screenFlashPool, stage4CloudSlots).size(), 12u) << entry;
        EXPECT_EQ(quickshotKillCount, entry == 1 ? 7 : 0) << entry;
        EXPECT_EQ(world.screen == stage4BossSection, entry == 1) << entry;
        EXPECT_EQ(world.stage.frame, entry == 1 ? STAGE4_BOSS_ENTRY_FRAME : 1) << entry;
        EXPECT_EQ(world.stage.scrollSpeed, entry == 1 ? 21.579999999999753 : 10.0) << entry;
        EXPECT_EQ(findFirstBackground(viewBGZenhanSlots) != nullptr, entry == 0) << entry;
        EXPECT_EQ(findFirstBackground(viewBGCitySlots) != nullptr, entry == 1) << entry;
    }
}

// Each falling cloud draws its size, speed, x, fade and frame, and its flip
// only when a record was free: with both sprite pools full the shower's
// three clouds draw fifteen numbers instead of eighteen.
TEST_F(Stage4Script, AFullSpritePoolLeavesTheFlipDrawOut) {
    for (bool full : {false, true}) {
        SetUp();
        if (full) {
            for (CMover& r : world.screenFlashPool) r.state = MOVER_LIVE;
            for (CMover& r : world.stageSpritePool) r.state = MOVER_LIVE;
        }
        world.stage.frame = 30;
        const RandomGenerator before = randomGenerator;
        emitFallingSpriteShower(world.stage);
        EXPECT_EQ(drawsSince(before), full ? 15 : 18) << full;
        if (full) {
            clearPool(world.screenFlashPool);
            clearPool(world.stageSpritePool);
        }
    }
}

// Leaving the bank a lone ship is swept twice a frame: it moves 0.2, banks
// by 4, and at E + 150 gets two bullet cancels and cannot be shot down;
// with both playing each ship is swept once.
TEST_F(Stage4Script, TheSweepActsTwiceOnALoneShip) {
    for (bool both : {false, true}) {
        SetUp();
        playSession.joinStates = {JOIN_PLAYING, both ? JOIN_PLAYING : JOIN_OUT};
        playSession.playerStock = {2, 2};
        for (CMyShip* s : {&world.ship1, &world.ship2}) {
            s->x = 300;
            s->moveCounterH = 0;
            s->shipHit = hitPlayerShip;
        }
        world.stage.panSpeedA = -1;
        const int cancels = live(world.breakControllerPool);
        call(stage4CloudSection, STAGE4_CLOUD_EXIT_FRAME + 150);
        EXPECT_DOUBLE_EQ(world.ship1.x, both ? 300.1 : 300.2) << both;
        EXPECT_EQ(world.ship1.moveCounterH, both ? 2 : 4) << both;
        EXPECT_EQ(live(world.breakControllerPool) - cancels, 2) << both;
        EXPECT_EQ(world.ship1.shipHit, noShipOperation) << both;
        EXPECT_EQ(world.ship2.shipHit == noShipOperation, both) << both;
        clearPool(world.breakControllerPool);
        world.ship1.shipHit = world.ship2.shipHit = hitPlayerShip;
    }
}

// The smoke behind ship 1 grows denser toward frame 2055; past it its fade
// is negative, and the sprite's own update clamps it to opaque.
TEST_F(Stage4Script, SmokePastFrame2055StartsOpaque) {
    struct Case {
        int frame, fade, afterUpdate;
    };
    for (const Case& c : {Case{1400, 164, 169}, Case{2000, 55, 60}, Case{2100, -45, 0}}) {
        SetUp();
        world.stage.panSpeedA = -1;
        call(stage4CloudSection, c.frame);
        std::vector<CMover*> smoke = showing(world.screenFlashPool, cloudSmorkSlots);
        ASSERT_EQ(smoke.size(), 1u) << c.frame;
        EXPECT_EQ(smoke[0]->alpha, c.fade) << c.frame;
        updateStageSprite(smoke[0]);
        EXPECT_EQ(smoke[0]->alpha, c.afterUpdate) << c.frame;
    }
}

// The refill wave of 2761..2949: four middle enemies 10 whenever no boss-pool
// enemy is alive, the frame after the last went; nothing once it closes.
TEST_F(Stage4Script, TheRefillWaveComesBackTheFrameAfterTheLastWent) {
    auto quickshots = [] { return showing(world.middleEnemyPool, middleEnemy10RollSlots).size(); };
    world.stage.panSpeedA = -1;
    call(stage4CloudSection, 2761);
    const size_t wave = quickshots();
    EXPECT_EQ(wave, 4u);
    call(stage4CloudSection, 2762);
    EXPECT_EQ(quickshots(), wave);
    clearPool(world.middleEnemyPool);
    call(stage4CloudSection, 2763);
    EXPECT_EQ(quickshots(), 4u);
    clearPool(world.middleEnemyPool);
    call(stage4CloudSection, 2950);
    EXPECT_EQ(quickshots(), 0u);
}

// The storm waits for its second carrier to be gone before it restarts its
// frame counter. The carrier is never left for good: unhurt it settles,
// sinks and leaves at the bottom, so the storm always goes on.
TEST_F(Stage4Script, TheStormRestartsOnceTheCarrierHasLeft) {
    world.screen = stage4StormSection;
    world.stage.phase = PHASE_MIDBOSS;
    spawnMiddleEnemy08(-86, 164, 15, -0.5);
    ASSERT_TRUE(anyBossAlive());
    int f = 0;
    while (anyBossAlive() && f < 20000) {
        updateWorld(world);
        ++f;
    }
    EXPECT_LT(f, 20000);
    call(stage4StormSection, STAGE4_CLOUD_EXIT_FRAME + 2481);
    EXPECT_EQ(world.stage.frame, 0);
    EXPECT_EQ(world.stage.phase, 1);
}

// The rings of drones at boss-section frames 745 and 845 take their angles
// and sines and cosines in single precision: the ring of twelve's drone
// straight below the centre lands a pixel left of it.
TEST_F(Stage4Script, TheDroneRingsAreCastInSinglePrecision) {
    struct Case {
        int frame;
        size_t drones;
    };
    for (const Case& c : {Case{745, 9}, Case{845, 12}}) {
        SetUp();
        call(stage4BossSection, c.frame);
        std::vector<CMover*> drones = showing(world.smallEnemyPool, zako05MainSlots);
        ASSERT_EQ(drones.size(), c.drones) << c.frame;
        EXPECT_EQ(drones[0]->x, 630) << c.frame;
        EXPECT_EQ(drones[0]->y, 240) << c.frame;
        if (c.drones == 12) {
            EXPECT_EQ(drones[3]->x, 359);
            EXPECT_EQ(drones[3]->y, 570);
        }
    }
}

// The boss section calls the boss at frame 3740 with the boss phase; a full
// pool delays it to the first frame a record is free, once, in the fight.
TEST_F(Stage4Script, TheBossComesAtFrame3740AndWaitsOutAFullPool) {
    for (CEnemy& r : world.smallEnemyPool) r.state = MOVER_LIVE;
    world.screen = stage4BossSection;
    call(stage4BossSection, STAGE4_BOSS_FRAME);
    EXPECT_EQ(world.stage.phase, PHASE_BOSS);
    EXPECT_EQ(world.screen, stage4BossFight);
    EXPECT_EQ(world.stage.bossSpawnRetry, 1);
    for (int f = 1; f <= 5; ++f) call(stage4BossFight, STAGE4_BOSS_FRAME + f);
    EXPECT_EQ(world.stage.bossSpawnRetry, 1);
    world.smallEnemyPool.records[7].state = MOVER_FREE;
    call(stage4BossFight, STAGE4_BOSS_FRAME + 6);
    EXPECT_EQ(world.stage.bossSpawnRetry, 0);
    EXPECT_EQ(world.smallEnemyPool.records[7].onUpdate, stage4BossEnter);
    call(stage4BossFight, STAGE4_BOSS_FRAME + 7);
    int bodies = 0;
    for (const CEnemy& r : world.smallEnemyPool) bodies += r.state == MOVER_LIVE && r.images == stage04BossMain01Slots;
    EXPECT_EQ(bodies, 1);
    for (CEnemy& r : world.smallEnemyPool) r.state = MOVER_FREE;
}

// The mid-boss waits for the boss pools to be empty; once its fight ends
// (the stage phase back at 0) the boss section starts from frame 0.
TEST_F(Stage4Script, TheMidBossWaitsForTheBossPoolsAndItsEndStartsTheBossSection) {
    world.screen = stage4MidBossSection;
    spawnMiddleEnemy11();
    call(stage4MidBossSection, 5);
    EXPECT_EQ(world.screen, stage4MidBossSection);
    clearPool(world.middleEnemyPool);
    clearPool(world.bossPool);
    call(stage4MidBossSection, 6);
    EXPECT_EQ(world.screen, stage4MidBossFight);
    EXPECT_EQ(world.stage.phase, PHASE_MIDBOSS);
    call(stage4MidBossFight, 7);
    EXPECT_EQ(world.screen, stage4MidBossFight);
    world.stage.phase = PHASE_PLAY;
    call(stage4MidBossFight, 8);
    EXPECT_EQ(world.screen, stage4BossSection);
    EXPECT_EQ(world.stage.frame, 0);
}

}  // namespace
