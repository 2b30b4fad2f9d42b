// The parachute tank: a Tank01 hull swaying down from above the screen. Shot
// down it pays like any tank; once low on the screen it lands on the large
// enemies and foreign parts it touches and explodes there, paying nothing.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/tanks/tanks.hpp"
#include "frontend/frontend.hpp"
#include "player/joining/joining.hpp"
#include "stages/stages.hpp"

namespace {

// Lowers a tank under a parachute and blows it up on what it touches. The hull and its turret are
// separate records: the turret follows the hull and reports its loss by raising the hull's
// pattern, which starts the smoke. updateTank01Listed sways the hull and, below the landing line,
// looks for something to land on; landOn strips the payment and sets off the burst through onHit.
// The hull also draws the turret, so that the turret comes out above the parachute.
constexpr int TANK_LAYER = 17;
constexpr int RING_LAYER = 18;
constexpr int SMOKE_LAYER = 18;
constexpr int SIDE_MARGIN = 64;
constexpr int TOP_MARGIN = 256;
constexpr int BOTTOM_MARGIN = 64;
constexpr double LANDING_LINE = 240;
constexpr double PARACHUTE_RISE = 40;
constexpr double PARACHUTE_SCALE = 0.8;
constexpr double SPIN_SHOT_RANGE = 150;

void landOn(CMover* tank) {
    // The payment must be cleared before onHit runs, so that the burst it starts finds nothing to
    // pay.
    setEnemyPayment(tank, 0, 0);
    tank->onHit(tank);
    startShakeAndVibration(700, 2, 3, 1.5);
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK02_BOM19_A]);
}

void explodeAt(CMover* tank, double y, double spriteScale) {
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, tank->x, y, tank->vx, tank->vy, spriteScale, 1.0, TANK_LAYER, 48);
    spawnBlast(3, RING_LAYER, tank->x, y, 1.0);
}

bool isFarFromItsShip(const CMover* tank) {
    const double dx = tank->aimShip->x - tank->x;
    const double dy = tank->aimShip->y - tank->y;
    // Compares squares and so needs no root: dx = 90 and dy = 120 give 22500, which equals the
    // limit and still counts as near.
    return dx * dx + dy * dy > SPIN_SHOT_RANGE * SPIN_SHOT_RANGE;
}

}  // namespace

void spawnTank01Listed(double x, double y, double vx, double vy) {
    CEnemy* t = spawnEnemyRecord(ENEMY_POOL_SMALL, LIST_FRONT, tank01BaseSlots, x, y, vx, vy);
    if (t == nullptr) return;
    setEnemyHitPoints(t, 240);
    setEnemyPayment(t, 200, 1);
    setEnemyHitBox(t, 24, 24, 24, 24);
    t->drawLayer = TANK_LAYER;
    t->framesPerCycle = 1;
    t->frameCount = 32;  // the first row of the sheet: its 32 directions
    t->animSpeed = 1.0;
    setEnemyCallbacks(t, updateTank01Listed, drawTank01Listed, destroyTank01Listed);
    // This comes last because the turret copies the hull's position and draw layer.
    spawnTank01ListedCannon(t);
}

void spawnTank01ListedCannon(CMover* tank) {
    CEnemy* c = spawnEnemyRecord(ENEMY_POOL_PART, LIST_BACK, tank01CannonSlots, tank->x, tank->y, 0, 0);
    if (c == nullptr) return;
    setEnemyHitPoints(c, 80);
    setEnemyPayment(c, 110, 0);
    setEnemyHitBox(c, 32, 32, 32, 32);
    c->drawLayer = tank->drawLayer;
    c->framesPerCycle = 1;
    c->frameCount = 32;
    c->animSpeed = 1.0;
    // The turret has no draw of its own; drawTank01Listed draws it after the parachute.
    setEnemyCallbacks(c, updateTank01ListedCannon, noOperationCallback, destroyTank01ListedCannon);
    // The offset cancels the scroll the turret adds after following the hull.
    attachPart(c, {tank, 0, -world.stage.scrollSpeed, TANK_TURRET_SLOT});
}

