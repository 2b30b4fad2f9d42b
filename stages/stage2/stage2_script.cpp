// The first half of stage 2 and the mid-boss interlude: the first frame's
// set-up (backgrounds, seed, music, entry points), the columns, rows,
// convoys and chains of the sea and the harbour, the shake-unlocked wave,
// the scroll-window tanks, the asset groups and the mid-boss with its
// swinging scroll.
#include "stages/stage2/stage2.hpp"

#include <iterator>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/draw/draw.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/routes/routes.hpp"
#include "platform/loading.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"
#include "stages/stage2/stage2_rows.hpp"

using namespace stage2rows;

namespace {

// Runs the first half of stage 2 and the scroll swing around its mid-boss. On each frame
// stage2Script offers whole tables of rows, columns, convoys and tank windows to the spawners,
// which act as the scroll reaches each entry, so the scroll position decides what appears. Past
// STAGE2_MID_BOSS_SCROLL it asks for the mid-boss and makes stage2MidBossInterlude the world's
// script, which hands on to stage2SecondSection once the phase is back at PHASE_PLAY. The phase is
// shared: the shake wave uses it as a latch first, and the mid-boss fight uses it after that.
constexpr int STAGE2_SEED = 0;
constexpr int STAGE2_TRACK = 4;
constexpr int STAGE2_ALTERNATIVE_TRACK = 25;
constexpr int SEA_GROUP = 102;
constexpr int MID_BOSS_GROUP = 152;
constexpr int GAUGE_SCREEN_GROUP = 10;
constexpr int TANK_LAYER = 3;
constexpr double SHAKE_WAVE_FROM = 1150;
constexpr double SHAKE_WAVE_TO = 1580;

// --- The rows of the first half ---
const Stage2MapRow CANNON03_ROWS[] = {
    {515, 8176, 0, 0}, {190, 8390, 0, 0}, {302, 8362, 0, 0}, {490, 8324, 0, 0}, {439, 8262, 0, 0}, {509, 8093, 0, 0},
    {457, 8092, 0, 0}, {385, 8111, 0, 0}, {330, 8057, 0, 0}, {280, 8007, 0, 0}, {100, 7840, 0, 0}, {152, 7808, 0, 0},
    {370, 7673, 0, 0}, {430, 7655, 0, 0}, {494, 7640, 0, 0}, {89, 7369, 0, 0},  {458, 7309, 0, 0}, {472, 7239, 0, 0},
    {278, 6663, 0, 0}, {130, 6614, 0, 0}, {134, 6666, 0, 0}, {47, 6396, 0, 0},  {426, 6347, 0, 0}, {76, 6712, 0, 0},
};
// Not a chain, so rows due in the same frame all come and their order matters little. In a chained
// table such as CANNON03_ROWS the earlier row wins.
const Stage2MapRow CANNON02_ROWS[] = {
    {106, 7681, 0, 0}, {238, 7675, 0, 0}, {385, 7906, 0, 0}, {505, 7891, 0, 0}, {250, 6151, 0, 0}, {380, 6140, 0, 0},
    {290, 6120, 0, 0}, {310, 6100, 0, 0}, {400, 6080, 0, 0}, {360, 6062, 0, 0}, {220, 6040, 0, 0}, {284, 6031, 0, 0},
    {450, 6020, 0, 0}, {400, 5960, 0, 0}, {340, 5910, 0, 0}, {480, 5860, 0, 0}, {346, 5866, 0, 0},
};
// The third value is a heading in radians, here 160 degrees. The speed of 0 and the group's
// noOperationCallback go together for tanks that hold their place.
const Stage2MapRow TANK02_WEST_ROWS[] = {{196, 6380, 2.792526803, 0}};
const Stage2MapRow TANK02_SOUTH_ROWS[] = {{352, 6340, 4.36332313, 0}};
const Stage2MapRow TANK01_SOUTH_ROWS[] = {
    {230, 6322, 4.36332313, 0}, {258, 6371, 4.36332313, 0}, {286, 6420, 4.36332313, 0}};
// 70 degrees, exactly opposite to the 250 degrees of TANK01_SOUTH_ROWS.
const Stage2MapRow TANK01_NORTH_ROWS[] = {
    {281, 6303, 1.221730476, 0}, {309, 6352, 1.221730476, 0}, {337, 6401, 1.221730476, 0}, {365, 6450, 1.221730476, 0}};
const Stage2MapRow LASER_CANNON_ROWS[] = {{239, 6407, 0, 0}, {390, 6367, 0, 0}, {174, 6291, 0, 0}, {324, 6250, 0, 0}};
const Stage2MapRow MAP_TANK_ROWS[] = {{526, 6358, 0, 0}, {463, 6322, 0, 0}};
const Stage2MapRow ARMOURED_SHIP_ROWS[] = {{480, 5408, 2.35619449, 0.01},
                                           {230, 5353, 2.35619449, 0.01},
                                           {332, 5450, 3.141592654, 0.01},
                                           {370, 5350, 3.141592654, 0.01}};

// Kind 18, one chain: the velocity (0, p2).
const Stage2MapRow MIDDLE03_CHAIN_ROWS[] = {
    {308, 8051, 0, 8},    {170, 7946, 0, 8},    {458, 7583, 0, 8},    {170, 7449, 0, 8},    {170, 5744, 0, 8.4},
    {400, 5725, 0, 8.6},  {300, 4988, 0, 8.8},  {448, 4900, 0, 9},    {200, 4760, 0, 9.6},  {300, 4730, 0, 9.8},
    {350, 4700, 0, 10},   {400, 4680, 0, 10.2}, {350, 4660, 0, 9.2},  {300, 4640, 0, 10.2}, {250, 4620, 0, 9.2},
    {200, 4600, 0, 10.2}, {400, 4585, 0, 9.2},  {350, 4570, 0, 10.2}, {300, 4555, 0, 9.2},  {250, 4540, 0, 10.2},
    {200, 4525, 0, 9.2},  {400, 4510, 0, 10.2}, {350, 4495, 0, 9.2},  {300, 4480, 0, 10.2}, {250, 4465, 0, 9.2},
    {200, 4450, 0, 10.2}, {400, 4435, 0, 9.2},  {350, 4420, 0, 10.2}, {300, 4405, 0, 9.2},  {250, 4390, 0, 10.2},
    {200, 4375, 0, 9.2},  {400, 4365, 0, 9.2},  {350, 4355, 0, 10.2}, {300, 4345, 0, 9.2},  {250, 4335, 0, 10.2},
    {200, 4325, 0, 9.2},  {420, 4315, 0, 9.2},  {300, 4310, 0, 9.2},  {180, 4305, 0, 9.2},  {420, 4300, 0, 9.2},
    {300, 4295, 0, 9.2},  {180, 4290, 0, 9.2},
};
// The wave a screen shake unlocks, all tried every frame.
const Stage2MapRow SHAKE_WAVE_ROWS[] = {{180, 7080, 0, 8}, {450, 7040, 0, 8}, {320, 7000, 0, 8}, {400, 6960, 0, 8},
                                        {200, 6930, 0, 8}, {425, 6900, 0, 8}, {350, 6870, 0, 8}, {190, 6850, 0, 8}};
const Stage2MapRow HARBOUR_CHAIN_ROWS[] = {
    {390, 6340, 0, 8}, {290, 6300, 0, 8}, {170, 6238, 0, 8}, {419, 6163, 0, 8}, {295, 6101, 0, 8.2}};

// The map row comes before x here, the reverse of Stage2MapRow. The rows need not be sorted, since
// each one is offered on every frame.
const ColumnRow COLUMNS[] = {
    {8240, 410, 5, -1.0, 5.0}, {8140, 180, 5, 1.0, 5.0},  {8000, 160, 5, 1.0, 5.0},  {7900, 400, 5, 0, 5.0},
    {7650, 100, 7, 1.0, 5.0},  {6860, 480, 5, -1.0, 5.0}, {6820, 400, 6, -1.0, 5.5}, {6780, 320, 7, -1.0, 6.0},
    {6750, 150, 8, 0, 6.0},    {5980, 150, 5, 0, 5.0},    {6020, 200, 5, 0, 5.0},    {6050, 350, 7, 0, 5.0},
    {5200, 150, 5, 0.5, 6.0},  {5200, 350, 5, 0.5, 6.0},  {5100, 420, 5, 0.5, 6.0},  {5120, 380, 5, 0.5, 6.0},
    {4840, 200, 6, 0.5, 6.0},  {4850, 300, 6, 0.5, 6.0},
};

// The leads are first, step and last: 250, -50, -200 makes ten members, of which the 1st, 5th and
// 9th are the faster tank. Each last lead lies a whole number of steps from the first; keep it so
// when changing one of the three. The heading is in degrees, unlike the radians of the map rows
// and tank windows.
const Convoy CONVOYS[] = {
    {CONVOY_TANKS, 0, 8222, 250, -50, -200, 2, 1.2, "stage2EnemyMove02"},
    {CONVOY_TANKS, 578, 7772, 600, -52, -388, 170, 1.2, "stage2EnemyMove03"},
    {CONVOY_TANKS, 578, 7685, 600, -50, -350, 170, 1.1, "stage2EnemyMove04"},
    {CONVOY_TANKS, 0, 7573, 600, -42, 12, 10, 1.2, "stage2EnemyMove05"},
    {CONVOY_TANKS, 0, 7468, 600, -45, -30, 10, 1.1, "stage2EnemyMove06"},
    {CONVOY_TANKS, 578, 6971, 600, -45, -255, 190, 1.0, "stage2EnemyMove07"},
    {CONVOY_TANKS, 324, 6548, 600, -42, -534, 75, 1.0, "stage2EnemyMove08"},
    {CONVOY_TANKS, 177, 6534, 600, -40, -480, 160, 1.0, "stage2EnemyMove09"},
    {CONVOY_TANKS, 433, 6466, 600, -40, -480, 340, 1.0, "stage2EnemyMove10"},
    {CONVOY_SHIPS, 598, 5539, 500, -85, -180, 160, 1.0, "stage2EnemyMove12"},
    {CONVOY_SHIPS, -20, 5300, 500, -65, -605, 10, 1.0, "stage2EnemyMove13"},
};

// One tank, spawned when the scroll crosses at. k is its x before the pan offsets are added, and t
// is subtracted from the scroll to give its y. The angle is in radians.
struct TankWindow {
    double at;
    enum Spawner { BIG90, BIG225, BIG315, TANK01, TANK02 } spawner;
    double k, t, angle, speed;
    const char* routine;  // null: none
};
// The gap between the first and third values sets the height of entry: 994 and 1294 put the tank
// near y -300, above the field, while 2444 and 2394 put it near y 50, at the side.
const TankWindow TANK_WINDOWS[] = {
    {994, TankWindow::BIG90, 380, 1294, 1.570796327, 1.0, "stage2EnemyMove01"},
    {2444, TankWindow::TANK01, 70, 2394, 0.785398163, 1.2, "stage2EnemyMove11"},
    {2464, TankWindow::TANK01, 10, 2404, 0.785398163, 1.2, "stage2EnemyMove11"},
    {2514, TankWindow::TANK01, 70, 2464, 0.785398163, 1.3, "stage2EnemyMove11"},
    {2534, TankWindow::TANK02, 10, 2474, 0.785398163, 1.3, "stage2EnemyMove11"},
    {2564, TankWindow::BIG225, 750, 2494, 3.926990817, 2.9, nullptr},
    {2584, TankWindow::TANK01, 70, 2534, 0.785398163, 1.1, "stage2EnemyMove11"},
    {2594, TankWindow::BIG315, -30, 2484, 5.497787144, 3.0, nullptr},
    {2604, TankWindow::TANK02, 10, 2544, 0.785398163, 1.1, "stage2EnemyMove11"},
    {2654, TankWindow::TANK01, 70, 2604, 0.785398163, 1.1, "stage2EnemyMove11"},
    {2674, TankWindow::TANK02, 10, 2614, 0.785398163, 1.1, "stage2EnemyMove11"},
};

// The statics look the routines up by name once, on the first call. A chain stops only its own
// group, so one frame can still spawn from several groups.
void firstHalfRows() {
    static const MoverCallback NONE = scriptEventRoutine(nullptr);
    static const MoverCallback STILL = scriptEventRoutine("noOperationCallback");
    static const MoverCallback BOB = scriptEventRoutine("bobOnWater");
    static const Stage2RowGroup GROUPS[] = {
        {33, 100, 1, NONE, true, CANNON03_ROWS, std::size(CANNON03_ROWS)},
        {32, 100, 1, NONE, false, CANNON02_ROWS, std::size(CANNON02_ROWS)},
        {6, 100, 1, STILL, false, TANK02_WEST_ROWS, std::size(TANK02_WEST_ROWS)},
        {6, 100, 1, STILL, false, TANK02_SOUTH_ROWS, std::size(TANK02_SOUTH_ROWS)},
        {5, 100, 1, STILL, false, TANK01_SOUTH_ROWS, std::size(TANK01_SOUTH_ROWS)},
        {5, 100, 1, STILL, false, TANK01_NORTH_ROWS, std::size(TANK01_NORTH_ROWS)},
        {34, 100, 1, NONE, false, LASER_CANNON_ROWS, std::size(LASER_CANNON_ROWS)},
        {47, 100, 1, NONE, true, MAP_TANK_ROWS, std::size(MAP_TANK_ROWS)},
        {46, 200, 1, BOB, true, ARMOURED_SHIP_ROWS, std::size(ARMOURED_SHIP_ROWS)},
    };
    for (const Stage2RowGroup& g : GROUPS) dispatchStage2Rows(g);
}

void pairOfRollingFlyers(const StageContext& s) {
    // The window is 90 of scroll, about 100 frames at speed 0.9, so around ten pairs come.
    if (!isScrollBetween(s, 1050, 1140) || s.frame % 10 != 0) return;
    for (int base : {170, 460}) {
        // Speed is drawn before x, for the left flyer and then the right one. Swapping the draws
        // would change every later random result. Speeds run from 6.0 to 7.0.
        const int speed = randomUpTo(10) + 60;
        const int x = base + randomUpTo(90);
        spawnZakoFly02(x, -50, speed / 10.0);
    }
}

void middleEnemyWaves(StageContext& s) {
    static const MoverCallback NONE = scriptEventRoutine(nullptr);
    static const Stage2RowGroup CHAIN = {18, 200, 0, NONE, true, MIDDLE03_CHAIN_ROWS, std::size(MIDDLE03_CHAIN_ROWS)};
    static const Stage2RowGroup SHAKE_WAVE = {18, 200, 0, NONE, false, SHAKE_WAVE_ROWS, std::size(SHAKE_WAVE_ROWS)};
    static const Stage2RowGroup HARBOUR = {18, 200, 0, NONE, true, HARBOUR_CHAIN_ROWS, std::size(HARBOUR_CHAIN_ROWS)};
    dispatchStage2Rows(CHAIN);
    // A screen shake in the window unlocks the wave; without one it never comes.
    if (isScrollBetween(s, SHAKE_WAVE_FROM, SHAKE_WAVE_TO)) {
        // The shake is tested before the rows, so the frame that shakes can already spawn. Phase 1
        // then stays set after the shake ends, but rows the scroll has already passed are not made
        // up for.
        if (shakeOffset.x != 0) s.phase = static_cast<StagePhase>(1);
        if (s.phase == 1) dispatchStage2Rows(SHAKE_WAVE);
    }
    // Written on every frame past the window, so it must run before firstHalfEvents: the interlude
    // takes PHASE_PLAY with no spawn pending as the end of the mid-boss, and a later reset here
    // would wipe a phase set by the spawn.
    if (s.scroll > SHAKE_WAVE_TO) s.phase = PHASE_PLAY;
    if (isScrollBetween(s, 1800, 2300)) dispatchStage2Rows(HARBOUR);
}

void tankWindows(const StageContext& s) {
    for (const TankWindow& w : TANK_WINDOWS) {
        if (!crossesMapRow(s, w.at)) continue;
        // Looked up only for a tank that is due; a null name asks for no routine.
        const MoverCallback routine = scriptEventRoutine(w.routine);
        const double x = s.panOffsetA + w.k + s.panOffsetB;
        const double y = s.scroll - w.t;
        switch (w.spawner) {
            case TankWindow::BIG90:
                spawnBigTank90(routine, x, y, w.angle, w.speed, TANK_LAYER);
                break;
            case TankWindow::BIG225:
                spawnBigTank225(routine, x, y, w.angle, w.speed, TANK_LAYER);
                break;
            case TankWindow::BIG315:
                spawnBigTank315(routine, x, y, w.angle, w.speed, TANK_LAYER);
                break;
            case TankWindow::TANK01:
                spawnTank01(routine, x, y, w.angle, w.speed, TANK_LAYER);
                break;
            case TankWindow::TANK02:
                spawnTank02(routine, x, y, w.angle, w.speed, TANK_LAYER);
                break;
        }
    }
}

void firstHalfEvents(StageContext& s) {
    if (crossesMapRowStrict(s, 1640)) spawnMiddleEnemy07(320, -512, 0, 6);
    if (crossesMapRowStrict(s, 2250)) loadStageAssetGroup(SEA_GROUP);
    // The early images go at 3310, before the mid-boss group is loaded at 3400, so the two sets
    // are not held together.
    if (crossesMapRowStrict(s, 3310)) releaseStage2EarlyEnemyImages();
    if (crossesMapRowStrict(s, 3400)) loadStageAssetGroup(MID_BOSS_GROUP);
    if (crossesMapRowStrict(s, 3750)) {
        // The limit and the switch are set before the load they are meant to govern. It starts 100
        // of scroll ahead of the mid-boss, about 110 frames at speed 0.9.
        asyncLoadLimit = 256;
        setAsyncLoading(1);
        loadScreenAssetGroup(GAUGE_SCREEN_GROUP);
    }
    if (s.scroll > STAGE2_MID_BOSS_SCROLL) {
        // Asked for here, made at once unless the pool is full; the
        // interlude asks again on every frame until it is made.
        s.bossSpawnRetry = 1;
        spawnPendingStage2MidBoss(s);
        // The frame count is not reset here, so the interlude starts with the count of the first
        // half.
        world.screen = stage2MidBossInterlude;
    }
}

// Works like its stage 1 counterpart: a choice other than 0 or 1 leaves the track at -1 and starts
// nothing.
void startStageMusic() {
    int track = -1;
    if (settings.arrangedSoundtrack) {
        track = STAGE2_TRACK;
    } else {
        const int choice = settingForGameMode(settings, 2);
        if (choice == 0) track = STAGE2_TRACK;
        if (choice == 1) track = STAGE2_ALTERNATIVE_TRACK;
    }
    // Refused while the game-over track plays.
    if (track >= 0) playMusicTrack(0, track, world);
}

// The three strips of the first frame, moved down by the distance.
void moveStrips(double distance) {
    // Strips are recognised by the address of their image table, so they must already be spawned.
    // A jump in scroll has to move them by the same distance, or the map rows would no longer fit
    // the ground drawn under them.
    for (const int* images :
         std::initializer_list<const int*>{floorHalfSlots, stage2SecondFloorSlots, stage023DBuilding04modSlots})
        for (CMover& record : world.backgroundPool)
            if (record.state == MOVER_LIVE && record.images == images) record.y += distance;
}

// Returns false when the frame ends here (entry point 1).
bool firstFrame(StageContext& s) {
    placeShipsForStage(1);
    s.scrollSpeed = 0.9;
    // Its images come with the sea group later: the tile is the sheet's cell
    // size, not the missing image's.
    spawnTiledBackgroundLayer(bgSeaChip02Slots, 1, 50, 170, 0, 0.1, 0.05, 1.0, 0.625, 512, 16);
    const double x = s.panOffsetB + 70;
    spawnTileStripLayer(floorHalfSlots, 2, 54, updateScrollingTileLayer, x, -2976, 1.0, 1.0);
    spawnUnscaledTileStripLayer(stage2SecondFloorSlots, 4, STAGE2_SECOND_FLOOR_TILES, updateScrollingTileLayer, x,
                                -7158, 1.0);
    spawnTileStripLayer(stage023DBuilding04modSlots, 4, 127, updateScrollingTileLayer, x, -8181, 1.0, 1.0);
    seedRandom(STAGE2_SEED);
    // A start code above 0 begins the replay's frame count anew with this stage; at 0 the count
    // runs on.
    if (stageProgress.stageStartCode > 0) replayState.replayFrame = 0;
    startStageMusic();
    resetMapTankKills();
    // Entry point 2 stays in this script, and the rest of the frame already runs at scroll 2600.
    // Entry point 1 returns false so that no first-half row is offered at scroll 6600.
    if (stageProgress.stageEntryPoint == 2) {
        s.scroll = 2600;
        moveStrips(2600);
    } else if (stageProgress.stageEntryPoint == 1) {
        s.scrollSpeed = 0.9;
        world.screen = stage2SecondSection;
        s.scroll = STAGE2_ENTRY_POINT_1_SCROLL;
        moveStrips(STAGE2_ENTRY_POINT_1_SCROLL);
        return false;
    }
    return true;
}

}  // namespace

