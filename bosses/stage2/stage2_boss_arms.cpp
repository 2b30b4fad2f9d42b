// The stage-2 boss's arms: the roots fixed to the body, the joints that
// hang between root and fist with their patterns (sweep, mortars, streams,
// rain), the losses that break segments and cost the body hit points, and
// the fall of every segment at the body's death. The fists are in
// stage2_boss_fists.cpp.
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
#include "player/break/break.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "replay/replay.hpp"

using namespace stage2boss;

namespace {

// Both spawners hand this angle to initMover and then overwrite it: a root takes its degrees, a
// joint its parent's angle. The overwriting must therefore come after initMover.
constexpr double SEGMENT_ANGLE = 1.570796327;
// Two degrees, in radians.
constexpr double TURN_RATE = 0.034906585;
// Marks a root's workValue as right of the body. The exact comparison in isRight holds because the
// spawner stores this very constant or 0.0. Joints are not given it here, so their side is asked
// through armIsRight.
constexpr double RIGHT = 2.0;
constexpr int FALL_LAYER = 18;
// The chain is four links long at most: fist, three joints, root.
constexpr int CHAIN_LINKS = 6;

bool isRight(const CMover* segment) { return segment->workValue == RIGHT; }

void stepSegment(CMover* s, int margin) { s->stepMotion(margin, margin, margin, false, true); }

// The no-collision word of roots and joints from the body's.
int segmentNoCollision(const CMover* s, const CMover* body) {
    // 1 takes precedence over everything else, so a broken segment stays at 1 even while the body
    // flies off, when whole ones get 2.
    if (body->noCollision == 1 || isStage2BossSegmentBroken(s)) return 1;
    return body->onUpdate == stage2BossFlyOff ? 2 : 0;
}

// The arm's side from its root (right of the body or not); a joint whose
// root cannot be found takes its arm number's (odd arms lie left).
bool armIsRight(CMover* joint) {
    const CMover* root = findStage2BossArmRoot(joint);
    if (root != nullptr) return isRight(root);
    return joint->workA % 2 == 0;
}

double rootSine(CMover* joint) {
    const CMover* root = findStage2BossArmRoot(joint);
    // The joint's own angle stands in when the walk to the root fails, so callers get a usable
    // slope even from a cut chain.
    return std::sin(root != nullptr ? root->angle : joint->angle);
}

// The pattern counter of a joint routine: the parent's, copied after the base.
int copyCounter(CMover* joint) {
    // The count travels from the body to the root in stage2BossArmRootUpdate, then link by link
    // through this copy. A joint whose parent has gone keeps its last count.
    if (!isStage2BossLinkGone(joint->parent)) joint->pattern = joint->parent->pattern;
    return joint->pattern;
}

double firingY(const CMover* joint) { return joint->y - 18; }

void fireMortar(CMover* joint, Look look, double angle, double speed, double scale, double gravity) {
    // Callers draw whole numbers and divide them, so speed comes in tenths and scale in
    // hundredths. The falling path comes from the gravity handed to accelerateEnemyBullet.
    fireBulletEx(look.images, 1, accelerateEnemyBullet, POOL_512_FIRST, FLASH_RED, joint, joint->x, firingY(joint), angle,
                 speed, 2.0, scale, 0, gravity, look.frames);
}

// --- Joint patterns ---
int sweepDegrees(int t, bool right, int r) {
    // Up to 180 the direction turns with t, one degree a frame; from then on it holds still but
    // for the jitter r. On the right arm in the plain case, t = 52 gives -38 degrees, t = 176
    // gives 86, and the late phase stays at 89 + r.
    const bool late = t >= 180;
    const bool nov = novice();
    if (gameMode() == GAME_MODE_BOOST) {
        if (late) return (right ? 74 : 104) + r;
        // The two arms mirror each other: for the same t their angles add up to 180 degrees, here
        // as in the other turning cases. At t = 100 the right arm has -5 and the left 185.
        return right ? t - 105 : 285 - t;
    }
    if (!inEncore()) {
        if (nov) {
            if (late) return (right ? 79 : 99) + r;
            return right ? t - 100 : 280 - t;
        }
        if (late) return 89 + r;
        return right ? t - 90 : 270 - t;
    }
    // In the encore the arms turn the opposite way, ending near 270 degrees instead of near 90.
    // Novice stops 30 degrees short on either side, at 299 and 239.
    if (nov) {
        if (late) return (right ? 299 : 239) + r;
        return right ? 120 - t : t + 60;
    }
    if (late) return 269 + r;
    return right ? 90 - t : t + 90;
}

void sweepFrame(CMover* j, int t) {
    const int mode = gameMode();
    if (mode == GAME_MODE_BOOST || mode == GAME_MODE_ORIGINAL) {
        int r = 0;
        // The draw comes before the broken test, so a broken joint uses up as many random numbers
        // as a whole one.
        if (t >= 180) r = randomUpTo(2);
        if (isStage2BossSegmentBroken(j)) return;
        const double direction = degreeToRadian(sweepDegrees(t, armIsRight(j), r));
        playEnemySoundEffect(2, 2);
        // The speed grows with the count: 3.0 at t = 60 and 7.0 at t = 180.
        fireFan(j, j->x, firingY(j), {look6(bullet09RSlots), 1, direction, 3.141592654, t / 30.0 + 1.0, 2.0, 0.8});
    } else if (mode == GAME_MODE_UNLIMITED) {
        // No bullets, and broken joints too: the charge and the laser.
        if (t < 181 && t % 20 == 0) playPower11();
        // The caller passes multiples of 4 only. This frame and the laser's frame 200 both fit
        // that step; with another step in stage2BossJointSweep they could be skipped and never
        // fire.
        if (t == 60) spawnChargeGlow(140, 0, 0, 1.4, 0, j);
        if (t == 200) spawnAttachedEffectSimple(j, 0, 0, -16, 240, inEncore() ? 4.712388981 : 1.570796327, 10.0, 0.8);
    }
}

void mortarFrame(CMover* j, int t) {
    const bool nov = novice();
    switch (gameMode()) {
    case GAME_MODE_ORIGINAL: {
        // The caller starts at t = 81, so the first mortar leaves at 81, or at 90 for a novice.
        if (t % (nov ? 18 : 9) != 0) return;
        playBosu27();
        // Each draw has its own statement because C++ leaves the order of evaluating arguments
        // open; this way the random sequence is fixed. A draw of 5 here makes the scale 0.85.
        const int a = randomUpTo(15) + 80;
        const int b = randomUpTo(20) + 30;
        const int c = randomUpTo(40) + 250;
        fireMortar(j, look4(bullet13RSlots), degreeToRadian(c), b / 10.0, a / 100.0, nov ? 0.03 : 0.04);
        break;
    }
    case GAME_MODE_UNLIMITED: {
        if (t % 4 != 0) return;
        playBosu27();
        const int a = randomUpTo(20) + 65;
        const int b = randomUpTo(20) + 32;
        const int c = randomUpTo(40) + 250;
        fireMortar(j, look4(bullet54Slots), degreeToRadian(c), b / 10.0, a / 100.0, 0.04);
        break;
    }
    case GAME_MODE_BOOST:
        if (t % 24 != 0) return;
        playBosu27();
        for (int i = 0; i < 2; ++i) {
            // Boost draws direction, scale and speed in that order, unlike the other modes, and
            // does so afresh for each of the two mortars.
            const int degrees = nov ? 273 + randomUpTo(-6) : 278 + randomUpTo(-16);
            const int scale = randomUpTo(nov ? 14 : 20) + 70;
            const int speed = randomUpTo(20) + 30;
            fireMortar(j, look4(bullet59Slots), degreeToRadian(degrees), speed / 10.0, scale / 100.0,
                       nov ? 0.07 : 0.08);
        }
        break;
    default: break;
    }
}

// The three stream windows: open from `opens`, firing after `fires`, shut at `closes`.
struct StreamWindow {
    int opens, fires, closes;
};
// The joint opens 40 frames before its firing stretch and shuts between windows. The times in the
// three streamFrame functions are tuned to this table, and the Boost and Original ones repeat or
// depend on its numbers, so change them together.
constexpr StreamWindow STREAM_WINDOWS[3] = {{80, 120, 210}, {310, 350, 490}, {590, 630, 800}};

// Decides the joint's opening and closing only. The opening frame counts and the closing one does
// not: 80 to 209 is open, 210 is shut.
bool streamOpen(int t) {
    for (const StreamWindow& w : STREAM_WINDOWS)
        if (t >= w.opens && t < w.closes) return true;
    return false;
}

// The window whose firing stretch holds t (after its start, before it shuts), or -1.
int streamWindow(int t) {
    // Both ends are excluded: t = 120 gives -1, 121 to 209 give 0. The index also selects the
    // Volley row in Unlimited.
    for (int k = 0; k < 3; ++k)
        if (t > STREAM_WINDOWS[k].fires && t < STREAM_WINDOWS[k].closes) return k;
    return -1;
}

void streamFrameOriginal(CMover* j, int t) {
    const bool nov = novice();
    // These bursts keep their own start frames instead of asking streamWindow, but each ends
    // before its window shuts. The plain ones, one shot every 4 frames, end at 150 + 14 * 4 = 206,
    // 410 + 19 * 4 = 486 and 670 + 24 * 4 = 766.
    static const int STARTS[3] = {150, 410, 670};
    static const int SHOTS[3] = {15, 20, 25};
    static const int NOVICE_SHOTS[3] = {15, 17, 19};
    const int every = nov ? 3 : 4;
    for (int g = 0; g < 3; ++g) {
        const int d = t - STARTS[g];
        // The test for a negative d has to stay: d = -4 also leaves no remainder and would fire a
        // shot before the burst begins.
        if (d < 0 || d % every != 0 || d / every >= (nov ? NOVICE_SHOTS[g] : SHOTS[g])) continue;
        const int k = d / every;
        const double x = j->x;
        const double y = firingY(j);
        playBosu27();
        // Each shot is aimed anew at the ship and is faster than the one before. In the plain case
        // k = 0 has speed 5.0 and k = 3 has 7.0.
        Fan shot = {look6(bullet09RSlots), 1, angleToShip(x, y), 3.141592654, nov ? 2.5 + k / 3.0 : 5.0 + k / 1.5, 2.0,
                    nov ? 1 + 0.0005 * t : 1 + 0.001 * t, 2};
        fireFan(j, x, y, shot);
    }
}

void streamFrameUnlimited(CMover* j, int t) {
    struct Volley {
        // Frames between volleys; the volleys come closer together from window to window.
        int every;
        // Starting speeds of the single bullet and of the pair, the number of frames that adds 1
        // to both, and the angle between the pair's bullets in radians (60, 45 and 30 degrees).
        double single, pair, divisor, spacing;
    };
    static const Volley VOLLEYS[3] = {
        {6, 5, 6, 50, 1.047197551}, {5, 6, 7, 50, 0.785398163}, {4, 7, 8, 40, 0.523598776}};
    const int w = streamWindow(t);
    // The negative index must be ruled out first, as the second test already reads the table.
    if (w < 0 || t % VOLLEYS[w].every != 0) return;
    const Volley& v = VOLLEYS[w];
    const double x = j->x;
    const double y = firingY(j);
    // Speed gained since firing began. At t = 400 in the second window this is 50 / 50 = 1.0, so
    // the single bullet flies at 7.0 and the pair at 8.0.
    const double late = (t - STREAM_WINDOWS[w].fires) / v.divisor;
    // Only the sound is thinned out, to joints whose serial is a multiple of 4; the bullets leave
    // regardless.
    if (j->serial % 4 == 0) playBosu27();
    const double aim = angleToShip(x, y);
    Fan single = {look6(bullet09RSlots), 1, aim, 0, v.single + late, 2.0, 1.0};
    Fan pair = {look6(bullet53Slots), 2, aim, v.spacing, v.pair + late, 2.0, 1.0};
    single.pool = pair.pool = POOL_256_FIRST;
    fireFan(j, x, y, single);
    fireFan(j, x, y, pair);
}

void streamFrameBoost(CMover* j, int t) {
    const double x = j->x;
    const double y = firingY(j);
    // The aim is taken once per window and kept in workAngle, so the whole stream follows one line
    // even if the ship moves away. These are the windows' `fires` frames, which streamWindow
    // excludes, so the aim is set before the first shot.
    if (t == 120 || t == 350 || t == 630) j->workAngle = angleToShip(x, y);
    const int w = streamWindow(t);
    double speed = 0;
    double scale = 0;
    if (w == 0 && t % 10 == 0) {
        // The count is not always measured from the window's start: the second window subtracts
        // 342, so its first shot at t = 352 already has 2 + 10 / 35, about 2.29. The third climbs
        // fastest, by 1 every 10 frames.
        speed = 2 + (t - 120) / 50.0;
        scale = 1 + 0.001 * t;
    } else if (w == 1 && t % 8 == 0) {
        speed = 2 + (t - 342) / 35.0;
        scale = 1 + 0.001 * t;
    } else if (w == 2 && t % 4 == 0) {
        speed = 2 + (t - 630) / 10.0;
        scale = 1 + 0.0008 * t;
    } else {
        return;
    }
    if (j->serial % 4 == 0) playBosu27();
    Fan shot = {look6(bullet09RSlots), 1, j->workAngle, 0, speed, 2.0, scale, 2};
    shot.pool = POOL_256_FIRST;
    fireFan(j, x, y, shot);
}

// The rain's stored direction: two draws every frame, one of them kept on
// the 30th and the 96th frames by the arm's side and its root's slope.
void rainDirection(CMover* j, int t, double s) {
    // Both draws happen before any test, in every mode and for broken joints too, so the random
    // sequence does not depend on which joints still fire. Only Boost above novice reads the
    // resulting workAngle in rainFire.
    const int a = 98 + randomUpTo(-16);
    const int b = 118 + randomUpTo(-56);
    const bool right = armIsRight(j);
    if (t % 30 == 0) {
        int d = a;
        // With the root's sine below -0.1 a right arm keeps the narrow draw a and a left arm the
        // wide draw b; otherwise they swap.
        if (right) d = s < -0.1 ? a : b;
        else d = s < -0.1 ? b : a;
        j->workAngle = degreeToRadian(d);
    }
    // The choice is the reverse of the one above. On frames that are multiples of both, such as
    // 480 and 960, both blocks run and this one's direction stays.
    if (t % 96 == 0) {
        int d = b;
        if (right) d = s < -0.1 ? b : a;
        else d = s < -0.1 ? a : b;
        j->workAngle = degreeToRadian(d);
    }
}

void rainFire(CMover* j, int t) {
    const bool right = armIsRight(j);
    const bool nov = novice();
    const double x = j->x;
    const double y = firingY(j);
    switch (gameMode()) {
    case GAME_MODE_ORIGINAL: {
        const int period = nov ? 50 : 30;
        // The right arm fires half a period after the left, so the sides alternate: with a period
        // of 30 the left fires at remainder 0, the right at 15.
        if (t % period != (right ? period / 2 : 0)) return;
        playBosu27();
        for (int k = 0; k < (nov ? 1 : 3); ++k) {
            // Three bullets 120 degrees apart, one of them along 90 degrees. Each further layer k
            // is 0.2 slower: at t = 1050 the speeds are 2.9, 2.7 and 2.5.
            const Fan fan = {look6(bullet09RRSlots), 3, degreeToRadian(90), 2.094395102, 1.4 - 0.2 * k + t / 700.0, 1.5,
                             0.5 + 0.0004 * t, 2};
            fireFan(j, x, y, fan);
        }
        break;
    }
    case GAME_MODE_UNLIMITED:
        // The serial spreads the lasers over remainders 21 to 50 of every hundred frames, so
        // joints with different serials need not fire together.
        if (t % 100 == j->serial % 30 + 21)
            spawnAttachedEffectSimple(j, 2, 0, -16, 60, angleToShip(j->x, j->y), 10.0, 0.8);
        if (t % 20 == 0) {
            const int scale = randomUpTo(15) + 70;
            const int speed = randomUpTo(15) + 25;
            const int degrees = 250 + randomUpTo(40);
            fireMortar(j, look4(bullet56Slots), degreeToRadian(degrees), speed / 10.0, scale / 100.0, 0.04);
        }
        break;
    case GAME_MODE_BOOST:
        if (nov) {
            if (t % 60 != (right ? 30 : 0)) return;
            const int degrees = (right ? 88 : 100) + randomUpTo(-8);
            fireFan(j, x, y, {look6(bullet09RRSlots), 1, degreeToRadian(degrees), 0, 0.4 + t / 800.0, 1.5, 1.0});
        } else {
            if (t % 40 != (right ? 20 : 0)) return;
            // Three bullets share the stored direction and separate by speed alone: at t = 500
            // they have 1.4, 1.3 and 1.2.
            for (int k = 0; k < 3; ++k)
                fireFan(j, x, y, {look6(bullet09RRSlots), 1, j->workAngle, 0, 0.4 - 0.1 * k + t / 500.0, 1.5, 1.0});
        }
        break;
    default: break;
    }
}

// --- Losses and the fall ---
void shotDownEffects(CMover* s, const CMover* body) {
    // The body may be missing when its link is gone; the blast is then drawn unmirrored.
    const bool mirrored = body != nullptr && s->x > body->x;
    spawnEffectSprite(blast42Slots, 1, mirrored ? 1 : 0, 0, 8, s->x, s->y - 8, s->vx, s->vy, 1.0, 1.0, 18, 16);
    spawnEffectSprite(blast34Slots, 1, 0, 0, 0, s->x, s->y, s->vx, s->vy, 0.75, 1.0, 19, 24);
    spawnBlast(3, 18, s->x, s->y, 0.6);
    spawnBlastWith(4, 18, blastGrowFast, s->x, s->y, 0.3);
    spawnBlastWith(4, 18, blastGrowFast, s->x, s->y, 0.3);
    spawnExplosionPieces(10, hahenParts01Slots, s->x, s->y, 8, 8, 1, 1, 1.5);
    spawnExplosionPieces(16, hahenSilverSlots, s->x, s->y, 5, 5, 1, 1, 1.0);
}

void creditBoost() {
    // Nothing is credited unless the break is on; a full gauge doubles the amount from 150 to 300.
    if (targetShip()->breakState == BREAK_ON)
        scoreCounters.boostPending += breakMeter.breakGauge == BREAK_GAUGE_FULL ? 300 : 150;
}

void startFalling(CMover* s) {
    // Replacing the update routine detaches the segment from its chain. updateStage2BossJointBase
    // looks for exactly this routine to know that the joint has begun to fall.
    s->onUpdate = stage2BossArmSegmentFall;
    s->onDraw = drawRedTint;
    s->noCollision = 1;
    s->vx = 0;
    // The start is a small upward push: a draw of 10 gives -0.4, which the fall then wears down.
    s->vy = (randomUpTo(30) - 50) / 100.0;
    // The fall times its explosions by age, so it counts from zero again.
    s->age = 0;
    s->brightness = 0;
}

}  // namespace

