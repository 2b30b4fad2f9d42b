// The stage-5 big tank's hull: one of four facings chosen by its image,
// spawned with its cross gun, sub-cannons and mount points, crawling at the
// velocity it was given and jolting on its tracks; the two diagonal facings
// smoke once a sub-cannon is gone. It dies as every big tank does.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int HULL_LAYER = 5;
constexpr int SMOKE_LAYER = 17;
constexpr int MOUNT_LOCKS = 2;
constexpr int MOUNT_BOX = 24;
constexpr double TRACK_INTERVAL = 4.0;
constexpr BigTankPoint GUN_OFFSET = {0, -65};

struct BigTank02Look {
    const int* images;
    const int* shadows;
    BigTankPoint subCannons[2];
    BigTankPoint mounts[2];
    int layer;
    int frames;       // 0: the three track frames, run forward or backward by the spawn's draw
    double interval;  // with frames set
    bool smokes;
    BigTankPoint smoke[2];
};

constexpr int FACINGS = 4;

// clang-format off
const BigTank02Look looks[FACINGS] = {
    {degree678Slots, shadowDegree678Slots, {{75, -50}, {45, 40}}, {{75, -50}, {45, 40}}, 7, 0, 0, true,
     {{8, 51}, {72, -1}}},
    {degree1588Slots, shadowDegree1588Slots, {{28, 48}, {-78, 18}}, {{28, 48}, {-78, 18}}, HULL_LAYER, 0, 0, true,
     {{-8, -60}, {-74, -8}}},
    {degree90Slots, shadowDegree90Slots, {{56, 36}, {-56, 36}}, {{56, 36}, {-56, 36}}, HULL_LAYER, 1, 1.0, false, {}},
    {degree43Slots, shadowDegree43Slots, {{-8, 50}, {-89, -11}}, {{8, 50}, {-89, 11}}, HULL_LAYER, 4, 2.0, false, {}},
};
// clang-format on

const BigTank02Look* lookOf(const int* images) {
    if (images == nullptr) return nullptr;
    for (const BigTank02Look& look : looks)
        if (look.images == images) return &look;
    return nullptr;
}

}  // namespace

void spawnBigTank02(const int* hullImages, double x, double y, double heading, double speed) {
    // Only the four facings have children placed for them.
    const BigTank02Look* look = lookOf(hullImages);
    if (look == nullptr) return;
    CEnemy* h = spawnEnemyRecord(ENEMY_POOL_LARGE, LIST_BACK, hullImages, x, y, std::cos(heading) * speed,
                                 std::sin(heading) * speed);
    if (h == nullptr) return;
    h->angle = heading;
    h->speed = speed;
    h->shakeWithScreen = 1;
    h->drawLayer = HULL_LAYER;
    setEnemyHitPoints(h, playSession.noviceFlag != 0 ? 12000 : 15000);
    setEnemyHitBox(h, 80, 80, 70, 70);
    setEnemyPayment(h, 27000, 40);
    h->framesPerCycle = 3;
    h->frameCount = 3;
    // The tracks run forward or backward.
    const int forward = randomUpTo(1);
    h->animSpeed = TRACK_INTERVAL * (forward == 1 ? 1 : -1);
    setEnemyCallbacks(h, updateBigTank02, drawDamageFlash, destroyBigTank);
    spawnBigTank02Gun(h, GUN_OFFSET.x, GUN_OFFSET.y);
    spawnBigTankSubCannon(h, look->subCannons[0].x, look->subCannons[0].y);
    spawnMountPoint(h, look->mounts[0].x, look->mounts[0].y, MOUNT_LOCKS, 0, 1, MOUNT_BOX, MOUNT_BOX);
    spawnBigTankSubCannon(h, look->subCannons[1].x, look->subCannons[1].y);
    spawnMountPoint(h, look->mounts[1].x, look->mounts[1].y, MOUNT_LOCKS, 0, 1, MOUNT_BOX, MOUNT_BOX);
    h->drawLayer = look->layer;
    if (look->frames != 0) {
        h->framesPerCycle = look->frames;
        h->frameCount = look->frames;
        h->animSpeed = look->interval;
    }
    h->shadowImages = look->shadows;
    h->shadowFrame = 0;
    h->height = 0.0;
    spawnShadow(h, h->drawLayer, 0, 1.0);
}

void updateBigTank02(CMover* h) {
    h->stepMotion(300, 2000, 200, true, false);
    if (h->age % 2 == 0)
        h->y += 1.0;
    else
        h->y -= 1.0;
    if (h->pattern < 1 || h->age % 4 != 0) return;
    const BigTank02Look* look = lookOf(h->images);
    if (look == nullptr || !look->smokes) return;
    for (const BigTankPoint& p : look->smoke)
        spawnSmokePuff(SMOKE_LAYER, h->x + p.x, h->y + p.y, 0.0, -0.4000000059604645, 0.3);
}
