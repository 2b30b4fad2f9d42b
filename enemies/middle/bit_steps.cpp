/*
 * Firing and destruction steps for bits. A volley works out its muzzle and angle once and sends
 * every fan from that point, so the fans differ only in what their BitFan entries hold. Blasts,
 * pieces and kill credit are separate calls that a caller combines.
 */
#include "enemies/middle/bit_steps.hpp"

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "enemies/enemies.hpp"
#include "player/scoring/scoring.hpp"

namespace {

constexpr int VOLLEY_SOUND = 4;
constexpr int BIT_KILL_CREDIT = 60;

}  // namespace

void fireBitVolley(CMover* bit, const BitFan* fans, int count) {
    // The masked direction is needed to index the muzzle tables; the angle below is taken from the
    // frame itself.
    const int d = turretDirection(bit);
    const double mx = bit->x + bitMuzzleX[d];
    const double my = bit->y + bitMuzzleY[d];
    const double angle = directionToAngle(bit->frame);
    playEnemySoundEffect(VOLLEY_SOUND, 2);
    // The caller must pass at least count entries. With zero the sound still plays but nothing is
    // fired.
    for (int k = 0; k < count; ++k) {
        const BitFan& f = fans[k];
        fireBulletFan(f.images, 1, FLASH_RED, bit, 0, mx, my, angle, f.speed, f.spacing, 1.5, f.scale, 4, f.count);
    }
}

void spawnBitBlasts(const CMover* bit) {
    spawnBlast(5, bit->drawLayer, bit->x, bit->y, 0.6);
    spawnBlastWith(4, bit->drawLayer, blastGrowFast, bit->x, bit->y, 0.15);
    spawnBlastWith(4, bit->drawLayer, blastGrowFast, bit->x, bit->y, 0.15);
}

void scatterBitPieces(const CMover* bit) {
    playSoundEffectHandle(enemyBlastSound(0));
    spawnExplosionPiecesUniform(6, hahenRedSlots, bit->x, bit->y, 5.0, 1.0, 1.0, 0.75);
}

void creditBitKill() { addBreakPartBonus(BIT_KILL_CREDIT); }
