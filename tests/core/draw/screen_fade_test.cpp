// The screen fade's timeline per destination (what follows, at which
// frame), its cover formulas, a refused third fade, a waiting request dropped
// by the screen change, and the lengthened short duration; the game-over screen's fade and its hand-over to the ranking page.
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/mover/mover.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "replay/replay.hpp"
#include "support/effects_fixture.hpp"
#include "support/layout_kit_recorder.hpp"
#include "support/play_words.hpp"

namespace {

// Drives screen fades and the game-over screen frame by frame by calling a pool record's onUpdate,
// then checks what changed in the shared world, session and menu state. This empty scene marks the
// start: as long as world.scene still equals it, no change has happened. The fixture sets a known
// start and restores the state it keeps. Tests that loop over cases call SetUp and TearDown again
// for each case, so both have to bear being repeated.
void someScene(World&) {}

class ScreenFade : public EffectWorld {
protected:
    void SetUp() override {
        EffectWorld::SetUp();
        // The ranking screen these fades open reads the score file and
        // sets menu words. A case table calls SetUp again for each case:
        // the words are kept once, before this fixture changes them.
        if (!wordsSaved_) words_.save();
        // TearDown clears the flag after restoring, so the next case saves again from restored
        // words, and the framework's final TearDown does not restore a second time.
        wordsSaved_ = true;
        savedTables_ = rankingTables;
        savedNumbers_[0] = scoreFileNumbers[0];
        savedNumbers_[1] = scoreFileNumbers[1];
        savedScreen_ = world.screen;
        world.scene = someScene;
        playSession.joinStates[0] = playSession.joinStates[1] = JOIN_OUT;
        playSession.playerLineup = 0;
        // Starts at 1 so that tests can see a fade or the game-over screen clear it.
        playScene.menuOverPlay = 1;
    }
    void TearDown() override {
        playSession.joinStates[0] = playSession.joinStates[1] = JOIN_OUT;
        playScene.menuOverPlay = 0;
        playSession.gameMode = GAME_MODE_BOOST;
        clearAllPools(world, false);
        world.screen = savedScreen_;
        rankingTables = savedTables_;
        scoreFileNumbers[0] = savedNumbers_[0];
        scoreFileNumbers[1] = savedNumbers_[1];
        if (wordsSaved_) words_.restore();
        wordsSaved_ = false;
        EffectWorld::TearDown();
    }
    SavedPlayWords words_;
    bool wordsSaved_ = false;
    RankingTables savedTables_{};
    int savedNumbers_[2] = {};
    ScreenFunction savedScreen_ = nullptr;
    // A fade spawned into an empty pool takes record 0. The slot can still be read after the fade
    // has ended, which is how tests see that it is no longer live.
    static CMover* fade() { return &world.fadePool.records[0]; }
};

TEST_F(ScreenFade, TimelinePerDestination) {
    struct Case {
        const char* name;
        // The player matters for play only: 1 joins the second player and 2 joins both, while the
        // main menu case passes 1 and leaves both out.
        int destination, player;
        SceneFunction scene;      // the scene after the change
        bool fadeLiveAfter;       // still covering after the change frame
        int join0, join1;         // join states after the change
        bool gameOverScreen;
    } cases[] = {
        {"title", FADE_TO_TITLE, 0, menuScene, false, JOIN_OUT, JOIN_OUT, false},
        {"main menu", FADE_TO_MAIN_MENU, 1, menuScene, true, JOIN_OUT, JOIN_OUT, false},
        {"replay list", FADE_TO_REPLAY_LIST, 0, menuScene, true, JOIN_OUT, JOIN_OUT, false},
        {"local ranking", FADE_TO_LOCAL_RANKING, 0, menuScene, false, JOIN_OUT, JOIN_OUT, false},
        {"online ranking", FADE_TO_ONLINE_RANKING, 0, menuScene, false, JOIN_OUT, JOIN_OUT, false},
        {"play, second player", FADE_TO_PLAY, 1, framedPlayScene, false, JOIN_OUT, JOIN_PLAYING, false},
        {"play, both", FADE_TO_PLAY, 2, framedPlayScene, false, JOIN_PLAYING, JOIN_PLAYING, false},
        {"game over", FADE_TO_GAME_OVER, 0, someScene, false, JOIN_OUT, JOIN_OUT, true},
    };
    for (const Case& c : cases) {
        SetUp();
        const int duration = 40;
        spawnScreenFade(0x000000, duration, FADE_FULL, c.destination, c.player);
        ASSERT_EQ(fade()->state, MOVER_LIVE) << c.name;
        EXPECT_EQ(world.stage.pauseLockFrames, 256);
        for (int frame = 1; frame < duration; ++frame) fade()->onUpdate(fade());
        EXPECT_EQ(world.scene, someScene) << c.name << ": nothing changes before the last frame";
        // The record carries its destination in pattern until the change; a fade that stays live
        // afterwards holds FADE_DONE there.
        EXPECT_EQ(fade()->pattern, c.destination);
        // The lock is 256 at the spawn and 32 just before the change, so the running fade alters
        // it.
        EXPECT_EQ(world.stage.pauseLockFrames, 32);
        fade()->onUpdate(fade());  // frame 40: the change
        EXPECT_EQ(world.scene, c.scene) << c.name;
        // Only the main menu and the replay list keep the cover for one more update; the other
        // destinations end the fade in the change frame.
        EXPECT_EQ(fade()->state == MOVER_LIVE, c.fadeLiveAfter) << c.name;
        EXPECT_EQ(playSession.joinStates[0], c.join0) << c.name;
        EXPECT_EQ(playSession.joinStates[1], c.join1) << c.name;
        const bool ranking = c.destination == FADE_TO_LOCAL_RANKING || c.destination == FADE_TO_ONLINE_RANKING;
        EXPECT_EQ(liveCount(world.uiTaskPool), c.gameOverScreen || ranking ? 1 : 0) << c.name;
        if (ranking) {
            EXPECT_EQ(menuChoices.rankingView, c.destination == FADE_TO_ONLINE_RANKING ? 1 : 0) << c.name;
        }
        if (c.destination == FADE_TO_PLAY) {
            EXPECT_EQ(world.stage.phase, PHASE_STAGE_INTRO);
            EXPECT_EQ(world.stage.panFollowsShips, 1);
            EXPECT_EQ(replayState.replayFrame, 0);
            EXPECT_EQ(playSession.playerLineup, c.player == 2 ? 2 : 0);
            // Neither moved nor drawn until the stage places them, but hit as
            // the demonstration's hand-over leaves them: a playback started
            // here runs the take-off of a recording started there.
            for (const CMyShip* ship : {&world.ship1, &world.ship2}) {
                EXPECT_EQ(ship->shipUpdate, noShipOperation) << c.name;
                EXPECT_EQ(ship->shipDraw, noShipOperation) << c.name;
                EXPECT_EQ(ship->shipHit, hitPlayerShip) << c.name;
            }
        }
        if (c.fadeLiveAfter) {
            EXPECT_EQ(fade()->pattern, FADE_DONE);
            fade()->onUpdate(fade());  // loading done: it goes and the menus run
            EXPECT_NE(fade()->state, MOVER_LIVE) << c.name;
            EXPECT_EQ(playScene.menuOverPlay, 0);
        }
        TearDown();
    }
}

TEST_F(ScreenFade, CoverFormulasOfDuration70) {
    settings.screenLayout = LAYOUT_HORIZONTAL_SMALL;
    spawnScreenFade(0x102030, 70, FADE_CURTAIN, FADE_TO_TITLE, 0);
    int framesToClear = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        fade()->onUpdate(fade());
        if (fade()->brightness == 0 && framesToClear == 0) framesToClear = frame;
        // Brightness falls by a whole step each frame: 255 / (70 - 10) is cut to 4, and 255 - 4 =
        // 251.
        if (frame == 1) { EXPECT_EQ(fade()->brightness, 251) << "255 / 60 truncated"; }
    }
    // Still 0 means that black was not reached: 60 steps of 4 take off 240 and leave 15. The 63rd
    // step leaves 3 and the 64th would pass zero, so the value stops at 0.
    EXPECT_EQ(framesToClear, 0);
    for (int frame = 61; frame <= 64; ++frame) fade()->onUpdate(fade());
    EXPECT_EQ(fade()->brightness, 0) << "after 64 frames";
    // The age is set by hand to draw the curtain at a chosen frame without stepping the fade
    // further.
    fade()->age = 60;
    {
        KitRecorder recorder;
        drawFadeCurtain(fade());
        const auto boxes = KitRecorder::callsOf("drawRectangle");
        ASSERT_EQ(boxes.size(), 64u);
        const double top = boxes[0].args[1];
        const double bottom = boxes[0].args[3];
        EXPECT_EQ(bottom - top, 10) << "the stripes are closed at frame 60";
    }
    settings.screenLayout = LAYOUT_VERTICAL_SMALL_A;
    fade()->age = 21;
    KitRecorder recorder;
    drawFadeCurtain(fade());
    EXPECT_EQ(KitRecorder::callsOf("drawRectangle").size(), 64u) << "stripes from -80 to 550";
    settings.screenLayout = LAYOUT_HORIZONTAL_SMALL;
}

