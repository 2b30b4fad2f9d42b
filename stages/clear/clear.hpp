#pragma once
// The stage result: the stage clear's object waits, tallies the bonuses line
// by line, adds their total to the score and then starts the next stage,
// leads into the ending or hands over to the time-attack results.
//
// The result object (uiTaskPool) keeps its values in the record: the frame
// counter in workValue, the bonus total in workA (high) and workB (low), the
// remembered total in bonusValue (high) and killScore (low), whose record
// defaults 99999 and 77777 differ from any total, the tally state in
// workAngle, the dimming level in pattern and the record flag in workFlag.
// A tally line keeps its remaining amount in workA (high) and workB (low) and
// the amount it shows in workValues[0] (high) and [1] (low); a label keeps
// its identifier in label and its value in workCount.
#include "core/records/records.hpp"
#include "player/scoring/scoring.hpp"

// What the rooms below ask of this room (clearStageBreakStatistics) is
// declared with them in core/services.
#include "core/services/services.hpp"

class CMover;
struct StageContext;

// The clear a full pool refused is tried again after the script each frame:
// the script it stands in for.
using ScriptBeforeRetry = void (*)(StageContext& stage);
#define STAGE_CLEAR_WORDS_FIELDS(X) X(ScriptBeforeRetry, scriptBeforeRetry, nullptr)
VANTACORE_RECORD(StageClearWords, STAGE_CLEAR_WORDS_FIELDS)
extern StageClearWords stageClearWords;
// The script the stage runs: the world's, or the one a pending clear retry
// stands in for.
ScriptBeforeRetry currentStageScript();

// Tally states of the result object.
constexpr double TALLY_IDLE = 0;
constexpr double TALLY_COUNTING = 1;
constexpr double TALLY_SKIP = 2;
constexpr double TALLY_FINISHED = 99;

// The label identifiers.
extern const char* const LABEL_NO_MISS;
extern const char* const LABEL_TIME;
extern const char* const LABEL_PLAY_RANK;
extern const char* const LABEL_TOTAL_SCORE;
extern const char* const LABEL_BREAK_COUNT;
extern const char* const LABEL_STAGE_ITEMS;
extern const char* const LABEL_TOTAL_ITEMS;
extern const char* const LABEL_ALL_CLEAR;
extern const char* const LABEL_PERSONAL_BEST;
extern const char* const LABEL_TIME_ATTACK_RANK;


// Spawns the result object, sets PHASE_STAGE_CLEAR and records the progress.
// With the pool full, the clear is tried again each frame until a record is
// free; null then.
CMover* startStageClear();
// A line counting amount's score into the result's total (a tick sound).
void spawnTallyLine(CMover* result, double x, double y, PlayerScoreRecord amount);
// A label; value -1 draws no number.
void spawnResultLabel(const char* id, CMover* result, int value, double x, double y);

// The steps of the result object, in order.
void waitBeforeTally(CMover* result);
void runBonusTally(CMover* result);
void finishStageResult(CMover* result);
void leaveForNextStage(CMover* result);
void drawStageResultBanner(CMover* result);
void drawBonusTotal(CMover* result);
void drawFrameRateWarning(CMover* result);
void updateTallyLine(CMover* line);
void drawTallyLine(CMover* line);
void drawResultLabel(CMover* label);
// Counts the age and releases the record once the tally has finished or
// the result object is gone.
void updateResultItemDone(CMover* item);

// --- The amounts ---
TwoWordScore noMissBonus(int mode, int stage, bool noMiss);
// count x the per-item value, added up with carry.
TwoWordScore itemBonus(int mode, int count);
TwoWordScore allClearBonus(int mode, int extraBoss, int ships);
// The time-attack bonus of a run of f frames (capped at 10799).
int timeAttackTimeBonus(int frames);
// The playing players' ships, doubled when both play.
int remainingShips();
// What a line moves into the total each counting frame.
int tallyStep(int mode);
// The age at which the tally starts counting.
int tallyEndAge();

// --- Texts ---
enum ResultText : int {
    TEXT_NO_MISS,
    TEXT_TIME,
    TEXT_PLAY_RANK,
    TEXT_TOTAL_SCORE,
    TEXT_BREAK_COUNT,
    TEXT_STAGE_ITEMS,
    TEXT_TOTAL_ITEMS,
    TEXT_ALL_CLEAR,
    TEXT_BONUS_TOTAL,
    TEXT_PERSONAL_BEST,
    RESULT_TEXT_COUNT,
};
const char* resultText(int language, ResultText entry);
const char* frameRateWarningText(int language);

struct PraiseGroup {
    const char* text;
    int offset;
    int spacing;
};
struct PraiseWord {
    const PraiseGroup* groups;  // null: no word
    int count;
};
// The praise word under the no-miss label, by game mode and stage.
PraiseWord praiseWord(int mode, int stage);
