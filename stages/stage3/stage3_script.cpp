// The first section of stage 3: the first frame's set-up (backgrounds,
// seed, music, entry point 1), the flyers, the plants, the spider tanks in
// rows, lead sequences and the five-lane march, the middle enemies, the
// asset groups and image sets freed on the way, and the hand-over to the
// passage with the mid-boss.
#include "stages/stage3/stage3.hpp"

#include <initializer_list>
#include <iterator>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/effects/effects.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/routes/routes.hpp"
#include "platform/loading.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

namespace {

// Runs the opening stretch of the stage as a script called once a frame, driven by frame number
// and scroll position. The first frame builds the scene and seeds the draws; after that every
// frame offers the same tables of map positions to the spawner, which decides which are due, then
// runs the timed flyers, middle enemies and asset events. Those steps share the stage context,
// whose phase and section counter drive the alternating middle enemies. The order of random draws
// matters, because all follow from one seed. The last step hands the script over by replacing
// world.screen.
constexpr int STAGE3_TRACK = 7;
constexpr int STAGE3_ALTERNATIVE_TRACK = 26;
constexpr int RAFFLESIA_GROUP = 13;
constexpr int FLOOR_B_GROUP = 23;
constexpr int RIGHT_SIDE_GROUP = 103;
constexpr int MID_BOSS_GROUP = 153;
constexpr int GAUGE_SCREEN_GROUP = 10;
constexpr double DOWN = 4.712388981;  // the march's heading (up the map)
constexpr double ENTRY_POINT_SHIFT = 2000;

// --- The rows of the first section ---
const Stage3MapRow PITCHER_PLANT_ROWS[] = {
    {92, 7942, 180, 0, 0},  {133, 7992, 180, 0, 0}, {192, 7933, 180, 0, 0}, {250, 7903, 180, 0, 0},
    {335, 7869, 180, 0, 0}, {385, 7919, 180, 0, 0}, {469, 7819, 180, 0, 0}, {80, 7005, 180, 0, 0},
    {135, 6985, 180, 0, 0}, {80, 5985, 180, 0, 0},  {148, 6005, 180, 0, 0}, {180, 5975, 180, 0, 0},
    {234, 6025, 180, 0, 0}, {280, 5995, 180, 0, 0}, {332, 6045, 180, 0, 0}, {380, 5980, 180, 0, 0},
    {420, 5975, 180, 0, 0}, {465, 6025, 180, 0, 0}, {500, 5479, 180, 0, 0}, {470, 5458, 180, 0, 0},
    {430, 5478, 180, 0, 0}, {394, 5422, 180, 0, 0}, {349, 5431, 180, 0, 0}, {319, 5401, 180, 0, 0},
    {280, 5361, 180, 0, 0},
};
// The fourth value of a tank row is a heading in radians: 1.570796327 is a quarter turn,
// 6.108652382 is 350 degrees and 0.174532925 is 10 degrees. The fifth is the speed.
const Stage3MapRow SPIDER02_SOUTH_ROWS[] = {
    {292, 7700, 80, 1.570796327, 1.5}, {222, 7660, 80, 1.570796327, 1.4}, {352, 7640, 80, 1.570796327, 1.4}};
const Stage3MapRow SPIDER02_EAST_ROWS[] = {{-10, 6905, -90, 6.108652382, 1.3}, {-20, 6835, -90, 6.108652382, 1.2}};
const Stage3MapRow SPIDER02_LATE_ROWS[] = {{10, 5095, -90, 0.174532925, 1.5}, {0, 5158, -90, 0.174532925, 1.4}};
const Stage3MapRow SPIDER01_ROWS[] = {
    {130, 7081, 64, 1.396263402, 0.5}, {77, 7047, 64, 1.396263402, 0.5}, {80, 6958, 64, 1.396263402, 0.5}};
const Stage3MapRow RAFFLESIA_SMALL_ROWS[] = {
    {113, 6226, 150, 0, 0}, {473, 6185, 150, 0, 0}, {240, 6285, 150, 0, 0}, {160, 6125, 150, 0, 0},
    {450, 6095, 150, 0, 0}};
const Stage3MapRow RAFFLESIA_MEDIUM_ROWS[] = {
    {307, 6153, 150, 0, 0}, {139, 5830, 150, 0, 0}, {434, 5845, 150, 0, 0}, {290, 5825, 150, 0, 0}};
const Stage3MapRow RAFFLESIA_LARGE_ROWS[] = {{210, 5585, 240, 0, 0}, {390, 5227, 240, 0, 0}};

// The three values after the map row are first lead, step and last lead. The first sequence runs
// from -50 down to -430 in steps of 20, which is 20 places; the last runs from 300 to -550 in
// steps of 25, which is 35.
const Stage3LeadSequence LEAD_SEQUENCES[] = {
    {10, -20, 7790, -50, -20, -430, 0.34906585, 1.4, "stage3EnemyMove01"},
    {10, 580, 7455, 250, -20, -330, 2.967059728, 1.5, "stage3EnemyMove02"},
    {10, -20, 7305, 300, -30, -390, 0.698131701, 1.4, "stage3EnemyMove03"},
    {10, 580, 7365, 300, -40, -380, 2.967059728, 1.4, "stage3EnemyMove04"},
    {10, 0, 5095, 300, -25, -550, 6.108652382, 1.4, "stage3EnemyMove07"},
};

// The march's lanes: the base x, the row, the lead step, speed and routine.
struct MarchLane {
    // The lead of round i is 50 + leadStep * i, so a lane with step -30 uses 50, 20, -10 and so
    // on. Unequal steps keep the lanes from marching in line.
    int x, mapY, leadStep;
    double speed;
    const char* routine;
};
const MarchLane MARCH_LANES[STAGE3_MARCH_LANES] = {
    {493, 5050, -30, 1.55, "stage3EnemyMove18"}, {393, 5045, -21, 1.5, "stage3EnemyMove19"},
    {293, 5035, -32, 1.4, "stage3EnemyMove17"},  {193, 5055, -22, 1.5, "stage3EnemyMove20"},
    {93, 5070, -34, 1.45, "stage3EnemyMove21"},
};

// The flyers' windows: a script frame window, then four scroll windows.
struct FlyerWindow {
    // Scroll bounds for isScrollBetween. Inside them a flyer comes on script frames divisible by
    // period, so the pace follows frames while the window follows the scroll.
    double from, to;
    int period;
    int base, spread;
};
// The first three entries bound the draw below their base x; the last has a positive spread and
// bounds it above 340.
const FlyerWindow FLYER_WINDOWS[] = {
    {950, 1050, 4, 460, -240}, {1240, 1340, 4, 520, -260}, {2630, 2710, 6, 380, -140}, {2850, 2930, 6, 340, 140}};

void firstSectionRows() {
    // Plants and rafflesias carry no routine name, so all their groups share this one lookup.
    static const MoverCallback NONE = scriptEventRoutine(nullptr);
    // Built once, on the first call, so the routines are looked up then and not at program start.
    // The third value is the chain flag, set for the three rafflesia groups: each of those lets at
    // most one row fire per frame.
    static const Stage3RowGroup GROUPS[] = {
        {54, NONE, false, PITCHER_PLANT_ROWS, std::size(PITCHER_PLANT_ROWS)},
        {12, scriptEventRoutine("stage3EnemyMove05"), false, SPIDER02_SOUTH_ROWS, std::size(SPIDER02_SOUTH_ROWS)},
        {12, scriptEventRoutine("stage3EnemyMove06"), false, SPIDER02_EAST_ROWS, std::size(SPIDER02_EAST_ROWS)},
        {12, scriptEventRoutine("stage3EnemyMove06"), false, SPIDER02_LATE_ROWS, std::size(SPIDER02_LATE_ROWS)},
        {11, scriptEventRoutine("stage3EnemyMove16"), false, SPIDER01_ROWS, std::size(SPIDER01_ROWS)},
        {51, NONE, true, RAFFLESIA_SMALL_ROWS, std::size(RAFFLESIA_SMALL_ROWS)},
        {52, NONE, true, RAFFLESIA_MEDIUM_ROWS, std::size(RAFFLESIA_MEDIUM_ROWS)},
        {53, NONE, true, RAFFLESIA_LARGE_ROWS, std::size(RAFFLESIA_LARGE_ROWS)},
    };
    for (const Stage3RowGroup& g : GROUPS) dispatchStage3Rows(g);
    for (const Stage3LeadSequence& l : LEAD_SEQUENCES) dispatchStage3LeadSequence(l);
}

// 145 places drawn every frame of the section, whether or not a row fires.
void fiveLaneMarch() {
    static MoverCallback routines[STAGE3_MARCH_LANES] = {};
    // Slot 0 tells whether the lookups have been made; all lanes are filled together.
    if (routines[0] == nullptr)
        for (int k = 0; k < STAGE3_MARCH_LANES; ++k) routines[k] = scriptEventRoutine(MARCH_LANES[k].routine);
    for (int i = 0; i < STAGE3_MARCH_ROUNDS; ++i) {
        for (int k = 0; k < STAGE3_MARCH_LANES; ++k) {
            const MarchLane& lane = MARCH_LANES[k];
            // The draw is taken before the spawner decides whether the place is due. Skipping it
            // for places that are not due would shift every later draw from the seed.
            const int x = lane.x + randomUpTo(-6);
            spawnEnemyAtMapPosition(11, x, lane.mapY, 50 + lane.leadStep * i, DOWN, lane.speed, 1, routines[k]);
        }
    }
}

// The opening window takes multiples of 3 from 102 to 198, which makes 33 flyers.
void flyers(const StageContext& s) {
    if (s.frame >= 101 && s.frame < 200 && s.frame % 3 == 0) spawnStage3Flyer(440, -240);
    for (const FlyerWindow& w : FLYER_WINDOWS)
        if (isScrollBetween(s, w.from, w.to) && s.frame % w.period == 0) spawnStage3Flyer(w.base, w.spread);
}

// The middle enemies of the first section: one at 1419, then a stream from
// alternate sides while no boss is on the field, one more at 1962.
void middleEnemies(StageContext& s) {
    // On crossing row 1419 the y comes to about 1419 - 1239 = 180, the same base height the stream
    // below uses.
    if (crossesMapRow(s, 1419)) spawnMiddleEnemy04(0, 650, s.scroll - 1239, -8, -2);
    if (isScrollBetween(s, 1540, 2250) && !anyBossAlive()) {
        // Counts only frames inside the window with no boss alive, so a boss pauses the count
        // instead of resetting it. Every twentieth counted frame sends one middle enemy.
        s.sectionFrame += 1;
        if (s.frame % 5 == 0) spawnStage3Flyer(500, -280);
        if (s.sectionFrame == 20) {
            s.sectionFrame = 0;
            // The phase word marks the side the next one comes from.
            if (s.phase == 0) {
                // Drawn in its own statement, and only when an enemy is really sent, so the stream
                // takes one draw per enemy.
                const int dy = randomUpTo(-60);
                spawnMiddleEnemy04(0, 650, 180 + dy, -10, -1);
                s.phase = static_cast<StagePhase>(1);
            } else if (s.phase == 1) {
                const int dy = randomUpTo(-60);
                spawnMiddleEnemy04(0, 70, 180 + dy, 10, -1);
                s.phase = PHASE_PLAY;
            }
        }
    }
    if (crossesMapRow(s, 1962)) {
        // The x includes both pan offsets. The y comes to about 1962 - 2162 = -200, above the top
        // of the field.
        spawnMiddleEnemy05(0, s.panOffsetA + 372 + s.panOffsetB, s.scroll - 2162, -4, 10);
        // Clears the side marker, so the next enemy of the stream comes from x 650 again.
        s.phase = PHASE_PLAY;
    }
}

// Each pair is an array of handles and its length. The length must match the array, which is why
// callers take it with std::size.
void releaseImageSets(std::initializer_list<std::pair<int*, int>> sets) {
    for (const auto& set : sets) releaseHandleArray(set.first, set.second);
}

void assetEvents(const StageContext& s) {
    if (crossesMapRowStrict(s, 1900)) loadStageAssetGroup(RAFFLESIA_GROUP);
    if (crossesMapRowStrict(s, 2300)) loadStageAssetGroup(FLOOR_B_GROUP);
    if (crossesMapRowStrict(s, 3500)) loadStageAssetGroup(RIGHT_SIDE_GROUP);
    if (crossesMapRowStrict(s, 3835)) loadStageAssetGroup(MID_BOSS_GROUP);
    if (crossesMapRowStrict(s, 3900)) {
        // The limit and the asynchronous mode are set before the group is requested, so that they
        // are in force for this load.
        asyncLoadLimit = 256;
        setAsyncLoading(1);
        loadScreenAssetGroup(GAUGE_SCREEN_GROUP);
    }
    // The spider tanks' shadow sets have no slots of their own: nothing to free.
    if (crossesMapRowStrict(s, 3200))
        releaseImageSets({{baseMSlots, std::size(baseMSlots)}, {baseSSlots, std::size(baseSSlots)}});
    if (crossesMapRowStrict(s, 3830)) releaseImageSets({{baseLSlots, std::size(baseLSlots)}});
    if (crossesMapRowStrict(s, 3906))
        releaseImageSets({{spiderTank02BaseSlots, std::size(spiderTank02BaseSlots)},
                          {spiderTank02CannonSlots, std::size(spiderTank02CannonSlots)}});
    if (crossesMapRowStrict(s, 4000))
        releaseImageSets({{spiderTank01BaseSlots, std::size(spiderTank01BaseSlots)},
                          {spiderTank01CannonSlots, std::size(spiderTank01CannonSlots)}});
}

// Runs last in the frame and only once, since it replaces the script that calls it. The mid-boss
// is requested only for entry point 0.
void toPassage(StageContext& s) {
    if (s.scroll <= STAGE3_PASSAGE_SCROLL) return;
    if (stageProgress.stageEntryPoint == 0) {
        // Asked for here, made at once unless the pool is full; the passage
        // asks again on every frame until it is made.
        s.bossSpawnRetry = 1;
        spawnPendingStage3MidBoss(s);
    }
    world.screen = stage3SecondSection;
    s.scrollSpeed = 0;
    s.panSpeedA = 0.3;
    // Overrides the zero set above for entry point 2, which requests no mid-boss here. The passage
    // doubles the scroll speed when it finds PHASE_PLAY, and doubling zero would leave the scroll
    // standing.
    if (stageProgress.stageEntryPoint == 2) s.scrollSpeed = STAGE3_MID_BOSS_SCROLL_SPEED;
    releaseImageSets({{floor0102modSlots, std::size(floor0102modSlots)}, {backZenhanSlots, std::size(backZenhanSlots)}});
}

// The arranged soundtrack ignores the per-mode choice. Otherwise choice 0 gives track 7, choice 1
// gives track 26, and any other value leaves -1, which starts nothing.
void startStageMusic() {
    int track = -1;
    if (settings.arrangedSoundtrack) {
        track = STAGE3_TRACK;
    } else {
        const int choice = settingForGameMode(settings, 3);
        if (choice == 0) track = STAGE3_TRACK;
        if (choice == 1) track = STAGE3_ALTERNATIVE_TRACK;
    }
    // Refused while the game-over track plays.
    if (track >= 0) playMusicTrack(0, track, world);
}

// The backgrounds of the first frame, in the order later code counts them.
void spawnFirstBackgrounds(const StageContext& s) {
    const double b = s.panOffsetB;
    // The x sums add up to b - 70 here, b - 1386 for the side layer and b - 510 for the smoke.
    spawnTiledBackgroundLayer(backZenhanSlots, 8, 13, b + 170 - 290 + 50, 0, 0, 0, 0.6, 1.0, 0, 0);
    spawnTileStripLayer(floor0203Slots, 2, 92, updateScrollingTileLayer, b - 1936, -9062, 1.0, 1.0);
    spawnUnscaledTileStripLayer(floor02Shadow02Slots, 6, 92, updateScrollingTileLayer, b - 1936, -8018, 1.0);
    spawnSceneryObject(side01RSlots, 33, 17, 2, updateScrollingTileLayer, b - 1450 + 64, -4500, 1.0);
    spawnSceneryObject(stage033DSmorkSSlots, 16, 6, 4, updateDriftingSmoke, b - 670 + 160, -1955, 2.0);
    spawnTileStripLayer(floor0102modSlots, 4, 50, updateScrollingTileLayer, b + 70, -3636, 1.0, 1.0);
}

// Returns false when the frame ends here (entry point 1).
bool firstFrame(StageContext& s) {
    if (stageProgress.stageStartCode > 0) replayState.replayFrame = 0;
    placeShipsForStage(1);
    s.scrollSpeed = 3.6;
    spawnFirstBackgrounds(s);
    // Every stage from 2 to 4 starts its draws from the same seed.
    seedRandom(STAGE3_SEED);
    startStageMusic();
    if (stageProgress.stageEntryPoint != 1) {
        resetStage3MiddleEnemy04Kills();
        return true;
    }
    s.scrollSpeed = 0.6;
    s.scroll = STAGE3_ENTRY_POINT_1_SCROLL;
    world.screen = stage3BossSection;
    for (const int* images : {backZenhanSlots, floor0203Slots, floor02Shadow02Slots, static_cast<int*>(side01RSlots),
                              static_cast<int*>(stage033DSmorkSSlots), static_cast<int*>(floor0102modSlots)}) {
        // Only the first background with each image set is moved, and a layer that is not found is
        // skipped. The floor requested at b - 1936 ends up at b + 64.
        CMover* r = findFirstBackground(images);
        if (r == nullptr) continue;
        r->x += ENTRY_POINT_SHIFT;
        r->y += s.scroll;
    }
    startBulletCancel(&world.ship1, 120, 0, 1);
    // Silences the track started a few lines earlier, since this entry goes straight to the boss
    // section.
    stopAllMusic();
    return false;
}

}  // namespace