TEST_F(ScreenFade, AThirdFadeDoesNothingAndAnInvisibleOneStillChanges) {
    spawnScreenFade(0, 40, FADE_FULL, FADE_TO_TITLE, 0);
    // Kind 2 gets the empty draw callback but still counts its frames and makes its change.
    spawnScreenFade(0, 40, 2, FADE_TO_LOCAL_RANKING, 0);
    spawnScreenFade(0, 40, FADE_FULL, FADE_TO_PLAY, 0);
    EXPECT_EQ(liveCount(world.fadePool), 2);
    CMover* invisible = &world.fadePool.records[1];
    EXPECT_EQ(invisible->onDraw, noOperationCallback);
    // Only this record is stepped, so the change to the menu scene is its own work; the first fade
    // never advances.
    for (int i = 0; i < 40; ++i) invisible->onUpdate(invisible);
    EXPECT_EQ(world.scene, menuScene);
    EXPECT_NE(world.scene, framedPlayScene) << "the refused fade never starts play";
}

TEST_F(ScreenFade, ARequestStillWaitingIsDroppedWhenAFadeChangesTheScreen) {
    // The whole struct is copied because the waiting request lives in it and ScreenFade does not
    // keep it itself.
    const MenuState kept = menuState;
    spawnScreenFade(0, 40, FADE_FULL, FADE_TO_LOCAL_RANKING, 0);
    spawnScreenFade(0, 40, FADE_FULL, FADE_TO_LOCAL_RANKING, 0);
    // Two live fades fill the pool, so the request returns false and is kept for a later retry.
    EXPECT_FALSE(requestScreenFade(0, 20, FADE_FULL, FADE_TO_LOCAL_RANKING, 0)) << "a third decide waits";
    for (int frame = 1; frame <= 40; ++frame) fade()->onUpdate(fade());  // the ranking screen opens
    // The value -1 means that no request waits. The screen change has to write it, or the retry
    // below would start a fade towards the screen just opened.
    EXPECT_EQ(menuState.pendingFadeKind, -1);
    updatePool(world.fadePool);
    retryPendingScreenFade();
    // Zero also covers the second fade, which ends with the screen change although the test has
    // not stepped it through its 40 frames.
    EXPECT_EQ(liveCount(world.fadePool), 0) << "nothing leads to the ranking screen again";
    menuState = kept;
}

