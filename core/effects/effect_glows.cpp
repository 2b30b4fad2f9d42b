// Glows of the score interface, the BOOST bonus burst, and the particles
// that converge on a weapon's muzzle while it charges.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"

namespace {

// Runs two families of short-lived additive records, where a spawn function takes a record from a
// pool, fills it and gives it an update callback. Glows drift, shrink and dim until their
// brightness reaches 0; spawnBonusBurst lays them out in rings through glowRing. Flares start on a
// circle around an anchor and are steered back toward it, brightening while they shrink. A full
// pool drops the new sprite silently. The flares reuse the friction and box fields for steering
// data, so code shared between the families must not treat them alike.
constexpr int GLOW_MARGIN = 1024;
constexpr int FLARE_MARGIN = 160;
constexpr float FLARE_MIN_SCALE = 0.2f;
constexpr int FLARE_ARRIVAL_RADIUS = 2;
constexpr int BOOST_MODE = 0;

// 72 glows on a circle of the given radius; five draws each, in this order.
void glowRing(int cx, int cy, int firstDegree, int degreeStep, double radius, double divisor) {
    for (int i = 0; i < 72; ++i) {
        const int a = firstDegree + i * degreeStep;
        // Drawn into locals because C++ does not fix the order in which arguments are evaluated;
        // drawing inside the call below could reorder the sequence.
        const int r1 = randomUpTo(-100) + 250;
        const int r2 = randomUpTo(200) - 250;
        const int r3 = randomUpTo(100) - 50;
        const int r4 = randomUpTo(200) - 100;
        const int r5 = randomUpTo(100) - 50;
        const double angle = degreeToRadian(a);
        // The divisor scales jitter, drift and size together but not the radius: r1 = 200 gives
        // scale 2.0 with divisor 100 and about 1.33 with 150.
        spawnGlowSprite(particleRedSlots, cx + radius * std::cos(angle) + r5 / divisor,
                        cy + radius * std::sin(angle) + r4 / divisor, r3 / divisor, r2 / divisor, 1.0, 1.0,
                        r1 / divisor);
    }
}

const CMover* flareTarget(const CMover* f) { return f->parent != nullptr ? f->parent : &world.ship1; }

}  // namespace

void spawnGlowSprite(const int* images, double x, double y, double vx, double vy, double frictionX, double frictionY,
                     double scale) {
    CMover* g = allocateFromPool(false, world, world.menuSpritePool);
    if (g == nullptr) return;
    initMoverScaled(g, images, x, y, vx, vy, scale);
    // Applies only when both components are zero; the angle below still uses the arguments, so
    // such a glow gets atan2(0, 0) = 0 plus the fixed turn.
    if (g->vx == 0 && g->vy == 0) g->vx = g->vy = 1.0;
    g->frictionX = frictionX;
    g->frictionY = frictionY;
    g->framesPerCycle = g->frameCount = images == particleEX002Slots ? 1 : 2;
    g->animSpeed = 1.0;
    g->brightness = 255;
    g->angle = std::atan2(vy, vx) + THREE_QUARTER_TURNS;
    g->kind = 1;
    g->onUpdate = updateGlowSprite;
    g->onDraw = drawAdditiveMoverFrameRotated;
    serialCounter -= 1;
}

void updateGlowSprite(CMover* g) {
    g->stepMotion(GLOW_MARGIN, GLOW_MARGIN, GLOW_MARGIN, false, true);
    g->x = g->x - world.stage.panSpeedB - world.stage.panSpeedA;  // the glow does not follow the pans
    g->applyFriction();
    g->scale = g->scale * 0.97;
    // Going from 255 in steps of 5 takes 51 updates, by which time the scale is down to about 0.21
    // of its start.
    stepMoverBrightness(g, -5);
    if (g->brightness == 0) g->release();
}

void spawnBonusBurst() {
    if (playSession.gameMode != BOOST_MODE) return;
    if (isUprightLayout(settings.screenLayout)) {
        const int cx = static_cast<int>(shakeOffset.x + hudState.panelSlide);
        // With no shake and no gauge shift this is 89 - 22.1 = 66.9, which the cast cuts to 66.
        const int cy = static_cast<int>(bossGaugeHudShift * 2.5 + 89 + shakeOffset.y - 22.1);
        glowRing(cx, cy, 0, 5, 32, 150);
        return;
    }
    for (int p = 0; p < 2; ++p) {
        if (playSession.joinStates[p] != JOIN_PLAYING) continue;
        // 0, 6, ..., 426 degrees: the last twelve repeat the first angles.
        glowRing(shakeOffset.x + 104 + 514 * p, shakeOffset.y + 206, 0, 6, 50, 100);
    }
}

void spawnMuzzleFlare(CMover* parent, const int* images, double dx, double dy, double distance, double angle,
                      double speed, double scale, double steerGrowth) {
    CMover* f = allocateFromPool(false, world, world.muzzleFlashPool);
    if (f == nullptr) return;
    const CMover* anchor = parent != nullptr ? parent : &world.ship1;
    const double x = anchor->x + dx + distance * std::cos(angle);
    const double y = anchor->y + dy + distance * std::sin(angle);
    initMoverAt(f, images, x, y, 0, 0);
    f->frictionX = 0.0;  // the steering step, growing every frame
    f->framesPerCycle = f->frameCount = 2;
    f->frictionY = steerGrowth;
    f->scale = scale;
    f->boxLeft = static_cast<int>(dx);  // the target offset; the flare is never box-tested
    f->boxUp = static_cast<int>(dy);
    // Null is stored as it is: flareTarget then picks ship1 anew on each update, and dx and dy
    // have shifted only the starting point.
    f->parent = parent;
    f->pattern = static_cast<int>(speed);
    f->brightness = 5;
    f->onUpdate = updateMuzzleFlare;
    f->onDraw = drawAdditiveMoverFrame;
}

void updateMuzzleFlare(CMover* f) {
    const CMover* target = flareTarget(f);
    const double tx = f->parent != nullptr ? target->x + f->boxLeft : target->x;
    const double ty = f->parent != nullptr ? target->y + f->boxUp : target->y;
    steerTowardPoint(f, tx, ty, f->pattern, f->frictionX);
    if (isWithinRadius(target, f, FLARE_ARRIVAL_RADIUS)) f->release();
    f->stepMotion(FLARE_MARGIN, FLARE_MARGIN, FLARE_MARGIN, false, true);
    f->x = f->x - world.stage.panSpeedA;
    // Grows after it was used, so the first update steers with step 0. Calling applyFriction on a
    // flare would misread this field as drag.
    f->frictionX += f->frictionY;
    f->scale = f->scale * 0.95;
    if (f->scale < FLARE_MIN_SCALE) f->release();
    // Doubling from 5 gives 10, 20, 40, 80, 160 and then 320, capped to 255 on the sixth update.
    f->brightness = 2 * f->brightness;
    if (f->brightness > 255) f->brightness = 255;
}
