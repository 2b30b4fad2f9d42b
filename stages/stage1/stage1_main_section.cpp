// The flight of stage 1 and its boss section: the speed schedule, the waves
// keyed to the script frame, the refill waves that wait for a cleared
// screen, the formation tanks placed on the map ahead of time, the
// backgrounds and the boss.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/effects/effects.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "platform/loading.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "replay/replay.hpp"
#include "stages/stage1/stage1.hpp"
#include "stages/stages.hpp"

namespace {

// Runs the flight of stage 1 by comparing the frame counter with tables and windows:
// stage1MainSection sets the scroll speed, then fires the fixed waves, refill waves, ground tanks,
// and backgrounds with the boss, in that order. Enemy requests pass through small wrappers that
// also note them in the spawn log. The stage's phase field is the step counter of the refill
// waves, handed on from window to window, so a change in one can affect the next. The boss is
// requested through a retry flag that stage1FinalSection goes on serving after frame 8300. A boss
// start jumps straight to frame 7420.
constexpr int KIND_FLYER = 0;
constexpr int KIND_ROLLING_FLYER = 1;
constexpr int KIND_POD = 15;       // animation speed 1
constexpr int KIND_POD_FAST = 16;  // animation speed 3
constexpr int KIND_MIDDLE = 17;
constexpr int KIND_WINDOW_FLASH = 31;
constexpr int KIND_TANK = 5;
constexpr int KIND_TANK_LEADER = 6;
constexpr int KIND_BIG_TANK_45 = 39;
constexpr int KIND_BIG_TANK_225 = 43;
constexpr int BOSS_TRACK = 3;
constexpr int BOSS_AREA_GROUP = 101;
constexpr int WARNING_SCREEN_GROUP = 9;
constexpr int HATCH_COVER_TILES = 6;
// This and SPEED_UP are the single-precision values of -0.01 and 0.02 written out as doubles;
// rounding them would shift the scroll slightly over a long window.
constexpr double SLOW_DOWN = -0.009999999776482582;
constexpr double SPEED_UP = 0.019999999552965164;

// --- The dispatcher calls, noted in the spawn log in the frame they fire ---
void note(Stage1SpawnSource source, int kind, double x, double y, double p1, double p2) {
    Stage1SpawnLog& log = stage1SpawnLog;
    if (!log.enabled) return;
    // A full log keeps its earliest entries and counts the rest as dropped.
    if (log.count >= STAGE1_SPAWN_LOG_CAPACITY) {
        log.dropped += 1;
        return;
    }
    log.entries[log.count++] = Stage1Spawn{world.stage.frame, source, kind, x, y, p1, p2};
}

void atFrame(int frame, int kind, double x, double y, double p1, double p2) {
    // The log entry needs the frame match, but the dispatcher is called for each row in each frame
    // and receives the row's frame as an argument.
    if (world.stage.frame == frame) note(STAGE1_SPAWN_AT_FRAME, kind, x, y, p1, p2);
    spawnEnemyAtFrame(frame, kind, x, y, p1, p2);
}

// A wave of the current frame.
void now(int kind, double x, double y, double p1, double p2) { atFrame(world.stage.frame, kind, x, y, p1, p2); }

void formation(int kind, MoverCallback routine, double x, double y, double heading, double speed) {
    // There is no frame test here, so callers must have checked the frame themselves.
    note(STAGE1_SPAWN_FORMATION, kind, x, y, heading, speed);
    spawnFormationEnemy(kind, routine, x, y, heading, speed);
}

// --- Fixed waves ---
struct FlyerRow {
    int frame;
    double x;
    double speed;
};

// Small flyers (kind 0) entering at y -100 straight down.
constexpr FlyerRow FLYER_WAVES[] = {
    {2, 300, 5},      {30, 430, 5},     {70, 360, 5},
    {100, 300, 6},    {115, 350, 6},    {115, 250, 6},    {130, 400, 6},    {130, 200, 6},
    {200, 420, 5.5},  {215, 470, 5.5},  {215, 370, 5.5},  {230, 520, 5.5},  {230, 320, 5.5},
    {800, 420, 6},    {815, 470, 6},    {815, 370, 6},    {830, 520, 6},    {830, 320, 6},
    {850, 420, 5},    {860, 470, 5},    {870, 370, 5},    {880, 520, 5},    {890, 320, 5},
    {1250, 320, 6},   {1265, 370, 6},   {1265, 270, 6},   {1280, 420, 6},   {1280, 220, 6},
    {1400, 420, 5.5}, {1415, 470, 5.5}, {1415, 370, 5.5}, {1430, 520, 5.5}, {1430, 320, 5.5},
    {1450, 320, 5.5}, {1465, 370, 5.5}, {1465, 270, 5.5}, {1480, 420, 5.5}, {1480, 220, 5.5},
    {2830, 370, 5.5}, {2845, 420, 5.5}, {2845, 320, 5.5}, {2860, 470, 5.5}, {2860, 270, 5.5},
    {3000, 420, 5.5}, {3015, 470, 5.5}, {3015, 370, 5.5}, {3030, 520, 5.5}, {3030, 320, 5.5},
    {6000, 450, 5.5}, {6010, 420, 5.5}, {6010, 480, 5.5}, {6020, 390, 5.5}, {6020, 510, 5.5},
    {6030, 360, 5.5}, {6030, 540, 5.5},
    {6180, 270, 5.5}, {6190, 300, 5.5}, {6190, 240, 5.5}, {6200, 330, 5.5}, {6200, 210, 5.5},
    {6210, 360, 5.5}, {6210, 180, 5.5},
    {6500, 270, 6},   {6515, 320, 6},   {6515, 220, 6},   {6530, 370, 6},   {6530, 170, 6},
    {6540, 420, 5},   {6555, 470, 5},   {6555, 370, 5},   {6570, 520, 5},   {6570, 320, 5},
    {6700, 420, 6},   {6715, 470, 6},   {6715, 370, 6},   {6730, 520, 6},   {6730, 320, 6},
    {6740, 270, 5},   {6755, 320, 5},   {6755, 220, 5},   {6770, 370, 5},   {6770, 170, 5},
};

struct PodRow {
    int frame;
    int kind;
    double x;
    double vx, vy;
};

// Pods and mid-size enemies entering at y -120.
constexpr PodRow POD_WAVES[] = {
    {200, KIND_POD, 450, -3, 4},  {260, KIND_POD, 600, -3, 4},     {400, KIND_POD, 270, 3, 4},
    {460, KIND_POD, 120, 3, 4},   {1100, KIND_MIDDLE, 500, -1, 6}, {1600, KIND_POD, 350, 0, 5},
    {1650, KIND_POD, 210, 0, 5},  {2190, KIND_POD, 390, 0, 5},     {2210, KIND_POD, 520, 0, 5},
    {2290, KIND_POD, 240, 0, 5},  {2900, KIND_POD, 200, 0, 5},     {2950, KIND_POD, 370, 0, 5},
    {3200, KIND_MIDDLE, 270, 1, 6}, {4500, KIND_MIDDLE, 360, 0, 6}, {6810, KIND_POD_FAST, 220, 0, 4},
    {6830, KIND_POD_FAST, 500, 0, 4}, {6860, KIND_MIDDLE, 360, 0, 6},
};

void fixedWaves(StageContext& s) {
    // Both tables are walked in full each frame, so rows need no sorting; rows with the same frame
    // spawn in table order.
    for (const FlyerRow& row : FLYER_WAVES) atFrame(row.frame, KIND_FLYER, row.x, -100, 0, row.speed);
    for (const PodRow& row : POD_WAVES) atFrame(row.frame, row.kind, row.x, -120, row.vx, row.vy);
    // fixedWaves runs before refillWaves, so the big-tank window, which is open at 4500, already
    // sees this phase in the same frame.
    if (s.frame == 4500) s.phase = PHASE_PLAY;
}

// --- Refill waves: they wait for the large enemies before them to go ---
template <class T, int N>
bool poolHasLive(const Pool<T, N>& pool) {
    for (const T& record : pool.records)
        if (record.state == MOVER_LIVE) return true;
    return false;
}

bool bossPoolEmpty() { return !anyBossAlive(); }

// No large enemy, ground enemy or small enemy left.
bool screenClear() {
    return !poolHasLive(world.middleEnemyPool) && !poolHasLive(world.largeEnemyPool) &&
           !poolHasLive(world.smallEnemyPool);
}

// Both ends count: 601 to 649 is 49 frames.
bool within(int f, int first, int last) { return f >= first && f <= last; }

// The refill waves keep plain step numbers in the enum field, hence the cast.
void setPhase(StageContext& s, int phase) { s.phase = static_cast<StagePhase>(phase); }

// The rolling flyer of the streams: its speed is drawn before its x.
void rollingFlyer() {
    // Two draws from the random sequence, in separate statements to fix their order; swapping them
    // would give other flyers for the same seed. A draw of 5 makes 65, a speed of 6.5.
    const int speed = randomUpTo(10) + 60;
    const int x = randomUpTo(380) + 170;
    // The speed goes in the first parameter here, whereas the plain flyers pass theirs in the
    // second.
    now(KIND_ROLLING_FLYER, x, -100, speed / 10.0, 0);
}

void bigTankPair(StageContext& s) {
    // Phases 1 and 3 last for a single call: each spawns its tank and pods and moves on at once,
    // so a pair is not repeated in the next frame.
    if (s.phase == 1) {
        // The height is a map row less the scroll: at scroll 4200 the tank is placed at y -135.
        // Its heading is 39 degrees, and the tank of the other side has the exact opposite, 219.
        formation(KIND_BIG_TANK_45, noOperationCallback, s.panOffsetA - 30, s.scroll - 4335, 0.680678408, 5);
        now(KIND_POD, 510, -120, -3, 5);
        now(KIND_POD, 660, -140, -3, 5);
        setPhase(s, 2);
        playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MIDDLEENEMY01_MECHA23_A]);
    } else if (s.phase == 3) {
        formation(KIND_BIG_TANK_225, noOperationCallback, s.panOffsetA + 750, s.scroll - 3700, 3.822271062, 5);
        now(KIND_POD, 210, -120, 3, 5);
        now(KIND_POD, 60, -140, 3, 5);
        setPhase(s, 0);
        playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MIDDLEENEMY01_MECHA23_A]);
    }
}

