// Option shots: one per deployed option each time the ship fires, along
// the option's own angle, with their own numbers per type and break state.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/services/services.hpp"
#include "core/world/world.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "player/weapons/weapons.hpp"

namespace {

// Fires one shot and one muzzle flash from an option. The shot is filled in layers: a table row
// for the ship type, then the break state's replacements, then the damage modifiers. That order
// matters, because the break step overwrites damage, images and draw routine and multiplies the
// velocity already set, while the modifiers work on whatever damage is left.
constexpr double SHOT_INIT_ANGLE = 1.570796327;
constexpr double SHOT_INIT_ANGULAR_SPEED = 0.034906585;
constexpr double QUARTER_TURN_ANGLE = 1.570796327;
constexpr int OPTION_SHOT_KILL_SCORE = 10;
constexpr double MUZZLE_DY = -17;

struct OptionShotLook {
    int* images;
    double scale;
    int damage;
    bool setsFade;  // TYPE-II keeps alpha and brightness as initMover leaves them
    int alpha, brightness;
    int boxLeft, boxRight, boxUp, boxDown;
    MoverCallback draw;
};

// Indexed directly by shipType, so the rows must keep the order of those values.
const OptionShotLook OPTION_SHOT_LOOKS[4] = {
    {myship01OpSlots, 1, 26, true, 80, 175, 10, 10, 30, 30, drawShotFaded},
    {myship02OpSlots, 0.65, 30, false, 0, 0, 10, 10, 30, 30, drawShotFaded},
    {myship03OpSlots, 1, 32, true, 50, 160, 10, 10, 10, 40, drawShotAdditive},
    {myshipSecret01OpSlots, 1, 24, true, 50, 175, 10, 10, 30, 30, drawShotFaded},
};

// Any other state, BREAK_STARTING included, leaves the table's values alone. Velocity is
// multiplied in place, so run it once per shot: a speed of 22 becomes 39.6 in break and 61.6 in
// double break.
void applyBreakVariant(CMyShot* shot, CMyShip* ship) {
    const bool bossFight = world.stage.phase == PHASE_BOSS;
    if (ship->breakState == BREAK_ON) {
        setShotBox(shot, 16, 16, 48, 48);
        shot->vx *= 1.8;
        shot->vy *= 1.8;
        shot->scale = 1;
        shot->damage = bossFight ? 41 : 39;
        shot->alpha = ship->shipType == SHIP_TYPE_III ? 0 : 10;
        shot->images = breakShotImagesOfType(ship->shipType);
        shot->frame = bigFrameOnThirds(ship);
        shot->shotDraw = drawBreakShot;
        // Damage goes through the scaling only when the two players are not both playing.
        if (areBothPlayersPlaying()) shot->alpha = 100;
        else scaleBreakShotDamage(shot, ship);
    } else if (ship->breakState == DOUBLE_BREAK_ON) {
        shot->scale = 1.6;
        setShotBox(shot, 24, 24, 80, 48);
        shot->vx *= 2.8;
        shot->vy *= 2.8;
        shot->damage = bossFight ? 42 : 41;
        shot->alpha = 0;
        shot->images = breakShotDoubleSlots;
        shot->brightness = 255;
        shot->frame = bigFrameOnThirds(ship);
        shot->shotDraw = drawDoubleBreakShot;
    }
}

// Each step cuts to a whole number before the next, so reordering them can shift the result. A
// damage of 41 from type Z in break, in a stage 6 boss fight with noviceFlag set, goes to 61, then
// 42, then 63.
void applyDamageModifiers(CMyShot* shot, const CMyShip* ship) {
    const int phase = world.stage.phase;
    // One and a half times, rounded the way the subtraction rounds: 39 gives 58.
    if (ship->shipType == SHIP_TYPE_Z) shot->damage = shot->damage - static_cast<int>(shot->damage * -0.5);
    if (stageProgress.stageNumber == 6 && ship->breakState >= BREAK_ON) shot->damage = static_cast<int>(shot->damage * 0.7);
    if (playSession.noviceFlag && (phase == PHASE_BOSS || phase == PHASE_MIDBOSS))
        shot->damage = static_cast<int>(shot->damage * 1.5);
}

}  // namespace

void fireOptionShot(COption* option) {
    CMyShip* ship = option->aimShip;
    const bool slow = ship->shipType == SHIP_TYPE_I || ship->shipType == SHIP_TYPE_II;
    spawnOptionShot(option->x, option->y + MUZZLE_DY, option->angle, slow ? 22 : 25, ship);
    int variant = ship->shipType == SHIP_TYPE_II ? 1 : 0;
    // Double break overrides the variant chosen by type, TYPE-II included.
    if (ship->breakState == DOUBLE_BREAK_ON) variant = 2;
    spawnOptionShotFlash(variant, option->x, option->y + MUZZLE_DY, option->angle, 1.4, ship);
}

void spawnOptionShot(double x, double y, double angleRadians, double speed, CMyShip* ship) {
    CMyShot* shot = freeShotRecord();
    // With no free record the shot is dropped, yet fireOptionShot still spawns its flash.
    if (shot == nullptr) return;
    // An unknown type falls back to the first type's row instead of reading outside the table.
    const int type = ship->shipType >= SHIP_TYPE_I && ship->shipType <= SHIP_TYPE_Z ? ship->shipType : SHIP_TYPE_I;
    const OptionShotLook& look = OPTION_SHOT_LOOKS[type];
    initMover(shot, look.images, x, y, std::cos(angleRadians) * speed, std::sin(angleRadians) * speed,
              SHOT_INIT_ANGLE, SHOT_INIT_ANGULAR_SPEED, 1);
    shot->aimShip = ship;
    shot->scale = look.scale;
    shot->damage = look.damage;
    if (look.setsFade) {
        shot->alpha = look.alpha;
        shot->brightness = look.brightness;
    }
    setShotBox(shot, look.boxLeft, look.boxRight, look.boxUp, look.boxDown);
    shot->shotDraw = look.draw;
    // Travel is already fixed in the velocity, so this turns only the image. A shot going straight
    // up, at 4.712 radians, gets 6.283, a full turn, and appears unrotated.
    shot->angle = angleRadians + QUARTER_TURN_ANGLE;
    // Frame 1 on every fifth tick of the ship's age; the break variants replace it.
    shot->frame = ship->age % 5 == 0 ? 1 : 0;
    shot->frictionX = 1;
    shot->frictionY = 1;
    shot->killScore = OPTION_SHOT_KILL_SCORE;
    shot->killCode = 0;
    shot->killValue = 0;
    shot->bonusValue = 0;
    shot->shotUpdate = updatePlayerShot;
    shot->shotHit = playerShotHit;
    applyBreakVariant(shot, ship);
    applyDamageModifiers(shot, ship);
}
