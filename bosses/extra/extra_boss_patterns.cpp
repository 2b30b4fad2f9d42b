// The first form's four patterns, run in turn: aimed volleys from four
// points, dives under the aimed-at ship with lunges, rings, and a dash
// course. Each runs the guard step, its steering, the motion step and its
// clock, then its fire, then its end test, which waits for the roll
// animation to stand on frame 0. The clock t is read after its step.
#include <cmath>

#include "bosses/extra/extra.hpp"
#include "bosses/extra/extra_shared.hpp"
#include "bosses/framework/framework.hpp"
#include "core/effects/effects.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"

using namespace extraboss;

namespace {

// --- Volleys ---
// One row of the volley table: the mode and rules it fires in (novice -1:
// both), the age test, the kind (V1..V3: the point's distance out), the
// sound, the draws' bounds, the look and the count.
struct VolleyRow {
    int mode;
    int novice;
    // Phase must stay below modulus or the row never fires. A modulus of 16 with phase 8 matches
    // ages 8, 24, 40 and so on.
    int modulus, phase;
    int kind;
    int sound;
    // Speeds are drawn in tenths: a draw of 5 on a base of 12 gives (5 + 12) / 10 = 1.7.
    int speedBound, speedBase;
    int spreadBound;
    const int* images;
    int count;
    unsigned char pool;
    double scale;
};
const VolleyRow VOLLEYS[] = {
    {GAME_MODE_ORIGINAL, 0, 16, 0, 1, 3, 8, 12, 120, bullet10RSlots, 1, POOL_512_FIRST, 0.5},
    {GAME_MODE_ORIGINAL, 0, 16, 8, 2, 3, 8, 12, 140, bullet43Slots, 1, POOL_512_FIRST, 0.5},
    {GAME_MODE_ORIGINAL, 0, 12, 4, 3, 4, 8, 12, 160, bullet44Slots, 1, POOL_256_FIRST, 0.75},
    {GAME_MODE_ORIGINAL, 1, 30, 0, 1, 3, 10, 15, 160, bullet10RSlots, 1, POOL_512_FIRST, 0.5},
    {GAME_MODE_ORIGINAL, 1, 30, 10, 2, 3, 10, 15, 180, bullet43Slots, 1, POOL_512_FIRST, 0.5},
    {GAME_MODE_ORIGINAL, 1, 30, 20, 3, 4, 10, 15, 200, bullet44Slots, 1, POOL_256_FIRST, 0.65},
    {GAME_MODE_UNLIMITED, -1, 10, 0, 3, 3, 10, 10, 60, bullet62Slots, 2, POOL_512_FIRST, 0.6},
    {GAME_MODE_UNLIMITED, -1, 14, 7, 2, 3, 10, 10, 180, bullet63Slots, 3, POOL_512_FIRST, 0.6},
    {GAME_MODE_UNLIMITED, -1, 12, 6, 3, 4, 10, 10, 180, bullet63Slots, 2, POOL_512_FIRST, 0.6},
    {GAME_MODE_BOOST, 0, 24, 0, 1, 3, 10, 15, 120, bullet11BSlots, 1, POOL_512_FIRST, 0.75},
    {GAME_MODE_BOOST, 0, 24, 8, 2, 3, 10, 15, 140, bullet56Slots, 1, POOL_512_FIRST, 0.75},
    {GAME_MODE_BOOST, 0, 24, 16, 3, 4, 10, 15, 160, bullet10BSlots, 1, POOL_256_FIRST, 0.75},
    {GAME_MODE_BOOST, 1, 36, 0, 1, 3, 5, 15, 160, bullet11BSlots, 1, POOL_512_FIRST, 0.75},
    {GAME_MODE_BOOST, 1, 36, 12, 2, 3, 5, 15, 180, bullet56Slots, 1, POOL_512_FIRST, 0.75},
    {GAME_MODE_BOOST, 1, 36, 24, 3, 4, 5, 15, 200, bullet10BSlots, 1, POOL_256_FIRST, 0.75},
};
// Offsets for kind 1. The kind multiplies x and lifts y by 35 a step, so kind 3 fires from 30 and
// 45 to each side, at 20 and 10 above the boss's own y.
constexpr int VOLLEY_DX[4] = {10, -10, 15, -15};
constexpr int VOLLEY_DY[4] = {50, 50, 60, 60};

void playVolleySound(int sound) {
    if (sound == 3) playBosu26();
    else playBosu27();
}

// The four points of a volley, each with its speed and spread drawn in that order.
void fireVolley(CMover* b, const VolleyRow& v) {
    playVolleySound(v.sound);
    for (int i = 0; i < 4; ++i) {
        const double px = truncated(b->x + v.kind * VOLLEY_DX[i]);
        const double py = truncated(b->y + VOLLEY_DY[i] - 35 * (v.kind - 1));
        const int s = randomUpTo(v.speedBound);
        const double speed = (s + v.speedBase) / 10.0;
        const int spread = randomUpTo(v.spreadBound);
        // Subtracting half the bound centres the scatter on the ship: with a bound of 120, a draw
        // of 60 fires straight at it and a draw of 30 turns the fan by -30 degrees. The aim is
        // taken anew from each point.
        const double centre = angleToShip(px, py) + degreeToRadian(spread - v.spreadBound / 2);
        fireFan(b, px, py, {v.images, v.count, centre, speed, degreeToRadian(60), 1.5, v.scale, v.pool});
    }
}

// --- Dives ---
// The height the dive holds under the ship, and the climb toward the top
// while the ship is above the boss, by the clock mod 600.
struct DiveLeg {
    int below;
    double y, speed, accel;
    double climbSpeed, climbAccel;
};
// The first two bounds must rise. The last row's 0 is never compared, since that row takes
// whatever is left, 400 to 599.
const DiveLeg DIVE_LEGS[3] = {
    {200, 310, 2.0, 0.05, 2.0, 0.1},
    {400, 295, 3.0, 0.1, 2.5, 0.125},
    {0, 280, 3.5, 0.2, 3.0, 0.3},
};

void steerDive(CMover* b) {
    // Steering runs before the pattern steps its clock, so this position is one frame behind the t
    // that fireDive receives.
    const int c = b->pattern % 600;
    const DiveLeg& leg = c < DIVE_LEGS[0].below ? DIVE_LEGS[0] : c < DIVE_LEGS[1].below ? DIVE_LEGS[1] : DIVE_LEGS[2];
    const CMyShip* ship = aimedShip();
    if (ship->y < b->y) steerTowardPoint(b, ship->x, 40, leg.climbSpeed, leg.climbAccel);
    else steerTowardPoint(b, ship->x, leg.y, leg.speed, leg.accel);
}

// The caller returns while t mod 240 is 100 or less, so c is 101 to 239 here. The t % 40 tests
// therefore pass at c 120, 160 and 200, never at 0, 40 or 80.
void fireDive(CMover* b, int t) {
    const int c = t % 240;
    const int mode = gameMode();
    const double ox = b->x;
    const double oy = b->y + 60;
    if (c == 120) {
        spawnAttachedEffectSimple(b, 0, 0, 60, 40, 1.570796327, 16.0, 3.0);
        // Smaller y is higher on the field, so this kicks the boss upward. It comes after the
        // motion step and first moves the boss on the next frame.
        b->vy -= mode == GAME_MODE_ORIGINAL ? 3.0 : 4.0;
    }
    if (mode == GAME_MODE_ORIGINAL && arcade() && t % 40 == 0) {
        const double aim = angleToShip(ox, oy);
        static const double SPEEDS[3] = {2.0, 1.5, 1.0};
        // At 3 degrees a bullet the fans span 66, 60 and 54 degrees, so the slower ones are
        // narrower.
        static const int COUNTS[3] = {23, 21, 19};
        for (int k = 0; k < 3; ++k)
            fireFan(b, ox, oy, {bullet09RSlots, COUNTS[k], aim, SPEEDS[k], 0.052359878, 1.0, 0.8, POOL_512_FIRST, 6});
    } else if (mode == GAME_MODE_UNLIMITED && t % 40 == 0) {
        const double aim = angleToShip(ox, oy);
        // Each speed fires three arcs of 25 bullets, 72 degrees wide, about centres 120 degrees
        // apart. That leaves gaps of 48 degrees between the arcs and makes 225 bullets a burst.
        static const double SPEEDS[3] = {3.0, 2.4, 1.8};
        for (int k : {0, 120, 240})
            for (double v : SPEEDS)
                fireFan(b, ox, oy, {bullet30Slots, 25, aim + degreeToRadian(k), v, degreeToRadian(3), 1.0, 0.8});
    } else if (mode == GAME_MODE_BOOST && arcade() && c >= 121 && c <= 219 && t % 3 == 0) {
        const double aim = angleToShip(ox, oy);
        // Since 3 divides 240, the shots fall at c 123, 126 and on to 219, and the speed climbs
        // from 1.75 to 9.75 within one lunge.
        const double v = (c - 120) / 12.0 + 1.5;
        fireFan(b, ox, oy, {bullet70Slots, 5, aim, v, 1.0471975803375244, 2.0, 0.8});
        // Five bullets 60 degrees apart miss just the direction opposite their centre. The
        // reversed fan fills it, so all six directions are covered and the four off the aiming
        // line get two bullets.
        fireFan(b, ox, oy, {bullet70Slots, 5, aim + 3.141592654, v, 1.0471975803375244, 2.0, 0.8});
    }
}

// --- Rings ---
void fireRingOriginal(CMover* b, int t) {
    if (b->age % (novice() ? 36 : 16) != 0) return;
    playBosu27();
    // The count grows from 9 at t 61 to 22 at t 1359.
    const int n = static_cast<int>(t / 100.0 + 9);
    const int w = waveValue(b->age, 2);
    // The whole ring shares one sideways acceleration, which swings with the wave: 128 gives none,
    // 0 gives 0.025 and 256 would give -0.025.
    const double ax = -(w - 128) / 5120.0;
    const int* images = novice() || b->age % 16 == 0 ? bullet55Slots : bullet54Slots;
    for (int i = 0; i < n; ++i) {
        const double a = i * (360.0 / n) * SINGLE_PI / 180;
        const double scale = i % 2 == 0 ? 1.0 : 0.8;
        // The cosine and sine move each start by one pixel around the boss; the 0.01 adds a steady
        // downward pull to every bullet.
        fireAcceleratingFan(b, b->x + std::cos(30 * a), b->y + std::sin(30 * a), {images, 1, a, 2.0, 0, 2.0, scale},
                            ax, 0.01);
    }
}

void fireRingUnlimited(CMover* b, int t) {
    // Within the caller's window the interval shrinks from 9 to 3. It would reach 0 past t 1800,
    // and the test below keeps that out of the modulus.
    const int interval = static_cast<int>(10 - t * 0.005);
    if (interval > 0 && b->age % interval == 0) {
        playBosu27();
        const double cx = truncated(b->x);
        const double cy = truncated(b->y);
        // The count is also the spacing in degrees, so the fan widens quickly: 10 bullets span 90
        // degrees, and from 20 bullets, at t 800, the fan overlaps itself.
        const int n = t / 40;
        fireFan(b, cx, cy, {bullet41Slots, n, angleToShip(cx, cy), t / 120.0 + 1.0, degreeToRadian(n), 1.5, 1.2});
    }
    if (t > 900 && b->age % 60 == 0) {
        const double aim = angleToShip(b->x, b->y + 60);
        // Eighteen bullets 20 degrees apart close a full ring. The 10-degree turn sets this faster
        // ring in the gaps of the slower one below.
        fireFan(b, b->x, b->y, {bullet11BSlots, 18, aim + 0.174532925, 0.6, 0.34906585, 1.0, 0.8, POOL_256_FIRST});
        fireFan(b, b->x, b->y, {bullet11BSlots, 18, aim, 0.4, 0.34906585, 1.0, 0.7, POOL_256_FIRST});
    }
}

void fireRingBoost(CMover* b, int t) {
    // With the every-third-frame test, arcade rules fire at ages 12, 15, 18, 21, 24 and 27 of each
    // 30.
    const bool open = arcade() ? b->age % 30 > 10 : b->age % 40 > 20;
    if (!open || b->age % 3 != 0) return;
    playBosu27();
    const int r = randomUpTo(-80) + 40;
    const double px = truncated(b->x + r);
    const double py = truncated(b->y - 20);
    int n = t / 200 + 1;
    // Rounding up to an odd count keeps one bullet on the aim. Counts run 1, 3, 5, 7 while the
    // spacing closes from 80 to 20 degrees; a count of 9 would bring it to 0, but that needs t
    // 1400.
    if (n % 2 == 0) n += 1;
    fireFan(b, px, py,
            {bullet09RRSlots, n, angleToShip(px, py), t / 120.0 + 1.0, degreeToRadian((9 - n) * 10), 1.5,
             n * 0.05 + 1.0});
}

// --- The dash course ---
enum DashLeg { CHARGE, DASH1, DASH2, DASH3, DASH4, RETURN };
struct DashRow {
    int below;
    DashLeg leg;
    double x, y, speed, accel;
};
const DashRow DASH_COURSE[9] = {
    {120, CHARGE, 600, 310, 2.0, 0.04}, {220, DASH1, 120, 135, 6.2, 0.1}, {320, CHARGE, 180, 310, 2.0, 0.1},
    {420, DASH2, 600, 135, 6.4, 0.1},   {520, CHARGE, 550, 140, 4.0, 0.1}, {620, DASH3, 120, 270, 6.2, 0.1},
    {720, CHARGE, 180, 120, 2.0, 0.1},  {820, DASH4, 600, 345, 7.0, 0.1},  {900, RETURN, 360, 240, 3.0, 0.2},
};

// Takes the first row whose bound is above c, so the bounds must rise: 150 passes 120 and stops at
// 220, the first dash.
const DashRow& dashRow(int c) {
    for (const DashRow& r : DASH_COURSE)
        if (c < r.below) return r;
    return DASH_COURSE[8];
}

// Charge glows at the start of the charge legs (modes 0 and 1): the course
// position and the glow's lifetime.
struct ChargeGlowAt {
    int at, lifetime;
};
// Each glow starts one frame into its charge leg. The clock is stepped before it is read, so the
// first position a new course sees is 1, not 0.
constexpr ChargeGlowAt DASH_GLOWS[4] = {{1, 120}, {221, 100}, {421, 110}, {621, 110}};

void chargeOnDash(CMover* b, int t, int c) {
    const bool firstLeg = c < DASH_COURSE[0].below;
    // In the first lap this silences t 101 to 119, the end of the first charge.
    const bool quiet = firstLeg && t % 240 > 100;
    if (t % 20 == 0 && !quiet) playPower11();
    if (gameMode() == GAME_MODE_UNLIMITED) {
        if (quiet) return;
        const int d = randomUpTo(360);
        spawnElectricSpark(0, b, b->x, b->y + 60, degreeToRadian(d), 3.0);
        return;
    }
    for (const ChargeGlowAt& g : DASH_GLOWS)
        if (c == g.at) spawnChargeGlow(g.lifetime, 0, 70, 2.4, 0, b);
}

// leg - DASH1 indexes the four-entry tables, so the caller must pass a dash leg and the enum must
// keep the four dashes together in order.
void fireOnDash(CMover* b, int t, DashLeg leg) {
    if (t % 5 != 0) return;
    const int mode = gameMode();
    const double aim = angleToShip(b->x, b->y + 60);
    if (mode == GAME_MODE_ORIGINAL && arcade()) {
        static const double SPACING[4] = {0.052359878, 0.052359878, 0.06981317, 0.087266463};
        playBosu26();
        fireFan(b, b->x, b->y + 80, {bullet13RSlots, 3, aim, 2.0, SPACING[leg - DASH1], 1.0, 1.0});
    } else if (mode == GAME_MODE_UNLIMITED) {
        static const int COUNTS[4] = {7, 9, 11, 13};
        // Spacings of 6, 9, 12 and 15 degrees with the counts above widen the fan from 36 to 72,
        // 120 and 180 degrees over the four dashes.
        static const double SPACING[4] = {0.104719755, 0.157079633, 0.20943951, 0.261799388};
        playBosu26();
        fireFan(b, b->x, b->y + 80, {bullet58Slots, COUNTS[leg - DASH1], aim, 2.0, SPACING[leg - DASH1], 1.0, 1.0});
    }
}

void fireOnReturn(CMover* b, int t) {
    if (gameMode() != GAME_MODE_BOOST || !arcade() || t % 10 != 0) return;
    playBosu27();
    const double aim = angleToShip(b->x, b->y + 60);
    for (double v : {3.2, 2.8, 2.4, 2.0})
        fireFan(b, b->x, b->y + 60, {bullet58Slots, 3, aim, v, degreeToRadian(60), 1.0, 0.9});
}

}  // namespace

