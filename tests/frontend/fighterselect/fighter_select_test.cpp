// A player joining a game under way: the start press opens the panel, the
// cursor steps over the partner's type, the choice is forced after ten
// seconds and the ship comes in counted as a continue; a panel that found
// no record, or a press under the pause, is handled.
#include <vector>

#include "support/end_of_run_fixture.hpp"

namespace {

using FighterSelect = EndOfRun;

CMover* selectOf(int player) {
    for (CMover& r : world.overlayMenuPool)
        if (r.state == MOVER_LIVE && r.onUpdate == updateFighterSelect && r.aimShip == shipOfPlayer(player)) return &r;
    return nullptr;
}

// The first player plays with the given type; the second presses start.
CMover* joinSecondPlayer(int partnerType) {
    world.ship1.shipType = static_cast<ShipType>(partnerType);
    playPass(0, START_BUTTON);
    playPass(0, 0);  // the loop's start handling takes the press
    return selectOf(1);
}

TEST_F(FighterSelect, TheCursorStepsOverThePartnersType) {
    struct Case {
        int partnerType;
        int stars;  // 3,000,000 unlock TYPE-Z
        int startType;
        std::vector<std::uint32_t> presses;
        std::vector<int> types;  // after each press
    };
    const Case cases[] = {
        {0, 0, 1, {INPUT_LEFT, INPUT_RIGHT, INPUT_RIGHT, INPUT_RIGHT}, {1, 2, 2, 2}},
        {2, 0, 0, {INPUT_RIGHT, INPUT_RIGHT, INPUT_LEFT, INPUT_LEFT}, {1, 1, 0, 0}},
        {0, 3000000, 1, {INPUT_RIGHT, INPUT_RIGHT, INPUT_RIGHT, INPUT_LEFT, INPUT_LEFT}, {2, 3, 3, 2, 1}},
        {2, 3000000, 0, {INPUT_RIGHT, INPUT_RIGHT, INPUT_LEFT}, {1, 3, 1}},
    };
    for (const Case& c : cases) {
        resetEndOfRunState();
        settings.playStatistics.lifetimeStarCount = c.stars;
        CMover* select = joinSecondPlayer(c.partnerType);
        ASSERT_NE(select, nullptr);
        EXPECT_EQ(playSession.joinStates[1], JOIN_JOINING);
        EXPECT_EQ(world.ship2.shipType, c.startType) << "partner on " << c.partnerType;
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            playPass(0, c.presses[i]);
            playPass(0, 0);
            EXPECT_EQ(world.ship2.shipType, c.types[i]) << "partner " << c.partnerType << " press " << i;
        }
        EXPECT_EQ(select->pattern, 0) << "still choosing";
    }
}

TEST_F(FighterSelect, TheChoiceIsForcedAtAge601AndTheShipComesInAsAContinue) {
    runningResult.score = {3000, 0};
    CMover* select = joinSecondPlayer(0);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(playSession.continueCount, 1);
    EXPECT_EQ(runningResult.score.low, 3001);
    EXPECT_EQ(resultCopy.score.low, 3000) << "taken while no continue was marked";
    EXPECT_EQ(playSession.midGameJoinFlag, 1);
    EXPECT_EQ(playScene.menuOverPlay, 1);
    while (select->age < 600) playPass(0, 0);
    EXPECT_EQ(select->pattern, 0);
    EXPECT_EQ(select->state, MOVER_LIVE);
    playPass(0, 0);
    EXPECT_EQ(select->age, 601);
    EXPECT_NE(select->state, MOVER_LIVE) << "no loads pending: in at once";
    EXPECT_EQ(playSession.joinStates[1], JOIN_PLAYING);
    EXPECT_EQ(world.ship2.shipType, SHIP_TYPE_II);
    EXPECT_EQ(world.ship2.shipUpdate, runInvulnerableShipFrame);
    EXPECT_EQ(playScene.menuOverPlay, 0);
}

TEST_F(FighterSelect, AHeldDecideChoosesAtOnce) {
    CMover* select = joinSecondPlayer(1);
    ASSERT_NE(select, nullptr);
    playPass(0, DECIDE_BUTTON);
    EXPECT_NE(select->state, MOVER_LIVE);
    EXPECT_EQ(world.ship2.shipType, SHIP_TYPE_I);
    EXPECT_EQ(playSession.joinStates[1], JOIN_PLAYING);
}

TEST_F(FighterSelect, AJoinEndsTheGameOverMenuOfThePartner) {
    loseLastShip(0);
    ASSERT_NE(gameOverMenu(), nullptr);
    runUntilAge(gameOverMenu(), 100);
    playPass(0, START_BUTTON);
    playPass(0, 0);
    EXPECT_NE(selectOf(1), nullptr);
    EXPECT_EQ(gameOverMenu(), nullptr);
    EXPECT_EQ(playSession.joinStates[0], JOIN_GAME_OVER);
    EXPECT_EQ(world.ship2.shipType, SHIP_TYPE_II) << "chosen while the partner was still offered a continue";
}

// A full pool left the newcomer joining for good; the panel now comes once
// a record is free.
TEST_F(FighterSelect, APanelWithAFullPoolComesOnceARecordIsFree) {
    for (CMover& r : world.overlayMenuPool) {
        initMover(&r, nullptr, 0, 0, 0, 0, 0, 0, 1);
        r.onUpdate = noOperationCallback;
    }
    EXPECT_EQ(joinSecondPlayer(0), nullptr);
    EXPECT_EQ(playSession.joinStates[1], JOIN_JOINING);
    EXPECT_EQ(playSession.continueCount, 0) << "nothing counted without the panel";
    world.overlayMenuPool.records[5].release();
    playPass(0, 0);
    playPass(0, 0);
    ASSERT_NE(selectOf(1), nullptr);
    EXPECT_EQ(playSession.continueCount, 1);
}

// The start handling refuses presses while the pause is open, so the pause
// case never leaves a player joining without a panel; were the panel asked
// for under the pause all the same, it comes once the pause has closed.
TEST_F(FighterSelect, UnderThePauseNothingJoinsUntilItCloses) {
    menuChoices.pauseMenuOpen = 1;
    playPass(0, START_BUTTON);
    playPass(0, 0);
    EXPECT_EQ(playSession.joinStates[1], JOIN_OUT);
    spawnFighterSelect(1);
    playSession.joinStates[1] = JOIN_JOINING;
    EXPECT_EQ(selectOf(1), nullptr);
    retryFighterSelects();
    EXPECT_EQ(selectOf(1), nullptr);
    menuChoices.pauseMenuOpen = 0;
    playPass(0, 0);
    EXPECT_NE(selectOf(1), nullptr);
}

}  // namespace
