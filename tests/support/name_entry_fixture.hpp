#pragma once
// The screens after play without the main loop: the service stand-in with
// every board found, a fresh game folder, both players' input records with
// known masks, and a frame step that passes the interface and fade pools.
// Everything the name entry and the save screen touch is put back.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/audio/audio.hpp"
#include "bosses/bosses.hpp"
#include "core/input/input.hpp"
#include "core/mover/mover.hpp"
#include "core/world/world.hpp"
#include "replay/replay.hpp"
#include "support/leaderboard_fixture.hpp"

namespace afterplay {
constexpr std::uint32_t DECIDE = 16;
constexpr std::uint32_t CANCEL = 32;
constexpr std::uint32_t START = 256;
constexpr std::uint64_t SELF = 76561197960265729ull;
}  // namespace afterplay

class AfterPlayTest : public LeaderboardService {
protected:
    void SetUp() override {
        LeaderboardService::SetUp();
        savedSettings_ = settings;
        savedInput_[0] = inputRecords[0];
        savedInput_[1] = inputRecords[1];
        savedTables_ = rankingTables;
        std::memcpy(savedNumbers_, scoreFileNumbers, sizeof savedNumbers_);
        std::memcpy(savedNames_, lastEntryNames, sizeof savedNames_);
        std::memcpy(savedPlayerNames_, playerNames, sizeof savedPlayerNames_);
        std::memcpy(savedRanks_, rankPositions, sizeof savedRanks_);
        std::memcpy(savedHeaders_, replayHeaders, sizeof savedHeaders_);
        std::memcpy(savedStatus_, replayEntryStatus, sizeof savedStatus_);
        std::memcpy(savedPace_, timeAttackKillsPerSecond, sizeof savedPace_);
        savedChannels_[0] = musicChannels[0];
        savedChannels_[1] = musicChannels[1];
        savedField_[0] = fieldLeft;
        savedField_[1] = fieldRight;
        savedField_[2] = fieldTop;
        savedField_[3] = fieldBottom;
        savedScreen_ = world.screen;
        savedHiScore_ = hiScoreRecord;
        savedExtraBoss_ = extraBossWord;
        savedMenuState_ = menuState;
        savedTypes_[0] = world.ship1.shipType;
        savedTypes_[1] = world.ship2.shipType;
        constructWorldObjects();
        clearAllPools(world, false);
        world.stage = StageContext{};
        for (InputRecord& in : inputRecords) {
            in = InputRecord{};
            in.decideMask = afterplay::DECIDE;
            in.cancelMask = afterplay::CANCEL;
            in.startMask = afterplay::START;
        }
        settings.ruleWords[2] = 1;
        settings.ruleWords[3] = 2;
        settings.ruleWords[1] = 0;
        frameRateStats = FrameRateStats{};
        for (ReplayHeader& h : replayHeaders) h = ReplayHeader{};
        buildDefaultRankings(rankingTables);
        findAll();
    }
    void TearDown() override {
        clearAllPools(world, false);
        world.stage = StageContext{};
        world.screen = savedScreen_;
        settings = savedSettings_;
        inputRecords[0] = savedInput_[0];
        inputRecords[1] = savedInput_[1];
        rankingTables = savedTables_;
        std::memcpy(scoreFileNumbers, savedNumbers_, sizeof savedNumbers_);
        std::memcpy(lastEntryNames, savedNames_, sizeof savedNames_);
        std::memcpy(playerNames, savedPlayerNames_, sizeof savedPlayerNames_);
        std::memcpy(rankPositions, savedRanks_, sizeof savedRanks_);
        std::memcpy(replayHeaders, savedHeaders_, sizeof savedHeaders_);
        std::memcpy(replayEntryStatus, savedStatus_, sizeof savedStatus_);
        std::memcpy(timeAttackKillsPerSecond, savedPace_, sizeof savedPace_);
        musicChannels[0] = savedChannels_[0];
        musicChannels[1] = savedChannels_[1];
        fieldLeft = savedField_[0];
        fieldRight = savedField_[1];
        fieldTop = savedField_[2];
        fieldBottom = savedField_[3];
        hiScoreRecord = savedHiScore_;
        extraBossWord = savedExtraBoss_;
        menuState = savedMenuState_;
        world.ship1.shipType = savedTypes_[0];
        world.ship2.shipType = savedTypes_[1];
        LeaderboardService::TearDown();
    }

