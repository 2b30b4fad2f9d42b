/*
 * Puts the shared world and the play globals back to the values of a new game. The order matters:
 * the stage context is replaced after the clear, so its defaults win over stage words the clear
 * writes.
 */
#include "tools/clean_start.hpp"

#include <type_traits>

#include "bosses/bosses.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

void startCleanPlay(World& w) {
    forEachPool(w, [](auto& pool) {
        // A fresh record also drops live shutter pieces, which clearAllPools would keep. The
        // reference is stripped because only the plain type can be built.
        for (auto& record : pool.records) record = std::remove_reference_t<decltype(record)>{};
    });
    w.ship1 = CMyShip{};
    w.ship2 = CMyShip{};
    clearAllPools(w, false);
    w.stage = StageContext{};
    w.stage.panFollowsShips = 1;
    stageProgress.stageNumber = 1;
    stageProgress.stageStartCode = 0;
    runningResult = resultCopy = PlayerScoreRecord{};
    scoreCounters.killCount = 0;
    enemyState = EnemyState{};
    latestBulletCancel = nullptr;
    enemyFireHold = 0;
    bossGaugeHudShift = 0;
    replayState.replayFrame = 0;
    scoreCounters.itemCounters[0] = scoreCounters.itemCounters[1] = 0;
    scoreCounters.levelDisplay = 0;
    clearSlowMotionState();
    serialCounter = 0;
    // A game is reached through the title's PRESS START, which builds the
    // glyph tables; without them every Japanese text draws as diamonds.
    buildFontGlyphTables();
}
