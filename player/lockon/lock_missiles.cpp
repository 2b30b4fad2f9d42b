// The homing missiles of the TYPE-I, TYPE-Z and TYPE-II volleys: they leave
// backwards, slow down, turn toward their target at a growing rate, speed up
// and can hit from their 28th frame. TYPE-I and TYPE-Z trail a chain of
// fading copies; TYPE-II leaves smoke.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "player/joining/joining.hpp"
#include "player/lockon/lockon.hpp"
#include "player/ship/ship.hpp"
#include "player/weapons/weapons.hpp"

namespace {

// Moves each missile in a fixed order: the old angle is saved, followTarget steers or ends the
// missile, the motion step moves it and adjusts its speed and turn rate, and endOfLife gives back
// the lock if it is gone. Steering sets an on-course flag that the speed schedule reads in the
// same frame. The trail copies form a chain in which each one reads the saved position and angle
// of the one ahead, so those fields must be written before a record moves. Image angles are the
// heading plus 90 degrees throughout.
constexpr double HALF_PI = 1.570796327;
constexpr double INIT_ANGULAR_SPEED = 0.034906585;
constexpr int MISSILE_KILL_SCORE = 10;
constexpr int ARMING_AGE = 28;
constexpr int TIME_OUT_AGE = 100;
constexpr int WIDE_MARGIN = 512;
constexpr double MAX_SPEED = 64;
constexpr double SPARK_FRICTION = 0.98;
constexpr int EXPLOSION_LAYER = 17;

// Added on top of the steady growth, so the turn rate jumps once just after the early braking of
// ages 10 to 15.
constexpr double TURN_BOOST = 0.13962634;        // 8 degrees, once at age 16
constexpr double TURN_STEP_EARLY = 0.0034906585;  // 0.2 degrees
constexpr double TURN_LIMIT_EARLY = 0.20943951;   // 12 degrees
constexpr double TURN_STEP_LATE = 0.0052359878;   // 0.3 degrees
constexpr double TURN_LIMIT_LATE = 0.34906585;    // 20 degrees
constexpr double TURN_STEP_FAST = 0.00436332325;  // 0.25 degrees
constexpr double TYPE_II_STALL_TURN = 0.261799388;  // 15 degrees
constexpr double START_TURN_RATE_II = 0.017453293;  // 1 degree

constexpr int TRAIL_ALPHAS[8] = {92, 84, 76, 68, 60, 52, 44, 36};
constexpr int BREAK_TRAIL_ALPHAS[7] = {90, 80, 70, 60, 50, 40, 30};

// The first of the work values holds the previous angle, the next two the
// trail position (where the record stood before its last step). A missile's
// lockCount1P is its on-course flag.
double& previousAngle(CMover* m) { return m->workValues[0]; }
double& trailX(CMover* m) { return m->workValues[2]; }
double& trailY(CMover* m) { return m->workValues[3]; }
int& onCourse(CMover* m) { return m->lockCount1P; }

// Brings an angle into 0 up to, but not including, a full turn, so that differences can be
// compared with half a turn.
double wrapped(double a) {
    while (a >= SINGLE_TWO_PI) a -= SINGLE_TWO_PI;
    while (a < 0) a += SINGLE_TWO_PI;
    return a;
}

// The short way between two angles, 0..pi.
double shortTurn(double a, double b) {
    // For 350 and 10 degrees the wrapped difference is 340, which is more than half a turn, so the
    // result is 20.
    const double d = wrapped(a - b);
    return d > SINGLE_PI ? SINGLE_TWO_PI - d : d;
}


// The break values are 240 times 1.1, 1.2 and 1.3. lockDamageEstimate in the lock scan repeats
// these numbers to decide how many locks a target needs, so the two must change together.
int missileDamage(const CMyShip* ship) {
    if (ship->breakState < BREAK_ON) return 240;
    const int phase = world.stage.phase;
    return phase == PHASE_BOSS ? 264 : phase == PHASE_MIDBOSS ? 288 : 312;
}

// In a two-player game the partner's shots in flight count too: a volley of 8 with 5 partner shots
// out gives 13.
int killValueOf(const CMyShip* ship) {
    int v = ship->lastVolleySize;
    if (areBothPlayersPlaying()) v += partnerShip(ship)->lockShotsInFlight;
    return v;
}

// The fields every missile shares.
CMyShot* spawnMissile(const int* images, CMover* target, CMyShip* ship, double x, double y, double angle,
                      double speed, double frictionX, double frictionY, double turnRate) {
    CMyShot* m = freeLockShotRecord();
    if (m == nullptr) return nullptr;
    // The velocity uses the bare heading while the image angle is a quarter turn ahead of it;
    // missileStep and steerMissile take that quarter turn off again.
    initMover(m, images, x, y, std::cos(angle) * speed, std::sin(angle) * speed, angle + HALF_PI, turnRate, 1);
    m->speed = speed;
    previousAngle(m) = m->angle;
    m->frictionX = frictionX;
    m->frictionY = frictionY;
    m->animSpeed = 1;
    m->killScore = MISSILE_KILL_SCORE;
    // The missile starts unable to hit, and the update methods clear this flag at ARMING_AGE.
    m->noCollision = 1;
    m->brightness = 255;
    m->parent = target;
    m->link = target;
    // For a missile, pattern holds the target's serial, so it stops steering when the record in
    // parent belongs to another mover.
    m->pattern = target->serial;
    onCourse(m) = 0;
    m->killCode = LOCK_SHOT_KILL_CODE;
    m->killValue = killValueOf(ship);
    m->aimShip = ship;
    m->hp = 1;
    m->damage = missileDamage(ship);
    trailX(m) = x;
    trailY(m) = y;
    return m;
}

// Boxes that merely touch count as overlapping. The collision flags are not looked at, which
// matters because followTarget uses this on targets whose noCollision is 1.
bool rawBoxesOverlap(const MoverRecord* a, const MoverRecord* b) {
    return a->x + a->boxRight >= b->x - b->boxLeft && a->x - a->boxLeft <= b->x + b->boxRight &&
           a->y + a->boxDown >= b->y - b->boxUp && a->y - a->boxUp <= b->y + b->boxDown;
}

void blueSparks(const CMover* m) {
    spawnSparkBurst(4, particleBlueSlots, m->x, m->y, SPARK_FRICTION, SPARK_FRICTION, 1);
}

void typeIIWreck(const CMover* m) {
    spawnExplosionSpriteSmall(m->x, m->y, m->vx * 0.05, m->vy * 0.05, 1, EXPLOSION_LAYER);
}

// Steering toward a live target; a dying target only when a lock-on shot
// killed it, and then the missile vanishes in the wreck. Returns false when
// the missile was released.
bool followTarget(CMyShot* m, void (*vanish)(const CMover*)) {
    CMover* t = m->parent;
    if (t->state == MOVER_LIVE) {
        // Without a call to steerMissile the angle and the on-course flag stay as they were, so
        // the missile flies straight on.
        if (t->noCollision != 1 && t->serial == m->pattern) steerMissile(m, t->x, t->y);
        if (t->noCollision == 1 && t->hp < 1) {
            // A mount point takes over the kill code of its parent, so missiles sent at a part
            // also vanish in the wreck when a lock-on shot destroyed the whole.
            if (isMountPoint(t) && t->parent != nullptr && t->parent->lastHitKind == LOCK_SHOT_KILL_CODE)
                t->lastHitKind = LOCK_SHOT_KILL_CODE;
            if (t->lastHitKind == LOCK_SHOT_KILL_CODE) {
                steerMissile(m, t->x, t->y);
                if (rawBoxesOverlap(m, t)) {
                    m->release();
                    vanish(m);
                    return false;
                }
            }
        }
    } else if (t->hp < 1 && t->lastHitKind == LOCK_SHOT_KILL_CODE) {
        m->release();
        vanish(m);
        return false;
    }
    return true;
}

void missileStep(CMyShot* m) {
    // Saved before the move, because the smoke, the in-between images and the first trail copy all
    // need the place the missile is leaving.
    trailX(m) = m->x;
    trailY(m) = m->y;
    const double h = m->angle - HALF_PI;
    // Velocity is rebuilt from heading and speed every frame, so a lasting change of pace has to
    // go into speed; a change to vx or vy is overwritten here.
    m->vx = std::cos(h) * m->speed;
    m->vy = std::sin(h) * m->speed;
    if (m->age < TIME_OUT_AGE) m->stepMotion(WIDE_MARGIN, WIDE_MARGIN, WIDE_MARGIN, false, true);
    else m->CMover::update();
    m->x -= world.stage.panSpeedA;
}

// Compares the turn made this frame with the turn rate. The small tolerance absorbs rounding,
// since a limited turn equals the rate only nearly.
bool turningAtFullRate(CMyShot* m) { return shortTurn(m->angle, previousAngle(m)) > m->angularSpeed - 0.001; }

// Speeds of the two missile kinds: faster once on course, braking early,
// then accelerating and braking again in tight turns.
struct SpeedSchedule {
    int onCourseAfter;
    double onCourseFactor;
    double brakeFactor;
    int accelerateAfter;
};

constexpr SpeedSchedule TYPE_I_SPEEDS = {16, 1.4, 0.7, 15};
constexpr SpeedSchedule TYPE_II_SPEEDS = {19, 1.55, 0.6, 24};

// Ages 10 to 15 brake six times unless the missile is on course: with factor 0.7 a speed of 20
// falls to about 2.4, with 0.6 to about 0.9. Later an off-course missile gains 2 a frame, but
// above 24 a full-rate turn cuts it back, as from 26 to 19.8. On course the speed is multiplied
// every frame, and the callers cap it at MAX_SPEED.
void applySpeedSchedule(CMyShot* m, const SpeedSchedule& s) {
    if (onCourse(m) && m->age > s.onCourseAfter) {
        m->speed = m->speed * s.onCourseFactor;
    } else if (!onCourse(m)) {
        if (m->age >= 10 && m->age <= 15) {
            m->speed = m->speed * s.brakeFactor;
        } else if (m->age > s.accelerateAfter) {
            m->speed += 2;
            if (m->speed > 24 && turningAtFullRate(m)) m->speed = m->speed * 0.76;
        }
    }
}

void missileMotion(CMyShot* m) {
    missileStep(m);
    // Must run before the turn rate grows below. turningAtFullRate compares this frame's turn with
    // the rate that limited it, and even the smallest growth step is larger than its tolerance, so
    // a raised rate would hide a full-rate turn.
    applySpeedSchedule(m, TYPE_I_SPEEDS);
    if (m->speed > MAX_SPEED) m->speed = MAX_SPEED;
    if (m->age == 16) m->angularSpeed += TURN_BOOST;
    if (m->age < ARMING_AGE) {
        if (m->angularSpeed < TURN_LIMIT_EARLY) m->angularSpeed += TURN_STEP_EARLY;
    } else {
        // Past 20 degrees a frame the rate still grows, only by a smaller step. There is no upper
        // limit, so a missile that circles its target turns ever tighter.
        m->angularSpeed += m->angularSpeed < TURN_LIMIT_LATE ? TURN_STEP_LATE : TURN_STEP_FAST;
    }
}

void typeIIMissileMotion(CMyShot* m) {
    missileStep(m);
    applySpeedSchedule(m, TYPE_II_SPEEDS);
    // The turn rate stays at 1 degree a frame until braking brings the speed below 2, then it is
    // 15 degrees for the rest of the flight. A start speed of 20 gets there on the fifth braking
    // frame, at about 1.6.
    if (m->speed < 2) m->angularSpeed = TYPE_II_STALL_TURN;
    if (m->speed > MAX_SPEED) m->speed = MAX_SPEED;
    if (m->speed >= 0.6) {
        // One puff for each started 32 units of speed, spread back along the last step so that
        // fast missiles leave no gaps: speed 20 gives one, speed 64 gives three. The 35 pixel
        // offset points against the heading and puts the smoke at the tail.
        const int n = static_cast<int>(m->speed * 0.03125) + 1;
        const double a = m->angle + HALF_PI;
        for (int i = 0; i < n; ++i)
            spawnShotTrail(m->x + i * (trailX(m) - m->x) / n + 35 * std::cos(a),
                           m->y + i * (trailY(m) - m->y) / n + 35 * std::sin(a), m);
    }
}

// A missile that ended in its own update gives back its lock and its place
// among the ship's shots in flight.
void endOfLife(CMyShot* m) {
    // Runs last in both update methods, so it catches a release by followTarget, by the age limit
    // or during the motion step.
    if (m->state != MOVER_LIVE) giveBackLockShot(m->aimShip, m->parent);
}

void addTrail(CMyShot* m, const CMyShip* ship) {
    const bool breaking = ship->breakState >= BREAK_ON;
    const int* alphas = breaking ? BREAK_TRAIL_ALPHAS : TRAIL_ALPHAS;
    const int count = breaking ? 7 : 8;
    CMover* leader = m;
    // Each new copy becomes the leader of the next. When the trail pool runs out the chain is
    // simply shorter, and the missile flies on with what it has.
    for (int i = 0; i < count && leader != nullptr; ++i) leader = spawnMissileTrail(leader, m, alphas[i]);
}

bool isTypeZ(const CMyShot* m) { return m->aimShip != nullptr && m->aimShip->shipType == SHIP_TYPE_Z; }

// The break spark draws its light from the second cell of its table: the
// blast and its light, which are images of their own, side by side (the
// spark keeps the table, so it outlives the call).
int* breakSparkImages(bool typeZ) {
    // One table for each kind, so a hit by one kind does not change the images of a spark the
    // other kind still has on screen.
    static int tables[2][2];
    int* t = tables[typeZ ? 1 : 0];
    t[0] = typeZ ? breakBlasterBlast04Slots[0] : breakBlasterBlast01Slots[0];
    t[1] = typeZ ? blasterBlastLight04Slots[0] : blasterBlastLight01Slots[0];
    return t;
}

// Draws the record's frame at (x, y, angle), leaving the record as it was.
void drawFrameAt(CMover* m, double x, double y, double angle) {
    const double sx = m->x, sy = m->y, sa = m->angle;
    m->x = x;
    m->y = y;
    m->angle = angle;
    drawMoverFrameRotated(m);
    m->x = sx;
    m->y = sy;
    m->angle = sa;
}

}  // namespace

