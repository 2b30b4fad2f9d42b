// Stage, boss and ending lists: what each stage and boss group loads, in load order.
#include "assets/music.hpp"
#include "assets/asset_groups.hpp"
#include "assets/asset_lists.hpp"
#include "assets/image_slots.hpp"


// Describes, as ordered tables, what to load for the five stages, their bosses, the final boss and
// the time attack course. A load function passes its AssetList to runAssetList, and the list
// supplies the rows: images that fill slot arrays, nested lists, music calls, colour key switches
// and rows that depend on a mode or a condition. The groups are small so that a stage can load its
// parts at different moments. Many groups name the same arrays, because an enemy that returns in
// another stage uses the same slots, so the sheet numbers must agree wherever a picture is
// repeated. Row order matters around the colour key switches.
int zakoFly01Slots[32]; int zakoFly01ShadowSlots[17]; int tank01BaseSlots[160]; int tank01CannonSlots[32];
// tank02 has 96 base cells, 32 by 3, where tank01 has 160, 32 by 5. Code that steps through whole
// sets of 32 has to stop after three sets here and after five there.
int tank01ShadowSlots[32]; int tank02BaseSlots[96]; int tank02CannonSlots[32]; int tank02ShadowSlots[32];
// The left and right cannon arrays are kept in pairs of equal length, so one frame index serves
// both sides: 0 to 19 while opening and 0 to 3 afterwards.
int missileSlots[2]; int middleEnemy05AppearSlots[7]; int cannonLOpenSlots[20]; int cannonROpenSlots[20];
int cannonLMainSlots[4]; int cannonRMainSlots[4]; int middleEnemy05ShadowSlots[7]; int middleEnemy06BaseSlots[6];
int middleEnemy06CannonSlots[32]; int middleEnemy06ShadowSlots[1]; int middleEnemy07BaseSlots[1]; int middleEnemy07PartsSlots[4];
int middleEnemy07ShadowSlots[1]; int spiderTank01VBaseSlots[192]; int spiderTank01VCannonSlots[32]; int zakoFly02RollSlots[6];
// animationSlots belongs to middleEnemy02 although its name does not say so. The lists for stage
// 1, the second part of stage 5 and time attack all fill it.
int zakoFly02ShadowSlots[6]; int animationSlots[16]; int middleEnemy02RollSlots[10]; int middleEnemy02ShadowSlots[16];
int middleEnemy02RollShadowSlots[10]; int middleEnemy02CannonSlots[32]; int middleEnemy01Slots[32]; int middleEnemy01ShadowSlots[32];
// The base arrays on this line and the next are the hull pictures of bigTank01, one array per
// angle rather than one array for all angles.
int middleEnemy01RollSlots[20]; int middleEnemy01RollShadowSlots[20]; int base45degreeSlots[5]; int base90degreeSlots[5];
// base315degreeSlots holds a single picture while the other three angles hold five. A frame number
// from 0 to 4 must not be used on it unchanged.
int base225degreeSlots[5]; int base315degreeSlots[1]; int cannonMainSlots[16]; int cannonSubSlots[32];
int bigTank01ShadowSlots[8]; int bgBuilding11Slots[32]; int bgBuilding12Slots[32]; int streetlampSlots[2];
// These are the stage 1 submarine pictures from the direct folder. The time attack submarine has
// separate top, base and shadow arrays further down.
int submarineSlots[2]; int submarine3DSlots[1]; int submarineCatapaltSlots[1]; int submarineOpenSlots[8];
int cloud01Slots[1]; int cloud02Slots[1]; int cloud03Slots[1]; int cloud04Slots[1];
// waterBlast02Slots is shared by stage 1, the sea part of stage 2 and the time attack road, all
// with the same 16 by 4 grid.
int waterLine01Slots[3]; int waterBlast02Slots[64]; int breakMarkSt01LSlots[1]; int bgSeaChip01Slots[50];
// The 01 and 03 sea chips have an array each, as do the two flear pictures, so drawing code must
// pick the array that fits the mode that was loaded.
int bgSeaChip03Slots[50]; int bgSea01FlearSlots[1]; int bgSea02FlearSlots[1]; int mapCannon01CannonSlots[32];
int mapCannon01AppearSlots[32]; int coverSlots[9]; int bgBuilding2Slots[32]; int stage01BgBossSlots[100];
int tireTraceSlots[1]; int bgBuilding2BossHatchCoverSlots[6]; int bgBuilding2BossHatchShutterSlots[2]; int bgBuilding2BossCarrierSlots[1];
// mainCannonShadowSlots runs parallel to the main cannon array: 32 cells each, so the same index
// picks the cannon and its shadow.
int stage01MiddleBossBaseSlots[1]; int stage01MiddleBossBaseShadowSlots[1]; int stage01MiddleBossMainCannonSlots[32]; int mainCannonShadowSlots[32];
int middleBossSubCannonSlots[32]; int middleBossParts01Slots[1]; int parts01ShadowSlots[1]; int parts02Slots[1];
// Nine base cells share one shadow picture, so the shadow is drawn from slot 0 whatever the base
// frame is.
int parts02ShadowSlots[1]; int mapCannon02BaseSlots[9]; int mapCannon02ShadowSlots[1]; int mapCannon02CannonSlots[32];
// tankSlots is the picture of mapObject01 in stage 2 and has nothing to do with the tank01 and
// tank02 enemies above.
int mapCannon03BaseSlots[9]; int mapCannon03ShadowSlots[1]; int tankSlots[1]; int mapObject01ShadowSlots[1];
int middleEnemy03BaseSlots[1]; int middleEnemy03ShadowSlots[1]; int middleEnemy03CannonSlots[32]; int laserCannon01Slots[32];
int aniPartSlots[8]; int floorHalfSlots[54]; int stage023DBuilding01Slots[32]; int breakMarkSt02L2Slots[1];
int blast35Slots[16]; int zakoShip01BaseSlots[32]; int zakoShip01CannonSlots[32]; int base08Slots[1];
int base12Slots[1]; int base14Slots[1]; int stage023DBuilding02Slots[32]; int bgSeaChip02Slots[50];
// bgSea02FlearStage2Slots takes the same picture file as bgSea02FlearSlots but keeps it apart, so
// the stage 2 load does not overwrite the stage 1 slot.
int bgSea02ShadowSlots[1]; int bgSea02FlearStage2Slots[1]; int stage02MiddleBossBaseSlots[6]; int stage02MiddleBossBaseShadowSlots[3];
int stage02MiddleBossMainCannonSlots[32]; int gatringSlots[10]; int partsRVSlots[6]; int partsLVSlots[6];
int baseFlySlots[6]; int partsCannonSlots[32]; int rollRSlots[10]; int rollLSlots[10];
int rollRShadowSlots[10]; int rollLShadowSlots[10]; int baseFlyShadowSlots[1]; int train01ToTSlots[16];
// Each travel direction of train01 has 16 cells and one shadow picture, so the shadow is chosen by
// direction alone.
int train01ToBSlots[16]; int train01ToLSlots[16]; int train01ToRSlots[16]; int toTShadowSlots[1];
int toBShadowSlots[1]; int toLShadowSlots[1]; int toRShadowSlots[1]; int wheelSlots[4];
int mine01Slots[10]; int mine01ShadowSlots[1]; int train02ToTSlots[4]; int train02ToBSlots[4];
int train02ToLSlots[4]; int train02ToRSlots[4]; int breakMarkTrain02Slots[1]; int breakMarkTrain02RSlots[1];
int fenceXSlots[1]; int fenceYSlots[1]; int stage023DTonnelL101Slots[1]; int stage023DTonnelL102Slots[1];
int stage023DTonnelL103Slots[1]; int stage023DTonnelL104Slots[1]; int stage023DTonnelL105Slots[1]; int stage023DTonnelL201Slots[1];
int stage023DBuilding03Slots[32]; int stage023DBuilding04modSlots[2]; int stage023DBuilding04Slots[16]; int sunLightSlots[1];
// These bare names, from bossMainSlots to brokenArmSlots, belong to the stage 2 boss. They are
// visible to the whole program, so another file cannot define the same names for another boss.
int lastbgSlots[8]; int bossLoopBgSlots[4]; int gradationScreen01Slots[1]; int darkSmorkSlots[128];
// The arm arrays differ in length because they hold three, four or one set of 32 cells: 96 for the
// joint, 128 for the open arm, 32 for the tip.
int bossMainSlots[3]; int jointSlots[96]; int armOpenSlots[128]; int tipSlots[32];
int rootSlots[96]; int brokenArmSlots[128]; int searchLightLineSlots[1]; int searchLightSlots[1];
int blast41Slots[16]; int zakoFly03BaseSlots[32]; int zakoFly03CannonSlots[32]; int utubokazuraSlots[6];
int spiderTank01BaseSlots[192]; int spiderTank01CannonSlots[32]; int spiderTank02BaseSlots[192]; int spiderTank02CannonSlots[32];
int middleEnemy04BaseSlots[8]; int middleEnemy04HeadSlots[32]; int middleEnemy04CannonSlots[32]; int middleEnemy04ShadowSlots[1];
int bloodBlastGSlots[16]; int legRSlots[32]; int legLSlots[32]; int floor0101Slots[32];
int backZenhanSlots[104]; int stage033DScreen06Slots[1]; int baseMSlots[17]; int baseSSlots[17];
// floor0102modSlots has its own numbering from 0 and is not a continuation of floor0102Slots. Code
// that joins the two has to switch arrays, not run past the end of one.
int floor0102modSlots[2]; int floor0102Slots[16]; int stage033DSmorkSSlots[96]; int side01RSlots[256];
int stage03MiddleBossBaseSlots[8]; int stage03MiddleBossMainCannonSlots[32]; int cannonBaseSlots[9]; int zakoFly06RollSlots[8];
int zakoFly06ShadowSlots[1]; int side01LSlots[256]; int backKouhanSlots[104]; int floor0201Slots[25];
int floor02Shadow01modSlots[3]; int floor02Shadow01Slots[16]; int stage033DScreen01Slots[1]; int stage033DScreen02Slots[1];
int stage033DScreen03Slots[1]; int stage033DScreen04Slots[1]; int stage033DScreen05Slots[1]; int floor0202Slots[32];
// The worm pictures all have 17 cells, so a single index from 0 to 16 fits every part of its body
// and the shadows.
int floor02Shadow02Slots[25]; int warm01HeadSlots[17]; int headShadowSlots[17]; int warm01PartsSlots[17];
int partsShadowSlots[17]; int partsBornSlots[17]; int tailSlots[17]; int bossLoopBG01Slots[10];
int bossLoopBG0201Slots[12]; int bossLoopBG0202Slots[12]; int bossLoopBG0203Slots[13]; int stage033DScreenBossSlots[1];
int stage03BossMain01Slots[6]; int main01ShadowSlots[6]; int bossOpenSlots[8]; int stage03BossMain02Slots[6];
int center01Slots[5]; int centerCannonOpenSlots[12]; int center02Slots[5]; int leaf01Slots[32];
int leaf02Slots[32]; int zako04MainSlots[32]; int zako05MainSlots[8]; int zako05ShadowSlots[8];
// cannonMiniCannonSlots is the 48 by 48 mini cannon from the stage 4 boss folder, used in stages 4
// and 5. mapCannonMiniCannonSlots, further down, is a different and larger picture.
int middleEnemy09MainSlots[1]; int middleEnemy09ShadowSlots[1]; int cannonMiniCannonSlots[32]; int middleEnemy10RollSlots[32];
// shadowRollSlots has 17 cells against 32 in middleEnemy10RollSlots, so the roll index has to be
// brought into 0 to 16 before it picks a shadow.
int shadowRollSlots[17]; int middleEnemy10OpenSlots[9]; int scrollCloud01Slots[10]; int scrollCloud02Slots[10];
int scrollCloud03Slots[10]; int scrollCloud04Slots[10]; int cloudSmorkSlots[1]; int viewBGZenhanSlots[16];
int middleEnemy08MainSlots[3]; int coreSlots[5]; int middleEnemy11MainSlots[8]; int middleEnemy11ShadowSlots[8];
int bigSlots[3]; int shadowBigSlots[1]; int reloadCannon03Slots[8]; int viewBGMoonSlots[15];
int viewBGMoonULSlots[15]; int viewBGMountainSlots[16]; int viewBGCloudSlots[10]; int scrollGrayCloud01Slots[10];
int scrollGrayCloud02Slots[10]; int scrollGrayCloud03Slots[10]; int scrollGrayCloud04Slots[10]; int thunderSlots[1];
// rainDropSlots serves stage 4. Stage 5 loads the same file into rainDropStage5Slots, so each
// stage reads its own copy of the slots.
int rainDropSlots[2]; int viewBGCitySlots[16]; int stage04BossMain01Slots[1]; int faceSlots[1];
int wingLSlots[1]; int wingRSlots[1]; int back01Slots[16]; int back02Slots[16];
int missilePodSlots[7]; int redomeSlots[7]; int addFinLeg01Slots[7]; int addFinLeg02Slots[7];
int addFinLeg03Slots[7]; int mainCannon01Slots[32]; int reloadCannon01Slots[32]; int reloadCannon02Slots[128];
int reloadCannon04Slots[32]; int zakoFly03ShadowSlots[32]; int bigCannonSlots[32]; int bigTank02MainCannonSlots[8];
// The numbers in these names are part of the file names with the underscore removed: degree678
// comes from degree67_8 and degree1588 from degree158_8.
int degree678Slots[3]; int shadowDegree678Slots[1]; int degree1588Slots[3]; int shadowDegree1588Slots[1];
int middleEnemy12MainSlots[4]; int middleEnemy12ShadowSlots[1]; int middleEnemy14MainSlots[1]; int middleEnemy14ShadowSlots[1];
int roll13Slots[1]; int roll15Slots[1]; int roll16Slots[1]; int roll17Slots[1];
int roll19Slots[1]; int roll22Slots[1]; int shadow13Slots[1]; int shadow15Slots[1];
int shadow16Slots[1]; int shadow17Slots[1]; int shadow19Slots[1]; int shadow22Slots[1];
int rainDropStage5Slots[2]; int stage053DBuildingSlots[72]; int stage053DLightSlots[66]; int stage053DBuildingEntrance01Slots[20];
int bigShutterVSlots[3]; int screen16Slots[1]; int screen00Slots[1]; int screen01Slots[1];
int screen02Slots[1]; int screen03Slots[1]; int screen04Slots[1]; int screen05Slots[1];
int screen06Slots[1]; int breakMarkSt05S01Slots[1]; int breakMarkSt05S02Slots[1]; int breakMarkSt05LSlots[1];
int fontAlphabet03Slots[104]; int degree90Slots[1]; int shadowDegree90Slots[1]; int degree43Slots[4];
int shadowDegree43Slots[1]; int middleEnemy13MainSlots[8]; int middleEnemy13ShadowSlots[8]; int bitSlots[128];
// The screen arrays follow the numbers of the picture files. There is no screen09; the file
// between 08 and 10 in the load order is 19.
int floor01Slots[20]; int screen07Slots[1]; int screen08Slots[1]; int screen19Slots[1];
int screen10Slots[1]; int screen11Slots[1]; int screen12Slots[1]; int screen13Slots[1];
// With 32 by 32 cells, floor02Slots is the longest array in this file.
int floor02Slots[1024]; int stage053DBuildingEntrance02Slots[10]; int middleBossMainSlots[4]; int stage05MiddleBossShadowSlots[1];
// This mini cannon comes from the stage 5 map cannon folder with 128 by 160 cells. Mixing it up
// with cannonMiniCannonSlots would compile, since both have 32 slots, but would show the wrong
// picture.
int middleBossOpenSlots[7]; int mapCannonMiniCannonSlots[32]; int bgMiddleBossSlots[100]; int stage053Dobj01Slots[1];
int middleBossExitSlots[20]; int pitSlots[32]; int parashootSlots[1]; int zakoTank03BaseSlots[96];
int zakoTank03CannonSlots[32]; int finalSlots[42]; int final3DSlots[31]; int bigShutterHSlots[12];
int bigShutterHCoverSlots[1]; int screen14Slots[1]; int screen15Slots[1]; int stage05BgBossSlots[100];
int mapCannonEXOpenSlots[8]; int mapCannonEXBaseSlots[1]; int stage05BossMain01Slots[3]; int stage05BossMain02Slots[3];
int main03Slots[3]; int main0401Slots[21]; int main0402Slots[21]; int pipeSlots[1];
// The arms differ in length: 13 cells for 008 and 022, 14 for 050 and 076. A shared loop needs the
// smaller bound or a bound per arm.
int arm008Slots[13]; int arm022Slots[13]; int arm050Slots[14]; int arm076Slots[14];
int closeRollSlots[8]; int finalBossOpenSlots[10]; int openRollSlots[8]; int finalHOpenSlots[10];
int finalHOpenRollSlots[8]; int laserBRSlots[16]; int laserHeadBRSlots[4]; int sparkBlastSlots[16];
// Left and right parts of the final background have the same 25 rows but different widths, 32 and
// 8 cells, so a row starts at a different multiple in each array.
int finalBGLSlots[800]; int finalBGRSlots[200]; int kamifubukiSlots[16]; int cloud01DeepSlots[1];
int cloud02DeepSlots[1]; int cloud03DeepSlots[1]; int base0101Slots[32]; int base0102Slots[32];
int bridge01Slots[12]; int base0103Slots[16]; int base0103modSlots[4]; int roadToLSlots[18];
// The four road arrays differ in length, at 18, 20, 14 and 12 strips, so each piece needs its own
// bound.
int roadToRSlots[20]; int roadLSlots[14]; int roadRSlots[12]; int base11Slots[1];
int submarineTopSlots[1]; int submarineBaseSlots[1]; int submarineShadowSlots[1]; int middleBossTopSlots[1];
// The prefix keeps these apart from the middle boss arrays of stages 1, 2, 3 and 5, which must
// stay separate because all of these globals share one set of names.
int timeAttackMiddleBossBaseSlots[1]; int timeAttackMiddleBossShadowSlots[1]; int loopBridgeHSlots[16]; int bossBaseSlots[1];
int bossBaseShadowSlots[1]; int bossMainCannonSlots[32]; int bossSubCannonSlots[32]; int loopBridgeVSlots[18];
// baseLSlots completes the M and S arrays of the rafflesia, but a different list fills it, so
// loading those two does not load this one.
int floor0203Slots[13]; int baseLSlots[17];

