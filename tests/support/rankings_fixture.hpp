/*
 * Lets ranking tests build entries and tables by hand and exchange raw bytes with files under the
 * data folder. SetUp copies the global state into members and TearDown copies it back, so a
 * derived fixture that overrides either must call this one too.
 */
#pragma once
// The ranking tables, their file numbers and the play words the queries read,
// kept before a test and put back after it, in a fresh game folder.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/files/folded_paths.hpp"
#include "replay/rankings/rankings.hpp"
#include "support/game_folder_fixture.hpp"
#include "core/world/world.hpp"
#include "support/play_words.hpp"

class RankingsState : public ::testing::Test {
protected:
    void SetUp() override {
        words_.save();
        saved_ = rankingTables;
        std::memcpy(savedNumbers_, scoreFileNumbers, sizeof savedNumbers_);
        // A fixed seed, so the draws don't depend on earlier tests.
        seedRandom(1);
    }
    void TearDown() override {
        rankingTables = saved_;
        std::memcpy(scoreFileNumbers, savedNumbers_, sizeof savedNumbers_);
        words_.restore();
    }

    // A table of descending scores 1000, 900, ... 100 with sound fields.
    static void fillScores(RankingEntry (&table)[RANKING_ROWS], std::uint64_t top = 1000, std::uint64_t step = 100) {
        for (int r = 0; r < RANKING_ROWS; ++r) {
            table[r] = RankingEntry{};
            table[r].position = r + 1;
            // With the defaults row 3 gets 1000 - 300 = 700. The subtraction is unsigned: a top
            // below step times the last row wraps to a huge score.
            table[r].score = top - step * static_cast<std::uint64_t>(r);
        }
    }
    static RankingEntry entryWithScore(std::uint64_t score, const char* name) {
        RankingEntry e{};
        e.score = score;
        // Stops one short of the array, so a name cut here still ends in a zero.
        for (std::size_t i = 0; i + 1 < sizeof e.name1P && name[i] != '\0'; ++i) e.name1P[i] = name[i];
        return e;
    }

    std::filesystem::path dataFile(const char* name) const { return folder_.root() / "data" / name; }
    void writeFile(const char* name, const std::vector<unsigned char>& bytes) {
        // An ofstream creates the file but not its folder.
        std::filesystem::create_directories(folder_.root() / "data");
        std::ofstream out(dataFile(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closed first, so the bytes are written out before the game looks again.
        out.close();
        forgetFolderContents();  // written behind the game's back
    }
    std::vector<unsigned char> readFile(const char* name) const {
        // A file that can't be opened reads as an empty vector.
        std::ifstream in(dataFile(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TemporaryGameFolder folder_{"vantacore-rankings-"};

private:
    SavedPlayWords words_;
    RankingTables saved_;
    int savedNumbers_[2];
};
