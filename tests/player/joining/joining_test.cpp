// Start presses in each join state and scene, the gates that refuse them,
// the continue, and the target-ship rule.
#include "support/player_fixture.hpp"

namespace {

using Joining = PlayerState;

// One frame with the start button as given this frame and the last.
int pressStart(int player, bool now, bool before) {
    // Both frames are written afresh, so nothing of an earlier press reaches the call. The result
    // is the index of the player who got in, or -1 for a refused press, so a 0 means that player 0
    // succeeded.
    inputRecords[player].previous = before ? START_BUTTON : 0;
    inputRecords[player].current = now ? START_BUTTON : 0;
    return handleStartPress(player);
}

// state and stateAfter belong to player 1, who presses; otherState belongs to player 0. A result
// of 1 is the presser's index, not a plain true.
struct StartCase {
    const char* name;
    bool inGame;
    int state;
    int otherState;
    int result;
    int stateAfter;
};

TEST_F(Joining, StartPressesInEachState) {
    const StartCase cases[] = {
        {"menu: out joins", false, JOIN_OUT, JOIN_OUT, 1, JOIN_JOINING},
        {"menu: game over stays", false, JOIN_GAME_OVER, JOIN_OUT, -1, JOIN_GAME_OVER},
        {"menu: continue offered stays", false, JOIN_CONTINUE_OFFERED, JOIN_OUT, -1, JOIN_CONTINUE_OFFERED},
        {"in game: out joins", true, JOIN_OUT, JOIN_PLAYING, 1, JOIN_JOINING},
        {"in game: game over joins anew", true, JOIN_GAME_OVER, JOIN_PLAYING, 1, JOIN_JOINING},
        {"in game: continue", true, JOIN_CONTINUE_OFFERED, JOIN_PLAYING, 1, JOIN_PLAYING},
        {"in game: playing ignores", true, JOIN_PLAYING, JOIN_PLAYING, -1, JOIN_PLAYING},
        {"in game: joining ignores", true, JOIN_JOINING, JOIN_PLAYING, -1, JOIN_JOINING},
        {"partner choosing a ship", true, JOIN_OUT, JOIN_SHIP_CHOSEN, -1, JOIN_OUT},
        {"menu: partner choosing a ship", false, JOIN_OUT, JOIN_SHIP_CHOSEN, -1, JOIN_OUT},
    };
    for (const StartCase& c : cases) {
        resetPlayerTestState();
        world.scene = c.inGame ? inGameScene : menuScene;
        playSession.joinStates[1] = c.state;
        playSession.joinStates[0] = c.otherState;
        // The -1 here and the 77 below are marks: a stock of 2 or a count of 0 afterwards can then
        // only come from the press.
        playSession.playerStock[1] = -1;
        playerPlayRecords[1].itemCount = 77;
        // This has to be asked before the press, because an accepted press moves the state on: in
        // game, a player who has gone from out to joining would be refused.
        EXPECT_EQ(canPlayerStart(1), c.result == 1) << c.name;
        EXPECT_EQ(pressStart(1, true, false), c.result) << c.name;
        EXPECT_EQ(playSession.joinStates[1], c.stateAfter) << c.name;
        if (c.result == 1 && c.inGame) {
            EXPECT_EQ(playSession.playerStock[1], 2) << c.name;  // the starting stock
            // A continue carries on with the old play record, so the 77 stays; joining from out or
            // from game over starts the record at 0.
            EXPECT_EQ(playerPlayRecords[1].itemCount, c.state == JOIN_CONTINUE_OFFERED ? 77 : 0) << c.name;
        }
    }
}

TEST_F(Joining, OnlyANewPressCountsAndTheGatesRefuse) {
    world.scene = menuScene;
    playSession.joinStates[0] = JOIN_OUT;
    EXPECT_EQ(pressStart(0, false, false), -1);
    EXPECT_EQ(pressStart(0, true, true), -1);  // held over two frames acts once
    EXPECT_EQ(playSession.joinStates[0], JOIN_OUT);
    struct Gate {
        const char* name;
        void (*close)();
    };
    const Gate gates[] = {
        {"stage intro", [] { world.stage.phase = PHASE_STAGE_INTRO; }},
        {"stage clear", [] { world.stage.phase = PHASE_STAGE_CLEAR; }},
        {"ranking screen", [] { menuChoices.rankingScreenShown = 1; }},
        {"press-start prompt", [] { menuState.startBlockWord = 2; }},
        {"pause menu", [] { menuChoices.pauseMenuOpen = 1; }},
    };
    for (const Gate& g : gates) {
        // The reset opens the gate closed by the case before, and it has to run before close(),
        // which it would otherwise undo.
        resetPlayerTestState();
        world.scene = menuScene;
        playSession.joinStates[0] = JOIN_OUT;
        g.close();
        EXPECT_EQ(pressStart(0, true, false), -1) << g.name;
        EXPECT_EQ(playSession.joinStates[0], JOIN_OUT) << g.name;
    }
    // The last case left the pause menu open, which would refuse the press that is meant to
    // succeed below.
    resetPlayerTestState();
    world.scene = menuScene;
    playSession.joinStates[0] = JOIN_OUT;
    EXPECT_EQ(creditsOfPlayer(0), 9999);  // free play
    EXPECT_EQ(pressStart(0, true, false), 0);
    EXPECT_EQ(creditsOfPlayer(2), 9999);  // nothing was spent
}

TEST_F(Joining, DuringPlaybackTheRecordedStartByteCounts) {
    world.scene = menuScene;
    playSession.joinStates[0] = JOIN_OUT;
    replaySession.replayMode = REPLAY_PLAYBACK;
    EXPECT_EQ(pressStart(0, true, false), -1);  // the live button is not read
    // With the live button up, this byte alone makes the press count. It is put back to 0 below so
    // that it does not stay set after the test.
    replayState.replayButtonState[0][9] = 1;
    EXPECT_EQ(pressStart(0, false, false), 0);
    replayState.replayButtonState[0][9] = 0;
}

TEST_F(Joining, AContinueBringsTheShipBackWithTheStartingStock) {
    // With no ship in stock, the loss ends in the offer of a continue instead of a new ship.
    playSession.playerStock[0] = 0;
    world.ship1.shipHit(&world.ship1);
    for (int i = 0; i < 101; ++i) runFrame(&world.ship1, 0);
    ASSERT_EQ(playSession.joinStates[0], JOIN_CONTINUE_OFFERED);
    EXPECT_EQ(pressStart(0, true, false), 0);
    EXPECT_EQ(playSession.joinStates[0], JOIN_PLAYING);
    runFrame(&world.ship1, 0);  // the death sequence finishes with the new stock
    // A continue grants the starting stock of 2, and the ship that comes back takes one of them: 2
    // - 1 = 1.
    EXPECT_EQ(playSession.playerStock[0], 1);
    EXPECT_EQ(world.ship1.shipUpdate, runReenteringShipFrame);
}

struct TargetCase {
    int join1, join2;
    int stock1, stock2;
    int expectedPlayer;
};

// With both playing, the larger stock decides and a tie goes to player 0. With one playing, that
// one is the target whatever the stocks say: 9 against 0 still gives player 1. With nobody playing
// it is player 0, even at 0 against 5.
TEST_F(Joining, TargetShipAndTheJoinQueries) {
    const TargetCase cases[] = {
        {JOIN_PLAYING, JOIN_PLAYING, 2, 2, 0}, {JOIN_PLAYING, JOIN_PLAYING, 2, 3, 1},
        {JOIN_PLAYING, JOIN_PLAYING, 3, 2, 0}, {JOIN_OUT, JOIN_PLAYING, 0, 0, 1},
        {JOIN_CONTINUE_OFFERED, JOIN_PLAYING, 9, 0, 1}, {JOIN_OUT, JOIN_OUT, 0, 5, 0},
    };
    // No reset is needed between cases, since each one writes all four values it depends on.
    for (const TargetCase& c : cases) {
        playSession.joinStates[0] = c.join1;
        playSession.joinStates[1] = c.join2;
        playSession.playerStock[0] = c.stock1;
        playSession.playerStock[1] = c.stock2;
        EXPECT_EQ(targetShip(), shipOfPlayer(c.expectedPlayer));
    }
    playSession.joinStates[0] = playSession.joinStates[1] = JOIN_OUT;
    // Two players who are out do not count as nobody in game, but one at game over beside one who
    // is out does. An offered continue turns the answer back to false.
    EXPECT_FALSE(isNoPlayerInGame());
    EXPECT_FALSE(isPlayerActive(0));
    EXPECT_TRUE(isExtraModeAvailable() == (settings.playStatistics.extraModeAvailability >= 0));
    playSession.joinStates[0] = JOIN_GAME_OVER;
    EXPECT_TRUE(isNoPlayerInGame());
    playSession.joinStates[1] = JOIN_CONTINUE_OFFERED;
    EXPECT_FALSE(isNoPlayerInGame());
    EXPECT_FALSE(isExtraModeAvailable());  // nobody is out
    // These are ints, cast at the use, because two of the phases are given as bare numbers.
    const int allowed[] = {PHASE_PLAY, 1, 7};
    for (int p : allowed) {
        world.stage.phase = static_cast<StagePhase>(p);
        EXPECT_TRUE(shotsAllowedInPhase()) << p;
    }
    const int refused[] = {PHASE_MIDBOSS, PHASE_BOSS, PHASE_BOSS_DOWN, PHASE_STAGE_CLEAR, PHASE_STAGE_INTRO};
    for (int p : refused) {
        world.stage.phase = static_cast<StagePhase>(p);
        EXPECT_FALSE(shotsAllowedInPhase()) << p;
    }
}

}  // namespace
