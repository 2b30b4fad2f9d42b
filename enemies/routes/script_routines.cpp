// The routines by the names the stage scripts call them. Each row pairs a
// script's name with the routine installed on the same spawns (the same
// spawner and enemy kind, heading and layer, in the same section).
#include <cstring>
#include <iterator>

#include "core/sim/sim.hpp"
#include "enemies/routes/routes.hpp"
#include "enemies/tanks/tanks.hpp"
#include "enemies/trains/trains.hpp"
#include "stages/stages.hpp"

namespace {

// Builds a row for a routine that runs as the enemy's event callback, after the motion step of its
// own update. It also serves rows whose two names are the same, such as stage2EnemyMove10, so the
// match value says that the target is exact and not that the names differ.
constexpr ScriptRoutine renamed(const char* script, const char* own, MoverCallback routine) {
    return {script, own, routine, SCRIPT_ROUTINE_RENAMED, SCRIPT_SLOT_EVENT};
}

// A train route: the record's whole update, named as the trains name it.
constexpr ScriptRoutine train(const char* script, const char* own, MoverCallback route) {
    // These rows go in the update slot: the route takes the place of the record's update instead
    // of running after it, so the route itself has to carry out the motion.
    return {script, own, route, SCRIPT_ROUTINE_TRAIN, SCRIPT_SLOT_UPDATE};
}

}  // namespace

