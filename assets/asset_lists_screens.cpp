// Screen lists: selects, panels, tutorial, in-game screens, name entry, ranking, achievements.
#include "assets/music.hpp"
#include "assets/asset_groups.hpp"
#include "assets/asset_lists.hpp"
#include "assets/image_slots.hpp"


// Holds the slots and load tables for the selection screens, in-game notices, name entry, ranking,
// achievements, tutorial and game panel. Tables with a load function are passed to runAssetList by
// it; the others are exposed as lists only. Rows can be filtered by orientation, language, panel
// type or game mode, and several rows then share one slot array so that drawing code sees a single
// place. Some arrays are filled by more than one table, among them the ship images and the ranking
// backgrounds, so a change to their size or grid must be made in each of those tables.
int timeAttackDigitSlots[11]; int l01SSlots[1]; int l01Slots[1]; int l02Slots[1];
int r01SSlots[1]; int r01Slots[1]; int r02Slots[1]; int csBgBsSlots[1];
int csBgSlots[1]; int csBgUnSlots[1]; int csBgTaSlots[1]; int csLineSlots[1];
int csMainSlots[1]; int csP1Slots[1]; int csP2Slots[1]; int csSelectedSlots[1];
// The deco sheet is 2 columns by 4 rows of 256 by 32, thus 512 by 128 in all. The deco2 and
// menuDeco sheets have 4 stacked cells each, but of 192 by 64 and 384 by 64.
int decoSlots[8]; int deco2Slots[4]; int menuDecoSlots[4]; int csMsTitSlots[1];
int csMsBOOSTSlots[1]; int csMsORIGINALSlots[1]; int csMsUNLIMITEDSlots[1]; int csMsTIMEATTACKSlots[1];
int csPla1BsSlots[1]; int csPla1OrSlots[1]; int csPla1UnSlots[1]; int csPla1TaSlots[1];
// The detail texts are 10 stacked cells of 256 by 32 and the explanations 6 of 576 by 128. Each
// exists in two language files that share one grid, so a translated sheet must keep the cell order
// and size of the other.
int csMsTagSlots[1]; int msKoumokuSlots[1]; int msKoumokuSyousaiSlots[10]; int msSetsumeiSlots[6];
// The 12 snapshots form 3 columns by 4 rows of 256 by 192, a sheet of 768 by 768. The five csFsT
// cells are loaded by three tables, ship select, name entry and ranking, each time from the same
// file and with the same grid.
int msSnapSlots[12]; int csFsTitSlots[1]; int csFsTSlots[5]; int csPla2BsSlots[1];
// The ship image sheet has 6 cells, 2 columns by 3 rows, and is loaded by the ship select, name
// entry and ranking tables alike.
int csPla2OrSlots[1]; int csPla2UnSlots[1]; int csPla2TaSlots[1]; int csShipImageSlots[6];
// The two alternative sheets have only 4 cells, 2 by 2, against 6 in the normal ship sheet.
// Indexes 4 and 5 therefore have no alternative picture, and an index must be checked before it is
// used on these arrays.
int csShipImageAlter01Slots[4]; int csShipImageAlter02Slots[4]; int csTagSlots[1]; int bossHPGaugeBackSlots[1];
// The target mark is cut into 88 cells of 128 by 1, one for each pixel line of a picture 88 high.
// The lines can then be drawn and shifted one by one; drawing the whole mark takes all 88 slots.
int bossHPGaugeBorderSlots[1]; int bossHPGaugeFrameSlots[1]; int bossHPGaugeSlots[1]; int targetMarkSlots[88];
// Two warning sheets are cut in opposite ways. The direct one gives 88 single lines of 380 by 1,
// while the world one gives 4 whole cells of 380 by 88, so one of its cells covers the same area
// as all 88 lines together.
int blastLineSlots[1]; int subItemSlots[32]; int warning2WorldSlots[4]; int warning2Slots[88];
// The font and its two effects have five stacked cells each, so an index names the same position
// in all three. The cell sizes differ, 512 by 128, 512 by 64 and 384 by 128, which matters when
// they are laid over one another.
int lightLineSlots[1]; int breakModeStartFontSlots[5]; int breakModeStartFontEffect1Slots[5]; int breakModeStartFontEffect2Slots[5];
// The double break light has two slots in either orientation, but the cells change shape: 768 by
// 216 stacked for vertical, 256 by 768 side by side for horizontal. The three shot hit sheets
// share one layout of six 256 by 256 cells.
int panelLightDBSlots[2]; int shotHitBlastDBSlots[6]; int shotHitBlastDBSingleHitSlots[6]; int shotHitBlastDBShockSlots[6];
// These green sheets match the other colours of the common images, 14 cells of 52 by 104 and 15 of
// 64 by 128, so the same frame counters fit. The continue animation has 27 stacked frames of 338
// by 70.
int biribiri01GreenSlots[14]; int biribiri02GreenSlots[15]; int continueSlots[27]; int continueCountDownSlots[10];
// The 32 frames of the game over animation are stacked, which makes the sheet 532 by 3840. The
// nameAs sheet has 13 lines of 144 by 24 in both of its language files.
int gameOverAniSlots[32]; int nameAsSlots[13]; int nameTaiSlots[1]; int nameScoSlots[1];
// Both the name entry and the ranking table load the eight ranKouDiv cells, with the same two
// language paths and the same grid of stacked 128 by 16 cells. Keep the two rows alike, because
// whichever ran last decides what the slots hold.
int ranKouDivSlots[8]; int gradationLightSlots[1]; int nameRanBgSlots[1]; int nameTimeSlots[1];
int nameLineSlots[1]; int nameRanLrSlots[1]; int nameRanOrSlots[1]; int nameRanTotalSlots[1];
int nameRanStg1Slots[1]; int name1pnSlots[1]; int name2pnSlots[1]; int nameNameSlots[1];
int nameNameBSlots[1]; int ranBg1Slots[1]; int ranBg2Slots[1]; int ranBg3Slots[1];
// Slot ranT0 holds a picture uncut, and ranT0Cells holds the same file cut into four stacked cells
// of 1280 by 128. The name entry table loads both forms. The ranking table loads the cells in
// either orientation but the uncut picture only when horizontal.
int ranT1Slots[1]; int ranT2Slots[1]; int ranT3Slots[1]; int ranTzSlots[1];
int ranT0Slots[1]; int ranModBsSlots[1]; int ranModOgSlots[1]; int ranModUnSlots[1];
// The gradation picture is loaded unconditionally for name entry but only in vertical orientation
// for the ranking, where the horizontal screen gets the uncut ranT0 instead.
int ranModTaSlots[1]; int nameSc0123456789Slots[11]; int gradationSlots[1]; int ranT0CellsSlots[4];
// The high rank animation has 24 frames in 8 columns and 3 rows, while the middle rank has 7
// stacked cells and no animation grid to match. The two cloud strips come from the stage 04
// background folder but have arrays of their own here, so loading them does not touch any other
// cloud slots.
int highRankAniSlots[24]; int middleRankSlots[7]; int scrollCloud02RankingSlots[10]; int scrollCloud03RankingSlots[10];
// The ranking background is one of the cases where the orientations do not share a slot:
// horizontal fills ranBg1 and vertical fills ranBg1b. The same goes for ranKou and ranKouTate.
// Drawing code has to choose the array by orientation itself, because the ranking table loads just
// one of each pair.
int ranTaiSlots[1]; int ranBg1bSlots[1]; int ranKouSlots[1]; int ranKouTateSlots[1];
// ranPla and ranPlaTate also split by orientation, so only the one that fits the current
// orientation is loaded by the ranking table.
int ranSetumeiSlots[1]; int ranPlaSlots[1]; int ranPlaTateSlots[1]; int ranThThSlots[1];
// ranSOt has a separate French picture that goes into the same slot, so nothing that draws it
// needs to know the language.
int ranSLtSlots[1]; int ranSOtSlots[1]; int ranNewSlots[1]; int totalTodaysSlots[2];
int nodataSlots[1]; int stage1onlySlots[2]; int achievementBaseSlots[2]; int achievementShutterSlots[2];
// The achievement icons are 35 separate files placed by index, so the highest valid index is 34.
// Each tutorial page, by contrast, has a variable of its own instead of a place in one array.
int stageClearScreenBgSlots[1]; int achievementIconSlots[35]; int tutorialPage0Slots[1]; int tutorialPage1Slots[1];
// The page variables count from 0 and the picture files from 01, so page 2 of the boost tutorial
// is the file ending in 03.
int tutorialPage2Slots[1]; int tutorialPage3Slots[1]; int tutorialPage4Slots[1]; int tutorialPage5Slots[1];
int tutorialPage6Slots[1]; int tutorialPage7Slots[1]; int tutorialPage8Slots[1]; int tutorialPage9Slots[1];
int tutorialPage10Slots[1]; int tutorialPage11Slots[1]; int tutorialPage12Slots[1]; int tutorialPage13Slots[1];
// Page 14 is filled in mode 2 only. The other modes have fewer pages: mode 1 ends at page 13, mode
// 4 at page 6 and mode 8 at page 4. A later page may still hold whatever an earlier load left in
// it, so a reader must stop at the page count of the current mode.
int tutorialPage14Slots[1]; int signSlots[3]; int tutorialBaseSlots[1]; int tutorialCursorSlots[1];
// The main panel has 6 slots to suit its largest layout. Vertical uses 2 cells of 784 by 216, the
// first horizontal panel 4 of 256 by 768 and the second 6 of 128 by 768. The number of valid
// indexes thus depends on the layout, and a loop over all 6 fits only the last one.
int panelInfoSlots[4]; int verticalUnderSheetSlots[1]; int mainPanelSlots[6]; int panelLightSlots[2];
// The main shutters have one array for each mode, unlike the main panel, which reuses one array
// for all modes. Mode 1 fills the easy one, 2 the plain one, 4 the hard one and 8 the time attack
// one, so drawing code must select the array by mode.
int panelInfoDoujinVerSlots[4]; int mainPanelOutsideSlots[2]; int mainShutterEasySlots[2]; int mainShutterSlots[2];
int mainShutterHardSlots[2]; int mainShutterTimeAttackSlots[2]; int sideShutterEasyLSlots[2]; int sideShutterEasyRSlots[2];
// Side shutters come as a left and a right sheet of two 32 by 512 cells for each mode. They belong
// to the first horizontal panel only; the other layouts do not load them.
int sideShutterLSlots[2]; int sideShutterRSlots[2]; int sideShutterHardLSlots[2]; int sideShutterHardRSlots[2];
int sideShutterTimeAttackLSlots[2]; int sideShutterTimeAttackRSlots[2]; int lockShutterSSlots[2]; int lockShutterOSlots[2];
// The lock shutters are loaded by both horizontal layouts but not by the vertical one. The arrays
// with Second in their names take the same files without an orientation condition, so they are the
// ones filled in vertical play too.
int lockShutterUSlots[2]; int lockShutterTASlots[2]; int lockInfoPanelACSSlots[1]; int lockInfoPanelACOSlots[1];
// The two announcements have three cells each, 24 wide, but 158 high for the single and 260 for
// the double break. They are loaded for the first horizontal panel only.
int lockInfoPanelACUSlots[1]; int lockInfoPanelACTASlots[1]; int breakModeAnnounceSlots[3]; int doubleBreakModeAnnounceSlots[3];
// One lock mask slot serves all four modes, each with its own picture, while the out covers have
// an array for each mode. The HD shutter row has no mode filter, so that single sheet is used in
// every mode of the second horizontal panel.
int panelLockMaskSlots[1]; int mainShutterHDSlots[2]; int outCoverSSlots[1]; int outCoverOSlots[1];
// The break rate slots hold one of two pictures: breakCount in mode 8 and breakRate in the other
// three. Both are eight stacked cells of 240 by 32, so the drawing positions stay the same
// although the text differs.
int outCoverUSlots[1]; int outCoverTASlots[1]; int lockFontLightSlots[2]; int breakRateSlots[8];
int bonusSlots[10]; int hitOverSlots[10]; int timeAttackStartCountDownSlots[3]; int timeAttackStartGoSlots[1];
// The boost bonus digits have 12 cells, two more than the ten digits named in the path, and are
// loaded in mode 1 only.
int restartableSlots[1]; int boostCountBonusSlots[1]; int boostCountBonusDigitSlots[12]; int ptsBoostCountBonusSlots[1];
// Two gauge frames cover the four modes between them. The simple frame has mask 1 and the full one
// mask 14, which is 2 + 4 + 8, so exactly one of them is loaded for any single mode.
int breakGaugeFrameSimpleSlots[1]; int breakGaugeFrameSlots[1]; int lockShutterSSecondSlots[2]; int lockShutterOSecondSlots[2];
// One slot takes the item information of every mode: mask 8 selects the time attack picture and
// mask 7, which is 1 + 2 + 4, selects the world picture for the rest.
int lockShutterUSecondSlots[2]; int lockShutterTASecondSlots[2]; int itemInfoSlots[1];

