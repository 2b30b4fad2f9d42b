// The legacy viewer's menus: the main menu that acts only on REPLAY and QUIT
// GAME, the menus' script that brings up PRESS START with no logos and no
// music, the playback pause whose SETTINGS takes the press and changes
// nothing, and the help box's four-line rule and the replay list's entry.
#include <gtest/gtest.h>

#include <cstring>

#include "legacy/legacy.hpp"
#include "support/layout_kit_recorder.hpp"
#include "support/menu_fixture.hpp"
#include "support/stage_fixture.hpp"

namespace {

using namespace menus;

// Feeds the menus one frame of input at a time under the legacy program form and checks what each
// press leaves in the menu objects and globals. The two fixtures switch the form on after their
// base set-up and back before the base tear-down, so shared functions such as the main menu's page
// update take the legacy path in between. The help box test has no fixture: it calls the drawing
// functions directly, reads the recorded draw calls and restores the image slots itself.
class MainMenuV103 : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        std::memcpy(headers_, replayHeaders, sizeof headers_);
        std::memcpy(status_, replayEntryStatus, sizeof status_);
        useProgramForm(LEGACY_PROGRAM);
    }
    // Undoes the set-up in reverse: the channel is stopped while the legacy form is still on, then
    // the form goes back to the game's, and the base tear-down runs last because its set-up ran
    // first.
    void TearDown() override {
        // The title's pages start the title slot (empty here).
        stopMusicChannelV103();
        useProgramForm(GAME_PROGRAM);
        // REPLAY scans the replay folder into the list's headers.
        std::memcpy(replayHeaders, headers_, sizeof headers_);
        std::memcpy(replayEntryStatus, status_, sizeof status_);
        MenuTest::TearDown();
    }
    ReplayHeader headers_[REPLAY_HEADER_COUNT];
    ReplayEntryStatus status_[REPLAY_HEADER_COUNT];
    // Sets the title straight to its idle update, so no title opening has to be played first. The
    // 12 frames without input then bring the menu to updateMainMenuPage, where a press is acted
    // on; the callers set the cursor directly after that.
    CMover* openMenu() {
        CMover* title = createTitleScreen();
        title->onUpdate = updateTitleIdle;
        title->aimShip = &world.ship1;
        CMover* m = createMainMenu(title);
        for (int f = 0; f < 12; ++f) frame(0);
        return m;
    }
};

TEST_F(MainMenuV103, TheDecideActsOnlyOnReplayAndQuitGame) {
    struct Case {
        int row;
        const char* text;
    };
    const Case cases[] = {{0, "START GAME"}, {1, "SETTINGS"}, {2, "TRAINING"}, {3, "REPLAY"},
                          {4, "RANKING"},    {5, "STATS"},    {6, "QUIT GAME"}};
    for (const Case& c : cases) {
        EXPECT_STREQ(menuText(*frontendForm().mainMenuTexts, LANGUAGE_ENGLISH, c.row), c.text);
        CMover* m = openMenu();
        setMenuCursor(m, c.row);
        const int subState = menuSubState(m);
        frame(SHOT);
        if (c.row == 3) {
            EXPECT_EQ(m->onUpdate, openUserReplayList) << c.text;
        } else if (c.row == 6) {
            EXPECT_EQ(quitRequested, 1) << c.text;
            quitRequested = 0;
        } else {
            EXPECT_EQ(m->onUpdate, updateMainMenuPage) << c.text << ": the press changes nothing";
            EXPECT_EQ(menuCursor(m), c.row) << c.text;
            EXPECT_EQ(menuSubState(m), subState) << c.text;
            EXPECT_EQ(quitRequested, 0) << c.text;
        }
        // Removes this row's title and menu, so the next openMenu starts without leftovers that
        // would also take the press.
        clearAllPools(world, false);
    }
}

TEST_F(MainMenuV103, TheCursorWrapsOverSevenRows) {
    CMover* m = openMenu();
    setMenuCursor(m, 6);
    frame(DOWN);
    EXPECT_EQ(menuCursor(m), 0);
    frame(0);
    frame(UP);
    EXPECT_EQ(menuCursor(m), 6);
}

TEST_F(MainMenuV103, TheMenusScriptBringsUpPressStartWithoutLogosOrMusic) {
    resetMusicSlotsV103();
    // A recognisable mask, set before the script runs, so that finding 512 in the first input
    // record later proves it was copied from the settings.
    settings.buttonMasks[BUTTON_DECIDE][0] = 512;
    world.stage.frame = 1;
    idleStageScriptV103(world.stage);
    int prompts = 0;
    for (const CMover& r : world.uiTaskPool) prompts += r.state == MOVER_LIVE && r.onUpdate == updatePressStartPrompt;
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(findTitleObject(), nullptr);
    EXPECT_EQ(currentMusicTrackV103, nullptr) << "the script starts no music";
    // The script spawned only the prompt. One update of the prompt creates the title and ends the
    // prompt, so the title must be absent before this frame and present after it.
    frame(0);
    ASSERT_NE(findTitleObject(), nullptr) << "the prompt brings up the title";
    for (const CMover& r : world.uiTaskPool) {
        EXPECT_FALSE(r.state == MOVER_LIVE && r.onUpdate == updatePressStartPrompt) << "and goes";
        EXPECT_FALSE(r.state == MOVER_LIVE && r.onUpdate == updateStartupLogo) << "no logos";
    }
    EXPECT_EQ(inputRecords[0].decideMask, 512) << "the settings' buttons into the input records";
    // Only frame 1 spawns.
    world.stage.frame = 2;
    idleStageScriptV103(world.stage);
    // The first prompt is already gone by now, so a count of 0 shows that the second script call
    // added none.
    prompts = 0;
    for (const CMover& r : world.uiTaskPool) prompts += r.state == MOVER_LIVE && r.onUpdate == updatePressStartPrompt;
    EXPECT_EQ(prompts, 0);
}

