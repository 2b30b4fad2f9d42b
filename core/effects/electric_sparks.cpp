// Electric sparks: short thunder animations of bosses, enemies, blast rays,
// lock-on hits and break mode. Several spread their records over pools by
// the serial counter so that no single pool runs dry.
#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/draw/draw.hpp"
#include "core/sim/sim.hpp"
#include "platform/draw.hpp"

namespace {

// Spawns and runs brief additive spark animations in two styles. A spawner looks for a record,
// returns before any random draw if there is none, initialises the record with a default table,
// picks style and colour, and finishes with the shared values and the update callback. The style
// fixes table, frame count and draw callback together. Updates advance the spark, usually along
// with a parent, and release it when its animation ends.
constexpr double SPARK_ANGLE = 1.570796327;
constexpr double SPARK_ANGULAR_SPEED = 0.034906585;
constexpr int STYLE1_FRAMES = 14;
constexpr int STYLE2_FRAMES = 15;
constexpr int ROTATING_LAYER = 20;
constexpr int STYLE2_PIVOT_X = 32;
constexpr int STYLE2_PIVOT_Y = 128;

enum Colour { RED, GREEN, BLUE, YELLOW };

// Both tables are indexed by Colour, so their order must match the enum, and a new colour needs an
// entry in each.
int* const STYLE1_TABLES[] = {biribiri01RedSlots, biribiri01GreenSlots, biribiri01BlueSlots, biribiri01YellowSlots};
int* const STYLE2_TABLES[] = {biribiri02RedSlots, biribiri02GreenSlots, biribiri02BlueSlots, biribiri02YellowSlots};

// The colour of a variant; -1 keeps the default table.
int colourOfVariant(int variant) {
    // The variant is not simply the index plus one: 5 maps to YELLOW, index 3, while 4 falls
    // through to -1.
    switch (variant) {
        case 1: return RED;
        case 2: return GREEN;
        case 3: return BLUE;
        case 5: return YELLOW;
        default: return -1;
    }
}

int colourOfShip(const CMyShip* ship) {
    switch (ship->shipType) {
        case SHIP_TYPE_II: return BLUE;
        case SHIP_TYPE_III: return YELLOW;
        default: return RED;  // TYPE-I and TYPE-Z
    }
}

void startSpark(CMover* s, const int* images, double x, double y, double scale) {
    initMover(s, images, x, y, 0, 0, SPARK_ANGLE, SPARK_ANGULAR_SPEED, scale);
}

void setStyle(CMover* s, int style, int colour) {
    const int frames = style == 1 ? STYLE1_FRAMES : STYLE2_FRAMES;
    s->framesPerCycle = s->frameCount = frames;
    // A negative colour must not reach the tables as an index; the images given to startSpark then
    // stay in place.
    if (colour >= 0) s->images = style == 1 ? STYLE1_TABLES[colour] : STYLE2_TABLES[colour];
    s->onDraw = style == 1 ? drawElectricSparkStyle1 : drawElectricSparkStyle2;
}

// One draw in three picks style 1 (larger, at step 2, and one more draw
// that may slow it to step 1); otherwise style 2 at step 1.
void pickStyle(CMover* s, double scale, double growth, int colour) {
    if (randomUpTo(3) == 0) {
        s->animSpeed = 2.0;
        setStyle(s, 1, colour);
        // With scale 1.0 and growth 1.8 this gives 2.0. Style 2 keeps the scale passed to
        // startSpark.
        s->scale = scale * growth + 0.2;
        // This must follow the 2.0 set above, which it overrides. The extra draw happens in this
        // branch only, so moving it out would shift every later random number.
        if (randomUpTo(3) == 0) s->animSpeed = 1.0;
    } else {
        s->animSpeed = 1.0;
        setStyle(s, 2, colour);
    }
}

// Overwrites the starting angle as well as frame and brightness, so a spawner that wants its own
// frame or brightness has to set it after this call.
void finishSpark(CMover* s, double angle, MoverCallback update) {
    s->angle = angle;
    s->alpha = 100;
    s->brightness = 255;
    s->frame = 0;
    s->onUpdate = update;
}

void rideWithParent(CMover* s) {
    if (s->parent == nullptr) return;
    // Adds the parent's velocity and not its position, so the spark keeps its offset, but a shift
    // written directly to the parent's x or y is not followed.
    s->x += s->parent->vx;
    s->y += s->parent->vy;
}

// The frame of an electric spark, or -1 when it shows nothing yet.
int sparkImage(const CMover* s) {
    // Guards the table read: spawnBreakEffect starts its spark at frame -1, which would index
    // before the table.
    if (s->frame < 0 || s->frame >= s->frameCount) return -1;
    return s->images[s->frame];
}

void drawSpark(CMover* s, bool aboutPivot) {
    if (drawingSkipped()) return;
    const int image = sparkImage(s);
    if (image == -1) return;
    const int filter = getTextureFilter();
    setTextureFilter(1);
    // The strength of the glow comes from brightness, not alpha, so that is the field to change
    // for a fainter spark.
    setBlendMode(BLEND_ADD, s->brightness);
    const int flip = s->serial % 2 != 0 ? 1 : 0;
    // Style 2 turns about the fixed image point (32, 128), which therefore stays at the spark's
    // position whatever the angle.
    if (aboutPivot)
        drawImageRotatedXY(s->x, s->y, STYLE2_PIVOT_X, STYLE2_PIVOT_Y, s->scale, s->scale, s->angle, image, flip);
    else
        drawImageRotated(image, 1, flip, s->x, s->y, s->scale, s->angle);
    // Blending returns to a fixed normal state, the filter to the value saved above. A return
    // added between the two would leak both into later drawing.
    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(filter);
}

}  // namespace

