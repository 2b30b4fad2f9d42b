// The stage-2 boss's fists: spawned with their joints when a root unfolds,
// they punch into the side walls and hang there, swing, ride along the
// fly-off with a volley and are relaunched on the return; in the searchlight
// sequence the two lower fists dive into the ground where the beams point.
// They cannot be shot down and fall apart at the body's death. The fists
// hand the body on: the upper fists' launch ends its return, a ground hit
// ends a slam.
#include <algorithm>
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/stage2/stage2.hpp"
#include "bosses/stage2/stage2_shared.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/world/world.hpp"
#include "enemies/bullets/bullets.hpp"
#include "enemies/firing/firing.hpp"
#include "platform/sound.hpp"

using namespace stage2boss;

namespace {

constexpr double SEGMENT_ANGLE = 1.570796327;
constexpr double TURN_RATE = 0.034906585;
// Kept in a fist's workValue to mark the right side, with 0.0 for the left. It is compared with
// ==, so it must be stored exactly as it stands.
constexpr double RIGHT = 2.0;
// The three class values double as distances: swing() reads workB as an offset from the root's
// height. Renumbering the classes would therefore also move the heights at which the fists begin
// to swing.
constexpr int LOWER = 0;
constexpr int MIDDLE = 30;
constexpr int UPPER = 60;
constexpr double FIELD_CENTRE = 360;
constexpr double LEFT_WALL = 170;
constexpr double RIGHT_WALL = 550;
constexpr double GROUND = 480;
// Equal to the 16 that spawnStage2BossFist puts in the hit box, so a new fist is already armed for
// its first fly-off. Firing sets boxDown to 0, which also shrinks the box, and the return puts 16
// back.
constexpr double ARMED = 16;  // the fly-off volley's mark in the hit box's down extent

bool isRightFist(const CMover* f) { return f->workValue == RIGHT; }
bool isLower(const CMover* f) { return f->workB == LOWER; }

void playSound(int slot) { playSoundEffectHandle(soundEffectSlots[slot]); }

void stepFist(CMover* f) { f->stepMotion(2048, 2048, 2048, false, true); }

// The root a fist belongs to; the fist itself when that link is gone, so
// the fist then keeps to where it is.
CMover* rootOf(CMover* f) { return isStage2BossLinkGone(f->link) ? f : f->link; }

// The angle has to be set before the frame step, which picks the mirrored picture from the fist's
// direction.
void faceAwayFrom(CMover* f, double x, double y) {
    f->angle = angleBetweenPoints(x, y, f->x, f->y);
    stepMirroredDirectionFrame(f);
}

// --- Hanging on the wall ---
void holdStep(CMover* f) {
    // Keeps the fist's own height and draws it to x 185 or 535, which is 15 inside the walls at
    // 170 and 550. Those 15 are the same half width that the wall tests add to the fist's x.
    CMover* root = rootOf(f);
    moveTowardPoint(f, f->x < FIELD_CENTRE ? 185 : 535, f->y, 10);
    // Once the root is at or past a wall the fist keeps its last angle, as the direction from the
    // root would swing round to point back into the field.
    if (root->x > LEFT_WALL && root->x < RIGHT_WALL) f->angle = angleBetweenPoints(root->x, root->y, f->x, f->y);
    stepMirroredDirectionFrame(f);
    // The clamp follows the frame step because that step chooses the frame anew; done earlier it
    // would be overwritten. It holds the picture to a narrow range of outward poses for the fist's
    // side.
    if (f->x > FIELD_CENTRE) f->frame = std::clamp(f->frame, 22, 27);
    else f->frame = std::clamp(f->frame, 5, 10);
    f->stepMotion(2048, 512, 512, true, true);
}

// Ends a punch: the fist stops and passes to stage2BossFistControl, and the jolt is handed on to
// the body and the scrolling. The fist's velocity goes into the explosion sprite first, so it must
// not be cleared earlier.
void wallImpact(CMover* f, CMover* body) {
    const double x = f->x;
    const double y = f->y;
    spawnExplosionSprite(x, y, f->vx, f->vy);
    spawnEffectSprite(blast41Slots, 1, x <= FIELD_CENTRE ? 1 : 0, 0, 0, x, y, 0, 0, 1.0, 1.0, 17, 16);
    playSound(SE_BLAST_ENEMY_MIDDLEENEMY02_BOM20_C);
    spawnExplosionPiecesUniform(10, hahenCopperSlots, x, y, 8, 1, 1, 1.0);
    startShakeAndVibration(700, 12, 3, 1.5);
    f->vx = 0;
    f->vy = 0;
    f->onUpdate = stage2BossFistControl;
    // The slowdown multiplies with the number of fists that land: two impacts leave 0.65 * 0.65,
    // or about 42 percent, of the body's speed. Outside the encore the scroll speed loses the same
    // share.
    body->vx *= 0.65;
    body->vy *= 0.65;
    if (!inEncore()) world.stage.scrollSpeed *= 0.65;
    spawnBlast(3, 17, x, y, 0.4);
    spawnBlastWith(4, 17, blastGrowFast, x, y, 0.2);
}

// --- The fly-off and the return ---
void flyOffVolley(CMover* f) {
    // Fires twelve bullets by mode: aimed at the ship with a small scatter, scattered around the
    // horizontal, or exactly horizontal. Time attack returns before the sounds as well as the
    // bullets.
    const int mode = gameMode();
    if (mode == GAME_MODE_TIME_ATTACK) return;
    playNumberedSoundEffect(93, 2);
    playNumberedSoundEffect(87, 2);
    const bool right = isRightFist(f);
    for (int k = 0; k < 12; ++k) {
        // Runs from 1.0 for the first bullet to 1.0275 for the twelfth. In the last branch this is
        // the one argument that differs between the twelve, so it is what tells them apart.
        const double grow = 1 + 0.0025 * k;
        if (mode == GAME_MODE_UNLIMITED) {
            const double angle = angleToShip(f->x, f->y) + degreeToRadian(randomUpTo(-10) + 5);
            fireBulletEx(bullet09GSlots, 1, decelerateEnemyBullet, POOL_512_FIRST, FLASH_RED, f, f->x, f->y, angle, 1.0,
                         0, 1.0, grow, grow, 6);
        } else if (mode == GAME_MODE_ORIGINAL) {
            const double angle = degreeToRadian(randomUpTo(-10) + (right ? 185 : 5));
            fireBulletEx(bullet09RSlots, 1, decelerateEnemyBullet, POOL_512_FIRST, FLASH_RED, f, f->x, f->y, angle, 1.0,
                         0, 1.0, grow, grow, 6);
        } else {
            fireBulletEx(bullet09BSlots, 1, decelerateEnemyBullet, POOL_512_FIRST, FLASH_BLUE, f, f->x, f->y,
                         right ? 3.141592654 : 0, 1.0, 0, 1.0, grow, 1.03, 6);
        }
    }
}

// The body's y from which stage2BossFistControl launches the fists during the return. The lower
// novice value of 65 lets them go while the body is still higher on the screen.
double returnLaunchHeight() {
    switch (gameMode()) {
    case GAME_MODE_BOOST:
    case GAME_MODE_ORIGINAL: return novice() ? 65 : 140;
    case GAME_MODE_UNLIMITED: return 150;
    default: return 140;
    }
}

// Puts the fist back on its root and shoots it out along the root's angle, with the speeds chosen
// by the same 0.1 sine bounds as in stage2BossFistClass. For a root at 45 degrees below the
// horizontal the sine is 0.707, giving vx 3.5 and vy 17.
void launch(CMover* f, CMover* body) {
    CMover* root = rootOf(f);
    playMecha33();
    playMecha33();
    f->x = root->x;
    f->y = root->y;
    f->angle = root->angle;
    const double a = root->angle;
    const double s = std::sin(a);
    if (s > 0.1) {
        f->vx = 5 * std::cos(a);
        f->vy = 24 * s;
    } else if (s < -0.1) {
        f->vx = 12 * std::cos(a);
        f->vy = 8 * s;
        // The second upper fist ends the return; with an upper fist missing
        // from a full pool, the ones there are.
        body->pattern += 1;
        // Changing the body's update takes effect at once: a fist whose control step comes after
        // this one sees the mortar hover and holds its place instead of launching.
        if (body->pattern >= std::max(1, countStage2BossFists(body, UPPER, -1))) {
            body->onUpdate = stage2BossMortarHover;
            body->pattern = 0;
        }
    } else {
        f->vx = 5 * std::cos(a);
        f->vy = 5 * s + 6;
    }
    // stage2BossFistPunch accelerates from age 21 on, so a relaunched fist speeds up from its
    // first step and skips the slow start of a punch begun at age 0.
    f->age = 21;
    f->onUpdate = stage2BossFistPunch;
}

// --- The swing ---
void swing(CMover* f, CMover* body) {
    const CMover* root = rootOf(f);
    const int v = f->workB;
    if (!inEncore()) {
        if (f->y >= root->y - v) return;
        const int d = randomUpTo(100);
        // Aims at the body's x with a speed that would cover the gap in about 35 to 45 frames. A
        // gap of 175 with a draw of 0 gives 175 / 35 = 5, which swingStep's pull of 0.2 a frame
        // uses up after 25 frames.
        f->vx = (body->x - f->x) / ((d + 350) / 10.0);
        const int u = randomUpTo(10);
        f->vy = (u + 15) / 10.0;
    } else {
        if (f->y <= root->y + v) return;
        const int d = randomUpTo(100);
        f->vx = (body->x - f->x) / ((d + 350) / 10.0);
        const int u = randomUpTo(-10);
        // The encore mirrors the swing: the fist drifts upward here, and downward in the other
        // branch.
        f->vy = (u - 15) / 10.0;
    }
    f->onUpdate = f->x < FIELD_CENTRE ? stage2BossFistSwingLeft : stage2BossFistSwingRight;
    // From here pattern counts the frames of the swing, and swingStep ignores the wall until it
    // reaches 5.
    f->pattern = 0;
}

void swingFan(CMover* f, const int* images, int count, double speed, double spacing, double scale, unsigned char pool,
              double centre) {
    fireBulletFanEx(images, 1, FLASH_RED, f, spinEnemyBullet, pool, f->x, f->y, centre, speed, spacing, 1.5, scale, 1.0,
                    1.0, 4, count);
}

// Returns the fist to its hold and may fire a fan back into the field. Age is left alone, so
// stage2BossFistControl can start the next swing as soon as its height test in swing() passes.
void swingImpact(CMover* f, CMover* body, bool leftWall) {
    const double x = f->x;
    const double y = f->y;
    spawnEffectSprite(blast41Slots, 1, leftWall ? 1 : 0, 0, 0, x, y, 0, 0, 1.0, 1.0, 17, 16);
    spawnBlast(3, 17, x, y, 1.0);
    spawnBlastWith(4, 17, blastGrowFast, x, y, 0.15);
    playNumberedSoundEffect(93, 2);
    spawnExplosionPiecesUniform(16, hahenCopperSlots, x, y, 8, 1, 1, 1.0);
    startShakeAndVibration(150, 10, 2, 1.0);
    f->onUpdate = stage2BossFistControl;
    f->pattern = 0;
    const MoverCallback u = body->onUpdate;
    // The fan is held back while the body runs either of these two attacks, and when the fist has
    // hit at a height of 340 or lower on the screen. The blast and the sound above have happened
    // by then.
    if (u == stage2BossArmStreams || u == stage2BossMuzzleSpirals || y >= 340) return;
    // The fan is centred on the way back into the field: angle 0 points right from the left wall,
    // and pi points left from the right wall.
    const double centre = leftWall ? 0 : 3.141592654;
    const int mode = gameMode();
    if (mode == GAME_MODE_ORIGINAL) {
        const bool nov = novice();
        const int speed = nov ? randomUpTo(5) + 13 : randomUpTo(10) + 15;
        const int count = randomUpTo(1) + (nov ? 2 : 4);
        swingFan(f, bullet18BSlots, count, speed / 10.0, nov ? 0.558505361 : 0.488692191, 0.7, POOL_512_FIRST, centre);
    } else if (mode == GAME_MODE_UNLIMITED) {
        const int speed = randomUpTo(5) + 25;
        const int count = randomUpTo(2) + 10;
        swingFan(f, bullet18BSlots, count, speed / 10.0, 0.314159265, 0.6, POOL_512_FIRST, centre);
        const int speed2 = randomUpTo(5) + 15;
        const int count2 = randomUpTo(2) + 10;
        swingFan(f, bullet55Slots, count2, speed2 / 10.0, 0.314159265, 0.8, POOL_256_FIRST, centre);
    }
}

// One frame of a swing for either side: the steady pull of 0.2 toward the fist's own wall first
// brakes its inward flight and then carries it back out to the impact.
void swingStep(CMover* f, bool left) {
    CMover* body = findStage2BossBody(f);
    if (body == nullptr) {
        f->release();
        return;
    }
    CMover* root = rootOf(f);
    // The angle follows the root while the fist is on its own side of it. Past the root the old
    // angle stays, so the fist does not flip over in mid-swing.
    if (left ? f->x < root->x : f->x > root->x) f->angle = angleBetweenPoints(root->x, root->y, f->x, f->y);
    stepMirroredDirectionFrame(f);
    if (left) f->frame = std::min(f->frame, 12);
    else f->frame = std::max(f->frame, 20);
    f->vx += left ? -0.2 : 0.2;
    f->stepMotion(2048, 512, 512, false, true);
    // False means the fist has been released, so nothing after this may touch it.
    if (!checkStage2BossFist(f)) return;
    f->pattern += 1;
    // The check above can also have sent the fist into its fall at the body's death; an impact now
    // would put it back on the wall. The count of 5 keeps a swing that has just left the wall from
    // hitting it in the same place.
    if (f->onUpdate != (left ? stage2BossFistSwingLeft : stage2BossFistSwingRight) || f->pattern < 5) return;
    if (left ? f->x - 15 < LEFT_WALL : f->x + 15 > RIGHT_WALL) swingImpact(f, body, left);
}

// --- The slams ---
struct SlamRule {
    // The body's update function that selects this row; slamRule compares against it.
    MoverCallback slam;
    bool rightDives, leftDives;
    double diveAbove;           // the body's speed above which the diving fist dives
    double leftTargetX, leftSpeed, rightTargetX, rightSpeed;
    double hoverDx;             // the hover point: root + (hoverDx mirrored by the diver's side, -40)
    double sparkScale;
    double followFactor;        // the other fist rides with the body at this factor
    double glowDy;
    // Written into the body's pattern by groundHit, so the hub resumes at this count instead of
    // starting over.
    int hubCounter;             // the hub's counter the ground hit reinstalls
};
// Zeros stand in the target columns of a side that does not dive. In the double slam the paths
// cross: the right fist goes to x 340 and the left one to 380. The long fractions are the float
// values of 0.9, 0.95 and 0.99 widened to double.
const SlamRule SLAM_RULES[3] = {
    {stage2BossSlamRight, true, false, 4.5, 0, 0, 420, 24.0, 15, 0.8999999761581421, 1.2, 20, 171},
    {stage2BossSlamLeft, false, true, 5.0, 300, 25.0, 0, 0, -15, 0.949999988079071, 1.1, 20, 301},
    {stage2BossSlamBoth, true, true, 6.0, 380, 26.0, 340, 27.0, 0, 0.9900000095367432, 0, 10, 451},
};

// Gives null when the body is in none of the three slams, and both callers depend on that to leave
// the slam handling out.
const SlamRule* slamRule(MoverCallback u) {
    for (const SlamRule& r : SLAM_RULES)
        if (r.slam == u) return &r;
    return nullptr;
}

// Circles the root in three legs of 40 frames, right of it, below it and left of it. At age 220
// the remainder is 100, so the fist heads for the left point.
void orbit(CMover* f, const CMover* root) {
    const int u = f->age % 120;
    if (u < 40) steerTowardPoint(f, root->x + 20, root->y, 3.0, 0.1);
    else if (u < 80) steerTowardPoint(f, root->x, root->y + 30, 3.0, 0.1);
    else steerTowardPoint(f, root->x - 20, root->y, 3.0, 0.1);
}

// Steers a lower fist during a slam; the movement itself follows in stage2BossFistSlam. The body's
// speed is the signal: up to diveAbove the diver gathers above its root, beyond it the diver goes
// for the ground.
void slamStep(CMover* f, CMover* body, const SlamRule& rule) {
    const CMover* root = rootOf(f);
    const bool right = isRightFist(f);
    const bool dives = right ? rule.rightDives : rule.leftDives;
    if (!dives) {
        // The fist that stays up takes a share of the body's velocity while the body rushes, and
        // goes back to circling its root once the body is slow again.
        if (body->speed > rule.diveAbove) {
            f->vx = body->vx * rule.followFactor;
            f->vy = body->vy * rule.followFactor;
        } else {
            orbit(f, root);
        }
        return;
    }
    if (body->speed > rule.diveAbove) {
        steerTowardPoint(f, right ? rule.rightTargetX : rule.leftTargetX, GROUND, right ? rule.rightSpeed : rule.leftSpeed,
                         1.0);
    } else {
        steerTowardPoint(f, root->x + rule.hoverDx, root->y - 40, 3.0, 0.1);
    }
    // Marks a fist that is taking part in a dive. groundHit clears the mark, and
    // checkStage2BossFist uses it to break off a dive when the third phase opens.
    f->workFlag = 1;
    if (body->pattern == 1) spawnChargeGlow(200, 0, rule.glowDy, 2.4, 1, f);
    if (body->pattern <= 140 && f->age % 20 == 0) playPower11();
    if (f->age % 2 == 0) playEnemySoundEffect(0, 2);
    spawnSparkShower(4, particleRedSlots, 0, 0, f->x, f->y, 1.0, 1.0, rule.sparkScale);
}

// Throws up three columns 15 apart plus a denser middle one. With 32 and 64 that is 3 * 32 + 64 =
// 160 bullets, with 64 and 128 it is 320. The angles lie around 270 degrees, which is straight up
// since y grows downward.
void groundDebris(CMover* f, const int* images, int perColumn, int centre, int speedBound, int speedBase) {
    auto shoot = [&](double x, double y, int degreesBase, int degreesBound) {
        // The four draws stand in statements of their own because C++ does not fix the order in
        // which call arguments are evaluated. Moving them into the call could change which draw
        // feeds which value.
        const int g = randomUpTo(40) + 70;
        const int scale = randomUpTo(60) + 60;
        const int speed = randomUpTo(speedBound) + speedBase;
        const int degrees = degreesBase + randomUpTo(degreesBound);
        const double angle = degreeToRadian(degrees);
        spawnEnemyBulletEx(images, 1, accelerateEnemyBullet, POOL_512_FIRST, x, y, angle, speed / 10.0, scale / 100.0, 0,
                           g / 1000.0, 4);
        spawnMuzzleFlash(FLASH_RED, f, x, y, angle, 3.0);
    };
    for (double dx : {-15.0, 0.0, 15.0})
        for (int i = 0; i < perColumn; ++i) shoot(f->x + dx, f->y + 10, 266, 8);
    for (int i = 0; i < centre; ++i) shoot(f->x, f->y + 10, 267, 6);
}

// The end of a dive: it brakes the body, moves the body's sequence on and frees the fist. The rule
// has to be looked up before the body's update is replaced, since that update is the key to the
// table.
void groundHit(CMover* f, CMover* body) {
    const double x = f->x;
    const double y = f->y;
    spawnEffectSprite(blast34Slots, 1, 1, 0, 0, x + 40, y, f->vx, -1.0, 0.8, 1.0, 17, 30);
    spawnEffectSprite(blast34Slots, 1, 0, 0, 0, x - 40, y, f->vx, -1.0, 0.8, 1.0, 17, 30);
    spawnEffectSprite(blast34Slots, 1, 1, 0, 0, x + 10, y + 5, f->vx, -1.0, 0.7, 1.0, 17, 30);
    spawnEffectSprite(blast34Slots, 1, 0, 0, 0, x - 10, y + 5, f->vx, -1.0, 0.7, 1.0, 17, 30);
    spawnBigExplosion(x, y + 30, 17);
    playNumberedSoundEffect(104, 2);
    playNumberedSoundEffect(60, 2);
    spawnExplosionPiecesUniform(10, hahenCopperSlots, x, y, 8, 1, 1, 1.0);
    startShakeAndVibration(1000, 24, 5, 2.0);
    body->vx *= 0.2;
    body->vy *= 0.1;
    const SlamRule* rule = slamRule(body->onUpdate);
    if (rule != nullptr) {
        // Both fists: the second to land reinstalls the hub (or the first,
        // when the other lower fist is missing from a full pool).
        const bool last = rule->slam != stage2BossSlamBoth || body->pattern > 450 || countStage2BossFists(body, LOWER, -1) < 2;
        if (last) body->onUpdate = stage2BossSearchlightHub;
        // In the double slam the first landing sets this to 451 and leaves the body in the slam.
        // The second landing then finds a count above 450 and reinstalls the hub.
        body->pattern = rule->hubCounter;
    }
    f->vx = 0;
    f->vy = -1.0;
    // Under the hub, stage2BossFistControl sends a lower fist straight on to stage2BossFistSlam,
    // so a landed fist goes back to hovering for the next dive.
    f->onUpdate = stage2BossFistControl;
    f->workFlag = 0;
    // The blasts below start from this raised position, while the effects above used the saved
    // point of impact.
    f->y -= 20;
    playBosu27();
    spawnBlast(5, 17, f->x, f->y, 1.5);
    for (double s : {0.5, 0.25, 0.25}) spawnBlastWith(4, 17, blastGrowFast, f->x, f->y, s);
    const int mode = gameMode();
    if (mode == GAME_MODE_ORIGINAL && !novice()) {
        groundDebris(f, bullet31Slots, 32, 64, 80, 20);
    } else if (mode == GAME_MODE_UNLIMITED) {
        groundDebris(f, bullet46Slots, 64, 128, 70, 60);
        // Nineteen emitters from 180 to 360 degrees in steps of 10, a half circle over the ground.
        for (int degrees = 180; degrees <= 360; degrees += 10)
            spawnEffectEmitter(50, static_cast<int>(f->x), static_cast<int>(f->y + 16), 1, degreeToRadian(degrees), 4.0,
                               1.0);
    }
}

}  // namespace

