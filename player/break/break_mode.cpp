// The break: its start, the controller that runs the 75-frame start phase,
// the countdown and the end sequence, and the darkening box it draws.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "platform/input.hpp"
#include "player/break/break.hpp"
#include "player/break/break_parts.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"

namespace {

// Runs a break as one pooled controller mover for both ships: hp is the count left, maxHp the
// length, angle the reserve at the start and aimShip the ship that began it. startBreakMode fills
// these in and sets both states; updateBreakController then grows the count, calls reachBreak at
// frame 75 and counts down until endBreak. A ship state turned off elsewhere shortens the
// countdown, and a double break makes the controller release itself without the end sequence.
constexpr int START_PHASE_END = 75;
constexpr int COUNT_SHAKE = 80;
constexpr int COUNT_LAST_FRAMES = 9;

void enterBreak(CMyShip* ship) {
    ship->maxLocks += 4;
    ship->breakState = BREAK_ON;
    spawnBreakEntryRings(ship);
}

// Ends the break for the partner only; the gauge and level counter are shared, so endBreak changes
// them once.
void endBreakForShip(CMyShip* ship) {
    spawnFiveRings(ship->x, ship->y);
    ship->breakState = BREAK_OFF;
    ship->maxLocks = 24;
    spawnSparkShower(150, particleEX002Slots, 0, 1, ship->x, ship->y, 0.985, 0.99, 4.0);
}

void endBreak(CMover* controller, CMyShip* ship) {
    spawnFiveRings(ship->x, ship->y);
    controller->release();
    controller->frame = 0;
    ship->breakState = BREAK_OFF;
    startBulletCancel(ship, 10, 0, 1);
    if (ship->shipUpdate != runShipDeathSequence) startShipInvulnerability(ship, 30);
    // Comes before the level counter is halved, because the number of glow rows depends on it.
    spawnBreakSparkColumns();
    if (playSession.gameMode == GAME_MODE_BOOST) scoreCounters.maxBreakStars = 0;
    if (playSession.gameMode >= GAME_MODE_BOOST && playSession.gameMode <= GAME_MODE_UNLIMITED) scoreCounters.levelCounter = scoreCounters.levelCounter / 2;
    breakMeter.breakGauge *= 0.5;
    // Halving is integer division, so a level of 1 would become 0 without this floor.
    if (scoreCounters.levelCounter < 1) scoreCounters.levelCounter = 1;
    ship->maxLocks = 24;
    spawnSparkShower(150, particleEX002Slots, 0, 1, ship->x, ship->y, 0.985, 0.99, 4.0);
    const bool both = areBothPlayersPlaying();
    if (both) endBreakForShip(partnerShip(ship));
    // Undoes the 0.5 that reachBreak applied; the two factors have to stay reciprocal.
    scaleOptionAnimation(ship, 2.0);
    if (both) scaleOptionAnimation(partnerShip(ship), 2.0);
    playNumberedSoundEffect(45, 2);
}

void reachBreak(CMyShip* ship) {
    startShakeAndVibration(700, 20, 2, 1.5);
    playNumberedSoundEffect(41, 2);
    playNumberedSoundEffect(41, 2);
    enterBreak(ship);
    const bool both = areBothPlayersPlaying();
    if (both) enterBreak(partnerShip(ship));
    if (playSession.gameMode >= GAME_MODE_BOOST && playSession.gameMode <= GAME_MODE_UNLIMITED) {
        scoreCounters.levelCounter *= 2;
        scoreCounters.levelDisplay = scoreCounters.levelCounter;
    }
    spawnBreakCaption(0);
    spawnBreakCaption(1);
    spawnBreakSparkColumns();
    // updateBreakController leaves early on frame 3, so 74 of the 75 shares have been poured by
    // now; this clears what remains.
    breakMeter.breakReserve = 0;
    if (settings.vibrationOn) startJoypadRumble(1, 700, 800);
    scaleOptionAnimation(ship, 0.5);
    if (both) scaleOptionAnimation(partnerShip(ship), 0.5);
}

void countBoost(CMyShip* ship) {
    const int phase = world.stage.phase;
    if (ship->breakState == BREAK_ON && phase != PHASE_MIDBOSS && phase != PHASE_BOSS && phase != PHASE_BOSS_DOWN &&
        phase != PHASE_STAGE_CLEAR && phase != PHASE_STAGE_INTRO)
        addBoostCount(1);
    // With a count of 4000 the pending value is -400, which leads back to 3600. endBreak sets
    // BREAK_OFF later in the frame and releases the controller, so this branch serves states
    // turned off elsewhere.
    if (ship->breakState == BREAK_OFF) {
        // The part of the counter above the last milestone drains away.
        scoreCounters.boostPending = -(scoreCounters.boostCount % 1800);
        scoreCounters.stageBoostCount = 0;
    }
    if (playSession.gameMode == GAME_MODE_BOOST && ship->breakState == BREAK_STARTING && scoreCounters.boostPending < 0) scoreCounters.boostPending = 0;
}

}  // namespace

