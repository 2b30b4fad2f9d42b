// The wave object of a time-attack run: the wave list and its kinds, each
// wave's spawns by its timer and its end on an empty pool, the bonus spawns
// of the list's second half, and the intermission with the submarines and
// the mid-boss.
#include <cmath>
#include <iterator>

#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "platform/loading.hpp"
#include "stages/stages.hpp"
#include "stages/timeattack/timeattack_kit.hpp"

using namespace timeattackkit;

namespace {

// Feeds the enemy waves of a run from one object in smallEnemyPool whose pattern word is the
// timer. On each frame of play the update turns the list entry at timeAttackWaveIndex into a kind,
// and runWave makes the spawns due at that timer value. Once the kind's minimum time is over, an
// emptied pool moves the index on and restarts the timer. Between two waves the object may swap
// its update for the intermission, which later swaps back. Spawns match the timer by equality or
// modulo, so it must advance by exactly one a frame.
constexpr double PI = 3.141592654;
constexpr double HALF_PI = 1.570796327;
constexpr double UP = 4.712388981;
constexpr int FIRST_WAVE_ID = 10;
constexpr int LAST_WAVE_ID = 112;
constexpr int GAUGE_SCREEN_GROUP = 10;
constexpr int MID_BOSS_GROUP = 209;
constexpr double INTERMISSION_FROM = 8700;
constexpr double INTERMISSION_TO = 21870;
constexpr double INTERMISSION_CUT = 22900;
constexpr int LAST_INTERMISSION_STEP = 2;

// The wave kinds by id - 10; 27 is none.
constexpr unsigned char WAVE_KINDS[LAST_WAVE_ID - FIRST_WAVE_ID + 1] = {
    0,  1,  2,  3,  27, 27, 27, 27, 27, 27,  // 10..19
    4,  27, 27, 27, 27, 27, 27, 27, 27, 27,  // 20..29
    5,  6,  7,  8,  27, 27, 27, 27, 27, 27,  // 30..39
    9,  27, 27, 27, 27, 27, 27, 27, 27, 27,  // 40..49
    10, 27, 27, 27, 27, 27, 27, 27, 27, 27,  // 50..59
    11, 27, 27, 27, 27, 27, 27, 27, 27, 27,  // 60..69
    12, 13, 14, 15, 27, 27, 27, 27, 27, 27,  // 70..79
    16, 17, 18, 19, 27, 27, 27, 27, 27, 27,  // 80..89
    27, 27, 27, 27, 27, 27, 27, 27, 27, 27,  // 90..99
    22, 23, 27, 27, 27, 27, 27, 27, 27, 27,  // 100..109
    24, 25, 26,                              // 110..112
};

int& intermissionStep(CMover* w) { return w->boxLeft; }

double pan() { return world.stage.panOffsetB; }

// --- The wave kinds; t is the wave's timer, bonus the list's second half ---

void middleEnemy01s(int t, int variant, const int (&x)[3]) {
    const int times[3] = {1, 30, 60};
    for (int i = 0; i < 3; ++i)
        if (t == times[i]) spawnMiddleEnemy01(variant, x[i] + pan(), -100, 0, 5);
}

void middleEnemy01Pairs(int t, const int (&x)[4]) {
    struct Spawn {
        int t, variant;
        double vy;
    };
    // The x values go with these rows in order: kind 2 puts variant 4 at 310 (t 1) and 410 (t 25),
    // then the faster variant 3 at 180 (t 50) and 540 (t 75), each plus the pan offset.
    constexpr Spawn SPAWNS[4] = {{1, 4, 5}, {25, 4, 5}, {50, 3, 6}, {75, 3, 6}};
    for (int i = 0; i < 4; ++i)
        if (t == SPAWNS[i].t) spawnMiddleEnemy01(SPAWNS[i].variant, x[i] + pan(), -100, 0, SPAWNS[i].vy);
}

// Flyers in pairs closing in (or, third, opening out) by 15 pixels a frame of t.
void flyerPairs(int t, bool bonus) {
    // At t 4, 8 and 12 the unpanned x values are 440 and 280, 500 and 220, 560 and 160, with vy 5,
    // 6 and 7.
    for (int m = 1; m <= 3; ++m)
        if (t == 4 * m) {
            spawnZakoFly01(380 + 15 * t + pan(), -48, 0, 4 + m);
            spawnZakoFly01(340 - 15 * t + pan(), -48, 0, 4 + m);
        }
    for (int m = 0; bonus && m <= 3; ++m)
        if (t == 10 + 4 * m) {
            spawnZakoFly01(380 + 15 * t + pan(), -48, 0, 4 + m);
            spawnZakoFly01(340 - 15 * t + pan(), -48, 0, 4 + m);
        }
    // The first pair, at t 20, starts at 380 and 340, the last, at t 32, at 560 and 160; 32 is
    // also where this kind's end test is held back to.
    for (int m = 0; m <= 3; ++m)
        if (t == 20 + 4 * m) {
            spawnZakoFly01(80 + 15 * t + pan(), -48, 0, 4 + m);
            spawnZakoFly01(640 - 15 * t + pan(), -48, 0, 4 + m);
        }
}

struct Velocity {
    int t;
    double x, y, vx, vy;
};

void middleEnemy03s(int t, const Velocity* v, int count) {
    for (int i = 0; i < count; ++i)
        if (t == v[i].t) spawnMiddleEnemy03(v[i].x, v[i].y, v[i].vx, v[i].vy);
}

void middleEnemy03Wave(int t, bool bonus, int kind) {
    // The t 10 row stands last because a count of 2 drops it outside the bonus half. Sorting the
    // rows by time would drop the t 20 spawn instead.
    static const Velocity RIGHT[3] = {{1, 650, 150, -8, -5}, {20, 650, 200, -6, -3}, {10, 650, 175, -12, -4}};
    static const Velocity LEFT[3] = {{1, 70, 150, 8, -5}, {20, 70, 200, 6, -3}, {10, 70, 175, 12, -4}};
    static const Velocity CROSS_A[4] = {
        {1, 650, 165, -6, -5}, {21, 70, 160, 6, -5}, {41, 650, 210, -6, -3}, {51, 70, 215, 6, -3}};
    static const Velocity CROSS_B[4] = {
        {1, 70, 170, 6, -5}, {21, 650, 175, -6, -5}, {41, 70, 215, 6, -3}, {51, 650, 225, -6, -3}};
    switch (kind) {
        case 5: middleEnemy03s(t, RIGHT, bonus ? 3 : 2); break;
        case 6: middleEnemy03s(t, LEFT, bonus ? 3 : 2); break;
        case 7: middleEnemy03s(t, CROSS_A, 4); break;
        default: middleEnemy03s(t, CROSS_B, 4); break;
    }
}

void rollingFlyers(int t, bool bonus) {
    // Outside the bonus half every third frame is skipped: of t 1 to 59, frames 2, 5 and so on up
    // to 59 spawn nothing, leaving 39 flyers instead of 59.
    if (t >= 60 || (!bonus && t % 3 == 2)) return;
    // The draws go into locals because C++ leaves the evaluation order of call arguments open;
    // another order would give other values from the same random sequence.
    const int speed = randomUpTo(-3) + 12;
    const int x = randomUpTo(-316) + 518;
    spawnZakoFly02(x, -48, speed);
}

void middleEnemy02Escort(int t) {
    // The escort keeps coming every 20 frames until middleEnemyPool is empty. Flyers still alive
    // then carry over, and a following wave that waits on smallEnemyPool has to wait for them too.
    if (t == 2) spawnMiddleEnemy02(360, -160, 0, 8);
    if (t % 20 != 0) return;
    const int right = randomUpTo(-80) + 540;
    spawnZakoFly01(right + pan(), -48, 0, 4);
    const int left = randomUpTo(80) + 180;
    spawnZakoFly01(left + pan(), -48, 0, 4);
}

void diveFlyers(int t, bool bonus) {
    if (t >= 120 || !(t % 3 == 0 || (bonus && t % 4 == 2))) return;
    const int vy = randomUpTo(-7) + 12;
    const int vx = randomUpTo(-30) + 15;
    const int x = randomUpTo(-300) + 510;
    // vx is drawn in whole tenths; dividing by 10.0 rather than 10 keeps the fraction, so 7
    // becomes 0.7 and not 0.
    spawnZakoFly03(x, -40, vx / 10.0, vy);
}

// Two flyers from one side; each call draws its vy before its vx.
struct SideFlyer {
    double x, y;
    int vxBase, vyBase;
};
void sideFlyers(const SideFlyer (&f)[2], int bound) {
    for (const SideFlyer& s : f) {
        const int vy = randomUpTo(bound) + s.vyBase;
        const int vx = randomUpTo(bound) + s.vxBase;
        spawnZakoFly03(s.x, s.y, vx, vy);
    }
}

void sideFlyerWave(int t, bool bonus, int kind) {
    static const SideFlyer RIGHT[2] = {{598, 85, -6, 7}, {598, 145, -7, 8}};
    static const SideFlyer LEFT[2] = {{122, 95, 10, 7}, {122, 155, 11, 8}};
    static const SideFlyer BOTH[2] = {{598, 10, -3, 12}, {122, 10, 9, 12}};
    if (t >= 120) return;
    if (kind == 13 && (t % 5 == 0 || (bonus && t % 6 == 3))) sideFlyers(RIGHT, -4);
    if (kind == 14 && (t % 5 == 0 || (bonus && t % 6 == 3))) sideFlyers(LEFT, -4);
    if (kind == 15 && (t % 4 == 0 || (bonus && t % 8 == 4))) sideFlyers(BOTH, -6);
}

struct Quickshot {
    int t;
    double x, y, vx, vy;
    int firstFrame;
};
void middleEnemy10s(int t, const Quickshot* q, int count) {
    for (int i = 0; i < count; ++i)
        if (t == q[i].t) spawnMiddleEnemy10(q[i].x, q[i].y, q[i].vx, q[i].vy, q[i].firstFrame);
}

void middleEnemy10Wave(int t, int kind) {
    // The pan speed shifts both sides the same way: at a panSpeedA of 5 the drift is 1, giving 13
    // from the left and -15 from the right. The two tables that use it must not be static, or they
    // would keep the drift of the first call.
    const double drift = 0.2 * world.stage.panSpeedA;
    const Quickshot fromLeft[2] = {{1, -86, 40, 14 - drift, 0, 31}, {1, -86, 130, 17 - drift, 0, 18}};
    const Quickshot fromRight[2] = {{1, 806, 50, -14 - drift, 0, 31}, {1, 806, 140, -17 - drift, 0, 18}};
    static const Quickshot CROSS_A[3] = {{1, -86, 30, 13, 0, 31}, {6, 806, 130, -16, 0, 24}, {11, -86, 230, 19, 0, 16}};
    static const Quickshot CROSS_B[3] = {{1, 806, 30, -13, 0, 31}, {6, -86, 130, 16, 0, 24}, {11, 806, 230, -19, 0, 16}};
    switch (kind) {
        case 16: middleEnemy10s(t, fromLeft, 2); break;
        case 17: middleEnemy10s(t, fromRight, 2); break;
        case 18: middleEnemy10s(t, CROSS_A, 3); break;
        default: middleEnemy10s(t, CROSS_B, 3); break;
    }
}

void droneRing(int t, const RingPoint* points, int count) {
    if (t != 10 && t != 20) return;
    for (int i = 0; i < count; ++i) spawnZako05(points[i].x, points[i].y, 6);
}

// Streams of ZakoFly06 every sixth frame inside their windows of t.
struct Stream {
    int from, to;
    double x, y, heading, speed, turn;
};
void streams(int t, const Stream* s, int count) {
    // The window bounds are exclusive: 0 to 120 gives t 6 to 114, 19 flyers, and 20 to 140 gives t
    // 24 to 138, 20 flyers.
    if (t % 6 != 0) return;
    for (int i = 0; i < count; ++i)
        if (t > s[i].from && t < s[i].to) spawnZakoFly06(s[i].x + pan(), s[i].y, s[i].heading, s[i].speed, s[i].turn);
}

void streamWave(int t, int kind) {
    // 0.06981317 is 4 degrees in radians, so these streams turn opposite to those with
    // degreeToRadian(-4) from the other side.
    static const Stream KIND24[3] = {{0, 120, 60, 50, 0, 9, 0.06981317},
                                     {20, 140, 660, 150, PI, 9, degreeToRadian(-4)},
                                     {40, 160, 60, 250, 0, 9, 0.06981317}};
    static const Stream KIND25[3] = {{0, 120, 660, 50, PI, 9, degreeToRadian(-4)},
                                     {20, 140, 60, 150, 0, 9, 0.06981317},
                                     {40, 160, 660, 250, PI, 9, degreeToRadian(-4)}};
    static const Stream KIND26[4] = {{0, 120, 490, -200, HALF_PI, 8, 0.052359878},
                                     {0, 120, 230, -200, HALF_PI, 8, degreeToRadian(-3)},
                                     {20, 140, 540, -150, HALF_PI, 9, 0.052359878},
                                     {20, 140, 180, -150, HALF_PI, 9, degreeToRadian(-3)}};
    if (kind == 24) streams(t, KIND24, 3);
    else if (kind == 25) streams(t, KIND25, 3);
    else streams(t, KIND26, 4);
}

// The spawns of the kind at t, and the t after which it may end and on which pool.
struct WaveEnd {
    // The end test first runs one frame later, so this must not lie before the last spawn into the
    // tested pool; otherwise a pool emptied between two spawns would cut the wave short. A changed
    // spawn time may need a change here.
    int after;
    // Selects the test in finishTimeAttackWave; a value it has no test for, such as -1, never
    // completes.
    int pool;
};
WaveEnd runWave(int kind, int t, bool bonus) {
    switch (kind) {
        case 0: middleEnemy01s(t, 1, {360, 230, 490}); return {60, 1};
        case 1: middleEnemy01s(t, 3, {360, 490, 230}); return {60, 1};
        case 2: middleEnemy01Pairs(t, {310, 410, 180, 540}); return {75, 1};
        case 3: middleEnemy01Pairs(t, {410, 310, 540, 180}); return {75, 1};
        case 4: flyerPairs(t, bonus); return {32, 0};
        case 5:
        case 6: middleEnemy03Wave(t, bonus, kind); return {20, 1};
        case 7:
        case 8: middleEnemy03Wave(t, bonus, kind); return {51, 1};
        case 9: rollingFlyers(t, bonus); return {60, 0};
        case 10: middleEnemy02Escort(t); return {4, 1};
        case 11:
            if (t == 2) spawnMiddleEnemy05(1, 260, -200, 4, 10);
            return {2, 2};
        case 12: diveFlyers(t, bonus); return {120, 0};
        case 13:
        case 14:
        case 15: sideFlyerWave(t, bonus, kind); return {120, 0};
        case 16:
        case 17: middleEnemy10Wave(t, kind); return {1, 1};
        case 18:
        case 19: middleEnemy10Wave(t, kind); return {11, 1};
        case 22: droneRing(t, timeAttackSmallRing, int(std::size(timeAttackSmallRing))); return {20, 0};
        case 23: droneRing(t, timeAttackLargeRing, int(std::size(timeAttackLargeRing))); return {20, 0};
        case 24:
        case 25: streamWave(t, kind); return {160, 0};
        case 26: streamWave(t, kind); return {140, 0};
        default: return {0, -1};
    }
}

template <class T, int N>
bool anyLive(const Pool<T, N>& pool) {
    for (const T& r : pool.records)
        if (r.state == MOVER_LIVE) return true;
    return false;
}

template <class T, int N>
int liveCount(const Pool<T, N>& pool) {
    int n = 0;
    for (const T& r : pool.records) n += r.state == MOVER_LIVE;
    return n;
}

// Leaves the intermission step alone: a step of 2 is what keeps the wave update from starting a
// second intermission. The index moved on before the intermission began, so the waves resume with
// the following entry at t 1.
void backToWaves(CMover* w) {
    w->onUpdate = updateTimeAttackWaves;
    w->pattern = 0;
}

void submarineAt(double x, double y) { spawnSubmarine(x + pan(), y, UP, 0); }

}  // namespace

