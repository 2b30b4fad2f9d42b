// The replay lists: what a scan of the user folder fills (odd names, the
// three-character rule, damaged files), the list page's cursor and scroll,
// the confirm page and its version warning, and the start of a playback.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.hpp"
#include "platform/files/folded_paths.hpp"
#include "platform/loading.hpp"
#include "replay/replay.hpp"
#include "support/game_folder_fixture.hpp"
#include "support/layout_kit_recorder.hpp"
#include "support/menu_fixture.hpp"
#include "support/pending_loads.hpp"
#include "support/play_words.hpp"

namespace {

using namespace menus;

ReplayHeader headerOf(int versionWord, int ship1P = 0, int ship2P = -1) {
    ReplayHeader h{};
    h.valid = 1;
    h.versionWord = versionWord;
    h.ship1P = ship1P;
    h.ship2P = ship2P;
    h.score = 123456789;
    std::strcpy(h.name1P, "AB%$");
    return h;
}

class ReplayLists : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        words_.save();
        std::memcpy(headers_, replayHeaders, sizeof headers_);
        std::memcpy(status_, replayEntryStatus, sizeof status_);
        frames_.assign(&replayEventFrames[0][0], &replayEventFrames[0][0] + 2 * REPLAY_EVENTS_PER_PLAYER);
        buttons_.assign(&replayEventButtons[0][0], &replayEventButtons[0][0] + 2 * REPLAY_EVENTS_PER_PLAYER);
        viewer_ = viewerState;
        rates_ = frameRateStats;
        hiScore_ = hiScoreRecord;
        records_[0] = playerPlayRecords[0];
        records_[1] = playerPlayRecords[1];
        types_[0] = world.ship1.shipType;
        types_[1] = world.ship2.shipType;
        for (ReplayHeader& h : replayHeaders) h = ReplayHeader{};
    }
    void TearDown() override {
        EXPECT_TRUE(loadsFinishWithin(std::chrono::seconds(10)));
        setAsyncLoading(0);
        words_.restore();
        std::memcpy(replayHeaders, headers_, sizeof headers_);
        std::memcpy(replayEntryStatus, status_, sizeof status_);
        std::memcpy(replayEventFrames, frames_.data(), sizeof replayEventFrames);
        std::memcpy(replayEventButtons, buttons_.data(), sizeof replayEventButtons);
        viewerState = viewer_;
        frameRateStats = rates_;
        hiScoreRecord = hiScore_;
        playerPlayRecords[0] = records_[0];
        playerPlayRecords[1] = records_[1];
        world.ship1.shipType = types_[0];
        world.ship2.shipType = types_[1];
        MenuTest::TearDown();
    }

    // replay/NAME holding `bytes` (a whole replay file of the header, or a
    // damaged one of another size).
    void put(const std::string& name, const ReplayHeader& h, std::size_t size = REPLAY_FILE_SIZE) {
        std::vector<unsigned char> image(REPLAY_FILE_SIZE, 0);
        encodeReplayHeader(h, image.data());
        image.resize(size, 0);
        std::filesystem::create_directories(folder_.root() / "replay");
        std::ofstream out(folder_.root() / "replay" / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
        out.close();
        forgetFolderContents();
    }
    std::vector<int> filledEntries() const {
        std::vector<int> filled;
        for (int k = 0; k < REPLAY_HEADER_COUNT; ++k)
            if (replayHeaders[k].valid != 0) filled.push_back(k + 1);
        return filled;
    }
    // A list object on its list page with the entry under the cursor.
    CMover* listAt(int cursor, bool superPlay = false, int owner = 0) {
        CMover* m = menuOn(superPlay ? updateSuperPlayReplayList : updateUserReplayList, owner);
        m->onDraw = drawReplayListPages;
        m->maxHp = superPlay ? SUPERPLAY_LIST_KIND : 0;
        m->vy = cursor;
        m->frictionY = 0;  // the scroll
        m->age = 100;
        return m;
    }

    TemporaryGameFolder folder_{"vantacore-lists-"};
    SavedPlayWords words_;
    ReplayHeader headers_[REPLAY_HEADER_COUNT];
    ReplayEntryStatus status_[REPLAY_HEADER_COUNT];
    std::vector<std::uint32_t> frames_;
    std::vector<std::uint8_t> buttons_;
    ViewerState viewer_;
    FrameRateStats rates_;
    PlayerScoreRecord hiScore_;
    PlayerPlayRecord records_[2];
    ShipType types_[2];
};

