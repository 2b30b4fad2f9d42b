// The first section of stage 4 over the cloud sea: the first frame's set-up
// (seed, ships, first view, music, the clouds already in the sky and the
// boss-entry start), the drones and flyers of its waves and the falling
// clouds; and the helpers every section shares: the cloud sprites, the rain
// streaks (stage 5's too), the lightning and the ship sweep.
#include "stages/stage4/stage4.hpp"

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/cancel/cancel.hpp"
#include "enemies/enemies.hpp"
#include "replay/replay.hpp"
#include "stages/stage4/stage4_shared.hpp"
#include "stages/stages.hpp"

using namespace stage4;

namespace {

constexpr int STAGE4_SEED = 0;
constexpr int STAGE4_TRACK = 10;
constexpr int STAGE4_ALTERNATIVE_TRACK = 27;
constexpr int CLOUD_LAYER = 4;
constexpr int DRONE_LAYER = 5;
constexpr double RAIN_ANGLE = 2.35619449;          // 135 degrees
constexpr double STAGE5_RAIN_ANGLE = 1.658062789;  // 95 degrees
constexpr double RAIN_SPEEDS[4] = {18, 14, 8, 4};

const CloudRecipe SKY_CLOUD = {80, 60, 0, CLOUD_LAYER};

void startStageMusic() {
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK) return;
    int track = -1;
    if (settings.arrangedSoundtrack) {
        track = STAGE4_TRACK;
    } else {
        const int choice = settingForGameMode(settings, 4);
        if (choice == 0) track = STAGE4_TRACK;
        if (choice == 1) track = STAGE4_ALTERNATIVE_TRACK;
    }
    // Refused while the game-over track plays.
    if (track >= 0) playMusicTrack(0, track, world);
}

// The city view the boss section shows; a boss-entry start makes it at once.
void spawnCityView(const StageContext& s) {
    spawnTiledBackgroundLayer(viewBGCitySlots, 1, 16, s.panOffsetA + 192, 0, 0, 0, 0.05, 0.78, 0, 0);
}

// Returns false when the frame ends here (a boss-entry start).
bool firstFrame(StageContext& s) {
    seedRandom(STAGE4_SEED);
    if (stageProgress.stageStartCode > 0) replayState.replayFrame = 0;
    placeShipsForStage(0);
    s.scrollSpeed = 10.0;
    spawnTiledBackgroundLayer(viewBGZenhanSlots, 1, 16, s.panOffsetB + 160, 0, 0, 0, 0.02, 0.83, 0, 0);
    startStageMusic();
    // Twelve clouds already in the sky, three to a row.
    for (int row = -100; row <= 200; row += 100) {
        spawnFallingCloud(SKY_CLOUD, 360, -265, 0, row);
        spawnFallingCloud(SKY_CLOUD, 360, 265, 0, row);
        spawnFallingCloud(SKY_CLOUD, 480, -240, 0, row);
    }
    if (stageProgress.stageEntryPoint == 1) {
        releaseBackgroundsShowing(viewBGZenhanSlots);
        spawnCityView(s);
        world.screen = stage4BossSection;
        s.scrollSpeed = STAGE4_BOSS_ENTRY_SCROLL_SPEED;
        s.frame = STAGE4_BOSS_ENTRY_FRAME;
        startBulletCancel(&world.ship1, 60, 0, 1);
        stopAllMusic();
        return false;
    }
    quickshotKillCount = 0;
    return true;
}

// A drone from the left or the right edge, its draws vy, vx, then y.
void droneFromLeft(double x, int yBase, int yBound) {
    const int vy = 20 + randomUpTo(-10);
    const int vx = 100 + randomUpTo(-40);
    const int y = yBase + randomUpTo(yBound);
    spawnZako04(DRONE_LAYER, x, y, vx / 10.0, vy / 10.0);
}
void droneFromRight(double x, int yBase, int yBound) {
    const int vy = 20 + randomUpTo(-10);
    const int vx = randomUpTo(40) - 100;
    const int y = yBase + randomUpTo(yBound);
    spawnZako04(DRONE_LAYER, x, y, vx / 10.0, vy / 10.0);
}

void timedWaves(const StageContext& s) {
    const int f = s.frame;
    if (f >= 101 && f <= 419 && f % 10 == 0) droneFromLeft(110, 200, -190);
    if (f >= 401 && f <= 759 && f % 10 == 0) droneFromRight(610, 200, -190);
    if (f >= 771 && f <= 1299 && f % 5 == 0) {
        const int vy = 70 + randomUpTo(-30);
        const int x = 180 + randomUpTo(360);
        spawnZakoFly01(x, -60, 0, vy / 10.0);
    }
    if (f >= 771 && f <= 1299 && f % 20 == 10) {
        const int x = 180 + randomUpTo(360);
        spawnZako05(x, -60, 5.0);
    }
    if (f == 850) spawnMiddleEnemy01(1, 250, -200, 0, 8);
    if (f == 950) spawnMiddleEnemy01(1, 480, -200, 0, 7);
    if (f == 1050) spawnMiddleEnemy01(1, 335, -200, 0, 9);
}

}  // namespace

