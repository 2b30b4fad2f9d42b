// The take-off of stage 1 run frame by frame through the world update: the
// join rule, the launches by player count, and the skip caption with the
// state it writes and the script events that still follow it.
#include "support/stage_fixture.hpp"

#include "core/effects/effects.hpp"

#include "support/saved_settings.hpp"

namespace {

class TakeOff : public StageState {
protected:
    SavedSettings kept_;
    void SetUp() override {
        StageState::SetUp();
        resetStage1SpawnLog(false);
        playSession.playerStock = {9, 9};
    }
    void TearDown() override {
        largeTankKillCount = 0;
        timeAttackWaveIndex = 0;
        StageState::TearDown();
    }

    // The stage start as the transition makes it: the script's first call sees frame 1.
    static void start(int entryPoint) {
        startStage(1, entryPoint);
        world.stage.frame = 1;
    }
    static void frame() {
        world.screen(world.stage);
        updateWorld(world);
    }
    // Runs until the script frame is reached (the take-off counts from 1).
    static void runTo(int scriptFrame) {
        for (int guard = 0; world.stage.frame < scriptFrame && guard < 3000; ++guard) frame();
    }
    static int liveLaunchBlasts() {
        int n = 0;
        for (const CMover& e : world.effectPool) n += e.state == MOVER_LIVE && e.onUpdate == blastGrowFast;
        return n;
    }
    static CMover* caption() {
        for (CMover& r : world.uiTaskPool)
            if (r.state == MOVER_LIVE && r.onUpdate == updateSkipCaption) return &r;
        return nullptr;
    }
};

TEST_F(TakeOff, OnlyPlayersOutOfTheGameAreHeldOutWhileTheSubmarineLives) {
    playSession.joinStates = {JOIN_PLAYING, JOIN_OUT};
    spawnTakeOff(510, 390);
    EXPECT_EQ(playSession.joinStates[0], JOIN_PLAYING);
    EXPECT_EQ(playSession.joinStates[1], 1);
    CMover* m = findTakeOff();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->drawLayer, 2);
    EXPECT_EQ(m->alpha, 255);
    // A full pool: no submarine and the join states stay as they are.
    clearPool(world.screenFlashPool);
    for (CMover& r : world.screenFlashPool) r.state = MOVER_LIVE;
    playSession.joinStates = {JOIN_PLAYING, JOIN_OUT};
    spawnTakeOff(510, 390);
    EXPECT_EQ(playSession.joinStates[1], JOIN_OUT);
    clearPool(world.screenFlashPool);
}

TEST_F(TakeOff, TheSecondShipIsLaunchedOnlyWhenBothPlay) {
    struct Case {
        int second;
        int blastsAfterLaunch;  // both launches leave two blasts each
    };
    for (const Case& c : {Case{JOIN_OUT, 2}, Case{JOIN_PLAYING, 4}}) {
        SetUp();
        playSession.joinStates = {JOIN_PLAYING, c.second};
        start(0);
        int most = 0;
        bool fadeHeldAtZero = true;
        int launchAge = -1;
        for (int guard = 0; guard < 1200; ++guard) {
            frame();
            const CMover* m = findTakeOff();
            if (m == nullptr && world.stage.frame > 10) break;
            if (m == nullptr) continue;
            if (m->age >= 510 && m->alpha != 0) fadeHeldAtZero = false;
            if (m->pattern == TAKE_OFF_LAUNCH_TIMER) launchAge = m->age;
            if (m->pattern > TAKE_OFF_LAUNCH_TIMER && m->pattern < 215) most = std::max(most, liveLaunchBlasts());
        }
        EXPECT_EQ(most, c.blastsAfterLaunch) << c.second;
        EXPECT_TRUE(fadeHeldAtZero);
        EXPECT_GT(launchAge, 694);  // the catapult is fully raised first
        // The submarine dives and leaves the field before the flight section.
        EXPECT_EQ(findTakeOff(), nullptr);
        EXPECT_LT(world.stage.frame, 1200);
    }
}

