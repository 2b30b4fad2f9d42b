/*
 * The common base of the laser turrets: it creates and fills the record, moves it each frame and
 * decides whether it may act. A turret's update moves first and asks the gate afterwards, so a
 * closed gate never stops the motion.
 */
#include "enemies/lasers/laser_steps.hpp"

#include "core/sim/sim.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "stages/stages.hpp"

namespace {

constexpr double TURN_RATE = 0.06981317;  // 4 degrees a frame
constexpr int SIDE_MARGIN = 200;
constexpr int TOP_MARGIN = 100;
constexpr int BOTTOM_MARGIN = 50;

}  // namespace

CEnemy* spawnLaserTurret(const int* images, double x, double y, const LaserTurretLook& look) {
    // No velocity of its own: the turret's travel comes from the scroll in moveLaserTurret.
    CEnemy* t = spawnEnemyRecord(ENEMY_POOL_LARGE, LIST_BACK, images, x, y, 0, 0);
    if (t == nullptr) return nullptr;
    setEnemyHitPoints(t, look.hp);
    setEnemyPayment(t, look.killScore, look.starCount);
    t->drawLayer = look.layer;
    setEnemyHitBox(t, look.box, look.box, look.box, look.box);
    t->framesPerCycle = 1;
    t->frameCount = 32;
    t->angularSpeed = TURN_RATE;
    return t;
}

void moveLaserTurret(CMover* t) {
    stepDirectionFrame(t);
    t->stepMotion(SIDE_MARGIN, TOP_MARGIN, BOTTOM_MARGIN, true, true);
}

bool laserFireGateOpen(const CMover* t) {
    const bool lowLine = playSession.gameMode == GAME_MODE_BOOST || playSession.noviceFlag != 0;
    // Standing exactly on the line still passes.
    if (t->y > (lowLine ? 240 : 290)) return false;
    return enemyFireHold == 0;
}
