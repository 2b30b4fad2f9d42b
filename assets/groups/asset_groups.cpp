// The group dispatchers: which loaders a stage, boss or screen group id
// runs, in order, and when a request is refused.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/services/services.hpp"
#include "platform/loading.hpp"

int currentStageAssetGroup = -1;

namespace {

using Step = void (*)();

// One row of the stage table. Steps not listed in a row are null through aggregate initialisation,
// and runSteps skips them; a group with more than three steps needs the array and the runSteps
// parameter enlarged together.
struct StageGroup {
    int id;
    Step steps[3];
};

// A Step takes no arguments, so a list without a loader of its own needs a wrapper to stand in the
// table.
void loadGroup309() { runAssetList(group309List); }
void loadGroup403() { runAssetList(group403List); }
void loadGroup10003() { runAssetList(group10003List); }

// Steps run from left to right, so a release listed first happens before the loads: 104 releases
// the first-half view images and then runs the same two loaders as 204.
const StageGroup STAGE_GROUPS[] = {
    {1, {loadStage1EnemyImages, loadStage1BackgroundImages}},
    {2, {loadStage2EnemyImages, loadStage2BackgroundImages}},
    {3, {loadStage3EnemyImages, loadStage3BackgroundImages}},
    {4, {loadStage4EnemyImages, loadStage4BackgroundImages}},
    {5, {loadStage5EnemyImages, loadStage5BackgroundImages}},
    {6, {loadFinalBossImages, loadFinalStageBackgroundImages}},
    {7, {loadEndingImages}},
    {8, {loadNotAllClearEndingAssets}},
    {9, {loadTimeAttackBackgroundImages, loadTimeAttackEnemyImages}},
    {13, {loadRafflesiaImages}},
    {23, {loadStage3FloorBImages}},
    {59, {loadTimeAttackBaseImages}},
    {101, {loadStage1MapCannonImages, loadStage1BossAreaImages}},
    {102, {loadShipEnemyImages, loadStage2SeaImages}},
    {103, {loadStage3RightSideImages}},
    {104, {releaseStage4FirstHalfViewImages, loadStage4MidBossImages, loadStage4ViewImages}},
    {105, {releaseStage5EarlyEnemyImages, loadStage5SecondEnemyImages, loadStage5FloorImages}},
    {109, {loadTimeAttackRoadImages, loadTimeAttackShipEnemyImages}},
    {115, {loadStage5SecondFloorImages}},
    {152, {loadStage2MidBossImages}},
    {153, {loadStage3MidBossImages}},
    {154, {loadMiddleEnemy07Images, loadStage4CityViewImage}},
    {155, {loadStage5MidBossImages, loadStage5MidBossAreaImages}},
    {159, {loadTimeAttackMidEnemyImages}},
    {162, {loadStage2MidBossPartImages}},
    {173, {loadStage3LeftSideImage}},
    {202, {loadTrainEnemyImages, loadStage2TunnelImages}},
    {203, {loadStage3SecondHalfBackgroundImages, loadStage3SecondHalfEnemyImages}},
    {204, {loadStage4MidBossImages, loadStage4ViewImages}},
    {205, {loadStage2BossImages, loadStage5LateEnemyImages, loadStage5FinalAreaImages}},
    {209, {releaseTimeAttackEnemyImages, loadTimeAttackMidBossImages}},
    {252, {loadStage2Building3Image}},
    {253, {loadWormEnemyImages}},
    {255, {loadBossCoreImages}},
    {259, {loadTimeAttackTrainImages, loadTimeAttackLoopAssets}},
    {302, {loadStage2LastBackgroundImages}},
    {303, {loadStage3SecondFloorBImages}},
    {309, {loadGroup309}},
    {353, {loadSpiderTankVImages}},
    {403, {loadGroup403}},
    {453, {loadMiddleEnemy06Images}},
    {503, {loadStage3BossLoopImages}},
    {10003, {loadGroup10003}},
    {11003, {loadMiddleEnemy05Images}},
};

void runSteps(const Step (&steps)[3]) {
    for (Step step : steps) {
        if (step != nullptr) step();
    }
}

// One player over and the other over or never in (the stage and boss rule).
bool nobodyPlays() {
    // At least one player must be at JOIN_GAME_OVER for a refusal. With states {JOIN_GAME_OVER, 1}
    // the result is true, but with both players at JOIN_OUT it is false and requests still go
    // through.
    const auto overOrOut = [](int s) { return s == JOIN_OUT || s == 1 || s == JOIN_GAME_OVER; };
    return (playSession.joinStates[0] == JOIN_GAME_OVER && overOrOut(playSession.joinStates[1])) ||
           (playSession.joinStates[1] == JOIN_GAME_OVER && overOrOut(playSession.joinStates[0]));
}

void loadStageClearScreen() { runAssetList(stageClearScreenList); }
// This guard and the next skip only their own images, using isNoPlayerInGame instead of
// nobodyPlays; the caller is not told that nothing was loaded.
void loadWarningUnlessNobodyPlays() {
    if (!isNoPlayerInGame()) loadWarningImages();
}
void loadBossGaugeUnlessNobodyPlays() {
    if (!isNoPlayerInGame()) loadBossGaugeImages();
}
void loadGameOverScreen() { loadGameOverAssets(0); }
void loadPostGameOverScreen() { loadGameOverAssets(1); }

// The position is the screen id, so an unused id keeps a nullptr to hold the later ones in place.
// The size must match the bound in runScreenAssetGroup.
const Step SCREEN_GROUPS[20] = {
    loadBreakModeStartImages,        // 0
    loadDoubleBreakImages,           // 1
    nullptr,                         // 2
    loadSelectCommonImages,          // 3
    loadModeSelectImages,            // 4
    loadShipSelectImages,            // 5
    nullptr,                         // 6
    loadGamePanelImages,             // 7
    loadTutorialImages,              // 8
    loadWarningUnlessNobodyPlays,    // 9
    loadBossGaugeUnlessNobodyPlays,  // 10
    loadLogoImages,                  // 11
    loadStageClearScreen,            // 12
    loadContinueImages,              // 13
    loadGameOverScreen,              // 14
    loadNameEntryScreenImages,       // 15
    loadNameEntryLanguageImages,     // 16
    nullptr,                         // 17
    nullptr,                         // 18
    loadPostGameOverScreen,          // 19
};

}  // namespace

