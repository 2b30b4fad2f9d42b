#pragma once
// The asset lists: every image (and the music) each group loader loads, as
// data in load order, so that the loaders, the releasers and the stand-in
// data tool all walk the same rows.
#include <iterator>

#include "assets/image_slots.hpp"

struct AssetList;

enum AssetRowKind : unsigned char {
    ASSET_IMAGE,           // name as it stands
    ASSET_LANGUAGE_IMAGE,  // English name "..._ENG"; the suffix follows the language
    ASSET_GREEN_KEY,       // images that follow are keyed on pure green
    ASSET_BLACK_KEY,       // back to the normal black key
    ASSET_CALL,            // a loader of its own (music, a nested group)
    ASSET_SUBLIST,         // the rows of another list
};

// Row flags.
constexpr unsigned char ASSET_WARM_UP_DRAW = 1;        // cell 0 is drawn once off screen
constexpr unsigned char ASSET_KEPT_BY_PANEL_RELEASE = 2;

constexpr unsigned char ASSET_ALL_MODES = 0x0F;  // one bit per game mode 0..3
constexpr unsigned char ASSET_ALL_SKINS = 0x07;  // one bit per ship skin choice 0..2

struct AssetRow {
    AssetRowKind kind = ASSET_IMAGE;
    const char* name = nullptr;
    int* slots = nullptr;
    int slotCount = 0;  // the declared array; releasers free all of it
    int count = 0;      // 0: a single image; else cells, row by row
    int columns = 0, rows = 0, cellWidth = 0, cellHeight = 0;
    unsigned char modes = ASSET_ALL_MODES;  // the game modes the row loads in
    unsigned char skins = ASSET_ALL_SKINS;  // the ship skin choices the row loads for
    unsigned char flags = 0;
    bool (*when)() = nullptr;               // null: always
    const char* japaneseName = nullptr;     // language images
    void (*call)() = nullptr;
    const AssetList* list = nullptr;
};

struct AssetList {
    const char* loader;  // the name of the loader that runs it
    const AssetRow* rows;
    int rowCount;
};

template <int N>
constexpr AssetRow image(const char* name, int (&slots)[N]) {
    AssetRow r;
    r.name = name;
    r.slots = slots;
    r.slotCount = N;
    return r;
}
template <int N>
constexpr AssetRow image(const char* name, int (&slots)[N], int count, int columns, int rows, int cellWidth,
                         int cellHeight) {
    AssetRow r = image(name, slots);
    r.count = count;
    r.columns = columns;
    r.rows = rows;
    r.cellWidth = cellWidth;
    r.cellHeight = cellHeight;
    return r;
}
// A single image in a slot of its own.
constexpr AssetRow image(const char* name, int& slot) {
    AssetRow r;
    r.name = name;
    r.slots = &slot;
    r.slotCount = 1;
    return r;
}
// Element index of an array of single images (one image per element).
template <int N>
constexpr AssetRow imageAt(const char* name, int (&slots)[N], int index) {
    AssetRow r;
    r.name = name;
    r.slots = slots + index;
    r.slotCount = 1;
    return r;
}
template <int N, typename... Grid>
constexpr AssetRow languageImage(const char* englishName, const char* japaneseName, int (&slots)[N], Grid... grid) {
    AssetRow r = image(englishName, slots, grid...);
    r.kind = ASSET_LANGUAGE_IMAGE;
    r.japaneseName = japaneseName;
    return r;
}
constexpr AssetRow greenKey() {
    AssetRow r;
    r.kind = ASSET_GREEN_KEY;
    return r;
}
constexpr AssetRow blackKey() {
    AssetRow r;
    r.kind = ASSET_BLACK_KEY;
    return r;
}
constexpr AssetRow call(void (*loader)()) {
    AssetRow r;
    r.kind = ASSET_CALL;
    r.call = loader;
    return r;
}
constexpr AssetRow subList(const AssetList& list) {
    AssetRow r;
    r.kind = ASSET_SUBLIST;
    r.list = &list;
    return r;
}
constexpr AssetRow onlyWhen(bool (*when)(), AssetRow r) {
    r.when = when;
    return r;
}
constexpr AssetRow inModes(unsigned char modes, AssetRow r) {
    r.modes = modes;
    return r;
}
constexpr AssetRow forSkins(unsigned char skins, AssetRow r) {
    r.skins = skins;
    return r;
}
constexpr AssetRow warmUp(AssetRow r) {
    r.flags |= ASSET_WARM_UP_DRAW;
    return r;
}
constexpr AssetRow keptByPanelRelease(AssetRow r) {
    r.flags |= ASSET_KEPT_BY_PANEL_RELEASE;
    return r;
}

// Runs the rows whose conditions hold now, in order.
void runAssetList(const AssetList& list);
// Whether the row's mode, skin and condition hold now.
bool isAssetRowActive(const AssetRow& row);
// The name the row loads now; language images build theirs into buffer.
const char* assetRowName(const AssetRow& row, char* buffer, int size);
// Every name the row can load (each language, each spelling), for tools.
// Returns how many were written (at most 8).
int assetRowNames(const AssetRow& row, char names[][128]);
// Names under "Ru3/img_tga/" are paths from the game folder.
int assetPrefixFlag(const char* name);

// Language suffixes by language number; Japanese (1) has none.
extern const char* const LANGUAGE_SUFFIXES[8];

// The row conditions.
bool isVertical();
bool isHorizontal();
bool isHorizontalPanel0();
bool isHorizontalPanel1();
bool isDoubleBreakLightVertical();
bool isDoubleBreakLightHorizontal();
bool isFrench();
bool notFrench();
bool isPolish();
bool notPolish();
bool isStageTwo();
bool isStageStartEntry();
bool isTypeZVariant();
bool notTypeZVariant();

