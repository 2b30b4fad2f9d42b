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
    ROUTE_TURN,              // turnAndSetVelocity by value
    ROUTE_RUMBLE,            // y + 1 at age mod 6 = 0, y - 1 at age mod 6 = 3
    ROUTE_FACE,              // direction column value with the treads animating
    ROUTE_SWAY,              // the slow vertical drift on the wave
    ROUTE_NO_COLLISION,      // 1 inside the windows; a bounded step writes 0 outside them
    ROUTE_COLLISION_ON,      // 0 inside the window
    ROUTE_LAYER,             // drawLayer := value
    ROUTE_LAYER_SHADOW,      // the same for the shadow record too
    ROUTE_STOP,              // velocity 0 and the treads frozen
    ROUTE_RELEASE,           // the virtual release
    ROUTE_ADD_VY,            // vy += value
    ROUTE_SCALE_VY,          // vy *= value
    ROUTE_SCALE_VELOCITY,    // vx, vy *= value
    ROUTE_CALL,              // a step of the routine's own
    ROUTE_GROUND,            // drawLayer 5 and height 0 (the shadow goes under the walker)
    ROUTE_SWITCH_DRAW,       // from age value on collision and the draw with the first child, untouchable before
    ROUTE_NUDGE,             // a random draw every frame; a turn by it (tenths of a degree) at ages 160 and 161
    ROUTE_RELEASE_BELOW,     // the virtual release while y > value
    ROUTE_RELEASE_LEFT_OF,   // the virtual release while x < value
    ROUTE_INTERVAL,          // animSpeed := value
    ROUTE_RELEASE_RIGHT_OF,  // the virtual release while x > value
    ROUTE_FRAME,             // frame := value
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

// --- Stage 5 and the time-attack stage ---

// The hull of a tank still on one of the two diagonals it was spawned on
// (stored angle exactly 0.401425728 or -2.7401669249999996) shows the fixed
// direction column 11 or 27 with its treads turning; then the rumble over
// ages 0..1000. The test is for exact equality: any other spawn angle keeps
// the frame of the tank's own direction step.
void stage5TankStep(CMover* enemy);

void stage5EnemyMove1(CMover* enemy);
void stage5EnemyMove2(CMover* enemy);
void stage5EnemyMove3(CMover* enemy);
void stage5EnemyMove4(CMover* enemy);
void stage5EnemyMove5(CMover* enemy);
void stage5EnemyMove6(CMover* enemy);
void stage5EnemyMove7(CMover* enemy);
void stage5EnemyMove8(CMover* enemy);
void stage5EnemyMove9(CMover* enemy);
void stage5EnemyMove10(CMover* enemy);
void stage5EnemyMove11(CMover* enemy);
void stage5EnemyMove12(CMover* enemy);
void stage5EnemyMove13(CMover* enemy);
void stage5EnemyMove14(CMover* enemy);
void stage5EnemyMove15(CMover* enemy);
void stage5EnemyMove16(CMover* enemy);
void stage5EnemyMove17(CMover* enemy);
// The convoy: it brakes to a halt, and once no column generator is left in
// largeEnemyPool a tank off the widened play field leaves (tested every 16
// frames).
void stage5EnemyMove18(CMover* enemy);
void stage5EnemyMove19(CMover* enemy);
void stage5EnemyMove20(CMover* enemy);
void stage5EnemyMove21(CMover* enemy);
void stage5EnemyMove22(CMover* enemy);
void stage5EnemyMove23(CMover* enemy);
void stage5EnemyMove24(CMover* enemy);
void stage5EnemyMove25(CMover* enemy);
void stage5EnemyMove26(CMover* enemy);
void stage5EnemyMove27(CMover* enemy);
void stage5EnemyMove28(CMover* enemy);
void stage5EnemyMove29(CMover* enemy);
void stage5EnemyMove30(CMover* enemy);
void stage5EnemyMove31(CMover* enemy);
// The tank column generators: the routines of invisible holders (update
// updateScriptedHolder) that keep one convoy tank in each of their child
// slots. A slot is filled at the holder's age 1 and refilled whenever the
// record it holds is no longer live; a slot left empty (a full pool, or the
// first column's y bound at age 1) stays empty. A slot keeps the record it
// was given, so once that record is freed and taken by another object the
// slot counts as held for as long as that object lives.
void stage5EnemyMove32(CMover* generator);
void stage5EnemyMove33(CMover* generator);
void stage5EnemyMove34(CMover* generator);
void stage5EnemyMove35(CMover* generator);

