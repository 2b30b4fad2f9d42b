// The stage-5 boss's destruction: the 510-frame death run in slow motion,
// with the extra boss's images preloaded at its start, and the hand-over
// at its end to the extra boss (a wreck without the stage end, the gauge's
// images loaded again) or to the stage clear. The age a is read as the
// run finds it, before its motion step: 0 at the first call.
#include <algorithm>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage5/stage5.hpp"
#include "bosses/stage5/stage5_shared.hpp"
#include "bosses/wreck/wreck.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/world/world.hpp"
#include "enemies/cancel/cancel.hpp"
#include "platform/loading.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

using namespace stage5boss;

namespace {

constexpr unsigned int GREY = 0xA4A4A4;
constexpr unsigned int BLACK = 0x000000;
constexpr unsigned int PINK = 0xFFA4A4;
constexpr int EXPLOSIONS_END_AGE = 480;
constexpr int FLARES_AFTER_AGE = 430;
constexpr int EXTRA_BOSS_GROUP = 6;
constexpr int BOSS_GAUGE_SCREEN_GROUP = 10;
constexpr int STAGE_CLEAR_SCREEN_GROUP = 12;
constexpr double FASTEST_SCROLL = 10;
// bossDeathState: no extra update passes while the boss dies; all again after.
constexpr int DYING_GATE = 2;
constexpr int AFTER_GATE = 0;

// The point in the hit box widened by 40 on each side, 10 above and 30
// below, a piece size (10 + r(10)) / 10, the sprite's own size
// (5 + r(7)) / 10 and one unused draw; no pieces of its own.
const DeathExplosionRecipe DEATH_EXPLOSION = {
    false, 40, 40, 10, 30, 10, 10, true, 5, 7, 18, {{0, nullptr}, {0, nullptr}, {0, nullptr}}};

// Nobody will play on: one player is over and the other over, out or not
// joining (join state 1).
bool outOfTheGame(int state) { return state == JOIN_OUT || state == 1; }
bool nobodyPlaysOn() {
    const IntPair& j = playSession.joinStates;
    return (j[0] == JOIN_GAME_OVER && (j[1] == JOIN_GAME_OVER || outOfTheGame(j[1]))) ||
           (j[1] == JOIN_GAME_OVER && outOfTheGame(j[0]));
}

// The extra boss's images come in while this boss dies, so that the
// hand-over needs no loading pause.
void preloadExtraBoss() {
    if (extraBossWord == 0 || nobodyPlaysOn() || currentStageAssetGroup == EXTRA_BOSS_GROUP) return;
    setAsyncLoading(1);
    currentStageAssetGroup = EXTRA_BOSS_GROUP;
    asyncLoadLimit = 256;
    loadFinalBossImages();
    loadFinalStageBackgroundImages();
    setAsyncLoading(0);
}

// Burning until 480, every third frame six
// explosions, the first two dropping star items while the last hit was a
// full lock-on volley, then pieces at the last point and a light blast
// there every 30 frames; its sounds come every frame, not in the block.
const DeathRunBurning BURNING = {
    EXPLOSIONS_END_AGE,
    0,
    0,
    {3, 6, 3, &DEATH_EXPLOSION, 30, 18, 0.6, 2, {{3, hahenBrownSlots}, {3, hahenParts01Slots}}, false}};
// Then blasts growing by a sixth every two frames to the run's end.
const DeathRunBlasts LAST_BLASTS = {EXPLOSIONS_END_AGE, STAGE5_BOSS_DEATH_FRAMES, 18, 0, 378, 6.0};

void handOver(CMover* b) {
    const double x = b->x;
    const double y = b->y;
    const bool extraBoss = extraBossWord != 0;
    if (extraBoss) {
        // The extra boss fights on without a stage end: its gauge's images again.
        spawnBossWreck(x, y, 0, 0);
        asyncLoadLimit = 256;
        setAsyncLoading(1);
        loadScreenAssetGroup(BOSS_GAUGE_SCREEN_GROUP);
    } else {
        releaseBossGaugeImages();
        asyncLoadLimit = 256;
        setAsyncLoading(1);
        loadScreenAssetGroup(STAGE_CLEAR_SCREEN_GROUP);
    }
    playBossExplosionSound();
    spawnBigExplosion(x, y, 17);
    spawnDebrisRing(64, 17, x, y, 1.3);
    spawnFlashesAndRings(b, 17, true);
    spawnPiecesAround(b, hahenBrownSlots);
    startShakeAndVibration(700, 20, 20, 1.5);
    spawnColourFade(PINK, 0, 17, 999999, 0, 0.2);
    spawnColourFade(PINK, 0, 17, 999999, 0, 0.2);
    spawnColourFade(PINK, 0, 17, 999999, 1, 2.0);
    world.stage.scrollSpeed = 0.2;
    world.stage.scroll = 0;
    if (extraBossWord >= 1) {
        world.stage.phase = PHASE_PLAY;
        spawnExtraBoss(x, y);
    } else {
        startStageClear();
    }
    b->release();
    world.stage.bossDeathState = AFTER_GATE;
    releaseStage5BossImages();
    unlockAchievement(&achievementRecords[ACH_DEFEAT_BOSS05]);
}

}  // namespace

