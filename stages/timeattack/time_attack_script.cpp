// The long run of the time-attack stage: the first frame's set-up (seed,
// play count, recording, the double break, music, clouds and the sea and
// strips), the cloud shower, the asset groups and handle releases by
// scroll, the roads, the fixed formations of ground tanks, tank convoys
// and small ships, the scroll ramps and the turn onto the bridge. Within a
// frame the blocks run in one fixed order, which fixes the random draws.
#include <iterator>

#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "platform/sound.hpp"
#include "player/ship/ship.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"
#include "stages/timeattack/timeattack_kit.hpp"

using namespace timeattackkit;

namespace {

constexpr int CLOUD_LAYER = 4;
constexpr int TIME_ATTACK_TRACK = 33;
constexpr int BRIDGE_TRACK = 34;
constexpr int BASE_GROUP = 59;
constexpr int ROAD_GROUP = 109;
constexpr int MID_ENEMY_GROUP = 159;
constexpr int TRAIN_GROUP = 259;
constexpr double STRIP_X = 70;
constexpr double RELEASE_BELOW = 960;

// --- Clouds ---
// One cloud, its draws in order: scale, speed, y (shower clouds only), x,
// fade and the frame, 0 or 1 of the cloud table: its first or second cloud.
void spawnCloud(int scaleBase, int scaleBound, int speedBound, int speedBase, bool drawY, double y, int xBound,
                int xBase) {
    // The draws go into locals because C++ leaves the order of evaluating call arguments open, and
    // the seeded sequence must come out the same in each run. Speed and scale are drawn in tenths:
    // a = 15 becomes 1.5.
    const int a = randomUpTo(scaleBound) + scaleBase;
    const int b = randomUpTo(speedBound) + speedBase;
    // This draw is skipped, not just ignored, when y is given, so a first-frame cloud uses five
    // draws and a shower cloud six.
    if (drawY) y = randomUpTo(-40) - 200;
    const int x = randomUpTo(xBound) + xBase;
    const int fade = randomUpTo(50);
    const int frame = randomUpTo(1);
    spawnStageSprite(stage4CloudSlots, fade, CLOUD_LAYER, frame, x, y, 0, b / 10.0, a / 10.0);
}

void firstFrameClouds() {
    // Seven rows 68 apart with three clouds each fill the view with 21 clouds at once, before the
    // shower brings more in from above.
    for (const double y : {-100.0, -32.0, 36.0, 104.0, 172.0, 240.0, 308.0}) {
        spawnCloud(10, 20, 70, 100, false, y, -265, 360);
        spawnCloud(10, 20, 60, 90, false, y, 265, 360);
        spawnCloud(10, 20, 60, 80, false, y, -240, 480);
    }
}

// Thins out in steps: four rounds before frame 180, then three, two and one, and none from frame
// 300. A round gives three clouds on each tenth frame, so frame 10 makes twelve.
void cloudShower(StageContext& s) {
    const int f = s.frame;
    const int rounds = f < 180 ? 4 : f < 240 ? 3 : f < 270 ? 2 : f < 300 ? 1 : 0;
    for (int n = 0; n < rounds; ++n)
        for (const int phase : {0, 10, 20}) emitTimeAttackSpriteShower(s, phase);
}

// --- The first frame ---
void countPlay() {
    if (replaySession.replayMode == REPLAY_PLAYBACK) return;
    // The counters lie in two blocks of four modes, novice first.
    const int index = GAME_MODE_TIME_ATTACK + 4 * (playSession.noviceFlag ? 0 : 1);
    settings.playStatistics.stage1StartCounts[index] += 1;
}

// The seed must come before anything that draws, the clouds below included, because a playback
// relies on getting the same numbers as the recorded run. The play is counted and recording
// started before the scene is built.
void firstFrame(StageContext& s) {
    seedRandom(TIME_ATTACK_SEED);
    countPlay();
    // A playback must not be recorded over, and a nonzero start code also leaves recording off.
    if (replaySession.replayMode == REPLAY_NONE && stageProgress.stageStartCode == 0) startReplayRecording();
    // One ship only, the one with more stock (the first on a tie).
    targetShip()->breakState = DOUBLE_BREAK_ON;
    placeShipsForStage(1);
    // Refused while the game-over track plays.
    playMusicTrack(0, TIME_ATTACK_TRACK, world);
    firstFrameClouds();
    spawnTiledBackgroundLayer(bgSeaChip01Slots, 1, 50, 170, 0, 0.1, 0.05, 1, 0.625, 512, 16);
    // The 84 tiles run on through base01_03, base01_02 and base01_01.
    spawnTileStripLayer(base0103modSlots, 2, 84, updateScrollingTileLayer, STRIP_X + s.panOffsetB, -4896, 1, 1);
    spawnScrollingTileLayer(bridge01Slots, 4, 12, STRIP_X + s.panOffsetB, -2750, 1);
    // A slow start: frameEvents raises this to 2.0 at frame 240.
    s.scrollSpeed = 0.2;
}

void unlockShipAchievements() {
    for (int p = 0; p < 2; ++p) {
        const int state = playSession.joinStates[p];
        const int type = shipOfPlayer(p)->shipType;
        // The type is added to an achievement index below, so types outside the range have to be
        // dropped first.
        if (state == JOIN_OUT || state == 1 || type < SHIP_TYPE_I || type > SHIP_TYPE_Z) continue;
        unlockAchievement(&achievementRecords[ACH_PLAY_TYPE_I + type]);
    }
}

// These events hang on the frame count, not on scroll. The countdown made at frame 40 has run out
// by 300, when the timer and the waves start together.
void frameEvents(StageContext& s) {
    if (s.frame == 20) unlockShipAchievements();
    if (s.frame == 40) spawnTimeAttackCountdown();
    if (s.frame == 240) s.scrollSpeed = 2.0;
    if (s.frame == 300) {
        spawnTimeAttackRunController();
        spawnTimeAttackWaveScript();
    }
}

void assetEvents(const StageContext& s) {
    if (crossesMapRow(s, 1000)) loadTimeAttackGroup(BASE_GROUP);
    if (crossesMapRow(s, 3000)) loadTimeAttackGroup(ROAD_GROUP);
    if (crossesMapRow(s, 4000)) loadTimeAttackGroup(MID_ENEMY_GROUP);
    if (crossesMapRow(s, 3230)) deleteImages(bridge01Slots);
    // The last of these roads is laid at row 7200, so 1810 rows of scroll pass before their images
    // are deleted.
    if (crossesMapRow(s, 9010)) {
        deleteImages(roadToLSlots);
        deleteImages(roadToRSlots);
    }
}

// --- Ground tanks ---
struct TankRank {
    // Tank k stands at xBase + xStep k, shifted by the pan. The first early rank runs from x = 598
    // to 118 and from y = -100 up to -452.5, so it enters as a slanting file.
    double xBase, xStep;
    int count;
    double yBase, yStep;  // y = yBase - yStep k
};
struct TankRow {
    double at;
    int layer;
    TankRank ranks[2];
    // How many of the two ranks are filled; the loop must not go past it, as an unfilled rank
    // holds zeros.
    int rankCount;
};

// Each row of the table is tested in each frame, so the tables need not be sorted by scroll. Table
// order matters only for rows crossed in the same frame.
void dispatchTankRows(const StageContext& s, const TankRow* rows, int count) {
    for (int i = 0; i < count; ++i) {
        const TankRow& row = rows[i];
        if (!crossesMapRow(s, row.at)) continue;
        for (int r = 0; r < row.rankCount; ++r) {
            const TankRank& rank = row.ranks[r];
            for (int k = 0; k < rank.count; ++k)
                spawnMapTankSmall(row.layer, rank.xBase + rank.xStep * k + s.panOffsetB, rank.yBase - rank.yStep * k);
        }
    }
}

constexpr TankRow EARLY_TANKS[] = {
    {1280, 3, {{598, -32, 16, -100, 23.5}}, 1}, {1790, 3, {{598, -32, 16, -100, 23.5}}, 1},
    {2760, 3, {{122, 32, 16, -100, 21.2}}, 1},  {3430, 3, {{122, 32, 16, -100, 21.2}}, 1},
    {2820, 3, {{142, 32, 16, -100, 21.2}}, 1},
};
// A yStep of 0 makes the ranks level. The second starts 32 to the left and 40 higher, which places
// its tanks midway between those of the first.
constexpr TankRow HARBOUR_TANKS[] = {
    {4040, 3, {{154, 64, 8, -85, 0}, {122, 64, 8, -125, 0}}, 2},
    {4250, 3, {{154, 64, 8, -85, 0}, {122, 64, 8, -125, 0}}, 2},
    {4460, 3, {{154, 64, 8, -85, 0}, {122, 64, 8, -125, 0}}, 2},
    {4580, 3, {{154, 64, 8, -85, 0}, {122, 64, 8, -125, 0}}, 2},
};
// These rows are tied to the roads laid in roads(): layer 5 comes 616 and 710 rows after the roads
// at 4800 and 5600, layer 7 comes 646 and 740 rows after those at 6400 and 7200. Moving a road
// means moving its tanks too.
constexpr TankRow ROAD_TANKS[] = {
    {5416, 5, {{601, -64, 8, -100, 52.8}}, 1},
    {5510, 5, {{550, -64, 8, -100, 52.8}, {598, -64, 8, -100, 52.8}}, 2},
    {6216, 5, {{601, -64, 7, -100, 52.8}}, 1},
    {6310, 5, {{550, -64, 7, -100, 52.8}, {598, -64, 7, -100, 52.8}}, 2},
    {7046, 7, {{119, 64, 8, -100, 52.8}}, 1},
    {7846, 7, {{119, 64, 8, -100, 52.8}}, 1},
    {7140, 7, {{170, 64, 8, -100, 52.8}, {122, 64, 8, -100, 52.8}}, 2},
    {7940, 7, {{170, 64, 8, -100, 52.8}, {122, 64, 8, -100, 52.8}}, 2},
};

// --- Tank convoys ---
struct Convoy {
    // Because y depends on the row R, later pairs start further down: in the first convoy R = 580
    // gives y = -1334 for the nearer offset, and the tenth row, R = 2002, gives 88.
    double first, step;
    int count;
    const char* routine;
    double x, yOffsets[2];  // y = R - offset, two tanks per row
    double heading;
};
constexpr Convoy CONVOYS[] = {
    {580, 158, 10, "timeAttackEnemyMove4", 74, {1914, 1975}, 0.6318092068036398},
    {985, 158, 7, "timeAttackEnemyMove5", 646, {1709, 1770}, 3.773401947816213},
    {1700, 128, 11, "noOperationCallback", 74, {2434, 2495}, -0.3543018480141958},
};

void dispatchConvoy(const StageContext& s, const Convoy& c) {
    const MoverCallback routine = scriptEventRoutine(c.routine);
    for (int k = 0; k < c.count; ++k) {
        const double r = c.first + c.step * k;
        // Rows are tested one by one, so a frame that crosses two of them makes both pairs.
        if (!crossesMapRow(s, r)) continue;
        for (const double offset : c.yOffsets) spawnTank01(routine, c.x + s.panOffsetB, r - offset, c.heading, 1, 5);
    }
}

// Eleven tanks on a diagonal.
struct TankLine {
    // Headings 146 and 326 are opposite directions along one slanted axis, so the two groups of
    // lines travel against each other's heading.
    double at;
    bool secondKind;  // spawnTank02
    const char* routine;
    double xBase;
    int degrees;
};
constexpr TankLine TANK_LINES[] = {
    {3002, false, "timeAttackEnemyMove2", 170, 146}, {3060, false, "timeAttackEnemyMove2", 170, 146},
    {3050, false, "timeAttackEnemyMove3", 10, 326},  {3108, false, "timeAttackEnemyMove3", 10, 326},
    {3402, true, "timeAttackEnemyMove2", 170, 146},
};

void dispatchTankLine(const StageContext& s, const TankLine& line) {
    if (!crossesMapRow(s, line.at)) return;
    const MoverCallback routine = scriptEventRoutine(line.routine);
    const double heading = degreeToRadian(line.degrees);
    // The line runs from y = -96 to -516 over 640 of x. Its slope, 42 in 64, is about 33 degrees,
    // close to the 34 degree tilt of the headings.
    for (int k = 0; k < 11; ++k) {
        const double x = line.xBase + 64 * k + s.panOffsetB;
        const double y = -96 - 42 * k;
        if (line.secondKind) spawnTank02(routine, x, y, heading, 0.75, 3);
        else spawnTank01(routine, x, y, heading, 0.75, 3);
    }
}

// --- Small ships ---
constexpr double PI = 3.141592654;
constexpr double ARMOURED_HEADING = 2.530727415;

// All armoured ships enter at y = -90; the jitter shifts x alone. It is taken once per ship, just
// before the spawn.
void armoured(const StageContext& s, double x, double heading, double speed) {
    const int j = jitter();
    spawnZakoShip01Armoured(noOperationCallback, x + j + s.panOffsetB, -90, heading, speed);
}

void shipsAcross(const StageContext& s, double xBase, double xStep, int yBound, int yBase, int degrees,
                 double speed) {
    for (int k = 0; k < 6; ++k) {
        // The y draw comes before the jitter for each ship. Swapping the two, or moving them into
        // the call, could change the sequence for everything drawn later.
        const int y = randomUpTo(yBound) + yBase;
        const int j = jitter();
        spawnZakoShip01(noOperationCallback, xBase + xStep * k + j + s.panOffsetB, y, degreeToRadian(degrees), speed);
    }
}

void firstShips(const StageContext& s) {
    if (crossesMapRow(s, 3590)) armoured(s, 170, ARMOURED_HEADING, 0);
    if (crossesMapRow(s, 3690)) armoured(s, 320, ARMOURED_HEADING, 0);
    if (crossesMapRow(s, 3730)) armoured(s, 190, ARMOURED_HEADING, 0);
    if (crossesMapRow(s, 3830)) shipsAcross(s, 170, 110, -20, -85, 180, 0.4);
}

// With a count of 1 the second x and speed are fillers and are not read.
struct ShipPair {
    double at;
    double x[2];
    double speeds[2];
    int count;
};
constexpr ShipPair HARBOUR_SHIPS[] = {
    {4850, {370, 220}, {0.2, 0.2}, 2}, {4950, {310, 170}, {0.1, 0.1}, 2}, {5090, {380, 230}, {0.2, 0.2}, 2},
    {5190, {370, 220}, {0, 0.1}, 2},   {5290, {265, 0}, {0.2, 0}, 1},     {5390, {170, 0}, {0.1, 0}, 1},
};

void harbourShips(const StageContext& s) {
    for (const ShipPair& p : HARBOUR_SHIPS) {
        if (!crossesMapRow(s, p.at)) continue;
        for (int i = 0; i < p.count; ++i) armoured(s, p.x[i], PI, p.speeds[i]);
    }
}

// A stream of small ships from one side, a row every step of scroll.
void shipStream(const StageContext& s, double first, double step, int count, const char* routine, double x,
                double yOffset, int degrees) {
    for (int k = 0; k < count; ++k) {
        // As with the convoys, y grows with the row: the stream from 3660 with offset 4860 starts
        // at y = -1200 and its eleventh ship, at row 5460, at y = 600.
        const double r = first + step * k;
        if (crossesMapRow(s, r))
            spawnZakoShip01(scriptEventRoutine(routine), x + s.panOffsetB, r - yOffset, degreeToRadian(degrees), 1);
    }
}

// Each ship comes 75 rows after the last and 80 further left: from 6030 the five base positions
// run from 490 down to 170 at row 6330.
void armouredLoop(const StageContext& s, double first, int count, double xBase, double speed) {
    for (int k = 0; k < count; ++k)
        if (crossesMapRow(s, first + 75 * k)) {
            const int j = jitter();
            spawnZakoShip01Armoured(noOperationCallback, xBase + j - 80 * k + s.panOffsetB, -90, degreeToRadian(135),
                                    speed);
        }
}

// The eight loops of ships on the seventh routine: x = xBase + j + xStep (k + shift).
struct ShipLoop {
    // The shift moves a loop along by whole steps: with base 150, step 90 and shift 1, the loop at
    // 7480 starts at x = 240 and ends at 600.
    double first, step;
    int count;
    double xBase, xStep;
    int shift;
};
constexpr ShipLoop SWEEPING_SHIPS[] = {
    {6370, 83, 5, 500, -76, 0}, {6570, 83, 5, 520, -76, 0}, {6770, 83, 4, 565, -76, 0}, {6970, 83, 3, 625, -76, 0},
    {7260, 70, 6, 150, 90, 0},  {7480, 70, 5, 150, 90, 1},  {7630, 70, 5, 150, 90, 1},  {7780, 70, 4, 150, 90, 1},
};

void sweepingShips(const StageContext& s) {
    // Looked up on the first call and kept for the life of the program, unlike the routines
    // fetched afresh in shipStream.
    static const MoverCallback ROUTINE = scriptEventRoutine("timeAttackEnemyMove7");
    for (const ShipLoop& l : SWEEPING_SHIPS)
        for (int k = 0; k < l.count; ++k) {
            if (!crossesMapRow(s, l.first + l.step * k)) continue;
            const int j = jitter();
            spawnZakoShip01(ROUTINE, l.xBase + j + l.xStep * (k + l.shift) + s.panOffsetB, -90, degreeToRadian(330),
                            0.5);
        }
}

// --- Roads ---
void roads(const StageContext& s) {
    if (s.frame <= 2500) return;
    for (const double r : {4800.0, 5600.0})
        if (crossesMapRow(s, r)) spawnScrollingTileLayer(roadToLSlots, 4, 18, STRIP_X + s.panOffsetB, -1280, 1);
    for (const double r : {6400.0, 7200.0})
        if (crossesMapRow(s, r)) spawnScrollingTileLayer(roadToRSlots, 6, 20, STRIP_X + s.panOffsetB, -1310, 1);
}

void sideRoads(const StageContext& s) {
    // The gate comes before the row tests, so a listed row crossed at frame 3600 or earlier lays
    // no side road. The list itself reaches row 21350.
    if (s.frame <= 3600) return;
    for (int k = 0; k < 22; ++k) {
        if (!crossesMapRow(s, 4550 + 800 * k)) continue;
        spawnScrollingTileLayer(roadLSlots, 4, 14, -89 + s.panOffsetB, -1280, 1);
        spawnScrollingTileLayer(roadRSlots, 4, 12, 260 + s.panOffsetB, -1490, 1);
    }
}

// Returns strips that have scrolled past y = 960 to the background pool. The ground and the sea
// are not matched by isTimeAttackRoadStrip, so they stay.
void releaseStripsBelow() {
    for (CMover& r : world.backgroundPool)
        if (r.state == MOVER_LIVE && isTimeAttackRoadStrip(&r) && r.y > RELEASE_BELOW) r.release();
}

// The volume curve of the music level for one base volume.
double volumeAtLevel(int base) {
    // Two straight lines meet at level 60, where both give the base. For base 9650, level 80 gives
    // 9990 and level 40 gives 8650. Level 0 is silence and ignores the base.
    const int level = settings.musicVolumeLevel;
    if (level == 0) return 0;
    if (level > 60) return 17 * level + base - 1020;
    if (level < 60) return 50 * level + base - 3000;
    return base;
}

// The arranged soundtrack's track swells over 119 frames.
void swellMusic(StageContext& s) {
    if (!settings.arrangedSoundtrack || s.frame < 6101 || s.frame > 6219) return;
    MusicChannelLevel& level = s.musicChannelLevels[0];
    // At a nonzero music level the step is 80 / 60, about 1.33, which adds up to nearly 159 over
    // the 119 frames. At level 0 both terms are 0 and nothing changes. The level advances even
    // with no channel to apply it to.
    level.current += (volumeAtLevel(9650) - volumeAtLevel(9570)) / 60;
    if (musicChannels[0] != nullptr) setSoundVolumeLevel(*musicChannels[0], static_cast<int>(level.current));
}

void turnOntoBridge(StageContext& s) {
    // Called last in timeAttackScript, so the blocks of the crossing frame have all run before the
    // bridge section takes over.
    if (!crossesMapRow(s, TIME_ATTACK_BRIDGE_SCROLL)) return;
    world.screen = timeAttackBridgeSection;
    spawnLoopBridgeH(360 + s.panOffsetB, -800);
    // The arranged soundtrack keeps its current track across the turn.
    if (!settings.arrangedSoundtrack) playMusicTrack(0, BRIDGE_TRACK, world);
}

}  // namespace

