// The extra boss's homing missiles and the interceptors it sends after the
// lock-on shots of a respawning player: the spreads and rings that launch
// them, the turn toward a point, their motion with its eight-position
// trail, the catch of a lock-on shot and the lock-on answer that fires the
// interceptors.
#include <algorithm>
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/extra/extra.hpp"
#include "bosses/extra/extra_shared.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "platform/draw.hpp"
#include "player/break/break.hpp"
#include "player/lockon/lockon.hpp"

using namespace extraboss;

namespace {

// Launches two kinds of projectile that share trail, turn-rate growth and destruction: missiles
// that home on the player's ship and interceptors that chase one claimed lock-on shot. An update
// turns the angle toward the target, then the move routine records the trail, derives velocity
// from speed and angle, steps the motion and sets the speed for the next frame. Angles are stored
// a quarter turn ahead of the direction of travel, and the launchers, the turn and the velocity
// all depend on that. The boss is reached through link, and its current update routine decides how
// a missile behaves.
constexpr int LAYER = 17;
constexpr int PART_HIT_POINTS = 10000;
constexpr int PART_SCORE = 10000;
constexpr int PART_BONUS = 10;
constexpr int TRAIL = MOVER_HISTORY;
constexpr double START_TURN_RATE = 0.034906585;
// As the stored angle is a quarter turn ahead of the travel, 270 degrees past the aim means a
// start directly away from the ship, from where a missile has to curve back.
constexpr double BASE_TURN = 4.712388981;  // three quarters of a turn past the aim
constexpr double MISSILE_TOP_SPEED = 20.0;
constexpr double INTERCEPTOR_TOP_SPEED = 64.0;
constexpr int INTERCEPTOR_LIFETIME = 100;

// Brings an angle into 0 up to, but not including, a full turn. It works one turn at a time and
// suits angles that are only a few turns out.
double wrapped(double a) {
    while (a >= SINGLE_TWO_PI) a -= SINGLE_TWO_PI;
    while (a < 0) a += SINGLE_TWO_PI;
    return a;
}

// The trail angles ride in the first eight work values.
double* trailAngles(CMover* m) { return m->workValues; }

// The eight trail positions move back one place, each stored x carried with
// pan speed B, and take the current position and angle first.
void shiftTrail(CMover* m) {
    double* angles = trailAngles(m);
    // Runs from the oldest place down. In the other direction the newest entry would be copied
    // into all the places behind it.
    for (int i = TRAIL - 1; i > 0; --i) {
        m->historyX[i] = m->historyX[i - 1] + world.stage.panSpeedB;
        m->historyY[i] = m->historyY[i - 1];
        angles[i] = angles[i - 1];
    }
    m->historyX[0] = m->x;
    m->historyY[0] = m->y;
    angles[0] = m->angle;
}

void velocityAlongHeading(CMover* m) {
    m->vx = m->speed * std::cos(m->angle - HALF_PI_SINGLE);
    m->vy = m->speed * std::sin(m->angle - HALF_PI_SINGLE);
}

// The null and state tests come first, as a missile can outlive its boss. Once the boss is gone
// both checks fail, and its missiles fall back to the general rule with 40 frames of homing.
bool bossInFinalPattern(const CMover* boss) {
    return boss != nullptr && boss->state == MOVER_LIVE && boss->onUpdate == extraBossFinalPattern;
}
bool bossInMainPattern(const CMover* boss) {
    return boss != nullptr && boss->state == MOVER_LIVE && boss->onUpdate == extraBossForm2Pattern;
}

// Red while the boss runs its main pattern; later orange for ORIGINAL and
// against TYPE-III, else green.
const int* missileLook(const CMover* boss, const CMyShip* ship) {
    if (bossInMainPattern(boss)) return bullet09RSlots;
    if (gameMode() == GAME_MODE_ORIGINAL || ship->shipType == SHIP_TYPE_III) return bullet74Slots;
    return bullet09GRSlots;
}

// The turn rate's growth both kinds share after the burst at age 8.
void growTurnRate(CMover* m, bool widenBox) {
    // In degrees: up to age 23 the rate gains 0.2 a frame while under 12, then 0.3 a frame while
    // under 20, and after that 0.25 a frame without a ceiling.
    if (m->age < 24) {
        if (m->angularSpeed < 0.20943951) m->angularSpeed += 0.0034906585;
        return;
    }
    if (widenBox) {
        // From age 24 the box grows by a fifth each frame, cut to whole numbers: 32, 38, 45. By
        // age 100 that is roughly a millionfold, which an int still holds for these start sizes; a
        // much longer interceptor lifetime would overflow it.
        m->boxLeft = static_cast<int>(m->boxLeft * 1.2);
        m->boxRight = static_cast<int>(m->boxRight * 1.2);
        m->boxUp = static_cast<int>(m->boxUp * 1.2);
        m->boxDown = static_cast<int>(m->boxDown * 1.2);
    }
    if (m->angularSpeed < 0.34906585) m->angularSpeed += 0.0052359878;
    else m->angularSpeed += 0.00436332325;
}

// The boxes of a and b, each scaled about its centre, overlap.
bool scaledBoxesOverlap(const MoverRecord* a, double fa, const MoverRecord* b, double fb) {
    // The factors stretch the distances from the centre to the edges, and edges that just meet
    // count as an overlap.
    return a->x - a->boxLeft * fa <= b->x + b->boxRight * fb && b->x - b->boxLeft * fb <= a->x + a->boxRight * fa &&
           a->y - a->boxUp * fa <= b->y + b->boxDown * fb && b->y - b->boxUp * fb <= a->y + a->boxDown * fa;
}

// The first live lock-on shot no interceptor has claimed, now claimed.
CMyShot* claimLockShot() {
    // kind is the claim mark. Setting it at once keeps two interceptors of the same volley from
    // going after one shot.
    for (CMyShot& s : world.lockShotPool) {
        if (s.state != MOVER_LIVE || s.kind != 0) continue;
        s.kind = 1;
        return &s;
    }
    return nullptr;
}

void setPartWords(CMover* m) {
    m->maxHp = m->hp = PART_HIT_POINTS;
    m->killScore = PART_SCORE;
    m->bonusValue = PART_BONUS;
    m->starCount = 1;
    m->lockCapacity = 64;
    m->drawLayer = LAYER;
}

void drawTrail(CMover* m) {
    const double* angles = trailAngles(m);
    setBlendMode(BLEND_ADD, 255);
    for (int i = TRAIL - 1; i >= 0; --i) {
        // Drawn from the oldest to the newest so that the newest lies on top, with strength rising
        // from 32 to 200 in steps of 24.
        setBlendMode(BLEND_ADD, 32 + 24 * (TRAIL - 1 - i));
        drawImageRotated(afterImageSlots[0], 1, 0, m->historyX[i], m->historyY[i], m->scale, angles[i]);
    }
    setBlendMode(BLEND_NORMAL, 255);
}

}  // namespace

