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

// --- Sound effects and music ---
#include "assets/sound_effects.hpp"
#include "assets/music.hpp"
// --- Asset groups ---
void loadScreenAssetGroup(int group);
// Frees the break captions' images (screen group 0).
void releaseBreakModeStartImages();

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
extern int scoreDigitRedSlots[11];       // "font/0123456789_score_r"
extern int nameEntryDigitSlots[11];      // "screen/name/name_sc_0123456789"
extern int fontAlphabet01Slots[104];     // "font/font_alphabet01"
extern int lockRingSlots[5];             // "player/lock/test6"
extern int gameOverAniSlots[32];         // "screen/gameOverAni"

// --- Image slots of the game panel and the upright layouts' panels ---
// The game-panel group fills the mode's variant ("_S", "_O", "_U", "_TA").
extern int mainPanelSlots[6];            // "screen/gamePanel/vertical/mainPanel_" + mode
extern int panelLightSlots[2];           // "screen/gamePanel/vertical/panelLightV_" + mode
extern int panelLightDoubleBreakSlots[2];  // "screen/gamePanel/vertical/panelLightV_DB"
extern int infoPanelSlots[4];            // "consumer/panelInfo_ENG" or "screen/gamePanel/panelInfo"
extern int lockShutterSlots[2];          // "screen/gamePanel/lockShutter_" + mode
extern int lockFontLightSlots[2];        // "screen/gamePanel/lockFontLight"
extern int gameModeInfoSlots[4];         // "screen/gameModeInfo"
extern int levelInfoSlots[2];            // "consumer/levelInfo"
extern int breakTimerInfinitySlots[1];   // "screen/breakTimerInfinity"
extern int shipInfoSlots[8];             // "screen/shipInfo", the alternative skins' icons at 5..7
extern int coinStatusSlots[8];           // "screen/coinstatus"
extern int lockDigitSlots[10];           // "font/0123456789_lock"
extern int breakTimerRotaSlots[4];       // "screen/gamePanel/breakTimer_screenRota1"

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