void stage2boss::spawnStage2BossFallingExplosion(CMover* p) {
    // The draw spans the box's width plus 32 and is shifted back, so the point lies in the box or
    // up to 16 beyond it. For a joint, 16 on either side, the offset is the draw minus 32.
    const int dx = randomUpTo(p->boxLeft + p->boxRight + 32) - 16 - p->boxLeft;
    const int dy = randomUpTo(p->boxUp + p->boxDown + 32) - 16 - p->boxUp;
    const int size = randomUpTo(3) + 2;
    randomUpTo(-2);  // drawn and never read
    spawnExplosionSpriteSmall(p->x + dx, p->y + dy, 0, -3.0, size / 10.0, FALL_LAYER);
    spawnExplosionPieces(2, hahenSilverSlots, p->x + dx, p->y + dy, 5, 5, 1, 1, 1.0);
}

void stage2boss::explodeStage2BossFallenPart(CMover* p) {
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_MIDDLEENEMY01_BOM13_C]);
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK02_BOM19_A]);
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_MIDDLEENEMY03_BOM31_B]);
    spawnBlast(3, FALL_LAYER, p->x, p->y, 0.8);
    spawnExplosionPieces(8, hahenSilverSlots, p->x, p->y, 8, 8, 1, 1, 1.0);
    spawnExplosionPieces(4, hahenParts01Slots, p->x, p->y, 8, 8, 1, 1, 1.0);
}