bool turnTowardTarget(CMover* m, double px, double py) {
    const double heading = wrapped(m->angle - HALF_PI_SINGLE);
    const double direction = angleBetweenPoints(m->x, m->y, px, py);
    // Wrapping first and folding afterwards gives the shorter way round. From heading 350 to
    // direction 10 the difference -340 becomes 20; from 10 to 350 it becomes 340 and then -20.
    double d = wrapped(direction - heading);
    bool reached = false;
    double next = heading;
    if (d > SINGLE_PI) d -= SINGLE_TWO_PI;  // the shorter arc, -pi..pi
    // A remaining difference smaller than one step snaps to the exact direction instead of
    // swinging past it. This is the case reported as true, and the interceptor uses it to pick its
    // speed rule.
    if (std::fabs(d) < m->angularSpeed) {
        next = direction;
        reached = true;
    } else {
        next = heading + (d > 0 ? m->angularSpeed : -m->angularSpeed);
    }
    m->angle = wrapped(next + 1.570796327);
    return reached;
}

void spawnExtraBossMissile(double x, double y, double angle, double speed, int index, CMover* boss) {
    CEnemyBullet* m = allocateFromPool(false, world, world.bulletPoolA);
    if (m == nullptr) return;
    CMyShip* ship = aimedShip();
    const int* images = missileLook(boss, ship);
    // Velocity starts at zero because the move routine derives it from speed and angle in each
    // frame; a caller changes the flight through those two.
    initMover(m, images, x, y, 0, 0, angle, START_TURN_RATE, gameMode() == GAME_MODE_UNLIMITED ? 0.9 : 1.0);
    m->animSpeed = 1.0;
    m->framesPerCycle = m->frameCount = 6;
    m->speed = speed;
    setPartWords(m);
    m->aimShip = ship;
    m->link = boss;
    m->workA = index;
    m->onUpdate = updateExtraBossMissile;
    m->onDraw = drawExtraBossMissile;
    m->onHit = destroyExtraBossMissile;
    // All trail places start at the launch point, so the first frames do not draw streaks from
    // positions a former user of the slot left behind.
    for (int i = 0; i < TRAIL; ++i) {
        m->historyX[i] = x;
        m->historyY[i] = y;
        trailAngles(m)[i] = angle;
    }
}

