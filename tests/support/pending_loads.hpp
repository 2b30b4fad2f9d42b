#pragma once
// Waiting for asynchronous loads with a deadline: a load that never
// finishes fails the test with a message instead of holding the suite.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/loading.hpp"

inline ::testing::AssertionResult loadsFinishWithin(std::chrono::milliseconds limit) {
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    while (countPendingLoads() > 0) {
        if (std::chrono::steady_clock::now() >= giveUp)
            return ::testing::AssertionFailure() << countPendingLoads() << " loads still pending after "
                                                 << limit.count() << " ms";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return ::testing::AssertionSuccess();
}
