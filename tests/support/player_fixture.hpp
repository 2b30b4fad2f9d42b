#pragma once
// A clean play state for the player tests: empty pools, one player in a
// stage of ORIGINAL under the standard rules, both ships initialised with
// known button masks, and a seeded generator.
#include <gtest/gtest.h>

#include <type_traits>

#include "core/draw/draw.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/mover/mover.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/weapons/weapons.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

constexpr int SHOT_BUTTON = 16;
constexpr int LOCK_BUTTON = 32;
constexpr int BREAK_BUTTON = 64;
constexpr int START_BUTTON = 128;

// Every pool record as constructed: a free record keeps the fields of its
// last use, which a test that fills records by hand would otherwise inherit
// from whichever test ran before it.
inline void resetPoolRecords() {
    forEachPool(world, [](auto& pool) {
        for (auto& record : pool) record = std::remove_reference_t<decltype(record)>{};
    });
}

inline void resetPlayerTestState() {
    constructWorldObjects();
    clearAllPools(world, false);
    wipeFreeRecords(world);  // and what the records kept from earlier tests
    resetPoolRecords();
    world.stage = StageContext{};
    world.scene = inGameScene;
    world.screen = nullptr;
    playSession = PlaySession{};
    playSession.gameMode = GAME_MODE_ORIGINAL;
    playSession.joinStates = {JOIN_PLAYING, JOIN_OUT};
    playSession.playerStock = {2, 2};
    menuChoices = MenuChoices{};
    menuState.startBlockWord = -1;
    replayState = ReplayState{};
    replaySession = ReplaySession{};
    stageProgress = StageProgress{};
    stageProgress.stageNumber = 1;
    fieldBounds = FieldBounds{};  // the ends of a run open them to the whole screen
    slowMotion = SlowMotionState{};
    shakeOffset = {0, 0};  // a ship lost in a test shakes the screen
    shakeMaxPower = 0;
    settings.ruleWords[1] = 0;
    settings.ruleWords[2] = 1;
    settings.ruleWords[3] = 2;
    playScene.menuOverPlay = 0;  // a join's fighter select or a continue countdown lies over play
    // The HUD's own drawing state (the break's fade, lamps, lock glows): a
    // break test leaves it faded in, and a picture would show it.
    hudState = HudState{};
    breakLinks.currentBreakController = nullptr;
    breakLinks.breakStarterShip = nullptr;
    // A break's or a boss's bullet cancel went with the pools: lasers and
    // cancels of the next test must not see it still running.
    enemyState.bulletCancelMax = 0;
    latestBulletCancel = nullptr;
    scoreLinks.lockOnCounterObject = nullptr;  // its record went with the pools
    runningResult = resultCopy = hiScoreRecord = PlayerScoreRecord{};
    for (int i = 0; i < 2; ++i) {
        inputRecords[i] = InputRecord{};
        inputRecords[i].playButton1 = SHOT_BUTTON;
        inputRecords[i].playButton2 = LOCK_BUTTON;
        inputRecords[i].playButton3 = BREAK_BUTTON;
        inputRecords[i].startMask = START_BUTTON;
        playerPlayRecords[i] = PlayerPlayRecord{};
    }
    for (CMyShip* ship : {&world.ship1, &world.ship2}) ship->height = 0;
    initPlayerShip(&world.ship1, SHIP_TYPE_I, &inputRecords[0]);
    initPlayerShip(&world.ship2, SHIP_TYPE_I, &inputRecords[1]);
    serialCounter = 0;
    scoreCounters = ScoreCounters{};
    seedRandom(12345);
}

// One logical frame of the ship with this button word held.
inline void runFrame(CMyShip* ship, std::uint32_t buttons) {
    ship->input->previous = ship->input->current;
    ship->input->current = buttons;
    ship->shipUpdate(ship);
}

inline int liveShots() {
    int n = 0;
    for (const CMyShot& shot : world.mainShotPool) n += shot.state == MOVER_LIVE;
    return n;
}

class PlayerState : public ::testing::Test {
protected:
    void SetUp() override { resetPlayerTestState(); }
    void TearDown() override { resetPlayerTestState(); }
};