// Takes the first free record. A full pool gives null, which the spawn methods pass on to their
// callers, so a volley can come out smaller than asked.
CMyShot* freeLockShotRecord() {
    for (CMyShot& s : world.lockShotPool)
        if (s.state == MOVER_FREE) return &s;
    return nullptr;
}

CMyShot* spawnTypeIMissile(CMover* target, CMyShip* ship, double x, double y, double angle, double speed,
                           double frictionX, double frictionY, double turnRate) {
    const bool z = ship->shipType == SHIP_TYPE_Z;
    const int state = ship->breakState;
    int* images = z ? blasterReleaseType04Slots : blasterReleaseType01Slots;
    if (state == BREAK_ON || state == DOUBLE_BREAK_STARTING)
        images = z ? blasterReleaseType04BreakModeSlots : blasterReleaseType01BreakModeSlots;
    else if (state == DOUBLE_BREAK_ON)
        images = z ? blasterReleaseType04DoubleBreakModeSlots : blasterReleaseType01DoubleBreakModeSlots;
    CMyShot* m = spawnMissile(images, target, ship, x, y, angle, speed, frictionX, frictionY, turnRate);
    if (m == nullptr) return nullptr;
    const bool breaking = state >= BREAK_ON;
    // missileHit later reads this count to choose the spark: one frame means the missile was
    // launched outside break, even if the ship's state has changed since.
    m->frameCount = m->framesPerCycle = breaking ? 4 : 1;
    const int box = breaking ? 20 : 12;
    setShotBox(m, box, box, box, box);
    m->shotUpdate = missileUpdate;
    m->shotDraw = drawMissile;
    m->shotHit = missileHit;
    // Comes after the frame count and box are set, because each copy takes them from its leader
    // when it is spawned.
    addTrail(m, ship);
    return m;
}