void extraBossVolleyPattern(CMover* b) {
    stepFirstFormRoll(b);
    extraBossGuardStep(b);
    steerTowardPoint(b, 360, 140, 0.5, 0.01);
    const int c = b->age % 600;
    if (c < 200) steerTowardPoint(b, 360, 140, 0.5, 0.1);
    else if (c < 400) steerTowardPoint(b, 385, 115, 0.5, 0.05);
    else steerTowardPoint(b, 335, 130, 0.5, 0.02);
    b->stepMotion(FAR, FAR, FAR, false, true);
    b->pattern += 1;
    const int t = b->pattern;
    if (t > 60 && t < 700) {
        const int mode = gameMode();
        const int rules = novice() ? 1 : 0;
        // No row ends the loop, so several can fire in one frame: at age 16 the first and third
        // arcade rows of the original mode both match.
        for (const VolleyRow& v : VOLLEYS) {
            if (v.mode != mode || (v.novice >= 0 && v.novice != rules)) continue;
            if (b->age % v.modulus == v.phase) fireVolley(b, v);
        }
    }
    // Speed -1 from frame 9 plays the images backward and closes the roll for the dive; the
    // changes that pass speed 2 from frame 0 open it again.
    if (t > 800 && b->frame == 0) enterPattern(b, extraBossDivePattern, finalBossOpenSlots, -1.0, 10, 9);
    bossPatternTimeout(b, EXTRA_BOSS_FORM1_LIMIT, 0, 0, 0);
}

