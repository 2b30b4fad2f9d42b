// Draws of the lock-on shots: the gun's beam segments between muzzle and
// target (and the fading beam clipped to the field), the break missile's
// glow, each leaving the blend state as it found it.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/settings/settings.hpp"
#include "support/layout_kit_recorder.hpp"
#include "player/lockon/lock_on_fixture.hpp"

namespace {

using LockOnDraw = PlayerState;

void expectNormalBlend() {
    int mode = 0, param = 0;
    getBlendMode(&mode, &param);
    EXPECT_EQ(mode, BLEND_NORMAL);
    EXPECT_EQ(param, 255);
}

// The recorded image draws of the handles from..from + count - 1.
std::vector<KitCall> drawsOf(int from, int count) {
    std::vector<KitCall> out;
    for (const KitCall& c : KitRecorder::callsOf("drawImageScaledRotatedF"))
        if (c.args[4] >= from && c.args[4] < from + count) out.push_back(c);
    return out;
}

TEST_F(LockOnDraw, TheBeamRunsFromTheMuzzleToTheTargetAndTheFadingBeamStaysInTheField) {
    settings.screenLayout = 0;
    for (int i = 0; i < 16; ++i) lockShotGunSlots[i] = 600 + i;
    for (int i = 0; i < 4; ++i) laserWaveSlots[i] = 800 + i;
    initPlayerShip(&world.ship1, SHIP_TYPE_III, &inputRecords[0]);
    CEnemy* t = spawnStandIn(360, 100, 100000);
    CMyShot* g = spawnTypeIIIGunFor(t);
    g->x = 360;
    g->y = 300;
    g->angle = 4.712388981;  // facing up: the muzzle is 38 above
    g->boxLeft = 100;
    g->shotUpdate = gunFire;
    {
        KitRecorder recorder;
        drawLockOnGun(g);
        ASSERT_EQ(drawsOf(600, 16).size(), 1u);  // the pod itself
        const std::vector<KitCall> segments = drawsOf(800, 4);
        // 162 pixels of beam in 20.48-pixel segments.
        ASSERT_EQ(segments.size(), 8u);
        for (const KitCall& s : segments) {
            EXPECT_NEAR(s.args[0], 360, 0.01);
            EXPECT_GT(s.args[1], 100);
            EXPECT_LT(s.args[1], 262.1);
            EXPECT_EQ(s.args[2], 0.32);
            EXPECT_EQ(s.blendMode, BLEND_ADD);
        }
    }
    expectNormalBlend();
    // Fading, turned along the field: the 600-pixel beam loses its segments past x 582.
    g->shotUpdate = gunFadeOut;
    g->angle = 3.14159265358979;  // looks right
    {
        KitRecorder recorder;
        drawLockOnGun(g);
        const std::vector<KitCall> segments = drawsOf(800, 4);
        ASSERT_FALSE(segments.empty());
        for (const KitCall& s : segments) {
            EXPECT_GE(s.args[0], 138);
            EXPECT_LE(s.args[0], 582);
        }
        EXPECT_LT(segments.size(), 600 / 20.48);
    }
    expectNormalBlend();
    for (int& s : laserWaveSlots) s = 0;
    for (int& s : lockShotGunSlots) s = 0;
}

TEST_F(LockOnDraw, ABreakMissileGlowsWithItsSonicImageByItsSpeed) {
    settings.screenLayout = 0;
    for (int i = 0; i < 4; ++i) blasterReleaseType01BreakModeSonicSlots[i] = 900 + i;
    for (int i = 0; i < 4; ++i) blasterReleaseType01BreakModeSlots[i] = 950 + i;
    world.ship1.breakState = BREAK_ON;
    CEnemy* t = spawnStandIn(200, 100, 100000);
    CMyShot* m = spawnTypeIMissile(t, &world.ship1, 360, 300, 4.0, 15, 1.2, 1.2, 0.017453293);
    ASSERT_NE(m, nullptr);
    {
        KitRecorder recorder;
        m->workValues[2] = m->x - 60;  // stood 60 to the left a frame before
        drawMissile(m);
        // The frame, then five copies from the previous position on.
        const std::vector<KitCall> frames = drawsOf(950, 4);
        ASSERT_EQ(frames.size(), 6u);
        EXPECT_NEAR(frames[0].args[0], 360, 0.01);
        for (int k = 1; k <= 5; ++k) EXPECT_NEAR(frames[k].args[0], 300 + 10 * k, 0.01) << k;
        for (const KitCall& f : frames) {
            EXPECT_EQ(f.blendMode, BLEND_ADD);
            EXPECT_EQ(f.blendParam, 255);
        }
        const std::vector<KitCall> glow = drawsOf(900, 4);
        ASSERT_EQ(glow.size(), 1u);
        EXPECT_EQ(glow[0].args[4], 900);
        EXPECT_EQ(glow[0].args[2], 0.5);  // speed 15 / 30
        EXPECT_EQ(glow[0].blendMode, BLEND_ADD);
        EXPECT_EQ(glow[0].blendParam, 128);
    }
    expectNormalBlend();
    for (int& s : blasterReleaseType01BreakModeSonicSlots) s = 0;
    for (int& s : blasterReleaseType01BreakModeSlots) s = 0;
}

}  // namespace
