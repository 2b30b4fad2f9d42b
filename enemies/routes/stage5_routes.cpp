// The routines the stage-5 sections attach to their tanks, the convoy that
// the column generators feed, and the generators themselves. Turn rates are
// the decimal constants the paths were made with.
#include <iterator>

#include "assets/groups/groups.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/framework/framework.hpp"
#include "enemies/routes/route_kit.hpp"
#include "enemies/tanks/tanks.hpp"

namespace {

using namespace routekit;

// The two diagonals whose hulls are drawn from a fixed column: the stored
// angles of spawn headings 2.740166926 and 5.881759579.
constexpr double DIAGONAL_DOWN_LEFT = 0.401425728;
// Both angles are pi minus the spawn heading: 3.141592654 - 2.740166926 = 0.401425728, and
// 3.141592654 - 5.881759579 = -2.740166925. Keep all the digits, because stage5TankStep compares
// with ==, and a rounded constant would no longer match.
constexpr double DIAGONAL_UP_RIGHT = -2.7401669249999996;

// Windows include both ends, so a turn of this size over 140..148 takes nine steps and comes to 45
// degrees.
constexpr double SHARP = 0.087266463;  // five degrees a frame

// --- The convoy ---
constexpr int CONVOY_BRAKE_AGE = 75;
constexpr double CONVOY_CREEP = 0.05;
constexpr double CONVOY_TREADS_STOPPED = 10000;
constexpr int CONVOY_LEAVE_PERIOD = 16;

// Before the halt: the vertical speed drops faster than the horizontal.
void convoyCoast(CMover* m) {
    // The unequal factors bend the path towards the horizontal: after ten frames about 82 percent
    // of vx is left but only 66 percent of vy.
    m->vx = m->vx * 0.98;
    m->vy = m->vy * 0.96;
}

// vx is compared with its sign, so a tank moving left stops at once.
void convoyHalt(CMover* m) {
    // The speed halves about every eleven frames. Multiplying alone would go on creeping for a
    // long time, hence the cut to 0 below CONVOY_CREEP.
    m->vx = m->vx * 0.94;
    m->vy = m->vy * 0.94;
    const bool stopX = m->vx < CONVOY_CREEP;
    if (stopX) m->vx = 0;
    // The size of vy is compared, so tanks going up and down brake alike: from a speed of 1 the
    // cut comes after 49 frames.
    const bool stopY = (m->vy < 0 ? -m->vy : m->vy) < CONVOY_CREEP;
    if (stopY) m->vy = 0;
    // Waits for both axes, so the treads keep their pace while the tank still creeps along one of
    // them. Once both are 0 they stay 0, and later frames just write the same value again.
    if (stopX && stopY) m->animSpeed = CONVOY_TREADS_STOPPED;
}

// A generator is recognised by its update function, the one spawnTankColumnGenerator installs, and
// not by its routine. Any other live record of this pool with updateScriptedHolder therefore also
// keeps the convoy waiting.
bool anyColumnGeneratorLive() {
    for (const CEnemy& r : world.largeEnemyPool)
        if (r.state == MOVER_LIVE && r.onUpdate == updateScriptedHolder) return true;
    return false;
}

// Off the widened play field, a tank leaves once no generator is left.
void convoyLeaveWhenAlone(CMover* m) {
    // The cheap tests come first, so the pool is scanned only for tanks off the field and only at
    // ages such as 80 or 96.
    if (isInsidePlayfield(m) || m->age % CONVOY_LEAVE_PERIOD != 0) return;
    // While a generator lives, a tank that left would make its slot due for a new one in
    // keepColumn, so tanks off the field wait until the generators are gone.
    if (!anyColumnGeneratorLive()) m->release();
}

// --- Holding still: the spawn velocity kept in the part offsets ---
void saveSpawnVelocity(CMover* m) {
    // Has to come before the hold step in a list, as both run at age 1; the other way round it
    // would store zeros and the tank would not set off at age 20.
    m->frictionX = m->vx;
    m->frictionY = m->vy;
}

void makeUntouchable(CMover* m) { m->noCollision = 1; }

void holdStill(CMover* m) {
    m->vx = 0;
    m->vy = 0;
}

void holdStillUntouchable(CMover* m) {
    holdStill(m);
    m->noCollision = 1;
}

// Also ends the untouchable time, whether it was set in each held frame as in S5M19 or once at age
// 1 as in S5M20.
void resumeSpawnVelocity(CMover* m) {
    m->vx = m->frictionX;
    m->vy = m->frictionY;
    m->noCollision = 0;
}

constexpr RouteStep TANK_STEP = callAlways(stage5TankStep);

constexpr RouteStep S5M1[] = {layerWithShadow(3), TANK_STEP, untouchableBelow(140), releaseAfter(460),
                              releaseBelow(512)};
constexpr RouteStep S5M2[] = {layerWithShadow(3), TANK_STEP, untouchableFrom(281), releaseAfter(370)};
constexpr RouteStep S5M3[] = {layerWithShadow(5), TANK_STEP, untouchable(223, 323), releaseAfter(630),
                              releaseBelow(512)};
constexpr RouteStep S5M4[] = {layerWithShadow(5), TANK_STEP, untouchable(229, 309), releaseAfter(560)};
constexpr RouteStep S5M5[] = {layerWithShadow(7), TANK_STEP, releaseAfter(400), releaseBelow(512)};
constexpr RouteStep S5M6[] = {layerWithShadow(7), TANK_STEP, releaseAfter(350)};
constexpr RouteStep S5M7[] = {TANK_STEP, releaseAfter(400), releaseBelow(512)};
constexpr RouteStep S5M8[] = {TANK_STEP, releaseAfter(350)};
constexpr RouteStep S5M9[] = {layerWithShadow(7), TANK_STEP, releaseAfter(350), releaseBelow(512)};
constexpr RouteStep S5M10[] = {layerWithShadow(7), TANK_STEP, releaseRightOf(650), releaseBelow(580)};
constexpr RouteStep S5M11[] = {layerWithShadow(7), releaseBelow(580)};
constexpr RouteStep S5M12[] = {layerWithShadow(5), TANK_STEP, releaseAfter(350), releaseBelow(512)};
// Two windows in one step leave the tank touchable at ages 95..117 and again from 272. Two
// separate steps would not do this, since the later one would write 0 inside the window of the
// earlier.
constexpr RouteStep S5M13[] = {layerWithShadow(3), TANK_STEP, untouchable(FROM_START, 94, 118, 271), releaseAfter(350)};
constexpr RouteStep S5M14[] = {layerWithShadow(3), TANK_STEP, untouchable(80, 231), releaseAfter(350)};
// The layer windows meet at 140 and 141 without a gap or an overlap, so the tank goes from layer 7
// to layer 5 in a single frame.
constexpr RouteStep S5M15[] = {layerWithShadow(7, FROM_START, 140), layerWithShadow(5, 141, FOREVER), TANK_STEP,
                               untouchable(231, 339), releaseBelow(512)};
// Four turns of 45 degrees in two pairs: a quarter turn by age 188 and another by 508, which
// leaves the tank facing opposite to its start. S5M17 is the same path turned the other way.
constexpr RouteStep S5M16[] = {layerWithShadow(3),     rumble(0, 100),         untouchableBelow(140),
                               turn(-SHARP, 140, 148), turn(-SHARP, 180, 188), turn(-SHARP, 460, 468),
                               turn(-SHARP, 500, 508), releaseBelow(504)};
constexpr RouteStep S5M17[] = {layerWithShadow(3),    rumble(0, 100),        untouchableBelow(140),
                               turn(SHARP, 140, 148), turn(SHARP, 180, 188), turn(SHARP, 460, 468),
                               turn(SHARP, 500, 508), releaseBelow(504)};
// The rumble's window 0..100 is cut short by the halt at 75.
constexpr RouteStep S5M18[] = {layerWithShadow(5), call(convoyCoast, FROM_START, CONVOY_BRAKE_AGE - 1),
                               rumble(FROM_START, CONVOY_BRAKE_AGE - 1), call(convoyHalt, CONVOY_BRAKE_AGE, FOREVER),
                               callAlways(convoyLeaveWhenAlone)};
// Each turn of 45 degrees is taken back by the next, so the tank shifts sideways between 118 and
// 132 and returns to its old heading. S5M20 makes the same moves 50 frames later.
constexpr RouteStep S5M19[] = {call(saveSpawnVelocity, 1, 1),
                               showFrame(8, 1, 1),
                               call(holdStillUntouchable, FROM_START, 19),
                               call(resumeSpawnVelocity, 20, 20),
                               turn(SHARP, 110, 118),
                               turn(-SHARP, 132, 140),
                               turn(SHARP, 245, 253),
                               turn(-SHARP, 267, 275)};
constexpr RouteStep S5M20[] = {call(makeUntouchable, 1, 1),     call(saveSpawnVelocity, 1, 1),
                               call(holdStill, FROM_START, 19), call(resumeSpawnVelocity, 20, 20),
                               turn(SHARP, 160, 168),           turn(-SHARP, 182, 190),
                               turn(SHARP, 295, 303),           turn(-SHARP, 317, 325)};
// Eight steps of 5 degrees and eight of 6.3 add up to 90.4 degrees.
constexpr RouteStep S5M21[] = {untouchableBelow(150), turn(SHARP, 160, 167), turn(0.10995574593544007, 200, 207),
                               releaseLeftOf(122)};
constexpr RouteStep S5M22[] = {turn(-0.10733775198459625, 10, 17), turn(SHARP, 190, 199), turn(-SHARP, 380, 389),
                               releaseLeftOf(122)};
constexpr RouteStep S5M23[] = {turn(0.08115781247615815, 138, 147), turn(-0.07504915992418924, 335, 344),
                               releaseLeftOf(122)};
// Both turns apply at age 190, the shared end of their windows, so that frame turns by 0.5 + 0.3 =
// 0.8 degrees. Moving either bound by one frame changes the rest of the path.
constexpr RouteStep S5M24[] = {layerWithShadow(5), turn(-0.008726646502812704, 40, 190),
                               turn(-0.005235987901687622, 190, 400), untouchable(FROM_START, 75, 281, FOREVER),
                               releaseBelow(480)};
// Overlapping turns add up: 0.4 degrees a frame from the first, 0.8 while the second joins it from
// 190, 0.9 at 300 alone, then 0.5 until the release.
constexpr RouteStep S5M25[] = {layerWithShadow(7),
                               turn(0.006981317202250163, 0, 800),
                               turn(0.006981317202250163, 190, 300),
                               turn(0.0017453293005625407, 300, 600),
                               releaseBelow(480),
                               releaseAfter(540)};
constexpr RouteStep S5M26[] = {layerWithShadow(3), turn(-0.0034906586011250814, 40, 160),
                               turn(-0.006981317202250163, 160, 500), untouchable(181, 254, 421, FOREVER),
                               releaseAfter(500)};
constexpr RouteStep S5M27[] = {layerWithShadow(7),
                               turn(0.008726646502812704, 0, 350),
                               turn(0.006981317202250163, 222, 300),
                               turn(0.0034906586011250814, 350, 600),
                               turn(0.006981317202250163, 385, 600),
                               releaseBelow(480),
                               releaseAfter(540)};
// The curve is a sum of layers; at age 250 the last three turns hold together and give 0.1 + 0.2 +
// 0.1 = 0.4 degrees.
constexpr RouteStep S5M28[] = {layerWithShadow(3),
                               turn(0.005235987901687622, 30, 150),
                               turn(0.0017453293005625407, 150, 600),
                               turn(0.0034906586011250814, 170, 300),
                               turn(0.0017453293005625407, 230, 600),
                               untouchable(224, 379),
                               releaseAfter(500)};
constexpr RouteStep S5M29[] = {layerWithShadow(3),
                               turn(-0.005235987901687622, 30, 160),
                               turn(-0.0034906586011250814, 100, 500),
                               turn(-0.0017453293005625407, 160, 180),
                               turn(-0.0017453293005625407, 308, 500),
                               turn(-0.0034906586011250814, 370, 500),
                               releaseAfter(500)};
constexpr RouteStep S5M30[] = {layerWithShadow(7), releaseBelow(512)};
constexpr RouteStep S5M31[] = {releaseBelow(512)};

// --- The column generators ---
using TankSpawner = CEnemy* (*)(MoverCallback, double, double, double, double, int);

constexpr int CONVOY_LAYER = 3;
constexpr double FIRST_COLUMN_LINE = 480;

// Slots first..first+slots-1, i counting from 0 within the column:
// x = ((A + xBase) + xStep i) + B, y = ((yBase + yStep i) + scroll) - lead.
struct TankColumn {
    int firstSlot;
    int slots;
    int xBase;
    int xStep;
    int yBase;
    int yStep;
    int lead;
    int headingDegrees;
    double speed;
    TankSpawner spawn;
    bool aboveLineOnly;  // filled only while y < 480
};

// Fills or refills the slots of one column. The place is worked out anew from the current scroll
// and pan, so a replacement appears at the column's present position and not where the lost tank
// was first put.
void keepColumn(CMover* g, const TankColumn& c) {
    const StageContext& s = world.stage;
    for (int i = 0; i < c.slots; ++i) {
        // A reference to the slot itself, so the assignment at the end of the loop stores the new
        // tank in the generator.
        CMover*& held = g->children[c.firstSlot + i];
        // Age 1 fills without looking at what the slot holds; after that only a slot that holds a
        // record no longer live is due.
        const bool due = g->age == 1 || (held != nullptr && held->state != MOVER_LIVE);
        if (!due) continue;
        const double x = s.panOffsetA + c.xBase + c.xStep * i + s.panOffsetB;
        // In GENERATOR2, slot 2 has -22 - 33 * 2 = -88, so with the scroll at 5800 its tank starts
        // at y = -88.
        const double y = (c.yBase + c.yStep * i) + s.scroll - c.lead;
        // For GENERATOR1, slot 0 can be filled while the scroll is below 5580 and slot 7, 329
        // lower on the screen, only below 5251. The column thus stops refilling from its lower end
        // upwards.
        if (c.aboveLineOnly && !(y < FIRST_COLUMN_LINE)) continue;  // the old record stays in the slot
        // The new tank gets the convoy routine as its event callback, which brakes it from the
        // speed given here.
        held = c.spawn(stage5EnemyMove18, x, y, degreeToRadian(c.headingDegrees), c.speed, CONVOY_LAYER);
    }
}

// The two columns face each other, x = 650 heading 180 and x = 70 heading 0, at the same heights.
// They use slots 0..7 and 8..15; overlapping ranges would make one column overwrite the other's
// tanks.
constexpr TankColumn GENERATOR1[] = {{0, 8, 650, 0, -100, 47, 5000, 180, 3.4, spawnTank01, true},
                                     {8, 8, 70, 0, -100, 47, 5000, 0, 3.4, spawnTank01, true}};
constexpr TankColumn GENERATOR2[] = {{0, 8, -22, 45, -22, -33, 5800, 45, 3.6, spawnTank01, false}};
constexpr TankColumn GENERATOR3[] = {{0, 7, 1030, 47, -22, -35, 5650, 225, 6.6, spawnTank02, false}};
constexpr TankColumn GENERATOR4[] = {{0, 7, 656, 47, -454, -35, 5800, 45, 3.4, spawnTank02, false}};

// The length comes from the array type, so a column can be added to a generator's table without
// changing a count.
template <int N>
void keepColumns(CMover* g, const TankColumn (&columns)[N]) {
    for (const TankColumn& c : columns) keepColumn(g, c);
}

// A route step can call only a function that takes the record alone, so each table needs a small
// function that names it.
void keepGenerator1(CMover* g) { keepColumns(g, GENERATOR1); }
void keepGenerator2(CMover* g) { keepColumns(g, GENERATOR2); }
void keepGenerator3(CMover* g) { keepColumns(g, GENERATOR3); }
void keepGenerator4(CMover* g) { keepColumns(g, GENERATOR4); }

// The step has no window of its own, because keepColumn must look at its slots in each frame to
// notice a lost tank.
constexpr RouteStep S5M32[] = {callAlways(keepGenerator1)};
constexpr RouteStep S5M33[] = {callAlways(keepGenerator2)};
constexpr RouteStep S5M34[] = {callAlways(keepGenerator3)};
constexpr RouteStep S5M35[] = {callAlways(keepGenerator4)};

constexpr int TANK_RUMBLE_LAST = 1000;

}  // namespace