TEST(ReplayFileNames, TheFirstThreeCharactersGiveTheEntry) {
    const struct {
        const char* name;
        int number;
    } cases[] = {{"001.replay", 1},  {"007x.replay", 7}, {"050.replay", 50}, {"7.replay", 0},   {"12.replay", 0},
                 {" 7 .replay", 7},  {"\t\t9.replay", 9}, {"-1-.replay", -1}, {"--5.replay", 0}, {"5-3.replay", 5},
                 {"abc.replay", 0},  {"", 0},            {"00", 0},          {"999.replay", 999}};
    for (const auto& c : cases) EXPECT_EQ(replayNumberOfFileName(c.name), c.number) << '"' << c.name << '"';
    EXPECT_EQ(replayNumberOfFileName(nullptr), 0);
}

// 001 and 007 fill entries 1 and 7; "7.replay" fills nothing; "008x" reads
// the file 008, which is missing; a folder named like a replay and files of
// other extensions are skipped; odd names neither crash nor fill anything.
TEST_F(ReplayLists, AScanFillsTheEntriesTheNamesGive) {
    put("001.replay", headerOf(10600));
    put("007.replay", headerOf(10301));
    put("7.replay", headerOf(10600));
    put("008x.replay", headerOf(10600));
    put("009.rep", headerOf(10600));
    put("010.REPLAY", headerOf(10600));  // the extension matches in any case
    put("-1-.replay", headerOf(10600));
    put(std::string(200, '0') + ".replay", headerOf(10600));  // reads "000": no entry 0
    put("\xff\xfe\x80.replay", headerOf(10600));
    put(".replay", headerOf(10600));
    std::filesystem::create_directories(folder_.root() / "replay" / "003.replay");
    forgetFolderContents();
    replayHeaders[2].valid = 1;  // a stale entry is cleared
    scanUserReplays();
    EXPECT_EQ(filledEntries(), (std::vector<int>{1, 7, 10}));
    EXPECT_EQ(replayHeaders[6].versionWord, 10301);
    EXPECT_EQ(replayEntryStatus[7], REPLAY_ENTRY_EMPTY) << "008x names the missing 008";
    EXPECT_EQ(replayEntryStatus[2], REPLAY_ENTRY_EMPTY);

    // With 008 present, "008x" fills entry 8 with its header.
    put("008.replay", headerOf(10202));
    put("zz8.replay", headerOf(10600));
    scanUserReplays();
    EXPECT_EQ(filledEntries(), (std::vector<int>{1, 7, 8, 10}));
    EXPECT_EQ(replayHeaders[7].versionWord, 10202);
}

TEST_F(ReplayLists, AnEmptyOrMissingFolderListsNothing) {
    replayHeaders[0] = headerOf(10600);
    scanUserReplays();  // no replay folder at all
    EXPECT_TRUE(filledEntries().empty());
    std::vector<std::string> names;
    EXPECT_FALSE(listReplayFolder("replay\\", "replay", names));
    EXPECT_TRUE(names.empty());
    std::filesystem::create_directories(folder_.root() / "replay");
    forgetFolderContents();
    EXPECT_TRUE(listReplayFolder("replay", "replay", names)) << "the separator is added";
    EXPECT_TRUE(names.empty());
}

// A file of the wrong size or with an unsound header lists as damaged: not
// playable, and the entry holds no stale header.
TEST_F(ReplayLists, DamagedFilesListAsDamaged) {
    put("002.replay", headerOf(10600), REPLAY_FILE_SIZE - 1);
    put("003.replay", headerOf(10600), REPLAY_FILE_SIZE + 1);
    put("004.replay", headerOf(10604));  // mode 4
    put("005.replay", headerOf(10600, -1, -1));
    ReplayHeader unterminated = headerOf(10600);
    std::memset(unterminated.name1P, 'A', sizeof unterminated.name1P);
    put("006.replay", unterminated);
    for (int k = 1; k <= 5; ++k) replayHeaders[k] = headerOf(10600);
    scanUserReplays();
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(replayEntryStatus[k], REPLAY_ENTRY_DAMAGED) << "file " << k + 1;
        EXPECT_EQ(replayHeaders[k].valid, 0) << "file " << k + 1;
        EXPECT_EQ(replayHeaders[k].versionWord, 0) << "file " << k + 1;
    }
    CMover* m = listAt(2);
    frame(SHOT);
    EXPECT_EQ(m->onUpdate, updateUserReplayList) << "a damaged entry cannot be chosen";
}

