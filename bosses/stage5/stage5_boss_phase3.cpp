// Phase 3 of the stage-5 boss: the bare core's opening, then pattern 3 with
// its twelve sockets. Each socket grows an arm carrying a laser bit; a bit
// drifts about its socket, turns toward the ship and fires lasers, and its
// destruction costs the core hit points and takes its arm away; an empty
// socket fires until its arm grows back on the 251-frame cycle.
#include <algorithm>
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/stage5/stage5.hpp"
#include "bosses/stage5/stage5_shared.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "platform/draw.hpp"
#include "player/break/break.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"

using namespace stage5boss;

const Stage5BossSocket stage5BossSockets[STAGE5_BOSS_SOCKETS] = {
    {46, -128, arm008Slots, 8, 31},  {104, -108, arm022Slots, 6, 28}, {138, -29, arm050Slots, 4, 24},
    {109, 26, arm076Slots, 4, 20},   {41, -16, arm076Slots, 9, 20},   {-46, -128, arm008Slots, 8, 1},
    {-104, -108, arm022Slots, 6, 4}, {-138, -29, arm050Slots, 4, 8},  {-109, 26, arm076Slots, 4, 12},
    {-41, -16, arm076Slots, 9, 12},  {110, 87, arm076Slots, 0, 20},   {-110, 87, arm076Slots, 0, 12},
};

