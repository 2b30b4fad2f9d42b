// The ending lists: the ending screens, the not-all-clear ending and the ships of the staff roll.
#include "assets/music.hpp"
#include "assets/asset_groups.hpp"
#include "assets/asset_lists.hpp"
#include "assets/image_slots.hpp"


// Declares the slots for the ending pictures and the tables that fill them. Two tables, for the
// not-all-clear ending and for the full ending, have load functions that pass them to
// runAssetList. The eight ship tables stand alone, one for each ship type and player, and offer
// alternative pictures for one slot array, chosen by skin or by variant. The full ending reaches
// the ship pictures through a call row in the middle of its table.
int notAllScreen01Slots[1]; int notAllScreen02Slots[1]; int notAllMessageSlots[2]; int titleLogoKXSlots[1];
// The first three sea loops have 20 frames and the fourth only 10, so an index running on past 9
// is valid for three of them and not for the last.
int seaLoop01Slots[20]; int seaLoop02Slots[20]; int seaLoop03Slots[20]; int seaLoop04Slots[10];
int bgSlots[1]; int staffRollDivKxSlots[28]; int staffRollEndKxSlots[3]; int staffRollDivKxCommonSlots[34];
// The type Z ship has 8 slots because its usual picture is a sheet of 4 by 2 cells; the other
// ships are single pictures.
int endingMyship011PSlots[1]; int endingMyship021PSlots[1]; int endingMyship031PSlots[1]; int endingMyship041PSlots[8];
int endingMyship012PSlots[1]; int endingMyship022PSlots[1]; int endingMyship032PSlots[1]; int endingMyship042PSlots[8];

namespace {
// Each screen has a horizontal and a vertical picture for the same slot, so drawing code needs no
// orientation test. This relies on just one of the two conditions holding when the table runs. The
// message has two paths, for the language choice, but one grid: both files must be two stacked
// cells of 640 by 192.
const AssetRow notAllClearEndingAssetsListRows[] = {
    onlyWhen(isHorizontal, image("ending/notAllScreen01", notAllScreen01Slots)),
    onlyWhen(isVertical, image("ending/notAllScreen01V", notAllScreen01Slots)),
    onlyWhen(isHorizontal, image("ending/notAllScreen02", notAllScreen02Slots)),
    onlyWhen(isVertical, image("ending/notAllScreen02V", notAllScreen02Slots)),
    languageImage("ending/notAllMessage_ENG", "ending/notAllMessage", notAllMessageSlots, 2, 1, 2, 640, 192),
    call(loadMusicTrack35),
};
}  // namespace
const AssetList notAllClearEndingAssetsList = {"loadNotAllClearEndingAssets", notAllClearEndingAssetsListRows, int(std::size(notAllClearEndingAssetsListRows))};
void loadNotAllClearEndingAssets() { runAssetList(notAllClearEndingAssetsList); }

namespace {
// Both paths of the staff roll and its end picture name the same file, so the language setting
// does not change them. The common sheet of 34 lines has the same 512 by 64 cells as the 28 line
// sheet.
const AssetRow endingImagesListRows[] = {
    call(loadEndingMusic),
    image("screen/titleLogoKX", titleLogoKXSlots),
    image("ending/seaLoop01", seaLoop01Slots, 20, 1, 20, 400, 280),
    image("ending/seaLoop02", seaLoop02Slots, 20, 1, 20, 400, 280),
    image("ending/seaLoop03", seaLoop03Slots, 20, 1, 20, 400, 280),
    image("ending/seaLoop04", seaLoop04Slots, 10, 1, 10, 400, 280),
    image("ending/bg", bgSlots),
    call(loadEndingShipImages),
    languageImage("ending/staffRollDiv_kx_ENG", "ending/staffRollDiv_kx_ENG", staffRollDivKxSlots, 28, 1, 28, 512, 64),
    languageImage("ending/staffRollEnd_kx_ENG", "ending/staffRollEnd_kx_ENG", staffRollEndKxSlots, 3, 1, 3, 512, 256),
    image("ending/staffRollDiv_kx_common", staffRollDivKxCommonSlots, 34, 1, 34, 512, 64),
};
}  // namespace
const AssetList endingImagesList = {"loadEndingImages", endingImagesListRows, int(std::size(endingImagesListRows))};
void loadEndingImages() { runAssetList(endingImagesList); }

namespace {
// The skin numbers 1, 2 and 4 are separate bits, one for each row. All three rows aim at the same
// slot, so the skin decides which picture it holds and the drawing code stays the same. A further
// skin would take the next bit, 8.
const AssetRow endingShip1PTypeIListRows[] = {
    forSkins(1, image("ending/myship01", endingMyship011PSlots)),
    forSkins(2, image("Ru3/img_tga/ending/myShip01_alter01_1P", endingMyship011PSlots)),
    forSkins(4, image("Ru3/img_tga/ending/myShip01_alter02_1P", endingMyship011PSlots)),
};
}  // namespace
const AssetList endingShip1PTypeIList = {"endingShip1PTypeI", endingShip1PTypeIListRows, int(std::size(endingShip1PTypeIListRows))};