// Index 24 (id 60) begins the bonus half. After index 56 the list goes round to index 2 (id 11),
// so the bonus spawns stop until 24 is reached again. Each id here needs a kind: without one the
// update returns before its end test and the list would stand still.
const int timeAttackWaveList[TIME_ATTACK_WAVE_COUNT] = {
    10, 20,  11, 40,  30,  72, 11, 40,  31,  71,  11,  20,  32,  73,  11, 20,  33,  70,  12,
    72, 13,  71, 50,  73,  60, 40, 80,  81,  12,  110, 100, 32,  101, 33, 111, 13,  82,  83,
    112, 100, 101, 100, 101, 11, 40, 30, 72, 11, 40, 31, 71, 11, 20, 32, 73, 11, 20,
};

const RingPoint timeAttackSmallRing[7] = {{630, 240}, {90, 239}, {126, 74}, {225, -45}, {360, -90}, {494, -45}, {593, 75}};
const RingPoint timeAttackLargeRing[10] = {{630, 240}, {90, 239},  {106, 127}, {153, 27},  {225, -45},
                                           {313, -84}, {406, -84}, {494, -45}, {566, 27}, {613, 127}};

int timeAttackWaveKind(int id) {
    if (id < FIRST_WAVE_ID || id > LAST_WAVE_ID) return TIME_ATTACK_NO_WAVE;
    return WAVE_KINDS[id - FIRST_WAVE_ID];
}

