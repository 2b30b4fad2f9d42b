// The stage start, the first frame's ship placement and the pool queries
// every script uses.
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/world/world.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int TIME_ATTACK_STAGE = 9;
constexpr double PLACED_SHIP_HEIGHT = 40.0;

// The returned script becomes world.screen. Numbers such as 0 or 6 fall through to the default
// script.
ScreenFunction firstScriptOf(int stage) {
    switch (stage) {
    case 1: return stage1Script;
    case 2: return stage2Script;
    case 3: return stage3Script;
    case 4: return stage4Script;
    case 5: return stage5Script;
    case TIME_ATTACK_STAGE: return timeAttackScript;
    default: return defaultStageScript;
    }
}

// Works from the ship's present x and y, so these must be set before the call. It installs the
// ship's callbacks and gathers the options on the ship.
void placeShip(CMyShip* ship, unsigned char withShadows) {
    ship->shipUpdate = runShipFrame;
    ship->shipHit = hitPlayerShip;
    ship->shipDraw = isDefaultTypeZ(ship) ? drawTypeZShip : drawPlayerShip;
    ship->age = 0;
    if (withShadows) spawnShadow(ship, 0, 0, 0.4);
    ship->height = PLACED_SHIP_HEIGHT;
    for (COption& option : ship->options) {
        // The option's height is set before its follower is spawned from it.
        option.height = ship->height;
        if (withShadows) spawnOwnerFollower(&option, 0.4);
        option.x = ship->x;
        option.y = ship->y;
    }
    // The whole path history is filled with the current position, so a reader of older entries
    // finds the start place and not a trail from before.
    for (int i = 0; i < SHIP_PATH_LENGTH; ++i) {
        ship->pathX[i] = ship->x;
        ship->pathY[i] = ship->y;
    }
}

template <class T, int N>
bool anyLive(const Pool<T, N>& pool) {
    for (const T& record : pool.records)
        if (record.state == MOVER_LIVE) return true;
    return false;
}

}  // namespace

void startStage(int stage, int entryPoint) {
    resetShipOptions(&world.ship1);
    resetShipOptions(&world.ship2);
    // The resets run before the context is filled in, so the values assigned below are the ones
    // the stage starts with.
    resetAtStageEnd();
    StageContext& s = world.stage;
    s.panOffsetA = s.panOffsetB = s.scroll = 0;
    s.panSpeedA = s.panSpeedB = s.scrollSpeed = 0;
    s.frame = s.sectionFrame = 0;
    s.phase = PHASE_PLAY;
    s.panFollowsShips = 1;
    s.bossSpawnRetry = 0;
    enemyFireHold = 0;
    world.scene = inGameScene;
    world.screen = firstScriptOf(stage);
    // The script must be chosen before this line. Stage 9 selects timeAttackScript and is then
    // recorded as stage 1; in the reverse order it would run stage1Script.
    if (stage == TIME_ATTACK_STAGE) stage = 1;
    stageProgress.stageNumber = stage;
    stageProgress.stageEntryPoint = entryPoint;
    s.inGameFrame = 0;
}

void placeShipsForStage(unsigned char withShadows) {
    if (isPlayerPlaying(0)) placeShip(&world.ship1, withShadows);
    if (isPlayerPlaying(1)) placeShip(&world.ship2, withShadows);
    // One third of ship 2's distance from x = 360: at x = 420 the offset is 20, at 360 it is 0.
    // With both players in play the offset keeps its value.
    if (!areBothPlayersPlaying()) world.stage.panOffsetB = (world.ship2.x - 360) / 3;
}

bool anyBossAlive() { return anyLive(world.middleEnemyPool) || anyLive(world.bossPool); }

bool anyPartAlive() { return anyLive(world.smallEnemyPool); }
