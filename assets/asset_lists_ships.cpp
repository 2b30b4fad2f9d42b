// The ship images by ship type: each skin choice shares the slots of the standard images.
#include "assets/asset_groups.hpp"
#include "assets/asset_lists.hpp"
#include "assets/image_slots.hpp"


// Pairs image sheets with integer slot arrays for four ship types. A row names a path and a target
// array and, for a sheet with several cells, the cell count, the two grid numbers whose product is
// that count, and a cell size. Rows wrapped in forSkins or onlyWhen load under a condition, and
// the skin rows for one picture all name the same array, so drawing code needs no knowledge of the
// skin. Each table is private to this file and reaches other code through an AssetList holding a
// label, the rows and their number. The arrays are globals that start at zero, so a list has to
// run before its slots are used.
int shipInfoAlterSlots[3]; int myshipTopSlots[55]; int option01270degSlots[10]; int myship01AuraSlots[55];
// An array is as long as the count in the rows that fill it, so a sheet with more cells needs both
// numbers raised together.
int myship01ShadowSlots[11]; int breakTimerInfoType01Slots[3]; int option01270degShadowSlots[10]; int shotHitBlastBreak01Slots[6];
int shotHitBlastBreak01SingleHitSlots[6]; int myship01Level00MainSlots[1]; int myship01Level01MainSlots[1]; int myship01OpSlots[2];
// The four break-mode arrays of type 01 have the same length, so one cell index from 0 to 3 fits
// them all; the plain release array stops at 1.
int blasterReleaseType01Slots[2]; int blasterReleaseType01BreakModeSlots[4]; int blasterReleaseType01BreakModeSonicSlots[4]; int blasterReleaseType01DoubleBreakModeSlots[4];
int blasterReleaseType01DoubleBreakModeSonicSlots[4]; int breakShotShip01Slots[3]; int shotHitBlast01Slots[4]; int blasterBlast01Slots[1];
int breakBlasterBlast01Slots[1]; int blasterBlastLight01Slots[1]; int myship02Slots[55]; int option02Slots[10];
int myship02AuraSlots[55]; int myship02ShadowSlots[11]; int breakTimerInfoType02Slots[3]; int missileBlastSlots[13];
int option02ShadowSlots[10]; int shotHitBlastBreak02Slots[6]; int shotHitBlastBreak02SingleHitSlots[6]; int myship02Level00MainSlots[1];
// Six break-mode cells here against four for types 01 and 04, so an animation length cannot be
// carried over from those ships.
int myship02Level01MainSlots[1]; int myship02OpSlots[2]; int blasterReleaseType02Slots[2]; int blasterReleaseType02BreakModeSlots[6];
int blasterReleaseSmorkSlots[2]; int breakShotShip02Slots[3]; int shotHitBlast02Slots[6]; int myship03Slots[55];
int option03Slots[10]; int lockShotGunSlots[16]; int lockShotGunBreakSlots[16]; int myship03AuraSlots[55];
int myship03ShadowSlots[11]; int breakTimerInfoType03Slots[3]; int option03ShadowSlots[10]; int shotHitBlastBreak03Slots[6];
int shotHitBlastBreak03SingleHitSlots[6]; int myship03OpSlots[2]; int blasterType03Slots[4]; int blasterType03DelSlots[4];
int laserWaveSlots[4]; int laserWave2Slots[4]; int laserWave3Slots[4]; int breakShotShip03Slots[3];
// The myship05 and myshipZ arrays are filled under opposite conditions in the type Z list. Code
// that draws one set has to test the same condition, or it reads slots that the list did not load.
int shotHitBlast03Slots[4]; int myship05Slots[55]; int myship05AuraSlots[55]; int myship05ShadowSlots[11];
// breakTimerInfoTypeZSlots is the exception: both variants fill it, each from its own sheet, so
// the reader need not tell them apart.
int breakTimerInfoTypeZSlots[3]; int myshipZSlots[8]; int myshipZAuraSlots[8]; int myshipZShadowSlots[8];
int myshipZCloseSlots[8]; int myshipZCloseShadowSlots[8]; int myshipZOpenSlots[10]; int myshipSecret01OpSlots[2];
int breakShotShip04Slots[3]; int shotHitBlast04Slots[4]; int shotHitBlastBreak04Slots[6]; int shotHitBlastBreak04SingleHitSlots[6];
int blasterReleaseType04Slots[2]; int blasterReleaseType04BreakModeSlots[4]; int blasterReleaseType04BreakModeSonicSlots[4]; int blasterReleaseType04DoubleBreakModeSlots[4];
int blasterReleaseType04DoubleBreakModeSonicSlots[4]; int blasterBlast04Slots[1]; int breakBlasterBlast04Slots[1]; int blasterBlastLight04Slots[1];
// This option has 128 cells but its shadow only 10. An index that is good for the body, such as
// 40, lies outside the shadow array.
int option04Slots[128]; int option04ShadowSlots[10];

