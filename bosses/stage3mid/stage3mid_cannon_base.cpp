// The cannon base on the stage-3 mid-boss's back: closed through the first
// phase, it opens once the body's pattern word reaches 1000 and then fires
// 14-way rings that turn with its own pattern timer.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage3mid/stage3mid.hpp"
#include "core/draw/draw.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "player/joining/joining.hpp"

namespace {

constexpr int OPEN_CELLS = 9;
constexpr int OPEN_CELL = 8;
constexpr int FIRST_RING_TIMER = 50;
constexpr int RING_BULLETS = 14;

// A mode's ring: when it fires (n mod modulus above above and n mod every
// 0), its look, speed and size, and how fast it turns with n.
struct Ring {
    int modulus;
    int above;
    int every;
    const int* images;
    double speed;
    double scale;
    int turn;
};

const Ring* ringOf(int mode, bool novice) {
    static const Ring ORIGINAL = {10, -1, 1, bullet10BSlots, 2.2, 0.65, 1};
    static const Ring ORIGINAL_NOVICE = {30, -1, 1, bullet10BSlots, 2.2, 0.65, 1};
    static const Ring UNLIMITED = {5, -1, 1, bullet09GSlots, 2.2, 0.65, 2};
    static const Ring BOOST = {26, 13, 3, bullet10RSlots, 2.6, 0.7, 1};
    static const Ring BOOST_NOVICE = {36, 29, 3, bullet10RSlots, 1.8, 0.7, 1};
    switch (mode) {
        case GAME_MODE_ORIGINAL: return novice ? &ORIGINAL_NOVICE : &ORIGINAL;
        case GAME_MODE_UNLIMITED: return &UNLIMITED;
        case GAME_MODE_BOOST: return novice ? &BOOST_NOVICE : &BOOST;
        default: return nullptr;  // time attack: never
    }
}

bool ringFires(const Ring& r, int n) {
    if (r.above < 0) return n % r.modulus == 0;
    return n % r.modulus > r.above && n % r.every == 0;
}

void fireRing(CMover* base, const Ring& r, int n) {
    playEnemySoundEffect(2, 2);
    playEnemySoundEffect(4, 2);
    playEnemySoundEffect(4, 2);
    for (int i = 0; i < RING_BULLETS; ++i) {
        // (i 360 / 14 + 90 + k n) degrees, with the single-precision pi.
        const double angle = (i * 360 / 14.0 * SINGLE_PI + 282.7433466911316 + r.turn * n * SINGLE_PI) / 180;
        const MuzzleOffset& m = stage3MidBossCannonBaseMuzzles[i];
        fireBulletFan(r.images, 1, FLASH_BLUE, base, 0, base->x + m.dx, base->y + m.dy, angle, r.speed, 0, 2.0,
                      r.scale, 4, 1);
    }
}

}  // namespace

const MuzzleOffset stage3MidBossCannonBaseMuzzles[14] = {{-9, 41},  {-30, 34}, {-50, 24}, {-60, 4}, {-54, -7},
                                                         {-36, -14}, {-14, -8}, {7, -2},    {27, 4},  {47, 12},
                                                         {58, 26},   {52, 44},  {33, 49},   {11, 47}};

void spawnStage3MidBossCannonBase(double dx, double dy, CMover* boss) {
    CEnemy* c = spawnEnemyRecord(ENEMY_POOL_ATTACHED, LIST_BACK, cannonBaseSlots, boss->x + dx, boss->y + dy, 0, 0);
    if (c == nullptr) return;
    c->animSpeed = 3.0;
    c->framesPerCycle = 1;
    c->frameCount = 1;
    c->drawLayer = 7;
    c->maxHp = c->hp = boss->hp;
    c->noCollision = 1;
    c->killScore = 0;
    c->bonusValue = 0;
    c->starCount = 0;
    setEnemyHitBox(c, 20, 20, 20, 20);
    c->parent = boss;
    c->onUpdate = updateStage3MidBossCannonBase;
    c->onDraw = drawDamageFlash;
    c->onHit = releaseOnDestroyed;
}

void updateStage3MidBossCannonBase(CMover* c) {
    CMover* boss = c->parent;
    c->stepMotion(300, 500, 500, true, false);
    c->x = boss->x;
    c->y = boss->y;
    c->pattern += 1;
    // The body's hit flag and damage.
    syncDamageFromLinked(c, boss);
    if (boss->hp <= 0 || boss->state != MOVER_LIVE) {
        c->release();
        return;
    }
    if (c->y < 0) return;
    if (c->frame == 0 && boss->pattern == STAGE3_MID_SECOND_PHASE) {
        c->animSpeed = 4.0;
        c->framesPerCycle = OPEN_CELLS;
        c->frameCount = OPEN_CELLS;
        playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MECHA33]);
        c->age = boss->age;
        c->pattern = 0;
    }
    if (c->frame != OPEN_CELL) return;
    c->framesPerCycle = 1;
    c->frameCount = 1;
    c->animSpeed = 1.0;
    const int n = c->pattern;
    const Ring* r = ringOf(playSession.gameMode, playSession.noviceFlag != 0);
    if (n < FIRST_RING_TIMER || r == nullptr || !ringFires(*r, n)) return;
    fireRing(c, *r, n);
}