CMyShot* spawnTypeIIMissile(double x, double y, double angle, double speed, double frictionX, double frictionY,
                            CMover* target, CMyShip* ship) {
    const int state = ship->breakState;
    const bool breaking = state >= BREAK_ON;
    int* images = breaking ? blasterReleaseType02BreakModeSlots : blasterReleaseType02Slots;
    CMyShot* m = spawnMissile(images, target, ship, x, y, angle, speed, frictionX, frictionY, START_TURN_RATE_II);
    if (m == nullptr) return nullptr;
    m->frameCount = m->framesPerCycle = breaking ? 6 : 2;
    if (breaking) {
        setShotBox(m, 20, 20, 20, 20);
        m->scale = state == DOUBLE_BREAK_ON ? 0.6 : 0.5;
        m->frame = state == DOUBLE_BREAK_ON ? 1 : 0;
    } else {
        setShotBox(m, 16, 16, 24, 24);
    }
    m->shotUpdate = typeIIMissileUpdate;
    m->shotDraw = drawTypeIIMissile;
    m->shotHit = typeIIMissileHit;
    return m;
}

// Turns by at most angularSpeed, the short way round, and snaps onto the target's direction when
// that is within reach. Heading 350 with the target at 10 degrees is 20 ahead: a rate of 12 gives
// 2 degrees, a rate of 25 gives exactly 10 and sets the on-course flag. With the target at 300 the
// difference wraps to 310, so the heading goes back by 12 to 338.
void steerMissile(CMyShot* m, double tx, double ty) {
    double d = std::atan2(ty - m->y, tx - m->x);
    if (d < 0) d += SINGLE_TWO_PI;
    double h = m->angle - HALF_PI;
    if (h < 0) h += SINGLE_TWO_PI;
    if (h > SINGLE_TWO_PI) h -= SINGLE_TWO_PI;
    onCourse(m) = 0;
    const double rate = m->angularSpeed;
    const double ahead = wrapped(d - h);
    if (ahead <= SINGLE_PI) {
        if (rate >= ahead) {
            h = d;
            onCourse(m) = 1;
        } else {
            h = h + rate;
        }
    } else if (rate >= SINGLE_TWO_PI - ahead) {
        h = d;
        onCourse(m) = 1;
    } else {
        h = h - rate;
    }
    m->angle = wrapped(h + HALF_PI);
}