void updateExtraBossMissile(CMover* m) {
    const CMover* boss = m->link;
    int limit = 40;
    if (bossInFinalPattern(boss)) {
        const int mode = gameMode();
        // During the final pattern homing nearly vanishes: ages below 2 in ORIGINAL, below 8 in
        // UNLIMITED and none in the other modes, so those volleys keep their shape.
        limit = mode == GAME_MODE_ORIGINAL ? 2 : mode == GAME_MODE_UNLIMITED ? 8 : 0;
    }
    if (m->age < limit) turnTowardTarget(m, m->aimShip->x, m->aimShip->y);
    moveExtraBossMissile(m);
}

void moveExtraBossMissile(CMover* m) {
    // The trail takes the position before the motion step changes it, and the speed rules further
    // down take effect in the next frame.
    shiftTrail(m);
    velocityAlongHeading(m);
    m->stepMotion(64, 32, 32, false, true);
    m->x -= world.stage.panSpeedA;
    const int a = m->age;
    const int mode = gameMode();
    if (a >= 6 && mode != GAME_MODE_TIME_ATTACK) {
        const bool early = a < 20;
        // Ages 6 to 19 brake fourteen times, then the missile speeds up again. At 0.85 a frame a
        // start speed of 16 falls to about 1.6, which lets the turn bring it round before the 1.1
        // growth carries it to the cap of 20.
        if (!bossInFinalPattern(m->link)) m->speed *= early ? 0.85 : 1.1;
        else if (mode == GAME_MODE_BOOST) m->speed += early ? -0.15 : 0.15;
        else if (mode == GAME_MODE_ORIGINAL) m->speed *= early ? 0.86 : 1.02;
        else m->speed *= early ? 0.82 : 1.02;
    }
    m->speed = std::min(m->speed, MISSILE_TOP_SPEED);
    // One jump of 3 degrees a frame on top of the starting 2; the gradual growth begins on the
    // next frame.
    if (a == 8) m->angularSpeed += 0.052359878;
    else if (a > 8) growTurnRate(m, false);
}

void drawExtraBossMissile(CMover* m) {
    if (drawCallsDrawNothing()) return;
    drawTrail(m);
    setBlendMode(BLEND_ADD, 160);
    drawImageRotated(flashSlots[0], 1, 0, m->x, m->y, 0.6 * m->scale, m->angle);
    setBlendMode(BLEND_NORMAL, 255);
    // The body appears at half size and reaches full size at age 10.
    const double grown = m->scale * std::min(1.0, 0.5 + m->age / 20.0);
    drawImageRotated(m->images[m->frame], 1, 0, m->x, m->y, grown, m->angle);
}

void destroyExtraBossMissile(CMover* m) {
    playNumberedSoundEffect(55, 2);
    spawnExplosionSpriteSmall(m->x, m->y, 0, 0, 0.6, LAYER);
    spawnBlast(3, LAYER, m->x, m->y, 0.4);
    // The position is copied because the last effect is spawned after destroyMover, when the
    // record's own values can no longer be relied on.
    const double x = m->x;
    const double y = m->y;
    destroyMover(m, true);
    spawnExplosionSpriteSmall(x, y, 0, 0, 0.3, LAYER);
}

