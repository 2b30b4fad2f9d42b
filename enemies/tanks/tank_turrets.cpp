// The turrets follow their hull, share its damage, turn toward the ship two
// degrees a frame and fire by game mode, rules and stage.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/tanks/tanks.hpp"
#include "frontend/frontend.hpp"
#include "player/scoring/scoring.hpp"
#include "stages/stages.hpp"

namespace {

// Aims and fires the turrets and reports their loss to the hull. Each update starts with
// aimTurret, which places and turns the turret and says whether it may fire; the muzzle is then
// looked up by direction, and the game mode, the novice flag and, for some, the stage pick the
// rhythm and the bullet. Firing is timed by the turret's own age, so turrets made at different
// moments fire out of step. The destroy functions raise the hull's pattern, which sets it smoking.
constexpr int TURRET_FRAMES = 6;
constexpr int PIECE_LAYER = 17;

// The common steps; false when the turret holds its fire this frame.
bool aimTurret(CMover* t, double lowestY) {
    // Position, turn and frame are brought up to date before the tests, so a turret that may not
    // fire still tracks the ship.
    followParentPart(t);
    t->applyScroll();
    turnTowardShip(t);
    stepDirectionFrame(t);
    if (isFiringBlocked(t, true, true, true, 1)) return false;
    // A turret above this height holds its fire, so it does not shoot before it has come far
    // enough down the screen.
    return t->y >= lowestY;
}

void fireDeg(CMover* t, const int* images, double x, double y, double speed, double bulletScale) {
    // The shot follows the direction frame that is shown, not the exact angle to the ship, so it
    // leaves in line with the barrel.
    const int d = turretDirection(t);
    fireBulletDeg(directionFrameDegrees[d], images, 1, FLASH_RED, t, x, y, speed, 1.5, bulletScale, TURRET_FRAMES);
}

void fireStraight(CMover* t, const int* images, double x, double y, double speed, double flashScale,
                  double bulletScale) {
    const double a = directionToAngle(turretDirection(t));
    fireBulletFan(images, 1, FLASH_RED, t, 0, x, y, a, speed, 0, flashScale, bulletScale, TURRET_FRAMES, 1);
}

void breakOff(CMover* t, const int* pieces, int count) {
    // The explosion drifts at the hull's speed, so the turret must have its parent set.
    CMover* hull = t->parent;
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, t->x, t->y, hull->vx, hull->vy, 0.2, 0.5, PIECE_LAYER, 48);
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK01_BOM23]);
    spawnExplosionPiecesUniform(count, pieces, t->x, t->y, 6.0, 1.0, 1.0, 0.5);
}

}  // namespace

void updateTank01Cannon(CMover* t) {
    // aimTurret stands first in the condition, so the turret goes on turning during the demo as
    // well.
    if (!aimTurret(t, 10) || world.screen == demoStageScript) return;
    const int d = turretDirection(t);
    const double mx = t->x + turretMuzzleOffsetX[d];
    const double my = t->y + turretMuzzleOffsetY[d];
    // Stage 1 gives a shot every 61 frames and stage 5 one every 45. From stage 17 on the value is
    // negative, and the tests for p > 0 stand before each remainder so that it is never used as a
    // divisor.
    const int p = 65 - 4 * stageProgress.stageNumber;
    const bool arcade = playSession.noviceFlag == 0;
    // For novices only turrets with an odd serial fire, in the original and boost modes.
    const bool odd = t->serial % 2 != 0;
    // Only stage 1 has this condition: its turrets wait until the level counter reaches 1000.
    const bool levelReached = stageProgress.stageNumber != 1 || scoreCounters.levelCounter >= 1000;
    if (playSession.gameMode == GAME_MODE_ORIGINAL) {
        if (arcade && p > 0 && t->age % p == 0 && levelReached) fireDeg(t, bullet09RSlots, mx, my, 3.8, 0.8);
        if (!arcade && odd && p > 0 && t->age % (2 * p) == 0 && levelReached)
            fireDeg(t, bullet09RSlots, mx, my, 2.5, 0.8);
    } else if (playSession.gameMode == GAME_MODE_UNLIMITED) {
        if (t->age % 5 == 0) fireDeg(t, bullet09RSlots, mx, my, 4.0, 0.6);
    } else if (playSession.gameMode == GAME_MODE_BOOST) {
        // Zero means no shots, which holds for stages such as 3 and 4. The novice rule below does
        // not look at it and fires every 120 frames in any stage.
        int period = 0;
        if (stageProgress.stageNumber == 1)
            period = 120;
        else if (stageProgress.stageNumber == 2)
            period = 90;
        else if (stageProgress.stageNumber == 5)
            period = 60;
        if (arcade && period > 0 && t->age % period == 0) fireDeg(t, bullet09RSlots, mx, my, 3.0, 1.0);
        if (!arcade && odd && t->age % 120 == 0) fireDeg(t, bullet09RSlots, mx, my, 2.5, 1.0);
    } else if (playSession.gameMode == GAME_MODE_TIME_ATTACK) {
        // Neither the novice flag nor the level counter is asked in this mode.
        if (p > 0 && t->age % p == 0) fireDeg(t, bullet09RSlots, mx, my, 3.8, 0.8);
    }
}