namespace {
// Besides its own pictures this table calls two functions, one for the mode select music at the
// start and one for the name entry language images near the end. Those nameAs slots are therefore
// refreshed when the selection screens load, not only at name entry. The four backgrounds, for the
// different modes, are all loaded at once because the mode has still to be chosen.
const AssetRow selectCommonImagesListRows[] = {
    call(loadModeSelectMusic),
    image("font/0123456789_timeAttack", timeAttackDigitSlots, 11, 11, 1, 64, 64),
    image("screen/select/00_common/l_01_s", l01SSlots),
    image("screen/select/00_common/l_01", l01Slots),
    image("screen/select/00_common/l_02", l02Slots),
    image("screen/select/00_common/r_01_s", r01SSlots),
    image("screen/select/00_common/r_01", r01Slots),
    image("screen/select/00_common/r_02", r02Slots),
    image("screen/select/00_common/cs_bg_bs", csBgBsSlots),
    image("screen/select/00_common/cs_bg", csBgSlots),
    image("screen/select/00_common/cs_bg_un", csBgUnSlots),
    image("screen/select/00_common/cs_bg_ta", csBgTaSlots),
    image("screen/select/00_common/cs_line", csLineSlots),
    image("screen/select/00_common/cs_main", csMainSlots),
    image("screen/select/00_common/cs_p1", csP1Slots),
    image("screen/select/00_common/cs_p2", csP2Slots),
    image("screen/select/00_common/cs_selected", csSelectedSlots),
    image("screen/select/00_common/deco", decoSlots, 8, 2, 4, 256, 32),
    image("screen/select/00_common/deco2", deco2Slots, 4, 1, 4, 192, 64),
    call(loadNameEntryLanguageImages),
    image("consumer/menuDeco", menuDecoSlots, 4, 1, 4, 384, 64),
};
}  // namespace
// The name in the list repeats that of the load function beside it. Keep the two in step when
// renaming, as nothing in the language ties the text to the function.
const AssetList selectCommonImagesList = {"loadSelectCommonImages", selectCommonImagesListRows, int(std::size(selectCommonImagesListRows))};
void loadSelectCommonImages() { runAssetList(selectCommonImagesList); }

