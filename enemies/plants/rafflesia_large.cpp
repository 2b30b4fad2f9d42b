// The large rafflesia: opens once 55 pixels into the field and fires turning
// rings of eight (a spiral in BOOST); withers below its line. Destroyed, it
// pays at once, cancels every enemy bullet into stars and stays on screen
// 90 frames, shaking and reddening, before its last burst. Its images are
// loaded when one spawns and freed in the stage-3 boss section.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/plants/plants.hpp"
#include "enemies/plants/rafflesia_steps.hpp"
#include "frontend/frontend.hpp"
#include "player/scoring/scoring.hpp"
#include "player/stars/stars.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int EFFECT_LAYER = 17;
constexpr int DYING_LAYER = 18;
constexpr int DYING_MARGIN = 200;
constexpr double OPENING_LINE = 55;
constexpr int DYING_FRAMES = 90;
constexpr double RING_SPACING = 0.785398163;
constexpr double RING_TURN = 0.20943951;
constexpr double RING_MIRROR = 0.401425728;

int witheringLine() { return playSession.gameMode == GAME_MODE_UNLIMITED ? 200 : 150; }
int witheringCut() { return playSession.gameMode == GAME_MODE_UNLIMITED ? 20000 : 17000; }

// Below its line the flower is cut to a tenth once, then bleeds 10 a frame.
void wither(CMover* e) {
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK || e->y <= witheringLine()) return;
    if (e->hp > witheringCut()) setEnemyHitPoints(e, e->hp / 10);
    else if (e->hp > RAFFLESIA_LARGE_LOWEST_HP) e->hp -= 10;
}

void fireRing(CMover* e, bool small, double centre, double speed) {
    const int* images = small ? bullet17Slots : bullet20Slots;
    fireBulletFan(images, 1, FLASH_RED, e, small ? 1 : 0, e->x, e->y + 4, centre, speed, RING_SPACING, 1.5, 1.0,
                  small ? 4 : 6, 8);
}

void fireVolley(CMover* e, double b, bool slow) {
    playRafflesiaVolleySound();
    fireRing(e, false, b - RING_TURN, slow ? 2.2 : 2.5);
    fireRing(e, false, b + RING_TURN, slow ? 2.2 : 2.5);
    fireRing(e, true, b, slow ? 1.8 : 2.0);
    fireRing(e, false, RING_MIRROR - (b + RING_TURN), slow ? 2.4 : 2.6);
    fireRing(e, false, RING_TURN - b + RING_MIRROR, slow ? 2.4 : 2.6);
    fireRing(e, true, RING_MIRROR - b, slow ? 1.9 : 2.1);
}

void fire(CMover* e) {
    if (!isAboveRafflesiaFireLine(e) || e->noCollision == 1 || enemyFireHold != 0) return;
    const bool novice = playSession.noviceFlag != 0;
    switch (playSession.gameMode) {
        case GAME_MODE_ORIGINAL:
            if (e->age % (novice ? 50 : 30) == 5) fireVolley(e, degreeToRadian(e->age / 5), novice);
            break;
        case GAME_MODE_UNLIMITED:
            if (e->age % 15 == 5) fireVolley(e, e->age * 0.25 * SINGLE_PI / 180, false);
            break;
        case GAME_MODE_BOOST:
            if (e->age % (novice ? 3 : 2) != 0) break;
            playRafflesiaVolleySound();
            fireBulletFan(bullet17Slots, 1, FLASH_RED, e, 1, e->x, e->y + 4, degreeToRadian(e->age * 8),
                          novice ? 2.8 : 3.0, 0, 1.5, 1.25, 4, 1);
            break;
        default: break;
    }
}

// Two bursts at random points of the box widened by 10, the size drawn
// after the point and one draw thrown away; then two draws pick the sounds.
void burnDying(CMover* e) {
    for (int n = 0; n < 2; ++n) {
        const int r1 = randomUpTo(e->boxLeft + e->boxRight + 20) - 10 - e->boxRight;
        const int r2 = randomUpTo(e->boxUp + e->boxDown + 20) - 10 - e->boxDown;
        const double s = (randomUpTo(-10) + 15) / 10.0;
        randomUpTo(-2);
        spawnEffectSprite(blast30Slots, 1, 0, 0, 0, e->x + r1, e->y + r2, 0, -3.0, 0.4 * s, s, DYING_LAYER, 48);
    }
    const int first = randomUpTo(-2) + 3;  // always 2: "bom13_c"
    playSoundEffectHandle(enemyBlastSound(first));
    const int second = randomUpTo(10);
    playSoundEffectHandle(enemyBlastSound(second));
}

