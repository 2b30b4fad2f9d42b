#pragma once
// The time-attack stage: a three-minute run over the sea, the harbour, the
// roads and a looping bridge. Four sections hand over to one another as the
// world's script: the long run, whose scroll grows ever faster, with fixed
// formations of tanks and small ships by scroll position; the bridge, where
// the view pans sideways and trains cross by pan position; the loop with
// its trains and the boss; and the finish, installed by the boss's
// destruction, which speeds the scroll up to the stage clear.
//
// Three objects make the run a timed one: the start countdown, the run
// controller (the timer, the kill trace of each second, the quick restart
// and the give-up gesture) in uiTaskPool, and the wave object in
// smallEnemyPool, which feeds the endless enemy waves of its list with one
// intermission of submarines and the mid-boss. After the stage clear's
// tally the result object shows the total score and grades the run.
//
// The objects keep their values in their records: the age; the timer in
// pattern; the controller's restart marker in frictionX (0, 100 running,
// 101 done) and its give-up hold count in frictionY; the fade word in
// brightness; the wave object's intermission step in boxLeft.
#include <array>
#include <cstdint>

#include "core/records/records.hpp"

class CMover;
struct StageContext;

// --- The state a replay must reproduce ---
constexpr int TIME_ATTACK_RUN_SECONDS = 180;
// The timer stops here: three minutes less one frame.
constexpr int TIME_ATTACK_RUN_CAP = 10799;
using TimeAttackTrace = std::array<int, TIME_ATTACK_RUN_SECONDS>;
#define TIME_ATTACK_STATE_FIELDS(X)                                                                          \
    X(TimeAttackTrace, runTrace, {}) /* the stage's kill count at the end of each second of the run */      \
    X(int, waveIndex, 0)             /* into the wave list: 0..56, then round again from 2 */               \
    X(int, retryLock, 0)             /* 1: the quick restart may no longer be triggered */
VANTACORE_RECORD(TimeAttackState, TIME_ATTACK_STATE_FIELDS)
extern TimeAttackState timeAttackState;
inline TimeAttackTrace& timeAttackRunTrace = timeAttackState.runTrace;
inline int& timeAttackWaveIndex = timeAttackState.waveIndex;
inline int& timeAttackRetryLock = timeAttackState.retryLock;

// --- The sections ---
// timeAttackScript is declared with the other first scripts.
void timeAttackBridgeSection(StageContext& stage);
void timeAttackLoopScript(StageContext& stage);
// The script of a run whose boss was destroyed: 600 frames to the clear.
void timeAttackFinishScript(StageContext& stage);
// Clouds: two when frame mod 20 is phase, one more when frame mod 30 is.
void emitTimeAttackSpriteShower(StageContext& stage, int phase);

// Where the sections turn, and the script frames of the run's end.
constexpr double TIME_ATTACK_BRIDGE_SCROLL = 23000;
constexpr double TIME_ATTACK_LOOP_SCROLL = 26085;
constexpr int TIME_ATTACK_BOSS_FRAME = 9200;
constexpr int TIME_ATTACK_CLEAR_FRAME = 11400;
constexpr int TIME_ATTACK_FINISH_FRAMES = 600;
constexpr int TIME_ATTACK_SEED = 99999;

// The background records whose tables the first section frees below 960.
bool isTimeAttackRoadStrip(const CMover* record);

// --- The countdown, the run controller and the waves ---
// Each takes a uiTaskPool record (the waves: smallEnemyPool); a full pool
// leaves that object out, and the run goes on without it. The countdown
// also sets the wave index to 0, with or without its record.
void spawnTimeAttackCountdown();
void spawnTimeAttackRunController();
void spawnTimeAttackWaveScript();
void updateTimeAttackCountdown(CMover* countdown);
void drawTimeAttackCountdown(CMover* countdown);
void updateTimeAttackRunController(CMover* controller);
// What the run controller asks of the music and the screen groups, which a
// program form may do its own way; the counts, records and tests are one.
struct TimeAttackRunCalls {
    bool (*musicSounding)();      // the quick-restart fade steps while this holds
    void (*fadeOutMusic)();       // one step of that fade (30 frames to silence)
    void (*stopMusic)();          // at the restart and at the give-up
    int (*loadScreenGroup)(int);  // the game-over screen group, at the give-up's hold of 120
};
extern const TimeAttackRunCalls GAME_TIME_ATTACK_RUN_CALLS;
void runTimeAttackRunController(CMover* controller, const TimeAttackRunCalls& calls);
// A live run controller of either form.
bool isTimeAttackRunController(const CMover* record);
void drawTimeAttackTimer(CMover* controller);
void updateTimeAttackWaves(CMover* waves);
void updateTimeAttackIntermission(CMover* waves);
// The wave's end test on its pool (0 smallEnemyPool holds only the wave
// object, 1 middleEnemyPool and 2 bossPool hold none); on completion the
// index moves on and the timer restarts.
bool finishTimeAttackWave(CMover* waves, int poolKind);

// The run controller's restart marker.
constexpr double TIME_ATTACK_RESTART_RUNNING = 100;
constexpr double TIME_ATTACK_RESTART_DONE = 101;
// The restart is offered for this long; the give-up takes a hold of this.
constexpr int TIME_ATTACK_RESTART_WINDOW = 3600;
constexpr int TIME_ATTACK_GIVE_UP_HOLD = 180;

// The run time in frames that the run controller keeps; the cap when there
// is no controller (a full pool): an untimed run earns no time bonus.
int timeAttackRunFrames();

// The wave list and the kind of each wave id.
constexpr int TIME_ATTACK_WAVE_COUNT = 57;
constexpr int TIME_ATTACK_WAVE_RESTART = 2;
constexpr int TIME_ATTACK_BONUS_FROM = 24;
constexpr int TIME_ATTACK_NO_WAVE = 27;
extern const int timeAttackWaveList[TIME_ATTACK_WAVE_COUNT];
// 27 (none) for an id outside 10..112 or a row without a wave.
int timeAttackWaveKind(int id);
// The drone ring points of wave kinds 22 and 23, as they come out of the
// single-precision circle.
struct RingPoint {
    int x, y;
};
extern const RingPoint timeAttackSmallRing[7];
extern const RingPoint timeAttackLargeRing[10];

// --- The results and the play rank ---
// The result object's step after a time-attack tally.
void runTimeAttackResults(CMover* result);
// The grade of a score S (high x 10^8 + low) for a ship value (3 and 4 need
// 4,000,000 more for each grade); the progress code and the plus flag go
// to the out words that are given.
const char* playRankGradeForScore(std::int64_t score, int ship, int* progressCode = nullptr, bool* plus = nullptr);
// The grade of the running result for the aimed-at ship's type.
const char* timeAttackRankGrade();
// Record jingles played since start-up: the long one only for the first two.
extern int timeAttackRecordJingles;