int loadStageAssetGroup(int id) {
    // Refusal comes before any state changes, so the async setting and the remembered id stay as
    // they were.
    if (nobodyPlays() || id == currentStageAssetGroup) return ASSET_GROUP_REFUSED;
    setAsyncLoading(1);
    // Remembered even when no row matches: a first request for 42 loads nothing and returns 0, and
    // a second one is refused. Since only the last id is kept, asking for 1, 2 and 1 again runs
    // group 1 twice.
    currentStageAssetGroup = id;
    for (const StageGroup& group : STAGE_GROUPS) {
        if (group.id == id) runSteps(group.steps);
    }
    setAsyncLoading(0);
    return 0;
}

// Leaves currentStageAssetGroup alone, so a repeated boss request runs its loaders again and does
// not affect which stage group counts as a repeat. A stage number outside 1 to 6 loads nothing but
// still returns 0.
int loadBossAssetGroup() {
    if (nobodyPlays()) return ASSET_GROUP_REFUSED;
    setAsyncLoading(1);
    switch (stageProgress.stageNumber) {
    case 1:
        if (playSession.gameMode == GAME_MODE_TIME_ATTACK) {
            loadTimeAttackBossImages();
        } else {
            loadStage1BossMusic();
            loadStage1BossImages();
        }
        break;
    case 2: loadStage2BossMusic(); loadStage2BossImages(); break;
    case 3: loadStage3BossMusic(); loadStage3BossImages(); break;
    case 4: loadStage4BossMusic(); loadStage4BossImages(); break;
    case 5: loadStage5BossMusic(); loadStage5BossImages(); break;
    case 6: loadFinalBossImages(); loadFinalStageBackgroundImages(); break;
    default: break;
    }
    setAsyncLoading(0);
    return 0;
}

void runScreenAssetGroup(int id) {
    // The range test must come first, as it keeps the table from being indexed out of bounds.
    if (id >= 0 && id < 20 && SCREEN_GROUPS[id] != nullptr) SCREEN_GROUPS[id]();
}

int loadScreenAssetGroup(int id) {
    // Goes through the active form, which may have its own dispatcher. The game's form calls
    // runScreenAssetGroup and returns 0 even for an id that has no loader.
    const int result = assetForm().loadScreenGroup(id);
    setAsyncLoading(0);
    return result;
}

// Has no nobodyPlays check, so it is never refused; loadShipImages gives an unknown type the
// TYPE-I images.
int loadShipAssetGroup(int shipType) {
    setAsyncLoading(1);
    loadShipImages(shipType);
    setAsyncLoading(0);
    return 0;
}

// Clears only the repeat check, as -1 is not an id in the table. No images are released, and
// nobodyPlays can still refuse the next request.
void forgetStageAssetGroup() { currentStageAssetGroup = -1; }
