#pragma once
// The stage state with an empty background pool, the screen shake and the
// image slots a test fills with stand-in handles put back afterwards.
#include "support/stage_fixture.hpp"

#include <vector>

#include "core/draw/draw.hpp"
#include "stages/stages.hpp"

// Stand-in handles lie far above any handle the platform has given out.
constexpr int STANDIN = 50000000;

inline int liveBackgrounds() {
    int n = 0;
    for (const CMover& r : world.backgroundPool) n += r.state == MOVER_LIVE;
    return n;
}

class BackgroundState : public StageState {
protected:
    void TearDown() override {
        for (auto& [slots, count] : filled_)
            for (int i = 0; i < count; ++i) slots[i] = HANDLE_NOT_LOADED;
        filled_.clear();
        shakeOffset = {0, 0};
        shakeMaxPower = 0;
        StageState::TearDown();
    }
    // The slots hold STANDIN + base + i: handles the platform does not know,
    // which draw nothing and delete harmlessly.
    void fillSlots(int* slots, int count, int base) {
        for (int i = 0; i < count; ++i) slots[i] = STANDIN + base + i;
        filled_.push_back({slots, count});
    }

private:
    std::vector<std::pair<int*, int>> filled_;
};
