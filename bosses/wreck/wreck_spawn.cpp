// Making a boss wreck: which sub-items it offers, the hub and its
// sub-items, and the image release and preload that go with it.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "bosses/wreck/wreck.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "platform/loading.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "stages/stages.hpp"

BossWreckState bossWreckState;

namespace {

constexpr double WRECK_ANGLE = 1.570796327;
constexpr double WRECK_TURN = 0.034906585;
constexpr int HUB_BOX = 40;
constexpr int SUB_ITEM_BOX = 32;
constexpr int STAGE_CLEAR_SCREEN_GROUP = 12;

CMover* spawnSubItem(CMover* hub, unsigned char stageEnd, SubItemKind kind, WreckLink link, MoverCallback pickup) {
    CMover* item = allocateFromPool(false, world, world.wreckPool);
    // With the pool full the link is left untouched. The hub cleared it beforehand, so it stays
    // null and the drawing skips it.
    if (item == nullptr) return nullptr;
    initMover(item, subItemSlots, 0, 0, 0, 0, WRECK_ANGLE, WRECK_TURN, 1.0);
    item->parent = hub;
    item->frame = kind;
    item->kind = stageEnd;
    item->boxLeft = item->boxRight = item->boxUp = item->boxDown = SUB_ITEM_BOX;
    item->framesPerCycle = 1;
    item->frameCount = 1;
    item->onUpdate = updateSubItem;
    item->onHit = pickup;
    // Hub and sub-item point at each other: the hub draws through its links, and the item reaches
    // its wreck through parent.
    hub->children[link] = item;
    return item;
}

// Nobody will play the next stage: one player is over and the other out or over.
bool nobodyGoesOn() {
    // Tests both orders, as either player may be the one whose game is over. Two finished players
    // also match, on the first pass.
    for (int p = 0; p < 2; ++p) {
        const int other = playSession.joinStates[1 - p];
        if (playSession.joinStates[p] == JOIN_GAME_OVER && (other == JOIN_OUT || other == 1 || other == JOIN_GAME_OVER))
            return true;
    }
    return false;
}

void preloadStage(int stage) {
    // Does nothing when a start code is set, when nobody goes on, or when the stage's group is
    // already the current one. The group is recorded before its loads, so a repeated call doesn't
    // queue them twice.
    if (stageProgress.stageStartCode != 0 || nobodyGoesOn() || currentStageAssetGroup == stage) return;
    // The loads below run between this switch and the one that turns asynchronous loading off
    // again.
    setAsyncLoading(1);
    currentStageAssetGroup = stage;
    asyncLoadLimit = 256;
    switch (stage) {
        case 2: loadStage2EnemyImages(); loadStage2BackgroundImages(); break;
        case 3: loadStage3EnemyImages(); loadStage3BackgroundImages(); break;
        case 4: loadStage4EnemyImages(); loadStage4BackgroundImages(); break;
        case 5: loadStage5EnemyImages(); loadStage5BackgroundImages(); break;
        default: break;
    }
    setAsyncLoading(0);
}

// The defeated boss's images go and the next stage's come in.
void swapBossImages(unsigned char stageEnd) {
    if (stageEnd) {
        asyncLoadLimit = 256;
        setAsyncLoading(1);
        loadScreenAssetGroup(STAGE_CLEAR_SCREEN_GROUP);
    }
    // From stage 2 to 4, a mid-boss wreck releases the mid-boss images and nothing else; the
    // preload waits for the stage-end wreck. Stage 1 makes no such distinction, and its time
    // attack leaves the release to the boss itself.
    switch (stageProgress.stageNumber) {
        case 1:
            if (playSession.gameMode == GAME_MODE_TIME_ATTACK) break;
            releaseStage1BossAreaImages();
            preloadStage(2);
            break;
        case 2:
            if (!stageEnd) releaseStage2MidBossImages();
            else { releaseStage2BossAreaImages(); preloadStage(3); }
            break;
        case 3:
            if (!stageEnd) releaseStage3MidBossImages();
            else { releaseStage3BossImages(); preloadStage(4); }
            break;
        case 4:
            if (!stageEnd) releaseStage4MidBossImages();
            else { releaseStage4BossImages(); preloadStage(5); }
            break;
        case 5:
            if (!stageEnd) releaseStage5MidBossImages();
            break;
        default: break;
    }
}

}  // namespace

bool wreckOffersExtend(unsigned char stageEnd) {
    const IntPair& stock = playSession.playerStock;
    bool offered;
    // Novice play offers a life at stage-end wrecks while both stocks are below 8. Otherwise it is
    // a rescue at mid-boss wrecks: no extend item collected so far, and an empty stock for either
    // player when two play, or for the targeted ship's player when one does.
    if (playSession.noviceFlag != 0) {
        offered = stock[0] < 8 && stock[1] < 8 && stageEnd != 0;
    } else {
        bool emptyStock;
        if (areBothPlayersPlaying()) emptyStock = stock[0] == 0 || stock[1] == 0;
        else emptyStock = stock[playerOfShip(targetShip())] == 0;
        offered = extendItemsCollected == 0 && stageEnd == 0 && emptyStock;
    }
    // Applied last, so it overrules both branches above.
    if (stageProgress.stageNumber == 5 && world.stage.phase == PHASE_BOSS_DOWN && extendItemsCollected == 0)
        offered = false;
    return offered;
}

