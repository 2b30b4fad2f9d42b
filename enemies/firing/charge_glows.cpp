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
// Half a turn, added to the crackle's direction so that the spark gets the opposite one.
constexpr double SPARK_TURN = 3.141592654;

constexpr int MINI_CANNON_LOWER_POINT = 18;

// Parents whose sheets put the glow at a muzzle of their own.
void glowOffset(const CMover* g, const CMover* p, double* ox, double* oy) {
    *ox = g->frictionX;
    *oy = g->frictionY;
    // Keeps the index within the 32-entry tables: frame 33 reads entry 1.
    const int f = p->frame & 31;
    // Parity of the serial picks the muzzle, so two glows with consecutive serials cover both
    // barrels.
    const bool even = g->serial % 2 == 0;
    // The parent is recognised by its image sheet. A sheet not listed here keeps the offset given
    // at spawn.
    if (p->images == stage03MiddleBossMainCannonSlots) {
        // The cannon's part offset on its boss is kept in frictionY.
        *ox = even ? stage3MidBossCannonMuzzle2X[f] : stage3MidBossCannonMuzzle1X[f];
        *oy = (even ? stage3MidBossCannonMuzzle2Y[f] : stage3MidBossCannonMuzzle1Y[f]) - p->frictionY;
    } else if (p->images == mapCannonMiniCannonSlots) {
        // Four glows spawned together land on the four fire points.
        const int mirrored = (32 - f) % 32;
        // Remainders 0 and 1 are the upper and lower points of the first barrel, 2 and 3 those of
        // the second. The second reads the mirrored frame and negates x: at frame 8 the upper
        // points are (-46, 9) and, from entry 24, (-46, -17).
        switch (g->serial % 4) {
            case 0:
                *ox = stage5MidBossMiniCannonMuzzleX[f];
                *oy = stage5MidBossMiniCannonMuzzleY[f];
                break;
            case 1:
                *ox = stage5MidBossMiniCannonMuzzleX[f];
                *oy = stage5MidBossMiniCannonMuzzleY[f] + MINI_CANNON_LOWER_POINT;
                break;
            case 2:
                *ox = -stage5MidBossMiniCannonMuzzleX[mirrored];
                *oy = stage5MidBossMiniCannonMuzzleY[mirrored];
                break;
            default:
                *ox = -stage5MidBossMiniCannonMuzzleX[mirrored];
                *oy = stage5MidBossMiniCannonMuzzleY[mirrored] + MINI_CANNON_LOWER_POINT;
                break;
        }
    } else if (p->images == middleEnemy11MainSlots) {
        *ox = 0;
        *oy = -30;
    } else if (p->images == reloadCannon04Slots) {
        // Uses the same tables as mainCannon01Slots, but shrinks them to 95 percent and pulls the
        // point back 25 pixels against the cannon's angle.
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

// Even and odd entries of one frame are the two muzzles: at frame 0 they are (25, -88) and (-25,
// -88). X and Y must stay in step, 32 entries each.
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

// These y values are measured from the boss, not the cannon, so glowOffset takes the cannon's own
// offset off them.
const int stage3MidBossCannonMuzzle1X[32] = {-28, -46, -63, -77, -88, -99, -103, -103, -100, -91, -82,
                                             -66, -49, -31, -13, 7,   26,  47,   63,   77,   89,  97,
                                             102, 103, 99,  93,  83,  70,  49,   31,   12,   -7};
const int stage3MidBossCannonMuzzle1Y[32] = {-52, -46, -36, -25, -10, 12,  28,  46,  63,  79,  94,
                                             111, 121, 128, 131, 133, 129, 123, 114, 102, 88,  72,
                                             48,  31,  14,  -3,  -18, -31, -44, -50, -55, -55};
const int stage3MidBossCannonMuzzle2X[32] = {26,  7,   -12, -31, -49, -70, -83, -93, -99, -103, -102,
                                             -97, -89, -77, -63, -47, -28, -7,  13,  31,  49,   66,
                                             82,  91,  100, 103, 103, 99,  88,  77,  63,  46};
const int stage3MidBossCannonMuzzle2Y[32] = {-52, -55, -55, -50, -44, -31, -18, -3,  14,  31,  48,
                                             72,  88,  102, 114, 123, 129, 133, 131, 128, 121, 111,
                                             94,  79,  63,  46,  28,  12,  -10, -25, -36, -46};
// Only one barrel is stored. At frame 0 it gives (-14, -39), and the mirrored barrel gives (14,
// -39).
const int stage5MidBossMiniCannonMuzzleX[32] = {-14, -21, -28, -34, -43, -45, -46, -47, -46, -41, -36,
                                                -30, -22, -13, -4,  6,   15,  24,  32,  38,  43,  46,
                                                48,  48,  46,  44,  39,  33,  24,  14,  2,   -7};
const int stage5MidBossMiniCannonMuzzleY[32] = {-39, -36, -33, -28, -20, -14, -7,  1,   9,   15,  19,
                                                24,  27,  31,  33,  32,  31,  28,  23,  19,  13,  5,
                                                -2,  -9,  -17, -21, -27, -34, -37, -40, -42, -42};

// Without a parent, dx and dy are the position itself. The lifetime must be positive, because the
// growth step divides by it. Several mover fields are reused: frame holds the kind, pattern the
// lifetime, workValue the final size and frictionX/Y the offset.
void spawnChargeGlow(int lifetime, double dx, double dy, double size, int kind, CMover* parent) {
    CMover* g = allocateFromPool(false, world, world.attachedEffectPool);
    // With no record to be had the glow is skipped; callers get no sign of it.
    if (g == nullptr) return;
    initMover(g, laserRootSlots, 0, 0, 0, 0, 1.570796327, 0.034906585, 1.0);
    // Also the index into laserRootSlots when drawing, so it must be a valid entry there.
    g->frame = kind;
    g->x = parent != nullptr ? parent->x + dx : dx;
    g->y = parent != nullptr ? parent->y + dy : dy;
    g->parent = parent;
    g->frictionX = dx;
    g->frictionY = dy;
    // Kind 2 is drawn a tenth smaller throughout: both its starting scale and its final size are
    // 90 percent of the others'.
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

// The order matters: the glow is placed on its parent before the sparks are thrown, and the
// closing shrink comes after growth, so it acts on the scale about to be drawn.
void updateChargeGlow(CMover* g) {
    const int lifetime = g->pattern;
    const double size = g->workValue;
    CMover* p = g->parent;
    g->stepMotion(GLOW_MARGIN, GLOW_MARGIN, GLOW_MARGIN, false, false);
    if (p != nullptr) {
        double ox;
        double oy;
        glowOffset(g, p, &ox, &oy);
        // The glow ends with its parent. A parent whose hp is zero loses it at the first update,
        // even while live.
        if (p->state != MOVER_LIVE || p->hp <= 0) {
            g->release();
            return;
        }
        g->x = p->x + ox;
        g->y = p->y + oy;
    } else {
        g->update();  // a glow without a parent makes a second motion step
    }
    // The factor 1.1 and the nonzero start bring the glow to full size before its time is up. For
    // size 1 and lifetime 60 it gains about 0.018 a frame and passes 1 on the 41st.
    g->scale += 1.1 * size / lifetime;
    // Past full size the scale is reset to between 100 and 110 percent of it, so growth cannot run
    // on. The random draw is made only on these frames, which matters to anything relying on the
    // sequence of draws.
    if (g->scale > size) {
        const int jitter = randomUpTo(10);
        g->scale = size * (1 + jitter / 100.0);
    }
    const int flicker = randomUpTo(20);
    // Holds the flicker factor, 1.0 to 1.2, for drawChargeGlow. Kept apart from scale, it does not
    // build up from frame to frame.
    g->angularSpeed = 1 + flicker / 100.0;
    if (g->age > lifetime) {
        g->release();
        return;
    }
    // Half the scale, held between 0.25 and 0.45 of the size. The upper limit is applied last and
    // wins for small glows: size 0.5 gives 0.225.
    double v = 0.5 * g->scale;
    if (v < 0.25) v = 0.25;
    if (v > 0.45 * size) v = 0.45 * size;
    // For lifetime 60, sparks are thrown up to age 49 and the shrink runs from 53 to 60. A
    // lifetime of ten or less throws none.
    if (g->age < lifetime - 10) {
        const int kind = g->frame;
        const int colour = kind == 1 ? 1 : kind == 2 ? 5 : 3;
        const double a = degreeToRadian(randomUpTo(359));
        // A glow without a parent carries its own sparks.
        CMover* holder = p != nullptr ? p : g;
        spawnEffectFromPools(colour, SPARK_LAYER, holder, g->x, g->y, v, a);
        spawnElectricSpark(colour, holder, g->x, g->y, a + SPARK_TURN, size);
    }
    // Eight steps of 0.8 would leave about 17 percent of the scale, a little more with the growth
    // still being added.
    if (g->age > lifetime - 8) g->scale = 0.8 * g->scale;
}

void drawChargeGlow(CMover* g) {
    setBlendMode(BLEND_ADD, 255);
    // The flicker factor multiplies the scale only here.
    drawImageRotated(laserRootSlots[g->frame], 1, 0, g->x, g->y, g->scale * g->angularSpeed, 0);
    setBlendMode(BLEND_NORMAL, 255);
}
