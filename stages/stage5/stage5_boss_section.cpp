// The boss area: the stage-2 boss's encore (again whenever the boss pools
// are empty inside its window), tank columns and flights, mid-size enemies,
// a ring of tanks and three background targets, the warning and the stage-5
// boss, after which the scroll slows, runs backwards with bits rising from
// below and, below 3860, dies away into the extra boss's arena.
#include <algorithm>
#include <iterator>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/routes/routes.hpp"
#include "platform/loading.hpp"
#include "player/joining/joining.hpp"
#include "stages/stages.hpp"
#include "stages/stage5/stage5_parts.hpp"

using namespace stage5parts;

namespace {

constexpr int AREA_TRACK = 16;
constexpr int AREA_ALTERNATIVE_TRACK = 29;
constexpr int BOSS_TRACK = 17;
constexpr int CORE_GROUP = 255;
constexpr int WARNING_SCREEN_GROUP = 9;
constexpr int STAGE5_BOSS = 5;

// The tanks of a column take leads 256, 242, 228 and so on for 32 entries, the last at 256 - 31 x
// 14 = -178; every fourth is kind 6, the others kind 7. These two columns are kept apart from
// COLUMNS_LATER because the flights are dispatched between the two tables.
const TankColumn COLUMNS_FIRST[] = {
    {272, 6096, 256, -14, 32, TANK_RULE_MOD4, 7, 2.617993878, 1.6, "stage5EnemyMove25"},
    {580, 6250, 128, -14, 32, TANK_RULE_MOD4, 7, 2.35619449, 1.6, "stage5EnemyMove26"},
};
const TankColumn COLUMNS_LATER[] = {
    {0, 6079, 0, -14, 40, TANK_RULE_MOD4, 7, 0.174532925, 1.6, "stage5EnemyMove27"},
    {0, 5660, 340, -14, 36, TANK_RULE_MOD4, 7, 5.497787144, 1.6, "stage5EnemyMove28"},
    {580, 5410, 240, -14, 40, TANK_RULE_MOD4, 7, 2.00712864, 1.6, "stage5EnemyMove29"},
    {0, 5230, 360, -14, 50, TANK_RULE_MOD4, 7, 1.221730476, 1.6, "stage5EnemyMove30"},
};
// The rows mirror each other about x 289, and the angles of each pair add up to pi, so move or
// turn both rows of a pair together.
const Stage2MapRow BIG_TANK_ROWS[] = {
    {289, 6543, 1.570796327, 0}, {409, 6555, 1.832595715, 0}, {169, 6555, 1.308996939, 0},
    {529, 6600, 2.094395102, 0}, {49, 6600, 1.047197551, 0},
};
// Sixteen rows around a centre at x 287, listed as mirrored pairs: 347 and 227 lie 60 to either
// side, with angles of 80 and 100 degrees. The angle runs once round the circle, 0 at the right
// edge (467) and 180 degrees at the left (107).
const Stage2MapRow TANK_RING_ROWS[] = {
    {287, 5235, 1.570796327, 0}, {347, 5226, 1.396263402, 0}, {227, 5226, 1.745329252, 0},
    {407, 5202, 1.047197551, 0}, {167, 5202, 2.094395102, 0}, {452, 5160, 0.523598776, 0},
    {122, 5160, 2.617993878, 0}, {467, 5100, 0.0, 0},         {107, 5100, 3.141592654, 0},
    {447, 5037, 5.759586532, 0}, {127, 5037, 3.665191429, 0}, {407, 4990, 5.235987756, 0},
    {167, 4990, 4.188790205, 0}, {347, 4965, 4.886921906, 0}, {227, 4965, 4.537856055, 0},
    {287, 4954, 4.712388981, 0},
};

// Flights of fast flyers: the window, the frames, and one or two spawns.
struct FlightSpawn {
    // dx is added to pan offset B, so a flight keeps its place over the field while it pans; the
    // angles are in radians.
    double dx, y, heading, turn;
};
struct Flight {
    double from, to;
    // A flight fires when frame % period equals phase, so phase must stay below period or it never
    // fires. Period 10 with phase 5 gives frames 5, 15, 25.
    int period, phase;
    FlightSpawn spawns[2];
    // How many entries of spawns are in use; with 1 the second entry is only zeros and must not be
    // spawned.
    int count;
};
// Rows that share a window interleave: the last two fire on multiples of 8 and 4 frames after
// them, so a pair comes every 4 frames, from alternating sides.
const Flight FLIGHTS[] = {
    {2330, 2530, 10, 5, {{290, -125, 1.570796327, 0.034906586011250816}}, 1},
    {2330, 2530, 8, 4, {{220, -155, 1.570796327, -0.02617993950843811}}, 1},
    {2830, 3010, 10, 5, {{420, -125, 1.570796327, -0.034906586011250816}}, 1},
    {2830, 3010, 8, 4, {{480, -155, 1.570796327, 0.02617993950843811}}, 1},
    {3600, 3740, 8, 0, {{300, -160, 1.745329252, 0.034906585}, {240, -190, 1.745329252, 0.052359878}}, 2},
    {3600, 3740, 8, 4, {{420, -160, 1.396263402, -0.034906585}, {480, -190, 1.396263402, -0.052359878}}, 2},
};

// Mid-size enemies from the top: x from pan offset A, B or neither.
enum Offset { FROM_A, FROM_B, FIXED };
struct MiddleSpawn {
    double at;
    Offset offset;
    double k, vy;
};
// Rows with the same scroll value come together, as the three at 3175 do.
const MiddleSpawn MIDDLE_SPAWNS[] = {
    {2150, FROM_A, 280, 6.0}, {2200, FROM_A, 160, 7.0}, {2225, FROM_A, 220, 6.0}, {2660, FROM_A, 500, 7.0},
    {2690, FROM_A, 380, 6.0}, {2720, FROM_A, 460, 7.0}, {3050, FROM_A, 440, 8.0}, {3070, FROM_A, 570, 8.0},
    {3175, FIXED, 225, 8.0},  {3175, FIXED, 495, 7.0},  {3175, FIXED, 360, 9.0},  {3275, FROM_B, 240, 7.0},
    {3275, FROM_B, 480, 8.0}, {3340, FROM_B, 290, 8.0}, {3340, FROM_B, 430, 7.0}, {3390, FROM_B, 230, 7.0},
    {3390, FROM_B, 490, 8.0}, {3430, FROM_B, 205, 8.0}, {3430, FROM_B, 515, 7.0}, {3470, FROM_B, 218, 6.0},
    {3470, FROM_B, 502, 6.0},
};

// hpUnits is indexed directly by the game mode, so a further mode that reaches targets() needs its
// own column here.
struct TargetRow {
    double at, k;
    int hpUnits[3];  // game modes 0, 1, 2
};
constexpr TargetRow TARGETS[3] = {
    {2090, 492, {35000, 35000, 40000}},
    {2526, 200, {35000, 35000, 40000}},
    {3183, 359, {52000, 55000, 58000}},
};

// Slows the scroll by a factor each frame until 500. The floor of 0.4 exists only in the second
// band; it keeps the scroll moving on to the rows at 490 and 510, where the music and the encore
// start.
void scrollSpeedInTheArea(StageContext& s) {
    if (s.scroll < 350) {
        s.scrollSpeed *= 0.995;
    } else if (s.scroll < 500) {
        s.scrollSpeed *= 0.99;
        if (s.scrollSpeed < 0.4) s.scrollSpeed = 0.4;
    }
}

void areaMusic() {
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK) return;
    // The arranged soundtrack overrides the choice; with it off, a choice other than 0 or 1 starts
    // no track here.
    const int choice = settingForGameMode(settings, 5);
    if (settings.arrangedSoundtrack || choice == 0) startMusic(AREA_TRACK);
    else if (choice == 1) startMusic(AREA_ALTERNATIVE_TRACK);
}

