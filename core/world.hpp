#pragma once
// The world record: the current scene and screen, the stage context, the two
// draw-order lists, both ships and every object pool. One static instance
// holds the whole object world for the run; nothing is allocated per object.
#include "core/mover.hpp"
#include "core/order_list.hpp"
#include "player/ship.hpp"
#include "player/shot.hpp"
#include "stages/stage_context.hpp"

struct World;
using SceneFunction = void (*)(World& world);
using ScreenFunction = void (*)(StageContext& stage);

template <class T, int N>
struct Pool {
    static constexpr int count = N;
    T records[N];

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

// The first free record in index order, or null. For the two enemy pools
// with an order list the record is entered there, at the front when
// atFront. The state is left for initMover (or the caller) to set.
template <class T, int N>
T* allocateFromPool(bool atFront, World& world, Pool<T, N>& pool);

// The free record with the highest index, or null.
template <class T, int N>
T* findFreeFromEnd(Pool<T, N>& pool) {
    for (int i = N - 1; i >= 0; --i)
        if (pool.records[i].state == MOVER_FREE) return &pool.records[i];
    return nullptr;
}

// Releases every record (virtual release) and marks it free, in index order.
template <class T, int N>
void clearPool(Pool<T, N>& pool) {
    for (T& record : pool) {
        record.release();
        record.state = MOVER_FREE;
    }
}

void clearAllPools(World& world, bool keepOverlayMenus);
// Copies every data field, leaving the destination's class as it is.
void copyMoverRecord(CMover* destination, const CMover* source);
void constructWorldObjects();
void destroyWorldObjects();

template <class T, int N>
T* allocateFromPool(bool atFront, World& w, Pool<T, N>& pool) {
    for (T& record : pool) {
        if (record.state != MOVER_FREE) continue;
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
    return nullptr;
}