namespace {
const AssetRow endingShip1PTypeIIListRows[] = {
    forSkins(1, image("ending/myship02", endingMyship021PSlots)),
    forSkins(2, image("Ru3/img_tga/ending/myShip02_alter01_1P", endingMyship021PSlots)),
    forSkins(4, image("Ru3/img_tga/ending/myShip02_alter02_1P", endingMyship021PSlots)),
};
}  // namespace
const AssetList endingShip1PTypeIIList = {"endingShip1PTypeII", endingShip1PTypeIIListRows, int(std::size(endingShip1PTypeIIListRows))};

namespace {
const AssetRow endingShip1PTypeIIIListRows[] = {
    forSkins(1, image("ending/myship03", endingMyship031PSlots)),
    forSkins(2, image("Ru3/img_tga/ending/myShip03_alter01_1P", endingMyship031PSlots)),
    forSkins(4, image("Ru3/img_tga/ending/myShip03_alter02_1P", endingMyship031PSlots)),
};
}  // namespace
const AssetList endingShip1PTypeIIIList = {"endingShip1PTypeIII", endingShip1PTypeIIIListRows, int(std::size(endingShip1PTypeIIIListRows))};

namespace {
// The two rows fill the array to a different extent. The usual ship gives 8 cells of 512 by 512, a
// sheet of 2048 by 1024, while the variant is one picture and concerns slot 0 only. Code stepping
// through indexes 1 to 7 must first check that the variant is not in use.
const AssetRow endingShip1PTypeZListRows[] = {
    onlyWhen(notTypeZVariant, image("ending/myship04", endingMyship041PSlots, 8, 4, 2, 512, 512)),
    onlyWhen(isTypeZVariant, image("ending/myship05", endingMyship041PSlots)),
};
}  // namespace
const AssetList endingShip1PTypeZList = {"endingShip1PTypeZ", endingShip1PTypeZListRows, int(std::size(endingShip1PTypeZListRows))};

namespace {
const AssetRow endingShip2PTypeIListRows[] = {
    forSkins(1, image("ending/myship01_2P", endingMyship012PSlots)),
    forSkins(2, image("Ru3/img_tga/ending/myShip01_alter01_2P", endingMyship012PSlots)),
    forSkins(4, image("Ru3/img_tga/ending/myShip01_alter02_2P", endingMyship012PSlots)),
};
}  // namespace
const AssetList endingShip2PTypeIList = {"endingShip2PTypeI", endingShip2PTypeIListRows, int(std::size(endingShip2PTypeIListRows))};

namespace {
const AssetRow endingShip2PTypeIIListRows[] = {
    forSkins(1, image("ending/myship02_2P", endingMyship022PSlots)),
    forSkins(2, image("Ru3/img_tga/ending/myShip02_alter01_2P", endingMyship022PSlots)),
    forSkins(4, image("Ru3/img_tga/ending/myShip02_alter02_2P", endingMyship022PSlots)),
};
}  // namespace
const AssetList endingShip2PTypeIIList = {"endingShip2PTypeII", endingShip2PTypeIIListRows, int(std::size(endingShip2PTypeIIListRows))};

namespace {
const AssetRow endingShip2PTypeIIIListRows[] = {
    forSkins(1, image("ending/myship03_2P", endingMyship032PSlots)),
    forSkins(2, image("Ru3/img_tga/ending/myShip03_alter01_2P", endingMyship032PSlots)),
    forSkins(4, image("Ru3/img_tga/ending/myShip03_alter02_2P", endingMyship032PSlots)),
};
}  // namespace
const AssetList endingShip2PTypeIIIList = {"endingShip2PTypeIII", endingShip2PTypeIIIListRows, int(std::size(endingShip2PTypeIIIListRows))};

namespace {
// Player two's ship follows the same rule as player one's: eight cells normally, slot 0 alone for
// the variant.
const AssetRow endingShip2PTypeZListRows[] = {
    onlyWhen(notTypeZVariant, image("ending/myship04_2P", endingMyship042PSlots, 8, 4, 2, 512, 512)),
    onlyWhen(isTypeZVariant, image("ending/myship05_2P", endingMyship042PSlots)),
};
}  // namespace
const AssetList endingShip2PTypeZList = {"endingShip2PTypeZ", endingShip2PTypeZListRows, int(std::size(endingShip2PTypeZListRows))};
