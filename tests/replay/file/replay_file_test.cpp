// The replay file: the header's bytes, the whole file written and read back,
// and the files the readers must refuse without touching the game.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/world/world.hpp"
#include "platform/backend.hpp"
#include "platform/files/folded_paths.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "replay/replay.hpp"
#include "support/game_folder_fixture.hpp"

namespace {

// Reads four bytes with the lowest first, so 6A 29 00 00 gives 0x296A = 10602. The casts come
// before the shifts, which keeps a top byte of 0x80 or more out of the sign bit of an int. All
// four bytes must lie inside the vector.
std::uint32_t le32(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// Returns the whole file, or an empty vector if it cannot be opened.
std::vector<unsigned char> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closed before the game is told to forget its folder listing, so that its next look finds the
    // complete file.
    out.close();
    forgetFolderContents();  // written behind the game's back
}

// A minimal header that passes the check. The version word is version x 100 + mode, so 10601 is
// version 106 in mode 1. A ship of -1 means that this player did not take part. The zeroed rest
// also ends both names with a NUL.
ReplayHeader soundHeader() {
    ReplayHeader h{};
    h.valid = 1;
    h.versionWord = 10601;
    h.ship1P = 0;
    h.ship2P = -1;
    std::strcpy(h.name1P, "AAA");
    return h;
}

class ReplayFile : public ::testing::Test {
protected:
    // Copies every global that the tests overwrite, then switches to a backend with a fixed clock,
    // so that the date words of a built header are known.
    void SetUp() override {
        keptState_ = replayState;
        keptSession_ = replaySession;
        keptPlay_ = playSession;
        keptResult_ = runningResult;
        keptTypes_[0] = world.ship1.shipType;
        keptTypes_[1] = world.ship2.shipType;
        std::memcpy(keptHeaders_, replayHeaders, sizeof replayHeaders);
        // The event arrays are kept as one flat block covering both players; TearDown copies the
        // same number of bytes back.
        keptFrames_.assign(&replayEventFrames[0][0], &replayEventFrames[0][0] + 2 * REPLAY_EVENTS_PER_PLAYER);
        keptButtons_.assign(&replayEventButtons[0][0], &replayEventButtons[0][0] + 2 * REPLAY_EVENTS_PER_PLAYER);
        HeadlessOptions options;
        options.localDateTime = {2026, 12, 17, 13, 4, 59};
        useHeadlessBackend(options);
    }
    void TearDown() override {
        useWindowBackend();
        replayState = keptState_;
        replaySession = keptSession_;
        playSession = keptPlay_;
        runningResult = keptResult_;
        world.ship1.shipType = keptTypes_[0];
        world.ship2.shipType = keptTypes_[1];
        std::memcpy(replayHeaders, keptHeaders_, sizeof replayHeaders);
        std::memcpy(replayEventFrames, keptFrames_.data(), sizeof replayEventFrames);
        std::memcpy(replayEventButtons, keptButtons_.data(), sizeof replayEventButtons);
    }

    // A recording with a few events for each player.
    void recordSomeEvents() {
        // Cleared first, since the records after the last event are expected to be zero in the
        // written file.
        std::memset(replayEventFrames, 0, sizeof replayEventFrames);
        std::memset(replayEventButtons, 0, sizeof replayEventButtons);
        // The first player has two events on the same frame. The second ends on 900, which needs
        // more than one byte and so shows the byte order.
        const std::uint32_t frames[2][3] = {{10, 20, 20}, {5, 6, 900}};
        const std::uint8_t buttons[2][3] = {{6, 6, 0}, {9, 9, 3}};
        for (int p = 0; p < 2; ++p)
            for (int i = 0; i < 3; ++i) {
                replayEventFrames[p][i] = frames[p][i];
                replayEventButtons[p][i] = buttons[p][i];
            }
    }

    // A whole file of this header with the events above.
    std::vector<unsigned char> fileImage(const ReplayHeader& h) {
        recordSomeEvents();
        std::vector<unsigned char> image(REPLAY_FILE_SIZE);
        encodeReplayFile(h, image.data());
        return image;
    }

