// Services of the assets subsystem that are not built yet.
#include "assets/assets.hpp"

void resetImageHandleSlots() {}            // waits for the asset lists' image slots
void releaseBreakModeStartImages() {}      // waits for the asset releasers
void loadScreenAssetGroup(int) {}          // waits for the asset groups
void releaseDoubleBreakImages() {}         // waits for the asset group releasers
void releaseTitleAssets() {}               // waits for the asset group releasers
void releaseSelectScreenAssets() {}        // waits for the asset group releasers
void releaseTutorialImages() {}            // waits for the asset group releasers
void releaseRankingViewImages() {}         // waits for the asset group releasers
void releaseGameOverAssets() {}            // waits for the asset group releasers

// Waits for the ship and common asset lists.
int myshipTopSlots[55], myship02Slots[55], myship03Slots[55], myship05Slots[55];
int myshipZSlots[8], myshipZCloseSlots[8], myshipZOpenSlots[10];
int myship01AuraSlots[55], myship02AuraSlots[55], myship03AuraSlots[55], myship05AuraSlots[55], myshipZAuraSlots[8];
int myship01ShadowSlots[11], myship02ShadowSlots[11], myship03ShadowSlots[11], myship05ShadowSlots[11];
int myshipZShadowSlots[8], myshipZCloseShadowSlots[8];
int engineFlushSlots[5], playerStatusSlots[2], playerStatus2Slots[1], barrier8Slots[8], player1P2PSlots[2];
int particleRedSlots[2], particleBlueSlots[2], particleYellowSlots[2], particlePurpleSlots[2];
int particleNoDamageSlots[2];
int myship01Level00MainSlots[1], myship01Level01MainSlots[1], myship02Level00MainSlots[1], myship02Level01MainSlots[1];
int myship03OpSlots[2], myshipSecret01OpSlots[2];
int breakShotShip01Slots[3], breakShotShip02Slots[3], breakShotShip03Slots[3], breakShotShip04Slots[3];
int breakShotDoubleSlots[3];
int scoreDigitSlots[11], scoreDigitGreenSlots[11];
int lockRingSlots[5];                    // waits for the common asset list
int scoreDigitRedSlots[11], nameEntryDigitSlots[11], fontAlphabet01Slots[104];  // waits for the common asset list
// Wait for the game-panel and common asset lists.
int gameOverAniSlots[32], mainPanelSlots[6], panelLightSlots[2], panelLightDoubleBreakSlots[2], infoPanelSlots[4];
int lockShutterSlots[2], lockFontLightSlots[2], gameModeInfoSlots[4], levelInfoSlots[2], breakTimerInfinitySlots[1];
int shipInfoSlots[8], coinStatusSlots[8], lockDigitSlots[10], breakTimerRotaSlots[4];

// Waits for the common asset list's effect images.
int itemLightSlots[10], blasterReleaseSmorkSlots[2], hahenSilverSlots[32], particleEX002Slots[1], kamifubukiSlots[16];
int biribiri01RedSlots[14], biribiri01GreenSlots[14], biribiri01BlueSlots[14], biribiri01YellowSlots[14];
int biribiri02RedSlots[15], biribiri02GreenSlots[15], biribiri02BlueSlots[15], biribiri02YellowSlots[15];
int blast30Slots[48], blast31Slots[32], blast34Slots[24], blast39Slots[8], blast42Slots[16];
int particleBlast01Slots[32], sparkBlastSlots[16], waterBlast02Slots[64], fire01AcSlots[18], myshipBlastSlots[16];
void loadCommonImages() {}                 // waits for the common asset list
int circleLogoSlot = -1;                   // waits for the screen asset lists
int logoTaviskSlot = -1;                   // waits for the screen asset lists
void releaseStage1Assets() {}              // waits for the stage releasers
void releaseStage2Assets() {}              // waits for the stage releasers
void releaseStage3Assets() {}              // waits for the stage releasers
void releaseStage4Assets() {}              // waits for the stage releasers
void releaseStage5Assets() {}              // waits for the stage releasers
void releaseTimeAttackAssets() {}          // waits for the stage releasers
int myship01OpSlots[2], myship02OpSlots[2];
int flushRSlots[1], laserRootSlots[3], laserRoot2Slots[3], particleEX001Slots[1];
int breakModeStartFontSlots[5], breakModeStartFontEffect1Slots[5], breakModeStartFontEffect2Slots[5];
int option01270degSlots[10], option01270degShadowSlots[10], option02Slots[10], option02ShadowSlots[10];
int option03Slots[10], option03ShadowSlots[10], option04Slots[128], option04ShadowSlots[10];
// Waits for the common asset list.
int starMSlots[20], starShotHitSlots[20], bulletBlast01Slots[11], breakRateFont01Slots[140], lockRateBigSlots[52];
int itemGetDigitSlots[16];

