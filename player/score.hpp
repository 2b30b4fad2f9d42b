#pragma once
// Score arithmetic: a score lives in two words, the low one below
// 100,000,000 after every operation, so one gain of up to 2,000,000,000
// never overflows it.
#include <cstdint>

constexpr int SCORE_LOW_LIMIT = 100000000;

struct TwoWordScore {
    std::int32_t low;   // 0..99,999,999 after every operation
    std::int32_t high;  // hundreds of millions
};

// The result of one play; copied whole between the globals below.
struct PlayerScoreRecord {
    TwoWordScore score;
    std::int32_t bestLevel;        // 1 after a reset
    std::int32_t progressCode;     // stage 1..5, 6001/6002 extra boss, 999 completed
    std::uint8_t endedInBossFight;
    std::int32_t dateTime[6];      // year, month, day, hour, minute, second
    std::int32_t shipType;         // the first player's ship type
    std::int32_t bestBoostCount;
};

extern PlayerScoreRecord runningResult;  // every point goes here; both players feed it
extern PlayerScoreRecord resultCopy;     // what rankings and uploads read
extern PlayerScoreRecord hiScoreRecord;  // the score to beat
extern int continueCount;                // continues and mid-game joins used, 0..9

// Carries and borrows until low is in 0..99,999,999.
void normaliseScore(TwoWordScore* score);
void addTwoWordScore(PlayerScoreRecord* target, const PlayerScoreRecord* other);
void addScorePoints(PlayerScoreRecord* target, std::int32_t points);
std::int64_t scoreValue(const TwoWordScore& score);
// 999 -> 99, 6001 -> 61, 6002 -> 62, else code x 10 (+ 1 with the boss reached).
int progressDisplayNumber(int code, bool bossReached);
// Anything but difficulty 1 with starting stock 2.
bool isNonStandardRules();
// Kind 0: the result copy against the hi-score (ties count); kind 1: the
// stage-1 score against the best ranking entry (ties do not).
bool hasBeatenStoredScore(int kind);

// A player joins during play (the fighter select calls this when its task
// is created): the result copy is taken while the last digit of the running
// score is 0, the join is counted (at most 9) and the last digit counts it
// too, unless it is already 9.
void countJoinInScore();
// The game-over menu's continue: the count rises (at most 9) and the running
// score restarts at it, so its last digit still tells the continues used.
void restartScoreForContinue();

// The units digit lies at x + 96; the high word in green when above 0.
void drawTwoWordScore(std::int32_t high, std::int32_t low, double x, double y);
// The units digit lies at x + 162 x scale.
void drawTwoWordScoreScaled(std::int32_t high, std::int32_t low, double x, double y, double scale);
