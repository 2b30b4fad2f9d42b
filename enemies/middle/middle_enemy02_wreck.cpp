// The star fortress destroyed: paid at once, it sinks toward its shadow
// while it burns, then bursts from every arm; over the water of stage 1 the
// burst ends in a shower of splashes.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "player/stars/stars.hpp"
#include "stages/stages.hpp"

namespace {

// Keeps the destroyed enemy's own mover in use as its wreck: destroyMiddleEnemy02 resets its state
// and swaps its callbacks. updateMiddleEnemy02Wreck then moves it and raises its brightness, which
// doubles as the timer of the burn. Once that passes BURST_HEAT, burst releases the mover and sets
// off the final effects, the parting bullets and either splashes or a plain sound.
constexpr int BURST_LAYER = 17;
constexpr int BURN_LAYER = 18;
constexpr int BURST_HEAT = 255;
constexpr int SPLASHES = 40;

void piecesAtCorners(const CMover* e, const int* images) {
    const int dx[4] = {30, -30, 30, -30};
    const int dy[4] = {-30, -30, 30, 30};
    for (int k = 0; k < 4; ++k)
        spawnExplosionPieces(8, images, e->x + dx[k], e->y + dy[k], 5.0, 5.0, 1.0, 1.0, 1.0);
}

void splash(const CMover* e) {
    for (int i = 0; i < SPLASHES; ++i) {
        // Subtracting boxLeft shifts the draw onto the hit box: with 40 on each side, 0 to 80
        // becomes -40 to 40. The three draws are separate statements, which fixes their order in
        // the random sequence; as function arguments their order would be unspecified.
        const int px = randomUpTo(e->boxLeft + e->boxRight) - e->boxLeft;
        const int py = randomUpTo(e->boxUp + e->boxDown) - e->boxUp;
        const int size = randomUpTo(10);
        spawnFlashSprite(1, 0, BURST_LAYER, e->x + px, e->y + py, px / 100.0, 0.0, (size + 4) / 10.0);
    }
    playNumberedSoundEffect(57, 2);
}

void burst(CMover* e) {
    spawnDebrisRing(8, BURST_LAYER, e->x, e->y, 0.8);
    for (const ArmOffset& arm : middleEnemy02ArmOffsets) {
        // Each arm's effects start halfway out, and the sprite's velocity grows with the arm: an
        // offset of 100 starts at 50 and drifts at 1.8.
        const double ax = e->x + arm.x / 2.0;
        const double ay = e->y + arm.y / 2.0;
        spawnEffectSprite(blast30Slots, 1, 0, 0, 0, ax, ay + 16, 0.018 * arm.x, 0.018 * arm.y, 0.55, 1.0, BURST_LAYER,
                          48);
        spawnBlast(3, BURST_LAYER, ax, ay + 5, 1.5);
        spawnBlastWith(4, BURST_LAYER, blastGrowFast, ax, ay, 0.15);
    }
    spawnWreckBurstSprites(e);
    spawnEffectSprite(blast30Slots, 2, 0, 0, 0, e->x, e->y - 24, 0, 1.0, 0.8, 2.0, BURST_LAYER, 48);
    spawnBlast(5, BURST_LAYER, e->x, e->y, 1.0);
    spawnBlastWith(4, BURST_LAYER, blastGrowFast, e->x, e->y, 0.4);
    spawnBlastWith(4, BURST_LAYER, blastGrowFast, e->x, e->y, 0.2);
    spawnExplosionPieces(10, hahenBlueSlots, e->x, e->y, 8.0, 8.0, 1.0, 1.0, 1.65);
    piecesAtCorners(e, hahenParts01Slots);
    startShakeAndVibration(700, 15, 3, 1.5);
    e->release();
    spawnStarBurstOnHit(e);
    fireAtShip(e, PARTING_RING_FOURTEEN);
    if (stageProgress.stageNumber == 1 && playSession.gameMode != GAME_MODE_TIME_ATTACK &&
        isMiddleEnemy02WreckOverWater(world.stage.scroll))
        splash(e);
    else
        playNumberedSoundEffect(60, 2);
}

}  // namespace

// The bounds are strict, so scroll values of exactly 1900, 4475 and 8430 do not count as water.
bool isMiddleEnemy02WreckOverWater(double scroll) { return scroll < 1900 || (scroll > 4475 && scroll < 8430); }

void destroyMiddleEnemy02(CMover* e) {
    playLargeExplosionSound();
    // Uses the layer the enemy had in life, so it has to come before drawLayer is changed to
    // BURST_LAYER below.
    spawnBigExplosion(e->x, e->y, e->drawLayer);
    spawnExplosionPieces(10, hahenBlueSlots, e->x, e->y, 8.0, 8.0, 1.0, 1.0, 1.5);
    piecesAtCorners(e, hahenSilverSlots);
    startBulletCancel(e, 30, 1, 1);
    startShakeAndVibration(700, 10, 1, 1.5);
    destroyMover(e, false);
    // Restarts the count that paces the sway, the smoke and the flares in the wreck's update.
    e->age = 0;
    e->vy = 0.5;
    e->brightness = 0;
    e->noCollision = 1;
    e->framesPerCycle = 1;
    e->onUpdate = updateMiddleEnemy02Wreck;
    e->onDraw = drawRedTint;
    e->drawLayer = BURST_LAYER;
    e->onExtraDraw = noOperationCallback;
}

void updateMiddleEnemy02Wreck(CMover* e) {
    e->stepMotion(512, 512, 512, false, true);
    e->x -= world.stage.panSpeedA;
    // Alternates with the parity of age, so the shaking cancels out over two successive ages
    // instead of shifting the wreck.
    e->x += e->age % 2 == 0 ? 2.0 : -2.0;
    e->height -= 0.5;  // sinking toward its shadow
    e->vy += 0.009999999776482582;
    // From 0, the 64th update reaches 256, the first value above BURST_HEAT; by then the height
    // has dropped by 32.
    e->brightness += 4;
    if (e->age % 5 == 0) spawnSmokePuff(BURN_LAYER, e->x, e->y - 35, 0.0, -1.0, 0.65);
    if (e->age % 6 == 0) {
        spawnWreckFlare(e, BURN_LAYER, 24, -1.0);
        spawnWreckFlare(e, BURN_LAYER, 24, -1.0);
        playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_MIDDLEENEMY01_BOM13_C]);
    }
    if (e->brightness > BURST_HEAT) burst(e);
}
