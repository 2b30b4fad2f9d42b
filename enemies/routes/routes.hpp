#pragma once
// Movement routines: what the stage scripts hand the spawners of ground
// enemies and small ships, stored in the record's event callback and run
// once a frame after the motion step. A routine keeps no state: it is a
// fixed list of steps, each guarded by a window of the record's age, so the
// same routine gives every enemy it drives the same path frame for frame.
// Each routine is a function of its own, so code can test a record's
// callback against a particular one.
#include "core/mover/mover.hpp"

using MovementRoutine = MoverCallback;

enum RouteStepKind : int {
    ROUTE_TURN,            // turnAndSetVelocity by value
    ROUTE_RUMBLE,          // y + 1 at age mod 6 = 0, y - 1 at age mod 6 = 3
    ROUTE_FACE,            // direction column value with the treads animating
    ROUTE_SWAY,            // the slow vertical drift on the wave
    ROUTE_NO_COLLISION,    // 1 inside the windows; a bounded step writes 0 outside them
    ROUTE_COLLISION_ON,    // 0 inside the window
    ROUTE_LAYER,           // drawLayer := value
    ROUTE_LAYER_SHADOW,    // the same for the shadow record too
    ROUTE_STOP,            // velocity 0 and the treads frozen
    ROUTE_RELEASE,         // the virtual release
    ROUTE_ADD_VY,          // vy += value
    ROUTE_SCALE_VY,        // vy *= value
    ROUTE_SCALE_VELOCITY,  // vx, vy *= value
    ROUTE_CALL,            // a step of the routine's own
    ROUTE_GROUND,          // drawLayer 5 and height 0 (the shadow goes under the walker)
    ROUTE_SWITCH_DRAW,     // from age value on collision and the draw with the first child, untouchable before
    ROUTE_NUDGE,           // a random draw every frame; a turn by it (tenths of a degree) at ages 160 and 161
    ROUTE_RELEASE_BELOW,   // the virtual release while y > value
    ROUTE_RELEASE_LEFT_OF, // the virtual release while x < value
    ROUTE_INTERVAL,        // animSpeed := value
};

constexpr int ROUTE_ALWAYS_FROM = -2147483647;
constexpr int ROUTE_ALWAYS_TO = 2147483647;

// A window from..to holds for from <= age <= to; a second window (from2..to2)
// serves the collision steps that name two; call is the ROUTE_CALL step.
struct RouteStep {
    RouteStepKind kind;
    int from;
    int to;
    double value;
    int from2;
    int to2;
    MoverCallback call;
};

struct RouteTable {
    const char* name;
    MovementRoutine routine;
    const RouteStep* steps;
    int count;
};

// Runs the steps in order; overlapping windows all apply, in order.
void runRouteSteps(CMover* enemy, const RouteStep* steps, int count);
// Whether a step's window holds at this age.
bool routeStepHolds(const RouteStep& step, int age);

void stage1EnemyMove1(CMover* enemy);
void stage1EnemyMove2(CMover* enemy);
void stage1EnemyMove3(CMover* enemy);
void stage1EnemyMove4(CMover* enemy);
void stage1EnemyMove5(CMover* enemy);
void stage1EnemyMove6(CMover* enemy);
void stage1EnemyMove7(CMover* enemy);
void stage2EnemyMove1(CMover* enemy);
void stage2EnemyMove2(CMover* enemy);
void stage2EnemyMove3(CMover* enemy);
void stage2EnemyMove4(CMover* enemy);
void stage2EnemyMove5(CMover* enemy);
void stage2EnemyMove6(CMover* enemy);
void stage2EnemyMove7(CMover* enemy);
void stage2EnemyMove8(CMover* enemy);
void stage2EnemyMove9(CMover* enemy);
void stage2EnemyMove10(CMover* enemy);
void stage2EnemyMove11(CMover* enemy);
void stage2EnemyMove12(CMover* enemy);
void stage2EnemyMove13(CMover* enemy);
void stage2EnemyMove14(CMover* enemy);
void stage2EnemyMove15(CMover* enemy);
void stage2EnemyMove16(CMover* enemy);
void stage2EnemyMove17(CMover* enemy);
void stage2EnemyMove18(CMover* enemy);
void stage2EnemyMove19(CMover* enemy);
void stage2EnemyMove20(CMover* enemy);

void stage3EnemyMove1(CMover* enemy);
void stage3EnemyMove2(CMover* enemy);
void stage3EnemyMove3(CMover* enemy);
void stage3EnemyMove4(CMover* enemy);
void stage3EnemyMove5(CMover* enemy);
void stage3EnemyMove6(CMover* enemy);
void stage3EnemyMove7(CMover* enemy);
void stage3EnemyMove8(CMover* enemy);
void stage3EnemyMove9(CMover* enemy);
void stage3EnemyMove10(CMover* enemy);
void stage3EnemyMove11(CMover* enemy);
void stage3EnemyMove12(CMover* enemy);
void stage3EnemyMove13(CMover* enemy);
void stage3EnemyMove14(CMover* enemy);
void stage3EnemyMove15(CMover* enemy);
void stage3EnemyMove16(CMover* enemy);
void stage3EnemyMove17(CMover* enemy);
void stage3EnemyMove18(CMover* enemy);
void stage3EnemyMove19(CMover* enemy);
void stage3EnemyMove20(CMover* enemy);
void stage3EnemyMove21(CMover* enemy);
void stage3EnemyMove22(CMover* enemy);

// The routines of stages 1 to 3 with their step lists, in number order.
constexpr int STAGE1_ROUTE_COUNT = 7;
constexpr int STAGE2_ROUTE_COUNT = 20;
constexpr int STAGE3_ROUTE_COUNT = 22;
extern const RouteTable stage1Routes[STAGE1_ROUTE_COUNT];
extern const RouteTable stage2Routes[STAGE2_ROUTE_COUNT];
extern const RouteTable stage3Routes[STAGE3_ROUTE_COUNT];
