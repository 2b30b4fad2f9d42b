// The options pages through their page functions: where they go and come
// back, the window moves, the value rows' steps and limits, the locks, the
// resolution try-out and what they write to the settings files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/audio/audio.hpp"
#include "frontend/frontend.hpp"
#include "platform/kit.hpp"
#include "support/options_fixture.hpp"

namespace {

using namespace menus;
using OptionsPages = OptionsTest;

// Tells only that the file exists, not what it holds or when it was written. A test that wants to
// see a fresh write has to remove the data folder first, as the sub-page test does before each of
// its cases.
bool configWritten() { return std::filesystem::exists("data/config0000.dat"); }

// Opens each sub-page with decide on its top page row and leaves it with cancel, first from the
// main menu and then from the pause. Both starts share one table, and the rise counts only for the
// main menu.
TEST_F(OptionsPages, SubPagesOpenAndLeaveWithTheirWindowMovesAndCursors) {
    struct Case {
        int row;
        MoverCallback page;
        double rise;  // from the main menu; none from the pause
    } const cases[] = {
        {0, updateScreenPage, 60}, {1, updateSystemPage, 0}, {2, updateKeyPage, 0}, {3, updateSoundPage, 30}};
    for (bool fromPause : {false, true}) {
        for (const Case& c : cases) {
            // Clears the file written by the case before. Without this the check that the top page
            // writes nothing would fail from the second case on, and the check after leaving would
            // prove nothing.
            std::filesystem::remove_all("data");
            CMover* m = openOn(updateOptionsTopPage, fromPause, c.row);
            // A pending size other than the one in use, so that row 0 can show that opening the
            // screen page sets the pending choice back to the current size.
            settings.pendingDisplay[PENDING_SIZE_CLASS] = 3;
            tap(SHOT);
            ASSERT_EQ(m->onUpdate, c.page) << "row " << c.row;
            EXPECT_EQ(menuCursor(m), 0);
            // The window stands at 335 and a smaller y is higher up. From the main menu row 0
            // gives 335 - 60 = 275 and row 3 gives 335 - 30 = 305, while from the pause each page
            // stays at 335.
            EXPECT_EQ(m->y, 335 - (fromPause ? 0 : c.rise)) << "row " << c.row << " from the pause " << fromPause;
            if (c.row == 0) {
                EXPECT_EQ(settings.pendingDisplay[PENDING_SIZE_CLASS], settings.sizeClass);
            }
            EXPECT_FALSE(configWritten()) << "the top page writes nothing";
            tap(LOCK);
            EXPECT_EQ(m->onUpdate, updateOptionsTopPage) << "row " << c.row;
            EXPECT_EQ(menuCursor(m), c.row) << "the cursor lands on the page's row";
            // The rise has to be taken back on leaving, so the screen page goes from 275 to 335
            // again. A page opened from the pause never moved and must not move now.
            EXPECT_EQ(m->y, 335) << "row " << c.row;
            EXPECT_TRUE(configWritten()) << "leaving row " << c.row << " writes the settings";
            m->state = MOVER_FREE;
        }
    }
}

// The main menu gets its cursor back on row 1, but the pause row depends on the game: 3 in stage 3
// of ORIGINAL, 2 in stage 1, in time attack and in training, and 1 in a playback.
TEST_F(OptionsPages, TopPageReturnsToTheMainMenuOrToThePausesSettingsRow) {
    struct Case {
        const char* name;
        bool fromPause;
        int stage;
        GameMode mode;
        int pauseKind;
        unsigned char training;
        MoverCallback page;
        int cursor;
    } const cases[] = {
        {"main menu", false, 0, GAME_MODE_ORIGINAL, PAUSE_PLAY, 0, updateMainMenuPage, 1},
        {"stage 1", true, 1, GAME_MODE_ORIGINAL, PAUSE_PLAY, 0, updatePausePage, 2},
        {"stage 3", true, 3, GAME_MODE_ORIGINAL, PAUSE_PLAY, 0, updatePausePage, 3},
        {"time attack", true, 3, GAME_MODE_TIME_ATTACK, PAUSE_PLAY, 0, updatePausePage, 2},
        {"training", true, 3, GAME_MODE_ORIGINAL, PAUSE_TRAINING, 1, updatePausePage, 2},
        {"playback", true, 3, GAME_MODE_ORIGINAL, PAUSE_PLAYBACK, 0, updatePausePage, 1},
    };
    for (const Case& c : cases) {
        stageProgress.stageNumber = c.stage;
        playSession.gameMode = c.mode;
        playSession.trainingFlag = c.training;
        // Cancel is tried from row 1 and decide on row 5, and both ways out must end on the same
        // page with the same cursor.
        for (std::uint32_t leave : {LOCK, SHOT}) {
            CMover* m = openOn(updateOptionsTopPage, c.fromPause, leave == SHOT ? 5 : 1);
            // The kind of pause travels in the mover's height. It has to be there before the tap,
            // because the row to return to is picked as the page is left.
            m->height = c.pauseKind;
            tap(leave);
            EXPECT_EQ(m->onUpdate, c.page) << c.name;
            EXPECT_EQ(menuCursor(m), c.cursor) << c.name;
            EXPECT_EQ(m->onDraw, drawOptionsMenuPages) << c.name;
            m->state = MOVER_FREE;
        }
    }
    playSession.trainingFlag = 0;
    // Six cases left by two keys make twelve returns, and there is still no file: the settings are
    // written on leaving a sub-page, not on leaving the top page.
    EXPECT_FALSE(configWritten());
}

// Held right on a numeric row: a step at the press, the next 10 frames
// later, then one every frame up to the limit, where it stays silent.
TEST_F(OptionsPages, NumericRowsRepeatWhenHeldAndStopSilentlyAtTheirLimits) {
    struct Case {
        const char* name;
        MoverCallback page;
        int row;
        int* value;
        int start;
        std::uint32_t key;
        std::vector<int> shown;  // after frames 1, 10, 11, 12, 13, 14, 20
        // Ticks expected over the 20 frames, one for each change of the value: 1995 to 2000 makes
        // 5, and -1278 to -1280 makes 2. Frames held at the limit add none.
        int ticks;
    };
    // STRETCH X traced from 1995: frame 1 gives 1996, frames 2 to 10 change nothing, frame 11
    // gives 1997, and frames 12, 13 and 14 give 1998, 1999 and 2000, where it stays.
    const Case cases[] = {
        {"STRETCH X", updateScreenPage, 7, &settings.stretchX, 1995, RIGHT,
         {1996, 1996, 1997, 1998, 1999, 2000, 2000}, 5},
        {"MOVE Y", updateScreenPage, 10, &settings.moveY, -1278, LEFT,
         {-1279, -1279, -1280, -1280, -1280, -1280, -1280}, 2},
        {"MUSIC VOLUME", updateSoundPage, 0, &settings.musicVolumeLevel, 98, RIGHT,
         {99, 99, 100, 100, 100, 100, 100}, 2},
    };
    ChangeWindowMode(0);  // the full-screen rows work only in full screen
    settings.pendingDisplay[PENDING_FULL_SCREEN] = 1;
    for (const Case& c : cases) {
        CMover* m = openOn(c.page, false, c.row);
        *c.value = c.start;
        // Clears the pad record so that frame 1 counts as a new press and the repeat starts from
        // nothing. A key or delay left from the case before would shift the frames at which the
        // values are sampled.
        inputRecords[0].current = inputRecords[0].previous = 0;
        inputRecords[0].repeatDelay = 0;
        std::vector<int> shown;
        const int before = optionsTickCount;
        for (int f = 1; f <= 20; ++f) {
            step(c.key);
            if (f == 1 || (f >= 10 && f <= 14) || f == 20) shown.push_back(*c.value);
        }
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(optionsTickCount - before, c.ticks) << c.name;
        m->state = MOVER_FREE;
        step(0);
    }
    // In a window the stretch rows are locked.
    ChangeWindowMode(1);
    CMover* m = openOn(updateScreenPage, false, 7);
    settings.stretchX = 1000;
    EXPECT_TRUE(screenPageRowLocked(m, 7));
    EXPECT_EQ(ticksOver(RIGHT, 3), 0);
    EXPECT_EQ(settings.stretchX, 1000);
}

// Each case holds its key for two frames and expects one step at most, unlike the numeric rows,
// which repeat.
TEST_F(OptionsPages, SwitchRowsStepOnAPressAndLanguageWrapsBothWays) {
    struct Case {
        const char* name;
        MoverCallback page;
        int row;
        int* value;
        int start;
        std::uint32_t key;
        int expected;
    };
    // LANGUAGE wraps between 0 and 7. PANEL TYPE runs backwards, so right takes its word from 1 to
    // 0. ROTATION moves only inside its group of layouts: 3 goes right to 4 but not left to 2, and
    // 2 does not go right to 3. BGM MODE steps the game mode itself, an enum reached through an
    // int pointer to fit the table.
    const Case cases[] = {
        {"LANGUAGE left from English", updateSystemPage, 0, &settings.language, 0, LEFT, 7},
        {"LANGUAGE right from Polish", updateSystemPage, 0, &settings.language, 7, RIGHT, 0},
        {"LANGUAGE right", updateSystemPage, 0, &settings.language, 2, RIGHT, 3},
        {"PANEL TYPE right: 1 to 0", updateSystemPage, 2, &panelType, 1, RIGHT, 0},
        {"PANEL TYPE right at 0", updateSystemPage, 2, &panelType, 0, RIGHT, 0},
        {"PANEL TYPE left: 0 to 1", updateSystemPage, 2, &panelType, 0, LEFT, 1},
        {"MEDAL DISP right", updateSystemPage, 3, &settings.medalDisplay, 0, RIGHT, 1},
        {"KEY INPUT DISP left", updateSystemPage, 6, &settings.keyInputDisplay, 1, LEFT, 0},
        {"GAME RESOLUTION right at 3", updateScreenPage, 0, &settings.pendingDisplay[0], 3, RIGHT, 3},
        {"GAME RESOLUTION left", updateScreenPage, 0, &settings.pendingDisplay[0], 1, LEFT, 0},
        {"ROTATION right in the large group", updateScreenPage, 6, &settings.screenLayout, 3, RIGHT, 4},
        {"ROTATION left stays in the large group", updateScreenPage, 6, &settings.screenLayout, 3, LEFT, 3},
        {"ROTATION right at the small group's end", updateScreenPage, 6, &settings.screenLayout, 2, RIGHT, 2},
        {"BGM MODE right at UNLIMITED", updateSoundPage, 3, reinterpret_cast<int*>(&playSession.gameMode), 2, RIGHT,
         2},
    };
    for (const Case& c : cases) {
        CMover* m = openOn(c.page, false, c.row);
        *c.value = c.start;
        const int before = optionsTickCount;
        step(c.key);
        step(c.key);  // held: no second step
        EXPECT_EQ(*c.value, c.expected) << c.name;
        // A tick belongs to a changed value, so the expected count follows from the case: GAME
        // RESOLUTION right at 3 stays at 3 and must be silent, while 1 to 0 ticks once.
        EXPECT_EQ(optionsTickCount - before, c.expected != c.start ? 1 : 0) << c.name;
        m->state = MOVER_FREE;
        // A frame without keys, so that the next case's key is a new press even when it is the
        // same one, as with the two LANGUAGE cases that press right.
        step(0);
    }
    // The last ROTATION case leaves layout 2 behind, so the saved layout is put back for the tests
    // that follow.
    settings.screenLayout = savedSettings.screenLayout;
}

TEST_F(OptionsPages, StageMusicRowsAreLockedInThePauseForTheStagesPlayed) {
    struct Case {
        const char* name;
        bool fromPause;
        GameMode mode;
        int stage;
        StagePhase phase;
        int arranged;
        // Row 2 picks the soundtrack, row 3 the music mode and rows 4 to 8 the music of stages 1
        // to 5. A pause in stage 3 locks rows 2 to 5. Row 6, the music of stage 3 itself, is still
        // free in the boss fight and locks once the boss is down.
        const char* locks;  // rows 2 .. 8
    } const cases[] = {
        {"main menu", false, GAME_MODE_ORIGINAL, 3, PHASE_PLAY, 0, "-------"},
        {"main menu, arranged", false, GAME_MODE_ORIGINAL, 3, PHASE_PLAY, 1, "-xxxxxx"},
        {"pause in stage 3", true, GAME_MODE_ORIGINAL, 3, PHASE_PLAY, 0, "xxxx---"},
        {"stage-3 boss fight", true, GAME_MODE_ORIGINAL, 3, PHASE_BOSS, 0, "xxxx---"},
        {"stage-3 boss destroyed", true, GAME_MODE_ORIGINAL, 3, PHASE_BOSS_DOWN, 0, "xxxxx--"},
        {"last boss", true, GAME_MODE_BOOST, 6, PHASE_PLAY, 0, "xxxxxxx"},
        {"time attack", true, GAME_MODE_TIME_ATTACK, 1, PHASE_PLAY, 0, "xxxxxxx"},
    };
    for (const Case& c : cases) {
        CMover* m = openOn(updateSoundPage, c.fromPause, 0);
        playSession.gameMode = c.mode;
        stageProgress.stageNumber = c.stage;
        world.stage.phase = c.phase;
        settings.arrangedSoundtrack = c.arranged;
        std::string locks;
        for (int row = 2; row <= 8; ++row) locks += soundPageRowLocked(m, row) ? 'x' : '-';
        EXPECT_EQ(locks, c.locks) << c.name;
        // These rows stay open in each case, so the music volume on row 0 can be changed even
        // where rows 2 to 8 are all locked.
        EXPECT_FALSE(soundPageRowLocked(m, 0) || soundPageRowLocked(m, 1) || soundPageRowLocked(m, 10)) << c.name;
        m->state = MOVER_FREE;
    }
    // A locked row ignores its keys; the free one takes them in its mode's table.
    settings.arrangedSoundtrack = 0;
    playSession.gameMode = GAME_MODE_BOOST;
    stageProgress.stageNumber = 3;
    world.stage.phase = PHASE_PLAY;
    // In stage 3 the row of stage 2 is locked and the row of stage 3 is free, so these two rows
    // lie on either side of the border.
    for (int row : {5, 6}) {
        CMover* m = openOn(updateSoundPage, true, row);
        step(RIGHT);
        // The first index 1 is the table of BOOST, and row - 4 is the stage counted from 0: row 5
        // is stage 2 in column 1 and stays 0, row 6 is stage 3 in column 2 and goes to 1.
        EXPECT_EQ(settings.stageMusicChoice[1][row - 4], row == 6 ? 1 : 0) << "STAGE " << row - 3 << " MUSIC";
        m->state = MOVER_FREE;
        step(0);
    }
}

// With the stage rows locked the cursor goes from row 3 straight to row 10, and back the same way.
TEST_F(OptionsPages, TimeAttackCursorJumpsTheStageRows) {
    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    CMover* m = openOn(updateSoundPage, true, 3);
    step(DOWN);
    EXPECT_EQ(menuCursor(m), 10);
    step(0);
    step(UP);
    EXPECT_EQ(menuCursor(m), 3);
}

TEST_F(OptionsPages, ResolutionConfirmOpensOnNoIgnoresEarlyDecideAndRevertsAfter960Frames) {
    // The checks below rest on these starting values: class 0 is a real change from class 1, and
    // its layout 0 can be told from layout 3.
    ASSERT_EQ(settings.sizeClass, 1);
    ASSERT_EQ(settings.screenLayout, 3);
    CMover* m = openOn(updateScreenPage, false, 4);
    // Nothing to try yet, and a choice the desktop cannot show is refused.
    for (int size : {1, 3}) {
        settings.pendingDisplay[PENDING_SIZE_CLASS] = size;
        tap(SHOT);
        EXPECT_EQ(m->onUpdate, updateScreenPage) << "size class " << size;
    }
    settings.pendingDisplay[PENDING_SIZE_CLASS] = 0;
    step(SHOT);
    // Taken right after the press that applies the size, since the time limit below is measured
    // from this frame.
    const int applyFrame = frameCounter;
    ASSERT_EQ(m->onUpdate, updateResolutionConfirmPage);
    EXPECT_EQ(m->onDraw, drawResolutionConfirmPage);
    EXPECT_EQ(m->vx, 1) << "NO is chosen";
    EXPECT_EQ(settings.screenLayout, 0) << "the layout follows the small size";
    // The old layout is kept here while layout 0 is on trial. It is the one that must be back
    // after the time runs out.
    EXPECT_EQ(settings.savedScreenLayout, 3);
    EXPECT_EQ(settings.sizeClass, 1) << "not kept yet";
    step(UP);  // YES
    EXPECT_EQ(m->vx, 0);
    // The move to YES and three presses with their releases take 1 + 6 = 7 frames, so each press
    // falls within the 8 frames in which decide does nothing.
    for (int f = 0; f < 3; ++f) {
        step(SHOT);
        step(0);
    }
    ASSERT_EQ(m->onUpdate, updateResolutionConfirmPage) << "decide is ignored in the first 8 frames";
    // The loop after this also ends 2000 frames after the apply, so that a page that never times
    // out fails the checks instead of hanging the run.
    step(DOWN);  // back to NO, then no answer
    while (m->onUpdate == updateResolutionConfirmPage && frameCounter < applyFrame + 2000) step(0);
    EXPECT_EQ(frameCounter - applyFrame, 960);
    EXPECT_EQ(m->onUpdate, updateScreenPage);
    EXPECT_EQ(m->age, 101) << "the page does not open again";
    EXPECT_EQ(settings.screenLayout, 3) << "reverted";
    EXPECT_EQ(settings.sizeClass, 1);
    // Class 0 still differs from class 1 in use, so one more decide on APPLY starts a new try-out
    // without choosing again.
    EXPECT_EQ(settings.pendingDisplay[PENDING_SIZE_CLASS], 0) << "the rejected choice stays pending";

    // Tried again and kept with YES once the first frames have passed.
    step(SHOT);
    ASSERT_EQ(m->onUpdate, updateResolutionConfirmPage);
    // Nine idle frames carry the page past the 8 that ignore decide. It opens on NO again, so UP
    // is needed to reach YES.
    for (int f = 0; f < 9; ++f) step(0);
    step(UP);
    step(SHOT);
    EXPECT_EQ(m->onUpdate, updateScreenPage);
    EXPECT_EQ(settings.sizeClass, 0);
    EXPECT_EQ(settings.screenLayout, 0);
    EXPECT_FALSE(isMenuBusy(m));
    settings.screenLayout = savedSettings.screenLayout;
}

// Cancel needs no move to NO and no wait: it counts on the second frame after the apply, when
// decide would still be ignored.
TEST_F(OptionsPages, CancelOnTheConfirmRevertsAtOnce) {
    CMover* m = openOn(updateScreenPage, false, 4);
    settings.pendingDisplay[PENDING_FULL_SCREEN] = 1;
    // Full screen also takes a mode from the list, here index 2, which is not the size class used
    // in a window.
    settings.pendingDisplay[PENDING_DISPLAY_MODE_INDEX] = 2;
    step(SHOT);
    ASSERT_EQ(m->onUpdate, updateResolutionConfirmPage);
    // The trial switches the display itself, while settings.fullScreen is the kept choice and must
    // still be 0 after the cancel.
    EXPECT_EQ(isWindowed(), 0);
    step(0);
    step(LOCK);
    EXPECT_EQ(m->onUpdate, updateScreenPage);
    EXPECT_EQ(isWindowed(), 1) << "back in the window";
    EXPECT_EQ(settings.fullScreen, 0);
    settings.screenLayout = savedSettings.screenLayout;
}

TEST_F(OptionsPages, ChangingTheSoundtrackRestartsTheTitleTrackAndLeavesLoadingInTheBackground) {
    // The page points channel 0 at another track, so both pointers are copied here and put back at
    // the end.
    int* channels[2] = {musicChannels[0], musicChannels[1]};
    CMover* m = openOn(updateSoundPage, false, 2);
    EXPECT_EQ(ticksOver(RIGHT), 1);
    EXPECT_EQ(settings.arrangedSoundtrack, 1);
    EXPECT_EQ(musicChannels[0], &musicTracks[0]) << "the title track is on channel 0";
    EXPECT_EQ(isAsyncLoading(), 1);
    step(0);
    EXPECT_EQ(ticksOver(RIGHT), 0) << "already on";
    EXPECT_TRUE(soundPageRowLocked(m, 3)) << "the stage music follows the arranged soundtrack";
    // The stop comes before the pointers are put back, while channel 0 still names the track that
    // the page started.
    stopAllMusic();
    musicChannels[0] = channels[0];
    musicChannels[1] = channels[1];
}

}  // namespace
