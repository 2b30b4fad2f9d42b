// The four sub-item rewards and the item count of a kill.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "bosses/wreck/wreck.hpp"
#include "core/effects/effects.hpp"
#include "core/world/world.hpp"
#include "player/break/break.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "stages/stages.hpp"

namespace {

// Cells of "player/directFont" for the pickup labels.
constexpr int LABEL_GAUGE = 2;
constexpr int LABEL_STARS = 3;
constexpr int LABEL_LINE = 4;
constexpr int LABEL_EXTEND = 5;
constexpr int MAX_STOCK = 9;
constexpr double GAUGE_REWARD = 3456;
// Multiplied by the stage number at pickup, so stage 3 moves the line by 1382.4.
constexpr double LINE_DROP_PER_STAGE = 460.79999999999995;

// A sub-item touched by both ships in one pass is taken once: the second
// touch finds it already released.
bool stillOffered(const CMover* item) { return item->state == MOVER_LIVE; }

}  // namespace

void countEnemyKill() {
    scoreCounters.itemCounters[0] += 1;
    scoreCounters.itemCounters[1] += 1;
    for (int p = 0; p < 2; ++p)
        if (isPlayerPlaying(p)) playerPlayRecords[p].itemCount += 1;
}

// Shared by the pickup and the drawing, so the item looks dim exactly when a touch would be
// refused. Outside boost mode the break state alone decides.
bool gaugeSubItemRefused() {
    if (targetShip()->breakState >= DOUBLE_BREAK_STARTING) return true;
    const bool lampOpen = hudState.breakLamps[0][0] != 0 || hudState.breakLamps[1][0] != 0;
    return playSession.gameMode == GAME_MODE_BOOST && breakMeter.lineBreakActive != 0 && lampOpen;
}

void collectExtendSubItem(CMover* item) {
    if (!stillOffered(item)) return;
    for (int p = 0; p < 2; ++p) {
        // The callback receives just the item, so the overlap is tested again to find the player.
        // The first match ends the loop, so with both ships touching, player 0 gets the life.
        if (!isPlayerPlaying(p) || !boxesOverlap(shipOfPlayer(p), item)) continue;
        // At nine in stock no life is added, but the item is still used up and counted as
        // collected.
        if (playSession.playerStock[p] < MAX_STOCK) playSession.playerStock[p] += 1;
        break;
    }
    playExtendSound();
    spawnColourGlow(LABEL_EXTEND, item->x, item->y);
    extendItemsCollected += 1;
    breakUpBossWreck(item);
}

void collectGaugeSubItem(CMover* item) {
    // A refusal returns before the break-up, so the wreck stays and can be touched again.
    if (!stillOffered(item) || gaugeSubItemRefused()) return;
    CMyShip* ship = targetShip();
    double& gauge = breakMeter.breakGauge;
    if (ship->breakState == BREAK_STARTING || ship->breakState == BREAK_ON) {
        // While a break is starting or on, whatever exceeds the full gauge is lost.
        gauge = std::fmin(gauge + GAUGE_REWARD, BREAK_GAUGE_FULL);
    } else if (gauge + GAUGE_REWARD < BREAK_GAUGE_FULL) {
        gauge += GAUGE_REWARD;
    } else {
        // An exact fill comes here too, with an overflow of 0. From 1000 below full, the reward of
        // 3456 leaves 2456 over: in boost mode it becomes the new gauge value, otherwise it goes
        // to the reserve, which is capped at a full gauge.
        const int overflow = static_cast<int>(gauge + GAUGE_REWARD - BREAK_GAUGE_FULL);
        if (playSession.gameMode == GAME_MODE_BOOST) {
            // Just below full, so that the gain fills it with all its effects.
            gauge = BREAK_GAUGE_FULL - 1;
            updateBreakGauge(ship, 100.0);
            // Must follow updateBreakGauge, which has to see the nearly full gauge first.
            gauge = overflow;
        } else {
            gauge = BREAK_GAUGE_FULL;
            breakMeter.breakReserve = std::fmin(breakMeter.breakReserve + overflow, BREAK_GAUGE_FULL);
        }
    }
    breakUpBossWreck(item);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_BELL03]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_POWER03]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_POWER36]);
    spawnColourGlow(LABEL_GAUGE, item->x, item->y);
}

void collectStarSubItem(CMover* item) {
    if (!stillOffered(item)) return;
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_BELL03]);
    spawnColourGlow(LABEL_STARS, item->x, item->y);
    const int n = starSubItemCount(item);
    // Items are counted one at a time because the extend test below is for equality; adding the
    // whole number at once could step over a threshold.
    for (int i = 0; i < n; ++i) {
        countEnemyKill();
        if (!canGainLife()) continue;
        if (scoreCounters.itemCounters[1] != scoreCounters.extendThresholds[scoreCounters.nextExtendIndex]) continue;
        for (int p = 0; p < 2; ++p) {
            // A player at the limit is passed over, yet the threshold counts as used and the index
            // moves on even when nobody gained a life.
            if (!isPlayerPlaying(p) || playSession.playerStock[p] >= MAX_STOCK_FOR_EXTEND) continue;
            playSession.playerStock[p] += 1;
            playExtendSound();
            const CMyShip* ship = shipOfPlayer(p);
            spawnColourGlow(LABEL_EXTEND, ship->x, ship->y);
        }
        scoreCounters.nextExtendIndex += 1;
    }
    breakUpBossWreck(item);
}

void collectLineSubItem(CMover* item) {
    if (!stillOffered(item)) return;
    // The drop is passed as a negative move and grows with the stage number.
    moveBreakGaugeLine(-stageProgress.stageNumber * LINE_DROP_PER_STAGE);
    playNumberedSoundEffect(44, 2);
    playNumberedSoundEffect(64, 2);
    for (double scale : {0.2, 0.4, 0.6, 0.8, 1.0}) spawnBlastWith(4, 17, blastGrowFast, 490, 90, scale);
    spawnColourGlow(LABEL_LINE, item->x, item->y);
    breakUpBossWreck(item);
}
