#pragma once
// Every pool of the world in storage order, for the code that must visit
// them all (the state digest, the scripted play's clean start, benchmarks).
#include "core/world.hpp"

template <class W, class F>
void forEachPool(W& w, F&& f) {
    f(w.smallEnemyPool); f(w.enemyPartPool); f(w.largeEnemyPool); f(w.attachedPartPool);
    f(w.middleEnemyPool); f(w.bossPool); f(w.effectPool); f(w.stageSpritePool); f(w.shadowPool);
    f(w.effectOverflowPool); f(w.shotHitPool); f(w.flashPool); f(w.shotSparkPool); f(w.lockMarkerPool);
    f(w.scoreStarPoolA); f(w.scoreStarPoolB); f(w.glowPool); f(w.screenFlashPool); f(w.backgroundPool);
    f(w.bigBlastPool); f(w.attachedEffectPool); f(w.bulletPoolB); f(w.bulletPoolA); f(w.starItemPool);
    f(w.wreckPool); f(w.starPopupPool); f(w.warningPool); f(w.hitStarPool); f(w.sparePool);
    f(w.breakControllerPool); f(w.deathSequencePool); f(w.mainShotPool); f(w.lockShotPool); f(w.trailPool);
    f(w.uiTaskPool); f(w.muzzleFlashPool); f(w.overlayMenuPool); f(w.menuSpritePool); f(w.fadePool);
}
