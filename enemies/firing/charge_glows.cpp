// The glow a large cannon shows while it charges: it grows to its size over
// its lifetime, flickers, throws a crackle and a spark every frame but its
// last ten, and shrinks over its last eight. Every frame draws two numbers
// for growth and flicker, two more for the crackle's direction and the
// crackle's own.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/firing/firing.hpp"
#include "platform/draw.hpp"

namespace {

constexpr int GLOW_MARGIN = 512;
constexpr int SPARK_LAYER = 19;
constexpr double SPARK_TURN = 3.141592654;

// Parents whose sheets put the glow at a muzzle of their own.
void glowOffset(const CMover* g, const CMover* p, double* ox, double* oy) {
    *ox = g->frictionX;
    *oy = g->frictionY;
    const int f = p->frame & 31;
    const bool even = g->serial % 2 == 0;
    if (p->images == middleEnemy11MainSlots) {
        *ox = 0;
        *oy = -30;
    } else if (p->images == reloadCannon04Slots) {
        const double a = directionToAngle(f);
        const int* tx = even ? stage4BossCannonGlowEvenX : stage4BossCannonGlowOddX;
        const int* ty = even ? stage4BossCannonGlowEvenY : stage4BossCannonGlowOddY;
        *ox = 0.95 * tx[f] - 25 * std::cos(a);
        *oy = 0.95 * ty[f] - 25 * std::sin(a);
    } else if (p->images == mainCannon01Slots) {
        *ox = even ? stage4BossCannonGlowEvenX[f] : stage4BossCannonGlowOddX[f];
        *oy = even ? stage4BossCannonGlowEvenY[f] : stage4BossCannonGlowOddY[f];
    }
}

}  // namespace

const int stage4BossCannonGlowEvenX[32] = {25,   4,   -17, -37, -56, -73, -86, -97, -104, -107, -106,
                                           -101, -92, -80, -63, -45, -26, 45,  63,  80,   92,   101,
                                           106,  107, 104, 97,  86,  73,  56,  37,  17,   -4};
const int stage4BossCannonGlowEvenY[32] = {-88, -88, -89, -84, -77, -66, -55, -41, -24, -9, 8,
                                           24,  39,  52,  63,  72,  77,  72,  63,  52,  39, 24,
                                           8,   -9,  -24, -41, -55, -66, -77, -84, -89, -88};
const int stage4BossCannonGlowOddX[32] = {-25, -45, -63, -79, -91, -101, -105, -107, -104, -98, -88,
                                          -74, -57, -38, -18, 4,   24,   -4,   18,   38,   57,  74,
                                          88,  98,  104, 107, 105, 101,  91,   79,   63,   45};
const int stage4BossCannonGlowOddY[32] = {-88, -83, -74, -63, -50, -35, -19, -2, 14, 30, 44,  56,  66,  73,  78,  80,
                                          77,  80,  78,  73,  66,  56,  44,  30, 14, -2, -19, -35, -50, -63, -74, -83};

void spawnChargeGlow(int lifetime, double dx, double dy, double size, int kind, CMover* parent) {
    CMover* g = allocateFromPool(false, world, world.attachedEffectPool);
    if (g == nullptr) return;
    initMover(g, laserRootSlots, 0, 0, 0, 0, 1.570796327, 0.034906585, 1.0);
    g->frame = kind;
    g->x = parent != nullptr ? parent->x + dx : dx;
    g->y = parent != nullptr ? parent->y + dy : dy;
    g->parent = parent;
    g->frictionX = dx;
    g->frictionY = dy;
    if (kind == 2) {
        g->scale = 0.225;
        g->workValue = 0.9 * size;
    } else {
        g->scale = 0.25;
        g->workValue = size;
    }
    g->pattern = lifetime;
    g->brightness = 20;
    g->onUpdate = updateChargeGlow;
    g->onDraw = drawChargeGlow;
}

void updateChargeGlow(CMover* g) {
    const int lifetime = g->pattern;
    const double size = g->workValue;
    CMover* p = g->parent;
    g->stepMotion(GLOW_MARGIN, GLOW_MARGIN, GLOW_MARGIN, false, false);
    if (p != nullptr) {
        double ox;
        double oy;
        glowOffset(g, p, &ox, &oy);
        if (p->state != MOVER_LIVE || p->hp <= 0) {
            g->release();
            return;
        }
        g->x = p->x + ox;
        g->y = p->y + oy;
    } else {
        g->update();  // a glow without a parent makes a second motion step
    }
    g->scale += 1.1 * size / lifetime;
    if (g->scale > size) {
        const int jitter = randomUpTo(10);
        g->scale = size * (1 + jitter / 100.0);
    }
    const int flicker = randomUpTo(20);
    g->angularSpeed = 1 + flicker / 100.0;
    if (g->age > lifetime) {
        g->release();
        return;
    }
    double v = 0.5 * g->scale;
    if (v < 0.25) v = 0.25;
    if (v > 0.45 * size) v = 0.45 * size;
    if (g->age < lifetime - 10) {
        const int kind = g->frame;
        const int colour = kind == 1 ? 1 : kind == 2 ? 5 : 3;
        const double a = degreeToRadian(randomUpTo(359));
        CMover* holder = p != nullptr ? p : g;
        spawnEffectFromPools(colour, SPARK_LAYER, holder, g->x, g->y, v, a);
        spawnElectricSpark(colour, holder, g->x, g->y, a + SPARK_TURN, size);
    }
    if (g->age > lifetime - 8) g->scale = 0.8 * g->scale;
}

void drawChargeGlow(CMover* g) {
    setBlendMode(BLEND_ADD, 255);
    drawImageRotated(laserRootSlots[g->frame], 1, 0, g->x, g->y, g->scale * g->angularSpeed, 0);
    setBlendMode(BLEND_NORMAL, 255);
}