// Lookups compare the first name only, and in stage 5 that matters: the script's stage5EnemyMove19
// leads to the convoy routine stage5EnemyMove18, while asking for stage5EnemyMove18 gives
// stage5EnemyMove17. Script names must stay unique, because a search stops at the first row that
// fits, but two rows may share a routine, as timeAttackEnemyMove7 and timeAttackEnemyMove8 do. The
// row order is also the order in which unmatchedScriptRoutines reports names. A null routine is
// what marks a row as unmatched for the functions below; they do not read the match field.
const ScriptRoutine scriptRoutines[] = {
    // Stage 1: the formation tanks.
    renamed("stage1TankMove1", "stage1EnemyMove1", stage1EnemyMove1),
    renamed("stage1TankMove2", "stage1EnemyMove2", stage1EnemyMove2),
    renamed("stage1TankMove3", "stage1EnemyMove3", stage1EnemyMove3),
    renamed("stage1TankMove4", "stage1EnemyMove4", stage1EnemyMove4),
    renamed("stage1TankMove5", "stage1EnemyMove5", stage1EnemyMove5),
    renamed("stage1TankMove6", "stage1EnemyMove6", stage1EnemyMove6),
    renamed("stage1TankMove7", "stage1EnemyMove7", stage1EnemyMove7),
    // Stage 2: the scripts write the numbers with a leading zero.
    renamed("stage2EnemyMove01", "stage2EnemyMove1", stage2EnemyMove1),
    renamed("stage2EnemyMove02", "stage2EnemyMove2", stage2EnemyMove2),
    renamed("stage2EnemyMove03", "stage2EnemyMove3", stage2EnemyMove3),
    renamed("stage2EnemyMove04", "stage2EnemyMove4", stage2EnemyMove4),
    renamed("stage2EnemyMove05", "stage2EnemyMove5", stage2EnemyMove5),
    renamed("stage2EnemyMove06", "stage2EnemyMove6", stage2EnemyMove6),
    renamed("stage2EnemyMove07", "stage2EnemyMove7", stage2EnemyMove7),
    renamed("stage2EnemyMove08", "stage2EnemyMove8", stage2EnemyMove8),
    renamed("stage2EnemyMove09", "stage2EnemyMove9", stage2EnemyMove9),
    renamed("stage2EnemyMove10", "stage2EnemyMove10", stage2EnemyMove10),
    renamed("stage2EnemyMove11", "stage2EnemyMove11", stage2EnemyMove11),
    renamed("stage2EnemyMove12", "stage2EnemyMove12", stage2EnemyMove12),
    renamed("stage2EnemyMove13", "stage2EnemyMove13", stage2EnemyMove13),
    renamed("stage2EnemyMove14", "stage2EnemyMove14", stage2EnemyMove14),
    renamed("stage2EnemyMove15", "stage2EnemyMove15", stage2EnemyMove15),
    renamed("stage2EnemyMove16", "stage2EnemyMove16", stage2EnemyMove16),
    renamed("stage2EnemyMove17", "stage2EnemyMove17", stage2EnemyMove17),
    renamed("stage2EnemyMove18", "stage2EnemyMove18", stage2EnemyMove18),
    renamed("stage2EnemyMove19", "stage2EnemyMove19", stage2EnemyMove19),
    renamed("stage2EnemyMove20", "stage2EnemyMove20", stage2EnemyMove20),
    // Stage 2 trains, numbered in the order of the engine and car routes:
    // engines up, left, left timed, left on layer 7, right, right on layer 5;
    // cars up, down, left, left timed, left on layer 7, right timed, right,
    // right on layer 5.
    train("trainMove01", "moveTrain01Up", moveTrain01Up),
    train("trainMove03", "moveTrain01Left", moveTrain01Left),
    train("trainMove04", "moveTrain01LeftTimed", moveTrain01LeftTimed),
    train("trainMove05", "moveTrain01LeftLayer7", moveTrain01LeftLayer7),
    train("trainMove06", "moveTrain01Right", moveTrain01Right),
    train("trainMove07", "moveTrain01RightLayer5", moveTrain01RightLayer5),
    train("trainMove15", "moveTrain02Up", moveTrain02Up),
    train("trainMove16", "moveTrain02Down", moveTrain02Down),
    train("trainMove17", "moveTrain02Left", moveTrain02Left),
    train("trainMove18", "moveTrain02LeftTimed", moveTrain02LeftTimed),
    train("trainMove19", "moveTrain02LeftLayer7", moveTrain02LeftLayer7),
    train("trainMove20", "moveTrain02RightTimed", moveTrain02RightTimed),
    train("trainMove21", "moveTrain02Right", moveTrain02Right),
    train("trainMove22", "moveTrain02RightLayer5", moveTrain02RightLayer5),
    // Floating ships, and spawns without a routine.
    renamed("bobOnWater", "bobWithAge", bobWithAge),
    renamed("noOperationCallback", "noOperationCallback", noOperationCallback),
    // Stage 3.
    renamed("stage3EnemyMove01", "stage3EnemyMove1", stage3EnemyMove1),
    renamed("stage3EnemyMove02", "stage3EnemyMove2", stage3EnemyMove2),
    renamed("stage3EnemyMove03", "stage3EnemyMove3", stage3EnemyMove3),
    renamed("stage3EnemyMove04", "stage3EnemyMove4", stage3EnemyMove4),
    renamed("stage3EnemyMove05", "stage3EnemyMove5", stage3EnemyMove5),
    renamed("stage3EnemyMove06", "stage3EnemyMove6", stage3EnemyMove6),
    renamed("stage3EnemyMove07", "stage3EnemyMove7", stage3EnemyMove7),
    renamed("stage3EnemyMove08", "stage3EnemyMove8", stage3EnemyMove8),
    renamed("stage3EnemyMove09", "stage3EnemyMove9", stage3EnemyMove9),
    renamed("stage3EnemyMove10", "stage3EnemyMove10", stage3EnemyMove10),
    renamed("stage3EnemyMove11", "stage3EnemyMove11", stage3EnemyMove11),
    renamed("stage3EnemyMove12", "stage3EnemyMove12", stage3EnemyMove12),
    renamed("stage3EnemyMove13", "stage3EnemyMove13", stage3EnemyMove13),
    renamed("stage3EnemyMove14", "stage3EnemyMove14", stage3EnemyMove14),
    renamed("stage3EnemyMove15", "stage3EnemyMove15", stage3EnemyMove15),
    renamed("stage3EnemyMove16", "stage3EnemyMove16", stage3EnemyMove16),
    renamed("stage3EnemyMove17", "stage3EnemyMove17", stage3EnemyMove17),
    renamed("stage3EnemyMove18", "stage3EnemyMove18", stage3EnemyMove18),
    renamed("stage3EnemyMove19", "stage3EnemyMove19", stage3EnemyMove19),
    renamed("stage3EnemyMove20", "stage3EnemyMove20", stage3EnemyMove20),
    renamed("stage3EnemyMove21", "stage3EnemyMove21", stage3EnemyMove21),
    renamed("stage3EnemyMove22", "stage3EnemyMove22", stage3EnemyMove22),
    // Stage 5: the scripts count from 02 (the first column's tanks); their 01
    // names no spawn and no routine. Their controllers 33..36 are the column
    // generators.
    {"stage5EnemyMove01", nullptr, nullptr, SCRIPT_ROUTINE_UNMATCHED, SCRIPT_SLOT_EVENT},
    renamed("stage5EnemyMove02", "stage5EnemyMove1", stage5EnemyMove1),
    renamed("stage5EnemyMove03", "stage5EnemyMove2", stage5EnemyMove2),
    renamed("stage5EnemyMove04", "stage5EnemyMove3", stage5EnemyMove3),
    renamed("stage5EnemyMove05", "stage5EnemyMove4", stage5EnemyMove4),
    renamed("stage5EnemyMove06", "stage5EnemyMove5", stage5EnemyMove5),
    renamed("stage5EnemyMove07", "stage5EnemyMove6", stage5EnemyMove6),
    renamed("stage5EnemyMove08", "stage5EnemyMove7", stage5EnemyMove7),
    renamed("stage5EnemyMove09", "stage5EnemyMove8", stage5EnemyMove8),
    renamed("stage5EnemyMove10", "stage5EnemyMove9", stage5EnemyMove9),
    renamed("stage5EnemyMove11", "stage5EnemyMove10", stage5EnemyMove10),
    renamed("stage5EnemyMove12", "stage5EnemyMove11", stage5EnemyMove11),
    renamed("stage5EnemyMove13", "stage5EnemyMove12", stage5EnemyMove12),
    renamed("stage5EnemyMove14", "stage5EnemyMove13", stage5EnemyMove13),
    renamed("stage5EnemyMove15", "stage5EnemyMove14", stage5EnemyMove14),
    renamed("stage5EnemyMove16", "stage5EnemyMove15", stage5EnemyMove15),
    renamed("stage5EnemyMove17", "stage5EnemyMove16", stage5EnemyMove16),
    renamed("stage5EnemyMove18", "stage5EnemyMove17", stage5EnemyMove17),
    renamed("stage5EnemyMove19", "stage5EnemyMove18", stage5EnemyMove18),
    renamed("stage5EnemyMove20", "stage5EnemyMove19", stage5EnemyMove19),
    renamed("stage5EnemyMove21", "stage5EnemyMove20", stage5EnemyMove20),
    renamed("stage5EnemyMove22", "stage5EnemyMove21", stage5EnemyMove21),
    renamed("stage5EnemyMove23", "stage5EnemyMove22", stage5EnemyMove22),
    renamed("stage5EnemyMove24", "stage5EnemyMove23", stage5EnemyMove23),
    renamed("stage5EnemyMove25", "stage5EnemyMove24", stage5EnemyMove24),
    renamed("stage5EnemyMove26", "stage5EnemyMove25", stage5EnemyMove25),
    renamed("stage5EnemyMove27", "stage5EnemyMove26", stage5EnemyMove26),
    renamed("stage5EnemyMove28", "stage5EnemyMove27", stage5EnemyMove27),
    renamed("stage5EnemyMove29", "stage5EnemyMove28", stage5EnemyMove28),
    renamed("stage5EnemyMove30", "stage5EnemyMove29", stage5EnemyMove29),
    renamed("stage5EnemyMove31", "stage5EnemyMove30", stage5EnemyMove30),
    renamed("stage5EnemyMove32", "stage5EnemyMove31", stage5EnemyMove31),
    renamed("stage5EnemyMove33", "stage5EnemyMove32", stage5EnemyMove32),
    renamed("stage5EnemyMove34", "stage5EnemyMove33", stage5EnemyMove33),
    renamed("stage5EnemyMove35", "stage5EnemyMove34", stage5EnemyMove34),
    renamed("stage5EnemyMove36", "stage5EnemyMove35", stage5EnemyMove35),
    {"updateStageController", "updateScriptedHolder", updateScriptedHolder, SCRIPT_ROUTINE_RENAMED, SCRIPT_SLOT_UPDATE},
    // The time-attack stage.
    renamed("timeAttackEnemyMove1", "timeAttackEnemyMove1", timeAttackEnemyMove1),
    renamed("timeAttackEnemyMove2", "timeAttackEnemyMove2", timeAttackEnemyMove2),
    renamed("timeAttackEnemyMove3", "timeAttackEnemyMove3", timeAttackEnemyMove3),
    renamed("timeAttackEnemyMove4", "timeAttackEnemyMove4", timeAttackEnemyMove4),
    renamed("timeAttackEnemyMove5", "timeAttackEnemyMove5", timeAttackEnemyMove5),
    renamed("timeAttackEnemyMove6", "timeAttackEnemyMove6", timeAttackEnemyMove6),
    renamed("timeAttackEnemyMove7", "timeAttackEnemyMove7", timeAttackEnemyMove7),
    // The loop section's ships have no routine of their own; they are the
    // small ships of the eighth-routine rows' spawner and heading (330
    // degrees), as those of the seventh.
    {"timeAttackEnemyMove8", "timeAttackEnemyMove7", timeAttackEnemyMove7, SCRIPT_ROUTINE_BY_USE, SCRIPT_SLOT_EVENT},
    train("timeAttackTrainMove1", "moveTimeAttackTrain02Right", moveTimeAttackTrain02Right),
    train("timeAttackTrainMove2", "moveTimeAttackTrain01Left", moveTimeAttackTrain01Left),
    train("timeAttackTrainMove3", "moveTimeAttackTrain02Left", moveTimeAttackTrain02Left),
    train("timeAttackTrainMove4", "moveTimeAttackTrain02Down", moveTimeAttackTrain02Down),
    train("timeAttackTrainMove5", "moveTimeAttackTrain01Up", moveTimeAttackTrain01Up),
    train("timeAttackTrainMove6", "moveTimeAttackTrain02Up", moveTimeAttackTrain02Up),
};
// The header declares the table without a bound, so code elsewhere cannot work out its length and
// needs this number. It is taken from the table itself and follows added or removed rows, and it
// has to stand below the table, where the size is known.
const int scriptRoutineCount = int(std::size(scriptRoutines));

