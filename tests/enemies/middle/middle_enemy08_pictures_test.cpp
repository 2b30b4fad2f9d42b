// The armoured carrier of ORIGINAL just opened: the hull on its open frame
// with the core strip, its four escort tanks on board with their turrets,
// the laser cannons and the engine flashes, in the world draw with the
// stand-in sheets; compared with tests/data/middle_enemy08_open.png
// (VANTACORE_WRITE_REFERENCES=1 rewrites it; look at the picture before
// keeping it).
#include <gtest/gtest.h>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "support/enemy_fixture.hpp"
#include "support/enemy_pictures.hpp"

namespace {

using namespace picture;

// The picture starts still; the hatch's break shakes the screen, and the
// shake's words are put back after.
class MiddleEnemy08Pictures : public EnemyPictureTest<8> {
protected:
    void SetUp() override {
        savedShake = shakeOffset;
        savedShakePower = shakeMaxPower;
        shakeOffset = ShakeOffset{};
        shakeMaxPower = 0;
        EnemyPictureTest<8>::SetUp();
    }
    void TearDown() override {
        EnemyPictureTest<8>::TearDown();
        shakeOffset = savedShake;
        shakeMaxPower = savedShakePower;
    }
    ShakeOffset savedShake{};
    int savedShakePower = 0;
};

TEST_F(MiddleEnemy08Pictures, TheOpenedCarrierCarriesItsFourEscortTanks) {
    useLayout(0);
    images.load(loadCommonImages, loadStage4EnemyImages, loadStage4MidBossImages);
    world.ship1.shipDraw = world.ship2.shipDraw = noShipOperation;
    playSession.gameMode = GAME_MODE_ORIGINAL;
    spawnMiddleEnemy08(360, 150, 0, 0);
    CMover* e = &world.middleEnemyPool.records[0];
    for (int n = 0; n < 60; ++n) updateWorld(world);
    e->hp -= 100000;  // the armour breaks in the next frame
    for (int n = 0; n < 66; ++n) updateWorld(world);
    ASSERT_FALSE(isMiddleEnemy08Armoured(e));
    for (int v = 0; v < MIDDLE_ENEMY08_ESCORTS; ++v) ASSERT_EQ(e->children[v]->onUpdate, updateEscortTank);
    expectLikeReference(playFieldOnly(drawWorldAndPresent()), "middle_enemy08_open");
}

}  // namespace