// --- Links ---
bool isStage2BossLinkGone(const CMover* link) { return link == nullptr || link->state != MOVER_LIVE; }

// The picture itself is the broken flag. Giving a broken segment other images would make it fire
// and collide again.
bool isStage2BossSegmentBroken(const CMover* segment) { return segment->images == brokenArmSlots; }

CMover* findStage2BossBody(CMover* segment) {
    CMover* m = segment;
    // The cap bounds the walk. From a fist behind three joints the root is the fifth mover looked
    // at and the body the sixth. One link that has gone ends the search with null, even if the
    // body still lives.
    for (int i = 0; i < CHAIN_LINKS && !isStage2BossLinkGone(m); ++i) {
        if (m->images == bossMainSlots) return m;
        m = m->parent;
    }
    return nullptr;
}

CMover* findStage2BossArmRoot(CMover* joint) {
    CMover* m = joint;
    for (int i = 0; i < CHAIN_LINKS && !isStage2BossLinkGone(m); ++i) {
        // A root is recognised by its hit callback. That is why stage2BossArmRootDestroyed exists
        // as a function of its own though it only forwards; assigning the shared routine to roots
        // would hide them from this search.
        if (m->onHit == stage2BossArmRootDestroyed) return m;
        m = m->parent;
    }
    return nullptr;
}