namespace {
// These nine rows fill 435 slots and are nested in the enemy lists of stages 1, 2, 4 and 5 and of
// time attack, so a change here reaches all five. zakoFly01 has 32 cells but its shadow 17, so the
// two cannot be indexed with the same unchecked number.
const AssetRow basicEnemyImagesListRows[] = {
    image("enemy/stageALL/zakoFly01/zakoFly01", zakoFly01Slots, 32, 32, 1, 96, 96),
    image("enemy/stageALL/zakoFly01/shadow", zakoFly01ShadowSlots, 17, 17, 1, 96, 96),
    image("enemy/stageALL/tank01/base", tank01BaseSlots, 160, 32, 5, 64, 64),
    image("enemy/stageALL/tank01/cannon", tank01CannonSlots, 32, 32, 1, 64, 64),
    image("enemy/stageALL/tank01/shadow", tank01ShadowSlots, 32, 32, 1, 64, 64),
    image("enemy/stageALL/tank02/base", tank02BaseSlots, 96, 32, 3, 80, 80),
    image("enemy/stageALL/tank02/cannon", tank02CannonSlots, 32, 32, 1, 64, 64),
    image("enemy/stageALL/tank02/shadow", tank02ShadowSlots, 32, 32, 1, 96, 96),
    image("enemy/stageALL/mine/missile", missileSlots, 2, 2, 1, 24, 128),
};
}  // namespace
// Defined ahead of the lists that nest it. Objects in one file are initialised in the order they
// are written, so this order holds even if the rows are built at run time.
const AssetList basicEnemyImagesList = {"loadBasicEnemyImages", basicEnemyImagesListRows, int(std::size(basicEnemyImagesListRows))};
// For callers that want only the common enemies. The stage enemy lists do not call this function;
// they nest the list as their first row.
void loadBasicEnemyImages() { runAssetList(basicEnemyImagesList); }

namespace {
// Shadow cells measure 160 by 128, half of the 320 by 256 body in each direction, with seven
// frames in both sheets. The same six rows are written out again in the second stage 5 enemy list
// and the time attack middle enemy list, so a changed sheet has to be corrected in all three
// places.
const AssetRow middleEnemy05ImagesListRows[] = {
    image("enemy/stageALL/middleEnemy05/appear", middleEnemy05AppearSlots, 7, 1, 7, 320, 256),
    image("enemy/stageALL/middleEnemy05/cannonL_open", cannonLOpenSlots, 20, 1, 20, 64, 64),
    image("enemy/stageALL/middleEnemy05/cannonR_open", cannonROpenSlots, 20, 1, 20, 64, 64),
    image("enemy/stageALL/middleEnemy05/cannonL_main", cannonLMainSlots, 4, 1, 4, 64, 64),
    image("enemy/stageALL/middleEnemy05/cannonR_main", cannonRMainSlots, 4, 1, 4, 64, 64),
    image("enemy/stageALL/middleEnemy05/shadow", middleEnemy05ShadowSlots, 7, 1, 7, 160, 128),
};
}  // namespace
// Also nested whole in the rafflesia list, which is how stage 3 gets this enemy.
const AssetList middleEnemy05ImagesList = {"loadMiddleEnemy05Images", middleEnemy05ImagesListRows, int(std::size(middleEnemy05ImagesListRows))};
void loadMiddleEnemy05Images() { runAssetList(middleEnemy05ImagesList); }

namespace {
// The shadow row gives no grid because it is one whole picture for a one-slot array. These three
// rows are repeated among the enemies for the second half of stage 3.
const AssetRow middleEnemy06ImagesListRows[] = {
    image("enemy/stageALL/middleEnemy06/base", middleEnemy06BaseSlots, 6, 6, 1, 96, 96),
    image("enemy/stageALL/middleEnemy06/cannon", middleEnemy06CannonSlots, 32, 32, 1, 96, 96),
    image("enemy/stageALL/middleEnemy06/shadow", middleEnemy06ShadowSlots),
};
}  // namespace
// The label repeats the name of the load function below, so both need changing when the function
// is renamed.
const AssetList middleEnemy06ImagesList = {"loadMiddleEnemy06Images", middleEnemy06ImagesListRows, int(std::size(middleEnemy06ImagesListRows))};
void loadMiddleEnemy06Images() { runAssetList(middleEnemy06ImagesList); }

namespace {
// The stage 2 enemy list repeats these rows and adds the small aniPart sheet. Loading this group
// alone leaves aniPartSlots untouched.
const AssetRow middleEnemy07ImagesListRows[] = {
    image("enemy/stageALL/middleEnemy07/base", middleEnemy07BaseSlots),
    image("enemy/stageALL/middleEnemy07/parts", middleEnemy07PartsSlots, 4, 4, 1, 32, 64),
    image("enemy/stageALL/middleEnemy07/shadow", middleEnemy07ShadowSlots),
};
}  // namespace
// Holds three rows, and the count follows the table by itself through std::size.
const AssetList middleEnemy07ImagesList = {"loadMiddleEnemy07Images", middleEnemy07ImagesListRows, int(std::size(middleEnemy07ImagesListRows))};
void loadMiddleEnemy07Images() { runAssetList(middleEnemy07ImagesList); }

namespace {
// The base has six sets of 32 cells, 6 * 32 = 192, and the cannon one set. The 50 by 38 cannon
// cells must match the sheet exactly, since an odd size like this is easily rounded by mistake.
const AssetRow spiderTankVImagesListRows[] = {
    image("enemy/stageALL/spiderTank01V/base", spiderTank01VBaseSlots, 192, 32, 6, 128, 128),
    image("enemy/stageALL/spiderTank01V/cannon", spiderTank01VCannonSlots, 32, 32, 1, 50, 38),
};
}  // namespace
const AssetList spiderTankVImagesList = {"loadSpiderTankVImages", spiderTankVImagesListRows, int(std::size(spiderTankVImagesListRows))};
// Loads just this enemy. The first stage 3 enemy list brings the same two sheets along with its
// other enemies.
void loadSpiderTankVImages() { runAssetList(spiderTankVImagesList); }

namespace {
// The five middleEnemy02 rows stand between greenKey() and blackKey(). Keep them there, and keep
// other images out: a row moved across either switch would load under the other key. The shadows
// of middleEnemy02 and middleEnemy01 have the same frame counts as their bodies at half the cell
// size, for example 82 against 164.
const AssetRow stage1EnemyImagesListRows[] = {
    subList(basicEnemyImagesList),
    image("enemy/stageALL/zakoFly02/roll", zakoFly02RollSlots, 6, 6, 1, 96, 96),
    image("enemy/stageALL/zakoFly02/shadow", zakoFly02ShadowSlots, 6, 6, 1, 96, 96),
    greenKey(),
    image("enemy/stageALL/middleEnemy02/animation", animationSlots, 16, 1, 16, 256, 256),
    image("enemy/stageALL/middleEnemy02/roll", middleEnemy02RollSlots, 10, 1, 10, 256, 256),
    image("enemy/stageALL/middleEnemy02/shadow", middleEnemy02ShadowSlots, 16, 1, 16, 128, 128),
    image("enemy/stageALL/middleEnemy02/rollShadow", middleEnemy02RollShadowSlots, 10, 1, 10, 128, 128),
    image("enemy/stageALL/middleEnemy02/cannon", middleEnemy02CannonSlots, 32, 32, 1, 80, 80),
    blackKey(),
    image("enemy/stageALL/middleEnemy01/middleEnemy01", middleEnemy01Slots, 32, 1, 32, 164, 164),
    image("enemy/stageALL/middleEnemy01/shadow", middleEnemy01ShadowSlots, 32, 1, 32, 82, 82),
    image("enemy/stageALL/middleEnemy01/roll", middleEnemy01RollSlots, 20, 1, 20, 164, 164),
    image("enemy/stageALL/middleEnemy01/rollShadow", middleEnemy01RollShadowSlots, 20, 1, 20, 82, 82),
    image("enemy/stageALL/bigTank01/base45degree", base45degreeSlots, 5, 1, 5, 250, 250),
    image("enemy/stageALL/bigTank01/base90degree", base90degreeSlots, 5, 5, 1, 176, 180),
    image("enemy/stageALL/bigTank01/base225degree", base225degreeSlots, 5, 1, 5, 250, 250),
    image("enemy/stageALL/bigTank01/base315degree", base315degreeSlots, 1, 1, 1, 250, 250),
    image("enemy/stageALL/bigTank01/cannon_main", cannonMainSlots, 16, 16, 1, 112, 96),
    image("enemy/stageALL/bigTank01/cannon_sub", cannonSubSlots, 32, 32, 1, 80, 64),
    image("enemy/stageALL/bigTank01/shadow", bigTank01ShadowSlots, 8, 8, 1, 250, 250),
};
}  // namespace
// Counts 21 rows, with the nested basic list taken as one row and the two key switches as one
// each.
const AssetList stage1EnemyImagesList = {"loadStage1EnemyImages", stage1EnemyImagesListRows, int(std::size(stage1EnemyImagesListRows))};
// Fills the basic enemy slots too, so no separate call to loadBasicEnemyImages is needed before
// it.
void loadStage1EnemyImages() { runAssetList(stage1EnemyImagesList); }

namespace {
// Music comes first, then the pictures. The last four rows depend on the mode: the 01 sea chip and
// flear load for value 11, the 03 chip and the 02 flear for value 4. The two values have no bit in
// common. Each pair goes together, so a change to the modes of a chip row must be made on its
// flear row as well.
const AssetRow stage1BackgroundImagesListRows[] = {
    call(loadStage1Music),
    image("bg/stage01/bg_building1_1", bgBuilding11Slots, 32, 1, 32, 512, 64),
    image("bg/stage01/bg_building1_2", bgBuilding12Slots, 32, 1, 32, 512, 64),
    image("bg/stage01/streetlamp", streetlampSlots, 2, 2, 1, 32, 96),
    image("direct/submarine", submarineSlots, 2, 2, 1, 512, 512),
    image("direct/submarine_3D", submarine3DSlots),
    image("direct/submarine_catapalt", submarineCatapaltSlots),
    image("direct/submarine_open", submarineOpenSlots, 8, 8, 1, 256, 512),
    image("bg/stage04/cloud01", cloud01Slots),
    image("bg/stage04/cloud02", cloud02Slots),
    image("bg/stage04/cloud03", cloud03Slots),
    image("bg/stage04/cloud04", cloud04Slots),
    image("bg/stage01/waterLine01", waterLine01Slots, 3, 1, 3, 282, 174),
    image("blast/waterBlast02", waterBlast02Slots, 64, 16, 4, 120, 96),
    image("blast/breakMark/breakMark_st01_L", breakMarkSt01LSlots),
    inModes(11, image("bg/stage01/bg_seaChip01", bgSeaChip01Slots, 50, 1, 50, 512, 16)),
    inModes(4, image("bg/stage01/bg_seaChip03", bgSeaChip03Slots, 50, 1, 50, 512, 16)),
    inModes(11, image("bg/stage01/bg_sea01Flear", bgSea01FlearSlots)),
    inModes(4, image("bg/stage01/bg_sea02Flear", bgSea02FlearSlots)),
};
}  // namespace
// Of its 19 rows, 14 are unconditional images, one is the music call and four depend on the mode.
const AssetList stage1BackgroundImagesList = {"loadStage1BackgroundImages", stage1BackgroundImagesListRows, int(std::size(stage1BackgroundImagesListRows))};
// Also starts the music loading for stage 1, so calling it only for the pictures has that further
// effect.
void loadStage1BackgroundImages() { runAssetList(stage1BackgroundImagesList); }

