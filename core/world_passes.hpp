#pragma once
// The plain pool passes that the world update and the menu scene share:
// every record in index order; a released record becomes free (so it can
// be taken again only from the next pass on), a live one is updated.
#include "core/world.hpp"

template <class T, int N>
void updatePool(Pool<T, N>& pool) {
    for (T& record : pool) {
        if (record.state == MOVER_RELEASED) record.state = MOVER_FREE;
        else if (record.state == MOVER_LIVE) record.onUpdate(&record);
    }
}

// The same with the shots' own update callback.
template <int N>
void updateShotPool(Pool<ShotRecord, N>& pool) {
    for (ShotRecord& shot : pool) {
        if (shot.state == MOVER_RELEASED) shot.state = MOVER_FREE;
        else if (shot.state == MOVER_LIVE) shot.shotUpdate(&shot);
    }
}
