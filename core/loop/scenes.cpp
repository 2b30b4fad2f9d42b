// The start-up scene and the menu scene.

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "platform/platform.hpp"

PlayScene playScene;

namespace {

// Frames the start-up scene shows at the least, loaded or not.
constexpr int STARTUP_MIN_FRAMES = 240;

// Setting the slot to -1 makes a second call do nothing, so the same handle is not deleted twice.
void releaseStartupImage(int* slot) {
    if (*slot == -1) return;
    deleteImage(*slot);
    *slot = -1;
}

// The play scenes write their own scales and pivots into the same layoutPlacement, so menuScene
// places these again on each pass. Layouts 0 and 3 change only the two offsets.
void placeMenuLayout() {
    LayoutPlacement& p = layoutPlacement;
    p.offsetX0 = 0;
    p.offsetX3 = 128;
    switch (settings.screenLayout) {
    case 1: p.scaleSmall = 0.75; p.pivotSmall = 0; p.originSmall = 490; break;
    case 2: p.scaleSmall = 0.75; p.pivotSmall = 640; p.originSmall = 150; break;
    case 4: p.scaleLarge = 1.2; p.pivotLarge = -1; p.originLarge = 925; break;
    case 5: p.scaleLarge = 1.2; p.pivotLarge = 640; p.originLarge = 354; break;
    default: break;
    }
}

// Call order is depth order: later pools cover earlier ones. Large enemies and attached parts are
// drawn twice, layer 3 at the back and layer 5 above the shadows. Filter 1 holds for the glow and
// flash pools only.
void drawMenuPools(World& w) {
    drawPoolLayer(w.largeEnemyPool, 3);
    drawPoolLayer(w.attachedPartPool, 3);
    drawPool(w.effectPool);
    drawPool(w.stageSpritePool);
    drawPool(w.uiTaskPool);
    setTextureFilter(1);
    drawPool(w.glowPool);
    drawPool(w.screenFlashPool);
    setTextureFilter(0);
    drawPoolLayer(w.shadowPool, 5);
    drawPoolLayer(w.largeEnemyPool, 5);
    drawPoolLayer(w.attachedPartPool, 5);
    drawPool(w.menuSpritePool);
    drawPool(w.fadePool);
}

}  // namespace

void startupScene(World& w) {
    if (!stepStartupScene(w)) return;
    if (checkDoublePrecision() == 255) {
        // Each call blocks for 1.2 seconds after setting the mode; the second one leaves the
        // colour depth at 32 bits.
        applyDisplayMode(false, true, 16);
        applyDisplayMode(false, true, 32);
    }
}

bool stepStartupScene(World& w) {
    drawLoadingScreen();
    w.stage.inGameFrame += 1;
    // Each loader fills only empty slots, so calling them every frame loads once.
    loadSoundEffects();
    // Loads started between these two calls may still be running when they return;
    // countPendingLoads below waits for them.
    setAsyncLoading(1);
    loadImageSlot("screen/circleLogo", &circleLogoSlot, 1);
    loadImageSlot("screen/logo_tavisk", &logoTaviskSlot, 1);
    setAsyncLoading(0);
    setAsyncLoading(1);
    loadCommonImages();
    setAsyncLoading(0);

    // All three conditions must clear in the same pass. With the counter starting at 0, pass 240
    // still waits and pass 241 is the first that can finish.
    if (countPendingLoads() != 0 || w.stage.inGameFrame <= STARTUP_MIN_FRAMES || leaderboardSearchBusy()) return false;
    resetWorld(false);
    releaseStartupImage(&circleLogoSlot);
    releaseStartupImage(&logoTaviskSlot);
    return true;
}

void menuScene(World& w) {
    StageContext& stage = w.stage;
    setDrawRegion(0, 0, 1280, 768);
    placeMenuLayout();
    // Over a held play only the overlay menu and the fade advance; stage.frame and the other pools
    // stand still.
    if (playScene.menuOverPlay) {
        updatePool(w.overlayMenuPool);
        updatePool(w.fadePool);
        drawMenuPools(w);
        stage.inGameFrame += 1;
        return;
    }
    if (stage.pauseLockFrames > 0) stage.pauseLockFrames -= 1;
    // Drawing comes before the screen step and the updates, so a pass shows the state the previous
    // one left.
    drawMenuPools(w);
    w.screen(stage);
    updatePool(w.shadowPool);
    updatePool(w.largeEnemyPool);
    updatePool(w.attachedPartPool);
    updatePool(w.effectPool);
    updatePool(w.stageSpritePool);
    updatePool(w.uiTaskPool);
    updatePool(w.glowPool);
    updatePool(w.screenFlashPool);
    updatePool(w.overlayMenuPool);
    updatePool(w.menuSpritePool);
    updatePool(w.fadePool);
    updatePool(w.deathSequencePool);
    stage.frame += 1;
    stage.inGameFrame += 1;
}