// Counts the live fists of one class that belong to this body. side is 1 for the right, 0 for the
// left and negative for both. Fists are recognised by their onHit callback, so replacing it on a
// fist would drop it from the count.
int countStage2BossFists(CMover* body, int fistClass, int side) {
    int n = 0;
    for (CEnemy& r : world.smallEnemyPool) {
        if (r.state != MOVER_LIVE || r.onHit != stage2BossFistDestroyed || r.workB != fistClass) continue;
        if (side >= 0 && (r.workValue == RIGHT) != (side == 1)) continue;
        if (findStage2BossBody(&r) == body) ++n;
    }
    return n;
}

// Since y grows downward, a positive sine means an arm pointing below the horizontal. The bounds
// of 0.1 leave about 5.7 degrees either way to the middle class.
int stage2BossFistClass(double rootAngle) {
    const double s = std::sin(rootAngle);
    if (s > 0.1) return LOWER;
    if (s < -0.1) return UPPER;
    return MIDDLE;
}

// Builds a fist at its root with a starting speed of 0.5 along a, then the chain of joints between
// them. With a full pool it returns without making either, which is why the launch and slam code
// counts the fists instead of assuming them.
void spawnStage2BossFist(CMover* root, int fistClass, int arm, double a) {
    CEnemy* f = allocateFromPool(true, world, world.smallEnemyPool);
    if (f == nullptr) return;
    initMover(f, tipSlots, root->x, root->y, 0.5 * std::cos(a), 0.5 * std::sin(a), SEGMENT_ANGLE, TURN_RATE, 1.0);
    f->drawLayer = std::sin(a) > 0.45 ? 20 : 17;
    f->maxHp = f->hp = 5000000;
    f->killScore = 0;
    f->starCount = 0;
    f->bonusValue = 400;
    f->lockCapacity = 0;
    f->boxLeft = f->boxRight = f->boxUp = f->boxDown = 16;
    f->animSpeed = 1.0;
    f->framesPerCycle = 1;
    f->frameCount = 1;
    f->noCollision = 2;
    f->workB = fistClass;
    f->link = root;
    f->angle = a;
    stepMirroredDirectionFrame(f);
    f->onUpdate = stage2BossFistPunch;
    f->onDraw = drawStage2BossArmSegment;
    f->onHit = stage2BossFistDestroyed;
    playMecha33();
    playMecha33();
    // A joint that finds no record is left out: the next follows the last
    // segment made, so the chain stays closed, a segment shorter.
    CMover* last = root;
    for (int i = 0; i < 3; ++i) {
        CMover* joint = spawnStage2BossArmJoint(last, arm);
        if (joint != nullptr) last = joint;
    }
    // Closes the chain at the far end: the last segment links to the fist and the fist's parent is
    // that segment, while the fist's own link goes straight to the root. If no joint could be
    // made, last is still the root.
    last->link = f;
    f->parent = last;
    const CMover* body = root->parent;
    // The side is settled once, from where the fist is created, so it stays right even when a dive
    // takes the fist across the body. A fist level with the body's centre, or without a body,
    // counts as left.
    f->workValue = !isStage2BossLinkGone(body) && f->x > body->x ? RIGHT : 0.0;
    OrderList& order = world.smallEnemyOrder;
    order.remove(f);
    // Upper fists go to the front of the pool's order and the others to the back, using the same
    // bound that defines the upper class.
    if (std::sin(a) < -0.1) order.pushFront(f);
    else order.pushBack(f);
    if (inEncore()) f->drawLayer = 1;
}