namespace {
// cannon and appear have equal grids of 32 cells at 96 by 128, so a cannon can go from its
// appearing picture to its normal one with the same index. The cover has nine frames of its own.
const AssetRow stage1MapCannonImagesListRows[] = {
    image("enemy/stageALL/mapCannon01/cannon", mapCannon01CannonSlots, 32, 32, 1, 96, 128),
    image("enemy/stageALL/mapCannon01/appear", mapCannon01AppearSlots, 32, 32, 1, 96, 128),
    image("enemy/stage01/mapCannonCover/cover", coverSlots, 9, 9, 1, 80, 96),
};
}  // namespace
// Kept apart from the stage 1 enemy list, which names no mapCannon01 sheet, so both must run
// before these cannons can be drawn with the other enemies.
const AssetList stage1MapCannonImagesList = {"loadStage1MapCannonImages", stage1MapCannonImagesListRows, int(std::size(stage1MapCannonImagesListRows))};
void loadStage1MapCannonImages() { runAssetList(stage1MapCannonImagesList); }

namespace {
// Two layouts are in use: building sheets are stacks of 512 by 64 strips, 32 of them making 2048
// in height, while bg_boss is a 10 by 10 grid of 58 by 48 cells, 580 by 480 in all. The code that
// places them must know which is which.
const AssetRow stage1BossAreaImagesListRows[] = {
    image("bg/stage01/bg_building2", bgBuilding2Slots, 32, 1, 32, 512, 64),
    image("bg/stage01/bg_boss", stage01BgBossSlots, 100, 10, 10, 58, 48),
    image("direct/tireTrace", tireTraceSlots),
    image("bg/stage01/bg_building2_bossHatchCover", bgBuilding2BossHatchCoverSlots, 6, 1, 6, 512, 64),
    image("bg/stage01/bg_building2_bossHatchShutter", bgBuilding2BossHatchShutterSlots, 2, 2, 1, 128, 128),
    image("bg/stage01/bg_building2_bossCarrier", bgBuilding2BossCarrierSlots),
};
}  // namespace
const AssetList stage1BossAreaImagesList = {"loadStage1BossAreaImages", stage1BossAreaImagesListRows, int(std::size(stage1BossAreaImagesListRows))};
// Loads only the scenery of the boss area; the boss pictures come from loadStage1BossImages.
void loadStage1BossAreaImages() { runAssetList(stage1BossAreaImagesList); }

namespace {
// Unlike in the enemy list, the key switches enclose the whole table. greenKey() has to stay
// first, and blackKey() last so that the next group starts with the black key. The main cannon and
// its shadow share 32 cells but differ in width, 256 against 172, so each needs its own centre.
const AssetRow stage1BossImagesListRows[] = {
    greenKey(),
    image("enemy/stage01/middleBoss/base", stage01MiddleBossBaseSlots),
    image("enemy/stage01/middleBoss/base_shadow", stage01MiddleBossBaseShadowSlots),
    image("enemy/stage01/middleBoss/mainCannon", stage01MiddleBossMainCannonSlots, 32, 32, 1, 256, 128),
    image("enemy/stage01/middleBoss/mainCannonShadow", mainCannonShadowSlots, 32, 32, 1, 172, 128),
    image("enemy/stage01/middleBoss/subCannon", middleBossSubCannonSlots, 32, 32, 1, 88, 64),
    image("enemy/stage01/middleBoss/parts01", middleBossParts01Slots),
    image("enemy/stage01/middleBoss/parts01_shadow", parts01ShadowSlots),
    image("enemy/stage01/middleBoss/parts02", parts02Slots),
    image("enemy/stage01/middleBoss/parts02_shadow", parts02ShadowSlots),
    blackKey(),
};
}  // namespace
// The paths say middleBoss while the list says boss; both mean the same pictures here.
const AssetList stage1BossImagesList = {"loadStage1BossImages", stage1BossImagesListRows, int(std::size(stage1BossImagesListRows))};
// Fills 102 slots in total, of which 96 belong to the three sets of 32 cannon and cannon shadow
// cells.
void loadStage1BossImages() { runAssetList(stage1BossImagesList); }

namespace {
// Builds on the basic list, then repeats the seven bigTank01 rows of stage 1 with the same arrays
// and numbers. mapCannon02 and mapCannon03 each pair nine base frames with one shadow, but only
// mapCannon02 has a turning cannon sheet. aniPart is the one sheet here with two rows of cells, 4
// by 2 for 8 slots.
const AssetRow stage2EnemyImagesListRows[] = {
    subList(basicEnemyImagesList),
    image("enemy/stageALL/zakoFly02/roll", zakoFly02RollSlots, 6, 6, 1, 96, 96),
    image("enemy/stageALL/zakoFly02/shadow", zakoFly02ShadowSlots, 6, 6, 1, 96, 96),
    image("enemy/stageALL/mapCannon02/base", mapCannon02BaseSlots, 9, 9, 1, 80, 80),
    image("enemy/stageALL/mapCannon02/shadow", mapCannon02ShadowSlots, 1, 1, 1, 80, 80),
    image("enemy/stageALL/mapCannon02/cannon", mapCannon02CannonSlots, 32, 32, 1, 80, 80),
    image("enemy/stageALL/mapCannon03/base", mapCannon03BaseSlots, 9, 9, 1, 56, 80),
    image("enemy/stageALL/mapCannon03/shadow", mapCannon03ShadowSlots, 1, 1, 1, 128, 96),
    image("enemy/stage02/mapObject01/tank", tankSlots, 1, 1, 1, 64, 112),
    image("enemy/stage02/mapObject01/shadow", mapObject01ShadowSlots, 1, 1, 1, 160, 120),
    image("enemy/stageALL/middleEnemy03/base", middleEnemy03BaseSlots, 1, 1, 1, 160, 160),
    image("enemy/stageALL/middleEnemy03/shadow", middleEnemy03ShadowSlots, 1, 1, 1, 160, 160),
    image("enemy/stageALL/middleEnemy03/cannon", middleEnemy03CannonSlots, 32, 32, 1, 48, 60),
    image("enemy/stageALL/laserCannon/laserCannon01", laserCannon01Slots, 32, 32, 1, 96, 96),
    image("enemy/stageALL/bigTank01/base45degree", base45degreeSlots, 5, 1, 5, 250, 250),
    image("enemy/stageALL/bigTank01/base90degree", base90degreeSlots, 5, 5, 1, 176, 180),
    image("enemy/stageALL/bigTank01/base225degree", base225degreeSlots, 5, 1, 5, 250, 250),
    image("enemy/stageALL/bigTank01/base315degree", base315degreeSlots, 1, 1, 1, 250, 250),
    image("enemy/stageALL/bigTank01/cannon_main", cannonMainSlots, 16, 16, 1, 112, 96),
    image("enemy/stageALL/bigTank01/cannon_sub", cannonSubSlots, 32, 32, 1, 80, 64),
    image("enemy/stageALL/bigTank01/shadow", bigTank01ShadowSlots, 8, 8, 1, 250, 250),
    image("enemy/stageALL/middleEnemy07/base", middleEnemy07BaseSlots),
    image("enemy/stageALL/middleEnemy07/parts", middleEnemy07PartsSlots, 4, 4, 1, 32, 64),
    image("enemy/stageALL/middleEnemy07/shadow", middleEnemy07ShadowSlots),
    image("enemy/stageALL/middleEnemy07/aniPart", aniPartSlots, 8, 4, 2, 16, 16),
};
}  // namespace
// Has 25 rows, and the nested list among them expands to nine more images.
const AssetList stage2EnemyImagesList = {"loadStage2EnemyImages", stage2EnemyImagesListRows, int(std::size(stage2EnemyImagesListRows))};
// Ships and trains are not included; they have lists of their own, so this can run before those
// parts of the stage are needed.
void loadStage2EnemyImages() { runAssetList(stage2EnemyImagesList); }

namespace {
// The floor sheet has 54 strips of 64, a height of 3456, and the building sheet 32 strips, a
// height of 2048. The two scroll lengths therefore differ, and a shared strip counter would run
// off the end of the building array.
const AssetRow stage2BackgroundImagesListRows[] = {
    call(loadStage2Music),
    image("bg/stage02/floor_half", floorHalfSlots, 54, 1, 54, 512, 64),
    image("bg/stage02/3D_building_01", stage023DBuilding01Slots, 32, 1, 32, 512, 64),
    image("blast/breakMark/breakMark_st02_L2", breakMarkSt02L2Slots),
    image("blast/blast35", blast35Slots, 16, 16, 1, 256, 256),
};
}  // namespace
const AssetList stage2BackgroundImagesList = {"loadStage2BackgroundImages", stage2BackgroundImagesListRows, int(std::size(stage2BackgroundImagesListRows))};
// Later scenery of the stage is loaded by the sea, tunnel, building and last background groups,
// not by this call.
void loadStage2BackgroundImages() { runAssetList(stage2BackgroundImagesList); }

namespace {
// The three zakoShip02 hulls are whole pictures in separate arrays, so a ship picks an array and
// not a cell. The time attack ship list has 11 in place of 14, so base14Slots is filled only from
// here.
const AssetRow shipEnemyImagesListRows[] = {
    image("enemy/stageALL/zakoShip01/base", zakoShip01BaseSlots, 32, 32, 1, 112, 112),
    image("enemy/stageALL/zakoShip01/cannon", zakoShip01CannonSlots, 32, 32, 1, 60, 60),
    image("enemy/stageALL/zakoShip02/base08", base08Slots),
    image("enemy/stageALL/zakoShip02/base12", base12Slots),
    image("enemy/stageALL/zakoShip02/base14", base14Slots),
};
}  // namespace
const AssetList shipEnemyImagesList = {"loadShipEnemyImages", shipEnemyImagesListRows, int(std::size(shipEnemyImagesListRows))};
// Brings the ships without the water they sail on, which is in the sea list that follows.
void loadShipEnemyImages() { runAssetList(shipEnemyImagesList); }

namespace {
// The chip sheet has 50 strips of 16, which gives 800 in height. The flear row reads a file from
// the stage 1 folder but fills the slot made for stage 2.
const AssetRow stage2SeaImagesListRows[] = {
    image("bg/stage02/3D_building_02", stage023DBuilding02Slots, 32, 1, 32, 512, 64),
    image("bg/stage01/bg_seaChip02", bgSeaChip02Slots, 50, 1, 50, 512, 16),
    image("bg/stage01/bg_sea02Shadow", bgSea02ShadowSlots),
    image("bg/stage01/bg_sea02Flear", bgSea02FlearStage2Slots),
    image("blast/waterBlast02", waterBlast02Slots, 64, 16, 4, 120, 96),
};
}  // namespace
const AssetList stage2SeaImagesList = {"loadStage2SeaImages", stage2SeaImagesListRows, int(std::size(stage2SeaImagesListRows))};
// Refills waterBlast02Slots with the sheet that stage 1 uses, so the splash works even if stage 1
// was not played first.
void loadStage2SeaImages() { runAssetList(stage2SeaImagesList); }

namespace {
// Six base frames go with three shadow frames, so a base index has to be mapped to 0 to 2 for the
// shadow. The right and left parts use equal grids, six cells of 100 by 112, and can share a frame
// number.
const AssetRow stage2MidBossImagesListRows[] = {
    image("enemy/stage02/middleBoss/base", stage02MiddleBossBaseSlots, 6, 6, 1, 256, 296),
    image("enemy/stage02/middleBoss/base_shadow", stage02MiddleBossBaseShadowSlots, 3, 3, 1, 352, 296),
    image("enemy/stage02/middleBoss/mainCannon", stage02MiddleBossMainCannonSlots, 32, 32, 1, 112, 112),
    image("enemy/stage02/middleBoss/parts/gatring", gatringSlots, 10, 10, 1, 104, 104),
    image("enemy/stage02/middleBoss/parts/parts_R_V", partsRVSlots, 6, 6, 1, 100, 112),
    image("enemy/stage02/middleBoss/parts/parts_L_V", partsLVSlots, 6, 6, 1, 100, 112),
};
}  // namespace
// Holds only the complete boss; the flying parts are in the next list, so the two can be loaded at
// different times.
const AssetList stage2MidBossImagesList = {"loadStage2MidBossImages", stage2MidBossImagesListRows, int(std::size(stage2MidBossImagesListRows))};
void loadStage2MidBossImages() { runAssetList(stage2MidBossImagesList); }

namespace {
// Both roll directions and their shadows have ten cells of 144 by 120, so one index drives all
// four arrays. base_Fly has six frames and a single shadow. The music call is the last row, so it
// runs after the images of this list have been requested.
const AssetRow stage2MidBossPartImagesListRows[] = {
    image("enemy/stage02/middleBoss/parts/base_Fly", baseFlySlots, 6, 6, 1, 112, 104),
    image("enemy/stage02/middleBoss/parts/cannon", partsCannonSlots, 32, 32, 1, 112, 88),
    image("enemy/stage02/middleBoss/parts/roll_R", rollRSlots, 10, 10, 1, 144, 120),
    image("enemy/stage02/middleBoss/parts/roll_L", rollLSlots, 10, 10, 1, 144, 120),
    image("enemy/stage02/middleBoss/parts/roll_R_shadow", rollRShadowSlots, 10, 10, 1, 144, 120),
    image("enemy/stage02/middleBoss/parts/roll_L_shadow", rollLShadowSlots, 10, 10, 1, 144, 120),
    image("enemy/stage02/middleBoss/parts/base_Fly_shadow", baseFlyShadowSlots, 1, 1, 1, 128, 128),
    call(loadMusicTrack5),
};
}  // namespace
const AssetList stage2MidBossPartImagesList = {"loadStage2MidBossPartImages", stage2MidBossPartImagesListRows, int(std::size(stage2MidBossPartImagesListRows))};
// Also prepares the next piece of music, which matters to a caller that wants only the pictures.
void loadStage2MidBossPartImages() { runAssetList(stage2MidBossPartImagesList); }

namespace {
// Cells are 176 square for the vertical directions of train01 and 192 square for the horizontal
// ones; train02 uses 120 by 152 and 152 by 128. Code that turns a train has to change the offsets
// along with the array. Mines are loaded here too and appear again in the stage 4 boss and time
// attack train lists.
const AssetRow trainEnemyImagesListRows[] = {
    image("enemy/stageALL/train01/toT", train01ToTSlots, 16, 16, 1, 176, 176),
    image("enemy/stageALL/train01/toB", train01ToBSlots, 16, 16, 1, 176, 176),
    image("enemy/stageALL/train01/toL", train01ToLSlots, 16, 16, 1, 192, 192),
    image("enemy/stageALL/train01/toR", train01ToRSlots, 16, 16, 1, 192, 192),
    image("enemy/stageALL/train01/toT_shadow", toTShadowSlots, 1, 1, 1, 176, 176),
    image("enemy/stageALL/train01/toB_shadow", toBShadowSlots, 1, 1, 1, 176, 176),
    image("enemy/stageALL/train01/toL_shadow", toLShadowSlots, 1, 1, 1, 192, 192),
    image("enemy/stageALL/train01/toR_shadow", toRShadowSlots, 1, 1, 1, 192, 192),
    image("enemy/stageALL/train01/wheel", wheelSlots, 4, 4, 1, 32, 32),
    image("enemy/stageALL/mine/mine01", mine01Slots, 10, 10, 1, 40, 40),
    image("enemy/stageALL/mine/mine01_shadow", mine01ShadowSlots),
    image("enemy/stageALL/train02/toT", train02ToTSlots, 4, 4, 1, 120, 152),
    image("enemy/stageALL/train02/toB", train02ToBSlots, 4, 4, 1, 120, 152),
    image("enemy/stageALL/train02/toL", train02ToLSlots, 4, 4, 1, 152, 128),
    image("enemy/stageALL/train02/toR", train02ToRSlots, 4, 4, 1, 152, 128),
    image("blast/breakMark/breakMark_train02", breakMarkTrain02Slots, 1, 1, 1, 56, 40),
    image("blast/breakMark/breakMark_train02_r", breakMarkTrain02RSlots, 1, 1, 1, 56, 40),
};
}  // namespace
const AssetList trainEnemyImagesList = {"loadTrainEnemyImages", trainEnemyImagesListRows, int(std::size(trainEnemyImagesListRows))};
// Covers all four directions of both trains, while the time attack train lists load just the
// directions they name.
void loadTrainEnemyImages() { runAssetList(trainEnemyImagesList); }

