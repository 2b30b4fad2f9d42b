// Phase 2 of the stage-5 boss: the shell burst, then volleys from the
// flanks with rings of aimed fans from the cannons (2A, with the stage
// scroll's saw), spiralling cannon rings (2B) and a rest, in a cycle.
// Ages are read before the motion step where a routine steers by them.
#include <algorithm>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/stage5/stage5.hpp"
#include "bosses/stage5/stage5_shared.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"

using namespace stage5boss;

namespace {

constexpr unsigned int PINK = 0xFFA4A4;
constexpr int SHELL_EXPLOSIONS_UNTIL = 200;
constexpr int SHELL_BURSTS_AT = 200;
constexpr int SHELL_BURST_FRAMES = 300;
constexpr int PATTERN_2B_FRAMES = 1199;
constexpr int REST_FRAMES = 100;
constexpr double RING_8_SPACING = 0.785398163;

// An explosion over the field while the shell cracks: a point drawn over
// the fixed rectangle x 171..550, y 1..480, a size (8 + r(12)) / 10, the
// sound the next draw picks and one unused draw; the blast sprite rises
// on layer 18 over three silver pieces.
const DeathExplosionRecipe SHELL_EXPLOSION = {
    false, 0, 0, 0, 0, 8, 12, false, 0, 0, 18, {{3, hahenSilverSlots}, {0, nullptr}, {0, nullptr}}, 2, true};

// The shell's outline, right side; the left side has its own x offsets.
struct OutlinePoint {
    int rightDx, leftDx, dy;
};
constexpr OutlinePoint OUTLINE[16] = {
    {50, -30, 150},    {60, -40, 190},    {70, -50, 230},    {80, -60, 270},   {105, -85, 310},  {135, -115, 350},
    {173, -153, 380},  {220, -200, 410},  {122, -122, 120},  {159, -159, 159}, {198, -198, 200}, {238, -238, 240},
    {115, -115, 60},   {144, -144, 76},   {179, -179, 102},  {209, -209, 135},
};

void shellExplosions(CMover* b) {
    if (b->pattern >= SHELL_EXPLOSIONS_UNTIL || b->age % 6 != 0) return;
    for (int i = 0; i < 4; ++i) {
        const double x = 550 + randomUpTo(-380);
        const double y = 480 + randomUpTo(-480);
        spawnBossExplosionAt(x, y, SHELL_EXPLOSION);
    }
}

void burstShell(CMover* b) {
    const double x = b->x;
    const double y = b->y;
    playBossExplosionSound();
    const double vy = world.stage.scrollSpeed;
    for (const OutlinePoint& p : OUTLINE)
        spawnEffectSprite(blast30Slots, 1, 0, 0, 0, x + p.rightDx, y + p.dy, 0, vy, 0.42, 1.0, 18, 48);
    for (const OutlinePoint& p : OUTLINE)
        spawnEffectSprite(blast30Slots, 1, 0, 0, 0, x + p.leftDx, y + p.dy, 0, vy, 0.42, 1.0, 18, 48);
    const double ringDx[4] = {50, -50, 50, -50};
    const double ringDy[4] = {-50, -50, 50, 50};
    for (int i = 0; i < 4; ++i) spawnDebrisRing(16, 18, x + ringDx[i], y + ringDy[i], 1.0);
    spawnDebrisRing(32, 18, x + 250, y - 150, 1.2);
    spawnDebrisRing(32, 18, x - 250, y - 150, 1.2);
    spawnFlashesAndRings(b, 18, true);
    spawnPiecesAround(b, hahenSilverSlots);
    startShakeAndVibration(700, 20, 20, 1.5);
    spawnColourFade(PINK, 0, 17, 999999, 0, 2.0);
    // The body on burning exhausts; the shell and its pipes are gone.
    b->animSpeed = 2.0;
    b->frame = 0;
    b->framesPerCycle = 3;
    b->frameCount = 3;
    b->onDraw = drawStage5BossFlames;
    b->vx = 0;
    world.stage.panOffsetA = 0;
    world.stage.panSpeedA = 0;
    // The building around the shell goes with it; the boss area stays.
    for (CMover& r : world.backgroundPool)
        if (r.state == MOVER_LIVE && r.images != stage05BgBossSlots) r.release();
}

// --- 2A ---
const int SCHEDULE_A[4] = {45, 42, 39, 36};
const int SCHEDULE_C[4] = {45, 39, 33, 27};
const int SCHEDULE_E[4] = {45, 35, 25, 15};

void volleyA(CMover* b, int t, const BulletLook& l) {
    fireFlankVolley(b, SCHEDULE_A, degreesInRadians(0.38 * t), std::min(t / 10.0 + 2.5, 8.0), l, 1.0);
}
void volleyC(CMover* b, int t, const BulletLook& l) {
    fireFlankVolley(b, SCHEDULE_C, degreesInRadians(0.54 * (t - 180) - 20), std::min((t - 150) / 10.0 + 2.5, 8.0), l,
                    1.0);
}
void volleyE(CMover* b, int t, const BulletLook& l) {
    fireFlankVolley(b, SCHEDULE_E, degreesInRadians(0.32 * (t - 400) - 36), 8, l, 1.0);
}

// Each cannon, left then right: a ring of firing points, each firing the
// aimed fan.
void cannonRings(CMover* b, int points, const BossFan& fan) {
    fireAimedFansFromRing(b, leftCannonX(b), cannonY(b), points, fan);
    fireAimedFansFromRing(b, rightCannonX(b), cannonY(b), points, fan);
}

// The mode-2 ring points P0..P3.
struct Point {
    int dx, dy;
};
constexpr Point RING_POINTS[4] = {{36, 18}, {-36, 18}, {82, 48}, {-82, 48}};

// A ring of bullet54 from P(k) aimed from that point, with its two sounds.
void ringBurst(CMover* b, int k, int n, double spacing) {
    playBosu27();
    playBosu27();
    const Point& p = RING_POINTS[k % 4];
    fireAimedBossFan(b, b->x + p.dx, b->y + p.dy, {look(bullet54Slots), n, 0, spacing, 2.0, 1.0, 0.8});
}

void fire2AOriginal(CMover* b, int t) {
    const BulletLook volley = look(bullet09GSlots);
    const BulletLook ring = look(bullet30Slots);
    const bool nov = novice();
    if (t < 120 && t % 4 == 0) {
        playBosu26();
        volleyA(b, t, volley);
    }
    if (t % 5 == 0) {
        if (!nov && 100 < t && t < 150) {
            playBosu27();
            playBosu27();
            cannonRings(b, 9, {ring, 3, 0, 0.785398163, 8});
        } else if (nov && 130 < t && t < 150) {
            playBosu27();
            playBosu27();
            cannonRings(b, 6, {ring, 3, 0, 0.785398163, 5});
        }
    }
    if (180 < t && t < 330 && t % 4 == 0) {
        playGun18();
        volleyC(b, t, volley);
    }
    if (t % 5 == 0) {
        if (!nov && 315 < t && t < 375) {
            playBosu27();
            playBosu27();
            cannonRings(b, 9, {ring, 5, 0, 0.610865238, 9});
        } else if (nov && 345 < t && t < 375) {
            playBosu27();
            playBosu27();
            cannonRings(b, 6, {ring, 5, 0, 0.610865238, 6});
        }
    }
    if (400 < t && t < 720 && t % 4 == 0) {
        playGun18();
        volleyE(b, t, volley);
    }
    if (t % 5 == 0) {
        if (!nov && 700 < t && t < 760) {
            playBosu27();
            playBosu27();
            cannonRings(b, 8, {ring, 9, 0, 0.436332313, 10});
        } else if (nov && 730 < t && t < 760) {
            playBosu27();
            playBosu27();
            cannonRings(b, 6, {ring, 7, 0, 0.610865238, 7});
        }
    }
}

void fire2AUnlimited(CMover* b, int t) {
    const BulletLook volley = look(bullet09RRSlots);
    const BulletLook point = look(bullet53Slots);
    if (t < 120 && t % 4 == 0) {
        playBosu26();
        volleyA(b, t, volley);
    }
    if (t == 30 || t == 50 || t == 70 || t == 90) ringBurst(b, (t - 30) / 20, 16, 0.39269909262657166);
    if (100 < t && t < 150 && t % 5 == 0) {
        playBosu27();
        cannonRings(b, 9, {point, t % 10 == 0 ? 3 : 4, 0, 0.785398163, 8});
    }
    if (180 < t && t < 330 && t % 4 == 0) {
        playGun18();
        volleyC(b, t, volley);
    }
    if (t == 210 || t == 240 || t == 270 || t == 300) ringBurst(b, (t - 210) / 30, 20, 0.3141592741012573);
    if (315 < t && t < 375 && t % 5 == 0) {
        playBosu27();
        if (t % 10 == 0) cannonRings(b, 9, {point, 4, 0, 0.523598776, 9});
        else cannonRings(b, 9, {point, 5, 0, 0.610865238, 9});
    }
    if (400 < t && t < 720 && t % 4 == 0) {
        playGun18();
        volleyE(b, t, volley);
    }
    if (440 <= t && t <= 580 && t % 20 == 0) ringBurst(b, (t - 440) / 20, 20, 0.3141592741012573);
    if (700 < t && t < 760 && t % 6 == 0) {
        playBosu27();
        cannonRings(b, 8, {point, t % 12 == 0 ? 8 : 9, 0, 0.436332313, 10});
    }
}

void fire2ABoost(CMover* b, int t) {
    if (t < 120 && t % 4 == 0) {
        playBosu26();
        volleyA(b, t, look(bullet09RRSlots));
    }
    if (120 < t && t < 270 && t % 4 == 0) {
        playGun18();
        fireFlankVolley(b, SCHEDULE_C, degreesInRadians(0.56 * (t - 120) - 20), std::min((t - 120) / 10.0 + 2.5, 8.0),
                        look(bullet52Slots), 1.0);
    }
    if (270 < t && t < 590 && t % 4 == 0) {
        playGun18();
        fireFlankVolley(b, SCHEDULE_E, degreesInRadians(0.34 * (t - 270) - 36), 8, look(bullet09RRSlots), 1.0);
    }
    const int u = t % 45;
    if (arcade() && (u == 36 || u == 39 || u == 42)) {
        // Rings that speed up by 3 % a frame, without limit, until they leave.
        playBosu27();
        for (double dx : {-100.0, 100.0}) {
            const double x = b->x + dx;
            const double y = b->y - 82;
            BossFan ring = {look(bullet10RSlots), 8, angleToShip(x, y), ringSpacing(8), 1.0, 3.0, 1.0};
            fireBossFanEx(b, x, y, ring, decelerateEnemyBullet, 1.03, 1.03);
        }
    }
}

// --- 2B ---
// One row of the spiral rings: while m = t mod 40 passes the test and t is
// a multiple of the period, an 8-way ring from one cannon turning with t.
struct SpiralRow {
    int mode;
    bool novice;
    bool right;
    bool mAbove;  // the test is m > bound, else m < bound
    int bound;
    int period;
    int sound;  // enemy sound 3 or 4
    const int* images;
    double turn, offset;  // the centre is turn x t + offset degrees
    int mShift;           // the speed's first term is (m - shift) / mDivisor
    double mDivisor, tDivisor, speedAdd;
    double scale;
    int interval;
    unsigned char pool;
};
const SpiralRow SPIRAL_ROWS[] = {
    {GAME_MODE_ORIGINAL, false, true, true, 21, 4, 4, bullet46Slots, 0.9, 0, 20, 10, 500, 3.8, 0.9, 2, 1},
    {GAME_MODE_ORIGINAL, false, true, true, 28, 2, 3, bullet46Slots, 0.9, 22.5, 20, 10, 500, 2.5, 0.6, 1, 0},
    {GAME_MODE_ORIGINAL, false, false, false, 16, 4, 4, bullet46Slots, -0.9, 0, 0, 10, 500, 3.8, 0.9, 2, 1},
    {GAME_MODE_ORIGINAL, false, false, false, 10, 2, 3, bullet46Slots, -0.9, 22.5, 0, 10, 500, 2.5, 0.6, 1, 0},
    {GAME_MODE_ORIGINAL, true, true, true, 29, 4, 4, bullet46Slots, 0.9, 0, 20, 15, 800, 2.8, 0.9, 2, 1},
    {GAME_MODE_ORIGINAL, true, true, true, 36, 2, 3, bullet46Slots, 0.9, 22.5, 20, 15, 800, 1.8, 0.6, 1, 0},
    {GAME_MODE_ORIGINAL, true, false, false, 8, 4, 4, bullet46Slots, -0.9, 0, 0, 15, 800, 2.8, 0.9, 2, 1},
    {GAME_MODE_ORIGINAL, true, false, false, 2, 2, 3, bullet46Slots, -0.9, 22.5, 0, 15, 800, 1.8, 0.6, 1, 0},
    {GAME_MODE_UNLIMITED, false, true, true, 19, 4, 4, bullet10RSlots, 0.9, 0, 20, 10, 500, 2.0, 0.9, 1, 1},
    {GAME_MODE_UNLIMITED, false, true, true, 28, 2, 3, bullet43Slots, 0.9, 15, 20, 10, 500, 2.4, 0.6, 1, 0},
    {GAME_MODE_UNLIMITED, false, true, true, 28, 2, 3, bullet43Slots, 0.9, -15, 20, 10, 500, 2.4, 0.5, 1, 0},
    {GAME_MODE_UNLIMITED, false, false, false, 21, 4, 4, bullet10RSlots, -0.9, 0, 0, 10, 500, 2.0, 0.9, 1, 1},
    {GAME_MODE_UNLIMITED, false, false, false, 12, 2, 3, bullet43Slots, -0.9, 15, 0, 10, 500, 3.0, 0.6, 1, 0},
    {GAME_MODE_UNLIMITED, false, false, false, 12, 2, 3, bullet43Slots, -0.9, -15, 0, 10, 500, 3.0, 0.5, 1, 0},
    {GAME_MODE_BOOST, false, true, true, 21, 4, 4, bullet44Slots, 0.6, 0, 20, 10, 500, 3.8, 1.0, 2, 1},
    {GAME_MODE_BOOST, false, false, false, 16, 4, 4, bullet44Slots, -0.6, 0, 0, 10, 500, 3.8, 1.0, 2, 1},
    {GAME_MODE_BOOST, true, true, true, 32, 3, 4, bullet44Slots, 0.6, 0, 33, 10, 500, 3.0, 1.0, 2, 1},
    {GAME_MODE_BOOST, true, false, false, 9, 3, 4, bullet44Slots, -0.6, 0, 0, 10, 500, 3.0, 1.0, 2, 1},
};

void fireSpiralRings(CMover* b, int t) {
    const int mode = gameMode();
    const bool nov = novice();
    const int m = t % 40;
    // UNLIMITED has one set of rows for both rules.
    for (const SpiralRow& r : SPIRAL_ROWS) {
        if (r.mode != mode || (mode != GAME_MODE_UNLIMITED && r.novice != nov)) continue;
        if (r.mAbove ? !(m > r.bound) : !(m < r.bound)) continue;
        if (t % r.period != 0) continue;
        if (r.sound == 4) playBosu27();
        else playBosu26();
        const double speed = (m - r.mShift) / r.mDivisor + (t / r.tDivisor - 1) + r.speedAdd;
        const double centre = degreesInRadians(r.turn * t + r.offset);
        BossFan ring = {look(r.images), 8, centre, RING_8_SPACING, speed, 1.0, r.scale};
        ring.interval = r.interval;
        ring.pool = r.pool;
        fireBossFan(b, r.right ? rightCannonX(b) : leftCannonX(b), cannonY(b), ring);
    }
}

}  // namespace

