// The image slot arrays of images.def and their registry.
#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"

// Reads images.def twice under different macro meanings: the first pass defines the slot storage,
// the second builds a registry of name, first slot and length. The reset walks that registry to
// empty the slots, and imageSlotWithin uses the registered lengths to bound an index before it
// reads. An array added to images.def so gets its storage, reset and bound together.
#define SHEET(id, path, cells, columns, rows, cellWidth, cellHeight) int id##Slots[cells];
#define IMAGE(id, path) int id##Slots[1];
#define LANGUAGE_SHEET(id, englishPath, japanesePath, cells, columns, rows, cellWidth, cellHeight) int id##Slots[cells];
#define LANGUAGE_IMAGE(id, englishPath, japanesePath) int id##Slots[1];
#define SLOTS(id, count) int id##Slots[count];
#define SLOT(name) int name = HANDLE_NOT_LOADED;
#include "assets/groups/images.def"

#define SHEET(id, path, cells, columns, rows, cellWidth, cellHeight) {#id, id##Slots, int(std::size(id##Slots))},
#define IMAGE(id, path) {#id, id##Slots, int(std::size(id##Slots))},
#define LANGUAGE_SHEET(id, englishPath, japanesePath, cells, columns, rows, cellWidth, cellHeight) \
    {#id, id##Slots, int(std::size(id##Slots))},
#define LANGUAGE_IMAGE(id, englishPath, japanesePath) {#id, id##Slots, int(std::size(id##Slots))},
#define SLOTS(id, count) {#id, id##Slots, int(std::size(id##Slots))},
// Registers a slot that exists already, so its address may coincide with the start of a longer
// array; arraysByStart sorts for that case.
#define IMAGE_IN_SLOT(id, slot, path) {#id, &(slot), 1},
#define SLOT(name) {#name, &name, 1},
const ImageSlotArray allImageSlotArrays[] = {
#include "assets/groups/images.def"
};
const int allImageSlotArrayCount = int(std::size(allImageSlotArrays));

// Overwrites the handles without deleting their images, so loaded ones must be released before
// this.
void resetImageHandleSlots() {
    for (const ImageSlotArray& array : allImageSlotArrays) {
        for (int i = 0; i < array.count; ++i) array.slots[i] = HANDLE_NOT_LOADED;
    }
}

namespace {

// The registered arrays by where they begin, the longest first where two
// begin at one slot.
std::vector<std::pair<const int*, int>> arraysByStart() {
    std::vector<std::pair<const int*, int>> starts;
    for (const ImageSlotArray& array : allImageSlotArrays) starts.emplace_back(array.slots, array.count);
    std::sort(starts.begin(), starts.end(), [](const auto& a, const auto& b) {
        // The longer goes first because lower_bound stops at the first match: with lengths 8 and 1
        // at one start, index 5 must be tested against 8.
        return a.first != b.first ? std::less<const int*>()(a.first, b.first) : a.second > b.second;
    });
    return starts;
}

}  // namespace

int imageSlotWithin(const int* slots, int index) {
    if (slots == nullptr || index < 0) return HANDLE_NOT_LOADED;
    static const std::vector<std::pair<const int*, int>> starts = arraysByStart();
    const auto found = std::lower_bound(starts.begin(), starts.end(), slots, [](const auto& entry, const int* s) {
        return std::less<const int*>()(entry.first, s);
    });
    // A pointer that begins no registered array skips this bound, so its caller must keep the
    // index in range.
    if (found != starts.end() && found->first == slots && index >= found->second) return HANDLE_NOT_LOADED;
    return slots[index];
}