// Up from entry 1 wraps to entry 50 with the last seven rows shown; down from
// 50 comes back to 1 at the top. The super-play list wraps to 16 at 770.
TEST_F(ReplayLists, TheCursorWrapsAndTheScrollJumps) {
    const struct {
        bool superPlay;
        int from;
        std::uint32_t key;
        int to;
        double scroll;
    } cases[] = {{false, 0, UP, 49, 3150}, {false, 49, DOWN, 0, 0}, {true, 0, UP, 15, 770}, {true, 15, DOWN, 0, 0}};
    for (const auto& c : cases) {
        clearAllPools(world, false);
        CMover* m = listAt(c.from, c.superPlay);
        m->frictionY = c.from * 70 - 280;
        if (m->frictionY < 0) m->frictionY = 0;
        frame(0);
        frame(c.key);
        EXPECT_EQ(menuCursor(m), c.to) << c.superPlay << " " << c.from;
        EXPECT_EQ(m->frictionY, c.scroll) << c.superPlay << " " << c.from;
    }
    // Further down the scroll follows 14 px a frame once the cursor row is
    // more than four rows below the top.
    clearAllPools(world, false);
    CMover* m = listAt(4);
    frame(0);
    frame(DOWN);
    EXPECT_EQ(menuCursor(m), 5);
    EXPECT_EQ(m->frictionY, 14);
    frame(0);
    EXPECT_EQ(m->frictionY, 28);
}

// 10301 (version 1.03) asks the plain question and draws at full brightness;
// 10201 and 1 get the wide version warning and dimmed rows; YES still plays.
TEST_F(ReplayLists, OldVersionsGetTheWarningOnTheConfirmPage) {
    const struct {
        int versionWord;
        int block;
        int cursorBrightness;
    } cases[] = {{10301, MESSAGE_WATCH_REPLAY, 255}, {10201, MESSAGE_OLD_REPLAY, 89}, {1, MESSAGE_OLD_REPLAY, 89}};
    for (const auto& c : cases) {
        clearAllPools(world, false);
        replayHeaders[0] = headerOf(c.versionWord);
        CMover* m = listAt(0);
        frame(0);
        frame(SHOT);
        ASSERT_EQ(m->onUpdate, confirmReplayPlayback) << c.versionWord;
        EXPECT_EQ(m->onDraw, drawReplayConfirmWindow);
        EXPECT_EQ(menuSubState(m), 0);
        const MenuMessageChoice choice = chooseMenuMessage(m);
        EXPECT_EQ(choice.block, c.block) << c.versionWord;
        EXPECT_EQ(choice.wide, c.block == MESSAGE_OLD_REPLAY) << c.versionWord;
        KitRecorder recorder;
        m->onUpdate = updateUserReplayList;
        drawReplayListPages(m);
        bool seen = false;
        for (const KitCall& call : KitRecorder::calls())
            if (call.red == c.cursorBrightness && call.green == c.cursorBrightness) seen = true;
        EXPECT_TRUE(seen) << "the cursor row of " << c.versionWord << " at " << c.cursorBrightness;
        m->onUpdate = confirmReplayPlayback;
    }
}

