// The start countdown and the run controller of a time-attack run: the
// three-minute timer and its draw, the kill trace of each second, the quick
// restart in the run's first minute and the give-up gesture.
#include <algorithm>
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "platform/loading.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "stages/stages.hpp"

TimeAttackState timeAttackState;

namespace {

// The 240 ages fall into four spans of 60: three digits up to 179, then the go image from 180 to
// 239.
constexpr int COUNTDOWN_END_AGE = 240;
constexpr int COUNTDOWN_DIGITS_END = 180;
constexpr int RESTART_FADE_STEP = 7;
constexpr int GIVE_UP_LOAD_HOLD = 120;
constexpr int GAME_OVER_SCREEN_GROUP = 14;
constexpr double TIMER_TOP = 45;

// The controller keeps its state in general mover fields: frictionX holds the restart marker,
// frictionY the give-up count, pattern the run's frames and brightness the restart fade.
double& restartMarker(CMover* c) { return c->frictionX; }
double& giveUpHold(CMover* c) { return c->frictionY; }

bool holds(const InputRecord* in, int mask) {
    // A mask may carry several bits, and all must be down. A zero mask has to be refused first,
    // since 0 == 0 would pass as held.
    return in != nullptr && mask != 0 && (in->current & static_cast<std::uint32_t>(mask)) == static_cast<std::uint32_t>(mask);
}

// Start and the three play buttons.
bool holdsRestartButtons(const InputRecord* in) {
    return in != nullptr && holds(in, in->startMask) && holds(in, in->playButton1) && holds(in, in->playButton2) &&
           holds(in, in->playButton3);
}

// Start, the three play buttons and down: + 1; start let go: back to 0;
// start held without all the others: as it was.
void countGiveUpHold(CMover* c, const InputRecord* in) {
    if (in == nullptr) return;
    if (!holds(in, in->startMask)) {
        giveUpHold(c) = 0;
        return;
    }
    if (holdsRestartButtons(in) && holds(in, INPUT_DOWN)) giveUpHold(c) += 1;
}

// Runs once the fade is full. The idle callbacks are set after initPlayerShip so that they are
// what stands, and the marker moves to done so that the controller neither repeats this nor draws
// the fade.
void restartRun(CMover* c, const TimeAttackRunCalls& calls) {
    for (int p = 0; p < 2; ++p) {
        CMyShip* ship = shipOfPlayer(p);
        initPlayerShip(ship, ship->shipType, &inputRecords[p]);
        ship->shipUpdate = noShipOperation;
        ship->shipDraw = noShipOperation;
        for (COption& option : ship->options) option.onUpdate = noOperationCallback;
    }
    resetForNewGame();
    calls.stopMusic();
    releaseTimeAttackEnemyImages();
    beginStageTransition(4);
    restartMarker(c) = TIME_ATTACK_RESTART_DONE;
    timeAttackRetryLock = 0;
}

void giveUp(const TimeAttackRunCalls& calls) {
    // The first player's record, whichever player gave up.
    world.ship1.shipUpdate = noShipOperation;
    world.stage.sceneFrame = 0;
    world.scene = gameOverScene;
    playScene.menuOverPlay = 1;
    calls.stopMusic();
}

// The game's two channels: the fade and its test on the first, the stop on both.
bool gameMusicSounding() { return world.stage.musicChannelLevels[0].current != 0; }
void gameMusicFadeStep() { fadeOutMusic(0, 30); }
void gameMusicStop() { stopAllMusic(); }

void drawCopy(int image, double x, double scale) { drawImageRotated(image, 1, 0, x, 140, scale, 0); }

// The second copy's blend: normal fading in, then additive fading out.
void setSecondCopyBlend(int f) {
    // Normal blending rises to 210 at f = 14, additive starts at 255 at f = 15 and falls to 0 at f
    // = 32.
    if (f < 15) setBlendMode(BLEND_NORMAL, 15 * f);
    else setBlendMode(BLEND_ADD, 15 * (32 - f));
}

void drawDigits(const CMover* c, int f) {
    // The caller stops at age 179, so the index stays within 0 to 2.
    const int image = timeAttackStartCountDownSlots[c->age / 60];
    drawCopy(image, 360, std::min(0.05 * f, 0.7));
    if (f <= 5) return;
    setSecondCopyBlend(f);
    // The second copy shrinks onto the first: 5.2 at f = 6, and 0.7 from f = 12, where 10 - 9.6
    // falls under the floor.
    drawCopy(image, 360, std::max(10 - 0.8 * f, 0.7));
}

void drawGo(const CMover* c, int f) {
    const int image = timeAttackStartGoSlots[0];
    double s = std::min(0.05 * f, 0.7);
    // From f = 46 the image bursts outwards: scale 1.2 at level 235, growing by 0.5 a frame while
    // the level drops by 20.
    if (f >= 46) {
        s = (f - 45) * 0.5 + 0.7;
        setBlendMode(BLEND_NORMAL, 1155 - 20 * f);
    }
    drawCopy(image, 360 + 50 * s, s);
    if (f <= 5) return;
    setSecondCopyBlend(f);
    // Between f = 16 and 44, one frame in four flashes at full additive strength, overriding the
    // level just set.
    if (f > 15 && f < 45 && c->age % 4 == 0) setBlendMode(BLEND_ADD, 255);
    double second = std::max(10 - 0.8 * f, 0.7);
    if (f >= 46) {
        second = (f - 45) * 0.5 + 0.7;
        setBlendMode(BLEND_ADD, 1155 - 20 * f);
    }
    drawCopy(image, 360 + 50 * second, second);
}

}  // namespace

