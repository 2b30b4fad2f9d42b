// The stage-4 middle enemies in the world draw with the stand-in sheets: a
// middle enemy 10 just out of its roll inside its pulsing glow (the roll's
// shadow outline, inverted and tinted, larger than the flat hull), its two
// mount points and its shadow; and the six pods
// of middle enemy 11 on their ring about the invisible controller with
// their engine flames lit (in time attack, so that no bullet crosses the
// picture). Compared with tests/data/middle_enemy10_glow.png and
// tests/data/middle_enemy11_ring.png (VANTACORE_WRITE_REFERENCES=1 rewrites
// them; look at the pictures before keeping them).
#include <gtest/gtest.h>

#include "assets/groups/groups.hpp"
#include "support/enemy_fixture.hpp"
#include "support/enemy_pictures.hpp"

namespace {

using namespace picture;

class Stage4MiddlePictures : public EnemyPictureTest<41> {};

TEST_F(Stage4MiddlePictures, TheCraftWithItsHatchClosedGlowsAroundItsHull) {
    useLayout(0);
    images.load(loadCommonImages, loadStage4EnemyImages);
    world.ship1.shipDraw = world.ship2.shipDraw = noShipOperation;
    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    spawnMiddleEnemy10(360, 180, 0, 0, 16);
    CMover* e = &world.middleEnemyPool.records[0];
    for (int n = 0; n < 70; ++n) updateWorld(world);
    ASSERT_EQ(e->onUpdate, arriveMiddleEnemy10);
    ASSERT_EQ(e->images, middleEnemy10OpenSlots) << "the roll is over";
    expectLikeReference(drawWorldAndPresent(), "middle_enemy10_glow");
}

TEST_F(Stage4MiddlePictures, TheSixPodsRingTheInvisibleController) {
    useLayout(0);
    images.load(loadCommonImages, loadStage4MidBossImages);
    world.ship1.shipDraw = world.ship2.shipDraw = noShipOperation;
    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    // In the ring's middle, where no pod reaches it.
    world.ship1.x = 360;
    world.ship1.y = 260;
    const ShipCallback hit = world.ship1.shipHit;
    spawnMiddleEnemy11();
    for (int n = 0; n < 700; ++n) updateWorld(world);
    EXPECT_EQ(liveRecords(world.middleEnemyPool), 1 + MIDDLE_ENEMY11_PODS);
    EXPECT_EQ(world.ship1.shipHit, hit) << "the ship was not hit";
    expectLikeReference(drawWorldAndPresent(), "middle_enemy11_ring");
}

}  // namespace
