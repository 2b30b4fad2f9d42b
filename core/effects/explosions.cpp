// Composite explosions built from effect sprites: single explosion sprites,
// the debris rings and the big explosion of a destroyed large enemy.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/sim/sim.hpp"
#include "core/effects/effects.hpp"

namespace {

constexpr int EXPLOSION_LAYER = 17;
constexpr int BLAST30_FRAMES = 48;

// One ring of count sprites; five draws each, in this order.
void debrisRing(int count, const int* images, int animStep, double qDivisor, int frames, int layer, double x,
                double y, double size) {
    // With size 1, a is 100 and b is -50, so q becomes randomUpTo(-50) + 100. A q of 100 then
    // gives 1.0 with a divisor of 100 and about 0.83 with 120.
    const int a = static_cast<int>(100 * size);
    const int b = static_cast<int>(-50 * size);
    const double step = 360.0 / count;
    for (int i = 0; i < count; ++i) {
        // The random values are taken in separate statements because C++ leaves the order of
        // evaluation inside an argument list open, and another order would hand them to different
        // uses.
        const double jitter = degreeToRadian(randomUpTo(-10) + 5);
        const double angle = i * step * SINGLE_PI / 180 + jitter;
        const double speed = (randomUpTo(-70) + 80) / 10.0;
        const int q = randomUpTo(-(a + b)) + a;
        const int ry = randomUpTo(-20) + 50;  // the vertical radius is drawn first
        const int rx = randomUpTo(-20) + 50;
        // Offset and velocity share one angle, so a piece moves along its own spoke. The ring is
        // centred 20 above y.
        spawnEffectSprite(images, animStep, 0, 0, 0, x + rx * std::cos(angle), y - 20 + ry * std::sin(angle),
                          speed * std::cos(angle), speed * std::sin(angle), q / qDivisor, 1.0, layer, frames);
    }
}

}  // namespace

void spawnExplosionSprite(double x, double y, double vx, double vy) {
    // An eighth of the given velocity is used: a vx of 8 moves the sprite by 1.
    // spawnExplosionSpriteSmall takes its velocity unscaled.
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, x, y, vx * 0.125, vy * 0.125, 0.8, 2.0, EXPLOSION_LAYER,
                      BLAST30_FRAMES);
}

void spawnExplosionSpriteSmall(double x, double y, double vx, double vy, double size, int layer) {
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, x, y, vx, vy, 0.4 * size, size, layer, BLAST30_FRAMES);
}

void spawnDebrisRing(int count, int layer, double x, double y, double size) {
    if (count <= 0) return;
    debrisRing(count, blast30Slots, 1, 100.0, BLAST30_FRAMES, layer, x, y, size);
    // The second ring has half as many pieces, rounded down: 16 gives 8 more, while 1 gives no
    // second ring.
    if (count / 2 > 0) debrisRing(count / 2, blast31Slots, 2, 120.0, 16, layer, x, y, size);
}

void spawnBigExplosion(double x, double y, int layer) {
    spawnDebrisRing(16, layer, x, y, 1.0);
    spawnEffectSprite(blast34Slots, 1, 1, 0, 0, x + 45, y + 5, 0, -1, 1.1, 1.0, layer, 24);
    spawnEffectSprite(blast34Slots, 1, 0, 0, 0, x - 45, y + 5, 0, -1, 1.1, 1.0, layer, 24);
    spawnEffectSprite(blast34Slots, 1, 1, 0, 0, x + 20, y, 3, -4, 1.1, 1.0, layer, 24);
    spawnEffectSprite(blast34Slots, 1, 0, 0, 0, x - 20, y, 3, -4, 1.1, 1.0, layer, 24);
    // Six rounds of two sprites, all starting at x, y and differing in their random velocity.
    for (int i = 0; i < 6; ++i) {
        // Each sprite's particle burst draws right after it: a, b, burst, c, d, burst.
        const int a = randomUpTo(-9) + 12;
        const int b = randomUpTo(-9) + 12;
        // The value drawn first, a, is the vertical velocity and b the horizontal one. Swapping
        // the two draws would change which number goes where.
        spawnEffectSprite(blast42Slots, 1, 1, 0, 0, x, y, b, a, 1.0, 0.6, layer, 16);
        const int c = randomUpTo(-9) + 12;
        // Here the sign is turned round compared with the other three draws, so that this sprite's
        // horizontal velocity is offset by -12 instead of +12.
        const int d = randomUpTo(9) - 12;
        spawnEffectSprite(blast42Slots, 1, 0, 0, 0, x, y, d, c, 1.0, 0.6, layer, 16);
    }
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, x, y - 20, 0, -2, 1.0, 4.0, layer, BLAST30_FRAMES);
    spawnEffectSprite(blast39Slots, 2, 0, 0, 0, x, y - 100, 0, 0, 2.0, 3.0, layer, 8);
    spawnBlast(5, layer, x, y, 0.7);
    spawnBlastWith(4, layer, blastGrowFast, x, y, 0.3);
    spawnBlastWith(4, layer, blastGrowFast, x, y, 0.3);
}
