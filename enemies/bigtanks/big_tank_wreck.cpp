// A destroyed hull stays where it is as a wreck: paid at once, untouchable,
// glowing hotter every frame while small explosions go off on it, until it
// bursts, leaves a scorch mark and is released.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "player/stars/stars.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int WRECK_LAYER = 17;
constexpr int BURST_HEAT = 255;

void piecesAtCorners(const CMover* h, const int* images, double scale) {
    const int dx[4] = {30, -30, 30, -30};
    const int dy[4] = {-30, -30, 30, 30};
    for (int k = 0; k < 4; ++k)
        spawnExplosionPieces(8, images, h->x + dx[k], h->y + dy[k], 5.0, 5.0, 1.0, 1.0, scale);
}

// Picks the decal and may change the caller's layer: a stage 5 hull on layer 7 leaves its mark on
// layer 5. TIME ATTACK is tested first, so there the layer stays unchanged even in stage 5.
const int* scorchMark(int& layer) {
    if (stageProgress.stageNumber == 2 || playSession.gameMode == GAME_MODE_TIME_ATTACK) return breakMarkSt02L2Slots;
    if (stageProgress.stageNumber == 5) {
        if (layer == 7) layer = 5;
        return breakMarkSt05LSlots;
    }
    return breakMarkSt01LSlots;
}

// Ends the wreck: effects first, then the ground mark, the release and the parting bullets.
void burst(CMover* h) {
    const BigTankLook& look = bigTankLookOf(h);
    playNumberedSoundEffect(60, 2);
    spawnDebrisRing(8, WRECK_LAYER, h->x, h->y, 0.8);
    for (int i = 0; i < BIG_TANK_BURST_POINTS; ++i) {
        const BigTankPoint p = look.burst[i];
        const bool large = i == 2;
        double fall = 0.0;
        // The central blast moves down at the stage's scroll speed, so it keeps pace with the
        // ground.
        if (large)
            fall = world.stage.scrollSpeed;
        else if (look.fastFallingSides && i < 2)
            fall = 2.0;
        spawnEffectSprite(blast30Slots, large ? 2 : 1, 0, 0, 0, h->x + p.x, h->y + p.y, 0, fall, large ? 1.0 : 0.6,
                          large ? 4.0 : 1.0, WRECK_LAYER, 48);
    }
    spawnBlast(5, WRECK_LAYER, h->x, h->y, 1.0);
    for (double scale : {0.5, 0.3, 0.5, 0.3}) spawnBlastWith(4, WRECK_LAYER, blastGrowFast, h->x, h->y, scale);
    spawnWreckBurstSprites(h);
    spawnExplosionPieces(10, hahenParts01Slots, h->x, h->y, 8.0, 8.0, 1.0, 1.0, 1.25);
    piecesAtCorners(h, hahenGreenSlots, 1.5);
    // A copy, so that scorchMark can change the layer without altering the hull's own.
    int layer = h->drawLayer;
    const int* mark = scorchMark(layer);
    spawnMarkDecal(mark, 0, layer, h->x, h->y + 5, 1.0);
    startShakeAndVibration(700, 15, 5, 1.5);
    // The two calls below still take h, so the release must leave the fields they read in place.
    h->release();
    spawnStarBurstOnHit(h);
    fireAtShip(h, PARTING_RING_FOURTEEN);
}

}  // namespace

void spawnWreckFlare(const CMover* w, int layer, int frames, double rise) {
    const int px = randomUpTo(w->boxLeft + w->boxRight + 20) - (w->boxRight + 10);
    const int py = randomUpTo(w->boxUp + w->boxDown + 20) - (w->boxDown + 10);
    const int size = randomUpTo(-10);
    // Maps the draw to a size: -10 gives 0.5 and 0 gives 1.5.
    const double s = (size + 15) / 10.0;
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, w->x + px, w->y + py, 0, rise, 0.4 * s, s, layer, frames);
    spawnBlast(3, layer, w->x + px, w->y + py, 1.0);
}

void spawnWreckBurstSprites(const CMover* w) {
    for (int i = 0; i < 20; ++i) {
        // Adding 1 keeps the size above zero; a draw of 0 gives a final scale of 0.1.
        const int a = randomUpTo(9) + 1;
        const int vx = randomUpTo(30) - 15;
        const int vy = randomUpTo(30) - 15;
        const int dy = randomUpTo(40) - 20;
        const int dx = randomUpTo(40) - 20;
        spawnEffectSprite(blast30Slots, 1, 0, 0, 0, w->x + dx, w->y + dy, vx, vy, 0.4 * a / 10, a / 10.0, WRECK_LAYER,
                          48);
    }
}

// Turns the live hull into its own wreck in the same record, by swapping the update and draw
// callbacks. The record is not released until burst runs.
void destroyBigTank(CMover* h) {
    playLargeExplosionSound();
    spawnBigExplosion(h->x, h->y, h->drawLayer);
    spawnExplosionPieces(10, hahenSilverSlots, h->x, h->y, 8.0, 8.0, 1.0, 1.0, 1.0);
    piecesAtCorners(h, hahenGreenSlots, 1.0);
    startBulletCancel(h, 30, 1, 1);
    startShakeAndVibration(700, 10, 2, 1.5);
    destroyMover(h, false);
    h->onUpdate = updateBigTankWreck;
    h->onDraw = drawRedTint;
    h->noCollision = 1;
    // The wreck's wobble, smoke and flares are timed from age, so restarting it gives each wreck
    // the same schedule.
    h->age = 0;
    h->vx *= 0.1;
    h->vy *= 0.1;
    h->brightness = 0;
    if (stageProgress.stageNumber == 1) {
        largeTankKillCount += 1;
        // Testing for equality makes the unlock call happen once, on the sixth kill, and not again
        // on a seventh.
        if (largeTankKillCount == BIG_TANK_ACHIEVEMENT_KILLS) unlockAchievement(&achievementRecords[ACH_STAGE01_QUICKSHOT]);
    }
}

void updateBigTankWreck(CMover* h) {
    h->stepMotion(200, 200, 200, true, false);
    // Alternating 2 right and 2 left shakes the wreck without moving it over two frames.
    h->x += h->age % 2 == 0 ? 2.0 : -2.0;
    // From 0, update 85 reaches exactly 255, which is not yet past the limit; update 86 reaches
    // 258 and bursts.
    h->brightness += 3;
    if (h->age % 5 == 0) spawnSmokePuff(WRECK_LAYER, h->x, h->y - 35, 0.0, -1.0, 0.65);
    if (h->age % 6 == 0) {
        spawnWreckFlare(h, WRECK_LAYER, 48, -3.0);
        spawnWreckFlare(h, WRECK_LAYER, 48, -3.0);
        playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK02_BOM19_A]);
    }
    // Must stay last, because burst releases the record.
    if (h->brightness > BURST_HEAT) burst(h);
}