// --- Shared ---
void stage4::spawnFallingCloud(const CloudRecipe& r, int xBase, int xBound, double vx, double y) {
    const int s = 10 + randomUpTo(20);
    const int v = r.vBase + randomUpTo(r.vBound);
    const int x = xBase + randomUpTo(xBound);
    const int fade = r.fadeBase + randomUpTo(50);
    const int frame = randomUpTo(3);
    spawnStageSprite(stage4CloudSlots, fade, r.layer, frame, x, y, vx, v / 10.0, s / 10.0);
}

void stage4::spawnLightning(int layer, double scale) {
    const int y = 40 + randomUpTo(400);
    const int x = 310 + randomUpTo(100);
    spawnScreenFlash(layer, x, y, scale);
}

void stage4::chooseLightning(LightningTable table) {
    static const LightningRow EARLY[] = {{0, 0, 6, 1.5}, {1, 1, 4, 1.0}, {2, 2, 2, 0.75}, {3, 6, 1, 0.5}};
    // From here on only the flash's sound and its whole-screen light remain.
    static const LightningRow BOSS_SECTION_LATE[] = {{0, 3, 6, 0.0}, {4, 6, 4, 0.0}};
    static const LightningRow BOSS_FIGHT[] = {{0, 2, 6, 0.0}, {3, 5, 4, 0.0}};
    const LightningRow* rows = EARLY;
    int count = 4;
    if (table == LIGHTNING_BOSS_SECTION_LATE) {
        rows = BOSS_SECTION_LATE;
        count = 2;
    } else if (table == LIGHTNING_BOSS_FIGHT) {
        rows = BOSS_FIGHT;
        count = 2;
    }
    const int k = randomUpTo(200);
    for (int i = 0; i < count; ++i) {
        if (k < rows[i].from || k > rows[i].to) continue;
        spawnLightning(rows[i].layer, rows[i].scale);
        return;
    }
}

void stage4::spawnShipSmoke(const CMyShip* ship, int layer, int fade, int base, int bound) {
    const int p = base + randomUpTo(bound);
    spawnStageSprite(cloudSmorkSlots, fade, layer, 0, ship->x, ship->y, p / 10.0, 12.0, 1.0);
}

void stage4::loadStage4Group(int id) {
    if (isNoPlayerInGame() || currentStageAssetGroup == id) return;
    asyncLoadLimit = 256;
    loadStageAssetGroup(id);
}

void emitFallingSpriteShower(StageContext& s) {
    if (s.frame % 10 == 0) {
        spawnFallingCloud(SKY_CLOUD, 360, -240, s.panSpeedA);
        spawnFallingCloud(SKY_CLOUD, 360, 240, 0);
    }
    if (s.frame % 15 == 0) spawnFallingCloud(SKY_CLOUD, 460, -200, 0);
}

void emitStreakSprites() {
    if (stageProgress.stageNumber == 4) {
        for (int i = 0; i < 4; ++i) {
            const int y = -260 + randomUpTo(i < 2 ? 730 : 740);
            const int x = (i < 2 ? 510 : 460) + randomUpTo(50);
            spawnStreakSprite(rainDropSlots, x, y, RAIN_ANGLE, RAIN_SPEEDS[i], 1.0, 1.0, 1.0);
        }
    } else if (stageProgress.stageNumber == 5) {
        for (int i = 0; i < 4; ++i) {
            const int x = 560 + randomUpTo(-400);
            spawnStreakSprite(rainDropStage5Slots, x, 0, STAGE5_RAIN_ANGLE, RAIN_SPEEDS[i], 1.0, 1.0, 1.0);
        }
    }
}

// --- The first section ---
void stage4Script(StageContext& s) {
    if (s.frame == 1 && !firstFrame(s)) return;
    if (s.frame == 30) spawnStageBanner();
    timedWaves(s);
    emitFallingSpriteShower(s);
    if (s.frame == 1300) {
        spawnStage4BackgroundLayer(scrollCloud01Slots, 2, 0, -1, s.panOffsetA + 120, 0, 0, 0, 1.2);
        spawnStage4BackgroundLayer(scrollCloud01Slots, 2, 0, -1, s.panOffsetA - 730, 0, 0, 0, 1.2);
        world.screen = stage4CloudSection;
    }
}