void missileUpdate(CMyShot* m) {
    // Has to precede steering, or the turn made in this frame would measure as zero and the trail
    // would lose the old angle.
    previousAngle(m) = m->angle;
    if (m->age > TIME_OUT_AGE) {
        blueSparks(m);
        m->release();
    } else if (followTarget(m, blueSparks)) {
        missileMotion(m);
        if (m->age == ARMING_AGE) m->noCollision = 0;
    }
    endOfLife(m);
}

void typeIIMissileUpdate(CMyShot* m) {
    previousAngle(m) = m->angle;
    if (followTarget(m, typeIIWreck)) {
        typeIIMissileMotion(m);
        if (m->age == ARMING_AGE) m->noCollision = 0;
    }
    endOfLife(m);
}

void missileHit(CMyShot* m) {
    // An unarmed missile ignores the hit and stays in flight.
    if (m->noCollision == 1) return;
    playNumberedSoundEffect(30, 2);
    const bool z = isTypeZ(m);
    if (m->frameCount == 1)
        spawnShotSparkA(z ? blasterBlast04Slots : blasterBlast01Slots, m->x, m->y, m->vx * 0.025, m->vy * 0.025);
    else
        spawnShotSparkB(breakSparkImages(z), m->x, m->y, m->vx * 0.025, m->vy * 0.025);
    m->pattern = 0;
    m->scale = 0;  // the trail copies see the hit by the scale
    m->release();
}

