// The stage-3 boss's bullets: the body's side volleys, laser cage with
// charge rings and sweeping streams of the first phase, its aimed rings of
// the second, and the firing part's spinning volleys of the ring pattern
// and the core's volleys and rings of the third phase. Each pattern reads
// the counter its routine hands it; the only random draws are the side
// volleys' speeds and the core volleys' speeds.
#include <cmath>

#include "bosses/stage3/stage3.hpp"
#include "bosses/stage3/stage3_shared.hpp"
#include "core/effects/effects.hpp"
#include "enemies/enemies.hpp"

using namespace stage3boss;

// Offsets (a - 168, b - 188) of the body's image points, with the side
// volleys' and the sweeps' angles.
const Stage3BossSideMuzzle stage3BossSideMuzzles[STAGE3_BOSS_SIDE_MUZZLES] = {
    {-15, -44, 90, 92},   {-20, -24, 90, 91},   {-18, -5, 90, 90},    {-55, -63, 160, 160}, {-61, -44, 160, 160},
    {-67, -25, 160, 160}, {-72, -82, 160, 160}, {-80, -69, 160, 160}, {-90, -49, 160, 160}, {-71, -120, 210, 210},
    {-81, -106, 210, 210}, {-56, -139, 210, 210}, {-64, -132, 210, 210}, {-14, -158, 270, 270},
};

