// The time-attack boss's destruction and its 350-frame death run: no
// wreck; the finish script takes the stage to its clear.
#include <cmath>
#include <initializer_list>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/timeattack/timeattack.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "platform/input.hpp"
#include "platform/loading.hpp"
#include "stages/stages.hpp"

namespace {

constexpr unsigned int GREY = 0xA4A4A4;
constexpr unsigned int BLACK = 0x000000;
constexpr unsigned int WHITE = 0xFFFFFF;
constexpr unsigned int PINK = 0xFFA4A4;
constexpr int EXPLOSIONS_END = 320;
constexpr int SPRITE_FRAMES = 48;
constexpr int CLEAR_SCREEN_GROUP = 12;

struct Point {
    double x, y;
};

// The velocity set here is used by the motion step of the following frame, since the death update
// moves the body first.
void setVelocity(CMover* b) {
    b->vx = std::cos(b->angle) * b->speed;
    b->vy = std::sin(b->angle) * b->speed;
}

void shockRings(double x, double y, std::initializer_list<double> scales) {
    for (double s : scales) spawnBlastWith(4, 17, blastGrowFast, x, y, s);
}

// The diagonal points 30 out, in the order (+, -), (-, -), (+, +), (-, +).
void piecesAtCorners(const CMover* b, int count, const int* images) {
    const double dx[4] = {30, -30, 30, -30};
    const double dy[4] = {-30, -30, 30, 30};
    for (int i = 0; i < 4; ++i) spawnExplosionPieces(count, images, b->x + dx[i], b->y + dy[i], 5, 5, 1, 1, 1.0);
}

// One explosion in the box widened by 20: the point, the size and an
// unread draw, then the sprite and the pieces.
Point deathExplosion(const CMover* b) {
    const int l = b->boxLeft;
    const int r = b->boxRight;
    const int u = b->boxUp;
    const int d = b->boxDown;
    // The extra 20 lies on one side of each axis. With all box sides at 64, x runs from -64 to
    // about +84 around the body and y from -84 to about +64.
    const double px = b->x + randomUpTo(l + 20 + r) - r;
    const double py = b->y + randomUpTo(u + 20 + d) - 20 - d;
    // A draw of -5 gives k = 1.0, and the sprite then gets 0.4 and 1.0 as its two scales.
    const double k = (randomUpTo(-10) + 15) / 10.0;
    randomUpTo(-2);  // drawn and never read
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, px, py, 0, -3, 0.4 * k, k, 17, SPRITE_FRAMES);
    spawnExplosionPieces(3, hahenRedSlots, px, py, 8, 8, 1, 1, 1.0);
    spawnExplosionPieces(2, hahenBrownSlots, px, py, 8, 8, 1, 1, 1.0);
    spawnExplosionPieces(2, hahenCopperSlots, px, py, 8, 8, 1, 1, 1.0);
    return {px, py};
}

void finalBurst(CMover* b) {
    b->release();
    playBossExplosionSound();
    // The record is already released here, yet its position is read now and again by
    // piecesAtCorners, so nothing in this function may reuse it before then.
    const double x = b->x;
    const double y = b->y;
    spawnBlast(5, 17, x, y, 2.0);
    spawnBlast(5, 17, x, y, 1.5);
    shockRings(x, y, {0.5, 0.5, 0.4, 0.4});
    // Each point lies 12 to the right of a thruster in drawTimeAttackBoss and, but for the fifth,
    // 12 below it. If the thrusters move, these should follow.
    static const Point POINTS[8] = {{35, -98}, {115, -78}, {-1, -18}, {79, 2},
                                    {-37, 50}, {43, 82},   {-73, 142}, {7, 162}};
    for (const Point& p : POINTS) {
        spawnDebrisRing(16, 17, x + p.x, y + p.y, 1.0);
        spawnBlast(3, 17, x + p.x, y + p.y, 1.5);
        shockRings(x + p.x, y + p.y, {0.15});
    }
    for (int i = 0; i < 20; ++i) {
        // Each draw has its own statement because C++ leaves the order of evaluating call
        // arguments open. Drawn inside the call, the same random numbers could land on different
        // values.
        const int e = randomUpTo(9) + 1;
        const int vy = randomUpTo(30) - 15;
        const int vx = randomUpTo(30) - 15;
        const int dy = randomUpTo(40) - 20;
        const int dx = randomUpTo(40) - 20;
        randomUpTo(-3);  // drawn and never read
        spawnEffectSprite(blast30Slots, 1, 0, 0, 0, x + dx, y + dy, vx, vy, 0.4 * e / 10, e / 10.0, 17,
                          SPRITE_FRAMES);
    }
    spawnExplosionPieces(5, hahenSilverSlots, x, y, 8, 8, 1, 1, 1.0);
    piecesAtCorners(b, 5, hahenSilverSlots);
    spawnExplosionPieces(15, hahenRedSlots, x, y, 8, 8, 1, 1, 1.0);
    piecesAtCorners(b, 10, hahenRedSlots);
    startShakeAndVibration(1000, 30, 20, 3.0);
    // The body's draw uses these images, so they may go only now that the record is released.
    releaseTimeAttackBossImages();
    asyncLoadLimit = 256;
    setAsyncLoading(1);
    loadScreenAssetGroup(CLEAR_SCREEN_GROUP);
    // Undoes the boss phase that spawnTimeAttackBoss set.
    world.stage.phase = PHASE_PLAY;
    spawnColourFade(PINK, 0, 17, 999999, 1, 1.7);
}

}  // namespace