// The shared end of a fist's step, where changes in the body's state reach it. It returns false
// just when it has released the fist; after true the fist is live but may have a new onUpdate,
// which callers must test before acting on the old one.
bool checkStage2BossFist(CMover* f) {
    CMover* body = findStage2BossBody(f);
    if (body == nullptr) {
        // The body has gone (the encore left unbeaten): the fist goes with it.
        f->release();
        return false;
    }
    if (inEncore()) f->noCollision = world.stage.scroll < 650 ? 1 : 2;
    const MoverCallback u = body->onUpdate;
    CMover* root = rootOf(f);
    if (u == stage2BossPhase3Opening && isLower(f)) {
        // A fist caught in its dive loses its speed and rises at 2 a frame, before the steering
        // below brings it back to the root.
        if (f->workFlag != 0) {
            f->workFlag = 0;
            f->vx = 0;
            f->vy = -2.0;
        }
        if (f->onUpdate != stage2BossFistPunch) {
            steerTowardPoint(f, root->x, root->y, 2.0, 0.02);
            // On this one count the lower fists are punched out again at speed 1 along the root's
            // angle, with age 0 for the slow start. A fist already punching is left alone by the
            // test above.
            if (body->pattern == 299) {
                playMecha33();
                playMecha33();
                f->angle = root->angle;
                f->vx = std::cos(f->angle);
                f->vy = std::sin(f->angle);
                f->age = 0;
                f->onUpdate = stage2BossFistPunch;
            }
        }
    }
    // Breaks off a punch in flight: the fist goes over to holding, without the impact that would
    // slow the body.
    if (u == stage2BossPhase2Opening && f->onUpdate == stage2BossFistPunch) f->onUpdate = stage2BossFistControl;
    // stage2BossFistDestroyed installs the fall, which does not call this check, so the
    // destruction is not started again on the next frame.
    if (u == stage2BossDeathUpdate) f->onHit(f);
    return true;
}