namespace {

constexpr double PI32 = SINGLE_PI;
constexpr double SIDE_SPACING = 0.174532925;
constexpr double THIRTEENTH = 0.48332196015578055;  // a thirteenth of the single-precision full turn
// 24 degrees, so the rings of 15 bullets close into a full circle.
constexpr double RING_SPACING = 0.41887902;

// The three muzzles of the laser cage: centre, right, left.
struct Point {
    int dx, dy;
};
constexpr Point CAGE_CENTRE = {0, 45};
constexpr Point CAGE_RIGHT = {107, -35};
constexpr Point CAGE_LEFT = {-107, -35};

// The table describes one side; mirroredX takes the same offset the other way. Row 0 with dx -15
// fires from 15 left and 15 right of the body, both at the height sideY gives.
double sideX(const CMover* b, int row) { return b->x + stage3BossSideMuzzles[row].dx; }
double mirroredX(const CMover* b, int row) { return b->x - stage3BossSideMuzzles[row].dx; }
double sideY(const CMover* b, int row) { return b->y + stage3BossSideMuzzles[row].dy; }

// --- Pattern A ---
int sideVolleyInterval() {
    // A 0 means no volley and has to be tested before the remainder is taken. UNLIMITED has the
    // same interval under either rules.
    switch (gameMode()) {
    case GAME_MODE_ORIGINAL: return novice() ? 40 : 18;
    case GAME_MODE_UNLIMITED: return 18;
    case GAME_MODE_BOOST: return novice() ? 48 : 24;
    default: return 0;
    }
}

// --- Pattern B ---
struct CageLaser {
    // One laser of the cage. Where alongBody is set, fireCage reads neither the angle nor the
    // muzzle's dx and passes 0 for both.
    Point muzzle;
    double angle;
    double speed, noviceSpeed;
    bool alongBody;  // turns with the body (straight down at its resting angle)
};

void fireCage(CMover* b) {
    static const CageLaser ORIGINAL[9] = {
        {CAGE_CENTRE, 0.0, 4.0, 3.0, true},           {CAGE_CENTRE, 0.785398163, 4.0, 2.5, false},
        {CAGE_CENTRE, 2.35619449, 4.0, 2.5, false},   {CAGE_RIGHT, 0.0, 6.0, 5.0, false},
        {CAGE_RIGHT, 0.785398163, 4.0, 3.0, false},   {CAGE_RIGHT, 5.497787144, 4.0, 3.0, false},
        {CAGE_LEFT, 3.141592654, 6.0, 5.0, false},    {CAGE_LEFT, 2.35619449, 4.0, 3.0, false},
        {CAGE_LEFT, 3.926990817, 4.0, 3.0, false},
    };
    static const CageLaser UNLIMITED[15] = {
        {CAGE_CENTRE, 1.570796327, 6.0, 6.0, false}, {CAGE_CENTRE, 1.221730476, 5.0, 5.0, false},
        {CAGE_CENTRE, 1.919862177, 5.0, 5.0, false}, {CAGE_CENTRE, 0.698131701, 5.0, 5.0, false},
        {CAGE_CENTRE, 2.443460953, 5.0, 5.0, false}, {CAGE_RIGHT, 0.0, 6.0, 6.0, false},
        {CAGE_RIGHT, -0.34906585, 5.0, 5.0, false},  {CAGE_RIGHT, 0.34906585, 5.0, 5.0, false},
        {CAGE_RIGHT, -0.872664626, 5.0, 5.0, false}, {CAGE_RIGHT, 0.872664626, 5.0, 5.0, false},
        {CAGE_LEFT, 3.141592654, 6.0, 6.0, false},   {CAGE_LEFT, 2.792526803, 5.0, 5.0, false},
        {CAGE_LEFT, 3.490658504, 5.0, 5.0, false},   {CAGE_LEFT, 2.268928028, 5.0, 5.0, false},
        {CAGE_LEFT, 4.01425728, 5.0, 5.0, false},
    };
    static const CageLaser BOOST[3] = {
        {CAGE_CENTRE, 0.0, 5.0, 5.0, true}, {CAGE_RIGHT, 0.0, 6.0, 6.0, false}, {CAGE_LEFT, 3.141592654, 6.0, 6.0, false}};
    const CageLaser* lasers = nullptr;
    int count = 0;
    int kind = 0;
    double size = 1.5;
    switch (gameMode()) {
    case GAME_MODE_ORIGINAL: lasers = ORIGINAL; count = 9; break;
    case GAME_MODE_UNLIMITED: lasers = UNLIMITED; count = 15; kind = 2; size = 1.2; break;
    case GAME_MODE_BOOST: lasers = BOOST; count = 3; break;
    default: return;
    }
    // Slower lasers are for novice play in ORIGINAL; the other two tables carry the same speed in
    // both columns.
    const bool slow = novice() && gameMode() == GAME_MODE_ORIGINAL;
    for (int i = 0; i < count; ++i) {
        const CageLaser& l = lasers[i];
        const double speed = slow ? l.noviceSpeed : l.speed;
        if (l.alongBody)
            spawnAttachedEffect(b, kind, 0, l.muzzle.dy, 200, 0.0, speed, size, 0.0, 0.0);
        else
            spawnAttachedEffectSimple(b, kind, l.muzzle.dx, l.muzzle.dy, 200, l.angle, speed, size);
    }
}

// Fires nothing up to count 130, nor for novice play in ORIGINAL and BOOST. In ORIGINAL and
// UNLIMITED the speed climbs with the count, from about 2 to 4.0 at 330 and 5.19 at 449.
void fireChargeStreams(CMover* b, int c) {
    const int mode = gameMode();
    const double speed = 2 + (c - 130) * 0.01;
    if (mode == GAME_MODE_ORIGINAL && !novice()) {
        // Three circles of 12 bullets, two frames apart, in every 24 frames. The next 24 lean the
        // other way: count 148 has k = 4 and centre 82, count 172 has k = 4 and centre 98.
        for (int k = 0; k <= 4; k += 2) {
            if (!(130 < c && c < 450 && c % 24 == k)) continue;
            playBosu27();
            const double centre = c % 48 >= 24 ? degreeToRadian(90 + 2 * k) : degreeToRadian(90 - 2 * k);
            fireFan(b, b->x + CAGE_CENTRE.dx, b->y + CAGE_CENTRE.dy, centre,
                    {bullet62Slots, 4, 12, degreeToRadian(30), speed, 0.7});
        }
    } else if (mode == GAME_MODE_UNLIMITED) {
        // Four circles in 24 frames, from the two side muzzles, leaning by k degrees: count 150
        // gives 84 and count 174 gives 96.
        for (int k = 0; k <= 6; k += 2) {
            if (!(130 < c && c < 450 && c % 24 == k)) continue;
            playBosu27();
            const double centre = c % 48 >= 24 ? degreeToRadian(90 + k) : degreeToRadian(90 - k);
            const Fan fan = {bullet58Slots, 4, 12, degreeToRadian(30), speed, 0.55};
            fireFan(b, b->x + CAGE_RIGHT.dx, b->y + CAGE_RIGHT.dy, centre, fan);
            fireFan(b, b->x + CAGE_LEFT.dx, b->y + CAGE_LEFT.dy, centre, fan);
        }
    } else if (mode == GAME_MODE_BOOST && !novice()) {
        // The spacing shrinks by 16 degrees from shot to shot. Being on multiples of 8, the shots
        // pass the crossing with 2 degrees at 304 and -14 at 312.
        if (c <= 130 || c % 8 != 0) return;
        // The pairs close to one line at c = 305 and open crossed over.
        const Fan pair = {bullet56Slots, 4, 2, degreeToRadian(2 * (305 - c)), 2.0, 0.8};
        fireFan(b, b->x + CAGE_CENTRE.dx, b->y + CAGE_CENTRE.dy, 1.570796327, pair);
        fireFan(b, b->x + CAGE_RIGHT.dx, b->y + CAGE_RIGHT.dy, 0.0, pair);
        fireFan(b, b->x + CAGE_LEFT.dx, b->y + CAGE_LEFT.dy, 3.141592654, pair);
    }
}

// --- Pattern C ---
// The fourteen rows, each side sweeping against its neighbours.
void fireSweepRows(CMover* b, int c, const int* images) {
    // The swing is 18 degrees to either side and repeats every 180 counts: 3.1 degrees at count 0
    // and the full 18 at 140. The speed grows from 2.5 and is held at 8 from count 440.
    playBosu27();
    const double q = std::cos(degreeToRadian(2 * c + 80)) * 18 * PI32 / 180;
    const Fan fan = {images, 4, 1, SIDE_SPACING, std::fmin(c / 80.0 + 2.5, 8), 0.8};
    for (int row = 0; row < STAGE3_BOSS_SIDE_MUZZLES; ++row) {
        const double base = degreeToRadian(stage3BossSideMuzzles[row].sweepDegrees);
        // Rows 1, 3, 5 ... counted from 1.
        const double angle = row % 2 == 0 ? base + q : base - q;
        fireFan(b, sideX(b, row), sideY(b, row), angle, fan);
        // Taking the angle from a half turn mirrors it left to right, so the two sides sweep as
        // mirror images.
        fireFan(b, mirroredX(b, row), sideY(b, row), PI32 - angle, fan);
    }
}

// --- Phase-2 rings ---
// Each ring aimed anew from (x, y - 90).
double ringAim(const CMover* b) { return angleToShip(b->x, b->y - 90); }
// Starts at the same point, 90 above the body, that ringAim measures from; moving one without the
// other would make the rings miss their aim.
void fireRing(CMover* b, double centre, const Fan& fan) { fireSpinningFan(b, b->x, b->y - 90, centre, fan, 0.0); }
Fan ring(const int* images, int count, double spacing, double speed, double scale) {
    return {images, 4, count, spacing, speed, scale, 1.5};
}

}  // namespace

