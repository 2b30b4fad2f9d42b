// The save-replay screen: a save into an empty folder (the folder, the
// file's bytes, the list row), the overwrite question and its NO, the
// leave question, two saves of one run, who owns the screen, and a save
// that cannot be written.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "support/name_entry_fixture.hpp"

namespace {

using namespace afterplay;

// Drives the save-replay screen with simulated button input and checks both the screen's state and
// the bytes left on disk. Setup puts one known replay event and one finished run in place of the
// global event arrays; teardown copies the old contents back. Tests open the screen, then follow
// onUpdate as it moves between saveReplay, where a question is open, and updateSaveReplayList,
// where the list has control. A test that opens the screen more than once clears the pools in
// between, so that movers from an earlier pass are not counted or found again.
class SaveScreen : public AfterPlayTest {
protected:
    void SetUp() override {
        AfterPlayTest::SetUp();
        // Starting at the first element and running over both players' rows copies the
        // two-dimensional array as one flat block. The copy has to come before the memset, and its
        // length has to match the whole array because teardown copies sizeof bytes back out of it.
        frames_.assign(&replayEventFrames[0][0], &replayEventFrames[0][0] + 2 * REPLAY_EVENTS_PER_PLAYER);
        buttons_.assign(&replayEventButtons[0][0], &replayEventButtons[0][0] + 2 * REPLAY_EVENTS_PER_PLAYER);
        std::memset(replayEventFrames, 0, sizeof replayEventFrames);
        std::memset(replayEventButtons, 0, sizeof replayEventButtons);
        // The single event sits at the start of player 1's row, so its two values must turn up
        // right behind the header of a saved file.
        replayEventFrames[0][0] = 5;
        replayEventButtons[0][0] = 3;
        // Score 123456 and player index 0 come back in the header checks: ship1P is 1 for this
        // ship and ship2P is -1 because the second player has no run.
        oneFinishedRun(0, GAME_MODE_UNLIMITED, SHIP_TYPE_II, 123456, 100);
        std::strcpy(lastEntryNames[0], "SAVER");
        lastEntryNames[1][0] = '\0';
    }
    void TearDown() override {
        // Restored ahead of the base teardown, in the reverse order of setup.
        std::memcpy(replayEventFrames, frames_.data(), sizeof replayEventFrames);
        std::memcpy(replayEventButtons, buttons_.data(), sizeof replayEventButtons);
        AfterPlayTest::TearDown();
    }
    // Runs frames until the list is up, so callers can tap at once. The result can be null if no
    // screen came up, which is why tests assert on it before following the pointer.
    CMover* openScreen(int followUp = 0) {
        spawnSaveReplayScreen(followUp);
        untilSaveList();
        return saveScreen();
    }
    static int liveFades() {
        int n = 0;
        // The comparison adds 1 for a live record and 0 for the rest.
        for (CMover& r : world.fadePool) n += r.state == MOVER_LIVE;
        return n;
    }

