#pragma once
// The world record: the current scene and screen, the stage context, the two
// draw-order lists, both ships and every object pool. One static instance
// holds the whole object world for the run; nothing is allocated per object.
// Also the passes over the pools, the world update with its collision tests
// and slow motion, the state digest, and the play state beside the world
// (who plays, the stage context and the stage words).
#include <cassert>
#include <cstdint>
#include <string>

#include "core/records/records.hpp"

#include "core/mover/mover.hpp"
// Who plays, the stage context and the stage words.
#include "core/world/play_state.hpp"

// --- Order lists ---
// The live records of one enemy pool in drawing order. A fixed array: a list
// never holds more references than its pool has records, so it cannot
// overflow and never allocates.
constexpr int ORDER_LIST_CAPACITY = 128;

struct OrderList {
    CMover* items[ORDER_LIST_CAPACITY];
    int count;

    void clear() { count = 0; }
    void pushFront(CMover* record);
    void pushBack(CMover* record);
    // Removes the record's reference, if any; the others keep their order.
    void remove(CMover* record);
};

// Lists the record once more, at the back of the list, whether it was in
// no list (released: a revived record), in this one or in another; it is
// never listed twice, so it is drawn once a frame.
void relinkAtBack(OrderList& list, CMover* record);

// --- The world and its pools ---
struct World;
using SceneFunction = void (*)(World& world);
using ScreenFunction = void (*)(StageContext& stage);
// The empty stage script: installed while a transition runs and after a
// section that has nothing left to do.
void noOperationScript(StageContext& stage);

template <class T, int N>
struct Pool {
    static constexpr int count = N;
    T records[N];
    // A cache for allocation, not state: while hintGeneration equals
    // poolHintGeneration, no record below freeHint is free. Spawns into a
    // full pool then cost one test instead of a scan.
    int freeHint = 0;
    unsigned hintGeneration = 0;
    // Also a cache, not state: every record from this index on is free. The
    // records' state words raise it (a state other than free written into a
    // record of the world's pools), the pool passes lower it past the free
    // records at the end; the walks over the pool stop there.
    int inUseEnd = 0;

    T* begin() { return records; }
    T* end() { return records + N; }
};

struct World {
    SceneFunction scene;
    ScreenFunction screen;
    StageContext stage;
    OrderList largeEnemyOrder;
    OrderList smallEnemyOrder;
    CMyShip ship1;
    CMyShip ship2;
    // Pools in storage order.
    Pool<CEnemy, 128> smallEnemyPool;
    Pool<CEnemy, 128> enemyPartPool;
    Pool<CEnemy, 88> largeEnemyPool;
    Pool<CEnemy, 88> attachedPartPool;
    Pool<CEnemy, 16> middleEnemyPool;
    Pool<CEnemy, 8> bossPool;
    Pool<CMover, 512> effectPool;
    Pool<CMover, 128> stageSpritePool;
    Pool<CMover, 128> shadowPool;
    Pool<CMover, 768> effectOverflowPool;
    Pool<CMover, 96> shotHitPool;
    Pool<CMover, 128> flashPool;
    Pool<CMover, 32> shotSparkPool;
    Pool<CMover, 32> lockMarkerPool;
    Pool<CMover, 128> scoreStarPoolA;
    Pool<CMover, 384> scoreStarPoolB;
    Pool<CMover, 32> glowPool;
    Pool<CMover, 64> screenFlashPool;
    Pool<CMover, 32> backgroundPool;
    Pool<CMover, 64> bigBlastPool;
    Pool<CMover, 64> attachedEffectPool;
    Pool<CEnemyBullet, 256> bulletPoolB;
    Pool<CEnemyBullet, 512> bulletPoolA;
    Pool<CMover, 1024> starItemPool;
    Pool<CMover, 8> wreckPool;
    Pool<CMover, 64> starPopupPool;
    Pool<CMover, 4> warningPool;
    Pool<CMover, 128> hitStarPool;
    Pool<CMover, 8> sparePool;  // never allocated from; only cleared
    Pool<CMover, 8> breakControllerPool;
    Pool<CMover, 8> deathSequencePool;
    Pool<ShotRecord, 96> mainShotPool;
    Pool<ShotRecord, 64> lockShotPool;
    Pool<CMover, 384> trailPool;
    Pool<CMover, 16> uiTaskPool;
    Pool<CMover, 512> muzzleFlashPool;
    Pool<CMover, 8> overlayMenuPool;
    Pool<CMover, 256> menuSpritePool;
    Pool<CMover, 2> fadePool;
};