void stage5BossDestroyed(CMover* b) {
    // Mount points and a time-out can report the spent hit points again.
    if (b->onUpdate == stage5BossDeathUpdate) return;
    const double x = b->x;
    const double y = b->y;
    playBossDeathSound();
    spawnBigExplosion(x, y, 18);
    spawnBossBlastRings(x, y - 100, 18, {2.0, 1.5}, {0.6, 0.5, 0.5, 0.4});
    startShakeAndVibration(700, 20, 30, 1.5);
    startBulletCancel(b, 2, 1, 2);
    world.stage.phase = PHASE_BOSS_DOWN;
    // Paid (90000, or nothing after the time limit), drifting on sideways
    // as it flew, rising slowly; a 400-frame shake of amplitude 2.
    startBossDeathRun(b, stage5BossDeathUpdate, -0.5, 2.0, 400, nullptr, 1.0);
    shakeMaxPower = std::max(shakeMaxPower, 0);
    stopAllMusic();
    b->age = 0;
    b->brightness = 0;
    // The opening animation turns toward the seam of its two images.
    if (b->images == main0401Slots && b->animSpeed < 0) b->animSpeed = -b->animSpeed;
    if (b->images == main0402Slots && b->animSpeed > 0) b->animSpeed = -b->animSpeed;
    spawnColourFade(GREY, 0, 17, 999999, 1, 10.0);
    spawnColourFade(BLACK, 250, 3, STAGE5_BOSS_DEATH_FRAMES + 1, 0, -0.45);
    world.stage.bossDeathState = DYING_GATE;
    preloadExtraBoss();
}

void stage5BossDeathUpdate(CMover* b) {
    const int a = b->age;
    b->brightness += 1;
    b->stepMotion(256, 256, 256, false, true);
    slowMotion.slowMotionRequest = 1.0;
    // At the seam the core shows its own image again.
    if ((b->images == main0401Slots && b->frame == 20) || (b->images == main0402Slots && b->frame == 0)) {
        b->images = main03Slots;
        b->frame = 0;
        b->framesPerCycle = 3;
        b->frameCount = 3;
        b->animSpeed = 1.0;
    }
    static const SteerRow ROWS[3] = {{270, 360, 280, 2.5}, {540, 405, 220, 2.5}, {0, 315, 300, 2.5}};
    steerByCycle(b, a % 800, ROWS, 0.03);
    if (a % largeBossDeathSmoke.period == 0) emitEveryDamageSmokePuff(b, largeBossDeathSmoke);
    double& s = world.stage.scrollSpeed;
    s *= 1.01;
    if (s > FASTEST_SCROLL) s = FASTEST_SCROLL;
    burnDeathRun(b, BURNING, a);
    if (a < EXPLOSIONS_END_AGE) {
        playDeathExplosionSounds(a);
        // Red particles drawn into the core from all around.
        if (a > FLARES_AFTER_AGE) spawnInwardFlares(b, 0, 359);
    }
    spawnDeathRunBlast(b, LAST_BLASTS, a);
    if (a == STAGE5_BOSS_DEATH_FRAMES) handOver(b);
}
