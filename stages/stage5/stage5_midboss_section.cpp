// The descent into the building up to the mid-boss: the floor's cells freed
// as they scroll past, the pan moved into offset A and swung far to the
// left, the shutters of the inner entrance, the tank columns, flyers and
// mid-size enemies, the stage controllers, the mid-boss's approach at
// rising speed and the shaft's first tanks and backdrop.
#include <algorithm>
#include <iterator>

#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/routes/routes.hpp"
#include "platform/loading.hpp"
#include "stages/stages.hpp"
#include "stages/stage5/stage5_parts.hpp"

using namespace stage5parts;

namespace {

constexpr unsigned int BLACK = 0x000000;
constexpr int SECOND_FLOOR_GROUP = 115;
constexpr int MID_BOSS_GROUP = 155;
constexpr int GAUGE_SCREEN_GROUP = 10;
constexpr int TANK_LAYER = 3;
constexpr int FLOOR_COLUMNS = 32;

// Both columns are offered to dispatchTankColumn every frame. Their rules are opposite, so slot 0
// is kind 6 in the first and kind 5 in the second, and the two sides alternate. Leads fall by 32
// from 375, which puts slot 3 at 279.
const TankColumn COLUMNS_BEFORE[] = {
    {577, 3448, 375, -32, 26, TANK_RULE_EVEN, 5, 3.141592654, 1.4, "stage5EnemyMove17"},
    {0, 3448, 375, -32, 26, TANK_RULE_ODD, 5, 0.0, 1.4, "stage5EnemyMove18"},
};
const TankColumn COLUMNS_AFTER[] = {
    {577, 3258, 375, -32, 26, TANK_RULE_EVEN, 5, 3.141592654, 1.6, "stage5EnemyMove20"},
    {0, 3078, 375, -32, 26, TANK_RULE_EVEN, 5, 0.0, 1.6, "stage5EnemyMove21"},
    {255, 2366, 800, -26, 32, TANK_RULE_ALWAYS, 5, 0.872664626, 1.6, "stage5EnemyMove22"},
    {395, 2263, 600, -26, 30, TANK_RULE_EVEN, 5, 1.570796327, 1.6, "stage5EnemyMove23"},
    {1330, 2513, -100, -20, 30, TANK_RULE_EVEN, 5, 3.874630939, 1.6, "stage5EnemyMove24"},
};

// The floor sheet's cells that have scrolled past: the first row from cell
// 1 to 22, rows 1 to 17 whole, then the ends of rows 11 to 31.
void releasePassedFloorCells() {
    // The offsets are cell indices in a sheet 32 cells wide, so row r starts at 32 * r. Cell 0 and
    // the cells after 22 in the first row stay loaded.
    releaseHandleArray(floor02Slots + 1, 22);
    for (int row = 1; row <= 17; ++row) releaseHandleArray(floor02Slots + FLOOR_COLUMNS * row, FLOOR_COLUMNS);
    static const int TAILS[21] = {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19, 21, 22, 23, 24, 26};
    // TAILS holds one entry for each row from 11 to 31, so its length and these bounds must change
    // together. Row 31 frees 26 cells, starting at 32 * 31 + 32 - 26 = 998 and ending at 1023, the
    // last cell.
    for (int row = 11; row <= 31; ++row) {
        const int n = TAILS[row - 11];
        releaseHandleArray(floor02Slots + FLOOR_COLUMNS * row + FLOOR_COLUMNS - n, n);
    }
}

void panLeft(StageContext& s) {
    // B moves into A and A's former value is dropped. B must be read before it is zeroed, or
    // spawns placed by A + B would jump.
    if (crossesMapRowStrict(s, 5915)) {
        s.panOffsetA = s.panOffsetB;
        s.panFollowsShips = 0;
        s.panOffsetB = 0;
    }
    if (isScrollBetween(s, 5915, 6015)) {
        s.panFollowsShips = 0;
        // Until A has come down to -62 the scroll stands still, which holds it inside this window
        // while the pan moves alone at -1.0. After that both move together, and these speeds stay
        // in force past 6015.
        if (s.panOffsetA <= -62) {
            s.panSpeedA = -0.7;
            s.scrollSpeed = 0.5544;
        } else {
            s.scrollSpeed = 0;
            s.panSpeedA = -1.0;
        }
    }
    // The pan brakes to a stop in this band. At -0.42, which is -0.7 after the factor 0.6 applied
    // at 6940, it needs about 140 frames and some 30 pixels. The clamp leaves exactly 0, and
    // approachTheMidBoss compares with that value.
    if (-1557.1 < s.panOffsetA && s.panOffsetA < -1407.1) {
        s.panSpeedA += 0.003;
        if (s.panSpeedA > 0) s.panSpeedA = 0;
    }
}

void innerEntrance(const StageContext& s) {
    static const int SHUTTERS[8][2] = {{1, -320}, {22, -320}, {1, -240}, {22, -240},
                                       {1, -160}, {22, -160}, {1, -80},  {22, -80}};
    for (const auto& shutter : SHUTTERS) spawnScrollTriggeredSetPiece(shutter[0], 360, shutter[1]);
    spawnScrollingTileLayer(stage053DBuildingEntrance02Slots, 22, 10, 80, s.panOffsetB - 960, 1.0);
}

// A flyer from (x, -40): a and b drawn first, then the caller's x draw.
struct FlyerWindow {
    // Inside the scroll range a flyer comes on each frame where frame % period equals phase. Two
    // windows with period 6 and phases 0 and 3 therefore take turns every three frames.
    double from, to;
    int period, phase;
    int base, bound;
};
void flyers(const StageContext& s, const FlyerWindow& w) {
    if (!isScrollBetween(s, w.from, w.to) || s.frame % w.period != w.phase) return;
    // The draws are separate statements because C++ does not fix the order in which call arguments
    // are evaluated. Merging them into the call could change which draw feeds which value.
    const int a = randomUpTo(-7);
    const int b = randomUpTo(-30);
    const int x = w.base + randomUpTo(w.bound);
    spawnZakoFly03(x, -40, (b + 15) / 10.0, a + 12);
}

struct FlyerColumn {
    int x, mapY, count;
    double p2;
};
constexpr FlyerColumn FLYER_COLUMNS[10] = {
    {135, 3070, 5, 7.0}, {180, 3050, 7, 7.0}, {430, 3020, 7, 7.0}, {380, 3000, 7, 7.0}, {285, 2950, 9, 9.0},
    {285, 2930, 11, 11.0}, {380, 2900, 7, 7.0}, {430, 2880, 7, 7.0}, {180, 2860, 7, 7.0}, {135, 2840, 9, 7.0},
};

void middleEnemies(const StageContext& s) {
    const double a = s.panOffsetA;
    const double b = s.panOffsetB;
    // The height is taken from the scroll to absorb overshoot. A crossing noticed at 5474.4 gives
    // -119.6 instead of a flat -120, so the enemy stays aligned with the map.
    if (crossesMapRow(s, 5474)) spawnMiddleEnemy02(a + 320 + b, s.scroll - 5594, -1.0, 6.0);
    if (crossesMapRow(s, 5554)) spawnMiddleEnemy02(a + 420 + b, s.scroll - 5674, 1.0, 6.0);
    // This is tested every frame of the window, so a new enemy follows as soon as no boss is
    // alive, until the window ends.
    if (isScrollBetween(s, 5550, 5700) && !anyBossAlive()) spawnMiddleEnemy02(360, -120, 0, 8.0);
    if (crossesMapRow(s, 5894)) spawnMiddleEnemy05(0, a + 670 + b, s.scroll - 6094, -5.0, 11.0);
    if (isScrollBetween(s, 6070, 6200) && !anyBossAlive()) spawnMiddleEnemy05(0, 42, -100, 12.0, 10.0);
    if (isScrollBetween(s, 6200, 6600) && !anyBossAlive()) {
        if (s.frame % 10 == 0) {
            // One draw sets both speed values, the second being the opposite of the first: a draw
            // of 15 gives -5.5 and 5.5.
            const double v = (randomUpTo(30) - 70) / 10.0;
            const int x = 610 + randomUpTo(-250);
            spawnZakoFly01(x, -32, v, -v);
        } else if (s.frame % 10 == 5) {
            const double v = (randomUpTo(30) - 70) / 10.0;
            const int y = 70 - randomUpTo(-170);
            spawnZakoFly01(574, y, v, -v);
        }
    }
}

void controllers(const StageContext& s) {
    if (crossesMapRowStrict(s, 4931)) spawnStageController(360, 100, "stage5EnemyMove33");
    if (crossesMapRowStrict(s, 5840)) spawnStageController(460, 100, "stage5EnemyMove34");
    if (crossesMapRowStrict(s, 6130)) spawnStageController(460, 100, "stage5EnemyMove35");
    if (crossesMapRowStrict(s, 6170)) spawnStageController(560, 80, "stage5EnemyMove36");
}

void convoysAndBigTanks(StageContext& s) {
    if (crossesMapRowStrict(s, 6466)) spawnBigTank02(degree90Slots, s.panOffsetB + 680, -50, 1.570796327, 0.2);
    static const FlyerWindow LATE_FLYERS[2] = {{6600, 6700, 5, 0, 390, -200}, {6720, 6820, 5, 0, 330, 200}};
    for (const FlyerWindow& w : LATE_FLYERS) flyers(s, w);
    if (crossesMapRowStrict(s, 6600) || crossesMapRowStrict(s, 6730))
        spawnBigTank02(degree43Slots, 680, -135, 2.460914245, 0.2);
    const MoverCallback convoy = scriptEventRoutine("stage5EnemyMove19");
    if (crossesMapRowStrict(s, 6970))
        for (double x : {598, 668, 738}) spawnTank02(convoy, x, 115, 3.141592654, 4.4, TANK_LAYER);
    if (crossesMapRowStrict(s, 7020))
        for (double x : {614, 684, 754}) spawnTank02(convoy, x, 80, 3.141592654, 5.0, TANK_LAYER);
}

void approachTheMidBoss(StageContext& s) {
    // Pan and scroll are slowed by the same factor, so the direction of the drift over the
    // backdrop is kept. panLeft has stopped writing its fixed speeds by this row, so the reduced
    // ones last.
    if (crossesMapRowStrict(s, 6940)) {
        s.panSpeedA *= 0.6;
        s.scrollSpeed *= 0.6;
        spawnMiddleEnemy13(380, -128, 0, 4.0);
        s.phase = PHASE_MIDBOSS;
        // The limit and the loading mode are set before the first load. loadGroup sets the limit
        // itself, but loadScreenAssetGroup is called directly.
        asyncLoadLimit = 256;
        setAsyncLoading(1);
        loadScreenAssetGroup(GAUGE_SCREEN_GROUP);
        loadGroup(MID_BOSS_GROUP);
    }
    // The faster scroll waits for two things: the pan at exactly 0 and no boss alive. If they are
    // not met by 7350, the acceleration below starts anyway from the slower speed.
    if (isScrollBetween(s, 6960, 7350) && s.panSpeedA == 0 && !anyBossAlive()) s.scrollSpeed = 1.2;
    if (s.scroll > 7350) {
        // Speed gains 0.01 a frame. enterTheShaft raises it to 8.0 at 8140, which leaves about 200
        // frames before it passes 10 and the shaft section takes over.
        s.scrollSpeed += 0.01;
        if (s.scrollSpeed > 10) {
            world.screen = stage5ShaftSection;
            // Made at once unless the pool is full; the shaft asks again
            // every frame until it is made.
            s.bossSpawnRetry = 1;
            spawnPendingStage5MidBoss(s);
            s.phase = PHASE_MIDBOSS;
        }
    }
}

void enterTheShaft(StageContext& s) {
    // This row lies beyond 8140, so the release follows the set-up below by about five frames at
    // speed 8.0.
    if (crossesMapRowStrict(s, 8182)) releaseStage5SecondEnemyImages();
    if (crossesMapRowStrict(s, 8140)) {
        spawnColourFade(BLACK, 0, 3, 999999, 0, 1.0);
        s.panOffsetA = 0;
        s.panFollowsShips = 1;
        // The pan is worked out from the first ship at once so the new layer starts in the right
        // place. A ship at x 240 gives (360 - 240) / 3 = 40, and the layer's x becomes -30.
        s.panOffsetB = (360 - world.ship1.x) / 3;
        spawnTiledBackgroundLayer(bgMiddleBossSlots, 10, 10, 170 + s.panOffsetB - 290 + 50, 30, 0, 0, 1.0, 1.0, 0, 0);
        s.scrollSpeed = 8.0;
        releaseBackgroundsShowing(bigShutterVSlots);
        releaseBackgroundsShowing(floor01Slots);
        releaseBackgroundsShowing(floor02Slots);
    }
    // Every eighth frame brings four tanks placed evenly about 360, the inner pair 12 pixels
    // lower. This goes on until the section changes.
    if (s.scroll > 8700 && s.frame % 8 == 0) {
        const MoverCallback down = scriptEventRoutine("stage5EnemyMove32");
        const double a = s.panOffsetA;
        const double b = s.panOffsetB;
        spawnTank01(down, a + 330 + b, -164, 1.570796327, 1.0, TANK_LAYER);
        spawnTank01(down, a + 390 + b, -164, 1.570796327, 1.0, TANK_LAYER);
        spawnTank01(down, a + 180 + b, -176, 1.570796327, 1.0, TANK_LAYER);
        spawnTank01(down, a + 540 + b, -176, 1.570796327, 1.0, TANK_LAYER);
    }
}

}  // namespace

