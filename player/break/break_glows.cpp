// The rising glow clusters of break starts and ends.
#include <initializer_list>

#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/services/services.hpp"
#include "core/sim/sim.hpp"
#include "player/break/break.hpp"
#include "player/scoring/scoring.hpp"

namespace {

// vy is drawn before vx.
void spawnRisingGlow(double x, double y) {
    // A draw of 0 gives -2.5 and one of 200 gives -0.5, so the glow always moves up.
    const double vy = (randomUpTo(200) - 250) / 100.0;
    const double vx = (randomUpTo(100) - 50) / 100.0;
    spawnGlowSprite(particleRedSlots, x, y, vx, vy, 1.0, 1.0, 2.5);
}

}  // namespace

void spawnBreakSparkColumns() {
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK) return;
    // The break code calls this with the level counter still raised: after the doubling at a
    // start, before the division at an end.
    const int rows = scoreCounters.levelCounter >= 10000 ? 12 : 10;
    for (int k = 0; k < rows; ++k) {
        const double x = 535 - 10 * k;
        for (double y : {75, 85, 95, 75, 85, 95}) spawnRisingGlow(x, y);
    }
}

void spawnSparkColumns(double x, double y) {
    // Thirty steps of eight glows make 240; at i = 0 both sides fall on the same column.
    for (int i = 0; i <= 145; i += 5) {
        for (int dy = 0; dy <= 30; dy += 10) spawnRisingGlow(x - i, y + dy);
        for (int dy = 0; dy <= 30; dy += 10) spawnRisingGlow(x + i, y + dy);
    }
}
