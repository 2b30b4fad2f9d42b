// The stage-4 mid-boss's hull: the spawn with everything it carries, the
// drift of both phases, the hull fans and escort flyers of the first, the
// core streams of the second and the escape.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/framework/framework.hpp"
#include "bosses/stage4mid/stage4mid.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "stages/stages.hpp"

namespace {

// Builds the hull with its gauge, lock points, shell and turrets, then drives it until it leaves.
// The update moves the hull first and then branches on its frame index: one side drifts, fires
// hull fans and calls escorts, the other drifts lower down and fires streams from the core. The
// drift functions only change velocity, so their effect shows at the next motion step, while the
// firing functions work from age and hit points. One threshold ties the phase marker, lock points
// and most turrets together. Past the escape age the update replaces itself with the escape, which
// hands the stage back to normal play.
constexpr double HULL_ANGLE = 1.570796327;
constexpr double HULL_TURN_RATE = 0.034906585;
constexpr double HULL_SCALE = 1.25;
constexpr int HULL_LAYER = 5;
// The hull's frame doubles as the phase flag: any other value sends the update into the second
// phase.
constexpr int FIRST_PHASE_FRAME = 1;
constexpr int HULL_SOUND = 4;  // "enemy/middleEnemy02/bosu27.wav"
constexpr int MECHA_PERIOD = 140;
constexpr int FLYER_LAYER = 9;
// Equal to HULL_ANGLE in value but used as a step, the spacing between the core's four streams.
constexpr double QUARTER_TURN_ANGLE = 1.570796327;

struct Offset {
    double dx, dy;
};

void playMechaSound() { playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MIDDLEBOSS02_MECHA01]); }

bool novice() { return playSession.noviceFlag != 0; }

// The array lengths must fit the slot ranges: six spider cannons B from slot 7 end at 12, just
// below the lasers' 13. The lasers get no threshold because they have hit points of their own.
void spawnTurrets(CMover* hull, int threshold) {
    static const Offset SPIDER_A[2] = {{20, 99}, {-20, 99}};
    static const Offset MINI[4] = {{64, 48}, {-66, 48}, {64, 153}, {-66, 153}};
    static const Offset SPIDER_B[6] = {{26, -132}, {-26, -132}, {25, -75}, {-25, -75}, {17, 36}, {-17, 36}};
    static const Offset LASER[2] = {{57, -234}, {-57, -234}};
    for (int i = 0; i < 2; ++i)
        spawnStage4MidBossSpiderCannonA(hull, STAGE4_MID_SPIDER_A_FIRST_SLOT + i, SPIDER_A[i].dx, SPIDER_A[i].dy,
                                        threshold);
    for (int i = 0; i < 4; ++i)
        spawnStage4MidBossMiniCannon(hull, STAGE4_MID_MINI_CANNON_FIRST_SLOT + i, MINI[i].dx, MINI[i].dy, threshold);
    for (int i = 0; i < 6; ++i)
        spawnStage4MidBossSpiderCannonB(hull, STAGE4_MID_SPIDER_B_FIRST_SLOT + i, SPIDER_B[i].dx, SPIDER_B[i].dy,
                                        threshold);
    for (int i = 0; i < 2; ++i)
        spawnStage4MidBossLaserCannon(hull, STAGE4_MID_LASER_FIRST_SLOT + i, LASER[i].dx, LASER[i].dy);
}

// --- The first phase ---

// Side to side on the far side from the ship, up and down between the
// lines y 60 and 405.
void driftWithShell(CMover* h) {
    const CMyShip* ship = targetShip();
    // Ship to the right: the hull is pushed back into x 260 to 340 and coasts inside it. The other
    // branch mirrors this about x 360, with 380 to 460. Speed limits are tested before adding, so
    // they can be passed by one step.
    if (h->x < ship->x) {
        if (h->x < 260 && h->vx < 0.6) h->vx += 0.015;
        if (h->x > 340 && h->vx > -0.8) h->vx -= 0.022;
    } else {
        if (h->x > 460 && h->vx > -0.6) h->vx -= 0.015;
        if (h->x < 380 && h->vx < 0.8) h->vx += 0.022;
    }
    // Beyond either line the hull is steered back. Between them its vertical speed grows 0.24
    // percent a frame up to 1.5, about 260 frames from 0.8; a speed of zero would stay zero.
    if (h->y > 405) {
        steerTowardPoint(h, 360, 0, 0.8, 0.02);
    } else if (h->y < 60) {
        steerTowardPoint(h, ship->x, ship->y, 0.8, 0.005);
    } else if (h->vy < 1.5 && h->vy > -1.5) {
        h->vy *= 1.0024;
    }
}

