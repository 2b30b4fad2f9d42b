// The common images every screen and stage draws, the title pictures and the logos.
#include "assets/music.hpp"
#include "assets/asset_groups.hpp"
#include "assets/asset_lists.hpp"
#include "assets/image_slots.hpp"
#include "core/effects.hpp"

// Gives each shared picture its slots, plain global ints filled by loading, and ties them to image
// paths in tables of rows. A row names a path, a slot array and, for a sheet, the number of cells,
// columns, rows, cell width and cell height. A table travels inside an AssetList to runAssetList,
// which a small load function calls for the common images and for the logos. Row order matters,
// since some rows switch the colour key for the images after them and others call functions. The
// arrays are shared state: a table in another file may fill the same slots again.
int circleLogoSlot = -1; int logoTaviskSlot = -1;
// Array size and row have to agree by hand. The alphabet has 104 slots because its sheet is 26
// columns by 4 rows, the break rate font 140 for 14 by 10, and the big lock rate digits 52 for 13
// by 4. Change a grid and both the declaration here and the count in the row must change. A single
// picture still gets an array of one, and its row usually leaves the grid out.
int loadingImageSlots[1]; int fontAlphabet01Slots[104]; int breakRateFont01Slots[140]; int lockRateBigDigitSlots[52];
// The three score fonts are cut alike, 11 cells of 32 by 32 in one row, so one index picks the
// same position in each colour. The lock digits stop at 10 cells, so index 10 is valid for the
// score fonts but not for them.
int lockDigitSlots[10]; int scoreDigitSlots[11]; int scoreDigitGreenSlots[11]; int scoreDigitRedSlots[11];
// Columns come before rows in the image arguments. The mini ships are 5, 1 and lie side by side,
// while the player status is 1, 2 and is stacked: two cells of 256 by 32 make a sheet of 256 by
// 64. Swapping the two numbers would cut outside the picture.
int itemGetDigitSlots[16]; int myshipSelectMiniSlots[5]; int engineFlushSlots[5]; int playerStatusSlots[2];
int playerStatus2Slots[1]; int lockCircleRollASlots[1]; int lockCircleRollBSlots[1]; int lockCircleRollARevSlots[1];
int lockCircleRollBRevSlots[1]; int electricSlots[7]; int test6Slots[5]; int directFontSlots[6];
// Both title screens, 04V and 04, are loaded without an orientation condition, so each keeps a
// slot of its own. The ending tables differ: there the two orientations share one slot and a
// condition picks the picture.
int scoreHeaderSlots[3]; int titleScreen04VSlots[1]; int titleScreen04Slots[1]; int pushStartSlots[2];
int titlecopyright2014Slots[1]; int coinstatusSlots[8]; int gameModeInfoSlots[4]; int shipInfoSlots[5];
int cursorSlots[4]; int shutterScreenChip1Slots[1]; int shutterScreenChip2Slots[1]; int starMSlots[20];
// The item lights are ten separate pictures rather than a sheet, so each row gives its index with
// imageAt. The order is not grouped: the star lights sit at 4 (128), 6 (64) and 7 (32), with B
// between them at 5. Code that picks a light by number depends on this order, so a new light
// belongs at the end, with the array enlarged.
int starShotHitSlots[20]; int itemLightSlots[10]; int breakGaugeSlots[4]; int standbySlots[2];
int doubleBreakStandbySlots[2]; int bombReadySlots[1]; int bombOkArrowSlots[4]; int nowBreakingSlots[2];
int breakTimerScreenRota1Slots[4]; int breakTimerInfoBgSlots[2]; int breakTimerFontSlots[12]; int breakTimerFont2Slots[12];
// From here on the number in a bullet name is part of the picture's name and not an index. Numbers
// are skipped, for instance 12, 14 and 21 to 28, so an array cannot be found by counting from the
// first one.
int breakTimerScreenRotaBaseSlots[1]; int bullet09RSlots[6]; int bullet10RSlots[4]; int bullet09BSlots[6];
int bullet10BSlots[4]; int bullet09GSlots[6]; int bullet11RSlots[4]; int bullet11YSlots[4];
int bullet11BSlots[4]; int bullet13RSlots[4]; int bullet15Slots[4]; int bullet16Slots[4];
// Six slots do not imply one layout. The bullet09 variants are 3 columns by 2 rows of 32 by 80
// cells, a sheet of 96 by 160, while bullet19 is a single row of six 16 by 40 cells, a sheet of 96
// by 40.
int bullet17Slots[4]; int bullet18Slots[4]; int bullet09RBSlots[6]; int bullet19Slots[6];
int bullet09RRSlots[6]; int bullet20Slots[6]; int bullet29Slots[6]; int bullet30Slots[6];
int bullet31Slots[4]; int bullet32Slots[4]; int bullet33Slots[4]; int bullet34Slots[4];
int bullet35Slots[6]; int bullet36Slots[4]; int bullet37Slots[6]; int bullet38Slots[4];
int bullet39Slots[4]; int bullet40Slots[6]; int bullet41Slots[6]; int bullet42Slots[6];
int bullet43Slots[4]; int bullet44Slots[4]; int bullet45Slots[4]; int bullet46Slots[4];
int bullet47Slots[4]; int bullet48Slots[4]; int bullet49Slots[4]; int bullet50Slots[6];
// Neighbouring numbers can differ in shape: bullet52 is a 3 by 2 grid of 32 by 80 cells, but
// bullet51 and bullet53 are single rows with cells of 20 by 48 and 16 by 40.
int bullet51Slots[6]; int bullet52Slots[6]; int bullet53Slots[6]; int bullet54Slots[4];
int bullet55Slots[4]; int bullet56Slots[4]; int bullet57Slots[6]; int bullet58Slots[4];
// A colour variant need not match its base in size. The cells of bullet18_B are 48 by 48 and those
// of bullet18 are 32 by 32, so anything that centres or measures the picture cannot treat the two
// as interchangeable. In the table this variant stands where number 61 would be.
int bullet59Slots[4]; int bullet60Slots[4]; int bullet18BSlots[4]; int bullet62Slots[4];
int bullet63Slots[4]; int bullet09GRSlots[6]; int bullet65Slots[4]; int bullet66Slots[4];
// Bullets 65 to 71 have cells taller than wide, 48 by 64 for 66 and 67 and 32 by 64 for the
// others, whereas 72 and 73 return to square 32 by 32 cells.
int bullet67Slots[4]; int bullet68Slots[4]; int bullet69Slots[4]; int bullet70Slots[4];
int bullet71Slots[4]; int bullet72Slots[4]; int bullet73Slots[4]; int bullet74Slots[6];
int bullet75Slots[4]; int bullet76Slots[4]; int bullet77Slots[4]; int afterImageSlots[2];
// The three flush pictures are loaded under the green key, and the black key is restored before
// the lasers. The three laser bodies are 16 frames of 42 by 512 in one row, a sheet 672 wide, and
// their rows are wrapped in warmUp; the laser heads and roots are not.
int flushRSlots[1]; int flushBSlots[1]; int flushGSlots[1]; int laserBSlots[16];
int laserRSlots[16]; int laserOSlots[16]; int laserHeadBSlots[4]; int laserHeadRSlots[4];
int laserHeadOSlots[4]; int laserRootSlots[3]; int laserRoot2Slots[3]; int particleBlast01Slots[32];
int bulletBlast01Slots[11]; int blast30Slots[48]; int blast31Slots[32]; int blast33Slots[16];
// The same number of frames can be laid out differently. The 16 frames of blast40 and blast42 form
// one row 4096 wide, while blast33 spreads its 16 over 8 columns and 2 rows, 2048 by 512.
int blast34Slots[24]; int blast38Slots[9]; int blast39Slots[8]; int blast40Slots[16];
int blast42Slots[16];
int breakMarkSt01S01Slots[1]; int breakMarkSt01S02Slots[1];
int hahenSilverSlots[32]; int hahenRedSlots[32]; int hahenGreenSlots[32]; int hahenBlueSlots[32];
// The coloured hahen sheets and parts01 are 32 columns in one row, 1024 by 32, but legRoot has its
// 32 cells stacked in one column, 32 by 1024. Copying a neighbour's row for it would be wrong even
// though count and cell size are equal. All of them load under the green key.
int hahenBrownSlots[32]; int hahenCopperSlots[32]; int legRootSlots[32]; int hahenParts01Slots[32];
int particleRedSlots[2]; int particleBlueSlots[2]; int particleYellowSlots[2]; int particlePurpleSlots[2];
// The shot hit particles use narrower cells than the plain ones, 16 by 32 against 32 by 32. Orange
// exists only as a shot hit sheet, so a colour number cannot be carried over from one set to the
// other without checking.
int particleGreenSlots[2]; int particleRedShotHitSlots[2]; int particleBlueShotHitSlots[2]; int particleYellowShotHitSlots[2];
int particlePurpleShotHitSlots[2]; int particleGreenShotHitSlots[2]; int particleOrangeShotHitSlots[2]; int particleNoDamageSlots[2];
int barrier8Slots[8]; int fire01AcSlots[18]; int groundFireSlots[18]; int player1P2PSlots[2];
// The ship blast is 16 frames of 320 by 240 stacked in one column, a sheet 3840 high, and is the
// only picture besides the laser bodies wrapped in warmUp. The two EX particles are single
// pictures that still spell out a 1 by 1 grid of 32 by 32.
int myshipBlastSlots[16]; int particleEX001Slots[1]; int particleEX002Slots[1]; int biribiri01BlueSlots[14];
// The 01 sheets have 14 frames of 52 by 104 and the 02 sheets 15 frames of 64 by 128, so a frame
// counter has to wrap at a different value for each set. The green sheets of the double break
// table follow the same two layouts.
int biribiri01YellowSlots[14]; int biribiri01RedSlots[14]; int biribiri02BlueSlots[15]; int biribiri02YellowSlots[15];
int biribiri02RedSlots[15]; int noiseSlots[1]; int breakTimerInfinitySlots[1]; int breakTimerLinkedSlots[1];
int rateUpSpeedSlots[1]; int rateUpSpeedCursorSlots[1]; int breakShotDoubleSlots[3]; int medalsSlots[10];
int whiteBoxSlots[1]; int creditBarSlots[1]; int menuSideBarSlots[1]; int menuEdgeSlots[1];
int menuBackSlots[1]; int repBadgeSlots[1]; int menu1P2PdecoSlots[2]; int confirmWindowEdgeSlots[8];
int confirmWindowEdgePartsSlots[2]; int confirmWindowBackSlots[1]; int replayGuideSlots[4]; int replayGuide2Slots[2];
// The StickN picture is a file of its own, so indexes 0 to 7 of the Stick8D sheet do not include
// it.
int levelInfoSlots[2]; int keyLogStickNSlots[1]; int keyLogStick8DSlots[8]; int keyLogButtonSlots[2];
// The title ship slot has no image row in the common table. It is the target of the title ship
// pictures table further down, and the common table only calls loadTitleShipPicture, as its second
// row.
int msCursorSlots[2]; int menuHelpFrameSlots[1]; int titleShipSlots[1];

