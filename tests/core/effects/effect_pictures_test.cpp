// One headless frame of a laser beam (body, sparkles and head), a shot-hit
// sprite and a striped fade curtain part-way closed, drawn with synthetic
// sheets in layout 0 and compared with a reference picture. The laser root
// and the showers go through the shared object draw callbacks and are not in
// the picture.
//
// VANTACORE_WRITE_REFERENCES=1 rewrites tests/data/effects.png instead of
// comparing (look at the picture before keeping it).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/loop/loop.hpp"
#include "core/mover/mover.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "platform/backend.hpp"
#include "platform/draw.hpp"
#include "platform/kit.hpp"
#include "player/ship/ship.hpp"
#include "player/weapons/weapons.hpp"
#include "support/headless_picture_fixture.hpp"
#include "support/headless_pictures.hpp"
#include "support/player_fixture.hpp"
#include "support/standin_images.hpp"
#include "support/test_paths.hpp"

namespace {

using namespace picture;

constexpr Rgb BACKGROUND = {20, 24, 40};

// A soft disc of the colour, alpha falling off toward the edge.
int discImage(int w, int h, Rgb c) {
    std::vector<unsigned char> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
            const double d = std::sqrt(dx * dx + dy * dy);
            const int a = d >= 1 ? 0 : static_cast<int>(255 * (1 - d));
            rgba.insert(rgba.end(), {static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                                     static_cast<unsigned char>(c.b), static_cast<unsigned char>(a)});
        }
    return createImageFromPixels(w, h, rgba.data());
}

// A beam cell: a bright core down the middle of a 42-pixel strip.
int beamImage(int h) {
    std::vector<unsigned char> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 42; ++x) {
            const int d = std::abs(x - 21);
            const int a = d > 14 ? 0 : 255 - d * 16;
            const unsigned char white = d < 4 ? 255 : 80;
            rgba.insert(rgba.end(), {white, white, 255, static_cast<unsigned char>(a)});
        }
    return createImageFromPixels(42, h, rgba.data());
}

class EffectPictures : public HeadlessPictures {
protected:
    void SetUp() override {
        HeadlessPictures::SetUp();
        if (IsSkipped()) return;
        resetPlayerTestState();  // the HUD over the field reads the players' state
        seedRandom(77);
    }
    void TearDown() override {
        images.release();
        for (int& s : laserBSlots) s = 0;
        for (int& s : laserHeadBSlots) s = 0;
        for (int& s : shotHitBlast01Slots) s = 0;
        resetPlayerTestState();
        HeadlessPictures::TearDown();
    }

    struct Scene {
        CMover *root, *head, *hit, *fade;
    };
    // A laser from an enemy at (260, 40), 25 frames on; a shot hit at
    // (470, 260) one frame on; a curtain fade of the given age.
    static Scene spawnScene(int fadeAge) {
        CMover* shooter = allocateFromPool(false, world, world.middleEnemyPool);
        initMoverAt(shooter, nullptr, 260, 40, 0, 0);
        shooter->hp = 100;
        spawnAttachedEffectSimple(shooter, 0, 0, 0, 200, QUARTER_TURN * 0.8, 12, 1.0);
        Scene scene{&world.attachedEffectPool.records[0], &world.bigBlastPool.records[0],
                    &world.shotHitPool.records[0], &world.fadePool.records[0]};
        for (int i = 0; i < 25; ++i) {
            scene.root->onUpdate(scene.root);
            scene.head->onUpdate(scene.head);
        }
        EXPECT_EQ(scene.head->state, MOVER_LIVE);

        world.ship1.shipType = SHIP_TYPE_I;
        world.ship1.breakState = BREAK_OFF;
        CMyShot* shot = &world.mainShotPool.records[0];
        shot->aimShip = &world.ship1;
        spawnShotHitEffect(shot, 1, 470, 260, 0, -10, 0);
        scene.hit->onUpdate(scene.hit);
        EXPECT_EQ(scene.hit->state, MOVER_LIVE);

        spawnScreenFade(packColour(90, 0, 120), 70, FADE_CURTAIN, FADE_TO_TITLE, 0);
        scene.fade->age = fadeAge;
        return scene;
    }

