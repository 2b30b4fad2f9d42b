// The hulls: they sail along their routine's path with the scroll, turning
// their direction frame toward their heading, and smoke from the mounts
// whose cannons are gone. A destroyed hull explodes on the water.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/ships/ships.hpp"
#include "frontend/frontend.hpp"

namespace {

constexpr double SHIP_PI = 3.1415927410125732;  // ships store their heading against single-precision pi
constexpr int HULL_LAYER = 3;
// The three margins go to stepMotion in the order side, top, bottom. The top one is far larger
// than the others, so a hull may wait or sail a long way above the field without being released.
constexpr int SIDE_MARGIN = 200;
constexpr int TOP_MARGIN = 2000;
constexpr int BOTTOM_MARGIN = 50;
constexpr int EFFECT_LAYER = 17;
constexpr int FLASH_LAYER = 3;
constexpr double SMOKE_RISE = -0.4000000059604645;
constexpr double SMOKE_SCALE = 0.15;
constexpr int TIME_ATTACK_FRAME = 28;
constexpr double TIME_ATTACK_LAST_Y = 600;

// Holds what differs between the hulls; everything spawnHull writes as a constant is common to
// them.
struct HullLook {
    // May be null when the caller replaces the draw callback afterwards, as the armoured hull
    // does.
    const int* images;
    int hp;
    int killScore;
    int starCount;
    MoverCallback update;
    MoverCallback destroyed;
};

// Passes on the null of a full pool, so a caller has to test the result before it attaches
// cannons. The routine must not be null, since sail calls it without a test.
CEnemy* spawnHull(const HullLook& look, MoverCallback routine, double x, double y, double heading, double speed) {
    CEnemy* h = spawnEnemyHeading(ENEMY_POOL_LARGE, LIST_FRONT, look.images, x, y, heading, speed);
    if (h == nullptr) return nullptr;
    setEnemyHitPoints(h, look.hp);
    setEnemyPayment(h, look.killScore, look.starCount);
    setEnemyHitBox(h, 32, 32, 32, 32);
    h->drawLayer = HULL_LAYER;
    h->shakeWithScreen = 1;
    h->animSpeed = 1.0;
    h->framesPerCycle = 1;
    h->frameCount = 32;
    // The stored angle mirrors the heading: heading 0 (right) becomes pi, while pi/2 (down) stays
    // pi/2.
    h->angle = SHIP_PI - heading;
    setEnemyCallbacks(h, look.update, drawDamageFlash, look.destroyed);
    h->onEvent = routine;
    return h;
}

// The routine runs last and sees the position after this frame's step. It is called even when that
// step has just released the hull, and keepTimeAttackShip depends on this to revive the ship
// within the same frame.
void sail(CMover* h) {
    stepDirectionFrame(h);
    h->stepMotion(SIDE_MARGIN, TOP_MARGIN, BOTTOM_MARGIN, true, true);
    h->onEvent(h);
}

// The direction frame picks the mount offset, so it has to lie within 0 to 31, the size of the
// tables. The puff therefore stays on the mount as the hull turns.
void smokeAt(const CMover* h, const int* mountX, const int* mountY) {
    const int f = turretDirection(h);
    spawnSmokePuff(EFFECT_LAYER, h->x + mountX[f], h->y + mountY[f], 0, SMOKE_RISE, SMOKE_SCALE);
}

// The armoured hull has one image a direction, and the asset groups load
// only those of directions 8, 11, 12 and 14: in the others it is not drawn,
// though it still collides, fires and can be destroyed.
int armouredHullImage(int direction) {
    switch (direction) {
        case 8: return base08Slots[0];
        case 11: return base11Slots[0];
        case 12: return base12Slots[0];
        case 14: return base14Slots[0];
        default: return HANDLE_NOT_LOADED;
    }
}

void splash(const CMover* h, int animStep, double dx, double vx, double vy, double scale) {
    spawnFlashSprite(animStep, 0, FLASH_LAYER, h->x + dx, h->y, vx, vy, scale);
}

}  // namespace

CEnemy* spawnZakoShip01(MoverCallback routine, double x, double y, double heading, double speed) {
    CEnemy* h = spawnHull({zakoShip01BaseSlots, 480, 910, 2, updateZakoShip01, destroyZakoShip01}, routine, x, y,
                          heading, speed);
    if (h == nullptr) return nullptr;
    spawnZakoShip01Cannon(h);
    return h;
}

CEnemy* spawnZakoShip01Armoured(MoverCallback routine, double x, double y, double heading, double speed) {
    // The lower value applies in time attack only; score and stars are the same in each mode.
    const int hp = playSession.gameMode == GAME_MODE_TIME_ATTACK ? 1500 : 2000;
    CEnemy* h = spawnHull({nullptr, hp, 4260, 8, updateZakoShip01Armoured, destroyZakoShip01Armoured}, routine, x, y,
                          heading, speed);
    if (h == nullptr) return nullptr;
    // Has to come after spawnHull, which installs drawDamageFlash; this hull passes no image
    // table, so its own draw chooses the image by direction.
    h->onDraw = drawZakoShip01Armoured;
    spawnZakoShip01ArmouredFrontCannon(h);
    spawnZakoShip01ArmouredRearCannon(h);
    // Its shadow sheet is never loaded: the record is there but draws nothing.
    h->height = 5.0;
    spawnShadow(h, HULL_LAYER, 0, 1.0);
    return h;
}