    std::vector<std::uint32_t> frames_;
    std::vector<std::uint8_t> buttons_;
};

TEST_F(SaveScreen, SavingIntoSlotOneCreatesTheFolderAndTheFile) {
    CMover* s = openScreen();
    ASSERT_NE(s, nullptr);
    // Opening the screen alone must not create the folder.
    EXPECT_FALSE(std::filesystem::exists(folder_.root() / "replay"));
    tap(0, DECIDE);
    EXPECT_EQ(s->onUpdate, saveReplay);
    EXPECT_EQ(menuSubState(s), SAVE_CONFIRM_EMPTY_SLOT);
    tap(0, DECIDE);  // YES
    EXPECT_EQ(s->onUpdate, updateSaveReplayList);
    const std::vector<unsigned char> file = fileBytes("replay/001.replay");
    // An assertion rather than an expectation, because the header decoding and the indexing below
    // read straight from this buffer.
    ASSERT_EQ(file.size(), REPLAY_FILE_SIZE);
    const ReplayHeader h = decodeReplayHeader(file.data());
    EXPECT_EQ(h.valid, 1);
    // The mode rides in the low two decimal digits: a version of 2 with a mode of 1 would give
    // 201.
    EXPECT_EQ(h.versionWord, REPLAY_VERSION * 100 + GAME_MODE_UNLIMITED);
    EXPECT_EQ(h.score, 123456u);
    EXPECT_STREQ(h.name1P, "SAVER");
    EXPECT_EQ(h.ship1P, 1);
    EXPECT_EQ(h.ship2P, -1);
    // The first event of the first player: frame 5, button 3.
    EXPECT_EQ(file[REPLAY_HEADER_SIZE], 5);
    EXPECT_EQ(file[REPLAY_HEADER_SIZE + 4], 3);
    // The row shows the run now.
    EXPECT_EQ(replayHeaders[0].valid, 1);
}

TEST_F(SaveScreen, AUsedSlotAsksFirstAndNoWritesNothing) {
    CMover* s = openScreen();
    tap(0, DECIDE);
    tap(0, DECIDE);
    const std::vector<unsigned char> first = fileBytes("replay/001.replay");
    // The run now differs from the file. If NO wrote anything, the bytes compared below would
    // change, whereas an unchanged score could hide a second write.
    runningResult.score = {999, 0};
    tap(0, DECIDE);
    EXPECT_EQ(menuSubState(s), SAVE_CONFIRM_OVERWRITE);
    EXPECT_EQ(chooseMenuMessage(s).block, MESSAGE_OVERWRITE_REPLAY);
    tap(0, INPUT_DOWN);  // NO
    // While a question is open, vx is its cursor: 0 is YES and 1 is NO. It must be back at 0
    // afterwards, or the next question would start on NO.
    EXPECT_EQ(s->vx, 1);
    tap(0, DECIDE);
    EXPECT_EQ(s->onUpdate, updateSaveReplayList);
    EXPECT_EQ(s->vx, 0);
    EXPECT_EQ(fileBytes("replay/001.replay"), first);
    // YES replaces it; the second slot takes the same run, and the two files
    // differ only in the date.
    tap(0, DECIDE);
    // The cursor is on YES again, so this second press confirms and score 999 replaces 123456.
    tap(0, DECIDE);
    EXPECT_EQ(decodeReplayHeader(fileBytes("replay/001.replay").data()).score, 999u);
    tap(0, INPUT_DOWN);
    tap(0, DECIDE);
    tap(0, DECIDE);
    const std::vector<unsigned char> a = fileBytes("replay/001.replay");
    const std::vector<unsigned char> b = fileBytes("replay/002.replay");
    ASSERT_EQ(b.size(), REPLAY_FILE_SIZE);
    for (std::size_t i = 0; i < REPLAY_FILE_SIZE; ++i) {
        // Bytes 60 to 83 hold the time of saving, which may differ between two saves of the same
        // run.
        if (i >= 60 && i < 84) continue;  // the date
        EXPECT_EQ(a[i], b[i]) << i;
    }
}

TEST_F(SaveScreen, CancelAsksToLeaveAndYesFadesByTheFollowUp) {
    for (const int followUp : {0, 1}) {
        // Without this the fade from the first pass would still be live, and the second pass would
        // count 2 instead of 1.
        clearAllPools(world, false);
        CMover* s = openScreen(followUp);
        ASSERT_NE(s, nullptr);
        tap(0, CANCEL);
        EXPECT_EQ(s->onUpdate, saveReplay);
        EXPECT_EQ(menuSubState(s), SAVE_CONFIRM_LEAVE);
        EXPECT_EQ(chooseMenuMessage(s).block, MESSAGE_EXIT_REPLAY_SAVE);
        tap(0, CANCEL);  // back to the list
        EXPECT_EQ(s->onUpdate, updateSaveReplayList);
        EXPECT_EQ(liveFades(), 0);
        tap(0, CANCEL);
        frame(DECIDE);
        EXPECT_TRUE(isMenuBusy(s));
        ASSERT_EQ(liveFades(), 1);
        for (CMover& r : world.fadePool) {
            if (r.state != MOVER_LIVE) continue;
            EXPECT_EQ(r.pattern, followUp == 1 ? FADE_TO_GAME_OVER : FADE_TO_TITLE);
        }
        frame();
        // The empty frame before this separates the two presses, so DECIDE arrives as a new press
        // and must still not start a second fade.
        frame(DECIDE);  // frozen: nothing more
        EXPECT_EQ(liveFades(), 1);
    }
}

TEST_F(SaveScreen, TheOwnerIsThePlayerOverOrElseThePlayerWhoPlayed) {
    // The table also fixes the ties: with both players over the owner is index 1, but with both
    // still playing it is index 0.
    const struct {
        int first, second, owner;
    } cases[] = {
        {JOIN_GAME_OVER, 1, 0},
        {1, JOIN_GAME_OVER, 1},
        {JOIN_GAME_OVER, JOIN_GAME_OVER, 1},
        {JOIN_PLAYING, 1, 0},  // nobody over, after an all clear
        {1, JOIN_PLAYING, 1},
        {JOIN_PLAYING, JOIN_PLAYING, 0},
    };
    for (const auto& c : cases) {
        playSession.joinStates[0] = c.first;
        playSession.joinStates[1] = c.second;
        EXPECT_EQ(saveReplayOwner(), c.owner) << c.first << ' ' << c.second;
    }
    // Set before opening, so that the screen comes up owned by the second player; the stick of
    // player index 0 must then leave the cursor alone.
    playSession.joinStates[0] = 1;
    playSession.joinStates[1] = JOIN_PLAYING;
    CMover* s = openScreen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(menuOwnerPlayer(s), 1);
    tap(0, INPUT_DOWN);
    EXPECT_EQ(menuCursor(s), 0);
    tap(1, INPUT_DOWN);
    EXPECT_EQ(menuCursor(s), 1);
}

// A save that cannot land: the screen goes back to the list without the
// saved sparks and sound, the row keeps what it showed, and what was on disk
// before stays byte for byte (no cut file in place of a good one, no
// temporary left beside it).
TEST_F(SaveScreen, AFailedWriteReportsNoSuccessAndKeepsWhatWasSaved) {
    namespace fs = std::filesystem;
    const fs::path folder = folder_.root() / "replay";
    const fs::path file = folder / "001.replay";
    struct Case {
        const char* what;
        bool savedBefore;  // a good run in slot 1 first
        // A plain function pointer accepts lambdas without captures, so the two paths are handed
        // over as arguments.
        void (*block)(const fs::path& folder, const fs::path& file);
    };
    const Case cases[] = {
        {"the replay folder is a file", false,
         [](const fs::path& f, const fs::path&) { std::ofstream(f, std::ios::binary) << "not a folder"; }},
        {"a read-only replay folder", true,
         [](const fs::path& f, const fs::path&) { fs::permissions(f, fs::perms::owner_read | fs::perms::owner_exec); }},
        {"a read-only replay file", true,
         [](const fs::path&, const fs::path& r) { fs::permissions(r, fs::perms::owner_read); }},
    };
    // Gives the permissions back so that the folder can be removed. The error_code overloads keep
    // it from throwing, and in the first case the folder path is a regular file, so the folder
    // branch is skipped.
    const auto unblock = [&] {
        std::error_code ignored;
        if (fs::is_directory(folder, ignored)) fs::permissions(folder, fs::perms::owner_all, ignored);
        if (fs::exists(file, ignored)) fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, ignored);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearAllPools(world, false);
        // The previous pass left 999 here; the good run has to carry a different score from the
        // one whose save fails.
        runningResult.score = {123456, 0};
        if (c.savedBefore) {
            CMover* first = openScreen();
            ASSERT_NE(first, nullptr);
            tap(0, DECIDE);
            tap(0, DECIDE);
            ASSERT_EQ(fileBytes("replay/001.replay").size(), REPLAY_FILE_SIZE);
            clearAllPools(world, false);
        }
        c.block(folder, file);
        // The obstacle was set up outside the game, so what it remembers of the folder must be
        // dropped before the screen reads it.
        forgetFolderContents();
        // In the first case the path "replay" is itself the file to be preserved. Requiring some
        // bytes keeps the later comparison from passing on two empty reads.
        const std::vector<unsigned char> before = fileBytes(c.savedBefore ? "replay/001.replay" : "replay");
        ASSERT_FALSE(before.empty());

        CMover* s = openScreen();
        ASSERT_NE(s, nullptr);
        // A copy, not a reference: it has to hold the row as it was before the failed save.
        const ReplayHeader shown = replayHeaders[0];
        runningResult.score = {999, 0};
        tap(0, DECIDE);
        EXPECT_EQ(menuSubState(s), c.savedBefore ? SAVE_CONFIRM_OVERWRITE : SAVE_CONFIRM_EMPTY_SLOT);
        // A single frame rather than a tap, so the sound count is read right after the frame that
        // confirms.
        frame(DECIDE);  // YES
        EXPECT_EQ(soundPlayCounts[41], 0) << "the saved sound";
        frame();
        EXPECT_EQ(s->onUpdate, updateSaveReplayList);
        int sparks = 0;
        for (CMover& r : world.menuSpritePool) sparks += r.state == MOVER_LIVE;
        EXPECT_EQ(sparks, 0) << "the saved sparks";
        EXPECT_EQ(replayHeaders[0].valid, shown.valid);
        EXPECT_EQ(replayHeaders[0].score, shown.score);

        EXPECT_EQ(fileBytes(c.savedBefore ? "replay/001.replay" : "replay"), before);
        if (c.savedBefore) {
            int entries = 0;
            // Counts whatever lies in the folder, so a leftover temporary under any name would
            // make it 2.
            for (auto it = fs::directory_iterator(folder); it != fs::directory_iterator(); ++it) ++entries;
            EXPECT_EQ(entries, 1) << "only the old file";
        }
        // Permissions first, then removal, then forgetting: the next case must start with no
        // folder on disk and none remembered.
        unblock();
        fs::remove_all(folder);
        forgetFolderContents();
    }
}

}  // namespace
