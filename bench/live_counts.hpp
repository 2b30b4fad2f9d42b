#pragma once
// What a benchmark reports of the pools it ran: the live records.
#include "core/world/world.hpp"

template <class T, int N>
int liveIn(Pool<T, N>& pool) {
    int n = 0;
    for (T& r : pool) n += r.state == MOVER_LIVE;
    return n;
}

// The live enemy bullets of both pools.
inline int liveBullets() { return liveIn(world.bulletPoolA) + liveIn(world.bulletPoolB); }