void spawnTimeAttackWaveScript() {
    CEnemy* w = allocateFromPool(false, world, world.smallEnemyPool);
    if (w == nullptr) return;
    initMover(w, nullptr, 0, 0, 0, 0, 1.570796327, 0.034906585, 1.0);
    w->noCollision = 1;
    w->brightness = 255;
    w->pattern = 0;
    intermissionStep(w) = 0;
    w->onUpdate = updateTimeAttackWaves;
}

bool finishTimeAttackWave(CMover* w, int poolKind) {
    bool done = false;
    // The one live record is the wave object itself, which is why it must be allocated from this
    // pool. Another lasting record in it would keep these waves from ending.
    if (poolKind == 0) done = liveCount(world.smallEnemyPool) == 1;
    else if (poolKind == 1) done = !anyLive(world.middleEnemyPool);
    else if (poolKind == 2) done = !anyLive(world.bossPool);
    if (!done) return false;
    timeAttackWaveIndex += 1;
    if (timeAttackWaveIndex >= TIME_ATTACK_WAVE_COUNT) timeAttackWaveIndex = TIME_ATTACK_WAVE_RESTART;
    w->pattern = 0;
    return true;
}

void updateTimeAttackWaves(CMover* w) {
    // The age counts even when play is suspended, the timer does not: the return below holds a
    // wave at its t until play goes on.
    w->age += 1;
    if (world.stage.phase != PHASE_PLAY || currentStageScript() == timeAttackFinishScript) return;
    w->pattern += 1;
    const int t = w->pattern;
    const bool bonus = timeAttackWaveIndex >= TIME_ATTACK_BONUS_FROM;
    const int kind = timeAttackWaveKind(timeAttackWaveList[timeAttackWaveIndex]);
    if (kind == TIME_ATTACK_NO_WAVE) return;
    const WaveEnd end = runWave(kind, t, bonus);
    // The order of the two tests matters, because a successful finishTimeAttackWave already
    // advances the index. For kind 0 the last spawn is at t 60 and the first call at 61.
    if (t <= end.after || !finishTimeAttackWave(w, end.pool)) return;
    const double scroll = world.stage.scroll;
    // Reached only on the frame a wave has ended, so an intermission never interrupts one.
    if (intermissionStep(w) != LAST_INTERMISSION_STEP && scroll > INTERMISSION_FROM && scroll < INTERMISSION_TO) {
        w->onUpdate = updateTimeAttackIntermission;
        intermissionStep(w) = 0;
    }
}

