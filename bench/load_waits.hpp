#pragma once
// Waiting for asynchronous loads in a benchmark, with a deadline: a load
// that never finishes ends the benchmark with an error instead of holding
// the whole run.
#include <chrono>
#include <thread>

#include "platform/loading.hpp"

inline bool loadsFinishWithin(std::chrono::seconds limit) {
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    while (countPendingLoads() > 0) {
        if (std::chrono::steady_clock::now() >= giveUp) return false;
        std::this_thread::yield();
    }
    return true;
}