    // The end of a standard one-player run: mode, ship, score and the
    // stage-1 score, the player over.
    static void oneFinishedRun(int player, GameMode mode, ShipType ship, std::int32_t score, std::int32_t stage1) {
        playSession.gameMode = mode;
        playSession.playerLineup = player;
        playSession.joinStates[player] = JOIN_GAME_OVER;
        playSession.joinStates[1 - player] = 1;  // absent
        playSession.chosenShipTypes[player] = ship;
        (player == 0 ? world.ship1 : world.ship2).shipType = ship;
        runningResult = PlayerScoreRecord{};
        runningResult.score = {score, 0};
        scoreCounters.stageScoreLow = {};
        scoreCounters.stageScoreHigh = {};
        scoreCounters.stageScoreLow[1] = stage1;
        stageProgress.stageNumber = 2;
        scoreCounters.gameBestLevel = 40;
        scoreCounters.stageBestLevels[1] = 20;
        scoreCounters.runKillCount = 321;
    }

    static CMover* nameEntryTask() {
        for (CMover& r : world.uiTaskPool)
            if (r.state == MOVER_LIVE && r.onDraw == drawNameEntry) return &r;
        return nullptr;
    }
    static CMover* saveScreen() {
        for (CMover& r : world.uiTaskPool)
            if (r.state == MOVER_LIVE && (r.onDraw == drawSaveReplayList || r.onDraw == drawSaveReplayConfirm))
                return &r;
        return nullptr;
    }

    // One frame with these words for 1P and 2P: the pad reader's step, then
    // the interface and fade pools.
    static void frame(std::uint32_t first = 0, std::uint32_t second = 0) {
        const std::uint32_t words[2] = {first, second};
        for (int p = 0; p < 2; ++p) {
            InputRecord& in = inputRecords[p];
            in.previous = in.current;
            in.current = words[p];
            if (in.repeatDelay > 0) in.repeatDelay -= 1;
        }
        for (int& n : soundPlayCounts) n = 0;
        updatePool(world.uiTaskPool);
        updatePool(world.fadePool);
    }
    // A press and its release.
    static void tap(int player, std::uint32_t bits) {
        frame(player == 0 ? bits : 0, player == 1 ? bits : 0);
        frame();
    }
    // Frames until the name entry takes input (its fade-in done).
    static void untilEntry() {
        for (int i = 0; i < 200 && nameEntryTask() != nullptr && nameEntryTask()->onUpdate != updateNameEntry; ++i)
            frame();
    }
    // Frames until the save screen shows its list.
    static void untilSaveList() {
        for (int i = 0; i < 2000 && (saveScreen() == nullptr || saveScreen()->onUpdate != updateSaveReplayList); ++i)
            frame();
    }

    std::vector<unsigned char> fileBytes(const char* relative) const {
        std::ifstream in(folder_.root() / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void putFile(const char* relative, const std::string& bytes) {
        std::filesystem::create_directories((folder_.root() / relative).parent_path());
        std::ofstream out(folder_.root() / relative, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        forgetFolderContents();
    }

private:
    Settings savedSettings_{};
    InputRecord savedInput_[2]{};
    RankingTables savedTables_{};
    int savedNumbers_[2]{};
    char savedNames_[2][ENTRY_NAME_BYTES]{};
    char savedPlayerNames_[2][PLAYER_NAME_BYTES]{};
    int savedRanks_[2]{};
    ReplayHeader savedHeaders_[REPLAY_HEADER_COUNT]{};
    ReplayEntryStatus savedStatus_[REPLAY_HEADER_COUNT]{};
    int savedPace_[180]{};
    int* savedChannels_[2]{};
    int savedField_[4]{};
    ScreenFunction savedScreen_ = nullptr;
    PlayerScoreRecord savedHiScore_{};
    int savedExtraBoss_ = 0;
    MenuState savedMenuState_{};
    ShipType savedTypes_[2]{};
};