void podRotation(StageContext& s) {
    // The rotation continues from whatever phase was left behind: a leftover 2 begins with case 3.
    // After case 4 the step goes to 5 and wraps to 1.
    int phase = s.phase + 1;
    if (phase == 5) phase = 1;
    setPhase(s, phase);
    switch (phase) {
    case 1:
        now(KIND_POD_FAST, 410, -120, -3, 5);
        now(KIND_POD_FAST, 560, -140, -3, 4);
        break;
    case 2:
        now(KIND_POD_FAST, 310, -120, 3, 5);
        now(KIND_POD_FAST, 160, -140, 3, 4);
        break;
    case 3:
        now(KIND_POD_FAST, 360, -120, 0, 4);
        now(KIND_POD_FAST, 510, -130, 0, 4);
        now(KIND_POD_FAST, 210, -140, 0, 4);
        break;
    case 4:
        now(KIND_MIDDLE, 500, -130, -1, 6);
        now(KIND_MIDDLE, 220, -120, 1, 5);
        break;
    default: break;
    }
}

void refillWaves(StageContext& s) {
    const int f = s.frame;
    // Phase 1 records that the pool was seen empty, and the rows below fire only if it is set by
    // their frame. If it first empties at 620, the pod of 605 is missed but those of 640 and 680
    // come.
    if (within(f, 601, 649) && bossPoolEmpty()) setPhase(s, 1);
    if (s.phase == 1) {
        atFrame(605, KIND_POD_FAST, 360, -120, 0, 4);
        atFrame(640, KIND_POD_FAST, 510, -120, 0, 4);
        atFrame(680, KIND_POD_FAST, 210, -120, 0, 4);
    }
    // Back to 0 after the last row, so that the next window does not take this phase for its own.
    if (f == 700) setPhase(s, 0);

    // A new pair whenever the pool has emptied inside the window.
    if (within(f, 1101, 1299) && bossPoolEmpty()) {
        setPhase(s, 1);
        now(KIND_POD, 380, -160, 0, 5);
        now(KIND_POD, 510, -120, 0, 5);
    }
    // The pool is asked again after the spawn above. From frame 1300 to 1399 this is the only pair
    // that can come, and it needs the phase set earlier.
    if (within(f, 1101, 1399) && s.phase == 1 && bossPoolEmpty()) {
        now(KIND_POD_FAST, 340, -160, 0, 4);
        now(KIND_POD_FAST, 210, -120, 0, 4);
    }
    if (f == 1400) setPhase(s, 0);

    if (within(f, 1651, 1839) && bossPoolEmpty()) setPhase(s, 1);
    if (s.phase == 1) {
        // Two lines of flyers start at x 210 and 510 and cross: step 3 has them at 330 and 390,
        // step 4 at 370 and 350.
        for (int k = 0; k < 12; ++k) {
            atFrame(1770 + 10 * k, KIND_FLYER, 210 + 40 * k, -100, 0, 7);
            atFrame(1770 + 10 * k, KIND_FLYER, 510 - 40 * k, -100, 0, 7);
        }
        atFrame(1870, KIND_MIDDLE, 300, -120, 1, 6);
    }
    // Stands after the block, so that the mid-size enemy of frame 1870 still finds phase 1.
    if (f == 1870) setPhase(s, 0);

    // Tested before the rows, so a pool that is first empty at 2450 still brings the pod of that
    // frame.
    if (within(f, 2441, 2459) && bossPoolEmpty()) setPhase(s, 1);
    if (s.phase == 1) {
        atFrame(2450, KIND_POD_FAST, 220, -120, 0, 4);
        atFrame(2460, KIND_POD_FAST, 340, -120, 0, 4);
    }
    if (f == 2460) setPhase(s, 0);

    // Two big tanks in turn, each with a pair of pods, whenever the screen is clear.
    if (within(f, 3301, 4619)) {
        // The sides alternate: a clear screen turns phase 2 into 3 for the right-hand tank, which
        // leaves 0, and the next clear screen turns 0 into 1 for the left-hand one. While enemies
        // remain, phases 0 and 2 wait.
        if (screenClear()) setPhase(s, s.phase == 2 ? 3 : 1);
        bigTankPair(s);
    }

    // Up to 4799 a flyer needs an empty pool and a frame divisible by 5. From 4800 the stream no
    // longer waits and asks for one flyer every 4 frames, 175 in all up to 5496.
    if (within(f, 4551, 4799) && bossPoolEmpty() && f % 5 == 0) rollingFlyer();
    if (within(f, 4800, 5499) && f % 4 == 0) rollingFlyer();
    if (within(f, 4801, 5829) && bossPoolEmpty()) podRotation(s);
}

