// The descending craft: it drops into the field, brakes and climbs away
// again, an aiming laser-cannon turret on its top. The craft itself cannot
// be locked on; a mount point takes the lock-ons for it.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/middle/gunship_glow.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"

namespace {

constexpr int BODY_LAYER = 17;
constexpr int TURRET_SLOT = 0;
constexpr int TURRET_SOUND = 4;
constexpr int MOUNT_LOCKS = 64;
constexpr int MOUNT_BOX = 24;
// Stretches the mini cannon's muzzle table for this turret: an offset of 10 becomes 15.
constexpr double TURRET_MUZZLE_FACTOR = 1.5;

struct Offset {
    double x;
    double y;
};

struct Fan {
    int count;
    double speed;
    double spacing;
};

struct Volley {
    // Must not be 0, as the turret's age is divided by it.
    int period;  // fires when the age is a multiple
    const int* images;
    double scale;
    const Fan* fans;
    int fanCount;
};

// Picks the volley by mode and novice flag alone; unlike a timed choice it does not look at the
// age, so the caller has to test the period. Null means the turret never fires, as in TIME ATTACK.
const Volley* turretVolley() {
    // Speeds 4.0, 3.7 and 3.4 with a pair 5 degrees apart in the middle, so the four bullets
    // spread into a diamond on the way.
    static const Fan boostArcade[] = {{1, 4.0, 0.0}, {2, 3.7, 0.087266463}, {1, 3.4, 0.0}};
    static const Fan boostNovice[] = {{2, 3.3, 0.06981317}, {1, 3.1, 0.0}};
    static const Fan originalArcade[] = {{1, 7.0, 0.0}};
    static const Fan originalNovice[] = {{1, 4.0, 0.0}};
    // Five bullets 20 degrees apart, a fan 80 degrees wide.
    static const Fan unlimited[] = {{5, 8.0, 0.34906585}};
    // The order matters: turretVolley picks by index, arcade before novice for BOOST and ORIGINAL,
    // then the one UNLIMITED entry.
    static const Volley volleys[] = {
        {25, bullet76Slots, 0.8, boostArcade, 3},      {50, bullet76Slots, 0.8, boostNovice, 2},
        {15, bullet10RSlots, 1.0, originalArcade, 1}, {30, bullet10RSlots, 1.0, originalNovice, 1},
        {15, bullet59Slots, 0.9, unlimited, 1},
    };
    const bool novice = playSession.noviceFlag != 0;
    switch (playSession.gameMode) {
        case GAME_MODE_BOOST: return &volleys[novice ? 1 : 0];
        case GAME_MODE_ORIGINAL: return &volleys[novice ? 3 : 2];
        case GAME_MODE_UNLIMITED: return &volleys[4];
        case GAME_MODE_TIME_ATTACK: return nullptr;
    }
    return nullptr;
}

// One direction index gives both the muzzle and the angle, so the bullets leave along the barrel
// as it points now, even while it is still turning toward the ship.
void fireVolley(CMover* t, const Volley& v) {
    const int d = turretDirection(t);
    const double mx = t->x + TURRET_MUZZLE_FACTOR * miniCannonMuzzleX[d];
    const double my = t->y + TURRET_MUZZLE_FACTOR * miniCannonMuzzleY[d];
    const double angle = directionToAngle(d);
    playEnemySoundEffect(TURRET_SOUND, 2);
    for (int k = 0; k < v.fanCount; ++k) {
        const Fan& f = v.fans[k];
        fireBulletFan(v.images, 1, FLASH_RED, t, 0, mx, my, angle, f.speed, f.spacing, 1.5, v.scale, 4, f.count);
    }
}

}  // namespace

// Sets up the craft, then its turret and its mount point at the same offset, 20 above the centre,
// so lock-ons are taken where the turret sits. Both need the craft's record, so nothing is spawned
// when that is null.
void spawnMiddleEnemy14(double x, double y, double vx, double vy) {
    CEnemy* e = spawnEnemyRecord(ENEMY_POOL_MIDDLE, LIST_BACK, middleEnemy14MainSlots, x, y, vx, vy);
    if (e == nullptr) return;
    e->scale = 0.7;
    setEnemyHitPoints(e, playSession.noviceFlag != 0 ? 1500 : 1800);
    e->height = 70.0;
    e->drawLayer = BODY_LAYER;
    setEnemyPayment(e, 5000, 10);
    e->lockCapacity = 0;  // its mount point takes the lock-ons
    setEnemyHitBox(e, 65, 65, 15, 35);
    e->framesPerCycle = 1;
    e->frameCount = 1;
    setEnemyCallbacks(e, moveMiddleEnemy14, drawMiddleEnemy14, destroyMiddleEnemy14);
    giveEnemyShadow(e, middleEnemy14ShadowSlots, e->height, 0, 0.5, BODY_LAYER);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT01]);
    spawnMiddleEnemy14Turret(e, 0, -20);
    spawnMountPoint(e, 0, -20, MOUNT_LOCKS, 1, 0, MOUNT_BOX, MOUNT_BOX);
    e->onExtraDraw = drawMoverOverlayPass;
}