// NO or cancel go back to the list at frame 100; decide on an empty entry
// does nothing; cancel on the list waits for the list to be fully shown.
TEST_F(ReplayLists, TheConfirmPageAndTheListGoBack) {
    replayHeaders[0] = headerOf(10600);
    CMover* m = listAt(1);
    frame(0);
    frame(SHOT);
    EXPECT_EQ(m->onUpdate, updateUserReplayList) << "entry 2 is empty";
    m->vy = 0;
    frame(0);
    frame(SHOT);
    ASSERT_EQ(m->onUpdate, confirmReplayPlayback);
    frame(DOWN);
    EXPECT_EQ(m->vx, 1) << "down moves to NO";
    frame(DOWN);
    EXPECT_EQ(m->vx, 1) << "no wrap";
    frame(0);
    frame(SHOT);
    EXPECT_EQ(m->onUpdate, updateUserReplayList);
    EXPECT_EQ(m->onDraw, drawReplayListPages);
    EXPECT_EQ(m->vx, 0);
    EXPECT_EQ(m->age, 100);
    frame(0);
    frame(SHOT);
    ASSERT_EQ(m->onUpdate, confirmReplayPlayback);
    frame(0);
    frame(LOCK);
    EXPECT_EQ(m->onUpdate, updateUserReplayList) << "cancel on the confirm page goes back to the list";
    EXPECT_EQ(replaySession.replayMode, REPLAY_NONE);

    m->alpha = 200;
    frame(0);
    frame(LOCK);
    EXPECT_EQ(m->onUpdate, updateUserReplayList) << "the list is still fading in";
    m->alpha = 255;
    frame(0);
    frame(LOCK);
    EXPECT_EQ(m->onUpdate, updateMainMenuPage);
    EXPECT_EQ(m->onDraw, drawOptionsMenuPages);
    EXPECT_EQ(menuCursor(m), MAIN_ROW_REPLAY);
    EXPECT_EQ(menuPanelFlag(m), PANEL_CLOSING);
    EXPECT_EQ(m->y, 335);
}

// YES loads the file and starts its game: mode, ships (4 is TYPE-Z'), rules
// and the players from the header, the viewer, the list's place for the
// return, and a white fade into play for both players.
TEST_F(ReplayLists, YesStartsThePlaybackOfTheLoadedFile) {
    ReplayHeader h = headerOf(10602, 4, 1);
    h.novice = 1;
    put("003.replay", h);
    scanUserReplays();
    CMover* m = listAt(2, false, 1);
    m->frictionY = 70;
    frame(0, 0);
    frame(0, SHOT);
    ASSERT_EQ(m->onUpdate, confirmReplayPlayback);
    frame(0, 0);
    frame(0, SHOT);
    EXPECT_EQ(m->kind, 1) << "started";
    EXPECT_EQ(replaySession.replayMode, REPLAY_PLAYBACK);
    EXPECT_EQ(replaySession.replayFromSuperPlayList, 0);
    EXPECT_EQ(replaySession.replayViewer, 1);
    EXPECT_EQ(replaySession.replayListIndex, 2);
    EXPECT_EQ(replaySession.replayListScroll, 70);
    EXPECT_EQ(playSession.gameMode, GAME_MODE_UNLIMITED);
    EXPECT_EQ(playSession.noviceFlag, 1);
    EXPECT_EQ(world.ship1.shipType, SHIP_TYPE_Z);
    EXPECT_EQ(playSession.typeZPrimeSelected, 1);
    EXPECT_EQ(world.ship2.shipType, SHIP_TYPE_II);
    EXPECT_EQ(playSession.playerLineup, 2);
    int fades = 0;
    for (const CMover& f : world.fadePool) {
        if (f.state != MOVER_LIVE) continue;
        ++fades;
        EXPECT_EQ(f.pattern, FADE_TO_PLAY);
        EXPECT_EQ(f.kind, 1) << "both players join";
        EXPECT_EQ(f.maxHp, 45);
    }
    EXPECT_EQ(fades, 1);
    frame(0, SHOT);
    EXPECT_EQ(playSession.joinStates[0], JOIN_ABSENT) << "no pad joins until the fade starts the players";
    EXPECT_EQ(playSession.joinStates[1], JOIN_ABSENT);
    EXPECT_EQ(m->onUpdate, confirmReplayPlayback) << "a started page takes no more input";
}

// The file went away after the scan: nothing starts, the mode stays, the
// entry shows as damaged and the list comes back.
TEST_F(ReplayLists, AFileGoneSinceTheScanStartsNothing) {
    put("001.replay", headerOf(10600));
    scanUserReplays();
    std::filesystem::remove(folder_.root() / "replay" / "001.replay");
    forgetFolderContents();
    CMover* m = listAt(0);
    frame(0);
    frame(SHOT);
    frame(0);
    frame(SHOT);
    EXPECT_EQ(replaySession.replayMode, REPLAY_NONE);
    EXPECT_EQ(m->onUpdate, updateUserReplayList);
    EXPECT_EQ(m->kind, 0);
    EXPECT_EQ(replayHeaders[0].valid, 0);
    EXPECT_EQ(replayEntryStatus[0], REPLAY_ENTRY_DAMAGED);
}

}  // namespace