// The fourteen rows fire on both sides at multiples of the interval below count 450. Each row
// draws twice, first for its own side and then for the mirrored one, in every mode; another order
// would hand the random speeds to other bullets.
void fireStage3BossSideVolleys(CMover* b, int c) {
    const int interval = sideVolleyInterval();
    if (interval == 0 || c >= 450 || c % interval != 0) return;
    const int mode = gameMode();
    playBosu27();
    if (mode == GAME_MODE_BOOST) playBosu27();
    const int* images = mode == GAME_MODE_BOOST ? bullet09GSlots : bullet09RSlots;
    const double scale = mode == GAME_MODE_BOOST ? 1.1 : 0.8;
    for (int row = 0; row < STAGE3_BOSS_SIDE_MUZZLES; ++row) {
        const double angle = degreeToRadian(stage3BossSideMuzzles[row].sideDegrees);
        const int r1 = randomUpTo(20);
        // A draw of 15 gives speed 2.5.
        const double p1 = std::fmin(r1 / 10.0 + 1, 8);
        if (mode == GAME_MODE_UNLIMITED) {
            // UNLIMITED adds a smaller pair, 10 degrees apart, at the speed already drawn, so the
            // three bullets of a muzzle travel out together.
            fireFan(b, sideX(b, row), sideY(b, row), angle, {bullet09RSlots, 6, 1, SIDE_SPACING, p1, 1.0});
            fireFan(b, sideX(b, row), sideY(b, row), angle, {bullet09RSlots, 6, 2, SIDE_SPACING, p1, 0.6});
        } else {
            fireFan(b, sideX(b, row), sideY(b, row), angle, {images, 6, 1, SIDE_SPACING, p1, scale});
        }
        const int r2 = randomUpTo(20);
        const double p2 = r2 / 10.0 + 1;
        // 160 degrees becomes 20 and 210 becomes -30, the mirror image about the vertical.
        const double mirrored = PI32 - angle;
        if (mode == GAME_MODE_UNLIMITED) {
            fireFan(b, mirroredX(b, row), sideY(b, row), mirrored, {bullet09RSlots, 6, 1, SIDE_SPACING, p2, 1.0});
            fireFan(b, mirroredX(b, row), sideY(b, row), mirrored, {bullet09RSlots, 6, 2, SIDE_SPACING, p2, 0.6});
        } else {
            fireFan(b, mirroredX(b, row), sideY(b, row), mirrored, {images, 6, 1, SIDE_SPACING, p2, scale});
        }
    }
}

