// The end of stage 4: the mid-boss called in under the storm once the boss
// pools are empty, its fight, the boss section above the city with its
// rings of drones, the stage-4 carriers and the warning, and the boss fight.
// Rain and lightning run through all four.
#include "stages/stage4/stage4.hpp"

#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "platform/loading.hpp"
#include "stages/stage4/stage4_shared.hpp"
#include "stages/stages.hpp"

using namespace stage4;

namespace {

constexpr int CITY_GROUP = 154;
constexpr int WARNING_SCREEN_GROUP = 9;
constexpr int BOSS_TRACK = 14;
constexpr int LIGHTNING_LATE_FROM = 350;
constexpr int DRONE_LAYER = 5;

const CloudRecipe STORM_CLOUD_SECTION = {100, 80, 150, 6};
const CloudRecipe STORM_CLOUD_FIGHT = {100, 80, 150, 4};

bool isGreyCloud(const int* im) {
    return im == scrollGrayCloud01Slots || im == scrollGrayCloud02Slots || im == scrollGrayCloud03Slots ||
           im == scrollGrayCloud04Slots;
}

// The clouds of the boss sections: a pair every 15 frames, one more every 20.
void stormClouds(const StageContext& s, const CloudRecipe& recipe) {
    if (s.frame % 15 == 0) {
        spawnFallingCloud(recipe, 360, -240, 0);
        spawnFallingCloud(recipe, 360, 240, 0);
    }
    if (s.frame % 20 == 0) spawnFallingCloud(recipe, 460, -200, 0);
}

// A drone on a circle around the field's centre (no draws).
void droneOnCircle(double t) {
    spawnZako05(static_cast<int>(270 * std::cos(t) + 360), static_cast<int>(330 * std::sin(t) + 240), 4.0);
}

// A ring of n drones at angles i x turns x pi / divisor, the angles and
// their sines and cosines in single precision as the stage computes them.
void droneRing(int n, int turns, int divisor) {
    for (int i = 0; i < n; ++i) {
        const float a = static_cast<float>(i * turns * SINGLE_PI / divisor);
        const float c = static_cast<float>(std::cos(a));
        const float s = static_cast<float>(std::sin(a));
        spawnZako05(static_cast<int>(270 * static_cast<double>(c) + 360),
                    static_cast<int>(330 * static_cast<double>(s) + 240), 4.0);
    }
}

// A drone falling from the top, its draws speed then x.
void fallingDrone(int xBase, int xBound) {
    const int speed = 75 + randomUpTo(-25);
    const int x = xBase + randomUpTo(xBound);
    spawnZako05(x, -128, speed / 10.0);
}

// The pair of drones from both edges, each with its draws vy, vx, then y.
void dronePair(int yBase, int yBound) {
    {
        const int vy = 20 + randomUpTo(-10);
        const int vx = 100 + randomUpTo(-40);
        const int y = yBase + randomUpTo(yBound);
        spawnZako04(DRONE_LAYER, 110, y, vx / 10.0, vy / 10.0);
    }
    {
        const int vy = 20 + randomUpTo(-10);
        const int vx = randomUpTo(40) - 100;
        const int y = yBase + randomUpTo(yBound);
        spawnZako04(DRONE_LAYER, 610, y, vx / 10.0, vy / 10.0);
    }
}

void bossSectionTimeline(StageContext& s) {
    const int f = s.frame;
    const double B = s.panOffsetB;
    if (f >= 51 && f <= 399 && f % 16 == 0) droneOnCircle((f + 390) / 45.0);
    if (f == 80) spawnMiddleEnemy01(1, 470, -200, 0, 9);
    if (f == 200) spawnMiddleEnemy01(1, 250, -200, 0, 8);
    if (f == 320) spawnMiddleEnemy01(1, 360, -200, 0, 7);
    if (f >= 401 && f <= 699 && f % 12 == 0) droneOnCircle((f + 370) / -40.0);
    if (f == 745) droneRing(9, 2, 9);
    if (f == 845) droneRing(12, 1, 6);
    if (f >= 931 && f <= 1119 && f % 3 == 0) {
        fallingDrone(540, -360);
        if (f % 2 == 0) fallingDrone(360, -220);
        else fallingDrone(580, -220);
    }
    if (f == 1120) spawnMiddleEnemy09(0, 130, 736, 4, -19);
    if (f == 1240) spawnMiddleEnemy09(0, 590, 736, -4, -17);
    if (f == 1360) spawnMiddleEnemy09(1, 130, 736, 4, -21);
    if (f == 1480) spawnMiddleEnemy09(1, 590, 736, -4, -18);
    if (f >= 1181 && f <= 1599 && f % 40 == 0) {
        const int vy = 20 + randomUpTo(-10);
        const int vx = 100 + randomUpTo(-40);
        const int y = 200 + randomUpTo(-190);
        spawnZako04(DRONE_LAYER, 110, y, vx / 10.0, vy / 10.0);
    }
    if (f >= 1181 && f <= 1599 && f % 40 == 20) {
        const int vy = 20 + randomUpTo(-10);
        const int vx = randomUpTo(40) - 100;
        const int y = 200 + randomUpTo(-190);
        spawnZako04(DRONE_LAYER, 610, y, vx / 10.0, vy / 10.0);
    }
    if (f == 1500) releaseBackgroundsShowing(scrollGrayCloud01Slots);
    if (bossPractice == 0) {
        if (f == 1500) spawnMiddleEnemy07(B + 450, -512, 0, 7);
        if (f == 1740) spawnMiddleEnemy07(B + 270, -512, 0, 7);
        if (f == 2000) spawnMiddleEnemy07(B + 360, -512, 0, 6.5);
        if (f == 2310) spawnMiddleEnemy07(B + 460, -512, 0, 6);
        if (f == 2360) spawnMiddleEnemy07(B + 260, -512, 0, 6);
    }
    if (f >= 2401 && f <= 3199 && enemyFireHold == 0 && f % 8 == 0) dronePair(250, -240);
    if (f >= 3061 && f <= 3199 && f % 12 == 0) dronePair(180, -170);
}

}  // namespace