// The target ship, and with both players in the game the other as well,
// moves up out of the encore's way.
void liftShips() {
    CMyShip* target = targetShip();
    // The test comes before the step, so a ship can end up to 2 above the line: 341 becomes 339.
    if (target->y > 340) target->y -= 2.0;
    if (playSession.joinStates[0] != JOIN_PLAYING || playSession.joinStates[1] != JOIN_PLAYING) return;
    CMyShip* other = target == &world.ship1 ? &world.ship2 : &world.ship1;
    if (other->y > 340) other->y -= 2.0;
}

void encoreAndFirstWaves(StageContext& s) {
    if (crossesMapRowStrict(s, 490)) areaMusic();
    if (crossesMapRowStrict(s, 510)) {
        spawnStage2Boss(s.panSpeedA + 360, 580);
        s.scrollSpeed = 0.42;
    }
    if (isScrollBetween(s, 530, 630)) liftShips();
    // Tested every frame, so a new boss comes as soon as the last one is gone; past 1400 it is not
    // replaced.
    if (isScrollBetween(s, 700, 1400) && !anyBossAlive()) spawnStage2Boss(s.panSpeedA + 360, 628);
    if (isScrollBetween(s, 1450, 2050) && !anyBossAlive()) {
        const int x = 480 + randomUpTo(-240);
        spawnMiddleEnemy12(x, 560, 0, -13.0);
    }
    if (isScrollBetween(s, 510, 1800) && s.frame % 30 == 0) {
        // The speed is drawn before x, and swapping them would hand each the other's place in the
        // random sequence. A draw of -7 gives (20 - 7) / 10.0 = 1.3; an integer division would
        // lose the tenths.
        const double v = (randomUpTo(-20) + 20) / 10.0;
        const int x = 540 + randomUpTo(-360);
        spawnTank01Listed(x, -128, 0, v);
    }
    // Static, so the routine is looked up once, on the first call, and not every frame.
    static const Stage2RowGroup BIG_TANKS = {57, 120, 1, scriptEventRoutine("stage5EnemyMove12"), false,
                                             BIG_TANK_ROWS, std::size(BIG_TANK_ROWS)};
    dispatchStage2Rows(BIG_TANKS);
}