// The counter runs the charge: glows at 10, a sound at 20, 40, 60, 80 and 100, the cage at 120 and
// the streams after 130. The result is false up to 100 and true from 101 on.
bool fireStage3BossChargeRings(CMover* b, int c) {
    if (c == 10) {
        const int kind = gameMode() == GAME_MODE_UNLIMITED ? 2 : 0;
        for (const Point& m : {CAGE_CENTRE, CAGE_RIGHT, CAGE_LEFT}) spawnChargeGlow(108, m.dx, m.dy, 2.5, kind, b);
    }
    if (c <= 100) {
        if (c % 20 == 0 && c >= 20) playHandle(SE_CURSOR_POWER11);
        return false;
    }
    // The cage comes in every mode and under either rules.
    if (c == 120) fireCage(b);
    fireChargeStreams(b, c);
    return true;
}

void fireStage3BossSweepStreams(CMover* b, int c) {
    switch (gameMode()) {
    case GAME_MODE_ORIGINAL:
        // Two full circles on one aim: 13 bullets that get faster with the count, 4.0 at 150, and
        // 10 slow ones that stay at 2.0. They have no end at 450, unlike the rows below.
        if (!novice() && c > 100 && c % 50 == 0) {
            playBosu27();
            playBosu27();
            const double aim = angleToShip(b->x, b->y + 45);
            fireFan(b, b->x, b->y + 45, aim, {bullet58Slots, 4, 13, THIRTEENTH, c / 100.0 + 2.5, 1.0});
            fireFan(b, b->x, b->y + 45, aim, {bullet58Slots, 4, 10, 0.628318531, 2.0, 0.9});
        }
        if (c < 450 && c % 4 == 0) fireSweepRows(b, c, bullet34Slots);
        break;
    case GAME_MODE_UNLIMITED:
        // The stream angle is never reset: it keeps turning over every pass.
        b->frictionY -= 0.003;
        // On this mover frictionY is an angle in radians. Between two rings it turns back by nine
        // steps of 0.003, about 1.5 degrees, which gives the rings their slow twist.
        if (c % 9 == 0) {
            playBosu27();
            fireFan(b, b->x, b->y + 45, b->frictionY, {bullet09RSlots, 4, 13, THIRTEENTH, c / 100.0 + 1.5, 0.9});
        }
        if (c < 450 && c % 4 == 0) fireSweepRows(b, c, bullet41Slots);
        break;
    case GAME_MODE_BOOST: {
        if (c >= 450 || c % 5 != 0) return;
        playBosu27();
        // A swing that widens with the count and repeats about every 140: some 4.4 degrees at 35
        // and -13.3 at 105. Novice play gets three quarters of it.
        double p = std::sin(0.045 * c) * c * 0.127 * PI32 / 180;
        if (novice()) p *= 0.75;
        // Both sides turn the same way.
        const Fan fan = {bullet42Slots, 6, 1, SIDE_SPACING, std::fmin(c / 80.0 + 0.5, 8), 1.2};
        for (int row = 0; row < STAGE3_BOSS_SIDE_MUZZLES; ++row) {
            const double base = degreeToRadian(stage3BossSideMuzzles[row].sweepDegrees);
            fireFan(b, sideX(b, row), sideY(b, row), base + p, fan);
            fireFan(b, mirroredX(b, row), sideY(b, row), (PI32 - base) + p, fan);
        }
        break;
    }
    default: break;
    }
}

