// The stage-2 mid-boss's destruction and its 201-frame death run, which
// ends in the mid-boss wreck.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage2mid/stage2mid.hpp"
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
// DEATH_RUN carries this as its last entry, the step that closes the run. The body is released
// first, yet its position and hit box are still read and changed below, so release must leave
// those fields intact.
void finishDeathRun(CMover* b) {
    b->release();
    playBossExplosionSound();
    spawnBigExplosion(b->x, b->y, 17);
    spawnDebrisRing(32, 17, b->x, b->y, 1.2);
    spawnBossBlastRings(b->x, b->y, 17, {1.8, 1.5}, {0.5, 0.5, 0.4, 0.4});
    spawnBossFinalPieces(b->x, b->y, hahenBrownSlots, hahenParts01Slots);
    spawnBossWreck(b->x, b->y - 50, 0, 0);
    startShakeAndVibration(700, 40, 20, 1.5);
    world.stage.phase = PHASE_PLAY;
    // The box grows by half on each side before the body goes to the star burst. The cast drops
    // the fraction, so a side of 35 becomes 52, not 52.5.
    b->boxLeft = static_cast<int>(b->boxLeft * 1.5);
    b->boxRight = static_cast<int>(b->boxRight * 1.5);
    b->boxUp = static_cast<int>(b->boxUp * 1.5);
    b->boxDown = static_cast<int>(b->boxDown * 1.5);
    spawnStarBurstOnHit(b);
    spawnColourFade(PINK, 0, 17, 999999, 0, 2.0);
    spawnMusicCue(2);
}

// Sinking, smoking every 8 frames; explosions until 170, then blasts
// growing by a tenth every two frames up to 200.
const MidBossDeathRun DEATH_RUN = {256,
                                   0.25,
                                   &stage2MidBossDamageSmoke,
                                   8,
                                   {170, -15, 90, {5, 3, 3, &midBossDeathExplosion}},
                                   {170, 201, 18, -55, 168, 10.0},
                                   STAGE2_MID_BOSS_DEATH_FRAMES,
                                   finishDeathRun};

}  // namespace

// Puts the body into its death run. Nothing is sent to the gatling or the pods: their own updates
// compare the body's onUpdate with stage2MidBossDeathRun and break when it matches, so that
// pointer is the signal.
void stage2MidBossDestroyed(CMover* b) {
    // Mount points can report the spent hit points again.
    if (b->onUpdate == stage2MidBossDeathRun) return;
    playPartExplosionSound();
    spawnColourFade(FLASH_YELLOW, 0, 17, 999999, 1, 20.0);
    spawnBigExplosion(b->x, b->y, 17);
    spawnBossBlastRings(b->x, b->y, 18, {2.0, 1.5}, {0.6, 0.5, 0.5, 0.4});
    startShakeAndVibration(800, 10, 20, 5.0);
    startBulletCancel(b, 2, 1, 2);
    startBossDeathRun(b, stage2MidBossDeathRun, 0.5, 1.0, 200);
    // Cleared once the run has been started, so it begins from zero whatever the fight left in
    // these fields.
    b->age = 0;
    b->brightness = 0;
    // This fade and DEATH_RUN take their length from the same constant, which keeps the darkening
    // and the run in step.
    spawnColourFade(BLACK, 250, 3, STAGE2_MID_BOSS_DEATH_FRAMES, 0, -0.5);
    switchStage2MidBossAssetGroup(STAGE2_MID_BOSS_AFTER_GROUP);
}

void stage2MidBossDeathRun(CMover* b) { runMidBossDeath(b, DEATH_RUN); }