namespace {
// Eight whole pictures, each with a slot of its own. The five L1 pieces are separate arrays, so
// choosing a piece by number needs a switch or a table of arrays, not an index.
const AssetRow stage2TunnelImagesListRows[] = {
    image("bg/stage02/fenceX", fenceXSlots),
    image("bg/stage02/fenceY", fenceYSlots),
    image("bg/stage02/3D_tonnel_L1_01", stage023DTonnelL101Slots),
    image("bg/stage02/3D_tonnel_L1_02", stage023DTonnelL102Slots),
    image("bg/stage02/3D_tonnel_L1_03", stage023DTonnelL103Slots),
    image("bg/stage02/3D_tonnel_L1_04", stage023DTonnelL104Slots),
    image("bg/stage02/3D_tonnel_L1_05", stage023DTonnelL105Slots),
    image("bg/stage02/3D_tonnel_L2_01", stage023DTonnelL201Slots),
};
}  // namespace
const AssetList stage2TunnelImagesList = {"loadStage2TunnelImages", stage2TunnelImagesListRows, int(std::size(stage2TunnelImagesListRows))};
// Loads no music and no enemies, so it can run while the stage is already going without changing
// either.
void loadStage2TunnelImages() { runAssetList(stage2TunnelImagesList); }

namespace {
// A single sheet with its own group, which lets it load apart from the other stage 2 buildings. It
// keeps the strip layout of buildings 01 and 02: 32 strips of 512 by 64.
const AssetRow stage2Building3ImageListRows[] = {
    image("bg/stage02/3D_building_03", stage023DBuilding03Slots, 32, 1, 32, 512, 64),
};
}  // namespace
const AssetList stage2Building3ImageList = {"loadStage2Building3Image", stage2Building3ImageListRows, int(std::size(stage2Building3ImageListRows))};
// Fills only stage023DBuilding03Slots and leaves the arrays of the earlier buildings as they are.
void loadStage2Building3Image() { runAssetList(stage2Building3ImageList); }

namespace {
// The 04mod sheet has two strips and the 04 sheet 16, together 18 strips or 1152 in height, but in
// two arrays. bossLoopBg has four strips, 256 in height. darkSmork is a grid of 16 by 8 small
// cells, not strips, so its 128 slots are animation or particle cells.
const AssetRow stage2LastBackgroundImagesListRows[] = {
    image("bg/stage02/3D_building_04mod", stage023DBuilding04modSlots, 2, 1, 2, 512, 64),
    image("bg/stage02/3D_building_04", stage023DBuilding04Slots, 16, 1, 16, 512, 64),
    image("bg/stage02/sunLight", sunLightSlots),
    image("bg/stage02/lastbg", lastbgSlots, 8, 1, 8, 512, 64),
    image("bg/stage02/bossLoopBg", bossLoopBgSlots, 4, 1, 4, 512, 64),
    image("bg/stage02/gradationScreen01", gradationScreen01Slots),
    image("bg/stage02/darkSmork", darkSmorkSlots, 128, 16, 8, 32, 32),
};
}  // namespace
// Seven rows without conditions, so every run fills the same 160 slots.
const AssetList stage2LastBackgroundImagesList = {"loadStage2LastBackgroundImages", stage2LastBackgroundImagesListRows, int(std::size(stage2LastBackgroundImagesListRows))};
// Loads scenery only; the arms and body of the boss come from the next group.
void loadStage2LastBackgroundImages() { runAssetList(stage2LastBackgroundImagesList); }

namespace {
// Both search light rows load only when isStageTwo holds, so the list can also run elsewhere
// without them, filling 499 slots in place of 501. Code that draws the lights must be bound to the
// same condition. In the arm sheets, 96 means 32 by 3 and 128 means 32 by 4.
const AssetRow stage2BossImagesListRows[] = {
    image("enemy/stage02/boss/main", bossMainSlots, 3, 3, 1, 256, 256),
    image("enemy/stage02/boss/arm/joint", jointSlots, 96, 32, 3, 64, 64),
    image("enemy/stage02/boss/arm/open", armOpenSlots, 128, 32, 4, 64, 64),
    image("enemy/stage02/boss/arm/tip", tipSlots, 32, 32, 1, 96, 96),
    image("enemy/stage02/boss/arm/root", rootSlots, 96, 32, 3, 64, 64),
    image("enemy/stage02/boss/arm/brokenArm", brokenArmSlots, 128, 32, 4, 64, 64),
    onlyWhen(isStageTwo, image("direct/searchLightLine", searchLightLineSlots)),
    onlyWhen(isStageTwo, image("direct/searchLight", searchLightSlots)),
    image("blast/blast41", blast41Slots, 16, 16, 1, 256, 256),
};
}  // namespace
// The boss can be loaded without its scenery, since no background sheet of the stage is named
// here.
const AssetList stage2BossImagesList = {"loadStage2BossImages", stage2BossImagesListRows, int(std::size(stage2BossImagesListRows))};
// The same call serves stage 2 and other places; the rows decide about the search lights, so the
// caller passes no flag.
void loadStage2BossImages() { runAssetList(stage2BossImagesList); }

namespace {
// Does not nest the basic enemies, unlike the stage 1, 2, 4 and 5 enemy lists, so their slots keep
// what was there before. The three spider tanks share the 32 by 6 base layout but not the cell
// size. zakoFly03 comes without its shadow sheet here. The last row sets the black key, so it
// holds for whatever loads next.
const AssetRow stage3EnemyImagesListRows[] = {
    image("enemy/stageALL/zakoFly03/base", zakoFly03BaseSlots, 32, 32, 1, 96, 96),
    image("enemy/stageALL/zakoFly03/cannon", zakoFly03CannonSlots, 32, 32, 1, 96, 96),
    image("enemy/stage03/utubokazura", utubokazuraSlots, 6, 6, 1, 64, 164),
    image("enemy/stageALL/spiderTank01/base", spiderTank01BaseSlots, 192, 32, 6, 96, 72),
    image("enemy/stageALL/spiderTank01/cannon", spiderTank01CannonSlots, 32, 32, 1, 40, 28),
    image("enemy/stageALL/spiderTank01V/base", spiderTank01VBaseSlots, 192, 32, 6, 128, 128),
    image("enemy/stageALL/spiderTank01V/cannon", spiderTank01VCannonSlots, 32, 32, 1, 50, 38),
    image("enemy/stageALL/spiderTank02/base", spiderTank02BaseSlots, 192, 32, 6, 128, 100),
    image("enemy/stageALL/spiderTank02/cannon", spiderTank02CannonSlots, 32, 32, 1, 64, 48),
    image("enemy/stageALL/middleEnemy04/base", middleEnemy04BaseSlots, 8, 8, 1, 200, 120),
    image("enemy/stageALL/middleEnemy04/head", middleEnemy04HeadSlots, 32, 32, 1, 72, 64),
    image("enemy/stageALL/middleEnemy04/cannon", middleEnemy04CannonSlots, 32, 32, 1, 48, 60),
    image("enemy/stageALL/middleEnemy04/shadow", middleEnemy04ShadowSlots, 1, 1, 1, 200, 120),
    image("blast/bloodBlast_g", bloodBlastGSlots, 16, 16, 1, 96, 96),
    image("blast/hahen/legR", legRSlots, 32, 1, 32, 32, 32),
    image("blast/hahen/legL", legLSlots, 32, 1, 32, 32, 32),
    blackKey(),
};
}  // namespace
// The enemies for the second half have their own list, which names some of these arrays again.
const AssetList stage3EnemyImagesList = {"loadStage3EnemyImages", stage3EnemyImagesListRows, int(std::size(stage3EnemyImagesListRows))};
// Code that shows a basic enemy after this call must have had loadBasicEnemyImages or another list
// that nests it run as well.
void loadStage3EnemyImages() { runAssetList(stage3EnemyImagesList); }

namespace {
// back_zenhan is a grid of 8 by 13 cells, 104 in all, covering 512 by 832 with cells of 64. The
// floor sheet is cut into 512 wide strips, so the two need different loops even though they are
// equally wide.
const AssetRow stage3BackgroundImagesListRows[] = {
    call(loadStage3Music),
    image("bg/stage03/floor01_01", floor0101Slots, 32, 1, 32, 512, 64),
    image("bg/stage03/back_zenhan", backZenhanSlots, 104, 8, 13, 64, 64),
    image("bg/stage03/3D_screen06", stage033DScreen06Slots),
};
}  // namespace
const AssetList stage3BackgroundImagesList = {"loadStage3BackgroundImages", stage3BackgroundImagesListRows, int(std::size(stage3BackgroundImagesListRows))};
// Prepares only the first floor part; the others follow through the floor, side and second half
// groups.
void loadStage3BackgroundImages() { runAssetList(stage3BackgroundImagesList); }

namespace {
// Loading the rafflesia also loads middleEnemy05 through the nested list, giving 62 + 34 = 96
// slots. The M and S sheets have the same 17 cells of 128 by 120, so they can swap without an
// offset change.
const AssetRow rafflesiaImagesListRows[] = {
    subList(middleEnemy05ImagesList),
    image("enemy/stage03/rafflesia/base_M", baseMSlots, 17, 17, 1, 128, 120),
    image("enemy/stage03/rafflesia/base_S", baseSSlots, 17, 17, 1, 128, 120),
};
}  // namespace
const AssetList rafflesiaImagesList = {"loadRafflesiaImages", rafflesiaImagesListRows, int(std::size(rafflesiaImagesListRows))};
// The large size of this enemy is absent; its base_L sheet sits alone in group10003List at the end
// of the file.
void loadRafflesiaImages() { runAssetList(rafflesiaImagesList); }

namespace {
// The two mod strips and the 16 regular strips go to separate arrays, each starting at 0. A
// position counted across both, such as strip 5, has to become index 3 in the second array if the
// mod strips are placed first.
const AssetRow stage3FloorBImagesListRows[] = {
    image("bg/stage03/floor01_02mod", floor0102modSlots, 2, 1, 2, 512, 64),
    image("bg/stage03/floor01_02", floor0102Slots, 16, 1, 16, 512, 64),
};
}  // namespace
// Named for the second floor sheet of the first half; the second half has a similar list for
// floor02.
const AssetList stage3FloorBImagesList = {"loadStage3FloorBImages", stage3FloorBImagesListRows, int(std::size(stage3FloorBImagesListRows))};
void loadStage3FloorBImages() { runAssetList(stage3FloorBImagesList); }

namespace {
// side01_R is cut 16 by 16 into cells of 64, an area of 1024 by 1024. The smoke uses the same cell
// size but only 16 by 6 cells, so their indexes are not interchangeable.
const AssetRow stage3RightSideImagesListRows[] = {
    image("bg/stage03/3D_smorkS", stage033DSmorkSSlots, 96, 16, 6, 64, 64),
    image("bg/stage03/side01_R", side01RSlots, 256, 16, 16, 64, 64),
};
}  // namespace
const AssetList stage3RightSideImagesList = {"loadStage3RightSideImages", stage3RightSideImagesListRows, int(std::size(stage3RightSideImagesListRows))};
// Only the right side is loaded; the left side has its own call and need not be ready at the same
// time.
void loadStage3RightSideImages() { runAssetList(stage3RightSideImagesList); }

namespace {
// Eight large body frames, 32 cannon cells and nine cannon base frames are indexed separately.
// zakoFly06 comes along with the boss, with eight roll frames and one shadow. The call for the new
// music is placed after the images.
const AssetRow stage3MidBossImagesListRows[] = {
    image("enemy/stage03/middleBoss/base", stage03MiddleBossBaseSlots, 8, 8, 1, 424, 424),
    image("enemy/stage03/middleBoss/mainCannon", stage03MiddleBossMainCannonSlots, 32, 32, 1, 240, 256),
    image("enemy/stage03/middleBoss/cannonBase", cannonBaseSlots, 9, 9, 1, 196, 196),
    image("enemy/stageALL/zakoFly06/roll", zakoFly06RollSlots, 8, 8, 1, 96, 96),
    image("enemy/stageALL/zakoFly06/shadow", zakoFly06ShadowSlots),
    call(loadMusicTrack8),
};
}  // namespace
const AssetList stage3MidBossImagesList = {"loadStage3MidBossImages", stage3MidBossImagesListRows, int(std::size(stage3MidBossImagesListRows))};
// Makes the zakoFly06 slots ready too; the late stage 5 list and the time attack middle enemy list
// fill the same arrays.
void loadStage3MidBossImages() { runAssetList(stage3MidBossImagesList); }

namespace {
// Mirrors the layout of the right side, 16 by 16 cells for 256 slots, so the same tile arithmetic
// works for both once the array is swapped.
const AssetRow stage3LeftSideImageListRows[] = {
    image("bg/stage03/side01_L", side01LSlots, 256, 16, 16, 64, 64),
};
}  // namespace
const AssetList stage3LeftSideImageList = {"loadStage3LeftSideImage", stage3LeftSideImageListRows, int(std::size(stage3LeftSideImageListRows))};
// Does not touch the smoke sheet, which is loaded only with the right side.
void loadStage3LeftSideImage() { runAssetList(stage3LeftSideImageList); }

namespace {
// back_kouhan keeps the 8 by 13 grid of back_zenhan, so the same drawing loop can take either
// array. The floor has 25 strips, while its shadow comes as 3 mod strips and 16 regular ones. The
// shadow index therefore does not equal the floor index.
const AssetRow stage3SecondHalfBackgroundImagesListRows[] = {
    image("bg/stage03/back_kouhan", backKouhanSlots, 104, 8, 13, 64, 64),
    image("bg/stage03/floor02_01", floor0201Slots, 25, 1, 25, 512, 64),
    image("bg/stage03/floor02_shadow_01mod", floor02Shadow01modSlots, 3, 1, 3, 512, 64),
    image("bg/stage03/floor02_shadow_01", floor02Shadow01Slots, 16, 1, 16, 512, 64),
    image("bg/stage03/3D_screen01", stage033DScreen01Slots),
    image("bg/stage03/3D_screen02", stage033DScreen02Slots),
    image("bg/stage03/3D_screen03", stage033DScreen03Slots),
    image("bg/stage03/3D_screen04", stage033DScreen04Slots),
    image("bg/stage03/3D_screen05", stage033DScreen05Slots),
};
}  // namespace
const AssetList stage3SecondHalfBackgroundImagesList = {"loadStage3SecondHalfBackgroundImages", stage3SecondHalfBackgroundImagesListRows, int(std::size(stage3SecondHalfBackgroundImagesListRows))};
// The earlier background goes to other arrays, so this call does not overwrite pictures that may
// still be scrolling off the screen.
void loadStage3SecondHalfBackgroundImages() { runAssetList(stage3SecondHalfBackgroundImagesList); }

