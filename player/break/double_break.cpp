// The double break: started from a running break with a second full gauge,
// it deploys two more options per ship and quarters the level counter at
// its end.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "platform/input.hpp"
#include "player/break/break.hpp"
#include "player/break/break_parts.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"

namespace {

// Takes over a running break with a second controller that inherits its count, length and frame.
// startDoubleBreak copies these and sets both ships to DOUBLE_BREAK_STARTING, on which the old
// controller releases itself. updateDoubleBreakController adds the extra length kept in timer,
// calls reachDoubleBreak at frame 75 and counts down to endDoubleBreak. That end undoes both
// stages at once, so its factors must match the raises made by reachBreak and reachDoubleBreak.
constexpr int START_PHASE_END = 75;
constexpr int COUNT_SHAKE = 80;
constexpr int COUNT_LAST_FRAMES = 9;

void enterDoubleBreak(CMyShip* ship) {
    ship->breakState = DOUBLE_BREAK_ON;
    spawnBreakEntryRings(ship);
    // Adds to the 4 of the plain break: 24 becomes 28 and then 32.
    ship->maxLocks += 4;
}

void reachDoubleBreak(CMyShip* ship) {
    startShakeAndVibration(700, 40, 4, 1.5);
    playNumberedSoundEffect(41, 2);
    playNumberedSoundEffect(41, 2);
    enterDoubleBreak(ship);
    // The second doubling: a level of 100 stands at 400 now, and the division by 4 at the end
    // brings it back to 100.
    scoreCounters.levelCounter *= 2;
    scoreCounters.levelDisplay = scoreCounters.levelCounter;
    deployTwoOptions(ship);
    spawnBreakCaption(2);
    spawnBreakCaption(3);
    spawnBreakCaption(4);
    spawnBreakSparkColumns();
    if (settings.vibrationOn) startJoypadRumble(1, 900, 1000);
    if (areBothPlayersPlaying()) {
        CMyShip* partner = partnerShip(ship);
        enterDoubleBreak(partner);
        deployTwoOptions(partner);
    }
    unlockAchievement(&achievementRecords[ACH_DOUBLEBREAK]);
}

// The two options the double break deployed go; a count that a join or a
// continue set below two is not taken below zero.
void removeTwoOptions(CMyShip* ship) {
    // Works from the last deployed option down, lowering the count first so that it is also the
    // index to release.
    for (int i = 0; i < 2 && ship->deployedOptions > 0; ++i) {
        ship->deployedOptions -= 1;
        ship->options[ship->deployedOptions].release();
    }
}

void endDoubleBreakForShip(CMyShip* ship, int showerCount) {
    ship->breakState = BREAK_OFF;
    removeTwoOptions(ship);
    // Takes back the 4 of the break and the 4 of the double break in one step.
    ship->maxLocks -= 8;
    spawnSparkShower(showerCount, particleEX001Slots, 0, 1, ship->x, ship->y, 0.99, 0.99, 4.0);
}

void endDoubleBreak(CMover* controller, CMyShip* ship) {
    spawnFiveRings(ship->x, ship->y);
    controller->release();
    controller->frame = 0;
    startBulletCancel(ship, 20, 1, 1);
    // A ship in its death sequence gets neither the invulnerability nor the halving of the gauge.
    if (ship->shipUpdate != runShipDeathSequence) {
        startShipInvulnerability(ship, 60);
        breakMeter.breakGauge *= 0.5;
    }
    spawnBreakSparkColumns();
    scoreCounters.levelCounter = scoreCounters.levelCounter / 4;
    // Levels 1 to 3 divide to 0, so the counter is lifted back to 1.
    if (scoreCounters.levelCounter < 1) scoreCounters.levelCounter = 1;
    endDoubleBreakForShip(ship, 280);
    const bool both = areBothPlayersPlaying();
    if (both) {
        CMyShip* partner = partnerShip(ship);
        // Spawned here because endDoubleBreakForShip makes no rings; the starter had its own at
        // the top.
        spawnFiveRings(partner->x, partner->y);
        endDoubleBreakForShip(partner, 280);
    }
    // Undoes the 0.5 from reachBreak, as reachDoubleBreak does not change the speed. The two extra
    // options are already gone, so only the remaining ones are scaled.
    scaleOptionAnimation(ship, 2.0);
    if (both) scaleOptionAnimation(partnerShip(ship), 2.0);
    playNumberedSoundEffect(45, 2);
}

}  // namespace