    // As a member it exists before SetUp and is destroyed after TearDown, so the folder is there
    // for the whole test.
    TemporaryGameFolder folder_{"vantacore-replay-file-"};

private:
    ReplayState keptState_;
    ReplaySession keptSession_;
    PlaySession keptPlay_;
    PlayerScoreRecord keptResult_;
    ShipType keptTypes_[2];
    ReplayHeader keptHeaders_[REPLAY_HEADER_COUNT];
    std::vector<std::uint32_t> keptFrames_;
    std::vector<std::uint8_t> keptButtons_;
};

TEST_F(ReplayFile, BuiltHeaderLaysOutEveryFieldAtItsOffset) {
    playSession.noviceFlag = 1;
    ReplayHeader h{};
    std::memset(&h, 0xAB, sizeof h);  // the builder must not leave old bytes behind
    buildReplayHeader(REPLAY_VERSION, h, 1234567890123ull, "", "P2%NAME", GAME_MODE_UNLIMITED, -1, 4, 31, 3);
    std::vector<unsigned char> b(REPLAY_HEADER_SIZE);
    encodeReplayHeader(h, b.data());

    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(b[1], 1);
    for (int i = 2; i < 8; ++i) EXPECT_EQ(b[i], 0) << "reserved byte " << i;
    // The score takes 64 bits with the low word first; this value does not fit in the low word
    // alone.
    EXPECT_EQ(le32(b, 8) | static_cast<std::uint64_t>(le32(b, 12)) << 32, 1234567890123ull);
    EXPECT_EQ(b[16], 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(&b[32]), "P2%NAME");  // "%" stored unchanged
    // Version 106 x 100 + 2, the number of the UNLIMITED mode.
    EXPECT_EQ(le32(b, 48), 10602u);
    EXPECT_EQ(static_cast<std::int32_t>(le32(b, 52)), -1);  // only the second player played
    EXPECT_EQ(le32(b, 56), 4u);
    const std::uint32_t date[6] = {2026, 12, 17, 13, 4, 59};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(le32(b, 60 + 4 * i), date[i]) << "date word " << i;
    // Stage code and continues are 16-bit fields, unlike the 32-bit words before them.
    EXPECT_EQ(b[84] | b[85] << 8, 31);
    EXPECT_EQ(b[86] | b[87] << 8, 3);

    const ReplayHeader back = decodeReplayHeader(b.data());
    EXPECT_EQ(replayVersion(back), 106);
    EXPECT_EQ(replayGameMode(back), GAME_MODE_UNLIMITED);
    // Compares the raw bytes of the two structures, so a byte the builder left at 0xAB would show
    // even where no field check looks.
    EXPECT_EQ(std::memcmp(&back, &h, sizeof h), 0);
    EXPECT_TRUE(isSoundReplayHeader(back));
}

TEST_F(ReplayFile, StageCodesAndNameCuts) {
    struct Code {
        int progress;
        bool boss;
        int code;
    };
    // Normally the code is progress x 10, plus 1 in a boss fight: 3 gives 30 or 31. Progress 999
    // gives 99 with or without a boss, and 6001 and 6002 give 61 and 62.
    for (const Code c : {Code{3, false, 30}, Code{3, true, 31}, Code{999, false, 99}, Code{999, true, 99},
                         Code{6001, true, 61}, Code{6002, false, 62}, Code{1, false, 10}})
        EXPECT_EQ(replayStageCode(c.progress, c.boss), c.code) << c.progress << " boss " << c.boss;

    struct Name {
        const char* given;
        const char* stored;
    };
    // A name field holds 15 characters and the closing NUL. The 15-letter name fits whole, the one
    // of 31 letters is cut to its first 15, and a null pointer becomes an empty name. Percent
    // signs are plain characters here and must not be treated as a format.
    for (const Name n : {Name{"100%", "100%"}, Name{"%s%n%d", "%s%n%d"}, Name{"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO"},
                         Name{"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", "ABCDEFGHIJKLMNO"}, Name{nullptr, ""}}) {
        ReplayHeader h{};
        buildReplayHeader(REPLAY_VERSION, h, 0, n.given, n.given, GAME_MODE_BOOST, 0, 0, 10, 0);
        EXPECT_STREQ(h.name1P, n.stored);
        EXPECT_EQ(h.name1P[REPLAY_NAME_BYTES - 1], '\0');
        EXPECT_TRUE(isSoundReplayHeader(h));
    }
}

// The ships are those of the selection the run started with, not those
// flown at the end: both players came back through the fighter select on
// other ships, which a playback chooses again from the inputs.
TEST_F(ReplayFile, RunHeaderTakesSelectedShipsScoreAndProgressOfTheRun) {
    playSession.chosenShipTypes = {SHIP_TYPE_Z, SHIP_TYPE_II};
    // The ships flown now differ from the chosen ones for both players, so a header built from the
    // wrong source would fail.
    world.ship1.shipType = SHIP_TYPE_I;
    world.ship2.shipType = SHIP_TYPE_III;
    // With this flag the first player's TYPE-Z is written as 4, the highest ship number a sound
    // header may hold.
    playSession.typeZPrimeSelected = 1;
    playSession.gameMode = GAME_MODE_ORIGINAL;
    playSession.continueCount = 2;
    // Low word first, high word in units of 100,000,000: 42 x 100,000,000 + 12,345,678 =
    // 4,212,345,678.
    runningResult.score = TwoWordScore{12345678, 42};
    runningResult.progressCode = 4;
    runningResult.endedInBossFight = 1;
    struct Case {
        int playerLineup;
        int ship1, ship2;
    };
    // Lineup 0 is the first player alone, 1 the second alone and 2 both. A player outside the
    // lineup gets -1 even though a ship is chosen for both.
    for (const Case c : {Case{0, 4, -1}, Case{1, -1, 1}, Case{2, 4, 1}}) {
        playSession.playerLineup = c.playerLineup;
        ReplayHeader h{};
        buildRunReplayHeader(h, "ONE", "TWO");
        EXPECT_EQ(h.ship1P, c.ship1) << c.playerLineup;
        EXPECT_EQ(h.ship2P, c.ship2) << c.playerLineup;
        EXPECT_EQ(h.score, 4212345678ull);
        EXPECT_EQ(h.stageCode, 41);
        EXPECT_EQ(h.continues, 2);
        EXPECT_EQ(h.versionWord, 10601);
    }
}

TEST_F(ReplayFile, UnsoundHeadersAreRefused) {
    struct Case {
        const char* what;
        void (*spoil)(ReplayHeader&);
        bool sound;
    };
    // Each function spoils a fresh copy of the sound header, so a refusal comes from that one
    // change. The second player is absent there, which is why taking out the first leaves nobody.
    // Version word 1 reads as version 0 in mode 1 and is accepted.
    const Case cases[] = {
        {"as written", [](ReplayHeader&) {}, true},
        {"a build up to 1.02, mode 1", [](ReplayHeader& h) { h.versionWord = 1; }, true},
        {"version 1.03, mode 1", [](ReplayHeader& h) { h.versionWord = 10301; }, true},
        {"empty entry", [](ReplayHeader& h) { h.valid = 0; }, false},
        {"valid 2", [](ReplayHeader& h) { h.valid = 2; }, false},
        {"novice 2", [](ReplayHeader& h) { h.novice = 2; }, false},
        {"mode 4", [](ReplayHeader& h) { h.versionWord = 10604; }, false},
        {"negative version word", [](ReplayHeader& h) { h.versionWord = -10601; }, false},
        {"ship 5", [](ReplayHeader& h) { h.ship1P = 5; }, false},
        {"ship -2", [](ReplayHeader& h) { h.ship2P = -2; }, false},
        {"nobody played", [](ReplayHeader& h) { h.ship1P = -1; }, false},
        {"first name without its NUL", [](ReplayHeader& h) { std::memset(h.name1P, 'A', sizeof h.name1P); }, false},
        {"second name without its NUL", [](ReplayHeader& h) { std::memset(h.name2P, 'B', sizeof h.name2P); }, false},
    };
    for (const Case& c : cases) {
        ReplayHeader h = soundHeader();
        c.spoil(h);
        EXPECT_EQ(isSoundReplayHeader(h), c.sound) << c.what;
    }
}

TEST_F(ReplayFile, WrittenReplayLoadsBackWithItsEventsAndZeroRecordsAfterThem) {
    playSession.playerLineup = 2;
    playSession.gameMode = GAME_MODE_BOOST;
    recordSomeEvents();
    ASSERT_TRUE(writeUserReplay(7, "FIRST", "SECOND"));
    const std::vector<unsigned char> b = readBytes(folder_.root() / "replay" / "007.replay");
    // Behind the 88 header bytes each player has 32768 records of 5 bytes, 4 for the frame and 1
    // for the button. The third event of the first player starts at 88 + 10 = 98, and the second
    // player's block at 88 + 163840 = 163928.
    ASSERT_EQ(b.size(), REPLAY_FILE_SIZE);
    // First player's third event, then a zero record; second player's block.
    EXPECT_EQ(le32(b, 88 + 2 * 5), 20u);
    EXPECT_EQ(b[88 + 2 * 5 + 4], 0);
    for (std::size_t i = 88 + 3 * 5; i < 88 + 32768 * 5; ++i) ASSERT_EQ(b[i], 0) << "byte " << i;
    EXPECT_EQ(le32(b, 88 + 32768 * 5 + 2 * 5), 900u);
    EXPECT_EQ(b[88 + 32768 * 5 + 2 * 5 + 4], 3);

    // Spoils the events in memory, so that what is checked after loading can only come from the
    // file. The zero at [1][3] shows that the empty records are loaded too.
    std::memset(replayEventFrames, 0xFF, sizeof replayEventFrames);
    replaySession.replayMode = REPLAY_NONE;
    // Frame and cursors are set to other values on purpose: loading has to rewind them, or
    // playback would begin in the middle.
    replayState.replayFrame = 77;
    replayState.replayEventCursor = {5, 5};
    ASSERT_TRUE(loadReplayFile(7, false));
    EXPECT_EQ(replaySession.replayMode, REPLAY_PLAYBACK);
    EXPECT_EQ(replaySession.replayFromSuperPlayList, 0);
    EXPECT_EQ(replayState.replayEventsActive, 1);
    EXPECT_EQ(replayState.replayFrame, 0);
    EXPECT_EQ(replayState.replayEventCursor, (IntPair{0, 0}));
    EXPECT_EQ(replayEventFrames[1][2], 900u);
    EXPECT_EQ(replayEventFrames[1][3], 0u);
    // Slot numbers start at 1 and the header list at 0, so slot 7 fills entry 6.
    EXPECT_STREQ(replayHeaders[6].name2P, "SECOND");
    // BOOST is mode 0, so the word is 106 x 100.
    EXPECT_EQ(replayHeaders[6].versionWord, 10600);

    ReplayHeader listed{};
    EXPECT_EQ(readUserReplayHeader("007", listed), REPLAY_READ_OK);
    EXPECT_STREQ(listed.name1P, "FIRST");
}

TEST_F(ReplayFile, DamagedOrMissingFilesAreRefusedAndChangeNothing) {
    const std::vector<unsigned char> good = fileImage(soundHeader());
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;  // empty: no file
        ReplayReadResult listed;
    };
    std::vector<unsigned char> badButton = good;
    // The button byte of the second player's first record. Listing reads the header and accepts
    // the file; loading checks the events as well and refuses it.
    badButton[88 + 32768 * 5 + 4] = 16;
    std::vector<unsigned char> badHeader = good;
    // Replaces the low byte of the version word: 10601 is 0x2969 and becomes 0x2963 = 10595, whose
    // mode part, 95, is out of range.
    badHeader[48] = 99;  // mode 99
    const Case cases[] = {
        {"missing", {}, REPLAY_READ_MISSING},
        {"one byte short", std::vector<unsigned char>(good.begin(), good.end() - 1), REPLAY_READ_DAMAGED},
        {"one byte long", [&] { auto b = good; b.push_back(0); return b; }(), REPLAY_READ_DAMAGED},
        {"header only", std::vector<unsigned char>(good.begin(), good.begin() + 88), REPLAY_READ_DAMAGED},
        {"a button index past the state", badButton, REPLAY_READ_OK},
        {"an unsound header", badHeader, REPLAY_READ_DAMAGED},
    };
    const std::filesystem::path path = folder_.root() / "replay" / "012.replay";
    for (const Case& c : cases) {
        // Takes away the file of the previous case, so that the row without bytes really finds
        // nothing.
        std::filesystem::remove(path);
        forgetFolderContents();
        if (!c.bytes.empty()) writeBytes(path, c.bytes);
        ReplayHeader stale = soundHeader();  // what an earlier scan left
        EXPECT_EQ(readUserReplayHeader("012", stale), c.listed) << c.what;
        if (c.listed != REPLAY_READ_OK) {
            // A refused read must clear the entry, or the list would go on showing the replay an
            // earlier scan found there.
            EXPECT_EQ(stale.valid, 0) << c.what;
        }

        // A pattern no loaded event would leave, so a load that copies events before it has
        // finished checking would be noticed.
        std::memset(replayEventFrames, 0x5A, sizeof replayEventFrames);
        replayHeaders[11] = ReplayHeader{};
        replaySession.replayMode = REPLAY_NONE;
        replayState.replayEventsActive = 0;
        EXPECT_FALSE(loadReplayFile(12, false)) << c.what;
        EXPECT_EQ(replaySession.replayMode, REPLAY_NONE) << c.what;
        EXPECT_EQ(replayState.replayEventsActive, 0) << c.what;
        EXPECT_EQ(replayEventFrames[0][0], 0x5A5A5A5Au) << c.what;
        EXPECT_EQ(replayHeaders[11].valid, 0) << c.what;
    }
}