namespace {
// Order is part of the meaning. Four stretches run between a greenKey and a blackKey row: the item
// lights, the bullet flushes, the rings and the hahen pieces. A picture moved over one of these
// rows is loaded with the other key, and a dropped blackKey row would leave green on for the rows
// behind it. The loading picture comes first and the title music last. The ring rows fill
// ringImages, which is not among the arrays above but comes in through a header, at the fixed
// indexes 0 to 4.
const AssetRow commonImagesListRows[] = {
    image("consumer/loadingImage", loadingImageSlots),
    call(loadTitleShipPicture),
    image("font/font_alphabet01", fontAlphabet01Slots, 104, 26, 4, 32, 32),
    image("font/breakRateFont01", breakRateFont01Slots, 140, 14, 10, 64, 96),
    image("font/0123456789_lockRateBig", lockRateBigDigitSlots, 52, 13, 4, 48, 64),
    image("font/0123456789_lock", lockDigitSlots, 10, 10, 1, 12, 12),
    image("font/0123456789_score", scoreDigitSlots, 11, 11, 1, 32, 32),
    image("font/0123456789_score_g", scoreDigitGreenSlots, 11, 11, 1, 32, 32),
    image("font/0123456789_score_r", scoreDigitRedSlots, 11, 11, 1, 32, 32),
    image("font/0123456789_itemGet", itemGetDigitSlots, 16, 16, 1, 24, 32),
    image("player/myship_select_mini", myshipSelectMiniSlots, 5, 5, 1, 48, 48),
    image("player/engineFlush", engineFlushSlots, 5, 5, 1, 6, 48),
    image("player/status", playerStatusSlots, 2, 1, 2, 256, 32),
    image("consumer/playerStatus2", playerStatus2Slots),
    image("player/lock/lock_circle_rollA", lockCircleRollASlots),
    image("player/lock/lock_circle_rollB", lockCircleRollBSlots),
    image("player/lock/lock_circle_rollA_rev", lockCircleRollARevSlots),
    image("player/lock/lock_circle_rollB_rev", lockCircleRollBRevSlots),
    image("player/lock/electric", electricSlots, 7, 7, 1, 58, 212),
    image("player/lock/test6", test6Slots, 5, 5, 1, 512, 512),
    image("player/directFont", directFontSlots, 6, 1, 6, 256, 32),
    image("consumer/scoreHeader", scoreHeaderSlots, 3, 1, 3, 96, 32),
    image("screen/titleScreen04V", titleScreen04VSlots),
    image("screen/titleScreen04", titleScreen04Slots),
    image("consumer/pushStart", pushStartSlots, 2, 1, 2, 512, 64),
    image("screen/titleLogoKX", titleLogoKXSlots),
    image("screen/titlecopyright2014", titlecopyright2014Slots),
    image("screen/coinstatus", coinstatusSlots, 8, 1, 8, 256, 32),
    image("screen/gameModeInfo", gameModeInfoSlots, 4, 1, 4, 256, 32),
    image("screen/shipInfo", shipInfoSlots, 5, 5, 1, 32, 32),
    image("screen/cursor", cursorSlots, 4, 4, 1, 48, 48),
    image("back/shutterScreenChip1", shutterScreenChip1Slots),
    image("back/shutterScreenChip2", shutterScreenChip2Slots),
    image("item/star_M", starMSlots, 20, 20, 1, 96, 96),
    image("item/star_shotHit", starShotHitSlots, 20, 20, 1, 96, 96),
    greenKey(),
    imageAt("item/light_W", itemLightSlots, 0),
    imageAt("item/light_Y", itemLightSlots, 1),
    imageAt("item/light_P", itemLightSlots, 2),
    imageAt("item/light_R", itemLightSlots, 3),
    imageAt("item/light_star128", itemLightSlots, 4),
    imageAt("item/light_B", itemLightSlots, 5),
    imageAt("item/light_star64", itemLightSlots, 6),
    imageAt("item/light_star32", itemLightSlots, 7),
    imageAt("item/light_PU", itemLightSlots, 8),
    imageAt("item/light_dark", itemLightSlots, 9),
    blackKey(),
    image("screen/gamePanel/breakGauge", breakGaugeSlots, 4, 1, 4, 128, 6),
    image("screen/gamePanel/standby", standbySlots, 2, 1, 2, 100, 42),
    image("screen/gamePanel/doubleBreakStandby", doubleBreakStandbySlots, 2, 1, 2, 100, 42),
    image("screen/gamePanel/bomb_ready", bombReadySlots),
    image("screen/gamePanel/bomb_ok_arrow", bombOkArrowSlots, 4, 4, 1, 16, 32),
    image("screen/gamePanel/nowBreaking", nowBreakingSlots, 2, 2, 1, 128, 42),
    image("screen/gamePanel/breakTimer_screenRota1", breakTimerScreenRota1Slots, 4, 4, 1, 4, 16),
    image("screen/gamePanel/breakTimerInfoBg", breakTimerInfoBgSlots, 2, 2, 1, 196, 256),
    image("screen/gamePanel/breakTimerFont", breakTimerFontSlots, 12, 12, 1, 32, 32),
    image("screen/gamePanel/breakTimerFont2", breakTimerFont2Slots, 12, 12, 1, 32, 32),
    image("screen/gamePanel/breakTimer_screenRotaBase", breakTimerScreenRotaBaseSlots),
    image("bullet/bullet09_R", bullet09RSlots, 6, 3, 2, 32, 80),
    image("bullet/bullet10_R", bullet10RSlots, 4, 4, 1, 32, 32),
    image("bullet/bullet09_B", bullet09BSlots, 6, 3, 2, 32, 80),
    image("bullet/bullet10_B", bullet10BSlots, 4, 4, 1, 32, 32),
    image("bullet/bullet09_G", bullet09GSlots, 6, 3, 2, 32, 80),
    image("bullet/bullet11_R", bullet11RSlots, 4, 4, 1, 40, 40),
    image("bullet/bullet11_Y", bullet11YSlots, 4, 4, 1, 40, 40),
    image("bullet/bullet11_B", bullet11BSlots, 4, 4, 1, 40, 40),
    image("bullet/bullet13_R", bullet13RSlots, 4, 4, 1, 32, 32),
    image("bullet/bullet15", bullet15Slots, 4, 4, 1, 32, 32),
    image("bullet/bullet16", bullet16Slots, 4, 4, 1, 32, 32),
    image("bullet/bullet17", bullet17Slots, 4, 4, 1, 32, 32),
    image("bullet/bullet18", bullet18Slots, 4, 4, 1, 32, 32),
    image("bullet/bullet09_RB", bullet09RBSlots, 6, 3, 2, 32, 80),
    image("bullet/bullet19", bullet19Slots, 6, 6, 1, 16, 40),
    image("bullet/bullet09_RR", bullet09RRSlots, 6, 3, 2, 32, 80),
    image("bullet/bullet20", bullet20Slots, 6, 6, 1, 16, 40),
    image("bullet/bullet29", bullet29Slots, 6, 6, 1, 20, 40),
    image("bullet/bullet30", bullet30Slots, 6, 6, 1, 20, 48),
    image("bullet/bullet31", bullet31Slots, 4, 4, 1, 32, 32),
    image("bullet/bullet32", bullet32Slots, 4, 4, 1, 32, 32),
    image("bullet/bullet33", bullet33Slots, 4, 4, 1, 32, 32),
    image("bullet/bullet34", bullet34Slots, 4, 4, 1, 32, 32),
    image("bullet/bullet35", bullet35Slots, 6, 6, 1, 16, 40),
    image("bullet/bullet36", bullet36Slots, 4, 4, 1, 32, 32),
    image("bullet/bullet37", bullet37Slots, 6, 6, 1, 20, 40),
    image("bullet/bullet38", bullet38Slots, 4, 4, 1, 32, 32),
    image("bullet/bullet39", bullet39Slots, 4, 4, 1, 32, 32),
    image("bullet/bullet40", bullet40Slots, 6, 6, 1, 20, 40),
    image("bullet/bullet41", bullet41Slots, 6, 6, 1, 16, 40),
    image("bullet/bullet42", bullet42Slots, 6, 6, 1, 16, 40),
    image("bullet/bullet43", bullet43Slots, 4, 4, 1, 32, 32),
    image("bullet/bullet44", bullet44Slots, 4, 4, 1, 40, 40),
    image("bullet/bullet45", bullet45Slots, 4, 4, 1, 32, 32),
    image("bullet/bullet46", bullet46Slots, 4, 4, 1, 32, 32),
    image("bullet/bullet47", bullet47Slots, 4, 4, 1, 32, 32),
    image("bullet/bullet48", bullet48Slots, 4, 4, 1, 32, 32),
    image("bullet/bullet49", bullet49Slots, 4, 4, 1, 32, 32),
    image("bullet/bullet50", bullet50Slots, 6, 3, 2, 32, 80),
    image("bullet/bullet51", bullet51Slots, 6, 6, 1, 20, 48),
    image("bullet/bullet52", bullet52Slots, 6, 3, 2, 32, 80),
    image("bullet/bullet53", bullet53Slots, 6, 6, 1, 16, 40),
    image("bullet/bullet54", bullet54Slots, 4, 4, 1, 40, 40),
    image("bullet/bullet55", bullet55Slots, 4, 4, 1, 48, 48),
    image("bullet/bullet56", bullet56Slots, 4, 4, 1, 40, 40),
    image("bullet/bullet57", bullet57Slots, 6, 3, 2, 32, 80),
    image("bullet/bullet58", bullet58Slots, 4, 4, 1, 40, 40),
    image("bullet/bullet59", bullet59Slots, 4, 4, 1, 32, 32),
    image("bullet/bullet60", bullet60Slots, 4, 4, 1, 48, 48),
    image("bullet/bullet18_B", bullet18BSlots, 4, 4, 1, 48, 48),
    image("bullet/bullet62", bullet62Slots, 4, 4, 1, 32, 32),
    image("bullet/bullet63", bullet63Slots, 4, 4, 1, 32, 32),
    image("bullet/bullet09_GR", bullet09GRSlots, 6, 3, 2, 32, 80),
    image("bullet/bullet65", bullet65Slots, 4, 4, 1, 32, 64),
    image("bullet/bullet66", bullet66Slots, 4, 4, 1, 48, 64),
    image("bullet/bullet67", bullet67Slots, 4, 4, 1, 48, 64),
    image("bullet/bullet68", bullet68Slots, 4, 4, 1, 32, 64),
    image("bullet/bullet69", bullet69Slots, 4, 4, 1, 32, 64),
    image("bullet/bullet70", bullet70Slots, 4, 4, 1, 32, 64),
    image("bullet/bullet71", bullet71Slots, 4, 4, 1, 32, 64),
    image("bullet/bullet72", bullet72Slots, 4, 4, 1, 32, 32),
    image("bullet/bullet73", bullet73Slots, 4, 4, 1, 32, 32),
    image("bullet/bullet74", bullet74Slots, 6, 3, 2, 32, 80),
    image("bullet/bullet75", bullet75Slots, 4, 4, 1, 32, 32),
    image("bullet/bullet76", bullet76Slots, 4, 4, 1, 32, 32),
    image("bullet/bullet77", bullet77Slots, 4, 4, 1, 32, 32),
    image("bullet/afterImage", afterImageSlots, 2, 2, 1, 32, 104),
    greenKey(),
    image("bullet/flush_R", flushRSlots),
    image("bullet/flush_B", flushBSlots),
    image("bullet/flush_G", flushGSlots),
    blackKey(),
    warmUp(image("laser/laser_B", laserBSlots, 16, 16, 1, 42, 512)),
    warmUp(image("laser/laser_R", laserRSlots, 16, 16, 1, 42, 512)),
    warmUp(image("laser/laser_O", laserOSlots, 16, 16, 1, 42, 512)),
    image("laser/laserHead_B", laserHeadBSlots, 4, 4, 1, 80, 160),
    image("laser/laserHead_R", laserHeadRSlots, 4, 4, 1, 80, 160),
    image("laser/laserHead_O", laserHeadOSlots, 4, 4, 1, 80, 160),
    image("laser/laserRoot", laserRootSlots, 3, 3, 1, 96, 96),
    image("laser/laserRoot2", laserRoot2Slots, 3, 3, 1, 96, 96),
    image("blast/particleBlast01", particleBlast01Slots, 32, 32, 1, 128, 128),
    image("blast/bulletBlast01", bulletBlast01Slots, 11, 11, 1, 32, 32),
    image("blast/blast30", blast30Slots, 24, 8, 3, 256, 256),
    image("blast/blast31", blast31Slots, 16, 8, 2, 256, 256),
    image("blast/blast33", blast33Slots, 16, 8, 2, 256, 256),
    image("blast/blast34", blast34Slots, 24, 8, 3, 192, 192),
    image("blast/blast38", blast38Slots, 9, 9, 1, 256, 256),
    image("blast/blast39", blast39Slots, 8, 8, 1, 256, 256),
    image("blast/blast40", blast40Slots, 16, 16, 1, 256, 256),
    image("blast/blast42", blast42Slots, 16, 16, 1, 256, 256),
    greenKey(),
    imageAt("blast/redRing", ringImages, 0),
    imageAt("blast/blueRing", ringImages, 1),
    imageAt("blast/goldRing", ringImages, 2),
    imageAt("blast/blastLight128", ringImages, 3),
    imageAt("blast/shockWave", ringImages, 4),
    blackKey(),
    image("blast/breakMark/breakMark_st01_S01", breakMarkSt01S01Slots),
    image("blast/breakMark/breakMark_st01_S02", breakMarkSt01S02Slots),
    greenKey(),
    image("blast/hahen/hahen_silver", hahenSilverSlots, 32, 32, 1, 32, 32),
    image("blast/hahen/hahen_red", hahenRedSlots, 32, 32, 1, 32, 32),
    image("blast/hahen/hahen_green", hahenGreenSlots, 32, 32, 1, 32, 32),
    image("blast/hahen/hahen_blue", hahenBlueSlots, 32, 32, 1, 32, 32),
    image("blast/hahen/hahen_brown", hahenBrownSlots, 32, 32, 1, 32, 32),
    image("blast/hahen/hahen_copper", hahenCopperSlots, 32, 32, 1, 32, 32),
    image("blast/hahen/legRoot", legRootSlots, 32, 1, 32, 32, 32),
    image("blast/hahen/parts01", hahenParts01Slots, 32, 32, 1, 32, 32),
    blackKey(),
    image("blast/particle/particleRed", particleRedSlots, 2, 2, 1, 32, 32),
    image("blast/particle/particleBlue", particleBlueSlots, 2, 2, 1, 32, 32),
    image("blast/particle/particleYellow", particleYellowSlots, 2, 2, 1, 32, 32),
    image("blast/particle/particlePurple", particlePurpleSlots, 2, 2, 1, 32, 32),
    image("blast/particle/particleGreen", particleGreenSlots, 2, 2, 1, 32, 32),
    image("blast/particle/particleRed_shotHit", particleRedShotHitSlots, 2, 2, 1, 16, 32),
    image("blast/particle/particleBlue_shotHit", particleBlueShotHitSlots, 2, 2, 1, 16, 32),
    image("blast/particle/particleYellow_shotHit", particleYellowShotHitSlots, 2, 2, 1, 16, 32),
    image("blast/particle/particlePurple_shotHit", particlePurpleShotHitSlots, 2, 2, 1, 16, 32),
    image("blast/particle/particleGreen_shotHit", particleGreenShotHitSlots, 2, 2, 1, 16, 32),
    image("blast/particle/particleOrange_shotHit", particleOrangeShotHitSlots, 2, 2, 1, 16, 32),
    image("blast/particle/particle_noDamage", particleNoDamageSlots, 2, 2, 1, 16, 16),
    image("player/barrier8", barrier8Slots, 8, 8, 1, 256, 256),
    image("blast/fire/fire01_ac", fire01AcSlots, 18, 18, 1, 64, 64),
    image("blast/fire/groundFire", groundFireSlots, 18, 1, 18, 128, 90),
    image("player/1P2P", player1P2PSlots, 2, 1, 2, 64, 32),
    warmUp(image("blast/myshipBlast", myshipBlastSlots, 16, 1, 16, 320, 240)),
    image("player/particleEX001", particleEX001Slots, 1, 1, 1, 32, 32),
    image("player/particleEX002", particleEX002Slots, 1, 1, 1, 32, 32),
    image("blast/thunder/biribiri01_blue", biribiri01BlueSlots, 14, 14, 1, 52, 104),
    image("blast/thunder/biribiri01_yellow", biribiri01YellowSlots, 14, 14, 1, 52, 104),
    image("blast/thunder/biribiri01_red", biribiri01RedSlots, 14, 14, 1, 52, 104),
    image("blast/thunder/biribiri02_blue", biribiri02BlueSlots, 15, 15, 1, 64, 128),
    image("blast/thunder/biribiri02_yellow", biribiri02YellowSlots, 15, 15, 1, 64, 128),
    image("blast/thunder/biribiri02_red", biribiri02RedSlots, 15, 15, 1, 64, 128),
    image("screen/noise", noiseSlots),
    image("screen/breakTimerInfinity", breakTimerInfinitySlots),
    image("screen/gamePanel/breakTimerLinked", breakTimerLinkedSlots),
    image("screen/rateUpSpeed", rateUpSpeedSlots),
    image("screen/rateUpSpeedCursor", rateUpSpeedCursorSlots),
    image("player/shot/breakShot_double", breakShotDoubleSlots, 3, 3, 1, 48, 128),
    image("screen/medals", medalsSlots, 10, 10, 1, 32, 32),
    image("screen/whiteBox", whiteBoxSlots),
    image("screen/creditBar", creditBarSlots),
    image("consumer/menuSideBar", menuSideBarSlots),
    image("consumer/menuEdge", menuEdgeSlots),
    image("consumer/menuBack", menuBackSlots),
    image("consumer/repBadge", repBadgeSlots),
    image("consumer/menu1P2Pdeco", menu1P2PdecoSlots, 2, 1, 2, 64, 32),
    image("consumer/confirmWindowEdge", confirmWindowEdgeSlots, 8, 4, 2, 32, 32),
    image("consumer/confirmWindowEdgeParts", confirmWindowEdgePartsSlots, 2, 2, 1, 16, 16),
    image("consumer/confirmWindowBack", confirmWindowBackSlots),
    image("consumer/replayGuide", replayGuideSlots, 4, 1, 4, 64, 32),
    image("consumer/replayGuide2", replayGuide2Slots, 2, 1, 2, 16, 32),
    image("consumer/levelInfo", levelInfoSlots, 2, 1, 2, 64, 16),
    image("consumer/keyLog_StickN", keyLogStickNSlots),
    image("consumer/keyLog_Stick8D", keyLogStick8DSlots, 8, 8, 1, 64, 128),
    image("consumer/keyLog_Button", keyLogButtonSlots, 2, 2, 1, 32, 32),
    image("screen/select/01_modeSelect/ms_cursor", msCursorSlots, 2, 2, 1, 128, 128),
    image("consumer/menuHelpFrame", menuHelpFrameSlots),
    call(loadTitleMusic),
};
}  // namespace
// The row count comes from std::size, which works because the rows are still a real array here, so
// adding a row needs no other edit. The table itself is hidden in the unnamed namespace and only
// this list leads to it. A const at namespace scope is private to its file unless an extern
// declaration was seen first, so the list depends on the header for being visible outside.
const AssetList commonImagesList = {"loadCommonImages", commonImagesListRows, int(std::size(commonImagesListRows))};
// Returns nothing, so a caller cannot tell from it whether a picture failed to load. There is no
// guard here against being called twice.
void loadCommonImages() { runAssetList(commonImagesList); }