void spawnExtraBossInterceptor(int index, CMover* boss, CMyShot* shot, double x, double y, double angle,
                               double speed) {
    CEnemy* m = allocateFromPool(false, world, world.smallEnemyPool);
    if (m == nullptr) return;
    initMover(m, afterImageSlots, x, y, 0, 0, BODY_ANGLE, TURN_RATE, 1.0);
    // Without a shot to chase, the slot just taken is given back at once.
    if (shot == nullptr) {
        m->release();
        return;
    }
    m->parent = shot;
    m->link = boss;
    m->workA = index;
    m->noCollision = 1;
    setPartWords(m);
    m->brightness = 255;
    m->framesPerCycle = m->frameCount = 1;
    m->angularSpeed = START_TURN_RATE;
    m->speed = speed;
    // This velocity lasts until the first move, which recomputes it from speed and angle with the
    // quarter turn taken off.
    m->vx = speed * std::cos(angle);
    m->vy = speed * std::sin(angle);
    m->angle = angle;
    // The box depends on launch speed: a speed of 18 gives 36 to each side.
    const int half = static_cast<int>(2 * speed);
    m->boxLeft = m->boxRight = m->boxUp = m->boxDown = half;
    spawnAttachedFlash(FLASH_BLUE, m, x, y, angle, 2.0);
    m->onUpdate = updateExtraBossInterceptor;
    m->onDraw = drawExtraBossInterceptor;
    m->onHit = destroyExtraBossMissile;
    for (int i = 0; i < TRAIL; ++i) {
        m->historyX[i] = x;
        m->historyY[i] = y;
        trailAngles(m)[i] = m->angle;
    }
}

void updateExtraBossInterceptor(CMover* m) {
    CMyShot* shot = static_cast<CMyShot*>(m->parent);
    const CMover* boss = m->link;
    if (m->age > INTERCEPTOR_LIFETIME) {
        spawnSparkBurst(4, particleBlueSlots, m->x, m->y, 0.98, 0.98, 1.0);
        m->release();
    }
    // Homing stops at age 40, but workFlag keeps its last result, so an interceptor that was on
    // target goes on with the fast rule.
    if (m->age < 40) m->workFlag = turnTowardTarget(m, shot->x, shot->y) ? 1 : 0;
    // A shot that can collide also counts as caught when its box at three times the size meets the
    // boss's at twice the size, even if the interceptor has not reached it.
    const bool nearBoss = shot->noCollision == 0 && boss != nullptr && scaledBoxesOverlap(shot, 3, boss, 2);
    const bool touched = shot->state == MOVER_LIVE && scaledBoxesOverlap(shot, 1, m, 1);
    // The shot must still be live, so one that was already taken is not given back or credited to
    // the break gauge a second time.
    if ((nearBoss || touched) && shot->state == MOVER_LIVE) {
        playNumberedSoundEffect(100, 2);
        m->release();
        shot->release();
        spawnSparkBurst(4, particleBlueSlots, m->x, m->y, 0.98, 0.98, 1.0);
        giveBackLockShot(shot->aimShip, shot->parent);
        spawnSpinningFadeSprite(1, LAYER, shot->x, shot->y, 0, 0, 1.0);
        startShakeAndVibration(700, 20, 4, 1.5);
        updateBreakGauge(aimedShip(), 25.0);
    }
    moveExtraBossInterceptor(m);
}

void moveExtraBossInterceptor(CMover* m) {
    shiftTrail(m);
    velocityAlongHeading(m);
    if (m->age < INTERCEPTOR_LIFETIME) m->stepMotion(512, 512, 512, false, true);
    else m->CMover::update();
    m->x -= world.stage.panSpeedA;
    const int a = m->age;
    // On target there is no braking, and after age 12 the speed grows by 1.6 a frame up to 64. Off
    // target it drops to about 12 percent over ages 6 to 11, then gains 2 a frame, which leaves
    // room to turn.
    if (m->workFlag != 0) {
        if (a > 12) m->speed *= 1.6;
    } else if (a >= 6 && a <= 11) {
        m->speed *= 0.7;
    } else if (a >= 12) {
        m->speed += 2.0;
    }
    m->speed = std::min(m->speed, INTERCEPTOR_TOP_SPEED);
    // Unlike the missiles, interceptors gain turn rate before age 8 as well; the jump at 8 is 8
    // degrees a frame.
    if (a == 8) m->angularSpeed += 0.13962634;
    else growTurnRate(m, true);
}

void drawExtraBossInterceptor(CMover* m) {
    if (drawCallsDrawNothing()) return;
    drawTrail(m);
    setBlendMode(BLEND_ADD, 255);
    drawImageRotated(particleBlueSlots[0], 1, 0, m->x, m->y, 1.5, m->angle);
    setBlendMode(BLEND_NORMAL, 255);
}

