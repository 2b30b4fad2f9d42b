// The bridge, the loop and the finish of the time-attack stage: the pan
// that swings the view sideways, the trains by pan and scroll position,
// the loop's small ships, the boss, the end of the run at frame 11400 (with
// or without the boss) and the finish script after the boss's destruction.
#include <algorithm>
#include <cmath>

#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "platform/loading.hpp"
#include "stages/stages.hpp"
#include "stages/timeattack/timeattack_kit.hpp"

using namespace timeattackkit;

namespace {

constexpr int LOOP_TRAIN_GROUP = 309;
constexpr int WARNING_SCREEN_GROUP = 9;
constexpr int CLEAR_SCREEN_GROUP = 12;
constexpr double LOOP_TRAIN_HEADING = 5.136504131555557;
constexpr double TOP_SCROLL_SPEED = 15;

void loadScreenGroup(int group) {
    // The limit and the asynchronous mode are set before the request, so that they apply to it.
    asyncLoadLimit = 256;
    setAsyncLoading(1);
    loadScreenAssetGroup(group);
}

bool within(int f, int first, int last) { return f >= first && f <= last; }

// --- The bridge ---
void bridgeTrains(const StageContext& s) {
    // The routines are looked up on the first call and kept from then on.
    static const MoverCallback CAR_RIGHT = scriptRouteUpdate("timeAttackTrainMove1");
    static const MoverCallback ENGINE_LEFT = scriptRouteUpdate("timeAttackTrainMove2");
    static const MoverCallback CAR_LEFT = scriptRouteUpdate("timeAttackTrainMove3");
    for (int k = 0; k < 65; ++k)
        if (crossesPanOffsetA(s, 1000 + 150 * k))
            spawnTrain02(CAR_RIGHT, 42 + s.panOffsetB, (s.scroll - 23804) / 30 + 47, degreeToRadian(13), 1);
    for (int k = 0; k < 60; ++k) {
        if (!crossesPanOffsetA(s, 1000 + 550 * k)) continue;
        const double x = 678 + s.panOffsetB;
        const double y = (s.scroll - 23804) / 30 + 122;
        // A train is an engine and five cars, 550 of pan apart, so k = 0, 6 and 12 start new
        // trains.
        if (k % 6 == 0) spawnTrain01(ENGINE_LEFT, x, y, degreeToRadian(193), 13);
        else spawnTrain02(CAR_LEFT, x, y, degreeToRadian(193), 13);
    }
}

// --- The loop ---
void deleteLoopImages() {
    // Called at row 27686, ahead of the first loop train at 28080.
    deleteImages(waterBlast02Slots);
    deleteImages(zakoShip01BaseSlots);
    deleteImages(zakoShip01CannonSlots);
    // The armoured ships' hulls.
    deleteImages(base08Slots);
    deleteImages(base11Slots);
    deleteImages(base12Slots);
    deleteImages(base14Slots);
    deleteImages(loopBridgeHSlots);
    deleteImages(train01ToLSlots);
    deleteImages(toLShadowSlots);
    deleteImages(train02ToLSlots);
    deleteImages(train02ToRSlots);
    deleteImages(wheelSlots);
}

// Ships from the left, one a pan position.
struct LoopShips {
    // Ship k waits for pan position first + 90 k and starts 60 higher than the one before: the
    // first early group goes from y = 30 at 10280 to y = -270 at 10730.
    double first;
    int count;
    double yBase;
    double speed;
};

void loopShips(const StageContext& s) {
    static const MoverCallback ROUTINE = scriptEventRoutine("timeAttackEnemyMove8");
    static const LoopShips EARLY[] = {{10280, 6, 30, 0.5}, {10460, 5, 90, 0.65}};
    static const LoopShips ALWAYS[] = {{10660, 3, 120, 0.65}, {10860, 1, 150, 0.65}};
    const auto fly = [&](const LoopShips& l) {
        for (int k = 0; k < l.count; ++k) {
            if (!crossesPanOffsetA(s, l.first + 90 * k)) continue;
            const int j = jitter();
            spawnZakoShip01(ROUTINE, 30 + j + s.panOffsetB, l.yBase - 60 * k, degreeToRadian(330), l.speed);
        }
    };
    // From frame 7530 on the early groups are no longer tested, whatever pan position is reached.
    if (s.frame < 7530)
        for (const LoopShips& l : EARLY) fly(l);
    for (const LoopShips& l : ALWAYS) fly(l);
}

void loopTrains(const StageContext& s) {
    static const MoverCallback CAR_DOWN = scriptRouteUpdate("timeAttackTrainMove4");
    static const MoverCallback ENGINE_UP = scriptRouteUpdate("timeAttackTrainMove5");
    static const MoverCallback CAR_UP = scriptRouteUpdate("timeAttackTrainMove6");
    // This line of cars and the one in the last loop below share heading and x to within rounding,
    // but the later one starts 1188 higher. Between rows 30000 and 31880 both are feeding cars.
    for (int k = 0; k < 20; ++k)
        if (crossesMapRow(s, 28080 + 200 * k))
            spawnTrain02(CAR_DOWN, 678 + s.panOffsetB, (s.scroll - 26087) / 9 - 480, degreeToRadian(114), 1);
    for (int k = 0; k < 27; ++k) {
        if (!crossesMapRow(s, 31000 + 400 * k)) continue;
        const double x = 42 + s.panOffsetB;
        const double y = (s.scroll - 26087) / 9 - 450;
        // As on the bridge, every sixth vehicle is an engine; here that is one in 2400 rows.
        if (k % 6 == 0) spawnTrain01(ENGINE_UP, x, y, LOOP_TRAIN_HEADING, 14);
        else spawnTrain02(CAR_UP, x, y, LOOP_TRAIN_HEADING, 14);
    }
    for (int k = 0; k < 88; ++k)
        if (crossesMapRow(s, 30000 + 150 * k))
            spawnTrain02(CAR_DOWN, 678 + s.panOffsetB, (s.scroll - 26087) / 9 - 1668, 1.9861847440401712, 1);
}

void endOfRun(StageContext& s) {
    const int f = s.frame;
    // Three minutes at 3600 frames each, counted from the controller's start at frame 300, end
    // about here. The scroll then speeds up to its cap while the sideways pan dies away, about 37%
    // of it left after 100 frames.
    if (within(f, 11100, 11649)) {
        s.scrollSpeed = std::min(s.scrollSpeed + 0.1, TOP_SCROLL_SPEED);
        s.panSpeedA *= 0.99;
    }
    if (within(f, 11101, 11299)) s.musicFadeOutSpeed = 8;
    if (f == 11300) {
        deleteImages(bossBaseSlots);
        deleteImages(bossBaseShadowSlots);
        deleteImages(bossMainCannonSlots);
        deleteImages(bossSubCannonSlots);
        // Requested 100 frames ahead of the clear, so that loading has time to run.
        loadScreenGroup(CLEAR_SCREEN_GROUP);
    }
    // With the boss still alive, too: the run's time is up.
    if (f == TIME_ATTACK_CLEAR_FRAME) startStageClear();
}

}  // namespace

