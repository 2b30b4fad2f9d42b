// Where a strip's tiles live: entry i of its table, running on into the
// slot arrays declared after it, as the strips that span two sheets need.
#include "assets/groups/groups.hpp"
#include "stages/scenery/scenery.hpp"

int finalBackgroundMarkerSlots[1] = {HANDLE_NOT_LOADED};

namespace {

// The registry row whose slots begin at the table; -1 for a table of the
// caller's own. The last answer is kept: a frame asks about few tables.
int registryRowOf(const int* images) {
    static const int* lastTable = nullptr;
    static int lastRow = -1;
    if (images == lastTable) return lastRow;
    int row = -1;
    for (int i = 0; i < allImageSlotArrayCount; ++i)
        if (allImageSlotArrays[i].slots == images) {
            row = i;
            break;
        }
    lastTable = images;
    lastRow = row;
    return row;
}

}  // namespace

int* stripTileSlot(const int* images, int i) {
    if (images == nullptr || i < 0) return nullptr;
    int row = registryRowOf(images);
    // A table of the caller's own is as long as the count it was given with.
    if (row < 0) return const_cast<int*>(images) + i;
    while (row < allImageSlotArrayCount) {
        const ImageSlotArray& array = allImageSlotArrays[row];
        if (i < array.count) return array.slots + i;
        i -= array.count;
        row += 1;
    }
    return nullptr;
}
