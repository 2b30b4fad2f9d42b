#pragma once
// The plain pool draws: every live record in index order, all of them or
// only those of one draw layer.
#include "core/world.hpp"

template <class T, int N>
void drawPool(Pool<T, N>& pool) {
    for (T& record : pool)
        if (record.state == MOVER_LIVE) record.onDraw(&record);
}

template <class T, int N>
void drawPoolLayer(Pool<T, N>& pool, int layer) {
    for (T& record : pool)
        if (record.state == MOVER_LIVE && record.drawLayer == layer) record.onDraw(&record);
}
