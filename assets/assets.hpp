#pragma once
// Assets and sound: the public names of the subsystem.

constexpr int SOUND_PLAY_COUNTER_COUNT = 134;  // 127 numbered effects and 7 enemy effects
// How often each effect started this frame; cleared at the start of every pass.
extern int soundPlayCounts[SOUND_PLAY_COUNTER_COUNT];

// --- Handle slots ---
// A slot holds a platform handle or HANDLE_NOT_LOADED. A slot holding 0
// (one no reset touched) counts as not loaded too: a valid handle is never 0.
constexpr int HANDLE_NOT_LOADED = -1;
constexpr bool isHandleSlotEmpty(int slot) { return slot == HANDLE_NOT_LOADED || slot == 0; }

// Every image, sound and music handle slot := -1 (not loaded). Once, before
// the platform layer starts.
void resetAssetHandles();
// The owners of the slots clear their own when resetAssetHandles runs.
void resetImageHandleSlots();
void resetMusicHandleSlots();
void resetSoundEffectHandleSlots();
// Each of the count slots that is not -1: its handle is deleted and the
// slot := -1, whatever the delete returned.
void releaseHandleArray(int* slots, int count);
// A slot that is not -1: its handle is deleted, and the slot := -1 only when
// the delete succeeded (a handle the platform no longer knows stays).
void releaseHandleSlot(int* slot);

// --- Image loader ---
// prefixFlag 1: the name lies under the image folder ("Sh/img_tga/<name>");
// 0: the name is already a path from the game folder.
// Loads "<path>.tga" into the slot unless it holds a handle already.
void loadImageSlot(const char* name, int* slot, int prefixFlag);
// Loads the image cut into count cells (row by row, cellWidth x cellHeight)
// into slots[0..count-1] unless slots[0] holds a handle already. On failure
// the slots keep what they held.
void loadDividedImageSlot(const char* name, int* slots, int count, int columns, int rows, int cellWidth,
                          int cellHeight, int prefixFlag);

// The data archives are found and opened under this key and extension.
void setArchiveKeyString(const char* key);
void setArchiveExtension(const char* extension);

// --- Sound effects ---
// Starts numbered effect n unless it already started `limit` times this frame.
void playNumberedSoundEffect(int n, int limit);
void playStartSound();

// Plays an effect slot from its beginning, without the per-frame limit.
void playSoundEffectHandle(int handle);
// Named effect slots, after their files under "Sh/sound/".
extern int laserGun06Sound, laserJya00Sound, laserGas02Sound;
extern int middleBoss01Jya00Sound, middleBoss01Mecha31Sound, mapCannon01Mecha32Sound;
extern int directBom09Sound, directBom35Sound, directGoro03Sound;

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

// --- Image slots of the effects ---
extern int itemLightSlots[10];            // "item/light_W" and the nine singles after it
extern int blasterReleaseSmorkSlots[2];   // "player/shot/blaster_release_type02Smork"
extern int hahenSilverSlots[32];          // "blast/hahen/hahen_silver"
extern int particleEX002Slots[1];         // "player/particleEX002"
extern int kamifubukiSlots[16];           // "blast/hahen/kamifubuki" (time-attack stage)
extern int blast30Slots[48];              // "blast/blast30": 24 cells loaded, 24..47 stay empty
extern int blast31Slots[32];              // "blast/blast31": 16 cells loaded
extern int blast34Slots[24];              // "blast/blast34" (192 x 192 cells)
extern int blast39Slots[8];               // "blast/blast39"
extern int blast42Slots[16];              // "blast/blast42"
extern int particleBlast01Slots[32];      // "blast/particleBlast01"
extern int sparkBlastSlots[16];           // "blast/sparkBlast"
extern int waterBlast02Slots[64];         // "blast/waterBlast02" (stages with water)
extern int fire01AcSlots[18];             // "blast/fire/fire01_ac"
extern int myshipBlastSlots[16];          // "blast/myshipBlast"
// "blast/thunder/biribiri01_<colour>" (14 cells) and "biribiri02_<colour>" (15 cells).
extern int biribiri01RedSlots[14], biribiri01GreenSlots[14], biribiri01BlueSlots[14], biribiri01YellowSlots[14];
extern int biribiri02RedSlots[15], biribiri02GreenSlots[15], biribiri02BlueSlots[15], biribiri02YellowSlots[15];

