// The submarine: the spawn, the surfacing with its splashes, the wakes,
// the bobbing, the firing cycle with the missile salvo, the draws and the
// burst.
#include "enemies/submarine/submarine.hpp"

#include <algorithm>
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "platform/draw.hpp"

namespace {

// Runs the submarine from its spawn to its burst, with the age as the clock. spawnSubmarine fills
// a pool record and installs the callbacks; updateSubmarine then adds splashes while it surfaces,
// swaps in the surfaced draw and turns collision on at age 60, and hands over to fire from age 61.
// The movement is a bob computed from the age, so the heading given at spawn does not survive in
// vx and vy. Splashes and wakes take their values from the shared random sequence, so the order of
// those calls is part of the behaviour.
constexpr int SUBMARINE_LAYER = 3;
constexpr int SPLASH_LAYER = 17;
constexpr int SALVO_PHASE = 60;
constexpr double MISSILE_SPEED = 10;
constexpr double DOWN = 1.570796327;

// The four fan points on the right, with their angles; the left four mirror them.
struct FanPoint {
    int dx, dy, degrees;
};
// For k = 5 fireFans takes point 1 mirrored: the x offset is 14 - 28 = -14 and the angle 180 -
// (-20) = 200 degrees, up and to the left.
constexpr FanPoint FAN_POINTS[4] = {{14, -36, -45}, {14, -27, -20}, {14, -18, 20}, {14, -8, 45}};
constexpr int MIRROR_SHIFT = 28;

// randomUpTo(hi - lo) + lo with both ends truncated toward zero.
int drawBetween(double lo, double hi) {
    // Each end is cut on its own before the subtraction: 90.7 and 110.7 give randomUpTo(20) + 90.
    // The second end may be the smaller one; a splash at y = 300 passes 260 and 170, which gives
    // randomUpTo(-90) + 260.
    const int a = static_cast<int>(std::trunc(lo));
    const int b = static_cast<int>(std::trunc(hi));
    return randomUpTo(b - a) + a;
}

void playSplashSounds() {
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOSHIP01_MIZU10]);
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOSHIP01_MIZU10_B]);
}

void surfacingSplash(const CMover* s) {
    // Each random value is drawn in its own statement, which fixes the order in which the sequence
    // is used up. Inside the argument list of the spawn call C++ would leave that order open.
    const int px = drawBetween(s->x - 10, s->x + 10);
    const double top = s->age < 20 ? s->y - 130 : s->y - 160;
    const int py = drawBetween(s->y - 40, top);
    const int size = randomUpTo(7) + 10;
    const int b = randomUpTo(4);
    const int interval = randomUpTo(1) + 1;
    spawnFlashSprite(interval, 0, SPLASH_LAYER, px, py, (px - s->x) / 150, -(b + 8) / 10.0, size / 10.0);
}

// side -1 left, +1 right.
void wake(const CMover* s, int side) {
    const int a = randomUpTo(10) + 10;
    const int b = randomUpTo(4);
    const int py = drawBetween(s->y + 30, s->y - 90);
    // At x = 100 the left wake lies between 75 and 80 and the right one between 125 and 120.
    const int px = drawBetween(s->x + 25 * side, s->x + 20 * side);
    const int interval = randomUpTo(0) + 1;
    spawnFlashSprite(interval, 0, SPLASH_LAYER, px, py, 0.2 * side, -(b + 8) / 10.0, a / 70.0);
}

void fireFans(CMover* s) {
    playEnemySoundEffect(4, 1);
    for (int k = 0; k < 8; ++k) {
        const FanPoint& p = FAN_POINTS[k % 4];
        const bool left = k >= 4;
        const double x = s->x + p.dx - (left ? MIRROR_SHIFT : 0);
        const double angle = degreeToRadian(left ? 180 - p.degrees : p.degrees);
        fireBulletFan(bullet53Slots, 1, FLASH_RED, s, 0, x, s->y + p.dy, angle, 5, 0, 1, 1, 4, 1);
    }
}

void fireDownwardPair(CMover* s) {
    fireBulletFan(bullet09RSlots, 1, FLASH_RED, s, 0, s->x + 5, s->y + 35, DOWN, 4, 0, 1, 0.75, 3, 1);
    fireBulletFan(bullet09RSlots, 1, FLASH_RED, s, 0, s->x - 5, s->y + 35, DOWN, 4, 0, 1, 0.75, 3, 1);
}

void launchMissile(CMover* s, int i) {
    playEnemySoundEffect(1, 2);
    // The tube is chosen afresh for each missile from the current position and pan, so the firing
    // order can flip in the middle of a salvo.
    const SubmarineTube& t = submarineTubes[submarineTubeOf(s->x, world.stage.panOffsetB, i)];
    const double angle = t.degrees * SINGLE_PI / 180;
    const double x = s->x + t.dx;
    const double y = s->y + t.dy;
    spawnMuzzleFlash(FLASH_RED, s, x, y, angle, 2.5);
    spawnHomingMissile(x, y, angle, MISSILE_SPEED);
}

void fire(CMover* s) {
    // The cycle length is a multiple of 6 and of 10, so the tests on the age below stay in step
    // with the phase. One full cycle has fans at phases 0, 6 to 54, pairs at 60, 70 to 110 and
    // missiles at 60, 62 to 70. Age 60 itself never gets here, so the first salvo begins with i =
    // 1 at age 62.
    const int phase = s->age % SUBMARINE_FIRE_CYCLE;
    if (phase < SALVO_PHASE && s->age % 6 == 0) fireFans(s);
    if (phase >= SALVO_PHASE && s->age % 10 == 0) fireDownwardPair(s);
    for (int i = 0; i < SUBMARINE_TUBES; ++i)
        if (phase == SALVO_PHASE + 2 * i) launchMissile(s, i);
}

