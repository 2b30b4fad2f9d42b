#pragma once
// The plain pool passes that the world update and the menu scene share:
// every record in index order; a released record becomes free (so it can
// be taken again only from the next pass on), a live one is updated.
#include "core/world.hpp"

// The walk every pass shares: step(record) for each live record.
template <class T, int N, class F>
void passOverPool(Pool<T, N>& pool, F&& step) {
    for (T& record : pool) {
        if (record.state == MOVER_RELEASED) record.state = MOVER_FREE;
        else if (record.state == MOVER_LIVE) step(record);
    }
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