TEST_F(ReplayFile, SlotNumbersAndNamesOutsideTheFoldersAreRefused) {
    const std::vector<unsigned char> good = fileImage(soundHeader());
    writeBytes(folder_.root() / "replay" / "001.replay", good);
    writeBytes(folder_.root() / "Sh" / "sysReplay" / "016.replay", good);
    replaySession.replayMode = REPLAY_NONE;
    // User slots run from 1 to 50 and the super-play list from 1 to 16. A number outside is
    // refused both for reading and for writing, and the mode stays as it was.
    for (int n : {0, -1, 51, 1000}) EXPECT_FALSE(loadReplayFile(n, false)) << n;
    for (int n : {0, 17, 50}) EXPECT_FALSE(loadReplayFile(n, true)) << n;
    EXPECT_EQ(replaySession.replayMode, REPLAY_NONE);
    for (int n : {0, 51}) EXPECT_FALSE(writeUserReplay(n, "", "")) << n;
    // The refused writes must not have created a file under the number either.
    EXPECT_FALSE(std::filesystem::exists(folder_.root() / "replay" / "000.replay"));
    EXPECT_FALSE(std::filesystem::exists(folder_.root() / "replay" / "051.replay"));

    ReplayHeader h{};
    // The second name would lead to the file written above, so its refusal comes from the check of
    // the name and not from a failed search. Such names count as damaged, not as missing.
    for (const char* name : {"", "../replay/001", "sub/001", "..", "C:001"})
        EXPECT_EQ(readUserReplayHeader(name, h), REPLAY_READ_DAMAGED) << name;
    EXPECT_EQ(readUserReplayHeader("001", h), REPLAY_READ_OK);

    // The super-play folder is read through the file layer.
    EXPECT_EQ(readSuperPlayReplayHeader("016", h), REPLAY_READ_OK);
    EXPECT_EQ(readSuperPlayReplayHeader("015", h), REPLAY_READ_MISSING);
    // The same loader with the other folder: it marks the replay as coming from the super-play
    // list and fills entry 15 for slot 16.
    ASSERT_TRUE(loadReplayFile(16, true));
    EXPECT_EQ(replaySession.replayFromSuperPlayList, 1);
    EXPECT_EQ(replayHeaders[15].valid, 1);
}

// Two obstacles on disk: a folder that bears the replay's file name, then a plain file where the
// replay folder should be. The listing is forgotten after each change made outside the game's file
// layer.
TEST_F(ReplayFile, FailedWriteReportsFalse) {
    recordSomeEvents();
    std::filesystem::create_directories(folder_.root() / "replay" / "003.replay");  // a folder in the way
    forgetFolderContents();
    EXPECT_FALSE(writeUserReplay(3, "", ""));
    std::filesystem::remove_all(folder_.root() / "replay");
    forgetFolderContents();
    writeBytes(folder_.root() / "replay", {1, 2, 3});  // "replay" is a file, not a folder
    EXPECT_FALSE(writeUserReplay(3, "", ""));
    // The file in the way must still hold its three bytes after the failed write.
    EXPECT_EQ(readBytes(folder_.root() / "replay").size(), 3u);
}

}  // namespace