namespace {
// The pictures of all modes are loaded together without mode filters, since the player picks the
// mode on this very screen. A languageImage row takes the path with the ENG ending first and the
// other path second; exchanging them would swap the languages. Some of the first paths lie in the
// consumer folder, so the second path cannot be derived from the first by cutting off the ending.
const AssetRow modeSelectImagesListRows[] = {
    languageImage("screen/select/01_modeSelect/cs_ms_tit_ENG", "screen/select/01_modeSelect/cs_ms_tit", csMsTitSlots),
    image("screen/select/01_modeSelect/cs_ms_BOOST", csMsBOOSTSlots),
    image("screen/select/01_modeSelect/cs_ms_ORIGINAL", csMsORIGINALSlots),
    image("screen/select/01_modeSelect/cs_ms_UNLIMITED", csMsUNLIMITEDSlots),
    image("screen/select/01_modeSelect/cs_ms_TIMEATTACK", csMsTIMEATTACKSlots),
    image("screen/select/01_modeSelect/cs_pla1_bs", csPla1BsSlots),
    image("screen/select/01_modeSelect/cs_pla1_or", csPla1OrSlots),
    image("screen/select/01_modeSelect/cs_pla1_un", csPla1UnSlots),
    image("screen/select/01_modeSelect/cs_pla1_ta", csPla1TaSlots),
    image("screen/select/01_modeSelect/cs_ms_tag", csMsTagSlots),
    languageImage("consumer/ms_koumoku_ENG", "screen/select/01_modeSelect/ms_koumoku", msKoumokuSlots),
    languageImage("consumer/ms_koumokuSyousai_ENG", "screen/select/01_modeSelect/ms_koumokuSyousai", msKoumokuSyousaiSlots, 10, 1, 10, 256, 32),
    languageImage("consumer/ms_setsumei_ENG", "screen/select/01_modeSelect/ms_setsumei", msSetsumeiSlots, 6, 1, 6, 576, 128),
    image("screen/select/01_modeSelect/ms_snap", msSnapSlots, 12, 3, 4, 256, 192),
};
}  // namespace
const AssetList modeSelectImagesList = {"loadModeSelectImages", modeSelectImagesListRows, int(std::size(modeSelectImagesListRows))};
void loadModeSelectImages() { runAssetList(modeSelectImagesList); }

namespace {
// Both alternative ship sheets are loaded along with the normal one, without a skin filter, so a
// change of skin on this screen needs no further loading. Their paths start at the Ru3 folder,
// unlike those of the other rows.
const AssetRow shipSelectImagesListRows[] = {
    languageImage("screen/select/02_charaSelect/cs_fs_tit_ENG", "screen/select/02_charaSelect/cs_fs_tit", csFsTitSlots),
    image("screen/select/02_charaSelect/cs_fs_t", csFsTSlots, 5, 1, 5, 256, 64),
    image("screen/select/02_charaSelect/cs_pla2_bs", csPla2BsSlots),
    image("screen/select/02_charaSelect/cs_pla2_or", csPla2OrSlots),
    image("screen/select/02_charaSelect/cs_pla2_un", csPla2UnSlots),
    image("screen/select/02_charaSelect/cs_pla2_ta", csPla2TaSlots),
    image("screen/select/02_charaSelect/cs_shipImage", csShipImageSlots, 6, 2, 3, 512, 512),
    image("Ru3/img_tga/screen/select/02_charaSelect/cs_shipImageAlter01", csShipImageAlter01Slots, 4, 2, 2, 512, 512),
    image("Ru3/img_tga/screen/select/02_charaSelect/cs_shipImageAlter02", csShipImageAlter02Slots, 4, 2, 2, 512, 512),
    image("screen/select/02_charaSelect/cs_tag", csTagSlots),
};
}  // namespace
const AssetList shipSelectImagesList = {"loadShipSelectImages", shipSelectImagesListRows, int(std::size(shipSelectImagesListRows))};
void loadShipSelectImages() { runAssetList(shipSelectImagesList); }

namespace {
// The gauge is kept as four separate pictures, back, border, frame and bar, each with its own
// slot, so the bar can change length without touching the rest. The sub items are 32 cells in 4
// columns and 8 rows of 64 by 48, a sheet of 256 by 384.
const AssetRow bossGaugeImagesListRows[] = {
    image("back/bossHPGaugeBack", bossHPGaugeBackSlots),
    image("back/bossHPGaugeBorder", bossHPGaugeBorderSlots),
    image("back/bossHPGaugeFrame", bossHPGaugeFrameSlots),
    image("back/bossHPGauge", bossHPGaugeSlots),
    image("direct/targetMark", targetMarkSlots, 88, 1, 88, 128, 1),
    image("direct/blastLine", blastLineSlots),
    image("item/subItem", subItemSlots, 32, 4, 8, 64, 48),
};
}  // namespace
const AssetList bossGaugeImagesList = {"loadBossGaugeImages", bossGaugeImagesListRows, int(std::size(bossGaugeImagesListRows))};
void loadBossGaugeImages() { runAssetList(bossGaugeImagesList); }

namespace {
// Both forms of the warning are loaded whatever the mode or language, so the choice between the
// line-cut sheet and the whole cells is left to the drawing code.
const AssetRow warningImagesListRows[] = {
    image("consumer/warning2_world", warning2WorldSlots, 4, 1, 4, 380, 88),
    image("direct/warning2", warning2Slots, 88, 1, 88, 380, 1),
    image("direct/lightLine", lightLineSlots),
};
}  // namespace
const AssetList warningImagesList = {"loadWarningImages", warningImagesListRows, int(std::size(warningImagesListRows))};
void loadWarningImages() { runAssetList(warningImagesList); }

namespace {
// The first three rows run unconditionally. The last two depend on conditions of their own, not on
// the plain orientation tests used elsewhere, and both write panelLightDB. If neither condition
// holds, this table leaves those two slots as they were.
const AssetRow breakModeStartImagesListRows[] = {
    image("screen/breakModeStartFont", breakModeStartFontSlots, 5, 1, 5, 512, 128),
    image("screen/breakModeStartFontEffect1", breakModeStartFontEffect1Slots, 5, 1, 5, 512, 64),
    image("screen/breakModeStartFontEffect2", breakModeStartFontEffect2Slots, 5, 1, 5, 384, 128),
    onlyWhen(isDoubleBreakLightVertical, image("screen/gamePanel/vertical/panelLightV_DB", panelLightDBSlots, 2, 1, 2, 768, 216)),
    onlyWhen(isDoubleBreakLightHorizontal, image("screen/gamePanel/panelLight_DB", panelLightDBSlots, 2, 2, 1, 256, 768)),
};
}  // namespace
const AssetList breakModeStartImagesList = {"loadBreakModeStartImages", breakModeStartImagesListRows, int(std::size(breakModeStartImagesListRows))};
void loadBreakModeStartImages() { runAssetList(breakModeStartImagesList); }

