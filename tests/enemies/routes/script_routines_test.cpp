// Every routine name the stage scripts pass, as the scripts write it, and
// what it must reach.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "core/sim/sim.hpp"

#include "enemies/routes/routes.hpp"
#include "enemies/tanks/tanks.hpp"
#include "enemies/trains/trains.hpp"
#include "stages/stages.hpp"

namespace {

struct Expected {
    const char* scriptName;
    const char* target;  // null: reaches nothing
    ScriptRoutineMatch match;
};

// The names the stage scripts call, stage by stage, with the routine of the
// same spawns. Trains are matched by engine or car, heading and layer.
const Expected scriptNames[] = {
    {"stage1TankMove1", "stage1EnemyMove1", SCRIPT_ROUTINE_RENAMED},
    {"stage1TankMove2", "stage1EnemyMove2", SCRIPT_ROUTINE_RENAMED},
    {"stage1TankMove3", "stage1EnemyMove3", SCRIPT_ROUTINE_RENAMED},
    {"stage1TankMove4", "stage1EnemyMove4", SCRIPT_ROUTINE_RENAMED},
    {"stage1TankMove5", "stage1EnemyMove5", SCRIPT_ROUTINE_RENAMED},
    {"stage1TankMove6", "stage1EnemyMove6", SCRIPT_ROUTINE_RENAMED},
    {"stage1TankMove7", "stage1EnemyMove7", SCRIPT_ROUTINE_RENAMED},
    {"stage2EnemyMove01", "stage2EnemyMove1", SCRIPT_ROUTINE_RENAMED},
    {"stage2EnemyMove02", "stage2EnemyMove2", SCRIPT_ROUTINE_RENAMED},
    {"stage2EnemyMove03", "stage2EnemyMove3", SCRIPT_ROUTINE_RENAMED},
    {"stage2EnemyMove04", "stage2EnemyMove4", SCRIPT_ROUTINE_RENAMED},
    {"stage2EnemyMove05", "stage2EnemyMove5", SCRIPT_ROUTINE_RENAMED},
    {"stage2EnemyMove06", "stage2EnemyMove6", SCRIPT_ROUTINE_RENAMED},
    {"stage2EnemyMove07", "stage2EnemyMove7", SCRIPT_ROUTINE_RENAMED},
    {"stage2EnemyMove08", "stage2EnemyMove8", SCRIPT_ROUTINE_RENAMED},
    {"stage2EnemyMove09", "stage2EnemyMove9", SCRIPT_ROUTINE_RENAMED},
    {"stage2EnemyMove10", "stage2EnemyMove10", SCRIPT_ROUTINE_RENAMED},
    {"stage2EnemyMove11", "stage2EnemyMove11", SCRIPT_ROUTINE_RENAMED},
    {"stage2EnemyMove12", "stage2EnemyMove12", SCRIPT_ROUTINE_RENAMED},
    {"stage2EnemyMove13", "stage2EnemyMove13", SCRIPT_ROUTINE_RENAMED},
    {"stage2EnemyMove14", "stage2EnemyMove14", SCRIPT_ROUTINE_RENAMED},
    {"stage2EnemyMove15", "stage2EnemyMove15", SCRIPT_ROUTINE_RENAMED},
    {"stage2EnemyMove16", "stage2EnemyMove16", SCRIPT_ROUTINE_RENAMED},
    {"stage2EnemyMove17", "stage2EnemyMove17", SCRIPT_ROUTINE_RENAMED},
    {"stage2EnemyMove18", "stage2EnemyMove18", SCRIPT_ROUTINE_RENAMED},
    {"stage2EnemyMove19", "stage2EnemyMove19", SCRIPT_ROUTINE_RENAMED},
    {"stage2EnemyMove20", "stage2EnemyMove20", SCRIPT_ROUTINE_RENAMED},
    {"bobOnWater", "bobWithAge", SCRIPT_ROUTINE_RENAMED},
    {"noOperationCallback", "noOperationCallback", SCRIPT_ROUTINE_RENAMED},
    // The stage-2 trains: directions 13 (right), 193 (left), 114 (down), 294 (up).
    {"trainMove01", "moveTrain01Up", SCRIPT_ROUTINE_TRAIN},           // engine, up, direct
    {"trainMove03", "moveTrain01Left", SCRIPT_ROUTINE_TRAIN},         // engine, left, direct
    {"trainMove04", "moveTrain01LeftTimed", SCRIPT_ROUTINE_TRAIN},    // kind 49, left, once
    {"trainMove05", "moveTrain01LeftLayer7", SCRIPT_ROUTINE_TRAIN},   // kind 49, left, twice
    {"trainMove06", "moveTrain01Right", SCRIPT_ROUTINE_TRAIN},        // kind 49, right, once
    {"trainMove07", "moveTrain01RightLayer5", SCRIPT_ROUTINE_TRAIN},  // kind 49, right, twice
    {"trainMove15", "moveTrain02Up", SCRIPT_ROUTINE_TRAIN},           // car, up, direct, twice
    {"trainMove16", "moveTrain02Down", SCRIPT_ROUTINE_TRAIN},         // car, down, direct, five times
    {"trainMove17", "moveTrain02Left", SCRIPT_ROUTINE_TRAIN},         // car, left, direct, twice
    {"trainMove18", "moveTrain02LeftTimed", SCRIPT_ROUTINE_TRAIN},    // kind 50, left, twice
    {"trainMove19", "moveTrain02LeftLayer7", SCRIPT_ROUTINE_TRAIN},   // kind 50, left, seven times
    {"trainMove20", "moveTrain02RightTimed", SCRIPT_ROUTINE_TRAIN},   // kind 50 twice and direct once, right
    {"trainMove21", "moveTrain02Right", SCRIPT_ROUTINE_TRAIN},        // kind 50, right, twice
    {"trainMove22", "moveTrain02RightLayer5", SCRIPT_ROUTINE_TRAIN},  // kind 50, right, seven times
    {"stage3EnemyMove01", "stage3EnemyMove1", SCRIPT_ROUTINE_RENAMED},
    {"stage3EnemyMove02", "stage3EnemyMove2", SCRIPT_ROUTINE_RENAMED},
    {"stage3EnemyMove03", "stage3EnemyMove3", SCRIPT_ROUTINE_RENAMED},
    {"stage3EnemyMove04", "stage3EnemyMove4", SCRIPT_ROUTINE_RENAMED},
    {"stage3EnemyMove05", "stage3EnemyMove5", SCRIPT_ROUTINE_RENAMED},
    {"stage3EnemyMove06", "stage3EnemyMove6", SCRIPT_ROUTINE_RENAMED},
    {"stage3EnemyMove07", "stage3EnemyMove7", SCRIPT_ROUTINE_RENAMED},
    {"stage3EnemyMove08", "stage3EnemyMove8", SCRIPT_ROUTINE_RENAMED},
    {"stage3EnemyMove09", "stage3EnemyMove9", SCRIPT_ROUTINE_RENAMED},
    {"stage3EnemyMove10", "stage3EnemyMove10", SCRIPT_ROUTINE_RENAMED},
    {"stage3EnemyMove11", "stage3EnemyMove11", SCRIPT_ROUTINE_RENAMED},
    {"stage3EnemyMove12", "stage3EnemyMove12", SCRIPT_ROUTINE_RENAMED},
    {"stage3EnemyMove13", "stage3EnemyMove13", SCRIPT_ROUTINE_RENAMED},
    {"stage3EnemyMove14", "stage3EnemyMove14", SCRIPT_ROUTINE_RENAMED},
    {"stage3EnemyMove15", "stage3EnemyMove15", SCRIPT_ROUTINE_RENAMED},
    {"stage3EnemyMove16", "stage3EnemyMove16", SCRIPT_ROUTINE_RENAMED},
    {"stage3EnemyMove17", "stage3EnemyMove17", SCRIPT_ROUTINE_RENAMED},
    {"stage3EnemyMove18", "stage3EnemyMove18", SCRIPT_ROUTINE_RENAMED},
    {"stage3EnemyMove19", "stage3EnemyMove19", SCRIPT_ROUTINE_RENAMED},
    {"stage3EnemyMove20", "stage3EnemyMove20", SCRIPT_ROUTINE_RENAMED},
    {"stage3EnemyMove21", "stage3EnemyMove21", SCRIPT_ROUTINE_RENAMED},
    {"stage3EnemyMove22", "stage3EnemyMove22", SCRIPT_ROUTINE_RENAMED},
    // Stage 5: named in the scripts' range, called by no row.
    {"stage5EnemyMove01", nullptr, SCRIPT_ROUTINE_UNMATCHED},
    // The first section's columns, by heading and the kind-57 and twice-used rows.
    {"stage5EnemyMove02", "stage5EnemyMove1", SCRIPT_ROUTINE_RENAMED},  // L1, 2.740166926
    {"stage5EnemyMove03", "stage5EnemyMove2", SCRIPT_ROUTINE_RENAMED},  // L2, 5.881759579
    {"stage5EnemyMove04", "stage5EnemyMove3", SCRIPT_ROUTINE_RENAMED},
    {"stage5EnemyMove05", "stage5EnemyMove4", SCRIPT_ROUTINE_RENAMED},
    {"stage5EnemyMove06", "stage5EnemyMove5", SCRIPT_ROUTINE_RENAMED},
    {"stage5EnemyMove07", "stage5EnemyMove6", SCRIPT_ROUTINE_RENAMED},
    {"stage5EnemyMove08", "stage5EnemyMove7", SCRIPT_ROUTINE_RENAMED},
    {"stage5EnemyMove09", "stage5EnemyMove8", SCRIPT_ROUTINE_RENAMED},
    {"stage5EnemyMove10", "stage5EnemyMove9", SCRIPT_ROUTINE_RENAMED},   // L12 and L14: twice
    {"stage5EnemyMove11", "stage5EnemyMove10", SCRIPT_ROUTINE_RENAMED},  // L13: kind 57
    {"stage5EnemyMove12", "stage5EnemyMove11", SCRIPT_ROUTINE_RENAMED},  // five kind-57 rows, boss section
    {"stage5EnemyMove13", "stage5EnemyMove12", SCRIPT_ROUTINE_RENAMED},
    {"stage5EnemyMove14", "stage5EnemyMove13", SCRIPT_ROUTINE_RENAMED},  // L9 and L10: twice
    {"stage5EnemyMove15", "stage5EnemyMove14", SCRIPT_ROUTINE_RENAMED},
    {"stage5EnemyMove16", "stage5EnemyMove15", SCRIPT_ROUTINE_RENAMED},
    {"stage5EnemyMove17", "stage5EnemyMove16", SCRIPT_ROUTINE_RENAMED},  // L17 and T1
    {"stage5EnemyMove18", "stage5EnemyMove17", SCRIPT_ROUTINE_RENAMED},  // L18 and T2
    {"stage5EnemyMove19", "stage5EnemyMove18", SCRIPT_ROUTINE_RENAMED},  // six direct Tank02s
    {"stage5EnemyMove20", "stage5EnemyMove19", SCRIPT_ROUTINE_RENAMED},
    {"stage5EnemyMove21", "stage5EnemyMove20", SCRIPT_ROUTINE_RENAMED},
    {"stage5EnemyMove22", "stage5EnemyMove21", SCRIPT_ROUTINE_RENAMED},  // T5: always kind 5
    {"stage5EnemyMove23", "stage5EnemyMove22", SCRIPT_ROUTINE_RENAMED},
    {"stage5EnemyMove24", "stage5EnemyMove23", SCRIPT_ROUTINE_RENAMED},
    {"stage5EnemyMove25", "stage5EnemyMove24", SCRIPT_ROUTINE_RENAMED},
    {"stage5EnemyMove26", "stage5EnemyMove25", SCRIPT_ROUTINE_RENAMED},
    {"stage5EnemyMove27", "stage5EnemyMove26", SCRIPT_ROUTINE_RENAMED},
    {"stage5EnemyMove28", "stage5EnemyMove27", SCRIPT_ROUTINE_RENAMED},
    {"stage5EnemyMove29", "stage5EnemyMove28", SCRIPT_ROUTINE_RENAMED},
    {"stage5EnemyMove30", "stage5EnemyMove29", SCRIPT_ROUTINE_RENAMED},
    {"stage5EnemyMove31", "stage5EnemyMove30", SCRIPT_ROUTINE_RENAMED},  // the ring of sixteen kind-7 rows
    {"stage5EnemyMove32", "stage5EnemyMove31", SCRIPT_ROUTINE_RENAMED},  // the direct Tank01 groups
    {"stage5EnemyMove33", "stage5EnemyMove32", SCRIPT_ROUTINE_RENAMED},  // the four controllers
    {"stage5EnemyMove34", "stage5EnemyMove33", SCRIPT_ROUTINE_RENAMED},
    {"stage5EnemyMove35", "stage5EnemyMove34", SCRIPT_ROUTINE_RENAMED},
    {"stage5EnemyMove36", "stage5EnemyMove35", SCRIPT_ROUTINE_RENAMED},
    {"updateStageController", "updateScriptedHolder", SCRIPT_ROUTINE_RENAMED},
    {"timeAttackEnemyMove1", "timeAttackEnemyMove1", SCRIPT_ROUTINE_RENAMED},
    {"timeAttackEnemyMove2", "timeAttackEnemyMove2", SCRIPT_ROUTINE_RENAMED},
    {"timeAttackEnemyMove3", "timeAttackEnemyMove3", SCRIPT_ROUTINE_RENAMED},
    {"timeAttackEnemyMove4", "timeAttackEnemyMove4", SCRIPT_ROUTINE_RENAMED},
    {"timeAttackEnemyMove5", "timeAttackEnemyMove5", SCRIPT_ROUTINE_RENAMED},
    {"timeAttackEnemyMove6", "timeAttackEnemyMove6", SCRIPT_ROUTINE_RENAMED},
    {"timeAttackEnemyMove7", "timeAttackEnemyMove7", SCRIPT_ROUTINE_RENAMED},
    {"timeAttackEnemyMove8", "timeAttackEnemyMove7", SCRIPT_ROUTINE_BY_USE},  // small ships at 330 degrees
    {"timeAttackTrainMove1", "moveTimeAttackTrain02Right", SCRIPT_ROUTINE_TRAIN},
    {"timeAttackTrainMove2", "moveTimeAttackTrain01Left", SCRIPT_ROUTINE_TRAIN},
    {"timeAttackTrainMove3", "moveTimeAttackTrain02Left", SCRIPT_ROUTINE_TRAIN},
    {"timeAttackTrainMove4", "moveTimeAttackTrain02Down", SCRIPT_ROUTINE_TRAIN},
    {"timeAttackTrainMove5", "moveTimeAttackTrain01Up", SCRIPT_ROUTINE_TRAIN},
    {"timeAttackTrainMove6", "moveTimeAttackTrain02Up", SCRIPT_ROUTINE_TRAIN},
};

// The routine the route tables give a name, or null.
MoverCallback routineNamed(const char* name) {
    struct Tables {
        const RouteTable* rows;
        int count;
    };
    const Tables tables[] = {{stage1Routes, STAGE1_ROUTE_COUNT},
                             {stage2Routes, STAGE2_ROUTE_COUNT},
                             {stage3Routes, STAGE3_ROUTE_COUNT},
                             {stage5Routes, STAGE5_ROUTE_COUNT},
                             {timeAttackRoutes, TIME_ATTACK_ROUTE_COUNT}};
    for (const Tables& t : tables)
        for (int i = 0; i < t.count; ++i)
            if (std::strcmp(t.rows[i].name, name) == 0) return t.rows[i].routine;
    struct TrainRoute {
        const char* name;
        MoverCallback route;
    };
    const TrainRoute trainRoutes[] = {
        {"moveTrain01Up", moveTrain01Up},
        {"moveTrain01Left", moveTrain01Left},
        {"moveTrain01LeftTimed", moveTrain01LeftTimed},
        {"moveTrain01LeftLayer7", moveTrain01LeftLayer7},
        {"moveTrain01Right", moveTrain01Right},
        {"moveTrain01RightLayer5", moveTrain01RightLayer5},
        {"moveTimeAttackTrain01Left", moveTimeAttackTrain01Left},
        {"moveTimeAttackTrain01Up", moveTimeAttackTrain01Up},
        {"moveTrain02Up", moveTrain02Up},
        {"moveTrain02Down", moveTrain02Down},
        {"moveTrain02Left", moveTrain02Left},
        {"moveTrain02LeftTimed", moveTrain02LeftTimed},
        {"moveTrain02LeftLayer7", moveTrain02LeftLayer7},
        {"moveTrain02RightTimed", moveTrain02RightTimed},
        {"moveTrain02Right", moveTrain02Right},
        {"moveTrain02RightLayer5", moveTrain02RightLayer5},
        {"moveTimeAttackTrain02Right", moveTimeAttackTrain02Right},
        {"moveTimeAttackTrain02Left", moveTimeAttackTrain02Left},
        {"moveTimeAttackTrain02Down", moveTimeAttackTrain02Down},
        {"moveTimeAttackTrain02Up", moveTimeAttackTrain02Up},
    };
    for (const TrainRoute& t : trainRoutes)
        if (std::strcmp(t.name, name) == 0) return t.route;
    if (std::strcmp(name, "bobWithAge") == 0) return bobWithAge;
    if (std::strcmp(name, "noOperationCallback") == 0) return noOperationCallback;
    if (std::strcmp(name, "updateScriptedHolder") == 0) return updateScriptedHolder;
    return nullptr;
}

TEST(ScriptRoutines, EveryNameTheScriptsCallResolvesToItsRoutineOrIsReported) {
    std::set<std::string> reported;
    const char* names[64];
    const int unmatched = unmatchedScriptRoutines(names, 64);
    ASSERT_LE(unmatched, 64);
    for (int i = 0; i < unmatched; ++i) reported.insert(names[i]);
    for (const Expected& e : scriptNames) {
        SCOPED_TRACE(e.scriptName);
        const ScriptRoutine* row = findScriptRoutine(e.scriptName);
        ASSERT_NE(row, nullptr) << "a script calls a routine the table lacks";
        EXPECT_EQ(row->match, e.match);
        if (e.target == nullptr) {
            EXPECT_EQ(row->routineName, nullptr);
        } else {
            EXPECT_STREQ(row->routineName, e.target);
        }
        if (row->routine != nullptr) {
            EXPECT_EQ(row->routine, routineNamed(e.target)) << "the pointer is the named routine";
            EXPECT_EQ(reported.count(e.scriptName), 0u);
        } else {
            EXPECT_EQ(reported.count(e.scriptName), 1u) << "reaches nothing, so reported";
        }
        EXPECT_EQ(row->slot, e.match == SCRIPT_ROUTINE_TRAIN || std::strcmp(e.scriptName, "updateStageController") == 0
                                 ? SCRIPT_SLOT_UPDATE
                                 : SCRIPT_SLOT_EVENT);
    }
    // Nothing beyond the scripts' names, and each name once.
    EXPECT_EQ(scriptRoutineCount, int(std::size(scriptNames)));
    std::set<std::string> seen;
    for (int i = 0; i < scriptRoutineCount; ++i) EXPECT_TRUE(seen.insert(scriptRoutines[i].scriptName).second);
    // The renumbered stage 5 reaches every routine of the stage once.
    std::set<MoverCallback> stage5;
    for (const Expected& e : scriptNames)
        if (std::strncmp(e.scriptName, "stage5", 6) == 0 && e.target != nullptr) stage5.insert(routineNamed(e.target));
    EXPECT_EQ(stage5.size(), std::size_t(STAGE5_ROUTE_COUNT));
}

TEST(ScriptRoutines, CallsWithoutARoutineGetTheNoOperationOrThePlainMotionStep) {
    struct Row {
        const char* name;
        MoverCallback event;
        MoverCallback update;
    };
    const Row rows[] = {
        {"stage5EnemyMove01", noOperationCallback, plainMotionUpdate},
        {"trainMove16", moveTrain02Down, moveTrain02Down},
        {"stage5EnemyMove13", stage5EnemyMove12, stage5EnemyMove12},
        {"timeAttackEnemyMove8", timeAttackEnemyMove7, timeAttackEnemyMove7},
        {"stage9EnemyMove1", noOperationCallback, plainMotionUpdate},  // not in the table
        {"", noOperationCallback, plainMotionUpdate},
        {nullptr, noOperationCallback, plainMotionUpdate},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name == nullptr ? "null" : r.name);
        EXPECT_EQ(scriptEventRoutine(r.name), r.event);
        EXPECT_EQ(scriptRouteUpdate(r.name), r.update);
        EXPECT_EQ(isScriptRoutineLinked(r.name), r.event != noOperationCallback);
    }
    // The report: every name, however small the buffer.
    const char* two[2] = {nullptr, nullptr};
    const int count = unmatchedScriptRoutines(two, 2);
    EXPECT_EQ(count, unmatchedScriptRoutines(nullptr, 0));
    EXPECT_EQ(count, 1) << "stage5EnemyMove01 alone";
    EXPECT_STREQ(two[0], "stage5EnemyMove01");
    EXPECT_EQ(two[1], nullptr);
}

}  // namespace
