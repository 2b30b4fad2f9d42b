
/*
 * Turns targets and headings into the vx, vy and angle of a mover, decides when enemies must hold
 * fire, and resolves ramming. The aiming and steering functions write only velocity, heading or
 * speed and leave the position to later movement; the bob is the exception and shifts y directly.
 * A homing mover takes two steps: the turn functions change only angle, and turnAndSetVelocity
 * then makes vx and vy from that angle and the speed field. Ramming ends both movers, so a caller
 * must not go on using the mover as live after the hit test.
 */
#include <algorithm>
#include <cmath>

#include "core/effects/effects.hpp"
#include "core/mover/mover.hpp"
#include "core/services/services.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"

RammingImages rammingImages = {};

namespace {

// pi with nine decimals, as the velocity turn was recorded with.
constexpr double TURN_PI = 3.141592654;
// 2.5 pi in single precision, and 16 / 3.14: a quarter turn of offset and
// 32 directions per turn, as recorded.
constexpr double DIRECTION_OFFSET = 7.853981852531433;
constexpr double DIRECTIONS_PER_RADIAN = 5.0955414;
constexpr int DIRECTIONS = 32;

// The novice radius is the larger one, so on novice enemies already hold fire at a greater
// distance from a ship.
constexpr int FIRE_BLOCK_RADIUS_NOVICE = 175;
constexpr int FIRE_BLOCK_RADIUS = 125;

constexpr double RAM_BOX_FACTOR = 0.75;
// The ramming blasts; the layer of the explosion sprite and the pieces'
// friction and scale follow the other enemy explosions.
constexpr int RAM_LAYER = 17;
constexpr int RAM_BLAST_FRAME = 3;
constexpr double RAM_BLAST_SCALE = 0.8;
constexpr double RAM_PIECE_SPREAD = 6.0;

// Any pointer other than ship2, null included, counts as player 0.
int playerOf(const CMyShip* ship) { return ship == &world.ship2 ? 1 : 0; }

// Compares table addresses, not contents. Unset entries are skipped, so a mover whose images
// pointer is null does not match them.
bool isEndingScenery(const int* images) {
    for (const int* table : rammingImages.endingScenery)
        if (table != nullptr && table == images) return true;
    return false;
}

// A tank sheds 6 green pieces, everything else 8 silver ones. The null test keeps a mover without
// images from passing as a tank while tankBase is unset.
void spawnRamPieces(const CMover* m) {
    const bool tank = rammingImages.tankBase != nullptr && m->images == rammingImages.tankBase;
    if (tank)
        spawnExplosionPiecesUniform(6, rammingImages.greenPieces, m->x, m->y, RAM_PIECE_SPREAD, 1.0, 1.0, 1.0);
    else
        spawnExplosionPiecesUniform(8, rammingImages.silverPieces, m->x, m->y, RAM_PIECE_SPREAD, 1.0, 1.0, 1.0);
}

}  // namespace

// The new heading works out as angle - delta, so a positive delta lowers angle. With angle 0 and
// delta 0, b is pi and vx is -speed: heading 0 points left. The result is not wrapped here.
void turnAndSetVelocity(CMover* mover, double delta) {
    const double b = TURN_PI - mover->angle + delta;
    mover->vx = std::cos(b) * mover->speed;
    mover->vy = std::sin(b) * mover->speed;
    mover->angle = TURN_PI - b;
}

// The wave's 0..255 becomes -1..0.992 and then a y step of -0.0625..0.062. One full bob takes 360
// ages.
void bobWithAge(CMover* mover) {
    mover->y += (waveValue(mover->age, 1) * 0.0078125 - 1) * 0.0625;
}

void aimAtTargetShipIfPlaying(CMover* mover, double speed) {
    const CMyShip* ship = mover->aimShip;
    if (ship == nullptr) return;
    // When either test fails, velocity and angle keep their earlier values, so the mover flies on
    // as before.
    if (!isPlayerPlaying(playerOf(ship)) || isShipInDeathSequence(ship)) return;
    aimAtMover(mover, ship, speed);
}

// The speed argument shapes vx and vy but is not stored; a later turnAndSetVelocity uses the
// mover's own speed field.
void aimAtMover(CMover* mover, const MoverRecord* target, double speed) {
    if (target == nullptr) return;
    const double a = std::atan2(target->y - mover->y, target->x - mover->x);
    mover->vx = std::cos(a) * speed;
    mover->vy = std::sin(a) * speed;
    // Mirroring x makes pi - angle the direction of travel, which turnAndSetVelocity relies on. A
    // target straight to the right gives heading pi, and so travel direction 0.
    mover->angle = std::atan2(target->y - mover->y, -(target->x - mover->x));
}