namespace {
// The green thunder sheets are loaded here and not with the other colours in the common table, so
// they may be drawn only after this table has run.
const AssetRow doubleBreakImagesListRows[] = {
    image("blast/shotHitBlast_DB", shotHitBlastDBSlots, 6, 6, 1, 256, 256),
    image("blast/shotHitBlast_DB_singleHit", shotHitBlastDBSingleHitSlots, 6, 6, 1, 256, 256),
    image("blast/shotHitBlast_DB_shock", shotHitBlastDBShockSlots, 6, 6, 1, 256, 256),
    image("blast/thunder/biribiri01_green", biribiri01GreenSlots, 14, 14, 1, 52, 104),
    image("blast/thunder/biribiri02_green", biribiri02GreenSlots, 15, 15, 1, 64, 128),
};
}  // namespace
const AssetList doubleBreakImagesList = {"loadDoubleBreakImages", doubleBreakImagesListRows, int(std::size(doubleBreakImagesListRows))};
void loadDoubleBreakImages() { runAssetList(doubleBreakImagesList); }

namespace {
// The countdown has ten cells of 192 by 256 in one row, so a remaining count from 0 to 9 fits as
// an index; 10 is already past the end.
const AssetRow continueImagesListRows[] = {
    image("screen/continue", continueSlots, 27, 1, 27, 338, 70),
    image("screen/continueCountDown", continueCountDownSlots, 10, 10, 1, 192, 256),
};
}  // namespace
const AssetList continueImagesList = {"loadContinueImages", continueImagesListRows, int(std::size(continueImagesListRows))};
void loadContinueImages() { runAssetList(continueImagesList); }

namespace {
const AssetRow gameOverAssetsListRows[] = {
    image("screen/gameOverAni", gameOverAniSlots, 32, 1, 32, 532, 120),
};
}  // namespace
// Exposed as a list without a load function beside it, although its name has the form of one. The
// same is true of the name entry language, achievement and game panel lists.
const AssetList gameOverAssetsList = {"loadGameOverAssets", gameOverAssetsListRows, int(std::size(gameOverAssetsListRows))};

namespace {
// A table of a single row, kept apart so that the selection, name entry and ranking tables can
// each ask for these language images through one call row instead of repeating the paths and the
// grid.
const AssetRow nameEntryLanguageImagesListRows[] = {
    languageImage("screen/name/name_as_ENG", "screen/name/name_as", nameAsSlots, 13, 1, 13, 144, 24),
};
}  // namespace
const AssetList nameEntryLanguageImagesList = {"loadNameEntryLanguageImages", nameEntryLanguageImagesListRows, int(std::size(nameEntryLanguageImagesListRows))};

namespace {
// Many rows here repeat rows of the ranking table and fill the same slots, so the two tables have
// to agree on grids. The differences are deliberate conditions: this one loads ran_bg1 and the
// uncut ran_t0 in any orientation. The player labels have a Polish picture and a general one for
// the same slot, with opposite conditions, so one of each pair is loaded. The music call stands
// first, ahead of the pictures.
const AssetRow nameEntryScreenImagesListRows[] = {
    call(loadNameEntryMusic),
    languageImage("consumer/name_tai_ENG", "screen/name/name_tai", nameTaiSlots),
    languageImage("consumer/name_sco_ENG", "screen/name/name_sco", nameScoSlots),
    languageImage("consumer/ran_kouDiv_ENG", "consumer/ran_kouDiv", ranKouDivSlots, 8, 1, 8, 128, 16),
    image("consumer/gradationLight", gradationLightSlots),
    image("screen/name/name_ran_bg", nameRanBgSlots),
    image("screen/name/name_time", nameTimeSlots),
    image("screen/name/name_line", nameLineSlots),
    image("screen/name/name_ran_lr", nameRanLrSlots),
    image("screen/name/name_ran_or", nameRanOrSlots),
    image("screen/name/name_ran_total", nameRanTotalSlots),
    image("screen/name/name_ran_stg1", nameRanStg1Slots),
    onlyWhen(notPolish, image("screen/name/name_1pn", name1pnSlots)),
    onlyWhen(isPolish, image("screen/name/name_1pn_POL", name1pnSlots)),
    onlyWhen(notPolish, image("screen/name/name_2pn", name2pnSlots)),
    onlyWhen(isPolish, image("screen/name/name_2pn_POL", name2pnSlots)),
    image("screen/name/name_name", nameNameSlots),
    image("screen/name/name_name_b", nameNameBSlots),
    image("screen/ranking/ran_bg1", ranBg1Slots),
    image("screen/ranking/ran_bg2", ranBg2Slots),
    image("screen/ranking/ran_bg3", ranBg3Slots),
    image("screen/ranking/ran_t1", ranT1Slots),
    image("screen/ranking/ran_t2", ranT2Slots),
    image("screen/ranking/ran_t3", ranT3Slots),
    image("screen/ranking/ran_tz", ranTzSlots),
    image("screen/ranking/ran_t0", ranT0Slots),
    image("screen/ranking/ran_mod_bs", ranModBsSlots),
    image("screen/ranking/ran_mod_og", ranModOgSlots),
    image("screen/ranking/ran_mod_un", ranModUnSlots),
    image("screen/ranking/ran_mod_ta", ranModTaSlots),
    image("screen/name/name_sc_0123456789", nameSc0123456789Slots, 11, 11, 1, 40, 68),
    call(loadNameEntryLanguageImages),
    image("screen/ranking/gradation", gradationSlots),
    image("screen/ranking/ran_t0", ranT0CellsSlots, 4, 1, 4, 1280, 128),
    image("screen/select/02_charaSelect/cs_fs_t", csFsTSlots, 5, 1, 5, 256, 64),
    image("screen/select/02_charaSelect/cs_shipImage", csShipImageSlots, 6, 2, 3, 512, 512),
    image("screen/ranking/highRankAni", highRankAniSlots, 24, 8, 3, 96, 96),
    image("screen/ranking/middleRank", middleRankSlots, 7, 1, 7, 64, 64),
    image("bg/stage04/scroll_cloud02", scrollCloud02RankingSlots, 10, 1, 10, 256, 48),
    image("bg/stage04/scroll_cloud03", scrollCloud03RankingSlots, 10, 1, 10, 128, 48),
};
}  // namespace
const AssetList nameEntryScreenImagesList = {"loadNameEntryScreenImages", nameEntryScreenImagesListRows, int(std::size(nameEntryScreenImagesListRows))};
void loadNameEntryScreenImages() { runAssetList(nameEntryScreenImagesList); }