// --- Image slots of the HUD, the panels and the banners ---
extern int boostCountBonusSlots[1];        // "font/boostCountBonus"
extern int boostCountBonusDigitSlots[12];  // "font/0123456789_boostCountBonus"
extern int ptsBoostCountBonusSlots[1];     // "font/pts_boostCountBonus"
extern int breakRateFont01Slots[140];      // "font/breakRateFont01": 10 sets of 14
extern int hitOverSlots[10];               // "font/hitOver"
extern int bonusSlots[10];                 // "font/bonus"
extern int afterImageSlots[1];             // "bullet/afterImage"
extern int particleYellowShotHitSlots[2];  // "blast/particle/particleYellow_shotHit"
extern int scoreHeaderSlots[3];            // "consumer/scoreHeader"
extern int itemInfoWorldSlots[1];          // "screen/gamePanel/itemInfo_world"
extern int itemInfoTASlots[1];             // "screen/gamePanel/itemInfo_TA"
extern int starMSlots[20];                 // "item/star_M"
extern int itemGetDigitSlots[16];          // "font/0123456789_itemGet"
extern int breakRateSlots[8];              // "screen/gamePanel/breakRate"
extern int breakCountSlots[8];             // "screen/gamePanel/breakCount"
extern int breakGaugeFrameSimpleSlots[1];  // "screen/gamePanel/breakGaugeFrame_simple"
extern int breakGaugeFrameSlots[1];        // "screen/gamePanel/breakGaugeFrame"
extern int breakGaugeSlots[4];             // "screen/gamePanel/breakGauge"
extern int bombReadySlots[1];              // "screen/gamePanel/bomb_ready"
extern int bombOkArrowSlots[4];            // "screen/gamePanel/bomb_ok_arrow"
extern int doubleBreakStandbySlots[2];     // "screen/gamePanel/doubleBreakStandby"
extern int standbySlots[2];                // "screen/gamePanel/standby"
extern int nowBreakingSlots[2];            // "screen/gamePanel/nowBreaking"
// "screen/gamePanel/lockInfoPanelAC_S", "_O", "_U", "_TA" for modes 0-3.
extern int lockInfoPanelACSSlots[1], lockInfoPanelACOSlots[1], lockInfoPanelACUSlots[1], lockInfoPanelACTASlots[1];
// The game-panel group fills the mode's variant ("_S", "_O", "_U", "_TA").
// Side panels; the "_" images are the ones loaded for the current game mode.
extern int doujinVerMainPanelSlots[4];         // "screen/gamePanel/doujinVer/mainPanel_"
extern int doujinVerMainPanelOutsideSlots[2];  // "screen/gamePanel/doujinVer/mainPanelOutside_"
extern int sideShutterLeftSlots[2];            // the mode's left side-shutter halves
extern int sideShutterRightSlots[2];           // the mode's right side-shutter halves
extern int mainShutterSlots[2];                // the mode's main-shutter halves
extern int doubleBreakModeAnnounceSlots[3];    // "screen/gamePanel/doujinVer/doubleBreakModeAnnounce"
extern int breakModeAnnounceSlots[3];          // "screen/gamePanel/doujinVer/breakModeAnnounce"
extern int breakTimerFontSlots[12];            // "screen/gamePanel/breakTimerFont": 10 point, 11 per cent
extern int breakTimerFont2Slots[12];           // "screen/gamePanel/breakTimerFont2"
extern int breakTimerInfoBgSlots[2];           // "screen/gamePanel/breakTimerInfoBg"
// "screen/breakTimerInfo_type01", "_type02", "_type03", "_type05".
extern int breakTimerInfoType01Slots[3], breakTimerInfoType02Slots[3], breakTimerInfoType03Slots[3];
extern int breakTimerInfoType05Slots[3];
extern int electricSlots[7];                   // "player/lock/electric"
extern int breakTimerLinkedSlots[1];           // "screen/gamePanel/breakTimerLinked"
extern int noiseSlots[1];                      // "screen/noise"
extern int verticalUnderSheetSlots[1];         // "screen/verticalUnderSheet"
extern int breakTimerScreenRotaBaseSlots[1];   // "screen/gamePanel/breakTimer_screenRotaBase"
extern int panelLockMaskSlots[1];              // "screen/gamePanel/panel_lockMask_"
extern int outCoverSlots[1];                   // "screen/gamePanel/outCover_"
extern int medalsSlots[10];                    // "screen/medals"
extern int confirmWindowBackSlots[1];          // "consumer/confirmWindowBack"
extern int keyLogStickNSlots[1];               // "consumer/keyLog_StickN"
extern int keyLogStick8DSlots[8];              // "consumer/keyLog_Stick8D"
extern int keyLogButtonSlots[2];               // "consumer/keyLog_Button"

// --- Releasing asset groups ---
void releaseDoubleBreakImages();
// --- Start-up loads ---
// The common image list; a later call loads only what was freed since.
void loadCommonImages();
// The start-up logos (screen group 11); the loading screen draws them.
extern int circleLogoSlot;   // "screen/circleLogo"
extern int logoTaviskSlot;   // "screen/logo_tavisk"

// --- Releasers ---
void releaseStage1Assets();
void releaseStage2Assets();
void releaseStage3Assets();
void releaseStage4Assets();
void releaseStage5Assets();
void releaseTimeAttackAssets();
void releaseGameOverAssets();