// Serves as the hit method of the lock-on gun as well, so it must not rely on fields that only a
// missile sets.
void typeIIMissileHit(CMyShot* m) {
    playNumberedSoundEffect(31, 2);
    spawnEffectSprite(missileBlastSlots, 1, 0, 0, 0, m->x, m->y, 0, 0, 0.8, 0.8, EXPLOSION_LAYER, 13);
    m->pattern = 0;
    m->scale = 0;
    m->release();
}

// parent is the record just ahead in the chain and link is the missile itself. The copy follows
// the first and takes its lifetime and speed from the second.
CMover* spawnMissileTrail(CMover* leader, CMyShot* missile, int alpha) {
    CMover* c = allocateFromPool(false, world, world.trailPool);
    if (c == nullptr) return nullptr;
    initMover(c, leader->images, leader->x, leader->y, 0, 0, HALF_PI, INIT_ANGULAR_SPEED, 1);
    c->killScore = MISSILE_KILL_SCORE;
    c->frameCount = leader->frameCount;
    c->framesPerCycle = leader->framesPerCycle;
    c->animSpeed = leader->animSpeed;
    c->frame = leader->frame;
    c->angle = leader->angle;
    c->angularSpeed = leader->angularSpeed;
    c->scale = leader->scale;
    c->boxLeft = leader->boxLeft;
    c->boxRight = leader->boxRight;
    c->boxUp = leader->boxUp;
    c->boxDown = leader->boxDown;
    c->parent = leader;
    c->link = missile;
    c->brightness = alpha;
    trailX(c) = c->x;
    trailY(c) = c->y;
    previousAngle(c) = leader->angle;
    c->onUpdate = missileTrailUpdate;
    c->onDraw = drawMissileTrail;
    return c;
}