// Frames between rings, shortened by the whole part of the turret loss: a loss of 12.5 takes off
// 12, leaving 88 in ORIGINAL, or 63 in the mirror pattern. A 0 stands for no rings, as in BOOST's
// mirror pattern, which has its own timing.
int stage3BossRingInterval(bool mirror, int mode, double turretLoss) {
    const int f = static_cast<int>(std::trunc(turretLoss));
    switch (mode) {
    case GAME_MODE_ORIGINAL: return mirror ? 75 - f : 100 - f;
    case GAME_MODE_UNLIMITED: return 75 - f;
    case GAME_MODE_BOOST: return mirror ? 0 : 100 - f;
    default: return 0;
    }
}

// Rings start after count 100. The interval is tested before the remainder, since a 0 there would
// divide by zero.
void fireStage3BossRingPatternRings(CMover* b, int c) {
    const int mode = gameMode();
    const int interval = stage3BossRingInterval(false, mode, stage3BossTurretLoss(b));
    if (c <= 100 || interval <= 0 || c % interval != 0) return;
    playBosu27();
    playBosu27();
    switch (mode) {
    case GAME_MODE_ORIGINAL: fireRing(b, ringAim(b), ring(bullet33Slots, 15, RING_SPACING, 2.0, 1.2)); break;
    case GAME_MODE_UNLIMITED:
        // Four circles on one aim that draw apart in flight: speeds 2.0, 1.85, 1.7 and 1.55, with
        // scales falling from 1.1 to 0.8.
        for (int k = 0; k < 4; ++k) fireRing(b, ringAim(b), ring(bullet18Slots, 15, RING_SPACING, 2 - 0.15 * k, 1.1 - 0.1 * k));
        break;
    case GAME_MODE_BOOST: fireRing(b, ringAim(b), ring(bullet36Slots, 15, RING_SPACING, 4.0, 1.5)); break;
    default: break;
    }
}

