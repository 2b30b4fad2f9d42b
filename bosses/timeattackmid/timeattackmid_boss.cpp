// The time-attack mid-boss's body: the spawn, the fade-in with its rising
// sparks, the flames, the sway, the missile volleys and the aimed fans,
// and its draws.
#include <algorithm>
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/framework/framework.hpp"
#include "bosses/timeattackmid/timeattackmid.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "platform/draw.hpp"

namespace {

constexpr int BODY_LAYER = 3;
constexpr int SPARK_LAYER = 17;
constexpr int FLAME_LAYER = 3;
// At this age the draw switches from the faded entry image to the full-strength pair. It lies well
// after the fade stops at 90, so the craft holds its partial opacity for 75 frames in between.
constexpr int ENTRY_DRAW_AGE = 165;
constexpr int SPARKS_FROM = 80;
constexpr int SIDE_SPARKS_FROM = 120;
constexpr int FADE_END_AGE = 90;
// Compared with the position in the 350-frame cycle, not with the age: positions 0 to 199 belong
// to the launchers and the fans come after.
constexpr int VOLLEY_END = 200;

// randomUpTo(b - a) + a, with both ends truncated toward zero.
int drawBetween(double a, double b) {
    // Each end is truncated on its own, so the span can change by one as the craft sways over
    // zero: from 5.5, the ends -4.5 and 15.5 become -4 and 15, a span of 19 instead of 20. The
    // second end may be the smaller one; randomUpTo then receives a negative bound and the result
    // runs downward from the first end.
    const int lo = static_cast<int>(std::trunc(a));
    const int hi = static_cast<int>(std::trunc(b));
    return randomUpTo(hi - lo) + lo;
}

// Each draw has a statement of its own because C++ leaves the evaluation order of call arguments
// open; folding them into the spawn call could reorder the random sequence. The spark drifts away
// from the craft's centre line in proportion to its offset: born 75 to the right, it gets 75 / 150
// = 0.5. With j at 0 it rises at 0.8 a frame.
void risingSpark(const CMover* b, double pxFrom, double pxTo, double pyFrom, double pyTo, int kBase, int kBound,
                 double kDivisor) {
    const int px = drawBetween(pxFrom, pxTo);
    const int py = drawBetween(pyFrom, pyTo);
    const int k = randomUpTo(kBound) + kBase;
    const int j = randomUpTo(4);
    const int n = randomUpTo(1) + 1;
    spawnFlashSprite(n, 0, SPARK_LAYER, px, py, (px - b->x) / 150, -(j + 8) / 10.0, k / kDivisor);
}

// The top and side flames draw k and j first, then y, then x.
void flame(double pxFrom, double pxTo, double pyFrom, double pyTo, double vx) {
    // Five draws per flame, in an order that differs from the rising sparks, so the two helpers
    // can't share one draw sequence. Unlike a spark, a flame takes its sideways speed from the
    // caller and not from where it was born.
    const int k = randomUpTo(10) + 10;
    const int j = randomUpTo(4);
    const int py = drawBetween(pyFrom, pyTo);
    const int px = drawBetween(pxFrom, pxTo);
    const int n = randomUpTo(1) + 1;
    spawnFlashSprite(n, 1, FLAME_LAYER, px, py, vx, -(j + 8) / 6.0, k / 70.0);
}

// Takes three draws and none for the position, which is an exact offset from the body. Its sprite
// goes to the spark layer without the flash pool, whereas the other flames use that pool and layer
// 3.
void lowFlame(const CMover* b, double dx, double vx) {
    const int a = randomUpTo(4) + 8;
    const int c = randomUpTo(2);
    const int n = randomUpTo(1) + 1;
    spawnFlashSprite(n, 0, SPARK_LAYER, b->x + dx, b->y + 70, vx, -(c + 9) / 6.0, a / 10.0);
}

void playGunSounds() {
    for (const int slot : {SE_PLAYER_SHOT_GUN09, SE_PLAYER_SHOT_GUN13_A, SE_PLAYER_SHOT_GUN16, SE_PLAYER_SHOT_GUN10,
                           SE_PLAYER_SHOT_GUN11})
        playSoundEffectHandle(soundEffectSlots[slot]);
}

// Two missiles leave the same point on the same heading and separate through their speeds alone,
// for example 5 and 14 from the first launcher. Offsets are added to the body's current position,
// so the mounts follow the sway.
void launch(CMover* b, const MidBossLauncher& l, bool withSounds) {
    if (withSounds) playGunSounds();
    const double x = b->x + l.dx;
    const double y = b->y + l.dy;
    const double heading = degreeToRadian(l.degrees);
    spawnMuzzleFlash(FLASH_RED, b, x, y, heading, 2.5);
    spawnHomingMissile(x, y, heading, l.speeds[0]);
    spawnHomingMissile(x, y, heading, l.speeds[1]);
}

struct AimedFan {
    int count;
    double dy, speed, spacing;
};

void fireAimedFan(CMover* b, const AimedFan& f) {
    playEnemySoundEffect(4, 2);
    playEnemySoundEffect(4, 2);
    const double y = b->y + f.dy;
    fireBulletFan(bullet44Slots, 1, FLASH_RED, b, 0, b->x, y, angleToShip(b->x, y), f.speed, f.spacing, 1.0, 1.0, 4,
                  f.count);
}

// Called from age 200, which is already position 200 of the cycle, so the fight opens with the
// fans at ages 240, 280 and 320 and the first volleys wait for the next cycle at 350.
void attack(CMover* b, int a) {
    const int c = a % TIME_ATTACK_MID_BOSS_CYCLE;
    // Taken from the age and not from the cycle position. As 350 is no multiple of 60, the volleys
    // shift between cycles: in the cycle from 350, launcher frame 0 comes up at 360, 420, 480 and
    // 540, while in the one from 700 it comes up at 720, 780 and 840.
    const int s = a % 60;
    if (c < VOLLEY_END) {
        for (int i = 0; i < 12; ++i) {
            const MidBossLauncher& l = timeAttackMidBossLaunchers[i];
            // The launchers sharing a frame are one upper and one lower, so passing the sound flag
            // for the first six alone plays the gun sounds once per pair.
            if (s == l.frame) launch(b, l, i < 6);
        }
    }
    // In each of the three fans the spacing is a full turn divided by the count (16 x 0.3927 =
    // 6.283), so a changed count needs a new spacing to keep the bullets evenly spread all round.
    // Later fans start higher on the body and fly faster.
    if (c == 240) fireAimedFan(b, {16, 48, 3.0, 0.39269909262657166});
    if (c == 280) fireAimedFan(b, {19, 30, 5.5, 0.3306939727381656});
    if (c == 320) fireAimedFan(b, {20, 12, 8.0, 0.3141592741012573});
}

void drawImageAt(const int* images, const CMover* b) { drawImageRotated(images[0], 1, 0, b->x, b->y, 1, 0); }

}  // namespace

