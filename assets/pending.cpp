// Services of the assets subsystem that are not built yet.
#include "assets/assets.hpp"

void resetImageHandleSlots() {}            // waits for the asset lists' image slots
void resetMusicHandleSlots() {}            // waits for the music tracks
void resetSoundEffectHandleSlots() {}      // waits for the sound-effect table
void playNumberedSoundEffect(int, int) {}  // waits for the sound effects
void playStartSound() {}                   // waits for the sound effects
void loadScreenAssetGroup(int) {}          // waits for the asset groups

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

void playSoundEffectHandle(int) {}  // waits for the sound effects
int lockShoot16bSound = -1, myLock00Sound = -1, myLock01Sound = -1;  // waits for the sound-effect table
// Waits for the ship and common asset lists.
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