// Eases the view from forward flight into a sideways one. A scroll speed of 5.98 needs 199 frames
// to come down to the 2.4 limit, while the pan builds up by 0.05 a frame.
void timeAttackBridgeSection(StageContext& s) {
    if (s.panSpeedA < 10) s.panSpeedA += 0.05;
    if (s.scrollSpeed > 2.4) s.scrollSpeed -= 0.018;
    if (crossesMapRow(s, 24000)) {
        deleteImages(roadLSlots);
        deleteImages(roadRSlots);
    }
    bridgeTrains(s);
    if (crossesMapRow(s, 24800)) loadTimeAttackGroup(LOOP_TRAIN_GROUP);
    if (crossesMapRow(s, TIME_ATTACK_LOOP_SCROLL)) {
        // The loop script takes over from the next frame; the rest of this block still runs now.
        world.screen = timeAttackLoopScript;
        // The three pieces step 300 left and 700 up, from (-600, -700) to (-1200, -2100), to make
        // one slanting bridge.
        spawnLoopBridgeV(360 - 960 + s.panOffsetB, -700);
        spawnLoopBridgeV(360 - 1260 + s.panOffsetB, -1400);
        spawnLoopBridgeV(360 - 1560 + s.panOffsetB, -2100);
        loadTimeAttackGroup(LOOP_TRAIN_GROUP);
    }
}

void timeAttackLoopScript(StageContext& s) {
    if (crossesMapRow(s, 27686)) deleteLoopImages();
    // Turns the bridge's motion round: scroll climbs towards 10 while the pan slows, reverses and
    // settles near -4.
    if (s.frame < 8600) {
        if (s.scrollSpeed < 10) s.scrollSpeed += 0.05;
        if (s.panSpeedA > -4) s.panSpeedA -= 0.06;
    }
    loopShips(s);
    loopTrains(s);
    if (s.frame == 8700) loadScreenGroup(WARNING_SCREEN_GROUP);
    if (s.frame == 8820) spawnBossWarning();
    // The three spans add about 0.79, take off 2.09 and add 1.02, so the pan sways and ends
    // roughly 0.28 below where it began.
    if (within(s.frame, 9321, 9419)) s.panSpeedA += 0.008;
    if (within(s.frame, 9501, 9799)) s.panSpeedA -= 0.007;
    if (within(s.frame, 9901, 10239)) s.panSpeedA += 0.003;
    // Asked for here, made at once unless the pool is full, then every
    // frame until it is made.
    if (s.frame == TIME_ATTACK_BOSS_FRAME) s.bossSpawnRetry = 1;
    spawnPendingTimeAttackBoss(s);
    endOfRun(s);
}

// While this script is current the run controller stops its timer and fills the rest of the trace.
// endOfRun is not called from here, so the clear comes from sectionFrame alone.
void timeAttackFinishScript(StageContext& s) {
    s.sectionFrame += 1;
    if (s.sectionFrame > 350) {
        s.scrollSpeed += 0.1;
        s.panSpeedA *= 0.99;
    }
    s.scrollSpeed = std::min(s.scrollSpeed, TOP_SCROLL_SPEED);
    // Once: a clear the pool refused is retried by the stage clear itself.
    if (s.sectionFrame == TIME_ATTACK_FINISH_FRAMES) startStageClear();
}