// Frames 0, 2 and 4 pair the upper right launchers with the lower left ones, and 26, 28 and 30 the
// opposite sides. Negative dy is up, so -45 degrees points up and right and 225 up and left.
const MidBossLauncher timeAttackMidBossLaunchers[12] = {
    {10, -98, -45, {5, 14}, 0},   {10, -113, -45, {8, 17}, 2},  {10, -128, -45, {11, 20}, 4},
    {-10, -98, 225, {5, 14}, 26}, {-10, -113, 225, {8, 17}, 28}, {-10, -128, 225, {11, 20}, 30},
    {-25, -28, 220, {9, 18}, 0},  {-30, -15, 220, {6, 15}, 2},  {-35, 0, 220, {3, 12}, 4},
    {25, -30, -40, {9, 18}, 26},  {30, -20, -40, {6, 15}, 28},  {35, -10, -40, {3, 12}, 30},
};

bool spawnTimeAttackMidBoss(double x, double y) {
    // The allocation comes before the shadow, gauge and mount point, so a full pool leaves none of
    // them behind without a body.
    CEnemy* b = allocateFromPool(true, world, world.largeEnemyPool);
    if (b == nullptr) return false;
    initMover(b, middleBossTopSlots, x, y, 0, 0, 1.570796327, 0.034906585, 1.0);
    b->maxHp = b->hp = TIME_ATTACK_MID_BOSS_HIT_POINTS;
    b->killScore = 100000;
    b->starCount = 100;
    setEnemyHitBox(b, 24, 24, 146, 0);
    b->drawLayer = BODY_LAYER;
    b->animSpeed = 1.0;
    b->framesPerCycle = 1;
    b->frameCount = 1;
    b->height = 0;
    b->shakeWithScreen = 1;
    b->lockCapacity = 0;
    // Stays set until the update clears it at age 180, so the craft can't be hit while it emerges.
    b->noCollision = 1;
    b->onUpdate = updateTimeAttackMidBoss;
    b->onDraw = drawTimeAttackMidBossEntry;
    b->onHit = timeAttackMidBossDestroyed;
    spawnShadow(b, BODY_LAYER, 0, 1.0);
    spawnBossGauge(b);
    spawnMountPoint(b, 0, -50, 64, 0, 1, 24, 24);
    // During the entry alpha counts what is still missing from the picture: 255 is wholly
    // invisible, since the entry draw uses 255 - alpha as its opacity.
    b->alpha = 255;
    return true;
}

void spawnPendingTimeAttackMidBoss(StageContext& stage) {
    // A failed spawn leaves the word set, which is what makes the next call try again.
    if (stage.bossSpawnRetry != 0 && spawnTimeAttackMidBoss(360, 200)) stage.bossSpawnRetry = 0;
}

