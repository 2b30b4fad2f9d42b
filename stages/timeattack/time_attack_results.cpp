// The time-attack results: the total score, the personal best with its
// jingle and sparkles, the play rank recorded as the run's progress, and
// the hand-over to the game-over scene; and the grade rule that the result
// and the replay list share.
#include <cstdint>

#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/loop/loop.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "platform/loading.hpp"
#include "platform/sound.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

int timeAttackRecordJingles = 0;

namespace {

constexpr int RECORD_JINGLE = 126;  // "Sh/sound/kansei2.mp3"
constexpr int LONG_JINGLES = 2;
constexpr int GAME_OVER_SCREEN_GROUP = 14;
constexpr int LEAVE_AGE = 601;
constexpr std::int64_t GRADE_STEP = 4000000;

struct Grade {
    const char* text;
    int code;
    bool plus;
};
constexpr Grade GRADES[15] = {
    {"C", 2, false},       {"C+", 2, true},        {"C++", 2, true},        {"B", 3, false},  {"B+", 3, true},
    {"B++", 3, true},      {"A", 4, false},        {"A+", 4, true},         {"A++", 4, true}, {"S", 5, false},
    {"S+", 5, true},       {"S++", 5, true},       {"MASTER!", 6001, true}, {"MASTER+!", 6002, true},
    {"MASTER++!", 999, true},
};

std::int64_t runningScore() { return scoreValue(runningResult.score); }

// A record is a score above the best, or equal to it in a playback.
bool isRecord(std::int64_t score) {
    if (!isPlayerPlaying(0) && !isPlayerPlaying(1)) return false;
    const std::int64_t best = scoreValue(hiScoreRecord.score);
    return score > best || (score >= best && replaySession.replayMode == REPLAY_PLAYBACK);
}

// One sparkle: scale, speed and angle drawn, then its two position draws
// (by the caller, in its order) and the three colour draws.
struct SparkleFrom {
    int speedBound, speedBase;
};
void sparkle(const SparkleFrom& from, int sparkleIndex) {
    const int a = randomUpTo(20) + 30;
    const int b = randomUpTo(from.speedBound) + from.speedBase;
    const int c = 60 + randomUpTo(-30);
    double x, y;
    if (sparkleIndex == 0) {
        const int d = randomUpTo(-20);
        const int e = randomUpTo(380);
        x = 170 + e;
        y = -20 - d;
    } else if (sparkleIndex == 1) {
        const int d = randomUpTo(-480);
        const int e = randomUpTo(-60);
        x = 100 - e;
        y = -d;
    } else {
        const int d = randomUpTo(-450);
        const int e = randomUpTo(-160);
        x = -e;
        y = -160 - d;
    }
    const int f = randomUpTo(-127) + 255;
    const int g = randomUpTo(-127) + 255;
    const int h = randomUpTo(-127) + 255;
    spawnResultSparkle(static_cast<int>(packColour(h, g, f)), x, y, degreeToRadian(c), b * 0.1, 1.0, 1.0, a * 0.01);
}

void sparkles() {
    static const SparkleFrom FROM[3] = {{-40, 60}, {-20, 40}, {-20, 40}};
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 3; ++i) sparkle(FROM[i], i);
}

void showScore(CMover* r) {
    if (runningResult.score.high > 0) {
        spawnTallyLine(r, 378, 185, runningResult);
    } else {
        spawnResultLabel("", r, runningResult.score.low, 321, 185);
    }
    playTickSound();
    if (!isRecord(runningScore())) return;
    r->workFlag = 1;
    spawnResultLabel(LABEL_PERSONAL_BEST, r, -1, 280, 215);
    if (timeAttackRecordJingles < LONG_JINGLES) {
        playSoundHandle(numberedSoundEffects[RECORD_JINGLE], SOUND_PLAY_ONCE, 1);
        timeAttackRecordJingles += 1;
    }
}

// The ship graded: the second player's only when it plays alone, or with
// both playing when it has more stock.
const CMyShip* gradedShip() {
    const bool first = isPlayerPlaying(0);
    const bool second = isPlayerPlaying(1);
    if (second && (!first || playSession.playerStock[1] > playSession.playerStock[0])) return &world.ship2;
    return &world.ship1;
}

void gradeRun(CMover* r) {
    int code = 0;
    bool plus = false;
    playRankGradeForScore(runningScore(), gradedShip()->shipType, &code, &plus);
    recordBestProgress(code, plus ? 1 : 0);
    if (code == 999) unlockAchievement(&achievementRecords[ACH_GET_MASTER_TA]);
    spawnResultLabel(LABEL_TIME_ATTACK_RANK, r, -1, 360, 290);
    playTickSound();
    if (scoreValue(resultCopy.score) <= runningScore()) resultCopy = runningResult;
    stageProgress.resultItemTotal = scoreCounters.itemCounters[1];
}

}  // namespace

const char* playRankGradeForScore(std::int64_t score, int ship, int* progressCode, bool* plus) {
    const std::int64_t base = ship == 3 || ship == 4 ? 24000000 : 20000000;
    int g = 0;
    for (int i = 1; i < 15; ++i)
        if (score >= base + GRADE_STEP * (i - 1)) g = i;
    if (progressCode != nullptr) *progressCode = GRADES[g].code;
    if (plus != nullptr) *plus = GRADES[g].plus;
    return GRADES[g].text;
}

const char* timeAttackRankGrade() { return playRankGradeForScore(runningScore(), targetShip()->shipType); }

void runTimeAttackResults(CMover* r) {
    r->age += 1;
    // The labels stay; no line counts.
    r->workAngle = TALLY_IDLE;
    const int age = r->age;
    if (age == 60) {
        spawnResultLabel(LABEL_TOTAL_SCORE, r, -1, 302, 150);
        playTickSound();
        asyncLoadLimit = 256;
        setAsyncLoading(1);
        loadScreenAssetGroup(GAME_OVER_SCREEN_GROUP);
    }
    if (age == 100) showScore(r);
    if (age == 140 && r->workFlag != 0) playNumberedSoundEffect(RECORD_JINGLE, 2);
    if (age > 100 && r->workFlag != 0) sparkles();
    if (age == 180) {
        spawnResultLabel(LABEL_PLAY_RANK, r, -1, 313, 260);
        playTickSound();
    }
    if (age == 260) gradeRun(r);
    if (age >= LEAVE_AGE) {
        world.scene = gameOverScene;
        playScene.menuOverPlay = 1;
        if (replaySession.replayMode == REPLAY_RECORDING) stopReplay();
    }
}