void extraBossDivePattern(CMover* b) {
    stepFirstFormRoll(b);
    extraBossGuardStep(b);
    steerDive(b);
    b->stepMotion(FAR, 1024, 512, false, true);
    b->pattern += 1;
    const int t = b->pattern;
    if (t % 240 <= 100) {
        if (t % 20 == 0) playPower11();
        if (t % 240 == 1) spawnChargeGlow(120, 0, 60, 2.5, 0, b);
        // This also skips the end test. If the roll is not on frame 0 during t 701 to 719, the
        // change waits until at least t 821.
        return;
    }
    fireDive(b, t);
    if (t > 700 && b->frame == 0) enterPattern(b, extraBossRingPattern, finalBossOpenSlots, 2.0, 10, 0);
}

void extraBossRingPattern(CMover* b) {
    stepFirstFormRoll(b);
    extraBossGuardStep(b);
    steerByHoverCycle(b, b->age % 600, 140, 1.0, 0.02);
    b->stepMotion(FAR, FAR, FAR, false, true);
    b->pattern += 1;
    const int t = b->pattern;
    // The ring routines lean on this window: it keeps their counts at 1 or more and their
    // intervals and spacings above 0.
    if (t > 60 && t < 1360) {
        switch (gameMode()) {
        case GAME_MODE_ORIGINAL: fireRingOriginal(b, t); break;
        case GAME_MODE_UNLIMITED: fireRingUnlimited(b, t); break;
        case GAME_MODE_BOOST: fireRingBoost(b, t); break;
        default: break;
        }
    }
    if (t > 1400 && b->frame == 0) enterPattern(b, extraBossDashPattern, finalBossOpenSlots, -1.0, 10, 9);
}

