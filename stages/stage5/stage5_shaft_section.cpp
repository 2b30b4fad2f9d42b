// The shaft: the mid-boss fought at high scroll speed over the tanks that
// keep coming down it, and, once it is destroyed, the slow-down to the exit
// row, where the boss area's backgrounds are laid and the scroll starts
// again from 0.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/effects/effects.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/routes/routes.hpp"
#include "player/joining/joining.hpp"
#include "stages/stages.hpp"
#include "stages/stage5/stage5_parts.hpp"

using namespace stage5parts;

namespace {

constexpr int TANK_LAYER = 3;
constexpr int BOSS_AREA_GROUP = 205;
constexpr double EXIT_SPEED = 3.0;

void shaftTanks(const StageContext& s) {
    if (s.frame % 8 != 0) return;
    const MoverCallback down = scriptEventRoutine("stage5EnemyMove32");
    const double a = s.panOffsetA;
    const double b = s.panOffsetB;
    if (s.scroll < 12000) {
        spawnTank01(down, a + 330 + b, -164, 1.570796327, 1.0, TANK_LAYER);
        spawnTank01(down, a + 390 + b, -164, 1.570796327, 1.0, TANK_LAYER);
    }
    if (playSession.gameMode != GAME_MODE_UNLIMITED && s.scroll < 17000) {
        spawnTank01(down, a + 180 + b, -176, 1.570796327, 1.0, TANK_LAYER);
        spawnTank01(down, a + 540 + b, -176, 1.570796327, 1.0, TANK_LAYER);
    }
}

// Where the shaft's backdrop stands: its first record, its y brought into
// the top 460 rows. Without one (a full pool at its spawn), where it would
// stand had it come at the exit row's base scroll with the pan it has now.
void shaftBackdropPlace(const StageContext& s, double& x, double& y) {
    const CMover* backdrop = findFirstBackground(bgMiddleBossSlots);
    if (backdrop != nullptr) {
        x = backdrop->x;
        y = backdrop->y;
    } else {
        x = s.panOffsetA + 170 + s.panOffsetB - 290 + 50;
        y = 30 + (s.scroll - STAGE5_SHAFT_EXIT_BASE);
    }
    while (y > STAGE5_SHAFT_EXIT_PERIOD) y -= STAGE5_SHAFT_EXIT_PERIOD;
}

void leaveTheShaft(StageContext& s) {
    double x = 0;
    double y = 0;
    shaftBackdropPlace(s, x, y);
    const double left = s.panOffsetA + 70 + s.panOffsetB;
    spawnScrollingTileLayer(middleBossExitSlots, 4, 20, x + 141, y - 580 + 50, 1.0);
    spawnScrollingTileLayer(pitSlots, 1, 32, left, -2048, 1.0);
    spawnScrollingTileLayer(finalSlots, 1, 42, left, -4330, 1.0);
    CMover* finalStrip = findLastBackground(finalSlots);
    spawnScreen(finalStrip, 160, 1947, 14, 4);
    spawnScreen(finalStrip, 376, 1494, 15, 4);
    spawnScrollingTileLayer(final3DSlots, 6, 31, left, -3626, 1.0);
    spawnShakingSetPiece(s.panOffsetA + 65 + s.panOffsetB, -3726);
    if (CMover* backdrop = findFirstBackground(bgMiddleBossSlots)) backdrop->release();
    world.screen = stage5BossSection;
    s.scroll = 0;
    loadGroup(BOSS_AREA_GROUP);
}

}  // namespace

void stage5ShaftSection(StageContext& s) {
    spawnPendingStage5MidBoss(s);
    shaftTanks(s);
    const int n = static_cast<int>(s.scroll);
    if (n % 700 > 0 && n % 700 < s.scrollSpeed)
        spawnScrollSprite(stage053Dobj01Slots, 0, 6, s.panSpeedA + 170 + 160, -60, 0.3 * s.scrollSpeed);
    if (s.phase != PHASE_PLAY) return;
    s.scrollSpeed -= 0.015;
    s.musicFadeOutSpeed = 4;
    if (s.scrollSpeed >= EXIT_SPEED) return;
    s.scrollSpeed = EXIT_SPEED;
    if (isStage5ShaftExit(s.scroll)) leaveTheShaft(s);
}
