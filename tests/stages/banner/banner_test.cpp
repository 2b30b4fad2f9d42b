// The stage banner's spawn rule, marks and lifetime, and the boss warning's
// image swap, its two phases and its rumble.
#include "support/stage_fixture.hpp"

#include <cstdlib>

#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"

namespace {

constexpr int FAKE_HANDLE = 999999;  // a value no platform call gives out

// Adds to StageState the resets for state these tests plant themselves: two image slots with a
// fake handle and the wave index. The finders search a pool by record state, so a test holds a
// pointer into the pool, not a copy.
class BannerAndWarning : public StageState {
protected:
    // The planted handles go before the base teardown runs, so neither it nor a later test meets a
    // handle that no platform call gave out.
    void TearDown() override {
        middleEnemy01Slots[0] = HANDLE_NOT_LOADED;
        warning2WorldSlots[0] = HANDLE_NOT_LOADED;
        timeAttackWaveIndex = 0;
        StageState::TearDown();
    }
    // The update callback tells one kind of mover from another in a shared pool; the first live
    // match wins, and nullptr means none.
    static CMover* liveIn(Pool<CMover, 16>& pool, MoverCallback update) {
        for (CMover& r : pool)
            if (r.state == MOVER_LIVE && r.onUpdate == update) return &r;
        return nullptr;
    }
    // No callback is compared here, because the warning changes its own from updateBossWarning to
    // fadeBossWarning during its life.
    static CMover* liveWarning() {
        for (CMover& r : world.warningPool)
            if (r.state == MOVER_LIVE) return &r;
        return nullptr;
    }
};

TEST_F(BannerAndWarning, NoBannerInBoostAndTheMarksFollowTheStage) {
    struct Case {
        int mode;
        bool shown;
    };
    for (const Case& c : {Case{GAME_MODE_BOOST, false}, Case{GAME_MODE_ORIGINAL, true},
                          Case{GAME_MODE_UNLIMITED, true}, Case{GAME_MODE_TIME_ATTACK, true}}) {
        clearPool(world.uiTaskPool);
        playSession.gameMode = static_cast<GameMode>(c.mode);
        // The 7 is a marker: a shown banner sets the index back to 0, and a refused spawn must
        // leave it untouched.
        timeAttackWaveIndex = 7;
        spawnStageBanner();
        EXPECT_EQ(liveIn(world.uiTaskPool, updateStageBanner) != nullptr, c.shown) << c.mode;
        EXPECT_EQ(timeAttackWaveIndex, c.shown ? 0 : 7) << c.mode;
    }
    // The time-attack stage runs as stage number 1: four marks like stage 1.
    struct Marks {
        int stage, marks;
    };
    for (const Marks& m : {Marks{1, 4}, Marks{2, 4}, Marks{3, 2}, Marks{4, 3}, Marks{5, 1}, Marks{6, 5}, Marks{0, 5}})
        EXPECT_EQ(stageBannerMarks(m.stage), m.marks) << m.stage;
}

TEST_F(BannerAndWarning, TheBannerSlidesInHoldsAndLeavesAfter240Frames) {
    spawnStageBanner();
    CMover* b = liveIn(world.uiTaskPool, updateStageBanner);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->x, 405);
    EXPECT_EQ(b->alpha, 255);
    // The frame counts add up across the three loops: 59 updates, then 121 to reach 180, then 60
    // to reach 240. One pixel per update gives x = 464, and 5 alpha per update gives 255 - 295 =
    // -40.
    for (int i = 0; i < 59; ++i) updateStageBanner(b);
    EXPECT_EQ(b->x, 405 + 59);
    EXPECT_EQ(b->alpha, 255 - 5 * 59);  // below 0: the draw holds the blend in range
    for (int i = 59; i < 180; ++i) updateStageBanner(b);
    EXPECT_EQ(b->x, 405 + 59);
    for (int i = 180; i < 240; ++i) updateStageBanner(b);
    EXPECT_EQ(b->state, MOVER_LIVE);
    // This is update 241: after 240 the banner is still live, and the next one releases it.
    updateStageBanner(b);
    EXPECT_EQ(b->state, MOVER_RELEASED);
}