void updateTank02Cannon(CMover* t) {
    if (!aimTurret(t, 0)) return;
    const int d = turretDirection(t);
    const double mx = t->x + tank02CannonMuzzleX[d];
    const double my = t->y + tank02CannonMuzzleY[d] + 10;
    const double a = directionToAngle(d);
    // The straight shots start 10 pixels from the centre along the barrel and do not use the
    // muzzle table.
    const double sx = t->x + 10 * std::cos(a);
    const double sy = t->y + 10 * std::sin(a);
    const bool arcade = playSession.noviceFlag == 0;
    if (playSession.gameMode == GAME_MODE_ORIGINAL || playSession.gameMode == GAME_MODE_TIME_ATTACK) {
        // Any 8 ages in a row hold one multiple of 8, so the window of 8 * stage ages gives as
        // many double shots as the stage number in each 100 frames: one in stage 1, five in stage
        // 5.
        if (arcade && t->age % 100 < 8 * stageProgress.stageNumber && t->age % 8 == 0) {
            fireDeg(t, bullet09RSlots, mx, my, 4.2, 0.8);
            fireDeg(t, bullet09RSlots, mx, my, 4.6, 1.0);
        }
        if (!arcade && t->age % 100 == 0) fireDeg(t, bullet09RSlots, mx, my, 2.6, 1.0);
    } else if (playSession.gameMode == GAME_MODE_UNLIMITED) {
        // Bursts of 25 frames with 25 of rest. As 50 is no multiple of 4, they alternate between
        // seven shots (ages 0 to 24) and six (52 to 72).
        if (t->age % 50 < 25 && t->age % 4 == 0) fireStraight(t, bullet09BSlots, sx, sy, 6.0, 1.0, 0.8);
    } else if (playSession.gameMode == GAME_MODE_BOOST) {
        if (t->age % 120 == 0) fireStraight(t, bullet09BSlots, sx, sy, arcade ? 3.0 : 2.5, 1.0, 1.0);
    }
}

void updateZakoTank03Cannon(CMover* t) {
    if (!aimTurret(t, 0)) return;
    const int d = turretDirection(t);
    // Left, right, centre, as seen with the turret pointing up.
    const double bx[3] = {t->x + 0.6 * zakoTank03MuzzleLeftX[d], t->x + 0.6 * zakoTank03MuzzleRightX[d],
                          t->x + 0.6 * zakoTank03MuzzleCentreX[d]};
    // The muzzle tables are scaled by 0.6, so an entry of 10 becomes 6 pixels, and the whole set
    // is moved down by 30.
    const double by[3] = {t->y + 30 + 0.6 * zakoTank03MuzzleLeftY[d], t->y + 30 + 0.6 * zakoTank03MuzzleRightY[d],
                          t->y + 30 + 0.6 * zakoTank03MuzzleCentreY[d]};
    const bool arcade = playSession.noviceFlag == 0;
    if (playSession.gameMode == GAME_MODE_ORIGINAL) {
        if (t->age % (arcade ? 16 : 60) == 0)
            for (int k = 0; k < 3; ++k) fireDeg(t, bullet09BSlots, bx[k], by[k], 2.25, 0.75);
    } else if (playSession.gameMode == GAME_MODE_UNLIMITED) {
        if (t->age % 12 == 0) {
            for (int k = 0; k < 3; ++k) fireStraight(t, bullet41Slots, bx[k], by[k], 4.6, 1.5, 1.0);
            // The second row leaves the same muzzles in the same frame but faster, 5.0 against
            // 4.6, so it draws ahead of the first.
            for (int k = 0; k < 3; ++k) fireStraight(t, bullet41Slots, bx[k], by[k], 5.0, 1.5, 1.0);
        }
    } else if (playSession.gameMode == GAME_MODE_BOOST) {
        // There is no branch for the time attack, so in that mode this turret turns without
        // firing.
        if (t->age % (arcade ? 50 : 75) == 0)
            for (int k = 0; k < 3; ++k) fireDeg(t, bullet42Slots, bx[k], by[k], arcade ? 3.0 : 2.4, 1.2);
    }
}

void destroySmallCannon(CMover* t) {
    destroyMover(t, true);
    t->parent->pattern += 1;
    breakOff(t, hahenGreenSlots, 3);
}

void destroyTank02Cannon(CMover* t) {
    destroyMover(t, true);
    t->parent->pattern += 1;
    breakOff(t, hahenSilverSlots, 4);
}

void destroyZakoTank03Cannon(CMover* t) {
    // This stands in for destroyMover: it ends the turret's own record through explode and adds
    // the hull-sized explosion, the mark and the parting shot at the turret's place. The hull
    // itself is not destroyed and goes on with its pattern raised.
    destroyZakoTank03(t);
    breakOff(t, hahenBlueSlots, 4);
    t->parent->pattern += 1;
}
