#pragma once
// The screens after play without the main loop: the service stand-in with
// every board found, a fresh game folder, both players' input records with
// known masks, and a frame step that passes the interface and fade pools.
// Everything the name entry and the save screen touch is put back.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <type_traits>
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

// Every word the end-of-run screens read or write, kept before a test and
// put back after it: one list, so that a word kept is always put back.
#define AFTER_PLAY_WORDS(X)                                                                          \
    X(settings_, settings) X(inputRecords_, inputRecords) X(rankingTables_, rankingTables)            \
    X(scoreFileNumbers_, scoreFileNumbers) X(lastEntryNames_, lastEntryNames)                         \
    X(playerNames_, playerNames) X(rankPositions_, rankPositions) X(replayHeaders_, replayHeaders)    \
    X(replayEntryStatus_, replayEntryStatus) X(pace_, timeAttackRunTrace)                       \
    X(musicChannels_, musicChannels) X(fieldBounds_, fieldBounds) X(screen_, world.screen)            \
    X(hiScoreRecord_, hiScoreRecord) X(extraBossWord_, extraBossWord) X(menuState_, menuState)        \
    X(shipType1_, world.ship1.shipType) X(shipType2_, world.ship2.shipType)

// Arrays element by element, everything else by assignment.
template <class T>
void copyKeptWord(T& to, const T& from) {
    if constexpr (std::is_array_v<T>) {
        for (std::size_t i = 0; i < std::extent_v<T>; ++i) copyKeptWord(to[i], from[i]);
    } else {
        to = from;
    }
}

struct KeptAfterPlayWords {
#define DECLARE_KEPT_WORD(name, word) std::remove_reference_t<decltype(word)> name{};
    AFTER_PLAY_WORDS(DECLARE_KEPT_WORD)
#undef DECLARE_KEPT_WORD
    void save() {
#define SAVE_KEPT_WORD(name, word) copyKeptWord(name, word);
        AFTER_PLAY_WORDS(SAVE_KEPT_WORD)
#undef SAVE_KEPT_WORD
    }
    void restore() const {
#define RESTORE_KEPT_WORD(name, word) copyKeptWord(word, name);
        AFTER_PLAY_WORDS(RESTORE_KEPT_WORD)
#undef RESTORE_KEPT_WORD
    }
};

class AfterPlayTest : public LeaderboardService {
protected:
    void SetUp() override {
        LeaderboardService::SetUp();
        kept_.save();
        constructWorldObjects();
        clearAllPools(world, false);
        wipeFreeRecords(world);  // and what the records kept from earlier tests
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
        wipeFreeRecords(world);  // and what the records kept from earlier tests
        world.stage = StageContext{};
        kept_.restore();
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
    KeptAfterPlayWords kept_;
};