// Waits for the ship and common asset lists: the lock-on images.
int lockMarkerSlots[11];
int blasterReleaseType01Slots[2], blasterReleaseType01BreakSlots[4], blasterReleaseType01DoubleSlots[4];
int blasterReleaseType01BreakSonicSlots[4], blasterReleaseType01DoubleSonicSlots[4];
int blasterReleaseType04Slots[2], blasterReleaseType04BreakSlots[4], blasterReleaseType04DoubleSlots[4];
int blasterReleaseType04BreakSonicSlots[4], blasterReleaseType04DoubleSonicSlots[4];
int blasterReleaseType02Slots[2], blasterReleaseType02BreakSlots[6];
int blasterBlast01Slots[1], blasterBlast04Slots[1], breakBlasterBlast01Slots[2], breakBlasterBlast04Slots[2];
int missileBlastSlots[13];
int lockShotGunSlots[16], lockShotGunBreakSlots[16];
int laserWaveSlots[4], laserWave2Slots[4], laserWave3Slots[4];

// Waits for the screen asset lists' HUD, panel and banner images.
int boostCountBonusSlots[1], boostCountBonusDigitSlots[12], ptsBoostCountBonusSlots[1];
int hitOverSlots[10], bonusSlots[10], afterImageSlots[1], particleYellowShotHitSlots[2];
int scoreHeaderSlots[3], itemInfoWorldSlots[1], itemInfoTASlots[1];
int breakRateSlots[8], breakCountSlots[8], breakGaugeFrameSimpleSlots[1];
int breakGaugeFrameSlots[1], breakGaugeSlots[4], bombReadySlots[1], bombOkArrowSlots[4], doubleBreakStandbySlots[2];
int standbySlots[2], nowBreakingSlots[2];
int lockInfoPanelACSSlots[1], lockInfoPanelACOSlots[1], lockInfoPanelACUSlots[1], lockInfoPanelACTASlots[1];
int doujinVerMainPanelSlots[4], doujinVerMainPanelOutsideSlots[2], sideShutterLeftSlots[2], sideShutterRightSlots[2];
int mainShutterSlots[2], doubleBreakModeAnnounceSlots[3], breakModeAnnounceSlots[3], breakTimerFontSlots[12];
int breakTimerFont2Slots[12], breakTimerInfoBgSlots[2], breakTimerInfoType01Slots[3], breakTimerInfoType02Slots[3];
int breakTimerInfoType03Slots[3], breakTimerInfoType05Slots[3], electricSlots[7], breakTimerLinkedSlots[1];
int noiseSlots[1], verticalUnderSheetSlots[1], breakTimerScreenRotaBaseSlots[1];
int panelLockMaskSlots[1], outCoverSlots[1], medalsSlots[10];
int confirmWindowBackSlots[1], keyLogStickNSlots[1], keyLogStick8DSlots[8], keyLogButtonSlots[2];

// Waits for the ship-type and common asset lists' shot-hit images.
int shotHitBlast01Slots[4], shotHitBlast02Slots[6], shotHitBlast03Slots[4], shotHitBlast04Slots[4];
int shotHitBlastBreak01Slots[6], shotHitBlastBreak02Slots[6], shotHitBlastBreak03Slots[6], shotHitBlastBreak04Slots[6];
int shotHitBlastBreak01SingleHitSlots[6], shotHitBlastBreak02SingleHitSlots[6];
int shotHitBlastBreak03SingleHitSlots[6], shotHitBlastBreak04SingleHitSlots[6];
int shotHitBlastDBSlots[6], shotHitBlastDBSingleHitSlots[6];
int particleRedShotHitSlots[2], particleBlueShotHitSlots[2];
int particlePurpleShotHitSlots[2], particleGreenShotHitSlots[2], particleOrangeShotHitSlots[2];

// Waits for the asset lists' direction images.
int directFontSlots[6], thunderSlots[1], targetMarkSlots[88], blastLineSlots[1], tireTraceSlots[1];
int searchLightLineSlots[2], cloudSmorkSlots[1];

// Waits for the common and stage asset lists' laser images.
int laserHeadBSlots[4], laserHeadRSlots[4], laserHeadOSlots[4], laserHeadBRSlots[4];
int laserBSlots[16], laserRSlots[16], laserOSlots[16], laserBRSlots[16];

// Waits for the stage and common asset lists' ground marks and set pieces.
int breakMarkSt01S01Slots[2], breakMarkSt01LSlots[1], breakMarkSt02L2Slots[1], breakMarkSt05LSlots[1];
int breakMarkSt05S01Slots[1], breakMarkTrain02Slots[1], utubokazuraSlots[6], groundFireSlots[18];
int gradationScreen01Slots[1], bgBuilding2BossHatchShutterSlots[2], bgBuilding2BossCarrierSlots[1];
int waterLine01Slots[3], streetlampSlots[1], coverSlots[9];
