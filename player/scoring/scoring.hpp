#pragma once
// Scoring: the two-word score and the play results, the kill score and the
// level counter, the lock-on counter, BOOST, extends, the play records and
// the best progress.
#include <array>
#include <cstdint>

#include "core/records/records.hpp"

// What the rooms below ask of this room (scoreCounters, addKillScore,
// transferBoostPerFrame, playerPlayRecords) is declared with them in
// core/services.
#include "core/services/services.hpp"

class CMover;
struct BestProgressRecord;

// --- Score words ---
// A score lives in two words, the low one below 100,000,000 after every
// operation, so one gain of up to 2,000,000,000 never overflows it.
constexpr int SCORE_LOW_LIMIT = 100000000;

#define TWO_WORD_SCORE_FIELDS(X)                                          \
    X(std::int32_t, low, 0)  /* 0..99,999,999 after every operation */     \
    X(std::int32_t, high, 0) /* hundreds of millions */
VANTACORE_RECORD(TwoWordScore, TWO_WORD_SCORE_FIELDS)

// The result of one play; copied whole between the globals below.
using DateTimeWords = std::array<std::int32_t, 6>;  // year, month, day, hour, minute, second
#define PLAYER_SCORE_RECORD_FIELDS(X)                                                       \
    X(TwoWordScore, score, {})                                                              \
    X(std::int32_t, bestLevel, 0)         /* 1 after a reset */                             \
    X(std::int32_t, progressCode, 0)      /* stage 1..5, 6001/6002 extra boss, 999 completed */ \
    X(std::uint8_t, endedInBossFight, 0)                                                    \
    X(DateTimeWords, dateTime, {})                                                          \
    X(std::int32_t, shipType, 0)          /* the first player's ship type */                \
    X(std::int32_t, bestBoostCount, 0)
VANTACORE_RECORD(PlayerScoreRecord, PLAYER_SCORE_RECORD_FIELDS)

extern PlayerScoreRecord runningResult;  // every point goes here; both players feed it
extern PlayerScoreRecord resultCopy;     // what rankings and uploads read
extern PlayerScoreRecord hiScoreRecord;  // the score to beat


// Carries and borrows until low is in 0..99,999,999.
void normaliseScore(TwoWordScore* score);
void addTwoWordScore(PlayerScoreRecord* target, const PlayerScoreRecord* other);
void addScorePoints(PlayerScoreRecord* target, std::int32_t points);
// A product of points as the 32-bit word it has always been formed in: past
// 32 bits it wraps. The one cap is the star value's, taken in double before
// its conversion (starValue).
constexpr std::int32_t pointsWord(std::int64_t product) { return static_cast<std::int32_t>(product); }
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

// --- Kill score and the level counter ---
// A kill pays its points times a lock-on multiplier and times the level
// counter; progress amounts raise and lower the level counter in hundredths.

constexpr int LEVEL_COUNTER_MAX = 999999;

// A progress amount (either sign) to the level counter, after the halvings.
void addLevelProgress(double amount);
// The level counter, / 2 while the target ship is in break, / 4 in double break.
int levelCounterForBreak();

// --- The lock-on counter ---
// The multiplier a big lock-on kill puts on screen (value / 10) with the
// frames it has left. While it shows, kills and stars are worth that
// multiplier.
// The counter record of uiTaskPool, or null. lockCount1P holds the value
// (lock hits x scoreCounters.scoreMultiplierWord), hp the frames left.
#define SCORE_LINKS_FIELDS(X) X(CMover*, lockOnCounterObject, nullptr)
VANTACORE_RECORD(ScoreLinks, SCORE_LINKS_FIELDS)
extern ScoreLinks scoreLinks;

constexpr int LOCK_ON_TIMER_MAX = 999;

// Creates or refreshes the counter for a lock-on kill with that many locks.
void showLockOnCounter(int hits);
// Adds frames to a showing counter's timer, at most 999.
void extendLockOnTimer(int frames);
void updateLockOnCounter(CMover* counter);

// --- BOOST ---
constexpr int BOOST_MILESTONE = 1800;
void addBoostCount(int n);
void addBreakPartBonus(int n);
void addBreakScoreTick(int shipType);

// --- Extends ---
// The game's item total gives the extends.
constexpr int MAX_EXTENDS = 4;
constexpr int MAX_STOCK_FOR_EXTEND = 8;


// The extend rule: a ship to every playing player below 8 when the total
// reaches the next threshold (with exactTotal, only when it equals it);
// the threshold is used up either way.
void applyExtendRule(bool exactTotal);
// An extend may still be given.
bool canGainLife();
// The extend list of the current mode and rules into scoreCounters.extendThresholds.
void chooseExtendThresholds();

// --- Play records ---

// The score to beat and the play records at the start of a game; k is the
// ship type, or 4 for a two-player start.
void copyPlayerStats(int k);
void setPlayerStock(int player, int stock);
// The record's score as the score at the end of the stage (index
// min(stage, 5)), unless a continue was used.
void recordStageScore(PlayerScoreRecord record);

// --- Best progress ---
// The per-mode record of the best progress each ship type reached.
// A better best progress per playing player, with a spark ring and a sound.
void recordBestProgress(int progressCode, int bossFlag);
// The best-progress table of the rules in force (NOVICE or ARCADE).
BestProgressRecord* bestProgressTable();
struct BadgePlace {
    double x, y, scale;
};
// Where the badge of a ship type and mode sits in the current layout.
BadgePlace bestProgressBadgePlace(int player, int shipType, int mode);