extern int myship01OpSlots[2];           // "player/shot/myship01_op"
extern int myship02OpSlots[2];           // "player/shot/myship02_op"
// Break mode and option images.
extern int flushRSlots[1];               // "bullet/flush_R"
extern int laserRootSlots[3];            // "laser/laserRoot"
extern int laserRoot2Slots[3];           // "laser/laserRoot2"
extern int particleEX001Slots[1];        // "player/particleEX001"
extern int breakModeStartFontSlots[5];   // "screen/breakModeStartFont"
extern int breakModeStartFontEffect1Slots[5];
extern int breakModeStartFontEffect2Slots[5];
extern int option01270degSlots[10];      // "player/option/option01_270deg"
extern int option01270degShadowSlots[10];
extern int option02Slots[10];
extern int option02ShadowSlots[10];
extern int option03Slots[10];
extern int option03ShadowSlots[10];
extern int option04Slots[128];
extern int option04ShadowSlots[10];

// Star, pick-up and rate images of the common list.
extern int starShotHitSlots[20];         // "item/star_shotHit"
extern int bulletBlast01Slots[11];       // "blast/bulletBlast01"
extern int lockRateBigSlots[52];         // "font/0123456789_lockRateBig": 4 sets of 13

// --- Lock-on images ---
// "player/lock/lock_circle_rollA", "_rollB", "_rollA_rev", "_rollB_rev",
// then the 7 cells of "player/lock/electric".
extern int lockMarkerSlots[11];
extern int blasterReleaseType01Slots[2];          // "player/shot/blaster_release_type01"
extern int blasterReleaseType01BreakSlots[4];     // "...type01BreakMode"
extern int blasterReleaseType01DoubleSlots[4];    // "...type01DoubleBreakMode"
extern int blasterReleaseType01BreakSonicSlots[4];   // "...type01BreakModeSonic"
extern int blasterReleaseType01DoubleSonicSlots[4];  // "...type01DoubleBreakModeSonic"
extern int blasterReleaseType04Slots[2];
extern int blasterReleaseType04BreakSlots[4];
extern int blasterReleaseType04DoubleSlots[4];
extern int blasterReleaseType04BreakSonicSlots[4];
extern int blasterReleaseType04DoubleSonicSlots[4];
extern int blasterReleaseType02Slots[2];          // "player/shot/blaster_release_type02"
extern int blasterReleaseType02BreakSlots[6];     // "...type02BreakMode"
extern int blasterBlast01Slots[1];                // "blast/blasterBlast01"
extern int blasterBlast04Slots[1];
extern int breakBlasterBlast01Slots[2];           // "blast/breakBlasterBlast01", "blast/blasterBlastLight01"
extern int breakBlasterBlast04Slots[2];           // "blast/breakBlasterBlast04", "blast/blasterBlastLight04"
extern int missileBlastSlots[13];                 // "blast/missileBlast"
extern int lockShotGunSlots[16];                  // "player/lockShotGun" (and its skins)
extern int lockShotGunBreakSlots[16];             // "player/lockShotGunBreak"
extern int laserWaveSlots[4];                     // "player/shot/laserWave"
extern int laserWave2Slots[4];
extern int laserWave3Slots[4];
// Shot hits: "blast/shotHitBlast01" .. 04, the break sheets
// "blast/shotHitBlast_Break01" .. 04 with their "_singleHit" twins, the
// double-break sheets and the "blast/particle/particle<Colour>_shotHit" sheets.
extern int shotHitBlast01Slots[4], shotHitBlast02Slots[6], shotHitBlast03Slots[4], shotHitBlast04Slots[4];
extern int shotHitBlastBreak01Slots[6], shotHitBlastBreak02Slots[6], shotHitBlastBreak03Slots[6];
extern int shotHitBlastBreak04Slots[6];
extern int shotHitBlastBreak01SingleHitSlots[6], shotHitBlastBreak02SingleHitSlots[6];
extern int shotHitBlastBreak03SingleHitSlots[6], shotHitBlastBreak04SingleHitSlots[6];
extern int shotHitBlastDBSlots[6], shotHitBlastDBSingleHitSlots[6];
extern int particleRedShotHitSlots[2], particleBlueShotHitSlots[2];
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

