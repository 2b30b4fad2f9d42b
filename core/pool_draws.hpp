#pragma once
// The plain pool draws: every live record in index order, all of them or
// only those of one draw layer, by their draw, their extra draw or, for the
// shot pools, the shot's own draw.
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

template <class T, int N>
void drawPoolExtra(Pool<T, N>& pool) {
    for (T& record : pool)
        if (record.state == MOVER_LIVE) record.onExtraDraw(&record);
}

template <int N>
void drawShotPool(Pool<ShotRecord, N>& pool) {
    for (ShotRecord& shot : pool)
        if (shot.state == MOVER_LIVE) shot.shotDraw(&shot);
}