void updateTimeAttackIntermission(CMover* w) {
    w->pattern += 1;
    w->age += 1;
    const int t = w->pattern;
    StageContext& s = world.stage;
    switch (intermissionStep(w)) {
        case 0:
            // These requests are repeated on each frame of step 0, so a group that was refused is
            // asked for again before step 2 needs the mid-boss.
            asyncLoadLimit = 256;
            setAsyncLoading(1);
            loadScreenAssetGroup(GAUGE_SCREEN_GROUP);
            loadTimeAttackGroup(MID_BOSS_GROUP);
            if (t == 10) submarineAt(460, 150);
            if (t == 110) submarineAt(260, 150);
            // Without the t > 110 test the step could end at once, as the pool may be empty before
            // the first submarine or between the two.
            if (t > 110 && !anyLive(world.largeEnemyPool)) {
                intermissionStep(w) = 1;
                w->pattern = 0;
            }
            break;
        case 1:
            if (t == 10) submarineAt(460, 160);
            if (t == 60) submarineAt(260, 165);
            if (t == 110) submarineAt(360, 130);
            if (t > 110 && !anyLive(world.largeEnemyPool)) {
                intermissionStep(w) = 2;
                w->pattern = 0;
            }
            break;
        default:
            // A full pool delays the mid-boss instead of losing it.
            if (t == 10) s.bossSpawnRetry = 1;
            spawnPendingTimeAttackMidBoss(s);
            // A bossSpawnRetry of 0 can mean not yet asked for or no longer waiting; t > 110 rules
            // out the first.
            if (t > 110 && s.bossSpawnRetry == 0 && !anyLive(world.largeEnemyPool)) backToWaves(w);
            break;
    }
    // A cut in step 0 or 1 leaves the step below 2, but the scroll is then already past the entry
    // window, which closes at 21870.
    if (s.scroll > INTERMISSION_CUT) {
        // Too late for a mid-boss still waiting for a record.
        if (intermissionStep(w) == LAST_INTERMISSION_STEP) s.bossSpawnRetry = 0;
        backToWaves(w);
    }
}
