// The legacy viewer's replays: the reversed version rule on the list rows
// and the confirm page, its loader (user folder only, whole files only, the
// playback armed only by a load that succeeded), the list staying put when
// a load fails, and the guide in its compact style at its own places.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "legacy/legacy.hpp"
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

// Drives the replay list, the confirm window, the loader and the guide's placement through the
// program's global records, with the legacy form in force from SetUp to TearDown. headerOf builds
// headers, which a test either stores straight in the header table or hands to put, which encodes
// them into files that the scan and the loader read. Menu tests start from a record made by listAt
// or menuOn, feed it button frames, then look at the callback, kind and replay mode it ended with.
// These records are shared by the whole test program, so the fixture copies them before each test
// and writes them back after it.
ReplayHeader headerOf(int versionWord, int ship1P = 0) {
    ReplayHeader h{};
    h.valid = 1;
    h.versionWord = versionWord;
    h.ship1P = ship1P;
    h.ship2P = -1;
    h.score = 1000;
    std::strcpy(h.name1P, "VIEWER");
    return h;
}

// The copies taken in SetUp are written back in TearDown. A test that changes some other global
// puts it back itself, as the guide test does with settings.screenLayout.
class ReplaysV103 : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        words_.save();
        std::memcpy(headers_, replayHeaders, sizeof headers_);
        std::memcpy(status_, replayEntryStatus, sizeof status_);
        // The two players' rows lie in one block, so a flat range of twice the row length from the
        // first element covers both.
        frames_.assign(&replayEventFrames[0][0], &replayEventFrames[0][0] + 2 * REPLAY_EVENTS_PER_PLAYER);
        buttons_.assign(&replayEventButtons[0][0], &replayEventButtons[0][0] + 2 * REPLAY_EVENTS_PER_PLAYER);
        viewer_ = viewerState;
        replayState_ = replayState;
        session_ = replaySession;
        rates_ = frameRateStats;
        hiScore_ = hiScoreRecord;
        records_[0] = playerPlayRecords[0];
        records_[1] = playerPlayRecords[1];
        types_[0] = world.ship1.shipType;
        types_[1] = world.ship2.shipType;
        // Starts with an empty table, so a header found valid after a load was put there by that
        // test.
        for (ReplayHeader& h : replayHeaders) h = ReplayHeader{};
        useProgramForm(LEGACY_PROGRAM);
    }
    void TearDown() override {
        // Back to the game's form first, so the waiting, the restoring and the base class's
        // TearDown all run under it.
        useProgramForm(GAME_PROGRAM);
        // Loads a test started must end before the records are put back, or a late one could write
        // over the restored values.
        EXPECT_TRUE(loadsFinishWithin(std::chrono::seconds(10)));
        setAsyncLoading(0);
        words_.restore();
        std::memcpy(replayHeaders, headers_, sizeof headers_);
        std::memcpy(replayEntryStatus, status_, sizeof status_);
        // The byte count is the global table's, so the vector must hold as many elements; the two
        // rows taken in SetUp give it that length.
        std::memcpy(replayEventFrames, frames_.data(), sizeof replayEventFrames);
        std::memcpy(replayEventButtons, buttons_.data(), sizeof replayEventButtons);
        viewerState = viewer_;
        replayState = replayState_;
        replaySession = session_;
        frameRateStats = rates_;
        hiScoreRecord = hiScore_;
        playerPlayRecords[0] = records_[0];
        playerPlayRecords[1] = records_[1];
        world.ship1.shipType = types_[0];
        world.ship2.shipType = types_[1];
        MenuTest::TearDown();
    }
    // replay/NAME: a replay file of the header, cut or lengthened to `size`.
    void put(const std::string& name, const ReplayHeader& h, std::size_t size = REPLAY_FILE_SIZE) {
        // Encoded at full size first, so the header has its room whatever `size` is. Cutting one
        // byte or adding five zero bytes then changes only the length, and the header stays sound.
        std::vector<unsigned char> image(REPLAY_FILE_SIZE, 0);
        encodeReplayHeader(h, image.data());
        image.resize(size, 0);
        std::filesystem::create_directories(folder_.root() / "replay");
        std::ofstream out(folder_.root() / "replay" / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
        out.close();
        // What is remembered of the folder is dropped once the file is closed, so the next lookup
        // finds it.
        forgetFolderContents();
    }
    // Makes the list record by hand, callbacks included, so a test can start on a chosen row
    // without walking through the menus before it.
    CMover* listAt(int cursor) {
        CMover* m = menuOn(updateUserReplayList);
        m->onDraw = drawReplayListPages;
        m->vy = cursor;
        m->frictionY = 0;
        m->age = 100;
        return m;
    }

    // put writes below this folder's root, and the scan and the loader find the files there.
    TemporaryGameFolder folder_{"vantacore-legacy-lists-"};
    SavedPlayWords words_;
    ReplayHeader headers_[REPLAY_HEADER_COUNT];
    ReplayEntryStatus status_[REPLAY_HEADER_COUNT];
    std::vector<std::uint32_t> frames_;
    std::vector<std::uint8_t> buttons_;
    ViewerState viewer_;
    ReplayState replayState_;
    ReplaySession session_;
    FrameRateStats rates_;
    PlayerScoreRecord hiScore_;
    PlayerPlayRecord records_[2];
    ShipType types_[2];
};

