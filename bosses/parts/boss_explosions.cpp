// The explosions every boss shares: the death-sequence explosion and block,
// the damage smoke, the burst of a phase entry and the burning of a broken
// part. Each keeps its random draws in the recorded order, one draw a
// statement, unused ones included.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "platform/input.hpp"
#include "platform/sound.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"

namespace {

// Spawns the sprites, pieces, smoke, shock rings, sounds and screen shake of bosses and their
// parts as they take damage, change phase or die. A death begins in startBossDeathRun, which
// installs the routine run each frame after that. runMidBossDeath steps such a run and hands one
// age to the burning and the growing blasts; the burning leads to the explosion block, and that to
// single explosions. What differs by boss comes in as recipe structs, which are only read here.
// The number and order of the random draws are part of the behaviour, so a draw added, dropped or
// moved changes what follows it.
constexpr int SPRITE_FRAMES = 48;

// largeBossDeathSmoke repeats the count 11 by hand, so a puff added or removed here must be
// counted there too.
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
    // With maxHp 1000 the limits are 500, 250 and 166. At 200 hit points the first two sets smoke;
    // at exactly 500 none does, since the limit itself is not below.
    const int below[3] = {boss->maxHp / 2, boss->maxHp / 4, boss->maxHp / 6};
    for (int k = 0; k < 3; ++k) {
        if (boss->hp >= below[k]) continue;
        const SmokeSet& set = smoke.sets[k];
        for (int i = 0; i < set.count; ++i)
            spawnSmokePuff(smoke.layer, boss->x + set.puffs[i].dx, boss->y + set.puffs[i].dy, 0, -2.0,
                           set.puffs[i].scale);
    }
}

// smoke.period is not read here, so the caller picks the ages; runMidBossDeath goes by its own
// smokePeriod.
void emitEveryDamageSmokePuff(CMover* boss, const DamageSmoke& smoke) {
    for (const SmokeSet& set : smoke.sets)
        for (int i = 0; i < set.count; ++i)
            spawnSmokePuff(smoke.layer, boss->x + set.puffs[i].dx, boss->y + set.puffs[i].dy, 0, -2.0,
                           set.puffs[i].scale);
}

// The null puff pointers go with a count of 0, at which neither smoke loop reads them.
const DamageSmoke largeBossDeathSmoke = {8, 18, {{DEATH_PUFFS, 11}, {nullptr, 0}, {nullptr, 0}}};

ExplosionPoint spawnBossDeathExplosion(CMover* boss, const DeathExplosionRecipe& r) {
    // The pads widen the box on each side. With left 20 and right 40 the range is 60 wide and
    // starts at x - 20, or at x - 40 when fromRightAndBelow is set.
    const int left = boss->boxLeft + r.padLeft;
    const int right = boss->boxRight + r.padRight;
    const int up = boss->boxUp + r.padUp;
    const int down = boss->boxDown + r.padDown;
    // x is drawn before y in a statement of its own; as arguments of one call their order would be
    // left to the compiler.
    const double x = boss->x - (r.fromRightAndBelow ? right : left) + randomUpTo(left + right);
    const double y = boss->y - (r.fromRightAndBelow ? down : up) + randomUpTo(up + down);
    return spawnBossExplosionAt(x, y, r);
}

ExplosionPoint spawnBossExplosionAt(double x, double y, const DeathExplosionRecipe& r) {
    ExplosionPoint p;
    p.x = x;
    p.y = y;
    if (r.pointShiftY != 0) p.y += r.pointShiftY;
    // A base of 5 and a draw of 7 give size 1.2. The sprite shares this size unless the recipe
    // draws a second one.
    p.size = (r.pieceSizeBase + randomUpTo(r.pieceSizeBound)) / 10.0;
    double spriteSize = p.size;
    if (r.spriteSizeDrawn) spriteSize = (r.spriteSizeBase + randomUpTo(r.spriteSizeBound)) / 10.0;
    for (int i = 0; i < r.tailDraws; ++i) {
        const int tail = randomUpTo(-2);  // -1 but for a zero word; unread unless it picks the sound
        // The first tail draw gives index 2, or 3 for a zero word.
        if (i == 0 && r.soundPicked) playExplosionTableSound(tail + 3);
    }
    spawnRisingBlast(p.x, p.y, spriteSize, r.spriteLayer, r.spinFactor);
    // A fixed pieceScale changes only these pieces; the returned size stays the drawn one, and the
    // block uses it for its lastPieces.
    const double pieceScale = r.pieceScale > 0 ? r.pieceScale : p.size;
    for (const DeathExplosionRecipe::Pieces& set : r.pieces)
        spawnExplosionPieces(set.count, set.images, p.x, p.y, 8, 8, 1, 1, pieceScale);
    return p;
}

bool spawnDeathExplosionBlock(CMover* boss, const DeathExplosionBlock& block) {
    return spawnDeathExplosionBlockAt(boss, block, boss->age);
}

