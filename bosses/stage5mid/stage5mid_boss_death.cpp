// The stage-5 mid-boss's phase change, its 200-frame stun, its destruction
// and the 320-frame death run that ends in the mid-boss wreck. Random draws
// come in the recorded order, unused ones included.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage5mid/stage5mid.hpp"
#include "bosses/wreck/wreck.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "player/stars/stars.hpp"
#include "stages/stages.hpp"

namespace {

constexpr unsigned int FLASH_YELLOW = 0xC4C4A4;
constexpr unsigned int BLACK = 0x000000;
constexpr unsigned int PINK = 0xFFA4A4;
constexpr int STUN_EXPLOSIONS_END = 150;  // pattern count of the stun's last explosions
constexpr int DEATH_BOX_SIDE = 80;
constexpr int DEATH_BOX_HEIGHT = 200;
constexpr double HULL_BLAST_DY = -210;  // the first blasts break out of the upper hull

// The phase change's burst: five blast sprites, light flashes and rings on
// layer 18, silver pieces, the big shake.
const PhaseEntryBurst ENTRY_BURST = {18, hahenSilverSlots, 1.5, 800, 10, 20, 5.0};

// A stun explosion: a point from the right and lower extents of the hit
// box, one size for the pieces and the sprite, the explosion sound its first
// tail draw picks and one unused draw.
const DeathExplosionRecipe STUN_EXPLOSION = {
    true, 0, 0, 0, 0, 10, 10, false, 0, 0, 18, {{2, hahenRedSlots}, {1, hahenParts01Slots}, {0, nullptr}}, 2, true};

void finishDeathRun(CMover* b) {
    b->release();
    playBossExplosionSound();
    spawnBigExplosion(b->x, b->y, 17);
    spawnDebrisRing(48, 17, b->x, b->y, 1.3);
    spawnBossBlastRings(b->x, b->y, 17, {1.8, 1.5}, {0.5, 0.5, 0.4, 0.4});
    spawnBossFinalPieces(b->x, b->y, hahenBrownSlots, hahenBrownSlots);
    startShakeAndVibration(700, 40, 30, 1.5);
    world.stage.phase = PHASE_PLAY;
    spawnStarBurstOnHit(b);
    spawnBossWreck(b->x, b->y, 0, 0);
    spawnColourFade(PINK, 0, 17, 999999, 0, 2.0);
}

// Explosions in the death box until 290, then blasts growing by a quarter
// every two frames from a quarter up to 318.
const MidBossDeathRun DEATH_RUN = {1024,
                                   0,
                                   nullptr,
                                   0,
                                   {290, 0, 150, {3, 3, 3, &midBossDeathExplosion}},
                                   {290, 319, 18, 20, 280, 8.0},
                                   STAGE5_MID_BOSS_DEATH_FRAMES,
                                   finishDeathRun};

}  // namespace

void stage5MidBossPhase2Entry(CMover* b) {
    spawnPhaseEntryBurst(b, ENTRY_BURST);
    startBulletCancel(b, 60, 1, 2);
    b->onUpdate = updateStage5MidBossStunned;
    b->pattern = 0;
    destroyMover(b, false);
    b->killScore = STAGE5_MID_BOSS_SECOND_SCORE;
}

void updateStage5MidBossStunned(CMover* b) {
    b->stepMotion(128, 1024, 512, false, false);
    b->pattern += 1;
    if (b->pattern < STUN_EXPLOSIONS_END && b->age % 6 == 0) {
        spawnBossDeathExplosion(b, STUN_EXPLOSION);
        spawnBossDeathExplosion(b, STUN_EXPLOSION);
    }
    steerTowardPoint(b, 360, 240, 1.0, 0.01);
    if (b->pattern == STAGE5_MID_BOSS_STUN_FRAMES) {
        b->onUpdate = updateStage5MidBoss;
        b->vy = -2.0;
        b->pattern = STAGE5_MID_SECOND_PHASE;
        b->age = 0;
    }
}

void stage5MidBossDestroyed(CMover* b) {
    // Lock points and shots in the same pass can report the spent hit points again.
    if (b->onUpdate == stage5MidBossDeathUpdate) return;
    playPartExplosionSound();
    spawnColourFade(FLASH_YELLOW, 0, 17, 999999, 1, 20.0);
    spawnBigExplosion(b->x, b->y, 17);
    const double y = b->y + HULL_BLAST_DY;
    spawnBossBlastRings(b->x, y, 19, {2.0, 1.5}, {0.6, 0.5, 0.5, 0.4});
    spawnExplosionPieces(10, hahenBlueSlots, b->x, y, 8, 8, 1, 1, 1.5);
    const double dx[4] = {30, -30, 30, -30};
    const double dy[4] = {0, 0, 30, 30};
    for (int i = 0; i < 4; ++i) spawnExplosionPieces(8, hahenSilverSlots, b->x + dx[i], y + dy[i], 5, 5, 1, 1, 1.0);
    startBulletCancel(b, 60, 1, 2);
    startShakeAndVibration(800, 30, 20, 3.0);
    // No shake record of its own: the shake above is the whole of it.
    startBossDeathRun(b, stage5MidBossDeathUpdate, 0.4, 0, 0);
    b->boxLeft = DEATH_BOX_SIDE;
    b->boxRight = DEATH_BOX_SIDE;
    b->boxUp = DEATH_BOX_HEIGHT;
    b->boxDown = DEATH_BOX_HEIGHT;
    b->age = 0;
    b->brightness = 0;
    world.stage.phase = PHASE_PLAY;
    spawnColourFade(BLACK, 250, 3, STAGE5_MID_BOSS_DEATH_FRAMES + 1, 0, -0.5);
}

void stage5MidBossDeathUpdate(CMover* b) { runMidBossDeath(b, DEATH_RUN); }
