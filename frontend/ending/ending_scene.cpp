// The ending scene after the true ending: one record that loops the sea,
// flies the surviving ships over it, lifts and lowers its black veil and
// draws the staff-roll column. It never releases itself: the post-game
// wait's pool clear ends it.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "frontend/ending/ending.hpp"
#include "platform/draw.hpp"
#include "platform/loading.hpp"
#include "player/ship/ship.hpp"

namespace {

constexpr double SCENE_X = 125;
constexpr double SCENE_Y = 340;
constexpr int SEA_LAYER = 3;
constexpr double SEA_ANIMATION_SPEED = 2.0;
constexpr int VEIL_LIFT_FROM = 781;
constexpr int VEIL_LIFT_TO = 3999;
constexpr int VEIL_FALL_FROM = 6001;
constexpr int VEIL_IMAGES_FREED = 254;
constexpr int NAME_ENTRY_SCREEN_GROUP = 15;
constexpr int POST_GAME_SCREEN_GROUP = 19;
constexpr int SHAKE_ODDS = 15;
constexpr int ANIMATED_SHOT_TYPE = 3;
// The upright layouts' fixed layout-3 scale, which the sea is drawn at.
constexpr double UPRIGHT_SEA_SCALE = 1.6;

// The four sea sheets in the order they follow each other.
struct SeaSheet {
    int* slots;
    int frames;
};
const SeaSheet SEA_SHEETS[4] = {{seaLoop01Slots, 20}, {seaLoop02Slots, 20}, {seaLoop03Slots, 20}, {seaLoop04Slots, 10}};

void startSeaSheet(CMover* scene, int sheet) {
    scene->images = SEA_SHEETS[sheet].slots;
    scene->frameCount = SEA_SHEETS[sheet].frames;
    scene->framesPerCycle = SEA_SHEETS[sheet].frames;
    scene->frame = 0;
    scene->animCounter = 0;
}

int currentSeaSheet(const CMover* scene) {
    for (int i = 0; i < 4; ++i)
        if (scene->images == SEA_SHEETS[i].slots) return i;
    return 0;
}

// The ship pictures of both tables by ship type (the TYPE-Z' picture shares
// the TYPE-Z slot), and the animated TYPE-Z sheets.
int* const NEAR_SHIPS[4] = {endingMyship011PSlots, endingMyship021PSlots, endingMyship031PSlots,
                                  endingMyship041PSlots};
int* const FAR_SHIPS[4] = {endingMyship012PSlots, endingMyship022PSlots, endingMyship032PSlots,
                                 endingMyship042PSlots};

void loadInBackground(int group) {
    setAsyncLoading(1);
    asyncLoadLimit = 256;
    loadScreenAssetGroup(group);
}

// The sea, the background and the ships' pictures; the staff roll and the
// logo stay for the closing picture.
void releaseEndingSceneImages() {
    for (const SeaSheet& sheet : SEA_SHEETS) releaseHandleArray(sheet.slots, sheet.frames);
    releaseHandleArray(bgSlots, static_cast<int>(std::size(bgSlots)));
    for (int type = 0; type < 4; ++type) {
        const int cells = type == SHIP_TYPE_Z ? 8 : 1;
        releaseHandleArray(NEAR_SHIPS[type], cells);
        releaseHandleArray(FAR_SHIPS[type], cells);
    }
}

// Where a ship flies and how it is drawn; the rest differs between the
// near ship and the far one.
struct ShipFlight {
    double px, py;
    double shake;
    double lightDx, lightDy1, lightDy2;
    double scale;
    int* const* table;
};

// Whole frames: the far ship drifts left a pixel every 8 frames.
ShipFlight farFlight(int t) {
    return {5 * std::sin(0.005 * t) + 370 - t / 8, 6 * std::sin(0.007 * t) + 170, 0.28, 35, 0, 0, 0.4, FAR_SHIPS};
}

ShipFlight nearFlight(int t) {
    return {5 * std::sin(0.007 * t) + 470 - t / 9.5, 12 * std::sin(0.01 * t) + 190, 0.5, 60, -5, -10, 0.7,
            NEAR_SHIPS};
}

// One random number for the ship on every drawn frame, drawn or not on
// screen: a 0 lifts it by a fraction of a pixel.
void drawShip(const CMyShip* ship, ShipFlight f, int t, double dx, const CMover* scene) {
    if (randomUpTo(SHAKE_ODDS) == 0) {
        f.px += f.shake;
        f.py += f.shake;
    }
    if (drawingSkipped()) return;
    drawPulsingImage(scene->age, 64, 5, f.px + f.lightDx + dx, f.py + f.lightDy1, f.scale);
    drawPulsingImage(scene->age, 64, 5, f.px + dx, f.py + f.lightDy2, f.scale);
    const int type = ship->shipType >= SHIP_TYPE_I && ship->shipType <= SHIP_TYPE_Z ? ship->shipType : SHIP_TYPE_I;
    const int* slots = f.table[type];
    const int frame = shotTypeOfShip(ship) == ANIMATED_SHOT_TYPE ? t / 2 % 8 : 0;
    drawImageRotated(slots[frame], 1, 0, f.px + dx, f.py, f.scale, 0);
}

// The far ship flies only with both players in play; the near one is the
// ship the enemies would aim at, the other one is far.
void drawShips(const CMover* scene, double dx) {
    const int t = scene->age;
    const CMyShip* lead = targetShip();
    if (areBothPlayersPlaying()) drawShip(partnerShip(lead), farFlight(t), t, dx, scene);
    drawShip(lead, nearFlight(t), t, dx, scene);
}

void drawVeil(const CMover* scene) {
    setBlendMode(BLEND_NORMAL, scene->alpha);
    layoutDrawKit.drawRectangle(0, 0, 1280, 768, packColour(0, 0, 0), 1);
    setBlendMode(BLEND_NORMAL, 255);
}

// A logical rectangle mapped corner by corner and filled on the target.
void fillMappedBox(double x1, double y1, double x2, double y2) {
    const LayoutPoint a = mapToLayout(x1, y1, 1.0, 0.0);
    const LayoutPoint b = mapToLayout(x2, y2, 1.0, 0.0);
    const int ax = static_cast<int>(a.x), ay = static_cast<int>(a.y);
    const int bx = static_cast<int>(b.x), by = static_cast<int>(b.y);
    layoutDrawKit.drawRectangle(std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by),
                                packColour(0, 0, 0), 1);
}

}  // namespace