namespace {
// These rows are alternatives, not a sequence: all four write the same single slot, so running the
// whole table would keep only the last ship. Position and file number also part ways, since the
// rows 0, 1, 2 and 3 hold ships 01, 02, 03 and 05. Keep the order if a row is picked by its index.
const AssetRow titleShipPicturesListRows[] = {
    image("ending/myShip01_2P", titleShipSlots),
    image("ending/myShip02_2P", titleShipSlots),
    image("ending/myShip03_2P", titleShipSlots),
    image("ending/myShip05_2P", titleShipSlots),
};
}  // namespace
const AssetList titleShipPicturesList = {"titleShipPictures", titleShipPicturesListRows, int(std::size(titleShipPicturesListRows))};

namespace {
// The logos go into two plain ints instead of arrays. They start at -1, while the arrays above
// have no initialiser and therefore start at 0, so a test for a slot that was never filled has to
// compare with a different value for each kind.
const AssetRow logoImagesListRows[] = {
    image("screen/circleLogo", circleLogoSlot),
    image("screen/logo_tavisk", logoTaviskSlot),
};
}  // namespace
const AssetList logoImagesList = {"loadLogoImages", logoImagesListRows, int(std::size(logoImagesListRows))};
void loadLogoImages() { runAssetList(logoImagesList); }