// Returns whether any row fired. Without chain every row is offered on each call; with chain the
// first row that fires ends the call, so table order decides between rows due on the same frame.
bool dispatchStage3Rows(const Stage3RowGroup& g) {
    bool fired = false;
    for (int i = 0; i < g.count; ++i) {
        const Stage3MapRow& r = g.rows[i];
        if (spawnEnemyAtMapPosition(g.kind, r.x, r.mapY, r.lead, r.p1, r.p2, 1, g.callback)) {
            fired = true;
            if (g.chain) return true;
        }
    }
    return fired;
}

void dispatchStage3LeadSequence(const Stage3LeadSequence& l) {
    const MoverCallback routine = scriptEventRoutine(l.routine);
    // The step must be negative: the loop ends only when the lead falls below lastLead, and a zero
    // step would never end.
    for (int lead = l.firstLead; lead >= l.lastLead; lead += l.leadStep)
        spawnEnemyAtMapPosition(l.kind, l.x, l.mapY, lead, l.direction, l.speed, 1, routine);
}

// The draws are separate statements because C++ does not fix the order in which arguments are
// evaluated, and a changed order would give other flyers from the same seed. A draw b of -10 gives
// a sideways speed of (-10 + 15) / 10 = 0.5; a draw a of -7 gives a fall of 5.
void spawnStage3Flyer(int base, int spread) {
    const int a = randomUpTo(-7);
    const int b = randomUpTo(-30);
    const int x = base + randomUpTo(spread);
    spawnZakoFly03(x, -40, (b + 15) / 10.0, a + 12);
}