void startStaffRoll(double x, double y) {
    CMover* scene = allocateFromPool(false, world, world.largeEnemyPool);
    if (scene == nullptr) return;
    initMoverAt(scene, SEA_SHEETS[0].slots, x, y, 0, 0);
    startSeaSheet(scene, 0);
    scene->animSpeed = SEA_ANIMATION_SPEED;
    scene->drawLayer = SEA_LAYER;
    scene->alpha = 255;
    scene->brightness = 0;
    scene->onUpdate = updateEndingSea;
    scene->onDraw = drawEndingScene;
    releaseStage5Assets();
    for (int mode = 0; mode < 4; ++mode) releaseGamePanelImages(mode);
    for (int type = 0; type < 4; ++type) releaseShipImages(type);
}

void updateEndingSea(CMover* scene) {
    // The scene stands wherever its position is: no margin releases it.
    const int shown = scene->frame;
    scene->stepMotion(100000, 100000, 100000, false, false);
    // Once the sheet's last cell has had its time, the next sheet begins.
    if (shown == scene->framesPerCycle - 1 && scene->frame == 0) startSeaSheet(scene, (currentSeaSheet(scene) + 1) % 4);
    scene->x = SCENE_X;
    scene->y = SCENE_Y;
    const int t = scene->age;
    if (t >= VEIL_LIFT_FROM && t <= VEIL_LIFT_TO && t % 8 == 0) scene->alpha = std::max(scene->alpha - 1, 0);
    if (t >= VEIL_FALL_FROM && t % 4 == 0) {
        scene->alpha = std::min(scene->alpha + 1, 255);
        if (scene->alpha == VEIL_IMAGES_FREED) {
            releaseEndingSceneImages();
            loadInBackground(NAME_ENTRY_SCREEN_GROUP);
            loadInBackground(POST_GAME_SCREEN_GROUP);
        }
    }
}

void drawEndingScene(CMover* scene) {
    if (isUprightLayout(settings.screenLayout)) {
        drawEndingSceneVertical(scene);
        return;
    }
    const int t = scene->age;
    const double x = scene->x;
    const double y = scene->y;
    drawImageRotated(bgSlots[0], 1, 0, t / 50 + x - 120 + 190, y - 210, 0.5, 0);
    drawImageRotated(scene->images[scene->frame], 1, 0, x + 190, y, 1.0, 0);
    drawShips(scene, 190);
    const unsigned int black = packColour(0, 0, 0);
    if (settings.screenLayout == LAYOUT_HORIZONTAL_SMALL) {
        const int h = layoutPlacement.offsetX0;
        layoutDrawKit.drawRectangle(h - 90, 0, h + 115, 500, black, 1);
    } else {
        const int o = layoutPlacement.offsetX3;
        layoutDrawKit.drawRectangle(o - 144, 0, o + 184, 800, black, 1);
    }
    drawBoxAtLayout(515, 0, 1470, 500, black, 1);
    drawVeil(scene);
    // After the veil: the column shows while the scene is dark.
    drawStaffRollColumn(320, 525 - t / 1.07, 0.6, 190, scene);
}

void drawEndingSceneVertical(CMover* scene) {
    const int t = scene->age;
    const double x = scene->x;
    const double y = scene->y;
    drawImageRotated(bgSlots[0], 1, 0, t / 50 + x - 120 + 194, y - 210, 0.8, 0);
    drawImageRotated(scene->images[scene->frame], 1, 0, x + 194, y + 150, scene->scale * UPRIGHT_SEA_SCALE, 0);
    drawShips(scene, 194);
    drawVeil(scene);
    drawStaffRollColumn(324, 830 - (t / 1.05) * 1.6, 0.96, 194, scene);
    // Drawn after the column, so it is cut at the panels' edges.
    fillMappedBox(-2, -296, 640, -200);
    fillMappedBox(-2, 658, 640, 772);
}
