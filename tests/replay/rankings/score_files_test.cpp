// The score files: whole files in and out byte for byte, the numbering of
// each stem, and files that are short, long or damaged.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "support/rankings_fixture.hpp"

namespace {

class ScoreFiles : public RankingsState {
protected:
    // The file image of tables whose full-run BOOST table of ship 0 is marked.
    static std::vector<unsigned char> markedImage(std::uint64_t mark) {
        static RankingTables t;
        buildDefaultRankings(t);
        t.fullRun[0][0][0].score = mark;
        t.timeAttackPace[2][5] = 7;  // never read back
        std::vector<unsigned char> bytes(SCORE_FILE_SIZE);
        encodeScoreFile(t, bytes.data());
        return bytes;
    }
    static std::uint64_t score64At(const std::vector<unsigned char>& b, std::size_t at) {
        std::uint64_t v = 0;
        for (int i = 7; i >= 0; --i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
        return v;
    }
};

TEST_F(ScoreFiles, WithNoFileTheDefaultsStandAndTheFirstWriteIsNumberZero) {
    playSession.noviceFlag = 0;
    EXPECT_FALSE(readScoreFile(rankingTables));
    EXPECT_EQ(scoreFileNumbers[0], 0);
    char firstName[RANKING_NAME_BYTES];
    std::memcpy(firstName, rankingTables.fullRun[0][0][0].name1P, sizeof firstName);
    // A second read draws on: other default names.
    EXPECT_FALSE(readScoreFile(rankingTables));
    int same = 0;
    for (int r = 0; r < RANKING_ROWS; ++r)
        same += std::strcmp(rankingTables.fullRun[0][0][r].name1P, firstName) == 0 ? 1 : 0;
    EXPECT_LT(same, RANKING_ROWS);

    rankingTables.fullRun[0][0][0].score = 0x0102030405060708ull;
    ASSERT_TRUE(writeScoreFile());
    const std::vector<unsigned char> bytes = readFile("arcadescore0000.dat");
    ASSERT_EQ(bytes.size(), SCORE_FILE_SIZE);
    EXPECT_EQ(score64At(bytes, 8), 0x0102030405060708ull);  // entry 0: score at 8, low byte first
    EXPECT_EQ(bytes[0], 1);                                  // position 1
    EXPECT_EQ(std::memcmp(&bytes[140], "---------------", 16), 0);
    // Block B starts at 49,920 with the stage-1 BOOST table of ship 0.
    EXPECT_EQ(score64At(bytes, 49920 + 8), 1000000u);
    EXPECT_EQ(score64At(bytes, 87360 + 8), 10000000u);  // block C
    EXPECT_EQ(bytes[96720 + 2 * 179], 1790 & 0xFF);     // block D: pace of ship 0, second 179
    EXPECT_EQ(bytes[96720 + 2 * 179 + 1], 1790 >> 8);
    // No temporary file stays behind.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.root() / "data")) files += entry.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST_F(ScoreFiles, TheNewestWholeFileIsTakenButNotItsPaceBlock) {
    playSession.noviceFlag = 0;
    writeFile("arcadescore0003.dat", markedImage(111));
    writeFile("arcadescore0012.dat", markedImage(222));
    EXPECT_TRUE(readScoreFile(rankingTables));
    EXPECT_EQ(rankingTables.fullRun[0][0][0].score, 222u);
    EXPECT_EQ(rankingTables.timeAttackPace[2][5], 50);  // defaults, not the file's 7
    EXPECT_EQ(scoreFileNumbers[0], 12);
    ASSERT_TRUE(writeScoreFile());
    EXPECT_EQ(readFile("arcadescore0012.dat")[96720 + 2 * (180 * 2 + 5)], 50);  // written over, number kept
}

TEST_F(ScoreFiles, ShortLongAndDamagedFilesLeaveTheDefaultsAndStayOnDisk) {
    const auto sized = [](std::size_t n) {
        std::vector<unsigned char> b = markedImage(333);
        b.resize(n, 0);
        return b;
    };
    const auto damaged = [](std::size_t at, unsigned char value) {
        std::vector<unsigned char> b = markedImage(333);
        b[at] = value;
        return b;
    };
    constexpr std::size_t ENTRY = 312;
    const std::vector<std::vector<unsigned char>> bad = {
        sized(SCORE_FILE_SIZE - 1),            // 98,159 bytes
        sized(SCORE_FILE_SIZE + 1),            // one byte too many
        damaged(5 * ENTRY + 0, 9),             // position 9 in row 5
        damaged(ENTRY + 24, 7),                // progress code 7
        damaged(2 * ENTRY + 28, 2),            // boss flag 2
        damaged(3 * ENTRY + 32, 4),            // ship 4
        damaged(49920 + 36, 0xFF),             // ship2P 255 in block B
        damaged(87360 + 4 * ENTRY + 24, 0xE8), // progress 232 in block C
    };
    for (std::size_t k = 0; k < bad.size(); ++k) {
        SCOPED_TRACE(k);
        std::filesystem::remove_all(folder_.root() / "data");
        writeFile("arcadescore0004.dat", bad[k]);
        playSession.noviceFlag = 0;
        EXPECT_FALSE(readScoreFile(rankingTables));
        EXPECT_EQ(rankingTables.fullRun[0][0][0].score, 10000000u);
        EXPECT_EQ(scoreFileNumbers[0], 5);
        ASSERT_TRUE(writeScoreFile());
        EXPECT_EQ(readFile("arcadescore0004.dat"), bad[k]);  // left as it was
        EXPECT_EQ(readFile("arcadescore0005.dat").size(), SCORE_FILE_SIZE);
    }
    // Names must end inside their fields.
    std::vector<unsigned char> noNul = markedImage(333);
    std::memset(&noNul[40], 'A', 32);
    RankingTables t{};
    EXPECT_FALSE(installScoreFileImage(noNul.data(), noNul.size(), t));
    noNul[40 + 31] = 0;
    EXPECT_TRUE(installScoreFileImage(noNul.data(), noNul.size(), t));
}

TEST_F(ScoreFiles, EveryProgressCodeARunCanRegisterIsTaken) {
    // 6: a run registered while the extra boss's stage runs without its word.
    constexpr std::size_t ENTRY = 312;
    for (const std::int32_t code : {0, 1, 5, 6, 99, 999, 6001, 6002}) {
        SCOPED_TRACE(code);
        std::vector<unsigned char> b = markedImage(444);
        std::memcpy(&b[3 * ENTRY + 24], &code, sizeof code);
        RankingTables t{};
        ASSERT_TRUE(installScoreFileImage(b.data(), b.size(), t));
        EXPECT_EQ(t.fullRun[0][0][3].progressCode, code);
        EXPECT_EQ(t.fullRun[0][0][0].score, 444u);
    }
}

TEST_F(ScoreFiles, EachStemKeepsItsOwnNumber) {
    // A damaged NOVICE file at 7 and a good ARCADE file at 2: reading both
    // rule sets, then saving each, never writes over another stem's number.
    writeFile("novicescore0007.dat", std::vector<unsigned char>(100, 1));
    writeFile("arcadescore0002.dat", markedImage(444));
    playSession.noviceFlag = 1;
    EXPECT_FALSE(readScoreFile(rankingTables));
    playSession.noviceFlag = 0;
    EXPECT_TRUE(readScoreFile(rankingTables));
    EXPECT_EQ(scoreFileNumbers[0], 2);
    EXPECT_EQ(scoreFileNumbers[1], 8);
    ASSERT_TRUE(writeScoreFile());
    playSession.noviceFlag = 1;
    ASSERT_TRUE(writeScoreFile());
    EXPECT_TRUE(std::filesystem::exists(dataFile("arcadescore0002.dat")));
    EXPECT_FALSE(std::filesystem::exists(dataFile("arcadescore0008.dat")));
    EXPECT_EQ(readFile("novicescore0008.dat").size(), SCORE_FILE_SIZE);
    EXPECT_EQ(readFile("novicescore0007.dat").size(), 100u);
}

TEST_F(ScoreFiles, AWriteThatCannotLandLeavesTheNumberAndReportsFailure) {
    playSession.noviceFlag = 0;
    scoreFileNumbers[0] = 0;
    // Folders where the files would go: every one of the eight tries fails.
    for (int n = 0; n < 8; ++n) std::filesystem::create_directories(dataFile(("arcadescore000" + std::to_string(n) + ".dat").c_str()));
    forgetFolderContents();
    EXPECT_FALSE(writeScoreFile());
    EXPECT_EQ(scoreFileNumbers[0], 0);
}

// The numbers run to 9998 (four digits; 9999 is never read): a registration
// at the top rewrites 9998 in place or saves nothing, and never writes a
// number that the next read would pass over.
TEST_F(ScoreFiles, AtTheTopNumberTheScoreFileIsRewrittenInPlaceOrNotAtAll) {
    std::vector<unsigned char> cut = markedImage(555);
    cut.resize(100);
    struct File {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    struct Case {
        const char* what;
        std::vector<File> files;
        bool read;
        std::uint64_t topScore;  // the first full-run row after the read
        int number;
        const char* written;  // nullptr: the write fails
        int filesAfter;
    };
    const Case cases[] = {
        {"a whole 9998", {{"arcadescore9998.dat", markedImage(222)}}, true, 222, 9998, "arcadescore9998.dat", 1},
        {"a short 9998", {{"arcadescore9998.dat", cut}}, false, 10000000u, 9999, nullptr, 1},
        {"a short 9997", {{"arcadescore9997.dat", cut}}, false, 10000000u, 9998, "arcadescore9998.dat", 2},
        {"9999 and 10000 beside a whole 9997",
         {{"arcadescore9997.dat", markedImage(111)},
          {"arcadescore9999.dat", markedImage(333)},
          {"arcadescore10000.dat", markedImage(444)}},
         true,
         111,
         9997,
         "arcadescore9997.dat",
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder_.root() / "data");
        for (const File& f : c.files) writeFile(f.name, f.bytes);
        playSession.noviceFlag = 0;
        EXPECT_EQ(readScoreFile(rankingTables), c.read);
        EXPECT_EQ(rankingTables.fullRun[0][0][0].score, c.topScore);
        EXPECT_EQ(scoreFileNumbers[0], c.number);

        rankingTables.fullRun[0][0][0].score = 777;
        EXPECT_EQ(writeScoreFile(), c.written != nullptr);
        if (c.written != nullptr) {
            const std::vector<unsigned char> bytes = readFile(c.written);
            ASSERT_EQ(bytes.size(), SCORE_FILE_SIZE);
            EXPECT_EQ(score64At(bytes, 8), 777u);
        }
        for (const File& f : c.files) {
            if (c.written != nullptr && std::strcmp(f.name, c.written) == 0) continue;
            EXPECT_EQ(readFile(f.name), f.bytes) << f.name << " is kept as it was";
        }
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.root() / "data"))
            files += entry.is_regular_file();
        EXPECT_EQ(files, c.filesAfter) << "no other number is written";
    }
}

}  // namespace
