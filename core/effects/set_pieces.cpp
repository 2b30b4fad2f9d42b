// Stage set pieces: the stage-2 colour gradient, scroll sprites (among them
// the stage-1 boss hatch shutters and the boss carrier that rises out of its
// building), background objects such as the bobbing water lines, and the
// armoured covers that open to release ground cannons.
#include <algorithm>
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/services/services.hpp"
#include "core/sim/sim.hpp"
#include "platform/draw.hpp"

namespace {

// Handed to stepMotion by stepWithGround, so every ground piece in this file steps under the same
// limits.
constexpr int NEVER_ABOVE = 67108864;
// Alpha counts transparency in this file, since drawing uses 255 - alpha. Stopping at 64 leaves
// the gradient at 191 of 255 at its strongest.
constexpr int GRADIENT_MIN_ALPHA = 64;
constexpr int SHUTTER_SOUND_FRAMES = 480;
constexpr int CARRIER_RISE_END = 380;
constexpr int WATER_LINE_FADE_IN = 129;
constexpr int COVER_FRAMES = 9;
constexpr int COVER_OPEN_FRAME = 8;

// Half the size of images[frame] each way.
void boxFromImage(CMover* m) {
    int w = 0;
    int h = 0;
    getImageSize(m->images[m->frame], &w, &h);
    // Integer halving drops the odd pixel: an image 33 wide gives 16 on each side.
    m->boxLeft = m->boxRight = w / 2;
    m->boxUp = m->boxDown = h / 2;
}

void stepWithGround(CMover* m) { m->stepMotion(200, NEVER_ABOVE, m->boxUp, true, true); }

// frictionX and frictionY hold the offset from the parent here, not a friction. The position is
// overwritten, so whatever moved the object earlier in the same update is lost. The parent must
// not be null.
void followParentOffset(CMover* m) {
    m->x = m->parent->x + m->frictionX;
    m->y = m->parent->y + m->frictionY;
}

}  // namespace

void spawnStage2Sprite(double x, double y) {
    CMover* g = allocateFromPool(false, world, world.backgroundPool);
    if (g == nullptr) return;
    initMoverAt(g, gradationScreen01Slots, x, y, 0, 0);
    // A share of the scroll speed: at 0.8 the gradient falls behind the ground and looks farther
    // away.
    g->speed = 0.8;
    g->drawLayer = 4;
    g->alpha = 255;
    g->onUpdate = updateStage2Sprite;
    g->onDraw = drawStage2Sprite;
}

void updateStage2Sprite(CMover* g) {
    g->age += 1;
    g->y += g->speed * world.stage.scrollSpeed;
    // One step every sixth frame: from 255 down to 64 is 191 steps, or about 1146 frames.
    if (g->age % 6 == 0) g->alpha = std::max(std::clamp(g->alpha - 1, 0, 255), GRADIENT_MIN_ALPHA);
    // When the stage scrolls backwards the gradient stops at 0.
    if (world.stage.scrollSpeed < 0 && g->y < 0) g->y = 0;
}

void drawStage2Sprite(CMover* g) {
    setBlendMode(BLEND_NORMAL, 255 - g->alpha);
    // The column is fixed at 360 plus the shake; g->x plays no part in the drawing.
    drawImageRotatedXY(shakeOffset.x + 360, g->y + 239, 2, 240, 96, 1, 0, g->images[0], 0);
    setBlendMode(BLEND_NORMAL, 255);
}

void spawnScrollSprite(const int* images, int frame, int layer, double x, double y, double vy) {
    CMover* s = allocateFromPool(false, world, world.backgroundPool);
    if (s == nullptr) return;
    initMoverAt(s, images, world.stage.panOffsetB + x, y, 0, vy);
    s->animSpeed = 1.0;
    s->shakeWithScreen = 1;
    s->framesPerCycle = 1;
    s->drawLayer = layer;
    s->frame = frame;
    s->onUpdate = updateGroundMark;
    s->onDraw = drawMoverFrameNearest;
    // Needs images and frame set already, and must come before the carrier's boxUp is tripled
    // below.
    boxFromImage(s);
    // The image table itself selects the behaviour, compared by address; other tables keep the
    // plain ground mark callbacks.
    if (images == bgBuilding2BossHatchShutterSlots) s->onUpdate = updateHatchShutter;
    if (images == bgBuilding2BossCarrierSlots) {
        s->onUpdate = updateBossCarrier;
        s->onDraw = noOperationCallback;  // shown once it has risen a little
        s->boxUp = 3 * s->boxUp;
    }
}

// The shutters slide apart once they are on screen.
void updateHatchShutter(CMover* s) {
    stepWithGround(s);
    if (s->y <= 35) return;
    // Counts updates past y 35, so the sliding sound falls silent after the first 479 of them.
    s->pattern += 1;
    if (s->pattern < SHUTTER_SOUND_FRAMES && s->age % 4 == 0) playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MIDDLEBOSS01_JYA00]);
    s->vx = s->frame == 0 ? -0.5 : 0.5;
}