// One ring of the modes without spin. Count times spacing makes a full circle in the three sets
// below: 15 x 24, 20 x 18 and 10 x 36 degrees.
struct HullVolley {
    const int* images;
    int count;
    double spacing;
    double speed;
    double scale;
};

void fireHullVolley(CMover* h, double y) {
    // A random turn in whole degrees, so the gaps of one ring do not line up with those of the
    // next.
    const double centre = degreeToRadian(randomUpTo(18));
    // This mode ignores the y passed in and fires both fans from 95 above the hull's centre.
    if (playSession.gameMode == GAME_MODE_UNLIMITED) {
        // Two spinning fans, half a spacing apart, from the front mount.
        const double spacing = degreeToRadian(18);
        fireBulletFanEx(bullet18Slots, 1, FLASH_RED, h, spinEnemyBullet, 1, h->x, h->y - 95, centre, 2.0, spacing, 1.5,
                        0.9, 0.0, 0.0, 4, 20);
        fireBulletFanEx(bullet18Slots, 1, FLASH_RED, h, spinEnemyBullet, 1, h->x, h->y - 95, centre + degreeToRadian(9),
                        1.0, spacing, 1.5, 0.65, 0.0, 0.0, 4, 20);
        return;
    }
    static const HullVolley BOOST = {bullet11BSlots, 15, degreeToRadian(24), 1.0, 1.0};
    static const HullVolley ORIGINAL = {bullet10RSlots, 20, degreeToRadian(18), 1.0, 0.65};
    static const HullVolley ORIGINAL_NOVICE = {bullet10RSlots, 10, degreeToRadian(36), 0.8, 0.65};
    const HullVolley& v = playSession.gameMode == GAME_MODE_BOOST ? BOOST : (novice() ? ORIGINAL_NOVICE : ORIGINAL);
    fireBulletFan(v.images, 1, FLASH_RED, h, 0, h->x, y, centre, v.speed, v.spacing, 1.5, v.scale, 4, v.count);
}

// Two volleys per interval, from the front mount and then the rear one.
void fireHullFans(CMover* h) {
    const int mode = playSession.gameMode;
    // The age test also keeps the interval function from being asked about ages before its start.
    if (h->age <= STAGE4_MID_BOSS_FANS_START_AGE || mode == GAME_MODE_TIME_ATTACK) return;
    const int interval = stage4MidBossFanInterval(h->age);
    // Taken from the total age, not from the last volley, so the beat shifts when the interval
    // shrinks: age 1299 gives 1299 % 180 = 39, age 1300 gives 1300 % 179 = 47. The first volley
    // falls at age 1260.
    const int u = h->age % interval;
    if (u != 0 && u != interval / 2) return;
    playEnemySoundEffect(HULL_SOUND, 2);
    fireHullVolley(h, u == 0 || mode == GAME_MODE_UNLIMITED ? h->y - 95 : h->y - 37);
}

// Flyers from above while the hull is high, drones from the side away from
// the ship while it is low.
void spawnEscorts(CMover* h) {
    if (h->age >= STAGE4_MID_BOSS_FLYERS_END_AGE) return;
    if (h->y < 90 && h->age % 10 == 0) {
        // Drawn in tenths and scaled down: a draw of -10 gives 6.0. The speed is drawn before the
        // position.
        const double v = (70 + randomUpTo(-25)) / 10.0;
        // Every tenth frame brings one flyer, in turn to the left part (300 plus the draw) and the
        // right part (420 plus the draw).
        if (h->age % 20 == 0) {
            const int r = randomUpTo(-120);
            spawnZakoFly01(300 + r, -60, 0.0, v);
        } else {
            const int r = randomUpTo(120);
            spawnZakoFly01(420 + r, -60, 0.0, v);
        }
    }
    if (h->y > 240 && h->y < 380 && h->age % 15 == 0) {
        const int a = 20 + randomUpTo(-10);
        const bool fromLeft = h->x < targetShip()->x;
        int b = 0;
        // Both cases send the drone inward: positive x speed from the left edge, negative from the
        // right. The draws run b after a and before c.
        if (fromLeft) b = 70 + randomUpTo(-20);
        else b = randomUpTo(20) - 70;
        const int c = 300 + randomUpTo(-290);
        spawnZako04(FLYER_LAYER, fromLeft ? 110 : 610, c, b / 10.0, a / 10.0);
    }
}

// --- The second phase ---

void driftBare(CMover* h) {
    // Pulls toward the middle of the field with a dead zone of 30 pixels: between x 330 and 390
    // the sideways speed is left alone.
    const double d = 360 - h->x;
    if (d > 30 && h->vx < 0.8) h->vx += 0.03;
    if (d < -30 && h->vx > -0.8) h->vx -= 0.03;
    // The bare hull keeps to a narrower band, y 270 to 380, with gentler steering; inside it the
    // vertical speed creeps up to 1.0.
    if (h->y > 380) {
        steerTowardPoint(h, 360, 0, 0.6, 0.01);
    } else if (h->y < 270) {
        steerTowardPoint(h, 360, 480, 0.6, 0.01);
    } else if (h->vy < 1.0 && h->vy > -1.0) {
        h->vy *= 1.001;
    }
}

