// Small player routines of a game's start and stage ends: the extend
// permission, the score to beat, the stocks and the per-stage score record.
#include <algorithm>

#include "core/services/services.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"

namespace {
// Two-player ranking lists exist for three game modes; the fourth uses the last.
constexpr int TWO_PLAYER_LIST_COUNT = 3;
}  // namespace

void copyPlayerStats(int k) {
    readScoreFile(rankingTables);
    const RankingEntry top = k < 4 ? topRankingEntry(0, k + 4 * playSession.gameMode)
                                   : topRankingEntry(2, std::clamp<int>(playSession.gameMode, 0, TWO_PLAYER_LIST_COUNT - 1));
    hiScoreRecord = makeRankingRow(top);
    const bool both = areBothPlayersPlaying();
    for (int p = 0; p < 2; ++p) {
        if (playSession.joinStates[p] != JOIN_PLAYING) continue;
        playerPlayRecords[p].playType = playSession.gameMode + (both ? 11 : 1);
        playerPlayRecords[p].shipWord = shipOfPlayer(p)->shipType + 1;
    }
}

void setPlayerStock(int player, int stock) { playSession.playerStock[player == 1 ? 1 : 0] = stock; }

void recordStageScore(PlayerScoreRecord record) {
    if (playSession.continueCount > 0) return;
    const int i = std::clamp(stageProgress.stageNumber, 0, 5);
    scoreCounters.stageScoreLow[i] = record.score.low;
    scoreCounters.stageScoreHigh[i] = record.score.high;
}
