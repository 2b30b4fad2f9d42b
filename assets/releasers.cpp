// Running releasers: music first, then the releasers they call, then their
// own slots; the game-panel and ship releasers walk their loader lists.
#include "assets/releasers.hpp"

#include "assets/asset_groups.hpp"
#include "assets/asset_lists.hpp"
#include "assets/assets.hpp"
#include "core/world.hpp"
#include "frontend/frontend.hpp"
#include "stages/stage_context.hpp"
#include "stages/stage_words.hpp"

namespace {

// Frees image and music slots from data: runReleaser works through a Releaser's music, called
// releasers and own entries, while the panel and ship functions walk asset lists. The list walks
// share visitRows, which hands each image row's slots to a callback, with an optional filter in
// front. Images end in releaseHandleArray, which skips empty slots, so releasing something twice
// does no harm. The game mode, stage phase and training flag are read at release time and decide
// what stays loaded.
bool isKept(const int* slots, std::span<const SlotArrayRef> kept) {
    for (const SlotArrayRef& k : kept) {
        if (k.slots == slots) return true;
    }
    return false;
}

// Carries the keep list through the untyped context pointer of the visit callbacks. The span does
// not own its elements; it views the releaser's own data.
struct ReleaseContext {
    std::span<const SlotArrayRef> kept;
};

// The context must point to a ReleaseContext, as the cast is unchecked. An empty keep list
// releases every array it is given.
void releaseUnlessKept(int* slots, int count, void* context) {
    const ReleaseContext& release = *static_cast<const ReleaseContext*>(context);
    if (!isKept(slots, release.kept)) releaseHandleArray(slots, count);
}

void visitRows(const AssetList& list, void (*visit)(int*, int, void*), void* context,
               bool (*take)(const AssetRow&, int), int argument) {
    for (int i = 0; i < list.rowCount; ++i) {
        const AssetRow& row = list.rows[i];
        if (row.kind == ASSET_SUBLIST) {
            // A sublist gets the same callback and filter, at the point where its row stands. A
            // list that contained itself would never end.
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
    // Bit n of modes marks a row for mode n. With modes 10 (binary 1010), mode 1 gives 10 >> 1 =
    // 5, low bit 1, so the row is taken; mode 2 gives 2, low bit 0, so it is not.
    return (row.flags & ASSET_KEPT_BY_PANEL_RELEASE) == 0 && ((row.modes >> mode) & 1) != 0;
}

// Indexed by ship type 0 to 3, so the order matters.
const AssetList* const SHIP_IMAGE_LISTS[4] = {&shipImagesTypeIList, &shipImagesTypeIIList, &shipImagesTypeIIIList,
                                              &shipImagesTypeZList};

}  // namespace

// Evaluated anew in each runReleaser call, so phase and start code must be set before the release
// runs.
bool isCarryOverState() {
    return (stageStartCode == 0 && world.stage.phase == PHASE_STAGE_INTRO) || trainingFlag != 0;
}

void forEachListSlotArray(const AssetList& list, void (*visit)(int*, int, void*), void* context) {
    visitRows(list, visit, context, nullptr, 0);
}

void runReleaser(const Releaser& releaser) {
    for (int n : releaser.music) releaseHandleSlot(&musicTracks[n]);
    // A called releaser applies its own keep lists, not the caller's: an array kept here is still
    // freed if a called releaser frees it without keeping it. Calls must not form a cycle.
    for (const Releaser* called : releaser.calls) runReleaser(*called);
    ReleaseContext context{};
    // Outside the carry-over state the list stays empty and holds nothing back.
    if (isCarryOverState()) context.kept = releaser.keptInCarryOver;
    const bool timeAttack = gameMode == 3;
    for (const ReleaseEntry& entry : releaser.frees) {
        if (entry.list != nullptr) {
            // List entries honour only the carry-over list; keptInTimeAttack is tested just for
            // entries that name a slot array directly. Both tests compare the first slot's
            // address, so a keep entry must name the array's start.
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
    // A row shared by several modes is visited once for each; later visits find its slots already
    // empty.
    for (int mode = 0; mode < 4; ++mode) releaseGamePanelImages(mode);
}

// Another ship type's list is untouched, so on a ship change pass the type that was loaded.
void releaseShipImages(int shipType) {
    // Every skin and both TYPE-Z forms; the ship-info cells go with the next load.
    if (shipType < 0 || shipType > 3) return;
    forEachListSlotArray(*SHIP_IMAGE_LISTS[shipType], releaseArray, nullptr);
}

const Releaser* const allReleasers[] = {
    &stage1AssetsReleaser,
    &stage1BackgroundImagesReleaser,
    &stage1EnemyImagesReleaser,
    &stage1BossAreaImagesReleaser,
    &stage2AssetsReleaser,
    &stage2EarlyEnemyImagesReleaser,
    &stage2MidBossImagesReleaser,
    &stage2EnemyImagesReleaser,
    &stage2BossAreaImagesReleaser,
    &stage2BossImagesReleaser,
    &stage3AssetsReleaser,
    &middleEnemy05ImagesReleaser,
    &stage3MidBossImagesReleaser,
    &stage3EnemyImagesReleaser,
    &stage3BossImagesReleaser,
    &stage4AssetsReleaser,
    &stage4FirstHalfViewImagesReleaser,
    &stage4ViewImagesReleaser,
    &stage4MidBossImagesReleaser,
    &stage4EnemyImagesReleaser,
    &stage4BossImagesReleaser,
    &stage5AssetsReleaser,
    &stage5EarlyEnemyImagesReleaser,
    &stage5EarlyBackgroundImagesReleaser,
    &stage5SecondEnemyImagesReleaser,
    &stage5MidBossImagesReleaser,
    &stage5MidBossAreaImagesReleaser,
    &stage5EnemyImagesReleaser,
    &stage5CoreImagesReleaser,
    &stage5BossImagesReleaser,
    &timeAttackAssetsReleaser,
    &timeAttackEnemyImagesReleaser,
    &timeAttackMidBossImagesReleaser,
    &timeAttackStageImagesReleaser,
    &timeAttackBossImagesReleaser,
    &bossGaugeImagesReleaser,
    &stageClearAssetsReleaser,
    &warningImagesReleaser,
    &breakModeStartImagesReleaser,
    &doubleBreakImagesReleaser,
    &logoImagesReleaser,
    &gameOverAssetsReleaser,
    &continueImagesReleaser,
    &titleAssetsReleaser,
    &selectScreenAssetsReleaser,
    &modeSelectImagesReleaser,
    &shipSelectImagesReleaser,
    &shipSelectDetailImagesReleaser,
    &rankingScreenImagesReleaser,
    &nameEntryLanguageImagesReleaser,
    &nameEntryImagesReleaser,
    &endingImagesReleaser,
    &rankingViewImagesReleaser,
    &tutorialImagesReleaser,
};
// Counted here because the header declares the array without a length, so std::size cannot work
// from there.
const int allReleaserCount = int(std::size(allReleasers));