// The border lies between 10299 and 10300: the viewer warns from 10300 up, the game below it. Each
// version is asked in both forms and the two answers must be opposite, so 10299 is plain here and
// warned in the game.
TEST_F(ReplaysV103, TheVersionRuleIsTheGamesTurnedRound) {
    struct Case {
        int versionWord;
        bool viewerWarns;
    };
    const Case cases[] = {{10205, false}, {3, false}, {10300, true}, {10600, true}, {10299, false}, {10401, true}};
    CMover* m = menuOn(confirmReplayPlayback);
    m->onDraw = drawReplayConfirmWindow;
    m->pattern = 0;
    m->vy = 4;
    for (const Case& c : cases) {
        // Entry 4 is also the row given to the menu record above, so the row check and the message
        // choice look at the same replay.
        replayHeaders[4] = headerOf(c.versionWord);
        EXPECT_EQ(replayEntryWarned(4), c.viewerWarns) << c.versionWord;
        const MenuMessageChoice choice = chooseMenuMessage(m);
        EXPECT_EQ(choice.block, c.viewerWarns ? MESSAGE_NEW_REPLAY : MESSAGE_WATCH_REPLAY) << c.versionWord;
        EXPECT_EQ(choice.wide, c.viewerWarns) << c.versionWord << ": the warning in the large window";
        // Lasts to the end of the loop body, so the next case begins in the legacy form again.
        ProgramFormScope game(GAME_PROGRAM);
        EXPECT_EQ(replayEntryWarned(4), !c.viewerWarns) << c.versionWord << " in the game";
        EXPECT_EQ(chooseMenuMessage(m).block, c.viewerWarns ? MESSAGE_WATCH_REPLAY : MESSAGE_OLD_REPLAY);
    }
}

// Row 0 is the one dimmed row wherever the cursor stands, so both cases expect one shade. Only the
// bar's colour follows the cursor: yellow on row 0, green on row 1.
TEST_F(ReplaysV103, ADimmedRowIsShadedAndItsCursorBarIsYellow) {
    PlainLayoutScope plain;
    replayHeaders[0] = headerOf(10600);  // dimmed here
    replayHeaders[1] = headerOf(10201);
    struct Case {
        int cursor;
        unsigned int bar;
    };
    for (const Case c : {Case{0, packColour(255, 255, 0)}, Case{1, packColour(0, 255, 0)}}) {
        // A new recorder for each case, so the counts belong to one drawing of the list.
        KitRecorder recorder;
        drawReplayListV103(c.cursor, 0, 0);
        int bars = 0;
        int shades = 0;
        for (const KitCall& call : KitRecorder::calls()) {
            // Arguments 0 to 3 are read below as the corners and 4 as the colour; a rectangle
            // whose argument 5 is not 1 enters neither count.
            if (call.op != "drawRectangle" || call.args[5] != 1) continue;
            if (static_cast<unsigned int>(call.args[4]) == c.bar) ++bars;
            // The dimmed row's black box at blend alpha 32, 300 x 70 over the list's first row.
            if (static_cast<unsigned int>(call.args[4]) == packColour(0, 0, 0) && call.blendParam == 32) {
                ++shades;
                EXPECT_EQ(call.args[2] - call.args[0], 300);
                EXPECT_EQ(call.args[3] - call.args[1], 70);
            }
        }
        EXPECT_EQ(bars, 1) << "cursor on row " << c.cursor;
        EXPECT_EQ(shades, 1) << "cursor on row " << c.cursor << ": only the 1.06 replay is shaded";
    }
}

