/*
 * Paints one frame of the world from back to front, so whatever is drawn later covers what came
 * before. The main function goes through the pools and order lists layer by layer, then the ships,
 * the bullets, the interface, and last the menus and fades. Clip window, texture filter and blend
 * mode are shared state that carries over between steps, so moving a call can change how it looks
 * as well as what it covers. The leading ship's break state decides whether middle enemies and
 * bosses get a second pass, and ships in break leave darkening afterimages.
 */
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"

#include "core/loop/loop.hpp"
#include "core/mover/mover.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "player/break/break.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "replay/replay.hpp"

namespace {

// An order list walked for one layer, in spawn order.
void drawOrderLayer(OrderList& list, int layer) {
    // The same list is walked once per layer, and a record draws itself through its own callback
    // when its layer comes up. Records that are not live are passed over, and one whose layer is
    // never asked for stays invisible.
    for (int i = 0; i < list.count; ++i) {
        CMover* record = list.items[i];
        if (record->state == MOVER_LIVE && record->drawLayer == layer) record->onDraw(record);
    }
}

// Shadows are drawn at 180 of 255, about 70 percent, and full strength is put back so that the
// enemies that follow are solid.
void drawShadows(World& w, int layer) {
    setBlendMode(BLEND_NORMAL, 180);
    drawPoolLayer(w.shadowPool, layer);
    setBlendMode(BLEND_NORMAL, 255);
}

bool inBossFight(const World& w) { return w.stage.phase == PHASE_BOSS || w.stage.phase == PHASE_MIDBOSS; }

void drawOptions(CMyShip& ship) {
    // Both limits are needed: the deployed count says how many to draw, and the array size keeps
    // the index in bounds.
    for (int i = 0; i < ship.deployedOptions && i < SHIP_OPTION_COUNT; ++i) ship.options[i].onDraw(&ship.options[i]);
}

void drawRingUnlessDying(CMyShip& ship) {
    // A ship is known to be dying by its update callback, not by a flag, so another death routine
    // would have to be tested here too.
    if (ship.shipUpdate != runShipDeathSequence) drawShipRingSprite(&ship);
}

}  // namespace

// With both players in the game the larger stock leads and a tie goes to ship 1: stocks 1 and 2
// give ship 2, 2 and 2 give ship 1. With nobody playing it is still ship 1, so the result is never
// null.
CMyShip* leadingShip(World& w) {
    if (isPlayerPlaying(0) && isPlayerPlaying(1)) return playSession.playerStock[1] > playSession.playerStock[0] ? &w.ship2 : &w.ship1;
    if (isPlayerPlaying(1)) return &w.ship2;
    return &w.ship1;
}