// --- Roots ---
void spawnStage2BossArmRoot(CMover* boss, int initialDegrees, int arm, double dx, double dy, int unfoldCounter) {
    CEnemy* r = allocateFromPool(false, world, world.smallEnemyPool);
    // With the pool full the arm is simply left out.
    if (r == nullptr) return;
    const bool encore = inEncore();
    initMover(r, rootSlots, boss->x + dx, boss->y + dy, 0, 0, SEGMENT_ANGLE, TURN_RATE, 1.0);
    r->angle = degreeToRadian(initialDegrees);
    r->maxHp = r->hp = encore ? 5000 : 15000;
    r->killScore = encore ? 2500 : 5000;
    r->starCount = 20;
    r->bonusValue = 400;
    r->lockCapacity = 1;
    r->drawLayer = 1;
    r->noCollision = 1;
    r->animSpeed = 2.0;
    r->framesPerCycle = 3;
    r->frameCount = 96;
    // The root keeps its unfolding time here during the entrance; once stage2BossArmRootUpdate
    // takes over, the field holds the body's running count.
    r->pattern = unfoldCounter;
    r->parent = boss;
    r->brightness = encore ? 200 : 0;
    r->workValue = dx > 0 ? RIGHT : 0.0;
    // The box is mirrored, with the wider 20 on the side away from the body.
    r->boxLeft = r->workValue == RIGHT ? 14 : 20;
    r->boxRight = r->workValue == RIGHT ? 20 : 14;
    r->boxUp = 14;
    r->boxDown = 20;
    r->workA = arm;
    r->onUpdate = stage2BossArmRootEntrance;
    r->onDraw = unfoldCounter == 10 ? drawStage2BossThrusters : drawMoverWithBrightness;
    r->onHit = stage2BossArmRootDestroyed;
}

