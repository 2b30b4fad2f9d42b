// ZakoFly03 comes in on the velocity it is given and brakes once it is on
// the screen; its cannon, a record of its own, turns toward the ship and
// fires. When the braking has nearly stopped it, it turns back and steers
// for the upper corner it drew at random. Its body's 32 frames run the other
// way round from the cannon's, so the body steps toward the mirrored heading.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/flyers/flyers.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "stages/stages.hpp"

namespace {

// Flies a body and a cannon as two linked records. The body steers, brakes and later picks its
// exit; the cannon hangs on it through children and parent, aims by itself and does the firing in
// flight, and the body draws it. Those shots take their direction from the cannon's frame, not
// from its exact angle, so they leave along the barrel as drawn. The body can live without a
// cannon, which is why it looks it up through liveCannonOf.
constexpr int FLYER_MARGIN = 128;
constexpr int FLYER_LAYER = 18;
constexpr int SHADOW_LAYER = 17;
constexpr int CANNON_SLOT = 0;
constexpr double PI_SINGLE = 3.1415927410125732;
constexpr double TWO_PI_SINGLE = 6.2831854820251465;
constexpr double BRAKING_BELOW_Y = -60;
constexpr double BRAKING = 0.96;
constexpr double TURN_BACK_BELOW_VY = 0.1;
constexpr double EXIT_SPEED = 6.0;
constexpr double EXIT_STEERING = 0.04;
constexpr double EXIT_RIGHT_X = 700;
constexpr double EXIT_LEFT_X = 20;
constexpr double CANNON_MUZZLE_DROP = 46;
constexpr double FACING_UP = 4.71238911151886;
constexpr double FLARE_SPREAD = 0.052359878;
constexpr double FLARE_OFFSET_SCALE = 0.8;
constexpr int FLARE_BLEND = 200;
constexpr int SE051 = 51;
// The exit side kept in pattern once it has turned back.
constexpr int EXIT_NONE = 0;
constexpr int EXIT_RIGHT = 1;

int directionOf(const CMover* m) { return m->frame & 31; }

// Adds or removes one turn only, so the input must lie within a turn of the range. Results of
// atan2 do: -pi / 2, which is up, becomes 3 pi / 2.
double headingInTurn(double h) {
    if (h < 0) return h + TWO_PI_SINGLE;
    if (h >= TWO_PI_SINGLE) return h - TWO_PI_SINGLE;
    return h;
}

// One frame step toward heading h, through the mirrored angle; the angle is
// left at h again.
void stepBodyToward(CMover* f, double h) {
    // Right, 0, becomes pi and left, pi, becomes 0, while down, pi / 2, maps to itself. The same
    // subtraction afterwards undoes the mirroring.
    f->angle = PI_SINGLE - headingInTurn(h);
    stepDirectionFrame(f);
    f->angle = PI_SINGLE - f->angle;
}

CMover* liveCannonOf(const CMover* f) {
    CMover* c = f->children[CANNON_SLOT];
    // The slot is null when the part pool was full, and it may still name a cannon that has been
    // destroyed, so the state is tested too.
    return c != nullptr && c->state == MOVER_LIVE ? c : nullptr;
}

void fireByMode(CMover* c) {
    if (!isOnFireLine(c)) return;
    const int d = directionOf(c);
    const double mx = c->x + 2 * turretMuzzleOffsetX[d];
    const double my = c->y + CANNON_MUZZLE_DROP + 2 * turretMuzzleOffsetY[d];
    const bool novice = playSession.noviceFlag != 0;
    const int degrees = directionFrameDegrees[d];
    switch (playSession.gameMode) {
        case GAME_MODE_BOOST:
            if (c->age % 80 == 0)
                fireBulletDeg(degrees, bullet68Slots, 1, FLASH_RED, c, mx, my, novice ? 2.4 : 3.0, 1.5, 0.8, 4);
            break;
        case GAME_MODE_ORIGINAL:
        case GAME_MODE_TIME_ATTACK:
            // Novice rules double the wait, 80 frames against 40, and slow the shot from 4.0 to
            // 2.8.
            if (c->age % (novice ? 80 : 40) == 0) {
                spawnEnemyBulletDeg(bullet68Slots, 2, mx, my, novice ? 2.8 : 4.0, 0.625, degrees, 4);
                spawnMuzzleFlashDeg(degrees, FLASH_RED, c, mx, my, 1.5);
            }
            break;
        case GAME_MODE_UNLIMITED:
            // Novice rules make no difference here: a volley goes out every 10 frames, opened by
            // 0.052359878 radians, which is 3 degrees.
            if (c->age % 10 == 0)
                fireBulletFan(bullet44Slots, 1, FLASH_RED, c, 0, mx, my, directionToAngle(d), 4.0, 0.052359878, 1.0,
                              0.5, 4, 3);
            break;
    }
}

void drawFlares(CMover* f) {
    const int d = directionOf(f);
    const double base = FACING_UP - directionAngles[(d + 8) % 32];
    double s = (0.5 * std::fabs(f->vx) + std::fabs(f->vy)) / 3 * ((f->age % 3) + 1) / 3;
    if (s > 1.5) s = 1.5;
    const double angles[3] = {base + FLARE_SPREAD, base - FLARE_SPREAD, base};
    setTextureFilter(1);
    setBlendMode(BLEND_ADD, FLARE_BLEND);
    for (int k = 0; k < 3; ++k) {
        // The shared offsets shrink by the same 0.8 as the body's scale, so the flares stay in
        // place on the smaller image.
        const double x = roundToNearest(f->x + FLARE_OFFSET_SCALE * zakoFly03FlareX[k][d]);
        const double y = roundToNearest(f->y + FLARE_OFFSET_SCALE * zakoFly03FlareY[k][d]);
        drawImageRotatedFlipFirst(0, flashSlots[FLASH_BLUE], 1, x, y, s, angles[k]);
    }
    setBlendMode(BLEND_NORMAL, 255);
    // Leaves the filter at 0, not at the caller's value; drawZakoFly03 restores that.
    setTextureFilter(0);
}

void drawBody(CMover* f) {
    setTextureFilter(0);
    drawDamageFlash(f);
}

}  // namespace

