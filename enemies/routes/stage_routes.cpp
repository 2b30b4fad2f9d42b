// The routines the scripts of stages 1 to 3 attach to their tanks, walkers,
// ships and big tanks. Turn rates are the decimal constants the paths were made
// with (0.017453293 is one degree); they must not be recomputed from pi.
#include <iterator>

#include "core/sim/sim.hpp"
#include "enemies/routes/route_kit.hpp"

namespace {

using namespace routekit;

// The armoured ship's box, set every frame.
void armouredShipBox(CMover* m) {
    // The sides are unequal, 48 against 64 and 24 against 40, so the box sits off centre; swapping
    // left with right or up with down moves it.
    m->boxLeft = 48;
    m->boxRight = 64;
    m->boxUp = 24;
    m->boxDown = 40;
}

// It slows until it drifts, then sways alone from the next frame on.
void armouredShipSettle(CMover* m) {
    // Only vx is damped; vy is left as it is. The test below suits a ship moving with negative vx:
    // from -1.0 it takes 459 calls at 0.99 to pass -0.01. A zero or positive vx passes on the
    // first call.
    m->vx = m->vx * 0.99;
    // Replacing onEvent ends the route for this ship, so armouredShipBox stops running too and the
    // box keeps its last values. The small remaining vx is not cleared.
    if (m->vx > -0.01) m->onEvent = bobWithAge;
}

// One facing for the whole life and no turn, so the path is the straight line the tank was started
// on.
constexpr RouteStep S1M1[] = {face(20, FROM_START, FOREVER), releaseAfter(620)};
// Short windows are sharp corners, long ones are arcs: 0.06981317 is 4 degrees applied at 10 to
// 11, while -DEG over 580 to 674 bends the path by about 94 degrees. The bounds interlock: face 29
// ends at 580 where the arc begins, and face 4 starts at 674 where it ends, so retiming a turn
// means retiming its neighbours.
constexpr RouteStep S1M2[] = {turn(0.06981317, 10, 11),
                              rumble(11, 100),
                              turn(-0.052359878, 100, 101),
                              face(28, 104, 480),
                              turn(-0.087266463, 480, 481),
                              rumble(481, 580),
                              face(29, 481, 580),
                              turn(-DEG, 580, 674),
                              face(4, 674, 1070),
                              turn(-DEG, 1070, 1164),
                              rumble(1165, 1275),
                              turn(0.087266463, 1275, 1276),
                              releaseAfter(1300)};
// The corners are 6 degrees each (0.104719755). At 541 the last corner hands over to an arc of 2
// degrees a frame, about 102 degrees by 592, and face 20 takes over at that same bound.
constexpr RouteStep S1M3[] = {rumble(1, 70),
                              face(13, FROM_START, 84),
                              turn(0.104719755, 85, 86),
                              face(12, 86, 465),
                              turn(0.104719755, 470, 471),
                              rumble(471, 540),
                              turn(-0.104719755, 540, 541),
                              turn(-0.034906585, 541, 592),
                              face(20, 592, FOREVER),
                              releaseAfter(1200)};
// The 6 degree corners at 70, 195 and 290 go minus, plus, minus, so the second undoes the first.
// The facing alternates 13, 12, 13 along with them, and a changed sign would leave the tank posed
// for the wrong leg.
constexpr RouteStep S1M4[] = {turn(-0.034906585, 21, 60),
                              turn(-0.104719755, 70, 71),
                              rumble(70, 195),
                              face(13, 70, 194),
                              turn(0.104719755, 195, 196),
                              face(12, 196, 289),
                              turn(-0.104719755, 290, 291),
                              face(13, 290, 404),
                              rumble(291, 405),
                              turn(-0.034906585, 405, 450),
                              face(20, 450, FOREVER),
                              releaseAfter(820)};
// The opening arc of -2 degrees over 1 to 42 is nearly undone by the +2 degrees over 475 to 517.
// Face 4 waits until 522, a few frames after that second arc ends.
constexpr RouteStep S1M5[] = {turn(-0.034906585, 1, 42),
                              turn(-DEG, 42, 43),
                              turn(-0.06981317, 155, 156),
                              rumble(156, 270),
                              turn(0.104719755, 270, 271),
                              face(12, 271, 355),
                              turn(-0.104719755, 355, 356),
                              rumble(356, 475),
                              turn(0.034906585, 475, 517),
                              face(4, 522, FOREVER),
                              releaseAfter(660)};
// Facing and rumble share the window 0 to 110. The arc of about 90 degrees (2 over 135 to 180)
// runs with no facing step, and face 4 starts at its end bound.
constexpr RouteStep S1M6[] = {face(29, 0, 110), rumble(0, 110), turn(-0.034906585, 135, 180), face(4, 180, FOREVER),
                              releaseAfter(300)};
// No step steers or poses this mover; the route only limits its life.
constexpr RouteStep S1M7[] = {releaseAfter(1000)};

// Written as raw steps: kind, window, amount, a second pair of bounds, callback. Counting both
// bounds, 170 to 389 is 220 frames, so vy loses about 2.2 before the damping starts at 390. The
// windows must not overlap, or the push and the damping would act together.
constexpr RouteStep S2M1[] = {{ROUTE_ADD_VY, 170, 389, -0.01, 0, 0, nullptr},
                              {ROUTE_SCALE_VY, 390, FOREVER, 0.99, 0, 0, nullptr}};
// The turns balance by width: +40 degrees over 200 to 240 against 10, 10 and 20 the other way, so
// the heading ends close to where it began. Lengthening one turn tilts the whole exit leg.
constexpr RouteStep S2M2[] = {untouchableBelow(70), rumble(0, 1000),      turn(DEG, 200, 240),
                              turn(-DEG, 270, 280), turn(-DEG, 400, 410), turn(-DEG, 420, 440)};
// Two turns of about -20 degrees, then about +20 and +21, which bring the heading back almost to
// its start.
constexpr RouteStep S2M3[] = {rumble(0, 1000), turn(-DEG, 100, 120), turn(-DEG, 300, 320), turn(DEG, 350, 370),
                              turn(DEG, 420, 441)};
// The rumble and all four turns match S2M3 exactly; the last step is the one difference.
constexpr RouteStep S2M4[] = {rumble(0, 1000),      turn(-DEG, 100, 120),
                              turn(-DEG, 300, 320), turn(DEG, 350, 370),
                              turn(DEG, 420, 441),  {ROUTE_COLLISION_ON, FROM_START, FOREVER, 0, 0, 0, nullptr}};
constexpr RouteStep S2M5[] = {untouchableBelow(200), rumble(0, 1000), turn(-DEG, 300, 320), turn(-DEG, 405, 415)};
constexpr RouteStep S2M6[] = {rumble(0, 1000), turn(-DEG, 250, 260), turn(-DEG, 300, 310), turn(DEG, 380, 390)};
// A slow bend: 0.2 degrees a frame over 130 frames is about 26 degrees.
constexpr RouteStep S2M7[] = {rumble(0, 1000), turn(0.0034906586011250814, 350, 480)};
// The +4 degree corner at 93 is undone by the -4 at 159, which shifts the path sideways before the
// quarter turn of about 90 degrees from 160 to 250.
constexpr RouteStep S2M8[] = {untouchableBelow(40), rumble(0, 1000), turn(0.06981317, 93, 94),
                              turn(-0.06981317, 159, 160), turn(-DEG, 160, 250)};
constexpr RouteStep S2M9[] = {untouchableBelow(30), rumble(0, 1000), turn(-0.06981317, 90, 91)};
constexpr RouteStep S2M10[] = {untouchableBelow(20), rumble(0, 1000), turn(0.06981317, 43, 45)};
// From 101 on the velocity shrinks by 2 percent a frame, which halves it about every 34 frames.
// Multiplying does not reach an exact stop, and this route has no release step.
constexpr RouteStep S2M11[] = {rumble(0, 100), {ROUTE_SCALE_VELOCITY, 101, FOREVER, 0.98, 0, 0, nullptr}};
// The rate is 0.1 degrees a frame: about +27 over 50 to 320, then -5 and +5, which cancel. These
// constants differ in their last digits from the 0.1 degree constant of S2M14, so sharing one
// value between the two would alter a path.
constexpr RouteStep S2M12[] = {sway(), turn(0.0017453293000000002, 50, 320), turn(-0.0017453293000000002, 320, 370),
                               turn(0.0017453293000000002, 420, 470)};
// 0.6 degrees a frame for 300 frames makes a half circle of about 180 degrees, so the mover ends
// up heading back the way it came.
constexpr RouteStep S2M13[] = {sway(), turn(0.0104719755, 60, 360)};
// The untouchable span closes at 369, well before the bend of about 13 degrees starts at 420.
constexpr RouteStep S2M14[] = {untouchable(161, 369), sway(), turn(0.0017453293005625407, 420, 550)};
// The raw step carries two windows in one entry, from the start to 219 and again from 411 to 599.
// The first turn falls in the gap between them, and the second, at 550 to 560, inside the later
// window.
constexpr RouteStep S2M15[] = {{ROUTE_NO_COLLISION, FROM_START, 219, 0, 411, 599, nullptr},
                               sway(),
                               turn(-0.010471975803375244, 230, 330),
                               turn(-0.010471975803375244, 550, 560),
                               turn(-0.010471975803375244, 630, 650),
                               turn(DEG, 750, 840)};
// The minus turns add up to about 40 + 35 + 15 = 90 degrees and the plus turns to 80 + 10 = 90, so
// the two halves cancel. The untouchable span opens at 631, before the last turn at 680, so that
// turn is made while untouchable.
constexpr RouteStep S2M16[] = {sway(),
                               turn(-0.008726646502812704, 40, 120),
                               turn(-DEG, 240, 275),
                               turn(-DEG, 330, 345),
                               turn(DEG, 470, 550),
                               turn(DEG, 680, 690),
                               untouchableFrom(631)};
constexpr RouteStep S2M17[] = {sway(), untouchableBelow(40)};
constexpr RouteStep S2M18[] = {sway(), untouchableFrom(416)};
// Two equal and opposite turns of about 30 degrees, which shift the path sideways and restore the
// heading.
constexpr RouteStep S2M19[] = {untouchableBelow(50), sway(), turn(DEG, 150, 180), turn(-DEG, 250, 280)};
// The box step comes first and runs from the start, so it is set on the frame where the settle
// step may replace the routine. The number 50 ends the untouchable span and starts the slowing;
// change both together to keep them joined.
constexpr RouteStep S2M20[] = {call(armouredShipBox, FROM_START, FOREVER), untouchableBelow(50),
                               call(armouredShipSettle, 50, FOREVER), sway()};

// Stage 3: the walkers. Position tests come after every turn and shake.
constexpr RouteStep WALK = rumble(0, 1000);
// The turns cover about 140 and 30 degrees, 170 in all in one direction, and the route releases
// the walker 45 frames after the last one ends.
constexpr RouteStep S3M1[] = {ground(), WALK, turn(-DEG, 30, 170), turn(-DEG, 215, 245), releaseAfter(290)};
// The bend tightens at 210, where 1 degree a frame gives way to 2. The total is about 70 + 60 + 40
// = 170 degrees, the same as S3M1 spread over other frames.
constexpr RouteStep S3M2[] = {ground(),
                              WALK,
                              turn(-DEG, 40, 110),
                              turn(-DEG, 150, 210),
                              turn(-0.034906585, 210, 230),
                              releaseAfter(320)};
// The last arc is 2 degrees a frame for 55 frames, about 110 degrees. The walker turns untouchable
// at 429, just after that arc, and stays so until its release at 460.
constexpr RouteStep S3M3[] = {ground(),
                              WALK,
                              turn(-DEG, 70, 130),
                              turn(-DEG, 180, 258),
                              turn(-0.034906585, 370, 425),
                              untouchableFrom(429),
                              releaseAfter(460)};
// About -40 degrees, then +30 twice, so the walker leaves some 20 degrees off its first heading.
constexpr RouteStep S3M4[] = {ground(),           WALK, turn(-DEG, 60, 100), turn(DEG, 180, 210), turn(DEG, 300, 330),
                              releaseAfter(450)};
// The shake ends at 49, one before the stop, so the mover does not rumble while standing; that is
// why the window is cut short here and WALK is not used. S3M6 is the same pair 50 frames later.
constexpr RouteStep S3M5[] = {rumble(0, 49), stopAt(50)};
constexpr RouteStep S3M6[] = {rumble(0, 99), stopAt(100)};
constexpr RouteStep S3M7[] = {ground(),
                              WALK,
                              turn(DEG, 100, 110),
                              turn(-DEG, 200, 220),
                              turn(DEG, 300, 310),
                              turn(-DEG, 330, 340),
                              releaseAfter(450)};
// The end is set by position, not age: whichever of the two limits, 544 or 42, is crossed first
// ends the route. A change of speed or turn therefore also changes how long the walker lives.
constexpr RouteStep S3M8[] = {ground(),           layer(5),          WALK, turn(DEG, 250, 263), turn(-DEG, 330, 333),
                              releaseBelow(544), releaseLeftOf(42)};
// A faint bend of 0.1 degrees a frame, about 10 degrees in all, followed by a sharper 15. No step
// here releases the walker.
constexpr RouteStep S3M9[] = {ground(), layer(5), WALK, turn(0.0017453293005625407, 150, 250), turn(DEG, 295, 310)};
// Collision is off in two windows, up to 99 and again from 231 to 304. The second opens one frame
// into the turn at 230, so moving that turn means moving the window too.
constexpr RouteStep S3M10[] = {ground(),
                               layer(3),
                               WALK,
                               {ROUTE_NO_COLLISION, FROM_START, 99, 0, 231, 304, nullptr},
                               turn(-DEG, 230, 240),
                               turn(-DEG, 365, 405),
                               releaseBelow(544)};
// Many small corrections, some only 3 degrees wide, that sum to about -16 degrees. Each one shifts
// the whole path after it, so an early change moves the point where the 42 limit is met.
constexpr RouteStep S3M11[] = {ground(),
                               layer(3),
                               WALK,
                               untouchableBelow(40),
                               turn(-DEG, 80, 90),
                               turn(DEG, 135, 140),
                               turn(-DEG, 200, 203),
                               turn(-DEG, 235, 238),
                               turn(DEG, 365, 375),
                               turn(-DEG, 460, 465),
                               turn(-DEG, 480, 490),
                               releaseLeftOf(42)};
// The small +5 turns soften the larger -20 and -15; together they leave the walker about 25
// degrees off its first heading.
constexpr RouteStep S3M12[] = {ground(),
                               layer(5),
                               WALK,
                               turn(DEG, 140, 145),
                               turn(-DEG, 190, 210),
                               turn(DEG, 220, 225),
                               turn(-DEG, 240, 255),
                               releaseBelow(544)};
// The lower limit is 576 here, 32 further than the 544 used by the other walkers, so this one
// stays on longer past that edge.
constexpr RouteStep S3M13[] = {ground(), layer(3), WALK, turn(-DEG, 145, 160), untouchable(241, 316),
                               releaseBelow(576)};
// The steps are not sorted by time: the untouchable span at 129 stands before the turns at 50 and
// 115. The windows decide when a step acts; the place in the list only orders steps that act in
// the same frame.
constexpr RouteStep S3M14[] = {ground(),
                               layer(3),
                               WALK,
                               untouchable(129, 169),
                               turn(-DEG, 50, 60),
                               turn(-DEG, 115, 123),
                               turn(0.0034906586011250814, 215, 250),
                               turn(DEG, 310, 320),
                               turn(DEG, 345, 370)};
// The turns alternate in sign, a weave that drifts about 25 degrees overall. Both position limits
// are needed because the path runs toward a corner, and either edge may come first.
constexpr RouteStep S3M15[] = {ground(),
                               layer(3),
                               WALK,
                               turn(-DEG, 70, 85),
                               turn(DEG, 175, 180),
                               turn(-DEG, 270, 285),
                               turn(DEG, 305, 312),
                               turn(-DEG, 350, 357),
                               releaseBelow(544),
                               releaseLeftOf(42)};
// The rumble and the interval share their window and end at 189, one before the stop at 190; all
// three bounds belong together.
constexpr RouteStep S3M16[] = {layer(7), rumble(FROM_START, 189), interval(5, FROM_START, 189), stopAt(190),
                               releaseBelow(544)};
// The common start of the five routes S3M17 to S3M21: walk, layer 3 and the draw switch at 100.
// This one stops there and adds neither a turn nor a release.
constexpr RouteStep S3M17[] = {WALK, layer(3), switchDrawAt(100)};
// About 40 degrees over 160 to 200, begun 60 frames after the draw switch. S3M21 is its mirror
// image, with the sign flipped and the same release at 350.
constexpr RouteStep S3M18[] = {WALK, layer(3), switchDrawAt(100), turn(DEG, 160, 200), releaseAt(350)};
// Half the rate of S3M18, so about 20 degrees over the same window, and a much later release at
// 800. S3M20 mirrors it, so the pair should be retimed together.
constexpr RouteStep S3M19[] = {WALK, layer(3), switchDrawAt(100), turn(0.008726646502812704, 160, 200),
                               releaseAt(800)};
constexpr RouteStep S3M20[] = {WALK, layer(3), switchDrawAt(100), turn(-0.008726646502812704, 160, 200),
                               releaseAt(800)};
constexpr RouteStep S3M21[] = {WALK, layer(3), switchDrawAt(100), turn(-DEG, 160, 200), releaseAt(350)};
// It has the turn of S3M18 but neither the layer nor the draw switch.
constexpr RouteStep S3M22[] = {WALK, turn(DEG, 160, 200), nudge(), releaseAt(400)};

}  // namespace

