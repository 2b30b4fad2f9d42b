// Pieces shared by the break, double-break, line-break and training
// controllers: rings, the controller record, flares, sparks and the counts.
#include <initializer_list>

#include "core/services/services.hpp"
#include "player/break/break_parts.hpp"

#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "platform/loading.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "player/weapons/weapons.hpp"

namespace {

// Supplies the steps that the break and double-break controllers have in common, so both follow
// the same frame timeline. Their update functions call gatherBreakPower for the start phase,
// startPhaseGrowth to build the count and stepBreakPhase to run it down, each driven by the
// controller's age. The ships' brightness is shared between these steps: the first raises it and
// the last lowers it. breakLinks records which controller is current and which ship started it.
constexpr double CONTROLLER_ANGLE = 1.570796327;
constexpr double CONTROLLER_ANGULAR_SPEED = 0.034906585;
constexpr int CONTROLLER_LAYER = 17;
constexpr int RING_FRAME = 4;

}  // namespace

void spawnRingBlastFrame(int frame, double x, double y, double scale) {
    spawnBlastWith(frame, CONTROLLER_LAYER, blastGrowFast, x, y, scale);
}

void spawnRingBlast(double x, double y, double scale) { spawnRingBlastFrame(RING_FRAME, x, y, scale); }

void spawnFiveRings(double x, double y) {
    for (double s : {0.2, 0.4, 0.6, 0.8, 1.0}) spawnRingBlast(x, y, s);
}

CMover* takeBreakController(double x, double y) {
    CMover* c = allocateFromPool(false, world, world.breakControllerPool);
    if (c == nullptr) return nullptr;
    initMover(c, flashSlots, x, y, 0, 0, CONTROLLER_ANGLE, CONTROLLER_ANGULAR_SPEED, 1.0);
    c->drawLayer = CONTROLLER_LAYER;
    return c;
}

// Writes both ships even in a one-player game, so the controllers ask areBothPlayersPlaying before
// they act on the partner's state.
void setBothBreakStates(BreakState state) {
    world.ship1.breakState = state;
    world.ship2.breakState = state;
}

void scaleOptionAnimation(CMyShip* ship, double factor) {
    for (int i = 0; i < ship->deployedOptions; ++i) ship->options[i].animSpeed *= factor;
}

// Called when the start phase begins, which gives the images 75 frames to load before the captions
// are spawned.
void loadBreakCaptionImages(bool doubleBreak) {
    setAsyncLoading(1);
    loadScreenAssetGroup(0);
    if (doubleBreak) loadScreenAssetGroup(1);
}

void spawnBreakEndingSparks(CMyShip* ship, int f) {
    const int step = f % 6;
    if (step != 0 && step != 3) return;
    // The draws come in this order whatever the side.
    const int a = randomUpTo(359);
    const int s = randomUpTo(-72) + 200;
    const int dy = randomUpTo(-24) + 16;
    // Step 0 throws to the right of the ship and step 3 to the left, so the sides alternate every
    // three frames.
    const int dx = step == 0 ? randomUpTo(-12) + 16 : randomUpTo(12) - 16;
    spawnBreakEffect(ship, ship->x + dx, ship->y + dy, s / 1000.0, degreeTable[a].radians);
}

int startPhaseGrowth(int length, int f) {
    // The length spread over 75 frames: the whole part every frame, the
    // tenths of the fraction as extra frames in every ten.
    const double share = length / 75.0;
    // Length 540 gives a share of 7.2: 7 on each frame and one more on frames ending in 0 or 1.
    // Over frames 1 to 75 that is 525 + 15 = 540.
    const int whole = static_cast<int>(share);
    const int tenths = static_cast<int>((share - whole) * 10);
    return whole + (f % 10 < tenths ? 1 : 0);
}

int clampToByte(int value) { return value < 0 ? 0 : value > 255 ? 255 : value; }