void drawWorld(World& w) {
    const bool vertical = isVerticalLayout(settings);
    // 1. The play field.
    setClipAtLayout(shakeOffset.x + 169, shakeOffset.y + 5, shakeOffset.x + 552, shakeOffset.y + 477);
    // Horizontal offsets shared with other drawing code: drawThanksMessage adds them to its
    // bounds, so its small rectangle starts at -40 + 168 = 128.
    layoutPlacement.offsetX0 = -40;
    layoutPlacement.offsetX3 = 62;
    // 2. Layer 1.
    drawPoolLayer(w.backgroundPool, 1);
    setTextureFilter(1);
    drawPoolLayer(w.screenFlashPool, 1);
    setTextureFilter(0);
    drawOrderLayer(w.smallEnemyOrder, 1);
    drawPoolLayer(w.bossPool, 1);
    // 3. Layer 2.
    drawPoolLayer(w.backgroundPool, 2);
    drawPoolLayer(w.screenFlashPool, 2);
    setTextureFilter(0);
    // 4. Layer 3.
    drawShadows(w, 3);
    drawPoolLayer(w.effectPool, 3);
    drawPoolLayer(w.bossPool, 3);
    drawOrderLayer(w.largeEnemyOrder, 3);
    drawPoolLayer(w.attachedPartPool, 3);
    // 5. Layer 4.
    drawPoolLayer(w.backgroundPool, 4);
    drawPoolLayer(w.screenFlashPool, 4);
    setTextureFilter(0);
    // 6. Layer 5, then the small enemies of layer 14.
    drawShadows(w, 5);
    drawOrderLayer(w.largeEnemyOrder, 5);
    drawPoolLayer(w.attachedPartPool, 5);
    // Layer numbers are labels, not the drawing order: these small enemies of layer 14 lie above
    // the large ones of 5 but below the background of 6.
    drawOrderLayer(w.smallEnemyOrder, 14);
    // 7. Layer 6.
    drawPoolLayer(w.backgroundPool, 6);
    setTextureFilter(1);
    drawPoolLayer(w.screenFlashPool, 6);
    setTextureFilter(0);
    // 8. Layers 7 and 9, then the small enemies of layer 15.
    for (int layer : {7, 9}) {
        // Layer 7 is finished before 9 begins, so the shadows of layer 9 fall on the enemies of
        // layer 7.
        drawShadows(w, layer);
        drawOrderLayer(w.largeEnemyOrder, layer);
        drawPoolLayer(w.attachedPartPool, layer);
    }
    drawOrderLayer(w.smallEnemyOrder, 15);
    // 9. Layer 16.
    drawPoolLayer(w.backgroundPool, 16);
    drawPoolLayer(w.screenFlashPool, 16);
    setTextureFilter(0);
    // 10. Layer 17.
    drawShadows(w, 17);
    drawPool(w.breakControllerPool);
    setTextureFilter(1);
    drawPoolLayer(w.effectPool, 17);
    setTextureFilter(0);
    drawPool(w.stageSpritePool);
    drawPool(w.starPopupPool);
    drawPoolLayer(w.middleEnemyPool, 17);
    drawOrderLayer(w.smallEnemyOrder, 17);
    drawPoolLayer(w.bossPool, 17);
    drawPoolLayer(w.enemyPartPool, 17);
    setTextureFilter(1);
    drawPoolLayer(w.effectPool, 18);
    setTextureFilter(0);
    // 11. Outside boss fights the shots and stars go below layer 18.
    const bool bossFight = inBossFight(w);
    // The phase is read once and the flag is used again below, so the shots and stars are drawn in
    // exactly one of the two places even if a draw callback were to change the phase.
    if (!bossFight) {
        setTextureFilter(1);
        drawShotPool(w.mainShotPool);
        setTextureFilter(0);
        drawPool(w.starItemPool);
        drawPool(w.hitStarPool);
        setTextureFilter(1);
        drawPool(w.scoreStarPoolB);
    }
    setTextureFilter(0);
    // 12. Layer 18, then 19.
    drawPoolLayer(w.middleEnemyPool, 18);
    drawOrderLayer(w.smallEnemyOrder, 18);
    drawPoolLayer(w.bossPool, 18);
    drawPoolLayer(w.enemyPartPool, 18);
    drawOrderLayer(w.smallEnemyOrder, 19);
    setTextureFilter(1);
    drawPoolLayer(w.effectPool, 19);
    // 13. In boss fights the shots and stars go above the enemies' 18 and 19.
    if (!bossFight) {
        drawPool(w.effectOverflowPool);
        drawPool(w.shotHitPool);
        drawPool(w.warningPool);
    } else {
        drawShotPool(w.mainShotPool);
        setTextureFilter(0);
        drawPool(w.starItemPool);
        // The bosses' layer 19 gets its pass only in this branch, above the shots and star items
        // but below the hit stars.
        drawPoolLayer(w.bossPool, 19);
        setTextureFilter(1);
        drawPool(w.effectOverflowPool);
        drawPool(w.shotHitPool);
        setTextureFilter(0);
        drawPool(w.hitStarPool);
        setTextureFilter(1);
        drawPool(w.scoreStarPoolB);
        drawPool(w.warningPool);
    }
    // 14. Lock-on.
    setTextureFilter(1);
    drawPool(w.lockMarkerPool);
    drawPool(w.shotSparkPool);
    drawShotPool(w.lockShotPool);
    drawPool(w.trailPool);
    setTextureFilter(1);
    // 15. The lock-on rings.
    drawRingUnlessDying(w.ship1);
    drawRingUnlessDying(w.ship2);
    // 16. Layer 20, flashes and the break afterimages.
    drawPoolLayer(w.effectPool, 20);
    drawPool(w.flashPool);
    setTextureFilter(0);
    drawShipAfterimage();
    setTextureFilter(0);
    // 17. In break the middle enemies and bosses are drawn once more.
    if (leadingShip(w)->breakState >= BREAK_ON) {
        // The flag tells the draw callbacks that this is the second pass, in which the plain
        // damage flash shows no hit flash. It has to return to 0, or the next frame's first pass
        // would lose its hit flashes too.
        bossRedrawPass = 1;
        drawPoolExtra(w.middleEnemyPool);
        drawPoolExtra(w.bossPool);
        bossRedrawPass = 0;
    }
    // 18.
    drawPool(w.deathSequencePool);
    setTextureFilter(1);
    drawPool(w.scoreStarPoolA);
    setTextureFilter(0);
    // 19. Options, the second player's first.
    if (isPlayerPlaying(1)) drawOptions(w.ship2);
    if (isPlayerPlaying(0)) drawOptions(w.ship1);
    // 20.
    drawPool(w.wreckPool);
    // The trails go on before the ships, so a ship is not hidden under them.
    if (playSession.gameMode == GAME_MODE_BOOST) drawEnemyBulletTrails(w);
    // 21. Ships, the second player's first.
    if (isPlayerPlaying(1)) w.ship2.shipDraw(&w.ship2);
    if (isPlayerPlaying(0)) w.ship1.shipDraw(&w.ship1);
    // 22.
    setTextureFilter(1);
    drawPool(w.bigBlastPool);
    drawPool(w.attachedEffectPool);
    setTextureFilter(0);
    // Small enemies of layer 20 come after the ships and so pass above them.
    drawOrderLayer(w.smallEnemyOrder, 20);
    // 23. Glows and bullets.
    setTextureFilter(1);
    drawPool(w.glowPool);
    setTextureFilter(1);
    // Bullets follow the ships and the enemy layers, so neither can hide them; only the layer 22
    // background, the flashes and the interface still come on top.
    drawPool(w.bulletPoolB);
    drawPool(w.bulletPoolA);
    drawPool(w.muzzleFlashPool);
    // 24. Layer 22.
    setTextureFilter(0);
    drawPoolLayer(w.backgroundPool, 22);
    setTextureFilter(1);
    drawPoolLayer(w.screenFlashPool, 22);
    // 25.-29. Interface.
    if (vertical) drawShipGaugeOverlay();
    drawPool(w.uiTaskPool);
    // In upright layouts the game HUD is kept to the width of the field. The panels outside it are
    // drawn afterwards by drawVerticalPanels, which resets the clip itself.
    if (vertical) setClipAtLayout(170, 0, 550, 480);
    else resetClip();
    setTextureFilter(1);
    drawGameHud();
    if (vertical) drawVerticalPanels();
    // 30. Menus.
    resetClip();
    setTextureFilter(1);
    drawPool(w.menuSpritePool);
    // 31. The input overlay of a loaded replay.
    if (replaySession.replayMode == REPLAY_PLAYBACK) drawReplayInputOverlay();
    // 32.-33.
    drawPool(w.overlayMenuPool);
    // Fades cover the menus and the replay overlay, and the frame rate gauge comes after them so
    // that a fade does not hide it.
    drawPool(w.fadePool);
    drawFrameRateGauge();
    setTextureFilter(0);
}

