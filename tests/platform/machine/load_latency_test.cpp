// The deterministic load mode: a load finishes at a fixed pass start after
// its request, however fast its work is done, and loads requested at
// different passes finish at their own passes.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "platform/backend.hpp"
#include "platform/loading.hpp"
#include "platform/machine/load_queue.hpp"
#include "support/pending_loads.hpp"

namespace {

class LoadLatency : public ::testing::Test {
protected:
    void TearDown() override {
        load_queue::holdWork(false);
        setDeterministicLoadLatency(0);
        load_queue::finishAll();
    }
    // A load whose finish notes the pass it ran in.
    void submit(std::vector<int>& finishedAt) {
        load_queue::submit({[] {}, [this, &finishedAt] { finishedAt.push_back(pass_); }});
    }
    void pass() {
        pass_ += 1;
        startLoadPass();
    }
    int pass_ = 0;
};

TEST_F(LoadLatency, LoadsFinishAtTheLatencyPassAfterTheirRequest) {
    for (int latency : {1, 3, 7}) {
        SCOPED_TRACE(latency);
        setDeterministicLoadLatency(latency);
        EXPECT_EQ(deterministicLoadLatency(), latency);
        pass_ = 0;
        std::vector<int> first;
        std::vector<int> second;
        submit(first);
        submit(first);
        pass();
        submit(second);  // requested one pass later
        while (pass_ < latency + 1) {
            // However long the work has had, nothing finishes early.
            EXPECT_EQ(countPendingLoads(), int(2 - first.size() + 1 - second.size()));
            if (pass_ < latency) {
                EXPECT_TRUE(first.empty());
            }
            pass();
        }
        EXPECT_EQ(first, (std::vector<int>{latency, latency}));
        EXPECT_EQ(second, (std::vector<int>{latency + 1}));
        EXPECT_EQ(countPendingLoads(), 0);
    }
}

TEST_F(LoadLatency, APassWaitsForWorkThatIsDueButNotDone) {
    setDeterministicLoadLatency(1);
    std::vector<int> finished;
    std::atomic<bool> worked{false};
    load_queue::holdWork(true);
    load_queue::submit({[&worked] { worked = true; }, [this, &finished] { finished.push_back(pass_); }});
    EXPECT_EQ(countPendingLoads(), 1);
    load_queue::holdWork(false);
    pass();
    EXPECT_TRUE(worked);
    EXPECT_EQ(finished, (std::vector<int>{1}));
}

TEST_F(LoadLatency, WithoutLatencyLoadsFinishAsSoonAsTheirWorkIsDone) {
    setDeterministicLoadLatency(0);
    std::vector<int> finished;
    submit(finished);
    EXPECT_TRUE(loadsFinishWithin(std::chrono::seconds(10)));
    EXPECT_EQ(finished, (std::vector<int>{0}));
    // A negative latency is none.
    setDeterministicLoadLatency(-4);
    EXPECT_EQ(deterministicLoadLatency(), 0);
}

}  // namespace