void fireExtraBossMissiles(CMover* b, bool interceptors, int c) {
    if (c <= 0) return;
    playNumberedSoundEffect(99, 3);
    int first = c / 2;
    if (c % 2 != 0) {
        // An odd count has one missile left over, and the draw decides whether the first side gets
        // it. Even counts make no draw here.
        const int r = randomUpTo(1);
        first = c / 2 + r;
    }
    const int halves[2] = {first, c - first};
    const CMyShip* ship = aimedShip();
    double base = angleToShip(b->x, b->y + 10) + BASE_TURN;
    const double dx = ship->x - b->x;
    const double dy = ship->y - b->y;
    // Missile speed is scaled by the distance to the ship, full from 300 up: at 150 a missile
    // starts at half speed. Interceptors take the unscaled value.
    const double d = std::min(std::sqrt(dx * dx + dy * dy), 300.0);
    double s = 0;
    if (c <= 5) {
        // 180 / c is a whole-number division, as is 360 / c below: 5 gives 36 degrees and 7 gives
        // 51. Small volleys are also turned as a whole by -14 to 15 degrees.
        s = degreeToRadian(180 / c);
        const int turn = randomUpTo(-30);
        base += degreeToRadian(turn + 15);
    } else {
        s = std::max(degreeToRadian(360 / c), 0.34906585);
    }
    for (int half = 0; half < 2; ++half) {
        const double side = half == 0 ? 1.0 : -1.0;
        for (int i = 0; i < halves[half]; ++i) {
            // The two sides mirror each other in half steps. Six missiles have s = 60 and leave at
            // 30, 60 and 90 degrees on both sides of the base; an odd count starts both sides at
            // 0, so two missiles share the base direction.
            const double offset = c % 2 != 0 ? 0.5 * i * s : 0.5 * (i + 1) * s;
            const double direction = base + side * offset;
            CMyShot* shot = claimLockShot();
            double v = randomUpTo(2) + 16 + 0.4 * c - 0.5 * i;
            if (i % 3 == 0) v *= 0.8;
            if (!interceptors) spawnExtraBossMissile(b->x, b->y + 10, direction, v * d / 300, i, b);
            else if (shot != nullptr) spawnExtraBossInterceptor(i, b, shot, b->x, b->y + 10, direction, v);
        }
    }
}

void fireExtraBossRadial(CMover* b, int n) {
    if (n <= 0) return;
    playNumberedSoundEffect(99, 2);
    if (n % 2 != 0) randomUpTo(1);  // drawn and never read
    const int turn = randomUpTo(-30);
    const double base = angleToShip(b->x, b->y + 10) + BASE_TURN + degreeToRadian(turn + 15);
    const double s = (360.0 / n) * SINGLE_PI / 180;
    for (int i = 0; i < n; ++i) {
        double v = randomUpTo(2) + 16 + 0.4 * n - 0.5 * i;
        if (i % 3 == 0) v *= 0.8;
        const int spread = randomUpTo(50);
        v *= (spread + 40) * 0.01;
        spawnExtraBossMissile(b->x, b->y + 10, base - i * s, v, i, b);
        // The extra missile flies midway between two neighbours at 1.3 times the speed. For n = 10
        // the spacing is 36 degrees, so the full set stands 18 degrees apart.
        if (gameMode() == GAME_MODE_ORIGINAL) spawnExtraBossMissile(b->x, b->y + 10, base - i * s + 0.5 * s, 1.3 * v, i, b);
    }
}

void extraBossCounterTrigger(CMover* b) {
    CMyShip* ship = aimedShip();
    // Starts the countdown and, while the release routine stays active, adds a second step per
    // call. With a threshold of 6, a release seen in one call is answered on the fifth call, and
    // one that stays active on the third.
    if (ship->fireAction == ship->lockReleaseRoutine) b->workValue += 1;
    if (b->workValue == 0) return;
    b->workValue += 1;
    const double threshold = ship->shipType == SHIP_TYPE_II ? 10 : 6;
    if (b->workValue < threshold) return;
    // The answer is as large as the ship's last volley, though an interceptor is launched only if
    // an unclaimed shot is left for it. The counter then returns to zero and waits for the next
    // release.
    fireExtraBossMissiles(b, true, ship->lastVolleySize);
    b->workValue = 0;
}