// The hit points below which the core fires, by game mode.
int streamCeiling(int mode) {
    // The hit points left at the phase change already lie at or below these: 60000 in BOOST, 50000
    // in ORIGINAL and 75000 in UNLIMITED. The 0 for other modes keeps the core silent.
    switch (mode) {
        case GAME_MODE_BOOST: return 60000;
        case GAME_MODE_ORIGINAL: return 75000;
        case GAME_MODE_UNLIMITED: return 100000;
        default: return 0;
    }
}

// Four fans a quarter turn apart about the base angle, from the core.
void fireStreams(CMover* h, const int* images, int count, double spacing, double speed, double scale) {
    for (int i = 0; i < 4; ++i)
        fireBulletFan(images, 1, FLASH_RED, h, 0, h->x, h->y - 280, h->angle + i * QUARTER_TURN_ANGLE, speed, spacing,
                      1.5, scale, 4, count);
}

void fireCore(CMover* h) {
    const int mode = playSession.gameMode;
    if (h->hp >= streamCeiling(mode)) return;
    const int age = h->age;
    // Each 30-frame burst turns the base angle on and freezes its width, so damage taken during a
    // burst widens only the next one.
    if (age % 30 == 0) {
        const int turn = 40 + randomUpTo(-36);
        h->angle += degreeToRadian(turn);
        h->angularSpeed = stage4MidBossStreamWidth(h->hp);
    }
    // If the field still holds the spawn's turn rate of 0.0349 it truncates to 0, and no stream
    // starts until a multiple of 30 has set a width.
    const int w = static_cast<int>(h->angularSpeed);
    const int t = age % 30;
    const bool slower = novice() && (mode == GAME_MODE_ORIGINAL || mode == GAME_MODE_BOOST);
    // With a shot every third frame, 30 gives nine a burst (t = 3 to 27), 18 gives five and 24
    // gives seven. t = 0 is left out, being the frame of the turn.
    const int length = !slower ? 30 : mode == GAME_MODE_ORIGINAL ? 18 : 24;
    if (age % 3 == 0 && w > 0 && t > 0 && t < length) {
        playEnemySoundEffect(HULL_SOUND, 2);
        // Later shots of a burst are faster and close up on earlier ones: 1.75 to 7.75 normally,
        // 1.5 to 3.5 for ORIGINAL novices.
        const double speed = slower ? 1 + t / 6.0 : 1 + t * 0.25;
        if (mode == GAME_MODE_ORIGINAL) {
            fireStreams(h, bullet43Slots, w, degreeToRadian(slower ? 2 : 3), speed, 0.9);
        } else if (mode == GAME_MODE_UNLIMITED) {
            fireStreams(h, bullet11YSlots, w, degreeToRadian(2), speed, 0.9);
            fireBulletFan(bullet11BSlots, 1, FLASH_RED, h, 0, h->x, h->y - 280, h->angle, speed, degreeToRadian(90),
                          1.5, 0.9, 4, 4);
        } else if (mode == GAME_MODE_BOOST) {
            // One bullet per direction here; the width only decides whether the stream fires at
            // all.
            fireStreams(h, bullet45Slots, 1, 0, speed, 1.1);
        }
    }
    // Separate from the burst and its width: every 20 frames four speeds in four directions,
    // sixteen bullets that draw out into columns as they fly.
    if (mode == GAME_MODE_BOOST && !novice() && age % 20 == 0) {
        for (double speed : {4.0, 3.75, 3.5, 3.25})
            fireBulletFan(bullet09RSlots, 1, FLASH_RED, h, 0, h->x, h->y - 280, h->angle, speed, degreeToRadian(90),
                          1.5, 0.9, 6, 4);
    }
}

}  // namespace

int stage4MidBossHitPoints(int gameMode) {
    switch (gameMode) {
        case GAME_MODE_BOOST: return 120000;
        case GAME_MODE_ORIGINAL: return 175000;
        case GAME_MODE_UNLIMITED: return 200000;
        default: return 0;
    }
}

// Damage taken, not hit points left: ORIGINAL breaks after 125000 of its 175000, with 50000
// remaining.
int stage4MidBossPhaseThreshold(int gameMode) { return gameMode == GAME_MODE_BOOST ? 60000 : 125000; }