void spawnBossWreck(double x, double y, int, unsigned char stageEnd) {
    const bool extend = wreckOffersExtend(stageEnd);
    // The angle points at (460, -100), but only its cosine is used: the sideways speed leans
    // towards x = 460 and stays within 2, while the rise is fixed at -6. From (360, 200) the
    // cosine is 100 / 316.2, giving about 0.63.
    double a = std::atan2(-100 - y, 460 - x);
    if (a < 0) a += SINGLE_TWO_PI;
    if (a > SINGLE_TWO_PI) a -= SINGLE_TWO_PI;
    const bool include[4] = {true, true, true, extend};
    // A mid-boss wreck that can't be made is dropped without further work, as the stage doesn't
    // depend on it.
    if (createBossWreck(stageEnd, x, y, 2 * std::cos(a), -6, include) != nullptr || !stageEnd) return;
    // No record for the hub: nothing would ever end the stage. Do at once
    // what the wreck would have done.
    swapBossImages(stageEnd);
    startStageClear();
    if (stageProgress.stageNumber != 6) releaseBossGaugeImages();
}

CMover* createBossWreck(unsigned char stageEnd, double x, double y, double vx, double vy, const bool (&include)[4]) {
    // The hub takes its record first, so a nearly full pool costs sub-items and not the hub. They
    // follow in the order star, gauge, line, extend, which makes the extend item the first to go
    // missing.
    CMover* hub = allocateFromPool(false, world, world.wreckPool);
    if (hub == nullptr) return nullptr;
    initMover(hub, subItemSlots, x, y, vx, vy, WRECK_ANGLE, WRECK_TURN, 1.0);
    hub->framesPerCycle = 1;
    hub->frameCount = 1;
    hub->frame = 0;
    // Must come before the sub-items are made, as each one writes its link on success alone.
    for (CMover*& link : hub->children) link = nullptr;
    if (include[WRECK_LINK_STAR]) spawnStarSubItem(hub, stageEnd);
    if (include[WRECK_LINK_GAUGE]) spawnGaugeSubItem(hub, stageEnd);
    if (include[WRECK_LINK_LINE]) spawnLineSubItem(hub, stageEnd);
    if (include[WRECK_LINK_EXTEND]) spawnExtendSubItem(hub, stageEnd);
    hub->kind = stageEnd;
    hub->boxLeft = hub->boxRight = hub->boxUp = hub->boxDown = HUB_BOX;
    hub->onUpdate = updateBossWreck;
    hub->onDraw = drawBossWreck;
    // Reached once the hub exists, however many sub-items were made; with no hub, spawnBossWreck
    // handles the images.
    swapBossImages(stageEnd);
    return hub;
}

CMover* spawnStarSubItem(CMover* hub, unsigned char stageEnd) {
    CMover* item = spawnSubItem(hub, stageEnd, SUB_ITEM_STAR, WRECK_LINK_STAR, collectStarSubItem);
    if (item == nullptr) return nullptr;
    // The factor is the stage number, halved for a mid-boss: stage 3 gives 1.5, or 15000 items.
    // The stage 5 wreck made in the boss-down phase keeps the full factor without the stage-end
    // flag.
    double value = stageProgress.stageNumber;
    const bool lastBoss = stageProgress.stageNumber == 5 && world.stage.phase == PHASE_BOSS_DOWN;
    if (!stageEnd && !lastBoss) value *= 0.5;
    // Set after the halving, so time attack gives 10000 items whatever the stage or boss.
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK) value = 1.0;
    item->workValue = value;
    return item;
}

CMover* spawnGaugeSubItem(CMover* hub, unsigned char stageEnd) {
    return spawnSubItem(hub, stageEnd, SUB_ITEM_GAUGE, WRECK_LINK_GAUGE, collectGaugeSubItem);
}

CMover* spawnLineSubItem(CMover* hub, unsigned char stageEnd) {
    return spawnSubItem(hub, stageEnd, SUB_ITEM_LINE, WRECK_LINK_LINE, collectLineSubItem);
}

CMover* spawnExtendSubItem(CMover* hub, unsigned char stageEnd) {
    return spawnSubItem(hub, stageEnd, SUB_ITEM_EXTEND, WRECK_LINK_EXTEND, collectExtendSubItem);
}

// The drawing and the pickup both take their number from here, so the count shown is the count
// awarded.
int starSubItemCount(const CMover* item) { return static_cast<int>(item->workValue * 10000); }