// Shot hits: "blast/shotHitBlast01" .. 04, the break sheets
// "blast/shotHitBlast_Break01" .. 04 with their "_singleHit" twins, the
// double-break sheets and the "blast/particle/particle<Colour>_shotHit" sheets.
extern int shotHitBlast01Slots[4], shotHitBlast02Slots[6], shotHitBlast03Slots[4], shotHitBlast04Slots[4];
extern int shotHitBlastBreak01Slots[6], shotHitBlastBreak02Slots[6], shotHitBlastBreak03Slots[6];
extern int shotHitBlastBreak04Slots[6];
extern int shotHitBlastBreak01SingleHitSlots[6], shotHitBlastBreak02SingleHitSlots[6];
extern int shotHitBlastBreak03SingleHitSlots[6], shotHitBlastBreak04SingleHitSlots[6];
extern int shotHitBlastDBSlots[6], shotHitBlastDBSingleHitSlots[6];
extern int particleRedShotHitSlots[2], particleBlueShotHitSlots[2], particleYellowShotHitSlots[2];
extern int particlePurpleShotHitSlots[2], particleGreenShotHitSlots[2], particleOrangeShotHitSlots[2];

// Direction sprites: "player/directFont", "direct/thunder", "direct/targetMark"
// (one cell per pixel row), "direct/blastLine", "direct/tireTrace",
// "direct/searchLightLine" with "direct/searchLight" after it, and the
// stage-4 cloud smoke "bg/stage04/cloudSmork".
extern int directFontSlots[6], thunderSlots[1], targetMarkSlots[88], blastLineSlots[1], tireTraceSlots[1];
extern int searchLightLineSlots[2], cloudSmorkSlots[1];

// Lasers: heads "laser/laserHead_B", "_R", "_O", "_BR", bodies "laser/laser_B"
// .. "_BR" (cell k a beam of about 32 (k + 1) pixels) and "laser/laserRoot".
extern int laserHeadBSlots[4], laserHeadRSlots[4], laserHeadOSlots[4], laserHeadBRSlots[4];
extern int laserBSlots[16], laserRSlots[16], laserOSlots[16], laserBRSlots[16];
extern int laserRootSlots[3];

// Ground marks and set pieces: "blast/breakMark/breakMark_st01_S01" with
// "breakMark_st01_S02" after it, the other "blast/breakMark/" marks,
// "enemy/stage03/utubokazura", "blast/fire/groundFire", the stage-1 and
// stage-2 set pieces under "bg/", and the ground-cannon cover
// "enemy/stage01/mapCannonCover/cover" (the last cell open).
extern int breakMarkSt01S01Slots[2], breakMarkSt01LSlots[1], breakMarkSt02L2Slots[1], breakMarkSt05LSlots[1];
extern int breakMarkSt05S01Slots[1], breakMarkTrain02Slots[1], utubokazuraSlots[6], groundFireSlots[18];
extern int gradationScreen01Slots[1], bgBuilding2BossHatchShutterSlots[2], bgBuilding2BossCarrierSlots[1];
extern int waterLine01Slots[3], streetlampSlots[1], coverSlots[9];

// --- Releasing asset groups ---
void releaseDoubleBreakImages();
void releaseTitleAssets();
void releaseSelectScreenAssets();
void releaseTutorialImages();
void releaseRankingViewImages();
void releaseGameOverAssets();

// --- Music ---
constexpr int MUSIC_TRACK_COUNT = 37;
constexpr int GAME_OVER_TRACK = 22;
extern int musicTracks[MUSIC_TRACK_COUNT];
// The slot each of the two channels plays, or null (silent).
extern int* musicChannels[2];
int stopMusicChannel(int channel);
void applyMusicVolume(int slot, int channel);
// One step of a fade-out over n frames; called once a frame by its user.
int fadeOutMusic(int channel, int frames);
// The track of the slot is sounding.
bool isMusicTrackPlaying(int slot);
// Starts the slot's track once from its current position (no loop).
void playMusicTrackOnce(int slot);