namespace {
// Two kinds of orientation pair are mixed in this table. The backgrounds, ran_kou and ran_pla go
// to different slots for each orientation, and where horizontal loads ran_t0 vertical loads the
// gradation picture, which is a different image altogether. Slots of the orientation not in use
// are left untouched, so they can be empty or hold an older picture. The French row is an ordinary
// replacement in one shared slot.
const AssetRow rankingScreenImagesListRows[] = {
    languageImage("consumer/ran_kouDiv_ENG", "consumer/ran_kouDiv", ranKouDivSlots, 8, 1, 8, 128, 16),
    languageImage("consumer/ran_tai_ENG", "screen/ranking/ran_tai", ranTaiSlots),
    onlyWhen(isHorizontal, image("screen/ranking/ran_bg1", ranBg1Slots)),
    onlyWhen(isVertical, image("screen/ranking/ran_bg1b", ranBg1bSlots)),
    image("screen/ranking/ran_bg2", ranBg2Slots),
    image("screen/ranking/ran_bg3", ranBg3Slots),
    onlyWhen(isHorizontal, image("screen/ranking/ran_kou", ranKouSlots)),
    onlyWhen(isVertical, image("screen/ranking/ran_kou_tate", ranKouTateSlots)),
    image("screen/ranking/ran_setumei", ranSetumeiSlots),
    onlyWhen(isHorizontal, image("screen/ranking/ran_pla", ranPlaSlots)),
    onlyWhen(isVertical, image("screen/ranking/ran_pla_tate", ranPlaTateSlots)),
    image("screen/ranking/ran_t1", ranT1Slots),
    image("screen/ranking/ran_t2", ranT2Slots),
    image("screen/ranking/ran_t3", ranT3Slots),
    image("screen/ranking/ran_tz", ranTzSlots),
    onlyWhen(isHorizontal, image("screen/ranking/ran_t0", ranT0Slots)),
    onlyWhen(isVertical, image("screen/ranking/gradation", gradationSlots)),
    image("screen/ranking/ran_mod_bs", ranModBsSlots),
    image("screen/ranking/ran_mod_og", ranModOgSlots),
    image("screen/ranking/ran_mod_un", ranModUnSlots),
    image("screen/ranking/ran_mod_ta", ranModTaSlots),
    image("screen/ranking/highRankAni", highRankAniSlots, 24, 8, 3, 96, 96),
    image("screen/ranking/middleRank", middleRankSlots, 7, 1, 7, 64, 64),
    image("screen/ranking/ran_th_th", ranThThSlots),
    image("screen/ranking/ran_s_lt", ranSLtSlots),
    onlyWhen(notFrench, image("screen/ranking/ran_s_ot", ranSOtSlots)),
    onlyWhen(isFrench, image("screen/ranking/ran_s_ot_FRE", ranSOtSlots)),
    image("screen/ranking/ran_new", ranNewSlots),
    image("screen/ranking/total_todays", totalTodaysSlots, 2, 1, 2, 256, 32),
    image("screen/ranking/nodata", nodataSlots),
    image("screen/ranking/stage1only", stage1onlySlots, 2, 1, 2, 256, 32),
    image("screen/ranking/ran_t0", ranT0CellsSlots, 4, 1, 4, 1280, 128),
    image("screen/select/02_charaSelect/cs_fs_t", csFsTSlots, 5, 1, 5, 256, 64),
    image("screen/select/02_charaSelect/cs_shipImage", csShipImageSlots, 6, 2, 3, 512, 512),
    image("bg/stage04/scroll_cloud02", scrollCloud02RankingSlots, 10, 1, 10, 256, 48),
    image("bg/stage04/scroll_cloud03", scrollCloud03RankingSlots, 10, 1, 10, 128, 48),
    image("screen/name/name_as_ENG", nameAsSlots, 13, 1, 13, 144, 24),
    call(loadNameEntryLanguageImages),
};
}  // namespace
const AssetList rankingScreenImagesList = {"loadRankingScreenImages", rankingScreenImagesListRows, int(std::size(rankingScreenImagesListRows))};
void loadRankingScreenImages() { runAssetList(rankingScreenImagesList); }

namespace {
// Base and shutter are two cells each, but the base cells are 32 by 128 and the shutter cells 64
// by 64. The icons themselves are in a separate table.
const AssetRow achievementImagesListRows[] = {
    image("consumer/achievementBase", achievementBaseSlots, 2, 2, 1, 32, 128),
    image("consumer/achievementShutter", achievementShutterSlots, 2, 2, 1, 64, 64),
};
}  // namespace
const AssetList achievementImagesList = {"loadAchievementImages", achievementImagesListRows, int(std::size(achievementImagesListRows))};

namespace {
const AssetRow stageClearScreenListRows[] = {
    call(loadStageClearMusic),
    image("screen/stageClearScreenBg", stageClearScreenBgSlots),
};
}  // namespace
// Here the name is not that of a load function, which marks the list as one to be run by other
// code. Running it also starts with the stage clear music call, so it is more than a picture load.
const AssetList stageClearScreenList = {"stageClearScreen", stageClearScreenListRows, int(std::size(stageClearScreenListRows))};

namespace {
// Row position, file number and slot index all run from 0 to 34 together. Inserting an icon in the
// middle would break that match for the ones behind it, so add new icons at the end, with index
// 35, and enlarge the slot array to 36.
const AssetRow achievementIconsListRows[] = {
    imageAt("consumer/achievementIcon00", achievementIconSlots, 0),
    imageAt("consumer/achievementIcon01", achievementIconSlots, 1),
    imageAt("consumer/achievementIcon02", achievementIconSlots, 2),
    imageAt("consumer/achievementIcon03", achievementIconSlots, 3),
    imageAt("consumer/achievementIcon04", achievementIconSlots, 4),
    imageAt("consumer/achievementIcon05", achievementIconSlots, 5),
    imageAt("consumer/achievementIcon06", achievementIconSlots, 6),
    imageAt("consumer/achievementIcon07", achievementIconSlots, 7),
    imageAt("consumer/achievementIcon08", achievementIconSlots, 8),
    imageAt("consumer/achievementIcon09", achievementIconSlots, 9),
    imageAt("consumer/achievementIcon10", achievementIconSlots, 10),
    imageAt("consumer/achievementIcon11", achievementIconSlots, 11),
    imageAt("consumer/achievementIcon12", achievementIconSlots, 12),
    imageAt("consumer/achievementIcon13", achievementIconSlots, 13),
    imageAt("consumer/achievementIcon14", achievementIconSlots, 14),
    imageAt("consumer/achievementIcon15", achievementIconSlots, 15),
    imageAt("consumer/achievementIcon16", achievementIconSlots, 16),
    imageAt("consumer/achievementIcon17", achievementIconSlots, 17),
    imageAt("consumer/achievementIcon18", achievementIconSlots, 18),
    imageAt("consumer/achievementIcon19", achievementIconSlots, 19),
    imageAt("consumer/achievementIcon20", achievementIconSlots, 20),
    imageAt("consumer/achievementIcon21", achievementIconSlots, 21),
    imageAt("consumer/achievementIcon22", achievementIconSlots, 22),
    imageAt("consumer/achievementIcon23", achievementIconSlots, 23),
    imageAt("consumer/achievementIcon24", achievementIconSlots, 24),
    imageAt("consumer/achievementIcon25", achievementIconSlots, 25),
    imageAt("consumer/achievementIcon26", achievementIconSlots, 26),
    imageAt("consumer/achievementIcon27", achievementIconSlots, 27),
    imageAt("consumer/achievementIcon28", achievementIconSlots, 28),
    imageAt("consumer/achievementIcon29", achievementIconSlots, 29),
    imageAt("consumer/achievementIcon30", achievementIconSlots, 30),
    imageAt("consumer/achievementIcon31", achievementIconSlots, 31),
    imageAt("consumer/achievementIcon32", achievementIconSlots, 32),
    imageAt("consumer/achievementIcon33", achievementIconSlots, 33),
    imageAt("consumer/achievementIcon34", achievementIconSlots, 34),
};
}  // namespace
const AssetList achievementIconsList = {"achievementIcons", achievementIconsListRows, int(std::size(achievementIconsListRows))};

