// The cloud bank and the storm of stage 4: the field drifting sideways, the
// smoke behind the ships, the exit above the clouds with its new views and
// the enemy pools emptied, the waves of middle enemies 10 and 09; then the
// storm: drones and the armoured carriers, the frame counter restarted, the
// sweep back, the grey cloud layers and the rain, until the pan comes to
// rest and the mid-boss section takes over.
#include "stages/stage4/stage4.hpp"

#include <algorithm>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/cancel/cancel.hpp"
#include "enemies/enemies.hpp"
#include "platform/loading.hpp"
#include "player/ship/ship.hpp"
#include "stages/stage4/stage4_shared.hpp"
#include "stages/stages.hpp"

using namespace stage4;

namespace {

constexpr int E = STAGE4_CLOUD_EXIT_FRAME;
constexpr int VIEW_GROUP = 104;
constexpr int GAUGE_SCREEN_GROUP = 10;
constexpr int OVERLAY_LAYER = 22;
constexpr double PAN_RAMP = 0.006;

void playRumble() { playSoundEffectHandle(soundEffectSlots[SE_DIRECT_GORO03]); }

// The field's sideways drift through the bank, by frame.
void rampPanSpeed(StageContext& s) {
    const int f = s.frame;
    double& v = s.panSpeedA;
    if (f < 1525) v -= PAN_RAMP;
    else if (f < 1750) v += PAN_RAMP;
    else if (f < 2050) v = 0;
    else if (f < 2275) v += PAN_RAMP;
    else if (f < 2500) return;
    else if (f < 2725) v -= PAN_RAMP;
    else if (f < 3025) v = 0;
    else if (f < 3250) v -= PAN_RAMP;
}

// Above the clouds at E + 255: the moon and the mountains, seven cloud
// layers fading in, the bank's layers gone and every enemy with them.
void viewAboveTheClouds(StageContext& s) {
    const double A = s.panOffsetA;
    spawnStage4ViewLayer(playSession.gameMode == GAME_MODE_UNLIMITED ? viewBGMoonULSlots : viewBGMoonSlots, 15, 280, 10,
                         0, 0, 0.0);
    spawnStage4ViewLayer(viewBGMountainSlots, 16, 265, 50, 0, 0, 0.01);
    struct Layer {
        const int* images;
        int layer;
        double factor, offset, y;
    };
    const Layer LAYERS[7] = {
        {scrollCloud01Slots, 16, 1.4, 870, 0}, {scrollCloud01Slots, 6, 1.0, 640, 0},
        {scrollCloud02Slots, 4, 0.4, 650, 0},  {scrollCloud03Slots, 2, 0.16, 488, 0},
        {scrollCloud03Slots, 2, 0.16, 438, -240}, {scrollCloud04Slots, 1, 0.02, 348, 0},
        {scrollCloud04Slots, 1, 0.02, 308, 0},
    };
    for (const Layer& l : LAYERS)
        spawnStage4BackgroundLayer(l.images, l.layer, 0, -15, l.factor * A + l.offset, l.y, 0, 0, l.factor);
    // Kept as the stage does it: no layer of the bank has this scale, so
    // this releases nothing, and the bank's layers go with the storm.
    for (CMover& r : world.backgroundPool)
        if (r.state == MOVER_LIVE && r.scale == 1.2) r.release();
    clearPool(world.smallEnemyPool);
    clearPool(world.enemyPartPool);
    clearPool(world.largeEnemyPool);
    clearPool(world.attachedPartPool);
    clearPool(world.middleEnemyPool);
    clearPool(world.bossPool);
    startBulletCancel(&world.ship1, 10, 0, 1);
}

// The ships drift right out of the bank, banking and trailing smoke; with
// one player the same ship twice.
void sweepOutOfTheBank(const StageContext& s) {
    const int f = s.frame;
    sweepShips([&](CMyShip* ship) {
        if (f < E + 520) {
            if (ship->x < 460) ship->x += 0.1;
            ship->x = std::min(ship->x, 550.0);
            ship->moveCounterH += 2;
            if (ship->x < 4140 - f && f % 2 == 0) spawnShipSmoke(ship, OVERLAY_LAYER, std::min(3655 - f, 164), 15, -30);
        }
        if (f == E + 100 || f == E + 150 || f == E + 250) playRumble();
        if (f == E + 150) {
            // Out of reach until the storm.
            ship->shipHit = noShipOperation;
            startBulletCancel(ship, 200, 0, 1);
        }
    });
}

void quickshot(double x, double y, double vx, int frame) { spawnMiddleEnemy10(x, y, vx, 0, frame); }

void flyerFromAbove(int vBase, int vBound) {
    const int vy = vBase + randomUpTo(vBound);
    const int x = 180 + randomUpTo(360);
    spawnZakoFly01(x, -60, 0, vy / 10.0);
}

void cloudSpawns(StageContext& s) {
    const int f = s.frame;
    if (f == 1310) spawnMiddleEnemy09(0, 130, 736, 4, -20);
    if (f == 1480) spawnMiddleEnemy09(0, 590, 736, -4, -20);
    if (f == 1650) spawnMiddleEnemy09(1, 130, 736, 4, -20);
    if (f == 1810) spawnMiddleEnemy09(1, 590, 736, -4, -20);
    if (f == 1370) spawnMiddleEnemy01(1, 360, -200, 0, 7);
    if (f == 1540) spawnMiddleEnemy01(1, 480, -200, 0, 8);
    if (f == 1710) spawnMiddleEnemy01(1, 250, -200, 0, 7);
    if (f >= 1311 && f <= 1974 && !anyBossAlive() && f % 5 == 0) flyerFromAbove(60, -20);
    if (f == 2000) quickshot(806, 40, -20, 31);
    if (f == 2025) quickshot(806, 140, -19, 24);
    if (f >= 2002 && f <= 2209 && !anyBossAlive()) {
        // The phase word marks the side the next pair comes from.
        if (s.phase == PHASE_PLAY) {
            quickshot(-86, 40, 14, 31);
            quickshot(-86, 130, 17, 18);
            s.phase = static_cast<StagePhase>(1);
        } else {
            quickshot(806, 55, -17, 18);
            quickshot(806, 145, -14, 18);
            s.phase = PHASE_PLAY;
        }
    }
    if (f >= 2001 && f <= 2399 && !anyBossAlive() && f % 3 == 0) flyerFromAbove(80, -30);
    if (f == 2400) {
        s.phase = PHASE_PLAY;
        quickshot(-86, 30, 13, 31);
    }
    if (f == 2420) {
        quickshot(-86, 130, 16, 24);
        quickshot(-86, 230, 19, 16);
    }
    if (f >= 2401 && f <= 2699 && !anyBossAlive()) {
        if (f % 3 == 0) flyerFromAbove(80, -30);
        if (f % 10 == 5) {
            const int speed = 70 + randomUpTo(-20);
            const int x = 160 + randomUpTo(400);
            spawnZako05(x, -60, speed / 10.0);
        }
    }
    if (f == 2720) quickshot(-86, 20, 17, 31);
    if (f == 2730) quickshot(806, 100, -16, 24);
    if (f == 2740) quickshot(-86, 180, 17, 16);
    if (f == 2750) quickshot(806, 260, -18, 16);
    if (f >= 2761 && f <= 2949 && !anyBossAlive()) {
        quickshot(806, 30, -16, 24);
        quickshot(-86, 110, 17, 31);
        quickshot(806, 190, -16, 24);
        quickshot(-86, 270, 17, 31);
    }
    if (f == 3000) spawnMiddleEnemy09(0, 590, 736, -4, -18);
    if (f == 3020) spawnMiddleEnemy09(0, 130, 736, 4, -19);
    if (f >= 3061 && f <= 3399 && f % 6 == 0) flyerFromAbove(70, -25);
    if (f == 3210) spawnMiddleEnemy09(1, 590, 736, -4, -20);
    if (f == 3230) spawnMiddleEnemy09(1, 130, 736, 4, -18);
    if (f == 3840) quickshot(-86, 30, 15, 31);
    if (f == 3870) quickshot(-86, 170, 19, 31);
    if (f == 3900) quickshot(-86, 100, 13, 26);
    if (f == 3930) quickshot(-86, 240, 14, 31);
    if (f >= 3931 && f <= 4049 && !anyBossAlive()) {
        quickshot(-86, 30, 15, 24);
        quickshot(-86, 170, 19, 26);
        quickshot(-86, 100, 13, 31);
        quickshot(-86, 240, 14, 15);
    }
}

// --- The storm ---
// A drone from beyond the drifting left edge, its draws vy, vx, then y.
void stormDrone(int layer, double x, int yBase, int yBound) {
    const int vy = 20 + randomUpTo(-10);
    const int vx = 100 + randomUpTo(-40);
    const int y = yBase + randomUpTo(yBound);
    spawnZako04(layer, x, y, vx / 10.0, vy / 10.0);
}

void stormBeforeTheRestart(StageContext& s) {
    const int f = s.frame;
    const double A = s.panOffsetA;
    if (f >= 4101 && f <= 4499 && f % 8 == 0) stormDrone(3, A + 1660, 200, -200);
    if (f >= 4201 && f <= 4599 && f % 12 == 5) stormDrone(5, A + 1560, 250, -250);
    if (f >= 4301 && f <= 4699 && f % 16 == 4) stormDrone(7, A + 1500, 300, -300);
    if (f == 4640) {
        spawnMiddleEnemy08(-86, 64, 13, 1);
        s.phase = PHASE_MIDBOSS;
    }
    if (f >= 4641 && f <= E + 2479 && !anyBossAlive()) spawnMiddleEnemy08(-86, 164, 15, -0.5);
    // The carrier always leaves at the bottom in the end, so this comes.
    if (f > E + 2480 && !anyBossAlive()) {
        s.phase = static_cast<StagePhase>(1);
        s.frame = 0;
    }
}

// Frame 250 of the storm: the views and the bank's layers go, the moon
// turns into the storm's view, and eleven grey cloud layers fade in.
void intoTheStorm(StageContext& s) {
    releaseStage4ViewImages();
    for (CMover& r : world.backgroundPool) {
        if (r.state != MOVER_LIVE) continue;
        const int* im = r.images;
        if ((im == scrollCloud01Slots && r.drawLayer != OVERLAY_LAYER) || im == scrollCloud02Slots ||
            im == scrollCloud03Slots || im == scrollCloud04Slots || im == viewBGMountainSlots) {
            r.release();
        } else if (im == viewBGMoonSlots || im == viewBGMoonULSlots) {
            r.images = viewBGCloudSlots;
            r.x -= 98;
            r.boxLeft = 256;
            r.boxRight = 256;
            r.boxUp = 24;
            r.boxDown = 24;
            r.speed = 0.005;
            r.frictionX = 1.0;
            r.frictionY = 10.0;
            r.scale = 1.0;
        }
    }
    const double X = s.panOffsetA + s.panOffsetB;
    struct Layer {
        const int* images;
        int layer;
        unsigned char flip;
        double factor, offset, y;
    };
    const Layer LAYERS[11] = {
        {scrollGrayCloud01Slots, 6, 0, 1.0, -1149, 0},  {scrollGrayCloud02Slots, 4, 0, 0.4, -122, 0},
        {scrollGrayCloud03Slots, 2, 0, 0.16, 153, 0},   {scrollGrayCloud03Slots, 2, 0, 0.16, 93, 0},
        {scrollGrayCloud04Slots, 1, 0, 0.02, 265, 0},   {scrollGrayCloud04Slots, 1, 0, 0.02, 230, 180},
        {scrollGrayCloud01Slots, 6, 1, 1.0, 160, 100},  {scrollGrayCloud02Slots, 4, 1, 0.4, 310, 100},
        {scrollGrayCloud03Slots, 2, 1, 0.16, 327, 100}, {scrollGrayCloud03Slots, 2, 1, 0.16, 387, 100},
        {scrollGrayCloud04Slots, 1, 1, 0.02, 375, 100},
    };
    for (const Layer& l : LAYERS)
        spawnStage4BackgroundLayer(l.images, l.layer, l.flip, -15, l.factor * X + l.offset, l.y, 0, 0, l.factor);
}

void stormAfterTheRestart(StageContext& s) {
    const int f = s.frame;
    if (f < 250) s.panSpeedA += 0.02;
    if (f == 150 || f == 250) playRumble();
    if (f >= 151 && f <= 399) {
        sweepShips([&](CMyShip* ship) {
            ship->moveCounterH -= 2;
            if (ship->x > 360) ship->x -= 0.1;
            ship->x = std::max(ship->x, 170.0);
            if (f % 2 == 0 && (ship->x < 360 || f > 250))
                spawnShipSmoke(ship, OVERLAY_LAYER, std::min(f - 142, 250), 20, -40);
        });
    }
    if (f == 250) intoTheStorm(s);
    if (f > 245) {
        // The overlay cloud fades out.
        for (CMover& r : world.backgroundPool)
            if (r.state == MOVER_LIVE && r.drawLayer == OVERLAY_LAYER) r.alpha = std::clamp(r.alpha + 3, 0, 255);
    }
    if (f > 250) {
        emitStreakSprites();
        if (f >= 371) s.panSpeedA *= 0.99;
        if (s.panSpeedA < 0.1) {
            s.panSpeedA = 0;
            s.panOffsetA = 0;
            releaseBackgroundsOnLayer(OVERLAY_LAYER);
            world.screen = stage4MidBossSection;
            s.frame = 0;
        }
    }
    if (f == 330) {
        s.phase = PHASE_MIDBOSS;
        // Holds the mid-boss back while it lives.
        spawnMiddleEnemy11();
        asyncLoadLimit = 256;
        setAsyncLoading(1);
        loadScreenAssetGroup(GAUGE_SCREEN_GROUP);
    }
}

}  // namespace