// The boss screen sits at index 5, so the sixth screen is reached through index 6, as is any index
// outside 0 to 5.
const int* stage3ScreenImages(int index) {
    switch (index) {
    case 0: return stage033DScreen01Slots;
    case 1: return stage033DScreen02Slots;
    case 2: return stage033DScreen03Slots;
    case 3: return stage033DScreen04Slots;
    case 4: return stage033DScreen05Slots;
    case 5: return stage033DScreenBossSlots;
    default: return stage033DScreen06Slots;
    }
}

void stage3Script(StageContext& s) {
    if (s.frame == 1 && !firstFrame(s)) return;
    // Frames 1 to 299 take 2.99 off the starting 3.6, leaving about 0.61 before frame 300 fixes
    // the speed at 0.7.
    if (s.frame < 300) s.scrollSpeed -= 0.01;
    if (s.frame == 300) s.scrollSpeed = 0.7;
    if (s.frame == 30) spawnStageBanner();
    flyers(s);
    if (s.frame == 1300) {
        CMover* floor = findFirstBackground(floor0203Slots);
        if (floor != nullptr) spawnBackgroundObject(floor, 129, 2236, stage3ScreenImages(6), 0, 6);
    }
    firstSectionRows();
    fiveLaneMarch();
    middleEnemies(s);
    assetEvents(s);
    toPassage(s);
}
