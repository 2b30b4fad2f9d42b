// Stage 5 in the world draw with the stand-in sheets: the tank columns
// crossing the field below the building, the shaft with its tanks and the
// rising mid-boss, and the boss area's background targets, one opened into
// its base and one held closed above the line it opens below; compared with
// tests/data/stage5/*.png (VANTACORE_WRITE_REFERENCES=1 rewrites them; look
// at each picture before keeping it).
#include <gtest/gtest.h>

#include "assets/groups/groups.hpp"
#include "support/enemy_pictures.hpp"
#include "support/stage_fixture.hpp"

namespace {

using namespace picture;

class Stage5Pictures : public EnemyPictureTest<55> {
protected:
    void SetUp() override {
        resetStageState();
        EnemyPictureTest<55>::SetUp();
        if (IsSkipped()) return;
        useLayout(0);
        playSession.joinStates = {JOIN_OUT, JOIN_OUT};
        playSession.gameMode = GAME_MODE_ORIGINAL;
        stageProgress.stageStartCode = 1;
        world.ship1.shipDraw = world.ship2.shipDraw = noShipOperation;
    }
    void TearDown() override {
        EnemyPictureTest<55>::TearDown();
        resetStageState();
    }
    static void frame() {
        world.screen(world.stage);
        updateWorld(world);
    }
};

TEST_F(Stage5Pictures, TankColumnsCrossTheFieldBelowTheBuilding) {
    images.load(loadCommonImages, loadStage5EnemyImages, loadStage5BackgroundImages);
    startStage(5, 0);
    for (int f = 0; f < 4000 && world.stage.scroll < 1250; ++f) frame();
    ASSERT_GE(world.stage.scroll, 1250);
    expectLikeReference(drawWorldAndPresent(), "stage5/tank_columns");
}

TEST_F(Stage5Pictures, TheShaftBringsItsTanksDownAndTheMidBossUpFromBelow) {
    images.load(loadCommonImages, loadStage5EnemyImages, loadStage5MidBossImages, loadStage5MidBossAreaImages);
    startStage(5, 0);
    StageContext& s = world.stage;
    world.screen = stage5ShaftSection;
    s.frame = 2000;
    s.scroll = 9000;
    s.scrollSpeed = 8;
    s.phase = PHASE_MIDBOSS;
    s.bossSpawnRetry = 1;
    spawnTiledBackgroundLayer(bgMiddleBossSlots, 10, 10, 170 - 290 + 50, 30, 0, 0, 1.0, 1.0, 0, 0);
    for (int f = 0; f < 120; ++f) frame();
    expectLikeReference(drawWorldAndPresent(), "stage5/shaft");
}

TEST_F(Stage5Pictures, ATargetLowEnoughOpensWhileOneAboveItsLineStaysClosed) {
    images.load(loadCommonImages, loadBossCoreImages, loadStage5FinalAreaImages);
    startStage(5, 0);
    StageContext& s = world.stage;
    world.screen = noOperationScript;
    s.scrollSpeed = 0;
    spawnTiledBackgroundLayer(stage05BgBossSlots, 10, 10, 170 - 290 + 40, 30, 0, 0, 1.0, 1.0, 0, 0);
    spawnStage5BackgroundTarget(35000, 260, 70);
    spawnStage5BackgroundTarget(35000, 440, 230);
    for (int f = 0; f < 240; ++f) updateWorld(world);
    int opened = 0, closed = 0;
    for (const CEnemy& e : world.largeEnemyPool) {
        if (e.state != MOVER_LIVE) continue;
        opened += e.images == mapCannonEXBaseSlots;
        closed += e.onUpdate == updateStage5TargetClosed;
    }
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    expectLikeReference(drawWorldAndPresent(), "stage5/targets");
}

}  // namespace