void stage2BossArmRootEntrance(CMover* r) {
    CMover* body = r->parent;
    if (isStage2BossLinkGone(body)) {
        r->release();
        return;
    }
    if (r->age == 560) spawnFollowerSprite(r, 0, 0);
    r->noCollision = segmentNoCollision(r, body);
    // The root has no motion of its own: it takes the body's velocity each frame and so keeps its
    // offset.
    r->vx = body->vx;
    r->vy = body->vy;
    stepMirroredDirectionFrame(r);
    stepSegment(r, 2056);
    r->hitThisFrame = body->hitThisFrame;
    // The body's current routine serves as the entrance's phase, and any routine not listed below
    // hands over to the regular update.
    const MoverCallback u = body->onUpdate;
    if (u == stage2BossRise) {
        stepMoverBrightness(r, 1);
    } else if (u == stage2BossSettle) {
        r->drawLayer = 17;
    } else if (u == stage2BossApproach) {
        r->onDraw = drawStage2BossArmSegment;
        // The fist appears on the frame when the body's count equals the stored one. Nothing
        // records that it was spawned, so the body's count must pass this value and not rest on
        // it.
        if (body->pattern == r->pattern) {
            spawnStage2BossFist(r, stage2BossFistClass(r->angle), r->workA, r->angle);
            r->noCollision = 0;
        }
    } else {
        r->onUpdate = stage2BossArmRootUpdate;
    }
}

