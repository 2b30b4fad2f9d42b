// The demonstration stage's script: the seed on its first frame, the caption
// pages, the end, and the enemies of each mode by script frame. The
// recorded inputs fit these spawns and this order of random draws only.
#include "assets/groups/groups.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/demo/demo.hpp"
#include "frontend/select/select.hpp"
#include "frontend/texts/texts.hpp"
#include "player/joining/joining.hpp"
#include "stages/stages.hpp"

namespace {

// Drives the demonstration from the stage's frame number. On frame 1 it seeds the generator and
// places the ship; on each call it starts the caption page that is due, then checks for the end,
// then spawns the mode's enemies and the tank formations. Spawns are matched by exact frame, so a
// frame that is passed over loses its spawns for good. Because random draws are shared with the
// spawners, moving, adding or dropping a spawn shifts the numbers that later ones get.
constexpr int FORMATION_TANK = 5;
constexpr int POD_ANIMATION = 3;

// Caption pictures of the Japanese pages; the group loads the current
// mode's pictures into these slots.
int* const CAPTION_IMAGES[] = {tutorialPage0Slots,  tutorialPage1Slots,  tutorialPage2Slots,  tutorialPage3Slots,
                               tutorialPage4Slots,  tutorialPage5Slots,  tutorialPage6Slots,  tutorialPage7Slots,
                               tutorialPage8Slots,  tutorialPage9Slots,  tutorialPage10Slots, tutorialPage11Slots,
                               tutorialPage12Slots, tutorialPage13Slots, tutorialPage14Slots};
constexpr int CAPTION_IMAGE_COUNT = sizeof CAPTION_IMAGES / sizeof CAPTION_IMAGES[0];

// One spawn frame with up to two positions. Where count is 1, the second x and y are filler and
// are not read.
struct PodRow {
    int frame;
    int count;
    double x[2], y[2];
};

const PodRow BOOST_PODS[] = {
    {2600, 2, {460, 260}, {-130, -140}}, {3600, 1, {360, 0}, {-120, 0}}, {3650, 2, {510, 210}, {-130, -140}},
    {3900, 1, {360, 0}, {-120, 0}},      {3950, 2, {510, 210}, {-130, -140}}, {4030, 2, {440, 280}, {-130, -140}},
    {4200, 1, {360, 0}, {-120, 0}},      {4250, 2, {510, 210}, {-130, -140}}, {4330, 2, {440, 280}, {-130, -140}},
};
// The first three rows equal those of the other table; the remaining six are the same pods 200
// frames later, for example 3900 becoming 4100.
const PodRow ORIGINAL_PODS[] = {
    {2600, 2, {460, 260}, {-130, -140}}, {3600, 1, {360, 0}, {-120, 0}}, {3650, 2, {510, 210}, {-130, -140}},
    {4100, 1, {360, 0}, {-120, 0}},      {4150, 2, {510, 210}, {-130, -140}}, {4230, 2, {440, 280}, {-130, -140}},
    {4400, 1, {360, 0}, {-120, 0}},      {4450, 2, {510, 210}, {-130, -140}}, {4530, 2, {440, 280}, {-130, -140}},
};

struct FlyerRow {
    int frame;
    int count;
    double x[2];
};

// The rows are not in frame order and need not be, since the whole table is searched on each
// frame. Three rows 15 frames apart make a wedge: x 300 at frame 300, 350 and 250 at 315, 400 and
// 200 at 330.
const FlyerRow UNLIMITED_FLYERS[] = {
    {300, 1, {300, 0}}, {600, 1, {300, 0}}, {315, 2, {350, 250}}, {615, 2, {350, 250}},
    {330, 2, {400, 200}}, {630, 2, {400, 200}}, {400, 1, {420, 0}}, {700, 1, {420, 0}},
    {415, 2, {370, 470}}, {715, 2, {370, 470}}, {430, 2, {320, 520}}, {730, 2, {320, 520}},
};
// The same wedges as in the table above, each 600 frames later.
const FlyerRow TIME_ATTACK_FLYERS[] = {
    {900, 1, {300, 0}},   {1200, 1, {300, 0}},  {915, 2, {350, 250}},  {1215, 2, {350, 250}},
    {930, 2, {400, 200}}, {1230, 2, {400, 200}}, {1000, 1, {420, 0}},  {1300, 1, {420, 0}},
    {1015, 2, {370, 470}}, {1315, 2, {370, 470}}, {1030, 2, {320, 520}}, {1330, 2, {320, 520}},
};

// Read at the moment of the spawn, so the columns in the tables are relative to the current pan.
double panB() { return world.stage.panOffsetB; }

void zakoFly01(double x, double y, double vx, double vy) { demoSpawnCalls.zakoFly01(x, y, vx, vy); }

// r1 first, then r2, each a statement of its own; the spawner draws its own
// number after them when it gets a record.
void spawnRandomFlyer() {
    // The two draws are not written inside the call, because C++ leaves the order in which
    // arguments are evaluated open and x and speed could swap their numbers. With r1 5 and r2 100
    // the flyer starts at x 270 plus pan, with speed 6.5.
    const int r1 = randomUpTo(10);
    const int r2 = randomUpTo(380);
    demoSpawnCalls.zakoFly02(170 + r2 + panB(), -50, (60 + r1) / 10.0);
}

void spawnFlyer(double x) { zakoFly01(x + panB(), -30, 0.0, 4.0); }

template <int N>
void spawnPods(const PodRow (&rows)[N], int f) {
    for (const PodRow& row : rows)
        if (row.frame == f)
            for (int i = 0; i < row.count; ++i)
                demoSpawnCalls.middleEnemy01(POD_ANIMATION, row.x[i] + panB(), row.y[i], 0.0, 4.0);
}

template <int N>
void spawnFlyers(const FlyerRow (&rows)[N], int f) {
    for (const FlyerRow& row : rows)
        if (row.frame == f)
            for (int i = 0; i < row.count; ++i) spawnFlyer(row.x[i]);
}

bool isEven(int f) { return f % 2 == 0; }

// Two waves of five rows about x 360, each row 15 frames after the last.
void spawnUnlimitedWaves(int f) {
    // Each start s gives a wedge of seven flyers over 45 frames. For 1415 it is x 360 at frame
    // 1400, 315 and 405 at 1415, 270 and 450 at 1430, 225 and 495 at 1445. The next wedge begins
    // at 1460; the six starts form two groups, frames 1400 to 1565 and 1700 to 1865.
    for (int s : {1415, 1475, 1535, 1715, 1775, 1835}) {
        if (f == s - 15) spawnFlyer(360);
        if (f == s) { spawnFlyer(315); spawnFlyer(405); }
        if (f == s + 15) { spawnFlyer(270); spawnFlyer(450); }
        if (f == s + 30) { spawnFlyer(225); spawnFlyer(495); }
    }
}

void spawnModeEnemies(int f) {
    switch (playSession.gameMode) {
    case GAME_MODE_BOOST:
        // The bounds are exclusive: the first window spawns at frames 364, 368 and so on up to
        // 496, which is 34 flyers. Where a pod falls inside a window, as at frame 2600, the flyer
        // is spawned first, and that order has to stay.
        if ((360 < f && f < 500 && f % 4 == 0) || (2470 < f && f < 2670 && isEven(f)) ||
            (2980 < f && f < 3500 && isEven(f)))
            spawnRandomFlyer();
        spawnPods(BOOST_PODS, f);
        break;
    case GAME_MODE_ORIGINAL:
        if ((360 < f && f < 500 && f % 4 == 0) || (2880 < f && f < 3250 && isEven(f)) ||
            (4000 < f && f < 4250 && isEven(f)))
            spawnRandomFlyer();
        spawnPods(ORIGINAL_PODS, f);
        break;
    case GAME_MODE_UNLIMITED:
        spawnFlyers(UNLIMITED_FLYERS, f);
        spawnUnlimitedWaves(f);
        break;
    case GAME_MODE_TIME_ATTACK:
        // Every fifth frame here, from 365 to 495, which gives 27 flyers.
        if (360 < f && f < 500 && f % 5 == 0) spawnRandomFlyer();
        if (f == 600) demoSpawnCalls.middleEnemy01(POD_ANIMATION, 360 + panB(), -130, 0.0, 4.0);
        spawnFlyers(TIME_ATTACK_FLYERS, f);
        break;
    }
}

// Ten formations of fifteen tanks from the left, each followed by fifteen
// from the right; the dispatcher adds pan offset B.
void spawnTankFormations(const StageContext& stage, int f) {
    // Formation k sends its left tanks from base - 300 and its right ones from base, 70 frames
    // apart. For k 0 that is 800 to 1780 and 1100 to 2080, so the sides overlap, and so do
    // neighbouring formations, as k 1 begins at 1400. The drop of 300 for each formation equals
    // 600 frames at the scroll speed of 0.5.
    for (int k = 0; k < 10; ++k) {
        const int base = 1100 + 600 * k;
        const double drop = 300.0 * k;
        for (int n = 0; n < 15; ++n)
            if (f == base - 300 + 70 * n)
                demoSpawnCalls.formationEnemy(FORMATION_TANK, noOperationCallback, stage.panOffsetA + 70,
                                              stage.scroll - 500 - drop, degreeToRadian(0), 1.0);
        for (int n = 0; n < 15; ++n)
            if (f == base + 70 * n)
                demoSpawnCalls.formationEnemy(FORMATION_TANK, noOperationCallback, stage.panOffsetA + 650,
                                              stage.scroll - 650 - drop, degreeToRadian(180), 1.0);
    }
}

void placeTheShownShip() {
    IntPair& join = playSession.joinStates;
    // With both players in, the second is held back so that one ship is shown. The hand-over to
    // stage 1 looks for this state and sets it to playing again, so the two places must agree.
    if (join[0] == JOIN_PLAYING && join[1] == JOIN_PLAYING) join[1] = JOIN_HELD_FOR_DEMO;
    CMyShip& shown = join[0] != JOIN_PLAYING && join[1] == JOIN_PLAYING ? world.ship2 : world.ship1;
    shown.deployedOptions = 4;
    shown.x = 360;
    shown.y = 315;
    placeShipsForStage(1);
    spawnDemoBackdrop();
}

void spawnCaptionPages(int f) {
    const int language = settings.language;
    const int pages = demoCaptionPageCount(playSession.gameMode, language);
    for (int page = 0; page < pages; ++page) {
        // A page is spawned on its starting frame alone; its record then runs by itself.
        if (f != demoCaptionStart(page)) continue;
        const int duration = demoCaptionDuration(page);
        if (language == LANGUAGE_JAPANESE) {
            // A page number beyond the picture table is skipped, which keeps the index inside the
            // array.
            if (page < CAPTION_IMAGE_COUNT) spawnDemoCaptionImage(CAPTION_IMAGES[page], duration);
        } else {
            spawnDemoCaptionText(page, duration);
        }
    }
}

}  // namespace

const DemoSpawnCalls GAME_DEMO_SPAWN_CALLS = {spawnZakoFly01, spawnZakoFly02, spawnMiddleEnemy01, spawnFormationEnemy};
// The spawns above go through this replaceable table; the constant beside it keeps the game's own
// functions.
DemoSpawnCalls demoSpawnCalls = GAME_DEMO_SPAWN_CALLS;

void demoStageScript(StageContext& stage) {
    const int f = stage.frame;
    if (f == 1) {
        // Seeding comes before everything else on this frame, so each later draw follows from
        // DEMO_SEED.
        seedRandom(DEMO_SEED);
        placeTheShownShip();
        stage.scroll = 0.0;
        stageProgress.stageNumber = 0;
    }
    stage.scrollSpeed = 0.5;
    spawnCaptionPages(f);
    if (f >= demoEndFrameOf(playSession.gameMode, settings.language)) {
        // This value is the signal that the demonstration object waits for to begin its white
        // fade. Returning here keeps new enemies from appearing during the fade.
        stage.frame = DEMO_END_FRAME;
        return;
    }
    spawnModeEnemies(f);
    spawnTankFormations(stage, f);
}
