// The explosions every boss shares: the death-sequence block, the burst of
// a phase entry and the burning of a broken part. Each keeps its random
// draws in the recorded order, one draw a statement, unused ones included.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"

namespace {

constexpr int SPRITE_FRAMES = 48;

// A blast sprite rising from an explosion point.
void spawnRisingBlast(double x, double y, double size, int layer) {
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, x, y, 0, -3.0, 0.4 * size, size, layer, SPRITE_FRAMES);
}

}  // namespace

ExplosionPoint spawnBossDeathExplosion(CMover* boss) {
    ExplosionPoint p;
    p.x = boss->x - boss->boxRight + randomUpTo(boss->boxLeft + boss->boxRight);
    p.y = boss->y - boss->boxDown + randomUpTo(boss->boxUp + boss->boxDown);
    p.size = (15 + randomUpTo(-10)) / 10.0;
    randomUpTo(-2);  // drawn and never read
    spawnRisingBlast(p.x, p.y, p.size, 17);
    spawnExplosionPieces(3, hahenRedSlots, p.x, p.y, 8, 8, 1, 1, p.size);
    spawnExplosionPieces(2, hahenBrownSlots, p.x, p.y, 8, 8, 1, 1, p.size);
    spawnExplosionPieces(2, hahenCopperSlots, p.x, p.y, 8, 8, 1, 1, p.size);
    return p;
}

void spawnPhaseEntryBurst(CMover* boss, const PhaseEntryBurst& burst) {
    playPartExplosionSound();
    const double x = boss->x;
    const double y = boss->y;
    const double vx = boss->vx * 0.125;
    const double vy = boss->vy * 0.125;
    const double spriteX[5] = {x, x - 50, x - 50, x + 50, x + 50};
    const double spriteY[5] = {y, y - 50, y + 50, y - 50, y + 50};
    for (int i = 0; i < 5; ++i)
        spawnEffectSprite(blast30Slots, 1, 0, 0, 0, spriteX[i], spriteY[i], vx, vy, 0.8, 2.0, 17, SPRITE_FRAMES);
    spawnBlast(5, burst.ringLayer, x, y, 2.0);
    spawnBlast(5, burst.ringLayer, x, y, 1.5);
    for (double scale : {0.6, 0.5, 0.5, 0.4}) spawnBlastWith(4, burst.ringLayer, blastGrowFast, x, y, scale);
    spawnExplosionPieces(16, burst.pieces, x, y, 8, 8, 1, 1, burst.centrePieceScale);
    const double cornerX[4] = {x + 30, x - 30, x + 30, x - 30};
    const double cornerY[4] = {y - 30, y - 30, y + 30, y + 30};
    for (int i = 0; i < 4; ++i) spawnExplosionPieces(12, burst.pieces, cornerX[i], cornerY[i], 5, 5, 1, 1, 1.0);
    startShakeAndVibration(burst.shakePower, burst.shakeFrames, burst.shakeAmplitude, burst.shakeFactor);
}

void spawnBrokenPartExplosion(CMover* part) {
    const double px = part->x - part->boxLeft - 10 + randomUpTo(part->boxLeft + part->boxRight + 10);
    const double py = part->y - part->boxUp - 10 + randomUpTo(part->boxUp + part->boxDown + 10);
    const double size = (8 + randomUpTo(-4)) / 10.0;
    randomUpTo(-2);  // drawn and never read
    spawnRisingBlast(px, py, size, 18);
}

void spawnBrokenPartBurst(CMover* part, int count) {
    for (int i = 0; i < count; ++i) {
        const double size = (1 + randomUpTo(9)) / 10.0;
        const double vy = randomUpTo(20) - 10;
        const double vx = randomUpTo(20) - 10;
        const double dy = randomUpTo(40) - 20;
        const double dx = randomUpTo(40) - 20;
        randomUpTo(-3);  // drawn and never read
        spawnEffectSprite(blast30Slots, 1, 0, 0, 0, part->x + dx, part->y + dy, vx, vy, 0.4 * size, size, 18,
                          SPRITE_FRAMES);
    }
}