void stage2BossArmRootUpdate(CMover* r) {
    CMover* body = r->parent;
    if (inEncore()) r->drawLayer = 1;
    if (isStage2BossLinkGone(body) || body->images != bossMainSlots) {
        r->release();
        return;
    }
    r->noCollision = segmentNoCollision(r, body);
    r->vx = body->vx;
    r->vy = body->vy;
    const double angle = r->angle;
    // The angle is bent halfway towards the next link just to choose the picture, then put back
    // before the step. Joints, by contrast, keep their averaged angle.
    if (!isStage2BossLinkGone(r->link)) r->angle = averageAngles(angle, r->link->angle);
    stepMirroredDirectionFrame(r);
    r->angle = angle;
    stepSegment(r, 2056);
    r->pattern = body->pattern;
    // The hit points are positive here, as a broken segment had them refilled, so the hit routine
    // takes its falling branch.
    if (body->onUpdate == stage2BossDeathUpdate) r->onHit(r);
}

// --- Joints ---
CMover* spawnStage2BossArmJoint(CMover* p, int arm) {
    CEnemy* j = allocateFromPool(std::sin(p->angle) < 0.45, world, world.smallEnemyPool);
    if (j == nullptr) return nullptr;
    const bool encore = inEncore();
    const bool unlimited = gameMode() == GAME_MODE_UNLIMITED;
    initMover(j, jointSlots, p->x, p->y, 0, 0, SEGMENT_ANGLE, TURN_RATE, 1.0);
    j->angle = p->angle;
    // Reads the angle copied just above, so that line must come first.
    j->drawLayer = encore ? 1 : (std::sin(j->angle) > 0.1 ? 18 : 17);
    j->maxHp = j->hp = encore ? 3000 : (unlimited ? 20000 : 10000);
    j->killScore = encore ? 2500 : (unlimited ? 10000 : 7500);
    j->starCount = 20;
    j->bonusValue = 400;
    j->lockCapacity = 2;
    j->animSpeed = 3.0;
    j->framesPerCycle = 3;
    j->frameCount = 96;
    j->parent = p;
    // Links run both ways: parent leads towards the body, link towards the fist. Averaging
    // positions in updateStage2BossJointBase needs both.
    p->link = j;
    j->boxLeft = j->boxRight = j->boxUp = j->boxDown = 16;
    j->workA = arm;
    j->onUpdate = stage2BossJointIdle;
    j->onDraw = drawStage2BossArmSegment;
    j->onHit = stage2BossArmSegmentDestroyed;
    return j;
}

