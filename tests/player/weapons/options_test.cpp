// Options: set-up per type, formation places and angles, the trail of
// TYPE-II, the fall-back after a loss; option shots with their numbers per
// type, break state and phase.
#include <cmath>
#include <cstdint>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/input/input.hpp"
#include "core/mover/mover.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "support/player_fixture.hpp"

namespace {

using Options = PlayerState;

CMyShip* ship1() { return &world.ship1; }

// Builds the first ship afresh and hands it options through the same spawn call the game uses. The
// slot is looked up again before every spawn, so the loop relies on spawnShipOption to raise
// deployedOptions; a count above six still leaves six deployed.
CMyShip* shipWithOptions(int type, int count) {
    initPlayerShip(ship1(), type, &inputRecords[0]);
    for (int i = 0; i < count; ++i) spawnShipOption(&ship1()->options[ship1()->deployedOptions]);
    return ship1();
}

// Runs the options alone: neither the ship's own update nor its input happens here. The callback
// is read from the option at the moment of the call, so an update that replaces itself, as the
// fall-back does at its end, takes effect from the next frame.
void runOptions(CMyShip* ship, int frames) {
    for (int f = 0; f < frames; ++f)
        for (int i = 0; i < ship->deployedOptions; ++i) ship->options[i].optionUpdate(&ship->options[i]);
}

TEST_F(Options, SetUpFollowsTheShipType) {
    struct Case {
        int type;
        int* images;
        int frameCount, framesPerCycle;
        // Animation speed expected in BREAK_OFF and in BREAK_ON; the sign is the direction in
        // which the frames run.
        double speed, breakSpeed;
        bool oddReversed;
        // Start frame of option 2, and of option 3 as well except for TYPE-II, where the frame
        // equals the option's index.
        int frame2;
        double scale;
        OptionCallback update;
    };
    const Case cases[] = {
        {SHIP_TYPE_I, option01270degSlots, 10, 10, -2, -1, true, 4, 0.55, formationUpdate},
        {SHIP_TYPE_II, option02Slots, 10, 10, 2, 1, false, 2, 0.564, trailUpdate},
        {SHIP_TYPE_III, option03Slots, 10, 10, -2, -1, true, 4, 0.564, formationUpdate},
        {SHIP_TYPE_Z, option04Slots, 128, 4, -3, -2, true, 32, 0.75, formationUpdate},
    };
    for (const Case& c : cases) {
        for (int state : {BREAK_OFF, BREAK_ON}) {
            initPlayerShip(ship1(), c.type, &inputRecords[0]);
            // State and position are set after initPlayerShip, so that nothing it writes to them
            // counts, and before setupShipOptions, which takes both into the options.
            ship1()->breakState = static_cast<BreakState>(state);
            ship1()->x = 300;
            // Set-up is called directly with an index, without spawnShipOption, so deployedOptions
            // plays no part. Four options are enough to show the odd and even directions and the
            // different start frame of the second pair.
            for (int i = 0; i < 4; ++i) setupShipOptions(&ship1()->options[i], i, ship1());
            const COption* o = ship1()->options;
            const double speed = state == BREAK_ON ? c.breakSpeed : c.speed;
            EXPECT_EQ(o[0].images, c.images) << c.type;
            EXPECT_EQ(o[0].frameCount, c.frameCount) << c.type;
            EXPECT_EQ(o[0].framesPerCycle, c.framesPerCycle) << c.type;
            EXPECT_EQ(o[0].animSpeed, speed) << c.type << state;
            // For TYPE-I out of break, option 0 turns at -2 and option 1 at +2; in break it is -1
            // and +1. TYPE-II gives both the same sign.
            EXPECT_EQ(o[1].animSpeed, c.oddReversed ? -speed : speed) << c.type << state;
            EXPECT_EQ(o[0].frame, 0) << c.type;
            EXPECT_EQ(o[2].frame, c.frame2) << c.type;
            EXPECT_EQ(o[3].frame, c.type == SHIP_TYPE_II ? 3 : c.frame2) << c.type;
            EXPECT_EQ(o[2].animCounter, c.type == SHIP_TYPE_II ? 0 : 1) << c.type;
            EXPECT_EQ(o[0].scale, c.scale) << c.type;
            EXPECT_EQ(o[0].optionUpdate, c.update) << c.type;
            // Straight up: 270 degrees in radians, with y growing downwards. The literal lies
            // about 6e-10 above 3*pi/2, so an exact comparison holds for this literal and not for
            // a computed value.
            EXPECT_EQ(o[0].angle, 4.712388981);
            EXPECT_EQ(o[0].x, 300);
            EXPECT_EQ(o[3].optionIndex, 3);
            EXPECT_EQ(o[3].aimShip, ship1());
        }
    }
}

// Asks for eight options and expects the count to stay at six, so the last one carries index 5.
// The second half checks what a single spawn takes over from the ship's state.
TEST_F(Options, DeployingStopsAtSixAndSlowsInDoubleBreak) {
    CMyShip* ship = shipWithOptions(SHIP_TYPE_I, 8);
    EXPECT_EQ(ship->deployedOptions, 6);
    EXPECT_EQ(ship->options[5].optionIndex, 5);

    // Set before the ship is initialised again: the last check needs this height to survive
    // initPlayerShip and reach the option.
    world.ship1.height = 44;
    // No options yet, because the animation speed is fixed at the spawn and the break state has to
    // be in place by then.
    ship = shipWithOptions(SHIP_TYPE_I, 0);
    ship->breakState = DOUBLE_BREAK_ON;
    spawnShipOption(&ship->options[0]);
    EXPECT_EQ(ship->options[0].animSpeed, -1.0);  // -2 halved
    EXPECT_EQ(ship->options[0].height, 44);
}

// Each case: the ship type and state, the lock-on button, the places of
// options 0 and 1 relative to the ship, and their angles in degrees.
struct FormationCase {
    int type;
    int state;
    bool held;
    double dx0, dy0, dx1, dy1;
    // Entries into degreeTable, except 270, which stands for the literal upward angle that set-up
    // gives an option.
    int angle0, angle1;
};

TEST_F(Options, FormationsTakeTheirPlacesAndAngles) {
    // Offsets are in pixels with y growing downwards, so a negative dy lies ahead of the ship.
    // Factors are left written out: TYPE-III in break stands at 38 x 1.2 = 45.6 across and 42 x
    // 1.4 = 58.8 ahead. The spread places in break are not mirrored, +56 on one side and -54 on
    // the other. With the button held, the angles lean inwards by one degree.
    const FormationCase cases[] = {
        {SHIP_TYPE_I, BREAK_OFF, false, 35, 5, -35, 5, 273, 267},
        {SHIP_TYPE_I, BREAK_OFF, true, 27, -46, -27, -46, 269, 271},
        {SHIP_TYPE_I, BREAK_ON, false, 56, 5, -54, 5, 273, 267},
        {SHIP_TYPE_I, DOUBLE_BREAK_ON, true, 27, -46, -27, -46, 269, 271},
        {SHIP_TYPE_III, BREAK_OFF, false, 38, -42, -38, -42, 270, 270},
        {SHIP_TYPE_III, BREAK_OFF, true, 13, -54, -13, -54, 269, 271},
        {SHIP_TYPE_III, BREAK_ON, false, 38 * 1.2, -42 * 1.4, -38 * 1.2, -42 * 1.4, 270, 270},
        {SHIP_TYPE_III, DOUBLE_BREAK_ON, true, 13, -54 * 1.4, -13, -54 * 1.4, 269, 271},
        {SHIP_TYPE_Z, BREAK_OFF, false, 35 * 1.5, 5, -35 * 1.5, 5, 276, 264},
        {SHIP_TYPE_Z, BREAK_OFF, true, 27 * 0.7, -46 * 1.2, -27 * 0.7, -46 * 1.2, 269, 271},
        {SHIP_TYPE_Z, BREAK_ON, false, 56 * 1.2, 5, -54 * 1.2, 5, 276, 264},
        {SHIP_TYPE_Z, DOUBLE_BREAK_ON, true, 27 * 0.75, -46 * 1.2, -27 * 0.75, -46 * 1.2, 269, 271},
        // Gathering for the break: the held places, no turning.
        {SHIP_TYPE_III, BREAK_STARTING, false, 27, -46, -27, -46, 270, 270},
        {SHIP_TYPE_Z, BREAK_STARTING, true, 27, -46, -27, -46, 270, 270},
    };
    for (const FormationCase& c : cases) {
        CMyShip* ship = shipWithOptions(c.type, 2);
        // State and button are changed after the spawn, which shows that the formation update
        // reads them from the ship while it runs and does not keep what held at set-up.
        ship->breakState = static_cast<BreakState>(c.state);
        ship->lockHeld = c.held ? 1 : 0;
        // Long enough to arrive and stop. At 5 pixels a frame, the speed the approach test shows
        // for TYPE-I, 40 frames cover 200 pixels, while the widest place in the table is 56 x 1.2
        // = 67.2 across.
        runOptions(ship, 40);
        const COption* o = ship->options;
        EXPECT_NEAR(o[0].x, ship->x + c.dx0, 1e-9) << c.type << " " << c.state << " " << c.held;
        EXPECT_NEAR(o[0].y, ship->y + c.dy0, 1e-9) << c.type << " " << c.state << " " << c.held;
        EXPECT_NEAR(o[1].x, ship->x + c.dx1, 1e-9) << c.type << " " << c.state << " " << c.held;
        EXPECT_NEAR(o[1].y, ship->y + c.dy1, 1e-9) << c.type << " " << c.state << " " << c.held;
        // The tolerance of 1e-8 below is wider than the gap between the literal and the exact 270
        // degrees.
        const double angle0 = c.angle0 == 270 ? 4.712388981 : degreeTable[c.angle0].radians;
        EXPECT_NEAR(o[0].angle, angle0, 1e-8) << c.type << " " << c.state;
        EXPECT_NEAR(o[1].angle, c.angle1 == 270 ? 4.712388981 : degreeTable[c.angle1].radians, 1e-8);
    }
}

TEST_F(Options, AnOptionApproachesAtTheTableSpeedAndStopsOnItsPlace) {
    CMyShip* ship = shipWithOptions(SHIP_TYPE_I, 1);
    world.stage.panSpeedA = 0.5;  // the pan must not carry it away
    world.stage.panSpeedB = 0.25;
    COption& o = ship->options[0];
    ship->x = 300;
    o.x = 300 - 40;  // the spread place is at +35: 75 away at speed 5
    // Already at the right height, so the way to the place is purely horizontal and x alone shows
    // the speed.
    o.y = ship->y + 5;
    // 75 pixels at 5 a frame take 15 frames: x is 265 after the first and 335 after the last, with
    // no slowing down on the way.
    for (int f = 1; f <= 15; ++f) {
        runOptions(ship, 1);
        EXPECT_NEAR(o.x, 260 + 5.0 * f, 1e-9) << f;
    }
    // One frame more on the place itself: the option must neither overshoot nor keep a velocity.
    runOptions(ship, 1);
    EXPECT_EQ(o.x, 335);
    EXPECT_EQ(o.vx, 0);
}

TEST_F(Options, TypeTwoTrailsTheShipAlongItsPath) {
    CMyShip* ship = shipWithOptions(SHIP_TYPE_II, 6);
    const double speed = ship->speeds.normalX;
    // 25 moves fill enough of the path for indices 0 and 1, which need 10 and 20. At the same
    // spacing index 5 would need 60, so it is checked against the path array and not by distance.
    for (int f = 0; f < 25; ++f) {
        runFrame(ship, INPUT_RIGHT);
        // The ship moves first, so the options follow a path that already holds this frame's move.
        runOptions(ship, 1);
    }
    // Index 0 stands where the ship was ten moves ago, index 1 twenty.
    EXPECT_NEAR(ship->options[0].x, ship->x - 10 * speed, 1e-9);
    EXPECT_NEAR(ship->options[1].x, ship->x - 20 * speed, 1e-9);
    // The sixth stands on the oldest entry.
    EXPECT_EQ(ship->options[5].x, ship->pathX[ship->pathIndex]);
    // The ship stands still: the trail does not close up.
    const double x0 = ship->options[0].x;
    // A trail counted in frames would have closed up after ten of them; this one counts moves of
    // the ship.
    for (int f = 0; f < 10; ++f) {
        runFrame(ship, 0);
        runOptions(ship, 1);
    }
    EXPECT_EQ(ship->options[0].x, x0);
    // The lock-on button held: the options move with the ship.
    for (int f = 0; f < 5; ++f) {
        // With the button held the ship flies at heldX, and option 0 must shift by the same five
        // steps, keeping its distance instead of following the path.
        runFrame(ship, LOCK_BUTTON | INPUT_RIGHT);
        runOptions(ship, 1);
    }
    EXPECT_NEAR(ship->options[0].x, x0 + 5 * ship->speeds.heldX, 1e-9);
    // Trail options keep their upward angle.
    EXPECT_EQ(ship->options[0].angle, 4.712388981);
}

TEST_F(Options, FallBackHidesTheOptionsInTurnAndBringsThemBack) {
    CMyShip* ship = shipWithOptions(SHIP_TYPE_III, 3);
    // Put in place by hand after the spawn, so frame 1 of the loop below is the first frame of the
    // fall-back.
    for (int i = 0; i < 3; ++i) ship->options[i].optionUpdate = optionFallBack;
    for (int f = 1; f <= 100; ++f) {
        runOptions(ship, 1);
        for (int i = 0; i < 3; ++i) {
            // Option i disappears at frame 5i + 15, that is at 15, 20 and 25, and the three come
            // back together at frame 100. Hidden means that its draw callback does nothing; the
            // option still gets its updates.
            const bool hidden = f >= 5 * i + 15 && f < 100;
            EXPECT_EQ(ship->options[i].onDraw == noOperationCallback, hidden) << f << " " << i;
        }
    }
    // After frame 100 the options are back on their normal update and drawing, with pattern at 0.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ship->options[i].optionUpdate, formationUpdate);
        EXPECT_EQ(ship->options[i].pattern, 0);
        EXPECT_EQ(ship->options[i].onDraw, drawMoverFramePlain);
    }
}

