// The opening pod: it drifts in and brakes, opens above the fire line and,
// fully open, sprays aimed shots from fifteen points in five rows, then
// closes, turns back and after a new approach opens again. Each opening
// halves its hit points.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "replay/replay.hpp"

namespace {

constexpr int BODY_LAYER = 17;
constexpr int OPENING_STEPS = 8;
constexpr double OPENING_INTERVAL = 4.0;
constexpr int OPENING_AGE = 100;
constexpr int BRAKING_AGE = 80;
constexpr int VOLLEY_SOUND = 4;
constexpr int FLAME_BLEND = 200;
constexpr double RADIANS_PER_DEGREE = 3.1415927410125732 / 180;
constexpr double SEVENTY_TWO_DEGREES = 1.256637061;

// The two death sprites take an image table nothing loads: they are spawned
// (and draw their numbers) but show nothing.
int unloadedDeathSprites[22] = {};

struct Offset {
    int x;
    int y;
};

constexpr Offset CANNON_OFFSETS[4] = {{-52, 5}, {-75, 0}, {52, 5}, {75, 0}};

bool isNovice() { return playSession.noviceFlag != 0; }

// Below the fire line, or with the fire held, the pod neither opens nor fires.
bool isHeldBack(const CMover* e) {
    const double line = isNovice() || playSession.gameMode == GAME_MODE_BOOST ? 240 : 290;
    return e->y > line || enemyFireHold != 0;
}

int closingCount() { return isNovice() ? 50 : 100; }

void playTwice(int sound) {
    playSoundEffectHandle(soundEffectSlots[sound]);
    playSoundEffectHandle(soundEffectSlots[sound]);
}

void runAnimation(CMover* e, double interval) {
    e->animSpeed = interval;
    e->frameCount = OPENING_STEPS;
    e->framesPerCycle = OPENING_STEPS;
}

void holdAnimation(CMover* e) {
    e->framesPerCycle = 1;
    e->frameCount = 1;
}

void open(CMover* e) {
    e->onUpdate = attackMiddleEnemy04;
    e->vy = 0.5;
    playTwice(SE_ENEMY_MECHA33);
    runAnimation(e, OPENING_INTERVAL);
    e->frame = 0;
    e->maxHp /= 2;
    e->hp /= 2;
    // A pod opening on the right counts from 1 and closes a frame sooner.
    e->pattern = e->x >= 360 ? 1 : 0;
}

void close(CMover* e) {
    runAnimation(e, -OPENING_INTERVAL);
    playTwice(SE_ENEMY_MECHA33);
    e->vx = isNovice() ? -0.2 * e->vx : -e->vx;
    e->onUpdate = closeMiddleEnemy04;
}

// Whether the attack counter advanced this frame, by game mode.
bool advanceCounter(CMover* e) {
    switch (playSession.gameMode) {
        case GAME_MODE_ORIGINAL: e->pattern += 1; return true;
        case GAME_MODE_UNLIMITED:
            if (e->pattern >= 120) return false;
            e->pattern += 1;
            return true;
        case GAME_MODE_BOOST:
            if (e->pattern >= 50) return false;
            e->pattern += 1;
            return true;
        case GAME_MODE_TIME_ATTACK: return false;
    }
    return false;
}

// One row of the volley table: the images, the fan and the random terms.
struct Spray {
    const int* imagesA;
    const int* imagesB;
    int ways;
    double spacing;
    int flashColour;
    int ageDivisor;
    int ageShift;
    bool wholeSpeed;  // integer division of the speed term (ORIGINAL)
    int speedSpanA, speedBaseA;
    int speedSpanB, speedBaseB;
    int offsetSpan[2][2];  // [bullet A, B][age mod 8 = 0, 4]: offsets in -span / 2 .. span / 2 tenths of a degree
};

const Spray& sprayOfMode() {
    static const Spray original = {bullet11RSlots, bullet10RSlots, 1, 0, FLASH_RED, 18, 7, true, 20, 50, 20, 50,
                                   {{100, 120}, {100, 120}}};
    static const Spray originalNovice = {bullet11RSlots, bullet10RSlots, 1, 0, FLASH_RED, 36, 3, true, 20, 40, 12, 30,
                                         {{100, 120}, {100, 120}}};
    static const Spray unlimited = {bullet10BSlots, bullet56Slots, 5, SEVENTY_TWO_DEGREES, FLASH_BLUE, 24, 5, false,
                                    10, 30, 10, 20, {{200, 180}, {150, 120}}};
    static const Spray boost = {bullet45Slots, bullet54Slots, 1, 0, FLASH_RED, 24, 5, false, 10, 20, 10, 20,
                                {{100, 120}, {100, 120}}};
    switch (playSession.gameMode) {
        case GAME_MODE_UNLIMITED: return unlimited;
        case GAME_MODE_BOOST: return boost;
        default: return isNovice() ? originalNovice : original;
    }
}

// One bullet of a pair: its scale, speed and angle offset drawn in that order.
void fireSprayBullet(CMover* e, const Spray& s, bool second, double x, double y, double aim, int phase) {
    const int size = randomUpTo(-3);
    const int span = second ? s.speedSpanB : s.speedSpanA;
    const int base = second ? s.speedBaseB : s.speedBaseA;
    const int pace = randomUpTo(-span);
    const int spread = s.offsetSpan[second ? 1 : 0][phase];
    const int turn = randomUpTo(-spread);
    const int t = e->age / s.ageDivisor - s.ageShift;
    const double speed = s.wholeSpeed ? static_cast<double>((pace + base) / 10 + t) : (pace + base) / 10.0 + t;
    const double degrees = (turn + spread / 2) / 10.0;  // drawn in tenths of a degree
    const double angle = aim + degrees * RADIANS_PER_DEGREE;
    fireBulletFan(second ? s.imagesB : s.imagesA, 1, s.flashColour, e, 0, x, y, angle, speed, s.spacing, 1.5,
                  (size + 6) / 10.0, 4, s.ways);
}

// Each of the fifteen points fires its pair with a chance of one in three,
// mirrored on alternate volleys.
void fireVolley(CMover* e) {
    playEnemySoundEffect(VOLLEY_SOUND, 2);
    const Spray& s = sprayOfMode();
    const int phase = e->age % 8 == 0 ? 0 : 1;
    const double side = phase == 0 ? 1 : -1;
    for (int j = 0; j <= 60; j += 15) {
        for (int i = 0; i < 3; ++i) {
            const int chance = randomUpTo(2);
            if (chance != 0) continue;
            const int c = 5 * i;
            const int h = 6 * i;
            const double aim = angleToShip(e->x + 5, e->y - 47 + c);
            fireSprayBullet(e, s, false, e->x + 3 * side, e->y - 47 + h + j, aim, phase);
            fireSprayBullet(e, s, true, e->x - 13 * side, e->y - 45 + h + j, aim, phase);
        }
    }
}

void spawnParts(CMover* e) {
    spawnMountPoint(e, 0, 40, 4, 0, 1, 24, 24);
    for (int slot = 0; slot < 4; ++slot)
        spawnMiddleEnemy04Turret(e, CANNON_OFFSETS[slot].x, CANNON_OFFSETS[slot].y, slot);
    spawnMiddleEnemy04Head(e, 0, 48);
}

}  // namespace