// Shared first step of every joint routine. False means that the joint was released or has begun
// to fall, and the caller must return at once without touching it further.
bool updateStage2BossJointBase(CMover* j) {
    CMover* body = findStage2BossBody(j);
    if (body == nullptr) {
        // The body has gone (the encore left unbeaten): the chain goes with it.
        j->release();
        return false;
    }
    CMover* prev = j->parent;
    CMover* next = j->link;
    // A joint hangs halfway between its neighbours: at x = 100 and 160 it sits at 130. If either
    // has gone it keeps its own place and angle.
    if (!isStage2BossLinkGone(prev) && !isStage2BossLinkGone(next)) {
        j->angle = averageAngles(prev->angle, next->angle);
        stepMirroredDirectionFrame(j);
        j->x = (prev->x + next->x) / 2;
        j->y = (prev->y + next->y) / 2;
    }
    // The body's routine picks the joint's next one. The change takes effect on the next update;
    // the routine that called this still finishes its present frame.
    const MoverCallback u = body->onUpdate;
    if (u == stage2BossRingVolley) j->onUpdate = stage2BossJointSweep;
    else if (u == stage2BossMortarHover) j->onUpdate = stage2BossJointMortars;
    else if (u == stage2BossArmStreams) j->onUpdate = stage2BossJointStreams;
    else if (u == stage2BossMuzzleSpirals) j->onUpdate = stage2BossJointRain;
    else if (u == stage2BossDeathUpdate) j->onHit(j);
    else j->onUpdate = stage2BossJointIdle;
    // The hit routine above may just have started the fall; going on would step the segment as if
    // still attached and reset its collision word.
    if (j->onUpdate == stage2BossArmSegmentFall) return false;
    // In the encore the body's collision word is ignored: whole joints can be hit once the stage
    // has scrolled to 650.
    if (inEncore()) j->noCollision = world.stage.scroll < 650 || isStage2BossSegmentBroken(j) ? 1 : 0;
    else j->noCollision = segmentNoCollision(j, body);
    stepSegment(j, 2048);
    if (j->age == 80) spawnFollowerSprite(j, 0, 20);
    return true;
}

void stage2BossJointIdle(CMover* j) {
    if (!updateStage2BossJointBase(j)) return;
    closeStage2BossJoint(j);
}

void stage2BossJointSweep(CMover* j) {
    if (!updateStage2BossJointBase(j)) return;
    const int t = copyCounter(j);
    if (t > 0) openStage2BossJoint(j);
    // Fires on every fourth frame from 52 to 368. The broken test is left to sweepFrame, since
    // Unlimited's charge and laser come from broken joints too.
    if (t > 50 && t < 370 && t % 4 == 0) sweepFrame(j, t);
}

void stage2BossJointMortars(CMover* j) {
    if (!updateStage2BossJointBase(j)) return;
    const int t = copyCounter(j);
    if (t > 50) openStage2BossJoint(j);
    if (t > 80 && t < 370 && !isStage2BossSegmentBroken(j)) mortarFrame(j, t);
}

void stage2BossJointStreams(CMover* j) {
    if (!updateStage2BossJointBase(j)) return;
    const int t = copyCounter(j);
    // Called every frame, because both routines advance an animation in steps and do nothing once
    // it is finished or when the segment is broken.
    if (streamOpen(t)) openStage2BossJoint(j);
    else closeStage2BossJoint(j);
    if (isStage2BossSegmentBroken(j)) return;
    switch (gameMode()) {
    case GAME_MODE_ORIGINAL: streamFrameOriginal(j, t); break;
    case GAME_MODE_UNLIMITED: streamFrameUnlimited(j, t); break;
    case GAME_MODE_BOOST: streamFrameBoost(j, t); break;
    default: break;
    }
}

