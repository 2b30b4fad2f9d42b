// How deployed options move: types I, III and Z fly to a formation place
// that depends on the break state and the lock-on button; type II trails
// the ship along its position history.
#include <cmath>

#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "player/ship/ship.hpp"
#include "player/weapons/weapons.hpp"

namespace {

// Gives a deployed option its motion for one update and hands the result to stepMotion. One
// routine picks an offset, a speed and often an angle from tables, by the ship's break state, type
// and lock button, then flies the option toward that place beside the ship. The other copies a
// recorded ship position, or the ship's own velocity while the button is held. Both read aimShip
// without a check, so it must be set before either runs.
constexpr int FORMATION_PLACES = 6;
constexpr int UP_DEGREES = 270;
constexpr int FORMATION_MARGIN = 2048;  // never released off screen
constexpr int TRAIL_MARGIN = 65536;

struct Offset {
    double dx, dy;
};
using OffsetTable = Offset[FORMATION_PLACES];
using AngleTable = int[FORMATION_PLACES];

// Even places lie right of the ship and odd ones left; a negative dy is above it.
constexpr OffsetTable SPREAD = {{35, 5}, {-35, 5}, {50, 20}, {-50, 20}, {70, -20}, {-70, -20}};
constexpr OffsetTable HELD = {{27, -46}, {-27, -46}, {44, -30}, {-44, -30}, {61, -25}, {-61, -25}};
constexpr OffsetTable WIDE = {{38, -42}, {-38, -42}, {62, -42}, {-62, -42}, {86, -38}, {-86, -38}};
constexpr OffsetTable CLOSE = {{13, -54}, {-13, -54}, {31, -44}, {-31, -44}, {50, -38}, {-50, -38}};
constexpr OffsetTable BREAK = {{56, 5}, {-54, 5}, {89, 20}, {-87, 20}, {100, -20}, {-98, -20}};

constexpr AngleTable A0 = {273, 267, 276, 264, 280, 260};
constexpr AngleTable A1 = {276, 264, 286, 254, 270, 270};
constexpr AngleTable A2 = {269, 271, 268, 272, 267, 273};
constexpr AngleTable STRAIGHT_UP = {UP_DEGREES, UP_DEGREES, UP_DEGREES, UP_DEGREES, UP_DEGREES, UP_DEGREES};

// One formation: the table, its stretch, the speed and the angles (none:
// the option keeps its angle).
struct Formation {
    // Points at a namespace-level table, so a Formation returned by value stays valid.
    const OffsetTable* offsets;
    double stretchX, stretchY;
    double speed;
    const AngleTable* angles;
};

// BREAK_STARTING is tested first and so overrides both ship type and button. Stretch multiplies
// the offset: type Z in break without the button takes BREAK at 1.2, putting place 0 at 67.2 right
// and 5 below.
Formation formationOf(const CMyShip* ship) {
    const bool held = ship->lockHeld != 0;
    const int state = ship->breakState;
    if (state == BREAK_STARTING) return {&HELD, 1, 1, 8, nullptr};
    const bool breaking = state >= BREAK_ON;
    switch (ship->shipType) {
        case SHIP_TYPE_III:
            if (!held) return {&WIDE, breaking ? 1.2 : 1, breaking ? 1.4 : 1, 12, &STRAIGHT_UP};
            return {&CLOSE, 1, breaking ? 1.4 : 1, 12, &A2};
        case SHIP_TYPE_Z:
            if (!held) return breaking ? Formation{&BREAK, 1.2, 1, 10, &A1} : Formation{&SPREAD, 1.5, 1, 9, &A1};
            return {&HELD, breaking ? 0.75 : 0.7, 1.2, breaking ? 12.0 : 9.0, &A2};
        default:
            if (!held) return breaking ? Formation{&BREAK, 1, 1, 8, &A0} : Formation{&SPREAD, 1, 1, 5, &A0};
            return {&HELD, 1, 1, 8, &A2};
    }
}

// An index outside 0 to 5 takes the last place, which keeps the table lookups in bounds.
int placeOf(const COption* option) {
    const int i = option->optionIndex;
    return i >= 0 && i < FORMATION_PLACES ? i : FORMATION_PLACES - 1;
}

}  // namespace

void moveOptionToward(COption* option, double tx, double ty, double maxSpeed) {
    const double dx = tx - option->x;
    const double dy = ty - option->y;
    const double d = std::sqrt(dx * dx + dy * dy);
    // Within one step the velocity is the whole remaining distance, so the option lands without
    // overshooting and a zero d is never divided by. With speed 8, a gap of (3, 4) is closed at
    // once, while (30, 40) gives (4.8, 6.4).
    if (d < maxSpeed) {
        option->vx = dx;
        option->vy = dy;
    } else {
        option->vx = maxSpeed * dx / d;
        option->vy = maxSpeed * dy / d;
    }
    option->stepMotion(FORMATION_MARGIN, FORMATION_MARGIN, FORMATION_MARGIN, false, true);
    // The stage pan must not carry the formation away.
    option->x -= world.stage.panSpeedA + world.stage.panSpeedB;
}

void formationUpdate(COption* option) {
    const CMyShip* ship = option->aimShip;
    const int i = placeOf(option);
    const Formation f = formationOf(ship);
    const Offset& o = (*f.offsets)[i];
    // The table holds whole degrees, used as an index; the radians stored here later steer the
    // option's shots.
    if (f.angles != nullptr) option->angle = degreeTable[(*f.angles)[i]].radians;
    moveOptionToward(option, ship->x + o.dx * f.stretchX, ship->y + o.dy * f.stretchY, f.speed);
}

void trailUpdate(COption* option) {
    const CMyShip* ship = option->aimShip;
    if (ship->lockHeld) {
        option->vx = ship->vx;
        option->vy = ship->vy;
        if (ship->vx != 0) option->vx -= world.stage.panSpeedB;
        option->vx -= world.stage.panSpeedA;
    } else {
        // Place 0 reads 50 entries beyond pathIndex and place 5 reads pathIndex itself; the
        // remainder wraps the index at the end of the path.
        const int entry = (ship->pathIndex + 10 * (5 - placeOf(option))) % SHIP_PATH_LENGTH;
        option->x = ship->pathX[entry];
        option->y = ship->pathY[entry];
        // The position was set directly, so velocity left over from the held branch must be
        // cleared before stepMotion.
        option->vx = 0;
        option->vy = 0;
    }
    option->stepMotion(TRAIL_MARGIN, TRAIL_MARGIN, TRAIL_MARGIN, false, true);
    option->shadowFrame = option->frame / 32;
}
