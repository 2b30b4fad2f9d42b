// Headless pictures of the world draw: records on several layers, drawn by
// the shared callbacks, in a horizontal and an upright layout.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/mover/mover.hpp"
#include "core/world/world.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "player/weapons/weapons.hpp"
#include "support/headless_pictures.hpp"
#include "support/player_fixture.hpp"

namespace {

using namespace picture;

// A w x h image of one colour, or a ring of it when ring is set.
int solidImage(int w, int h, Rgb c, int alpha, bool ring = false) {
    // Builds the pixels row by row as four bytes each. Pixels outside the ring keep the colour but
    // get alpha 0.
    std::vector<unsigned char> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distance from the image centre to the centre of the pixel, hence the 0.5. The ring
            // is 6 pixels thick: at w = 256 it covers radii between 122 and 128. The radius comes
            // from w alone, so a ring image should be square.
            const double dx = x - w / 2.0 + 0.5, dy = y - h / 2.0 + 0.5;
            const double r = std::sqrt(dx * dx + dy * dy);
            const bool on = !ring || (r < w / 2.0 && r > w / 2.0 - 6);
            rgba.insert(rgba.end(), {static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                                     static_cast<unsigned char>(c.b), static_cast<unsigned char>(on ? alpha : 0)});
        }
    return createImageFromPixels(w, h, rgba.data());
}

// Renders a world of plain coloured records and compares the picture with a stored reference; the
// test parameter is the screen layout. Records point at image tables held by the fixture, and the
// panel images sit in global slot arrays, so TearDown empties both the pools and the slots.
class WorldPictures : public HeadlessPictures, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        HeadlessPictures::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be checked here
        // before the rest of the setup runs.
        if (IsSkipped()) return;
        resetPlayerTestState();
        world.smallEnemyOrder.clear();
        world.largeEnemyOrder.clear();
        // The ships themselves are left out of the picture, though ship 1 still has a position and
        // a lock radius.
        world.ship1.shipDraw = world.ship2.shipDraw = noShipOperation;
    }
    void TearDown() override {
        clearAllPools(world, false);
        world.smallEnemyOrder.clear();
        world.largeEnemyOrder.clear();
        for (int& slot : test6Slots) slot = 0;
        // Two entries cover what the test puts in most of these arrays. The longer runs and
        // coinstatusSlots[2] are cleared separately below.
        for (int* slots : {mainPanelSlots, panelInfoSlots, gameModeInfoSlots, levelInfoSlots, shipInfoSlots,
                           lockShutterImages(), breakTimerScreenRota1Slots, coinstatusSlots, lockDigitSlots})
            for (int i = 0; i < 2; ++i) slots[i] = 0;
        for (int& slot : panelInfoSlots) slot = 0;
        for (int& slot : lockDigitSlots) slot = 0;
        coinstatusSlots[2] = 0;
        for (auto& lamps : hudState.breakLamps)
            for (double& v : lamps) v = 0;
        resetPlayerTestState();
        HeadlessPictures::TearDown();
    }
    // A live record with its own one-image table.
    template <class T>
    T* put(T* r, const int* images, double x, double y, double scale, int layer, MoverCallback draw) {
        r->state = MOVER_LIVE;
        r->images = images;
        // Frame 0 is the only valid one, as each table holds a single image.
        r->frame = 0;
        r->x = x;
        r->y = y;
        r->scale = scale;
        // A default that the caller can replace through the returned pointer, as with brightness
        // and hit points.
        r->angle = 0;
        r->drawLayer = layer;
        r->onDraw = draw;
        return r;
    }
    // The records keep pointers into these tables, so they belong to the fixture and stay valid
    // through the draw.
    int tables[16][1] = {};
};