namespace {

void spawnFlares(CMyShip* ship, bool doubleBreak) {
    const int count = doubleBreak ? 4 : 3;
    for (int i = 0; i < count; ++i) {
        // One draw sets several values together: r = 1800 passes 180 and 1.5. In a double break
        // the timer follows it too, 2400 giving 12, while a plain break keeps it at 8.
        const int r = doubleBreak ? randomUpTo(-2100) + 2400 : randomUpTo(-1500) + 1800;
        const int degree = randomUpTo(359);
        const double timer = doubleBreak ? static_cast<int>(r / 200.0) : 8;
        spawnMuzzleFlare(ship, doubleBreak ? laserRoot2Slots : laserRootSlots, 0, 0, r / 10.0,
                         degreeTable[degree].radians, timer, r / 1200.0, 0.26);
    }
}

}  // namespace

void gatherBreakPower(CMover* controller, CMyShip* ship, int f, bool doubleBreak) {
    if (f == 18) playNumberedSoundEffect(40, 2);
    if (f >= 45) return;
    // Held at 0 through frame 44, so the rise after frame 75 starts from a known value.
    controller->frame = 0;
    spawnFlares(ship, doubleBreak);
    // The controllers skip frame 3, so 43 calls add 215 to a ship that began at 0; stepBreakPhase
    // then takes 4 a frame, about 54 frames to fade.
    ship->brightness = clampToByte(ship->brightness + 5);
    if (!areBothPlayersPlaying()) return;
    CMyShip* partner = partnerShip(ship);
    // A dying partner gets no flares, but its brightness still changes with the starter's.
    if (partner->shipUpdate != runShipDeathSequence) spawnFlares(partner, doubleBreak);
    partner->brightness = clampToByte(partner->brightness + 5);
}

// Returns the new count without storing it; the controller applies its own rules first and then
// writes hp.
int stepBreakPhase(CMover* controller, CMyShip* ship, int f, int c) {
    const int phase = world.stage.phase;
    const bool heldInIntro = playSession.trainingFlag && phase == PHASE_STAGE_INTRO;
    if (!heldInIntro) c -= 1;
    if (phase == PHASE_STAGE_CLEAR) c -= 4;
    const bool both = areBothPlayersPlaying();
    CMyShip* partner = partnerShip(ship);
    ship->brightness = clampToByte(ship->brightness - 4);
    if (both) partner->brightness = clampToByte(partner->brightness - 4);
    controller->alpha = 0;
    if (f < 90) {
        playSoundEffectHandle(soundEffectSlots[SE_PLAYER_BREAK_BOM00]);
        // Scales run from 0.1 at frame 76 to 1.4 at frame 89, one ring per frame.
        spawnRingBlast(ship->x, ship->y, (f - 75) / 10.0);
        if (both) spawnRingBlast(partner->x, partner->y, (f - 75) / 10.0);
    }
    return c;
}

void spawnBreakEntryRings(const CMyShip* ship) {
    spawnRingBlastFrame(3, ship->x, ship->y, 0.5);
    spawnFiveRings(ship->x, ship->y);
}

void deployTwoOptions(CMyShip* ship) {
    // The test before each spawn keeps the index below SHIP_OPTION_COUNT.
    for (int i = 0; i < 2; ++i)
        if (ship->deployedOptions < SHIP_OPTION_COUNT) spawnShipOption(&ship->options[ship->deployedOptions]);
}

void replaceCurrentBreakController(CMover* controller, CMyShip* ship) {
    // The pointer outlives its record until the HUD clears it; a record freed
    // since then may serve the new controller or a bullet cancel, which must
    // not be released in its place.
    CMover* previous = breakLinks.currentBreakController;
    // The new controller may have been given the very record the old pointer names. Its onUpdate
    // is already set by then, so only the comparison with controller keeps it from being released
    // here.
    if (previous != nullptr && previous != controller && previous->state == MOVER_LIVE &&
        (previous->onUpdate == updateBreakController || previous->onUpdate == updateDoubleBreakController))
        previous->release();
    breakLinks.currentBreakController = controller;
    breakLinks.breakStarterShip = ship;
}