void spawnTimeAttackCountdown() {
    // The waves start from the top of their list even when the countdown
    // finds no record.
    timeAttackWaveIndex = 0;
    CMover* c = allocateFromPool(false, world, world.uiTaskPool);
    if (c == nullptr) return;
    initMover(c, nullptr, 0, 0, 0, 0, 1.570796327, 0.034906585, 1.0);
    c->brightness = 255;
    c->alpha = 0;
    c->onUpdate = updateTimeAttackCountdown;
    c->onDraw = drawTimeAttackCountdown;
}

void updateTimeAttackCountdown(CMover* c) {
    // Tested before the age goes up, so the ticks fall on ages 0, 60 and 120, when a new digit
    // appears.
    if (c->age < COUNTDOWN_DIGITS_END && c->age % 60 == 0)
        for (int n = 0; n < 3; ++n) playTickSound();
    c->age += 1;
    if (c->age <= COUNTDOWN_END_AGE) return;
    // The countdown is made at stage frame 40 and the controller at 300, so the trace is wiped
    // before the run writes into it.
    timeAttackRunTrace = {};
    c->release();
}

void drawTimeAttackCountdown(CMover* c) {
    // The filter is put back after drawing, since later draws share it.
    const int filter = getTextureFilter();
    setTextureFilter(1);
    const int f = c->age % 60;
    if (c->age < COUNTDOWN_DIGITS_END) drawDigits(c, f);
    else if (c->age < COUNTDOWN_END_AGE) drawGo(c, f);
    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(filter);
}

// If the pool has no record the run goes on without a controller, and timeAttackRunFrames then
// answers with the cap.
void spawnTimeAttackRunController() {
    CMover* c = allocateFromPool(false, world, world.uiTaskPool);
    if (c == nullptr) return;
    initMover(c, nullptr, 0, 0, 0, 0, 1.570796327, 0.034906585, 1.0);
    c->pattern = 0;
    restartMarker(c) = 0;
    giveUpHold(c) = 0;
    c->brightness = 0;
    c->alpha = 0;
    c->onUpdate = stageScriptForm().timeAttackRunController;
    c->onDraw = drawTimeAttackTimer;
}

const TimeAttackRunCalls GAME_TIME_ATTACK_RUN_CALLS = {gameMusicSounding, gameMusicFadeStep, gameMusicStop,
                                                      loadScreenAssetGroup};

void updateTimeAttackRunController(CMover* c) { runTimeAttackRunController(c, GAME_TIME_ATTACK_RUN_CALLS); }