// Each release waits until well after the last spawn that needs the images: the encore can return
// until 1400 and goes at 2300, middle enemy 12 until 2050 and goes at 2500. Widening a spawn
// window means checking these rows too.
void imageHandOvers(const StageContext& s) {
    if (isAroundMapRow(s, 2100)) {
        releaseStage5MidBossAreaImages();
        loadGroup(CORE_GROUP);
    }
    if (isAroundMapRow(s, 2300)) releaseStage2BossImages();
    if (isAroundMapRow(s, 2500)) {
        releaseHandleArray(cannonMiniCannonSlots, std::size(cannonMiniCannonSlots));
        releaseHandleArray(middleEnemy12MainSlots, std::size(middleEnemy12MainSlots));
        releaseHandleArray(middleEnemy12ShadowSlots, std::size(middleEnemy12ShadowSlots));
    }
}

void flights(const StageContext& s) {
    for (const Flight& f : FLIGHTS) {
        // The window is in scroll but the rhythm in frames, so a slower scroll through the same
        // window brings more flyers.
        if (!isScrollBetween(s, f.from, f.to) || s.frame % f.period != f.phase) continue;
        for (int i = 0; i < f.count; ++i) {
            const FlightSpawn& p = f.spawns[i];
            spawnZakoFly06(s.panOffsetB + p.dx, p.y, p.heading, 6.0, p.turn);
        }
    }
}

void middleEnemies(const StageContext& s) {
    for (const MiddleSpawn& m : MIDDLE_SPAWNS) {
        if (!crossesMapRowStrict(s, m.at)) continue;
        const double x = m.offset == FROM_A ? s.panOffsetA + m.k : m.offset == FROM_B ? s.panOffsetB + m.k : m.k;
        spawnMiddleEnemy01(1, x, -200, 0, m.vy);
    }
}

void targets(const StageContext& s) {
    const int mode = playSession.gameMode;
    // Leaves before the table is read, since hpUnits has no column for this mode.
    if (mode == GAME_MODE_TIME_ATTACK) return;
    for (const TargetRow& t : TARGETS)
        if (crossesMapRowStrict(s, t.at)) spawnStage5BackgroundTarget(t.hpUnits[mode], s.panOffsetA + t.k + s.panOffsetB, -200);
}