void fireStage3BossMirrorPatternRings(CMover* b, int c) {
    const int mode = gameMode();
    if (c <= 100) return;
    if (mode == GAME_MODE_BOOST) {
        // The timing is fixed here, so lost turrets add rings instead of shortening the wait. The
        // first come at 140, the first multiple of 70 past 100.
        if (c % 70 != 0) return;
        playBosu27();
        // More rings the more turrets are gone: five with all twelve.
        const int n = static_cast<int>(std::trunc(stage3BossTurretLoss(b))) / 10 + 1;
        // A loss of 25 gives 25 / 10 + 1 = 3 rings, turned 0, 2 and 4 degrees from the aim, or 0,
        // 1 and 2 in novice play.
        for (int j = 0; j < n; ++j) {
            if (novice())
                fireRing(b, ringAim(b) + degreeToRadian(j), ring(bullet36Slots, 10, 0.6283185482025146, 2.0, 1.1));
            else
                fireRing(b, ringAim(b) + degreeToRadian(2 * j), ring(bullet36Slots, 12, 0.5235987901687622, 2.2, 1.1));
        }
        return;
    }
    const int interval = stage3BossRingInterval(true, mode, stage3BossTurretLoss(b));
    if (interval <= 0 || c % interval != 0) return;
    playBosu27();
    playBosu27();
    if (mode == GAME_MODE_ORIGINAL) {
        if (novice()) fireRing(b, ringAim(b), ring(bullet33Slots, 9, 0.698131701, 2.0, 1.4));
        else fireRing(b, ringAim(b), ring(bullet33Slots, 15, RING_SPACING, 2.0, 1.4));
    } else if (mode == GAME_MODE_UNLIMITED) {
        for (int k = 0; k <= 2; ++k)
            fireRing(b, ringAim(b) + degreeToRadian(5 * k), ring(bullet55Slots, 15, RING_SPACING, 2 - 0.2 * k, 0.9 - 0.1 * k));
        // Starts at 1 because the loop above has already fired the middle ring. Together they make
        // five rings from -10 to 10 degrees, the outer ones slower and smaller.
        for (int k = 1; k <= 2; ++k)
            fireRing(b, ringAim(b) - degreeToRadian(5 * k), ring(bullet55Slots, 15, RING_SPACING, 2 - 0.2 * k, 0.9 - 0.1 * k));
        fireRing(b, ringAim(b), ring(bullet18BSlots, 15, RING_SPACING, 1.4, 0.75));
    }
}

// --- The firing part ---
int stage3BossCannonVolleyInterval(int mode, bool nov, double spin) {
    // The faster the cannon turns, either way, the shorter the wait: 0.05236 gives 5, so ORIGINAL
    // waits 12 - 5 = 7 frames, or 19 in novice play.
    const int k = static_cast<int>(std::trunc(std::fabs(spin) * 100));
    switch (mode) {
    case GAME_MODE_ORIGINAL: return (nov ? 24 : 12) - k;
    case GAME_MODE_UNLIMITED: return 8 - k;
    case GAME_MODE_BOOST: return (nov ? 30 : 15) - k;
    default: return 0;
    }
}

