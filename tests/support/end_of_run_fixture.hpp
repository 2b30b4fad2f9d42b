#pragma once
// Passes of play as the main loop and the in-game scene run them, without
// drawing: the loop's start handling on the last pass's words, the new
// words, then one logical frame, or under a menu only the menu and fade
// pools. A fixture that starts from the player tests' clean play state.
#include <cstdint>

#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "frontend/frontend.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "support/player_fixture.hpp"

constexpr std::uint32_t DECIDE_BUTTON = 256;

inline void playPass(std::uint32_t first, std::uint32_t second = 0) {
    handleStartPress(0);
    handleStartPress(1);
    const std::uint32_t words[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        inputRecords[i].previous = inputRecords[i].current;
        inputRecords[i].current = words[i];
    }
    if (!playScene.menuOverPlay) {
        runLogicalFrames(world, 1);
    } else {
        retryContinueOffers();
        retryFighterSelects();
        updatePool(world.overlayMenuPool);
        updatePool(world.fadePool);
    }
}

inline void resetEndOfRunState() {
    resetPlayerTestState();
    world.screen = noOperationScript;
    playScene.menuOverPlay = 0;
    resetFrameRateStats();
    breakMeter = BreakMeter{};
    for (InputRecord& input : inputRecords) input.decideMask = DECIDE_BUTTON;
    settings.playStatistics.lifetimeStarCount = 0;
    // A ship lost on the way leaves the screen shaken.
    shakeOffset = {0, 0};
    shakeMaxPower = 0;
}

// The ship is hit with no stock left and its death sequence runs out.
inline void loseLastShip(int player) {
    playSession.playerStock[player] = 0;
    CMyShip* ship = shipOfPlayer(player);
    ship->shipHit(ship);
    for (int i = 0; i < 101 && playSession.joinStates[player] == JOIN_PLAYING; ++i) playPass(0);
}

inline CMover* gameOverMenu() {
    for (CMover& r : world.fadePool)
        if (r.state == MOVER_LIVE && isPostGameMenu(&r)) return &r;
    return nullptr;
}

inline CMover* overlayWith(MoverCallback page) {
    for (CMover& r : world.overlayMenuPool)
        if (r.state == MOVER_LIVE && r.onUpdate == page) return &r;
    return nullptr;
}

// Passes with nothing held until the record's age is `age`.
inline void runUntilAge(const CMover* record, int age) {
    for (int i = 0; i < 3000 && record->state == MOVER_LIVE && record->age < age; ++i) playPass(0);
}

class EndOfRun : public ::testing::Test {
protected:
    void SetUp() override {
        savedSettings_ = settings;
        resetEndOfRunState();
    }
    void TearDown() override {
        resetEndOfRunState();
        settings = savedSettings_;
    }
    Settings savedSettings_{};
};
