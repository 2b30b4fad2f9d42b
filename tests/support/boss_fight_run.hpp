#pragma once
// A boss fight of the headless runner (tools/fights) run through the whole
// game in this process: started once the start-up reaches the menu scene,
// the state digest of every pass after it kept, and the fight's report.
// What a fight leaves in the HUD, the screen shake and the boss words is
// put back after the test.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "bosses/bosses.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/world/world.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "support/headless_run_fixture.hpp"
#include "tools/fights/fights.hpp"

class BossFightRun : public HeadlessRun {
protected:
    void TearDown() override {
        hudState = HudState{};
        shakeOffset = {0, 0};  // a shake cut short by the pools' clearing
        shakeMaxPower = 0;
        bossClock = BossClock{};
        stage1BossState = Stage1BossState{};
        bossWreckState = BossWreckState{};
        HeadlessRun::TearDown();
    }

    struct NothingToNote {
        void operator()() const {}
    };
    // The fight in game mode `mode` for `passes` passes (0: the fight's own
    // for the mode); holdFire: the ship never fires. afterPass runs after
    // each pass's digest is taken. Returns the digests, one a pass after
    // the fight's start.
    template <class F = NothingToNote>
    std::vector<std::uint64_t> runFight(const BossFight& fight, int mode, int passes, bool holdFire,
                                        BossFightReport& report, F&& afterPass = {}) {
        std::vector<std::uint64_t> digests;
        bool started = false;
        runGame(passes > 0 ? passes : fight.passes[mode], [&](int) {
            if (!started) {
                if (world.scene != menuScene) return;
                startBossFight(world, mode, fight, holdFire);
                started = true;
                return;
            }
            digests.push_back(stateDigest(world));
            afterPass();
        });
        report = bossFightReport();
        return digests;
    }

    // Two runs hold digests for the first `passes` passes and agree in each.
    static ::testing::AssertionResult samePasses(const std::vector<std::uint64_t>& a,
                                                 const std::vector<std::uint64_t>& b, int passes) {
        const std::size_t n = static_cast<std::size_t>(passes);
        if (a.size() < n || b.size() < n)
            return ::testing::AssertionFailure() << "runs of " << a.size() << " and " << b.size() << " passes, not "
                                                 << passes;
        for (std::size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return ::testing::AssertionFailure() << "the runs part at frame " << i;
        return ::testing::AssertionSuccess();
    }
};