// The frame steps once per age through three rows of 32: at age 7 the column 11 gives 32 * 1 + 11
// = 43. The tank's animSpeed plays no part here.
void stage5TankStep(CMover* m) {
    // Exact equality, kept: the pin holds only while the spawn heading does.
    if (m->angle == DIAGONAL_DOWN_LEFT)
        m->frame = 32 * (m->age % 3) + 11;
    else if (m->angle == DIAGONAL_UP_RIGHT)
        m->frame = 32 * (m->age % 3) + 27;
    // Ends only the rumble; the fixed column above goes on being written after age 1000.
    if (m->age < 0 || m->age > TANK_RUMBLE_LAST) return;
    // The tank sits one pixel lower for three frames and is then put back, so each full cycle of
    // six leaves y unchanged.
    if (m->age % 6 == 0)
        m->y += 1;
    else if (m->age % 6 == 3)
        m->y -= 1;
}

CEnemy* spawnTankColumnGenerator(MovementRoutine generator, double x, double y) {
    CEnemy* g = spawnEnemyRecord(ENEMY_POOL_LARGE, LIST_BACK, tank02BaseSlots, x, y, 0, 0);
    if (g == nullptr) return nullptr;
    g->shakeWithScreen = 1;
    g->noCollision = 1;
    // This is also the mark by which anyColumnGeneratorLive finds the record; with another update
    // the convoy would not wait for it.
    g->onUpdate = updateScriptedHolder;
    g->onDraw = noOperationCallback;
    g->onEvent = generator;
    return g;
}