// ---- Option shots ----

const CMyShot* firstLiveShot() {
    // Gives the first live record in pool order, or null when there is none. It is the shot just
    // fired only if no other shot was live before.
    for (const CMyShot& shot : world.mainShotPool)
        if (shot.state == MOVER_LIVE) return &shot;
    return nullptr;
}

struct ShotCase {
    const char* name;
    int type;
    int state;
    int mode;
    int phase;
    int stage;
    int novice;
    int damage;
    // Expected speed in pixels a frame. The shot flies upwards, so the check compares vy with its
    // negative.
    double speedFactor;
    int boxUp, boxDown;
    int* images;
};

TEST_F(Options, OptionShotsTakeTheirNumbersByTypeStateAndPhase) {
    // The NOVICE rows show a factor of 1.5 on the damage in boss and mid-boss fights, 26 to 39 and
    // 30 to 45, and none in normal play. Stage 6 lowers the damage in break from 39 to 27 but
    // leaves the plain 26 alone. Break multiplies the speed by 1.8 and double break by 2.8, so 22
    // becomes 39.6 and 25 becomes 70.
    const ShotCase cases[] = {
        {"I", SHIP_TYPE_I, BREAK_OFF, 1, PHASE_PLAY, 1, 0, 26, 22, 30, 30, myship01OpSlots},
        {"II", SHIP_TYPE_II, BREAK_OFF, 1, PHASE_PLAY, 1, 0, 30, 22, 30, 30, myship02OpSlots},
        {"III", SHIP_TYPE_III, BREAK_OFF, 1, PHASE_PLAY, 1, 0, 32, 25, 10, 40, myship03OpSlots},
        {"Z one and a half", SHIP_TYPE_Z, BREAK_OFF, 1, PHASE_PLAY, 1, 0, 36, 25, 30, 30, myshipSecret01OpSlots},
        {"I break", SHIP_TYPE_I, BREAK_ON, 1, PHASE_PLAY, 1, 0, 39, 22 * 1.8, 48, 48, breakShotShip01Slots},
        {"I break boss", SHIP_TYPE_I, BREAK_ON, 1, PHASE_BOSS, 1, 0, 41, 22 * 1.8, 48, 48, breakShotShip01Slots},
        {"Z break", SHIP_TYPE_Z, BREAK_ON, 1, PHASE_PLAY, 1, 0, 58, 25 * 1.8, 48, 48, breakShotShip04Slots},
        {"III double", SHIP_TYPE_III, DOUBLE_BREAK_ON, 1, PHASE_PLAY, 1, 0, 41, 25 * 2.8, 80, 48,
         breakShotDoubleSlots},
        {"Z double boss", SHIP_TYPE_Z, DOUBLE_BREAK_ON, 1, PHASE_BOSS, 1, 0, 63, 25 * 2.8, 80, 48,
         breakShotDoubleSlots},
        {"stage 6 break", SHIP_TYPE_I, BREAK_ON, 1, PHASE_PLAY, 6, 0, 27, 22 * 1.8, 48, 48, breakShotShip01Slots},
        {"stage 6 plain", SHIP_TYPE_I, BREAK_OFF, 1, PHASE_PLAY, 6, 0, 26, 22, 30, 30, myship01OpSlots},
        {"NOVICE boss", SHIP_TYPE_I, BREAK_OFF, 1, PHASE_BOSS, 1, 1, 39, 22, 30, 30, myship01OpSlots},
        {"NOVICE mid-boss", SHIP_TYPE_II, BREAK_OFF, 1, PHASE_MIDBOSS, 1, 1, 45, 22, 30, 30, myship02OpSlots},
        {"NOVICE play", SHIP_TYPE_II, BREAK_OFF, 1, PHASE_PLAY, 1, 1, 30, 22, 30, 30, myship02OpSlots},
        {"BOOST break boss", SHIP_TYPE_I, BREAK_ON, 0, PHASE_BOSS, 1, 0, 30, 22 * 1.8, 48, 48,
         breakShotShip01Slots},
    };
    for (const ShotCase& c : cases) {
        // Clears the shot of the previous round, which firstLiveShot would otherwise find first.
        // Mode, phase and stage have to be set after it.
        resetPlayerTestState();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.noviceFlag = static_cast<unsigned char>(c.novice);
        world.stage.phase = static_cast<StagePhase>(c.phase);
        stageProgress.stageNumber = c.stage;
        CMyShip* ship = shipWithOptions(c.type, 1);
        // Changed after the option was set up: the shot takes its numbers from the state at the
        // moment of firing.
        ship->breakState = static_cast<BreakState>(c.state);
        COption& o = ship->options[0];
        o.x = 300;
        o.y = 200;
        fireOptionShot(&o);
        const CMyShot* shot = firstLiveShot();
        ASSERT_NE(shot, nullptr) << c.name;
        EXPECT_EQ(shot->damage, c.damage) << c.name;
        EXPECT_NEAR(shot->vy, -c.speedFactor, 1e-9) << c.name;
        // No option update has run, so the angle is still the upward literal. Its cosine is not
        // quite 0, which at speed 70 leaves about 4e-8.
        EXPECT_NEAR(shot->vx, 0, 1e-6) << c.name;
        EXPECT_EQ(shot->x, 300) << c.name;
        EXPECT_EQ(shot->y, 200 - 17) << c.name;
        EXPECT_EQ(shot->boxUp, c.boxUp) << c.name;
        EXPECT_EQ(shot->boxDown, c.boxDown) << c.name;
        EXPECT_EQ(shot->images, c.images) << c.name;
        EXPECT_EQ(shot->killScore, 10) << c.name;
        EXPECT_EQ(shot->aimShip, ship) << c.name;
        EXPECT_EQ(shot->shotUpdate, updatePlayerShot) << c.name;
    }
}