// --- Formation tanks, placed on their map rows ahead of time ---
struct TankRun {
    int first, last, step;
    int indexFrom;    // the frame the run's spawn index counts from
    // A cut-off separate from last; the tests that use it come after the run's own frame test.
    int before;       // spawns only while frame < before (0: always)
    MoverCallback routine;
    double xOffset;
    double row;
    int degrees;
    double speed;
};

// The single-precision value of 1.2 as a double; the last run and the pairs use plain 1.2 instead.
constexpr double RUN_SPEED = 1.2000000476837158;

const TankRun TANK_RUNS[] = {
    {300, 1440, 60, 300, 1800, stage1EnemyMove1, 70, 1700, 38, RUN_SPEED},
    {500, 1700, 60, 500, 1800, stage1EnemyMove2, 70, 1830, 321, RUN_SPEED},
    {10, 1930, 60, 10, 2000, stage1EnemyMove3, 650, 2200, 130, RUN_SPEED},
    {2060, 3080, 60, 2000, 0, stage1EnemyMove6, 70, 3250, 310, RUN_SPEED},
    {10, 2650, 60, 10, 3000, stage1EnemyMove4, 650, 3020, 223, RUN_SPEED},
    {10, 2950, 60, 10, 3000, stage1EnemyMove5, 650, 3155, 223, RUN_SPEED},
    {6200, 7340, 60, 6200, 0, noOperationCallback, 70, 9130, 0, 1.2},
};

