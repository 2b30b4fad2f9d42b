#pragma once
// Assets and sound: the public names of the subsystem.

constexpr int SOUND_PLAY_COUNTER_COUNT = 134;  // 127 numbered effects and 7 enemy effects
// How often each effect started this frame; cleared at the start of every pass.
extern int soundPlayCounts[SOUND_PLAY_COUNTER_COUNT];

// Every image, sound and music handle slot := -1 (not loaded).
void resetAssetHandles();
// The data archives are found and opened under this key and extension.
void setArchiveKeyString(const char* key);
void setArchiveExtension(const char* extension);

// --- Sound effects ---
// Starts numbered effect n unless it already started `limit` times this frame.
void playNumberedSoundEffect(int n, int limit);
void playStartSound();

// --- Asset groups ---
void loadScreenAssetGroup(int group);

// --- Image slots of the ship, shot and common player images ---
// Each array is one divided image, cells row by row; the names follow the
// image names.
extern int myshipTopSlots[55];         // "player/myship_top" (and its skins)
extern int myship02Slots[55];
extern int myship03Slots[55];
extern int myship05Slots[55];
extern int myshipZSlots[8];
extern int myshipZCloseSlots[8];
extern int myshipZOpenSlots[10];
extern int myship01AuraSlots[55];
extern int myship02AuraSlots[55];
extern int myship03AuraSlots[55];
extern int myship05AuraSlots[55];
extern int myshipZAuraSlots[8];
extern int myship01ShadowSlots[11];
extern int myship02ShadowSlots[11];
extern int myship03ShadowSlots[11];
extern int myship05ShadowSlots[11];
extern int myshipZShadowSlots[8];
extern int myshipZCloseShadowSlots[8];
extern int engineFlushSlots[5];        // "player/engineFlush"
extern int playerStatusSlots[2];       // "player/status"
extern int playerStatus2Slots[1];      // "consumer/playerStatus2"
extern int barrier8Slots[8];           // "player/barrier8"
extern int player1P2PSlots[2];         // "player/1P2P"
extern int particleRedSlots[2];        // "blast/particle/particleRed"
extern int particleBlueSlots[2];
extern int particleYellowSlots[2];
extern int particlePurpleSlots[2];
extern int particleNoDamageSlots[2];   // "blast/particle/particle_noDamage"
extern int myship01Level00MainSlots[1];  // "player/shot/myship01_level00_main"
extern int myship01Level01MainSlots[1];
extern int myship02Level00MainSlots[1];
extern int myship02Level01MainSlots[1];
extern int myship03OpSlots[2];           // "player/shot/myship03_op"
extern int myshipSecret01OpSlots[2];     // "player/shot/myshipSecret01_op"
extern int breakShotShip01Slots[3];      // "player/shot/breakShot_ship01" .. 04
extern int breakShotShip02Slots[3];
extern int breakShotShip03Slots[3];
extern int breakShotShip04Slots[3];
extern int breakShotDoubleSlots[3];      // "player/shot/breakShot_double"
extern int scoreDigitSlots[11];          // "font/0123456789_score"
extern int scoreDigitGreenSlots[11];     // "font/0123456789_score_g"
