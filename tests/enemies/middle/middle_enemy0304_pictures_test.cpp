// The twin-cannon gunship of ORIGINAL firing its wing salvoes, its turrets
// turned toward the ship and its magenta outline glowing, and the pod fully
// open spraying its aimed rows, in the world draw with the stand-in sheets;
// compared with tests/data/middle_enemy03_glow.png and
// tests/data/middle_enemy04_open.png (VANTACORE_WRITE_REFERENCES=1 rewrites
// them; look at the pictures before keeping them).
#include <gtest/gtest.h>

#include "assets/groups/groups.hpp"
#include "support/enemy_fixture.hpp"
#include "support/enemy_pictures.hpp"

namespace {

using namespace picture;

class MiddleEnemy0304Pictures : public EnemyPictureTest<34> {};

TEST_F(MiddleEnemy0304Pictures, TheGunshipGlowsAndFiresItsWingSalvo) {
    useLayout(0);
    images.load(loadCommonImages, loadStage2EnemyImages);
    world.ship1.shipDraw = world.ship2.shipDraw = noShipOperation;
    playSession.gameMode = GAME_MODE_ORIGINAL;
    spawnMiddleEnemy03(360, 150, 0, 0);
    for (int n = 0; n < 102; ++n) updateWorld(world);
    ASSERT_EQ(world.middleEnemyPool.records[0].state, MOVER_LIVE);
    expectLikeReference(drawWorldAndPresent(), "middle_enemy03_glow");
}

TEST_F(MiddleEnemy0304Pictures, ThePodSpraysItsRowsFullyOpen) {
    useLayout(0);
    images.load(loadCommonImages, loadStage3EnemyImages);
    world.ship1.shipDraw = world.ship2.shipDraw = noShipOperation;
    playSession.gameMode = GAME_MODE_ORIGINAL;
    spawnMiddleEnemy04(1, 360, 120, 0, 0);
    CMover* e = &world.middleEnemyPool.records[0];
    for (int n = 0; n < 150; ++n) updateWorld(world);
    ASSERT_EQ(e->onUpdate, attackMiddleEnemy04);
    ASSERT_EQ(e->frame, MIDDLE_ENEMY04_OPEN_FRAME);
    expectLikeReference(drawWorldAndPresent(), "middle_enemy04_open");
}

}  // namespace