void moveTowardPoint(CMover* mover, double px, double py, double speed) {
    const double dx = px - mover->x;
    const double dy = py - mover->y;
    const double a = std::atan2(dy, dx);
    mover->vx = std::cos(a) * speed;
    mover->vy = std::sin(a) * speed;
    // On the point itself atan2(0, 0) is 0, which would mean full speed to the right, so the
    // velocity is cleared.
    if (px == mover->x && py == mover->y) {
        mover->vx = 0;
        mover->vy = 0;
        return;
    }
    // A step that would not bring the mover closer on an axis is replaced by
    // the exact rest of the way.
    if (std::fabs(px - (mover->x + mover->vx)) >= std::fabs(dx)) mover->vx = dx;
    // With 3 left on an axis, a step of 8 would end 5 away, so it becomes 3. A step of 5 ends 2
    // past the point, which is closer, and stands.
    if (std::fabs(py - (mover->y + mover->vy)) >= std::fabs(dy)) mover->vy = dy;
}

void steerTowardPoint(CMover* mover, double px, double py, double speed, double accel) {
    const double a = std::atan2(py - mover->y, px - mover->x);
    const double tx = std::cos(a) * speed;
    const double ty = std::sin(a) * speed;
    if (tx > mover->vx) mover->vx = std::min(mover->vx + accel, tx);
    else if (tx < mover->vx) mover->vx = std::max(mover->vx - accel, tx);
    if (ty > mover->vy) mover->vy = std::min(mover->vy + accel, ty);
    else if (ty < mover->vy) mover->vy = std::max(mover->vy - accel, ty);
    mover->speed = std::sqrt(mover->vx * mover->vx + mover->vy * mover->vy);
}

void turnTowardMover(CMover* mover, const MoverRecord* target) {
    const double step = mover->angularSpeed;
    const double t = target == nullptr ? 0.0 : std::atan2(target->y - mover->y, -(target->x - mover->x));
    const double t2 = t + SINGLE_TWO_PI;
    double b = mover->angle + SINGLE_TWO_PI;
    while (b > SINGLE_THREE_PI) b -= SINGLE_TWO_PI;
    // Both angles were lifted by a full turn, and the sign and size of d pick the shorter way
    // round. Heading 3 and target -3 give d near -6; adding a turn leaves 0.28, so the heading
    // rises across the seam.
    const double d = t2 - b;
    double turned;
    if (d >= 0) {
        if (d <= SINGLE_PI) {
            // A step that would pass the target is dropped rather than shortened, so the heading
            // rests just short of it.
            turned = b + step;
            if (turned > t2) turned = b;
        } else {
            turned = b - step;
            if (turned < t2 - SINGLE_TWO_PI) turned = b;
        }
    } else {
        // No overshoot test on this side: the recorded turns can pass the target here.
        turned = d + SINGLE_TWO_PI > SINGLE_PI ? b - step : b + step;
    }
    mover->angle = turned;
    normaliseAngle(mover, 0);
}

// The turn uses the aimShip held on entry; a new choice of ship takes effect at the next call.
// With both players playing, a null aimShip stays null, and with neither playing the first ship is
// chosen.
void turnTowardShip(CMover* mover) {
    turnTowardMover(mover, mover->aimShip);
    const bool first = isPlayerPlaying(0);
    const bool second = isPlayerPlaying(1);
    if (first && second) {
        if (mover->aimShip != nullptr && isShipInDeathSequence(mover->aimShip))
            mover->aimShip = shipOfPlayer(1 - playerOf(mover->aimShip));
    } else if (second) {
        mover->aimShip = &world.ship2;
    } else {
        mover->aimShip = &world.ship1;
    }
}