// A plain scan that compares text, not pointers, so the name may come from any buffer. The match
// is exact in case and digits: stage2EnemyMove01 is found, stage2EnemyMove1 is not, as that is the
// routine's own name. The result points into the constant table, so it stays valid for the whole
// run and must not be freed.
const ScriptRoutine* findScriptRoutine(const char* scriptName) {
    // strcmp must not be given a null pointer, so a null name ends here and looks to the caller
    // like an unknown one.
    if (scriptName == nullptr) return nullptr;
    // The loop variable has to be a reference: the address returned is that of the table row, and
    // the address of a copy would be dead after the return.
    for (const ScriptRoutine& r : scriptRoutines)
        if (std::strcmp(r.scriptName, scriptName) == 0) return &r;
    return nullptr;
}

// False covers two cases, a name without a row and a row without a routine; stage5EnemyMove01 is
// of the second kind. The name noOperationCallback counts as linked, because its row holds a real
// function even though that is the same one scriptEventRoutine falls back to. Use this function,
// not a comparison of the returned callback, to tell the two apart.
bool isScriptRoutineLinked(const char* scriptName) {
    const ScriptRoutine* r = findScriptRoutine(scriptName);
    return r != nullptr && r->routine != nullptr;
}

// The slot field of the row is not looked at, so the caller must already know that the name stands
// for an event routine. Asked for trainMove01, this returns the train's whole update just as
// scriptRouteUpdate does; the two functions differ only in what they return when there is no
// target.
MoverCallback scriptEventRoutine(const char* scriptName) {
    const ScriptRoutine* r = findScriptRoutine(scriptName);
    // The fallback is a real function, so the result is not null and can be stored and called
    // without a test.
    return r != nullptr && r->routine != nullptr ? r->routine : noOperationCallback;
}

