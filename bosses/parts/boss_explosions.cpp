// The explosions every boss shares: the death-sequence explosion and block,
// the damage smoke, the burst of a phase entry and the burning of a broken
// part. Each keeps its random draws in the recorded order, one draw a
// statement, unused ones included.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "platform/sound.hpp"
#include "player/ship/ship.hpp"

namespace {

constexpr int SPRITE_FRAMES = 48;

const SmokePuff DEATH_PUFFS[11] = {
    {15, 23, 0.15000000596046448},  {15, 30, 0.15000000596046448},  {15, 38, 0.15000000596046448},
    {-40, 2, 0.25},                 {30, -85, 0.20000000298023224}, {45, 10, 0.20000000298023224},
    {-80, -75, 0.20000000298023224}, {58, -10, 0.20000000298023224}, {-15, 35, 0.25},
    {-55, -50, 0.25},               {80, -90, 0.20000000298023224},
};

// A blast sprite rising from an explosion point.
void spawnRisingBlast(double x, double y, double size, int layer, double spinFactor = 1.0) {
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, x, y, 0, -3.0, 0.4 * size, spinFactor * size, layer, SPRITE_FRAMES);
}

}  // namespace

void emitDamageSmoke(CMover* boss, const DamageSmoke& smoke) {
    if (boss->age % smoke.period != 0) return;
    const int below[3] = {boss->maxHp / 2, boss->maxHp / 4, boss->maxHp / 6};
    for (int k = 0; k < 3; ++k) {
        if (boss->hp >= below[k]) continue;
        const SmokeSet& set = smoke.sets[k];
        for (int i = 0; i < set.count; ++i)
            spawnSmokePuff(smoke.layer, boss->x + set.puffs[i].dx, boss->y + set.puffs[i].dy, 0, -2.0,
                           set.puffs[i].scale);
    }
}

void emitEveryDamageSmokePuff(CMover* boss, const DamageSmoke& smoke) {
    for (const SmokeSet& set : smoke.sets)
        for (int i = 0; i < set.count; ++i)
            spawnSmokePuff(smoke.layer, boss->x + set.puffs[i].dx, boss->y + set.puffs[i].dy, 0, -2.0,
                           set.puffs[i].scale);
}

const DamageSmoke largeBossDeathSmoke = {8, 18, {{DEATH_PUFFS, 11}, {nullptr, 0}, {nullptr, 0}}};

ExplosionPoint spawnBossDeathExplosion(CMover* boss, const DeathExplosionRecipe& r) {
    const int left = boss->boxLeft + r.padLeft;
    const int right = boss->boxRight + r.padRight;
    const int up = boss->boxUp + r.padUp;
    const int down = boss->boxDown + r.padDown;
    const double x = boss->x - (r.fromRightAndBelow ? right : left) + randomUpTo(left + right);
    const double y = boss->y - (r.fromRightAndBelow ? down : up) + randomUpTo(up + down);
    return spawnBossExplosionAt(x, y, r);
}

ExplosionPoint spawnBossExplosionAt(double x, double y, const DeathExplosionRecipe& r) {
    ExplosionPoint p;
    p.x = x;
    p.y = y;
    if (r.pointShiftY != 0) p.y += r.pointShiftY;
    p.size = (r.pieceSizeBase + randomUpTo(r.pieceSizeBound)) / 10.0;
    double spriteSize = p.size;
    if (r.spriteSizeDrawn) spriteSize = (r.spriteSizeBase + randomUpTo(r.spriteSizeBound)) / 10.0;
    for (int i = 0; i < r.tailDraws; ++i) {
        const int tail = randomUpTo(-2);  // -1 but for a zero word; unread unless it picks the sound
        if (i == 0 && r.soundPicked) playExplosionTableSound(tail + 3);
    }
    spawnRisingBlast(p.x, p.y, spriteSize, r.spriteLayer, r.spinFactor);
    const double pieceScale = r.pieceScale > 0 ? r.pieceScale : p.size;
    for (const DeathExplosionRecipe::Pieces& set : r.pieces)
        spawnExplosionPieces(set.count, set.images, p.x, p.y, 8, 8, 1, 1, pieceScale);
    return p;
}

bool spawnDeathExplosionBlock(CMover* boss, const DeathExplosionBlock& block) {
    return spawnDeathExplosionBlockAt(boss, block, boss->age);
}

bool spawnDeathExplosionBlockAt(CMover* boss, const DeathExplosionBlock& block, int age) {
    if (age % block.period != 0) return false;
    ExplosionPoint last = {boss->x, boss->y, 1.0};
    for (int i = 0; i < block.count; ++i) last = spawnBossDeathExplosion(boss, *block.explosion);
    if (age % block.blastEvery == 0) spawnBlast(block.blastFrame, block.blastLayer, last.x, last.y, block.blastScale);
    const int r = randomUpTo(-2);  // -1 but for a zero word: every other block
    if (age % (r + 3) == 0) playExplosionTableSound(0);
    if (age % 10 == 0) {
        const int pick = randomUpTo(10);
        playExplosionTableSound(pick);
    }
    return true;
}

bool finishedByFullLockOn(const CMover* boss) {
    const CMover* shot = boss->targetHolder;
    return shot != nullptr && shot->aimShip != nullptr && boss->lastHitValue >= shot->aimShip->maxLocks;
}

