// The carrier with a deck tank: it shoots up from below the screen, brakes
// harder as it climbs, drifts toward the middle and sinks slowly back. It
// draws its mini cannons and its deck tank (or the tank's wreck mark) over
// itself. While the tank lives its own box is a single pixel and takes no
// lock-on; the flank mount points take the hits for it.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "platform/draw.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int BODY_LAYER = 5;
constexpr int EFFECT_LAYER = 17;
constexpr int BLAST_LAYER = 19;
constexpr int FLASH_BLEND = 200;
constexpr double HEIGHT = 90;
constexpr int MOUNT_LOCKS = 4;
constexpr int MOUNT_BOX = 24;
constexpr double PAN_DIVISOR = 1.25;

// The six engine flashes, as (dx, dy, angle).
struct EngineFlash {
    float dx;
    float dy;
    double angle;
};
constexpr EngineFlash engineFlashes[6] = {
    {20, 25, 2.35619449},    {-20, 25, 3.926990817}, {40, -25, 2.35619449},
    {-40, -25, 3.926990817}, {15, 15, 2.792526803},  {-15, 15, 3.490658504},
};

void drawEngineFlashes(const CMover* e) {
    setTextureFilter(1);
    setBlendMode(BLEND_ADD, FLASH_BLEND);
    const double scale = (e->age % 2 + 3) * 0.5;
    // The position is taken in single precision before the offsets go on.
    const float x = static_cast<float>(e->x);
    const float y = static_cast<float>(e->y);
    for (const EngineFlash& f : engineFlashes)
        drawImageRotated(flashSlots[1], 1, 0, x + f.dx, y + f.dy, scale, f.angle);
    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(0);
}

// A slot counts when it holds a live record still bound to this carrier:
// an empty slot is a part whose pool was full.
CMover* liveChild(CMover* e, int slot) {
    CMover* c = e->children[slot];
    if (c == nullptr || c->state != MOVER_LIVE || c->parent != e) return nullptr;
    return c;
}

}  // namespace

void spawnMiddleEnemy09(int variant, double x, double y, double vx, double vy) {
    CEnemy* e = spawnEnemyRecord(ENEMY_POOL_LARGE, LIST_FRONT, middleEnemy09MainSlots, x, y, vx, vy);
    if (e == nullptr) return;
    e->animSpeed = 1.0;
    setEnemyHitPoints(e, 3200);
    setEnemyPayment(e, 15600, 30);
    e->drawLayer = BODY_LAYER;
    e->lockCapacity = 0;
    setEnemyHitBox(e, 1, 1, 1, 1);
    e->framesPerCycle = 1;
    e->frameCount = 1;
    e->frame = 0;
    setEnemyCallbacks(e, updateMiddleEnemy09, drawMiddleEnemy09, destroyMiddleEnemy09);
    // Over the boss's sea there is nothing below for a shadow to fall on.
    if (world.screen != stage4BossSection) giveEnemyShadow(e, middleEnemy09ShadowSlots, HEIGHT, 0, 0.5, BODY_LAYER);
    spawnMiddleEnemy09Cannon(e, MIDDLE_ENEMY09_RIGHT_CANNON_SLOT, 40, -5);
    spawnMiddleEnemy09Cannon(e, MIDDLE_ENEMY09_LEFT_CANNON_SLOT, -40, -5);
    if (variant == 0)
        spawnMiddleEnemy09Tank01(e, 0, -16);
    else
        spawnMiddleEnemy09Tank02(e, 0, -16);
    spawnMountPoint(e, -50, 0, MOUNT_LOCKS, 0, 0, MOUNT_BOX, MOUNT_BOX);
    spawnMountPoint(e, 50, 0, MOUNT_LOCKS, 0, 0, MOUNT_BOX, MOUNT_BOX);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT01]);
}

void updateMiddleEnemy09(CMover* e) {
    CMover* first = e->children[MIDDLE_ENEMY09_RIGHT_CANNON_SLOT];
    if (first != nullptr) first->hitThisFrame = e->hitThisFrame;
    e->stepMotion(200, 1000, e->age < 120 ? 512 : 256, false, false);
    e->x -= world.stage.panSpeedA / PAN_DIVISOR;
    if (e->vy < 0) {
        e->vy += 0.10000000149011612;
        if (e->y < 440) {
            e->vy *= 0.9700000286102295;
            e->vx *= 0.9950000047683716;
        }
        if (e->y < 240) {
            e->vy *= 0.9900000095367432;
            e->vx *= 0.9900000095367432;
        }
    }
    if (e->vy >= 0) {
        e->vy += 0.019999999552965164;
        if (e->vy > 0.5) e->vy = 0.5;
    }
    if (e->x < 350 && e->vx < 3) e->vx += 0.05;
    if (e->x > 370 && e->vx > -3) e->vx -= 0.05;
}

void drawMiddleEnemy09(CMover* e) {
    drawEngineFlashes(e);
    drawDamageFlash(e);
    for (int slot : {MIDDLE_ENEMY09_RIGHT_CANNON_SLOT, MIDDLE_ENEMY09_LEFT_CANNON_SLOT, MIDDLE_ENEMY09_TANK_SLOT}) {
        CMover* c = liveChild(e, slot);
        if (c != nullptr) c->onDrawSecond(c);
    }
}

void destroyMiddleEnemy09(CMover* e) {
    playLargeExplosionSound();
    spawnBlastWith(4, BLAST_LAYER, blastGrowFast, e->x, e->y, 0.3);
    spawnBlastWith(4, BLAST_LAYER, blastGrowFast, e->x, e->y, 0.3);
    spawnEffectSprite(blast40Slots, 2, 0, 0, 0, e->x, e->y, -2.0, 4.0, 1.0, 1.0, EFFECT_LAYER, 16);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, e->x, e->y, 4.0, -4.0, 0.6, 1.0, EFFECT_LAYER, 48);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, e->x, e->y, 0, 0, 0.75, 2.4, EFFECT_LAYER, 48);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, e->x, e->y, -4.0, 4.0, 0.55, 1.0, EFFECT_LAYER, 48);
    spawnDebrisRing(6, EFFECT_LAYER, e->x, e->y, 0.6);
    spawnBlast(3, BLAST_LAYER, e->x, e->y, 0.6);
    spawnExplosionPieces(10, hahenBlueSlots, e->x, e->y, 8.0, 8.0, 1.0, 1.0, 1.5);
    spawnCornerPieces(e, hahenSilverSlots);
    startShakeAndVibration(700, 4, 1, 1.5);
    destroyMover(e, true);
    fireAtShip(e, PARTING_FAN_SEVEN);
}