// Starts the death run instead of removing the body: the effects go off, then the same record gets
// a new update callback and burns on. Without the test below, a repeated report would set the age
// back to 0 and start the burning over.
void timeAttackBossDestroyed(CMover* b) {
    // A mount point can report the spent hit points again.
    if (b->onUpdate == updateTimeAttackBossDeath) return;
    playPartExplosionSound();
    const double spriteX[5] = {b->x, b->x - 50, b->x - 50, b->x + 50, b->x + 50};
    const double spriteY[5] = {b->y, b->y - 50, b->y + 50, b->y - 50, b->y + 50};
    // The five sprites drift with an eighth of the body's velocity, so they trail behind it.
    for (int i = 0; i < 5; ++i)
        spawnEffectSprite(blast30Slots, 1, 0, 0, 0, spriteX[i], spriteY[i], b->vx * 0.125, b->vy * 0.125, 0.8, 2.0, 17,
                          SPRITE_FRAMES);
    spawnBlast(5, 17, b->x, b->y, 1.5);
    spawnBlast(5, 17, b->x, b->y, 1.5);
    shockRings(b->x, b->y, {0.6, 0.5, 0.5, 0.4});
    spawnExplosionPieces(5, hahenSilverSlots, b->x, b->y, 8, 8, 1, 1, 1.0);
    piecesAtCorners(b, 5, hahenSilverSlots);
    startShakeAndVibration(800, 10, 20, 1.5);
    startBulletCancel(b, 240, 1, 2);
    destroyMover(b, false);
    // This callback also marks the state: the test at the top and the choice of tint in
    // drawTimeAttackBoss both compare against it.
    b->onUpdate = updateTimeAttackBossDeath;
    b->noCollision = 1;
    CMover* shake = allocateFromPool(false, world, world.deathSequencePool);
    // The shake is optional: with no free record the death goes on without it. Its timer of 400 is
    // longer than the 350-frame run.
    if (shake != nullptr) {
        initMover(shake, flashSlots, 0, 0, 2.0, 2.0, 1.570796327, 0.034906585, 1.0);
        shake->timer = 400;
        shake->onUpdate = updateScreenShake;
    }
    stopAllMusic();
    // The age must be saved before it is cleared. A boss destroyed at age 700 goes on at 701 in
    // the speed rule, still in the band that speeds it up, while its age counts the death run from
    // 0.
    b->pattern = b->age;
    b->age = 0;
    b->brightness = 0;
    spawnColourFade(GREY, 0, 17, 999999, 1, 10.0);
    spawnColourFade(BLACK, 250, 3, TIME_ATTACK_BOSS_DEATH_FRAMES, 0, -0.5);
    // The finish script takes over at once, with its section count starting at the destruction and
    // not at the final burst, so it runs alongside the burning.
    world.stage.sectionFrame = 0;
    world.screen = timeAttackFinishScript;
}

void updateTimeAttackBossDeath(CMover* b) {
    b->brightness += 1;
    b->stepMotion(1024, 1024, 1024, true, false);
    const int d = b->age;
    if (d % 6 == 0) {
        spawnSmokePuff(17, b->x - 52, b->y + 40, 0, -1, 0.5);
        spawnSmokePuff(17, b->x + 52, b->y + 40, 0, -1, 0.5);
        spawnSmokePuff(17, b->x, b->y - 50, 0, -1, 0.75);
    }
    slowMotion.slowMotionRequest = 1.0;
    // The same tremble as in life, but 3 pixels wide; it too cancels out over two frames.
    b->y += d % 2 == 0 ? 3 : -3;
    b->pattern += 1;
    b->speed = timeAttackBossSpeedStep(b->speed, b->pattern);
    setVelocity(b);
    if (d < EXPLOSIONS_END) {
        emitWreckDebris(b, 0, 80);
        // Pad 1 whichever pad a player chose.
        if (d % 20 == 10 && settings.vibrationOn != 0) startJoypadRumble(1, 200, 260);
        if (d % 3 == 0) {
            Point last = deathExplosion(b);
            // Two explosions every third frame, and only the second one's point is kept. The blast
            // needs d divisible by both 3 and 10, so it comes every 30 frames.
            last = deathExplosion(b);
            if (d % 10 == 0) spawnBlast(3, 17, last.x, last.y, 1.0);
        }
        // Drawn on every frame of this stretch, before the test, so the random sequence moves on
        // whether or not the sound plays.
        const int r = randomUpTo(-2);  // -1 but for a zero word: every other frame
        if (d % (r + 3) == 0) playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOFLY01_BOM25]);
        if (d % 5 == 0) {
            spawnColourFade(WHITE, 0, 17, 999999, 0, 127.0);
            const int pick = randomUpTo(10);
            playExplosionTableSound(pick);
        }
    }
    // Tested for equality, so the burst runs once; it also releases the record, which ends the
    // run.
    if (d == TIME_ATTACK_BOSS_DEATH_FRAMES) {
        finalBurst(b);
        return;
    }
    if (d >= EXPLOSIONS_END && d < TIME_ATTACK_BOSS_DEATH_FRAMES && d % 2 == 0) {
        // Grows from 0.25 at frame 320 to 3.75 at frame 348, leading up to the final burst at 350.
        const double scale = (d - 318) * 0.125;
        spawnBlast(3, 18, b->x, b->y, scale);
        // The negative bound makes the draw count down from boxDown towards -boxUp, which keeps
        // the second blast inside the hit box. The next line does the same from boxRight towards
        // -boxLeft.
        const int oy = randomUpTo(-(b->boxUp + b->boxDown)) + b->boxDown;
        const int ox = randomUpTo(-(b->boxLeft + b->boxRight)) + b->boxRight;
        spawnBlast(3, 18, b->x + ox, b->y + oy, scale);
    }
}