bool spawnDeathExplosionBlockAt(CMover* boss, const DeathExplosionBlock& block, int age) {
    // Everything below, blast and sounds included, runs only on multiples of the period. With
    // period 4 and blastEvery 10 the blast comes on ages 0, 20 and 40.
    if (age % block.period != 0) return false;
    // With a count of 0 the blast and lastPieces still have a point: the body's centre at size
    // 1.0.
    ExplosionPoint last = {boss->x, boss->y, 1.0};
    for (int i = 0; i < block.count; ++i) {
        last = spawnBossDeathExplosion(boss, *block.explosion);
        // This test comes before the two star draws, so an explosion without a star uses up no
        // random numbers for one.
        if (i >= block.starItems || !finishedByFullLockOn(boss)) continue;
        const int dy = randomUpTo(20);
        const int dx = randomUpTo(60);
        // The star's speed is in tenths: dx 45 gives 1.5 sideways and dy 20 gives -5.0, which is
        // upward.
        spawnStarItem(boss, last.x, last.y, (dx - 30) / 10.0, (dy - 70) / 10.0);
    }
    for (const DeathExplosionRecipe::Pieces& set : block.lastPieces)
        if (set.count > 0) spawnExplosionPieces(set.count, set.images, last.x, last.y, 8, 8, 1, 1, last.size);
    if (age % block.blastEvery == 0) spawnBlast(block.blastFrame, block.blastLayer, last.x, last.y, block.blastScale);
    if (block.sounds) playDeathExplosionSounds(age);
    return true;
}

void playDeathExplosionSounds(int age) {
    const int r = randomUpTo(-2);  // -1 but for a zero word: every other time
    // The divisor is 2 or 3. Age 9 sounds only with 3, age 6 with either.
    if (age % (r + 3) == 0) playExplosionTableSound(0);
    if (age % 10 == 0) {
        // Drawn only on multiples of 10, so the number of draws a call makes depends on the age.
        const int pick = randomUpTo(10);
        playExplosionTableSound(pick);
    }
}

const DeathExplosionRecipe midBossDeathExplosion = {
    false, 10, 10, 40, 10, 5, 15, true, 5, 10, 18, {{3, hahenBrownSlots}, {2, hahenBrownSlots}, {2, hahenCopperSlots}}};

bool burnDeathRun(CMover* boss, const DeathRunBurning& b, int age) {
    // False means either that the burning is over or, further down, that this age is no multiple
    // of the block's period; a caller can't tell which.
    if (age >= b.endAge) return false;
    emitWreckDebris(boss, b.debrisOffsetY, b.debrisRadius);
    // Pad 1 whichever pad a player chose.
    if (age % 20 == 10 && settings.vibrationOn != 0) startJoypadRumble(1, 200, 260);
    return spawnDeathExplosionBlockAt(boss, b.block, age);
}

void spawnDeathRunBlast(CMover* boss, const DeathRunBlasts& b, int age) {
    if (age < b.fromAge || age >= b.untilAge || age % 2 != 0) return;
    // No offset leaves the point as it is (a zero added would turn -0 into 0).
    const double y = b.dy == 0 ? boss->y : boss->y + b.dy;
    // The divisor is a double, so the scale grows smoothly: with baseAge 100 and divisor 20, age
    // 110 gives 0.5.
    spawnBlast(3, b.layer, boss->x, y, (age - b.baseAge) / b.divisor);
}

void spawnInwardFlares(CMover* boss, double dy, int degreeBound) {
    for (int i = 0; i < 16; ++i) {
        // A draw of 0 gives distance 256 and a distance / 40 of 6.4, so that value grows in step
        // with the distance.
        const double distance = (randomUpTo(-2060) + 2560) / 10.0;
        const int degrees = randomUpTo(degreeBound);
        spawnMuzzleFlare(boss, particleRedSlots, 0, dy, distance, degreeToRadian(degrees), 10, distance / 40, 0.2);
    }
}

void runMidBossDeath(CMover* boss, const MidBossDeathRun& run) {
    boss->brightness += 1;
    boss->stepMotion(run.motionSteps, run.motionSteps, run.motionSteps, false, false);
    if (run.sinking != 0) boss->height -= run.sinking;
    // Read after the motion step and kept, so all the tests below agree on one age.
    const int age = boss->age;
    // Without smoke the two columns are left out as well, and smokePeriod is not used as a
    // divisor.
    if (run.smoke != nullptr && age % run.smokePeriod == 0) {
        spawnSmokePuff(18, boss->x, boss->y - 60, 0, -1.0, 0.75);
        spawnSmokePuff(18, boss->x, boss->y + 68, 0, -1.0, 0.75);
        emitEveryDamageSmokePuff(boss, *run.smoke);
    }
    burnDeathRun(boss, run.burning, age);
    spawnDeathRunBlast(boss, run.lastBlasts, age);
    // Runs last, after this frame's explosions, and on one exact age; an age that skipped
    // finishAge would leave the run unfinished.
    if (age == run.finishAge) run.finish(boss);
}