extern World world;

// Whether the pool is one of the world's, which keep their in-use marks;
// any other is walked whole.
template <class T, int N>
bool keepsInUseMark(const Pool<T, N>& pool) {
    const auto* at = reinterpret_cast<const char*>(&pool);
    const auto* base = reinterpret_cast<const char*>(&world);
    return at >= base && at < base + sizeof(World);
}

// Where a walk over the pool may stop; read again at every step, since a
// record taken past the mark during the walk raises it, and the walk then
// reaches that record as a walk over every record would.
template <class T, int N>
int walkEnd(const Pool<T, N>& pool) {
    return keepsInUseMark(pool) ? pool.inUseEnd : N;
}

// Debug builds check the mark against the walk it saves, before each walk.
template <class T, int N>
void checkInUseMark([[maybe_unused]] const Pool<T, N>& pool) {
#ifndef NDEBUG
    for (int i = walkEnd(pool); i < N; ++i)
        assert(pool.records[i].state == MOVER_FREE && "a record in use past its pool's in-use mark");
#endif
}

// Lowers the mark past the free records at the pool's end.
template <class T, int N>
void trimInUseEnd(Pool<T, N>& pool) {
    while (pool.inUseEnd > 0 && pool.records[pool.inUseEnd - 1].state == MOVER_FREE) --pool.inUseEnd;
}

// The pools' free hints are trusted only inside the world update, where
// records become free through the pool passes alone; outside it (menus,
// tests that set states by hand) every allocation scans from the start.
// Bumping the generation drops every hint.
extern bool poolHintsActive;
extern unsigned poolHintGeneration;

template <class T, int N>
void lowerFreeHint(Pool<T, N>& pool, int index) {
    if (index < pool.freeHint) pool.freeHint = index;
}

// Trusts the pools' free hints for as long as it lives: one per world update.
struct PoolHintScope {
    PoolHintScope() {
        ++poolHintGeneration;
        poolHintsActive = true;
    }
    ~PoolHintScope() {
        poolHintsActive = false;
        ++poolHintGeneration;
    }
    PoolHintScope(const PoolHintScope&) = delete;
    PoolHintScope& operator=(const PoolHintScope&) = delete;
};

// The first free record in index order, or null. For the two enemy pools
// with an order list the record is entered there, at the front when
// atFront. The state is left for initMover (or the caller) to set, so the
// hint stays on the record handed out until it is seen taken.
template <class T, int N>
T* allocateFromPool(bool atFront, World& w, Pool<T, N>& pool) {
    const bool hinted = poolHintsActive && pool.hintGeneration == poolHintGeneration;
    int i = hinted ? pool.freeHint : 0;
    if (poolHintsActive) pool.hintGeneration = poolHintGeneration;
#ifndef NDEBUG
    // Debug builds check the hint against the scan it saves.
    for (int k = 0; k < i; ++k) assert(pool.records[k].state != MOVER_FREE && "a free record below the free hint");
#endif
    for (; i < N; ++i) {
        T& record = pool.records[i];
        if (record.state != MOVER_FREE) continue;
        pool.freeHint = i;
        if (pool.inUseEnd <= i) pool.inUseEnd = i + 1;
        OrderList* list = nullptr;
        if (static_cast<void*>(&pool) == static_cast<void*>(&w.largeEnemyPool)) list = &w.largeEnemyOrder;
        if (static_cast<void*>(&pool) == static_cast<void*>(&w.smallEnemyPool)) list = &w.smallEnemyOrder;
        if (list != nullptr) {
            if (atFront) list->pushFront(&record);
            else list->pushBack(&record);
            record.orderList = list;
        }
        return &record;
    }
    pool.freeHint = N;
    return nullptr;
}

// The free record with the highest index, or null.
template <class T, int N>
T* findFreeFromEnd(Pool<T, N>& pool) {
    for (int i = N - 1; i >= 0; --i) {
        if (pool.records[i].state != MOVER_FREE) continue;
        if (pool.inUseEnd <= i) pool.inUseEnd = i + 1;
        return &pool.records[i];
    }
    return nullptr;
}