void startDoubleBreak(int extraLength, CMyShip* ship) {
    CMover* c = takeBreakController(0, 0);
    // With no free controller the running break carries on untouched.
    if (c == nullptr) return;
    // Must be read before currentBreakController is pointed at the new record below.
    const CMover* running = breakLinks.currentBreakController;
    if (running != nullptr) {
        c->maxHp = running->maxHp;
        c->hp = running->hp;
        c->frame = running->frame;
    } else {
        // Reached only with no break running: a full-length break to double.
        c->maxHp = playSession.gameMode == GAME_MODE_TIME_ATTACK ? 360 : 540;
        c->hp = 1;
        c->frame = 0;
    }
    c->onUpdate = updateDoubleBreakController;
    c->onDraw = drawBreakController;
    breakLinks.currentBreakController = c;
    playNumberedSoundEffect(39, 2);
    playNumberedSoundEffect(44, 2);
    spawnRingBlast(ship->x, ship->y, 0.2);
    startBulletCancel(ship, 1, 1, 1);
    startShakeAndVibration(500, 80, 1, 1.5);
    // The extra length waits in timer and is fed into the count during the start phase, on top of
    // the inherited hp.
    c->timer = extraLength;
    c->alpha = 10;
    c->aimShip = ship;
    // The running break controller sees state 3 and releases itself.
    setBothBreakStates(DOUBLE_BREAK_STARTING);
    loadBreakCaptionImages(true);
}

void updateDoubleBreakController(CMover* controller) {
    controller->age += 1;
    const int f = controller->age;
    CMyShip* ship = controller->aimShip;
    // Rises faster than in a plain break: from 10 to 235 at frame 75.
    controller->alpha = clampToByte(controller->alpha + 3);
    if (f == 3) {
        startBulletCancel(ship, 70, 1, 1);
        return;
    }
    int c = controller->hp;
    gatherBreakPower(controller, ship, f, true);
    // Frames 3 and 75 add nothing. With 300 left and an extra length of 540, the other 73 frames
    // add 511 + 15 = 526, so the countdown starts from 826.
    if (f < START_PHASE_END) c += startPhaseGrowth(controller->timer, f);
    if (f < 85) slowMotion.slowMotionRequest += 1.0;
    if (f == START_PHASE_END) reachDoubleBreak(ship);
    if (f < 195) spawnBreakEndingSparks(ship, f);
    if (f > START_PHASE_END) {
        c = stepBreakPhase(controller, ship, f, c);
        // Tested again here because stepBreakPhase keeps its own check to itself. Above maxHp even
        // frames take one more, so in a normal phase two frames cost three.
        const bool heldInIntro = playSession.trainingFlag && world.stage.phase == PHASE_STAGE_INTRO;
        // The part beyond the break's own length runs out at double speed.
        if (c > controller->maxHp && f % 2 == 0 && !heldInIntro) c -= 1;
        // gatherBreakPower has reset the inherited frame to 0, so nine steps bring it to 9.
        if (f < 85 && controller->frame < 9) controller->frame += 1;
    }
    if (c == COUNT_SHAKE) startShakeAndVibration(160, 80, 1, 1.0);
    // Below 10 the ship states are no longer read, so a count forced to 9 runs on down instead of
    // being set to 9 again.
    if (c < 10) {
        playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MECHA33]);
        playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MECHA33]);
        controller->frame -= 1;
    } else {
        bool ending = false;
        if (ship->breakState == BREAK_OFF) {
            c = COUNT_LAST_FRAMES;
            ending = true;
        }
        if (areBothPlayersPlaying() && partnerShip(ship)->breakState == BREAK_OFF) {
            c = COUNT_LAST_FRAMES;
            ending = true;
        }
        if (ending || c < COUNT_SHAKE) spawnBreakEndingSparks(ship, f);
    }
    controller->hp = c;
    if (c > 0) return;
    endDoubleBreak(controller, ship);
}