void missileTrailUpdate(CMover* c) {
    CMover* missile = c->link;
    // Checked before anything else is read, so a copy does not follow a missile that has ended.
    if (missile->state != MOVER_LIVE) {
        c->release();
        return;
    }
    CMover* leader = c->parent;
    c->age += 1;
    // The copy's own place is saved before it moves on, as the next copy in the chain will take it
    // over.
    trailX(c) = c->x;
    trailY(c) = c->y;
    previousAngle(c) = c->angle;
    c->angle = previousAngle(leader);
    c->vx = missile->vx;
    c->vy = missile->vy;
    c->speed = missile->speed;
    c->x += world.stage.panSpeedA;
    if (missile->scale != 0) {
        // Takes the place the leader stood at before its last step, not its present one. When a
        // missile goes from 110 to 120, its first copy lands on 110.
        c->x = trailX(leader);
        c->y = trailY(leader);
        return;
    }
    // The missile has hit: the copies gather on it and fade out.
    moveTowardPoint(c, missile->x, missile->y, missile->speed);
    c->update();
    if (isWithinRadius(c, missile, 10)) c->release();
    stepMoverBrightness(c, -16);
    if (c->brightness != 0) return;
    c->release();
    // The faded copy leaves two sparks, at one third and two thirds of its last step.
    for (int k = 1; k <= 2; ++k) {
        const double px = trailX(c) + (c->x - trailX(c)) * k / 3;
        const double py = trailY(c) + (c->y - trailY(c)) * k / 3;
        const int m = randomUpTo(5);
        const int o = randomUpTo(4);
        const int r = randomUpTo(4);
        const int t = randomUpTo(-100);
        const int u = randomUpTo(300);
        spawnSparkSprite(particleBlueSlots, 0, px, py, (u - 150) / 100.0, (t - 150) / 100.0, 0.98 - (r + 1) / 100.0,
                         0.98 - (o + 1) / 100.0, (m + 5) * 0.05);
    }
}

void drawMissileTrail(CMover* c) {
    if (drawingSkipped()) return;
    if (c->isOffscreenWithMargins(0, 0, 0)) return;
    setBlendMode(BLEND_ADD, c->brightness);
    drawMoverFrameRotated(c);
    const double a0 = previousAngle(c);
    // Brings the turn into the range of half a turn either way, so the in-between images rotate
    // the short way: from 350 to 10 degrees the turn is 20, not -340.
    double turn = wrapped(c->angle - a0);
    if (turn > SINGLE_PI) turn -= SINGLE_TWO_PI;
    // Five in-between images split the last step into six equal parts. At speed 60 they stand 10
    // pixels apart, so a fast missile looks like a continuous streak.
    for (int k = 1; k <= 5; ++k)
        drawFrameAt(c, trailX(c) + (c->x - trailX(c)) * k / 6, trailY(c) + (c->y - trailY(c)) * k / 6,
                    a0 + turn * k / 6);
    setBlendMode(BLEND_NORMAL, 255);
}

// The missile's body is drawn with the same streak as its copies. The image table then tells which
// overlay belongs to it; outside break none matches and the method ends there.
void drawMissile(CMover* m) {
    drawMissileTrail(m);
    const int* sonic = nullptr;
    int alpha = 255;
    if (m->images == blasterReleaseType01BreakModeSlots) sonic = blasterReleaseType01BreakModeSonicSlots, alpha = 128;
    if (m->images == blasterReleaseType04BreakModeSlots) sonic = blasterReleaseType04BreakModeSonicSlots, alpha = 128;
    if (m->images == blasterReleaseType01DoubleBreakModeSlots) sonic = blasterReleaseType01DoubleBreakModeSonicSlots;
    if (m->images == blasterReleaseType04DoubleBreakModeSlots) sonic = blasterReleaseType04DoubleBreakModeSonicSlots;
    if (sonic == nullptr) return;
    setBlendMode(BLEND_ADD, alpha);
    // The overlay's size follows the speed: about 2.1 at the cap of 64, and close to nothing while
    // the missile is braked.
    drawImageRotated(sonic[m->frame], 1, 0, m->x, m->y, m->speed / 30, m->angle);
    setBlendMode(BLEND_NORMAL, 255);
}

void drawTypeIIMissile(CMover* m) {
    setTextureFilter(0);
    drawMoverFrameRotated(m);
    // Leaves the filter at 1, whatever it was before the call.
    setTextureFilter(1);
}
