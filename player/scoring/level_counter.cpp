// Progress of the level counter in ORIGINAL and UNLIMITED: amounts halved by
// the player count, NOVICE, the stage and a very high level, then carried or
// borrowed in hundredths.
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

int levelCounter = 1;
double levelFraction = 0.0;
int gameBestLevel = 1;
int stageBestLevels[8] = {1, 1, 1, 1, 1, 1, 1, 1};
int scoreMultiplierWord = 4;

namespace {

double stageFactor() {
    switch (stageNumber) {
        case 3: return 0.8;
        case 4: return 0.9;
        case 5:
        case 6: return 0.5;
        default: return 1.0;
    }
}

void keepBestLevels() {
    if (continueCount != 0) return;
    if (levelCounter > gameBestLevel) gameBestLevel = levelCounter;
    if (stageNumber >= 0 && stageNumber < 8 && levelCounter > stageBestLevels[stageNumber])
        stageBestLevels[stageNumber] = levelCounter;
}

}  // namespace

void addLevelProgress(double x) {
    if (gameMode == 0 || gameMode == 3 || world.stage.phase == PHASE_BOSS_DOWN) return;
    if (x < 0 && levelCounter == 1) return;
    // A game started by both halves unless both still play; a game joined
    // later halves while both play.
    const bool both = areBothPlayersPlaying();
    if (startedPlayers == 2 ? !both : both) x /= 2;
    if (noviceFlag) x /= 2;
    if (x > 0) x *= stageFactor();
    if (levelCounterForBreak() > 10000) x /= 2;
    levelFraction += x;
    while (levelFraction < 0) {
        levelCounter -= 1;
        levelFraction += 100;
        if (levelCounter < 2) {
            levelCounter = 1;
            levelFraction = 0;
            return;
        }
    }
    // The first test is "> 99": a fraction in (99, 100) raises the counter
    // and leaves a fraction just below 0 for a later call to settle.
    if (levelFraction > 99) {
        do {
            levelCounter += 1;
            if (levelCounter > LEVEL_COUNTER_MAX) levelCounter = LEVEL_COUNTER_MAX;
            levelFraction -= 100;
            keepBestLevels();
        } while (levelFraction >= 100);
    }
    if (levelCounter >= 10000) unlockAchievement(ACH_BREAKRATE);
}

int levelCounterForBreak() {
    const CMyShip* ship = targetShip();
    if (ship->breakState == DOUBLE_BREAK_ON) return levelCounter / 4;
    if (ship->breakState == BREAK_ON) return levelCounter / 2;
    return levelCounter;
}