namespace {
// Every array here is also filled by an earlier stage 3 group or by the middleEnemy06 list.
// Listing the M and S rows directly, rather than nesting the rafflesia list, avoids loading
// middleEnemy05 with them. Keep the numbers equal to those in the other lists, as both fill the
// same slots.
const AssetRow stage3SecondHalfEnemyImagesListRows[] = {
    image("enemy/stageALL/spiderTank01/base", spiderTank01BaseSlots, 192, 32, 6, 96, 72),
    image("enemy/stageALL/spiderTank01/cannon", spiderTank01CannonSlots, 32, 32, 1, 40, 28),
    image("enemy/stageALL/middleEnemy06/base", middleEnemy06BaseSlots, 6, 6, 1, 96, 96),
    image("enemy/stageALL/middleEnemy06/cannon", middleEnemy06CannonSlots, 32, 32, 1, 96, 96),
    image("enemy/stageALL/middleEnemy06/shadow", middleEnemy06ShadowSlots),
    image("enemy/stage03/rafflesia/base_M", baseMSlots, 17, 17, 1, 128, 120),
    image("enemy/stage03/rafflesia/base_S", baseSSlots, 17, 17, 1, 128, 120),
    image("enemy/stageALL/spiderTank02/base", spiderTank02BaseSlots, 192, 32, 6, 128, 100),
    image("enemy/stageALL/spiderTank02/cannon", spiderTank02CannonSlots, 32, 32, 1, 64, 48),
};
}  // namespace
// Lets the second half start with all of its enemies loaded, without relying on the lists run for
// the first half.
const AssetList stage3SecondHalfEnemyImagesList = {"loadStage3SecondHalfEnemyImages", stage3SecondHalfEnemyImagesListRows, int(std::size(stage3SecondHalfEnemyImagesListRows))};
void loadStage3SecondHalfEnemyImages() { runAssetList(stage3SecondHalfEnemyImagesList); }

namespace {
// Floor and shadow differ in length, 32 strips against 25, so a loop over the floor must not index
// the shadow array with 25 to 31.
const AssetRow stage3SecondFloorBImagesListRows[] = {
    image("bg/stage03/floor02_02", floor0202Slots, 32, 1, 32, 512, 64),
    image("bg/stage03/floor02_shadow_02", floor02Shadow02Slots, 25, 1, 25, 512, 64),
};
}  // namespace
const AssetList stage3SecondFloorBImagesList = {"loadStage3SecondFloorBImages", stage3SecondFloorBImagesListRows, int(std::size(stage3SecondFloorBImagesListRows))};
// The 13 strips of floor02_03 are not part of this call; they are in group403List.
void loadStage3SecondFloorBImages() { runAssetList(stage3SecondFloorBImagesList); }

namespace {
// The file folder is spelled warm01 and the paths must keep that spelling to find the sheets. All
// six sheets have 17 cells, 6 * 17 = 102 slots, but the cell sizes differ, so head, body and tail
// need separate centres even when they share an index.
const AssetRow wormEnemyImagesListRows[] = {
    image("enemy/stage03/warm01/head", warm01HeadSlots, 17, 17, 1, 136, 128),
    image("enemy/stage03/warm01/head_shadow", headShadowSlots, 17, 17, 1, 136, 128),
    image("enemy/stage03/warm01/parts", warm01PartsSlots, 17, 17, 1, 128, 96),
    image("enemy/stage03/warm01/parts_shadow", partsShadowSlots, 17, 17, 1, 128, 96),
    image("enemy/stage03/warm01/parts_born", partsBornSlots, 17, 17, 1, 72, 64),
    image("enemy/stage03/warm01/tail", tailSlots, 17, 17, 1, 128, 128),
};
}  // namespace
const AssetList wormEnemyImagesList = {"loadWormEnemyImages", wormEnemyImagesListRows, int(std::size(wormEnemyImagesListRows))};
// Loads the whole body in one go, since the head, parts and tail are drawn together and a missing
// sheet would leave a gap.
void loadWormEnemyImages() { runAssetList(wormEnemyImagesList); }

namespace {
// Strip heights differ within this list: ten strips of 48 make 480 for the first sheet, while the
// others use 64. The three 02 sheets hold 12 + 12 + 13 = 37 strips, 2368 in height, in three
// arrays, so a loop over them has to change array after strips 11 and 23.
const AssetRow stage3BossLoopImagesListRows[] = {
    image("bg/stage03/bossLoopBG_01", bossLoopBG01Slots, 10, 1, 10, 512, 48),
    image("bg/stage03/bossLoopBG_02_01", bossLoopBG0201Slots, 12, 1, 12, 512, 64),
    image("bg/stage03/bossLoopBG_02_02", bossLoopBG0202Slots, 12, 1, 12, 512, 64),
    image("bg/stage03/bossLoopBG_02_03", bossLoopBG0203Slots, 13, 1, 13, 512, 64),
    image("bg/stage03/3D_screen_boss", stage033DScreenBossSlots),
};
}  // namespace
const AssetList stage3BossLoopImagesList = {"loadStage3BossLoopImages", stage3BossLoopImagesListRows, int(std::size(stage3BossLoopImagesListRows))};
// Loads the repeating ground for the fight, with the boss itself left to the next call.
void loadStage3BossLoopImages() { runAssetList(stage3BossLoopImagesList); }

namespace {
// The shadow of main01 is three quarters of the body size: 336 by 376 becomes 252 by 282. The
// opening frames are larger, 512 square, so offsets change when the boss opens. The centre and
// leaf rows are repeated in the boss core list, which shares their arrays.
const AssetRow stage3BossImagesListRows[] = {
    image("enemy/stage03/boss/main01", stage03BossMain01Slots, 6, 6, 1, 336, 376),
    image("enemy/stage03/boss/main01_shadow", main01ShadowSlots, 6, 6, 1, 252, 282),
    image("enemy/stage03/boss/open", bossOpenSlots, 8, 8, 1, 512, 512),
    image("enemy/stage03/boss/main02", stage03BossMain02Slots, 6, 6, 1, 336, 376),
    image("enemy/stage03/boss/center01", center01Slots, 5, 5, 1, 152, 140),
    image("enemy/stage03/boss/centerCannonOpen", centerCannonOpenSlots, 12, 12, 1, 272, 216),
    image("enemy/stage03/boss/center02", center02Slots, 5, 5, 1, 272, 222),
    image("enemy/stage03/boss/parts/leaf01", leaf01Slots, 32, 32, 1, 170, 180),
    image("enemy/stage03/boss/parts/leaf02", leaf02Slots, 32, 32, 1, 170, 180),
};
}  // namespace
// Nine rows and 112 slots, of which the two leaf sheets take 64.
const AssetList stage3BossImagesList = {"loadStage3BossImages", stage3BossImagesListRows, int(std::size(stage3BossImagesListRows))};
// Running loadBossCoreImages later refills the centre and leaf slots from the same files.
void loadStage3BossImages() { runAssetList(stage3BossImagesList); }

namespace {
// After the basic list come the stage 4 enemies and the four middleEnemy01 sheets known from stage
// 1. middleEnemy10 rolls through 32 cells but has 17 shadow cells and 9 opening cells, so each
// state needs its own index range. The mini cannon is taken from the boss folder, so it is ready
// before the boss is loaded.
const AssetRow stage4EnemyImagesListRows[] = {
    subList(basicEnemyImagesList),
    image("enemy/stage04/zako04/main", zako04MainSlots, 32, 32, 1, 96, 96),
    image("enemy/stage04/zako05/main", zako05MainSlots, 8, 8, 1, 128, 128),
    image("enemy/stage04/zako05/shadow", zako05ShadowSlots, 8, 8, 1, 128, 128),
    image("enemy/stage04/middleEnemy09/main", middleEnemy09MainSlots, 1, 1, 1, 196, 128),
    image("enemy/stage04/middleEnemy09/shadow", middleEnemy09ShadowSlots, 1, 1, 1, 196, 128),
    image("enemy/stage04/boss/cannon/miniCannon", cannonMiniCannonSlots, 32, 32, 1, 48, 48),
    image("enemy/stage04/middleEnemy10/roll", middleEnemy10RollSlots, 32, 32, 1, 256, 256),
    image("enemy/stage04/middleEnemy10/shadow_roll", shadowRollSlots, 17, 17, 1, 128, 96),
    image("enemy/stage04/middleEnemy10/open", middleEnemy10OpenSlots, 9, 9, 1, 256, 128),
    image("enemy/stageALL/middleEnemy01/middleEnemy01", middleEnemy01Slots, 32, 1, 32, 164, 164),
    image("enemy/stageALL/middleEnemy01/shadow", middleEnemy01ShadowSlots, 32, 1, 32, 82, 82),
    image("enemy/stageALL/middleEnemy01/roll", middleEnemy01RollSlots, 20, 1, 20, 164, 164),
    image("enemy/stageALL/middleEnemy01/rollShadow", middleEnemy01RollShadowSlots, 20, 1, 20, 82, 82),
};
}  // namespace
// middleEnemy08 and middleEnemy11 are missing on purpose from these 14 rows: their sheets are in
// the middle boss list.
const AssetList stage4EnemyImagesList = {"loadStage4EnemyImages", stage4EnemyImagesListRows, int(std::size(stage4EnemyImagesListRows))};
void loadStage4EnemyImages() { runAssetList(stage4EnemyImagesList); }

namespace {
// The four scrolling cloud sheets have ten strips of 48 each, 480 in height, and differ only in
// width, from 1024 down to 64. One vertical counter can therefore drive all four. The four single
// clouds use the same slots as in stage 1 and the final stage.
const AssetRow stage4BackgroundImagesListRows[] = {
    call(loadStage4Music),
    image("bg/stage04/scroll_cloud01", scrollCloud01Slots, 10, 1, 10, 1024, 48),
    image("bg/stage04/scroll_cloud02", scrollCloud02Slots, 10, 1, 10, 256, 48),
    image("bg/stage04/scroll_cloud03", scrollCloud03Slots, 10, 1, 10, 128, 48),
    image("bg/stage04/scroll_cloud04", scrollCloud04Slots, 10, 1, 10, 64, 48),
    image("bg/stage04/cloudSmork", cloudSmorkSlots, 1, 1, 1, 128, 96),
    image("bg/stage04/cloud01", cloud01Slots),
    image("bg/stage04/cloud02", cloud02Slots),
    image("bg/stage04/cloud03", cloud03Slots),
    image("bg/stage04/cloud04", cloud04Slots),
    image("bg/stage04/viewBG_zenhan", viewBGZenhanSlots, 16, 1, 16, 512, 32),
};
}  // namespace
const AssetList stage4BackgroundImagesList = {"loadStage4BackgroundImages", stage4BackgroundImagesListRows, int(std::size(stage4BackgroundImagesListRows))};
// The view for later in the stage is loaded by loadStage4ViewImages into other arrays, so the
// first view stays intact.
void loadStage4BackgroundImages() { runAssetList(stage4BackgroundImagesList); }

namespace {
// Only the cannons of the two spider tanks are loaded, not their bases, so a spider tank cannot be
// drawn from this list alone. The big boss picture has three frames and one shadow of equal size.
// New music is called for at the end of the table.
const AssetRow stage4MidBossImagesListRows[] = {
    image("enemy/stage04/middleEnemy08/main", middleEnemy08MainSlots, 3, 3, 1, 256, 256),
    image("enemy/stage04/middleEnemy08/core", coreSlots, 5, 5, 1, 48, 48),
    image("enemy/stageALL/spiderTank01/cannon", spiderTank01CannonSlots, 32, 32, 1, 40, 28),
    image("enemy/stageALL/spiderTank02/cannon", spiderTank02CannonSlots, 32, 32, 1, 64, 48),
    image("enemy/stage04/middleEnemy11/main", middleEnemy11MainSlots, 8, 8, 1, 128, 128),
    image("enemy/stage04/middleEnemy11/shadow", middleEnemy11ShadowSlots, 8, 8, 1, 128, 128),
    image("enemy/stage04/middleBoss/big", bigSlots, 3, 3, 1, 350, 480),
    image("enemy/stage04/middleBoss/shadow_big", shadowBigSlots, 1, 1, 1, 350, 480),
    image("enemy/stage04/boss/cannon/reloadCannon03", reloadCannon03Slots, 8, 8, 1, 128, 128),
    image("enemy/stageALL/laserCannon/laserCannon01", laserCannon01Slots, 32, 32, 1, 96, 96),
    call(loadMusicTrack13),
};
}  // namespace
const AssetList stage4MidBossImagesList = {"loadStage4MidBossImages", stage4MidBossImagesListRows, int(std::size(stage4MidBossImagesListRows))};
// Fills the reloadCannon03 slots, which the boss list fills again from the same file.
void loadStage4MidBossImages() { runAssetList(stage4MidBossImagesList); }

namespace {
// The moon comes in two versions with equal grids, one for mode value 11 and one for 4, but in
// different arrays, so drawing code has to choose by mode. The grey clouds copy the 10 strip
// layout and the four widths of the white ones, which lets the same scrolling code draw them.
const AssetRow stage4ViewImagesListRows[] = {
    inModes(11, image("bg/stage04/viewBG_moon", viewBGMoonSlots, 15, 1, 15, 512, 64)),
    inModes(4, image("bg/stage04/viewBG_moon_UL", viewBGMoonULSlots, 15, 1, 15, 512, 64)),
    image("bg/stage04/viewBG_mountain", viewBGMountainSlots, 16, 1, 16, 512, 64),
    image("bg/stage04/viewBG_cloud", viewBGCloudSlots, 10, 1, 10, 512, 48),
    image("bg/stage04/scroll_grayCloud01", scrollGrayCloud01Slots, 10, 1, 10, 1024, 48),
    image("bg/stage04/scroll_grayCloud02", scrollGrayCloud02Slots, 10, 1, 10, 256, 48),
    image("bg/stage04/scroll_grayCloud03", scrollGrayCloud03Slots, 10, 1, 10, 128, 48),
    image("bg/stage04/scroll_grayCloud04", scrollGrayCloud04Slots, 10, 1, 10, 64, 48),
    image("direct/thunder", thunderSlots, 1, 1, 1, 380, 128),
    image("bg/stage04/rainDrop", rainDropSlots, 2, 2, 1, 2, 48),
};
}  // namespace
// Of the ten rows, nine load in either mode, since the two moon rows stand for one picture.
const AssetList stage4ViewImagesList = {"loadStage4ViewImages", stage4ViewImagesListRows, int(std::size(stage4ViewImagesListRows))};
// Leaves the white cloud arrays alone, so both cloud sets are available while the weather changes.
void loadStage4ViewImages() { runAssetList(stage4ViewImagesList); }