// A column generator at (x, y): a record of largeEnemyPool with the Tank02
// images and no draw, untouchable, shaking with the screen, updated by
// updateScriptedHolder with the generator as its routine. Null when the
// pool is full.
CEnemy* spawnTankColumnGenerator(MovementRoutine generator, double x, double y);

void timeAttackEnemyMove1(CMover* enemy);
void timeAttackEnemyMove2(CMover* enemy);
void timeAttackEnemyMove3(CMover* enemy);
void timeAttackEnemyMove4(CMover* enemy);
void timeAttackEnemyMove5(CMover* enemy);
void timeAttackEnemyMove6(CMover* enemy);
void timeAttackEnemyMove7(CMover* enemy);

constexpr int STAGE5_ROUTE_COUNT = 35;
constexpr int TIME_ATTACK_ROUTE_COUNT = 7;
extern const RouteTable stage5Routes[STAGE5_ROUTE_COUNT];
extern const RouteTable timeAttackRoutes[TIME_ATTACK_ROUTE_COUNT];

// --- The routines by the names the stage scripts call them ---
// The scripts number and name some routines otherwise than the routines
// themselves are named (a leading zero, a shift by one in stage 5, numbered
// train routes for routes named by car, heading and layer). Each script name
// is matched to the routine with the same spawner, enemy kind, heading and
// layer.
enum ScriptRoutineMatch : int {
    SCRIPT_ROUTINE_RENAMED,    // the routine installed on exactly those spawns, under its own name
    SCRIPT_ROUTINE_BY_USE,     // no routine is listed for these spawns; the one of the same spawner, heading and layer
    SCRIPT_ROUTINE_TRAIN,      // a train route: the record's whole update
    SCRIPT_ROUTINE_UNMATCHED,  // nothing matches: the plain motion step alone
};

// How the script's callback is stored: as the enemy's event routine, run
// after its own update's motion step, or as the record's whole update.
enum ScriptRoutineSlot : int { SCRIPT_SLOT_EVENT, SCRIPT_SLOT_UPDATE };

struct ScriptRoutine {
    const char* scriptName;
    const char* routineName;  // the target's own name; null when unmatched
    MoverCallback routine;    // null: unmatched
    ScriptRoutineMatch match;
    ScriptRoutineSlot slot;
};

extern const ScriptRoutine scriptRoutines[];
extern const int scriptRoutineCount;

// The row of a script name, or null when the table lacks it.
const ScriptRoutine* findScriptRoutine(const char* scriptName);
// What a spawn given the named routine gets. An event routine without a
// target is noOperationCallback (the spawner's update still moves the
// enemy); an update without one is plainMotionUpdate. A name the table
// lacks, or a null name, counts as an event routine without a target.
MoverCallback scriptEventRoutine(const char* scriptName);
MoverCallback scriptRouteUpdate(const char* scriptName);
// Whether the name reaches a routine of its own.
bool isScriptRoutineLinked(const char* scriptName);
// The script names that reach no routine, in table order: writes up to capacity of them and returns
// how many there are.
int unmatchedScriptRoutines(const char** names, int capacity);

// The update a record gets for a route nobody has written: the motion step
// with the scroll (side margin 200, top 2000, bottom 50), so the record
// drifts with the ground and leaves the screen.
void plainMotionUpdate(CMover* record);