// Releases every record (virtual release) and marks it free, in index order.
template <class T, int N>
void clearPool(Pool<T, N>& pool) {
    for (T& record : pool) {
        record.release();
        record.state = MOVER_FREE;
    }
    pool.freeHint = 0;
    pool.inUseEnd = 0;
}

void clearAllPools(World& world, bool keepOverlayMenus);
// Every free record of every pool back to its state at start-up. A spawn
// leaves some fields as the record's last object had them (initMover keeps
// all work values but the first, the timer, the guard word...): at a game
// start that last object may be one of an earlier run, of the menus or of
// the mode demonstration, which a playback of the run does not have.
void wipeFreeRecords(World& world);
// Copies every data field, leaving the destination's class as it is.
void copyMoverRecord(CMover* destination, const CMover* source);
void constructWorldObjects();
void destroyWorldObjects();

// --- Passes over the pools ---
// The plain pool passes that the world update and the menu scene share:
// every record in index order; a released record becomes free (so it can
// be taken again only from the next pass on), a live one is updated.
// The walk every pass shares: step(record) for each live record.
template <class T, int N, class F>
void passOverPool(Pool<T, N>& pool, F&& step) {
    checkInUseMark(pool);
    for (int i = 0; i < walkEnd(pool); ++i) {
        T& record = pool.records[i];
        if (record.state == MOVER_RELEASED) {
            // A record whose state was copied to released never ran release:
            // its list entry goes now, so a new occupant is not listed twice.
            unlinkFromOrderList(&record);
            record.state = MOVER_FREE;
            lowerFreeHint(pool, i);
        } else if (record.state == MOVER_LIVE) {
            step(record);
            // Parts that take over their parent's state may free themselves.
            if (record.state == MOVER_FREE) lowerFreeHint(pool, i);
        }
    }
    trimInUseEnd(pool);
}

template <class T, int N>
void updatePool(Pool<T, N>& pool) {
    passOverPool(pool, [](T& record) { record.onUpdate(&record); });
}

// The same with the shots' own update callback.
template <int N>
void updateShotPool(Pool<ShotRecord, N>& pool) {
    passOverPool(pool, [](ShotRecord& shot) { shot.shotUpdate(&shot); });
}

// The plain pool draws: every live record in index order, all of them or
// only those of one draw layer, by their draw, their extra draw or, for the
// shot pools, the shot's own draw.
template <class T, int N, class F>
void drawOverPool(Pool<T, N>& pool, F&& draw) {
    checkInUseMark(pool);
    for (int i = 0; i < walkEnd(pool); ++i) draw(pool.records[i]);
}

template <class T, int N>
void drawPool(Pool<T, N>& pool) {
    drawOverPool(pool, [](T& record) {
        if (record.state == MOVER_LIVE) record.onDraw(&record);
    });
}

template <class T, int N>
void drawPoolLayer(Pool<T, N>& pool, int layer) {
    drawOverPool(pool, [layer](T& record) {
        if (record.state == MOVER_LIVE && record.drawLayer == layer) record.onDraw(&record);
    });
}

template <class T, int N>
void drawPoolExtra(Pool<T, N>& pool) {
    drawOverPool(pool, [](T& record) {
        if (record.state == MOVER_LIVE) record.onExtraDraw(&record);
    });
}

template <int N>
void drawShotPool(Pool<ShotRecord, N>& pool) {
    drawOverPool(pool, [](ShotRecord& shot) {
        if (shot.state == MOVER_LIVE) shot.shotDraw(&shot);
    });
}

// Every pool of the world in storage order, for the code that must visit
// them all (the state digest, the scripted play's clean start, benchmarks).
template <class W, class F>
void forEachPool(W& w, F&& f) {
    f(w.smallEnemyPool); f(w.enemyPartPool); f(w.largeEnemyPool); f(w.attachedPartPool);
    f(w.middleEnemyPool); f(w.bossPool); f(w.effectPool); f(w.stageSpritePool); f(w.shadowPool);
    f(w.effectOverflowPool); f(w.shotHitPool); f(w.flashPool); f(w.shotSparkPool); f(w.lockMarkerPool);
    f(w.scoreStarPoolA); f(w.scoreStarPoolB); f(w.glowPool); f(w.screenFlashPool); f(w.backgroundPool);
    f(w.bigBlastPool); f(w.attachedEffectPool); f(w.bulletPoolB); f(w.bulletPoolA); f(w.starItemPool);
    f(w.wreckPool); f(w.starPopupPool); f(w.warningPool); f(w.hitStarPool); f(w.sparePool);
    f(w.breakControllerPool); f(w.deathSequencePool); f(w.mainShotPool); f(w.lockShotPool); f(w.trailPool);
    f(w.uiTaskPool); f(w.muzzleFlashPool); f(w.overlayMenuPool); f(w.menuSpritePool); f(w.fadePool);
}

