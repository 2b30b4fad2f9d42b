// The rules of the world update that decide values rather than run passes:
// the extra enemy step of break mode, the pan that follows the ships and the
// HUD's level chase.
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"

namespace {

bool inBossFight(int phase) { return phase == PHASE_BOSS || phase == PHASE_MIDBOSS; }

// Frames between extra steps; 0 for none.
int extraStepPeriod(const World& w) {
    const int p = w.stage.phase;
    const int b1 = w.ship1.breakState;
    const int b2 = w.ship2.breakState;
    if (playSession.gameMode == GAME_MODE_BOOST) {
        if (b1 != BREAK_ON && b2 != BREAK_ON) return 0;
        if (!inBossFight(p)) return 6;
        if (scoreCounters.levelCounter == 100) return 4;
        return scoreCounters.levelCounter > 70 ? 5 : 6;
    }
    if (b1 == DOUBLE_BREAK_ON || b2 == DOUBLE_BREAK_ON) {
        if (playSession.gameMode == GAME_MODE_UNLIMITED) return inBossFight(p) ? 6 : 8;
        if (playSession.gameMode == GAME_MODE_ORIGINAL || playSession.gameMode == GAME_MODE_TIME_ATTACK) {
            if (playSession.noviceFlag) return 6;
            return inBossFight(p) ? 4 : 5;
        }
        return 0;
    }
    if (b1 >= BREAK_ON || b2 >= BREAK_ON) return inBossFight(p) ? 8 : 10;
    return 0;
}

}  // namespace

bool decideExtraStep(const World& w) {
    const int period = extraStepPeriod(w);
    if (period == 0) return false;
    if (w.stage.bossDeathState == 2) return false;
    return w.stage.inGameFrame % period == 0;
}

void followShipsWithPan(World& w) {
    StageContext& stage = w.stage;
    double pan = 0.0;
    if (stage.panFollowsShips != 1) {
        stage.panSpeedB = pan;
        return;
    }
    CMyShip* ships[2] = {&w.ship1, &w.ship2};
    double a = w.ship1.vx;
    double b = w.ship2.vx;
    if (a > 0 && b > 0) {
        pan = -(a > b ? a : b) / 3;
    } else if (a < 0 && b < 0) {
        pan = -(a < b ? a : b) / 3;
    } else {
        // A ship out of stock does not pull the screen.
        if (playSession.playerStock[0] < 0) w.ship1.vx = a = 0;
        if (playSession.playerStock[1] < 0) w.ship2.vx = b = 0;
        // The sum is divided once (a/3 and b/3 apart differ from it in the
        // last bit); negated from 0, so that still ships give +0 as before.
        pan = (0 - (a + b)) / 3;
    }
    for (int i = 0; i < 2; ++i) {
        if (playSession.playerStock[i] < 0) continue;
        const CMyShip* ship = ships[i];
        if (ship->x <= 170 + ship->boxRight && pan < 0) pan = 0;
        if (ship->x >= 550 - ship->boxLeft && pan > 0) pan = 0;
    }
    if (stage.panOffsetB >= 61 && pan > 0) pan = 0;
    if (stage.panOffsetB <= -61 && pan < 0) pan = 0;
    // A ship at rest is carried along with the pan.
    for (CMyShip* ship : ships)
        if (ship->vx == 0.0) ship->x += pan;
    stage.panSpeedB = pan;
}

void chaseLevelDisplay(int level) {
    if (level <= scoreCounters.levelDisplay) {
        scoreCounters.levelDisplay = level;
        return;
    }
    scoreCounters.levelDisplay += 1;
    if (level - scoreCounters.levelDisplay > 15) scoreCounters.levelDisplay += (level - scoreCounters.levelDisplay) / 15;
    if (scoreCounters.levelDisplay > level) scoreCounters.levelDisplay = level;
}