// Flies the fist outward until it is within 15 of a wall. Past age 20 the speed grows by a tenth a
// frame, so a start at 1 has become about 6.7 after 20 such frames.
void stage2BossFistPunch(CMover* f) {
    CMover* body = findStage2BossBody(f);
    if (body == nullptr) {
        f->release();
        return;
    }
    faceAwayFrom(f, body->x, body->y);
    stepFist(f);
    if (f->age > 20) {
        f->vx *= 1.1;
        f->vy *= 1.1;
    }
    if (f->x + 15 > RIGHT_WALL || f->x - 15 < LEFT_WALL) wallImpact(f, body);
    checkStage2BossFist(f);
}

void stage2BossFistHold(CMover* f) {
    holdStep(f);
    checkStage2BossFist(f);
}

// Chooses the fist's behaviour from the body's current update function. Impacts bring a fist here
// and the body's next attack sends it on, so a new body state falls into the last branch, hanging
// and swinging, unless it gets a case of its own.
void stage2BossFistControl(CMover* f) {
    CMover* body = findStage2BossBody(f);
    if (body == nullptr) {
        f->release();
        return;
    }
    CMover* root = rootOf(f);
    const MoverCallback u = body->onUpdate;
    if (u == stage2BossFlyOff) {
        // The fist stays on the wall until the root is more than 140 above it. Then it fires once,
        // guarded by boxDown, and is pulled along with the body at 7 a frame toward the centre.
        if (f->y - root->y <= 140) {
            holdStep(f);
        } else {
            if (f->boxDown == ARMED) {
                flyOffVolley(f);
                f->boxDown = 0;
            }
            faceAwayFrom(f, root->x, root->y);
            f->vx = f->x > FIELD_CENTRE ? body->vx - 7.0 : body->vx + 7.0;
            f->vy = body->vy;
            f->stepMotion(2048, 2048, 1024, false, true);
        }
    } else if (u == stage2BossReturn) {
        // Until the launch height is reached the fist is pinned to its root and re-armed for the
        // next fly-off.
        if (body->y < returnLaunchHeight()) {
            f->boxDown = ARMED;
            f->x = root->x;
            f->y = root->y;
            f->angle = root->angle;
            stepMirroredDirectionFrame(f);
        } else {
            launch(f, body);
        }
        return;
    } else if (u == stage2BossSearchlightHub && isLower(f)) {
        f->vx = isRightFist(f) ? -1.0 : 1.0;
        f->vy = isRightFist(f) ? -1.2 : -1.0;
        f->onUpdate = stage2BossFistSlam;
        return;
    } else if ((u == stage2BossTripleFans && body->y >= 220) || u == stage2BossMortarHover) {
        holdStep(f);
    } else {
        holdStep(f);
        // Age counts on from the punch, so a new fist hangs for a while before its first swing;
        // the ring volley holds swings back altogether.
        if (u != stage2BossRingVolley && f->age >= 250) swing(f, body);
    }
    checkStage2BossFist(f);
}

