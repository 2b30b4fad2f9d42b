#pragma once
// Stage 1: the take-off section, the flight with its waves keyed to the
// script frame, and the boss section. Each section installs the next as the
// world's script.
#include "stages/context/context.hpp"

class CMover;

// From the stage start to frame 1200 (a boss start leaves on its first frame).
void stage1Script(StageContext& stage);
// The flight and the boss approach, frames counted again from 0.
void stage1MainSection(StageContext& stage);
// After the boss has appeared, until the stage clear takes over.
void stage1FinalSection(StageContext& stage);

// The three cloud rows of the first frame and the clouds that keep coming.
// One cloud at x = randomUpTo(xBound) + xBase: five draws, in order.
void spawnTakeOffCloud(int xBound, int xBase, double y);
void emitTakeOffClouds(const StageContext& stage);

// The first live background record showing the image table, or null.
CMover* findBackgroundRecord(const int* images);

// The companion sheets of the take-off strip and of the boss-area
// building: filled by no loader, they draw nothing but hold their
// background records.
constexpr int STAGE1_TAKE_OFF_STRIP_TILES = 64;
constexpr int STAGE1_BOSS_AREA_TILES = 32;
extern int stage1TakeOffCompanionSlots[STAGE1_TAKE_OFF_STRIP_TILES];
extern int stage1BossAreaCompanionSlots[STAGE1_BOSS_AREA_TILES];

// The script frame at which the stage-1 boss appears.
constexpr int STAGE1_BOSS_FRAME = 7880;

// --- The spawn log ---
// What the script asks its dispatchers and spawners for, one entry per
// spawn request in the frame it fires, whether or not a record was free.
// Off unless a check switches it on; it is not game state.
enum Stage1SpawnSource : int {
    STAGE1_SPAWN_AT_FRAME = 0,   // the frame dispatcher; kind is its kind
    STAGE1_SPAWN_FORMATION = 1,  // the formation dispatcher; kind 5, 6, 39 or 43
    STAGE1_SPAWN_ROLLING = 2,    // a rolling flyer spawned directly
    STAGE1_SPAWN_BOSS = 3,       // the stage-1 boss
};

struct Stage1Spawn {
    int frame;
    Stage1SpawnSource source;
    int kind;
    double x, y, p1, p2;  // as the script passes them (before the dispatcher's pan offset)
};

constexpr int STAGE1_SPAWN_LOG_CAPACITY = 16384;
struct Stage1SpawnLog {
    bool enabled;
    int count;
    int dropped;  // requests past the capacity
    Stage1Spawn entries[STAGE1_SPAWN_LOG_CAPACITY];
};
extern Stage1SpawnLog stage1SpawnLog;
// Empties the log and switches it on or off.
void resetStage1SpawnLog(bool enabled);