void burstFinally(CMover* e) {
    playNumberedSoundEffect(104, 2);
    spawnExplosionSprite(e->x, e->y, e->vx, e->vy);
    spawnBlast(5, DYING_LAYER, e->x, e->y, 1.0);
    for (const double scale : {0.5, 0.3, 0.5, 0.3}) spawnBlastWith(4, DYING_LAYER, blastGrowFast, e->x, e->y, scale);
    for (int n = 0; n < 20; ++n) {
        const int size = randomUpTo(9) + 1;
        const int a = randomUpTo(30) - 15;
        const int c = randomUpTo(30) - 15;
        const int d = randomUpTo(40) - 20;
        const int f = randomUpTo(40) - 20;
        const int interval = randomUpTo(-2) + 3;
        spawnEffectSprite(bloodBlastGSlots, interval, 0, 0, 0, e->x + f, e->y + d, c, a, size / 10.0, 0, EFFECT_LAYER,
                          16);
    }
    spawnExplosionPieces(10, hahenParts01Slots, e->x, e->y, 8.0, 8.0, 1.0, 1.0, 1.5);
    const int dx[4] = {30, -30, 30, -30};
    const int dy[4] = {-30, -30, 30, 30};
    for (int k = 0; k < 4; ++k)
        spawnExplosionPieces(8, hahenRedSlots, e->x + dx[k], e->y + dy[k], 5.0, 5.0, 1.0, 1.0, 1.0);
    startShakeAndVibration(700, 15, 3, 1.5);
    // The second star burst, over a box twice as wide.
    setEnemyHitBox(e, e->boxLeft * 2, e->boxRight * 2, e->boxUp * 2, e->boxDown * 2);
    spawnStarBurstOnHit(e);
    e->release();
    releaseRafflesiaLargeImagesIfUnused(e);
    fireAtShip(e, PARTING_RING_FOURTEEN);
}

}  // namespace

void spawnRafflesiaLarge(double x, double y) {
    const int hp = playSession.gameMode == GAME_MODE_UNLIMITED ? 180000 : 125000;
    if (spawnRafflesia(rafflesiaLooks[RAFFLESIA_LARGE], hp, x, y) == nullptr) return;
    // Refused when the game is over or the images are the group loaded last.
    if (loadStageAssetGroup(RAFFLESIA_LARGE_GROUP) == 0) asyncLoadLimit = 256;
}

void releaseRafflesiaLargeImagesIfUnused(const CMover* leaving) {
    if (world.screen != stage3BossSection) return;
    // No play value reads these images' sizes (the flower's box is set by
    // hand), so they may stay while another large flower still shows them.
    for (const CEnemy& other : world.largeEnemyPool)
        if (&other != leaving && other.state == MOVER_LIVE && other.images == baseLSlots) return;
    releaseHandleArray(baseLSlots, RAFFLESIA_OPEN_FRAME + 1);
}

void updateRafflesiaLarge(CMover* e) {
    const RafflesiaLook& look = rafflesiaLooks[RAFFLESIA_LARGE];
    stepRafflesia(e);
    // Released by its margins: the rest of the update still runs, as made.
    if (e->state != MOVER_LIVE) releaseRafflesiaLargeImagesIfUnused(e);
    if (e->y < OPENING_LINE) return;
    wither(e);
    if (openRafflesia(e, look)) return;
    fire(e);
}

void destroyRafflesiaLarge(CMover* e) {
    playLargeExplosionSound();
    spawnBigExplosion(e->x, e->y, e->drawLayer);
    spawnBlast(5, EFFECT_LAYER, e->x, e->y, 1.0);
    spawnBlastWith(4, EFFECT_LAYER, blastGrowFast, e->x, e->y, 0.3);
    spawnBlastWith(4, EFFECT_LAYER, blastGrowFast, e->x, e->y, 0.3);
    spawnExplosionPieces(10, hahenBlueSlots, e->x, e->y, 8.0, 8.0, 1.0, 1.0, 1.5);
    const int dx[4] = {30, -30, 30, -30};
    const int dy[4] = {-30, -30, 30, 30};
    for (int k = 0; k < 4; ++k)
        spawnExplosionPieces(8, hahenSilverSlots, e->x + dx[k], e->y + dy[k], 5.0, 5.0, 1.0, 1.0, 1.0);
    startBulletCancel(e, 1, 1, 2);
    startShakeAndVibration(700, 10, 3, 1.5);
    // Paid now; the record stays for the dying sequence.
    destroyMover(e, false);
    e->age = 0;
    e->brightness = 0;
    e->vx *= 0.2;
    e->vy = 0.5;
    e->noCollision = 1;
    e->framesPerCycle = 1;
    e->onUpdate = updateRafflesiaLargeDying;
    e->onDraw = drawRedTint;
}

void updateRafflesiaLargeDying(CMover* e) {
    e->stepMotion(DYING_MARGIN, DYING_MARGIN, DYING_MARGIN, false, false);
    e->x += e->age % 2 == 0 ? 2.0 : -2.0;
    e->brightness += 3;
    if (e->age < 60 && e->age % 6 == 0) burnDying(e);
    if (e->age > DYING_FRAMES) burstFinally(e);
}