// These lines pair a routine with its steps, and the tables below repeat the same pairs. A new
// route needs both entries, with the same array in each, or the two would disagree.
VANTACORE_ROUTE(stage1EnemyMove1, S1M1)
VANTACORE_ROUTE(stage1EnemyMove2, S1M2)
VANTACORE_ROUTE(stage1EnemyMove3, S1M3)
VANTACORE_ROUTE(stage1EnemyMove4, S1M4)
VANTACORE_ROUTE(stage1EnemyMove5, S1M5)
VANTACORE_ROUTE(stage1EnemyMove6, S1M6)
VANTACORE_ROUTE(stage1EnemyMove7, S1M7)
VANTACORE_ROUTE(stage2EnemyMove1, S2M1)
VANTACORE_ROUTE(stage2EnemyMove2, S2M2)
VANTACORE_ROUTE(stage2EnemyMove3, S2M3)
VANTACORE_ROUTE(stage2EnemyMove4, S2M4)
VANTACORE_ROUTE(stage2EnemyMove5, S2M5)
VANTACORE_ROUTE(stage2EnemyMove6, S2M6)
VANTACORE_ROUTE(stage2EnemyMove7, S2M7)
VANTACORE_ROUTE(stage2EnemyMove8, S2M8)
VANTACORE_ROUTE(stage2EnemyMove9, S2M9)
VANTACORE_ROUTE(stage2EnemyMove10, S2M10)
VANTACORE_ROUTE(stage2EnemyMove11, S2M11)
VANTACORE_ROUTE(stage2EnemyMove12, S2M12)
VANTACORE_ROUTE(stage2EnemyMove13, S2M13)
VANTACORE_ROUTE(stage2EnemyMove14, S2M14)
VANTACORE_ROUTE(stage2EnemyMove15, S2M15)
VANTACORE_ROUTE(stage2EnemyMove16, S2M16)
VANTACORE_ROUTE(stage2EnemyMove17, S2M17)
VANTACORE_ROUTE(stage2EnemyMove18, S2M18)
VANTACORE_ROUTE(stage2EnemyMove19, S2M19)
VANTACORE_ROUTE(stage2EnemyMove20, S2M20)
VANTACORE_ROUTE(stage3EnemyMove1, S3M1)
VANTACORE_ROUTE(stage3EnemyMove2, S3M2)
VANTACORE_ROUTE(stage3EnemyMove3, S3M3)
VANTACORE_ROUTE(stage3EnemyMove4, S3M4)
VANTACORE_ROUTE(stage3EnemyMove5, S3M5)
VANTACORE_ROUTE(stage3EnemyMove6, S3M6)
VANTACORE_ROUTE(stage3EnemyMove7, S3M7)
VANTACORE_ROUTE(stage3EnemyMove8, S3M8)
VANTACORE_ROUTE(stage3EnemyMove9, S3M9)
VANTACORE_ROUTE(stage3EnemyMove10, S3M10)
VANTACORE_ROUTE(stage3EnemyMove11, S3M11)
VANTACORE_ROUTE(stage3EnemyMove12, S3M12)
VANTACORE_ROUTE(stage3EnemyMove13, S3M13)
VANTACORE_ROUTE(stage3EnemyMove14, S3M14)
VANTACORE_ROUTE(stage3EnemyMove15, S3M15)
VANTACORE_ROUTE(stage3EnemyMove16, S3M16)
VANTACORE_ROUTE(stage3EnemyMove17, S3M17)
VANTACORE_ROUTE(stage3EnemyMove18, S3M18)
VANTACORE_ROUTE(stage3EnemyMove19, S3M19)
VANTACORE_ROUTE(stage3EnemyMove20, S3M20)
VANTACORE_ROUTE(stage3EnemyMove21, S3M21)
VANTACORE_ROUTE(stage3EnemyMove22, S3M22)