int stage4MidBossFanInterval(int age) {
    // At age 2250, k is 20 and the interval 160, or 220 for ORIGINAL novices. The floors of 60 and
    // 120 are reached at k = 120, age 7250, one frame below the step before.
    const int k = (age - STAGE4_MID_BOSS_FANS_START_AGE) / 50;
    if (playSession.gameMode == GAME_MODE_ORIGINAL && novice()) return k < 120 ? 240 - k : 120;
    return k < 120 ? 180 - k : 60;
}

int stage4MidBossStreamWidth(int hitPoints) {
    // Integer division makes steps of 20000: ORIGINAL at 50000 gives 4 - 2 = 2, and below 20000
    // the full 4. High hit points can give 0 or less, which fireCore treats as no stream.
    return (playSession.gameMode == GAME_MODE_UNLIMITED ? 6 : 4) - hitPoints / 20000;
}

void loadStage4MidBossAfterGroup() {
    // The limit is only kept, so it may follow the load.
    if (loadStageAssetGroup(STAGE4_MID_BOSS_AFTER_GROUP) != ASSET_GROUP_REFUSED) asyncLoadLimit = 256;
}

bool spawnStage4MidBoss(double x, double y, double vx, double vy) {
    CEnemy* h = allocateFromPool(true, world, world.largeEnemyPool);
    if (h == nullptr) return false;
    const int mode = playSession.gameMode;
    // Handed to the marker, the lock points and the part-pool turrets alike; different values
    // would let them go at different moments.
    const int threshold = stage4MidBossPhaseThreshold(mode);
    initMover(h, bigSlots, x, y, vx, vy, HULL_ANGLE, HULL_TURN_RATE, HULL_SCALE);
    h->frame = FIRST_PHASE_FRAME;
    h->framesPerCycle = 1;
    h->frameCount = 1;
    h->animSpeed = 1.0;
    h->drawLayer = HULL_LAYER;
    setEnemyHitPoints(h, stage4MidBossHitPoints(mode));
    setEnemyPayment(h, STAGE4_MID_BOSS_SCORE, 100);
    // The hull takes no locks itself; the five points spawned below do.
    h->lockCapacity = 0;
    setEnemyHitBox(h, 54, 54, 144, 164);
    setEnemyCallbacks(h, updateStage4MidBoss, drawStage4MidBoss, stage4MidBossDestroyed);

    spawnBossGauge(h);
    if (mode != GAME_MODE_TIME_ATTACK) spawnPhaseMarker(h, threshold, markerToStage4MidBossPhase2);
    // The lock points go once the shell has broken.
    static const Offset LOCKS[5] = {{0, -105}, {0, -45}, {0, 18}, {0, 80}, {0, -210}};
    for (int i = 0; i < 5; ++i)
        spawnOrbitingMountPoint(h, static_cast<int>(LOCKS[i].dx), static_cast<int>(LOCKS[i].dy), i < 4 ? 8 : 64, 0, 1,
                                100, threshold);
    spawnStage4MidBossArmour(h);
    spawnTurrets(h, threshold);
    playMechaSound();
    world.stage.phase = PHASE_MIDBOSS;
    return true;
}

void spawnPendingStage4MidBoss(StageContext& stage) {
    if (stage.bossSpawnRetry != 0 && spawnStage4MidBoss(360, -256, 0.0, 2.0)) stage.bossSpawnRetry = 0;
}

void updateStage4MidBoss(CMover* h) {
    h->stepMotion(512, 1000, 512, false, false);
    // Shifts the hull by half the stage's pan speed on top of its own velocity.
    h->x -= world.stage.panSpeedA * 0.5;
    if (h->age % MECHA_PERIOD == 0) playMechaSound();
    if (h->frame == FIRST_PHASE_FRAME) {
        driftWithShell(h);
        fireHullFans(h);
        spawnEscorts(h);
    } else {
        driftBare(h);
        fireCore(h);
    }
    // Counts in either phase. The current update has already drifted and fired; the escape takes
    // over from the next one, and the hull can no longer be hit.
    if (h->age > STAGE4_MID_BOSS_ESCAPE_AGE) {
        h->onUpdate = stage4MidBossEscape;
        h->noCollision = 1;
    }
}

void stage4MidBossEscape(CMover* h) {
    // The target lies far below the line where the hull is dropped, so it is still heading down
    // when it crosses y 880.
    steerTowardPoint(h, 360, 1840, 1.5, 0.01);
    h->stepMotion(2056, 2056, 2056, false, true);
    if (h->y <= STAGE4_MID_BOSS_GONE_Y) return;
    // Gone unpaid: no wreck; the stage goes on to its boss.
    h->release();
    // Until this point the stage still counts as being in the mid-boss fight, through the whole
    // flight out.
    world.stage.phase = PHASE_PLAY;
    releaseStage4MidBossImages();
    loadStage4MidBossAfterGroup();
    spawnMusicCue(STAGE4_MID_BOSS_MUSIC_CUE);
}
