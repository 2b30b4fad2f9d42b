#pragma once
// What tests read of the pools: the live records that run an update or
// show an image table, and the live enemy bullets of both pools. A fixture
// takes them by deriving from PoolReads beside its own base.
#include <vector>

#include "core/world/world.hpp"

struct PoolReads {
    // The live records of a pool that run this update, or show these images.
    template <class P>
    static int live(const P& pool, MoverCallback update) {
        int n = 0;
        for (const auto& r : pool.records) n += r.state == MOVER_LIVE && r.onUpdate == update;
        return n;
    }
    template <class P>
    static CMover* find(P& pool, MoverCallback update) {
        for (auto& r : pool.records)
            if (r.state == MOVER_LIVE && r.onUpdate == update) return &r;
        return nullptr;
    }
    template <class P>
    static std::vector<CMover*> all(P& pool, MoverCallback update) {
        std::vector<CMover*> out;
        for (auto& r : pool.records)
            if (r.state == MOVER_LIVE && r.onUpdate == update) out.push_back(&r);
        return out;
    }
    template <class P>
    static int liveWith(const P& pool, const int* images) {
        int n = 0;
        for (const auto& r : pool.records) n += r.state == MOVER_LIVE && r.images == images;
        return n;
    }
    template <class P>
    static std::vector<CMover*> showing(P& pool, const int* images) {
        std::vector<CMover*> out;
        for (auto& r : pool.records)
            if (r.state == MOVER_LIVE && r.images == images) out.push_back(&r);
        return out;
    }
    // The live enemy bullets of both pools; with images, those showing them.
    static int bullets(const int* images = nullptr) {
        int n = 0;
        for (const CEnemyBullet& b : world.bulletPoolA) n += b.state == MOVER_LIVE && (!images || b.images == images);
        for (const CEnemyBullet& b : world.bulletPoolB) n += b.state == MOVER_LIVE && (!images || b.images == images);
        return n;
    }
};