// Each playing ship from the start of its break on gets its own trail. The filter is left at 1,
// and drawWorld sets it back after the call.
void drawShipAfterimage() {
    for (int player = 0; player < 2; ++player) {
        CMyShip* ship = shipOfPlayer(player);
        if (!isPlayerPlaying(player) || ship->breakState < BREAK_STARTING) continue;
        setTextureFilter(1);
        // The reference: where the ship stands, or its oldest history entry.
        const bool still = ship->vx == 0.0 && ship->vy == 0.0;
        const double refX = still ? ship->x : ship->historyX[7];
        const double refY = still ? ship->y : ship->historyY[7];
        auto differs = [&](int k) { return ship->historyX[k] != refX || ship->historyY[k] != refY; };
        // The strength grows by 0.07 for each history entry away from the reference, so a ship at
        // rest settles at 0.4. In motion entry 7 is the reference itself and cannot count, which
        // gives at most 0.47 + 6 x 0.07 = 0.89; just after a stop all entries may differ, giving
        // 0.96.
        double c = 0.4;
        if (differs(0)) c = 0.47;
        for (int k = 1; k < MOVER_HISTORY; ++k)
            if (differs(k)) c += 0.07;
        // The strength also sets the tint: 0.4 gives 51 and 0.89 gives 113 for red and green,
        // while blue stays at 32.
        const int glow = static_cast<int>(c * 128);
        setDrawBrightness(glow, glow, 32);
        for (int k = 0; k < MOVER_HISTORY; ++k) {
            // Older images are weaker: at strength 0.4 the newest is subtracted at 64 and entry 7
            // at 8. The value would reach 0 at entry 8, so a longer history needs a smaller step.
            const int n = 160 - 20 * k;
            setBlendMode(BLEND_SUBTRACT, static_cast<int>(n * c));
            const int image = imageSlotWithin(ship->auraImages, ship->frame);
            drawImageRotated(image, 1, 0, ship->historyX[k], ship->historyY[k], ship->scale * 4.0, 0.0);
        }
        setBlendMode(BLEND_NORMAL, 255);
        setDrawBrightness(255, 255, 255);
    }
}
