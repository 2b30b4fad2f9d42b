#pragma once
// Menus without the main loop: empty pools, both players' input records
// with known masks, the menu state record at rest, and a frame step that
// reads input the way the pad reader does (the old word moves to previous,
// the key-repeat counter counts down). Everything it touches is put back.
#include <gtest/gtest.h>

#include <cstdint>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "player/joining/joining.hpp"
#include "replay/replay.hpp"

namespace menus {
constexpr std::uint32_t DOWN = INPUT_DOWN;
constexpr std::uint32_t UP = INPUT_UP;
constexpr std::uint32_t LEFT = INPUT_LEFT;
constexpr std::uint32_t RIGHT = INPUT_RIGHT;
constexpr std::uint32_t SHOT = 16;    // also decide
constexpr std::uint32_t LOCK = 32;    // also cancel
constexpr std::uint32_t BREAK = 64;
constexpr std::uint32_t START = 256;
}  // namespace menus

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedSettings = settings;
        savedInput[0] = inputRecords[0];
        savedInput[1] = inputRecords[1];
        constructWorldObjects();
        clearAllPools(world, false);
        wipeFreeRecords(world);  // and what the records kept from earlier tests
        world.stage = StageContext{};
        menuState = MenuState{};
        for (int& n : soundPlayCounts) n = 0;
        for (InputRecord& in : inputRecords) {
            in = InputRecord{};
            in.playButton1 = menus::SHOT;
            in.playButton2 = menus::LOCK;
            in.playButton3 = menus::BREAK;
            in.decideMask = menus::SHOT;
            in.cancelMask = menus::LOCK;
            in.startMask = menus::START;
        }
        for (int i = 0; i < BUTTON_ACTION_COUNT; ++i)
            for (int p = 0; p < PLAYER_COUNT; ++p) settings.buttonMasks[i][p] = BUTTON_MASK_DEFAULTS[i];
        settings.buttonMasks[BUTTON_DECIDE][0] = settings.buttonMasks[BUTTON_DECIDE][1] = menus::SHOT;
        settings.buttonMasks[BUTTON_CANCEL][0] = settings.buttonMasks[BUTTON_CANCEL][1] = menus::LOCK;
        settings.buttonMasks[BUTTON_START][0] = settings.buttonMasks[BUTTON_START][1] = menus::START;
        playSession.joinStates[0] = playSession.joinStates[1] = JOIN_OUT;
        quitRequested = 0;
        replaySession.replayMode = REPLAY_NONE;
        playSession.gameMode = GAME_MODE_ORIGINAL;
        playSession.noviceFlag = 0;
    }
    void TearDown() override {
        clearAllPools(world, false);
        wipeFreeRecords(world);  // and what the records kept from earlier tests
        world.stage = StageContext{};
        menuState = MenuState{};
        settings = savedSettings;
        inputRecords[0] = savedInput[0];
        inputRecords[1] = savedInput[1];
        playSession.joinStates[0] = playSession.joinStates[1] = JOIN_OUT;
        quitRequested = 0;
        playSession.gameMode = GAME_MODE_BOOST;
        playSession.noviceFlag = 0;
    }

    // The input of one frame for a player.
    static void press(int player, std::uint32_t bits) {
        InputRecord& in = inputRecords[player];
        in.previous = in.current;
        in.current = bits;
        if (in.repeatDelay > 0) in.repeatDelay -= 1;
    }
    // One frame with these words for 1P and 2P, then the menu pool passes.
    static void frame(std::uint32_t first, std::uint32_t second = 0) {
        press(0, first);
        press(1, second);
        for (int& n : soundPlayCounts) n = 0;
        updatePool(world.uiTaskPool);
        updatePool(world.attachedPartPool);
        updatePool(world.menuSpritePool);
        updatePool(world.fadePool);
    }
    // A live menu record owned by the player's ship, on the given page.
    static CMover* menuOn(MoverCallback page, int owner = 0) {
        CMover* m = allocateFromPool(false, world, world.menuSpritePool);
        initMoverAt(m, nullptr, 320, 335, 0, 0);
        m->onUpdate = page;
        m->onDraw = drawOptionsMenuPages;
        m->alpha = 255;
        m->aimShip = owner == 1 ? &world.ship2 : &world.ship1;
        return m;
    }
    static int live(const CMover* first, int count) {
        int n = 0;
        for (int i = 0; i < count; ++i) n += first[i].state == MOVER_LIVE;
        return n;
    }

    Settings savedSettings;
    InputRecord savedInput[2];
};