void stage4CloudSection(StageContext& s) {
    const int f = s.frame;
    if (f < E - 100) emitFallingSpriteShower(s);
    if (f < E) {
        if (f % 2 == 0) spawnShipSmoke(&world.ship1, 6, std::min(2055 - f, 164), 15, -30);
        rampPanSpeed(s);
        if (f == 1555) releaseBackgroundsShowing(viewBGZenhanSlots);
    }
    if (f == E) {
        spawnStage4BackgroundLayer(scrollCloud01Slots, OVERLAY_LAYER, 0, -1, 1.4 * s.panOffsetA + 750, 0, 0, 0, 1.4);
        loadStage4Group(VIEW_GROUP);
    }
    if (f > E) {
        if (f < E + 580) s.scrollSpeed += 0.02;
        s.panSpeedA -= 0.0071;
        sweepOutOfTheBank(s);
        if (f == E + 255) viewAboveTheClouds(s);
    }
    cloudSpawns(s);
    if (f > E + 265) {
        s.panSpeedA += 0.0142;
        if (s.panSpeedA > 0) {
            s.panSpeedA = 0;
            world.screen = stage4StormSection;
            sweepShips([](CMyShip* ship) {
                if (ship->shipDraw != drawBlinkingShip) ship->shipHit = hitPlayerShip;
            });
        }
    }
}

void stage4StormSection(StageContext& s) {
    if (s.frame < 1000) stormAfterTheRestart(s);
    else stormBeforeTheRestart(s);
}
