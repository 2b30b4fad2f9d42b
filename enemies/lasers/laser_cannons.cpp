// The laser cannon and the stage-5 mini cannon: one turret sheet, one pair
// of muzzle tables, a 150-frame cycle. Both turn only in the frames their
// table names and keep their aim in between.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/lasers/laser_steps.hpp"
#include "enemies/lasers/lasers.hpp"
#include "frontend/frontend.hpp"

namespace {

constexpr int CYCLE = 150;
constexpr int LAYER = 5;
constexpr int BLAST_LAYER = 17;
constexpr int COLOUR_BLUE = 0;
constexpr int COLOUR_RED = 1;
constexpr double LASER_SCALE = 0.8;

// One laser from the muzzle of frame f along direction k.
void fireLaser(CMover* c, int f, int k, int colour, int lifetime, double speed) {
    // Muzzle frame and direction are separate so that several lasers can spread from one muzzle:
    // UNLIMITED keeps f and passes f - 3 and f + 3 as k, three steps of 11.25 degrees or 33.75
    // degrees to each side.
    spawnAttachedEffectSimple(c, colour, laserCannonMuzzleX[f], laserCannonMuzzleY[f], lifetime, directionToAngle(k),
                              speed, LASER_SCALE);
}

// BOOST: a single slow laser when the cannon is 150 frames old, and no more.
bool boostLaser(CMover* c, int r) {
    // The age itself is compared, because r is 0 again at 300 and 450 and would repeat the shot.
    // The callers test the fire gate first, so a cannon whose gate is closed in this one frame
    // never fires its laser.
    if (c->age == CYCLE) {
        const int f = turretDirection(c);
        fireLaser(c, f, f, COLOUR_BLUE, 80, 3.0);
    }
    // The turning window returns in every cycle, whether or not the laser was fired, so the cannon
    // goes on tracking the ship.
    return r == 0 || r >= 120;
}

void explode(CMover* c) {
    // The record's position and velocity are still read after this call, here and in the destroy
    // functions that go on to scatter pieces.
    destroyMover(c, true);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, c->x, c->y, c->vx, c->vy, 0.4, 1.0, BLAST_LAYER, 48);
    spawnBlast(3, BLAST_LAYER, c->x, c->y, 1.0);
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK02_BOM19_A]);
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK01_BOM17_A]);
}

void scatterCopper(CMover* c) { spawnExplosionPiecesUniform(6, hahenCopperSlots, c->x, c->y, 6.0, 1.0, 1.0, 1.0); }

}  // namespace

CEnemy* spawnLaserCannon(double x, double y) {
    // 1000 hit points, a score of 2000, 5 stars and a box reaching 24 to every side; the mini
    // cannon uses the same values.
    CEnemy* c = spawnLaserTurret(laserCannon01Slots, x, y, {1000, 2000, 5, LAYER, 24});
    if (c == nullptr) return nullptr;
    // Set for this cannon only; the mini cannon keeps what the shared spawn left in the field.
    c->shakeWithScreen = 1;
    setEnemyCallbacks(c, updateLaserCannon, drawDamageFlash, destroyLaserCannon);
    return c;
}

CEnemy* spawnMiniCannon(double x, double y) {
    CEnemy* c = spawnLaserTurret(mapCannonMiniCannonSlots, x, y, {1000, 2000, 5, LAYER, 24});
    if (c == nullptr) return nullptr;
    setEnemyCallbacks(c, updateMiniCannon, drawDamageFlash, destroyMiniCannon);
    return c;
}

void updateLaserCannon(CMover* c) {
    // Motion must come before the gate: a turret past the fire line still has to move with the
    // scroll, and only its firing and turning stop.
    moveLaserTurret(c);
    if (!laserFireGateOpen(c)) return;
    const int r = c->age % CYCLE;
    const int f = turretDirection(c);
    const bool arcade = playSession.noviceFlag == 0;
    bool turns = false;
    switch (playSession.gameMode) {
        case GAME_MODE_ORIGINAL:
            // In Novice play this leaves turns false, so in ORIGINAL the cannon neither fires nor
            // turns.
            if (!arcade) break;
            if (r == 0) fireLaser(c, f, f, COLOUR_BLUE, 50, 5.0);
            // The aim is held for r from 1 to 79, longer than the laser's lifetime of 50.
            turns = r == 0 || r >= 80;
            break;
        case GAME_MODE_UNLIMITED:
            if (r == 0) {
                fireLaser(c, f, f, COLOUR_RED, 50, 7.0);
                fireLaser(c, f, f - 3, COLOUR_RED, 50, 7.0);
                fireLaser(c, f, f + 3, COLOUR_RED, 50, 7.0);
            }
            turns = r == 0 || r >= 80;
            break;
        case GAME_MODE_BOOST:
            turns = boostLaser(c, r);
            break;
        case GAME_MODE_TIME_ATTACK:
            break;
    }
    // Turning comes last, so a laser fired in this frame leaves along the direction read above.
    if (turns) turnTowardShip(c);
}

void updateMiniCannon(CMover* c) {
    moveLaserTurret(c);
    if (!laserFireGateOpen(c)) return;
    const int r = c->age % CYCLE;
    const int f = turretDirection(c);
    bool turns = false;
    switch (playSession.gameMode) {
        case GAME_MODE_ORIGINAL:
            if (r == 0) fireLaser(c, f, f, COLOUR_BLUE, 50, 5.0);
            // Tracking resumes at 100, twenty frames later than for the laser cannon, and Novice
            // play makes no exception here.
            turns = r == 0 || r >= 100;
            break;
        case GAME_MODE_BOOST:
            turns = boostLaser(c, r);
            break;
        case GAME_MODE_UNLIMITED:
        case GAME_MODE_TIME_ATTACK:
            // Neither firing nor turning in these two modes, so the cannon keeps the aim it was
            // spawned with.
            break;
    }
    if (turns) turnTowardShip(c);
}

void destroyLaserCannon(CMover* c) {
    explode(c);
    // The mark goes into the cannon's own layer, while the blasts use BLAST_LAYER.
    spawnMarkDecal(breakMarkSt01S01Slots, 0, c->drawLayer, c->x, c->y, 0.5);
    scatterCopper(c);
    fireAtShip(c, PARTING_AIMED);
}

void destroyMiniCannon(CMover* c) {
    explode(c);
    scatterCopper(c);
    fireAtShip(c, PARTING_TWO_RINGS);
}
