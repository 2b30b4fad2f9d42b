// Services of the assets subsystem that are not built yet.
#include "assets/assets.hpp"

void resetImageHandleSlots() {}            // waits for the asset lists' image slots
void resetMusicHandleSlots() {}            // waits for the music tracks
void resetSoundEffectHandleSlots() {}      // waits for the sound-effect table
void playNumberedSoundEffect(int, int) {}  // waits for the sound effects
void playStartSound() {}                   // waits for the sound effects
void playSoundEffectHandle(int) {}        // waits for the sound effects
int laserGun06Sound = -1, laserJya00Sound = -1, laserGas02Sound = -1;                            // waits for the sound effects
int middleBoss01Jya00Sound = -1, middleBoss01Mecha31Sound = -1, mapCannon01Mecha32Sound = -1;  // waits for the sound effects
int directBom09Sound = -1, directBom35Sound = -1, directGoro03Sound = -1;                      // waits for the sound effects
void loadScreenAssetGroup(int) {}          // waits for the asset groups
void releaseDoubleBreakImages() {}         // waits for the asset group releasers
void releaseTitleAssets() {}               // waits for the asset group releasers
void releaseSelectScreenAssets() {}        // waits for the asset group releasers
void releaseTutorialImages() {}            // waits for the asset group releasers
void releaseRankingViewImages() {}         // waits for the asset group releasers
void releaseGameOverAssets() {}            // waits for the asset group releasers
int musicTracks[MUSIC_TRACK_COUNT];        // waits for the music tracks
int* musicChannels[2] = {};                // waits for the music tracks
int stopMusicChannel(int) { return -1; }   // waits for the music tracks
void applyMusicVolume(int, int) {}         // waits for the music tracks
int fadeOutMusic(int, int) { return -1; }  // waits for the music tracks
bool isMusicTrackPlaying(int) { return false; }  // waits for the music tracks
void playMusicTrackOnce(int) {}            // waits for the music tracks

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

// Waits for the ship-type and common asset lists' shot-hit images.
int shotHitBlast01Slots[4], shotHitBlast02Slots[6], shotHitBlast03Slots[4], shotHitBlast04Slots[4];
int shotHitBlastBreak01Slots[6], shotHitBlastBreak02Slots[6], shotHitBlastBreak03Slots[6], shotHitBlastBreak04Slots[6];
int shotHitBlastBreak01SingleHitSlots[6], shotHitBlastBreak02SingleHitSlots[6];
int shotHitBlastBreak03SingleHitSlots[6], shotHitBlastBreak04SingleHitSlots[6];
int shotHitBlastDBSlots[6], shotHitBlastDBSingleHitSlots[6];
int particleRedShotHitSlots[2], particleBlueShotHitSlots[2], particleYellowShotHitSlots[2];
int particlePurpleShotHitSlots[2], particleGreenShotHitSlots[2], particleOrangeShotHitSlots[2];

// Waits for the asset lists' direction images.
int directFontSlots[6], thunderSlots[1], targetMarkSlots[88], blastLineSlots[1], tireTraceSlots[1];
int searchLightLineSlots[2], cloudSmorkSlots[1];

// Waits for the common and stage asset lists' laser images.
int laserHeadBSlots[4], laserHeadRSlots[4], laserHeadOSlots[4], laserHeadBRSlots[4];
int laserBSlots[16], laserRSlots[16], laserOSlots[16], laserBRSlots[16];
int laserRootSlots[3];

// Waits for the stage and common asset lists' ground marks and set pieces.
int breakMarkSt01S01Slots[2], breakMarkSt01LSlots[1], breakMarkSt02L2Slots[1], breakMarkSt05LSlots[1];
int breakMarkSt05S01Slots[1], breakMarkTrain02Slots[1], utubokazuraSlots[6], groundFireSlots[18];
int gradationScreen01Slots[1], bgBuilding2BossHatchShutterSlots[2], bgBuilding2BossCarrierSlots[1];
int waterLine01Slots[3], streetlampSlots[1], coverSlots[9];