TEST_F(ReplaysV103, TheLoaderReadsOnlyWholeReplayFilesOfTheUserFolder) {
    put("007.replay", headerOf(10201, 2));
    put("008.replay", headerOf(10201), REPLAY_FILE_SIZE - 1);
    put("009.replay", headerOf(10201), REPLAY_FILE_SIZE + 5);
    put("010.replay", headerOf(10201, 9));  // no such ship: an unsound header
    // A load that succeeds sets the frame to 0, as the end of the test shows, so a 77 still
    // standing means the refused load left it alone.
    replayState.replayFrame = 77;
    struct Case {
        const char* name;
        const char* what;
    };
    const Case refused[] = {{"008", "one byte short"}, {"009", "longer"},         {"010", "damaged"},
                            {"011", "missing"},        {"000", "no such entry"},  {"051", "past the list"},
                            {"07", "two digits"},      {"0071", "four digits"}, {"../007", "a path"}};
    // The refusals come before the good load, while the mode is still REPLAY_NONE and the table
    // empty, so any trace one of them left would show.
    for (const Case& c : refused) {
        EXPECT_FALSE(loadUserReplayV103(c.name)) << c.what;
        EXPECT_EQ(replaySession.replayMode, REPLAY_NONE) << c.what << ": no playback armed";
        EXPECT_EQ(replayState.replayFrame, 77) << c.what;
    }
    for (const ReplayHeader& h : replayHeaders) EXPECT_EQ(h.valid, 0) << "no header table entry touched";
    ASSERT_TRUE(loadUserReplayV103("007"));
    // Names count from 001 and entries from 0, so 007 fills entry 6. Ship 2 is the value put into
    // the file, which shows the header was read from there.
    EXPECT_EQ(replayHeaders[6].valid, 1);
    EXPECT_EQ(replayHeaders[6].ship1P, 2);
    EXPECT_EQ(replaySession.replayMode, REPLAY_PLAYBACK);
    EXPECT_EQ(replaySession.replayFromSuperPlayList, 0);
    EXPECT_EQ(replayState.replayFrame, 0);
    EXPECT_EQ(replayState.replayEventsActive, 1);
}

// A listed replay whose file is gone when the playback starts: the viewer
// stays on its list, and no playback reads a source nobody set.
TEST_F(ReplaysV103, ALoadThatFailsStaysOnTheList) {
    put("001.replay", headerOf(10201));
    scanUserReplays();
    // Removed after the scan, so the row is still listed with no file behind it and the failure
    // comes only when the playback is confirmed.
    std::filesystem::remove(folder_.root() / "replay" / "001.replay");
    forgetFolderContents();
    CMover* m = listAt(0);
    // The empty frame releases the button, so the SHOT after it is a new press. The first press
    // opens the confirm window, the second answers it.
    frame(0);
    frame(SHOT);
    ASSERT_EQ(m->onUpdate, confirmReplayPlayback);
    frame(0);
    frame(SHOT);
    EXPECT_EQ(replaySession.replayMode, REPLAY_NONE);
    EXPECT_EQ(m->onUpdate, updateUserReplayList);
    EXPECT_EQ(m->kind, 0);
    int fades = 0;
    for (const CMover& f : world.fadePool) fades += f.state == MOVER_LIVE;
    EXPECT_EQ(fades, 0) << "no fade into a playback";
    // The same file present plays.
    put("001.replay", headerOf(10201));
    // The menu is back on its list after the failure, so once the file is scanned again the same
    // two presses go through on the same record.
    scanUserReplays();
    frame(0);
    frame(SHOT);
    frame(0);
    frame(SHOT);
    EXPECT_EQ(replaySession.replayMode, REPLAY_PLAYBACK);
    EXPECT_EQ(m->kind, 1);
}

TEST_F(ReplaysV103, TheGuideAlwaysTakesTheCompactStyleAtItsPlaces) {
    struct Case {
        int layout;
        double x, y;
    };
    // The fixture does not copy the settings itself, so the layout is kept here and put back
    // before the game's placement is asked for.
    const int layout = settings.screenLayout;
    for (const Case c : {Case{0, 620, 380}, Case{3, 620, 380}, Case{1, 493, 446}, Case{2, 493, 446}, Case{4, 410, 650},
                         Case{5, 310, 650}}) {
        settings.screenLayout = c.layout;
        replaySession.replayFromSuperPlayList = 0;
        placeInputDisplayV103();
        EXPECT_EQ(viewerState.inputDisplayX, c.x) << "layout " << c.layout;
        EXPECT_EQ(viewerState.inputDisplayY, c.y) << "layout " << c.layout;
    }
    settings.screenLayout = layout;
    // The game puts a user replay's guide elsewhere, in its first style.
    ProgramFormScope game(GAME_PROGRAM);
    placeInputDisplay();
    EXPECT_NE(viewerState.inputDisplayX, 620);
}

}  // namespace
