// The shooting terms boss patterns are written in: fans and their aimed and
// extended kinds, rings of firing points, ring spacings and mirrored or
// fractional angles. None of them draws a random number.
#include "bosses/parts/parts.hpp"
#include "core/sim/sim.hpp"
#include "enemies/firing/firing.hpp"

namespace {

// Turns a BossFan into the long argument lists of the bullet calls and works out the angles
// patterns need. The aimed kinds replace the centre and then go through the plain ones, so a new
// BossFan field has to be passed on only in fireBossFan and fireBossFanEx.
constexpr double RING_OF_POINTS_RADIUS = 30;

}  // namespace

void fireBossFan(CMover* shooter, double x, double y, const BossFan& f) {
    fireBulletFan(f.look.images, f.interval, f.flashColour, shooter, f.pool, x, y, f.centre, f.speed, f.spacing,
                  f.flashScale, f.bulletScale, f.look.frames, f.count);
}

void fireAimedBossFan(CMover* shooter, double x, double y, BossFan fan) {
    // fan is a copy, so the caller's centre survives. The aim is taken from the firing point, not
    // from the shooter.
    fan.centre = angleToShip(x, y);
    fireBossFan(shooter, x, y, fan);
}

void fireBossFanEx(CMover* shooter, double x, double y, const BossFan& f, MoverCallback movement, double extra1,
                   double extra2) {
    fireBulletFanEx(f.look.images, f.interval, f.flashColour, shooter, movement, f.pool, x, y, f.centre, f.speed,
                    f.spacing, f.flashScale, f.bulletScale, extra1, extra2, f.look.frames, f.count);
}

void fireAimedBossFanEx(CMover* shooter, double x, double y, BossFan fan, MoverCallback movement, double extra1,
                        double extra2) {
    fan.centre = angleToShip(x, y);
    fireBossFanEx(shooter, x, y, fan, movement, extra1, extra2);
}

void fireAimedFansFromRing(CMover* shooter, double cx, double cy, int count, const BossFan& fan) {
    if (count < 1) return;
    // Whole degrees only: 7 points stand 51 apart, with 54 left between the last and the first.
    const int step = 360 / count;
    for (int i = 0; i < count; ++i) {
        const DegreeRow& row = degreeTable[(i * step) % DEGREE_ROWS];
        fireAimedBossFan(shooter, cx + RING_OF_POINTS_RADIUS * row.cosine, cy + RING_OF_POINTS_RADIUS * row.sine, fan);
    }
}

double ringSpacing(int n) {
    if (n < 1) return 0;
    // 12 ways take 30 degrees from the table; 48 ways don't divide 360 and get 7.5 below.
    if (360 % n == 0) return degreeToRadian(360 / n);
    return degreesInRadians(360.0 / n);
}

double degreesInRadians(double degrees) { return degrees * SINGLE_PI / 180; }

// Flips left and right only: 0 becomes pi, while straight up or down keeps its direction.
double mirrorAngle(double angle) { return SINGLE_PI - angle; }