namespace {
// Both rows fill the same three slots, so at most one sheet should match a skin choice. There is
// no row for value 1 here, unlike in the ship lists below, which leaves the slots as they were for
// that choice.
const AssetRow shipInfoAlternativesListRows[] = {
    forSkins(2, image("Ru3/img_tga/screen/shipInfo_alter01", shipInfoAlterSlots, 3, 3, 1, 32, 32)),
    forSkins(4, image("Ru3/img_tga/screen/shipInfo_alter02", shipInfoAlterSlots, 3, 3, 1, 32, 32)),
};
}  // namespace
// std::size counts the rows at compile time, so adding or removing a row needs no second edit.
// Other files can link to this const object only if an extern declaration comes before it, because
// const at namespace scope is otherwise local to the file.
const AssetList shipInfoAlternativesList = {"shipInfoAlternatives", shipInfoAlternativesListRows, int(std::size(shipInfoAlternativesListRows))};

namespace {
// The first six rows are two pictures with three skins each; the other 19 load for every skin.
// With one skin chosen that makes 2 + 19 = 21 sheets out of 25 rows. The three sheets of a picture
// must keep the same grid, here 11 by 5 for 55 cells, since they share one array and its readers.
const AssetRow shipImagesTypeIListRows[] = {
    forSkins(1, image("player/myship_top", myshipTopSlots, 55, 11, 5, 128, 128)),
    forSkins(2, image("Ru3/img_tga/player/myship01_alternative01", myshipTopSlots, 55, 11, 5, 128, 128)),
    forSkins(4, image("Ru3/img_tga/player/myship01_alternative02", myshipTopSlots, 55, 11, 5, 128, 128)),
    forSkins(1, image("player/option/option01_270deg", option01270degSlots, 10, 10, 1, 64, 64)),
    forSkins(2, image("Ru3/img_tga/player/option/option01_alternative01", option01270degSlots, 10, 10, 1, 64, 64)),
    forSkins(4, image("Ru3/img_tga/player/option/option01_alternative02", option01270degSlots, 10, 10, 1, 64, 64)),
    image("player/myship01_aura", myship01AuraSlots, 55, 11, 5, 32, 32),
    image("player/myship01_shadow", myship01ShadowSlots, 11, 11, 1, 80, 80),
    image("screen/breakTimerInfo_type01", breakTimerInfoType01Slots, 3, 3, 1, 256, 256),
    image("player/option/option01_270deg_shadow", option01270degShadowSlots, 10, 10, 1, 32, 32),
    image("blast/shotHitBlast_Break01", shotHitBlastBreak01Slots, 6, 6, 1, 256, 256),
    image("blast/shotHitBlast_Break01_singleHit", shotHitBlastBreak01SingleHitSlots, 6, 6, 1, 256, 256),
    image("player/shot/myship01_level00_main", myship01Level00MainSlots),
    image("player/shot/myship01_level01_main", myship01Level01MainSlots),
    image("player/shot/myship01_op", myship01OpSlots, 2, 2, 1, 16, 48),
    image("player/shot/blaster_release_type01", blasterReleaseType01Slots, 2, 2, 1, 16, 64),
    image("player/shot/blaster_release_type01BreakMode", blasterReleaseType01BreakModeSlots, 4, 4, 1, 16, 80),
    image("player/shot/blaster_release_type01BreakModeSonic", blasterReleaseType01BreakModeSonicSlots, 4, 4, 1, 48, 120),
    image("player/shot/blaster_release_type01DoubleBreakMode", blasterReleaseType01DoubleBreakModeSlots, 4, 4, 1, 16, 80),
    image("player/shot/blaster_release_type01DoubleBreakModeSonic", blasterReleaseType01DoubleBreakModeSonicSlots, 4, 4, 1, 48, 120),
    image("player/shot/breakShot_ship01", breakShotShip01Slots, 3, 3, 1, 48, 104),
    image("blast/shotHitBlast01", shotHitBlast01Slots, 4, 4, 1, 140, 128),
    image("blast/blasterBlast01", blasterBlast01Slots),
    image("blast/breakBlasterBlast01", breakBlasterBlast01Slots),
    image("blast/blasterBlastLight01", blasterBlastLight01Slots),
};
}  // namespace
// No loading function goes with this list or the other ship lists here, so callers have to hand
// the list object itself to whatever runs it.
const AssetList shipImagesTypeIList = {"shipImagesTypeI", shipImagesTypeIListRows, int(std::size(shipImagesTypeIListRows))};

