// The gunship of BOOST with its four pods under its wings, its engine
// flashes and rotors, and the straight-down streams of three pods, in the
// world draw with the stand-in sheets; compared with
// tests/data/middle_enemy07_pods.png (VANTACORE_WRITE_REFERENCES=1 rewrites
// it; look at the picture before keeping it).
#include <gtest/gtest.h>

#include "assets/groups/groups.hpp"
#include "support/enemy_fixture.hpp"
#include "support/enemy_pictures.hpp"

namespace {

using namespace picture;

class MiddleEnemy07Pictures : public EnemyPictureTest<7> {};

TEST_F(MiddleEnemy07Pictures, TheGunshipFiresWithItsFourPods) {
    useLayout(0);
    images.load(loadCommonImages, loadStage2EnemyImages);
    world.ship1.shipDraw = world.ship2.shipDraw = noShipOperation;
    playSession.gameMode = GAME_MODE_BOOST;
    spawnMiddleEnemy07(360, 120, 0, 0);
    CMover* e = &world.bossPool.records[0];
    // Three pods have fired their bursts (the first from age 1), the fourth
    // and the body's first wave are still to come, and the muzzle flashes
    // have faded.
    for (int n = 0; n < 66; ++n) updateWorld(world);
    ASSERT_EQ(e->onUpdate, updateMiddleEnemy07);
    EXPECT_EQ(middleEnemy07LostPods(e), 0);
    expectLikeReference(drawWorldAndPresent(), "middle_enemy07_pods");
}

}  // namespace
