// Running the asset lists: conditions, names by language, and the few loader
// steps that are more than rows (the random title ship, the ending ships,
// the panel pre-release, the ship and achievement groups).
#include <cstdio>
#include <cstring>

#include "assets/audio/audio.hpp"
#include "assets/groups/asset_rows.hpp"
#include "core/draw/draw.hpp"
#include "core/sim/sim.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "platform/loading.hpp"

namespace {

// Language suffixes by language number; Japanese (1) has none.
const char* const LANGUAGE_SUFFIXES[8] = {"_ENG", "", "_FRE", "_SPA", "_ITA", "_GER", "_POR", "_POL"};

constexpr int LANGUAGE_JAPANESE = 1;

// A language outside the table reads as English rather than past its end.
int currentLanguage() {
    const int language = settings.language;
    return language >= 0 && language < 8 ? language : 0;
}

// The English name with its "_ENG" ending swapped for the language's suffix.
bool languageName(const AssetRow& row, int language, char* buffer, int size) {
    if (language == LANGUAGE_JAPANESE) {
        const int n = std::snprintf(buffer, size, "%s", row.japaneseName);
        return n >= 0 && n < size;
    }
    const std::size_t length = std::strlen(row.name);
    const std::size_t stem = length >= 4 ? length - 4 : length;  // without "_ENG"
    const int n = std::snprintf(buffer, size, "%.*s%s", static_cast<int>(stem), row.name, LANGUAGE_SUFFIXES[language]);
    return n >= 0 && n < size;
}

void loadImageRow(const AssetRow& row) {
    char buffer[128];
    const char* name = assetRowName(row, buffer, sizeof buffer);
    if (name == nullptr) return;
    const int prefixFlag = assetPrefixFlag(name);
    if (row.count == 0) {
        loadImageSlot(name, row.slots, prefixFlag);
    } else {
        loadDividedImageSlot(name, row.slots, row.count, row.columns, row.rows, row.cellWidth, row.cellHeight,
                             prefixFlag);
    }
    // Touches the texture once so its first real draw does not stall.
    if ((row.flags & ASSET_WARM_UP_DRAW) != 0) drawImageRotated(row.slots[0], 1, 0, -2048.0, -2048.0, 0.5, 0.0);
}

void runRow(const AssetList& list, const AssetRow& original) {
    AssetRow buffer;
    const AssetRow* changed = assetRowOfForm(assetForm(), list, original, buffer);
    if (changed == nullptr) return;
    const AssetRow& row = *changed;
    switch (row.kind) {
    case ASSET_GREEN_KEY: setTransparentColour(0, 255, 0); return;
    case ASSET_BLACK_KEY: setTransparentColour(0, 0, 0); return;
    default: break;
    }
    if (!isAssetRowActive(row)) return;
    switch (row.kind) {
    case ASSET_CALL: row.call(); return;
    case ASSET_SUBLIST: runAssetList(*row.list); return;
    default: loadImageRow(row); return;
    }
}

bool isMode(unsigned char modes) {
    if (modes == ASSET_ALL_MODES) return true;
    return playSession.gameMode >= GAME_MODE_BOOST && playSession.gameMode < 4 && ((modes >> playSession.gameMode) & 1) != 0;
}

// Choices other than the two alternatives show the standard skin.
int currentSkin() { return playSession.shipImageVariant == 1 || playSession.shipImageVariant == 2 ? playSession.shipImageVariant : 0; }

const AssetList* const ENDING_SHIPS_1P[4] = {&endingShip1PTypeIList, &endingShip1PTypeIIList,
                                             &endingShip1PTypeIIIList, &endingShip1PTypeZList};
const AssetList* const ENDING_SHIPS_2P[4] = {&endingShip2PTypeIList, &endingShip2PTypeIIList,
                                             &endingShip2PTypeIIIList, &endingShip2PTypeZList};
const AssetList* const SHIP_IMAGES[4] = {&shipImagesTypeIList, &shipImagesTypeIIList, &shipImagesTypeIIIList,
                                         &shipImagesTypeZList};

// Unknown ship types take the TYPE-I images, as they fly as TYPE-I.
int knownShipType(int shipType) { return shipType >= SHIP_TYPE_I && shipType <= SHIP_TYPE_Z ? shipType : SHIP_TYPE_I; }

}  // namespace