void spawnEffectFromPools(int variant, int layer, CMover* parent, double x, double y, double scale, double angle) {
    CMover* s = findFreeFromEnd(world.effectPool);
    if (s == nullptr) s = findFreeFromEnd(world.effectOverflowPool);
    if (s == nullptr) return;
    startSpark(s, biribiri02BlueSlots, x, y, scale);
    s->drawLayer = layer;
    s->parent = parent;
    pickStyle(s, scale, 1.8, colourOfVariant(variant));
    finishSpark(s, angle, updateElectricSpark);
}

void spawnRotatingEffect(int variant, double x, double y, double scale, double angle) {
    CMover* s = nullptr;
    switch (serialCounter % 3) {
        case 0: s = findFreeFromEnd(world.effectPool); break;
        case 1: s = findFreeFromEnd(world.effectOverflowPool); break;
        default: s = findFreeFromEnd(world.stageSpritePool); break;
    }
    // When the counter had already chosen effectOverflowPool, this searches the same pool again
    // and the spawn is dropped.
    if (s == nullptr) s = findFreeFromEnd(world.effectOverflowPool);
    if (s == nullptr) return;
    startSpark(s, biribiri02BlueSlots, x, y, scale);
    s->drawLayer = ROTATING_LAYER;
    // The speeds are the reverse of pickStyle: step 1 is the default for both styles and the extra
    // draw may raise style 1 to 2. That, and the different growth, is why pickStyle is not used
    // here.
    s->animSpeed = 1.0;
    if (randomUpTo(3) == 0) {
        s->scale = scale * 1.25 + 0.2;
        setStyle(s, 1, colourOfVariant(variant));
        if (randomUpTo(4) == 0) s->animSpeed = 2.0;
    } else {
        setStyle(s, 2, colourOfVariant(variant));
    }
    finishSpark(s, angle, updateElectricSpark);
    if (variant == 2) s->brightness = 150;  // green is shown fainter
}

void spawnBreakEffect(CMyShip* ship, double x, double y, double scale, double angle) {
    CMover* s = findFreeFromEnd(world.muzzleFlashPool);
    if (s == nullptr) return;
    startSpark(s, biribiri01BlueSlots, x, y, scale);
    s->parent = ship;
    pickStyle(s, scale, 1.5, colourOfShip(ship));
    finishSpark(s, angle, updateElectricSpark);
    s->frame = -1;  // the first animation step shows frame 0
}

void spawnAlternatingEffect(CMover* parent, double x, double y, double scale, double angle) {
    CMover* s = serialCounter % 2 == 0 ? allocateFromPool(false, world, world.menuSpritePool)
                                       : findFreeFromEnd(world.muzzleFlashPool);
    if (s == nullptr) return;
    startSpark(s, biribiri01GreenSlots, x, y, scale);
    s->parent = parent;
    if (randomUpTo(4) <= 3) {
        s->animSpeed = 2.0;
        setStyle(s, 1, GREEN);
        if (randomUpTo(3) == 0) s->animSpeed = 1.0;
    } else {
        s->animSpeed = 1.0;
        setStyle(s, 2, GREEN);
        s->scale = scale * 0.5;
    }
    finishSpark(s, angle, updateAlternatingSpark);
}

void updateElectricSpark(CMover* s) {
    s->update();
    rideWithParent(s);
    // Release comes last, so nothing in this update touches the record after it has been given
    // back.
    if (animationEnded(s)) s->release();
}

void updateAlternatingSpark(CMover* s) {
    s->update();
    s->x -= world.stage.panSpeedA;  // does not drift with the first pan
    // The parent's velocity is added on top of the pan: with panSpeedA 1 and a parent vx of 3,
    // these two steps move x by 2.
    rideWithParent(s);
    if (animationEnded(s)) s->release();
}

// The two draw callbacks differ only in the pivot. setStyle assigns them along with the table, so
// images and pivot stay matched.
void drawElectricSparkStyle1(CMover* s) { drawSpark(s, false); }

void drawElectricSparkStyle2(CMover* s) { drawSpark(s, true); }