void stage4MidBossSection(StageContext& s) {
    emitStreakSprites();
    chooseLightning(LIGHTNING_EARLY);
    if (anyBossAlive()) return;
    // Asked for here and again on every frame of the fight until it is made.
    s.bossSpawnRetry = 1;
    if (spawnStage4MidBoss(360, -256, 0, 2)) s.bossSpawnRetry = 0;
    s.phase = PHASE_MIDBOSS;
    spawnLightning(6, 1.5);
    world.screen = stage4MidBossFight;
}

void stage4MidBossFight(StageContext& s) {
    // A mid-boss that found its pool full comes as soon as a record is free.
    if (s.bossSpawnRetry != 0 && spawnStage4MidBoss(360, -256, 0, 2)) s.bossSpawnRetry = 0;
    emitStreakSprites();
    chooseLightning(LIGHTNING_EARLY);
    if (s.phase == PHASE_PLAY && s.bossSpawnRetry == 0) {
        s.frame = 0;
        world.screen = stage4BossSection;
        loadStage4Group(CITY_GROUP);
    }
}

void stage4BossSection(StageContext& s) {
    const int f = s.frame;
    emitStreakSprites();
    chooseLightning(f < LIGHTNING_LATE_FROM ? LIGHTNING_EARLY : LIGHTNING_BOSS_SECTION_LATE);
    // The grey clouds drift apart, each by its parallax.
    for (CMover& r : world.backgroundPool) {
        if (r.state != MOVER_LIVE || !isGreyCloud(r.images)) continue;
        if (r.kind == 0) r.x += r.speed;
        else r.x -= r.speed;
    }
    if (f == LIGHTNING_LATE_FROM) {
        for (const int* im : {scrollGrayCloud02Slots, scrollGrayCloud03Slots, scrollGrayCloud04Slots, viewBGCloudSlots})
            releaseBackgroundsShowing(im);
        spawnTiledBackgroundLayer(viewBGCitySlots, 1, 16, s.panOffsetA + 192, 0, 0, 0, 0.05, 0.78, 0, 0);
    }
    if (f > 900) stormClouds(s, STORM_CLOUD_SECTION);
    if (f > 1600) world.ship1.height += 1.0;
    bossSectionTimeline(s);
    if (f >= 2691 && f <= 3739) s.musicFadeOutSpeed = 6;
    if (f == 3060) {
        asyncLoadLimit = 256;
        setAsyncLoading(1);
        loadScreenAssetGroup(WARNING_SCREEN_GROUP);
    }
    if (f == 3195) spawnBossWarning();
    if (f == STAGE4_BOSS_FRAME) {
        playMusicTrack(0, BOSS_TRACK, world);
        s.phase = PHASE_BOSS;
        // Asked for here, made at once unless the pool is full; the fight
        // asks again on every frame until it is made.
        s.bossSpawnRetry = 1;
        spawnPendingStage4Boss(s);
        world.screen = stage4BossFight;
        for (CMover& r : world.backgroundPool)
            if (r.state == MOVER_LIVE && r.images != viewBGCitySlots) r.release();
    }
}

void stage4BossFight(StageContext& s) {
    spawnPendingStage4Boss(s);
    emitStreakSprites();
    chooseLightning(LIGHTNING_BOSS_FIGHT);
    stormClouds(s, STORM_CLOUD_FIGHT);
}