namespace {
// Skins again cover only the ship and its option, so one skin loads 2 + 15 = 17 of the 21 rows.
// missileBlast is laid out 1 by 13 where the ship sheet is 11 by 5; swapping the two grid numbers
// would keep the count right but cut the wrong cells.
const AssetRow shipImagesTypeIIListRows[] = {
    forSkins(1, image("player/myship02", myship02Slots, 55, 11, 5, 128, 128)),
    forSkins(2, image("Ru3/img_tga/player/myship02_alternative01", myship02Slots, 55, 11, 5, 128, 128)),
    forSkins(4, image("Ru3/img_tga/player/myship02_alternative02", myship02Slots, 55, 11, 5, 128, 128)),
    forSkins(1, image("player/option/option02", option02Slots, 10, 10, 1, 64, 64)),
    forSkins(2, image("Ru3/img_tga/player/option/option02_alternative01", option02Slots, 10, 10, 1, 64, 64)),
    forSkins(4, image("Ru3/img_tga/player/option/option02_alternative02", option02Slots, 10, 10, 1, 64, 64)),
    image("player/myship02_aura", myship02AuraSlots, 55, 11, 5, 32, 32),
    image("player/myship02_shadow", myship02ShadowSlots, 11, 11, 1, 80, 80),
    image("screen/breakTimerInfo_type02", breakTimerInfoType02Slots, 3, 3, 1, 256, 256),
    image("blast/missileBlast", missileBlastSlots, 13, 1, 13, 256, 192),
    image("player/option/option02_shadow", option02ShadowSlots, 10, 10, 1, 32, 32),
    image("blast/shotHitBlast_Break02", shotHitBlastBreak02Slots, 6, 6, 1, 256, 256),
    image("blast/shotHitBlast_Break02_singleHit", shotHitBlastBreak02SingleHitSlots, 6, 6, 1, 256, 256),
    image("player/shot/myship02_level00_main", myship02Level00MainSlots, 1, 1, 1, 32, 96),
    image("player/shot/myship02_level01_main", myship02Level01MainSlots, 1, 1, 1, 32, 96),
    image("player/shot/myship02_op", myship02OpSlots, 2, 2, 1, 32, 96),
    image("player/shot/blaster_release_type02", blasterReleaseType02Slots, 2, 2, 1, 16, 128),
    image("player/shot/blaster_release_type02BreakMode", blasterReleaseType02BreakModeSlots, 6, 6, 1, 64, 160),
    image("player/shot/blaster_release_type02Smork", blasterReleaseSmorkSlots, 2, 2, 1, 32, 32),
    image("player/shot/breakShot_ship02", breakShotShip02Slots, 3, 3, 1, 48, 104),
    image("blast/shotHitBlast02", shotHitBlast02Slots, 6, 6, 1, 72, 72),
};
}  // namespace
// The label is separate text from the variable name, so renaming one does not rename the other.
const AssetList shipImagesTypeIIList = {"shipImagesTypeII", shipImagesTypeIIListRows, int(std::size(shipImagesTypeIIListRows))};