// --- The world update ---
// One logical frame of play: replay input, every pool in its fixed order with
// the collision tests, the pan that follows the ships, the stage counters and
// the slow-motion decision. The order is behaviour: replays re-simulate it.

// The world update's own words.
#define WORLD_PASS_FIELDS(X)                                                                            \
    X(BytePair, startHeld, {})           /* per player: start held in this update (the demo reads it) */ \
    X(unsigned char, extraStepMarker, 0) /* 1 while the second enemy update of a frame runs */
VANTACORE_RECORD(WorldPass, WORLD_PASS_FIELDS)
extern WorldPass worldPass;

void updateWorld(World& world);
// One replay frame of both players: recorded or played back by the replay mode.
void stepReplayFrame();

// The steps of updateWorld that have rules of their own.
// Whether enemies get a second update this frame (break mode speeds them up).
bool decideExtraStep(const World& world);
// Pan speed B from the ships' horizontal speeds; may move a ship standing still.
void followShipsWithPan(World& world);
// scoreCounters.levelDisplay one step closer to the level counter.
void chaseLevelDisplay(int levelCounter);

// Slow motion: raised during a frame by bosses, bullets and fades, decided
// at the end of the world update for the frames that follow.
#define SLOW_MOTION_STATE_FIELDS(X)                                                            \
    X(double, slowMotionRequest, 0.0) /* above 0: period 6 */                                     \
    X(double, forcedSlowMotion, 0.0)  /* above 256: period 6; 999999 or more: period 2 */         \
    X(double, slowMotionVeto, 0.0)    /* above 380 the ordinary conditions are ignored */         \
    X(double, bulletLoad, 0.0)        /* above 500: period 6 */                                   \
    X(unsigned char, slowMotionActive, 0)                                                          \
    X(int, slowMotionPeriod, 5)
VANTACORE_RECORD(SlowMotionState, SLOW_MOTION_STATE_FIELDS)
extern SlowMotionState slowMotion;

void decideSlowMotion();
void clearSlowMotionState();

// --- Collision ---
// Box tests of the collision passes. Touching counts as overlapping.
// False when either record has noCollision 1.
bool boxesOverlap(const MoverRecord* a, const MoverRecord* b);
// The ship's position lies in the record's box, edges included. No
// noCollision test: star items are picked up this way.
bool shipInBox(const MoverRecord* record, const MoverRecord* ship);
// b's box against a's box turned with a's angle (pi/2 is upright): b's
// position is carried into a's frame, then the plain box test runs.
bool rotatedBoxesOverlap(const MoverRecord* a, const MoverRecord* b);
// (b - a) squared distance within radius x radius.
bool isWithinRadius(const MoverRecord* a, const MoverRecord* b, int radius);

// --- The state digest ---
// A 64-bit fingerprint of the simulation after a frame: every record of
// every pool that is not free (the fields play depends on, references as
// pool and index), both ships with their options, the random generator,
// serialCounter, the stage counters, the score words and every field of
// the named state records (the list is in state_digest.cpp). Two runs that
// agree on it frame by frame played the same game; the determinism checks
// and replay checks compare runs by it. Drawing-only values (order lists,
// callbacks, frame counters of the loop, hudState) are left out, and so is
// anything that differs between builds of the same code, such as addresses,
// and what a playback by rule does not keep or show: the per-mode furthest
// progress and the glow sprites.
std::uint64_t stateDigest(const World& world);
// The digest of the pass and, one line each, the hash of every pool, ship,
// the stage context, the loose words and each named record: "KEY HEX"
// lines, the parts indented by one space. withFields adds each live pool
// record's hash and every record field's value ("  record.field VALUE"), so
// that two reports show where two runs parted.
std::string stateDigestReport(const World& world, int pass, bool withFields);