TEST_F(ScreenFade, AShortDurationIsLengthened) {
    for (int duration : {10, 5, 0, -3}) {
        SetUp();
        spawnScreenFade(0, duration, FADE_CURTAIN, FADE_TO_LOCAL_RANKING, 0);
        // The brightness step divides by the duration less 10, so a duration of 10 would divide by
        // zero. The shortest one, 11, gives 255 / 1 and takes the brightness to 0 in a single
        // frame.
        EXPECT_EQ(fade()->maxHp, FADE_SHORTEST_DURATION) << duration;
        fade()->onUpdate(fade());
        EXPECT_EQ(fade()->brightness, 0) << "full cover after one frame";
        KitRecorder recorder;
        drawFadeCurtain(fade());  // no division by zero
        for (int frame = 2; frame < FADE_SHORTEST_DURATION; ++frame) fade()->onUpdate(fade());
        EXPECT_EQ(world.scene, someScene);
        fade()->onUpdate(fade());
        EXPECT_EQ(world.scene, menuScene) << "the change at frame 11";
        TearDown();
    }
}

// Adds nothing of its own; it gives the game-over test its own suite name on the same fixture.
class GameOverScreen : public ScreenFade {};

TEST_F(GameOverScreen, FadesHoldsAndHandsOverToTheRankingPage) {
    // The page is the ship type of the one player who took part, 4 for two players and 0 for
    // nobody. An offered continue counts as taking part. In the single-player rows the other ship
    // has a different type, so reading the wrong ship would show.
    struct Case {
        const char* name;
        int mode;
        int join0, join1;
        int type1, type2;
        int page;
    } cases[] = {
        {"one player, TYPE-III", 1, JOIN_GAME_OVER, JOIN_OUT, SHIP_TYPE_III, SHIP_TYPE_I, SHIP_TYPE_III},
        {"second player alone", 2, JOIN_OUT, JOIN_GAME_OVER, SHIP_TYPE_III, SHIP_TYPE_Z, SHIP_TYPE_Z},
        {"two players", 0, JOIN_GAME_OVER, JOIN_CONTINUE_OFFERED, SHIP_TYPE_I, SHIP_TYPE_II, 4},
        {"nobody", 3, JOIN_OUT, JOIN_OUT, SHIP_TYPE_II, SHIP_TYPE_II, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.joinStates[0] = c.join0;
        playSession.joinStates[1] = c.join1;
        world.ship1.shipType = static_cast<ShipType>(c.type1);
        world.ship2.shipType = static_cast<ShipType>(c.type2);
        menuChoices.rankingShip = menuChoices.rankingCategory = menuChoices.rankingView = -1;
        spawnGameOverScreen();
        EXPECT_EQ(playScene.menuOverPlay, 0);
        CMover* s = &world.uiTaskPool.records[0];
        // Alpha gains 1 a frame up to 255 at frame 255, holds through frame 275 and then loses 1 a
        // frame, so it reaches 0 at 275 + 255 = 530.
        for (int frame = 1; frame <= 530; ++frame) {
            s->onUpdate(s);
            if (frame == 254) { EXPECT_EQ(s->alpha, 254); }
            if (frame >= 255 && frame <= 275) { EXPECT_EQ(s->alpha, 255) << frame; }
        }
        EXPECT_EQ(s->alpha, 0) << "invisible at frame 530";
        EXPECT_EQ(s->state, MOVER_LIVE);
        EXPECT_EQ(menuChoices.rankingShip, -1);
        // Update 531 is the hand-over. The ranking page goes on in the same record, so s stays the
        // pointer to look at.
        s->onUpdate(s);
        EXPECT_EQ(s->onUpdate, rankingFadeInPage) << c.name << ": the ranking screen took the record";
        EXPECT_EQ(menuChoices.rankingCategory, c.mode * 2) << c.name;
        EXPECT_EQ(menuChoices.rankingShip, c.page) << c.name;
        EXPECT_EQ(menuChoices.rankingView, 0);
        EXPECT_EQ(playSession.joinStates[0], JOIN_OUT);
        EXPECT_EQ(playSession.joinStates[1], JOIN_OUT);
        TearDown();
    }
    // The pool is filled so that the spawn finds no free record. menuOverPlay staying at 1 shows
    // that the spawn leaves it alone unless it gets a record.
    fillPool(world.uiTaskPool);
    playScene.menuOverPlay = 1;
    spawnGameOverScreen();
    EXPECT_EQ(playScene.menuOverPlay, 1) << "a full pool: nothing at all happens";
}

}  // namespace
