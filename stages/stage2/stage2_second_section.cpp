// The second half of stage 2 and the boss section: fences and tunnels,
// trains on the rails, ship convoys and the windows of ships and cars, the
// slow-down to a stop with the boss warning, then the scroll run backwards
// and the boss called up from below the field.
#include <initializer_list>
#include <iterator>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/routes/routes.hpp"
#include "platform/loading.hpp"
#include "stages/stage2/stage2.hpp"
#include "stages/stage2/stage2_rows.hpp"
#include "stages/stages.hpp"

using namespace stage2rows;

namespace {

// Runs two frame scripts that share one StageContext. In the first, the tables are walked from the
// start on each frame and the crossing tests pick the entries that are due, so no index of
// progress is kept. Its last step, approach, works the scroll speed up and down until it drops
// under STOPPED, then turns its sign and puts the second script into world.screen. From there the
// scroll falls, so the second script tests its rows with fallsPast instead.
constexpr int BUILDING3_GROUP = 252;
constexpr int TUNNEL_GROUP_MARK = 277;  // only made current: nothing is loaded
constexpr int LAST_BACKGROUND_GROUP = 302;
constexpr int WARNING_SCREEN_GROUP = 9;
constexpr int BOSS_TRACK = 6;
constexpr int OBJECT_LAYER = 16;
// Braking multiplies the speed by 0.99, which only creeps towards zero, so a stop is a speed under
// this limit. The small rest is needed: the boss section multiplies it up again, and a true zero
// would stay zero.
constexpr double STOPPED = 0.05;

// --- The rows of the second half ---
const ColumnRow COLUMNS[] = {
    {4515, 135, 5, 1.0, 5.0},  {4500, 450, 5, -1.0, 6.0}, {4485, 270, 5, 0, 5.0},   {4470, 135, 5, 1.0, 7.0},
    {4455, 450, 5, -1.0, 5.0}, {3583, 270, 5, 1.0, 5.0},  {3540, 240, 5, 1.0, 6.0}, {3500, 300, 5, 0, 5.0},
    {3426, 204, 5, 0, 6.0},    {3446, 293, 5, 0, 6.0},    {3488, 140, 5, 0, 6.0},   {3431, 430, 5, -0.5, 6.0},
    {2500, 130, 6, 0.5, 6.0},  {2510, 450, 6, -0.5, 7.0}, {2530, 125, 6, 0.5, 7.0}, {2540, 445, 6, -0.5, 6.0},
};

const Stage2MapRow CANNON02_ROWS[] = {
    {205, 4025, 0, 0}, {473, 4005, 0, 0}, {298, 3995, 0, 0}, {331, 3929, 0, 0}, {431, 3926, 0, 0},
    {469, 3831, 0, 0}, {406, 3795, 0, 0}, {517, 3756, 0, 0}, {394, 2811, 0, 0}, {485, 2800, 0, 0},
    {360, 2780, 0, 0}, {440, 2760, 0, 0}, {495, 2730, 0, 0}, {372, 2710, 0, 0}, {451, 2690, 0, 0},
};
const Stage2MapRow RIVER_SHIP_ROWS[] = {
    {578, 3665, 3.141592654, 1.2}, {578, 3526, 3.141592654, 1.0}, {578, 2976, 3.141592654, 1.2}};
// Kept apart from the river ships, though both are kind 46, because the callback belongs to the
// group and not to the row: this one gets bobOnWater, those get stage2EnemyMove20.
const Stage2MapRow MOORED_SHIP_ROWS[] = {{295, 2895, 3.141592654, 0.01}};
const Stage2MapRow MIDDLE03_EARLY_ROWS[] = {{400, 4820, 0, 10.2}, {200, 4760, 0, 10.2}, {300, 4700, 0, 10.2},
                                            {400, 4650, 0, 10.2}, {200, 4600, 0, 10.2}, {300, 4550, 0, 10.2},
                                            {400, 4500, 0, 10.2}};
const Stage2MapRow MIDDLE03_LATE_ROWS[] = {
    {166, 2920, 0, 10}, {366, 2880, 0, 9.8}, {260, 2820, 0, 10}, {120, 2760, 0, 9.7}, {380, 2730, 0, 10}};

// The members share the place, direction and speed and differ in kind, lead and route. count must
// equal the number of members written out, at most six, as the spawning loop goes by it.
struct Train {
    int x, mapY;
    double direction, speed;
    TrainMember members[6];
    int count;
};
// Directions are radians: 0.226892803 is 13 degrees and 3.368485456 is 193, the same line
// travelled the other way.
const Train TRAINS[] = {
    {-20, 3920, 0.226892803, 0.7, {{50, 120, "trainMove20"}, {50, -30, "trainMove20"}}, 2},
    {130, 3325, 0.226892803, 0.4, {{50, 600, "trainMove21"}, {50, 350, "trainMove21"}, {49, 100, "trainMove06"}}, 3},
    {580, 3358, 3.368485456, 0.6, {{50, 270, "trainMove18"}, {49, 100, "trainMove04"}, {50, -70, "trainMove18"}}, 3},
    {580, 2544, 3.368485456, 0.6, {{50, 280, "trainMove19"}, {50, 100, "trainMove19"}, {49, -80, "trainMove05"}}, 3},
    {0, 2344, 0.226892803, 0.8, {{50, 450, "trainMove22"}, {50, 320, "trainMove22"}, {49, 190, "trainMove07"}}, 3},
    {610,
     2376,
     3.368485456,
     1.0,
     {{50, 300, "trainMove19"},
      {50, 190, "trainMove19"},
      {50, 80, "trainMove19"},
      {50, -30, "trainMove19"},
      {49, -140, "trainMove05"},
      {50, -250, "trainMove19"}},
     6},
    {0,
     2170,
     0.226892803,
     1.2,
     {{50, 460, "trainMove22"},
      {50, 370, "trainMove22"},
      {50, 280, "trainMove22"},
      {50, 190, "trainMove22"},
      {49, 100, "trainMove07"},
      {50, 10, "trainMove22"}},
     6},
};

// Directions are degrees here, unlike the trains' radians, and dispatchConvoy converts them. The
// first row takes its leads from 500 in steps of -95 to -355, the last included, which makes ten.
const Convoy CONVOYS[] = {
    {CONVOY_SHIPS, 578, 4450, 500, -95, -355, 190, 0.85, "stage2EnemyMove14"},
    {CONVOY_SHIPS, 578, 3800, 700, -80, -100, 190, 1.0, "stage2EnemyMove15"},
    {CONVOY_SHIPS, 0, 3794, 500, -80, -460, 10, 1.0, "stage2EnemyMove16"},
    {CONVOY_SHIPS, 160, 3184, 500, -80, -220, 10, 1.0, "stage2EnemyMove17"},
    {CONVOY_SHIPS, 580, 3180, 500, -80, -220, 190, 1.0, "stage2EnemyMove18"},
    {CONVOY_SHIPS, 0, 2930, 500, -80, -220, 10, 1.0, "stage2EnemyMove19"},
};

// The windows of ships and cars, in the order they are tested.
struct Window {
    // The scroll that triggers the spawn. It is not the map row of the mover, which is t: the
    // mover appears at y of about at - t.
    double at;
    // Picks the spawn call and also the lookup for the routine's name: scriptEventRoutine for the
    // two ships, scriptRouteUpdate for engine and car. A row moved from one sort to the other
    // needs a fitting name.
    enum Spawner { SHIP, ARMOURED_SHIP, ENGINE, CAR } spawner;
    double k, t, direction, speed;
    const char* routine;
};
// Rows with the same k, t, direction and speed enter one behind another at one point of the map.
// The three with t 3946 trigger at 3726, 3896 and 4066, so y is about -220, -50 and 120: the
// screen place shifts by 170 each time because the scroll has moved on by 170.
const Window WINDOWS[] = {
    {5767, Window::SHIP, 320, 5947, 1.989675347, 0.9, "bobOnWater"},
    {5734, Window::SHIP, 390, 5914, 1.989675347, 0.9, "bobOnWater"},
    {5817, Window::SHIP, 460, 5997, 1.989675347, 1.0, "bobOnWater"},
    {5847, Window::ARMOURED_SHIP, 325, 5947, 1.989675347, 0.6, "bobOnWater"},
    {5897, Window::ARMOURED_SHIP, 460, 5997, 1.989675347, 0.9, "bobOnWater"},
    {5894, Window::SHIP, 355, 6074, 1.989675347, 0.6, "bobOnWater"},
    {5924, Window::SHIP, 420, 6104, 1.989675347, 0.6, "bobOnWater"},
    {5884, Window::SHIP, 495, 6064, 1.989675347, 0.7, "bobOnWater"},
    {3726, Window::CAR, 292, 3946, 5.131268001, 0.5, "trainMove15"},
    {3896, Window::ENGINE, 292, 3946, 5.131268001, 0.5, "trainMove01"},
    {4066, Window::CAR, 292, 3946, 5.131268001, 0.5, "trainMove15"},
    {3570, Window::CAR, 620, 4470, 1.989675347, 0.7, "trainMove16"},
    {3680, Window::CAR, 620, 4470, 1.989675347, 0.7, "trainMove16"},
    {3790, Window::CAR, 620, 4470, 1.989675347, 0.7, "trainMove16"},
    {3950, Window::CAR, 620, 4470, 1.989675347, 0.7, "trainMove16"},
    {4060, Window::CAR, 620, 4470, 1.989675347, 0.7, "trainMove16"},
    {4331, Window::CAR, 392, 4541, 3.368485456, 0.5, "trainMove17"},
    {4531, Window::ENGINE, 392, 4541, 3.368485456, 0.5, "trainMove03"},
    {4731, Window::CAR, 392, 4541, 3.368485456, 0.5, "trainMove17"},
    {4304, Window::CAR, 50, 4574, 0.226892803, 0.7, "trainMove20"},
};

// Fences and tunnels on the building strip.
struct SetPiece {
    double at;
    const int* images;
    double dx, dy;
};
// Some rows share a scroll value, such as the two at 3900, so setPieces goes on after a hit
// instead of stopping at the first.
const SetPiece SET_PIECES[] = {
    {3900, fenceYSlots, 471, 4011},
    {3900, stage023DTonnelL101Slots, 236, 4220},
    {4000, fenceXSlots, 10, 3658},
    {4000, stage023DTonnelL102Slots, 391, 3741},
    {4100, fenceXSlots, 386, 3114},
    {4100, stage023DTonnelL103Slots, 114, 2947},
    {4200, fenceXSlots, 255, 2206},
    {4200, stage023DTonnelL104Slots, 63, 2085},
    {4300, stage023DTonnelL105Slots, 482, 2220},
    {4400, fenceXSlots, 301, 2045},
    {4400, stage023DTonnelL201Slots, 55, 1860},
};

// The strip is looked up when a piece is due and no pointer to it is kept between frames, since
// records of the pool can be released.
void setPieces(const StageContext& s) {
    for (const SetPiece& p : SET_PIECES) {
        if (!crossesMapRowStrict(s, p.at)) continue;
        CMover* building = findBackgroundRecord(stage023DBuilding04modSlots);
        // With no strip found the piece is dropped; nothing notes the miss for a later frame.
        if (building != nullptr) spawnBackgroundObject(building, p.dx, p.dy, p.images, 0, OBJECT_LAYER);
    }
}

// Takes no stage context: the same rows are offered on each call, and the functions called decide
// whether one is due. The static locals are set up on the first call, so these three routines are
// looked up once, while the trains' routes are looked up every time.
void secondHalfRows() {
    static const MoverCallback NONE = scriptEventRoutine(nullptr);
    static const MoverCallback RIVER = scriptEventRoutine("stage2EnemyMove20");
    static const MoverCallback BOB = scriptEventRoutine("bobOnWater");
    // Has to follow the three callbacks, whose values its initialisers take.
    static const Stage2RowGroup GROUPS[] = {
        {32, 100, 1, NONE, false, CANNON02_ROWS, std::size(CANNON02_ROWS)},
        {46, 100, 1, RIVER, false, RIVER_SHIP_ROWS, std::size(RIVER_SHIP_ROWS)},
        {46, 100, 1, BOB, false, MOORED_SHIP_ROWS, std::size(MOORED_SHIP_ROWS)},
        {18, 200, 0, NONE, false, MIDDLE03_EARLY_ROWS, std::size(MIDDLE03_EARLY_ROWS)},
        {18, 200, 0, NONE, false, MIDDLE03_LATE_ROWS, std::size(MIDDLE03_LATE_ROWS)},
    };
    for (const Stage2RowGroup& g : GROUPS) dispatchStage2Rows(g);
    for (const Train& t : TRAINS)
        for (int i = 0; i < t.count; ++i) {
            const TrainMember& m = t.members[i];
            // The result is dropped, so a member that fires does not hold back those after it. A
            // convoy, in contrast, stops at its first.
            spawnEnemyAtMapPosition(m.kind, t.x, t.mapY, m.lead, t.direction, t.speed, 1, scriptRouteUpdate(m.route));
        }
    for (const Convoy& c : CONVOYS) dispatchConvoy(c);
}

void windows(const StageContext& s) {
    for (const Window& w : WINDOWS) {
        if (!crossesMapRow(s, w.at)) continue;
        const double x = s.panOffsetA + w.k + s.panOffsetB;
        // Measured from the real scroll and not from w.at, so an overshoot keeps the mover on its
        // map row: the first window gives -180 at scroll 5767 and -177 at 5770.
        const double y = s.scroll - w.t;
        switch (w.spawner) {
            case Window::SHIP:
                spawnZakoShip01(scriptEventRoutine(w.routine), x, y, w.direction, w.speed);
                break;
            case Window::ARMOURED_SHIP:
                spawnZakoShip01Armoured(scriptEventRoutine(w.routine), x, y, w.direction, w.speed);
                break;
            case Window::ENGINE:
                spawnTrain01(scriptRouteUpdate(w.routine), x, y, w.direction, w.speed);
                break;
            case Window::CAR:
                spawnTrain02(scriptRouteUpdate(w.routine), x, y, w.direction, w.speed);
                break;
        }
    }
}

// One flyer on every fifth frame below scroll 4000. The speed is drawn in tenths: a draw of 3
// makes 73 and then 7.3, where integer division would cut it to 7. Speed is drawn before x, and
// swapping the two would change what a given random sequence produces.
void rollingFlyers(const StageContext& s) {
    if (s.scroll >= 4000 || s.frame % 5 != 0) return;
    const int speed = randomUpTo(10) + 70;
    const int x = 170 + randomUpTo(380);
    spawnZakoFly02(x, -50, speed / 10.0);
}

void assetGroups(const StageContext& s) {
    if (crossesMapRowStrict(s, 4500)) loadStageAssetGroup(BUILDING3_GROUP);
    if (crossesMapRowStrict(s, 6620)) loadStageAssetGroup(TUNNEL_GROUP_MARK);
}

void secondHalfEvents(const StageContext& s) {
    if (crossesMapRowStrict(s, 5600)) spawnMiddleEnemy07(320, -512, 0, 7);
    if (crossesMapRowStrict(s, 6400)) loadStageAssetGroup(LAST_BACKGROUND_GROUP);
    if (crossesMapRowStrict(s, 6600)) playSoundEffectHandle(soundEffectSlots[SE_DIRECT_WINDA_08]);
}

// Matches by the address of the slot table, not by its contents, and releases every live record
// that shows one of the tables, not just the first.
void releaseBackgrounds(std::initializer_list<const int*> tables) {
    for (CMover& record : world.backgroundPool)
        for (const int* images : tables)
            if (record.state == MOVER_LIVE && record.images == images) record.release();
}

// Past 6600: the last backgrounds, the slow-down with the warning, and the
// stop that turns the scroll round and hands over to the boss section.
void approach(StageContext& s) {
    if (s.scroll <= STAGE2_ENTRY_POINT_1_SCROLL) return;
    const double x = s.panOffsetB + 70;
    if (crossesMapRow(s, 7400)) {
        // The sun light takes a twentieth of pan offset B, the strips below take all of it: an
        // offset of 40 puts them at 72 and 110.
        spawnTileStripLayer(sunLightSlots, 1, 16, updateExpiringTiledLayer, 0.05 * s.panOffsetB + 70, 140, 0.05,
                            0.7929);
        spawnTileStripLayer(lastbgSlots, 2, 8, updateStripFadeOnStop, x, -640, 0.8, 1.0);
        spawnTileStripLayer(bossLoopBgSlots, 2, 4, updateStripFadeOnStop, x, -128, 0.8, 1.0);
    }
    if (crossesMapRow(s, 7300)) {
        // Limit and switch are set before the load that follows, and nothing in this section sets
        // them back. The request comes 350 units of scroll ahead of the warning at 7650.
        asyncLoadLimit = 256;
        setAsyncLoading(1);
        loadScreenAssetGroup(WARNING_SCREEN_GROUP);
    }
    // The factors compound per frame: 1.01 doubles the speed in about 70 frames, 0.99 halves it in
    // about 69, and past 8500 the two together make 0.9801, a half in about 35. From 8600 on no
    // factor applies, so the stop has to come before that.
    if (s.scroll < 7570) {
        s.scrollSpeed *= 1.01;
    } else if (s.scroll < 8600) {
        s.scrollSpeed *= 0.99;
        if (s.scroll > 8500) s.scrollSpeed *= 0.99;
        if (s.scroll > 7650) s.musicFadeOutSpeed = 6;
        if (crossesMapRow(s, 7650)) spawnBossWarning();
        // Grows by 2 percent a frame for as long as the braking lasts, which doubles the height in
        // about 35 frames; no upper limit is set here.
        world.ship1.height *= 1.02;
        world.ship2.height *= 1.02;
    }
    // Must run once only. The turned speed is negative and so also under STOPPED, and a second
    // pass would turn it back; the change of world.screen in the same block prevents that.
    if (s.scrollSpeed < STOPPED) {
        CMover* building = findBackgroundRecord(stage023DBuilding04modSlots);
        if (building != nullptr) building->onUpdate = updateStripHideOnStop;
        s.scrollSpeed = -s.scrollSpeed;
        world.screen = stage2BossSection;
        releaseBackgrounds({bgSeaChip02Slots, floorHalfSlots, stage2SecondFloorSlots});
    }
}

// The falling scroll passes d: d + scrollSpeed < scroll < d.
bool fallsPast(const StageContext& s, double d) { return d + s.scrollSpeed < s.scroll && s.scroll < d; }

}  // namespace

