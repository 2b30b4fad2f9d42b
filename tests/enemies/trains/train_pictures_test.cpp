// A train in the world draw with the stand-in sheets: the engine heading
// left with its hatch open and its wheels, two cars behind it each with
// both tanks and their turrets on deck, and the shadows; compared with
// tests/data/train.png (VANTACORE_WRITE_REFERENCES=1 rewrites it; look at
// the picture before keeping it).
#include <gtest/gtest.h>

#include "assets/groups/groups.hpp"
#include "support/enemy_fixture.hpp"
#include "support/enemy_pictures.hpp"

namespace {

using namespace picture;

constexpr double LEFT = 3.141592654;

class TrainPictures : public EnemyPictureTest<35> {};

TEST_F(TrainPictures, AnEngineWithItsHatchOpenAndTwoCarsWithTheirTanks) {
    useLayout(0);
    images.load(loadCommonImages, loadStage2EnemyImages, loadTrainEnemyImages);
    world.ship1.shipDraw = world.ship2.shipDraw = noShipOperation;
    playSession.gameMode = GAME_MODE_ORIGINAL;
    enemyFireHold = 1;  // the turrets aim but hold their fire
    world.stage.scrollSpeed = world.stage.panSpeedA = world.stage.panSpeedB = 0;
    spawnTrain01(moveTimeAttackTrain01Left, 280, 200, LEFT, 0.5);
    spawnTrain02(moveTrain02Left, 400, 200, LEFT, 0.5);
    spawnTrain02(moveTrain02Left, 520, 200, LEFT, 0.5);
    // The hatch opens at 30 and stands open from 61; the second tanks come at 65.
    for (int n = 0; n < 70; ++n) updateWorld(world);
    const CMover* engine = &world.largeEnemyPool.records[0];
    ASSERT_EQ(engine->pattern, 70);
    EXPECT_EQ(engine->frame, 15) << "the hatch stands open";
    EXPECT_EQ(liveRecords(world.largeEnemyPool), 7);
    EXPECT_EQ(liveRecords(world.attachedPartPool), 4);
    expectLikeReference(playFieldOnly(drawWorldAndPresent()), "train");
}

}  // namespace