void emitTimeAttackMidBossSpark(const CMover* b, MidBossEmitter emitter) {
    const double x = b->x;
    const double y = b->y;
    switch (emitter) {
        case EMIT_RISING_CENTRE: risingSpark(b, x - 10, x + 10, y - 40, y - 200, 10, 7, 10.0); break;
        case EMIT_RISING_RIGHT: risingSpark(b, x + 50, x + 100, y - 40, y - 70, 80, 20, 100.0); break;
        // The second end is the lower number, giving a bound of -50 and offsets from -50 down
        // towards -100, the mirror of the right side.
        case EMIT_RISING_LEFT: risingSpark(b, x - 50, x - 100, y - 40, y - 70, 80, 20, 100.0); break;
        case EMIT_FLAME_TOP_LEFT: flame(x - 18, x - 16, y - 190, y - 180, -0.7); break;
        case EMIT_FLAME_TOP_RIGHT: flame(x + 18, x + 16, y - 190, y - 180, 0.7); break;
        case EMIT_FLAME_SIDE_LEFT: flame(x - 40, x - 35, y + 30, y - 60, -1.4); break;
        case EMIT_FLAME_SIDE_RIGHT: flame(x + 40, x + 35, y + 30, y - 60, 1.4); break;
        case EMIT_FLAME_LOW_RIGHT: lowFlame(b, 60, 0.2); break;
        case EMIT_FLAME_LOW_LEFT: lowFlame(b, -60, -0.2); break;
    }
}

// One call makes 36 draws: five for each of the six upper and side flames and three for each of
// the two low ones. Adding, dropping or reordering an emitter shifts later results of the shared
// generator.
void emitTimeAttackMidBossFlames(const CMover* b) {
    emitTimeAttackMidBossSpark(b, EMIT_FLAME_TOP_LEFT);
    emitTimeAttackMidBossSpark(b, EMIT_FLAME_TOP_RIGHT);
    for (int twice = 0; twice < 2; ++twice) {
        emitTimeAttackMidBossSpark(b, EMIT_FLAME_SIDE_LEFT);
        emitTimeAttackMidBossSpark(b, EMIT_FLAME_SIDE_RIGHT);
    }
    emitTimeAttackMidBossSpark(b, EMIT_FLAME_LOW_RIGHT);
    emitTimeAttackMidBossSpark(b, EMIT_FLAME_LOW_LEFT);
}

void updateTimeAttackMidBoss(CMover* b) {
    // Kept from before the motion step, which advances the age, so that all tests in this update
    // see the same value.
    const int a = b->age;
    // Ninety steps of 2 from age 0 bring alpha from 255 to 75, so the entry image stops at an
    // opacity of 180 and becomes solid when the draw changes.
    if (a < FADE_END_AGE) b->alpha = std::max(b->alpha - 2, 0);
    if (a > SPARKS_FROM && a < TIME_ATTACK_MID_BOSS_ATTACK_AGE) {
        if (a % 10 == 0) {
            playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOSHIP01_MIZU10]);
            playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOSHIP01_MIZU10_B]);
        }
        emitTimeAttackMidBossSpark(b, EMIT_RISING_CENTRE);
        if (a > SIDE_SPARKS_FROM) {
            emitTimeAttackMidBossSpark(b, EMIT_RISING_RIGHT);
            emitTimeAttackMidBossSpark(b, EMIT_RISING_LEFT);
        }
    }
    // This test and the next one are for equality, so they rely on the age passing through each
    // value.
    if (a == ENTRY_DRAW_AGE) b->onDraw = drawTimeAttackMidBoss;
    if (a == TIME_ATTACK_MID_BOSS_HITTABLE_AGE) b->noCollision = 0;
    if (a > TIME_ATTACK_MID_BOSS_HITTABLE_AGE) emitTimeAttackMidBossFlames(b);
    // Both speeds are set afresh, not accumulated, and must be in place before stepMotion uses
    // them. A wave value of 0 gives -0.5 and one of 255 gives 0.5; the sideways speed stays within
    // 0.1.
    b->vy = waveValue(a, 1) / 255.0 - 0.5;
    b->vx = std::sin(a / 100.0) / 10;
    b->stepMotion(512, 2000, 512, false, false);
    // The motion step can end the body. Its images are then released here, and the return keeps a
    // body that is gone from attacking.
    if (b->state != MOVER_LIVE) {
        releaseTimeAttackMidBossImages();
        return;
    }
    // Runs after the motion step, so shots leave from the position the craft has just reached.
    if (a >= TIME_ATTACK_MID_BOSS_ATTACK_AGE) attack(b, a);
}

void drawTimeAttackMidBossEntry(CMover* b) {
    setBlendMode(BLEND_NORMAL, 255 - b->alpha);
    drawImageAt(timeAttackMiddleBossBaseSlots, b);
    setBlendMode(BLEND_NORMAL, 255);
}

void drawTimeAttackMidBoss(CMover* b) {
    drawImageAt(timeAttackMiddleBossBaseSlots, b);
    drawImageAt(timeAttackMiddleBossShadowSlots, b);
    drawDamageFlash(b);
}

void drawTimeAttackMidBossDying(CMover* b) {
    // The images pointer is borrowed so that the first tint applies to the base, then put back
    // before the second tint, which applies to the body's own images. Left unrestored, the body
    // would keep the base images on later frames.
    const int* top = b->images;
    b->images = timeAttackMiddleBossBaseSlots;
    drawRedTint(b);
    b->images = top;
    drawImageAt(timeAttackMiddleBossShadowSlots, b);
    drawRedTint(b);
}
