#pragma once
// Stage 3: three sections that hand over to one another as the world's
// script. The first scrolls up a garden of plants and walking tanks (the
// five-lane march of spider tanks draws its lanes' places every frame) and
// ends with the mid-boss; the second is a sideways passage panned while
// the mid-boss and the side waves come; the boss section scrolls up again
// to the boss. Enemies come as the scroll crosses their map rows (the lead
// sequences try every lead every frame), in scroll and pan windows and at
// script frames.
#include "core/mover/mover.hpp"
#include "stages/context/context.hpp"

// The sections (stage3Script and stage3BossSection are declared with the
// other stage scripts).
void stage3SecondSection(StageContext& stage);

// The first section's seed, as every stage from 2 to 4 takes on frame 1.
constexpr unsigned STAGE3_SEED = 0;
// Where the sections turn: past the first the mid-boss comes and the
// passage pans; past the second the boss section scrolls on.
constexpr double STAGE3_PASSAGE_SCROLL = 4000;
constexpr double STAGE3_BOSS_SECTION_SCROLL = 4600;
// Entry point 1 starts at the boss section here.
constexpr double STAGE3_ENTRY_POINT_1_SCROLL = 8348.8798828125;
// The scroll at which the boss is called in.
constexpr double STAGE3_BOSS_SCROLL = 8860;
// The scroll speed of the passage while the mid-boss lives, and with
// entry point 2 from its start.
constexpr double STAGE3_MID_BOSS_SCROLL_SPEED = 0.086;
// The march of the first section: 29 rounds of 5 lanes, each place drawn.
constexpr int STAGE3_MARCH_ROUNDS = 29;
constexpr int STAGE3_MARCH_LANES = 5;

// A map row of a dispatcher table: x before the dispatcher adds 70, the
// row, its lead and the two values the kind reads.
struct Stage3MapRow {
    int x, mapY, lead;
    double p1, p2;
};
// Rows of one kind, pan rule and callback; a chain stops in each frame at
// its first row that fires. Returns whether one fired.
struct Stage3RowGroup {
    int kind;
    MoverCallback callback;
    bool chain;
    const Stage3MapRow* rows;
    int count;
};
bool dispatchStage3Rows(const Stage3RowGroup& group);
// A lead sequence: the same row with the leads first, first + step, ...
// last, every one called every frame.
struct Stage3LeadSequence {
    int kind;
    int x, mapY;
    int firstLead, leadStep, lastLead;
    double direction, speed;
    const char* routine;  // by the script's name for it
};
void dispatchStage3LeadSequence(const Stage3LeadSequence& sequence);
// A flyer of the first section and the late passage: a = randomUpTo(-7),
// b = randomUpTo(-30), then the place x = base + randomUpTo(spread).
void spawnStage3Flyer(int base, int spread);
// The entry of the "bg/stage03/3D_screen01" table the screens come from:
// screens 1 to 5, the boss screen, screen 6.
const int* stage3ScreenImages(int index);
// The refill of middle enemies in the passage: the pattern (782 or 812)
// for pan offset A, 0 outside its windows.
int stage3RefillPattern(double panOffsetA);