// Every fifth tank of a run, from its first, leads (kind 6).
int runKind(int frame, int indexFrom, int step) {
    // Counts from indexFrom, not from the first spawn. The run that starts at 2060 counts from
    // 2000, so its first tank has index 1 and its first leader comes at 2300.
    return ((frame - indexFrom) / step) % 5 == 0 ? KIND_TANK_LEADER : KIND_TANK;
}

// The range test comes first, so the remainder is never taken of a negative difference.
bool onRunFrame(int f, int first, int last, int step) { return f >= first && f <= last && (f - first) % step == 0; }

void formationTanks(StageContext& s) {
    const int f = s.frame;
    for (const TankRun& run : TANK_RUNS) {
        if (!onRunFrame(f, run.first, run.last, run.step)) continue;
        if (run.before != 0 && f >= run.before) continue;
        // Subtracting the row from the scroll gives the same map point at any scroll, so the tanks
        // of a run set out from one place, one step apart. A row of 1700 at scroll 600 is y -1100,
        // far above the screen.
        formation(runKind(f, run.indexFrom, run.step), run.routine, s.panOffsetA + run.xOffset, s.scroll - run.row,
                  degreeToRadian(run.degrees), run.speed);
    }
    // The last run comes in pairs from both sides.
    if (onRunFrame(f, 6200, 7400, 50)) {
        // Both tanks of a pair share one kind, so leaders come in pairs too, every 250 frames from
        // 6200.
        const int kind = runKind(f, 6200, 50);
        formation(kind, noOperationCallback, s.panOffsetA + 650, s.scroll - 9485, degreeToRadian(180), 1.2);
        formation(kind, noOperationCallback, s.panOffsetA + 70, s.scroll - 9555, degreeToRadian(0), 1.2);
    }
    // Unlike the runs, this tank has a fixed screen position, whatever the scroll and pan are.
    if (f == 2400) formation(KIND_BIG_TANK_225, noOperationCallback, 510, -190, 3.822271062, 0.5);
    if (f == 2500) {
        formation(KIND_TANK_LEADER, stage1EnemyMove7, s.panOffsetA + 435, s.scroll - 3590, 2.251474735, 0);
        formation(KIND_TANK_LEADER, stage1EnemyMove7, s.panOffsetA + 500, s.scroll - 3550, 2.251474735, 0);
    }
    if (f == 3085) formation(KIND_BIG_TANK_225, noOperationCallback, s.panOffsetA + 550, -180, 3.822271062, 0.1);
}