// The carrier trembles and rises against the scroll, shaking the screen.
void updateBossCarrier(CMover* c) {
    stepWithGround(c);
    // The whole rise is timed by this count, which advances only while the carrier is below y 265.
    if (c->y > 265) c->pattern += 1;
    if (c->pattern > 50) c->onDraw = drawMoverFramePlain;
    if (c->pattern > 0 && c->pattern < CARRIER_RISE_END) {
        c->vy = -0.5;
        // Both axes jump by +1 and then -1 on alternating ages, so the tremble cancels out over
        // two frames and does not drift.
        const double tremble = c->age % 2 == 0 ? 1 : -1;
        c->x += tremble;
        c->y += tremble;
        startShakeAndVibration(700, 1, 1, 1.5);
    }
    // 380 lies between the two ranges: the last -0.5 still stands and the closing sound plays,
    // then 381 stops the rise.
    if (c->pattern > CARRIER_RISE_END) c->vy = 0;
    if (c->pattern == CARRIER_RISE_END) playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MIDDLEBOSS01_MECHA31]);
}

void spawnBackgroundObject(CMover* parent, double dx, double dy, const int* images, int frame, int layer) {
    CMover* o = allocateFromPool(false, world, world.backgroundPool);
    if (o == nullptr) return;
    // The zero position is a placeholder; the first update puts the object at the parent plus its
    // offset.
    initMoverAt(o, images, 0, 0, 0, 0);
    o->frictionX = dx;
    // The third stage's ground jumps back 725 pixels past 4000.
    o->frictionY = stageProgress.stageNumber == 3 && world.stage.scroll > 4000 ? dy - 725 : dy;
    o->shakeWithScreen = 1;
    o->drawLayer = layer;
    o->framesPerCycle = 1;
    o->parent = parent;
    o->frame = frame;
    o->onUpdate = updateBackgroundObject;
    o->onDraw = drawMoverFramePlain;
    boxFromImage(o);
    if (images == waterLine01Slots) {
        o->alpha = 255;
        o->onDraw = drawTranslucentMoverFrame;
    }
}

void updateBackgroundObject(CMover* o) {
    o->age += 1;
    followParentOffset(o);
    if (o->images == waterLine01Slots) {
        // followParentOffset resets y on every update, so the bobbing must be summed in
        // workValues[0] and added again each time.
        o->workValues[0] += std::sin(0.05 * o->age) * 0.02;  // the bobbing adds up
        o->y += o->workValues[0];
        // With age counted from 0, alpha falls from 255 to 127 by age 128. At age 129 it is back
        // at 128 and the successor with the next of three images is spawned; at age 256 it reaches
        // 255 and this line is released. The two overlap, so the water never disappears.
        if (o->age < WATER_LINE_FADE_IN) {
            o->alpha -= 1;
        } else {
            o->alpha += 1;
            if (o->alpha == 128)
                spawnBackgroundObject(o->parent, o->frictionX, o->frictionY, waterLine01Slots, (o->frame + 1) % 3, 2);
            if (o->alpha == 255) o->release();
        }
    }
    // Released only when the top edge of the box has passed the bottom of the 480 pixel field.
    if (o->y - o->boxUp > 480) o->release();
}

void spawnStageFlash(CMover* parent, double dx, double dy) {
    CMover* c = allocateFromPool(false, world, world.screenFlashPool);
    if (c == nullptr) return;
    initMoverAt(c, coverSlots, 0, 0, 0, 0);
    c->frictionX = dx;
    c->frictionY = dy;
    c->shakeWithScreen = 1;
    c->animSpeed = 1.0;
    c->drawLayer = 16;
    c->parent = parent;
    c->framesPerCycle = 1;
    c->onDraw = drawMoverFramePlain;
    c->pattern = randomUpTo(50);  // how far down the screen it opens
    c->onUpdate = updateCannonCover;
}

void updateCannonCover(CMover* c) {
    stepWithGround(c);
    followParentOffset(c);
    // The random part staggers covers: with pattern 20 the cover starts to open once y exceeds 70.
    if (c->y <= c->pattern + 50) return;
    c->animSpeed = 1.0;
    c->animCounter = 0;
    c->framesPerCycle = c->frameCount = COVER_FRAMES;
    playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MAPCANNON01_MECHA32]);
    // Handing over to the next callback makes the sound and the animation start happen once.
    c->onUpdate = updateCoverOpening;
}

// From here the cover no longer takes its position from the parent but moves with the ground by
// itself.
void updateCoverOpening(CMover* c) {
    stepWithGround(c);
    if (!animationEnded(c)) return;
    // A one-frame cycle holds the cover on its open image. The callback change below also ensures
    // that only one cannon is spawned.
    c->framesPerCycle = 1;
    c->frame = COVER_OPEN_FRAME;
    c->onUpdate = updateGroundMark;
    spawnMapCannon01(c->x, c->y - 15, 0);
}