namespace {
// Sixteen strips of 512 by 64, 1024 in height, the same layout as viewBG_mountain, so either sheet
// can fill the same part of the view.
const AssetRow stage4CityViewImageListRows[] = {
    image("bg/stage04/viewBG_city", viewBGCitySlots, 16, 1, 16, 512, 64),
};
}  // namespace
const AssetList stage4CityViewImageList = {"loadStage4CityViewImage", stage4CityViewImageListRows, int(std::size(stage4CityViewImageListRows))};
// A group of its own, so the city can be loaded later than the rest of the view.
void loadStage4CityViewImage() { runAssetList(stage4CityViewImageList); }

namespace {
// The back sheets have 16 cells of 88 by 386 set 1 by 16, so the order of the two grid numbers is
// essential here. Missile pod, redome and leg parts have seven frames each. reloadCannon02 holds
// four sets of 32 cells. The last five rows add zakoFly03 and the mines that accompany the boss.
const AssetRow stage4BossImagesListRows[] = {
    image("enemy/stage04/boss/main01", stage04BossMain01Slots, 1, 1, 1, 280, 280),
    image("enemy/stage04/boss/parts/face", faceSlots, 1, 1, 1, 128, 80),
    image("enemy/stage04/boss/parts/wingL", wingLSlots, 1, 1, 1, 160, 136),
    image("enemy/stage04/boss/parts/wingR", wingRSlots, 1, 1, 1, 160, 136),
    image("enemy/stage04/boss/parts/back01", back01Slots, 16, 1, 16, 88, 386),
    image("enemy/stage04/boss/parts/back02", back02Slots, 16, 1, 16, 88, 386),
    image("enemy/stage04/boss/parts/missilePod", missilePodSlots, 7, 7, 1, 60, 66),
    image("enemy/stage04/boss/parts/redome", redomeSlots, 7, 7, 1, 120, 90),
    image("enemy/stage04/boss/parts/addFinLeg01", addFinLeg01Slots, 7, 7, 1, 160, 48),
    image("enemy/stage04/boss/parts/addFinLeg02", addFinLeg02Slots, 7, 7, 1, 160, 64),
    image("enemy/stage04/boss/parts/addFinLeg03", addFinLeg03Slots, 7, 7, 1, 160, 100),
    image("enemy/stage04/boss/cannon/miniCannon", cannonMiniCannonSlots, 32, 32, 1, 48, 48),
    image("enemy/stage04/boss/cannon/mainCannon01", mainCannon01Slots, 32, 32, 1, 256, 180),
    image("enemy/stage04/boss/cannon/reloadCannon01", reloadCannon01Slots, 32, 32, 1, 128, 128),
    image("enemy/stage04/boss/cannon/reloadCannon02", reloadCannon02Slots, 128, 32, 4, 256, 196),
    image("enemy/stage04/boss/cannon/reloadCannon03", reloadCannon03Slots, 8, 8, 1, 128, 128),
    image("enemy/stage04/boss/cannon/reloadCannon04", reloadCannon04Slots, 32, 32, 1, 152, 136),
    image("enemy/stageALL/zakoFly03/base", zakoFly03BaseSlots, 32, 32, 1, 96, 96),
    image("enemy/stageALL/zakoFly03/cannon", zakoFly03CannonSlots, 32, 32, 1, 96, 96),
    image("enemy/stageALL/zakoFly03/shadow", zakoFly03ShadowSlots, 32, 32, 1, 64, 64),
    image("enemy/stageALL/mine/mine01", mine01Slots, 10, 10, 1, 40, 40),
    image("enemy/stageALL/mine/mine01_shadow", mine01ShadowSlots),
};
}  // namespace
// Has 22 rows. Several arrays, such as the mini cannon and reloadCannon03, are already filled by
// earlier stage 4 lists.
const AssetList stage4BossImagesList = {"loadStage4BossImages", stage4BossImagesListRows, int(std::size(stage4BossImagesListRows))};
// Repeating those shared sheets lets the boss be loaded directly, without the enemy and middle
// boss groups before it.
void loadStage4BossImages() { runAssetList(stage4BossImagesList); }

namespace {
// Nests the basic list, then adds bigTank02 at two angles; the angles 90 and 43 follow in the
// second enemy list. Each of the two angles has three frames and one shadow. The middleTank01
// pictures are single images, a body and a shadow per number, so 13, 15, 16, 17, 19 and 22 need 12
// separate rows and arrays.
const AssetRow stage5EnemyImagesListRows[] = {
    subList(basicEnemyImagesList),
    image("enemy/stage05/mapCannon/bigCannon", bigCannonSlots, 32, 32, 1, 160, 160),
    image("enemy/stageALL/middleEnemy03/base", middleEnemy03BaseSlots, 1, 1, 1, 160, 160),
    image("enemy/stageALL/middleEnemy03/shadow", middleEnemy03ShadowSlots, 1, 1, 1, 160, 160),
    image("enemy/stageALL/middleEnemy03/cannon", middleEnemy03CannonSlots, 32, 32, 1, 48, 60),
    image("enemy/stage05/bigTank02/mainCannon", bigTank02MainCannonSlots, 8, 8, 1, 160, 160),
    image("enemy/stageALL/bigTank01/cannon_sub", cannonSubSlots, 32, 32, 1, 80, 64),
    image("enemy/stage05/bigTank02/degree67_8", degree678Slots, 3, 3, 1, 300, 300),
    image("enemy/stage05/bigTank02/shadow_degree67_8", shadowDegree678Slots, 1, 1, 1, 300, 300),
    image("enemy/stage05/bigTank02/degree158_8", degree1588Slots, 3, 3, 1, 300, 300),
    image("enemy/stage05/bigTank02/shadow_degree158_8", shadowDegree1588Slots, 1, 1, 1, 300, 300),
    image("enemy/stage05/middleEnemy12/main", middleEnemy12MainSlots, 4, 1, 4, 320, 144),
    image("enemy/stage05/middleEnemy12/shadow", middleEnemy12ShadowSlots, 1, 1, 1, 320, 144),
    image("enemy/stage04/boss/cannon/miniCannon", cannonMiniCannonSlots, 32, 32, 1, 48, 48),
    image("enemy/stage05/middleEnemy14/main", middleEnemy14MainSlots, 1, 1, 1, 256, 256),
    image("enemy/stage05/middleEnemy14/shadow", middleEnemy14ShadowSlots, 1, 1, 1, 128, 128),
    image("enemy/stageALL/laserCannon/laserCannon01", laserCannon01Slots, 32, 32, 1, 96, 96),
    image("enemy/stage05/middleTank01/roll_13", roll13Slots),
    image("enemy/stage05/middleTank01/roll_15", roll15Slots),
    image("enemy/stage05/middleTank01/roll_16", roll16Slots),
    image("enemy/stage05/middleTank01/roll_17", roll17Slots),
    image("enemy/stage05/middleTank01/roll_19", roll19Slots),
    image("enemy/stage05/middleTank01/roll_22", roll22Slots),
    image("enemy/stage05/middleTank01/shadow_13", shadow13Slots),
    image("enemy/stage05/middleTank01/shadow_15", shadow15Slots),
    image("enemy/stage05/middleTank01/shadow_16", shadow16Slots),
    image("enemy/stage05/middleTank01/shadow_17", shadow17Slots),
    image("enemy/stage05/middleTank01/shadow_19", shadow19Slots),
    image("enemy/stage05/middleTank01/shadow_22", shadow22Slots),
};
}  // namespace
// Counts 29 rows. To add a middleTank01 angle, add two slot arrays and two rows, one of each for
// the body and for the shadow.
const AssetList stage5EnemyImagesList = {"loadStage5EnemyImages", stage5EnemyImagesListRows, int(std::size(stage5EnemyImagesListRows))};
// bigTank02 uses the sub cannon sheet stored under bigTank01, so that array is filled here
// although the older tank is not loaded.
void loadStage5EnemyImages() { runAssetList(stage5EnemyImagesList); }

namespace {
// 3D_building has 72 strips and 3D_light 66, heights of 4608 and 4224, so the light array ends six
// strips earlier. The shutter cells are 256 high, four times a normal strip. screen16 is loaded
// ahead of 00 to 06, and the alphabet is a grid of 26 by 4 for 104 slots.
const AssetRow stage5BackgroundImagesListRows[] = {
    call(loadStage5FirstMusic),
    image("bg/stage04/rainDrop", rainDropStage5Slots, 2, 2, 1, 2, 48),
    image("bg/stage05/3D_building", stage053DBuildingSlots, 72, 1, 72, 512, 64),
    image("bg/stage05/3D_light", stage053DLightSlots, 66, 1, 66, 512, 64),
    image("bg/stage05/3D_building_entrance01", stage053DBuildingEntrance01Slots, 20, 1, 20, 512, 64),
    image("bg/stage05/bigShutterV", bigShutterVSlots, 3, 1, 3, 512, 256),
    image("bg/stage05/3Dobj/screen16", screen16Slots),
    image("bg/stage05/3Dobj/screen00", screen00Slots),
    image("bg/stage05/3Dobj/screen01", screen01Slots),
    image("bg/stage05/3Dobj/screen02", screen02Slots),
    image("bg/stage05/3Dobj/screen03", screen03Slots),
    image("bg/stage05/3Dobj/screen04", screen04Slots),
    image("bg/stage05/3Dobj/screen05", screen05Slots),
    image("bg/stage05/3Dobj/screen06", screen06Slots),
    image("blast/breakMark/breakMark_st05_S01", breakMarkSt05S01Slots),
    image("blast/breakMark/breakMark_st05_S02", breakMarkSt05S02Slots),
    image("blast/breakMark/breakMark_st05_L", breakMarkSt05LSlots),
    image("font/font_alphabet03", fontAlphabet03Slots, 104, 26, 4, 32, 32),
};
}  // namespace
// The music row names the first piece of the stage; the second is called from the final area list.
const AssetList stage5BackgroundImagesList = {"loadStage5BackgroundImages", stage5BackgroundImagesListRows, int(std::size(stage5BackgroundImagesListRows))};
// Screens 07 and up, apart from 16, come with the floor and final area groups, so they are not
// ready after this call.
void loadStage5BackgroundImages() { runAssetList(stage5BackgroundImagesList); }

namespace {
// Repeats zakoFly03, middleEnemy02 and middleEnemy05 with the arrays other lists use. For
// bigTank02, degree 90 has one body cell of 256 but a shadow of 300, so the two need different
// centres, while degree 43 has four cells of 300 with a shadow of equal size.
const AssetRow stage5SecondEnemyImagesListRows[] = {
    image("enemy/stageALL/zakoFly03/base", zakoFly03BaseSlots, 32, 32, 1, 96, 96),
    image("enemy/stageALL/zakoFly03/cannon", zakoFly03CannonSlots, 32, 32, 1, 96, 96),
    image("enemy/stageALL/zakoFly03/shadow", zakoFly03ShadowSlots, 32, 32, 1, 64, 64),
    image("enemy/stageALL/middleEnemy02/animation", animationSlots, 16, 1, 16, 256, 256),
    image("enemy/stageALL/middleEnemy02/roll", middleEnemy02RollSlots, 10, 1, 10, 256, 256),
    image("enemy/stageALL/middleEnemy02/shadow", middleEnemy02ShadowSlots, 16, 1, 16, 128, 128),
    image("enemy/stageALL/middleEnemy02/rollShadow", middleEnemy02RollShadowSlots, 10, 1, 10, 128, 128),
    image("enemy/stageALL/middleEnemy02/cannon", middleEnemy02CannonSlots, 32, 32, 1, 80, 80),
    image("enemy/stage05/bigTank02/degree90", degree90Slots, 1, 1, 1, 256, 256),
    image("enemy/stage05/bigTank02/shadow_degree90", shadowDegree90Slots, 1, 1, 1, 300, 300),
    image("enemy/stage05/bigTank02/degree43", degree43Slots, 4, 4, 1, 300, 300),
    image("enemy/stage05/bigTank02/shadow_degree43", shadowDegree43Slots, 1, 1, 1, 300, 300),
    image("enemy/stageALL/middleEnemy05/appear", middleEnemy05AppearSlots, 7, 1, 7, 320, 256),
    image("enemy/stageALL/middleEnemy05/cannonL_open", cannonLOpenSlots, 20, 1, 20, 64, 64),
    image("enemy/stageALL/middleEnemy05/cannonR_open", cannonROpenSlots, 20, 1, 20, 64, 64),
    image("enemy/stageALL/middleEnemy05/cannonL_main", cannonLMainSlots, 4, 1, 4, 64, 64),
    image("enemy/stageALL/middleEnemy05/cannonR_main", cannonRMainSlots, 4, 1, 4, 64, 64),
    image("enemy/stageALL/middleEnemy05/shadow", middleEnemy05ShadowSlots, 7, 1, 7, 160, 128),
    image("enemy/stage05/middleEnemy13/main", middleEnemy13MainSlots, 8, 8, 1, 196, 196),
    image("enemy/stage05/middleEnemy13/shadow", middleEnemy13ShadowSlots, 8, 8, 1, 196, 196),
    image("enemy/stage05/bit/bit", bitSlots, 128, 32, 4, 48, 48),
};
}  // namespace
// The 21 rows do not nest the middleEnemy05 list, so a change to its six rows has to be made here
// by hand.
const AssetList stage5SecondEnemyImagesList = {"loadStage5SecondEnemyImages", stage5SecondEnemyImagesListRows, int(std::size(stage5SecondEnemyImagesListRows))};
// Adds to the first stage 5 enemy list and does not replace it: the basic enemies and the other
// two tank angles are only there.
void loadStage5SecondEnemyImages() { runAssetList(stage5SecondEnemyImagesList); }

namespace {
// The floor is 20 strips high, 20 * 64 = 1280. The single pictures fill arrays named after their
// files, which is why screen19 stands between 08 and 10.
const AssetRow stage5FloorImagesListRows[] = {
    image("bg/stage05/floor01", floor01Slots, 20, 1, 20, 512, 64),
    image("bg/stage05/3Dobj/screen07", screen07Slots),
    image("bg/stage05/3Dobj/screen08", screen08Slots),
    image("bg/stage05/3Dobj/screen19", screen19Slots),
    image("bg/stage05/3Dobj/screen10", screen10Slots),
    image("bg/stage05/3Dobj/screen11", screen11Slots),
    image("bg/stage05/3Dobj/screen12", screen12Slots),
    image("bg/stage05/3Dobj/screen13", screen13Slots),
};
}  // namespace
const AssetList stage5FloorImagesList = {"loadStage5FloorImages", stage5FloorImagesListRows, int(std::size(stage5FloorImagesListRows))};
// Needed before the floor part begins, since the first stage 5 background list loads neither this
// floor nor these screens.
void loadStage5FloorImages() { runAssetList(stage5FloorImagesList); }

