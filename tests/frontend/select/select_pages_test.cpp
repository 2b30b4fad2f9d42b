// The mode and ship select pages: refusals and the time limit on the mode
// page, what a second player shuts out, one step per press, and the ship
// grid's paths, locks and held-button choices at several unlock progresses.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/sim/sim.hpp"
#include "frontend/select/select.hpp"
#include "player/break/break.hpp"
#include "player/hud/hud.hpp"
#include "player/scoring/scoring.hpp"
#include "support/menu_fixture.hpp"
#include "support/play_words.hpp"

namespace {

using namespace menus;

// Drives the select object frame by frame with pad bits and reads the cursors, join states and
// session after each step. openModePage plays through the opening to reach its page, while
// openShipPage spawns the same object and switches its callback and age directly. On the object,
// vy is the first player's cursor, vx the second's on the ship page, and frictionY the frames left
// before the mode page is left. The fixture starts every test from a fresh session with no stars.
class SelectTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        saved.save();
        playSession = PlaySession{};
        settings.playStatistics.extraModeAvailability = 0;
        settings.playStatistics.lifetimeStarCount = 0;
    }
    void TearDown() override {
        saved.restore();
        // The closing test ends with the demonstration's script as the screen, so both pointers
        // are cleared before the base teardown.
        world.screen = nullptr;
        world.scene = nullptr;
        MenuTest::TearDown();
    }

    // Finds the object by its draw callback, since onUpdate changes from page to page. Returns
    // null once the object is no longer live.
    CMover* select() {
        for (CMover& r : world.uiTaskPool)
            if (r.state == MOVER_LIVE && r.onDraw == drawSelectScreen) return &r;
        return nullptr;
    }
    // The select object on the mode page, past the frames that ignore input.
    CMover* openModePage(int first, int second) {
        playSession.joinStates = {first, second};
        spawnModeSelectScreen();
        CMover* s = select();
        while (s->onUpdate != updateModePage) frame(0);
        for (int i = 0; i < 29; ++i) frame(0);  // age 29: the next frame takes input
        return s;
    }
    // The select object on the ship page with the cursors given, past its
    // ignored frames.
    CMover* openShipPage(int first, int second, int c0, int c1) {
        playSession.joinStates = {first, second};
        spawnModeSelectScreen();
        CMover* s = select();
        // The mode page is skipped, so nothing it would decide has happened; the join states are
        // the ones passed in.
        s->onUpdate = updateShipPage;
        s->age = 14;
        s->vy = c0;
        s->vx = c1;
        return s;
    }
    // 30,000 stars make one percent: 300,000 is 10, 1,500,000 is 50, and from 3,000,000 on it is
    // 100.
    void setProgressStars(int stars) { settings.playStatistics.lifetimeStarCount = stars; }

    SavedPlayWords saved;
};

TEST_F(SelectTest, NoviceRefusesUnlimitedAndTheTimeLimitTakesOriginal) {
    playSession.noviceFlag = 1;
    CMover* s = openModePage(JOIN_JOINING, JOIN_OUT);
    frame(DOWN);  // ORIGINAL -> UNLIMITED
    EXPECT_EQ(playSession.gameMode, GAME_MODE_UNLIMITED);
    EXPECT_TRUE(isModeRefusedInNovice());
    // Stops one frame short of the limit, so the next frame is the one on which time runs out.
    while (s->age < SELECT_TIME_LIMIT - 1) {
        frame(SHOT);
        ASSERT_EQ(s->onUpdate, updateModePage);
        ASSERT_EQ(s->frictionY, 0) << "a refused decide stores nothing, at age " << s->age;
    }
    frame(SHOT);  // age 1260: time is up
    // The deciding frame already counts one off, which is why the value is one below the full
    // count and one frame fewer is run below.
    EXPECT_EQ(s->frictionY, SELECT_LEAVE_FRAMES - 1);
    EXPECT_EQ(playSession.gameMode, GAME_MODE_ORIGINAL);
    for (int i = 0; i < SELECT_LEAVE_FRAMES - 1; ++i) frame(0);
    EXPECT_EQ(s->onUpdate, updateModeToShipPause) << "the 45th frame from the decision";
    EXPECT_EQ(playSession.gameMode, GAME_MODE_ORIGINAL);
}

TEST_F(SelectTest, ModePageStepsOncePerPressAndHoldingDoesNotRepeat) {
    CMover* s = openModePage(JOIN_JOINING, JOIN_OUT);
    for (int i = 0; i < 40; ++i) frame(DOWN);
    EXPECT_EQ(static_cast<int>(s->vy), 2);
    // A frame without bits is needed between presses; without it the next DOWN would count as
    // still held.
    frame(0);
    frame(DOWN);
    EXPECT_EQ(static_cast<int>(s->vy), 3) << "TIME ATTACK while only one player joined";
    frame(0);
    frame(DOWN);
    // The list does not wrap: DOWN on the last mode stays there.
    EXPECT_EQ(static_cast<int>(s->vy), 3);
    frame(0);
    frame(UP);
    EXPECT_EQ(static_cast<int>(s->vy), 2);
    EXPECT_EQ(playSession.gameMode, GAME_MODE_UNLIMITED);
}