void stage2BossJointRain(CMover* j) {
    if (!updateStage2BossJointBase(j)) return;
    const int t = copyCounter(j);
    openStage2BossJoint(j);
    if (t > 0 && t < 50) openStage2BossJoint(j);
    const bool broken = isStage2BossSegmentBroken(j);
    if (gameMode() == GAME_MODE_UNLIMITED && !broken && t > 40 && t < 220) {
        // The single charge glow comes at the first frame of this stretch, long before the rain
        // starts at 221.
        if (t == 41) spawnChargeGlow(200, 0, -18, 1.25, 2, j);
        if (t % 20 == 0) playPower11();
    }
    if (t <= 220 || t >= 1240) return;
    // Runs for broken joints as well, which keeps the two draws per frame; only the firing is
    // skipped.
    rainDirection(j, t, rootSine(j));
    if (!broken) rainFire(j, t);
}

void openStage2BossJoint(CMover* j) {
    if (j->images == jointSlots) {
        // Waits for the idle loop to finish so that the picture does not jump in mid-turn. Until
        // then the call has no effect and must be repeated.
        if (!animationLoopEnded(j)) return;
        playMecha33();
        j->images = armOpenSlots;
        j->animSpeed = 4.0;
        j->framesPerCycle = 4;
        j->frameCount = 128;
    } else if (j->images == armOpenSlots && j->animSpeed > 0 && j->framesPerCycle != 1 && animationEnded(j)) {
        // The open pose: one block that never steps.
        j->framesPerCycle = 1;
        // The speed stays positive in the held pose, since closeStage2BossJoint reads a positive
        // speed as open or opening.
        j->animSpeed = 1.0;
    }
}

void closeStage2BossJoint(CMover* j) {
    if (j->images != armOpenSlots) return;
    // A positive speed means that closing has not begun, so the sound plays once and the animation
    // runs backwards. Later calls see the negative speed and wait for the end; meanwhile
    // openStage2BossJoint cannot reverse it.
    if (j->animSpeed > 0) {
        playMecha33();
        j->animSpeed = -4.0;
        j->framesPerCycle = 4;
    } else if (animationEnded(j)) {
        j->images = jointSlots;
        j->animSpeed = 3.0;
        j->framesPerCycle = 3;
        j->frameCount = 96;
    }
}

// --- Losses and the fall ---
void stage2BossArmRootDestroyed(CMover* root) { stage2BossArmSegmentDestroyed(root); }

void stage2BossArmSegmentDestroyed(CMover* s) {
    const bool encore = inEncore();
    CMover* body = findStage2BossBody(s);
    if (s->hp <= 0) {
        // Set before destroyMover, and the loss is counted only further down, hence the + 1: with
        // two losses so far this one is worth 3000.
        if (!encore) s->killScore = (stage2BossLossTotal() + 1) * 1000;
        destroyMover(s, false);
        if (!encore) creditBoost();
        playNumberedSoundEffect(94, 2);
        shotDownEffects(s, body);
        s->images = brokenArmSlots;
        s->animSpeed = 2.0;
        s->framesPerCycle = 4;
        s->frameCount = 128;
        s->noCollision = 1;
        // Refilled so that the call at the body's death finds positive hit points and makes the
        // broken segment fall instead of breaking it again.
        s->hp = s->maxHp;
        // The cost is a share of what the body has left, so it shrinks with each loss: 1000 of
        // 45000 but 200 of 9000. It cannot finish the body by itself.
        if (body != nullptr) body->hp -= body->hp / (encore ? 20 : 45);
        const int arm = s->workA;
        if (arm >= 0 && arm < STAGE2_BOSS_ARMS) stage2BossArmLosses[arm] += 1;
    } else {
        startFalling(s);
    }
    // Reached from both branches, so the total is also compared when segments start to fall.
    if (!encore && stage2BossLossTotal() == STAGE2_BOSS_PARTS_FOR_ACHIEVEMENT)
        unlockAchievement(&achievementRecords[ACH_BOSS02_PARTS]);
}

void stage2BossArmSegmentFall(CMover* s) {
    s->brightness += 1;
    s->stepMotion(256, 256, 256, false, false);
    s->vy += 0.005;
    s->noCollision = 1;
    // Speed, not position, ends the fall. From -0.4, gaining 0.005 a frame, it takes about 280
    // frames to reach 1.0.
    if (s->vy < 1.0) {
        if (!inEncore() && s->age % 12 == 0) spawnStage2BossFallingExplosion(s);
        return;
    }
    explodeStage2BossFallenPart(s);
    startShakeAndVibration(700, 10, 4, 1.5);
    // Released last, as the explosion still reads the segment's position.
    s->release();
}