namespace {
// floor02 is cut into square cells, 32 by 32 of size 64, an area of 2048 by 2048, where floor01
// uses full width strips. The same drawing loop cannot serve both.
const AssetRow stage5SecondFloorImagesListRows[] = {
    image("bg/stage05/floor02", floor02Slots, 1024, 32, 32, 64, 64),
    image("bg/stage05/3D_building_entrance02", stage053DBuildingEntrance02Slots, 10, 1, 10, 512, 64),
};
}  // namespace
const AssetList stage5SecondFloorImagesList = {"loadStage5SecondFloorImages", stage5SecondFloorImagesListRows, int(std::size(stage5SecondFloorImagesListRows))};
// One call fills 1034 slots, far more than most groups, because of the cell grid of the floor.
void loadStage5SecondFloorImages() { runAssetList(stage5SecondFloorImagesList); }

namespace {
// The shadow cell is 480 by 480 but the body 480 by 380, so the heights differ by 100 and one
// offset does not fit both. The opening sheet is stacked 1 by 7. miniCannon goes to the array
// named for the map cannon, not to the one used by the stage 4 boss.
const AssetRow stage5MidBossImagesListRows[] = {
    image("enemy/stage05/middleBoss/main", middleBossMainSlots, 4, 4, 1, 480, 380),
    image("enemy/stage05/middleBoss/shadow", stage05MiddleBossShadowSlots, 1, 1, 1, 480, 480),
    image("enemy/stage05/middleBoss/open", middleBossOpenSlots, 7, 1, 7, 240, 120),
    image("enemy/stage05/mapCannon/miniCannon", mapCannonMiniCannonSlots, 32, 32, 1, 128, 160),
};
}  // namespace
const AssetList stage5MidBossImagesList = {"loadStage5MidBossImages", stage5MidBossImagesListRows, int(std::size(stage5MidBossImagesListRows))};
// Fills 44 slots: four body frames, one shadow, seven opening frames and 32 cannon cells.
void loadStage5MidBossImages() { runAssetList(stage5MidBossImagesList); }

namespace {
// bg_middleBoss has 10 by 10 cells of 58 by 46, so it covers 580 by 460, slightly lower than the
// 480 of the stage 1 boss ground. The exit uses strips of 48, 20 of them for 960, while the pit
// uses strips of 64.
const AssetRow stage5MidBossAreaImagesListRows[] = {
    image("bg/stage05/bg_middleBoss", bgMiddleBossSlots, 100, 10, 10, 58, 46),
    image("bg/stage05/3Dobj01", stage053Dobj01Slots, 1, 1, 1, 580, 96),
    image("bg/stage05/middleBossExit", middleBossExitSlots, 20, 1, 20, 512, 48),
    image("bg/stage05/pit", pitSlots, 32, 1, 32, 512, 64),
};
}  // namespace
const AssetList stage5MidBossAreaImagesList = {"loadStage5MidBossAreaImages", stage5MidBossAreaImagesListRows, int(std::size(stage5MidBossAreaImagesListRows))};
// Separate from the boss pictures, so the ground can be ready before or without the boss.
void loadStage5MidBossAreaImages() { runAssetList(stage5MidBossAreaImagesList); }

namespace {
// zakoTank03 has three sets of 32 base cells and 80 by 80 cells, the same layout as tank02, but
// its own arrays. The middleEnemy01 and zakoFly06 rows fill the slots that other stages use.
const AssetRow stage5LateEnemyImagesListRows[] = {
    image("enemy/stage05/parashoot/parashoot", parashootSlots, 1, 1, 1, 96, 128),
    image("enemy/stageALL/middleEnemy01/middleEnemy01", middleEnemy01Slots, 32, 1, 32, 164, 164),
    image("enemy/stageALL/middleEnemy01/shadow", middleEnemy01ShadowSlots, 32, 1, 32, 82, 82),
    image("enemy/stageALL/middleEnemy01/roll", middleEnemy01RollSlots, 20, 1, 20, 164, 164),
    image("enemy/stageALL/middleEnemy01/rollShadow", middleEnemy01RollShadowSlots, 20, 1, 20, 82, 82),
    image("enemy/stage05/zakoTank03/base", zakoTank03BaseSlots, 96, 32, 3, 80, 80),
    image("enemy/stage05/zakoTank03/cannon", zakoTank03CannonSlots, 32, 32, 1, 64, 64),
    image("enemy/stageALL/zakoFly06/roll", zakoFly06RollSlots, 8, 8, 1, 96, 96),
    image("enemy/stageALL/zakoFly06/shadow", zakoFly06ShadowSlots),
};
}  // namespace
const AssetList stage5LateEnemyImagesList = {"loadStage5LateEnemyImages", stage5LateEnemyImagesListRows, int(std::size(stage5LateEnemyImagesListRows))};
// Does not include the basic enemies or zakoFly03, which the two earlier stage 5 lists load.
void loadStage5LateEnemyImages() { runAssetList(stage5LateEnemyImagesList); }

namespace {
// The second music loads only when isStageStartEntry holds; the images load either way. This is
// the one music row in the file with a condition, so do not count on this list to provide the
// music. final has 42 strips and final_3D 31, and the horizontal shutter is a grid of 2 by 6
// cells.
const AssetRow stage5FinalAreaImagesListRows[] = {
    onlyWhen(isStageStartEntry, call(loadStage5SecondMusic)),
    image("bg/stage05/final", finalSlots, 42, 1, 42, 512, 64),
    image("bg/stage05/final_3D", final3DSlots, 31, 1, 31, 512, 64),
    image("bg/stage05/bigShutterH", bigShutterHSlots, 12, 2, 6, 300, 124),
    image("bg/stage05/bigShutterHCover", bigShutterHCoverSlots, 1, 1, 1, 512, 102),
    image("bg/stage05/3Dobj/screen14", screen14Slots),
    image("bg/stage05/3Dobj/screen15", screen15Slots),
    image("bg/stage05/bg_Boss", stage05BgBossSlots, 100, 10, 10, 58, 46),
};
}  // namespace
const AssetList stage5FinalAreaImagesList = {"loadStage5FinalAreaImages", stage5FinalAreaImagesListRows, int(std::size(stage5FinalAreaImagesListRows))};
// Covers the ground for the boss too, since bg_Boss is part of it, so no separate boss area group
// exists for this stage.
void loadStage5FinalAreaImages() { runAssetList(stage5FinalAreaImagesList); }

namespace {
// Takes the centre and leaf sheets from the stage 3 boss folder and adds the two mapCannonEX
// sheets. The five shared rows must match those of the stage 3 boss, because both lists fill the
// same slots: 5 + 12 + 5 + 32 + 32 = 86.
const AssetRow bossCoreImagesListRows[] = {
    image("enemy/stage05/mapCannonEX/open", mapCannonEXOpenSlots, 8, 8, 1, 512, 512),
    image("enemy/stage05/mapCannonEX/base", mapCannonEXBaseSlots, 1, 1, 1, 360, 376),
    image("enemy/stage03/boss/center01", center01Slots, 5, 5, 1, 152, 140),
    image("enemy/stage03/boss/centerCannonOpen", centerCannonOpenSlots, 12, 12, 1, 272, 216),
    image("enemy/stage03/boss/center02", center02Slots, 5, 5, 1, 272, 222),
    image("enemy/stage03/boss/parts/leaf01", leaf01Slots, 32, 32, 1, 170, 180),
    image("enemy/stage03/boss/parts/leaf02", leaf02Slots, 32, 32, 1, 170, 180),
};
}  // namespace
const AssetList bossCoreImagesList = {"loadBossCoreImages", bossCoreImagesListRows, int(std::size(bossCoreImagesListRows))};
// Loads everything it names by itself, so loadStage3BossImages need not have run before.
void loadBossCoreImages() { runAssetList(bossCoreImagesList); }

namespace {
// Each body form has its own cell size, from 580 by 640 down to 320 by 320, so a change of form
// needs new offsets. main04 is split over two sheets of 21 cells stacked 1 by 21. The bit sheet
// repeats the one in the second enemy list.
const AssetRow stage5BossImagesListRows[] = {
    image("enemy/stage05/boss/main01", stage05BossMain01Slots, 3, 3, 1, 580, 640),
    image("enemy/stage05/boss/main02", stage05BossMain02Slots, 3, 3, 1, 380, 360),
    image("enemy/stage05/boss/main03", main03Slots, 3, 3, 1, 320, 320),
    image("enemy/stage05/boss/main04_01", main0401Slots, 21, 1, 21, 352, 352),
    image("enemy/stage05/boss/main04_02", main0402Slots, 21, 1, 21, 352, 352),
    image("enemy/stage05/boss/pipe", pipeSlots),
    image("enemy/stage05/boss/arm/008", arm008Slots, 13, 13, 1, 32, 32),
    image("enemy/stage05/boss/arm/022", arm022Slots, 13, 13, 1, 32, 32),
    image("enemy/stage05/boss/arm/050", arm050Slots, 14, 14, 1, 32, 32),
    image("enemy/stage05/boss/arm/076", arm076Slots, 14, 14, 1, 32, 32),
    image("enemy/stage05/bit/bit", bitSlots, 128, 32, 4, 48, 48),
};
}  // namespace
// Names 11 sheets for 234 slots, and the bit alone accounts for 128 of them.
const AssetList stage5BossImagesList = {"loadStage5BossImages", stage5BossImagesListRows, int(std::size(stage5BossImagesListRows))};
// Repeating the bit here means the boss can be loaded without the second enemy group.
void loadStage5BossImages() { runAssetList(stage5BossImagesList); }

namespace {
// All five poses have cells of 180 by 256, so the boss can change pose without moving. The roll
// sheets have 8 cells and the open sheets 10, so a frame index must be reset or checked at each
// change. The laser, its head and the spark are separate sheets loaded with the boss.
const AssetRow finalBossImagesListRows[] = {
    image("enemy/stageEX/finalBoss/closeRoll", closeRollSlots, 8, 8, 1, 180, 256),
    image("enemy/stageEX/finalBoss/open", finalBossOpenSlots, 10, 10, 1, 180, 256),
    image("enemy/stageEX/finalBoss/openRoll", openRollSlots, 8, 8, 1, 180, 256),
    image("enemy/stageEX/finalBoss/finalH_open", finalHOpenSlots, 10, 10, 1, 180, 256),
    image("enemy/stageEX/finalBoss/finalH_openRoll", finalHOpenRollSlots, 8, 8, 1, 180, 256),
    image("laser/laser_BR", laserBRSlots, 16, 16, 1, 42, 512),
    image("laser/laserHead_BR", laserHeadBRSlots, 4, 4, 1, 80, 160),
    image("blast/sparkBlast", sparkBlastSlots, 16, 1, 16, 128, 120),
};
}  // namespace
const AssetList finalBossImagesList = {"loadFinalBossImages", finalBossImagesListRows, int(std::size(finalBossImagesListRows))};
// Does not load the background or the music of the fight; both are in the next group.
void loadFinalBossImages() { runAssetList(finalBossImagesList); }

namespace {
// The left sheet is 32 by 25 cells and the right 8 by 25, each 1600 high with cells of 64.
// Together that is 40 cells per row, 2560 in width, and 1000 slots. For row 3, the left part
// starts at 3 * 32 = 96 but the right at 3 * 8 = 24, if cells are numbered by row.
const AssetRow finalStageBackgroundImagesListRows[] = {
    call(loadLastBossMusic),
    image("bg/stageFinal/finalBG_L", finalBGLSlots, 800, 32, 25, 64, 64),
    image("bg/stageFinal/finalBG_R", finalBGRSlots, 200, 8, 25, 64, 64),
    image("bg/stage04/cloudSmork", cloudSmorkSlots, 1, 1, 1, 128, 96),
    image("bg/stage04/cloud01", cloud01Slots),
    image("bg/stage04/cloud02", cloud02Slots),
    image("bg/stage04/cloud03", cloud03Slots),
    image("bg/stage04/cloud04", cloud04Slots),
};
}  // namespace
// The cloud rows repeat those of stage 4 and use the same arrays, so their numbers must stay
// equal.
const AssetList finalStageBackgroundImagesList = {"loadFinalStageBackgroundImages", finalStageBackgroundImagesListRows, int(std::size(finalStageBackgroundImagesListRows))};
// Runs the music call before the large sheets, like the background groups of the stages.
void loadFinalStageBackgroundImages() { runAssetList(finalStageBackgroundImagesList); }

namespace {
// Takes the 01 sea chip and flear without the mode test that stage 1 puts on them, so time attack
// always has these two. The deep clouds have their own arrays and leave the normal clouds
// untouched. base01_01 is the first ground sheet, with 32 strips.
const AssetRow timeAttackBackgroundImagesListRows[] = {
    call(loadTimeAttackMusic),
    image("blast/hahen/kamifubuki", kamifubukiSlots, 16, 16, 1, 16, 16),
    image("bg/timeAttack/cloud01_deep", cloud01DeepSlots),
    image("bg/timeAttack/cloud02_deep", cloud02DeepSlots),
    image("bg/timeAttack/cloud03_deep", cloud03DeepSlots),
    image("bg/stage01/bg_seaChip01", bgSeaChip01Slots, 50, 1, 50, 512, 16),
    image("bg/stage01/bg_sea01Flear", bgSea01FlearSlots),
    image("bg/timeAttack/base01_01", base0101Slots, 32, 1, 32, 512, 64),
};
}  // namespace
const AssetList timeAttackBackgroundImagesList = {"loadTimeAttackBackgroundImages", timeAttackBackgroundImagesListRows, int(std::size(timeAttackBackgroundImagesListRows))};
// The later ground parts base01_02 and base01_03 are in the groups for the base and the road.
void loadTimeAttackBackgroundImages() { runAssetList(timeAttackBackgroundImagesList); }