bool finishedByFullLockOn(const CMover* boss) {
    const CMover* shot = boss->targetHolder;
    // With maxLocks 8 a last hit of 8 counts and 7 does not. bossPatternTimeout clears
    // lastHitValue, so a phase that runs out of time fails this for any maxLocks above 0.
    return shot != nullptr && shot->aimShip != nullptr && boss->lastHitValue >= shot->aimShip->maxLocks;
}

void playExplosionTableSound(int index) {
    const int handle = enemyBlastSound(index);
    // A handle of -1 stands for no sound and is skipped.
    if (handle != -1) playSoundHandle(handle, SOUND_PLAY_ONCE, 1);
}

void spawnPhaseEntryBurst(CMover* boss, const PhaseEntryBurst& burst) {
    if (burst.withSound) playPartExplosionSound();
    const double x = boss->x;
    const double y = boss->y + burst.centreOffsetY;
    // Only the five sprites take this drift; the big explosion is given none.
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
    // ringOffsetY counts from the body, not from the shifted centre: offsets of 20 and 30 put the
    // rings at y + 30, not y + 50.
    spawnBossBlastRings(x, boss->y + burst.ringOffsetY, burst.ringLayer, {2.0, 1.5}, {0.6, 0.5, 0.5, 0.4});
    if (burst.pieces != nullptr) spawnBossPiecesAround(x, y, burst.pieces, 16, 8, burst.centrePieceScale, 12);
    startShakeAndVibration(burst.shakePower, burst.shakeFrames, burst.shakeAmplitude, burst.shakeFactor);
}

void spawnBossBlastRings(double x, double y, int layer, const double (&flashes)[2],
                         std::initializer_list<double> rings) {
    for (double scale : flashes) spawnBlast(5, layer, x, y, scale);
    for (double scale : rings) spawnBlastWith(4, layer, blastGrowFast, x, y, scale);
}

void spawnBossPiecesAround(double x, double y, const int* pieces, int centre, double spread, double centreScale,
                           int corner) {
    // A phase entry passes 16 and 12, which makes 16 + 4 * 12 = 64 pieces.
    spawnExplosionPieces(centre, pieces, x, y, spread, spread, 1, 1, centreScale);
    const double cornerX[4] = {x + 30, x - 30, x + 30, x - 30};
    const double cornerY[4] = {y - 30, y - 30, y + 30, y + 30};
    for (int i = 0; i < 4; ++i) spawnExplosionPieces(corner, pieces, cornerX[i], cornerY[i], 5, 5, 1, 1, 1.0);
}

// 5 + 20 + 15 + 40 makes 80 pieces in one call.
void spawnBossFinalPieces(double x, double y, const int* pieces, const int* lastPieces) {
    spawnBossPiecesAround(x, y, pieces, 5, 8, 1.0, 5);
    const double cornerX[4] = {x + 30, x - 30, x + 30, x - 30};
    const double cornerY[4] = {y - 30, y - 30, y + 30, y + 30};
    spawnExplosionPieces(15, pieces, x, y, 12, 12, 1, 1, 1.5);
    for (int i = 0; i < 4; ++i) spawnExplosionPieces(10, lastPieces, cornerX[i], cornerY[i], 5, 5, 1, 1, 1.0);
}

void spawnBrokenPartExplosion(CMover* part) {
    // The extra 10 lies on the left and, for y, on top: with 20 to each side the range is 50 wide
    // from x - 30.
    const double px = part->x - part->boxLeft - 10 + randomUpTo(part->boxLeft + part->boxRight + 10);
    const double py = part->y - part->boxUp - 10 + randomUpTo(part->boxUp + part->boxDown + 10);
    const double size = (8 + randomUpTo(-4)) / 10.0;
    // Keeps the sequence in step; without it the next draw would take this one's value.
    randomUpTo(-2);  // drawn and never read
    spawnRisingBlast(px, py, size, 18);
}

void spawnBrokenPartBurst(CMover* part, int count, int speedRange, int layer, double spinFactor) {
    for (int i = 0; i < count; ++i) {
        const double size = (1 + randomUpTo(9)) / 10.0;
        // The draw is shifted to centre on zero: with speedRange 5, a draw of 3 gives -2.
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
    // The record lives on as the death run, hence no release, and the callbacks are set after this
    // call so that they are the ones that stay.
    destroyMover(boss, false);
    boss->onUpdate = run;
    boss->onDraw = drawRedTint;
    boss->noCollision = 1;
    // The zero case is kept apart because a negative speed times 0.0 would give -0.
    boss->vx = vxKept == 0.0 ? 0.0 : boss->vx * vxKept;
    boss->vy = vy;
    startBossDeathShake(shakeSize, shakeFrames, shakeImages);
}

void startBossDeathShake(double shakeSize, int shakeFrames, const int* shakeImages) {
    // Returns before allocating, so a run without a shake takes no record from the pool.
    if (shakeFrames <= 0) return;
    CMover* shake = allocateFromPool(false, world, world.deathSequencePool);
    if (shake == nullptr) return;
    initMover(shake, shakeImages, 0, 0, shakeSize, shakeSize, 1.570796327, 0.034906585, 1.0);
    shake->timer = shakeFrames;
    shake->onUpdate = updateScreenShake;
}
