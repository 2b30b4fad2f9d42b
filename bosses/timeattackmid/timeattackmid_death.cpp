// The time-attack mid-boss's destruction and its 200-frame death run,
// which ends in the final burst and the mid-boss wreck.
#include <initializer_list>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/timeattackmid/timeattackmid.hpp"
#include "bosses/wreck/wreck.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "platform/input.hpp"

namespace {

constexpr unsigned int FLASH_YELLOW = 0xC4C4A4;
constexpr unsigned int BLACK = 0x000000;
constexpr unsigned int PINK = 0xFFA4A4;
// Splits the death run: explosions and debris before this age, growing blasts from it on.
constexpr int EXPLOSIONS_END = 170;
constexpr int SPRITE_FRAMES = 48;

struct Puff {
    double dx, dy, vy, scale;
};
// Offsets from the body, one puff per row each time the smoke fires. The two large puffs sit on
// the centre line and the smaller ones are scattered around it.
constexpr Puff DEATH_SMOKE[13] = {
    {0, -60, -1, 0.75},
    {0, 68, -1, 0.75},
    {15, 23, -2, 0.15000000596046448},
    {15, 30, -2, 0.15000000596046448},
    {15, 38, -2, 0.15000000596046448},
    {-40, 2, -2, 0.25},
    {30, -85, -2, 0.20000000298023224},
    {45, 10, -2, 0.20000000298023224},
    {-80, -75, -2, 0.20000000298023224},
    {58, -10, -2, 0.20000000298023224},
    {-15, 35, -2, 0.25},
    {-55, -50, -2, 0.25},
    {80, -90, -2, 0.20000000298023224},
};

// One blast per listed scale, all at the same point; a repeated scale gives a second blast on top
// of the first.
void shockRings(double x, double y, int layer, std::initializer_list<double> scales) {
    for (double s : scales) spawnBlastWith(4, layer, blastGrowFast, x, y, s);
}

struct Point {
    double x, y;
};

// One explosion of the run: the point below the craft's base within its
// widened box, the piece size, the sprite size and an unread draw.
Point deathExplosion(const CMover* b) {
    const int l = b->boxLeft;
    const int r = b->boxRight;
    const int u = b->boxUp;
    const int d = b->boxDown;
    // The widening is split to both sides: with boxLeft and boxRight at 24 the draw is
    // randomUpTo(68) and the offsets start at -34. The vertical draw works likewise but is moved
    // down by 75.
    const double px = b->x + randomUpTo(l + r + 20) - 10 - l;
    const double py = b->y + 75 + randomUpTo(u + d + 50) - 40 - u;
    const int e = randomUpTo(15) + 5;
    const int f = randomUpTo(10) + 5;
    // Removing this call would shift the results of all later draws.
    randomUpTo(-2);  // drawn and never read
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, px, py, 0, -3, 0.4 * f / 10, f / 10.0, 18, SPRITE_FRAMES);
    spawnExplosionPieces(3, hahenBrownSlots, px, py, 8, 8, 1, 1, e / 10.0);
    spawnExplosionPieces(2, hahenBrownSlots, px, py, 8, 8, 1, 1, e / 10.0);
    spawnExplosionPieces(2, hahenCopperSlots, px, py, 8, 8, 1, 1, e / 10.0);
    return {px, py};
}

// Twenty rounds of three flashes, each with its draws dx, dy, size and
// animation step in that order.
void flashRounds(const CMover* b, unsigned char useFlashPool, int layer, int firstDyBound) {
    for (int round = 0; round < 20; ++round) {
        for (int k = 0; k < 3; ++k) {
            // The first flash of a round lands on the middle column and the other two on the right
            // and left flanks. The offset also sets the drift, so they spread outwards: dx 75
            // moves at 0.75 a frame.
            int dx, dy;
            if (k == 0) {
                dx = randomUpTo(60) - 30;
                // A negative bound runs upwards on the screen: -200 starts at 100 below the body
                // and reaches towards 100 above it, and -300 towards 200 above.
                dy = randomUpTo(firstDyBound) + 100;
            } else if (k == 1) {
                dx = randomUpTo(-50) + 100;
                dy = randomUpTo(-30) - 40;
            } else {
                dx = randomUpTo(50) - 100;
                dy = randomUpTo(-30) - 40;
            }
            const int s = randomUpTo(10) + 4;
            const int a = randomUpTo(-1) + 2;
            spawnFlashSprite(a, useFlashPool, layer, b->x + dx, b->y + dy, dx / 100.0, 0, s / 10.0);
        }
    }
}

void piecesAt(int count, double x, double y, double spread, double scale) {
    spawnExplosionPieces(count, hahenBrownSlots, x, y, spread, spread, 1, 1, scale);
}