namespace {
// Four pictures have skins here, because the two lockShotGun sheets change along with the ship and
// the option. One skin therefore loads 4 + 14 = 18 of the 26 rows, and a further skin would need
// four new rows.
const AssetRow shipImagesTypeIIIListRows[] = {
    forSkins(1, image("player/myship03", myship03Slots, 55, 11, 5, 128, 128)),
    forSkins(2, image("Ru3/img_tga/player/myship03_alternative01", myship03Slots, 55, 11, 5, 128, 128)),
    forSkins(4, image("Ru3/img_tga/player/myship03_alternative02", myship03Slots, 55, 11, 5, 128, 128)),
    forSkins(1, image("player/option/option03", option03Slots, 10, 10, 1, 64, 64)),
    forSkins(2, image("Ru3/img_tga/player/option/option03_alternative01", option03Slots, 10, 10, 1, 64, 64)),
    forSkins(4, image("Ru3/img_tga/player/option/option03_alternative02", option03Slots, 10, 10, 1, 64, 64)),
    forSkins(1, image("player/lockShotGun", lockShotGunSlots, 16, 16, 1, 64, 256)),
    forSkins(2, image("Ru3/img_tga/player/lockShotGun_alternative01", lockShotGunSlots, 16, 16, 1, 64, 256)),
    forSkins(4, image("Ru3/img_tga/player/lockShotGun_alternative02", lockShotGunSlots, 16, 16, 1, 64, 256)),
    forSkins(1, image("player/lockShotGunBreak", lockShotGunBreakSlots, 16, 16, 1, 64, 256)),
    forSkins(2, image("Ru3/img_tga/player/lockShotGunBreak_alternative01", lockShotGunBreakSlots, 16, 16, 1, 64, 256)),
    forSkins(4, image("Ru3/img_tga/player/lockShotGunBreak_alternative02", lockShotGunBreakSlots, 16, 16, 1, 64, 256)),
    image("player/myship03_aura", myship03AuraSlots, 55, 11, 5, 32, 32),
    image("player/myship03_shadow", myship03ShadowSlots, 11, 11, 1, 80, 80),
    image("screen/breakTimerInfo_type03", breakTimerInfoType03Slots, 3, 3, 1, 256, 256),
    image("player/option/option03_shadow", option03ShadowSlots, 10, 10, 1, 32, 32),
    image("blast/shotHitBlast_Break03", shotHitBlastBreak03Slots, 6, 6, 1, 256, 256),
    image("blast/shotHitBlast_Break03_singleHit", shotHitBlastBreak03SingleHitSlots, 6, 6, 1, 256, 256),
    image("player/shot/myship03_op", myship03OpSlots, 2, 2, 1, 32, 64),
    image("player/shot/blaster_type03", blasterType03Slots, 4, 4, 1, 32, 64),
    image("player/shot/blaster_type03_del", blasterType03DelSlots, 4, 4, 1, 32, 128),
    image("player/shot/laserWave", laserWaveSlots, 4, 4, 1, 128, 64),
    image("player/shot/laserWave2", laserWave2Slots, 4, 4, 1, 128, 64),
    image("player/shot/laserWave3", laserWave3Slots, 4, 4, 1, 128, 64),
    image("player/shot/breakShot_ship03", breakShotShip03Slots, 3, 3, 1, 48, 104),
    image("blast/shotHitBlast03", shotHitBlast03Slots, 4, 4, 1, 140, 128),
};
}  // namespace
// The pointer in this list refers to a static table, so the list stays usable for the whole run
// and nothing has to free it.
const AssetList shipImagesTypeIIIList = {"shipImagesTypeIII", shipImagesTypeIIIListRows, int(std::size(shipImagesTypeIIIListRows))};

