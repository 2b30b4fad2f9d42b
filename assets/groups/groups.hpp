#pragma once
// Handle slots and the asset groups: the images (and music) a stage section,
// boss, screen or ship needs, loaded together a little before they are
// needed and released together after. Loads and releases keep a fixed order:
// image sizes set hit boxes, so they steer play.
//
// The tables are data, one row per image (images.def), per group
// (groups.def) and per releaser (releasers.def); this header and the room's
// sources expand them.
#include <cstddef>
#include <initializer_list>

// Sound effects and music: the groups load music, and code of many rooms
// reaches the music and sound calls through this header.
#include "assets/audio/audio.hpp"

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

// --- Image slots: an array per image of images.def, named after it ---
#define SHEET(id, path, cells, columns, rows, cellWidth, cellHeight) extern int id##Slots[cells];
#define IMAGE(id, path) extern int id##Slots[1];
#define LANGUAGE_SHEET(id, englishPath, japanesePath, cells, columns, rows, cellWidth, cellHeight) \
    extern int id##Slots[cells];
#define LANGUAGE_IMAGE(id, englishPath, japanesePath) extern int id##Slots[1];
#define SLOTS(id, count) extern int id##Slots[count];
#define SLOT(name) extern int name;
#include "assets/groups/images.def"

// Every image slot array, in row order.
struct ImageSlotArray {
    const char* name;
    int* slots;
    int count;
};
extern const ImageSlotArray allImageSlotArrays[];
extern const int allImageSlotArrayCount;

// Entry index of a slot table, or HANDLE_NOT_LOADED (which draws nothing)
// when the index lies outside it: before the end of a registered array, or
// at least 0 for a table of the caller's own.
int imageSlotWithin(const int* slots, int index);

// The game panel loads one variant per game mode of some images, each into
// the slots of its own name; the draws take the current mode's through these.
int* lockShutterImages();        // "screen/gamePanel/lockShutter_" + mode
int* lockShutterSecondImages();  // the same image in its second slot array
int* outCoverImages();           // "screen/gamePanel/outCover_" + mode
int* sideShutterLeftImages();    // the mode's left side-shutter halves
int* sideShutterRightImages();

// --- Asset groups ---
// Refused: nobody plays, or the stage group is the one loaded last.
constexpr int ASSET_GROUP_REFUSED = -2;

// The stage group last accepted, -1 at start and after forgetStageAssetGroup.
extern int currentStageAssetGroup;

// Stage groups by id (stage number plus a step of the stage scripts); loads
// in the background. 0, or ASSET_GROUP_REFUSED.
int loadStageAssetGroup(int id);
// The boss group of stageProgress.stageNumber, in the background. 0, or ASSET_GROUP_REFUSED.
int loadBossAssetGroup();
// Screen groups 0..19. Leaves asynchronous loading off afterwards but does
// not switch it on: callers that want the background do that first.
int loadScreenAssetGroup(int id);
// The ship images of a ship type, in the background.
int loadShipAssetGroup(int shipType);
// The next stage request of any id loads again.
void forgetStageAssetGroup();
// The pending-load limit the callers set (256) before background loads;
// our loads always complete, so it is only kept.
extern int asyncLoadLimit;
// Load pacing: +1 per image handle a release deletes while below 10; the
// returns to the menus clear it and its companion.
extern int loadWorkCounter;
extern int loadProgressCounter;

// --- The groups as data (groups.def): rows run in order ---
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
constexpr unsigned char ASSET_WARM_UP_DRAW = 1;  // cell 0 is drawn once off screen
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
    bool (*when)() = nullptr;            // null: always
    const char* japaneseName = nullptr;  // language images
    void (*call)() = nullptr;
    const AssetList* list = nullptr;
};

struct AssetList {
    const char* loader;  // the name of the loader that runs it
    const AssetRow* rows;
    int rowCount;
};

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

// Every list, and the loaders of their own.
#define GROUP(id, loader, ...) \
    extern const AssetList id##List; \
    void loader();
#define LIST(id, loader, ...) extern const AssetList id##List;
#define PART(id, ...) extern const AssetList id##List;
#include "assets/groups/groups.def"

// Every list, in row order, for tools and tests.
extern const AssetList* const allAssetLists[];
extern const int allAssetListCount;