void spawnZakoFly03(double x, double y, double vx, double vy) {
    CEnemy* f = spawnEnemyRecord(ENEMY_POOL_SMALL, LIST_BACK, zakoFly03BaseSlots, x, y, vx, vy);
    if (f == nullptr) return;
    f->scale = 0.8;
    setEnemyHitPoints(f, 30);
    f->drawLayer = FLYER_LAYER;
    setEnemyPayment(f, 410, 1);
    f->frame = 16;
    f->speed = 0;
    setEnemyHitBox(f, 20, 20, 20, 20);
    f->animSpeed = randomUpTo(1) + 1;
    f->framesPerCycle = 1;
    f->frameCount = 32;
    setEnemyCallbacks(f, updateZakoFly03, drawZakoFly03, destroyZakoFly03);
    // Comes after the hit points and the layer, because the cannon copies maxHp and takes the
    // layer one lower, 17.
    spawnZakoFly03Cannon(f);
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK || stageProgress.stageNumber == 5) {
        giveEnemyShadow(f, zakoFly03ShadowSlots, 50, 1, 0.6, SHADOW_LAYER);
    } else {
        // Height 0 keeps the glow at the flyer's own position, whereas the 50 above puts the
        // shadow 50 to the right and 100 down.
        f->shadowFrame = 5;  // a glow under the flyer
        giveEnemyShadow(f, itemLightSlots, 0, 0, 0.6, SHADOW_LAYER);
    }
}

