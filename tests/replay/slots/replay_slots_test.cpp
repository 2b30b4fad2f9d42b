// The demonstration's slot file: which slot a mode and ship play, which slots
// the reader accepts, and files of the wrong size or none at all.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/files/folded_paths.hpp"
#include "player/joining/joining.hpp"
#include "replay/replay.hpp"
#include "support/game_folder_fixture.hpp"

namespace {

// Writes slot files of chosen size and content into a temporary game folder, lets the game read
// them into the global replaySlots, and checks the used flags and stream bytes. The array is
// zeroed before and after each test because it outlives the fixture. Every change on disk is
// followed by forgetFolderContents before the next read, so the reader sees the new state of the
// folder.
class ReplaySlotFile : public ::testing::Test {
protected:
    void SetUp() override { std::memset(replaySlots, 0, sizeof replaySlots); }
    void TearDown() override { std::memset(replaySlots, 0, sizeof replaySlots); }

    // Every slot used, version 102, its stream bytes = slot number; `version`
    // for the slots given.
    static std::vector<unsigned char> slotFile(std::size_t size, int oddSlot = -1, int oddVersion = 102) {
        std::vector<unsigned char> b(size, 0);
        for (int s = 0; s < REPLAY_SLOT_COUNT; ++s) {
            const std::size_t at = static_cast<std::size_t>(s) * REPLAY_SLOT_SIZE;
            // A slot that does not fit whole stays zero. A file of REPLAY_SLOT_SIZE fills slot 0
            // alone, and size 0 leaves the loop before the empty vector is indexed.
            if (at + REPLAY_SLOT_SIZE > size) break;
            b[at] = 1;
            // Slot number plus one keeps the fill away from 0, the value demoStreamByte gives for
            // a bad index: slot 4 reads as 5, slot 10 as 11.
            std::memset(&b[at + 1], s + 1, REPLAY_SLOT_FRAMES);
            const int v = s == oddSlot ? oddVersion : 102;
            // Stored low byte first: 102 becomes 102, 0, 0, 0.
            for (int i = 0; i < 4; ++i) b[at + REPLAY_SLOT_VERSION_OFFSET + i] = static_cast<unsigned char>(v >> (8 * i));
        }
        return b;
    }
    void writeSlotFile(const std::vector<unsigned char>& b) {
        std::filesystem::create_directories(folder_.root() / "Sh" / "sysReplay");
        std::ofstream out(folder_.root() / "Sh" / "sysReplay" / "replay.dat", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
        // Closed before the folder is forgotten, so all the bytes have reached the file when it is
        // next read.
        out.close();
        forgetFolderContents();  // written behind the game's back
    }

    TemporaryGameFolder folder_{"vantacore-replay-slots-"};
};

TEST_F(ReplaySlotFile, ModeAndTargetShipChooseTheSlot) {
    struct Case {
        int mode, ship, slot;
    };
    // Three modes take a base slot plus the ship, with bases 3, 7 and 11, so BOOST with ship 3
    // gives 7 + 3 = 10. TIME_ATTACK gives 15 for either ship tried.
    for (const Case c : {Case{GAME_MODE_ORIGINAL, 0, 3}, Case{GAME_MODE_ORIGINAL, 1, 4}, Case{GAME_MODE_ORIGINAL, 3, 6},
                         Case{GAME_MODE_BOOST, 0, 7}, Case{GAME_MODE_BOOST, 3, 10}, Case{GAME_MODE_UNLIMITED, 0, 11},
                         Case{GAME_MODE_UNLIMITED, 3, 14}, Case{GAME_MODE_TIME_ATTACK, 0, 15},
                         Case{GAME_MODE_TIME_ATTACK, 3, 15}})
        EXPECT_EQ(demoSlotForMode(c.mode, c.ship), c.slot) << "mode " << c.mode << " ship " << c.ship;
}

TEST_F(ReplaySlotFile, OtherVersionsLoseTheirUsedFlagButKeepTheirStream) {
    writeSlotFile(slotFile(REPLAY_SLOT_FILE_SIZE, 10, 103));
    readReplaySlotFile();
    for (int s = 0; s < REPLAY_SLOT_COUNT; ++s) EXPECT_EQ(isReplaySlotUsed(s), s != 10) << "slot " << s;
    EXPECT_EQ(demoStreamByte(10, 1), 11);  // still played when chosen
    EXPECT_EQ(demoStreamByte(4, 0), 5);    // frame f reads offset f + 1
    EXPECT_EQ(demoStreamByte(4, REPLAY_SLOT_FRAMES - 1), 5);
    EXPECT_EQ(demoStreamByte(4, REPLAY_SLOT_FRAMES), 0);  // offset 324,001: the first reserved byte
    // Frame -1 would land on offset 0, the used flag, which is 1 here; getting 0 shows that the
    // index was refused.
    for (const int bad : {-1, REPLAY_SLOT_FRAMES + 1}) EXPECT_EQ(demoStreamByte(4, bad), 0) << bad;
    for (const int bad : {-1, REPLAY_SLOT_COUNT}) EXPECT_EQ(demoStreamByte(bad, 5), 0) << bad;
    EXPECT_FALSE(isReplaySlotUsed(-1));
    EXPECT_FALSE(isReplaySlotUsed(REPLAY_SLOT_COUNT));
}

TEST_F(ReplaySlotFile, MissingOrWrongSizedFilesLeaveEverySlotUnused) {
    // A good file first, so the flags are set and the wrong-sized reads have something to clear.
    writeSlotFile(slotFile(REPLAY_SLOT_FILE_SIZE));
    readReplaySlotFile();
    ASSERT_TRUE(isReplaySlotUsed(3));
    for (const std::size_t size : {REPLAY_SLOT_FILE_SIZE - 1, REPLAY_SLOT_FILE_SIZE + 1, REPLAY_SLOT_SIZE, std::size_t{0}}) {
        writeSlotFile(slotFile(size));
        // A good read would have put 8 here, slot 7 plus one, and a full wipe would leave 0.
        // Finding 0x33 afterwards rules out both.
        replaySlots[7][2] = 0x33;
        readReplaySlotFile();
        for (int s = 0; s < REPLAY_SLOT_COUNT; ++s) EXPECT_FALSE(isReplaySlotUsed(s)) << size << " slot " << s;
        EXPECT_EQ(replaySlots[7][2], 0x33) << size;  // the rest of the memory as it was
    }
    std::filesystem::remove(folder_.root() / "Sh" / "sysReplay" / "replay.dat");
    forgetFolderContents();
    // The passes above cleared the flags, so one is set by hand to show that a missing file clears
    // it too.
    replaySlots[5][0] = 1;
    readReplaySlotFile();
    EXPECT_FALSE(isReplaySlotUsed(5));
}

}  // namespace