namespace {
// Two opposite conditions split the first eleven rows: four load for the type Z variant and seven
// otherwise, followed by 15 shared rows. That gives 19 sheets in one case and 22 in the other. The
// break timer sheet appears once on each side with the same array, so dropping either row would
// leave that variant without its timer pictures.
const AssetRow shipImagesTypeZListRows[] = {
    onlyWhen(isTypeZVariant, image("player/myship05", myship05Slots, 55, 11, 5, 128, 128)),
    onlyWhen(isTypeZVariant, image("player/myship05_aura", myship05AuraSlots, 55, 11, 5, 32, 32)),
    onlyWhen(isTypeZVariant, image("player/myship05_shadow", myship05ShadowSlots, 11, 11, 1, 80, 80)),
    onlyWhen(isTypeZVariant, image("screen/breakTimerInfo_type05", breakTimerInfoTypeZSlots, 3, 3, 1, 256, 256)),
    onlyWhen(notTypeZVariant, image("player/myshipZ", myshipZSlots, 8, 8, 1, 128, 128)),
    onlyWhen(notTypeZVariant, image("player/myshipZ_aura", myshipZAuraSlots, 8, 8, 1, 32, 32)),
    onlyWhen(notTypeZVariant, image("player/myshipZ_shadow", myshipZShadowSlots, 8, 8, 1, 80, 80)),
    onlyWhen(notTypeZVariant, image("player/myshipZ_close", myshipZCloseSlots, 8, 8, 1, 128, 128)),
    onlyWhen(notTypeZVariant, image("player/myshipZ_closeShadow", myshipZCloseShadowSlots, 8, 8, 1, 80, 80)),
    onlyWhen(notTypeZVariant, image("player/myshipZ_open", myshipZOpenSlots, 10, 10, 1, 128, 128)),
    onlyWhen(notTypeZVariant, image("screen/breakTimerInfo_type04", breakTimerInfoTypeZSlots, 3, 3, 1, 256, 256)),
    image("player/shot/myshipSecret01_op", myshipSecret01OpSlots, 2, 2, 1, 32, 48),
    image("player/shot/breakShot_ship04", breakShotShip04Slots, 3, 3, 1, 48, 104),
    image("blast/shotHitBlast04", shotHitBlast04Slots, 4, 4, 1, 128, 128),
    image("blast/shotHitBlast_Break04", shotHitBlastBreak04Slots, 6, 6, 1, 256, 256),
    image("blast/shotHitBlast_Break04_singleHit", shotHitBlastBreak04SingleHitSlots, 6, 6, 1, 256, 256),
    image("player/shot/blaster_release_type04", blasterReleaseType04Slots, 2, 2, 1, 16, 64),
    image("player/shot/blaster_release_type04BreakMode", blasterReleaseType04BreakModeSlots, 4, 4, 1, 16, 80),
    image("player/shot/blaster_release_type04BreakModeSonic", blasterReleaseType04BreakModeSonicSlots, 4, 4, 1, 48, 120),
    image("player/shot/blaster_release_type04DoubleBreakMode", blasterReleaseType04DoubleBreakModeSlots, 4, 4, 1, 16, 80),
    image("player/shot/blaster_release_type04DoubleBreakModeSonic", blasterReleaseType04DoubleBreakModeSonicSlots, 4, 4, 1, 48, 120),
    image("blast/blasterBlast04", blasterBlast04Slots, 1, 1, 1, 480, 36),
    image("blast/breakBlasterBlast04", breakBlasterBlast04Slots),
    image("blast/blasterBlastLight04", blasterBlastLight04Slots),
    image("player/option/option04", option04Slots, 128, 32, 4, 48, 48),
    image("player/option/option04_shadow", option04ShadowSlots, 10, 10, 1, 32, 32),
};
}  // namespace
// Skins play no part in this list; the variant tests replace them, so a skin for this ship would
// need forSkins rows of its own.
const AssetList shipImagesTypeZList = {"shipImagesTypeZ", shipImagesTypeZListRows, int(std::size(shipImagesTypeZListRows))};