void theBoss(StageContext& s) {
    // The speed test keeps the fade to the way forward; the reversed scroll passes through this
    // window again.
    if (isScrollBetween(s, 3730, 4040) && s.scrollSpeed > 0) s.musicFadeOutSpeed = 5;
    // The warning's screen group is loaded in the background, started 30 scroll pixels before the
    // warning needs it.
    if (crossesMapRowStrict(s, 3940)) {
        asyncLoadLimit = 256;
        setAsyncLoading(1);
        loadScreenAssetGroup(WARNING_SCREEN_GROUP);
    }
    if (crossesMapRowStrict(s, 3970)) {
        spawnBossWarning();
        recordBossBest(STAGE5_BOSS, 1);
    }
    // The arranged track starts 30 scroll pixels ahead of the boss, the other one together with
    // it.
    if (crossesMapRowStrict(s, 4170) && settings.arrangedSoundtrack) startMusic(BOSS_TRACK);
    if (crossesMapRowStrict(s, 4200)) {
        if (!settings.arrangedSoundtrack) startMusic(BOSS_TRACK);
        s.phase = PHASE_BOSS;
        spawnStage5Boss(s.panOffsetA + 360 + s.panOffsetB, 490);
    }
    spawnPendingStage5Boss(s);
    if (crossesMapRowStrict(s, 4210)) {
        for (const int* images : {bigShutterVSlots, pitSlots, finalSlots, final3DSlots, middleBossExitSlots})
            releaseBackgroundsShowing(images);
        // The constants add up to -80, so the layer lies at A + B - 80.
        spawnTiledBackgroundLayer(stage05BgBossSlots, 10, 10, s.panOffsetA + 170 + s.panOffsetB - 290 + 40, 30, 0, 0,
                                  1.0, 1.0, 0, 0);
    }
}

// Bits rising from below over a band of half-width |w|: the three draws in
// this order, whatever w is.
void risingBit(const StageContext& s, int w) {
    // c + w stays within |w| for either sign: w = 100 draws c from -200 to 0 and gives -100 to
    // 100, w = -20 draws 0 to 40 and gives -20 to 20. The other two values come to -1.5 to 1.5 and
    // -15 to -12.
    const int a = randomUpTo(30);
    const int b = randomUpTo(-30);
    const int c = randomUpTo(-2 * w);
    spawnBit(s.panOffsetB + 360 + (c + w), 512, (b + 15) / 10.0, (a - 150) / 10.0);
}

void reversedScroll(StageContext& s) {
    if (s.scroll > 4210) {
        world.ship1.height += 1.0;
        // Starting from 0.4, the speed takes about 400 frames to reach zero and some 680 to reach
        // -0.28, where it holds.
        if (s.scrollSpeed > -0.28) s.scrollSpeed -= 0.001;
    }
    // The half-width is negative here, which risingBit accepts; it grows with the scroll, -20 at
    // 4270.
    if (s.scrollSpeed > 0 && s.scroll > 4260 && s.frame % 40 == 0)
        risingBit(s, static_cast<int>(2 * (4260 - s.scroll)));
    // On the way back the band widens as the scroll falls: 150 at 4280, then capped at 170 from
    // 4276 down.
    if (s.scrollSpeed < 0 && isScrollBetween(s, 4000, 4300) && s.frame % 40 == 0)
        risingBit(s, std::min(static_cast<int>(5 * (4290 - s.scroll) + 100), 170));
    // Fixing frame and speed here gives a full run and a boss start the same frame count for the %
    // 40 tests and the same slowdown later.
    if (crossesMapRow(s, STAGE5_BOSS_START_SCROLL)) {
        s.frame = STAGE5_BOSS_START_FRAME;
        s.scrollSpeed = 0.4;
    }
    // Without the sign test the forward scroll, also below 3860 at first, would pass the -0.01
    // check and hand over at once. From -0.28 the speed needs about 330 frames to die away.
    if (s.scroll < STAGE5_HAND_OVER_SCROLL && s.scrollSpeed < 0) {
        s.scrollSpeed *= 0.99;
        if (s.scrollSpeed > -0.01) world.screen = stage5ExtraBossSection;
    }
}

}  // namespace

// Runs once a frame, each step picking its moment from the scroll. Keep the order: the steps draw
// from one random sequence, and theBoss must read the sign of the scroll speed before
// reversedScroll changes it.
void stage5BossSection(StageContext& s) {
    scrollSpeedInTheArea(s);
    encoreAndFirstWaves(s);
    imageHandOvers(s);
    for (const TankColumn& c : COLUMNS_FIRST) dispatchTankColumn(c);
    flights(s);
    for (const TankColumn& c : COLUMNS_LATER) dispatchTankColumn(c);
    middleEnemies(s);
    static const Stage2RowGroup TANK_RING = {7, 80, 1, scriptEventRoutine("stage5EnemyMove31"), false, TANK_RING_ROWS,
                                             std::size(TANK_RING_ROWS)};
    dispatchStage2Rows(TANK_RING);
    targets(s);
    theBoss(s);
    reversedScroll(s);
}