void spawnMiddleEnemy04(int shadowFlag, double x, double y, double vx, double vy) {
    CEnemy* e = spawnEnemyRecord(ENEMY_POOL_MIDDLE, LIST_BACK, middleEnemy04BaseSlots, x, y, vx, vy);
    if (e == nullptr) return;
    int hp = isNovice() ? 8000 : 10000;
    if (playSession.gameMode == GAME_MODE_UNLIMITED) hp = 15000;
    setEnemyHitPoints(e, hp);
    setEnemyPayment(e, 15000, 40);
    e->drawLayer = BODY_LAYER;
    setEnemyHitBox(e, 48, 48, 40, 40);
    holdAnimation(e);  // closed
    setEnemyCallbacks(e, approachMiddleEnemy04, drawMiddleEnemy04, destroyMiddleEnemy04);
    e->shadowImages = middleEnemy04ShadowSlots;
    if (shadowFlag != 0) giveEnemyShadow(e, middleEnemy04ShadowSlots, 90.0, 0, 0.5, BODY_LAYER);
    spawnParts(e);
    playTwice(SE_DIRECT_MYDIRECT01);
}

void approachMiddleEnemy04(CMover* e) {
    e->stepMotion(200, 400, 200, false, false);
    e->x -= world.stage.panSpeedA;
    if (e->age < BRAKING_AGE) {
        e->vx *= 0.97;
        e->vy *= 0.97;
    }
    if (isHeldBack(e)) {
        e->vy *= 1.04;  // it dives away instead of opening
        return;
    }
    if (e->age > OPENING_AGE) open(e);
}