// Runs once, at the end of the death run. The burst centres on y + 70, below the body's own
// position, in line with the lowered explosions of the run.
void finalBurst(CMover* b) {
    b->release();
    playBossExplosionSound();
    flashRounds(b, 1, 3, -200);
    const double x = b->x;
    const double y = b->y;
    spawnDebrisRing(16, 17, x, y - 60, 1.0);
    spawnDebrisRing(16, 17, x, y, 1.2);
    spawnDebrisRing(16, 17, x, y + 60, 1.0);
    spawnBlast(5, 17, x, y + 70, 1.8);
    spawnBlast(5, 17, x, y + 70, 1.5);
    shockRings(x, y + 70, 17, {0.5, 0.5, 0.4, 0.4});
    // Corners of a 60 by 60 square around the burst centre (x, y + 70), used for two rounds of
    // pieces.
    const Point corners[4] = {{x + 30, y + 40}, {x - 30, y + 40}, {x + 30, y + 100}, {x - 30, y + 100}};
    piecesAt(5, x, y + 70, 8, 1);
    for (const Point& p : corners) piecesAt(5, p.x, p.y, 5, 1);
    piecesAt(15, x, y + 70, 12, 1.5);
    for (const Point& p : corners) piecesAt(10, p.x, p.y, 5, 1);
    // The last argument marks this as no stage-end wreck, so with the wreck pool full there is no
    // wreck and no stage clear is started in its place.
    spawnBossWreck(x, y, 0, 0);
    startShakeAndVibration(700, 40, 20, 1.5);
    world.stage.phase = PHASE_PLAY;
    spawnColourFade(PINK, 0, 17, 999999, 0, 2.0);
    flashRounds(b, 0, 17, -300);
    // The wreck's own image swap skips stage 1 in time attack mode, so the release is made here.
    releaseTimeAttackMidBossImages();
}

}  // namespace

void timeAttackMidBossDestroyed(CMover* b) {
    // The mount point can report the spent hit points again.
    if (b->onUpdate == updateTimeAttackMidBossDeath) return;
    playPartExplosionSound();
    // The effects from here to the bullet cancel sit behind the guard above, so a second report of
    // the same destruction can't double them.
    spawnColourFade(FLASH_YELLOW, 0, 17, 999999, 1, 20.0);
    spawnBigExplosion(b->x, b->y, 17);
    spawnBlast(5, 18, b->x, b->y, 2.0);
    spawnBlast(5, 18, b->x, b->y, 1.5);
    shockRings(b->x, b->y, 18, {0.6, 0.5, 0.5, 0.4});
    startShakeAndVibration(800, 10, 20, 5.0);
    startBulletCancel(b, 60, 1, 2);
    // Destroyed unreleased, untouchable, sinking; the shake record shows "bullet/flush_R".
    startBossDeathRun(b, updateTimeAttackMidBossDeath, 0.5, 1.0, TIME_ATTACK_MID_BOSS_DEATH_FRAMES, flashSlots);
    // The death run reads the age as its clock, so it is put back to 0 here; the live draw is
    // replaced in the same step.
    b->onDraw = drawTimeAttackMidBossDying;
    b->age = 0;
    b->brightness = 0;
    // Its length of 201 matches the age at which the final burst runs.
    spawnColourFade(BLACK, 250, 3, TIME_ATTACK_MID_BOSS_DEATH_FRAMES + 1, 0, -0.5);
    world.stage.phase = PHASE_PLAY;
}

void updateTimeAttackMidBossDeath(CMover* b) {
    b->brightness += 1;
    b->stepMotion(256, 256, 256, false, false);
    b->height -= 0.25;
    // Read after the motion step, unlike in the live update, so the first value seen here is 1 and
    // not 0.
    const int d = b->age;
    if (d % 3 == 0) emitTimeAttackMidBossFlames(b);
    if (d % 8 == 0)
        for (const Puff& p : DEATH_SMOKE) spawnSmokePuff(18, b->x + p.dx, b->y + p.dy, 0, p.vy, p.scale);
    if (d < EXPLOSIONS_END) {
        emitWreckDebris(b, 30, 90);
        // Pad 1 whichever pad a player chose.
        if (d % 20 == 10 && settings.vibrationOn != 0) startJoypadRumble(1, 200, 260);
        // Leaving early skips nothing below: the closing blasts and the final burst need an age of
        // 170 or more, which can't hold inside this branch.
        if (d % 5 != 0) return;
        // Keeps the point of the third explosion, where every tenth frame adds a larger blast.
        Point last = {b->x, b->y};
        for (int i = 0; i < 3; ++i) last = deathExplosion(b);
        if (d % 10 == 0) spawnBlast(3, 17, last.x, last.y, 0.6);
        const int r = randomUpTo(-2);  // -1 but for a zero word
        // The age is a multiple of 5 here. With r at -1 the divisor is 2, so the sound plays on
        // multiples of 10; with r at 0 it is 3, so it plays on multiples of 15.
        if (d % (r + 3) == 0) playExplosionTableSound(0);
        if (d % 10 == 0) {
            const int pick = randomUpTo(10);
            playExplosionTableSound(pick);
        }
    }
    // Sixteen blasts on the even ages, growing from (170 - 168) / 10 = 0.2 to 3.2 at age 200.
    if (d >= EXPLOSIONS_END && d <= TIME_ATTACK_MID_BOSS_DEATH_FRAMES && d % 2 == 0)
        spawnBlast(3, 18, b->x, b->y + 30, (d - 168) / 10.0);
    // One frame past the last blast. The age started at 0 and is read after its step, so this is
    // the 201st update of the run.
    if (d == TIME_ATTACK_MID_BOSS_DEATH_FRAMES + 1) finalBurst(b);
}
