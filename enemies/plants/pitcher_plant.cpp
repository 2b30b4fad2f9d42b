// The pitcher plant stands closed on the ground until a shot hits it; each
// hit snaps it open, and at full opening it spits heavy seeds that rise and
// fall back, then it closes again. Destroyed, it leaves its withered remains.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/plants/plants.hpp"
#include "frontend/frontend.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"

namespace {

constexpr int PLANT_LAYER = 7;
constexpr int SHADOW_LAYER = 3;
constexpr int EFFECT_LAYER = 17;
constexpr int SIDE_MARGIN = 200;
constexpr int TOP_MARGIN = 2000;
constexpr int BOTTOM_MARGIN = 80;
constexpr int OPEN_FRAME = 0;
constexpr int SEED_DIRECTION = 250;  // whole degrees; up to 40 more

// The seeds of one opening by game mode and rules.
struct SeedSpray {
    int count;
    const int* images;
    int scaleRange, scaleBase;
    int speedRange;
    double gravity;
};

SeedSpray seedSpray() {
    switch (playSession.gameMode) {
        case GAME_MODE_ORIGINAL:
            if (playSession.noviceFlag != 0) return {1, bullet13RSlots, 15, 75, 15, 0.04};
            return {3, bullet13RSlots, 15, 75, 20, 0.05};
        case GAME_MODE_UNLIMITED: return {6, bullet38Slots, 20, 60, 20, 0.05};
        case GAME_MODE_BOOST: return {1, bullet31Slots, 20, 100, 20, 0.05};
        default: return {0, nullptr, 0, 0, 0, 0};
    }
}

// In BOOST and ORIGINAL the plant spares a ship it stands below.
bool isBelowAShip(const CMover* e) {
    const CMyShip* ship = targetShip();
    if (e->y > ship->y) return true;
    return areBothPlayersPlaying() && e->y > partnerShip(ship)->y;
}

void spitSeeds(CMover* e) {
    const bool lowLine = playSession.noviceFlag != 0 || playSession.gameMode == GAME_MODE_BOOST;
    if (e->y > (lowLine ? 240 : 290) || enemyFireHold != 0) return;
    const int mode = playSession.gameMode;
    if (mode == GAME_MODE_TIME_ATTACK) return;
    if ((mode == GAME_MODE_ORIGINAL || mode == GAME_MODE_BOOST) && isBelowAShip(e)) return;
    // The moment of full opening, once an opening.
    if (e->frame != OPEN_FRAME || e->animCounter != 0) return;
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ST03_UTUBOKAZURA_EAT02]);
    const SeedSpray spray = seedSpray();
    for (int n = 0; n < spray.count; ++n) {
        const int s = randomUpTo(spray.scaleRange);
        const int v = randomUpTo(spray.speedRange);
        const int d = randomUpTo(40);
        fireBulletEx(spray.images, 1, accelerateEnemyBullet, 0, FLASH_RED, e, e->x - 5, e->y,
                     degreeToRadian(SEED_DIRECTION + d), (5 + v) / 10.0, 2.0, (spray.scaleBase + s) / 100.0, 0.0,
                     spray.gravity, 4);
    }
}

void close(CMover* e) {
    e->onUpdate = updatePitcherPlantClosed;
    e->animSpeed = 1.0;
    e->framesPerCycle = 1;
    e->frameCount = 1;
    e->frame = PITCHER_PLANT_CLOSED_FRAME;
    e->animCounter = 0;
}

}  // namespace

void spawnPitcherPlant(double x, double y) {
    CEnemy* e = spawnEnemyRecord(ENEMY_POOL_LARGE, LIST_BACK, utubokazuraSlots, x, y, 0, 0);
    if (e == nullptr) return;
    setEnemyHitPoints(e, playSession.noviceFlag != 0 ? 1000 : 1500);
    setEnemyPayment(e, 1440, 10);
    setEnemyHitBox(e, 20, 20, 32, 64);
    e->drawLayer = PLANT_LAYER;
    e->shakeWithScreen = 1;
    e->frame = PITCHER_PLANT_CLOSED_FRAME;
    e->framesPerCycle = 1;
    e->frameCount = 1;
    e->animSpeed = 1.0;
    setEnemyCallbacks(e, updatePitcherPlantClosed, drawDamageFlash, destroyPitcherPlant);
    e->height = 0.0;
    // Its shadow table is never loaded: the shadow draws nothing.
    spawnShadow(e, SHADOW_LAYER, 0, 1.0);
}

void updatePitcherPlantClosed(CMover* e) {
    if (e->hitThisFrame) {
        // Backwards through the mouth, one step a frame, from this frame on.
        e->onUpdate = updatePitcherPlantOpen;
        e->framesPerCycle = 5;
        e->frameCount = 5;
        e->animSpeed = -1.0;
    }
    e->stepMotion(SIDE_MARGIN, TOP_MARGIN, BOTTOM_MARGIN, true, true);
}

void updatePitcherPlantOpen(CMover* e) {
    e->stepMotion(SIDE_MARGIN, TOP_MARGIN, BOTTOM_MARGIN, true, true);
    if (animationEnded(e)) {
        if (e->frame == OPEN_FRAME) e->animSpeed = 4.0;
        else if (e->frame == PITCHER_PLANT_CLOSED_FRAME) close(e);
    }
    spitSeeds(e);
}

void destroyPitcherPlant(CMover* e) {
    destroyMover(e, true);
    spawnEffectSprite(bloodBlastGSlots, 2, 0, 0, 0, e->x, e->y, e->vx, e->vy, 1.25, 1.0, EFFECT_LAYER, 16);
    spawnEffectSprite(bloodBlastGSlots, 2, 0, 0, 0, e->x, e->y + 32, e->vx, e->vy, 1.25, 1.0, EFFECT_LAYER, 16);
    playNumberedSoundEffect(106, 2);
    spawnMarkDecal(utubokazuraSlots, PITCHER_PLANT_WITHERED_FRAME, e->drawLayer, e->x, e->y + 5, 1.0);
    spawnExplosionPiecesUniform(6, hahenBrownSlots, e->x, e->y, 6.0, 1.0, 1.0, 1.0);
    spawnExplosionPiecesUniform(6, hahenBrownSlots, e->x, e->y + 24, 6.0, 1.0, 1.0, 0.75);
    spawnExplosionPiecesUniform(4, hahenCopperSlots, e->x, e->y, 6.0, 1.0, 1.0, 1.0);
    spawnExplosionPiecesUniform(4, hahenCopperSlots, e->x, e->y + 24, 6.0, 1.0, 1.0, 0.75);
    fireAtShip(e, PARTING_COLUMN_THREE);
}
