// The asset lists: a row for every image of images.def, and every group of
// groups.def as the list of its rows, its loader and the list registry.
#include <iterator>

#include "assets/audio/audio.hpp"
#include "assets/groups/asset_rows.hpp"
#include "core/effects/effects.hpp"

namespace {

// The row of each image, named GROUP_ROW_<id> so that a group row's names
// paste onto it.
#define SHEET(id, path, cells, columns, rows, cellWidth, cellHeight) \
    static_assert((cells) <= (columns) * (rows), path ": more cells than the grid holds"); \
    constexpr AssetRow GROUP_ROW_##id = image(path, id##Slots, cells, columns, rows, cellWidth, cellHeight);
#define IMAGE(id, path) constexpr AssetRow GROUP_ROW_##id = image(path, id##Slots);
#define LANGUAGE_SHEET(id, englishPath, japanesePath, cells, columns, rows, cellWidth, cellHeight) \
    static_assert((cells) <= (columns) * (rows), englishPath ": more cells than the grid holds"); \
    constexpr AssetRow GROUP_ROW_##id = \
        languageImage(englishPath, japanesePath, id##Slots, cells, columns, rows, cellWidth, cellHeight);
#define LANGUAGE_IMAGE(id, englishPath, japanesePath) \
    constexpr AssetRow GROUP_ROW_##id = languageImage(englishPath, japanesePath, id##Slots);
#define SHEET_INTO(id, slots, path, cells, columns, rows, cellWidth, cellHeight) \
    static_assert((cells) <= (columns) * (rows), path ": more cells than the grid holds"); \
    static_assert((cells) <= std::size(slots), path ": more cells than its slot array holds"); \
    constexpr AssetRow GROUP_ROW_##id = image(path, slots, cells, columns, rows, cellWidth, cellHeight);
#define IMAGE_INTO(id, slots, path) constexpr AssetRow GROUP_ROW_##id = image(path, slots);
#define IMAGE_AT(id, slots, index, path) \
    static_assert((index) < std::size(slots), path ": past the end of its slot array"); \
    constexpr AssetRow GROUP_ROW_##id = imageAt(path, slots, index);
#define IMAGE_IN_SLOT(id, slot, path) constexpr AssetRow GROUP_ROW_##id = image(path, slot);
#include "assets/groups/images.def"

// What the other words of a group row stand for.
#define GROUP_ROW_GREEN_KEY greenKey()
#define GROUP_ROW_BLACK_KEY blackKey()
#define GROUP_ROW_CALL(step) call(step)
#define GROUP_ROW_ROWS_OF(group) subList(group##List)
#define GROUP_ROW_MODES(bits, row) inModes(bits, GROUP_ROW_##row)
#define GROUP_ROW_SKINS(bits, row) forSkins(bits, GROUP_ROW_##row)
#define GROUP_ROW_WHEN(condition, row) onlyWhen(condition, GROUP_ROW_##row)
#define GROUP_ROW_WARM_UP(row) warmUp(GROUP_ROW_##row)
#define GROUP_ROW_PANEL_KEEPS(row) keptByPanelRelease(GROUP_ROW_##row)
#define GROUP_ROW(row) GROUP_ROW_##row,

// GROUP_ROW of every argument. The preprocessor cannot loop, so each pass of
// the rescans below takes one more argument: up to 256 rows a group (more
// leaves an unexpanded GROUP_ROWS_AGAIN and fails to compile).
#define GROUP_ROWS(...) __VA_OPT__(GROUP_ROWS_RESCAN(GROUP_ROWS_STEP(__VA_ARGS__)))
#define GROUP_ROWS_STEP(row, ...) GROUP_ROW(row) __VA_OPT__(GROUP_ROWS_AGAIN GROUP_ROWS_PARENS(__VA_ARGS__))
#define GROUP_ROWS_AGAIN() GROUP_ROWS_STEP
#define GROUP_ROWS_PARENS ()
#define GROUP_ROWS_RESCAN(...) GROUP_ROWS_RESCAN4(GROUP_ROWS_RESCAN4(GROUP_ROWS_RESCAN4(GROUP_ROWS_RESCAN4(__VA_ARGS__))))
#define GROUP_ROWS_RESCAN4(...) GROUP_ROWS_RESCAN3(GROUP_ROWS_RESCAN3(GROUP_ROWS_RESCAN3(GROUP_ROWS_RESCAN3(__VA_ARGS__))))
#define GROUP_ROWS_RESCAN3(...) GROUP_ROWS_RESCAN2(GROUP_ROWS_RESCAN2(GROUP_ROWS_RESCAN2(GROUP_ROWS_RESCAN2(__VA_ARGS__))))
#define GROUP_ROWS_RESCAN2(...) GROUP_ROWS_RESCAN1(GROUP_ROWS_RESCAN1(GROUP_ROWS_RESCAN1(GROUP_ROWS_RESCAN1(__VA_ARGS__))))
#define GROUP_ROWS_RESCAN1(...) __VA_ARGS__

#define GROUP(id, loader, ...) const AssetRow id##ListRows[] = {GROUP_ROWS(__VA_ARGS__)};
#define LIST(id, loader, ...) const AssetRow id##ListRows[] = {GROUP_ROWS(__VA_ARGS__)};
#define PART(id, ...) const AssetRow id##ListRows[] = {GROUP_ROWS(__VA_ARGS__)};
#include "assets/groups/groups.def"

}  // namespace

#define GROUP(id, loader, ...) \
    const AssetList id##List = {#loader, id##ListRows, int(std::size(id##ListRows))}; \
    void loader() { runAssetList(id##List); }
#define LIST(id, loader, ...) const AssetList id##List = {#loader, id##ListRows, int(std::size(id##ListRows))};
#define PART(id, ...) const AssetList id##List = {#id, id##ListRows, int(std::size(id##ListRows))};
#include "assets/groups/groups.def"

#define GROUP(id, loader, ...) &id##List,
#define LIST(id, loader, ...) &id##List,
#define PART(id, ...) &id##List,
const AssetList* const allAssetLists[] = {
#include "assets/groups/groups.def"
};
const int allAssetListCount = int(std::size(allAssetLists));
