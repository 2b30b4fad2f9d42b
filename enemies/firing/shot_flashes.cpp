// Muzzle flashes ride with their shooter and fade in ten frames; shooter
// flashes are bound to it and ignore both pans; electric sparks crackle
// along with their parent for fifteen frames.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/firing/firing.hpp"
#include "platform/draw.hpp"
#include "player/ship/ship.hpp"

namespace {

// Takes a record from a mover pool, fills it in, and leaves it to its own update and draw
// callbacks. The updates add the parent's velocity rather than copy its position, then shrink the
// scale, so the starting scale decides how long a flash can live. A full pool simply means no
// flash. Flashes from spawnMuzzleFlash and spawnMuzzleFlashDeg use muzzleFlashPool; shooter
// flashes and sparks share flashPool.
constexpr double FLASH_SPAWN_ANGLE = 1.570796327;
constexpr double FLASH_ANGULAR_SPEED = 0.034906585;
// The flash image points along the shot a quarter turn on.
constexpr double FLASH_ANGLE_OFFSET = 1.5707963705062866;
constexpr double FLASH_SHRINK = 0.8;
constexpr double FLASH_GONE_BELOW = 0.1;
constexpr int SPARK_FRAMES = 15;
constexpr double SPARK_SHRINK = 0.9;

// initMover runs first and the fields after it override what it set, so callers change brightness,
// angle or callbacks only after this returns.
void startFlash(CMover* f, int flashColour, CMover* shooter, double x, double y, double angle, double scale) {
    initMover(f, flashSlots, x, y, 0, 0, FLASH_SPAWN_ANGLE, FLASH_ANGULAR_SPEED, 1.0);
    f->frame = flashColour;
    f->parent = shooter;
    f->angle = angle + FLASH_ANGLE_OFFSET;
    f->brightness = 255;
    f->scale = scale;
    f->onUpdate = updateMuzzleFlash;
    f->onDraw = drawAdditiveMoverFrameRotated;
}

CMover* startShooterFlash(int flashColour, CMover* shooter, double x, double y, double angle, double scale) {
    CMover* f = allocateFromPool(false, world, world.flashPool);
    if (f == nullptr) return nullptr;
    startFlash(f, flashColour, shooter, x, y, angle, scale);
    f->brightness = 180;
    f->onUpdate = updateShooterFlash;
    return f;
}

double velocityX(const CMover* m) { return m != nullptr ? m->vx : 0.0; }
double velocityY(const CMover* m) { return m != nullptr ? m->vy : 0.0; }

}  // namespace

void spawnMuzzleFlash(int flashColour, CMover* shooter, double x, double y, double angle, double scale) {
    CMover* f = allocateFromPool(false, world, world.muzzleFlashPool);
    if (f == nullptr) return;
    startFlash(f, flashColour, shooter, x, y, angle, scale);
}

void spawnMuzzleFlashDeg(int directionDegrees, int flashColour, CMover* shooter, double x, double y, double scale) {
    CMover* f = allocateFromPool(false, world, world.muzzleFlashPool);
    if (f == nullptr) return;
    startFlash(f, flashColour, shooter, x, y, 0, scale);
    // The 90 degrees are the same quarter turn as FLASH_ANGLE_OFFSET: direction 90, straight down,
    // gives an image angle of pi. The 0 passed above is only a placeholder.
    f->angle = degreeToRadian(directionDegrees + 90);
}

void updateMuzzleFlash(CMover* f) {
    f->update();
    f->x = f->x - world.stage.panSpeedA + velocityX(f->parent);
    f->y = f->y + velocityY(f->parent);
    f->scale = FLASH_SHRINK * f->scale;
    f->brightness = roundToNearest(0.9 * f->brightness);
    // A scale of 1.0 is 0.107 after ten updates and 0.086 after eleven, so the eleventh releases
    // it; 1.5 lasts until the thirteenth.
    if (f->scale < FLASH_GONE_BELOW) f->release();
}

CMover* spawnAttachedFlash(int flashColour, CMover* shooter, double x, double y, double angle, double scale) {
    return startShooterFlash(flashColour, shooter, x, y, angle, scale);
}

CMover* spawnOptionShotFlash(int flashColour, double x, double y, double angle, double scale, CMyShip* ship) {
    CMover* f = startShooterFlash(flashColour, ship, x, y, angle, scale);
    if (f == nullptr) return nullptr;
    f->aimShip = ship;
    f->brightness = 64;
    // Only BREAK_ON itself enlarges this flash, while spawnShipShotFlash also counts higher
    // states. The ship is read here, so it must not be null.
    if (ship->breakState == BREAK_ON) f->scale = 1.2 * scale;
    return f;
}

CMover* spawnShipShotFlash(int flashColour, int directionDegrees, double x, double y, double scale, CMyShip* ship) {
    CMover* f = startShooterFlash(flashColour, ship, x, y, 0, scale);
    if (f == nullptr) return nullptr;
    f->angle = degreeToRadian(directionDegrees + 90);
    f->aimShip = ship;
    if (ship->breakState >= BREAK_ON) {
        f->scale = 1.2 * scale;
        f->brightness = 100;
    } else {
        f->brightness = 80;
    }
    return f;
}

void updateShooterFlash(CMover* f) {
    f->update();
    f->x += velocityX(f->parent);
    f->y += velocityY(f->parent);
    f->scale = FLASH_SHRINK * f->scale;
    if (f->scale < FLASH_GONE_BELOW) f->release();
    f->x = f->x - world.stage.panSpeedA - world.stage.panSpeedB;
    // Brightness rises from the spawner's value while the scale falls, so this flash goes by
    // shrinking, not by dimming: 64 has become 84 after ten updates.
    f->brightness += 2;
}

void spawnElectricSpark(int colour, CMover* parent, double x, double y, double angle, double scale) {
    CMover* s = allocateFromPool(false, world, world.flashPool);
    if (s == nullptr) return;
    initMover(s, nullptr, x, y, 0, 0, FLASH_SPAWN_ANGLE, FLASH_ANGULAR_SPEED, 1.0);
    s->images = colour == 1 ? biribiri02RedSlots : colour == 5 ? biribiri02YellowSlots : biribiri02BlueSlots;
    s->framesPerCycle = SPARK_FRAMES;
    s->frameCount = SPARK_FRAMES;
    s->animSpeed = 1.0;
    s->frame = 0;
    s->parent = parent;
    s->angle = angle + FLASH_ANGLE_OFFSET;
    s->brightness = 20;
    s->scale = scale;
    s->onUpdate = updateChargeSpark;
    s->onDraw = drawChargeSpark;
}

void updateChargeSpark(CMover* s) {
    s->update();
    stepMoverBrightness(s, 20);
    s->x += velocityX(s->parent);
    s->y += velocityY(s->parent);
    s->scale = SPARK_SHRINK * s->scale;
    // Whichever limit comes first ends the spark. At scale 0.4 the size test does it on the
    // fourteenth update; at 1.0 that would take twenty-two, which leaves it to the fifteen-frame
    // animation.
    if (s->scale < FLASH_GONE_BELOW) s->release();
    if (animationEnded(s)) s->release();
}

void drawChargeSpark(CMover* s) {
    setBlendMode(BLEND_ADD, s->brightness);
    drawImageRotatedXY(s->x, s->y, 32, 128, s->scale, s->scale, s->angle, s->images[s->frame], 0);
    // Blend mode is global drawing state, so it is put back for whatever draws next.
    setBlendMode(BLEND_NORMAL, 255);
}