void spawnZakoFly03Cannon(CMover* flyer) {
    CEnemy* c = spawnEnemyRecord(ENEMY_POOL_PART, LIST_BACK, zakoFly03CannonSlots, flyer->x, flyer->y, 0, 0);
    if (c == nullptr) return;
    c->shakeWithScreen = 1;
    // These two fields hold the part's offset from its parent, here 1 right and 6 up.
    c->frictionY = -6;  // frictionX keeps its start value 1
    setEnemyHitPoints(c, flyer->maxHp);
    c->killScore = 0;
    c->frame = 16;
    c->animSpeed = 1.0;
    c->framesPerCycle = 1;
    c->frameCount = 32;
    c->drawLayer = flyer->drawLayer - 1;
    flyer->children[CANNON_SLOT] = c;
    c->parent = flyer;
    c->onUpdate = updateZakoFly03Cannon;
    c->onHit = destroyZakoFly03Cannon;
}

void updateZakoFly03(CMover* f) {
    stepBodyToward(f, std::atan2(f->vy, f->vx));
    f->stepMotion(FLYER_MARGIN, FLYER_MARGIN, FLYER_MARGIN, false, false);
    f->x -= world.stage.panSpeedA;
    if (f->y > BRAKING_BELOW_Y) {
        // Braking applies on the way out as well, before the steering. From vy 3.0 it takes 84
        // updates to fall under 0.1.
        f->vy = f->vy * BRAKING;
        if (f->vy > 0 && f->vy < TURN_BACK_BELOW_VY) {
            // vy is above 0 here, so the reversed value is below 0 and the exit branch starts in
            // this same update.
            f->vy = -f->vy;
            f->pattern = randomUpTo(1) + 1;
        }
    }
    // Moving up without an exit side (only an upward spawn) keeps its velocity.
    if (f->vy < 0 && f->pattern != EXIT_NONE) {
        const double tx = f->pattern == EXIT_RIGHT ? EXIT_RIGHT_X : EXIT_LEFT_X;
        steerTowardPoint(f, tx, 0, EXIT_SPEED, EXIT_STEERING);
        // A second frame step in the same update, now toward the exit point rather than along the
        // velocity.
        stepBodyToward(f, std::atan2(0 - f->y, tx - f->x));
    }
}

void updateZakoFly03Cannon(CMover* c) {
    // Position first, then angle, frame and shot, so that the aim starts from where the cannon now
    // is and the shot uses the frame just stepped.
    followParentPart(c);
    turnTowardShip(c);
    stepDirectionFrame(c);
    fireByMode(c);
}

void drawZakoFly03(CMover* f) {
    const int filter = getTextureFilter();
    // Drawn first, so the body and the flares cover it.
    if (CMover* c = liveCannonOf(f)) drawDamageFlash(c);
    const int d = directionOf(f);
    if (d >= 9 && d <= 24) {
        drawFlares(f);
        drawBody(f);
    } else {
        drawBody(f);
        drawFlares(f);
    }
    setTextureFilter(filter);
}

void destroyZakoFly03(CMover* f) {
    destroyMover(f, true);
    spawnEffectSprite(blast39Slots, 3, 0, 0, 28, f->x, f->y - 28, f->vx, f->vy, 0.75, 1.25, f->drawLayer, 8);
    playNumberedSoundEffect(SE051, 2);
    spawnExplosionPiecesUniform(3, hahenSilverSlots, f->x, f->y, 6.0, 1.0, 1.0, 1.0);
    spawnExplosionPiecesUniform(3, hahenParts01Slots, f->x, f->y, 6.0, 1.0, 1.0, 1.0);
    fireAtShip(f, PARTING_AIMED);
}

void destroyZakoFly03Cannon(CMover* c) {
    destroyMover(c, true);
    const CMover* flyer = c->parent;
    // The blast drifts with the flyer, since the cannon itself was spawned with velocity 0. The
    // parent must be set, as spawnZakoFly03Cannon does.
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, c->x, c->y, flyer->vx, flyer->vy, 0.4, 1.0, SHADOW_LAYER, 48);
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK01_BOM23]);
    spawnExplosionPiecesUniform(3, hahenSilverSlots, c->x, c->y, 6.0, 1.0, 1.0, 0.75);
}
