// Services of the assets subsystem that are not built yet.
#include "assets/assets.hpp"

void resetImageHandleSlots() {}            // waits for the asset lists' image slots
void resetMusicHandleSlots() {}            // waits for the music tracks
void resetSoundEffectHandleSlots() {}      // waits for the sound-effect table
void playNumberedSoundEffect(int, int) {}  // waits for the sound effects
void playStartSound() {}                   // waits for the sound effects
void playRewardSound() {}                  // waits for the sound effects
void loadScreenAssetGroup(int) {}          // waits for the asset groups
void releaseDoubleBreakImages() {}         // waits for the asset group releasers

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

// Waits for the common asset list's effect images.
int itemLightSlots[10], blasterReleaseSmorkSlots[2], hahenSilverSlots[32], particleEX002Slots[1], kamifubukiSlots[16];
int biribiri01RedSlots[14], biribiri01GreenSlots[14], biribiri01BlueSlots[14], biribiri01YellowSlots[14];
int biribiri02RedSlots[15], biribiri02GreenSlots[15], biribiri02BlueSlots[15], biribiri02YellowSlots[15];
int blast30Slots[48], blast31Slots[32], blast34Slots[24], blast39Slots[8], blast42Slots[16];
int particleBlast01Slots[32], sparkBlastSlots[16], waterBlast02Slots[64], fire01AcSlots[18], myshipBlastSlots[16];
void loadSoundEffects() {}                 // waits for the sound-effect table
void loadCommonImages() {}                 // waits for the common asset list
int circleLogoSlot = -1;                   // waits for the screen asset lists
int logoTaviskSlot = -1;                   // waits for the screen asset lists
void releaseStage1Assets() {}              // waits for the stage releasers
void releaseStage2Assets() {}              // waits for the stage releasers
void releaseStage3Assets() {}              // waits for the stage releasers
void releaseStage4Assets() {}              // waits for the stage releasers
void releaseStage5Assets() {}              // waits for the stage releasers
void releaseTimeAttackAssets() {}          // waits for the stage releasers
void releaseGameOverAssets() {}            // waits for the screen releasers
int musicTracks[MUSIC_TRACK_COUNT] = {};   // waits for the music tracks
int* musicChannels[2] = {nullptr, nullptr};  // waits for the music channels
int stopMusicChannel(int) { return -1; }   // waits for the music channels
int stopAllMusic() { return 0; }           // waits for the music channels
void applyMusicVolume(int, int) {}         // waits for the music volumes
int stepMusicFadeOut(int, World&) { return -1; }  // waits for the music fades
int fadeOutMusic(int, int) { return -1; }  // waits for the music fades

// Waits for the screen asset lists' HUD, panel and banner images.
int boostCountBonusSlots[1], boostCountBonusDigitSlots[12], ptsBoostCountBonusSlots[1], breakRateFont01Slots[140];
int hitOverSlots[10], bonusSlots[10], afterImageSlots[1], particleYellowShotHitSlots[2];
int scoreHeaderSlots[3], itemInfoWorldSlots[1], itemInfoTASlots[1], starMSlots[20], itemGetDigitSlots[11];
int fontAlphabet01Slots[104], breakRateSlots[8], breakCountSlots[8], breakGaugeFrameSimpleSlots[1];
int breakGaugeFrameSlots[1], breakGaugeSlots[4], bombReadySlots[1], bombOkArrowSlots[4], doubleBreakStandbySlots[2];
int standbySlots[2], nowBreakingSlots[2];
int lockInfoPanelACSSlots[1], lockInfoPanelACOSlots[1], lockInfoPanelACUSlots[1], lockInfoPanelACTASlots[1];
int lockShutterSlots[2];
int lockDigitSlots[10], breakTimerRotaSlots[4], lockFontLightSlots[2], coinStatusSlots[8];
int doujinVerMainPanelSlots[4], doujinVerMainPanelOutsideSlots[2], sideShutterLeftSlots[2], sideShutterRightSlots[2];
int mainShutterSlots[2], doubleBreakModeAnnounceSlots[3], breakModeAnnounceSlots[3], breakTimerFontSlots[12];
int breakTimerFont2Slots[12], breakTimerInfoBgSlots[2], breakTimerInfoType01Slots[3], breakTimerInfoType02Slots[3];
int breakTimerInfoType03Slots[3], breakTimerInfoType05Slots[3], electricSlots[7], breakTimerLinkedSlots[1];
int noiseSlots[1], verticalUnderSheetSlots[1], breakTimerScreenRotaBaseSlots[1], infoPanelSlots[4];
int gameModeInfoSlots[4], levelInfoSlots[2], breakTimerInfinitySlots[1], shipInfoSlots[8], mainPanelSlots[6];
int panelLockMaskSlots[1], outCoverSlots[1], panelLightSlots[2], panelLightDoubleBreakSlots[2], medalsSlots[10];
int confirmWindowBackSlots[1], keyLogStickNSlots[1], keyLogStick8DSlots[8], keyLogButtonSlots[2];