void stage2BossFistSwingLeft(CMover* f) { swingStep(f, true); }
void stage2BossFistSwingRight(CMover* f) { swingStep(f, false); }

// Moves a lower fist through the searchlight sequence: hovering under the hub, diving in a slam,
// and punching back out when the triple fans begin.
void stage2BossFistSlam(CMover* f) {
    CMover* body = findStage2BossBody(f);
    if (body == nullptr) {
        f->release();
        return;
    }
    const CMover* root = rootOf(f);
    // The fist faces away from a point 40 to its own side of the root and 100 above it, which
    // turns it downward while it hangs or dives.
    const double pivotX = root->x + (isRightFist(f) ? 40 : -40);
    faceAwayFrom(f, pivotX, root->y - 100);
    const MoverCallback u = body->onUpdate;
    if (u == stage2BossSearchlightHub) {
        f->vy = std::min(f->vy, 2.0);
        f->vx = std::clamp(f->vx, -2.0, 2.0);
        // Three legs of 30 frames around the root. This branch returns before the ground test, so
        // hovering low cannot set off an impact.
        const int a = f->age % 90;
        const double dx = a < 30 ? 20 : (a < 60 ? 0 : -20);
        const double dy = a < 30 ? 10 : (a < 60 ? 30 : -10);
        steerTowardPoint(f, root->x + dx, root->y + dy, 2.0, 0.05);
        stepFist(f);
        checkStage2BossFist(f);
        return;
    }
    if (u == stage2BossTripleFans) {
        playMecha33();
        playMecha33();
        f->angle = root->angle;
        f->vx = std::cos(f->angle);
        f->vy = std::sin(f->angle);
        f->onUpdate = stage2BossFistPunch;
        f->age = 0;
        stepFist(f);
        checkStage2BossFist(f);
        return;
    }
    if (const SlamRule* rule = slamRule(u)) slamStep(f, body, *rule);
    stepFist(f);
    if (!checkStage2BossFist(f)) return;
    // The update is tested again because the check may have started the fall, and groundHit would
    // replace that with the hold.
    if (f->y + 15 > GROUND && f->onUpdate == stage2BossFistSlam) groundHit(f, body);
}

