// The boss section of stage 3: the screens on the floor, the last plants,
// walkers, worms and middle enemies, the crossing series of middle enemies
// 06, the asset groups and freed image sets on the way up, the warning, and
// the boss called in at 8860, after which the empty script runs.
#include <initializer_list>
#include <iterator>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/effects/effects.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/routes/routes.hpp"
#include "platform/loading.hpp"
#include "stages/stage3/stage3.hpp"
#include "stages/stages.hpp"

namespace {

// Works out from the scroll what one frame of the section has to spawn, load or free, each helper
// testing its own rows, windows and frame counts. The helpers share s.phase, and their order
// matters for it: middle06Series resets it each frame, lastMiddleEnemies may then open the gate
// again, and callBoss, run last, sets the boss phase. After callBoss the helpers no longer run,
// because either the pending request makes the section return early or world.screen holds another
// script.
constexpr int WORM_GROUP = 253;
constexpr int SECOND_FLOOR_B_GROUP = 303;
constexpr int SPIDER_V_GROUP = 353;
constexpr int FLOOR_TABLE_GROUP = 403;
constexpr int MIDDLE05_GROUP = 11003;
constexpr int WARNING_SCREEN_GROUP = 9;
constexpr int BOSS_LOOP_GROUP = 503;
constexpr int BOSS_TRACK = 9;
// The phase that lets the gated middle enemies come. It is set only inside two scroll windows and
// only while no boss is alive.
constexpr StagePhase GATED = static_cast<StagePhase>(1);

// Each row stands for many calls per frame: the fourth goes from lead 0 by -25 to -1475, which is
// 60 leads. Directions are radians, so its 4.188790205 is 240 degrees.
const Stage3LeadSequence LEAD_SEQUENCES[] = {
    {10, 570, 3751, 500, -20, -320, 2.617993878, 1.5, "stage3EnemyMove08"},
    {12, 0, 3735, 250, -40, -390, 5.934119457, 1.4, "stage3EnemyMove09"},
    {10, 0, 3670, 250, -30, -770, 0.698131701, 1.5, "stage3EnemyMove10"},
    {10, 500, 3601, 0, -25, -1475, 4.188790205, 1.5, "stage3EnemyMove11"},
    {10, 0, 1655, 500, -25, -475, 0.645771823, 1.5, "stage3EnemyMove12"},
    {12, 580, 1730, 256, -30, -614, 3.106686069, 1.5, "stage3EnemyMove13"},
    {10, 0, 1255, 256, -25, -469, 0.436332313, 1.5, "stage3EnemyMove14"},
    {11, 580, 745, 512, -25, -713, 2.705260341, 1.5, "stage3EnemyMove15"},
};

// Not sorted by map row. The group is a chain, so if two rows were due in one frame the one listed
// first would win.
const Stage3MapRow RAFFLESIA_SMALL_ROWS[] = {
    {0, 4185, 100, 0, 0},   {92, 3999, 100, 0, 0},  {143, 3951, 100, 0, 0}, {194, 3901, 100, 0, 0},
    {430, 3840, 100, 0, 0}, {122, 3265, 100, 0, 0}, {498, 3073, 100, 0, 0}, {454, 3153, 100, 0, 0},
    {208, 3559, 100, 0, 0}, {148, 3508, 100, 0, 0}, {70, 3481, 100, 0, 0},  {346, 3175, 100, 0, 0},
    {409, 3208, 100, 0, 0}, {469, 3237, 100, 0, 0}, {535, 1818, 100, 0, 0}, {62, 1521, 100, 0, 0},
    {187, 1652, 100, 0, 0}, {188, 1389, 100, 0, 0}, {233, 1225, 100, 0, 0}, {310, 1072, 100, 0, 0},
    {388, 1643, 100, 0, 0}, {436, 1591, 100, 0, 0}, {514, 1533, 100, 0, 0},
};
const Stage3MapRow RAFFLESIA_MEDIUM_ROWS[] = {
    {235, 2054, 100, 0, 0}, {214, 1936, 100, 0, 0}, {146, 1449, 100, 0, 0}, {209, 1297, 100, 0, 0},
    {260, 1145, 100, 0, 0}};
const Stage3MapRow RAFFLESIA_LARGE_ROWS[] = {{287, 3096, 160, 0, 0}, {389, 1000, 160, 0, 0}};
// The worms' speed and route.
const Stage3MapRow WORM_ROWS[] = {
    {341, 4085, 100, 1.6, 0}, {580, 2985, -250, 2, 1}, {300, 2785, 100, 1.6, 1}, {0, 2535, -150, 2, 2},
    {580, 2485, 0, 2, 1}};
// The middle enemies' velocity.
const Stage3MapRow MIDDLE04_ROWS[] = {{220, 1510, 100, -1, 6}, {360, 1415, 100, 0, 8}, {300, 1305, 100, 1, 7}};
// The rows at 3325 and 3329 lie only 4 apart, so the group is not a chain and both may fire in the
// same frame.
const Stage3MapRow PITCHER_PLANT_ROWS[] = {
    {322, 3301, 80, 0, 0}, {364, 3325, 80, 0, 0}, {408, 3329, 80, 0, 0}, {454, 3356, 80, 0, 0}};

// A crossing series of middle enemies 06 at y -100: the first crossing,
// the step between them and how many.
struct Series {
    double first, step;
    int count;
    double dx, vx;
};
// The first series crosses at 4620, 4650 and 4680. The sign of vx sets the way across: those
// starting at 220 get 2.8, those at 480 and 360 get -2.8.
const Series OPEN_SERIES[] = {
    {4620, 30, 3, 220, 2.8}, {4900, 28, 4, 480, -2.8}, {5140, 28, 4, 360, -2.8}, {5340, 25, 5, 220, -2.8}};
// Seven crossings, from 6200 to 6368, all inside the window from 6200 to 6400 in which the gate
// can open.
constexpr Series GATED_SERIES = {6200, 28, 7, 260, 2.8};
constexpr Series LATE_SERIES = {6430, 28, 7, 460, 2.8};

// Gives one answer for the whole series, so a frame spawns at most one enemy per series. An empty
// series never crosses.
bool seriesCrosses(const StageContext& s, const Series& series) {
    for (int i = 0; i < series.count; ++i)
        if (crossesMapRowStrict(s, series.first + series.step * i)) return true;
    return false;
}

void middle06Series(StageContext& s) {
    for (const Series& series : OPEN_SERIES)
        if (seriesCrosses(s, series)) spawnMiddleEnemy06(s.panOffsetB + series.dx, -100, series.vx, 3.0);
    // Reads the gate as the frame before left it, since the reset and the new opening come further
    // down. The open series use pan offset B, this one and the late one pan offset A.
    if (s.phase == GATED && seriesCrosses(s, GATED_SERIES))
        spawnMiddleEnemy06(s.panOffsetA + GATED_SERIES.dx, -100, GATED_SERIES.vx, 3.0);
    if (seriesCrosses(s, LATE_SERIES)) spawnMiddleEnemy06(s.panOffsetA + LATE_SERIES.dx, -100, LATE_SERIES.vx, 3.0);
    // The late series' block clears the gate every frame; the window below
    // opens it again for the next frame.
    s.phase = PHASE_PLAY;
    if (isScrollBetween(s, 6200, 6400) && !anyBossAlive()) s.phase = GATED;
}

// The callback and the groups are built on the first call and kept. The results of the dispatchers
// are dropped, so a hit in one group does not stop the next.
void rows() {
    static const MoverCallback NONE = scriptEventRoutine(nullptr);
    static const Stage3RowGroup GROUPS[] = {
        {51, NONE, true, RAFFLESIA_SMALL_ROWS, std::size(RAFFLESIA_SMALL_ROWS)},
        {52, NONE, true, RAFFLESIA_MEDIUM_ROWS, std::size(RAFFLESIA_MEDIUM_ROWS)},
        {53, NONE, true, RAFFLESIA_LARGE_ROWS, std::size(RAFFLESIA_LARGE_ROWS)},
        {55, NONE, true, WORM_ROWS, std::size(WORM_ROWS)},
        {19, NONE, true, MIDDLE04_ROWS, std::size(MIDDLE04_ROWS)},
        {54, NONE, false, PITCHER_PLANT_ROWS, std::size(PITCHER_PLANT_ROWS)},
    };
    for (const Stage3LeadSequence& l : LEAD_SEQUENCES) dispatchStage3LeadSequence(l);
    for (const Stage3RowGroup& g : GROUPS) dispatchStage3Rows(g);
}

// The windows overlap: from 7350 to 7400 all three are open. The second and third then fire on the
// same frames, multiples of 9, while the first fires on frames ending in 5. The last argument,
// -0.052359878, is -3 degrees in radians.
void sweepFlyers(const StageContext& s) {
    if (isScrollBetween(s, 7260, 7410) && s.frame % 10 == 5)
        spawnZakoFly06(s.panOffsetB + 460, -100, 1.570796327, 6, -0.052359878);
    if (isScrollBetween(s, 7200, 7400) && s.frame % 9 == 0) spawnZakoFly06(s.panOffsetB + 40, 80, 0, 6, -0.052359878);
    if (isScrollBetween(s, 7350, 7580) && s.frame % 9 == 0)
        spawnZakoFly06(s.panOffsetB + 710, 180, 3.141592654, 6, -0.052359878);
}

// The two single crossings stand before the window test because they lie below 8100 and the early
// return would skip them.
void lastMiddleEnemies(StageContext& s) {
    if (crossesMapRowStrict(s, 7789)) spawnMiddleEnemy05(1, 170, -200, 4, 10);
    if (crossesMapRowStrict(s, 8059)) spawnMiddleEnemy05(1, 390, -200, -4, 10);
    if (!isScrollBetween(s, 8100, 8450)) return;
    if (!anyBossAlive()) s.phase = GATED;
    // middle06Series has already reset the phase in this frame, so passing here means that no boss
    // was alive a moment ago.
    if (s.phase != GATED) return;
    const double a = s.panOffsetA;
    // Multiples of 60 are also multiples of 30, hence the else: frame 60 brings the first pair, 90
    // the second, 120 the first again. The second pair has the signs of vx swapped.
    if (s.frame % 60 == 0) {
        spawnMiddleEnemy06(a + 270, -100, -2.8, 3.0);
        spawnMiddleEnemy06(a + 450, -100, 2.8, 3.0);
    } else if (s.frame % 30 == 0) {
        spawnMiddleEnemy06(a + 240, -100, 2.8, 3.0);
        spawnMiddleEnemy06(a + 480, -100, -2.8, 3.0);
    }
}

// Each set is a slot array with its length. The callers take the length with std::size on the
// array itself, since a plain pointer no longer knows it.
void releaseImageSets(std::initializer_list<std::pair<int*, int>> sets) {
    for (const auto& set : sets) releaseHandleArray(set.first, set.second);
}

// The tests are not in scroll order: the release at 7025 stands above the load at 5350 but happens
// after it. Each test is independent, so only the scroll decides.
void assetEvents(const StageContext& s) {
    if (crossesMapRowStrict(s, 4650))
        for (int i = 1; i <= 4; ++i) {
            static const double PLACES[4][2] = {{94, 5012}, {489, 4849}, {183, 3090}, {217, 2604}};
            // Looked up again for each screen; without a floor record the screen is left out and
            // not tried later.
            CMover* floor = findFirstBackground(floor0203Slots);
            if (floor != nullptr)
                spawnBackgroundObject(floor, PLACES[i - 1][0], PLACES[i - 1][1], stage3ScreenImages(i), 0, 4);
        }
    if (crossesMapRowStrict(s, 4850))
        releaseImageSets({{zakoFly03BaseSlots, std::size(zakoFly03BaseSlots)},
                          {zakoFly03ShadowSlots, std::size(zakoFly03ShadowSlots)},
                          {zakoFly03CannonSlots, std::size(zakoFly03CannonSlots)},
                          {spiderTank01VBaseSlots, std::size(spiderTank01VBaseSlots)},
                          {spiderTank01VCannonSlots, std::size(spiderTank01VCannonSlots)}});
    if (crossesMapRowStrict(s, 4950)) {
        releaseImageSets({{side01LSlots, std::size(side01LSlots)},
                          {side01RSlots, std::size(side01RSlots)},
                          {stage033DSmorkSSlots, std::size(stage033DSmorkSSlots)}});
        releaseBackgroundsShowing(side01RSlots);
        releaseBackgroundsShowing(stage033DSmorkSSlots);
    }
    if (crossesMapRowStrict(s, 7025))
        releaseImageSets({{warm01HeadSlots, std::size(warm01HeadSlots)},
                          {headShadowSlots, std::size(headShadowSlots)},
                          {warm01PartsSlots, std::size(warm01PartsSlots)},
                          {partsShadowSlots, std::size(partsShadowSlots)},
                          {partsBornSlots, std::size(partsBornSlots)},
                          {tailSlots, std::size(tailSlots)}});
    if (crossesMapRowStrict(s, 5350)) loadStageAssetGroup(WORM_GROUP);
    if (crossesMapRowStrict(s, 5860)) loadStageAssetGroup(SECOND_FLOOR_B_GROUP);
    if (crossesMapRowStrict(s, 7100)) loadStageAssetGroup(SPIDER_V_GROUP);
    if (crossesMapRowStrict(s, 7900)) loadStageAssetGroup(FLOOR_TABLE_GROUP);
    // Left out in boss practice, the only load here that depends on more than the scroll.
    if (crossesMapRowStrict(s, 7600) && bossPractice == 0) loadStageAssetGroup(MIDDLE05_GROUP);
    // Entry point 1 starts at about 8348.88, just below this row, so a start there still requests
    // the screen before the warning at 8480.
    if (crossesMapRowStrict(s, 8380)) {
        asyncLoadLimit = 256;
        setAsyncLoading(1);
        loadScreenAssetGroup(WARNING_SCREEN_GROUP);
    }
}

void warning(StageContext& s) {
    if (!crossesMapRowStrict(s, 8480)) return;
    spawnBossWarning();
    loadStageAssetGroup(BOSS_LOOP_GROUP);
    // The entry point is cleared once it has been used, and the speed is set outright instead of
    // scaled. At 0.6 a frame the 380 units left to the boss row would take about 633 frames.
    if (stageProgress.stageEntryPoint == 4) {
        stageProgress.stageEntryPoint = 0;
        s.scrollSpeed = 0.6;
    }
}

// The boss arrives: its music, the boss phase and the loop of the boss
// area. The section gives way to the empty script only once the boss has
// come: a full pool delays it instead of leaving the stage without an end.
void callBoss(StageContext& s) {
    playMusicTrack(0, BOSS_TRACK, world);
    // The section sets the fade to 5 on the way up and does not take it back, so it has to be
    // cleared for the boss track.
    s.musicFadeOutSpeed = 0;
    s.phase = PHASE_BOSS;
    // Has to be set before the spawn is tried: if the boss cannot come yet, this makes the section
    // go straight to the retry on later frames.
    s.bossSpawnRetry = 1;
    if (spawnPendingStage3Boss(s)) world.screen = noOperationScript;
    // Spawned while the old back layer still holds its record, so the new layer cannot be given
    // the record that is released next.
    spawnLoopingLayer(bossLoopBG01Slots, 10, 0, s.panOffsetB + 104, 0);
    // The back layer the first frame placed first.
    CMover& back = world.backgroundPool.records[0];
    // Goes by position in the pool and checks only that the record is live, so it relies on the
    // first frame's order of spawning.
    if (back.state == MOVER_LIVE) back.release();
    releaseBackgroundsShowing(floor02Shadow02Slots);
    releaseBackgroundsShowing(floor0102modSlots);
}

}  // namespace

// While a boss is pending, only the spawn is tried. Returning early also protects PHASE_BOSS,
// which middle06Series would otherwise reset, and keeps callBoss from placing its layer twice.
void stage3BossSection(StageContext& s) {
    if (s.bossSpawnRetry != 0) {
        // Waiting for a free record: nothing else of the section runs.
        if (spawnPendingStage3Boss(s)) world.screen = noOperationScript;
        return;
    }
    assetEvents(s);
    warning(s);
    middle06Series(s);
    rows();
    sweepFlyers(s);
    lastMiddleEnemies(s);
    if (isScrollBetween(s, 8030, 8585)) s.musicFadeOutSpeed = 5;
    // Last, so that no helper overwrites the phase, fade speed or script that callBoss sets.
    if (crossesMapRowStrict(s, STAGE3_BOSS_SCROLL)) callBoss(s);
}
