// The pause menu's pages without the main loop: when it opens and what the
// opening holds, the lists by context, the way back, the confirm page, the
// restarts at age 23 and the quit through the fade.
#include <cstdint>
#include <cstring>

#include "core/draw/draw.hpp"
#include "core/text/text.hpp"
#include "frontend/texts/texts.hpp"
#include "support/pending_loads.hpp"
#include "support/stage_fixture.hpp"

namespace {

// Plays the pause menu by hand: a test sets the context of a run, opens the menu, feeds button
// words into the input records and checks the pause's callbacks, cursor and the state it leaves.
// Time passes only through frame(), which updates the overlay menu pool and then the fade pool, so
// the stage itself never advances. The fixture's SetUp lays down stage 2 with line-up 0, and a
// test changes that before opening the pause, because the list depends on it. Table tests call
// SetUp and TearDown around each case so that no case inherits the last one's state.
constexpr std::uint32_t DOWN = INPUT_DOWN;
constexpr std::uint32_t UP = INPUT_UP;
constexpr std::uint32_t DECIDE = SHOT_BUTTON;
constexpr std::uint32_t CANCEL = LOCK_BUTTON;

// Leaves its record untouched, so the record stays live until a test releases it. Its address also
// serves as a mark: pause() passes over menu records that carry it, and the fade test compares
// against it to see that a record was not taken over.
void neverEnding(CMover*) {}

class PauseMenu : public StageState {
protected:
    // Table tests run this again inside their body, and each run takes the saved copies anew.
    // Settings, HUD and training values must therefore be changed after the last SetUp, or
    // TearDown would put the changed values back.
    void SetUp() override {
        StageState::SetUp();
        savedSettings = settings;
        savedHud = hudState;
        std::memcpy(savedTraining, trainingSettings, sizeof savedTraining);
        savedSlot = trainingSlot;
        // The screen script is one of the things that can refuse a pause, so the default is one
        // that does not; the refusal cases install the others.
        world.screen = noOperationScript;
        stageProgress.stageNumber = 2;
        playSession.playerLineup = 0;
        for (InputRecord& in : inputRecords) {
            in.decideMask = DECIDE;
            in.cancelMask = CANCEL;
            in.pauseMask = 256;
        }
        playScene.menuOverPlay = 0;
        menuState = MenuState{};
    }
    // The order matters: the pending loads finish before the ship images are released and the
    // pools cleared, so that no load completes into something already given back. The saved values
    // return before the base class tears down.
    void TearDown() override {
        // A restart asks for the ships' images and the stage's groups.
        EXPECT_TRUE(loadsFinishWithin(std::chrono::seconds(10)));
        setAsyncLoading(0);
        for (int type = 0; type < 4; ++type) releaseShipImages(type);
        clearAllPools(world, false);
        playScene.menuOverPlay = 0;
        menuState = MenuState{};
        settings = savedSettings;
        hudState = savedHud;  // the restarts move the info panel and the break lights
        std::memcpy(trainingSettings, savedTraining, sizeof savedTraining);
        trainingSlot = savedSlot;
        StageState::TearDown();
    }