// Reached through onHit when the body starts its death run. The small upward speed, about 0.15 to
// 0.4, makes the fist lift a little before it drops.
void stage2BossFistDestroyed(CMover* f) {
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, f->x, f->y, 0, -3.0, 0.4, 1.0, 18, 48);
    f->onUpdate = stage2BossFistFall;
    f->onDraw = drawRedTint;
    f->noCollision = 1;
    const int dx = randomUpTo(20);
    f->vx = (dx - 10) / 100.0;
    const int dy = randomUpTo(25);
    f->vy = (dy - 40) / 100.0;
}

void stage2BossFistFall(CMover* f) {
    f->brightness += 1;
    f->stepMotion(2048, 256, 256, false, false);
    f->vy += 0.004;
    // The fall ends by speed, not by height: at 0.004 a frame, a start of -0.4 takes 375 frames to
    // reach 1.1.
    if (f->vy < 1.1) {
        if (f->age % 6 == 0) spawnStage2BossFallingExplosion(f);
        return;
    }
    explodeStage2BossFallenPart(f);
    startShakeAndVibration(1000, 10, 4, 4.0);
    f->release();
}

// Puts up the markers for one dive and turns three beams from each side of the body toward them. A
// counter other than 150, 300 or 450 makes no markers and so no beams.
void spawnStage2BossSearchlights(CMover* b, int counter) {
    struct Beam {
        double dx, dy, angle, step;
    };
    static const Beam BEAMS[6] = {
        {20, -10, 3.926990817, -0.0017453293005625407}, {-20, -10, -0.785398163, 0.0017453293005625407},
        {20, 28, 3.141592654, -0.0017453293005625407},  {-20, 28, 0, 0.0017453293005625407},
        {20, 60, 2.35619449, -0.0017453293005625407},   {-20, 60, 0.785398163, 0.0017453293005625407},
    };
    CMover* right = nullptr;
    // The single markers at x 420 and 300 match the dive targets of the right and left slam in
    // SLAM_RULES, so a change to one needs the same change in the other.
    CMover* left = nullptr;
    if (counter == 150) right = left = spawnHelperMarker(200, b, 420, 448);
    else if (counter == 300) right = left = spawnHelperMarker(200, b, 300, 448);
    else if (counter == 450) {
        right = spawnHelperMarker(210, b, 390, 448);
        left = spawnHelperMarker(210, b, 330, 448);
    }
    for (const Beam& beam : BEAMS) {
        CMover* marker = beam.dx > 0 ? right : left;
        // A beam without its marker (a full pool) would have nothing to turn to.
        if (marker != nullptr) spawnLinkSprite(b, marker, beam.dx, beam.dy, beam.angle, beam.step);
    }
}