// Each function is paired with the list of its own number, and the table below repeats the pairs,
// so a changed pairing has to be made in both places.
VANTACORE_ROUTE(stage5EnemyMove1, S5M1)
VANTACORE_ROUTE(stage5EnemyMove2, S5M2)
VANTACORE_ROUTE(stage5EnemyMove3, S5M3)
VANTACORE_ROUTE(stage5EnemyMove4, S5M4)
VANTACORE_ROUTE(stage5EnemyMove5, S5M5)
VANTACORE_ROUTE(stage5EnemyMove6, S5M6)
VANTACORE_ROUTE(stage5EnemyMove7, S5M7)
VANTACORE_ROUTE(stage5EnemyMove8, S5M8)
VANTACORE_ROUTE(stage5EnemyMove9, S5M9)
VANTACORE_ROUTE(stage5EnemyMove10, S5M10)
VANTACORE_ROUTE(stage5EnemyMove11, S5M11)
VANTACORE_ROUTE(stage5EnemyMove12, S5M12)
VANTACORE_ROUTE(stage5EnemyMove13, S5M13)
VANTACORE_ROUTE(stage5EnemyMove14, S5M14)
VANTACORE_ROUTE(stage5EnemyMove15, S5M15)
VANTACORE_ROUTE(stage5EnemyMove16, S5M16)
VANTACORE_ROUTE(stage5EnemyMove17, S5M17)
VANTACORE_ROUTE(stage5EnemyMove18, S5M18)
VANTACORE_ROUTE(stage5EnemyMove19, S5M19)
VANTACORE_ROUTE(stage5EnemyMove20, S5M20)
VANTACORE_ROUTE(stage5EnemyMove21, S5M21)
VANTACORE_ROUTE(stage5EnemyMove22, S5M22)
VANTACORE_ROUTE(stage5EnemyMove23, S5M23)
VANTACORE_ROUTE(stage5EnemyMove24, S5M24)
VANTACORE_ROUTE(stage5EnemyMove25, S5M25)
VANTACORE_ROUTE(stage5EnemyMove26, S5M26)
VANTACORE_ROUTE(stage5EnemyMove27, S5M27)
VANTACORE_ROUTE(stage5EnemyMove28, S5M28)
VANTACORE_ROUTE(stage5EnemyMove29, S5M29)
VANTACORE_ROUTE(stage5EnemyMove30, S5M30)
VANTACORE_ROUTE(stage5EnemyMove31, S5M31)
VANTACORE_ROUTE(stage5EnemyMove32, S5M32)
VANTACORE_ROUTE(stage5EnemyMove33, S5M33)
VANTACORE_ROUTE(stage5EnemyMove34, S5M34)
VANTACORE_ROUTE(stage5EnemyMove35, S5M35)