// --- Backgrounds, asset events and the boss ---
struct LampRow {
    // Offsets handed over with the building record, not screen positions.
    double dx, dy;
    int frame;
};

constexpr LampRow STREET_LAMPS[] = {
    {445, 3129, 0}, {305, 3021, 0}, {158, 2907, 0}, {28, 2810, 0},  {243, 2585, 1}, {388, 2474, 1},
    {518, 2374, 1}, {446, 2049, 0}, {206, 1863, 0}, {410, 1574, 1}, {388, 1300, 0}, {253, 1192, 0},
    {462, 916, 1},  {421, 618, 0},  {292, 515, 0},  {166, 419, 0},  {40, 323, 0},
};

struct FlashRow {
    int frame;
    double x, y;
};

constexpr FlashRow WINDOW_FLASHES[] = {
    {5650, 117, 1429}, {5650, 228, 1429}, {5650, 339, 1429}, {5650, 450, 1429}, {5650, 561, 1429},
    {5650, 66, 1304},  {5650, 175, 1304}, {5650, 286, 1304}, {5650, 397, 1304}, {5650, 508, 1304},
    {6150, 117, 1182}, {6150, 229, 1182}, {6150, 339, 1182}, {6150, 450, 1182}, {6150, 560, 1182},
};

// The building of the boss area with its carrier and hatch shutters; strips
// at stripX, the sprites from pan offset A (the sprite adds offset B).
void spawnBossArea(double stripX, double stripY, double carrierY, double shutterY) {
    // Both callers build the same group and differ in its heights: the flight puts it far above
    // the screen, a boss start where it would have scrolled to by then.
    const double base = world.stage.panOffsetA + 70;
    spawnUnscaledTileStripLayer(stage1BossAreaCompanionSlots, 2, STAGE1_BOSS_AREA_TILES, updateScrollingTileLayer, stripX, stripY,
                                1);
    spawnTileStripLayer(bgBuilding2Slots, 2, STAGE1_BOSS_AREA_TILES, updateScrollingTileLayer, stripX, stripY, 1, 1);
    spawnScrollSprite(bgBuilding2BossCarrierSlots, 0, 2, base + 293, carrierY, 0);
    // The two shutters stand 128 pixels apart and must keep the same height to meet.
    spawnScrollSprite(bgBuilding2BossHatchShutterSlots, 0, 4, base + 231, shutterY, 0);
    spawnScrollSprite(bgBuilding2BossHatchShutterSlots, 1, 4, base + 359, shutterY, 0);
}