// Tries the leads downwards and returns true at the first that fires, so one call brings at most
// one member. leadStep has to be negative: with zero the loop would not end.
bool stage2rows::dispatchConvoy(const Convoy& c) {
    const MoverCallback routine = scriptEventRoutine(c.routine);
    const double direction = degreeToRadian(c.degrees);
    int member = 0;
    for (int lead = c.firstLead; lead >= c.lastLead; lead += c.leadStep, ++member) {
        // Outside ship convoys, members 0, 4, 8 and so on are kind 6 and the rest kind 5. member
        // counts the leads tried, not those that fired, so a lead keeps its kind from frame to
        // frame.
        const int kind = c.kind == CONVOY_SHIPS ? 45 : (member % 4 == 0 ? 6 : 5);
        if (spawnEnemyAtMapPosition(kind, c.x, c.mapY, lead, direction, c.speed, 1, routine)) return true;
    }
    return false;
}

// approach comes last because it alone writes to the stage context; the steps before it see the
// frame's scroll and speed unchanged.
void stage2SecondSection(StageContext& s) {
    setPieces(s);
    assetGroups(s);
    rollingFlyers(s);
    for (const ColumnRow& c : COLUMNS) spawnEnemyColumn(c.x, c.mapY, c.count, c.p1, c.p2);
    secondHalfRows();
    windows(s);
    secondHalfEvents(s);
    approach(s);
}