const RouteTable stage5Routes[STAGE5_ROUTE_COUNT] = {
    VANTACORE_ROUTE_ROW(stage5EnemyMove1, S5M1),   VANTACORE_ROUTE_ROW(stage5EnemyMove2, S5M2),
    VANTACORE_ROUTE_ROW(stage5EnemyMove3, S5M3),   VANTACORE_ROUTE_ROW(stage5EnemyMove4, S5M4),
    VANTACORE_ROUTE_ROW(stage5EnemyMove5, S5M5),   VANTACORE_ROUTE_ROW(stage5EnemyMove6, S5M6),
    VANTACORE_ROUTE_ROW(stage5EnemyMove7, S5M7),   VANTACORE_ROUTE_ROW(stage5EnemyMove8, S5M8),
    VANTACORE_ROUTE_ROW(stage5EnemyMove9, S5M9),   VANTACORE_ROUTE_ROW(stage5EnemyMove10, S5M10),
    VANTACORE_ROUTE_ROW(stage5EnemyMove11, S5M11), VANTACORE_ROUTE_ROW(stage5EnemyMove12, S5M12),
    VANTACORE_ROUTE_ROW(stage5EnemyMove13, S5M13), VANTACORE_ROUTE_ROW(stage5EnemyMove14, S5M14),
    VANTACORE_ROUTE_ROW(stage5EnemyMove15, S5M15), VANTACORE_ROUTE_ROW(stage5EnemyMove16, S5M16),
    VANTACORE_ROUTE_ROW(stage5EnemyMove17, S5M17), VANTACORE_ROUTE_ROW(stage5EnemyMove18, S5M18),
    VANTACORE_ROUTE_ROW(stage5EnemyMove19, S5M19), VANTACORE_ROUTE_ROW(stage5EnemyMove20, S5M20),
    VANTACORE_ROUTE_ROW(stage5EnemyMove21, S5M21), VANTACORE_ROUTE_ROW(stage5EnemyMove22, S5M22),
    VANTACORE_ROUTE_ROW(stage5EnemyMove23, S5M23), VANTACORE_ROUTE_ROW(stage5EnemyMove24, S5M24),
    VANTACORE_ROUTE_ROW(stage5EnemyMove25, S5M25), VANTACORE_ROUTE_ROW(stage5EnemyMove26, S5M26),
    VANTACORE_ROUTE_ROW(stage5EnemyMove27, S5M27), VANTACORE_ROUTE_ROW(stage5EnemyMove28, S5M28),
    VANTACORE_ROUTE_ROW(stage5EnemyMove29, S5M29), VANTACORE_ROUTE_ROW(stage5EnemyMove30, S5M30),
    VANTACORE_ROUTE_ROW(stage5EnemyMove31, S5M31), VANTACORE_ROUTE_ROW(stage5EnemyMove32, S5M32),
    VANTACORE_ROUTE_ROW(stage5EnemyMove33, S5M33), VANTACORE_ROUTE_ROW(stage5EnemyMove34, S5M34),
    VANTACORE_ROUTE_ROW(stage5EnemyMove35, S5M35)};
