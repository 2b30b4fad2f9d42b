// The start of a training run from the current set, in the order the rest
// of the game expects it: the ship and its images, the stage words, the
// set's values, the stage transition, who plays, the counters, and the
// recording from the first frame. A start at a boss or the extra boss also
// loads what the stage would have loaded on its way there.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/loop/loop.hpp"
#include "core/sim/sim.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "frontend/menus/menus.hpp"
#include "frontend/training/training.hpp"
#include "frontend/training/training_parts.hpp"
#include "platform/loading.hpp"
#include "player/joining/joining.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int TYPE_Z_PRIME = 4;
constexpr int GAME_PANEL_GROUP = 7;
constexpr int WARNING_SCREEN_GROUP = 9;
constexpr int BOSS_GAUGE_SCREEN_GROUP = 10;
constexpr int ENTRY_BOSS_SECTION = 1;
constexpr int ENTRY_EXTRA_BOSS = 2;

void loadScreenGroup(int id) {
    setAsyncLoading(1);
    asyncLoadLimit = 256;
    loadScreenAssetGroup(id);
}

// The stage groups a stage loads on its way to its boss, in their order.
struct BossAreaGroups {
    int screenGroup;  // 0: none
    int stageGroups[4];
};
BossAreaGroups bossAreaGroups(int stage, int area) {
    switch (stage) {
        case 1: return {WARNING_SCREEN_GROUP, {101}};
        case 2: return {0, {102, 252, 302}};
        case 3: return {WARNING_SCREEN_GROUP, {303, 403, 453, 503}};
        case 4: return {WARNING_SCREEN_GROUP, {204, 154}};
        case 5:
            if (area == TRAINING_AREA_EX_BOSS) return {BOSS_GAUGE_SCREEN_GROUP, {6}};
            return {0, {205}};
        default: return {0, {}};
    }
}

}  // namespace

void startTrainingStage() {
    const int* s = currentTrainingSet();
    const BossAreaGroups groups = bossAreaGroups(s[TRAINING_SET_STAGE], s[TRAINING_SET_AREA]);
    if (groups.screenGroup != 0) loadScreenGroup(groups.screenGroup);
    for (int id : groups.stageGroups) {
        if (id == 0) continue;
        // The group loader refuses a group already current, and any while nobody plays.
        asyncLoadLimit = 256;
        loadStageAssetGroup(id);
    }
}

void startTrainingRun(CMover* menu) {
    int* s = currentTrainingSet();
    const int owner = menuOwnerPlayer(menu);
    playSession.trainingPlayer = owner;
    menu->onUpdate = updateTrainingStartWait;
    menu->age = 0;
    setMenuPanelFlag(menu, PANEL_OPEN);
    playStartSound();
    playSession.noviceFlag = s[TRAINING_SET_LEVEL] == 0 ? 1 : 0;
    playSession.gameMode = static_cast<GameMode>(s[TRAINING_SET_MODE]);

    // TYPE-Z' flies as TYPE-Z with its other shot.
    const int chosen = s[TRAINING_SET_SHIP];
    const int shipType = chosen == TYPE_Z_PRIME ? SHIP_TYPE_Z : chosen;
    CMyShip* ship = shipOfPlayer(owner);
    ship->shipType = static_cast<ShipType>(shipType);
    playSession.chosenShipTypes[owner] = shipType;
    playSession.typeZPrimeSelected = chosen == TYPE_Z_PRIME ? 1 : 0;

    asyncLoadLimit = 256;
    setAsyncLoading(1);
    loadShipImages(shipType);
    setAsyncLoading(0);
    loadScreenGroup(GAME_PANEL_GROUP);
    releaseTitleAssets();
    if (menu->parent != nullptr) menu->parent->release();

    world.scene = inGameScene;
    const int stage = s[TRAINING_SET_STAGE];
    const int area = s[TRAINING_SET_AREA];
    stageProgress.stageNumber = stage - 1;
    stageProgress.stageStartCode = stage;
    bossPractice = area != TRAINING_AREA_STAGE_START ? 1 : 0;
    // As at every game start, the run's draws, serials and records do not
    // depend on the menus visited before it, so its recording plays back
    // however its playback reached the start; a run from stage 5, whose
    // script never seeds the generator, needs it most.
    world.ship1.height = world.ship2.height = 0;
    seedRandom(0);
    wipeFreeRecords(world);
    startTrainingGame();
    beginStageTransition(0);
    playSession.joinStates[owner] = JOIN_PLAYING;
    playSession.joinStates[1 - owner] = JOIN_OUT;
    // The transition's pool clear keeps this record for the pages still to come.
    menu->state = MOVER_LIVE;
    const int level = s[TRAINING_SET_LEVEL] == 0 ? 0 : 4;
    const int counter = s[TRAINING_SET_MODE] + level;
    if (counter >= 0 && counter < 8) settings.playStatistics.restartCounts[counter] += 1;
    saveSettingsFiles();
    playSession.trainingFlag = 1;
    if (area == TRAINING_AREA_BOSS || area == TRAINING_AREA_EX_BOSS) {
        bossPractice = 1;
        stageProgress.stageEntryPoint = area == TRAINING_AREA_BOSS ? ENTRY_BOSS_SECTION : ENTRY_EXTRA_BOSS;
        startTrainingStage();
    }
    // A playback armed before the start plays the run instead of recording it.
    if (replaySession.replayMode != REPLAY_PLAYBACK) startReplayRecording();
}