void playExplosionTableSound(int index) {
    const int handle = enemyBlastSound(index);
    if (handle != -1) playSoundHandle(handle, SOUND_PLAY_ONCE, 1);
}

void spawnPhaseEntryBurst(CMover* boss, const PhaseEntryBurst& burst) {
    if (burst.withSound) playPartExplosionSound();
    const double x = boss->x;
    const double y = boss->y + burst.centreOffsetY;
    const double vx = boss->vx * 0.125;
    const double vy = boss->vy * 0.125;
    if (burst.bigExplosionLayer > 0) {
        spawnBigExplosion(x, y, burst.bigExplosionLayer);
    } else {
        const double spriteX[5] = {x, x - 50, x - 50, x + 50, x + 50};
        const double spriteY[5] = {y, y - 50, y + 50, y - 50, y + 50};
        for (int i = 0; i < 5; ++i)
            spawnEffectSprite(blast30Slots, 1, 0, 0, 0, spriteX[i], spriteY[i], vx, vy, 0.8, 2.0, 17,
                              SPRITE_FRAMES);
    }
    spawnBossBlastRings(x, boss->y + burst.ringOffsetY, burst.ringLayer, {2.0, 1.5}, {0.6, 0.5, 0.5, 0.4});
    if (burst.pieces != nullptr) {
        spawnExplosionPieces(16, burst.pieces, x, y, 8, 8, 1, 1, burst.centrePieceScale);
        const double cornerX[4] = {x + 30, x - 30, x + 30, x - 30};
        const double cornerY[4] = {y - 30, y - 30, y + 30, y + 30};
        for (int i = 0; i < 4; ++i) spawnExplosionPieces(12, burst.pieces, cornerX[i], cornerY[i], 5, 5, 1, 1, 1.0);
    }
    startShakeAndVibration(burst.shakePower, burst.shakeFrames, burst.shakeAmplitude, burst.shakeFactor);
}

void spawnBossBlastRings(double x, double y, int layer, const double (&flashes)[2], const double (&rings)[4]) {
    for (double scale : flashes) spawnBlast(5, layer, x, y, scale);
    for (double scale : rings) spawnBlastWith(4, layer, blastGrowFast, x, y, scale);
}

void spawnBossFinalPieces(double x, double y, const int* pieces, const int* lastPieces) {
    const double cornerX[4] = {x + 30, x - 30, x + 30, x - 30};
    const double cornerY[4] = {y - 30, y - 30, y + 30, y + 30};
    spawnExplosionPieces(5, pieces, x, y, 8, 8, 1, 1, 1.0);
    for (int i = 0; i < 4; ++i) spawnExplosionPieces(5, pieces, cornerX[i], cornerY[i], 5, 5, 1, 1, 1.0);
    spawnExplosionPieces(15, pieces, x, y, 12, 12, 1, 1, 1.5);
    for (int i = 0; i < 4; ++i) spawnExplosionPieces(10, lastPieces, cornerX[i], cornerY[i], 5, 5, 1, 1, 1.0);
}

void spawnBrokenPartExplosion(CMover* part) {
    const double px = part->x - part->boxLeft - 10 + randomUpTo(part->boxLeft + part->boxRight + 10);
    const double py = part->y - part->boxUp - 10 + randomUpTo(part->boxUp + part->boxDown + 10);
    const double size = (8 + randomUpTo(-4)) / 10.0;
    randomUpTo(-2);  // drawn and never read
    spawnRisingBlast(px, py, size, 18);
}

void spawnBrokenPartBurst(CMover* part, int count, int speedRange, int layer, double spinFactor) {
    for (int i = 0; i < count; ++i) {
        const double size = (1 + randomUpTo(9)) / 10.0;
        const double vy = randomUpTo(2 * speedRange) - speedRange;
        const double vx = randomUpTo(2 * speedRange) - speedRange;
        const double dy = randomUpTo(40) - 20;
        const double dx = randomUpTo(40) - 20;
        randomUpTo(-3);  // drawn and never read
        spawnEffectSprite(blast30Slots, 1, 0, 0, 0, part->x + dx, part->y + dy, vx, vy, 0.4 * size, spinFactor * size,
                          layer, SPRITE_FRAMES);
    }
}

void startBossDeathRun(CMover* boss, MoverCallback run, double vy, double shakeSize, int shakeFrames,
                       const int* shakeImages, double vxKept) {
    destroyMover(boss, false);
    boss->onUpdate = run;
    boss->onDraw = drawRedTint;
    boss->noCollision = 1;
    boss->vx = vxKept == 0.0 ? 0.0 : boss->vx * vxKept;
    boss->vy = vy;
    startBossDeathShake(shakeSize, shakeFrames, shakeImages);
}

void startBossDeathShake(double shakeSize, int shakeFrames, const int* shakeImages) {
    if (shakeFrames <= 0) return;
    CMover* shake = allocateFromPool(false, world, world.deathSequencePool);
    if (shake == nullptr) return;
    initMover(shake, shakeImages, 0, 0, shakeSize, shakeSize, 1.570796327, 0.034906585, 1.0);
    shake->timer = shakeFrames;
    shake->onUpdate = updateScreenShake;
}
