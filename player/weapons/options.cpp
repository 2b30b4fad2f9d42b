// Option set-up per ship type, deployment and the fall-back after the
// ship's loss.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/services/services.hpp"
#include "player/ship/ship.hpp"
#include "player/weapons/weapons.hpp"

namespace {

// Attaches options to a ship and hides them for a while after its loss. Deployment takes the next
// index from the ship's count, then fills the record from a table row chosen by ship type, which
// also supplies the update routine. The fall-back counts its own calls in pattern and finally puts
// that same routine back. The option's aimShip must be set beforehand, since both paths find the
// ship through it.
constexpr double OPTION_INIT_ANGLE = 1.570796327;
constexpr double OPTION_ANGULAR_SPEED = 0.034906585;
constexpr double OPTION_UP = 4.712388981;  // shots fly straight up
constexpr int MAX_DEPLOYED_OPTIONS = 6;    // the formation tables hold six places
constexpr int FALL_BACK_RETURN = 100;

struct OptionLook {
    int* images;
    int* shadowImages;
    int frameCount;
    int framesPerCycle;
    double animSpeed;
    double breakAnimSpeed;
    bool oddReversed;
    int pairFrame;  // start frame of indices 2 and 3 (TYPE-II: the index)
    double scale;
    OptionCallback update;
};

// Indexed by shipType, so the row order must match those values.
const OptionLook OPTION_LOOKS[4] = {
    {option01270degSlots, option01270degShadowSlots, 10, 10, -2, -1, true, 4, 0.55, formationUpdate},
    {option02Slots, option02ShadowSlots, 10, 10, 2, 1, false, -1, 0.564, trailUpdate},
    {option03Slots, option03ShadowSlots, 10, 10, -2, -1, true, 4, 0.564, formationUpdate},
    {option04Slots, option04ShadowSlots, 128, 4, -3, -2, true, 32, 0.75, formationUpdate},
};

const OptionLook& lookOf(const CMyShip* ship) {
    const int type = ship->shipType >= SHIP_TYPE_I && ship->shipType <= SHIP_TYPE_Z ? ship->shipType : SHIP_TYPE_I;
    return OPTION_LOOKS[type];
}

}  // namespace

void setupShipOptions(COption* option, int index, CMyShip* ship) {
    const OptionLook& look = lookOf(ship);
    initMover(option, look.images, ship->x, ship->y, 0, 0, OPTION_INIT_ANGLE, OPTION_ANGULAR_SPEED, 1.0);
    option->shadowImages = look.shadowImages;
    option->frameCount = look.frameCount;
    option->framesPerCycle = look.framesPerCycle;
    // Only BREAK_ON selects the break speed. Double break takes the normal one, which
    // spawnShipOption then halves: the first type gets -1 either way, type Z -2 against -1.5.
    option->animSpeed = ship->breakState == BREAK_ON ? look.breakAnimSpeed : look.animSpeed;
    // Neighbouring options turn opposite ways: with -2 in the table, index 1 gets 2.
    if (look.oddReversed && index % 2 == 1) option->animSpeed = -option->animSpeed;
    if (look.pairFrame < 0) {
        option->frame = index;
    } else {
        option->frame = 0;
        if (index == 2 || index == 3) {
            option->frame = look.pairFrame;
            option->animCounter = 1;
        }
    }
    option->scale = look.scale;
    option->angle = OPTION_UP;
    option->optionIndex = index;
    option->aimShip = ship;
    option->optionUpdate = look.update;
    option->onDraw = drawMoverFramePlain;
}

void spawnShipOption(COption* option) {
    CMyShip* ship = option->aimShip;
    // Refusing a seventh option keeps the index, read before the count is raised, within 0 to 5.
    if (ship == nullptr || ship->deployedOptions >= MAX_DEPLOYED_OPTIONS) return;
    const int index = ship->deployedOptions;
    ship->deployedOptions += 1;
    setupShipOptions(option, index, ship);
    if (stageProgress.stageNumber != 4) spawnOwnerFollower(option, 0.4);
    option->height = ship->height;
    // Must follow setupShipOptions, which assigns animSpeed afresh and would undo the halving.
    if (ship->breakState == DOUBLE_BREAK_ON) option->animSpeed *= 0.5;
}

void optionFallBack(COption* option) {
    option->pattern += 1;
    // The options vanish one after another, five frames apart.
    if (option->pattern == 5 * option->optionIndex + 15) {
        spawnSpinningFadeSprite(2, 17, option->x, option->y, 0, 0, 1);
        option->onDraw = noOperationCallback;
    }
    if (option->pattern >= FALL_BACK_RETURN) {
        option->optionUpdate = lookOf(option->aimShip).update;
        option->onDraw = drawMoverFramePlain;
        // Cleared so that the next fall-back counts from zero again.
        option->pattern = 0;
    }
}