TEST_F(BannerAndWarning, TheWarningReleasesStageOneEnemyImagesExceptInTimeAttack) {
    struct Case {
        int mode;
        bool kept;
    };
    for (const Case& c : {Case{GAME_MODE_ORIGINAL, false}, Case{GAME_MODE_TIME_ATTACK, true}}) {
        clearPool(world.warningPool);
        playSession.gameMode = static_cast<GameMode>(c.mode);
        // Planted again in each round, since the round before may have released it; a changed slot
        // afterwards shows that the spawn let the images go.
        middleEnemy01Slots[0] = FAKE_HANDLE;
        spawnBossWarning();
        EXPECT_EQ(middleEnemy01Slots[0] == FAKE_HANDLE, c.kept) << c.mode;
        ASSERT_NE(liveWarning(), nullptr);
    }
}

TEST_F(BannerAndWarning, TheWarningGrowsFor400FramesFadesFor100AndTakesItsImagesAlong) {
    spawnBossWarning();
    CMover* w = liveWarning();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->y, 140);
    EXPECT_EQ(w->scale, 0.02);
    // Planted after the spawn, so when the slot is empty at the end it was the warning's updates
    // that cleared it.
    warning2WorldSlots[0] = FAKE_HANDLE;
    int blasts = 0;
    for (int i = 0; i < 400; ++i) {
        w->onUpdate(w);
        // The blasts are counted in the one frame where the age reads 106, before their own
        // updates could end them.
        if (w->age == 106)
            for (const CMover& e : world.effectPool) blasts += e.state == MOVER_LIVE && e.onUpdate == blastGrowFast;
        ASSERT_LE(w->scale, 1.0);
        ASSERT_LE(w->timer, 380);
    }
    EXPECT_EQ(blasts, 3);
    EXPECT_EQ(w->alpha, 0);
    EXPECT_EQ(w->brightness, 255);
    // After 400 updates the growing callback is still installed; call 401 swaps in the fade.
    EXPECT_EQ(w->onUpdate, updateBossWarning);
    w->onUpdate(w);
    EXPECT_EQ(w->onUpdate, fadeBossWarning);
    while (w->state == MOVER_LIVE && w->age < 600) w->onUpdate(w);
    // The loop's cap of 600 stops a warning that never releases, which then fails here. With 401
    // updates done, 100 fading ones bring the age to 501.
    EXPECT_EQ(w->age, 501);
    EXPECT_EQ(warning2WorldSlots[0], HANDLE_NOT_LOADED);
}

// At its age 106 the warning gives the one-frame, one-pixel rumble of power
// 700 that the stage's other machinery gives (power, frames, amplitude, time
// factor): one frame of shake, drawn from the generator, then gone.
TEST_F(BannerAndWarning, TheWarningsBlastFrameShakesOneFrameByOnePixelAtPower700) {
    spawnBossWarning();
    CMover* w = liveWarning();
    ASSERT_NE(w, nullptr);
    // Cleared first, so the 700 read later can come from this warning's shake alone.
    shakeMaxPower = 0;
    // Takes any live record of the pool as the shake without checking its callback; nullptr shows
    // that none has started.
    auto liveShake = [] {
        CMover* found = nullptr;
        for (CMover& r : world.deathSequencePool)
            if (r.state == MOVER_LIVE) found = &r;
        return found;
    };
    while (w->age < 105) w->onUpdate(w);
    EXPECT_EQ(liveShake(), nullptr);
    w->onUpdate(w);
    CMover* shake = liveShake();
    ASSERT_NE(shake, nullptr);
    EXPECT_EQ(shake->timer, 1);
    EXPECT_EQ(shake->vx, 1);
    EXPECT_EQ(shake->vy, 1);
    EXPECT_EQ(shakeMaxPower, 700);
    // The sign of the offset depends on the generator, so the test compares its size; the second
    // update must release the shake and clear both offset and power.
    updateScreenShake(shake);
    EXPECT_EQ(std::abs(shakeOffset.x), 1);
    EXPECT_EQ(std::abs(shakeOffset.y), 1);
    updateScreenShake(shake);
    EXPECT_EQ(shake->state, MOVER_RELEASED);
    EXPECT_EQ(shakeOffset.x, 0);
    EXPECT_EQ(shakeMaxPower, 0);
}

}  // namespace