TEST_F(TakeOff, ASkipAtTheFirstChanceLandsOnTheLaunchAndTheLaterEventsStillRun) {
    playSession.joinStates = {JOIN_PLAYING, JOIN_PLAYING};
    start(0);
    runTo(10);
    // Held from the pass that spawns the caption: its first update takes it.
    // Player 2's start counts as well when both play.
    inputRecords[1].current = START_BUTTON;
    frame();
    ASSERT_NE(caption(), nullptr);
    EXPECT_EQ(caption()->pattern, 1);
    inputRecords[1].current = 0;
    // The white-out takes 64 updates; the last one writes the launch state.
    int updates = 1;
    while (caption()->alpha > 4 && updates < 100) {
        frame();
        ++updates;
    }
    ASSERT_EQ(updates, 63);
    CMover* c = caption();
    c->onUpdate(c);
    EXPECT_EQ(c->state, MOVER_RELEASED);
    const CMover* m = findTakeOff();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->age, 879);
    EXPECT_EQ(m->x, 370.0735778808594);
    EXPECT_EQ(m->y, 515.4725341796875);
    EXPECT_EQ(m->vx, -0.000718782190233469);
    EXPECT_EQ(m->vy, 2.4326202869415283);
    EXPECT_EQ(m->pattern, TAKE_OFF_LAUNCH_TIMER);
    EXPECT_EQ(m->frame, 7);
    EXPECT_EQ(m->animCounter, 5);
    EXPECT_EQ(m->frictionX, 0);
    EXPECT_EQ(m->frictionY, 150);
    EXPECT_EQ(m->alpha, 0);
    int water = 0;  // the skip clears the splashes
    for (const CMover& e : world.effectPool) water += e.state == MOVER_LIVE && e.onUpdate != blastGrowFast;
    EXPECT_EQ(water, 0);
    EXPECT_EQ(liveLaunchBlasts(), 2);
    EXPECT_EQ(world.stage.frame, 883);
    EXPECT_EQ(world.stage.scroll, 2997.56005859375);
    EXPECT_EQ(world.stage.scrollSpeed, 6.75999641418457);
    EXPECT_EQ(world.ship1.x, 370);
    EXPECT_EQ(world.ship1.y, 220);
    EXPECT_EQ(world.ship1.height, 30);
    EXPECT_EQ(world.ship1.shipUpdate, runShipFrame);
    EXPECT_EQ(world.ship2.shipUpdate, runShipFrame);
    // The submarine goes on from timer 189, without a second lead launch.
    frame();
    EXPECT_EQ(m->pattern, TAKE_OFF_LAUNCH_TIMER + 2);
    EXPECT_EQ(liveLaunchBlasts(), 2);
    // Ship 2 gets its own place at frame 889 (then rises 2 a frame and shakes).
    runTo(890);
    EXPECT_NEAR(world.ship2.x, 370, 1);  // shaken by the scroll from its first frame
    EXPECT_NEAR(world.ship2.y, 323, 3);
    // The slow-down of frames 961 to 1179 and the banner of frame 1000.
    runTo(961);
    ASSERT_EQ(findTakeOff(), nullptr);  // gone: nothing else sets the speed now
    double speed = world.stage.scrollSpeed;
    for (int f = 961; f <= 1179; ++f) speed = std::max(4.0, speed * 0.994);
    runTo(1001);
    bool banner = false;
    for (const CMover& r : world.uiTaskPool)
        banner = banner || (r.state == MOVER_LIVE && r.onUpdate == updateStageBanner);
    EXPECT_TRUE(banner);
    runTo(1180);
    EXPECT_EQ(world.stage.scrollSpeed, speed);
    runTo(1202);
    EXPECT_EQ(world.screen, stage1MainSection);
}

TEST_F(TakeOff, StartPressesThatDoNotSkip) {
    // The second player does not play; then the offer has run out.
    struct Case {
        int player;
        int from;
    };
    for (const Case& c : {Case{1, 11}, Case{0, 811}}) {
        SetUp();
        playSession.joinStates = {JOIN_PLAYING, JOIN_OUT};
        start(0);
        runTo(c.from);
        inputRecords[c.player].current = START_BUTTON;
        runTo(870);
        inputRecords[c.player].current = 0;
        EXPECT_EQ(world.stage.frame, 870) << c.player;
        EXPECT_EQ(world.ship1.shipDraw, noShipOperation) << c.player;  // not yet put into play
        const CMover* m = findTakeOff();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->age, 870 - 5) << c.player;
    }
}

TEST_F(TakeOff, ABossStartHasNoTakeOffAndNoCaption) {
    playSession.joinStates = {JOIN_PLAYING, JOIN_OUT};
    start(1);
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_EQ(findTakeOff(), nullptr);
    EXPECT_EQ(caption(), nullptr);
    EXPECT_EQ(world.screen, stage1MainSection);
}

}  // namespace