void extraBossDashPattern(CMover* b) {
    stepFirstFormRoll(b);
    extraBossGuardStep(b);
    // Steering uses the clock before its step and the fire uses it after, so at t 120 the boss
    // still steers by the charge row while the first dash already fires.
    const int c0 = b->pattern % 900;
    const DashRow& row = dashRow(c0);
    steerTowardPoint(b, row.x, row.y, row.speed, row.accel);
    b->stepMotion(FAR, 1024, 512, false, true);
    b->pattern += 1;
    const int t = b->pattern;
    const int c = t % 900;
    const DashRow& now = dashRow(c);
    if (now.leg == CHARGE) {
        chargeOnDash(b, t, c);
    } else if (now.leg == RETURN) {
        fireOnReturn(b, t);
    } else {
        if (t % 4 == 0) {
            spawnEffectEmitter(20, static_cast<int>(b->x), static_cast<int>(b->y + 60), 0, 1.570796327, 16.0, 1.0);
            // A dash of 100 frames gives 25 of these upward nudges, 5.0 in all, against the
            // steering.
            b->vy -= 0.2;
        }
        fireOnDash(b, t, now.leg);
    }
    // While this waits for the roll, the course wraps and begins its first charge again.
    if (t > 900 && b->frame == 0) {
        enterPattern(b, extraBossVolleyPattern, finalBossOpenSlots, 2.0, 10, 0);
        b->vy -= 2.0;
    }
}