    // One frame with the owner's buttons: the passes the in-game scene runs
    // while a menu holds the play.
    static void frame(std::uint32_t first = 0, std::uint32_t second = 0) {
        for (int p = 0; p < 2; ++p) {
            InputRecord& in = inputRecords[p];
            // The old word moves to previous before the new one is stored, and the difference
            // between the two is what makes a press. A button given in two calls running is a held
            // button, which is why the helpers put an empty frame after each press.
            in.previous = in.current;
            in.current = p == 0 ? first : second;
            if (in.repeatDelay > 0) in.repeatDelay -= 1;
        }
        // Menus go before fades, as two tests rely on: a fade record that is freed in the second
        // pass can be taken by the pause only in the next frame's first pass.
        updatePool(world.overlayMenuPool);
        updatePool(world.fadePool);
    }
    // Finds the pause by exclusion, because its update callback changes from page to page and no
    // single one identifies it. The first live record that is neither a marked one, the continue
    // countdown nor the fighter select is taken; null means no pause is open.
    static CMover* pause() {
        for (CMover& r : world.overlayMenuPool)
            if (r.state == MOVER_LIVE && r.onUpdate != neverEnding && r.onUpdate != updateContinueCountdown &&
                r.onUpdate != updateFighterSelect)
                return &r;
        return nullptr;
    }
    static int liveMenus() {
        int n = 0;
        for (const CMover& r : world.overlayMenuPool) n += r.state == MOVER_LIVE;
        return n;
    }
    // The pause of the player, on its list page.
    static CMover* openList(int player = 0) {
        spawnPauseMenu(player);
        CMover* p = pause();
        if (p == nullptr) return nullptr;
        // Stops as soon as the list page is installed, which takes 12 updates, so the caller's
        // first press is the first thing the list sees. The bound keeps a pause that never gets
        // there from looping for ever.
        for (int f = 0; f < 12 && p->onUpdate != updatePausePage; ++f) frame();
        return p;
    }
    // Moves the list cursor to the row (from row 0), one press each frame.
    static void toRow(int row) {
        // The steps count from wherever the cursor stands, so the argument is a row number only
        // when starting on row 0. From row 2, toRow(2) ends on row 4.
        for (int r = 0; r < row; ++r) {
            frame(DOWN);
            frame();
        }
    }
    // Includes the release, so a second DECIDE right after it is a new press. Tests answer YES
    // with a bare frame(DECIDE) instead, to look at the state straight after the press.
    static void decide() {
        frame(DECIDE);
        frame();
    }