TEST_F(SelectTest, ASecondPlayerShutsOutTimeAttack) {
    CMover* s = openModePage(JOIN_JOINING, JOIN_JOINING);
    frame(DOWN);
    frame(0);
    ASSERT_EQ(static_cast<int>(s->vy), 2);
    frame(DOWN);
    EXPECT_EQ(static_cast<int>(s->vy), 2);
    EXPECT_EQ(soundPlayCounts[1], 0) << "no cursor sound";

    // A cursor left on TIME ATTACK when the second player joined is stored as UNLIMITED.
    s->vy = 3;
    frame(0);
    EXPECT_EQ(static_cast<int>(s->vy), 2);
    EXPECT_EQ(playSession.gameMode, GAME_MODE_TIME_ATTACK) << "the mode is the cursor read before the store";
}

TEST_F(SelectTest, TimeAttackAloneGivesTheAbsentPlayerJoinStateOne) {
    CMover* s = openModePage(JOIN_JOINING, JOIN_OUT);
    frame(DOWN);
    frame(0);
    frame(DOWN);
    frame(0);
    ASSERT_EQ(playSession.gameMode, GAME_MODE_TIME_ATTACK);
    // The absent player's state changes on the deciding frame itself, while the leave count is
    // still running.
    frame(SHOT);
    EXPECT_EQ(playSession.joinStates[1], JOIN_ABSENT);
    EXPECT_EQ(s->frictionY, SELECT_LEAVE_FRAMES - 1);
}

// Paths over the ship grid: each step is one frame with the bits held and
// the frame before it holding them too.
struct GridPath {
    const char* name;
    int stars;
    int first, second;  // join states
    // Cursors 0 to 3 are TYPE-I, TYPE-II, TYPE-III and TYPE-Z, laid out as two rows of two: 0 1
    // above 2 3.
    int c0, c1;         // start cursors
    std::vector<std::uint32_t> steps;  // first player's bits, each held two frames
    int want0;
};

TEST_F(SelectTest, ShipGridPathsFollowTheUnlockProgress) {
    // Below 10 percent a move onto TYPE-Z is turned aside or dropped: DOWN from 1 would reach 3
    // but ends on 2. From 10 on the cursor may stand there, though choosing it needs 100. A ship
    // under the partner's cursor is skipped or blocks the move. The last path goes from 3 left to
    // 2, then up to 0.
    const GridPath paths[] = {
        {"9.9: down from TYPE-II ends on TYPE-III", 299999, JOIN_JOINING, JOIN_OUT, 1, 0, {DOWN}, 2},
        {"9.9: TYPE-Z never reachable from TYPE-III", 299999, JOIN_JOINING, JOIN_OUT, 2, 1, {RIGHT}, 2},
        {"9.9: up from TYPE-III onto a taken TYPE-I ends on TYPE-II", 299999, JOIN_JOINING, JOIN_JOINING, 2, 0,
         {UP}, 1},
        {"10: down from TYPE-II reaches TYPE-Z", 300000, JOIN_JOINING, JOIN_OUT, 1, 0, {DOWN}, 3},
        {"50: TYPE-III right to TYPE-Z", 1500000, JOIN_JOINING, JOIN_OUT, 2, 0, {RIGHT}, 3},
        {"no shared ship with a partner", 3000000, JOIN_JOINING, JOIN_JOINING, 0, 1, {RIGHT}, 0},
        {"left, then up", 3000000, JOIN_JOINING, JOIN_OUT, 3, 0, {LEFT, UP}, 0},
    };
    for (const GridPath& p : paths) {
        // Setup and teardown are run by hand for each path, so no cursor or unlock progress
        // carries over to the next.
        SetUp();
        setProgressStars(p.stars);
        CMover* s = openShipPage(p.first, p.second, p.c0, p.c1);
        for (std::uint32_t bits : p.steps) {
            // The first frame only registers the bits, the second makes the move, and the empty
            // third lets the next step count as a new press.
            frame(bits);
            frame(bits);
            frame(0);
        }
        EXPECT_EQ(static_cast<int>(s->vy), p.want0) << p.name;
        TearDown();
    }
}

TEST_F(SelectTest, AHeldDirectionMovesOneFrameLaterAndOnlyOnce) {
    setProgressStars(3000000);
    CMover* s = openShipPage(JOIN_JOINING, JOIN_OUT, 0, 1);
    frame(0);
    frame(RIGHT);
    EXPECT_EQ(static_cast<int>(s->vy), 0) << "nothing was held the frame before";
    frame(RIGHT);
    EXPECT_EQ(static_cast<int>(s->vy), 1);
    for (int i = 0; i < 20; ++i) frame(RIGHT);
    EXPECT_EQ(static_cast<int>(s->vy), 1);
}