void stage5BossShellBurst(CMover* b) {
    stepBody(b);
    b->pattern += 1;
    shellExplosions(b);
    const int t = b->pattern;
    if (t == SHELL_BURSTS_AT) burstShell(b);
    if (t > SHELL_BURST_FRAMES) {
        enterRoutine(b, stage5BossPattern2A);
        playRoutineStartSounds();
    }
}

void stage5BossPattern2A(CMover* b) {
    // The saw of the scroll, from whatever speed the shell's sway left.
    double& s = world.stage.scrollSpeed;
    s += 0.004;
    if (s > 1.0) s = 0.5;
    static const SteerRow ROWS[3] = {{270, 360, 190, 0.6}, {540, 440, 160, 0.7}, {0, 280, 170, 0.7}};
    steerByCycle(b, b->age % 800, ROWS, 0.01);
    stepBody(b);
    b->pattern += 1;
    b->noCollision = 0;
    const int t = b->pattern;
    switch (gameMode()) {
    case GAME_MODE_ORIGINAL: fire2AOriginal(b, t); break;
    case GAME_MODE_UNLIMITED: fire2AUnlimited(b, t); break;
    case GAME_MODE_BOOST: fire2ABoost(b, t); break;
    default: break;
    }
    if ((gameMode() == GAME_MODE_BOOST && t == 650) || t == 800) enterRoutine(b, stage5BossPattern2B);
    forceStage5BossPhaseOnTimeout(b);
}

void stage5BossPattern2B(CMover* b) {
    static const SteerRow ROWS[3] = {{100, 355, 180, 0.5}, {200, 365, 190, 0.5}, {0, 360, 185, 0.5}};
    steerByCycle(b, b->age % 300, ROWS, 0.01);
    stepBody(b);
    b->pattern += 1;
    fireSpiralRings(b, b->pattern);
    if (b->pattern == PATTERN_2B_FRAMES) enterRoutine(b, stage5BossPattern2Rest);
    forceStage5BossPhaseOnTimeout(b);
}

void stage5BossPattern2Rest(CMover* b) {
    static const SteerRow ROWS[3] = {{270, 355, 235, 0.5}, {540, 365, 245, 0.5}, {0, 360, 240, 0.5}};
    steerByCycle(b, b->age % 800, ROWS, 0.005);
    stepBody(b);
    b->pattern += 1;
    if (b->pattern == REST_FRAMES) enterRoutine(b, stage5BossPattern2A);
}