void stepDirectionFrame(CMover* mover) {
    // Heading 0 gives about 40.02, rounded to 40, and 40 mod 32 is direction 8. The added 2.5 pi
    // keeps moderately negative headings from producing a negative remainder.
    int t = static_cast<int>(std::floor((mover->angle + DIRECTION_OFFSET) * DIRECTIONS_PER_RADIAN + 0.5));
    t = t % DIRECTIONS;
    // Steps one direction the shorter way round; a gap of exactly 16 goes upward. From 2 toward 30
    // the gap is 28, so it runs 1, 0, then -1, which wraps to 31.
    int c = mover->frame % DIRECTIONS;
    if (c < t) c = t - c <= 16 ? c + 1 : c - 1;
    else if (c > t) c = c - t >= 16 ? c + 1 : c - 1;
    if (c == DIRECTIONS) c = 0;
    if (c == -1) c = DIRECTIONS - 1;
    // The part of frame above the low 32 values is kept: frame 70 stays within 64..95.
    mover->frame = mover->frame / DIRECTIONS * DIRECTIONS + c;
}

bool isFiringBlocked(const CMover* mover, bool nearShips, bool sideBand, bool lowerHalf, int blockingNoCollision) {
    if (nearShips) {
        const int radius = playSession.noviceFlag != 0 ? FIRE_BLOCK_RADIUS_NOVICE : FIRE_BLOCK_RADIUS;
        for (int player = 0; player < 2; ++player)
            if (isPlayerPlaying(player) && isWithinRadius(shipOfPlayer(player), mover, radius)) return true;
    }
    if (lowerHalf) {
        if (playSession.noviceFlag != 0 || playSession.gameMode == GAME_MODE_BOOST) {
            if (mover->y > 240) return true;
        } else if (mover->y > 290) {
            return true;
        }
    }
    // The band leaves x from 180 to 520 free for firing, both ends included.
    if (sideBand && (mover->x > 520 || mover->x < 180)) return true;
    // A blockingNoCollision of 0 switches this test off, even for a mover whose noCollision is 0.
    if (blockingNoCollision != 0 && blockingNoCollision == mover->noCollision) return true;
    return enemyFireHold != 0;
}

void hitTestPool(CMover* mover) {
    // The box shrinks on a call at age 1, with fractions cut off: 10 becomes 7. A mover first
    // tested at a later age keeps its full box.
    if (mover->age == 1) {
        mover->boxLeft = static_cast<int>(mover->boxLeft * RAM_BOX_FACTOR);
        mover->boxRight = static_cast<int>(mover->boxRight * RAM_BOX_FACTOR);
        mover->boxUp = static_cast<int>(mover->boxUp * RAM_BOX_FACTOR);
        mover->boxDown = static_cast<int>(mover->boxDown * RAM_BOX_FACTOR);
    }
    if (mover->age % 2 != 0) return;
    CMover* found = nullptr;
    for (CEnemy& record : world.largeEnemyPool) {
        // The mover may itself sit in this pool, and would otherwise collide with itself.
        if (record.state != MOVER_LIVE || &record == mover) continue;
        if (!boxesOverlap(mover, &record) || isEndingScenery(record.images)) continue;
        found = &record;
        break;
    }
    if (found == nullptr) return;
    // Effects are spawned kind by kind, the mover's before the other's, and both movers are
    // released only after their positions, velocities and images have been read.
    CMover* const both[2] = {mover, found};
    for (CMover* m : both) spawnExplosionSpriteSmall(m->x, m->y, m->vx, m->vy, 1.0, RAM_LAYER);
    for (CMover* m : both) spawnBlast(RAM_BLAST_FRAME, RAM_LAYER, m->x, m->y, RAM_BLAST_SCALE);
    for (CMover* m : both) spawnRamPieces(m);
    found->release();
    mover->release();
}

double moverDistance(const MoverRecord* a, const MoverRecord* b) {
    const double dx = b->x - a->x;
    const double dy = b->y - a->y;
    return std::sqrt(dx * dx + dy * dy);
}

// The margin is the whole box size on each side. With 8 in all four box fields, y may run from -16
// to 496 and x from 154 to 566.
bool isInsidePlayfield(const MoverRecord* m) {
    const int vertical = m->boxUp + m->boxDown;
    const int horizontal = m->boxLeft + m->boxRight;
    return -vertical <= m->y && m->y <= 480 + vertical && 170 - m->boxLeft - m->boxRight <= m->x &&
           m->x <= 550 + horizontal;
}

bool isInsidePlayfieldScaled(const MoverRecord* m) {
    const double vertical = (m->boxUp + m->boxDown) * m->scale;
    const double horizontal = (m->boxLeft + m->boxRight) * m->scale;
    return -vertical <= m->y && m->y <= 480 + vertical && 170 - horizontal <= m->x && m->x <= 550 + horizontal;
}
