#pragma once
// Stage 5: the approach over the field into the fortified building (tank
// columns crossing the field, ground cannons, shutters that open), the
// descent with its far pan to the left up to the mid-boss, the shaft where
// the mid-boss is fought at high scroll speed, the boss area with the
// stage-2 boss's encore, three background targets and the stage-5 boss,
// whose backward scroll hands over to the extra boss's arena. Enemies come
// as the scroll crosses their map rows, through the map-position
// dispatcher, the tank columns (one loop over falling leads that stops at
// the first spawn) and scroll windows. The stage never seeds the random
// generator: it draws on from whatever ran before it.
#include "core/mover/mover.hpp"
#include "stages/context/context.hpp"

// The sections after the first, in the order they run (stage5Script,
// stage5ExtraBossFight and stage5ExtraBossSecondFight are declared with the
// other stage scripts).
void stage5MidBossSection(StageContext& stage);
void stage5ShaftSection(StageContext& stage);
void stage5BossSection(StageContext& stage);
// The extra boss's arena waits here until the extra boss has come
// (phase 0); the touring bits hurry off sideways while it is current.
void stage5ExtraBossSection(StageContext& stage);

// Where the boss start (entry point 1) begins the boss section, the state
// the section itself sets as its scroll passes that point.
constexpr double STAGE5_BOSS_START_SCROLL = 3936.433837890625;
constexpr int STAGE5_BOSS_START_FRAME = 27610;
// The shaft's exit row repeats every 460 scroll pixels from this scroll.
constexpr double STAGE5_SHAFT_EXIT_BASE = 8142.61572265625;
constexpr int STAGE5_SHAFT_EXIT_PERIOD = 460;
// Below this the reversed scroll of the boss section dies away and the
// extra boss's arena takes over.
constexpr double STAGE5_HAND_OVER_SCROLL = 3860;
// The extra boss's start: both ships this high (their shadows off screen).
constexpr double STAGE5_EXTRA_BOSS_SHIP_HEIGHT = 2000.0;

// Whether the shaft's exit row is reached at this scroll.
bool isStage5ShaftExit(double scroll);

// --- Tank columns ---
// The kind of lead i of a column's run.
enum TankColumnRule : int {
    TANK_RULE_MOD4,       // 6 when i mod 4 = 0, else the other kind
    TANK_RULE_MOD3,       // 6 when i mod 3 = 0, else 5
    TANK_RULE_EVEN,       // 6 for even i, else 5
    TANK_RULE_ODD,        // 6 for odd i, else 5
    TANK_RULE_ALWAYS,     // always the other kind
};
// A column: its map row and x, the run of leads (first, falling by step,
// count of them), the rule with the kind it alternates with, the heading
// and speed of its tanks and the routine's script name.
struct TankColumn {
    int x, mapY;
    int firstLead, step, count;
    TankColumnRule rule;
    int otherKind;
    double heading, speed;
    const char* routine;
};
int tankColumnKind(const TankColumn& column, int i);
// One frame of the column: the dispatcher is called with each lead of the
// run in turn until one call fires; at most one tank a frame. Returns the
// index of the lead that fired, or -1.
int dispatchTankColumn(const TankColumn& column);

// --- The background targets ---
// A closed target that opens into a cannon far enough down the field, at
// hit points hpUnit x 50 (x 35 under the NOVICE rules) until it opens, a
// fiftieth of what is left after; nothing when largeEnemyPool is full.
void spawnStage5BackgroundTarget(int hpUnit, double x, double y);
void updateStage5TargetClosed(CMover* target);
void updateStage5TargetOpening(CMover* target);
