// Scripted ship runs: movement with the diagonal rule and the field clamp,
// banking, the position history, fire cadence and shot records per type,
// the loss of a ship and its way back; and the same run twice.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "assets/groups/groups.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/lockon/lockon.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/weapons/weapons.hpp"
#include "support/layout_kit_recorder.hpp"
#include "support/player_fixture.hpp"

namespace {

using Ship = PlayerState;

// The pointer leads to the global ship that the tests also reach as world.ship1, so a value set
// one way is seen the other way.
CMyShip* ship1() { return &world.ship1; }

// One ship is set up three times without a reset, so every value checked must come from the latest
// call. The last history entry, 59, holds the start position too, which means the trail is filled
// before the ship has moved.
TEST_F(Ship, InitialisationPlacesTheShipWithItsTypeConstants) {
    world.ship1.height = 12.7;
    playSession.gameMode = GAME_MODE_UNLIMITED;
    initPlayerShip(ship1(), SHIP_TYPE_III, &inputRecords[0]);
    EXPECT_EQ(world.ship1.height, 30);  // whole, at least 30
    EXPECT_EQ(world.ship1.x, 360);
    EXPECT_EQ(world.ship1.y, 400);
    EXPECT_EQ(world.ship1.frame, 27);
    EXPECT_EQ(world.ship1.speeds.breakX, 7.5);
    EXPECT_EQ(world.ship1.speeds.breakY, 7.2);
    EXPECT_EQ(world.ship1.lockRadiusBase, 310);
    EXPECT_EQ(world.ship1.lockReleaseRoutine, fireTypeIIIVolley);
    // UNLIMITED has the small hit box.
    EXPECT_EQ(world.ship1.boxLeft, 2);
    EXPECT_EQ(world.ship1.boxUp, 3);
    EXPECT_EQ(world.ship1.pathX[59], 360);

    // TYPE-Z comes in two variants. By default it has its own draw routine with an 8-frame sprite
    // and shot type 3. With the prime flag it is drawn by the common routine at another scale and
    // fires shot type 4.
    initPlayerShip(ship1(), SHIP_TYPE_Z, &inputRecords[0]);
    EXPECT_EQ(world.ship1.shipDraw, drawTypeZShip);
    EXPECT_EQ(world.ship1.frameCount, 8);
    EXPECT_EQ(world.ship1.scale, 0.6);
    EXPECT_EQ(shotTypeOfShip(ship1()), 3);
    // The flag must be set before the ship is initialised, because the draw routine and the scale
    // are chosen there.
    playSession.typeZPrimeSelected = 1;
    initPlayerShip(ship1(), SHIP_TYPE_Z, &inputRecords[0]);
    EXPECT_EQ(world.ship1.shipDraw, drawPlayerShip);
    EXPECT_EQ(world.ship1.scale, 0.625);
    EXPECT_EQ(shotTypeOfShip(ship1()), 4);
}

// 9 lies above the known types and -1 below them, so both ends of the range are covered. The
// type-III setup before makes a field that the fallback forgot to write stand out, since it would
// keep the old value.
TEST_F(Ship, AnUnknownTypeFliesAsTypeIWithEveryCallbackSet) {
    for (int type : {9, -1}) {
        clearAllPools(world, false);
        initPlayerShip(ship1(), SHIP_TYPE_III, &inputRecords[0]);  // leaves type-III values behind
        initPlayerShip(ship1(), type, &inputRecords[0]);
        EXPECT_EQ(world.ship1.shipType, SHIP_TYPE_I) << type;
        EXPECT_EQ(world.ship1.speeds.normalX, 4.2) << type;
        EXPECT_EQ(world.ship1.lockReleaseRoutine, fireTypeIVolley) << type;
        EXPECT_EQ(shotTypeOfShip(ship1()), 0) << type;
        // Holding and then releasing the lock takes the ship through its frame, lock and fire
        // code. A callback left null would crash here.
        for (int i = 0; i < 5; ++i) runFrame(ship1(), SHOT_BUTTON | LOCK_BUTTON);
        runFrame(ship1(), SHOT_BUTTON);
        EXPECT_GT(liveShots(), 0) << type;
    }
}

// dx and dy are the distance covered in one frame from the starting point (360, 400).
struct MoveCase {
    const char* name;
    std::uint32_t buttons;
    double dx, dy;
};

// On a diagonal the speed of each axis is divided by 1.3, so 4.2 becomes about 3.23 on both. The
// path is then roughly 1.09 times as long as a straight step. Of two opposite buttons, left and up
// win.
TEST_F(Ship, DirectionsFollowTheDiagonalRule) {
    const double s = 4.2;  // TYPE-I normal speed
    const MoveCase cases[] = {
        {"up-left", INPUT_UP | INPUT_LEFT, -s / 1.3, -s / 1.3},
        {"down-right", INPUT_DOWN | INPUT_RIGHT, s / 1.3, s / 1.3},
        {"left and right: left", INPUT_LEFT | INPUT_RIGHT, -s, 0},
        {"up and down: up", INPUT_UP | INPUT_DOWN, 0, -s},
        {"right", INPUT_RIGHT, s, 0},
        {"lock held: held speed", INPUT_LEFT | LOCK_BUTTON, -3.0, 0},
    };
    for (const MoveCase& c : cases) {
        // Setting the ship up again brings it back to (360, 400) and clears what the last row did.
        initPlayerShip(ship1(), SHIP_TYPE_I, &inputRecords[0]);
        runFrame(ship1(), c.buttons);
        EXPECT_DOUBLE_EQ(world.ship1.x, 360 + c.dx) << c.name;
        EXPECT_DOUBLE_EQ(world.ship1.y, 400 + c.dy) << c.name;
    }
    initPlayerShip(ship1(), SHIP_TYPE_I, &inputRecords[0]);
    world.ship1.breakState = BREAK_STARTING;  // x 0.7 while a break starts
    runFrame(ship1(), INPUT_RIGHT);
    EXPECT_DOUBLE_EQ(world.ship1.x, 360 + 4.2 * 0.7);
}

// A diagonal step of about 3.23 would carry x from 176 to below 174 in the first frame, and the
// further frames show that the limit holds. The axes stop separately: in the second run x is
// already at 546 while y still moves from 56 to 54.
TEST_F(Ship, TheFieldStopsTheShipAtItsHitBox) {
    world.ship1.x = 176;
    world.ship1.y = 454;
    for (int i = 0; i < 3; ++i) runFrame(ship1(), INPUT_LEFT | INPUT_DOWN);
    EXPECT_EQ(world.ship1.x, 174);
    EXPECT_EQ(world.ship1.y, 456);
    world.ship1.x = 546;
    world.ship1.y = 56;
    for (int i = 0; i < 3; ++i) runFrame(ship1(), INPUT_RIGHT | INPUT_UP);
    EXPECT_EQ(world.ship1.x, 546);
    EXPECT_EQ(world.ship1.y, 54);
}

// The picture is level flight's frame 27 plus the bank: 28 after one step, 32 at the limit of 5,
// which 15 frames reach and the other 15 do not pass. Going back is faster: the first frame
// without a button already takes one step off, and nine frames undo all five. One vertical step
// moves the picture by 11 frames, from 27 to 38.
TEST_F(Ship, BankingStepsEveryThreeFramesAndComesBack) {
    for (int i = 0; i < 3; ++i) runFrame(ship1(), INPUT_RIGHT);
    EXPECT_EQ(world.ship1.bankH, 1);
    EXPECT_EQ(world.ship1.frame, 28);
    for (int i = 3; i < 30; ++i) runFrame(ship1(), INPUT_RIGHT);
    EXPECT_EQ(world.ship1.bankH, 5);
    EXPECT_EQ(world.ship1.frame, 32);
    runFrame(ship1(), 0);
    EXPECT_EQ(world.ship1.bankH, 4);
    for (int i = 1; i < 9; ++i) runFrame(ship1(), 0);
    EXPECT_EQ(world.ship1.bankH, 0);
    EXPECT_EQ(world.ship1.frame, 27);
    for (int i = 0; i < 3; ++i) runFrame(ship1(), INPUT_DOWN);
    EXPECT_EQ(world.ship1.bankV, 1);
    EXPECT_EQ(world.ship1.frame, 38);
}

// Each entry holds the place the ship had before that frame's move, so entry 4 is four steps of
// 4.2 from the start. With the lock held the index stands, and the stored positions are shifted by
// the ship's held speed of 3.0 a frame. The last 60 frames bring the index from 5 back to 5.
TEST_F(Ship, TheHistoryAdvancesOnlyWhileMovingWithTheLockUp) {
    for (int i = 0; i < 4; ++i) runFrame(ship1(), 0);
    EXPECT_EQ(world.ship1.pathIndex, 0);
    for (int i = 0; i < 5; ++i) runFrame(ship1(), INPUT_RIGHT);
    EXPECT_EQ(world.ship1.pathIndex, 5);
    EXPECT_EQ(world.ship1.pathX[0], 360);               // taken before the move
    EXPECT_DOUBLE_EQ(world.ship1.pathX[4], 360 + 4 * 4.2);
    const double before = world.ship1.pathX[0];
    for (int i = 0; i < 3; ++i) runFrame(ship1(), INPUT_RIGHT | LOCK_BUTTON);
    EXPECT_EQ(world.ship1.pathIndex, 5);
    EXPECT_DOUBLE_EQ(world.ship1.pathX[0], before + 3 * 3.0);  // the trail moves with the ship
    for (int i = 0; i < 60; ++i) runFrame(ship1(), INPUT_UP);
    EXPECT_EQ(world.ship1.pathIndex, 5);                // wrapped once round the 60 entries
}

// A release with no locks resets the radius to 40 and lets the normal shot fire, three records at
// once. With a lock on a target the release routine runs instead, and no main shot appears in that
// frame.
TEST_F(Ship, ReleasingTheLockFiresTheVolleyOnlyWithLocks) {
    runFrame(ship1(), LOCK_BUTTON);
    EXPECT_EQ(world.ship1.lockRadius, 16);
    EXPECT_EQ(world.ship1.lockHeld, 1);
    runFrame(ship1(), SHOT_BUTTON);  // no locks: the shot fires
    EXPECT_EQ(liveShots(), 3);
    EXPECT_EQ(world.ship1.lockRadius, 40);
    runFrame(ship1(), LOCK_BUTTON);
    // A live target inside the lock field keeps its lock through the scan.
    static CMover target;
    target.state = MOVER_LIVE;
    target.x = 300;
    target.y = 200;
    world.ship1.lockedTargets[0] = &target;
    world.ship1.lockedTargetCount = 1;
    runFrame(ship1(), LOCK_BUTTON);
    EXPECT_EQ(world.ship1.lockCount, 1);
    // The cooldown and the pool are cleared so that an empty pool can only mean that the volley
    // took the place of the shot.
    world.ship1.fireCooldown = 0;
    clearPool(world.mainShotPool);
    runFrame(ship1(), SHOT_BUTTON);
    EXPECT_EQ(liveShots(), 0);  // the volley took the frame
}

// frames lists the frames, counted from 1, in which the button held down must produce a volley.
struct CadenceCase {
    int type;
    int breakState;
    std::vector<int> frames;
};

// Outside a break TYPE-I and TYPE-II fire every third frame, TYPE-III and TYPE-Z every second. The
// break rows fire every second frame, but a break that is only starting keeps the slower rhythm.
TEST_F(Ship, FireCadenceByTypeAndBreak) {
    const CadenceCase cases[] = {
        {SHIP_TYPE_I, BREAK_OFF, {1, 4, 7, 10}},  {SHIP_TYPE_II, BREAK_OFF, {1, 4, 7, 10}},
        {SHIP_TYPE_III, BREAK_OFF, {1, 3, 5, 7, 9}}, {SHIP_TYPE_Z, BREAK_OFF, {1, 3, 5, 7, 9}},
        {SHIP_TYPE_I, BREAK_ON, {1, 3, 5, 7, 9}},  {SHIP_TYPE_II, DOUBLE_BREAK_ON, {1, 3, 5, 7, 9}},
        {SHIP_TYPE_I, BREAK_STARTING, {1, 4, 7, 10}},
    };
    for (const CadenceCase& c : cases) {
        clearAllPools(world, false);
        initPlayerShip(ship1(), c.type, &inputRecords[0]);
        world.ship1.breakState = static_cast<BreakState>(c.breakState);
        std::vector<int> fired;
        for (int f = 1; f <= 10; ++f) {
            // A change in the number of live shots marks a firing frame. The pools are emptied for
            // each row so that the count starts from nothing.
            const int before = liveShots();
            runFrame(ship1(), SHOT_BUTTON);
            if (liveShots() != before) fired.push_back(f);
        }
        EXPECT_EQ(fired, c.frames) << "type " << c.type << " state " << c.breakState;
    }
}

// The place, speed, damage and hit box one shot must have in the frame it is fired, and the
// routine that draws it.
struct ShotExpect {
    double x, y, vx, vy;
    int damage;
    int boxUp, boxDown;
    MoverCallback draw;
};

// The three shots stand in pool order: right side, left side, centre.
struct VolleyCase {
    int type;
    int breakState;
    ShotExpect shots[3];
};

TEST_F(Ship, FirstVolleyShotRecordsPerTypeAndBreak) {
    // The ship at (360, 400), age 0 (an even frame) when it fires.
    const VolleyCase cases[] = {
        {SHIP_TYPE_I,
         BREAK_OFF,
         {{360 + 14 - 2.8, 395, 0, -24, 28, 32, 40, drawShotFaded},
          {360 - 14 + 2.8, 395, 0, -24, 28, 32, 40, drawShotFaded},
          {360, 385, 0, -22, 30, 30, 30, drawShotFaded}}},
        {SHIP_TYPE_II,
         BREAK_OFF,
         {{360 + 28 - 2.8, 392, 0, -24, 31, 32, 40, drawShotFaded},
          {360 - 28 + 2.8, 392, 0, -24, 31, 32, 40, drawShotFaded},
          {360, 385, 0, -22, 34, 30, 30, drawShotFaded}}},
        {SHIP_TYPE_III,
         BREAK_OFF,
         {{381, 387, 0, -28, 31, 24, 50, drawShotAdditive},
          {339, 387, 0, -28, 31, 24, 50, drawShotAdditive},
          {360, 391, 0, -18, 31, 24, 50, drawShotAdditive}}},
        {SHIP_TYPE_Z,
         BREAK_OFF,
         {{381, 387, 0, -28, 30, 32, 40, drawShotFaded},
          {339, 387, 0, -28, 30, 32, 40, drawShotFaded},
          {360, 391, 0, -18, 30, 32, 40, drawShotFaded}}},
        {SHIP_TYPE_I,
         BREAK_ON,
         {{360 + 14 - 2.8, 395, 0, -48, 42, 48, 48, drawBreakShot},
          {360 - 14 + 2.8, 395, 0, -48, 42, 48, 48, drawBreakShot},
          {360, 385, 0, -44, 42, 48, 48, drawBreakShot}}},
        {SHIP_TYPE_I,
         DOUBLE_BREAK_ON,
         {{360 + 14 - 2.8, 395, 0, -24 * 2.8, 44, 80, 48, drawDoubleBreakShot},
          {360 - 14 + 2.8, 395, 0, -24 * 2.8, 44, 80, 48, drawDoubleBreakShot},
          {360, 385, 0, -66, 44, 80, 48, drawDoubleBreakShot}}},
    };
    for (const VolleyCase& c : cases) {
        // Emptying the pools makes the new volley take records 0 to 2, which the loop below reads
        // by index.
        clearAllPools(world, false);
        initPlayerShip(ship1(), c.type, &inputRecords[0]);
        world.ship1.breakState = static_cast<BreakState>(c.breakState);
        runFrame(ship1(), SHOT_BUTTON);
        ASSERT_EQ(liveShots(), 3);
        for (int i = 0; i < 3; ++i) {
            const CMyShot& shot = world.mainShotPool.records[i];
            const ShotExpect& e = c.shots[i];
            EXPECT_DOUBLE_EQ(shot.x, e.x) << "type " << c.type << " state " << c.breakState << " shot " << i;
            EXPECT_DOUBLE_EQ(shot.y, e.y) << "shot " << i;
            EXPECT_DOUBLE_EQ(shot.vx, e.vx) << "shot " << i;
            EXPECT_DOUBLE_EQ(shot.vy, e.vy) << "shot " << i;
            EXPECT_EQ(shot.damage, e.damage) << "type " << c.type << " state " << c.breakState << " shot " << i;
            EXPECT_EQ(shot.boxUp, e.boxUp) << "shot " << i;
            EXPECT_EQ(shot.boxDown, e.boxDown) << "shot " << i;
            EXPECT_EQ(shot.shotDraw, e.draw) << "shot " << i;
            EXPECT_EQ(shot.killScore, 20);
            // The shot keeps a link to the ship that fired it.
            EXPECT_EQ(shot.aimShip, ship1());
        }
    }
}

// The first volley fills records 0 to 2, so the second starts at record 3. Its age is odd, which
// moves the side shots 2.8 outward: 14 + 2.8 = 16.8 from the middle.
TEST_F(Ship, TheSecondVolleyWobblesTheOtherWay) {
    for (int i = 0; i < 4; ++i) runFrame(ship1(), SHOT_BUTTON);  // fires at ages 0 and 3
    EXPECT_DOUBLE_EQ(world.mainShotPool.records[3].x, 360 + 14 + 2.8);
    EXPECT_DOUBLE_EQ(world.mainShotPool.records[4].x, 360 - 14 - 2.8);
}

// Only the centre shot is compared, since the side shots of a volley have their own base damage.
struct DamageCase {
    const char* name;
    int breakState;
    int phase;
    int stage;
    unsigned char novice;
    int centreDamage;
};

// The TYPE-I centre shot does 30 normally, 42 in a break and 44 in a double break. A boss fight
// lifts the break value to 44. In stage 6 the double break's 44 drops to 30, and in the boss fight
// there to 22. NOVICE multiplies by 1.5 in the fights only, so 30 becomes 45.
TEST_F(Ship, ShotDamageByBreakPhaseStageAndRules) {
    const DamageCase cases[] = {
        {"break in the boss fight", BREAK_ON, PHASE_BOSS, 1, 0, 44},
        {"double break, boss fight, stage 6: reduced twice", DOUBLE_BREAK_ON, PHASE_BOSS, 6, 0, 22},
        {"double break, stage 6", DOUBLE_BREAK_ON, PHASE_PLAY, 6, 0, 30},
        {"NOVICE in the mid-boss fight", BREAK_OFF, PHASE_MIDBOSS, 1, 1, 45},
        {"NOVICE outside the fights", BREAK_OFF, PHASE_PLAY, 1, 1, 30},
        // The NOVICE factor follows the break variants for every shot, in
        // break too: 44 x 1.5, and 22 x 1.5 after the stage-6 cuts.
        {"NOVICE break in the boss fight", BREAK_ON, PHASE_BOSS, 1, 1, 66},
        {"NOVICE double break, boss fight, stage 6", DOUBLE_BREAK_ON, PHASE_BOSS, 6, 1, 33},
    };
    for (const DamageCase& c : cases) {
        clearAllPools(world, false);
        initPlayerShip(ship1(), SHIP_TYPE_I, &inputRecords[0]);
        world.ship1.breakState = static_cast<BreakState>(c.breakState);
        world.stage.phase = static_cast<StagePhase>(c.phase);
        stageProgress.stageNumber = c.stage;
        playSession.noviceFlag = c.novice;
        runFrame(ship1(), SHOT_BUTTON);
        EXPECT_EQ(world.mainShotPool.records[2].damage, c.centreDamage) << c.name;
    }
    // TYPE-III side shots are weaker while the phase forbids full shots.
    clearAllPools(world, false);
    // The last row left the flag set, and its factor of 1.5 would hide the lower damage checked
    // here.
    playSession.noviceFlag = 0;
    world.stage.phase = PHASE_BOSS;
    initPlayerShip(ship1(), SHIP_TYPE_III, &inputRecords[0]);
    runFrame(ship1(), SHOT_BUTTON);
    // Outside the boss fight the same side shot does 31.
    EXPECT_EQ(world.mainShotPool.records[0].damage, 23);
}

// The centre shot starts at 385 and climbs 22 a frame. After 18 updates it is at -11, still within
// the margin, and after 19 at -33, where it is released. The loop limit leaves a little room and
// keeps a shot that fails to end from hanging the test.
TEST_F(Ship, ShotsMoveAndLeaveTheField) {
    runFrame(ship1(), SHOT_BUTTON);
    CMyShot& centre = world.mainShotPool.records[2];
    centre.shotUpdate(&centre);
    EXPECT_DOUBLE_EQ(centre.y, 385 - 22);
    for (int i = 0; i < 20 && centre.state == MOVER_LIVE; ++i) centre.shotUpdate(&centre);
    EXPECT_EQ(centre.state, MOVER_RELEASED);  // past the top margin of 24
    EXPECT_LT(centre.y, -24);
}

// The hit takes effect at once: the death sequence starts, both breaks end and the level falls
// from 10 to 7. The stock is charged only at the end of the sequence, after 101 frames, where it
// passes from 0 to -1 and the continue is offered.
TEST_F(Ship, LosingTheLastShipAloneOffersTheContinue) {
    playSession.playerStock[0] = 0;
    world.ship1.breakState = BREAK_ON;
    world.ship2.breakState = BREAK_ON;
    scoreCounters.levelCounter = 10;
    world.ship1.shipHit(ship1());
    EXPECT_TRUE(isShipInDeathSequence(ship1()));
    EXPECT_EQ(world.ship1.breakState, BREAK_OFF);
    EXPECT_EQ(world.ship2.breakState, BREAK_OFF);  // a hit ends the break for both
    EXPECT_EQ(scoreCounters.levelCounter, 7);
    EXPECT_EQ(breakMeter.breakGaugeLine, 921);
    for (int i = 0; i < 80; ++i) runFrame(ship1(), 0);
    // 580 lies below the play field, whose lower edge is at 477, so the ship waits out of sight
    // for the rest of the sequence.
    EXPECT_EQ(world.ship1.y, 580);
    for (int i = 80; i < 101; ++i) runFrame(ship1(), 0);
    EXPECT_EQ(playSession.playerStock[0], -1);
    EXPECT_EQ(playSession.joinStates[0], JOIN_CONTINUE_OFFERED);
}

// After the 101 frames of the loss one ship is taken from the stock of 2 and the new one comes in
// from below. The climb follows a sine whose counter starts at 0, so the thirtieth frame uses 29:
// 535 - sin(29 / 18) x 150.
TEST_F(Ship, ALostShipReentersBlinkingAndFliesAgain) {
    world.ship1.shipHit(ship1());
    for (int i = 0; i < 101; ++i) runFrame(ship1(), 0);
    EXPECT_EQ(playSession.playerStock[0], 1);
    EXPECT_EQ(world.ship1.shipUpdate, runReenteringShipFrame);
    EXPECT_EQ(world.ship1.shipDraw, drawBlinkingShip);
    for (int i = 0; i < 30; ++i) runFrame(ship1(), 0);
    EXPECT_NEAR(world.ship1.y, 535 - std::sin(29 / 18.0) * 150, 1e-9);  // about 385
    // The history is carried along during the climb, so even an entry in its middle equals the
    // current height.
    EXPECT_EQ(world.ship1.pathY[17], world.ship1.y);
    for (int i = 30; i < 256; ++i) runFrame(ship1(), 0);
    // Hits are still ignored after 256 frames of re-entry. The next frame puts the normal update,
    // hit and draw routines back together.
    EXPECT_EQ(world.ship1.shipHit, noShipOperation);
    runFrame(ship1(), 0);
    EXPECT_EQ(world.ship1.shipUpdate, runShipFrame);
    EXPECT_EQ(world.ship1.shipHit, hitPlayerShip);
    EXPECT_EQ(world.ship1.shipDraw, drawPlayerShip);
}

// In TIME ATTACK the lost ship comes back without costing stock or level. In the demonstration the
// hit routine returns before anything changes, so the normal update stays in place.
TEST_F(Ship, TimeAttackKeepsTheStockAndTheDemoIgnoresHits) {
    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    world.ship1.shipHit(ship1());
    for (int i = 0; i < 101; ++i) runFrame(ship1(), 0);
    EXPECT_EQ(playSession.playerStock[0], 2);
    EXPECT_EQ(scoreCounters.levelCounter, 1);
    // The ship is in the middle of its re-entry here, so the state is reset before the
    // demonstration case.
    resetPlayerTestState();
    world.screen = demoStageScript;
    world.ship1.shipHit(ship1());
    EXPECT_EQ(world.ship1.shipUpdate, runShipFrame);
}

// The stage result pays its no-miss bonus only while no ship was lost in the
// stage: a hit clears the flag in every mode; the demonstration's hits do not.
TEST_F(Ship, AHitForfeitsTheStagesNoMissBonus) {
    for (const GameMode mode : {GAME_MODE_BOOST, GAME_MODE_ORIGINAL, GAME_MODE_TIME_ATTACK}) {
        resetPlayerTestState();
        playSession.gameMode = mode;
        // The flag must be 1 beforehand, otherwise finding 0 after the hit would prove nothing.
        ASSERT_EQ(stageProgress.noMissFlag, 1);
        world.ship1.shipHit(ship1());
        EXPECT_EQ(stageProgress.noMissFlag, 0) << mode;
        for (int i = 0; i < 101; ++i) runFrame(ship1(), 0);
        EXPECT_EQ(stageProgress.noMissFlag, 0) << mode;  // the re-entry does not give it back
    }
    // The loop leaves the flag at 0, and the reset sets it again for the demonstration case.
    resetPlayerTestState();
    world.screen = demoStageScript;
    world.ship1.shipHit(ship1());
    EXPECT_EQ(stageProgress.noMissFlag, 1);
}

// The pattern field starts at 255 - n, here 110, and this fits a count up to 255: frames at 110 to
// 255 make 146, and the one after them restores the hit routine. While both play, one call covers
// the two ships.
TEST_F(Ship, InvulnerabilityCoversThePartnerWhenBothPlay) {
    playSession.joinStates[1] = JOIN_PLAYING;
    startShipInvulnerability(ship1(), 145);
    EXPECT_EQ(world.ship1.pattern, 110);
    EXPECT_EQ(world.ship2.pattern, 110);
    EXPECT_EQ(world.ship2.shipHit, noShipOperation);
    for (int i = 0; i < 146; ++i) runFrame(ship1(), 0);  // n + 1 frames
    EXPECT_EQ(world.ship1.shipHit, noShipOperation);
    runFrame(ship1(), 0);
    EXPECT_EQ(world.ship1.shipHit, hitPlayerShip);
}

// Pressing with enough for the line but no full gauge spends 921 and gives 135 frames of cover.
// With a full gauge outside BOOST the press spends everything.
TEST_F(Ship, TheBreakButtonNeedsTheGaugeOrTheLine) {
    breakMeter.breakGauge = 900;  // below the line: nothing
    runFrame(ship1(), BREAK_BUTTON);
    EXPECT_EQ(world.ship1.shipUpdate, runShipFrame);
    breakMeter.breakGauge = 1000;  // at or above the line: a line break
    // No frame with the button up lies between the two presses, so the break starts as soon as the
    // gauge allows it.
    runFrame(ship1(), BREAK_BUTTON);
    EXPECT_EQ(breakMeter.lineBreakActive, 1);
    EXPECT_DOUBLE_EQ(breakMeter.breakGauge, 1000 - 921);
    EXPECT_EQ(world.ship1.pattern, 255 - 135);
    // The line break just started would block the next press, so the state is reset before the
    // full gauge is tried.
    resetPlayerTestState();
    breakMeter.breakGauge = BREAK_GAUGE_FULL;
    world.stage.phase = PHASE_STAGE_CLEAR;  // ignored at the stage clear
    runFrame(ship1(), BREAK_BUTTON);
    EXPECT_EQ(breakMeter.breakGauge, BREAK_GAUGE_FULL);
    world.stage.phase = PHASE_PLAY;
    runFrame(ship1(), BREAK_BUTTON);
    EXPECT_EQ(breakMeter.breakGauge, 0);
    EXPECT_EQ(world.ship1.shipUpdate, runInvulnerableShipFrame);
}

// The rows separate the two kinds of break by what they cost and how long they protect: 921 and
// 135 frames for the line break, the whole gauge and 145 frames for the full one. BOOST has only
// the first kind. A press is ignored while a line break runs or while a break or double break is
// starting.
TEST_F(Ship, BreakButtonRulesByModeStateAndLineBreak) {
    struct PressCase {
        const char* name;
        int mode;
        double gauge;
        int breakState;
        unsigned char lineBreakRunning;
        double gaugeAfter;
        bool invulnerable;
        int pattern;  // 255 - n of the invulnerability
    };
    const PressCase cases[] = {
        {"BOOST, full gauge: a line break, not a break", 0, BREAK_GAUGE_FULL, BREAK_OFF, 0, BREAK_GAUGE_FULL - 921,
         true, 255 - 135},
        {"BOOST during a break: a line break", 0, 2000, BREAK_ON, 0, 2000 - 921, true, 255 - 135},
        {"a line break already running", 1, 2000, BREAK_OFF, 1, 2000, false, 0},
        {"break starting", 1, 2000, BREAK_STARTING, 0, 2000, false, 0},
        {"double break starting", 0, 2000, DOUBLE_BREAK_STARTING, 0, 2000, false, 0},
        {"exactly at the line", 2, 921, BREAK_OFF, 0, 0, true, 255 - 135},
        {"TIME ATTACK, full gauge", 3, BREAK_GAUGE_FULL, BREAK_OFF, 0, 0, true, 255 - 145},
        {"ORIGINAL, full gauge during a break", 1, BREAK_GAUGE_FULL, BREAK_ON, 0, 0, true, 255 - 145},
    };
    for (const PressCase& c : cases) {
        resetPlayerTestState();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        breakMeter.breakGauge = c.gauge;
        breakMeter.lineBreakActive = c.lineBreakRunning;
        world.ship1.breakState = static_cast<BreakState>(c.breakState);
        // The control routine is called directly, without a whole frame, so the gauge can be
        // compared before and after the button alone. This first call needs the button up, which
        // is why the state is reset for each row.
        controlPlayerShip(ship1());  // the button is up: nothing
        EXPECT_EQ(breakMeter.breakGauge, c.gauge) << c.name;
        inputRecords[0].current = BREAK_BUTTON;
        controlPlayerShip(ship1());
        EXPECT_DOUBLE_EQ(breakMeter.breakGauge, c.gaugeAfter) << c.name;
        EXPECT_EQ(world.ship1.shipUpdate == runInvulnerableShipFrame, c.invulnerable) << c.name;
        if (c.invulnerable) { EXPECT_EQ(world.ship1.pattern, c.pattern) << c.name; }
    }
    breakMeter.lineBreakActive = 0;
}

// In BOOST the frame itself writes the level from the gauge and replaces what was there. The same
// half gauge gives 25 outside a break and 120 in one, and NOVICE halves the latter to 60.
TEST_F(Ship, BoostSetsTheLevelCounterFromTheGauge) {
    playSession.gameMode = GAME_MODE_BOOST;
    breakMeter.breakGauge = 2304;  // g = 0.5
    runFrame(ship1(), 0);
    EXPECT_EQ(scoreCounters.levelCounter, 25);
    world.ship1.breakState = BREAK_ON;
    runFrame(ship1(), 0);
    EXPECT_EQ(scoreCounters.levelCounter, 120);
    playSession.noviceFlag = 1;
    runFrame(ship1(), 0);
    EXPECT_EQ(scoreCounters.levelCounter, 60);
}

// dx and dy are given apart because a type can have different speeds for the two axes in a break,
// as TYPE-III has with 7.5 and 7.2.
struct SpeedCase {
    int type;
    int breakState;
    std::uint32_t buttons;
    double dx, dy;
};

// An active break brings its own speeds, still divided by 1.3 on a diagonal, but a held lock
// overrides them: TYPE-Z moves only 3.3 in a double break. While a double break is starting the
// normal speed is cut to 0.4 of itself, so 4.2 becomes 1.68.
TEST_F(Ship, SpeedsPerTypeAndBreakState) {
    const SpeedCase cases[] = {
        {SHIP_TYPE_I, BREAK_OFF, INPUT_RIGHT | INPUT_DOWN, 4.2 / 1.3, 4.2 / 1.3},
        {SHIP_TYPE_II, BREAK_OFF, INPUT_LEFT, -5.4, 0},
        {SHIP_TYPE_III, BREAK_OFF, INPUT_UP, 0, -7.0},
        {SHIP_TYPE_Z, BREAK_OFF, INPUT_RIGHT, 5.8, 0},
        {SHIP_TYPE_III, BREAK_ON, INPUT_RIGHT | INPUT_UP, 7.5 / 1.3, -7.2 / 1.3},
        {SHIP_TYPE_II, DOUBLE_BREAK_ON, INPUT_DOWN, 0, 6.9},
        {SHIP_TYPE_Z, DOUBLE_BREAK_ON, INPUT_LEFT | LOCK_BUTTON, -3.3, 0},
        {SHIP_TYPE_I, DOUBLE_BREAK_STARTING, INPUT_RIGHT, 4.2 * 0.4, 0},
    };
    for (const SpeedCase& c : cases) {
        initPlayerShip(ship1(), c.type, &inputRecords[0]);
        world.ship1.breakState = static_cast<BreakState>(c.breakState);
        runFrame(ship1(), c.buttons);
        EXPECT_DOUBLE_EQ(world.ship1.x, 360 + c.dx) << "type " << c.type << " state " << c.breakState;
        EXPECT_DOUBLE_EQ(world.ship1.y, 400 + c.dy) << "type " << c.type << " state " << c.breakState;
    }
}

// The aura is measured by the random numbers it uses and not by its pictures, because a different
// number of draws would shift every later random result. Two options in a double break give 3 + 2
// x 2 = 7. A starting double break already has the aura, a starting break does not.
TEST_F(Ship, BreakAuraDrawsThreeAndTwoPerOptionOnEvenFrames) {
    struct AuraCase {
        int breakState;
        int ageBefore;  // the frame's age is one more
        int options;
        int draws;
    };
    const AuraCase cases[] = {
        {BREAK_ON, 1, 0, 3},           {BREAK_ON, 2, 0, 0},  {DOUBLE_BREAK_STARTING, 1, 0, 3},
        {DOUBLE_BREAK_ON, 1, 2, 3 + 4}, {BREAK_STARTING, 1, 2, 0}, {BREAK_OFF, 1, 0, 0},
    };
    for (const AuraCase& c : cases) {
        initPlayerShip(ship1(), SHIP_TYPE_II, &inputRecords[0]);
        world.ship1.breakState = static_cast<BreakState>(c.breakState);
        // The age is set after the ship has been initialised so that the row's own value decides
        // whether the frame is even.
        world.ship1.age = c.ageBefore;
        world.ship1.deployedOptions = c.options;
        const int before = randomGenerator.index;
        runFrame(ship1(), 0);
        EXPECT_EQ(randomGenerator.index - before, c.draws) << "state " << c.breakState << " age " << c.ageBefore;
    }
}

// The open table is a passage in both directions. Ten frames into the break the ship shows its
// break sprite with 7 frames. When the break ends, the open table returns at frame 9, and ten
// frames later the closed sprite is back.
TEST_F(Ship, DefaultTypeZOpensInBreakAndClosesAfter) {
    initPlayerShip(ship1(), SHIP_TYPE_Z, &inputRecords[0]);
    world.ship1.breakState = BREAK_ON;
    runFrame(ship1(), 0);
    EXPECT_EQ(world.ship1.images, myshipZOpenSlots);
    for (int i = 0; i < 9; ++i) runFrame(ship1(), 0);
    EXPECT_EQ(world.ship1.images, myshipZSlots);
    EXPECT_EQ(world.ship1.frameCount, 7);
    world.ship1.breakState = BREAK_OFF;
    runFrame(ship1(), 0);
    EXPECT_EQ(world.ship1.images, myshipZOpenSlots);
    EXPECT_EQ(world.ship1.frame, 9);
    for (int i = 0; i < 9; ++i) runFrame(ship1(), 0);
    EXPECT_EQ(world.ship1.images, myshipZCloseSlots);
    EXPECT_EQ(world.ship1.bankH, 0);  // no banking on its own sprite
}

// A restart or continue sets the ship up and draws it before its first
// update: TYPE-Z's first picture is a cell of its own 8-cell sprite, and its
// cycle goes on from level flight's frame 27 as ever ((27 + 1) mod 8 = 4).
TEST_F(Ship, ASetUpTypeZIsDrawnFromItsOwnSpriteBeforeItsFirstUpdate) {
    // The layout is fixed for the test because the setting may be different on entry, and it is
    // put back at the end.
    const int savedLayout = settings.screenLayout;
    settings.screenLayout = 0;
    const std::vector<int> kept(std::begin(myshipZCloseSlots), std::end(myshipZCloseSlots));
    // Each cell gets a number of its own, so the recorded image tells which cell was drawn: 7003
    // can only be cell 3.
    for (int i = 0; i < 8; ++i) myshipZCloseSlots[i] = 7000 + i;
    initPlayerShip(ship1(), SHIP_TYPE_Z, &inputRecords[0]);
    startShipInvulnerability(ship1(), 120);
    // A ship that has just been set up may be drawn by either routine, depending on whether it is
    // blinking, so both must pick the right cell.
    for (ShipCallback draw : {drawTypeZShip, drawBlinkingShip}) {
        KitRecorder recorder;
        draw(ship1());
        std::vector<int> sprites;
        for (const KitCall& call : KitRecorder::calls())
            if (call.op == "drawImageScaledRotatedF" && call.args[4] >= 7000 && call.args[4] < 7008)
                sprites.push_back(static_cast<int>(call.args[4]));
        // 27 mod 8 = 3, and the ship's cell is drawn exactly once. The other pictures were left
        // out by the number range above.
        EXPECT_EQ(sprites, std::vector<int>{7003});
    }
    runFrame(ship1(), 0);
    EXPECT_EQ(world.ship1.frame, 4);
    EXPECT_EQ(world.ship1.shadowFrame, 4);
    std::copy(kept.begin(), kept.end(), myshipZCloseSlots);
    settings.screenLayout = savedLayout;
}

// The opening wings pass frame 8 while the aura and the shadow the ship
// keeps have 8 cells: that frame draws neither, and no other table's cell.
TEST_F(Ship, TypeZsOpeningWingsDrawNoAuraOrShadowPastTheirCells) {
    std::vector<std::vector<int>> kept;
    // Each table gets its own hundred: 8000 for the aura, 8100 and 8200 for the shadows, 8300 for
    // the closed ship. A read past the end of a table then shows up as a number that is not
    // expected.
    int* tables[] = {myshipZAuraSlots, myshipZCloseShadowSlots, myshipZShadowSlots, myshipZCloseSlots};
    for (int t = 0; t < 4; ++t) {
        kept.emplace_back(tables[t], tables[t] + 8);
        for (int i = 0; i < 8; ++i) tables[t][i] = 8000 + 100 * t + i;
    }
    initPlayerShip(ship1(), SHIP_TYPE_Z, &inputRecords[0]);
    spawnShadow(ship1(), 0, 0, 0.4);
    CMover* shadow = world.ship1.shadow;
    world.ship1.breakState = BREAK_ON;
    std::vector<int> openFrames;
    // Twelve frames are more than the opening takes, so the frames with other tables are skipped.
    for (int i = 0; i < 12; ++i) {
        runFrame(ship1(), 0);
        if (world.ship1.images != myshipZOpenSlots) continue;
        const int frame = world.ship1.frame;
        openFrames.push_back(frame);
        // The shadow is updated after the ship, in the order its own frame number depends on.
        shadow->onUpdate(shadow);
        KitRecorder recorder;
        drawShipAfterimage();
        shadow->onDraw(shadow);
        std::vector<int> drawn;  // the images drawn; -1 draws nothing
        for (const KitCall& call : KitRecorder::calls())
            if ((call.op == "drawImageScaledRotatedF" || call.op == "drawImageScaledRotated") && call.args[4] >= 0)
                drawn.push_back(static_cast<int>(call.args[4]));
        std::vector<int> expected;
        // From frame 8 on the expected list stays empty, so a single picture from the aura or the
        // shadow makes the comparison fail.
        if (frame < 8) {
            expected.assign(8, 8000 + frame);  // the aura at every history entry
            EXPECT_LT(shadow->frame, 8);
            expected.push_back(8100 + shadow->frame);  // the shadow, a frame behind
        }
        EXPECT_EQ(drawn, expected) << "frame " << frame;
    }
    // If the opening never reached frame 8, the loop would pass without testing the case it is
    // for.
    EXPECT_NE(std::find(openFrames.begin(), openFrames.end(), 8), openFrames.end());
    for (int t = 0; t < 4; ++t) std::copy(kept[t].begin(), kept[t].end(), tables[t]);
}

TEST_F(Ship, DrawShowsTheFrameTheFlamesAndTheMarkerAndRestoresTheBlend) {
    const int savedLayout = settings.screenLayout;
    settings.screenLayout = 0;
    // The image tables get recognisable numbers, so each recorded draw can be matched to its table
    // and cell. They are set back to 0 at the end because other tests use the same tables.
    myshipTopSlots[27] = 1027;
    for (int i = 0; i < 5; ++i) engineFlushSlots[i] = 500 + i;
    player1P2PSlots[0] = 900;
    itemLightSlots[4] = 444;
    {
        KitRecorder recorder;
        drawPlayerShip(ship1());
        std::vector<KitCall> draws;
        for (const KitCall& call : KitRecorder::calls())
            if (call.op == "drawImageScaledRotatedF") draws.push_back(call);
        // The order of the six draws is part of the check, and the indexing below needs them all
        // to exist.
        ASSERT_EQ(draws.size(), 6u);
        EXPECT_EQ(draws[0].args[4], 1027);  // level flight
        EXPECT_EQ(draws[0].blendMode, BLEND_NORMAL);
        EXPECT_EQ(draws[1].args[4], 501);   // age 0: flame frame 1
        // The flames sit 8 to each side of the ship and 32 below its centre: 360 - 8 = 352 and 400
        // + 32 = 432.
        EXPECT_NEAR(draws[1].args[0], 352, 0.01);
        EXPECT_NEAR(draws[1].args[1], 432, 0.01);
        EXPECT_EQ(draws[1].args[6], 0);
        EXPECT_NEAR(draws[2].args[0], 368, 0.01);
        EXPECT_EQ(draws[2].args[6], 1);     // the second flame mirrored
        EXPECT_EQ(draws[2].blendMode, BLEND_ADD);
        EXPECT_EQ(draws[2].blendParam, 200);
        EXPECT_EQ(draws[3].args[4], 444);   // the pulsing glow under the ship
        EXPECT_EQ(draws[3].blendMode, BLEND_ADD);
        EXPECT_EQ(draws[4].args[4], 900);   // "1P" beside the new ship
        EXPECT_NEAR(draws[4].args[0], 386, 0.01);  // the pixel snap nudges whole numbers
        EXPECT_EQ(draws[5].blendMode, BLEND_ADD);
    }
    int mode = 0;
    int param = 0;
    // The blend and the filter are global drawing state. Whatever is drawn after the ship would
    // inherit its additive blend if they were not put back.
    getBlendMode(&mode, &param);
    EXPECT_EQ(mode, BLEND_NORMAL);
    EXPECT_EQ(param, 255);
    EXPECT_EQ(getTextureFilter(), 0);
    myshipTopSlots[27] = 0;
    for (int& slot : engineFlushSlots) slot = 0;
    player1P2PSlots[0] = 0;
    itemLightSlots[4] = 0;
    settings.screenLayout = savedLayout;
}

// The gauge decides which marker is drawn. A full gauge outside BOOST shows the scrolling one, a
// gauge from 921 up shows the blinking one, and 900 shows neither.
TEST_F(Ship, GaugeMarkersScrollInsideTheirClipOrBlinkAtTheLine) {
    const int savedLayout = settings.screenLayout;
    settings.screenLayout = 0;
    playerStatusSlots[0] = 800;
    playerStatus2Slots[0] = 810;
    // One age serves both markers: it moves the scrolling text 11 to the left, and being odd it is
    // a lit frame for the blinking one.
    world.ship1.age = 11;
    struct MarkerCase {
        int mode;
        double gauge;
        int clips;        // the marker clip and the play-field clip restored
        int statusDraws;  // "player/status" scrolling twice
        int lineDraws;    // "consumer/playerStatus2", additive, blinking
    };
    const MarkerCase cases[] = {
        {1, BREAK_GAUGE_FULL, 2, 2, 0},
        {0, BREAK_GAUGE_FULL, 0, 0, 1},  // BOOST has no full-gauge marker
        {1, 1000, 0, 0, 1},
        {1, 900, 0, 0, 0},
    };
    for (const MarkerCase& c : cases) {
        playSession.gameMode = static_cast<GameMode>(c.mode);
        breakMeter.breakGauge = c.gauge;
        KitRecorder recorder;
        drawPlayerShip(ship1());
        const std::vector<KitCall> clips = KitRecorder::callsOf("setDrawRegion");
        // The clip calls are read by index below, so their number is settled first.
        ASSERT_EQ(clips.size(), static_cast<std::size_t>(c.clips)) << c.mode << " " << c.gauge;
        std::vector<KitCall> status, line;
        for (const KitCall& call : KitRecorder::callsOf("drawImageScaledRotatedF")) {
            if (call.args[4] == 800) status.push_back(call);
            if (call.args[4] == 810) line.push_back(call);
        }
        EXPECT_EQ(status.size(), static_cast<std::size_t>(c.statusDraws)) << c.mode << " " << c.gauge;
        EXPECT_EQ(line.size(), static_cast<std::size_t>(c.lineDraws)) << c.mode << " " << c.gauge;
        if (c.clips == 2) {
            // The marker clip reaches 40 to each side of the ship at x 360. The second clip is the
            // play field, set again so that later drawing is not cut to the small window.
            EXPECT_EQ(clips[0].args, (std::vector<double>{320, 430, 400, 462}));
            EXPECT_EQ(clips[1].args, (std::vector<double>{169, 5, 552, 477}));
            // The two copies of the text stand 136 apart, at 485 and 349, so one follows the other
            // through the window.
            EXPECT_NEAR(status[0].args[0], 360 + 136 - 11, 0.01);
            EXPECT_NEAR(status[1].args[0], 360 - 11, 0.01);
            EXPECT_NEAR(status[0].args[1], 445, 0.01);
        }
        if (c.lineDraws == 1) {
            EXPECT_EQ(line[0].blendMode, BLEND_ADD);
            EXPECT_EQ(line[0].blendParam, 255);  // odd age: lit
        }
    }
    playerStatusSlots[0] = 0;
    playerStatus2Slots[0] = 0;
    settings.screenLayout = savedLayout;
}

// The speed grows by the same small step each frame: 0.051 upward for the fly-out, 0.01 in stage
// 5, and 0.041 downward for the sinking. The history advances on each of these frames although no
// direction is pressed.
TEST_F(Ship, FlyOutAndSinkAccelerateAndKeepTheHistory) {
    struct ExitCase {
        ShipCallback update;
        int stage;
        double vyAfterTwo;
    };
    const ExitCase cases[] = {{runShipFlyOut, 1, -0.102}, {runShipFlyOut, 5, -0.02}, {runShipSink, 1, 0.082}};
    for (const ExitCase& c : cases) {
        initPlayerShip(ship1(), SHIP_TYPE_I, &inputRecords[0]);
        stageProgress.stageNumber = c.stage;
        // The routine is installed after the ship has been set up, because the setup puts in the
        // normal one.
        world.ship1.shipUpdate = c.update;
        runFrame(ship1(), LOCK_BUTTON);
        runFrame(ship1(), LOCK_BUTTON);
        EXPECT_DOUBLE_EQ(world.ship1.vy, c.vyAfterTwo) << c.stage;
        EXPECT_EQ(world.ship1.pathIndex, 2);  // the button is not read: lockHeld stays 0
        EXPECT_EQ(world.ship1.historyY[0], world.ship1.y);
        EXPECT_EQ(world.ship1.age, 2);
    }
}

// The ships start 70 to each side of x 360. Outside training the reset ends the break and returns
// the level to 1. In training the level survives, and the gauge sets the lock limit: 32 at or
// above 921, otherwise 28.
TEST_F(Ship, StageStartResetPlacesBothShipsAndKeepsTrainingBreaks) {
    scoreCounters.levelCounter = 50;
    world.ship1.breakState = BREAK_ON;
    resetShipOptions(ship1());
    resetShipOptions(&world.ship2);
    EXPECT_EQ(world.ship1.x, 290);
    EXPECT_EQ(world.ship2.x, 430);
    EXPECT_EQ(world.ship1.y, 400);
    EXPECT_EQ(world.ship1.breakState, BREAK_OFF);
    EXPECT_EQ(scoreCounters.levelCounter, 1);
    playSession.trainingFlag = 1;
    scoreCounters.levelCounter = 50;
    world.ship1.breakState = BREAK_ON;
    breakMeter.breakGauge = 2000;
    resetShipOptions(ship1());
    EXPECT_EQ(scoreCounters.levelCounter, 50);
    EXPECT_EQ(world.ship1.maxLocks, 32);  // the gauge has reached the line
    breakMeter.breakGauge = 500;
    resetShipOptions(ship1());
    EXPECT_EQ(world.ship1.maxLocks, 28);
}

// The age of 3 shows that the three frames ran to their end with a stage number of 0.
TEST_F(Ship, TheFightDrainOutsideAStageDoesNotDivideByZero) {
    world.stage.phase = PHASE_BOSS;
    stageProgress.stageNumber = 0;  // the mode demonstration runs as stage 0
    for (int i = 0; i < 3; ++i) runFrame(ship1(), 0);
    EXPECT_EQ(world.ship1.age, 3);
}

TEST_F(Ship, BreakShotDrawsPickTheirFormByPlayerCount) {
    const int savedLayout = settings.screenLayout;
    settings.screenLayout = 0;
    breakShotShip01Slots[1] = 700;
    breakShotDoubleSlots[1] = 710;
    world.ship1.breakState = BREAK_ON;
    world.ship1.age = 1;
    runFrame(ship1(), SHOT_BUTTON);
    CMyShot& breakShot = world.mainShotPool.records[2];
    ASSERT_EQ(breakShot.frame, 1);
    {
        KitRecorder recorder;
        // The second player is set to playing only after the shot was fired, so the form must be
        // chosen when the shot is drawn.
        playSession.joinStates[1] = JOIN_PLAYING;
        breakShot.shotDraw(&breakShot);
        const std::vector<KitCall> pivot = KitRecorder::callsOf("drawImageAboutPivotXYF");
        ASSERT_EQ(pivot.size(), 1u);
        EXPECT_EQ(pivot[0].args[2], 22);
        EXPECT_EQ(pivot[0].args[3], 52);
        EXPECT_DOUBLE_EQ(pivot[0].args[4], 0.85);
        EXPECT_DOUBLE_EQ(pivot[0].args[5], 0.9);
        EXPECT_EQ(pivot[0].args[7], 700);
        EXPECT_EQ(pivot[0].blendParam, 255);
    }
    clearPool(world.mainShotPool);
    playSession.joinStates[1] = JOIN_OUT;
    world.ship1.breakState = DOUBLE_BREAK_ON;
    // The pool and the cooldown are cleared so that the next frame fires again and its centre shot
    // lands in record 2 once more.
    world.ship1.fireCooldown = 0;
    runFrame(ship1(), SHOT_BUTTON);
    CMyShot& doubleShot = world.mainShotPool.records[2];
    {
        KitRecorder recorder;
        doubleShot.shotDraw(&doubleShot);
        const std::vector<KitCall> plain = KitRecorder::callsOf("drawImageScaledRotatedF");
        ASSERT_EQ(plain.size(), 1u);
        EXPECT_DOUBLE_EQ(plain[0].args[2], 1.6);
        EXPECT_EQ(plain[0].args[4], 710);
        EXPECT_EQ(plain[0].blendMode, BLEND_NORMAL);
        EXPECT_EQ(plain[0].blendParam, 220);
    }
    int mode = 0;
    int param = 0;
    getBlendMode(&mode, &param);
    EXPECT_EQ(param, 255);
    EXPECT_EQ(getTextureFilter(), 0);
    breakShotShip01Slots[1] = 0;
    breakShotDoubleSlots[1] = 0;
    settings.screenLayout = savedLayout;
}

// One ship alone on a fixed path, firing all the way: 40 frames right into
// the edge, 70 frames up-left into the corner, 20 frames down with the lock
// held. Positions, clamps, the history and the volley of frame 61 are checked
// against values worked out from the speed and shot tables.
struct PathCase {
    int type;
    double speed, heldSpeed;
    double xAfter40;           // right: into the edge at 546 or short of it
    double xAfter110, yAfter110;  // diagonal: speed / 1.3 a frame, clamped at 174 and 54
    double sideDx, sideDy, sideSpeed, centreDy, centreSpeed;  // side dx with the even-frame wobble
    int sideDamage, centreDamage;
    bool shotsFollowShip;  // TYPE-III shots move sideways with the ship
    int lockRadiusAfter20;  // from 40: +16 while at most the base, then +2
};

// A released shot is freed one pass later than it was released, so its record is not used again in
// the frame in which it ended. A live shot that ends in this pass therefore stays released until
// the next call.
void updateShots() {
    for (CMyShot& shot : world.mainShotPool) {
        if (shot.state == MOVER_RELEASED) shot.state = MOVER_FREE;
        else if (shot.state == MOVER_LIVE) shot.shotUpdate(&shot);
    }
}

// Age 0 picks the shots fired since the last updateShots, so it must be called after the frame and
// before the next update. The pointers lead into the pool, and their order is the pool's: right,
// left, centre.
std::vector<CMyShot*> newShots() {
    std::vector<CMyShot*> shots;
    for (CMyShot& shot : world.mainShotPool)
        if (shot.state == MOVER_LIVE && shot.age == 0) shots.push_back(&shot);
    return shots;
}

// TYPE-I covers 40 x 4.2 = 168 and stops at 528, short of the edge, while the faster types are
// held at 546. The 70 diagonal frames then take TYPE-I by about 226 to (301.8, 173.8), and only
// TYPE-III, with about 377, is stopped in the corner at (174, 54).
TEST_F(Ship, ScriptedPathPerTypeMatchesTheTables) {
    const double d = 1.3;
    const PathCase cases[] = {
        {SHIP_TYPE_I, 4.2, 3.0, 360 + 40 * 4.2, 360 + 40 * 4.2 - 70 * 4.2 / d, 400 - 70 * 4.2 / d, 14 - 2.8, -5, 24,
         -15, 22, 28, 30, false, 40 + 19 * 16 + 2},
        {SHIP_TYPE_II, 5.4, 3.3, 546, 546 - 70 * 5.4 / d, 400 - 70 * 5.4 / d, 28 - 2.8, -8, 24, -15, 22, 31, 34, false, 40 + 17 * 16 + 3 * 2},
        {SHIP_TYPE_III, 7.0, 3.6, 546, 174, 54, 21, -13, 28, -9, 18, 31, 31, true, 40 + 17 * 16 + 3 * 2},
        {SHIP_TYPE_Z, 5.8, 3.3, 546, 546 - 70 * 5.8 / d, 400 - 70 * 5.8 / d, 21, -13, 28, -9, 18, 30, 30, false, 40 + 20 * 16},
    };
    for (const PathCase& c : cases) {
        // A full reset for each type also empties the shot pool and the input that the last run
        // left.
        resetPlayerTestState();
        initPlayerShip(ship1(), c.type, &inputRecords[0]);
        CMyShip& s = world.ship1;
        double xBefore61 = 0;
        double yBefore61 = 0;
        double yBefore110 = 0;
        double gapAt110 = 0;
        for (int f = 1; f <= 130; ++f) {
            const std::uint32_t path = f <= 40    ? INPUT_RIGHT
                                       : f <= 110 ? INPUT_UP | INPUT_LEFT
                                                  : INPUT_DOWN | LOCK_BUTTON;
            // Shots leave from where the ship stood before the frame's move, so that place is
            // noted before the frame runs.
            if (f == 61) {
                xBefore61 = s.x;
                yBefore61 = s.y;
            }
            // The history also stores the place before the move. This is the value that the newest
            // entry must hold after frame 110.
            if (f == 110) yBefore110 = s.y;
            runFrame(ship1(), path | SHOT_BUTTON);
            if (f == 40) {
                EXPECT_NEAR(s.x, c.xAfter40, 1e-9) << "type " << c.type;
                EXPECT_EQ(s.y, 400) << "type " << c.type;
                // TYPE-Z is left out because its own sprite does not bank.
                if (c.type != SHIP_TYPE_Z) {
                    EXPECT_EQ(s.bankH, 5) << "type " << c.type;  // fully banked, also against the edge
                    EXPECT_EQ(s.frame, 32) << "type " << c.type;
                }
            }
            if (f == 61) {
                // Frame 61 fires for every type (every 3 or every 2 frames from
                // frame 1); the ship's age was 60, an even frame.
                const std::vector<CMyShot*> shots = newShots();
                ASSERT_EQ(shots.size(), 3u) << "type " << c.type;
                EXPECT_DOUBLE_EQ(shots[0]->x, xBefore61 + c.sideDx) << "type " << c.type;
                EXPECT_DOUBLE_EQ(shots[1]->x, xBefore61 - c.sideDx) << "type " << c.type;
                EXPECT_DOUBLE_EQ(shots[2]->x, xBefore61) << "type " << c.type;
                EXPECT_DOUBLE_EQ(shots[0]->y, yBefore61 + c.sideDy) << "type " << c.type;
                EXPECT_DOUBLE_EQ(shots[2]->y, yBefore61 + c.centreDy) << "type " << c.type;
                EXPECT_DOUBLE_EQ(shots[0]->vy, -c.sideSpeed) << "type " << c.type;
                EXPECT_DOUBLE_EQ(shots[2]->vy, -c.centreSpeed) << "type " << c.type;
                EXPECT_EQ(shots[0]->damage, c.sideDamage) << "type " << c.type;
                EXPECT_EQ(shots[2]->damage, c.centreDamage) << "type " << c.type;
                const double x0 = shots[0]->x;
                // The shots are updated here so that their sideways drift can be seen, and the
                // continue skips the update at the loop's end. Otherwise they would move twice in
                // this frame. TYPE-III shots drift left by 7.0 / 1.3, about 5.38, as the ship
                // does.
                updateShots();
                EXPECT_DOUBLE_EQ(shots[0]->x, c.shotsFollowShip ? x0 - c.speed / d : x0) << "type " << c.type;
                continue;
            }
            if (f == 110) {
                EXPECT_NEAR(s.x, c.xAfter110, 1e-9) << "type " << c.type;
                EXPECT_NEAR(s.y, c.yAfter110, 1e-9) << "type " << c.type;
                // Every frame held a direction with the lock up.
                EXPECT_EQ(s.pathIndex, 110 % SHIP_PATH_LENGTH) << "type " << c.type;
                EXPECT_EQ(s.pathY[49], yBefore110) << "type " << c.type;
                // The distance between the ship and its newest entry is kept. It must be the same
                // after 20 frames with the lock held, which shows that the trail was shifted by
                // exactly the ship's own movement.
                gapAt110 = s.y - s.pathY[49];
            }
            updateShots();
        }
        // Lock held: held speed, the history stands still and moves with the ship.
        EXPECT_NEAR(s.y, c.yAfter110 + 20 * c.heldSpeed, 1e-9) << "type " << c.type;
        EXPECT_EQ(s.pathIndex, 110 % SHIP_PATH_LENGTH) << "type " << c.type;
        EXPECT_NEAR(s.y - s.pathY[49], gapAt110, 1e-9) << "type " << c.type;
        // TYPE-III has a base of 310: 40 + 17 x 16 = 312 passes it, and the three frames left add
        // 2 each, which gives 318.
        EXPECT_EQ(s.lockRadius, c.lockRadiusAfter20) << "type " << c.type;
    }
}

// Everything a run leaves behind that replays would see.
std::vector<double> shipDigest() {
    std::vector<double> d;
    for (const CMyShip* s : {&world.ship1, &world.ship2}) {
        for (double v : {s->x, s->y, s->vx, s->vy}) d.push_back(v);
        for (int v : {s->frame, s->bankH, s->bankV, s->pathIndex, s->fireCooldown, s->lockRadius, s->age})
            d.push_back(v);
        // Each history position is folded into one number, which is enough to notice a difference
        // between two runs.
        for (int i = 0; i < SHIP_PATH_LENGTH; ++i) d.push_back(s->pathX[i] + 1000 * s->pathY[i]);
    }
    for (const CMyShot& shot : world.mainShotPool) {
        d.push_back(shot.state);
        d.push_back(shot.x);
        d.push_back(shot.y);
        d.push_back(shot.damage);
    }
    d.push_back(serialCounter);
    // Drawing one more number brings the generator into the digest, because two runs that used it
    // a different number of times would differ here too. It also moves the generator on, so the
    // digest belongs at the end of a run.
    d.push_back(randomUpTo(1000000));
    return d;
}

std::vector<double> scriptedTwoShipRun(int type1, int type2) {
    // Both runs must start from the same state, random generator included, or their digests could
    // not be compared.
    resetPlayerTestState();
    playSession.joinStates[1] = JOIN_PLAYING;
    initPlayerShip(&world.ship1, type1, &inputRecords[0]);
    initPlayerShip(&world.ship2, type2, &inputRecords[1]);
    for (int f = 0; f < 400; ++f) {
        // The breaks are switched on by hand, so the run passes through the normal, break and
        // double-break fire tables.
        if (f == 150) world.ship1.breakState = world.ship2.breakState = BREAK_ON;
        if (f == 300) world.ship1.breakState = world.ship2.breakState = DOUBLE_BREAK_ON;
        // The conditional binds more loosely than the or, so up is added to right only: frame 40
        // gives left alone, frame 50 right and up.
        const std::uint32_t dir1 = (f / 23) % 2 ? INPUT_LEFT : INPUT_RIGHT | ((f / 37) % 2 ? INPUT_UP : 0);
        const std::uint32_t dir2 = (f / 31) % 3 == 0 ? INPUT_DOWN | INPUT_LEFT : INPUT_UP;
        // The first ship holds the lock in frames 50 to 99 and 250 to 299. Ship 1 goes before ship
        // 2 in each frame because both take from the same shot pool and random generator, where
        // the order changes the result.
        runFrame(&world.ship1, dir1 | SHOT_BUTTON | ((f / 50) % 4 == 1 ? LOCK_BUTTON : 0));
        runFrame(&world.ship2, dir2 | ((f % 5) ? SHOT_BUTTON : 0));
        updateShots();
    }
    return shipDigest();
}

// Each type flies with the one two places on, so both ships of a run differ and the four types
// appear in both seats. The values are compared exactly, without a tolerance, because a tiny
// difference would grow over a longer run.
TEST_F(Ship, TheSameScriptedRunTwiceGivesTheSameState) {
    for (int type = SHIP_TYPE_I; type <= SHIP_TYPE_Z; ++type) {
        const int partner = (type + 2) % 4;
        const std::vector<double> first = scriptedTwoShipRun(type, partner);
        const std::vector<double> second = scriptedTwoShipRun(type, partner);
        // The lengths must agree before the loop reads both lists with one index.
        ASSERT_EQ(first.size(), second.size());
        for (std::size_t i = 0; i < first.size(); ++i)
            ASSERT_EQ(first[i], second[i]) << "type " << type << " entry " << i;
        // The run went somewhere: both ships moved and shots flew.
        EXPECT_NE(world.ship1.x, 360);
        EXPECT_GT(liveShots(), 0);
    }
}

}  // namespace
