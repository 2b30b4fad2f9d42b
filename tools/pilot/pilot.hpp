#pragma once
// The stage pilot: player 1 flown through whole stages by the game's own
// button word, read back as a fixed input script (vantacore-headless
// --pilot-input). Each stage it knows has a row in pilot_targets.cpp: what
// it aims at in the boss fight.
#include <cstdint>

struct World;

// The pad word that flies player 1 from the world as the last pass left
// it: the shot held, under the nearest enemy or the boss's target (a
// breakable part still whole, else the body), out of the way of the
// bullets, beams and bodies it sees coming, lock-on volleys held until
// full, a break when no move escapes a hit (and, outside BOOST, on a full
// gauge against the boss), then into the boss wreck's star, the stick down
// through the clear; with its ships lost, the continue taken. 0 elsewhere
// outside play and in stages it does not know. A run's words written out
// make a fixed input script that plays the same game.
std::uint32_t stagePilotWord(const World& world);

// Where the pilot's run got to in each stage: the replay frames (of the
// run's recording) at which the mid-boss came and its fight ended, the
// boss appeared, went down and the stage clear began; -1 not reached.
struct StagePilotStage {
    int midBossFrame = -1;
    int midBossEndFrame = -1;
    int bossFrame = -1;
    int bossDownFrame = -1;
    int clearFrame = -1;
};
// Stages 1 to 5 and the extra boss's arena, which the game numbers 6.
constexpr int PILOT_EXTRA_BOSS_STAGE = 6;
constexpr int PILOT_STAGES = 6;
struct StagePilotReport {
    StagePilotStage stages[PILOT_STAGES];
    int continues = 0;                     // continues taken
};
const StagePilotReport& stagePilotReport();
// Whether the pilot flies stage N (it has a row for it).
bool pilotKnowsStage(int stage);

// A time-attack run (stage 1 in the pilot's rows): the replay frames of the
// mid-boss and its death, the boss and its death and the stage clear (-1
// not reached), the score and grade the results gave, the quick restarts
// made and whether it gave up; the marks are the last attempt's.
struct TimeAttackPilotRun {
    int midBossFrame = -1;
    int midBossDownFrame = -1;
    int bossFrame = -1;
    int bossDownFrame = -1;
    int clearFrame = -1;
    long long score = -1;
    const char* grade = "";
    int restarts = 0;
    bool gaveUp = false;
};
const TimeAttackPilotRun& timeAttackPilotRun();
// The time-attack gestures the pilot makes, by the run's script frame (0:
// never): the quick restart's buttons (start and the three play buttons)
// held for one frame at restartFrame of its first attempt, and the give-up
// (the same with down) held from giveUpFrame on. Start must not be the
// pause button, or the pause menu opens first.
void setStagePilotTimeAttackGestures(int restartFrame, int giveUpFrame);