// Runs once per frame. panLeft comes before approachTheMidBoss, which needs the pan speed already
// settled for this frame, and enterTheShaft comes last so that its speed of 8.0 stands.
void stage5MidBossSection(StageContext& s) {
    if (crossesMapRowStrict(s, 4960)) loadGroup(SECOND_FLOOR_GROUP);
    if (crossesMapRowStrict(s, 5200)) releasePassedFloorCells();
    if (s.scroll < 5150) s.scrollSpeed = 0.7;
    panLeft(s);
    if (crossesMapRowStrict(s, 7100)) innerEntrance(s);
    // The second call touches the shutters again, so they gain 6 a frame and other overlay records
    // 4. From 0 that takes 43 and 64 frames.
    if (isScrollBetween(s, 7900, 8400 + s.scrollSpeed)) {
        fadeOverlayRecords(4);
        fadeOverlayShutters(2);
    }
    for (const TankColumn& c : COLUMNS_BEFORE) dispatchTankColumn(c);
    static const FlyerWindow EARLY_FLYERS[4] = {
        {4900, 4980, 4, 0, 440, -240}, {5000, 5080, 4, 0, 280, 240}, {5200, 5300, 6, 0, 350, -115}, {5200, 5300, 6, 3, 370, 115}};
    for (const FlyerWindow& w : EARLY_FLYERS) flyers(s, w);
    for (const FlyerColumn& c : FLYER_COLUMNS) spawnEnemyColumn(c.x, c.mapY, c.count, 1.0, c.p2);
    middleEnemies(s);
    controllers(s);
    for (const TankColumn& c : COLUMNS_AFTER) dispatchTankColumn(c);
    convoysAndBigTanks(s);
    approachTheMidBoss(s);
    enterTheShaft(s);
}
