// Drop shadows of flying objects and of the objects that fly with a ship.
// A shadow keeps its object's serial: when the object's record is reused by
// a new object the serials differ and the old shadow goes.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/mover/mover.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "player/ship/ship.hpp"

namespace {

constexpr int SHADOW_ALPHA = 180;
constexpr int SHIP_SHADOW_LAYER = 17;
constexpr int LAST_PLAIN_FRAME = 16;

void releaseOnDestroy(CMover* m) { m->release(); }

bool lostItsObject(const CMover* shadow, const CMover* object) {
    return object->state != MOVER_LIVE || object->serial != shadow->serial;
}

void startShadow(CMover* s, CMover* object, double scale) {
    initMoverScaled(s, object->shadowImages, 0, 0, 0, 0, scale);
    s->shakeWithScreen = 1;
    s->parent = object;
    s->alpha = SHADOW_ALPHA;
    s->onHit = releaseOnDestroy;
}

void bindShadow(CMover* s, CMover* object) {
    object->shadow = s;
    s->serial = object->serial;
}

void copyShadowFrame(CMover* s, const CMover* object) {
    s->images = object->shadowImages;
    s->frame = object->shadowFrame;
}

}  // namespace

void spawnShadow(CMover* parent, int layer, unsigned char mirrorFrames, double scale) {
    CMover* s = allocateFromPool(false, world, world.shadowPool);
    if (s == nullptr) return;
    startShadow(s, parent, scale);
    s->onUpdate = updateShadow;
    s->onDraw = mirrorFrames != 0 ? drawShadowMirrored : drawShadowPlain;
    if (parent->shadowImages == itemLightSlots) s->onDraw = drawShadowLight;
    s->drawLayer = layer;
    if (layer == 0) {
        s->drawLayer = SHIP_SHADOW_LAYER;
        s->onDraw = drawShipShadow;
        s->aimShip = parent == &world.ship2 ? &world.ship2 : &world.ship1;
    }
    bindShadow(s, parent);
}

void updateShadow(CMover* s) {
    const CMover* p = s->parent;
    s->x = p->x + p->height;
    s->y = p->y + 2 * p->height;
    copyShadowFrame(s, p);
    if (lostItsObject(s, p)) s->release();
}

void drawShadowPlain(CMover* s) {
    if (isInsidePlayfieldScaled(s)) drawMoverFramePlain(s);
}

// 17 images serve 33 frames: the frames past 16 are mirrors.
void drawShadowMirrored(CMover* s) {
    if (!isInsidePlayfieldScaled(s)) return;
    if (s->frame <= LAST_PLAIN_FRAME) {
        drawMoverFramePlain(s);
        return;
    }
    const int frame = s->frame;
    s->frame = 32 - frame;
    drawMoverFrameShaken(s, 1);
    s->frame = frame;
}

void drawShadowLight(CMover* s) {
    if (!isInsidePlayfield(s)) return;
    setBlendMode(BLEND_ADD, waveValue(s->age, 8) / 2 + 128);
    drawImageRotated(s->images[s->frame], 1, 0, s->x, s->y, s->scale, 0.0);
    setBlendMode(BLEND_NORMAL, 255);
}

void drawShipShadow(CMover* s) {
    if (s->aimShip != nullptr && isShipInDeathSequence(s->aimShip)) return;
    // TYPE-Z's opening wings run past the frames of the shadow it keeps.
    if (imageSlotWithin(s->images, s->frame) == HANDLE_NOT_LOADED) return;
    drawShadowPlain(s);
}

void spawnOwnerFollower(CMover* owner, double scale) {
    if (owner->shadow != nullptr && owner->shadow->state == MOVER_LIVE) return;
    CMover* f = allocateFromPool(false, world, world.shadowPool);
    if (f == nullptr) return;
    startShadow(f, owner, scale);
    f->aimShip = owner->aimShip;
    f->drawLayer = SHIP_SHADOW_LAYER;
    f->onUpdate = updateOwnerFollower;
    f->onDraw = drawShipShadow;
    bindShadow(f, owner);
}

void updateOwnerFollower(CMover* f) {
    const CMover* o = f->parent;
    const CMyShip* ship = f->aimShip;
    if (ship == nullptr) {  // an owner that belongs to no ship has no place to cast it
        f->release();
        return;
    }
    const double k = f->scale;
    f->x = ship->x + ship->height - (ship->x - o->x) * k;
    f->y = ship->y + 2 * ship->height - (ship->y - o->y) * k;
    copyShadowFrame(f, o);
    if (lostItsObject(f, o)) f->release();
}