namespace {

constexpr double TURN_RATE = 0.034906585;
constexpr int ARM_HIT_POINTS = 1000000;
constexpr int ARM_FIRST_BRIGHTNESS = 64;
constexpr int OPENING_EXPLOSIONS_UNTIL = 200;
constexpr int OPENING_BURSTS_AT = 200;
constexpr int OPENING_FRAMES = 210;
constexpr int SOCKET_CYCLE = 250;  // t runs 1..251, then 0
constexpr int BIT_TURNS_FAST_UNTIL = 60;
constexpr double BIT_TURN_RATE = 0.017453293;
constexpr double BIT_FIRST_TURN_RATE = 0.005235987901687622;
constexpr double BIT_FIRST_TURN_RATE_UNLIMITED = 0.052359878;

// An explosion about the core while it opens: a point drawn about its
// centre, a size (8 + r(10)) / 10, the sound the next draw picks and one
// unused draw, a rising blast sprite over three silver pieces.
const DeathExplosionRecipe CORE_EXPLOSION = {
    false, 0, 0, 0, 0, 8, 10, false, 0, 0, 18, {{3, hahenSilverSlots}, {0, nullptr}, {0, nullptr}}, 2, true};

// Where a bit drifts about its anchor (the body plus its socket), by its
// age modulo 300: below 100, below 200, otherwise.
struct Drift {
    int dx, dy;
};
constexpr Drift BIT_DRIFT[STAGE5_BOSS_SOCKETS][3] = {
    {{0, 0}, {25, -40}, {-10, -30}},  {{0, 0}, {25, -40}, {-10, -30}},  {{10, -10}, {30, -40}, {0, -25}},
    {{10, 20}, {30, -20}, {0, 0}},    {{10, 16}, {30, -16}, {-10, -16}}, {{0, 0}, {-25, -40}, {10, -30}},
    {{0, 0}, {-25, -40}, {10, -30}},  {{-10, -10}, {-30, -40}, {0, -25}}, {{-10, 20}, {-30, -20}, {0, 0}},
    {{-10, 16}, {-30, -16}, {10, -16}}, {{10, 16}, {30, 24}, {20, 8}},   {{-10, 16}, {-30, 24}, {-20, 8}},
};

// The laser muzzle of a bit by its direction, before the factor 1.4.
constexpr int MUZZLE_X[32] = {-1, -5, -8, -11, -14, -17, -18, -20, -20, -20, -18, -17, -15, -11, -8, -4,
                              0,  4,  8,  11,  15,  17,  18,  20,  20,  20,  18,  17,  14,  11,  8,  5};
constexpr int MUZZLE_Y[32] = {-19, -19, -17, -15, -13, -10, -8, -5, -3, 1,  3,  6,  9,  10, 12,  13,
                              14,  13,  12,  10,  9,   6,   3,  1,  -3, -5, -8, -10, -13, -15, -17, -19};

// Each bit's lasers: fired when age mod period is 0, turned toward the ship
// (or, in BOOST, down) while age mod turnPeriod is above turnFrom.
struct LaserRow {
    int period;
    int colour;
    int lifetime;
    double speed, scale;
    int turnPeriod, turnFrom;
};
constexpr LaserRow LASER_ORIGINAL = {120, 2, 60, 6.0, 0.6, 120, 80};
constexpr LaserRow LASER_ORIGINAL_NOVICE = {240, 2, 120, 3.0, 0.6, 240, 200};
constexpr LaserRow LASER_UNLIMITED = {120, 1, 40, 10.0, 0.8, 120, 80};
constexpr LaserRow LASER_BOOST = {160, 0, 70, 6.0, 0.6, 120, 80};

int socketOf(const CMover* record) { return std::clamp(record->pattern, 0, STAGE5_BOSS_SOCKETS - 1); }

void openingBurst(CMover* b) {
    const double x = b->x;
    const double y = b->y;
    playBossExplosionSound();
    const double spriteX[5] = {x, x - 50, x - 50, x + 50, x + 50};
    const double spriteY[5] = {y, y - 50, y + 50, y - 50, y + 50};
    for (int i = 0; i < 5; ++i)
        spawnEffectSprite(blast30Slots, 1, 0, 0, 0, spriteX[i], spriteY[i], b->vx * 0.125, b->vy * 0.125, 0.8, 2.0, 17,
                          48);
    spawnFlashesAndRings(b, 18, true);
    spawnPiecesAround(b, hahenBrownSlots);
    startShakeAndVibration(700, 20, 20, 1.5);
}

// An empty socket's shots at its point (x, y).
void fireFromSocket(CMover* b, int socket, int t, double x, double y) {
    switch (gameMode()) {
    case GAME_MODE_ORIGINAL:
        if (novice() || t % 30 != 2 * socket) return;
        playBosu27();
        fireAimedBossFan(b, x, y, {look(bullet43Slots), 1, 0, 0, 2.0, 2.0, 1.0, 1, FLASH_RED, POOL_256_FIRST});
        return;
    case GAME_MODE_UNLIMITED: {
        if (t % 36 != 0) return;
        playBosu26();
        const int w = randomUpTo(10);
        const double speed = 0.1 * w + 2;
        // A flat wall of eight about the socket, all flying at the aim
        // from its centre, then one aimed shot from the centre.
        const double aim = angleToShip(x, y);
        for (int k = 0; k < 8; ++k) {
            const DegreeRow& row = degreeTable[45 * k];
            fireBossFan(b, x + 12 * row.cosine, y + 12 * row.sine, {look(bullet43Slots), 1, aim, 0, speed, 1.0, 0.5});
        }
        fireAimedBossFan(b, x, y, {look(bullet58Slots), 1, 0, 0, speed, 1.0, 0.6});
        return;
    }
    default: return;
    }
}

const LaserRow* laserRow() {
    switch (gameMode()) {
    case GAME_MODE_ORIGINAL: return novice() ? &LASER_ORIGINAL_NOVICE : &LASER_ORIGINAL;
    case GAME_MODE_UNLIMITED: return &LASER_UNLIMITED;
    case GAME_MODE_BOOST: return &LASER_BOOST;
    default: return nullptr;
    }
}

void fireBitLaser(CMover* bit, const LaserRow& row) {
    const int direction = bit->frame % DIRECTION_COUNT;
    const int ox = static_cast<int>(MUZZLE_X[direction] * 1.4);
    const int oy = static_cast<int>(MUZZLE_Y[direction] * 1.4);
    spawnAttachedEffectSimple(bit, row.colour, ox, oy, row.lifetime, directionToAngle(direction), row.speed,
                              row.scale);
}

// The ship a record's aim goes to: the one that fired its last hit, else
// the one enemies aim at (as angleToShipFrom chooses).
const CMyShip* aimedShipOf(const CMover* record) {
    const CMover* holder = record->targetHolder;
    if (holder != nullptr && holder->aimShip != nullptr) return holder->aimShip;
    return targetShip();
}

void bitDeathEffects(CMover* bit, const CMover* boss) {
    const unsigned char mirrored = boss != nullptr && boss->x < bit->x ? 1 : 0;
    spawnEffectSprite(blast42Slots, 1, mirrored, 0, 8, bit->x, bit->y - 8, bit->vx, bit->vy, 1.0, 1.0, 18, 16);
    spawnEffectSprite(blast34Slots, 1, 0, 0, 0, bit->x, bit->y, bit->vx, bit->vy, 0.75, 1.0, 19, 24);
    spawnBlast(3, 18, bit->x, bit->y, 0.6);
}

}  // namespace

// --- The opening ---
void stage5BossPhase3Opening(CMover* b) {
    static const SteerRow ROWS[3] = {{100, 340, 180, 0.6}, {200, 380, 190, 0.8}, {0, 360, 185, 0.7}};
    steerByCycle(b, b->age % 300, ROWS, 0.02);
    stepBody(b);
    b->pattern += 1;
    const int t = b->pattern;
    if (t < OPENING_EXPLOSIONS_UNTIL && b->age % 6 == 0) {
        for (int i = 0; i < 4; ++i) {
            const double x = b->x + randomUpTo(-256) + 128;
            const double y = b->y + 40 + randomUpTo(-256) + 128;
            spawnBossExplosionAt(x, y, CORE_EXPLOSION);
        }
    }
    if (t == OPENING_BURSTS_AT) openingBurst(b);
    if (t > OPENING_FRAMES) {
        enterRoutine(b, stage5BossPattern3);
        playRoutineStartSounds();
    }
}