    StandinImages images;
};

TEST_F(EffectPictures, LaserShotHitAndCurtain) {
    useLayout(0);
    for (int k = 0; k < 16; ++k) laserBSlots[k] = beamImage(32 * (k + 1));
    for (int& s : laserHeadBSlots) s = discImage(80, 160, {120, 170, 255});
    for (int& s : shotHitBlast01Slots) s = discImage(140, 128, {255, 150, 40});
    playSession.gameMode = GAME_MODE_ORIGINAL;
    const Scene scene = spawnScene(24);  // stripes of 4 pixels in every 10
    CMover* root = scene.root;
    CMover* head = scene.head;
    CMover* hit = scene.hit;
    CMover* fade = scene.fade;

    clearDrawTarget();
    resetBlendMode();
    setTextureFilter(1);
    fillBoxAtLayoutF(0, 0, 640, 480, packed(BACKGROUND));
    drawLaserBeam(head);
    drawShotHit(hit);
    drawFadeCurtain(fade);
    presentCallback();
    Picture got;
    ASSERT_TRUE(readPresentedPicture(got.rgba, got.width, got.height));

    // Spot checks independent of the reference: a stripe is the fade colour,
    // the beam's core is bright between root and head, the hit is orange.
    EXPECT_TRUE(near(got.at(600, 2), {90, 0, 120}, 10)) << "a curtain stripe";
    const double a = QUARTER_TURN * 0.8;
    const int bx = static_cast<int>(root->x + std::cos(a) * 120), by = static_cast<int>(root->y + std::sin(a) * 120);
    const int row = by - by % 10 + 6;  // between two stripes
    const int colX = static_cast<int>(root->x + (row - root->y) / std::tan(a));
    EXPECT_GT(got.at(colX, row).b, 200) << "the beam at " << colX << "," << row << " (" << bx << "," << by << ")";
    const Rgb hitCentre = got.at(static_cast<int>(hit->x), static_cast<int>(hit->y) - static_cast<int>(hit->y) % 10 + 6);
    EXPECT_GT(hitCentre.r, 150) << "the shot hit";
    EXPECT_GT(hitCentre.r, hitCentre.b);

    const std::string reference = std::string(VANTACORE_TEST_DATA_DIR) + "/effects.png";
    if (std::getenv("VANTACORE_WRITE_REFERENCES") != nullptr) {
        ASSERT_TRUE(savePicturePng(reference, got.rgba, got.width, got.height));
        GTEST_SKIP() << "wrote " << reference;
    }
    Picture want;
    ASSERT_TRUE(loadPicturePng(reference, want.rgba, want.width, want.height)) << reference;
    ASSERT_EQ(got.width, want.width);
    ASSERT_EQ(got.height, want.height);
    int bad = 0;
    for (int y = 0; y < got.height; ++y)
        for (int x = 0; x < got.width; ++x) bad += !near(got.at(x, y), want.at(x, y), 24);
    if (bad > 0) savePicturePng("effects-actual.png", got.rgba, got.width, got.height);
    EXPECT_LT(bad, 40) << "pixels differing from the reference; the picture is in effects-actual.png";
}

// The same three effects with the stand-in data set's sheets, painted by
// drawWorld: the laser's root and the hit's showers come in through the
// shared record draws, each in its pass.
TEST_F(EffectPictures, LaserShotHitAndCurtainInTheirWorldPasses) {
    useLayout(0);
    images.load(loadCommonImages, [] { loadShipImages(SHIP_TYPE_I); });
    ASSERT_NE(laserBSlots[0], 0);
    ASSERT_NE(shotHitBlast01Slots[0], 0);
    world.ship1.shipDraw = world.ship2.shipDraw = noShipOperation;
    spawnScene(35);  // half-way closed
    expectLikeReference(drawWorldAndPresent(), "effects_world");
}

}  // namespace