// Records the kills, advances the timer, reads the two gestures, then acts on the marker and the
// hold count they set. Music and loading go through calls, so a caller can supply its own.
void runTimeAttackRunController(CMover* c, const TimeAttackRunCalls& calls) {
    c->age += 1;
    // Returning here freezes pattern, so the timer stops and no gesture is read. With pattern at
    // 7230, entries from 120 on are filled.
    if (currentStageScript() == timeAttackFinishScript) {
        // The run is over: the seconds it did not reach keep its last count.
        for (int s = c->pattern / 60; s < TIME_ATTACK_RUN_SECONDS; ++s) timeAttackRunTrace[s] = scoreCounters.killCount;
        return;
    }
    // Taken on the last frame of a second, before pattern advances: 59 fills entry 0 and 119 entry
    // 1. The second test keeps the index inside the trace.
    if (c->pattern % 60 == 59 && c->pattern / 60 < TIME_ATTACK_RUN_SECONDS)
        timeAttackRunTrace[c->pattern / 60] = scoreCounters.killCount;
    c->pattern = std::min(c->pattern + 1, TIME_ATTACK_RUN_CAP);
    const int setting = settings.quickRestartSetting;
    if (setting > 0 && timeAttackRetryLock == 0 && holdsRestartButtons(targetShip()->input)) {
        restartMarker(c) = TIME_ATTACK_RESTART_RUNNING;
        // The lock keeps held buttons from starting the restart again.
        timeAttackRetryLock = 1;
    }
    // With quick restart on, the give-up hold counts only once the lock is set, because both
    // gestures use the same four buttons. With setting 0 it counts from the start.
    if (setting == 0 || (setting > 0 && timeAttackRetryLock != 0)) countGiveUpHold(c, targetShip()->input);
    if (c->age > TIME_ATTACK_RESTART_WINDOW) timeAttackRetryLock = 1;
    if (restartMarker(c) == TIME_ATTACK_RESTART_RUNNING) {
        if (calls.musicSounding()) calls.fadeOutMusic();
        c->brightness += RESTART_FADE_STEP;
        // At 7 a frame the fade reaches 259 on its 37th frame, and the restart follows at once.
        if (c->brightness >= 255) restartRun(c, calls);
    }
    if (giveUpHold(c) > GIVE_UP_LOAD_HOLD) {
        asyncLoadLimit = 256;
        setAsyncLoading(1);
        calls.loadScreenGroup(GAME_OVER_SCREEN_GROUP);
    }
    if (giveUpHold(c) > TIME_ATTACK_GIVE_UP_HOLD) giveUp(calls);
}

void drawTimeAttackTimer(CMover* c) {
    const CMyShip* ship = targetShip();
    // The timer thins out as the ship nears it: y = 100 gives 120 and y = 40 gives 0.
    const int alpha = ship->y < 128 ? static_cast<int>(std::trunc(2 * ship->y - 80)) : 255;
    setBlendMode(BLEND_NORMAL, alpha);
    const double y = TIMER_TOP + 1.75 * bossGaugeHudShift;
    const int t = c->pattern;
    // Counts down from 2:59.99. At t = 61 this gives 2, 58 and 97. At t = 10800 the minutes would
    // be -1, so the cap sets all three to 0.
    int minutes = 2 - t / 3600;
    int seconds = 59 - t % 3600 / 60;
    int hundredths = static_cast<int>(std::trunc(99 - t % 60 * 100 / 60.0));
    if (t >= TIME_ATTACK_RUN_CAP) minutes = seconds = hundredths = 0;
    drawNumberF(minutes, timeAttackDigitSlots, 218, y, 0.7, 16);
    drawNumberF(seconds, timeAttackDigitSlots, 284, y, 0.7, 16);
    drawNumberF(hundredths, timeAttackDigitSlots, 350, y, 0.7, 16);
    drawImageRotated(timeAttackDigitSlots[10], 1, 0, 313, y, 0.7, 0);
    drawImageRotated(timeAttackDigitSlots[10], 1, 0, 247, y, 0.7, 0);
    if (restartMarker(c) == TIME_ATTACK_RESTART_RUNNING) {
        setBlendMode(BLEND_NORMAL, c->brightness);
        fillBoxAtLayoutF(0, 0, 1280, 768, basicColour(4));
    }
    setBlendMode(BLEND_NORMAL, 255);
}

// Whichever form's update it runs, the controller draws the timer.
bool isTimeAttackRunController(const CMover* record) { return record->onDraw == drawTimeAttackTimer; }

int timeAttackRunFrames() {
    for (const CMover& c : world.uiTaskPool.records)
        if (c.state == MOVER_LIVE && isTimeAttackRunController(&c)) return c.pattern;
    return TIME_ATTACK_RUN_CAP;
}

// The wave index is left alone here; spawnTimeAttackCountdown resets it.
void clearTimeAttackTallies() {
    timeAttackRunTrace = {};
    timeAttackRetryLock = 0;
}