// --- Pattern 3 ---
void stage5BossPattern3(CMover* b) {
    static const SteerRow ROWS[3] = {{270, 360, 170, 0.5}, {540, 405, 185, 0.5}, {0, 315, 200, 0.5}};
    steerByCycle(b, b->age % 800, ROWS, 0.005);
    b->stepMotion(128, 1024, 512, false, true);
    b->pattern += 1;
    const int t = b->pattern;
    // Arms grow back at t 20 and 220; empty sockets fire at t 21..199 and 221..251.
    for (int i = 0; i < STAGE5_BOSS_SOCKETS; ++i) {
        if (!isStage5BossLinkGone(b->children[i])) continue;
        const Stage5BossSocket& s = stage5BossSockets[i];
        if (t % 200 == 20) spawnStage5BossArm(s.images, b, i, s.dx, s.dy);
        else if (t % 200 > 20) fireFromSocket(b, i, t, b->x + s.dx, b->y + s.dy);
    }
    if (t > SOCKET_CYCLE) b->pattern = 0;
    forceStage5BossPhaseOnTimeout(b);
}

// --- The arms ---
void spawnStage5BossArm(const int* images, CMover* boss, int socket, double dx, double dy) {
    if (boss == nullptr || socket < 0 || socket >= STAGE5_BOSS_SOCKETS) return;
    CEnemy* a = allocateFromPool(false, world, world.smallEnemyPool);
    if (a == nullptr) return;
    initMover(a, images, boss->x + dx, boss->y + dy, 0, 0, boss->angle, TURN_RATE, 1.0);
    a->frictionX = dx;
    a->frictionY = dy;
    a->frame = stage5BossSockets[socket].frame;
    a->animSpeed = 1.0;
    a->framesPerCycle = 1;
    a->frameCount = 1;
    a->maxHp = a->hp = ARM_HIT_POINTS;
    a->killScore = 0;
    a->bonusValue = 0;
    a->starCount = 0;
    a->lockCapacity = 0;
    a->drawLayer = 17;
    a->boxLeft = a->boxRight = a->boxUp = a->boxDown = 8;
    a->parent = boss;
    boss->children[socket] = a;
    a->pattern = socket;
    a->brightness = ARM_FIRST_BRIGHTNESS;
    a->onUpdate = updateStage5BossArm;
    a->onDraw = drawStage5BossArm;
    spawnStage5BossBit(a);
    playNumberedSoundEffect(97, 2);
}

void updateStage5BossArm(CMover* a) {
    const CMover* boss = a->parent;
    if (isStage5BossLinkGone(boss)) {
        a->release();
        return;
    }
    a->x = boss->x + a->frictionX;
    a->y = boss->y + a->frictionY;
    a->stepMotion(2048, 2048, 2048, false, true);
    a->noCollision = boss->noCollision;
    stepMoverBrightness(a, 2);
    const CMover* bit = a->children[0];
    if (isStage5BossLinkGone(bit) || bit->hp <= 0) a->release();
}

void drawStage5BossArm(CMover* a) {
    const int tint = a->brightness;
    setDrawBrightness(tint, tint, tint);
    const int socket = a->pattern;
    const int flip = socket >= 5 && socket != 10 ? 1 : 0;
    drawDamageFlashFlip(a, flip);
    CMover* bit = a->children[0];
    if (!isStage5BossLinkGone(bit)) {
        // Five chain links toward the bit, each a later frame of the arm's image.
        static const int THIRTEENTHS[5] = {3, 6, 9, 11, 12};
        for (int m = 1; m <= 5; ++m) {
            const double f = THIRTEENTHS[m - 1] / 13.0;
            const double x = a->x + (bit->x - a->x) * f;
            const double y = a->y + (bit->y - a->y) * f;
            drawImageRotated(a->images[std::min(a->frame + m, 12)], 1, flip, x, y, 1.0, 0);
        }
        bit->onDrawSecond(bit);
    }
    setDrawBrightness(255, 255, 255);
}

