// The hulls: spawned with their turrets and mount points, crawling and
// shaking, slowing down (all but the 90 degree hull, which its routine
// steers) and smoking once a sub-cannon is gone.
#include <algorithm>
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int FIXED_LAYER = 3;
constexpr int SMOKE_LAYER = 17;
constexpr int MOUNT_LOCKS = 2;
constexpr int MOUNT_BOX = 24;
constexpr double HULL_HEIGHT = 5.0;
// Losing 1 percent per update, a hull spawned at speed 1.0 gets below this after about 299
// updates; its velocity then stays as it is instead of fading to a full stop.
constexpr double CREEP_SPEED = 0.05;

// Builds a hull of any facing from its table row. The order matters: the children take their hit
// points from the hull's, and the shadow takes its layer from drawLayer, so both must be set
// before those spawns. A null record ends the call before any child exists.
void spawnHull(const BigTankLook& look, MoverCallback routine, double x, double y, double heading, double speed,
               int layer) {
    CEnemy* h = spawnEnemyRecord(ENEMY_POOL_LARGE, LIST_BACK, look.images, x, y, std::cos(heading) * speed,
                                 std::sin(heading) * speed);
    if (h == nullptr) return;
    h->angle = heading;
    h->speed = speed;
    h->shakeWithScreen = 1;
    h->drawLayer = look.fixedLayer ? FIXED_LAYER : layer;
    setEnemyHitPoints(h, stageProgress.stageNumber == 2 ? look.hpStage2 : look.hpOther);
    setEnemyHitBox(h, 80, 80, 70, 70);
    setEnemyPayment(h, 24560, 40);
    h->shadowImages = bigTank01ShadowSlots;
    h->shadowFrame = look.shadowFrame;
    h->animSpeed = look.interval;
    h->framesPerCycle = look.frames;
    h->frameCount = look.frames;
    setEnemyCallbacks(h, look.update, drawDamageFlash, destroyBigTank);
    // Stored for whichever facing is spawned, but in this file just updateBigTank90 calls it,
    // without a null check, so a 90 degree hull must be given a real routine.
    h->onEvent = routine;
    spawnBigTankSubCannon(h, look.subCannons[0].x, look.subCannons[0].y);
    spawnMountPoint(h, look.mounts[0].x, look.mounts[0].y, MOUNT_LOCKS, 0, 1, MOUNT_BOX, MOUNT_BOX);
    spawnBigTankSubCannon(h, look.subCannons[1].x, look.subCannons[1].y);
    spawnMountPoint(h, look.mounts[1].x, look.mounts[1].y, MOUNT_LOCKS, 0, 1, MOUNT_BOX, MOUNT_BOX);
    spawnBigTankMainCannon(h, look.mainCannon.x, look.mainCannon.y);
    h->height = HULL_HEIGHT;
    spawnShadow(h, h->drawLayer, 0, 1.0);
}

void crawl(CMover* h) { h->stepMotion(300, 2000, 200, true, false); }

// The tracks jolt the hull up and down by up to 2 pixels, less when slow.
void shakeOnTracks(CMover* h) {
    // A speed of 0.3 gives a jolt of 1.5; from 0.4 upward it stays at 2.
    const double a = std::min(h->speed * 5.0, 2.0);
    // Even ages push down and odd ages pull back up, so the jolt cancels out over two frames and
    // does not drift the hull while its speed holds.
    if (h->age % 2 == 0)
        h->y += a;
    else
        h->y -= a;
}

// pattern counts lost sub-cannons, raised by destroyBigTankSubCannon. One loss starts the smoke at
// both points, and a second loss changes nothing.
void smokeFromDamage(CMover* h) {
    if (h->pattern < 1 || h->age % 4 != 0) return;
    const BigTankLook& look = bigTankLookOf(h);
    for (const BigTankPoint& p : look.smoke)
        spawnSmokePuff(SMOKE_LAYER, h->x + p.x, h->y + p.y, 0.0, -0.4000000059604645, 0.3);
}

}  // namespace

void spawnBigTank45(MoverCallback routine, double x, double y, double heading, double speed, int layer) {
    spawnHull(bigTankLooks[BIG_TANK_45], routine, x, y, heading, speed, layer);
}

void spawnBigTank90(MoverCallback routine, double x, double y, double heading, double speed, int layer) {
    spawnHull(bigTankLooks[BIG_TANK_90], routine, x, y, heading, speed, layer);
}

void spawnBigTank225(MoverCallback routine, double x, double y, double heading, double speed, int layer) {
    spawnHull(bigTankLooks[BIG_TANK_225], routine, x, y, heading, speed, layer);
}

void spawnBigTank315(MoverCallback routine, double x, double y, double heading, double speed, int layer) {
    spawnHull(bigTankLooks[BIG_TANK_315], routine, x, y, heading, speed, layer);
}

void updateBigTank(CMover* h) {
    crawl(h);
    shakeOnTracks(h);
    // Once slow enough the hull keeps creeping at its last velocity.
    if (h->speed > CREEP_SPEED) {
        h->speed *= 0.9900000095367432;
        // The velocity is rebuilt from angle and speed, so a change made directly to vx or vy is
        // overwritten here while the hull is still slowing.
        h->vx = std::cos(h->angle) * h->speed;
        h->vy = std::sin(h->angle) * h->speed;
    }
    smokeFromDamage(h);
}

// The routine runs between the crawl and the jolt, so a speed it sets already shapes this frame's
// jolt. No slowing is applied here; speed changes are left to the routine.
void updateBigTank90(CMover* h) {
    crawl(h);
    h->onEvent(h);
    shakeOnTracks(h);
    smokeFromDamage(h);
}
