#pragma once
// Stage 2: four sections that hand over to one another as the world's
// script. The first half over the sea and the harbour ends with the
// mid-boss; the interlude swings the scroll back and forth while it lives;
// the second half brings trains, ships, fences and tunnels and slows to a
// stop; the boss section runs the scroll backwards and brings the boss up
// from below the field. Enemies come as the scroll crosses their map rows,
// through the map-position and column dispatchers, and a few in scroll
// windows.
#include "core/mover/mover.hpp"
#include "stages/context/context.hpp"

// The sections (stage2Script and stage2MidBossInterlude are declared with
// the other stage scripts).
void stage2SecondSection(StageContext& stage);
void stage2BossSection(StageContext& stage);

// Where the sections turn: the mid-boss comes past the first, entry point
// 1 starts the stage at the second.
constexpr double STAGE2_MID_BOSS_SCROLL = 3850;
constexpr double STAGE2_ENTRY_POINT_1_SCROLL = 6600;
// The falling scroll at which the boss is called up.
constexpr double STAGE2_BOSS_SCROLL = 8540;

// The second floor strip's sheet: filled by no loader, it draws nothing
// but holds its background record.
constexpr int STAGE2_SECOND_FLOOR_TILES = 112;
extern int stage2SecondFloorSlots[STAGE2_SECOND_FLOOR_TILES];

// --- The map rows as data ---
// A row of a dispatcher table: x before the dispatcher adds 70, the map
// row, and the two values the kind reads (direction and speed, or a velocity).
struct Stage2MapRow {
    int x, mapY;
    double p1, p2;
};
// Rows of one kind with one lead, pan rule and callback; a chain stops in
// each frame at its first row that fires.
struct Stage2RowGroup {
    int kind;
    int lead;
    unsigned char panRelative;
    MoverCallback callback;
    bool chain;
    const Stage2MapRow* rows;
    int count;
};
// Every row of the group called (a chain up to the first that fires).
// Returns whether one fired.
bool dispatchStage2Rows(const Stage2RowGroup& group);