// Timing and turn come from the cannon itself; the body supplies the turret loss, which raises the
// bullet speed as well.
void fireStage3BossCannonVolley(CMover* p, const CMover* body) {
    // Eight groups of three: the centre entry's muzzle sits on the inner
    // ellipse and sets the group's direction, the outer two fly parallel to it.
    static const int ENTRIES[24] = {90,  81,  99,  135, 126, 144, 180, 171, 189, 225, 216, 234,
                                    270, 261, 279, 315, 306, 324, 360, 351, 369, 45,  36,  54};
    // The same groups with the centre entry last, which is why the BOOST loop takes its direction
    // from index 3 * g + 2.
    static const int BOOST_ENTRIES[24] = {81,  99,  90,  126, 144, 135, 171, 189, 180, 216, 234, 225,
                                          261, 279, 270, 306, 324, 315, 351, 369, 360, 36,  54,  45};
    const int mode = gameMode();
    const bool nov = novice();
    const double w = p->angularSpeed;
    const int interval = stage3BossCannonVolleyInterval(mode, nov, w);
    if (interval <= 0 || p->age % interval != 0) return;
    const double f = stage3BossTurretLoss(body);
    Fan fan{};
    switch (mode) {
    case GAME_MODE_ORIGINAL:
        // At the full turn of 0.05236 and a loss of 36 the normal speed is 4 + 2.09 + 1 = 7.09.
        fan = nov ? Fan{bullet35Slots, 6, 1, 0.017453293, 2.5 + std::fabs(20 * w) + f / 46, 1.0, 1.5}
                  : Fan{bullet35Slots, 6, 1, 0.017453293, 4 + std::fabs(40 * w) + f / 36, 1.0, 1.5};
        break;
    case GAME_MODE_UNLIMITED: fan = {bullet19Slots, 6, 2, 0.034906585, 4 + std::fabs(40 * w) + f / 36, 1.0, 1.5}; break;
    case GAME_MODE_BOOST:
        fan = {bullet69Slots, 4, 1, 0.017453293, (nov ? 2.4 : 4.0) + std::fabs(40 * w) + f / 36, 0.85, 1.5};
        break;
    default: return;
    }
    playBosu27();
    playBosu27();
    const double a0 = p->angle;
    const auto rad = [](int e) { return (e * SINGLE_PI + 22.5 * SINGLE_PI) / 180; };
    if (mode == GAME_MODE_BOOST) {
        for (int g = 0; g < 8; ++g) {
            // Every entry flies from its own muzzle toward its group's centre point.
            const double ca = rad(BOOST_ENTRIES[3 * g + 2]) + a0;
            // The aim starts at the cannon's own point, while the muzzles lie on an ellipse
            // centred 13 above it.
            const double direction = angleBetweenPoints(p->x, p->y, p->x + 60 * std::cos(ca), p->y - 13 + 50 * std::sin(ca));
            for (int i = 0; i < 3; ++i) {
                const double a = rad(BOOST_ENTRIES[3 * g + i]) + a0;
                fireFan(p, p->x + 60 * std::cos(a), p->y - 13 + 50 * std::sin(a), direction, fan);
            }
        }
        return;
    }
    double direction = 0.0;
    // The order of the entries matters: the centre one comes first in its group and sets the
    // direction that the next two reuse.
    for (int i = 0; i < 24; ++i) {
        const int e = ENTRIES[i];
        // The muzzles are shifted by the sense of the turn: entry 90 stands at 70 degrees when
        // turning forwards and at 112.5 otherwise.
        const double a = w > 0 ? degreeToRadian(e - 20) + a0 : rad(e) + a0;
        double mx = p->x + 60 * std::cos(a);
        double my = p->y - 13 + 50 * std::sin(a);
        // The centre entries are the multiples of 5 in the table, so an outer entry that is one
        // would be taken for a centre and change the direction.
        if (e % 5 == 0) {
            mx = p->x + 58 * std::cos(a);
            my = p->y - 13 + 48 * std::sin(a);
            direction = angleBetweenPoints(p->x, p->y, mx, my);
        }
        fireFan(p, mx, my, direction, fan);
    }
}