// --- The asset lists of the program form ---
// A program's images are the game's lists with its own changes: rows it
// never loads, sheets it cuts into another grid (0 cells: one image), rows
// it adds at the end of a list, whether it has the alternative images (the
// rows under "Ru3/"), the languages its language images exist in, and its
// screen-group dispatcher. The changes touch interface pictures only: every
// image whose size sets a hit box is the same in every program.
struct AssetRowChange {
    const AssetList* list;  // null: in every list
    const char* name;       // the row's name (a language image's English one)
    bool skipped;
    int count, columns, rows, cellWidth, cellHeight;
};
struct AssetRowsAdded {
    const AssetList* list;
    const AssetRow* rows;
    int count;
};
struct AssetForm {
    const char* name;
    const AssetRowChange* changes;
    int changeCount;
    const AssetRowsAdded* added;
    int addedCount;
    bool hasAlternativeImages;
    int languageCount;
    int (*loadScreenGroup)(int id);
};
// The game's own lists, as they stand.
extern const AssetForm GAME_ASSETS;
const AssetForm& assetForm();
void useAssetForm(const AssetForm& form);
// The row as the form loads it (into buffer when changed), or null when
// the form skips it.
const AssetRow* assetRowOfForm(const AssetForm& form, const AssetList& list, const AssetRow& row, AssetRow& buffer);
// The rows the form adds to the list (count 0: none).
AssetRowsAdded assetRowsAddedTo(const AssetForm& form, const AssetList& list);
// The game's screen groups 0..19 by id, as loadScreenAssetGroup runs them
// under the game's form; forms of their own build on it.
void runScreenAssetGroup(int id);

// Loaders written by hand around their lists.
void loadGameOverAssets(int flag);
void loadNameEntryLanguageImages();
void loadAchievementImages(int index);
void loadGamePanelImages();
void loadShipImages(int shipType);

// Steps the lists call.
void loadTitleShipPicture();
void loadEndingShipImages();
void releaseReplacedInfoPanel();

// --- Releasers as data (releasers.def) ---
// One slot array; converts from the array itself, so rows name arrays as
// they stand and the count comes with them.
struct SlotArrayRef {
    int* slots = nullptr;
    int count = 0;
    template <std::size_t N>
    constexpr SlotArrayRef(int (&array)[N]) : slots(array), count(int(N)) {}
};

// One slot array, or every slot array a list fills (all variants).
struct ReleaseEntry {
    int* slots = nullptr;
    int count = 0;
    const AssetList* list = nullptr;
    template <std::size_t N>
    constexpr ReleaseEntry(int (&array)[N]) : slots(array), count(int(N)) {}
    constexpr ReleaseEntry(const AssetList& group) : list(&group) {}
};

// A releaser a row calls; converts from the releaser itself.
struct Releaser;
struct ReleaserRef {
    const Releaser* releaser;
    constexpr ReleaserRef(const Releaser& called) : releaser(&called) {}
};

// The music slots, the releasers called first, and the slots freed in order;
// the carry-over state keeps some of them loaded. The lists are written in
// place in the rows (an initializer list's array lives as long as the
// releaser it belongs to).
struct Releaser {
    const char* name = nullptr;
    std::initializer_list<int> music = {};
    std::initializer_list<ReleaserRef> calls = {};  // run first, in order
    std::initializer_list<ReleaseEntry> frees = {};
    std::initializer_list<SlotArrayRef> keptInCarryOver = {};
    std::initializer_list<SlotArrayRef> keptInTimeAttack = {};
};

void runReleaser(const Releaser& releaser);
// Calls back with every slot array of a list, sublists included, in row order.
void forEachListSlotArray(const AssetList& list, void (*visit)(int* slots, int count, void* context), void* context);

// Each releaser frees a fixed set of slots; slots not loaded are skipped.
#define RELEASER(id, releaser, ...) \
    extern const Releaser id##Releaser; \
    void releaser();
#include "assets/groups/releasers.def"

// Every releaser, in row order, for tests.
extern const Releaser* const allReleasers[];
extern const int allReleaserCount;

// Releasers written by hand: the game panel's rows of a mode (all modes) and
// a ship type's images, each walking its loader list.
void releaseGamePanelImages(int mode);
void releaseAllGamePanelImages();
void releaseShipImages(int shipType);
// The training menu's panel images: it draws only images other screens
// share, so this frees nothing.
void releaseTrainingPanelImages();
