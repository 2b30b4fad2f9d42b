// Headless pictures of a big explosion at three ages, drawn by its own
// records' callbacks from the stand-in data set's numbered sheets.
#include <gtest/gtest.h>

#include <string>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/mover/mover.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "support/effects_fixture.hpp"
#include "support/headless_pictures.hpp"
#include "support/player_fixture.hpp"
#include "support/standin_images.hpp"

namespace {

using namespace picture;

constexpr int LAYER = 17;

// A fixed seed makes the spawned sprites repeat from run to run, which a comparison with stored
// reference pictures depends on.
class ExplosionPictures : public HeadlessPictures {
protected:
    void SetUp() override {
        HeadlessPictures::SetUp();
        // A skip raised in the base class only returns from that function, so this one must check
        // for itself before it loads images.
        if (IsSkipped()) return;
        images.load(loadCommonImages);
        resetPlayerTestState();
        seedRandom(1234);
    }
    void TearDown() override {
        images.release();
        resetPlayerTestState();
        HeadlessPictures::TearDown();
    }
    // One update of every effect record, in pool order.
    static void step(int frames) {
        // Records that have ended are passed over. The overflow pool runs second, so a record put
        // there during the first loop is updated in the same frame.
        for (int f = 0; f < frames; ++f) {
            for (CMover& m : world.effectPool)
                if (m.state == MOVER_LIVE) m.onUpdate(&m);
            for (CMover& m : world.effectOverflowPool)
                if (m.state == MOVER_LIVE) m.onUpdate(&m);
        }
    }
    static Picture draw() {
        clearDrawTarget();
        resetBlendMode();
        setTextureFilter(1);
        fillBoxAtLayoutF(0, 0, 640, 480, packColour(16, 20, 36));
        // The main pool is filtered by the layer given to the spawn, while the overflow pool is
        // drawn whole and afterwards, so it lands on top.
        drawPoolLayer(world.effectPool, LAYER);
        drawPool(world.effectOverflowPool);
        return present();
    }

    StandinImages images;
};

TEST_F(ExplosionPictures, BigExplosionGrowsAndFades) {
    useLayout(0);
    // Zero slots would mean the sheets did not load, so the test stops here instead of comparing a
    // picture without them.
    ASSERT_NE(blast30Slots[0], 0);
    ASSERT_NE(blast42Slots[0], 0);
    ASSERT_NE(ringImages[4], 0);
    spawnBigExplosion(320, 260, LAYER);
    const int spawned = liveCount(world.effectPool) + liveCount(world.effectOverflowPool);
    int previousAge = 0;
    int lastLive = spawned;
    for (int age : {5, 20, 45}) {
        // Ages count from the spawn and step() takes a difference, so the three passes run 5, 15
        // and 25 updates.
        step(age - previousAge);
        previousAge = age;
        const int live = liveCount(world.effectPool) + liveCount(world.effectOverflowPool);
        EXPECT_LE(live, lastLive) << "records only end after the spawn, age " << age;
        lastLive = live;
        const Picture got = draw();
        int mode = 0, param = 0;
        getBlendMode(&mode, &param);
        EXPECT_EQ(mode, BLEND_NORMAL) << "every draw puts the blend mode back";
        expectLikeReference(got, "explosion_" + std::to_string(age));
    }
    EXPECT_LT(lastLive, spawned) << "the short-lived sprites are gone by frame 45";
}

}  // namespace