int assetPrefixFlag(const char* name) { return std::strncmp(name, "Ru3/img_tga/", 12) == 0 ? 0 : 1; }

const char* assetRowName(const AssetRow& row, char* buffer, int size) {
    if (row.kind != ASSET_LANGUAGE_IMAGE) return row.name;
    return languageName(row, currentLanguage(), buffer, size) ? buffer : nullptr;
}

int assetRowNames(const AssetRow& row, char names[][128]) {
    if (row.kind == ASSET_IMAGE) {
        std::snprintf(names[0], 128, "%s", row.name);
        return 1;
    }
    if (row.kind != ASSET_LANGUAGE_IMAGE) return 0;
    int n = 0;
    for (int language = 0; language < 8; ++language) {
        if (!languageName(row, language, names[n], 128)) continue;
        bool repeated = false;
        for (int k = 0; k < n; ++k) repeated = repeated || std::strcmp(names[k], names[n]) == 0;
        if (!repeated) ++n;
    }
    return n;
}

bool isAssetRowActive(const AssetRow& row) {
    if (!isMode(row.modes)) return false;
    if (row.skins != ASSET_ALL_SKINS && ((row.skins >> currentSkin()) & 1) == 0) return false;
    return row.when == nullptr || row.when();
}

void runAssetList(const AssetList& list) {
    for (int i = 0; i < list.rowCount; ++i) runRow(list, list.rows[i]);
    const AssetRowsAdded added = assetRowsAddedTo(assetForm(), list);
    for (int i = 0; i < added.count; ++i) runRow(list, added.rows[i]);
}

namespace {
const AssetForm* activeAssetForm = &GAME_ASSETS;
int gameScreenGroup(int id) {
    runScreenAssetGroup(id);
    return 0;
}
}  // namespace

const AssetForm GAME_ASSETS = {"the game's lists", nullptr, 0, nullptr, 0, true, 8, gameScreenGroup};
const AssetForm& assetForm() { return *activeAssetForm; }
void useAssetForm(const AssetForm& form) { activeAssetForm = &form; }

const AssetRow* assetRowOfForm(const AssetForm& form, const AssetList& list, const AssetRow& row, AssetRow& buffer) {
    if (row.name == nullptr) return &row;
    if (!form.hasAlternativeImages && std::strncmp(row.name, "Ru3/", 4) == 0) return nullptr;
    for (int i = 0; i < form.changeCount; ++i) {
        const AssetRowChange& change = form.changes[i];
        if ((change.list != nullptr && change.list != &list) || std::strcmp(change.name, row.name) != 0) continue;
        if (change.skipped) return nullptr;
        buffer = row;
        buffer.count = change.count;
        buffer.columns = change.columns;
        buffer.rows = change.rows;
        buffer.cellWidth = change.cellWidth;
        buffer.cellHeight = change.cellHeight;
        return &buffer;
    }
    return &row;
}

AssetRowsAdded assetRowsAddedTo(const AssetForm& form, const AssetList& list) {
    for (int i = 0; i < form.addedCount; ++i)
        if (form.added[i].list == &list) return form.added[i];
    return {&list, nullptr, 0};
}

// --- Conditions ---
bool isVertical() {
    const int layout = settings.screenLayout;
    return layout == LAYOUT_VERTICAL_SMALL_A || layout == LAYOUT_VERTICAL_SMALL_B || layout == LAYOUT_VERTICAL_LARGE_A || layout == LAYOUT_VERTICAL_LARGE_B;
}
bool isHorizontal() { return !isVertical(); }
bool isHorizontalPanel0() { return isHorizontal() && panelType != 1; }
bool isHorizontalPanel1() { return isHorizontal() && panelType == 1; }
bool isDoubleBreakLightVertical() { return panelType == 1 && playSession.gameMode != GAME_MODE_BOOST && isVertical(); }
bool isDoubleBreakLightHorizontal() { return panelType == 1 && playSession.gameMode != GAME_MODE_BOOST && isHorizontal(); }
bool isFrench() { return settings.language == 2; }
bool notFrench() { return !isFrench(); }
bool isPolish() { return settings.language == 7; }
bool notPolish() { return !isPolish(); }
bool isStageTwo() { return stageProgress.stageNumber == 2; }
bool isStageStartEntry() { return stageProgress.stageEntryPoint == 0; }
bool isTypeZVariant() { return playSession.typeZPrimeSelected != 0; }
bool notTypeZVariant() { return playSession.typeZPrimeSelected == 0; }