void stage2BossSection(StageContext& s) {
    // A boss that found its pool full is asked for again on every frame.
    spawnPendingStage2Boss(s);
    // Speeds the scroll up backwards from the stop: from -0.05 it takes about 340 frames to reach
    // -1.5. The last step can pass that limit slightly, but not beyond -1.515.
    if (s.scroll > 8000 && s.scrollSpeed > -1.5) s.scrollSpeed *= 1.01;
    // The phase test makes this a single event, even when the boss itself has to wait for a
    // record.
    if (fallsPast(s, STAGE2_BOSS_SCROLL) && s.phase != PHASE_BOSS) {
        playMusicTrack(0, BOSS_TRACK, world);
        // Set before the call, so that a request that cannot be met now is still standing when the
        // next frame begins.
        s.bossSpawnRetry = 1;
        spawnPendingStage2Boss(s);
        s.phase = PHASE_BOSS;
        spawnFadingBackgroundLayer(360, -20, 0.1, -0.1);
        spawnStage2Sprite(s.panOffsetB + 70, -640);
    }
    // With a speed of -1.5 the test holds for a scroll between 7898.5 and 7900, one frame's step.
    // It cannot hold while the speed is positive.
    if (fallsPast(s, 7900)) {
        releaseBackgrounds({sunLightSlots});
        spawnLoopingLayer(bossLoopBgSlots, 4, 1, s.panOffsetB + 104, 0);
    }
}
