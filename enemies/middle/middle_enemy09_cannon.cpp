// The carrier's two mini cannons: they aim at the ship and fire fans, share
// the carrier's hit points and die only with it. The two fire 20 frames
// apart: the one with the even serial starts 20 frames old.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int HEAD_START = 20;
constexpr int QUIET_AGE = 35;  // until then only from above y 190
constexpr double QUIET_LINE = 190;
constexpr double FAN_SPACING = 0.034906585;  // 2 degrees

struct Fan {
    const int* images;
    int count;
    double speed;
    double flashScale;
    double bulletScale;
    bool shipMuzzle;  // from the small ship's first muzzle table
};

// Returns the fan due at this age, or null when none is. Boost fires bursts: in each 80 frames
// ages 0, 4, 8 and 12 pass both tests, and a novice gets ages 0, 4 and 8 of each 120. Unlimited
// ignores the novice flag, and a mode without a case never fires.
const Fan* fanNow(int age) {
    static const Fan original = {bullet59Slots, 5, 3.0, 1.5, 0.625, false};
    static const Fan originalNovice = {bullet59Slots, 3, 2.0, 1.5, 0.625, false};
    static const Fan unlimited = {bullet13RSlots, 9, 4.0, 1.0, 0.7, true};
    static const Fan boost = {bullet62Slots, 2, 3.0, 1.5, 0.75, false};
    static const Fan boostNovice = {bullet62Slots, 2, 2.0, 1.5, 0.75, false};
    const bool novice = playSession.noviceFlag != 0;
    switch (playSession.gameMode) {
        case GAME_MODE_ORIGINAL:
            if (novice) return age % 90 == 0 ? &originalNovice : nullptr;
            return age % 60 == 0 ? &original : nullptr;
        case GAME_MODE_UNLIMITED:
            return age % 40 == 0 ? &unlimited : nullptr;
        case GAME_MODE_BOOST:
            if (novice) return age % 120 < 12 && age % 4 == 0 ? &boostNovice : nullptr;
            return age % 80 < 16 && age % 4 == 0 ? &boost : nullptr;
        default:
            return nullptr;
    }
}

// Firing needs the cannon on screen and above the mode's line, with no fire hold in force. Novice
// play and boost stop it at y 240, other play at 290.
bool mayFire(const CMover* c) {
    const double line = playSession.noviceFlag != 0 || playSession.gameMode == GAME_MODE_BOOST ? 240 : 290;
    if (c->y <= 0 || c->y > line || enemyFireHold != 0) return false;
    return c->age >= QUIET_AGE || c->y <= QUIET_LINE;
}

}  // namespace

void spawnMiddleEnemy09Cannon(CMover* e, int slot, double dx, double dy) {
    if (e == nullptr) return;
    CEnemy* c = spawnEnemyRecord(ENEMY_POOL_PART, LIST_BACK, cannonMiniCannonSlots, e->x + dx, e->y + dy, 0, 0);
    if (c == nullptr) return;
    // Copies the carrier's current hit points, so the carrier must have its own set before it
    // spawns its cannons.
    setEnemyHitPoints(c, e->hp);
    setEnemyPayment(c, 0, 0);
    attachPart(c, {e, dx, dy, slot});
    c->framesPerCycle = 1;
    c->frameCount = 32;
    c->frame = 16;
    // The head start also counts toward QUIET_AGE, so this cannon passes 35 after 15 frames
    // instead of 35.
    if (c->serial % 2 == 0) c->age = HEAD_START;
    c->onUpdate = updateMiddleEnemy09Cannon;
    // The carrier's draw calls this for its live children, which puts the cannon on top of the
    // hull.
    c->onDrawSecond = drawDamageFlash;
    c->onHit = destroyPartWithSound;
}

void updateMiddleEnemy09Cannon(CMover* c) {
    // Position and facing are updated before the firing tests, so a cannon that holds its fire
    // still tracks the ship and the muzzle lookup uses this frame's values.
    followParentPart(c);
    turnTowardShip(c);
    stepDirectionFrame(c);
    if (!mayFire(c)) return;
    const Fan* fan = fanNow(c->age);
    if (fan == nullptr) return;
    const int d = turretDirection(c);
    const double mx = c->x + (fan->shipMuzzle ? zakoShip01MuzzleAX[d] : miniCannonMuzzleX[d]);
    const double my = c->y + (fan->shipMuzzle ? zakoShip01MuzzleAY[d] : miniCannonMuzzleY[d]);
    // The fan is centred on the direction the barrel shows, not on the exact line to the ship.
    // Five bullets 2 degrees apart span 8 degrees.
    fireBulletFan(fan->images, 1, FLASH_RED, c, 0, mx, my, directionToAngle(d), fan->speed, FAN_SPACING,
                  fan->flashScale, fan->bulletScale, 4, fan->count);
}
