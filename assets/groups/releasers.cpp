// Running releasers: music first, then the releasers they call, then their
// own slots; the game-panel and ship releasers walk their loader lists. The
// releasers themselves are the rows of releasers.def.
#include <iterator>

#include "assets/audio/audio.hpp"
#include "assets/groups/asset_rows.hpp"
#include "core/world/world.hpp"

namespace {

bool isKept(const int* slots, std::initializer_list<SlotArrayRef> kept) {
    for (const SlotArrayRef& k : kept) {
        if (k.slots == slots) return true;
    }
    return false;
}

struct ReleaseContext {
    std::initializer_list<SlotArrayRef> kept;
};

void releaseUnlessKept(int* slots, int count, void* context) {
    const ReleaseContext& release = *static_cast<const ReleaseContext*>(context);
    if (!isKept(slots, release.kept)) releaseHandleArray(slots, count);
}

void visitRows(const AssetList& list, void (*visit)(int*, int, void*), void* context,
               bool (*take)(const AssetRow&, int), int argument) {
    for (int i = 0; i < list.rowCount; ++i) {
        const AssetRow& row = list.rows[i];
        if (row.kind == ASSET_SUBLIST) {
            visitRows(*row.list, visit, context, take, argument);
        } else if ((row.kind == ASSET_IMAGE || row.kind == ASSET_LANGUAGE_IMAGE) &&
                   (take == nullptr || take(row, argument))) {
            visit(row.slots, row.slotCount, context);
        }
    }
}

void releaseArray(int* slots, int count, void*) { releaseHandleArray(slots, count); }

// The rows the game panel loads in the mode, except the three that stay.
bool isPanelRowOfMode(const AssetRow& row, int mode) {
    return (row.flags & ASSET_KEPT_BY_PANEL_RELEASE) == 0 && ((row.modes >> mode) & 1) != 0;
}

const AssetList* const SHIP_IMAGE_LISTS[4] = {&shipImagesTypeIList, &shipImagesTypeIIList, &shipImagesTypeIIIList,
                                              &shipImagesTypeZList};

}  // namespace

bool isCarryOverState() {
    return (stageProgress.stageStartCode == 0 && world.stage.phase == PHASE_STAGE_INTRO) || playSession.trainingFlag != 0;
}

void forEachListSlotArray(const AssetList& list, void (*visit)(int*, int, void*), void* context) {
    visitRows(list, visit, context, nullptr, 0);
}

void runReleaser(const Releaser& releaser) {
    for (int n : releaser.music) releaseMusicTrack(n);
    for (const ReleaserRef& called : releaser.calls) runReleaser(*called.releaser);
    ReleaseContext context{};
    if (isCarryOverState()) context.kept = releaser.keptInCarryOver;
    const bool timeAttack = playSession.gameMode == GAME_MODE_TIME_ATTACK;
    for (const ReleaseEntry& entry : releaser.frees) {
        if (entry.list != nullptr) {
            forEachListSlotArray(*entry.list, releaseUnlessKept, &context);
        } else if (!isKept(entry.slots, context.kept) && !(timeAttack && isKept(entry.slots, releaser.keptInTimeAttack))) {
            releaseHandleArray(entry.slots, entry.count);
        }
    }
}

void releaseGamePanelImages(int mode) {
    // A mode outside 0..3 has no rows of its own; the shared rows go with any mode.
    if (mode < 0 || mode > 3) return;
    visitRows(gamePanelImagesList, releaseArray, nullptr, isPanelRowOfMode, mode);
}

void releaseAllGamePanelImages() {
    for (int mode = 0; mode < 4; ++mode) releaseGamePanelImages(mode);
}

void releaseShipImages(int shipType) {
    // Every skin and both TYPE-Z forms; the ship-info cells go with the next load.
    if (shipType < 0 || shipType > 3) return;
    forEachListSlotArray(*SHIP_IMAGE_LISTS[shipType], releaseArray, nullptr);
}

// The parts of a releaser row, as designated members in their order.
#define MUSIC(...) .music = {__VA_ARGS__}
#define CALLS(...) .calls = {__VA_ARGS__}
#define FREES(...) .frees = {__VA_ARGS__}
#define KEEPS(...) .keptInCarryOver = {__VA_ARGS__}
#define KEEPS_IN_TIME_ATTACK(...) .keptInTimeAttack = {__VA_ARGS__}
#define RELEASER(id, releaser, ...) \
    const Releaser id##Releaser = {.name = #releaser, __VA_ARGS__}; \
    void releaser() { runReleaser(id##Releaser); }
#include "assets/groups/releasers.def"

#define RELEASER(id, releaser, ...) &id##Releaser,
const Releaser* const allReleasers[] = {
#include "assets/groups/releasers.def"
};
const int allReleaserCount = int(std::size(allReleasers));

void releaseTrainingPanelImages() {}