// --- The bits ---
void spawnStage5BossBit(CMover* arm) {
    if (arm == nullptr) return;
    CEnemy* bit = allocateFromPool(false, world, world.smallEnemyPool);
    if (bit == nullptr) return;
    const int direction = stage5BossSockets[socketOf(arm)].bitDirection;
    const double angle = directionAngles[(direction + 8) % DIRECTION_COUNT] + SINGLE_PI;
    const double turn = gameMode() == GAME_MODE_UNLIMITED ? BIT_FIRST_TURN_RATE_UNLIMITED : BIT_FIRST_TURN_RATE;
    initMover(bit, bitSlots, arm->x, arm->y, 0, 0, angle, turn, 1.2);
    bit->frame = direction;
    bit->framesPerCycle = 4;
    bit->frameCount = 128;
    bit->animSpeed = 2.0;
    bit->maxHp = bit->hp = STAGE5_BOSS_BIT_HIT_POINTS;
    bit->killScore = 1000;
    bit->bonusValue = 10;
    bit->starCount = 1;
    bit->lockCapacity = 64;
    bit->drawLayer = 17;
    bit->boxLeft = bit->boxRight = bit->boxUp = bit->boxDown = 18;
    // Out of step with the others in its drift and its lasers.
    bit->age = randomUpTo(300);
    bit->pattern = 0;
    bit->parent = arm;
    arm->children[0] = bit;
    bit->onUpdate = updateStage5BossBit;
    bit->onDrawSecond = drawDamageFlash;
    bit->onHit = stage5BossBitDestroyed;
}

void updateStage5BossBit(CMover* bit) {
    const CMover* arm = bit->parent;
    const CMover* boss = isStage5BossLinkGone(arm) ? nullptr : arm->parent;
    if (isStage5BossLinkGone(boss)) {
        bit->release();
        return;
    }
    const int socket = socketOf(arm);
    const Drift& d = BIT_DRIFT[socket][std::min(bit->age % 300 / 100, 2)];
    steerTowardPoint(bit, boss->x + arm->frictionX + d.dx, boss->y + arm->frictionY + d.dy, 0.5, 0.01);
    bit->stepMotion(2048, 2048, 2048, false, true);
    bit->noCollision = arm->noCollision;
    if (bit->pattern < BIT_TURNS_FAST_UNTIL) {
        bit->pattern += 1;
        turnTowardShip(bit);
        stepDirectionFrame(bit);
        stepMoverBrightness(bit, 5);
        return;
    }
    bit->angularSpeed = BIT_TURN_RATE;
    if (boss->onUpdate != stage5BossPattern3) {
        bit->release();
        return;
    }
    const LaserRow* row = laserRow();
    if (row == nullptr) return;
    const int age = bit->age;
    if (age % row->turnPeriod > row->turnFrom) {
        if (gameMode() == GAME_MODE_BOOST) bit->angle = 1.570796327;
        else turnTowardShip(bit);
        stepDirectionFrame(bit);
    }
    if (age % row->period == 0) fireBitLaser(bit, *row);
}

void stage5BossBitDestroyed(CMover* bit) {
    CMover* arm = isStage5BossLinkGone(bit->parent) ? nullptr : bit->parent;
    CMover* boss = arm != nullptr && !isStage5BossLinkGone(arm->parent) ? arm->parent : nullptr;
    destroyMover(bit, true);
    if (targetShip()->breakState == BREAK_ON)
        scoreCounters.boostPending += breakMeter.breakGauge == BREAK_GAUGE_FULL ? 30 : 15;
    bitDeathEffects(bit, boss);
    if (boss != nullptr) {
        boss->hp -= STAGE5_BOSS_BIT_COST;
        if (novice()) boss->hp -= STAGE5_BOSS_BIT_NOVICE_COST;
    }
    const bool shots = gameMode() == GAME_MODE_BOOST && arcade() && arm != nullptr;
    const CMyShip* ship = aimedShipOf(bit);
    const double dx = ship->x - bit->x;
    const double dy = ship->y - bit->y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    for (int k = 1; k <= 5; ++k) {
        spawnEffectSprite(blast30Slots, 1, 0, 0, 0, bit->x, bit->y, bit->vx, bit->vy, 0.5, 1.0, 18, 48);
        if (!shots) continue;
        // Spinning shots along the arm, faster the further out.
        const double x = bit->x + (arm->x - bit->x) * k / 6.0;
        const double y = bit->y + (arm->y - bit->y) * k / 6.0;
        BossFan shot = {look(bullet10RSlots), 1, angleToShipFrom(bit, x, y), 0, distance / 85 + 0.2 * k, 2.0, 0.6};
        shot.flashColour = FLASH_BLUE;
        shot.pool = POOL_256_FIRST;
        fireBossFanEx(bit, x, y, shot, spinEnemyBullet, 0, 0);
    }
    playNumberedSoundEffect(56, 2);
    spawnExplosionPieces(3, hahenSilverSlots, bit->x, bit->y, 8, 8, 1, 1, 1.0);
    if (arm != nullptr) arm->release();
}