    Settings savedSettings;
    HudState savedHud;
    int savedTraining[TRAINING_RECORD_COUNT][TRAINING_FIELD_COUNT];
    int savedSlot = 0;
};

TEST_F(PauseMenu, RefusedWhereThePlayCannotBeHeld) {
    struct Case {
        const char* what;
        void (*set)();
        bool opens;
    };
    const Case cases[] = {
        {"play", [] {}, true},
        {"the menus", [] { world.scene = menuScene; }, false},
        {"the demonstration", [] { world.screen = demoStageScript; }, false},
        {"stage 1 at frame 899", [] { world.screen = stage1Script; world.stage.frame = 899; }, false},
        {"stage 1 at frame 900", [] { world.screen = stage1Script; world.stage.frame = 900; }, true},
        {"a stage transition", [] { world.stage.phase = PHASE_STAGE_INTRO; }, false},
        {"another menu over the play", [] { playScene.menuOverPlay = 1; }, false},
        {"a full menu pool", [] { for (CMover& r : world.overlayMenuPool) r.state = MOVER_LIVE; }, false},
    };
    for (const Case& c : cases) {
        SetUp();
        c.set();
        // Counted after the case is set up, because the full pool case makes all the records live
        // itself. Comparing the difference then gives 0 there, where a plain count would give the
        // size of the pool.
        const int before = liveMenus();
        spawnPauseMenu(0);
        EXPECT_EQ(liveMenus() - before, c.opens ? 1 : 0) << c.what;
        EXPECT_EQ(menuChoices.pauseMenuOpen, c.opens ? 1 : 0) << c.what;
        TearDown();
    }
}

TEST_F(PauseMenu, OpeningHoldsThePlayGivesItsSerialBackAndCountsSlowFrames) {
    serialCounter = 41;
    // Starts the slow frame count at 0, so the 30 expected below is exactly what one opening adds.
    // The second half resets it again and expects 0, since a continue has been used.
    resetFrameRateStats();
    spawnPauseMenu(1);
    CMover* p = pause();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(serialCounter, 41) << "the pause takes no serial of the run";
    EXPECT_EQ(playScene.menuOverPlay, 1);
    EXPECT_EQ(menuChoices.pauseMenuOpen, 1);
    EXPECT_EQ(p->aimShip, &world.ship2);
    EXPECT_EQ(menuOwnerPlayer(p), 1);
    EXPECT_EQ(menuPauseKind(p), PAUSE_PLAY);
    EXPECT_EQ(menuPanelFlag(p), PANEL_NONE);
    EXPECT_EQ(p->parent, nullptr) << "the options pages return to the pause";
    EXPECT_EQ(frameRateStats.framesBelow20, 30);
    // The list is installed on the 12th update and runs from the 13th.
    for (int f = 1; f <= 12; ++f) {
        EXPECT_EQ(p->onUpdate, updatePauseOpening) << f;
        frame();
    }
    EXPECT_EQ(p->onUpdate, updatePausePage);
    // With a continue used a pause counts nothing.
    SetUp();
    playSession.continueCount = 1;
    resetFrameRateStats();
    spawnPauseMenu(0);
    EXPECT_EQ(frameRateStats.framesBelow20, 0);
}

TEST_F(PauseMenu, KindAndListsByContext) {
    struct Case {
        const char* what;
        void (*set)();
        PauseKind kind;
        const MenuTextTable* table;
        int rows;
        int settingsRow;
    };
    // SETTINGS is the row before the last and QUIT the last in each list, so settingsRow is rows -
    // 2: 3 of 5, 2 of 4, 1 of 3. The full list is longer than the short one because it offers two
    // restarts, this stage on row 1 and stage 1 on row 2.
    const Case cases[] = {
        {"stage 1", [] { stageProgress.stageNumber = 1; }, PAUSE_PLAY, &pauseShortTexts, 4, 2},
        {"time attack", [] { playSession.gameMode = GAME_MODE_TIME_ATTACK; }, PAUSE_PLAY, &pauseShortTexts, 4, 2},
        {"stage 2", [] {}, PAUSE_PLAY, &pauseTexts, 5, 3},
        {"the extra boss", [] { stageProgress.stageNumber = 6; }, PAUSE_PLAY, &pauseTexts, 5, 3},
        {"a playback", [] { replaySession.replayMode = REPLAY_PLAYBACK; }, PAUSE_PLAYBACK, &pausePlaybackTexts, 3, 1},
        {"training", [] { playSession.trainingFlag = 1; }, PAUSE_TRAINING, &pauseTrainingTexts, 4, 2},
    };
    for (const Case& c : cases) {
        SetUp();
        c.set();
        CMover* p = openList();
        ASSERT_NE(p, nullptr) << c.what;
        EXPECT_EQ(menuPauseKind(p), c.kind) << c.what;
        EXPECT_EQ(isTrainingPause(p), c.kind == PAUSE_TRAINING) << c.what;
        EXPECT_EQ(isReplayPause(p), c.kind == PAUSE_PLAYBACK) << c.what;
        EXPECT_EQ(pauseItemCount(p), c.rows) << c.what;
        EXPECT_EQ(pauseSettingsRow(p), c.settingsRow) << c.what;
        // The drawing shows the same list: its SETTINGS and last rows.
        EXPECT_EQ(menuPageStyle(p).table, c.table) << c.what;
        EXPECT_STREQ(menuText(*c.table, LANGUAGE_ENGLISH, c.settingsRow), "SETTINGS") << c.what;
        EXPECT_EQ(pauseItemAt(p, c.rows - 1), PAUSE_ITEM_QUIT) << c.what;
        // Up from the first row wraps to the last.
        frame(UP);
        EXPECT_EQ(menuCursor(p), c.rows - 1) << c.what;
        TearDown();
    }
}

TEST_F(PauseMenu, BackToGameClosesTenFramesLaterAndBlocksThePauseFor120Frames) {
    struct Case {
        const char* what;
        std::uint32_t press;
    };
    // The cursor is on row 0 after openList, so DECIDE chooses BACK TO GAME; both presses must
    // take the same way out.
    for (const Case& c : {Case{"BACK TO GAME", DECIDE}, Case{"cancel", CANCEL}}) {
        SetUp();
        CMover* p = openList();
        ASSERT_NE(p, nullptr);
        frame(c.press);
        EXPECT_EQ(p->onUpdate, updatePauseClosing) << c.what;
        // The press itself is not counted. Nine closing updates leave the pause live and still
        // holding the play, and the tenth, after the checks, ends both.
        for (int f = 1; f < 10; ++f) frame();
        EXPECT_EQ(p->state, MOVER_LIVE) << c.what;
        EXPECT_EQ(playScene.menuOverPlay, 1) << c.what;
        frame();
        EXPECT_NE(p->state, MOVER_LIVE) << c.what << ": ten frames after the cancel step";
        EXPECT_EQ(playScene.menuOverPlay, 0) << c.what;
        EXPECT_EQ(menuChoices.pauseMenuOpen, 0) << c.what;
        // The lock still has its full value because frame() does not run the stage, which would
        // count it down.
        EXPECT_EQ(world.stage.pauseLockFrames, PAUSE_BLOCK_FRAMES) << c.what;
        TearDown();
    }
}

TEST_F(PauseMenu, SettingsOpensTheOptionsAndComesBackOnItsRow) {
    struct Case {
        const char* what;
        void (*set)();
    };
    const Case cases[] = {
        {"stage 3", [] { stageProgress.stageNumber = 3; }},
        {"stage 1", [] { stageProgress.stageNumber = 1; }},
        {"a playback", [] { replaySession.replayMode = REPLAY_PLAYBACK; }},
        {"training", [] { playSession.trainingFlag = 1; }},
    };
    for (const Case& c : cases) {
        SetUp();
        c.set();
        CMover* p = openList();
        ASSERT_NE(p, nullptr);
        // Asked from the menu, since the row differs by context: 3 in stage 3, 2 in stage 1 and
        // training, 1 in a playback.
        const int row = pauseSettingsRow(p);
        toRow(row);
        frame(DECIDE);
        EXPECT_EQ(p->onUpdate, updateOptionsTopPage) << c.what;
        EXPECT_EQ(menuCursor(p), 0) << c.what << ": the options open on their first row";
        // The options pages use the cursor for their own rows, so the list row is kept in the sub
        // state meanwhile, and cancel puts it back into the cursor. The same mover serves both
        // menus, so p stays valid throughout.
        EXPECT_EQ(menuSubState(p), row) << c.what;
        frame();
        frame(CANCEL);
        EXPECT_EQ(p->onUpdate, updatePausePage) << c.what;
        EXPECT_EQ(menuCursor(p), row) << c.what;
        EXPECT_EQ(menuChoices.pauseMenuOpen, 1) << c.what;
        TearDown();
    }
}

TEST_F(PauseMenu, TheConfirmOpensOnYesAndNoOrCancelKeepTheRowThatAsked) {
    CMover* p = openList();
    ASSERT_NE(p, nullptr);
    toRow(2);  // RESTART(STAGE 1)
    frame(DECIDE);
    EXPECT_EQ(p->onUpdate, updatePauseConfirmPage);
    EXPECT_EQ(p->onDraw, drawPauseConfirmPage);
    // On the confirm page the sub state tells which question is asked, while vx holds the answer:
    // 0 for YES, 1 for NO.
    EXPECT_EQ(menuSubState(p), PAUSE_CONFIRM_GAME);
    EXPECT_EQ(p->vx, 0) << "YES first";
    frame();
    frame(DOWN);
    EXPECT_EQ(p->vx, 1);
    frame();
    frame(DOWN);
    EXPECT_EQ(p->vx, 1) << "no wrap";
    frame();
    frame(DECIDE);  // NO
    EXPECT_EQ(p->onUpdate, updatePausePage);
    EXPECT_EQ(p->onDraw, drawOptionsMenuPages);
    EXPECT_EQ(p->age, 100) << "the list shows at once";
    EXPECT_EQ(menuCursor(p), 2);
    // The answer goes back to YES on leaving, so the next question does not open on the NO chosen
    // here.
    EXPECT_EQ(p->vx, 0);
    // The quit of the full list, left by cancel.
    frame();
    // The cursor came back to row 2, so two more steps reach QUIT on row 4.
    toRow(2);
    frame(DECIDE);
    EXPECT_EQ(menuSubState(p), PAUSE_CONFIRM_QUIT);
    frame();
    frame(CANCEL);
    EXPECT_EQ(p->onUpdate, updatePausePage);
    EXPECT_EQ(menuCursor(p), 4);
    EXPECT_EQ(world.fadePool.records[0].state, MOVER_FREE);
}

TEST_F(PauseMenu, TheShortListsQuitRowAsksTheQuitQuestion) {
    stageProgress.stageNumber = 1;
    CMover* p = openList();
    ASSERT_NE(p, nullptr);
    // Row 3 is SETTINGS in the full list but QUIT in this one, so the menu must choose by the list
    // in use and not by the bare row number.
    toRow(3);
    frame(DECIDE);
    EXPECT_EQ(menuSubState(p), PAUSE_CONFIRM_QUIT);
    EXPECT_EQ(chooseMenuMessage(p).block, MESSAGE_RETURN_TO_TITLE);
}

// YES on a restart: the page, and the stage number the transition at age
// 23 then starts from (it starts stageNumber + 1).
TEST_F(PauseMenu, RestartsGoBackOneStageOrToTheRunsStart) {
    struct Case {
        const char* what;
        int stage;
        int startCode;
        unsigned char training;
        int practice;
        int row;
        MoverCallback page;
        int stageAfter;
    };
    // stageAfter is one less than the stage to be started: 2 leads to stage 3 again, 0 to stage 1,
    // and the extra boss at 6 goes to 4, so its restart begins at stage 5. In stage 1 the one
    // restart row begins the run anew, except in boss practice, which retries the stage although
    // the number also becomes 0.
    const Case cases[] = {
        {"stage 3, this stage", 3, 0, 0, 0, 1, updatePauseRetryStage, 2},
        {"the extra boss", 6, 0, 0, 0, 1, updatePauseRetryStage, 4},
        {"stage 3 from stage 1", 3, 0, 0, 0, 2, updatePauseRestartGame, 0},
        {"stage 1", 1, 0, 0, 0, 1, updatePauseRestartGame, 0},
        {"a stage-select start in stage 3", 3, 3, 0, 0, 1, updatePauseRetryStage, 2},
        {"training at stage 1's start", 1, 1, 1, 0, 1, updatePauseRestartGame, 0},
        {"training at stage 1's boss", 1, 1, 1, 1, 1, updatePauseRetryStage, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        stageProgress.stageNumber = c.stage;
        stageProgress.stageStartCode = c.startCode;
        playSession.trainingFlag = c.training;
        bossPractice = c.practice;
        // Starts from 7 so that both outcomes show: a stage retry raises it to 8, and a restart of
        // the whole run leaves it alone.
        settings.playStatistics.restartCounts[GAME_MODE_ORIGINAL + 4] = 7;
        CMover* p = openList();
        ASSERT_NE(p, nullptr) << c.what;
        toRow(c.row);
        decide();
        frame(DECIDE);  // YES
        EXPECT_EQ(p->onUpdate, c.page) << c.what;
        EXPECT_EQ(p->onDraw, drawPauseCurtain) << c.what;
        EXPECT_TRUE(isMenuBusy(p)) << c.what;
        // The first update after YES runs at age 0, so 23 frames cover ages 0 to 22 and the next
        // frame is the one at age 23.
        for (int f = 0; f < 23; ++f) frame();
        EXPECT_EQ(stageProgress.stageNumber, c.stage) << c.what << ": nothing before age 23";
        frame();
        EXPECT_EQ(stageProgress.stageNumber, c.stageAfter) << c.what;
        EXPECT_EQ(world.stage.phase, PHASE_STAGE_INTRO) << c.what << ": the transition runs";
        EXPECT_EQ(p->state, MOVER_LIVE) << c.what << ": the pool clear keeps the pause";
        // Here f is the age of the update: the pause is still live after age 40 and goes in the
        // following frame.
        for (int f = 24; f <= 40; ++f) frame();
        EXPECT_EQ(p->state, MOVER_LIVE) << c.what;
        frame();
        EXPECT_NE(p->state, MOVER_LIVE) << c.what << ": gone after age 40";
        EXPECT_EQ(playScene.menuOverPlay, 0) << c.what;
        EXPECT_EQ(menuChoices.pauseMenuOpen, 0) << c.what;
        const bool retry = c.page == updatePauseRetryStage;
        EXPECT_EQ(settings.playStatistics.restartCounts[GAME_MODE_ORIGINAL + 4], retry ? 8 : 7) << c.what;
        if (!retry) {
            EXPECT_EQ(world.ship1.shipUpdate, noShipOperation) << c.what << ": the stage start sets it";
        }
        TearDown();
    }
}

TEST_F(PauseMenu, ARestartFromStageOneRejoinsThePlayersWhoStarted) {
    struct Case {
        int lineup;
        IntPair states;
        int panel;
    };
    // Line-up 0 is the first player alone, 1 the second alone and 2 both. Only the second player
    // alone moves the info panel, to 512.
    for (const Case& c : {Case{0, {JOIN_PLAYING, 1}, 0}, Case{1, {1, JOIN_PLAYING}, 512},
                          Case{2, {JOIN_PLAYING, JOIN_PLAYING}, 0}}) {
        SetUp();
        playSession.playerLineup = c.lineup;
        playSession.chosenShipTypes = {SHIP_TYPE_III, SHIP_TYPE_Z};
        // Both are playing when the pause opens, so in line-ups 0 and 1 the restart must drop the
        // one who was not there at the start. The values set below are nonzero so that their reset
        // can be seen.
        playSession.joinStates = {JOIN_PLAYING, JOIN_PLAYING};
        playSession.midGameJoinFlag = 1;
        playSession.continueCount = 3;
        hudState.breakHudAlpha = 99;
        runningResult.score = {5000, 0};
        CMover* p = openList();
        ASSERT_NE(p, nullptr);
        toRow(2);
        decide();
        frame(DECIDE);
        // 24 frames, because the update at age 23 that restarts the run is the 24th.
        for (int f = 0; f < 24; ++f) frame();
        EXPECT_EQ(playSession.joinStates, c.states) << c.lineup;
        EXPECT_EQ(hudState.infoPanelOffset, c.panel) << c.lineup;
        EXPECT_EQ(world.ship1.shipType, SHIP_TYPE_III) << c.lineup;
        EXPECT_EQ(world.ship2.shipType, SHIP_TYPE_Z) << c.lineup;
        EXPECT_EQ(playSession.midGameJoinFlag, 0) << c.lineup;
        EXPECT_EQ(playSession.continueCount, 0) << c.lineup << ": a new run";
        EXPECT_EQ(runningResult.score.low, 0) << c.lineup;
        EXPECT_EQ(hudState.breakHudAlpha, 0) << c.lineup;
        TearDown();
    }
}

TEST_F(PauseMenu, QuitFadesToTheScreenOfWhatWasPaused) {
    struct Case {
        const char* what;
        void (*set)();
        int kind;
        const CMyShip* owner;
    };
    // The owner of the fade comes from the session, by trainingPlayer or replayViewer, and not
    // from the player who paused: openList opens for player 0 in all three cases, yet two expect
    // the second ship.
    const Case cases[] = {
        {"play", [] {}, FADE_TO_TITLE, &world.ship1},
        {"training", [] { playSession.trainingFlag = 1; playSession.trainingPlayer = 1; }, FADE_TO_MAIN_MENU, &world.ship2},
        {"a playback", [] { replaySession.replayMode = REPLAY_PLAYBACK; replaySession.replayViewer = 1; },
         FADE_TO_REPLAY_LIST, &world.ship2},
    };
    for (const Case& c : cases) {
        SetUp();
        c.set();
        CMover* p = openList();
        ASSERT_NE(p, nullptr);
        // Wrapping upwards reaches QUIT whether the list has 5, 4 or 3 rows.
        frame(UP);  // the last row
        frame();
        decide();
        frame(DECIDE);  // YES
        const CMover& fade = world.fadePool.records[0];
        ASSERT_EQ(fade.state, MOVER_LIVE) << c.what;
        EXPECT_EQ(fade.pattern, c.kind) << c.what;
        EXPECT_EQ(fade.aimShip, c.owner) << c.what;
        EXPECT_EQ(fade.maxHp, 30) << c.what;
        EXPECT_EQ(fade.onDraw, drawFadeCurtain) << c.what;
        EXPECT_TRUE(isMenuBusy(p)) << c.what;
        EXPECT_EQ(frameRateStats.framesBelow20, 0) << c.what << ": the figures start again";
        EXPECT_EQ(replaySession.replayMode, REPLAY_NONE) << c.what;
        // Busy: further presses change nothing.
        frame(DOWN);
        // On a confirm page that still listens, DOWN would move the answer to 1.
        EXPECT_EQ(p->vx, 0) << c.what;
        EXPECT_EQ(world.fadePool.records[1].state, MOVER_FREE) << c.what;
        TearDown();
    }
}

// Both fade records taken when YES is chosen: the quit waits for a record
// instead of holding the play for ever.
TEST_F(PauseMenu, AQuitWithBothFadeRecordsTakenFadesOnceOneIsFree) {
    CMover* p = openList();
    ASSERT_NE(p, nullptr);
    for (CMover& r : world.fadePool) {
        r.state = MOVER_LIVE;
        r.onUpdate = neverEnding;
    }
    toRow(4);
    decide();
    frame(DECIDE);
    EXPECT_TRUE(isMenuBusy(p));
    for (int f = 0; f < 5; ++f) frame();
    for (const CMover& r : world.fadePool) EXPECT_EQ(r.onUpdate, neverEnding);
    // The release takes effect in the fade pass, after the pause has already looked for a record
    // in that frame. The pause therefore gets it one frame later, hence two frames below.
    world.fadePool.records[1].release();
    frame();  // the record frees at the pool's pass
    frame();
    EXPECT_EQ(world.fadePool.records[1].onUpdate, screenFadeUpdate);
    EXPECT_EQ(world.fadePool.records[1].pattern, FADE_TO_TITLE);
    // -1 means that no fade is waiting; without it the pause would go on asking after its fade had
    // started.
    EXPECT_EQ(menuState.pendingFadeKind, -1);
}

TEST_F(PauseMenu, YesStopsTheRecordingOrPlaybackAndEndsTheRunsOtherMenus) {
    struct Case {
        const char* what;
        int mode;
        int row;
    };
    const Case cases[] = {
        {"recording, this stage", REPLAY_RECORDING, 1},
        {"recording, stage 1", REPLAY_RECORDING, 2},
        {"recording, quit", REPLAY_RECORDING, 4},
        {"playback, quit", REPLAY_PLAYBACK, 2},
    };
    for (const Case& c : cases) {
        SetUp();
        stageProgress.stageNumber = 3;
        replaySession.replayMode = c.mode;
        replayState.replayEventsActive = 1;
        CMover* countdown = &world.overlayMenuPool.records[0];
        CMover* select = &world.overlayMenuPool.records[1];
        CMover* other = &world.overlayMenuPool.records[2];
        for (CMover* r : {countdown, select, other}) {
            initMoverAt(r, nullptr, 0, 0, 0, 0);
            r->onUpdate = neverEnding;
        }
        countdown->onUpdate = updateContinueCountdown;
        select->onUpdate = updateFighterSelect;
        // The stand-in pages do nothing; the pause still finds them.
        CMover* p = openList();
        ASSERT_NE(p, nullptr) << c.what;
        toRow(c.row);
        decide();
        EXPECT_EQ(replaySession.replayMode, c.mode) << c.what << ": asking stops nothing";
        frame(DECIDE);
        EXPECT_EQ(replaySession.replayMode, REPLAY_NONE) << c.what;
        EXPECT_EQ(replayState.replayEventsActive, 1) << c.what;
        // The last row is the quit: row 4 of the full list, row 2 of the playback list. A restart
        // ends the continue countdown and the fighter select, a quit leaves them to the fade, and
        // an unrelated menu survives both.
        const bool restart = c.row != pauseItemCount(p) - 1;
        EXPECT_EQ(countdown->state == MOVER_LIVE, !restart) << c.what;
        EXPECT_EQ(select->state == MOVER_LIVE, !restart) << c.what;
        EXPECT_EQ(other->state, MOVER_LIVE) << c.what;
        TearDown();
    }
}

}  // namespace