// Every cell is written out because C++ fills missing initialisers with 0, not -1. If
// STAGE2_SECOND_FLOOR_TILES grows, this list must grow with it.
int stage2SecondFloorSlots[STAGE2_SECOND_FLOOR_TILES] = {
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
};

// If two rows are due in one frame, a chain spawns the first and leaves the second uncalled in
// that frame, while other groups spawn both.
bool dispatchStage2Rows(const Stage2RowGroup& g) {
    bool fired = false;
    for (int i = 0; i < g.count; ++i) {
        const Stage2MapRow& r = g.rows[i];
        if (spawnEnemyAtMapPosition(g.kind, r.x, r.mapY, g.lead, r.p1, r.p2, g.panRelative, g.callback)) {
            fired = true;
            if (g.chain) return true;
        }
    }
    return fired;
}

void stage2Script(StageContext& s) {
    if (s.frame == 1 && !firstFrame(s)) return;
    if (s.frame == 30) spawnStageBanner();
    for (const ColumnRow& c : COLUMNS) spawnEnemyColumn(c.x, c.mapY, c.count, c.p1, c.p2);
    pairOfRollingFlyers(s);
    firstHalfRows();
    // The result is ignored on purpose of the loop: a convoy stops at its own first member, but
    // the other convoys still get their turn in the same frame.
    for (const Convoy& c : CONVOYS) dispatchConvoy(c);
    middleEnemyWaves(s);
    tankWindows(s);
    firstHalfEvents(s);
}