void releaseTakeOffBackgrounds() {
    // Record 0 goes by its place in the pool, whatever it shows; the loop below finds the others
    // by image table.
    CMover& first = world.backgroundPool.records[0];
    if (first.state == MOVER_LIVE) first.release();
    for (CMover& record : world.backgroundPool) {
        // Also passes over record 0 if the release above has already ended its live state.
        if (record.state != MOVER_LIVE) continue;
        if (record.images == bgBuilding12Slots || record.images == stage1BossAreaCompanionSlots ||
            record.images == stage1TakeOffCompanionSlots)
            record.release();
    }
}

void startBossMusic() {
    // Refused while the game-over track plays.
    playMusicTrack(0, BOSS_TRACK, world);
}

// The boss comes on its frame; a boss pool that is full then would leave the
// stage waiting for a boss that never came, so the spawn is tried again on
// every later frame until it finds a record.
void spawnPendingBoss(StageContext& s) {
    // The flag is tested first, so no boss is tried before its frame. Clearing it and starting the
    // music both wait for a successful spawn, which makes them happen once.
    if (s.bossSpawnRetry == 0 || !spawnStage1Boss(s.panOffsetB + 362, 260)) return;
    s.bossSpawnRetry = 0;
    startBossMusic();
}

void backgroundsAndBoss(StageContext& s) {
    const int f = s.frame;
    if (f == 400) {
        // The lamps are placed relative to the building, so without a live building record none
        // are spawned.
        CMover* building = findBackgroundRecord(bgBuilding12Slots);
        if (building != nullptr)
            for (const LampRow& lamp : STREET_LAMPS)
                spawnBackgroundObject(building, lamp.dx, lamp.dy, streetlampSlots, lamp.frame, 6);
    }
    // The group is requested 249 frames before spawnBossArea needs its images, and not again if it
    // is already the current one.
    if (f == 5000 && !isNoPlayerInGame() && currentStageAssetGroup != BOSS_AREA_GROUP) {
        asyncLoadLimit = 256;
        loadStageAssetGroup(BOSS_AREA_GROUP);
    }
    if (f == 5249) spawnBossArea(s.panOffsetB + 70, -3000, -2590, -2773);
    for (const FlashRow& flash : WINDOW_FLASHES) atFrame(flash.frame, KIND_WINDOW_FLASH, flash.x, flash.y, 0, 0);
    if (within(f, 6901, 7299) && bossPoolEmpty() && f % 3 == 0) {
        const int x = randomUpTo(380) + 170;
        // This flyer bypasses the dispatcher wrappers, so it is noted by hand. Its speed is fixed
        // at 7, which leaves one random draw.
        note(STAGE1_SPAWN_ROLLING, KIND_ROLLING_FLYER, x, -100, 7, 0);
        spawnZakoFly02(x, -100, 7);
    }
    if (within(f, 7101, 7549)) s.musicFadeOutSpeed = 6;
    if (f == 7300)
        spawnTileStripLayer(bgBuilding2BossHatchCoverSlots, 4, HATCH_COVER_TILES, updateScrollingTileLayer,
                            s.panOffsetB + 70, -383.06, 1, 1);
    if (f == 7330) {
        // Loading starts 120 frames before the warning is spawned at 7450.
        setAsyncLoading(1);
        asyncLoadLimit = 256;
        loadScreenAssetGroup(WARNING_SCREEN_GROUP);
    }
    if (f == 7450) spawnBossWarning();
    if (f == STAGE1_BOSS_FRAME) {
        note(STAGE1_SPAWN_BOSS, 0, 362, 260, 0, 0);
        // Set ahead of spawnPendingBoss below, so the first attempt falls on frame 7880 itself.
        // The log gets one entry however many attempts follow.
        s.bossSpawnRetry = 1;
    }
    spawnPendingBoss(s);
    if (f == 8150) {
        // Allocated before the old records are released: while record 0 is still in use, the new
        // layer cannot land there and be freed by the next call.
        spawnTiledBackgroundLayer(stage01BgBossSlots, 10, 10, s.panOffsetB - 70, 30, 0, 0, 1, 1, 0, 0);
        releaseTakeOffBackgrounds();
    }
    if (f > 8300) {
        s.phase = PHASE_BOSS;
        // The frame count carries on, as the final section's own window starts at 8351.
        world.screen = stage1FinalSection;
    }
}