void spawnMiddleEnemy14Turret(CMover* parent, double dx, double dy) {
    CEnemy* t = spawnEnemyRecord(ENEMY_POOL_PART, LIST_BACK, laserCannon01Slots, parent->x + dx, parent->y + dy, 0, 0);
    if (t == nullptr) return;
    // Kept as it always was: the turret's hit points are the craft's x at
    // this moment. It shares the craft's damage, blinks red when that is
    // low, does nothing when it reaches 0 and goes only with the craft.
    setEnemyHitPoints(t, static_cast<int>(parent->x));
    // Puts the turret in the child slot that drawMiddleEnemy14 reads, and stores the offset
    // followParentPart works from.
    attachPart(t, {parent, dx, dy, TURRET_SLOT});
    setEnemyPayment(t, 0, 0);
    t->framesPerCycle = 1;
    t->frameCount = 32;
    t->frame = 16;
    t->onUpdate = updateMiddleEnemy14Turret;
    t->onDrawSecond = drawDamageFlash;
    t->scale = 0.9;
}

// The velocity is changed after the step, so each change shows a frame later. A descent loses 2.5%
// a frame: from vy 4 it takes about 146 frames to fall below 0.1. From then on 0.15 is taken off
// every frame with no limit, and the craft leaves upward.
void moveMiddleEnemy14(CMover* e) {
    e->stepMotion(200, 200, 200, false, true);
    e->x -= world.stage.panSpeedA;  // only the ships' pan moves it
    if (e->vy > 0) e->vy *= 0.975;
    // Once braked it climbs away, faster every frame.
    if (e->vy < 0.1) e->vy -= 0.15;
    if (playSession.gameMode != GAME_MODE_TIME_ATTACK) return;
    e->vx *= 0.97;
    // TIME ATTACK mostly does without the climb. Twenty frames of both brakes bring a vy of 4 to
    // about 1.3; after that 0.05 a frame against the 2.5% loss draws vy toward 2.0, where the two
    // cancel, so the craft keeps descending. Only a vy already below 0.1 goes on climbing, at a
    // net 0.1 a frame.
    if (e->age < 20)
        e->vy *= 0.97;
    else
        e->vy += 0.05;
}

// The flames and the glow belong to the first pass only; in a redraw pass just the body and the
// turret are drawn. The filter is reset between the two, so the glow does not use the flames'
// setting.
void drawMiddleEnemy14(CMover* e) {
    if (bossRedrawPass == 0) drawGunshipFlames(e);
    setTextureFilter(0);
    if (bossRedrawPass == 0) drawGunshipGlow(e);
    drawDamageFlash(e);
    CMover* t = e->children[TURRET_SLOT];
    // The slot may be empty or its record reused, so the child has to be live and still name this
    // craft as its parent. Drawn last, the turret lies on top of the body.
    if (t != nullptr && t->state == MOVER_LIVE && t->parent == e) drawDamageFlash(t);
}

// The craft leaves no wreck. destroyMover comes first, yet everything after it still reads the
// position and vy from the record, so the record has to keep them until this returns.
void destroyMiddleEnemy14(CMover* e) {
    destroyMover(e, true);
    playNumberedSoundEffect(56, 2);
    struct Sprite {
        Offset at;
        double vx, vy;
        double scale, size;
        int step;
    };
    // Built on each call because the centre blast takes the craft's current vy; the side blasts
    // use fixed velocities, mirrored left and right so that they fly apart.
    const Sprite sprites[5] = {{{55, -5}, 2, 4, 0.6, 1.0, 1},
                               {{-55, -5}, -2, 4, 0.6, 1.0, 1},
                               {{0, -5}, 0, e->vy, 0.7, 2.0, 2},
                               {{60, -10}, 1, -1, 0.55, 1.0, 1},
                               {{-60, -10}, -1, -1, 0.55, 1.0, 1}};
    for (const Sprite& s : sprites)
        spawnEffectSprite(blast30Slots, s.step, 0, 0, 0, e->x + s.at.x, e->y + s.at.y, s.vx, s.vy, s.scale, s.size,
                          BODY_LAYER, 48);
    spawnBlast(3, BODY_LAYER, e->x, e->y, 1.5);
    spawnBlastWith(4, BODY_LAYER, blastGrowFast, e->x, e->y, 0.15);
    spawnBlastWith(4, BODY_LAYER, blastGrowFast, e->x, e->y, 0.2);
    spawnExplosionPieces(10, hahenSilverSlots, e->x, e->y, 8.0, 8.0, 1.0, 1.0, 1.5);
    spawnCornerPieces(e, hahenGreenSlots);
    fireAtShip(e, PARTING_AROUND_EIGHT);
}

// Follows the craft before turning, so that the aim and the checks below use this frame's
// position. Following and aiming go on even while the turret may not fire.
void updateMiddleEnemy14Turret(CMover* t) {
    followParentPart(t);
    turnTowardShip(t);
    stepDirectionFrame(t);
    // With y at 0 or above the top edge the turret is silent, so a craft that has climbed out of
    // the field does not shoot from there.
    if (!isOnFireLine(t) || t->noCollision == 1 || t->y <= 0) return;
    t->pattern += 1;
    // Released with the spent craft, after this frame's volley.
    if (t->parent->hp <= 0) t->release();
    const Volley* v = turretVolley();
    // Beats are multiples of the turret's age, so one that passes while fire is held is skipped:
    // at period 25, a turret allowed to fire from age 30 starts at 50.
    if (v != nullptr && t->age % v->period == 0) fireVolley(t, *v);
}