void loadMusicTrack5() { loadMusicTrack(5); }
void loadMusicTrack8() { loadMusicTrack(8); }
void loadMusicTrack13() { loadMusicTrack(13); }
void loadMusicTrack34() { loadMusicTrack(34); }
void loadMusicTrack35() { loadMusicTrack(35); }

// --- Loader steps beyond rows ---
void loadTitleShipPicture() {
    // One draw every call, also when the picture is loaded already; 4 picks none.
    const int pick = randomUpTo(4);
    if (pick >= 0 && pick < titleShipPicturesList.rowCount) runRow(titleShipPicturesList, titleShipPicturesList.rows[pick]);
}

void loadEndingShipImages() {
    const int first = knownShipType(world.ship1.shipType);
    const int second = knownShipType(world.ship2.shipType);
    if (playSession.joinStates[0] == JOIN_PLAYING && playSession.joinStates[1] == JOIN_PLAYING) {
        // The ending flies the ship with more stock near, from the first
        // player's pictures, and the other far, from the second's: each table
        // gets the type of the ship it will show.
        const CMyShip* nearShip = targetShip();
        const CMyShip* farShip = nearShip == &world.ship1 ? &world.ship2 : &world.ship1;
        runAssetList(*ENDING_SHIPS_1P[knownShipType(nearShip->shipType)]);
        runAssetList(*ENDING_SHIPS_2P[knownShipType(farShip->shipType)]);
        return;
    }
    // One player: the first player's picture of whoever is still in play.
    runAssetList(*ENDING_SHIPS_1P[playSession.joinStates[1] == JOIN_PLAYING ? second : first]);
}

void releaseReplacedInfoPanel() {
    if (!isHandleLoading(panelInfoDoujinVerSlots[0])) releaseHandleArray(panelInfoSlots, int(std::size(panelInfoSlots)));
}

void loadGamePanelImages() {
    // The variants of the mode, layout and panel type replace each other.
    releaseHandleArray(mainPanelSlots, int(std::size(mainPanelSlots)));
    releaseHandleArray(breakRateSlots, int(std::size(breakRateSlots)));
    releaseHandleArray(itemInfoSlots, int(std::size(itemInfoSlots)));
    if (isVertical() || isHorizontalPanel1()) releaseHandleArray(panelLightSlots, int(std::size(panelLightSlots)));
    if (isHorizontalPanel0()) releaseHandleArray(mainPanelOutsideSlots, int(std::size(mainPanelOutsideSlots)));
    if (isHorizontalPanel1()) releaseHandleArray(panelLockMaskSlots, int(std::size(panelLockMaskSlots)));
    if (isHorizontal()) releaseHandleArray(panelInfoSlots, int(std::size(panelInfoSlots)));
    runAssetList(gamePanelImagesList);
}

void loadNameEntryLanguageImages() {
    // Freed first, so a change of language takes effect.
    releaseHandleArray(nameAsSlots, int(std::size(nameAsSlots)));
    runAssetList(nameEntryLanguageImagesList);
}

void loadGameOverAssets(int flag) {
    loadGameOverMusic(flag);
    runAssetList(gameOverAssetsList);
}

void loadAchievementImages(int index) {
    runAssetList(achievementImagesList);
    // An index outside the icon table loads no icon instead of writing past it.
    if (index >= 0 && index < achievementIconsList.rowCount) runRow(achievementIconsList, achievementIconsList.rows[index]);
}

void loadShipImages(int shipType) {
    releaseHandleArray(shipInfoAlterSlots, int(std::size(shipInfoAlterSlots)));
    runAssetList(shipInfoAlternativesList);
    runAssetList(*SHIP_IMAGES[knownShipType(shipType)]);
}