// A boss start: the flight's last stretch with the boss area already built.
void startAtBossArea(StageContext& s) {
    stopAllMusic();
    s.scroll = 9733.279296875;
    // Skips whatever is keyed to earlier frames and leaves 30 frames to the warning and 460 to the
    // boss.
    s.frame = 7420;
    // The speed that the schedule has reached by this point in a full flight, about 0.6.
    s.scrollSpeed = 0.5999753475189209;
    setPhase(s, 3);
    // Freed at once: the boss area takes their places.
    for (int i = 0; i < 3; ++i) {
        CMover& record = world.backgroundPool.records[i];
        record.release();
        record.state = MOVER_FREE;
    }
    const double base = s.panOffsetA + 70;
    // Each height is the flight's value plus about 2541.79: -3000 becomes -458.21, -2590 becomes
    // -48.21 and -2773 becomes -231.21. Change one set and the other must follow.
    spawnBossArea(base, -458.2064208984375, -48.2061767578125, -231.2069091796875);
    // The flight places this cover at -383.06 on frame 7300; 120 frames at about 0.6 move it 72
    // pixels down, to -311.06 on frame 7420.
    spawnTileStripLayer(bgBuilding2BossHatchCoverSlots, 4, HATCH_COVER_TILES, updateScrollingTileLayer, base,
                        -311.06292724609375, 1, 1);
}

void speedSchedule(StageContext& s) {
    const int f = s.frame;
    if (f == 100) s.scrollSpeed = 3;
    if (f == 200) s.scrollSpeed = 2;
    if (f == 300) s.scrollSpeed = 1;
    // These windows add to the speed, so their lengths matter. From 1, 89 frames of slowing give
    // 0.11, 249 of speeding up give 5.09, and 449 of slowing bring it to 0.60, the speed a boss
    // start sets directly.
    if (within(f, 3501, 3589)) s.scrollSpeed += SLOW_DOWN;
    if (within(f, 4551, 4799)) s.scrollSpeed += SPEED_UP;
    if (within(f, 5301, 5749)) s.scrollSpeed += SLOW_DOWN;
}

void unlockShipAchievements() {
    for (int p = 0; p < 2; ++p) {
        const int state = playSession.joinStates[p];
        // The range test also protects the index below, which relies on the achievements standing
        // in the order of the ship types.
        const int type = shipOfPlayer(p)->shipType;
        if (state == JOIN_OUT || state == 1 || type < SHIP_TYPE_I || type > SHIP_TYPE_Z) continue;
        unlockAchievement(&achievementRecords[ACH_PLAY_TYPE_I + type]);
    }
}

}  // namespace

void stage1MainSection(StageContext& s) {
    if (s.frame == 1) {
        s.scrollSpeed = 4;
        resetFrameRateStats();
        if (stageProgress.stageEntryPoint == 1) {
            startAtBossArea(s);
            // Leaves at once, so the remaining steps first run in a later call, with the frame
            // count set by startAtBossArea.
            return;
        }
    }
    speedSchedule(s);
    // A boss start has jumped past frame 2, so it does not reach this unlock.
    if (s.frame == 2 && !playSession.trainingFlag) unlockShipAchievements();
    fixedWaves(s);
    refillWaves(s);
    formationTanks(s);
    backgroundsAndBoss(s);
}

void stage1FinalSection(StageContext& s) {
    // The boss pool may still have been full when the main section ended, so the retry goes on
    // here.
    spawnPendingBoss(s);
    // 249 frames of 0.02 add 4.98 in all, taking a speed of 0.6 to about 5.58.
    if (s.frame >= 8351 && s.frame <= 8599) s.scrollSpeed += 0.02;
}
