#include "tools/fights/fights.hpp"

#include <string_view>

#include "bosses/bosses.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/world/world.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "player/weapons/weapons.hpp"
#include "platform/loading.hpp"
#include "stages/stages.hpp"
#include "tools/autopilot/autopilot.hpp"
#include "tools/clean_start.hpp"
#include "tools/fights/fight_kit.hpp"

const BossFight* findBossFight(std::string_view name) {
    for (const BossFight* fight : bossFights())
        if (name == fight->name) return fight;
    return nullptr;
}

void startBossFight(World& w, int gameMode, const BossFight& fight, bool holdFire) {
    // A run that went on to another stage before leaves its progress: start afresh.
    stageProgress = StageProgress{};
    startCleanPlay(w);
    playSession.gameMode = static_cast<GameMode>(gameMode);
    playSession.joinStates[0] = JOIN_PLAYING;
    playSession.joinStates[1] = JOIN_OUT;
    // Ships to spare: the fight must run to its end whatever hits the ship.
    playSession.playerStock[0] = 9;
    playSession.playerStock[1] = 0;
    bossWreckState = BossWreckState{};
    stage1BossState = Stage1BossState{};
    initPlayerShip(&w.ship1, SHIP_TYPE_I, &inputRecords[0]);
    resetShipOptions(&w.ship1);
    fightReport() = BossFightReport{};
    forgetWreck();
    playScene.menuOverPlay = 0;
    w.scene = inGameScene;
    // The boss's own images and the gauge's, loaded before the first frame.
    setAsyncLoading(0);
    fight.start(w, gameMode, holdFire);
}

void startBossFight(World& w, int gameMode) { startBossFight(w, gameMode, *bossFights()[0]); }
