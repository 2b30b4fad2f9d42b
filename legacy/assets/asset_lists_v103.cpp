// The viewer's changes to the game's asset lists, its image loaders and its
// screen-group dispatcher.
#include "legacy/assets/assets.hpp"

#include "legacy/form/form.hpp"
#include "legacy/settings/settings.hpp"

namespace {

constexpr int ONE_IMAGE = 0;

// skipped, or the grid: cells, across, down, cell width, cell height.
constexpr AssetRowChange skip(const AssetList* list, const char* name) { return {list, name, true, 0, 0, 0, 0, 0}; }
constexpr AssetRowChange cut(const char* name, int count, int columns, int rows, int cellWidth, int cellHeight) {
    return {nullptr, name, false, count, columns, rows, cellWidth, cellHeight};
}

const AssetRowChange CHANGES_V103[] = {
    // The common images: PRESS START in one picture, the coin-status strip
    // without the replay caption, no key-input display.
    cut("consumer/pushStart", ONE_IMAGE, 0, 0, 0, 0),
    cut("screen/coinstatus", 7, 1, 7, 256, 32),
    skip(nullptr, "consumer/keyLog_StickN"),
    skip(nullptr, "consumer/keyLog_Stick8D"),
    skip(nullptr, "consumer/keyLog_Button"),
    // The select screens' ornament in two cells.
    cut("consumer/menuDeco", 2, 1, 2, 384, 64),
    // The ranking screen's stage-1 mark in one picture; no ranking captions
    // with the name entry.
    cut("screen/ranking/stage1only", ONE_IMAGE, 0, 0, 0, 0),
    skip(&nameEntryScreenImagesList, "consumer/ran_kouDiv_ENG"),
    // The staff roll: 26 rows of 512 x 64 and an end sheet of 1024 x 256 rows.
    cut("ending/staffRollDiv_kx_ENG", 26, 1, 26, 512, 64),
    cut("ending/staffRollEnd_kx_ENG", 3, 1, 3, 1024, 256),
};

AssetRow captionRow() {
    AssetRow r;
    r.name = "consumer/legacyViewerHomeTitle";
    r.slots = legacyViewerHomeTitleSlots;
    r.slotCount = 1;
    return r;
}
const AssetRow CAPTION_ROWS[] = {captionRow()};
const AssetRowsAdded ADDED_V103[] = {{&commonImagesList, CAPTION_ROWS, 1}};

constexpr int FIRST_GROUP = 1;
constexpr int LAST_GROUP = 18;
constexpr int MODE_SELECT_MUSIC_GROUP = 2;
constexpr int FALLBACK_GROUP = 0;

int screenGroup(int id) { return screenAssetGroupV103(id); }

}  // namespace

const AssetForm ASSETS_V103 = {
    "1.03 lists",
    CHANGES_V103,
    static_cast<int>(sizeof CHANGES_V103 / sizeof CHANGES_V103[0]),
    ADDED_V103,
    1,
    false,
    LANGUAGE_COUNT_V103,
    screenGroup,
};

void loadImageSlotV103(const char* name, int* slot) { loadImageSlot(name, slot, 1); }

void loadDividedImageSlotV103(const char* name, int* slots, int count, int columns, int rows, int cellWidth,
                              int cellHeight) {
    loadDividedImageSlot(name, slots, count, columns, rows, cellWidth, cellHeight, 1);
}

int screenAssetGroupV103(int id) {
    if (id < FIRST_GROUP || id > LAST_GROUP) id = FALLBACK_GROUP;
    if (id == MODE_SELECT_MUSIC_GROUP) loadModeSelectMusic();
    else runScreenAssetGroup(id);
    return 0;
}

int loadBossAssetGroupV103() {
    ProgramFormScope form(LEGACY_PROGRAM);
    return loadBossAssetGroup();
}

int loadScreenAssetGroupV103(int id) {
    ProgramFormScope form(LEGACY_PROGRAM);
    return loadScreenAssetGroup(id);
}
