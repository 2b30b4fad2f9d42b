// The gunship's bits: armoured orbs on a circle about it whose radius
// pulses and whose turn quickens every frame, each aiming and firing on its
// own. A bit shot down takes a tenth of the gunship's hit points with it.
#include <algorithm>
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "enemies/enemies.hpp"
#include "enemies/middle/bit_steps.hpp"
#include "frontend/frontend.hpp"

namespace {

constexpr int ABOVE_LAYER = 17;  // while above the gunship, drawn beneath it
constexpr int BELOW_LAYER = 18;
constexpr int FIRST_VOLLEY_AGE = 120;  // ORIGINAL and UNLIMITED
constexpr double MAX_RADIUS_FACTOR = 0.5;
constexpr double PERIOD_CUT = 6.0;

// The bit keeps its gunship's serial, to tell the gunship from a later
// occupant of its record.
int& gunshipSerial(CMover* bit) { return bit->workA; }

// Null once the gunship's record holds another enemy.
CMover* gunshipOf(CMover* bit) {
    CMover* p = bit->parent;
    if (p == nullptr || p->serial != gunshipSerial(bit)) return nullptr;
    return p;
}

// The place on the circle, 45 degrees apart.
int circleSlot(const CMover* bit) { return bit->serial % MIDDLE_ENEMY13_BITS; }

struct Volley {
    const BitFan* fans;
    int count;
};

const Volley* orbitVolley(const CMover* b) {
    static const BitFan boost[] = {{bullet09RSlots, 2, 3.6, 0.034906585, 0.8},
                                   {bullet09RSlots, 2, 3.8, 0.017453293, 1.0},
                                   {bullet09RSlots, 1, 4.0, 0.0, 1.2}};
    static const BitFan originalArcade[] = {{bullet69Slots, 1, 5.4, 0.0, 0.75}};
    static const BitFan originalNovice[] = {{bullet69Slots, 1, 3.0, 0.0, 0.75}};
    static const BitFan unlimited[] = {{bullet41Slots, 2, 2.6, 0.034906585, 0.8},
                                       {bullet41Slots, 2, 2.8, 0.017453293, 0.8},
                                       {bullet41Slots, 1, 3.0, 0.0, 0.8}};
    static const Volley volleys[] = {{boost, 3}, {originalArcade, 1}, {originalNovice, 1}, {unlimited, 3}};
    const bool novice = playSession.noviceFlag != 0;
    const int age = b->age;
    const int cycle = age % 120;
    const bool late = age >= FIRST_VOLLEY_AGE && age % 10 == 0;
    switch (playSession.gameMode) {
        case GAME_MODE_BOOST:
            // By serial, so the bits take turns through the 40-frame cycle.
            if (novice) return age % 60 == 0 ? &volleys[0] : nullptr;
            return age % 40 == b->serial % 10 ? &volleys[0] : nullptr;
        case GAME_MODE_ORIGINAL: {
            if (!late) return nullptr;
            if (novice) return cycle > 0 && cycle < 40 ? &volleys[2] : nullptr;
            // A 70-frame window of each 120, later by two frames a slot.
            const int k = circleSlot(b);
            return cycle > 2 * k && cycle < 2 * k + 70 ? &volleys[1] : nullptr;
        }
        case GAME_MODE_UNLIMITED: return late ? &volleys[3] : nullptr;
        case GAME_MODE_TIME_ATTACK: return nullptr;
    }
    return nullptr;
}

}  // namespace

void spawnMiddleEnemy13Bit(CMover* parent, int slot) {
    CEnemy* b = spawnEnemyRecord(ENEMY_POOL_SMALL, LIST_BACK, bitSlots, parent->x, parent->y, 0, 0);
    if (b == nullptr) return;
    b->animSpeed = 2.0;
    setEnemyHitPoints(b, 3000);
    setEnemyHitBox(b, 16, 16, 16, 16);
    b->drawLayer = BELOW_LAYER;
    b->killScore = 2000;
    b->lockCapacity = 64;
    b->framesPerCycle = 4;
    b->frameCount = 128;
    b->frame = 0;
    b->angularSpeed = 0.052359878;  // the turning step toward the ship
    b->angle = 4.712388981;
    setEnemyCallbacks(b, orbitMiddleEnemy13Bit, drawMine, destroyMiddleEnemy13Bit);
    attachPart(b, {parent, 0.0, 0.0, slot});
    b->speed = 0.0;      // the orbit's angular rate
    b->frictionX = 0.0;  // the radius factor
    gunshipSerial(b) = parent->serial;
}

void orbitMiddleEnemy13Bit(CMover* b) {
    turnTowardShip(b);
    stepDirectionFrame(b);
    b->stepMotion(256, 256, 256, false, true);
    const CMover* p = gunshipOf(b);
    if (p == nullptr) {
        b->release();
        return;
    }
    // Spent gunship: gone, but this frame's orbit and volley still come.
    if (p->hp <= 0) b->release();
    b->speed += 0.001;
    b->frictionX = std::min(b->frictionX + b->speed, MAX_RADIUS_FACTOR);
    const int growth = b->age < 140 ? b->age / 2 : 70;
    const int r = static_cast<int>(waveValue(b->age + 255, 1) * b->frictionX) + growth;
    const int k = circleSlot(b);
    const double theta = (b->age * b->speed * SINGLE_PI + 45 * k * SINGLE_PI) / 180;
    b->x = p->x + r * std::cos(theta);
    b->y = p->y + r * std::sin(theta);
    b->drawLayer = b->y < p->y ? ABOVE_LAYER : BELOW_LAYER;
    const Volley* v = orbitVolley(b);
    if (v != nullptr) fireBitVolley(b, v->fans, v->count);
}

void destroyMiddleEnemy13Bit(CMover* b) {
    playNumberedSoundEffect(56, 2);
    creditBitKill();
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, b->x, b->y, b->vx / 8, b->vy / 8, 0.8, 2.0, ABOVE_LAYER, 48);
    spawnBitBlasts(b);
    CMover* p = gunshipOf(b);
    if (p != nullptr) {
        p->frictionX += PERIOD_CUT;
        // Lowered directly: kept as it always was, a cut to 0 does not
        // destroy the gunship; its next hit does.
        p->hp = static_cast<int>(p->hp * 0.9);
    }
    destroyMover(b, true);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, b->x, b->y, b->vx, b->vy, 0.4, 1.0, b->drawLayer, 48);
    scatterBitPieces(b);
    fireAtShip(b, PARTING_RING_NINE);
}
