#pragma once
// Asset groups: the images (and music) a stage section, boss, screen or ship
// needs, loaded together a little before they are needed, and released
// together after. Loads and releases keep a fixed order: image sizes set hit
// boxes, so they steer play.

// Refused: nobody plays, or the stage group is the one loaded last.
constexpr int ASSET_GROUP_REFUSED = -2;

// The stage group last accepted, -1 at start and after forgetStageAssetGroup.
extern int currentStageAssetGroup;

// Stage groups by id (stage number plus a step of the stage scripts); loads
// in the background. 0, or ASSET_GROUP_REFUSED.
int loadStageAssetGroup(int id);
// The boss group of stageNumber, in the background. 0, or ASSET_GROUP_REFUSED.
int loadBossAssetGroup();
// Screen groups 0..19. Leaves asynchronous loading off afterwards but does
// not switch it on: callers that want the background do that first.
int loadScreenAssetGroup(int id);
// The ship images of a ship type, in the background.
int loadShipAssetGroup(int shipType);
// The next stage request of any id loads again.
void forgetStageAssetGroup();

// --- Group loaders ---
void loadBasicEnemyImages();
void loadMiddleEnemy05Images();
void loadMiddleEnemy06Images();
void loadMiddleEnemy07Images();
void loadSpiderTankVImages();
void loadStage1EnemyImages();
void loadStage1BackgroundImages();
void loadStage1MapCannonImages();
void loadStage1BossAreaImages();
void loadStage1BossImages();
void loadStage2EnemyImages();
void loadStage2BackgroundImages();
void loadShipEnemyImages();
void loadStage2SeaImages();
void loadStage2MidBossImages();
void loadStage2MidBossPartImages();
void loadTrainEnemyImages();
void loadStage2TunnelImages();
void loadStage2Building3Image();
void loadStage2LastBackgroundImages();
void loadStage2BossImages();
void loadStage3EnemyImages();
void loadStage3BackgroundImages();
void loadRafflesiaImages();
void loadStage3FloorBImages();
void loadStage3RightSideImages();
void loadStage3MidBossImages();
void loadStage3LeftSideImage();
void loadStage3SecondHalfBackgroundImages();
void loadStage3SecondHalfEnemyImages();
void loadStage3SecondFloorBImages();
void loadWormEnemyImages();
void loadStage3BossLoopImages();
void loadStage3BossImages();
void loadStage4EnemyImages();
void loadStage4BackgroundImages();
void loadStage4MidBossImages();
void loadStage4ViewImages();
void loadStage4CityViewImage();
void loadStage4BossImages();
void loadStage5EnemyImages();
void loadStage5BackgroundImages();
void loadStage5SecondEnemyImages();
void loadStage5FloorImages();
void loadStage5SecondFloorImages();
void loadStage5MidBossImages();
void loadStage5MidBossAreaImages();
void loadStage5LateEnemyImages();
void loadStage5FinalAreaImages();
void loadBossCoreImages();
void loadStage5BossImages();
void loadFinalBossImages();
void loadFinalStageBackgroundImages();
void loadTimeAttackBackgroundImages();
void loadTimeAttackEnemyImages();
void loadTimeAttackBaseImages();
void loadTimeAttackRoadImages();
void loadTimeAttackShipEnemyImages();
void loadTimeAttackMidEnemyImages();
void loadTimeAttackMidBossImages();
void loadTimeAttackTrainImages();
void loadTimeAttackLoopAssets();
void loadTimeAttackLoopTrainImages();
void loadTimeAttackBossImages();
void loadNotAllClearEndingAssets();
void loadEndingImages();
void loadSelectCommonImages();
void loadModeSelectImages();
void loadShipSelectImages();
void loadBossGaugeImages();
void loadWarningImages();
void loadBreakModeStartImages();
void loadDoubleBreakImages();
void loadContinueImages();
void loadGameOverAssets(int flag);
void loadNameEntryLanguageImages();
void loadNameEntryScreenImages();
void loadRankingScreenImages();
void loadAchievementImages(int index);
void loadCommonImages();
void loadLogoImages();
void loadTutorialImages();
void loadGamePanelImages();
void loadShipImages(int shipType);

// --- Releasers: each frees a fixed set of slots; slots not loaded are skipped ---
void releaseAllGamePanelImages();
void releaseBossGaugeImages();
void releaseBreakModeStartImages();
void releaseContinueImages();
void releaseDoubleBreakImages();
void releaseEndingImages();
void releaseGameOverAssets();
void releaseLogoImages();
void releaseMiddleEnemy05Images();
void releaseModeSelectImages();
void releaseNameEntryImages();
void releaseNameEntryLanguageImages();
void releaseRankingScreenImages();
void releaseRankingViewImages();
void releaseSelectScreenAssets();
void releaseShipSelectDetailImages();
void releaseShipSelectImages();
void releaseStage1Assets();
void releaseStage1BackgroundImages();
void releaseStage1BossAreaImages();
void releaseStage1EnemyImages();
void releaseStage2Assets();
void releaseStage2BossAreaImages();
void releaseStage2BossImages();
void releaseStage2EarlyEnemyImages();
void releaseStage2EnemyImages();
void releaseStage2MidBossImages();
void releaseStage3Assets();
void releaseStage3BossImages();
void releaseStage3EnemyImages();
void releaseStage3MidBossImages();
void releaseStage4Assets();
void releaseStage4BossImages();
void releaseStage4EnemyImages();
void releaseStage4FirstHalfViewImages();
void releaseStage4MidBossImages();
void releaseStage4ViewImages();
void releaseStage5Assets();
void releaseStage5BossImages();
void releaseStage5CoreImages();
void releaseStage5EarlyBackgroundImages();
void releaseStage5EarlyEnemyImages();
void releaseStage5EnemyImages();
void releaseStage5MidBossAreaImages();
void releaseStage5MidBossImages();
void releaseStage5SecondEnemyImages();
void releaseStageClearAssets();
void releaseTimeAttackAssets();
void releaseTimeAttackBossImages();
void releaseTimeAttackEnemyImages();
void releaseTimeAttackMidBossImages();
void releaseTimeAttackStageImages();
void releaseTitleAssets();
void releaseTutorialImages();
void releaseWarningImages();
void releaseGamePanelImages(int mode);
void releaseShipImages(int shipType);
