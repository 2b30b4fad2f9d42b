/*
 * Holds the one world and does the upkeep that spans its pools. When a state word is noted, its
 * address is looked up in a sorted table of the pools, and the owning pool's in-use mark is raised
 * to cover that record. Clearing, wiping and copying records go through here too, as does setting
 * the order lists and lock counts to empty at start and end.
 */
#include <algorithm>
#include <array>
#include <type_traits>

#include "core/services/services.hpp"
#include "core/world/world.hpp"

World world;
bool poolHintsActive = false;
unsigned poolHintGeneration = 0;

namespace {

// The world's pools by the addresses of their records, in storage order.
struct PoolSpan {
    // The range is half open, and inUseEnd points into the pool itself, so raising the mark
    // through a span changes the pool.
    const char* begin;
    const char* end;
    std::size_t stride;
    int* inUseEnd;
};

struct PoolSpans {
    // Filling does not check the bound, so the world may have at most 48 pools.
    std::array<PoolSpan, 48> spans{};
    std::size_t count = 0;
};

const PoolSpans& poolSpans() {
    // Built on the first call and then reused, which works because the global world and its record
    // arrays never move.
    static const PoolSpans table = [] {
        PoolSpans t;
        forEachPool(world, [&t](auto& pool) {
            using Record = std::remove_reference_t<decltype(pool.records[0])>;
            const auto* begin = reinterpret_cast<const char*>(pool.records);
            t.spans[t.count++] = {begin, begin + sizeof pool.records, sizeof(Record), &pool.inUseEnd};
        });
        // The binary search in noteRecordInUse needs the spans in address order.
        std::sort(t.spans.begin(), t.spans.begin() + static_cast<std::ptrdiff_t>(t.count),
                  [](const PoolSpan& a, const PoolSpan& b) { return a.begin < b.begin; });
        return t;
    }();
    return table;
}

}  // namespace

void noteRecordInUse(const MoverStateWord* state) {
    const PoolSpans& t = poolSpans();
    const auto* at = reinterpret_cast<const char*>(state);
    // A word outside the pools' range belongs to no pool and is ignored; this also guarantees that
    // the search below finds a span to step back to.
    if (t.count == 0 || at < t.spans[0].begin || at >= t.spans[t.count - 1].end) return;
    const auto* last = t.spans.begin() + static_cast<std::ptrdiff_t>(t.count);
    const auto* span = std::upper_bound(t.spans.begin(), last, at, [](const char* a, const PoolSpan& s) { return a < s.begin; });
    --span;  // the last pool starting at or before the word
    // Between two pools may lie other members or padding, which have no mark to raise.
    if (at >= span->end) return;
    // The division drops the word's place inside its record: with a stride of 744, offset 1500
    // gives index 2, and the mark becomes at least 3.
    const int index = static_cast<int>(static_cast<std::size_t>(at - span->begin) / span->stride);
    // The mark only grows here, so noting a lower record leaves it alone.
    if (*span->inUseEnd <= index) *span->inUseEnd = index + 1;
}

void clearAllPools(World& w, bool keepOverlayMenus) {
    clearPool(w.backgroundPool);
    clearPool(w.screenFlashPool);
    clearPool(w.sparePool);
    clearPool(w.largeEnemyPool);
    clearPool(w.attachedPartPool);
    clearPool(w.shadowPool);
    clearPool(w.effectPool);
    clearPool(w.stageSpritePool);
    clearPool(w.middleEnemyPool);
    clearPool(w.bossPool);
    clearPool(w.smallEnemyPool);
    clearPool(w.enemyPartPool);
    clearPool(w.shotHitPool);
    clearPool(w.effectOverflowPool);
    clearPool(w.flashPool);
    clearPool(w.shotSparkPool);
    clearPool(w.lockMarkerPool);
    clearPool(w.starItemPool);
    clearPool(w.wreckPool);
    clearPool(w.starPopupPool);
    clearPool(w.hitStarPool);
    clearPool(w.breakControllerPool);
    clearPool(w.deathSequencePool);
    clearPool(w.scoreStarPoolA);
    clearPool(w.scoreStarPoolB);
    clearPool(w.glowPool);
    clearPool(w.bulletPoolB);
    clearPool(w.bulletPoolA);
    clearPool(w.bigBlastPool);
    clearPool(w.attachedEffectPool);
    // The transition's shutter pieces stay: the shutter must cover the clear.
    for (CMover& record : w.muzzleFlashPool) {
        if (record.onDraw == drawShutterPiece) continue;
        record.release();
        record.state = MOVER_FREE;
    }
    // This pool is cleared by hand because of the skipped pieces. One may remain at a high index,
    // so the in-use mark is trimmed and not simply set to 0.
    w.muzzleFlashPool.freeHint = 0;
    trimInUseEnd(w.muzzleFlashPool);
    clearPool(w.uiTaskPool);
    if (!keepOverlayMenus) clearPool(w.overlayMenuPool);
    clearPool(w.trailPool);
    clearPool(w.fadePool);
    clearPool(w.menuSpritePool);
    clearPool(w.warningPool);
    clearPool(w.mainShotPool);
    clearPool(w.lockShotPool);

    // Only some words of the context are reset: frame, scroll and phase, among others, keep their
    // values.
    w.stage.inGameFrame = 0;
    w.stage.sceneFrame = 0;
    w.stage.breakCounter = 0;
    w.stage.pauseLockFrames = 0;
    w.stage.bossDeathState = 0;
    w.stage.overlayColour = 4;
    w.stage.titleFlag = 1;
    w.largeEnemyOrder.clear();
    w.smallEnemyOrder.clear();
    menuChoices.pauseMenuOpen = 0;
}

// Clears what earlier use left in the fields of free records; records in use are not touched.
void wipeFreeRecords(World& w) {
    forEachPool(w, [](auto& pool) {
        using Record = std::remove_reference_t<decltype(pool.records[0])>;
        for (Record& record : pool)
            if (record.state == MOVER_FREE) record = Record{};
    });
}

void copyMoverRecord(CMover* destination, const CMover* source) {
    // Only the MoverRecord part is copied. The destination keeps its own class and the fields a
    // derived class adds, such as a shot's damage.
    static_cast<MoverRecord&>(*destination) = static_cast<const MoverRecord&>(*source);
    ++poolHintGeneration;  // the copy may have freed the destination
}

void constructWorldObjects() {
    // Every pool record already carries its class: the pools are arrays of
    // that class, constructed with the static world. What remains is to
    // start the lists and ships empty.
    world.largeEnemyOrder.clear();
    world.smallEnemyOrder.clear();
    world.ship1.lockedTargetCount = 0;
    world.ship2.lockedTargetCount = 0;
}

// Empties the same lists and counts in the reverse order of constructWorldObjects.
void destroyWorldObjects() {
    world.ship2.lockedTargetCount = 0;
    world.ship1.lockedTargetCount = 0;
    world.smallEnemyOrder.clear();
    world.largeEnemyOrder.clear();
}