// Music of the groups that load one track by slot number.
void loadMusicTrack5();
void loadMusicTrack8();
void loadMusicTrack13();
void loadMusicTrack34();
void loadMusicTrack35();

// Hand-written steps the lists call.
void loadTitleShipPicture();
void loadEndingShipImages();
void releaseReplacedInfoPanel();

// Every list, for tools and tests.
extern const AssetList basicEnemyImagesList;
extern const AssetList middleEnemy05ImagesList;
extern const AssetList middleEnemy06ImagesList;
extern const AssetList middleEnemy07ImagesList;
extern const AssetList spiderTankVImagesList;
extern const AssetList stage1EnemyImagesList;
extern const AssetList stage1BackgroundImagesList;
extern const AssetList stage1MapCannonImagesList;
extern const AssetList stage1BossAreaImagesList;
extern const AssetList stage1BossImagesList;
extern const AssetList stage2EnemyImagesList;
extern const AssetList stage2BackgroundImagesList;
extern const AssetList shipEnemyImagesList;
extern const AssetList stage2SeaImagesList;
extern const AssetList stage2MidBossImagesList;
extern const AssetList stage2MidBossPartImagesList;
extern const AssetList trainEnemyImagesList;
extern const AssetList stage2TunnelImagesList;
extern const AssetList stage2Building3ImageList;
extern const AssetList stage2LastBackgroundImagesList;
extern const AssetList stage2BossImagesList;
extern const AssetList stage3EnemyImagesList;
extern const AssetList stage3BackgroundImagesList;
extern const AssetList rafflesiaImagesList;
extern const AssetList stage3FloorBImagesList;
extern const AssetList stage3RightSideImagesList;
extern const AssetList stage3MidBossImagesList;
extern const AssetList stage3LeftSideImageList;
extern const AssetList stage3SecondHalfBackgroundImagesList;
extern const AssetList stage3SecondHalfEnemyImagesList;
extern const AssetList stage3SecondFloorBImagesList;
extern const AssetList wormEnemyImagesList;
extern const AssetList stage3BossLoopImagesList;
extern const AssetList stage3BossImagesList;
extern const AssetList stage4EnemyImagesList;
extern const AssetList stage4BackgroundImagesList;
extern const AssetList stage4MidBossImagesList;
extern const AssetList stage4ViewImagesList;
extern const AssetList stage4CityViewImageList;
extern const AssetList stage4BossImagesList;
extern const AssetList stage5EnemyImagesList;
extern const AssetList stage5BackgroundImagesList;
extern const AssetList stage5SecondEnemyImagesList;
extern const AssetList stage5FloorImagesList;
extern const AssetList stage5SecondFloorImagesList;
extern const AssetList stage5MidBossImagesList;
extern const AssetList stage5MidBossAreaImagesList;
extern const AssetList stage5LateEnemyImagesList;
extern const AssetList stage5FinalAreaImagesList;
extern const AssetList bossCoreImagesList;
extern const AssetList stage5BossImagesList;
extern const AssetList finalBossImagesList;
extern const AssetList finalStageBackgroundImagesList;
extern const AssetList timeAttackBackgroundImagesList;
extern const AssetList timeAttackEnemyImagesList;
extern const AssetList timeAttackBaseImagesList;
extern const AssetList timeAttackRoadImagesList;
extern const AssetList timeAttackShipEnemyImagesList;
extern const AssetList timeAttackMidEnemyImagesList;
extern const AssetList timeAttackMidBossImagesList;
extern const AssetList timeAttackTrainImagesList;
extern const AssetList timeAttackLoopAssetsList;
extern const AssetList timeAttackLoopTrainImagesList;
extern const AssetList timeAttackBossImagesList;
extern const AssetList notAllClearEndingAssetsList;
extern const AssetList endingImagesList;
extern const AssetList selectCommonImagesList;
extern const AssetList modeSelectImagesList;
extern const AssetList shipSelectImagesList;
extern const AssetList bossGaugeImagesList;
extern const AssetList warningImagesList;
extern const AssetList breakModeStartImagesList;
extern const AssetList doubleBreakImagesList;
extern const AssetList continueImagesList;
extern const AssetList gameOverAssetsList;
extern const AssetList nameEntryLanguageImagesList;
extern const AssetList nameEntryScreenImagesList;
extern const AssetList rankingScreenImagesList;
extern const AssetList achievementImagesList;
extern const AssetList endingShip1PTypeIList;
extern const AssetList endingShip1PTypeIIList;
extern const AssetList endingShip1PTypeIIIList;
extern const AssetList endingShip1PTypeZList;
extern const AssetList endingShip2PTypeIList;
extern const AssetList endingShip2PTypeIIList;
extern const AssetList endingShip2PTypeIIIList;
extern const AssetList endingShip2PTypeZList;
extern const AssetList group309List;
extern const AssetList group403List;
extern const AssetList group10003List;
extern const AssetList stageClearScreenList;
extern const AssetList commonImagesList;
extern const AssetList titleShipPicturesList;
extern const AssetList logoImagesList;
extern const AssetList achievementIconsList;
extern const AssetList tutorialImagesList;
extern const AssetList gamePanelImagesList;
extern const AssetList shipInfoAlternativesList;
extern const AssetList shipImagesTypeIList;
extern const AssetList shipImagesTypeIIList;
extern const AssetList shipImagesTypeIIIList;
extern const AssetList shipImagesTypeZList;

extern const AssetList* const allAssetLists[];
extern const int allAssetListCount;

// Every image slot array.
struct ImageSlotArray {
    const char* name;
    int* slots;
    int count;
};
extern const ImageSlotArray allImageSlotArrays[];
extern const int allImageSlotArrayCount;