TEST_F(Options, FormationAnglesSteerTheShots) {
    CMyShip* ship = shipWithOptions(SHIP_TYPE_I, 2);
    runOptions(ship, 1);  // angles A0: 273 and 267 degrees
    fireOptionShot(&ship->options[0]);
    const CMyShot* shot = firstLiveShot();
    ASSERT_NE(shot, nullptr);
    // Compared exactly, since the expected value is formed by the same product as the shot's. 273
    // degrees leans to the right, so vx is about 1.15.
    EXPECT_EQ(shot->vx, std::cos(degreeTable[273].radians) * 22);
    EXPECT_EQ(shot->vy, std::sin(degreeTable[273].radians) * 22);
    EXPECT_GT(shot->vx, 0);
}

TEST_F(Options, SixOptionsAddSixShotsUntilThePoolIsFull) {
    CMyShip* ship = shipWithOptions(SHIP_TYPE_I, 6);
    fireMainShots(ship);
    // Three shots from the ship itself and one from every option.
    EXPECT_EQ(liveShots(), 9);
    // Occupies the remaining free records, then frees the last one, so that a single place is left
    // for six option shots. The first takes it; the other five must give up without overwriting a
    // live shot.
    for (CMyShot& shot : world.mainShotPool)
        if (shot.state == MOVER_FREE) initMover(&shot, nullptr, 0, 0, 0, 0, 0, 0, 1);
    world.mainShotPool.records[95].state = MOVER_FREE;
    for (int i = 0; i < 6; ++i) fireOptionShot(&ship->options[i]);
    EXPECT_EQ(liveShots(), 96);
}

}  // namespace