namespace {
// The number given to inModes is a mask with one bit for each mode: 1 boost, 2 original, 4
// unlimited and 8 time attack, as the folders show. The modes share the page slots, so only the
// pages of the current mode may be present at once. Mask 12 is 4 + 8, which limits zakoFly01 to
// unlimited and time attack, whereas the other enemies load in every mode. The zakoFly01 shadow
// has 17 cells against 32 for the body, so a body index cannot be used for the shadow directly.
const AssetRow tutorialImagesListRows[] = {
    inModes(1, image("screen/explanation/tutorial/boost/qz_tyu_bs01", tutorialPage0Slots)),
    inModes(1, image("screen/explanation/tutorial/boost/qz_tyu_bs02", tutorialPage1Slots)),
    inModes(1, image("screen/explanation/tutorial/boost/qz_tyu_bs03", tutorialPage2Slots)),
    inModes(1, image("screen/explanation/tutorial/boost/qz_tyu_bs04", tutorialPage3Slots)),
    inModes(1, image("screen/explanation/tutorial/boost/qz_tyu_bs05", tutorialPage4Slots)),
    inModes(1, image("screen/explanation/tutorial/boost/qz_tyu_bs06", tutorialPage5Slots)),
    inModes(1, image("screen/explanation/tutorial/boost/qz_tyu_bs07", tutorialPage6Slots)),
    inModes(1, image("screen/explanation/tutorial/boost/qz_tyu_bs08", tutorialPage7Slots)),
    inModes(1, image("screen/explanation/tutorial/boost/qz_tyu_bs09", tutorialPage8Slots)),
    inModes(1, image("screen/explanation/tutorial/boost/qz_tyu_bs10", tutorialPage9Slots)),
    inModes(1, image("screen/explanation/tutorial/boost/qz_tyu_bs11", tutorialPage10Slots)),
    inModes(1, image("screen/explanation/tutorial/boost/qz_tyu_bs12", tutorialPage11Slots)),
    inModes(1, image("screen/explanation/tutorial/boost/qz_tyu_bs13", tutorialPage12Slots)),
    inModes(1, image("screen/explanation/tutorial/boost/qz_tyu_bs14", tutorialPage13Slots)),
    inModes(2, image("screen/explanation/tutorial/original/qz_tyu_or01", tutorialPage0Slots)),
    inModes(2, image("screen/explanation/tutorial/original/qz_tyu_or02", tutorialPage1Slots)),
    inModes(2, image("screen/explanation/tutorial/original/qz_tyu_or03", tutorialPage2Slots)),
    inModes(2, image("screen/explanation/tutorial/original/qz_tyu_or04", tutorialPage3Slots)),
    inModes(2, image("screen/explanation/tutorial/original/qz_tyu_or05", tutorialPage4Slots)),
    inModes(2, image("screen/explanation/tutorial/original/qz_tyu_or06", tutorialPage5Slots)),
    inModes(2, image("screen/explanation/tutorial/original/qz_tyu_or07", tutorialPage6Slots)),
    inModes(2, image("screen/explanation/tutorial/original/qz_tyu_or08", tutorialPage7Slots)),
    inModes(2, image("screen/explanation/tutorial/original/qz_tyu_or09", tutorialPage8Slots)),
    inModes(2, image("screen/explanation/tutorial/original/qz_tyu_or10", tutorialPage9Slots)),
    inModes(2, image("screen/explanation/tutorial/original/qz_tyu_or11", tutorialPage10Slots)),
    inModes(2, image("screen/explanation/tutorial/original/qz_tyu_or12", tutorialPage11Slots)),
    inModes(2, image("screen/explanation/tutorial/original/qz_tyu_or13", tutorialPage12Slots)),
    inModes(2, image("screen/explanation/tutorial/original/qz_tyu_or14", tutorialPage13Slots)),
    inModes(2, image("screen/explanation/tutorial/original/qz_tyu_or15", tutorialPage14Slots)),
    inModes(4, image("screen/explanation/tutorial/unlimited/qz_tyu_un01", tutorialPage0Slots)),
    inModes(4, image("screen/explanation/tutorial/unlimited/qz_tyu_un02", tutorialPage1Slots)),
    inModes(4, image("screen/explanation/tutorial/unlimited/qz_tyu_un03", tutorialPage2Slots)),
    inModes(4, image("screen/explanation/tutorial/unlimited/qz_tyu_un04", tutorialPage3Slots)),
    inModes(4, image("screen/explanation/tutorial/unlimited/qz_tyu_un05", tutorialPage4Slots)),
    inModes(4, image("screen/explanation/tutorial/unlimited/qz_tyu_un06", tutorialPage5Slots)),
    inModes(4, image("screen/explanation/tutorial/unlimited/qz_tyu_un07", tutorialPage6Slots)),
    inModes(8, image("screen/explanation/tutorial/timeAttack/qz_tyu_ta01", tutorialPage0Slots)),
    inModes(8, image("screen/explanation/tutorial/timeAttack/qz_tyu_ta02", tutorialPage1Slots)),
    inModes(8, image("screen/explanation/tutorial/timeAttack/qz_tyu_ta03b", tutorialPage2Slots)),
    inModes(8, image("screen/explanation/tutorial/timeAttack/qz_tyu_ta04", tutorialPage3Slots)),
    inModes(8, image("screen/explanation/tutorial/timeAttack/qz_tyu_ta05", tutorialPage4Slots)),
    image("enemy/stageALL/zakoFly02/roll", zakoFly02RollSlots, 6, 6, 1, 96, 96),
    image("enemy/stageALL/zakoFly02/shadow", zakoFly02ShadowSlots, 6, 6, 1, 96, 96),
    inModes(12, image("enemy/stageALL/zakoFly01/zakoFly01", zakoFly01Slots, 32, 32, 1, 96, 96)),
    inModes(12, image("enemy/stageALL/zakoFly01/shadow", zakoFly01ShadowSlots, 17, 17, 1, 96, 96)),
    image("enemy/stageALL/middleEnemy01/middleEnemy01", middleEnemy01Slots, 32, 1, 32, 164, 164),
    image("enemy/stageALL/middleEnemy01/shadow", middleEnemy01ShadowSlots, 32, 1, 32, 82, 82),
    image("enemy/stageALL/middleEnemy01/roll", middleEnemy01RollSlots, 20, 1, 20, 164, 164),
    image("enemy/stageALL/middleEnemy01/rollShadow", middleEnemy01RollShadowSlots, 20, 1, 20, 82, 82),
    image("enemy/stageALL/tank01/base", tank01BaseSlots, 160, 32, 5, 64, 64),
    image("enemy/stageALL/tank01/cannon", tank01CannonSlots, 32, 32, 1, 64, 64),
    image("enemy/stageALL/tank01/shadow", tank01ShadowSlots, 32, 32, 1, 64, 64),
    image("screen/explanation/tutorial/sign", signSlots, 3, 1, 3, 320, 160),
    image("consumer/tutorialBase", tutorialBaseSlots),
    image("consumer/tutorialCursor", tutorialCursorSlots),
};
}  // namespace
// The enemy slots this table fills are shared through a header. Storing their addresses in rows is
// fine even before the program has finished initialising its globals, because the address of a
// global array is fixed from the start.
const AssetList tutorialImagesList = {"loadTutorialImages", tutorialImagesListRows, int(std::size(tutorialImagesListRows))};
void loadTutorialImages() { runAssetList(tutorialImagesList); }