TEST_F(SelectTest, LockedTypeZRefusesDecideAndTheTimeLimitMovesOffIt) {
    struct Case {
        int other;  // the second player's cursor, or -1 alone
        int want;
    };
    for (const Case& c : {Case{-1, 0}, Case{0, 1}}) {
        SetUp();
        setProgressStars(1500000);  // 50
        // The partner has already chosen, so ship 0 is taken in the second case and the time limit
        // has to pass over it to 1.
        CMover* s = openShipPage(JOIN_JOINING, c.other < 0 ? JOIN_OUT : JOIN_SHIP_CHOSEN, 3, c.other < 0 ? 0 : c.other);
        frame(0);
        frame(SHOT);
        frame(SHOT);
        EXPECT_EQ(playSession.joinStates[0], JOIN_JOINING) << "decide on a locked TYPE-Z does nothing";
        // Jumps to the last frame before the limit instead of running more than a thousand frames.
        s->age = SELECT_TIME_LIMIT - 1;
        frame(0);
        EXPECT_EQ(playSession.joinStates[0], JOIN_SHIP_CHOSEN);
        EXPECT_EQ(static_cast<int>(s->vy), c.want);
        // The ship itself gets the type the cursor was moved to, not the locked one it stood on.
        EXPECT_EQ(world.ship1.shipType, c.want);
        TearDown();
    }
}

TEST_F(SelectTest, HeldButtonsChooseTypeZPrimeAndTheImageVariant) {
    struct Case {
        const char* name;
        int stars;
        int cursor;
        std::uint32_t held;
        int wantVariant;
        int wantPrime;
    };
    const Case cases[] = {
        {"TYPE-Z' at 100", 3000000, 3, SHOT | BREAK, 0, 1},
        {"no TYPE-Z' below 100", 2999999, 3, SHOT | BREAK, 0, 0},
        {"variant 1", 0, 0, SHOT | LOCK, 1, 0},
        {"variant 2", 0, 0, SHOT | BREAK, 2, 0},
        {"standard", 0, 2, SHOT, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        setProgressStars(c.stars);
        // Starts set, so a 0 afterwards shows that it was cleared and not merely left alone.
        playSession.typeZPrimeSelected = 1;
        openShipPage(JOIN_JOINING, JOIN_OUT, c.cursor, 0);
        frame(0);
        // Unlike a direction, SHOT acts on its first frame, and the buttons held with it on that
        // frame pick the variant. BREAK means TYPE-Z' on an unlocked TYPE-Z and variant 2 on
        // TYPE-I.
        frame(c.held);
        EXPECT_EQ(playSession.shipImageVariant, c.wantVariant) << c.name;
        EXPECT_EQ(playSession.typeZPrimeSelected, c.wantPrime) << c.name;
        // Leaves out TYPE-Z at 2,999,999 stars, where the decide is refused and no ship is chosen.
        if (c.stars == 3000000 || c.cursor != 3) {
            EXPECT_EQ(playSession.joinStates[0], JOIN_SHIP_CHOSEN) << c.name;
        }
        TearDown();
    }
}

TEST_F(SelectTest, TheClosingHandsTheChoicesOnAndStartsTheDemonstration) {
    setProgressStars(0);
    CMover* s = openShipPage(JOIN_JOINING, JOIN_JOINING, 0, 1);
    frame(0);
    frame(SHOT, SHOT);
    EXPECT_EQ(playSession.playerLineup, 2);
    EXPECT_EQ(playSession.chosenShipTypes, (IntPair{0, 1}));
    while (s->onUpdate == updateShipPage) frame(0);
    EXPECT_EQ(s->onUpdate, updateShipSelectClosing);
    // The join states turn to playing on the first closing frame, well before the object goes
    // away.
    frame(0);
    EXPECT_EQ(playSession.joinStates, (IntPair{JOIN_PLAYING, JOIN_PLAYING}));
    for (int i = 0; i < 30; ++i) frame(0);
    // The record belongs to the pool, so the pointer can still be read after the object ends; its
    // state tells that it has.
    EXPECT_NE(s->state, MOVER_LIVE);
    EXPECT_EQ(world.screen, demoStageScript);
    EXPECT_EQ(replaySession.replayMode, REPLAY_PLAYBACK);
    EXPECT_EQ(replaySession.demoSlotStream, demoSlotForMode(GAME_MODE_ORIGINAL, 0));
}

TEST_F(SelectTest, UnlockProgressIsCappedAndClearsTypeZPrimeBelowFull) {
    struct Case {
        int stars;
        double want;
        int prime;
    };
    // 299,999 / 30,000 is just under 10, and 9,000,000 would give 300 but is held at 100.
    for (const Case& c : {Case{0, 0.0, 0}, Case{299999, 9.9999666666666668, 0}, Case{1500000, 50.0, 0},
                          Case{3000000, 100.0, 1}, Case{9000000, 100.0, 1}}) {
        setProgressStars(c.stars);
        playSession.typeZPrimeSelected = 1;
        // Asking for the progress has a side effect: below 100 the call itself takes the TYPE-Z'
        // choice back.
        EXPECT_DOUBLE_EQ(unlockProgressPercent(), c.want) << c.stars;
        EXPECT_EQ(playSession.typeZPrimeSelected, c.prime) << c.stars;
    }
}

}  // namespace