void updateZakoShip01(CMover* h) {
    sail(h);
    // Smoke needs both the lost cannon (pattern 1) and a hull that can still be hit. One puff
    // every third frame: ages 3, 6, 9.
    if (h->pattern == 1 && h->noCollision == 0 && h->age % 3 == 0)
        smokeAt(h, zakoShip01CannonMountX, zakoShip01CannonMountY);
}

void updateZakoShip01Armoured(CMover* h) {
    sail(h);
    // The front cannon breaks off first (in time attack together with the rear one).
    if (h->pattern > 0 && h->age % 3 == 0) smokeAt(h, zakoShip01FrontMountX, zakoShip01FrontMountY);
    // At pattern 2 both mounts smoke on the same frames, because the test above is for more than
    // 0; at pattern 1 only the front one does.
    if (h->pattern == 2 && h->age % 3 == 0) smokeAt(h, zakoShip01RearMountX, zakoShip01RearMountY);
}

void drawZakoShip01Armoured(CMover* h) {
    const int image = armouredHullImage(turretDirection(h));
    if (!isHandleSlotEmpty(image)) drawDamageFlashAt(h, image, 0, 0, h->scale);
}

void destroyZakoShip01(CMover* h) {
    // The effects below still read position and speed from the record, so they rely on
    // destroyMover leaving those fields in place.
    destroyMover(h, true);
    // Moves down at the scroll speed instead of the hull's own, so the explosion stays on the same
    // spot of the water.
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, h->x, h->y - 10, 0, world.stage.scrollSpeed, 0.55, 1.0, EFFECT_LAYER,
                      48);
    spawnBlast(3, EFFECT_LAYER, h->x, h->y, 1.0);
    // Only a tenth of the hull's speed is handed on, whereas the armoured hull's splashes keep all
    // of it.
    splash(h, 1, 0, h->vx / 10, h->vy / 10, 1.0);
    playNumberedSoundEffect(54, 2);
    spawnExplosionPiecesUniform(5, hahenCopperSlots, h->x, h->y, 8.0, 1.0, 1.0, 1.0);
    spawnExplosionPiecesUniform(5, hahenCopperSlots, h->x, h->y, 8.0, 1.0, 1.0, 0.75);
    fireAtShip(h, PARTING_AIMED);
}

void destroyZakoShip01Armoured(CMover* h) {
    destroyMover(h, true);
    spawnEffectSprite(blast40Slots, 2, 0, 0, 20, h->x, h->y - 20, h->vx, h->vy, 0.75, 1.0, EFFECT_LAYER, 16);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, h->x, h->y, 0, world.stage.scrollSpeed, 0.7, 2.4, EFFECT_LAYER, 48);
    spawnEffectSprite(blast33Slots, 2, 0, -20, 50, h->x + 20, h->y, h->vx, h->vy, 0.75, 1.0, EFFECT_LAYER, 16);
    spawnBlast(3, EFFECT_LAYER, h->x, h->y, 1.2);
    splash(h, 2, 0, h->vx, h->vy, 1.25);
    // The two smaller splashes sit 32 to either side, at the edges of the hit box set in
    // spawnHull.
    splash(h, 1, -32, h->vx, h->vy, 1.0);
    splash(h, 1, 32, h->vx, h->vy, 1.0);
    playNumberedSoundEffect(54, 2);
    playNumberedSoundEffect(57, 2);
    // One draw sizes all ten pieces: 0 gives 0.8 and 4 gives 1.2. Dividing by 10.0 keeps the
    // fraction.
    const double s = (8 + randomUpTo(4)) / 10.0;
    spawnExplosionPiecesUniform(10, hahenCopperSlots, h->x, h->y, 8.0, 1.0, 1.0, s);
    fireAtShip(h, PARTING_AIMED_THREE);
}

void keepTimeAttackShip(CMover* h) {
    // Overwrites the frame that stepDirectionFrame chose earlier in sail, so it has to be set
    // again on each call.
    h->frame = TIME_ATTACK_FRAME;
    // Remaining hit points tell a ship that merely left the margins from one that was shot down,
    // which must stay dead.
    if (h->state != MOVER_LIVE && h->hp > 0) {
        h->state = MOVER_LIVE;
        relinkAtBack(world.largeEnemyOrder, h);
    }
    // Tested after the revival, so a ship released by the step at y 601 is revived and then
    // released for good here, while one at exactly 600 stays.
    if (h->y > TIME_ATTACK_LAST_Y) h->release();
}