void updateTank01Listed(CMover* t) {
    stepDirectionFrame(t);
    // The parachute sways the hull.
    t->x += (waveValue(t->age, 2) - 128) * 0.0078125;
    // The wave value is divided by 255, so a value of 255 lowers the hull by one pixel and 0 by
    // none, in addition to what stepMotion does.
    t->y += waveValue(t->age, 3) / 255.0;
    // The tilt follows the same kind of wave as the sideways sway, 128 ages behind it. A wave
    // value of 0 turns the hull by about -0.5 degree, converted here to radians.
    t->angle += (waveValue(t->age - 128, 2) - 128) / 255.0 * SINGLE_PI / 180;
    t->stepMotion(SIDE_MARGIN, TOP_MARGIN, BOTTOM_MARGIN, false, true);
    t->onEvent(t);
    if (t->pattern == 1 && t->noCollision == 0 && t->age % 4 == 0)
        spawnSmokePuff(SMOKE_LAYER, t->x, t->y - 10, 0, -0.4000000059604645, 0.20000000298023224);
    // Contact is looked for only below the line and at even ages, which halves the cost of the two
    // pool searches.
    if (t->y <= LANDING_LINE || t->age % 2 != 0) return;
    for (CEnemy& large : world.bossPool) {
        // One landing ends the update here, so a tank touching a large enemy does not go on to the
        // parts.
        if (large.state == MOVER_LIVE && boxesOverlap(&large, t)) {
            landOn(t);
            return;
        }
    }
    // Kept as it was made: the search goes on after a landing, so a tank on
    // several parts explodes once for each (its effects, sounds and shots too).
    for (CEnemy& part : world.smallEnemyPool) {
        // Comparing the images keeps the tank from landing on itself or on another hull with the
        // same sheet.
        if (part.state == MOVER_LIVE && part.images != t->images && boxesOverlap(&part, t)) landOn(t);
    }
}

void drawTank01Listed(CMover* t) {
    drawDamageFlash(t);
    drawImageRotated(parashootSlots[0], 1, 0, t->x, t->y - PARACHUTE_RISE, PARACHUTE_SCALE, 0);
    // The slot is null when the turret was never made or has been shot off, so both the pointer
    // and the state are tested.
    CMover* turret = t->children[TANK_TURRET_SLOT];
    if (turret != nullptr && turret->state == MOVER_LIVE) drawDamageFlash(turret);
}

void destroyTank01Listed(CMover* t) {
    destroyMover(t, true);
    explodeAt(t, t->y, 0.4);
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK02_BOM19_A]);
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK01_BOM17_A]);
    spawnExplosionPiecesUniform(5, hahenGreenSlots, t->x, t->y, 8.0, 1.0, 1.0, 1.0);
    spawnExplosionPiecesUniform(5, hahenGreenSlots, t->x, t->y, 8.0, 1.0, 1.0, 0.75);
    // The parachute bursts.
    explodeAt(t, t->y - 50, 0.4);
    spawnExplosionPiecesUniform(5, hahenRedSlots, t->x, t->y - 50, 8.0, 1.0, 1.0, 0.75);
    // The spinning shot needs the boost mode without the novice flag, and a ship more than 150
    // pixels away, so a tank shot at close range does not answer.
    if (playSession.gameMode == GAME_MODE_BOOST && playSession.noviceFlag == 0 && isFarFromItsShip(t))
        fireBulletFanEx(bullet18Slots, 1, FLASH_BLUE, t, spinEnemyBullet, 1, t->x, t->y, angleToShip(t->x, t->y), 1.5,
                        0, 2.0, 1.0, 0, 0, 4, 1);
}

void updateTank01ListedCannon(CMover* c) {
    // The position is settled first, since the turn toward the ship depends on it, and the frame
    // is chosen after the turn.
    followParentPart(c);
    c->applyScroll();
    turnTowardShip(c);
    stepDirectionFrame(c);
}

void destroyTank01ListedCannon(CMover* c) {
    destroyMover(c, true);
    CMover* tank = c->parent;
    // The hull smokes while this count is exactly 1.
    tank->pattern += 1;
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, c->x, c->y, tank->vx, tank->vy, 0.2, 0.5, RING_LAYER, 48);
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK01_BOM23]);
    spawnExplosionPiecesUniform(4, hahenGreenSlots, c->x, c->y, 6.0, 1.0, 1.0, 0.5);
    // Clears the hull's link, so its draw cannot reach this record should it go live again for
    // another mover.
    tank->children[TANK_TURRET_SLOT] = nullptr;
}
