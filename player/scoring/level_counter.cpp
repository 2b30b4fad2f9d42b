// Progress of the level counter in ORIGINAL and UNLIMITED: amounts halved by
// the player count, NOVICE, the stage and a very high level, then carried or
// borrowed in hundredths.
#include "core/services/services.hpp"
#include "core/world/world.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"


namespace {

double stageFactor() {
    switch (stageProgress.stageNumber) {
        case 3: return 0.8;
        case 4: return 0.9;
        case 5:
        case 6: return 0.5;
        default: return 1.0;
    }
}

void keepBestLevels() {
    if (playSession.continueCount != 0) return;
    if (scoreCounters.levelCounter > scoreCounters.gameBestLevel) scoreCounters.gameBestLevel = scoreCounters.levelCounter;
    if (stageProgress.stageNumber >= 0 && stageProgress.stageNumber < 8 && scoreCounters.levelCounter > scoreCounters.stageBestLevels[stageProgress.stageNumber])
        scoreCounters.stageBestLevels[stageProgress.stageNumber] = scoreCounters.levelCounter;
}

}  // namespace

void addLevelProgress(double x) {
    if (playSession.gameMode == GAME_MODE_BOOST || playSession.gameMode == GAME_MODE_TIME_ATTACK || world.stage.phase == PHASE_BOSS_DOWN) return;
    if (x < 0 && scoreCounters.levelCounter == 1) return;
    // A game started by both halves unless both still play; a game joined
    // later halves while both play.
    const bool both = areBothPlayersPlaying();
    if (playSession.playerLineup == 2 ? !both : both) x /= 2;
    if (playSession.noviceFlag) x /= 2;
    if (x > 0) x *= stageFactor();
    if (levelCounterForBreak() > 10000) x /= 2;
    scoreCounters.levelFraction += x;
    while (scoreCounters.levelFraction < 0) {
        scoreCounters.levelCounter -= 1;
        scoreCounters.levelFraction += 100;
        if (scoreCounters.levelCounter < 2) {
            scoreCounters.levelCounter = 1;
            scoreCounters.levelFraction = 0;
            return;
        }
    }
    // The first test is "> 99": a fraction in (99, 100) raises the counter
    // and leaves a fraction just below 0 for a later call to settle.
    if (scoreCounters.levelFraction > 99) {
        do {
            scoreCounters.levelCounter += 1;
            if (scoreCounters.levelCounter > LEVEL_COUNTER_MAX) scoreCounters.levelCounter = LEVEL_COUNTER_MAX;
            scoreCounters.levelFraction -= 100;
            keepBestLevels();
        } while (scoreCounters.levelFraction >= 100);
    }
    if (scoreCounters.levelCounter >= 10000) unlockAchievement(&achievementRecords[ACH_BREAKRATE]);
}

int levelCounterForBreak() {
    const CMyShip* ship = targetShip();
    if (ship->breakState == DOUBLE_BREAK_ON) return scoreCounters.levelCounter / 4;
    if (ship->breakState == BREAK_ON) return scoreCounters.levelCounter / 2;
    return scoreCounters.levelCounter;
}