// Up to count 200 this neither fires nor touches the turning speed. After that it sets the speed
// each frame, 2 degrees for novice play in BOOST and 3 otherwise, and the caller turns the core by
// it.
void fireStage3BossCoreVolleys(CMover* p, const CMover* body) {
    static const int ENTRIES[24] = {88,  90,  92,  133, 135, 138, 178, 180, 182, 223, 225, 227,
                                    268, 270, 272, 313, 315, 317, 358, 360, 2,   43,  45,  47};
    const int c = body->pattern;
    if (c <= 200) return;
    const int mode = gameMode();
    const bool nov = novice();
    p->angularSpeed = mode == GAME_MODE_BOOST && nov ? 0.034906585 : 0.052359878;
    int interval = 0;
    switch (mode) {
    case GAME_MODE_ORIGINAL: interval = nov ? 36 : 18; break;
    case GAME_MODE_UNLIMITED: interval = 10; break;
    case GAME_MODE_BOOST: interval = nov ? 30 : 24; break;
    default: return;
    }
    if (p->age % interval == 0) {
        playBosu27();
        // Unlike the ring pattern's groups, each bullet here has its own direction, so the order
        // of the entries affects just which random draw a bullet gets.
        for (int e : ENTRIES) {
            const double a = degreeToRadian(e - 20) + p->angle;
            const bool inner = e % 5 == 0;
            const double mx = p->x + (inner ? 58 : 60) * std::cos(a);
            // The open cannon sits at -85, so + 4 puts the ellipse 81 above the body, the same
            // height as -68 with - 13 in the ring pattern.
            const double my = p->y + 4 + (inner ? 48 : 50) * std::sin(a);
            const double direction = angleBetweenPoints(p->x, p->y, mx, my);
            switch (mode) {
            case GAME_MODE_ORIGINAL:
                if (nov) {
                    const int r = randomUpTo(16);
                    fireFan(p, mx, my, direction, {bullet09RRSlots, 6, 1, 0, r / 10.0 + 1.5, 0.8});
                } else {
                    const int r = randomUpTo(24);
                    fireFan(p, mx, my, direction, {bullet09RRSlots, 6, 1, 0, r / 10.0 + 1.8, 0.8, 1.5});
                }
                break;
            case GAME_MODE_UNLIMITED: {
                // Two draws for each muzzle, so a quicker and a slower bullet may leave in either
                // order on the same line.
                const int r1 = randomUpTo(24);
                fireFan(p, mx, my, direction, {bullet41Slots, 6, 1, 0, r1 / 10.0 + 1.8, 0.8});
                const int r2 = randomUpTo(24);
                fireFan(p, mx, my, direction, {bullet41Slots, 6, 1, 0, r2 / 10.0 + 1.4, 0.8});
                break;
            }
            case GAME_MODE_BOOST:
                if (nov) {
                    const int r = randomUpTo(16);
                    fireFan(p, mx, my, direction, {bullet09RRSlots, 6, 1, 0, r / 10.0 + 1.4, 1.1});
                } else {
                    const int r = randomUpTo(24);
                    fireFan(p, mx, my, direction, {bullet09RRSlots, 6, 1, 0, r / 10.0 + 1.8, 1.25});
                }
                break;
            default: break;
            }
        }
    }
    // From here on come the outer rings, which BOOST does not have. They start after count 450,
    // every 20 frames of the core's age, apart from the volleys' interval.
    if ((mode != GAME_MODE_ORIGINAL && mode != GAME_MODE_UNLIMITED) || c <= 450 || p->age % 20 != 0) return;
    playBosu27();
    const bool original = mode == GAME_MODE_ORIGINAL;
    // ORIGINAL's ellipse is nine tenths of UNLIMITED's on both axes.
    const double rx = original ? 117 : 130;
    const double sy = original ? 88.2 : 98;
    for (int d = 0; d < 360; d += 45) {
        const double a = degreeToRadian(d) + p->angle;
        const double x = p->x + rx * std::cos(a);
        const double y = p->y + 4 + sy * std::sin(a);
        const double direction = angleBetweenPoints(p->x, p->y, x, y);
        if (original) {
            // Novice play keeps just the slowest and smallest of the three bullets. Otherwise they
            // leave together on one line and string out at 2.1, 1.9 and 1.7.
            if (!nov) {
                fireSpinningFan(p, x, y, direction, {bullet36Slots, 4, 1, 0, 2.1, 1.0, 1.5}, direction);
                fireSpinningFan(p, x, y, direction, {bullet36Slots, 4, 1, 0, 1.9, 0.8, 1.5}, direction);
            }
            fireSpinningFan(p, x, y, direction, {bullet36Slots, 4, 1, 0, 1.7, 0.6, 1.5}, direction);
        } else {
            fireSpinningFan(p, x, y, direction, {bullet39Slots, 4, 1, 0, 2.1, 1.2, 1.5}, direction);
            // The middle shot is a pair 4 degrees apart, which makes four bullets a point and 32
            // for the eight points.
            fireSpinningFan(p, x, y, direction, {bullet39Slots, 4, 2, 0.06981317, 1.9, 0.9, 1.5}, direction);
            fireSpinningFan(p, x, y, direction, {bullet39Slots, 4, 1, 0, 1.7, 0.6, 1.5}, direction);
        }
    }
}