class PauseV103 : public StageState {
protected:
    void SetUp() override {
        StageState::SetUp();
        useProgramForm(LEGACY_PROGRAM);
        world.screen = noOperationScript;
        stageProgress.stageNumber = 2;
        for (InputRecord& in : inputRecords) {
            in.decideMask = SHOT_BUTTON;
            in.cancelMask = LOCK_BUTTON;
        }
        replaySession.replayMode = REPLAY_PLAYBACK;
        playScene.menuOverPlay = 0;
        menuState = MenuState{};
    }
    void TearDown() override {
        clearAllPools(world, false);
        replaySession = ReplaySession{};
        playScene.menuOverPlay = 0;
        menuChoices.pauseMenuOpen = 0;
        menuState = MenuState{};
        useProgramForm(GAME_PROGRAM);
        StageState::TearDown();
    }
    // Shifts the last input into previous before storing the new one, so frame(button) followed by
    // frame() is a press and its release. The repeat delay counts down and stops at 0. Only the
    // overlay menu pool is updated; the stage stands still.
    static void frame(std::uint32_t first = 0) {
        InputRecord& in = inputRecords[0];
        in.previous = in.current;
        in.current = first;
        if (in.repeatDelay > 0) in.repeatDelay -= 1;
        updatePool(world.overlayMenuPool);
    }
    // Returns the first live record without checking its kind, so the pause must be alone in this
    // pool. Null means it has closed, which is how the test sees the end of the closing.
    static CMover* pause() {
        for (CMover& r : world.overlayMenuPool)
            if (r.state == MOVER_LIVE) return &r;
        return nullptr;
    }
};

TEST_F(PauseV103, SettingsInThePlaybackPauseTakesThePressAndChangesNothing) {
    spawnPauseMenu(0);
    CMover* p = pause();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(menuPauseKind(p), PAUSE_PLAYBACK);
    for (int f = 0; f < 12 && p->onUpdate != updatePausePage; ++f) frame();
    const MenuPageStyle style = menuPageStyle(p);
    EXPECT_EQ(style.table, &pausePlaybackTextsV103);
    EXPECT_EQ(style.helpBase, PLAYBACK_PAUSE_HELP_V103);
    frame(INPUT_DOWN);
    frame();
    ASSERT_EQ(pauseItemAt(p, menuCursor(p)), PAUSE_ITEM_SETTINGS);
    frame(SHOT_BUTTON);
    // One more frame with the button released, so an options page opened a frame late would still
    // be caught.
    frame();
    EXPECT_EQ(p->onUpdate, updatePausePage) << "no options open";
    EXPECT_EQ(menuCursor(p), 1);
    // Cancel closes it and playback goes on.
    frame(LOCK_BUTTON);
    EXPECT_EQ(p->onUpdate, updatePauseClosing);
    for (int f = 0; f < 12; ++f) frame();
    EXPECT_EQ(pause(), nullptr);
    EXPECT_EQ(menuChoices.pauseMenuOpen, 0);
}

TEST(HelpBoxV103, FourLinesAreBoxedByThePlainRuleAndTheListsEntryCarriesItsGuide) {
    PlainLayoutScope plain;
    int edges[8];
    std::memcpy(edges, confirmWindowEdgeSlots, sizeof edges);
    const int guide[2] = {replayGuideSlots[0], replayGuideSlots[1]};
    for (int i = 0; i < 8; ++i) confirmWindowEdgeSlots[i] = 900 + i;
    replayGuideSlots[0] = 950;
    replayGuideSlots[1] = 951;
    CMover menu{};
    menu.x = 319;
    // The top-left corner of the frame: Y - L / 2, with L = 12 x lines + 3 and
    // Y = 457 - 2 x lines, and the game's extra 10 up and 5 taller at four lines.
    const auto cornerY = [&](bool raised) {
        HelpBoxText text{};
        text.lineCount = 4;
        const char* lines[4] = {"A", "B", "C", "D"};
        for (int k = 0; k < 4; ++k) text.lines[k] = lines[k];
        text.tallBoxesRaised = raised;
        KitRecorder recorder;
        drawHelpBoxText(&menu, text);
        // Slot 0 was set to 900, which marks the corner piece among the recorded calls; argument 1
        // is its y. If it is never drawn, the -1 below matches neither expected value and the test
        // fails.
        for (const KitCall& call : KitRecorder::calls())
            if (call.op == "drawImageAboutPivotXYF" && call.args[7] == 900) return call.args[1];
        return -1.0;
    };
    // With four lines Y is 457 - 8 = 449 and L is 48 + 3 = 51, giving 423.5. Raised, Y is 439 and
    // L is 56, giving 411.
    EXPECT_DOUBLE_EQ(cornerY(false), 449 - 51 / 2.0);
    EXPECT_DOUBLE_EQ(cornerY(true), 439 - 56 / 2.0);
    // Entry 129 shows the list's guide images; the main menu's entries none.
    for (const int entry : {129, 0}) {
        KitRecorder recorder;
        drawMenuHelpBoxV103(&menu, entry);
        int guides = 0;
        for (const KitCall& call : KitRecorder::calls())
            for (double a : call.args) guides += a == 950 || a == 951;
        EXPECT_EQ(guides > 0, entry == 129) << "entry " << entry;
    }
    // Reached even when a check above fails, because EXPECT carries on. An ASSERT in the test body
    // would return early and leave the marker numbers in the global slots.
    std::memcpy(confirmWindowEdgeSlots, edges, sizeof edges);
    replayGuideSlots[0] = guide[0];
    replayGuideSlots[1] = guide[1];
}

}  // namespace