// When the pool is full nothing has been changed yet, so the ships simply stay out of the break.
void startBreakMode(int length, CMyShip* ship) {
    CMover* c = takeBreakController(0, 0);
    if (c == nullptr) return;
    // A copy of the reserve, because equal shares of it are taken each frame while breakReserve
    // itself shrinks.
    c->angle = breakMeter.breakReserve;
    c->maxHp = length;
    // Starts above zero so that a short length, whose growth is 0 on some frames, does not end the
    // break at once.
    c->hp = 1;
    c->onUpdate = updateBreakController;
    c->onDraw = drawBreakController;
    c->frame = 0;
    c->alpha = 10;
    c->aimShip = ship;
    replaceCurrentBreakController(c, ship);
    playNumberedSoundEffect(39, 2);
    spawnRingBlast(ship->x, ship->y, 0.2);
    startBulletCancel(ship, 1, 1, 1);
    startShakeAndVibration(100, 80, 1, 1.5);
    if (playSession.gameMode >= GAME_MODE_ORIGINAL && playSession.gameMode <= GAME_MODE_TIME_ATTACK) breakMeter.breakGauge = 0;
    setBothBreakStates(BREAK_STARTING);
    loadBreakCaptionImages(false);
}

void updateBreakController(CMover* controller) {
    controller->age += 1;
    const int f = controller->age;
    CMyShip* ship = controller->aimShip;
    if (playSession.gameMode == GAME_MODE_BOOST) breakLinks.currentBreakController = controller;
    countBoost(ship);
    controller->alpha = clampToByte(controller->alpha + (f % 2 == 0 ? 2 : 1));
    // Returns before hp is written, so this frame adds nothing to the count or the gauge.
    if (f == 3) {
        startBulletCancel(ship, 70, 1, 1);
        return;
    }
    int c = controller->hp;
    gatherBreakPower(controller, ship, f, false);
    if (f < 85) slowMotion.slowMotionRequest += 1.0;
    if (f <= START_PHASE_END) {
        // The reserve pours into the gauge over the start phase.
        const double v = controller->angle;
        breakMeter.breakGauge += v / 75;
        breakMeter.breakReserve -= v / 75;
        c += startPhaseGrowth(controller->maxHp, f);
    }
    if (f == START_PHASE_END) reachBreak(ship);
    if (f > START_PHASE_END) {
        c = stepBreakPhase(controller, ship, f, c);
        // Frames 76 to 84 raise frame from 0 to 9; the last frames of the count step it down
        // again.
        if (f < 85) controller->frame += 1;
    }
    // Leaves without endBreak, so the level, lock limit and option speeds stay raised for the
    // double break, which has already copied hp.
    if (ship->breakState == DOUBLE_BREAK_STARTING) {
        controller->release();
        return;
    }
    bool holdRules = true;
    if (c == COUNT_SHAKE) {
        startShakeAndVibration(100, 80, 1, 1.0);
    } else if (c < COUNT_SHAKE) {
        spawnBreakEndingSparks(ship, f);
        if (c < 10) {
            controller->frame -= 1;
            holdRules = false;
        }
    }
    // Skipped below 10, as forcing the count back to 9 every frame would keep it from reaching
    // zero.
    if (holdRules) {
        // A hit or a line break turned the states off: nine frames to go.
        if (ship->breakState == BREAK_OFF) c = COUNT_LAST_FRAMES;
        if (areBothPlayersPlaying() && partnerShip(ship)->breakState == BREAK_OFF) c = COUNT_LAST_FRAMES;
        // The count falls by 7 a frame instead of 1. The limit of 20 means the extra step lands on
        // 15 at the lowest, clear of the last ten.
        if (breakMeter.lineBreakActive == 1 && c > 20) c -= 6;
    }
    controller->hp = c;
    if (c > 0) return;
    endBreak(controller, ship);
}

// The box darkens only during the start phase: alpha climbs from 10 to 122 at frame 75, then
// stepBreakPhase sets it to 0 each frame.
void drawBreakController(CMover* controller) {
    setBlendMode(BLEND_NORMAL, controller->alpha);
    drawBoxAtLayout(150, -20, 570, 500, 4, 1);
    setBlendMode(BLEND_NORMAL, 255);
}