bool isTimeAttackRoadStrip(const CMover* r) {
    // Strips are told apart by the address of their slot table, so a new kind of road has to be
    // added here to be released.
    return r->images == bridge01Slots || r->images == roadToLSlots || r->images == roadToRSlots ||
           r->images == roadLSlots || r->images == roadRSlots;
}

void emitTimeAttackSpriteShower(StageContext& s, int phase) {
    // The remainder here is at most 19, so phase 20 makes only the lone cloud below. Phase 0 makes
    // all three on multiples of 60.
    if (s.frame % 20 == phase) {
        spawnCloud(15, 10, 70, 100, true, 0, -265, 360);
        spawnCloud(15, 10, 60, 90, true, 0, 265, 360);
    }
    if (s.frame % 30 == phase) spawnCloud(15, 10, 60, 80, true, 0, -240, 480);
}

void timeAttackScript(StageContext& s) {
    // Comes before the seeding in firstFrame, which does no harm: frame 1 matches none of the
    // phases, so the shower draws nothing then.
    cloudShower(s);
    if (s.frame == 1) firstFrame(s);
    frameEvents(s);
    assetEvents(s);
    dispatchTankRows(s, EARLY_TANKS, int(std::size(EARLY_TANKS)));
    for (const Convoy& c : CONVOYS) dispatchConvoy(s, c);
    if (crossesMapRow(s, 2260)) spawnBigTank90(scriptEventRoutine("timeAttackEnemyMove1"), 380 + s.panOffsetB, -100,
                                               4.712388981, 1.25, 3);
    for (const TankLine& line : TANK_LINES) dispatchTankLine(s, line);
    firstShips(s);
    dispatchTankRows(s, HARBOUR_TANKS, int(std::size(HARBOUR_TANKS)));
    roads(s);
    if (crossesMapRow(s, 4700)) shipsAcross(s, 120, 100, -20, -95, 0, 0.6);
    shipStream(s, 3660, 180, 11, "timeAttackEnemyMove6", 670, 4860, 225);
    harbourShips(s);
    dispatchTankRows(s, ROAD_TANKS, int(std::size(ROAD_TANKS)));
    shipStream(s, 4440, 180, 9, "noOperationCallback", 50, 6140, 40);
    armouredLoop(s, 6030, 5, 490, 0.05);
    armouredLoop(s, 5900, 4, 445, 0.1);
    sweepingShips(s);
    // 199 frames of 0.02 take the speed from 2.0 to 5.98.
    if (s.frame >= 3451 && s.frame <= 3649) s.scrollSpeed += 0.02;
    sideRoads(s);
    releaseStripsBelow();
    // Asked for again in each frame after 6000, not just once.
    if (s.frame > 6000) loadTimeAttackGroup(TRAIN_GROUP);
    swellMusic(s);
    turnOntoBridge(s);
}