namespace {
// Starts from the basic list and gathers enemies from several stages under their usual arrays. For
// bigTank01 it takes only the 90 degree hull, with both cannons and the shadow, so code for this
// course must not draw the 45, 225 or 315 degree arrays on the strength of this list.
const AssetRow timeAttackEnemyImagesListRows[] = {
    subList(basicEnemyImagesList),
    image("enemy/stageALL/zakoFly02/roll", zakoFly02RollSlots, 6, 6, 1, 96, 96),
    image("enemy/stageALL/zakoFly02/shadow", zakoFly02ShadowSlots, 6, 6, 1, 96, 96),
    image("enemy/stageALL/zakoFly03/base", zakoFly03BaseSlots, 32, 32, 1, 96, 96),
    image("enemy/stageALL/zakoFly03/cannon", zakoFly03CannonSlots, 32, 32, 1, 96, 96),
    image("enemy/stageALL/zakoFly03/shadow", zakoFly03ShadowSlots, 32, 32, 1, 64, 64),
    image("enemy/stageALL/bigTank01/base90degree", base90degreeSlots, 5, 5, 1, 176, 180),
    image("enemy/stageALL/bigTank01/cannon_main", cannonMainSlots, 16, 16, 1, 112, 96),
    image("enemy/stageALL/bigTank01/cannon_sub", cannonSubSlots, 32, 32, 1, 80, 64),
    image("enemy/stageALL/bigTank01/shadow", bigTank01ShadowSlots, 8, 8, 1, 250, 250),
    image("enemy/stageALL/middleEnemy01/middleEnemy01", middleEnemy01Slots, 32, 1, 32, 164, 164),
    image("enemy/stageALL/middleEnemy01/shadow", middleEnemy01ShadowSlots, 32, 1, 32, 82, 82),
    image("enemy/stageALL/middleEnemy01/roll", middleEnemy01RollSlots, 20, 1, 20, 164, 164),
    image("enemy/stageALL/middleEnemy01/rollShadow", middleEnemy01RollShadowSlots, 20, 1, 20, 82, 82),
    image("enemy/stage02/mapObject01/tank", tankSlots, 1, 1, 1, 64, 112),
    image("enemy/stage02/mapObject01/shadow", mapObject01ShadowSlots, 1, 1, 1, 160, 120),
    image("enemy/stageALL/middleEnemy03/base", middleEnemy03BaseSlots, 1, 1, 1, 160, 160),
    image("enemy/stageALL/middleEnemy03/shadow", middleEnemy03ShadowSlots, 1, 1, 1, 160, 160),
    image("enemy/stageALL/middleEnemy03/cannon", middleEnemy03CannonSlots, 32, 32, 1, 48, 60),
    image("enemy/stageALL/middleEnemy02/animation", animationSlots, 16, 1, 16, 256, 256),
    image("enemy/stageALL/middleEnemy02/roll", middleEnemy02RollSlots, 10, 1, 10, 256, 256),
    image("enemy/stageALL/middleEnemy02/shadow", middleEnemy02ShadowSlots, 16, 1, 16, 128, 128),
    image("enemy/stageALL/middleEnemy02/rollShadow", middleEnemy02RollShadowSlots, 10, 1, 10, 128, 128),
    image("enemy/stageALL/middleEnemy02/cannon", middleEnemy02CannonSlots, 32, 32, 1, 80, 80),
};
}  // namespace
// Counts 24 rows, including the nested list, and has no condition on any of them.
const AssetList timeAttackEnemyImagesList = {"loadTimeAttackEnemyImages", timeAttackEnemyImagesListRows, int(std::size(timeAttackEnemyImagesListRows))};
// Ships, trains and the middle enemies have separate time attack groups, so this call does not
// prepare the whole course.
void loadTimeAttackEnemyImages() { runAssetList(timeAttackEnemyImagesList); }

namespace {
// The bridge strips are 580 wide and the ground strips 512, so the two need different horizontal
// positions. Their heights are 32 * 64 = 2048 and 12 * 64 = 768.
const AssetRow timeAttackBaseImagesListRows[] = {
    image("bg/timeAttack/base01_02", base0102Slots, 32, 1, 32, 512, 64),
    image("bg/timeAttack/bridge01", bridge01Slots, 12, 1, 12, 580, 64),
};
}  // namespace
const AssetList timeAttackBaseImagesList = {"loadTimeAttackBaseImages", timeAttackBaseImagesListRows, int(std::size(timeAttackBaseImagesListRows))};
// Fills the second ground part while the first stays in its own array, so the two can be on screen
// together.
void loadTimeAttackBaseImages() { runAssetList(timeAttackBaseImagesList); }

namespace {
// The straight roads are narrower than the curved pieces: 192 and 128 against 512. The curve to
// the left has 18 strips and the one to the right 20, so they take a different distance to pass.
// The four mod strips are kept in an array apart from the 16 of base01_03.
const AssetRow timeAttackRoadImagesListRows[] = {
    image("bg/timeAttack/base01_03", base0103Slots, 16, 1, 16, 512, 64),
    image("bg/timeAttack/base01_03mod", base0103modSlots, 4, 1, 4, 512, 64),
    image("bg/timeAttack/road_toL", roadToLSlots, 18, 1, 18, 512, 64),
    image("bg/timeAttack/road_toR", roadToRSlots, 20, 1, 20, 512, 64),
    image("bg/timeAttack/road_L", roadLSlots, 14, 1, 14, 192, 64),
    image("bg/timeAttack/road_R", roadRSlots, 12, 1, 12, 128, 64),
    image("blast/waterBlast02", waterBlast02Slots, 64, 16, 4, 120, 96),
};
}  // namespace
const AssetList timeAttackRoadImagesList = {"loadTimeAttackRoadImages", timeAttackRoadImagesListRows, int(std::size(timeAttackRoadImagesListRows))};
// Also loads the water splash, which the first time attack background list does not contain.
void loadTimeAttackRoadImages() { runAssetList(timeAttackRoadImagesList); }

namespace {
// The submarine is three layers of equal size, 96 by 216, so top, base and shadow line up with one
// offset before any shift for the shadow. Compared with the stage 2 ship list, hull 11 is added
// and hull 14 left out.
const AssetRow timeAttackShipEnemyImagesListRows[] = {
    image("enemy/stageALL/zakoShip01/base", zakoShip01BaseSlots, 32, 32, 1, 112, 112),
    image("enemy/stageALL/zakoShip01/cannon", zakoShip01CannonSlots, 32, 32, 1, 60, 60),
    image("enemy/stageALL/zakoShip02/base08", base08Slots),
    image("enemy/stageALL/zakoShip02/base11", base11Slots),
    image("enemy/stageALL/zakoShip02/base12", base12Slots),
    image("enemy/timeAttack/submarine/top", submarineTopSlots, 1, 1, 1, 96, 216),
    image("enemy/timeAttack/submarine/base", submarineBaseSlots, 1, 1, 1, 96, 216),
    image("enemy/timeAttack/submarine/shadow", submarineShadowSlots, 1, 1, 1, 96, 216),
};
}  // namespace
const AssetList timeAttackShipEnemyImagesList = {"loadTimeAttackShipEnemyImages", timeAttackShipEnemyImagesListRows, int(std::size(timeAttackShipEnemyImagesListRows))};
// Does not fill base14Slots, so ships of that kind need the stage 2 ship list.
void loadTimeAttackShipEnemyImages() { runAssetList(timeAttackShipEnemyImagesList); }

namespace {
// Writes out the six middleEnemy05 rows and does not nest their list, so later changes have to be
// copied here. The other rows take middleEnemy10 and zako05 from stage 4 and zakoFly06 from the
// common folder, with the same arrays and numbers as there.
const AssetRow timeAttackMidEnemyImagesListRows[] = {
    image("enemy/stageALL/middleEnemy05/appear", middleEnemy05AppearSlots, 7, 1, 7, 320, 256),
    image("enemy/stageALL/middleEnemy05/cannonL_open", cannonLOpenSlots, 20, 1, 20, 64, 64),
    image("enemy/stageALL/middleEnemy05/cannonR_open", cannonROpenSlots, 20, 1, 20, 64, 64),
    image("enemy/stageALL/middleEnemy05/cannonL_main", cannonLMainSlots, 4, 1, 4, 64, 64),
    image("enemy/stageALL/middleEnemy05/cannonR_main", cannonRMainSlots, 4, 1, 4, 64, 64),
    image("enemy/stageALL/middleEnemy05/shadow", middleEnemy05ShadowSlots, 7, 1, 7, 160, 128),
    image("enemy/stage04/middleEnemy10/roll", middleEnemy10RollSlots, 32, 32, 1, 256, 256),
    image("enemy/stage04/middleEnemy10/shadow_roll", shadowRollSlots, 17, 17, 1, 128, 96),
    image("enemy/stage04/middleEnemy10/open", middleEnemy10OpenSlots, 9, 9, 1, 256, 128),
    image("enemy/stage04/zako05/main", zako05MainSlots, 8, 8, 1, 128, 128),
    image("enemy/stage04/zako05/shadow", zako05ShadowSlots, 8, 8, 1, 128, 128),
    image("enemy/stageALL/zakoFly06/roll", zakoFly06RollSlots, 8, 8, 1, 96, 96),
    image("enemy/stageALL/zakoFly06/shadow", zakoFly06ShadowSlots),
};
}  // namespace
const AssetList timeAttackMidEnemyImagesList = {"loadTimeAttackMidEnemyImages", timeAttackMidEnemyImagesListRows, int(std::size(timeAttackMidEnemyImagesListRows))};
// Lets the course use these enemies without loading any stage 3, 4 or 5 group.
void loadTimeAttackMidEnemyImages() { runAssetList(timeAttackMidEnemyImagesList); }

namespace {
// Top, base and shadow are single pictures of 300 by 420, so the layers can be placed with one
// common centre.
const AssetRow timeAttackMidBossImagesListRows[] = {
    image("enemy/timeAttack/middleBoss/top", middleBossTopSlots, 1, 1, 1, 300, 420),
    image("enemy/timeAttack/middleBoss/base", timeAttackMiddleBossBaseSlots, 1, 1, 1, 300, 420),
    image("enemy/timeAttack/middleBoss/shadow", timeAttackMiddleBossShadowSlots, 1, 1, 1, 300, 420),
};
}  // namespace
const AssetList timeAttackMidBossImagesList = {"loadTimeAttackMidBossImages", timeAttackMidBossImagesListRows, int(std::size(timeAttackMidBossImagesListRows))};
// This group calls for no new music, unlike the middle boss groups of stages 3 and 4.
void loadTimeAttackMidBossImages() { runAssetList(timeAttackMidBossImagesList); }

namespace {
// train01 is loaded only towards the left here, with its shadow, while train02 has both horizontal
// directions. The slots for the other directions are not filled by this list, so the course data
// must keep to these.
const AssetRow timeAttackTrainImagesListRows[] = {
    image("enemy/stageALL/train01/toL", train01ToLSlots, 16, 16, 1, 192, 192),
    image("enemy/stageALL/train01/toL_shadow", toLShadowSlots, 1, 1, 1, 192, 192),
    image("enemy/stageALL/train02/toL", train02ToLSlots, 4, 4, 1, 152, 128),
    image("enemy/stageALL/train02/toR", train02ToRSlots, 4, 4, 1, 152, 128),
    image("blast/breakMark/breakMark_train02", breakMarkTrain02Slots, 1, 1, 1, 56, 40),
    image("blast/breakMark/breakMark_train02_r", breakMarkTrain02RSlots, 1, 1, 1, 56, 40),
    image("enemy/stageALL/train01/wheel", wheelSlots, 4, 4, 1, 32, 32),
    image("enemy/stageALL/mine/mine01", mine01Slots, 10, 10, 1, 40, 40),
    image("enemy/stageALL/mine/mine01_shadow", mine01ShadowSlots),
};
}  // namespace
const AssetList timeAttackTrainImagesList = {"loadTimeAttackTrainImages", timeAttackTrainImagesListRows, int(std::size(timeAttackTrainImagesListRows))};
// The upward direction and the vertical cars of train02 follow in the loop train group.
void loadTimeAttackTrainImages() { runAssetList(timeAttackTrainImagesList); }

namespace {
// The bridge has 16 strips of 1408 by 64, 1024 in height, which is much wider than the 580 of
// bridge01. The music call stands first, so the new track is requested before the bridge picture.
const AssetRow timeAttackLoopAssetsListRows[] = {
    call(loadMusicTrack34),
    image("bg/timeAttack/loopBridge_H", loopBridgeHSlots, 16, 1, 16, 1408, 64),
};
}  // namespace
const AssetList timeAttackLoopAssetsList = {"loadTimeAttackLoopAssets", timeAttackLoopAssetsListRows, int(std::size(timeAttackLoopAssetsListRows))};
// Loads both the track and the bridge; there is no call here for one without the other.
void loadTimeAttackLoopAssets() { runAssetList(timeAttackLoopAssetsList); }

namespace {
// Adds the vertical directions for the loop part: train01 towards the top with its shadow, and
// train02 both ways. Together with the horizontal train list, train01 still has no sheet for the
// bottom or the right from a time attack list.
const AssetRow timeAttackLoopTrainImagesListRows[] = {
    image("enemy/stageALL/train01/toT", train01ToTSlots, 16, 16, 1, 176, 176),
    image("enemy/stageALL/train01/toT_shadow", toTShadowSlots, 1, 1, 1, 176, 176),
    image("enemy/stageALL/train02/toT", train02ToTSlots, 4, 4, 1, 120, 152),
    image("enemy/stageALL/train02/toB", train02ToBSlots, 4, 4, 1, 120, 152),
};
}  // namespace
// Besides its own loader, this list is nested in group309List below, so a row added here is loaded
// there too.
const AssetList timeAttackLoopTrainImagesList = {"loadTimeAttackLoopTrainImages", timeAttackLoopTrainImagesListRows, int(std::size(timeAttackLoopTrainImagesListRows))};
void loadTimeAttackLoopTrainImages() { runAssetList(timeAttackLoopTrainImagesList); }

namespace {
// Both cannon sheets have 32 cells, so an index from 0 to 31 is valid for either, but the cells
// are 194 by 152 and 82 by 64 and need separate centres. The base and its shadow are equal in
// size.
const AssetRow timeAttackBossImagesListRows[] = {
    image("enemy/timeAttack/boss/base", bossBaseSlots, 1, 1, 1, 354, 354),
    image("enemy/timeAttack/boss/base_shadow", bossBaseShadowSlots, 1, 1, 1, 354, 354),
    image("enemy/timeAttack/boss/mainCannon", bossMainCannonSlots, 32, 32, 1, 194, 152),
    image("enemy/timeAttack/boss/subCannon", bossSubCannonSlots, 32, 32, 1, 82, 64),
};
}  // namespace
const AssetList timeAttackBossImagesList = {"loadTimeAttackBossImages", timeAttackBossImagesListRows, int(std::size(timeAttackBossImagesListRows))};
// Fills 66 slots, none of which another list in this file uses.
void loadTimeAttackBossImages() { runAssetList(timeAttackBossImagesList); }

namespace {
// Pairs the vertical trains with the vertical bridge of 18 strips, 1152 by 64 each, so the sheet
// is as high as it is wide. Through the nested list this one group fills 25 + 18 = 43 slots.
const AssetRow group309ListRows[] = {
    subList(timeAttackLoopTrainImagesList),
    image("bg/timeAttack/loopBridge_V", loopBridgeVSlots, 18, 1, 18, 1152, 64),
};
}  // namespace
// The last three lists have no load function, so other code has to use the list objects directly.
// Their labels are plain group names for the same reason.
const AssetList group309List = {"group309", group309ListRows, int(std::size(group309ListRows))};

namespace {
// Continues the floor02 sheets of stage 3 with 13 strips, 832 in height. It has its own array, so
// loading it does not disturb floor02_01 or floor02_02.
const AssetRow group403ListRows[] = {
    image("bg/stage03/floor02_03", floor0203Slots, 13, 1, 13, 512, 64),
};
}  // namespace
const AssetList group403List = {"group403", group403ListRows, int(std::size(group403ListRows))};

namespace {
// The large rafflesia has the 17 cells of the M and S sheets at twice the size in each direction,
// 256 by 240 against 128 by 120. The frame index carries over between sizes, but the offsets have
// to be doubled.
const AssetRow group10003ListRows[] = {
    image("enemy/stage03/rafflesia/base_L", baseLSlots, 17, 17, 1, 256, 240),
};
}  // namespace
const AssetList group10003List = {"group10003", group10003ListRows, int(std::size(group10003ListRows))};