const RouteTable stage1Routes[STAGE1_ROUTE_COUNT] = {
    VANTACORE_ROUTE_ROW(stage1EnemyMove1, S1M1), VANTACORE_ROUTE_ROW(stage1EnemyMove2, S1M2),
    VANTACORE_ROUTE_ROW(stage1EnemyMove3, S1M3), VANTACORE_ROUTE_ROW(stage1EnemyMove4, S1M4),
    VANTACORE_ROUTE_ROW(stage1EnemyMove5, S1M5), VANTACORE_ROUTE_ROW(stage1EnemyMove6, S1M6),
    VANTACORE_ROUTE_ROW(stage1EnemyMove7, S1M7)};
// The row order fixes each route's index, so inserting a row in the middle shifts those after it.
// With more rows than the count the array does not compile; with fewer, the tail is silently
// zero-filled.
const RouteTable stage2Routes[STAGE2_ROUTE_COUNT] = {
    VANTACORE_ROUTE_ROW(stage2EnemyMove1, S2M1),   VANTACORE_ROUTE_ROW(stage2EnemyMove2, S2M2),
    VANTACORE_ROUTE_ROW(stage2EnemyMove3, S2M3),   VANTACORE_ROUTE_ROW(stage2EnemyMove4, S2M4),
    VANTACORE_ROUTE_ROW(stage2EnemyMove5, S2M5),   VANTACORE_ROUTE_ROW(stage2EnemyMove6, S2M6),
    VANTACORE_ROUTE_ROW(stage2EnemyMove7, S2M7),   VANTACORE_ROUTE_ROW(stage2EnemyMove8, S2M8),
    VANTACORE_ROUTE_ROW(stage2EnemyMove9, S2M9),   VANTACORE_ROUTE_ROW(stage2EnemyMove10, S2M10),
    VANTACORE_ROUTE_ROW(stage2EnemyMove11, S2M11), VANTACORE_ROUTE_ROW(stage2EnemyMove12, S2M12),
    VANTACORE_ROUTE_ROW(stage2EnemyMove13, S2M13), VANTACORE_ROUTE_ROW(stage2EnemyMove14, S2M14),
    VANTACORE_ROUTE_ROW(stage2EnemyMove15, S2M15), VANTACORE_ROUTE_ROW(stage2EnemyMove16, S2M16),
    VANTACORE_ROUTE_ROW(stage2EnemyMove17, S2M17), VANTACORE_ROUTE_ROW(stage2EnemyMove18, S2M18),
    VANTACORE_ROUTE_ROW(stage2EnemyMove19, S2M19), VANTACORE_ROUTE_ROW(stage2EnemyMove20, S2M20)};
