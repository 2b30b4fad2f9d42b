// The first section of stage 5: the first frame's set-up with its three
// entry points (the normal start out of black, the boss start and the extra
// boss's start), the approach over the field with its tank columns, ground
// cannons, chains, big tanks and the windows of mid-size enemies, the slow
// descent onto the building's floor and the hand-over to the mid-boss section.
#include <iterator>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/routes/routes.hpp"
#include "frontend/frontend.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"
#include "stages/stage5/stage5_parts.hpp"

using namespace stage5parts;

namespace {

constexpr int FIRST_TRACK = 15;
constexpr int FIRST_ALTERNATIVE_TRACK = 28;
constexpr unsigned int BLACK = 0x000000;
constexpr unsigned int PINK = 0xFFA4A4;
constexpr int FLOOR_GROUP = 105;

// --- The tank columns, L1 to L18 ---
const TankColumn EARLY_COLUMNS[] = {
    {580, 7547, 400, -32, 26, TANK_RULE_MOD4, 5, 2.740166926, 1.4, "stage5EnemyMove02"},
    {0, 7855, 260, -25, 32, TANK_RULE_MOD4, 5, 5.881759579, 1.7, "stage5EnemyMove03"},
    {0, 6970, 850, -32, 38, TANK_RULE_MOD4, 5, 0.959931089, 1.6, "stage5EnemyMove04"},
    {580, 7685, 0, -25, 38, TANK_RULE_MOD4, 5, 4.101523742, 1.8, "stage5EnemyMove05"},
    {580, 7132, 350, -28, 26, TANK_RULE_MOD4, 5, 2.740166926, 1.6, "stage5EnemyMove06"},
    {0, 7440, 300, -22, 30, TANK_RULE_MOD4, 5, 5.881759579, 1.8, "stage5EnemyMove07"},
    {580, 6263, 350, -28, 26, TANK_RULE_MOD3, 5, 2.740166926, 1.6, "stage5EnemyMove08"},
    {0, 6571, 300, -22, 30, TANK_RULE_MOD3, 5, 5.881759579, 1.8, "stage5EnemyMove09"},
};
// The table is not sorted by map row, and every entry is offered each frame. The entry of kind 57
// has four slots 130 apart, with leads 430, 300, 170 and 40. The last two share sides, headings,
// speed and routines with COLUMNS_BEFORE in the mid-boss section, which uses its own spacing and
// map row.
const TankColumn LATE_COLUMNS[] = {
    {578, 6220, 300, -22, 30, TANK_RULE_MOD3, 5, 3.455751919, 1.8, "stage5EnemyMove14"},
    {578, 6150, 300, -22, 30, TANK_RULE_MOD3, 5, 3.455751919, 1.8, "stage5EnemyMove14"},
    {578, 6080, 300, -22, 50, TANK_RULE_MOD3, 5, 3.455751919, 1.8, "stage5EnemyMove15"},
    {0, 5620, 300, -22, 30, TANK_RULE_MOD3, 5, 0.314159265, 1.8, "stage5EnemyMove10"},
    {0, 5550, 430, -130, 4, TANK_RULE_ALWAYS, 57, 0.314159265, 0.8, "stage5EnemyMove11"},
    {0, 5470, 300, -22, 30, TANK_RULE_MOD3, 5, 0.314159265, 1.8, "stage5EnemyMove10"},
    {590, 5220, 1400, -22, 80, TANK_RULE_MOD3, 5, 2.042035225, 1.8, "stage5EnemyMove16"},
    {0, 4935, 300, -22, 50, TANK_RULE_MOD3, 5, 0.314159265, 1.8, "stage5EnemyMove13"},
    {577, 3465, 375, -50, 26, TANK_RULE_EVEN, 5, 3.141592654, 1.4, "stage5EnemyMove17"},
    {0, 3465, 375, -50, 26, TANK_RULE_ODD, 5, 0.0, 1.4, "stage5EnemyMove18"},
};

// --- Rows: ground cannons, then the two chains ---
const Stage2MapRow CANNON_ROWS[] = {
    {355, 7053, 0, 0}, {93, 6597, 0, 0},  {292, 6515, 0, 0}, {487, 6433, 0, 0}, {117, 6286, 0, 0}, {299, 6215, 0, 0},
    {483, 6140, 0, 0}, {316, 5411, 0, 0}, {151, 5358, 0, 0}, {394, 5265, 0, 0}, {226, 5219, 0, 0}, {72, 5171, 0, 0},
};
const Stage2MapRow MIDDLE03_CHAIN_ROWS[] = {
    {236, 6740, 0, 9}, {360, 6690, 0, 10}, {290, 6640, 0, 9},  {170, 6600, 0, 10}, {320, 6580, 0, 9},
    {220, 6520, 0, 10}, {420, 6510, 0, 9}, {420, 4610, 0, 10}, {270, 4611, 0, 9},  {120, 4612, 0, 11},
};
const Stage2MapRow MIDDLE14_CHAIN_ROWS[] = {
    {386, 7440, -0.5, 11}, {286, 7380, 0.7, 10},  {210, 7300, 0.0, 9},   {280, 7240, -0.5, 11},
    {220, 7180, 0.4, 8},   {260, 7160, -0.5, 11}, {420, 7060, -0.5, 11}, {350, 7030, -0.5, 10},
    {280, 7000, -0.5, 9},  {160, 6740, 0.5, 11},  {420, 6620, -0.5, 11}, {140, 6560, -0.5, 11},
    {420, 6180, -0.8, 12}, {180, 6200, 0.8, 10},  {440, 6080, -1.2, 11}, {140, 6100, 1.2, 8},
};

// --- The script's own scroll checks ---
struct BigTank {
    // at is the scroll row that brings the tank; k is its x before the pan is added. With k 420
    // and a total pan of -20 it appears at x 400.
    double at, k;
    const int* images;
    double heading;
};
const BigTank BIG_TANKS[] = {
    {2350, 420, degree1588Slots, 2.042035225},
    {2500, 490, degree1588Slots, 2.042035225},
    {3185, 360, degree678Slots, 0.314159265},
    {3260, 110, degree678Slots, 0.314159265},
};

// Called each frame of the slow window, but it acts only beyond 4270. Both ships move 6 at a time
// until they reach 240, so a ship at 200 stops at 242 after seven frames.
void bringDownTheShipsOverTheBuilding(const StageContext& s) {
    if (s.scroll <= 4270) return;
    for (CMyShip* ship : {&world.ship1, &world.ship2})
        if (ship->y < 240) ship->y += 6;
}

// The floor the field descends onto, with its seven screens and the black
// under the building's overlay.
void layTheFloor(const StageContext& s) {
    spawnSceneryObject(floor02Slots, 32, 32, 2, updateScrollingTileLayer, s.panOffsetA + 70 + 32 + s.panOffsetB, -2440,
                       1.0);
    spawnTileStripLayer(floor01Slots, 2, 20, updateScrollingTileLayer, s.panOffsetA + 70 + s.panOffsetB, -800, 1.0, 1.0);
    // Fetched right after the spawns, because the lookup takes the last record showing each image
    // set. The screens are placed by offsets from these parents, and a null parent simply gets
    // none.
    CMover* strip = findLastBackground(floor01Slots);
    CMover* floor = findLastBackground(floor02Slots);
    spawnScreen(strip, 290, 673, 7, 4);
    spawnScreen(strip, 290, 786, 8, 6);
    spawnScreen(floor, 294, 1158, 9, 4);
    spawnScreen(floor, 205, 1313, 10, 6);
    spawnScreen(floor, 739, 853, 11, 6);
    spawnScreen(floor, 914, 1326, 12, 6);
    spawnScreen(floor, 1673, 394, 13, 6);
    spawnColourFade(BLACK, 0, 7, 999999, 0, 1.0);
}

void scrollEvents(StageContext& s) {
    if (s.frame == 30) spawnStageBanner();
    // The opening speed of 4.0 falls by 0.014 a frame and reaches its floor of 0.7 after 236
    // frames, well before frame 300.
    if (s.frame < 300) s.scrollSpeed = std::max(s.scrollSpeed - 0.014, 0.7);
    if (isScrollBetween(s, 4100, 4330)) {
        // Each frame keeps 99.5 percent of the speed. From 0.7 it takes about 307 frames and 110
        // rows to reach the floor of 0.15, so the slowest stretch begins near 4210.
        s.scrollSpeed = std::max(0.995 * s.scrollSpeed, 0.15);
        bringDownTheShipsOverTheBuilding(s);
    }
    // The floor's images are requested 450 rows before layTheFloor uses them at 4730, which leaves
    // time for loading.
    if (crossesMapRowStrict(s, 4280)) loadGroup(FLOOR_GROUP);
    if (s.scroll > 4730) {
        // A second, quicker brake with a higher floor, so the scroll never drops below 0.6 on the
        // way to the hand-over.
        s.scrollSpeed = std::max(0.99 * s.scrollSpeed, 0.6);
        if (crossesMapRowStrict(s, 4730)) layTheFloor(s);
        fadeOverlayWithNestedShutters(1, 2);
    }
    if (s.scroll > 4930) {
        // Changing the screen does not end this call, so rows still runs for this frame. The next
        // section's earliest single-row event is at 4931, just past this bound, so the two values
        // belong together.
        world.screen = stage5MidBossSection;
        releaseStage5EarlyBackgroundImages();
        releaseBackgroundsShowing(stage053DBuildingSlots);
        releaseBackgroundsShowing(stage053DLightSlots);
    } else if (s.scroll <= 4460 && crossesMapRowStrict(s, 4285)) {
        // Comes after the braking above, so 1.3 is the value that holds for this frame. The window
        // up to 4330 still brakes it afterwards, to about 1.07.
        s.scrollSpeed = 1.3;
    }
    if (s.scroll < 4500) emitStreakSprites();
}

int liveLargeBosses() {
    int n = 0;
    // The comparison adds 1 for a live slot and 0 for any other. A count is needed because the
    // callers allow two at once.
    for (const CEnemy& e : world.bossPool) n += e.state == MOVER_LIVE;
    return n;
}

void rows(const StageContext& s) {
    // These statics are built on the first call and reused. NONE has to come first because the
    // three groups copy it into their fields.
    static const MoverCallback NONE = scriptEventRoutine(nullptr);
    static const Stage2RowGroup CANNONS = {36, 100, 1, NONE, false, CANNON_ROWS, std::size(CANNON_ROWS)};
    static const Stage2RowGroup MIDDLE03 = {18, 200, 0, NONE, true, MIDDLE03_CHAIN_ROWS, std::size(MIDDLE03_CHAIN_ROWS)};
    static const Stage2RowGroup MIDDLE14 = {29, 200, 0, NONE, true, MIDDLE14_CHAIN_ROWS, std::size(MIDDLE14_CHAIN_ROWS)};
    for (const TankColumn& c : EARLY_COLUMNS) dispatchTankColumn(c);
    dispatchStage2Rows(CANNONS);
    dispatchStage2Rows(MIDDLE03);
    dispatchStage2Rows(MIDDLE14);
    const double a = s.panOffsetA;
    const double b = s.panOffsetB;
    for (const BigTank& t : BIG_TANKS)
        if (crossesMapRowStrict(s, t.at)) spawnBigTank02(t.images, a + t.k + b, -200, t.heading, 0.3);
    if (crossesMapRowStrict(s, 3750)) spawnMiddleEnemy12(a + 510 + b, 480, 0, -11);
    if (crossesMapRowStrict(s, 3880)) spawnMiddleEnemy12(a + 210 + b, 480, 0, -11);
    // Adds an enemy on any frame of the window with fewer than two alive, so losses are made up
    // until it closes. The next line counts afresh, so where the two windows meet it already sees
    // what this one added.
    if (isScrollBetween(s, 3900, 4000 + s.scrollSpeed) && liveLargeBosses() < 2) spawnMiddleEnemy12(a + 460 + b, 480, 0, -11);
    if (isScrollBetween(s, 4000, 4050 + s.scrollSpeed) && liveLargeBosses() < 2) spawnMiddleEnemy12(a + 260 + b, 480, 0, -11);
    if (crossesMapRowStrict(s, 4225)) frontendForm().startNarration();
    for (const TankColumn& c : LATE_COLUMNS) dispatchTankColumn(c);
}

// The screens on the building strip: offset, screen and layer.
struct ScreenPlace {
    double dx, dy;
    int screen, layer;
};
constexpr ScreenPlace BUILDING_SCREENS[8] = {
    {64, 1977, 16, 6}, {452, 3266, 0, 4}, {304, 2975, 1, 6}, {328, 1719, 2, 4},
    {117, 1326, 3, 16}, {398, 1354, 4, 6}, {532, 855, 5, 6},  {290, 714, 6, 4},
};

// Runs on the first frame for every entry point. Positions use only offset B, and the negative
// heights put the pieces far above the view, to come down with the scroll.
void buildTheBuilding(const StageContext& s) {
    const double b = s.panOffsetB;
    static const int SHUTTERS[6][2] = {{2, -4175}, {22, -4175}, {2, -4095}, {22, -4095}, {2, -4015}, {22, -4015}};
    for (const auto& shutter : SHUTTERS) spawnScrollTriggeredSetPiece(shutter[0], b + 360, shutter[1]);
    spawnTileStripLayer(stage053DBuildingSlots, 2, 72, updateScrollingTileLayer, b + 70, -4128, 1.0, 1.0);
    spawnScrollingTileLayer(stage053DBuildingEntrance01Slots, 22, 20, b + 70, -5316, 1.0);
    // The strip must exist before this lookup, since its eight screens hang on the record found
    // here.
    CMover* building = findLastBackground(stage053DBuildingSlots);
    for (const ScreenPlace& p : BUILDING_SCREENS) spawnScreen(building, p.dx, p.dy, p.screen, p.layer);
}

void startAtTheBoss(StageContext& s) {
    stopAllMusic();
    // firstFrame has already built the building and started the music, so both are cleared before
    // the boss's own backdrop is made.
    releaseAllBackgrounds(true);
    spawnScrollingTileLayer(finalSlots, 1, 42, s.panOffsetA + 70 + s.panOffsetB, -4330, 1.0);
    spawnShakingSetPiece(s.panOffsetA + 65 + s.panOffsetB, -3726);
    s.scrollSpeed = 0.4;
    s.frame = STAGE5_BOSS_START_FRAME;
    // Must be set before the loop below, which adds it to each height. With a scroll of 4000, say,
    // the layer made at -4330 would end at -330.
    s.scroll = STAGE5_BOSS_START_SCROLL;
    // Where they would stand after that much scrolling.
    for (CMover& r : world.backgroundPool)
        if (r.state == MOVER_LIVE && (r.images == finalSlots || r.images == bigShutterHSlots)) r.y += s.scroll;
    world.screen = stage5BossSection;
}

void startAtTheExtraBoss(StageContext& s) {
    stopAllMusic();
    releaseAllBackgrounds(true);
    spawnColourFade(PINK, 0, 17, 999999, 0, 0.2);
    spawnColourFade(PINK, 0, 17, 999999, 0, 0.2);
    s.scrollSpeed = 0.2;
    world.screen = stage5ExtraBossSection;
    s.scroll = 0;
    // stage5ExtraBossSection returns at once in any other phase, so the phase is set here along
    // with the screen.
    s.phase = PHASE_PLAY;
    spawnExtraBoss(360, 240);
    world.ship1.height = STAGE5_EXTRA_BOSS_SHIP_HEIGHT;
    extraBossWord = 1;
    world.ship2.height = STAGE5_EXTRA_BOSS_SHIP_HEIGHT;
}

// Returns false when the frame ends here (the boss and extra-boss starts).
bool firstFrame(StageContext& s) {
    // A start code of 0 or less leaves the replay frame as it is.
    if (stageProgress.stageStartCode > 0) replayState.replayFrame = 0;
    placeShipsForStage(1);
    // The music, the speed and the building are set up for all entry points. The boss and
    // extra-boss starts then replace them, so their calls have to stay after these.
    startStageMusic(FIRST_TRACK, FIRST_ALTERNATIVE_TRACK);
    s.scrollSpeed = 4.0;
    buildTheBuilding(s);
    // The opening strip and the dark overlay come at the stage's own start
    // (the program form decides: the old rules bring them at every entry
    // point, the boss and extra-boss starts then run on as here).
    if (stage5OpeningSpawns(stageProgress.stageEntryPoint)) {
        spawnTileStripLayer(stage053DLightSlots, 16, 66, updateGlowingTileLayer, s.panOffsetB + 70, -4394, 1.0, 1.0);
        spawnColourFade(BLACK, 96, 9, 999999, 0, 0.2);
    }
    // A false result makes stage5Script return at once, so neither the scroll events nor the
    // spawns touch the state the boss starts have just set. Any other entry code counts as the
    // normal start.
    switch (stageProgress.stageEntryPoint) {
    case 1: startAtTheBoss(s); return false;
    case 2: startAtTheExtraBoss(s); return false;
    default: return true;
    }
}

}  // namespace

// On frame 1 the set-up has to come first, because scrollEvents already brakes the 4.0 it sets, to
// 3.986. scrollEvents runs before rows, so windows widened by the scroll speed use this frame's
// value.
void stage5Script(StageContext& s) {
    if (s.frame < 1000 && s.frame == 1 && !firstFrame(s)) return;
    scrollEvents(s);
    rows(s);
}