TEST_P(WorldPictures, LayeredRecordsInTheirPassOrder) {
    const int layout = GetParam();
    useLayout(layout);
    int next = 0;
    // Stores a handle in the next free table and returns that table. The test uses 8 of the 16.
    auto table = [&](int image) {
        tables[next][0] = image;
        return tables[next++];
    };
    const int* background = table(solidImage(64, 64, {40, 60, 120}, 255));
    const int* shadow = table(solidImage(48, 48, {0, 0, 0}, 255));
    const int* large = table(solidImage(48, 48, {40, 200, 80}, 255));
    const int* small = table(quadrantImage(12, 12));
    const int* glow = table(solidImage(40, 40, {255, 220, 40}, 255));
    const int* bullet = table(solidImage(10, 10, {255, 120, 200}, 255));
    const int* top = table(solidImage(40, 40, {255, 255, 255}, 255));
    const int* shot = table(solidImage(8, 24, {120, 220, 255}, 255));
    const int ring = solidImage(256, 256, {120, 255, 255}, 255, true);
    // The same ring in every slot makes the picture independent of which frame of the ring is due.
    for (int& slot : test6Slots) slot = ring;

    // 64 pixels at scale 5.0 make a 320 pixel square, a backdrop for most of the other records.
    put(&world.backgroundPool.records[0], background, 360, 240, 5.0, 1, drawMoverFramePlain);
    put(&world.backgroundPool.records[1], top, 520, 60, 1.0, 22, drawRedTint)->brightness = 120;
    // The shadow has the enemy's size and lies 12 right of and 14 below it. Layer 3 comes before
    // layer 5, so only its right and lower edges stay visible.
    put(&world.shadowPool.records[0], shadow, 312, 214, 1.0, 3, drawMoverFramePlain);
    CMover* enemy = put(allocateFromPool(false, world, world.largeEnemyPool), large, 300, 200, 1.0, 5, drawDamageFlash);
    enemy->maxHp = 90, enemy->hp = 10, enemy->age = 0;  // a weak enemy on its red blink
    // The second large enemy has full hit points, 10 of 10, for comparison with the weak one. The
    // returned pointer is spent on maxHp, so hp is set through record 1, the second one allocated.
    put(allocateFromPool(false, world, world.largeEnemyPool), large, 380, 200, 1.0, 5, drawDamageFlash)->maxHp = 10;
    world.largeEnemyPool.records[1].hp = 10;
    put(allocateFromPool(false, world, world.smallEnemyPool), small, 420, 150, 2.0, 14, drawMoverFrameRotated)->angle =
        0.5;
    // The glow overlaps the rotated small enemy and lies above it, on layer 20 against 14, so the
    // additive blend shows over both the enemy and the background.
    put(&world.effectPool.records[0], glow, 430, 170, 1.0, 20, drawAdditiveMoverFrameRotated)->brightness = 160;
    put(&world.bulletPoolA.records[0], bullet, 250, 350, 1.0, 0, drawMoverFramePlain);
    put(&world.bulletPoolA.records[1], bullet, 270, 360, 1.0, 0, drawMoverFramePlain);
    ShotRecord* s = put(&world.mainShotPool.records[0], shot, 360, 420, 1.0, 0, drawMoverFramePlain);
    // The shot pass has its own callback, so it is set beside the onDraw that put installs.
    s->shotDraw = drawMoverFramePlain;
    world.ship1.x = 360;
    world.ship1.y = 440;
    world.ship1.lockRadius = 131;  // the lock-on ring at half scale
    // The panel images are set for layout 4 alone; with layout 0 the slots stay as they are.
    if (layout == 4) {
        // The panels above and below the field, in plain colours.
        const int panel = solidImage(784, 216, {90, 90, 110}, 255);
        mainPanelSlots[0] = mainPanelSlots[1] = panel;
        const int info = solidImage(192, 96, {200, 140, 60}, 255);
        for (int& slot : panelInfoSlots) slot = info;
        gameModeInfoSlots[1] = solidImage(256, 32, {60, 200, 200}, 255);
        levelInfoSlots[1] = solidImage(64, 16, {220, 60, 220}, 255);
        shipInfoSlots[0] = solidImage(32, 32, {255, 255, 255}, 255);
        lockShutterImages()[0] = solidImage(16, 16, {255, 80, 80}, 255);
        lockShutterImages()[1] = solidImage(16, 16, {80, 80, 255}, 255);
        breakTimerScreenRota1Slots[0] = solidImage(4, 16, {255, 255, 255}, 255);
        coinstatusSlots[2] = solidImage(256, 32, {240, 240, 80}, 255);
        for (int k = 0; k < 10; ++k) lockDigitSlots[k] = quadrantImage(6, 6);
        playSession.playerStock[0] = 3;
        world.ship1.lockCount = 3;
        world.ship1.lockShotsInFlight = 2;
        // The lamps get 0, 1, 2, 3 and then the same again, so that different lamp values appear
        // side by side.
        for (int k = 0; k < 8; ++k) hudState.breakLamps[0][k] = k % 4;
        panelScrollCounter = 10;  // the second player's "press start" blinks on
    }

    // Each layout has its own reference, world_layout0 and world_layout4, so a change to the
    // shared scene affects both.
    expectLikeReference(drawWorldAndPresent(), "world_layout" + std::to_string(layout));
}

INSTANTIATE_TEST_SUITE_P(TwoLayouts, WorldPictures, ::testing::Values(0, 4));

}  // namespace