// Twenty-two rows, in the order of the routine numbers; the count constant must grow with them.
const RouteTable stage3Routes[STAGE3_ROUTE_COUNT] = {
    VANTACORE_ROUTE_ROW(stage3EnemyMove1, S3M1),
    VANTACORE_ROUTE_ROW(stage3EnemyMove2, S3M2),
    VANTACORE_ROUTE_ROW(stage3EnemyMove3, S3M3),
    VANTACORE_ROUTE_ROW(stage3EnemyMove4, S3M4),
    VANTACORE_ROUTE_ROW(stage3EnemyMove5, S3M5),
    VANTACORE_ROUTE_ROW(stage3EnemyMove6, S3M6),
    VANTACORE_ROUTE_ROW(stage3EnemyMove7, S3M7),
    VANTACORE_ROUTE_ROW(stage3EnemyMove8, S3M8),
    VANTACORE_ROUTE_ROW(stage3EnemyMove9, S3M9),
    VANTACORE_ROUTE_ROW(stage3EnemyMove10, S3M10),
    VANTACORE_ROUTE_ROW(stage3EnemyMove11, S3M11),
    VANTACORE_ROUTE_ROW(stage3EnemyMove12, S3M12),
    VANTACORE_ROUTE_ROW(stage3EnemyMove13, S3M13),
    VANTACORE_ROUTE_ROW(stage3EnemyMove14, S3M14),
    VANTACORE_ROUTE_ROW(stage3EnemyMove15, S3M15),
    VANTACORE_ROUTE_ROW(stage3EnemyMove16, S3M16),
    VANTACORE_ROUTE_ROW(stage3EnemyMove17, S3M17),
    VANTACORE_ROUTE_ROW(stage3EnemyMove18, S3M18),
    VANTACORE_ROUTE_ROW(stage3EnemyMove19, S3M19),
    VANTACORE_ROUTE_ROW(stage3EnemyMove20, S3M20),
    VANTACORE_ROUTE_ROW(stage3EnemyMove21, S3M21),
    VANTACORE_ROUTE_ROW(stage3EnemyMove22, S3M22)};
