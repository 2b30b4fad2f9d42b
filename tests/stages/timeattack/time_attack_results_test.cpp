// The time-attack results and the play rank: the grade table with its
// inclusive thresholds and the ship types that need more, the record test
// (equal counts only in a playback), the jingle of the first two records,
// the grade kept as the run's progress, and the hand-over to the game-over
// scene with the recorder stopped.
#include "support/time_attack_fixture.hpp"

namespace {

using TimeAttackResults = TimeAttackStage;

TEST_F(TimeAttackResults, GradesStartAtTheBaseAndStepEveryFourMillion) {
    struct Case {
        std::int64_t score;
        int ship;
        const char* grade;
        int code;
        bool plus;
    };
    const Case cases[] = {
        {19999999, 0, "C", 2, false},          {20000000, 0, "C+", 2, true},
        {24000000, 0, "C++", 2, true},         {27999999, 0, "C++", 2, true},
        {28000000, 2, "B", 3, false},          {40000000, 1, "A", 4, false},
        {52000000, 0, "S", 5, false},          {60000000, 0, "S++", 5, true},
        {64000000, 0, "MASTER!", 6001, true},  {68000000, 0, "MASTER+!", 6002, true},
        {72000000, 0, "MASTER++!", 999, true}, {9000000000, 0, "MASTER++!", 999, true},
        {20000000, 3, "C", 2, false},          {23999999, 4, "C", 2, false},
        {24000000, 3, "C+", 2, true},          {76000000, 3, "MASTER++!", 999, true},
        {72000000, 4, "MASTER+!", 6002, true}, {0, 0, "C", 2, false},
    };
    for (const Case& c : cases) {
        int code = -1;
        bool plus = !c.plus;
        EXPECT_STREQ(playRankGradeForScore(c.score, c.ship, &code, &plus), c.grade) << c.score << " ship " << c.ship;
        EXPECT_EQ(code, c.code) << c.score;
        EXPECT_EQ(plus, c.plus) << c.score;
    }
    EXPECT_STREQ(playRankGradeForScore(32000000, 0), "B+") << "the out words may be left out";
}

// A result object past its tally, as the stage clear hands it over.
CMover* resultObject() {
    CMover* r = allocateFromPool(false, world, world.uiTaskPool);
    initMover(r, stageClearScreenBgSlots, 360, 240, 0, 0, 1.570796327, 0.034906585, 1.0);
    r->onUpdate = runTimeAttackResults;
    r->workAngle = TALLY_FINISHED;
    return r;
}

void runResults(CMover* r, int toAge) {
    while (r->age < toAge) r->onUpdate(r);
}

// A record beats the best score; a score equal to it counts only when a
// replay is played back.
TEST_F(TimeAttackResults, AnEqualScoreIsARecordOnlyInAPlayback) {
    struct Case {
        std::int32_t low;
        ReplayMode mode;
        bool record;
    };
    for (const Case& c : {Case{5000000, REPLAY_NONE, false}, Case{5000001, REPLAY_NONE, true},
                          Case{5000000, REPLAY_PLAYBACK, true}, Case{4999999, REPLAY_PLAYBACK, false}}) {
        SetUp();
        hiScoreRecord.score = {5000000, 0};
        runningResult.score = {c.low, 0};
        replaySession.replayMode = c.mode;
        CMover* r = resultObject();
        runResults(r, 100);
        EXPECT_EQ(r->workFlag != 0, c.record) << c.low << " " << c.mode;
        int labels = 0;
        for (const CMover& l : world.uiTaskPool) labels += l.state == MOVER_LIVE && l.label == LABEL_PERSONAL_BEST;
        EXPECT_EQ(labels, c.record ? 1 : 0);
    }
}

// The long jingle for the first two records since start-up only.
TEST_F(TimeAttackResults, TheLongJingleComesForTheFirstTwoRecordsOnly) {
    timeAttackRecordJingles = 0;
    for (int run = 0; run < 3; ++run) {
        SetUp();
        runningResult.score = {1000, 0};
        runResults(resultObject(), 100);
    }
    EXPECT_EQ(timeAttackRecordJingles, 2);
}

// Age 260 grades the graded ship's type and keeps it as the run's progress;
// from 601 the game-over scene takes over and the recording stops.
TEST_F(TimeAttackResults, TheGradeIsKeptAsProgressAndTheGameOverSceneFollows) {
    world.ship1.shipType = SHIP_TYPE_Z;
    runningResult.score = {28000000, 0};
    settings.playStatistics.arcadeBestProgress[SHIP_TYPE_Z + 5 * GAME_MODE_TIME_ATTACK] = {};
    replaySession.replayMode = REPLAY_RECORDING;
    scoreCounters.itemCounters[1] = 777;
    CMover* r = resultObject();
    runResults(r, 260);
    EXPECT_STREQ(timeAttackRankGrade(), "C++") << "TYPE-Z needs 4,000,000 more";
    const BestProgressRecord& best = settings.playStatistics.arcadeBestProgress[SHIP_TYPE_Z + 5 * GAME_MODE_TIME_ATTACK];
    EXPECT_EQ(best.words[0], progressDisplayNumber(2, true));
    EXPECT_EQ(scoreValue(resultCopy.score), 28000000);
    EXPECT_EQ(stageProgress.resultItemTotal, 777);
    runResults(r, 600);
    EXPECT_EQ(world.scene, inGameScene);
    EXPECT_EQ(replaySession.replayMode, REPLAY_RECORDING);
    runResults(r, 601);
    EXPECT_EQ(world.scene, gameOverScene);
    EXPECT_EQ(playScene.menuOverPlay, 1);
    EXPECT_EQ(replaySession.replayMode, REPLAY_NONE);
}

// A score of 100,000,000 or more is shown by a line, a smaller one by a label.
TEST_F(TimeAttackResults, AScoreOfAHundredMillionIsShownByATallyLine) {
    for (const std::int32_t high : {0, 1}) {
        SetUp();
        runningResult.score = {42, high};
        runResults(resultObject(), 100);
        int lines = 0, values = 0;
        for (const CMover& l : world.uiTaskPool) {
            lines += l.state == MOVER_LIVE && l.onDraw == drawTallyLine;
            values += l.state == MOVER_LIVE && l.onDraw == drawResultLabel && l.workCount == 42;
        }
        EXPECT_EQ(lines, high);
        EXPECT_EQ(values, 1 - high);
    }
}

}  // namespace
