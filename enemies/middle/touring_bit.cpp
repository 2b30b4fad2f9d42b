// The touring bit: it rises from the bottom edge like the warship,
// untouchable until high on the screen, then tours six points of a
// 600-frame cycle aiming at the ship and firing by game mode.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/middle/bit_steps.hpp"
#include "frontend/frontend.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int RISE_LAYER = 1;
constexpr int TOUR_LAYER = 17;
constexpr int RISE_FRAMES = 80;  // pattern counts the frames lived
constexpr int RING_BULLETS = 24;
constexpr double RING_STEP = 0.261799388;

struct Leg {
    int end;  // of the cycle position
    double x, y;
    double speed;
    double step;
};

void tour(CMover* b) {
    static const Leg legs[] = {{90, 320, 50, 2.0, 0.05},   {180, 460, 140, 2.0, 0.04}, {270, 260, 60, 2.0, 0.03},
                               {360, 460, 140, 2.0, 0.05}, {450, 240, 100, 3.0, 0.04}, {600, 400, 140, 2.0, 0.03}};
    const int p = b->age % 600;
    for (const Leg& leg : legs) {
        if (p >= leg.end && &leg != &legs[5]) continue;
        steerTowardPoint(b, leg.x, leg.y, leg.speed, leg.step);
        break;
    }
}

void fire(CMover* b) {
    static const BitFan boost[] = {{bullet09BSlots, 1, 2.8, 0.0, 1.0}};
    static const BitFan original[] = {{bullet41Slots, 1, 3.0, 0.0, 1.2}};
    static const BitFan unlimited[] = {
        {bullet41Slots, 1, 3.0, 0.0, 1.2}, {bullet41Slots, 1, 3.5, 0.0, 1.2}, {bullet41Slots, 1, 4.0, 0.0, 1.2}};
    const int age = b->age;
    switch (playSession.gameMode) {
        case GAME_MODE_BOOST:
            if (age % 60 == 0) fireBitVolley(b, boost, 1);
            return;
        case GAME_MODE_ORIGINAL:
            if (age % (playSession.noviceFlag != 0 ? 90 : 30) == 0) fireBitVolley(b, original, 1);
            return;
        case GAME_MODE_UNLIMITED:
            if (age % 20 == 0) fireBitVolley(b, unlimited, 3);
            return;
        case GAME_MODE_TIME_ATTACK: return;
    }
}

}  // namespace

void spawnBit(double x, double y, double vx, double vy) {
    CEnemy* b = spawnEnemyRecord(ENEMY_POOL_BOSS, LIST_BACK, bitSlots, x, y, vx, vy);
    if (b == nullptr) return;
    b->animSpeed = 2.0;
    setEnemyHitPoints(b, 4000);
    b->drawLayer = RISE_LAYER;
    b->noCollision = 1;
    b->killScore = 5000;
    b->lockCapacity = 64;
    setEnemyHitBox(b, 16, 16, 16, 16);
    b->framesPerCycle = 4;
    b->frameCount = 128;
    b->frame = 0;
    b->angularSpeed = 0.052359878;
    b->angle = 4.712388981;
    setEnemyCallbacks(b, updateBit, drawMine, destroyBit);
    b->speed = 0.0;
    b->frictionX = 0.0;
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT01]);
}

void updateBit(CMover* b) {
    if (b->pattern < RISE_FRAMES) {
        if (std::abs(b->vx) > 1.0) b->vx *= 0.97;
        if (b->y > 240) {
            b->vy *= 0.98;
        } else {
            b->vy += 0.2;
            if (b->y < 190) b->noCollision = 0;
            b->drawLayer = TOUR_LAYER;
        }
    } else {
        tour(b);
        fire(b);
    }
    // It hurries off sideways once the boss section's scroll has stopped.
    if (world.screen == stage5ExtraBossSection) b->vx *= 1.04;
    turnTowardShip(b);
    stepDirectionFrame(b);
    b->pattern += 1;
    b->stepMotion(256, 256, 256, false, true);
}

void destroyBit(CMover* b) {
    playNumberedSoundEffect(56, 2);
    creditBitKill();
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, b->x, b->y + 10, 0, b->vy, 0.7, 2.4, TOUR_LAYER, 48);
    spawnBitBlasts(b);
    destroyMover(b, true);
    scatterBitPieces(b);
    if (playSession.gameMode != GAME_MODE_UNLIMITED) return;
    // The ring's angle a step past the ship's direction, as the mines' rings take it.
    const double start = angleToShip(b->x, b->y) + RING_STEP;
    fireBulletFan(bullet10RSlots, 2, FLASH_RED, b, 0, b->x, b->y, start, 1.5, RING_STEP, 1.0, 0.5, 4, RING_BULLETS);
}