void drawPlain(const int* images, const CMover* s) { drawImageRotated(images[0], 1, 0, s->x, s->y, 1, 0); }

}  // namespace

const SubmarineTube submarineTubes[SUBMARINE_TUBES] = {{-60, 16, -65}, {-74, 12, -77}, {-88, 6, -90},
                                                       {-92, -6, -90}, {-106, -12, -77}, {-120, -16, -65}};

// i must be 0 to 5, as the result indexes the table unchecked. On the far side the order reverses:
// i = 0 gives tube 5 and i = 5 gives tube 0. A submarine exactly on the line counts as left.
int submarineTubeOf(double x, double shipPan, int i) { return x <= shipPan + 360 ? i : SUBMARINE_TUBES - 1 - i; }

void spawnSubmarine(double x, double y, double angle, double speed) {
    CEnemy* s = spawnEnemyHeading(ENEMY_POOL_LARGE, LIST_FRONT, submarineTopSlots, x, y, angle, speed);
    if (s == nullptr) return;
    s->shadowImages = submarineShadowSlots;
    s->speed = speed;
    setEnemyHitPoints(s, SUBMARINE_HIT_POINTS);
    setEnemyHitBox(s, 24, 24, 74, 40);
    setEnemyPayment(s, 25000, 50);
    s->drawLayer = SUBMARINE_LAYER;
    s->shakeWithScreen = 1;
    s->noCollision = 1;
    // Alpha runs backwards here: the submerged draw blends with 255 - alpha, so 255 starts
    // invisible. It falls by 10 an update and is held at 0 from the 26th.
    s->alpha = 255;
    s->animSpeed = 1;
    s->framesPerCycle = 1;
    s->frameCount = 1;
    setEnemyCallbacks(s, updateSubmarine, drawSubmergedSubmarine, destroySubmarine);
    // updateSubmarine calls onEvent without a test, so it needs a function even though there is no
    // routine.
    s->onEvent = noOperationCallback;
}

void updateSubmarine(CMover* s) {
    if (s->age < SUBMARINE_SURFACING_AGE) {
        if (s->age % 10 == 0) playSplashSounds();
        surfacingSplash(s);
    }
    // An equality test, so the switch is made once, in the update that sees exactly this age.
    if (s->age == SUBMARINE_SURFACED_AGE) {
        s->noCollision = 0;
        s->onDraw = drawSurfacedSubmarine;
    }
    if (s->age < SUBMARINE_SURFACED_AGE) s->alpha = std::clamp(s->alpha - 10, 0, 255);
    wake(s, -1);
    wake(s, 1);
    // Both speeds are rewritten before stepMotion uses them. A wave value of 0 gives vy = -0.5 and
    // 255 gives 0.5; vx stays within 0.1 either way and swings once in about 628 frames.
    s->vy = waveValue(s->age, 1) / 255.0 - 0.5;
    s->vx = std::sin(s->age / 100.0) / 10;
    s->stepMotion(512, 2000, 512, false, true);
    s->onEvent(s);
    if (s->age <= SUBMARINE_SURFACED_AGE) return;
    fire(s);
}

void drawSubmergedSubmarine(CMover* s) {
    setBlendMode(BLEND_NORMAL, 255 - s->alpha);
    drawPlain(submarineBaseSlots, s);
    // Back to full strength, or the draws that follow would inherit the fade.
    setBlendMode(BLEND_NORMAL, 255);
}

void drawSurfacedSubmarine(CMover* s) {
    drawPlain(submarineBaseSlots, s);
    drawPlain(submarineShadowSlots, s);
    drawDamageFlash(s);
}

void destroySubmarine(CMover* s) {
    // The effects below still read the position, speed and box from the record after this call.
    destroyMover(s, true);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, s->x, s->y, 0.125 * s->vx, 0.125 * s->vy, 0.8, 2, SPLASH_LAYER, 48);
    spawnBlast(5, SPLASH_LAYER, s->x, s->y, 1);
    for (const double scale : {0.6, 0.5, 0.3, 0.3}) spawnBlastWith(4, SPLASH_LAYER, blastGrowFast, s->x, s->y, scale);
    playNumberedSoundEffect(57, 2);
    playLargeExplosionSound();
    spawnExplosionPiecesUniform(5, hahenSilverSlots, s->x, s->y + 30, 8, 1, 1, 1);
    spawnExplosionPiecesUniform(5, hahenSilverSlots, s->x, s->y - 30, 8, 1, 1, 0.75);
    playSplashSounds();
    for (int n = 0; n < 16; ++n) {
        const double px = s->x + randomUpTo(s->boxRight + s->boxLeft) - s->boxLeft;
        // The splashes cover the hit box in width but reach twice boxUp above the centre, so more
        // of them rise over the hull than fall below it.
        const double py = s->y + randomUpTo(s->boxDown + 2 * s->boxUp) - 2 * s->boxUp;
        const int size = randomUpTo(8) + 8;
        const int interval = randomUpTo(0) + 1;
        spawnFlashSprite(interval, 1, SUBMARINE_LAYER, px, py, (px - s->x) / 200, -1, size / 10.0);
    }
    startBulletCancel(s, 10, 1, 2);
}