void attackMiddleEnemy04(CMover* e) {
    e->stepMotion(200, 200, 200, false, false);
    e->x -= world.stage.panSpeedA;
    // A drift of 1.0 or more to the right does not decay.
    if (e->vx < 1.0) e->vx *= 0.97;
    if (animationEnded(e)) holdAnimation(e);  // on the open frame
    if (isHeldBack(e)) return;
    if (e->frame == MIDDLE_ENEMY04_OPEN_FRAME && advanceCounter(e) && e->age % 4 == 0) fireVolley(e);
    if (e->pattern == closingCount()) close(e);
}

void closeMiddleEnemy04(CMover* e) {
    e->stepMotion(200, 200, 200, false, false);
    e->x -= world.stage.panSpeedA;
    e->vx *= 1.12;
    e->vy += 0.04;
    if (!animationEnded(e)) return;
    holdAnimation(e);
    e->age = 0;
    e->pattern = 0;
    e->onUpdate = approachMiddleEnemy04;
}

void drawMiddleEnemy04(CMover* e) {
    static const Offset flames[8] = {{-32, -48}, {32, -48}, {-45, 0}, {45, 0}, {-60, -40}, {60, -40}, {-85, -10}, {85, -10}};
    static const Offset smallFlames[2] = {{-5, -55}, {5, -55}};
    if (bossRedrawPass == 0) {
        setTextureFilter(1);
        setBlendMode(BLEND_ADD, FLAME_BLEND);
        const double angle = degreeToRadian(270) + 1.5707963705062866;
        const double s = (e->age % 3 + 0.5 + e->vy * 0.5) * 0.5;
        for (const Offset& o : flames) drawImageRotated(flashSlots[2], 1, 0, e->x + o.x, e->y + o.y, s, angle);
        for (const Offset& o : smallFlames)
            drawImageRotated(flashSlots[2], 1, 0, e->x + o.x, e->y + o.y, s * 0.5, angle);
        setBlendMode(BLEND_NORMAL, 255);
    }
    setTextureFilter(0);
    if (bossRedrawPass == 0) drawDamageFlash(e);
    // An empty slot, or one whose part has gone, is skipped.
    for (int slot = 0; slot <= MIDDLE_ENEMY04_HEAD_SLOT; ++slot) {
        CMover* part = e->children[slot];
        if (part != nullptr && part->state == MOVER_LIVE && part->parent == e) drawDamageFlash(part);
    }
}

void destroyMiddleEnemy04(CMover* e) {
    destroyMover(e, true);
    playNumberedSoundEffect(56, 2);
    spawnDebrisRing(8, BODY_LAYER, e->x, e->y, 0.6);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, e->x, e->y - 80, 0, 0, 0.6, 1.0, BODY_LAYER, 48);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, e->x, e->y - 20, 0, 2.0, 0.75, 2.4, BODY_LAYER, 48);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, e->x, e->y + 40, 0, 3.0, 0.6, 1.0, BODY_LAYER, 48);
    spawnEffectSprite(unloadedDeathSprites, 3, 0, 0, 0, e->x + 60, e->y, 4.0, 0, 1.0, 1.0, BODY_LAYER, 12);
    spawnEffectSprite(unloadedDeathSprites, 3, 1, 0, 0, e->x - 60, e->y, -4.0, 0, 1.0, 1.0, BODY_LAYER, 12);
    spawnBlast(5, BODY_LAYER, e->x, e->y, 0.75);
    spawnBlastWith(4, BODY_LAYER, blastGrowFast, e->x, e->y, 0.15);
    spawnBlastWith(4, BODY_LAYER, blastGrowFast, e->x, e->y, 0.25);
    spawnExplosionPieces(10, hahenRedSlots, e->x, e->y, 8.0, 8.0, 1.0, 1.0, 1.5);
    spawnExplosionPieces(4, hahenSilverSlots, e->x + 30, e->y - 30, 5.0, 5.0, 1.0, 1.0, 1.0);
    spawnExplosionPieces(8, legRootSlots, e->x - 30, e->y - 30, 5.0, 5.0, 1.0, 1.0, 1.0);
    spawnExplosionPieces(12, hahenParts01Slots, e->x + 30, e->y + 30, 5.0, 5.0, 1.0, 1.0, 1.0);
    fireAtShip(e, PARTING_TWO_ROWS);
    if (world.stage.frame >= MIDDLE_ENEMY04_COUNTED_BEFORE_FRAME) return;
    stage3MiddleEnemy04Kills += 1;
    // Only the eighth asks: later kills do not.
    if (stage3MiddleEnemy04Kills == MIDDLE_ENEMY04_ACHIEVEMENT_KILLS)
        unlockAchievement(&achievementRecords[ACH_STAGE03_QUICKSHOT]);
}