// Here the fallback has to move the record, because the callback is its entire update: with an
// empty function in that place the record would stand still and not leave the screen. A name
// without a row, such as trainMove02, therefore gets plainMotionUpdate.
MoverCallback scriptRouteUpdate(const char* scriptName) {
    const ScriptRoutine* r = findScriptRoutine(scriptName);
    return r != nullptr && r->routine != nullptr ? r->routine : plainMotionUpdate;
}

// Counts past the capacity on purpose, so a caller can pass null and 0 to learn the size, make
// room and call again. A result larger than the capacity means the list was cut short. With the
// present table the count is 1, for stage5EnemyMove01.
int unmatchedScriptRoutines(const char** names, int capacity) {
    int n = 0;
    for (const ScriptRoutine& r : scriptRoutines) {
        if (r.routine != nullptr) continue;
        // The pointers written are the table's own strings, not copies, so the caller does not
        // free them. A capacity of 0 or less writes nothing, and entries from the returned count
        // onwards are left as they were.
        if (names != nullptr && n < capacity) names[n] = r.scriptName;
        ++n;
    }
    return n;
}

// Sets no velocity, frame or collision flag of its own; what the record does comes from stepMotion
// and the values its spawner gave it.
void plainMotionUpdate(CMover* record) { record->stepMotion(200, 2000, 50, true, false); }