// Until the scroll crosses 3867, the frame count carried over from the first half picks the branch
// below. The crossing sets it to 1000, which starts the slowing run to 1470, and the swing follows
// from there.
void stage2MidBossInterlude(StageContext& s) {
    spawnPendingStage2MidBoss(s);
    if (crossesMapRowStrict(s, 3867)) {
        s.frame = 1000;
        // The scroll turns back at five times its speed: 0.8 becomes -4.
        s.scrollSpeed = -5 * s.scrollSpeed;
    }
    if (s.frame < 1470) {
        // 470 frames at 0.99 leave about 0.9 percent, so -4 dies down to about -0.04. Frame 1470
        // itself changes nothing.
        s.scrollSpeed *= 0.99;
    } else if (s.frame > 1470) {
        // The swing: out and back over a thousand frames, for as long as the
        // mid-boss lives.
        const int m = s.frame % 1000;
        // Multiplying can never change the sign, so each half of the swing starts from a set
        // speed. From 0.06 the speed grows to about 2.5 by step 249 and shrinks to about 0.06 by
        // step 499; step 500 then sets -0.05, which grows to about -2 and fades again. Step 0 also
        // takes the first factor of 1.015.
        if (m == 0) s.scrollSpeed = 0.06;
        if (m < 250)
            s.scrollSpeed *= 1.015;
        else if (m < 500)
            s.scrollSpeed *= 0.985;
        else if (m == 500)
            s.scrollSpeed = -0.05;
        else if (m < 750)
            s.scrollSpeed *= 1.015;
        else
            s.scrollSpeed *= 0.985;
    }
    // Not while the spawn still waits for a record: the mid-boss has not come yet.
    if (s.phase == PHASE_PLAY && s.bossSpawnRetry == 0) {
        // The swing can leave the scroll running backwards or almost still, so the speed is set
        // afresh. The scroll position itself is kept, and the second section starts with its own
        // frame count from 0.
        s.scrollSpeed = 0.9;
        world.screen = stage2SecondSection;
        s.frame = 0;
    }
}
