// The routines the time-attack script attaches to its big tank, its tanks
// and its small ships.
#include <iterator>

#include "enemies/routes/route_kit.hpp"

namespace {

using namespace routekit;

// From 261 vy loses half a percent a frame, halving about every 138 frames; this starts just after
// the untouchable span ends.
constexpr RouteStep TAM1[] = {untouchable(131, 259), {ROUTE_SCALE_VY, 261, FOREVER, 0.995, 0, 0, nullptr}};
constexpr RouteStep TAM2[] = {face(12, FROM_START, FOREVER)};
constexpr RouteStep TAM3[] = {face(28, FROM_START, FOREVER)};
// No age limit here: the tank goes when it crosses either position limit, so its speed decides its
// lifetime.
constexpr RouteStep TAM4[] = {face(20, FROM_START, FOREVER), releaseRightOf(598), releaseBelow(528)};
constexpr RouteStep TAM5[] = {face(4, FROM_START, FOREVER)};
// About +45 degrees, then -51. Frame 4 is shown from 531, already inside the second turn.
constexpr RouteStep TAM6[] = {layer(5), turn(DEG, 200, 245), turn(-DEG, 520, 571), showFrame(4, 531, FOREVER),
                              releaseAfter(1130)};
constexpr RouteStep TAM7[] = {showFrame(28, FROM_START, FOREVER)};

}  // namespace

// Keep each pair identical to its row in the table below.
VANTACORE_ROUTE(timeAttackEnemyMove1, TAM1)
VANTACORE_ROUTE(timeAttackEnemyMove2, TAM2)
VANTACORE_ROUTE(timeAttackEnemyMove3, TAM3)
VANTACORE_ROUTE(timeAttackEnemyMove4, TAM4)
VANTACORE_ROUTE(timeAttackEnemyMove5, TAM5)
VANTACORE_ROUTE(timeAttackEnemyMove6, TAM6)
VANTACORE_ROUTE(timeAttackEnemyMove7, TAM7)

const RouteTable timeAttackRoutes[TIME_ATTACK_ROUTE_COUNT] = {
    VANTACORE_ROUTE_ROW(timeAttackEnemyMove1, TAM1), VANTACORE_ROUTE_ROW(timeAttackEnemyMove2, TAM2),
    VANTACORE_ROUTE_ROW(timeAttackEnemyMove3, TAM3), VANTACORE_ROUTE_ROW(timeAttackEnemyMove4, TAM4),
    VANTACORE_ROUTE_ROW(timeAttackEnemyMove5, TAM5), VANTACORE_ROUTE_ROW(timeAttackEnemyMove6, TAM6),
    VANTACORE_ROUTE_ROW(timeAttackEnemyMove7, TAM7)};