namespace {
// Nested conditions must both hold, so a row under onlyWhen and inModes needs the right layout and
// the right mode. Three layout blocks come first, vertical, horizontal panel 0 and horizontal
// panel 1, then rows common to all. In the panel 0 block the call to releaseReplacedInfoPanel
// stands right after the new information panel is loaded and before the main panel, so keep it
// there. Three rows are wrapped in keptByPanelRelease: the vertical under sheet and the two break
// announcements. A new picture that must outlive a panel release needs the same wrapper.
const AssetRow gamePanelImagesListRows[] = {
    onlyWhen(isVertical, languageImage("consumer/panelInfo_ENG", "screen/gamePanel/panelInfo", panelInfoSlots, 4, 1, 4, 192, 96)),
    onlyWhen(isVertical, keptByPanelRelease(image("screen/verticalUnderSheet", verticalUnderSheetSlots))),
    onlyWhen(isVertical, inModes(1, image("screen/gamePanel/vertical/mainPanel_S", mainPanelSlots, 2, 1, 2, 784, 216))),
    onlyWhen(isVertical, inModes(2, image("screen/gamePanel/vertical/mainPanel_O", mainPanelSlots, 2, 1, 2, 784, 216))),
    onlyWhen(isVertical, inModes(4, image("screen/gamePanel/vertical/mainPanel_U", mainPanelSlots, 2, 1, 2, 784, 216))),
    onlyWhen(isVertical, inModes(8, image("screen/gamePanel/vertical/mainPanel_TA", mainPanelSlots, 2, 1, 2, 784, 216))),
    onlyWhen(isVertical, inModes(1, image("screen/gamePanel/vertical/panelLightV_S", panelLightSlots, 2, 1, 2, 768, 216))),
    onlyWhen(isVertical, inModes(2, image("screen/gamePanel/vertical/panelLightV_O", panelLightSlots, 2, 1, 2, 768, 216))),
    onlyWhen(isVertical, inModes(4, image("screen/gamePanel/vertical/panelLightV_U", panelLightSlots, 2, 1, 2, 768, 216))),
    onlyWhen(isVertical, inModes(8, image("screen/gamePanel/vertical/panelLightV_TA", panelLightSlots, 2, 1, 2, 768, 216))),
    onlyWhen(isHorizontalPanel0, languageImage("consumer/panelInfo_doujinVer_ENG", "screen/gamePanel/doujinVer/panelInfo", panelInfoDoujinVerSlots, 4, 1, 4, 192, 96)),
    onlyWhen(isHorizontalPanel0, call(releaseReplacedInfoPanel)),
    onlyWhen(isHorizontalPanel0, inModes(1, image("screen/gamePanel/doujinVer/mainPanel_S", mainPanelSlots, 4, 4, 1, 256, 768))),
    onlyWhen(isHorizontalPanel0, inModes(2, image("screen/gamePanel/doujinVer/mainPanel_O", mainPanelSlots, 4, 4, 1, 256, 768))),
    onlyWhen(isHorizontalPanel0, inModes(4, image("screen/gamePanel/doujinVer/mainPanel_U", mainPanelSlots, 4, 4, 1, 256, 768))),
    onlyWhen(isHorizontalPanel0, inModes(8, image("screen/gamePanel/doujinVer/mainPanel_TA", mainPanelSlots, 4, 4, 1, 256, 768))),
    onlyWhen(isHorizontalPanel0, inModes(1, image("screen/gamePanel/doujinVer/mainPanelOutside_S", mainPanelOutsideSlots, 2, 2, 1, 128, 768))),
    onlyWhen(isHorizontalPanel0, inModes(2, image("screen/gamePanel/doujinVer/mainPanelOutside_O", mainPanelOutsideSlots, 2, 2, 1, 128, 768))),
    onlyWhen(isHorizontalPanel0, inModes(4, image("screen/gamePanel/doujinVer/mainPanelOutside_U", mainPanelOutsideSlots, 2, 2, 1, 128, 768))),
    onlyWhen(isHorizontalPanel0, inModes(8, image("screen/gamePanel/doujinVer/mainPanelOutside_TA", mainPanelOutsideSlots, 2, 2, 1, 128, 768))),
    onlyWhen(isHorizontalPanel0, inModes(1, image("screen/gamePanel/doujinVer/mainShutter_easy", mainShutterEasySlots, 2, 2, 1, 256, 144))),
    onlyWhen(isHorizontalPanel0, inModes(2, image("screen/gamePanel/doujinVer/mainShutter", mainShutterSlots, 2, 2, 1, 256, 144))),
    onlyWhen(isHorizontalPanel0, inModes(4, image("screen/gamePanel/doujinVer/mainShutter_hard", mainShutterHardSlots, 2, 2, 1, 256, 144))),
    onlyWhen(isHorizontalPanel0, inModes(8, image("screen/gamePanel/doujinVer/mainShutter_timeAttack", mainShutterTimeAttackSlots, 2, 2, 1, 256, 144))),
    onlyWhen(isHorizontalPanel0, inModes(1, image("screen/gamePanel/doujinVer/sideShutter_easy_L", sideShutterEasyLSlots, 2, 2, 1, 32, 512))),
    onlyWhen(isHorizontalPanel0, inModes(1, image("screen/gamePanel/doujinVer/sideShutter_easy_R", sideShutterEasyRSlots, 2, 2, 1, 32, 512))),
    onlyWhen(isHorizontalPanel0, inModes(2, image("screen/gamePanel/doujinVer/sideShutterL", sideShutterLSlots, 2, 2, 1, 32, 512))),
    onlyWhen(isHorizontalPanel0, inModes(2, image("screen/gamePanel/doujinVer/sideShutterR", sideShutterRSlots, 2, 2, 1, 32, 512))),
    onlyWhen(isHorizontalPanel0, inModes(4, image("screen/gamePanel/doujinVer/sideShutter_hard_L", sideShutterHardLSlots, 2, 2, 1, 32, 512))),
    onlyWhen(isHorizontalPanel0, inModes(4, image("screen/gamePanel/doujinVer/sideShutter_hard_R", sideShutterHardRSlots, 2, 2, 1, 32, 512))),
    onlyWhen(isHorizontalPanel0, inModes(8, image("screen/gamePanel/doujinVer/sideShutter_timeAttack_L", sideShutterTimeAttackLSlots, 2, 2, 1, 32, 512))),
    onlyWhen(isHorizontalPanel0, inModes(8, image("screen/gamePanel/doujinVer/sideShutter_timeAttack_R", sideShutterTimeAttackRSlots, 2, 2, 1, 32, 512))),
    onlyWhen(isHorizontalPanel0, inModes(1, image("screen/gamePanel/lockShutter_S", lockShutterSSlots, 2, 1, 2, 16, 16))),
    onlyWhen(isHorizontalPanel0, inModes(2, image("screen/gamePanel/lockShutter_O", lockShutterOSlots, 2, 1, 2, 16, 16))),
    onlyWhen(isHorizontalPanel0, inModes(4, image("screen/gamePanel/lockShutter_U", lockShutterUSlots, 2, 1, 2, 16, 16))),
    onlyWhen(isHorizontalPanel0, inModes(8, image("screen/gamePanel/lockShutter_TA", lockShutterTASlots, 2, 1, 2, 16, 16))),
    onlyWhen(isHorizontalPanel0, inModes(1, image("screen/gamePanel/lockInfoPanelAC_S", lockInfoPanelACSSlots))),
    onlyWhen(isHorizontalPanel0, inModes(2, image("screen/gamePanel/lockInfoPanelAC_O", lockInfoPanelACOSlots))),
    onlyWhen(isHorizontalPanel0, inModes(4, image("screen/gamePanel/lockInfoPanelAC_U", lockInfoPanelACUSlots))),
    onlyWhen(isHorizontalPanel0, inModes(8, image("screen/gamePanel/lockInfoPanelAC_TA", lockInfoPanelACTASlots))),
    onlyWhen(isHorizontalPanel0, keptByPanelRelease(image("screen/gamePanel/doujinVer/breakModeAnnounce", breakModeAnnounceSlots, 3, 3, 1, 24, 158))),
    onlyWhen(isHorizontalPanel0, keptByPanelRelease(image("screen/gamePanel/doujinVer/doubleBreakModeAnnounce", doubleBreakModeAnnounceSlots, 3, 3, 1, 24, 260))),
    onlyWhen(isHorizontalPanel1, languageImage("consumer/panelInfo_ENG", "screen/gamePanel/panelInfo", panelInfoSlots, 4, 1, 4, 192, 96)),
    onlyWhen(isHorizontalPanel1, inModes(1, image("screen/gamePanel/mainPanel_S", mainPanelSlots, 6, 6, 1, 128, 768))),
    onlyWhen(isHorizontalPanel1, inModes(2, image("screen/gamePanel/mainPanel_O", mainPanelSlots, 6, 6, 1, 128, 768))),
    onlyWhen(isHorizontalPanel1, inModes(4, image("screen/gamePanel/mainPanel_U", mainPanelSlots, 6, 6, 1, 128, 768))),
    onlyWhen(isHorizontalPanel1, inModes(8, image("screen/gamePanel/mainPanel_TA", mainPanelSlots, 6, 6, 1, 128, 768))),
    onlyWhen(isHorizontalPanel1, inModes(1, image("screen/gamePanel/panelLight_S", panelLightSlots, 2, 2, 1, 256, 768))),
    onlyWhen(isHorizontalPanel1, inModes(2, image("screen/gamePanel/panelLight_O", panelLightSlots, 2, 2, 1, 256, 768))),
    onlyWhen(isHorizontalPanel1, inModes(4, image("screen/gamePanel/panelLight_U", panelLightSlots, 2, 2, 1, 256, 768))),
    onlyWhen(isHorizontalPanel1, inModes(8, image("screen/gamePanel/panelLight_TA", panelLightSlots, 2, 2, 1, 256, 768))),
    onlyWhen(isHorizontalPanel1, inModes(1, image("screen/gamePanel/panel_lockMask_S", panelLockMaskSlots))),
    onlyWhen(isHorizontalPanel1, inModes(2, image("screen/gamePanel/panel_lockMask_O", panelLockMaskSlots))),
    onlyWhen(isHorizontalPanel1, inModes(4, image("screen/gamePanel/panel_lockMask_U", panelLockMaskSlots))),
    onlyWhen(isHorizontalPanel1, inModes(8, image("screen/gamePanel/panel_lockMask_TA", panelLockMaskSlots))),
    onlyWhen(isHorizontalPanel1, inModes(1, image("screen/gamePanel/lockShutter_S", lockShutterSSlots, 2, 1, 2, 16, 16))),
    onlyWhen(isHorizontalPanel1, inModes(2, image("screen/gamePanel/lockShutter_O", lockShutterOSlots, 2, 1, 2, 16, 16))),
    onlyWhen(isHorizontalPanel1, inModes(4, image("screen/gamePanel/lockShutter_U", lockShutterUSlots, 2, 1, 2, 16, 16))),
    onlyWhen(isHorizontalPanel1, inModes(8, image("screen/gamePanel/lockShutter_TA", lockShutterTASlots, 2, 1, 2, 16, 16))),
    onlyWhen(isHorizontalPanel1, image("screen/gamePanel/mainShutter_HD", mainShutterHDSlots, 2, 2, 1, 256, 144)),
    onlyWhen(isHorizontalPanel1, inModes(1, image("screen/gamePanel/lockInfoPanelAC_S", lockInfoPanelACSSlots))),
    onlyWhen(isHorizontalPanel1, inModes(2, image("screen/gamePanel/lockInfoPanelAC_O", lockInfoPanelACOSlots))),
    onlyWhen(isHorizontalPanel1, inModes(4, image("screen/gamePanel/lockInfoPanelAC_U", lockInfoPanelACUSlots))),
    onlyWhen(isHorizontalPanel1, inModes(8, image("screen/gamePanel/lockInfoPanelAC_TA", lockInfoPanelACTASlots))),
    onlyWhen(isHorizontalPanel1, inModes(1, image("screen/gamePanel/outCover_S", outCoverSSlots))),
    onlyWhen(isHorizontalPanel1, inModes(2, image("screen/gamePanel/outCover_O", outCoverOSlots))),
    onlyWhen(isHorizontalPanel1, inModes(4, image("screen/gamePanel/outCover_U", outCoverUSlots))),
    onlyWhen(isHorizontalPanel1, inModes(8, image("screen/gamePanel/outCover_TA", outCoverTASlots))),
    image("screen/gamePanel/lockFontLight", lockFontLightSlots, 2, 1, 2, 64, 32),
    inModes(8, image("screen/gamePanel/breakCount", breakRateSlots, 8, 1, 8, 240, 32)),
    inModes(8, image("font/bonus", bonusSlots, 10, 1, 10, 320, 96)),
    inModes(8, image("font/hitOver", hitOverSlots, 10, 1, 10, 512, 96)),
    inModes(8, image("font/timeAttackStartCountDown", timeAttackStartCountDownSlots, 3, 3, 1, 128, 128)),
    inModes(8, image("font/timeAttackStartGo", timeAttackStartGoSlots, 1, 1, 1, 512, 128)),
    inModes(8, image("font/restartable", restartableSlots)),
    inModes(7, image("screen/gamePanel/breakRate", breakRateSlots, 8, 1, 8, 240, 32)),
    inModes(1, image("font/boostCountBonus", boostCountBonusSlots)),
    inModes(1, image("font/0123456789_boostCountBonus", boostCountBonusDigitSlots, 12, 12, 1, 32, 64)),
    inModes(1, image("font/pts_boostCountBonus", ptsBoostCountBonusSlots)),
    inModes(1, image("screen/gamePanel/breakGaugeFrame_simple", breakGaugeFrameSimpleSlots)),
    inModes(14, image("screen/gamePanel/breakGaugeFrame", breakGaugeFrameSlots)),
    inModes(1, image("screen/gamePanel/lockShutter_S", lockShutterSSecondSlots, 2, 1, 2, 16, 16)),
    inModes(2, image("screen/gamePanel/lockShutter_O", lockShutterOSecondSlots, 2, 1, 2, 16, 16)),
    inModes(4, image("screen/gamePanel/lockShutter_U", lockShutterUSecondSlots, 2, 1, 2, 16, 16)),
    inModes(8, image("screen/gamePanel/lockShutter_TA", lockShutterTASecondSlots, 2, 1, 2, 16, 16)),
    inModes(8, image("screen/gamePanel/itemInfo_TA", itemInfoSlots)),
    inModes(7, image("screen/gamePanel/itemInfo_world", itemInfoSlots)),
};
}  // namespace
// The list stays the same for all layouts and modes; its rows carry the conditions. A change of
// mode or orientation therefore calls for running it again, since the shared slots keep the
// pictures chosen at the last run.
const AssetList gamePanelImagesList = {"loadGamePanelImages", gamePanelImagesListRows, int(std::size(gamePanelImagesListRows))};
