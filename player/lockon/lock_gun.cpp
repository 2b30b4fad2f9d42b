// The TYPE-III lock-on gun: a pod that flies out, unfolds, turns toward its
// locked target, drains it with a 16-frame beam, then detaches and flies
// back into the ship. It never hits through the collision pass: it applies
// its damage itself.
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

// Runs each pod as a small state machine held in shotUpdate. spawnLockOnGun fills a pooled record
// and starts it in gunOpen, which hands over to gunFire and then to gunReturn, by way of
// gunFadeOut when the target runs out of hit points. Each change to gunReturn goes through
// detachGun, which gives the lock back, and the record is released once it is beside the ship. The
// states share reused fields: pattern counts frames, boxLeft doubles as the beam counter and
// workValues[0] holds the beam width. drawLockOnGun reads the same fields to decide whether and
// how to draw the beam.
constexpr double GUN_ANGLE = 4.712388981;          // facing up
constexpr double GUN_TURN_RATE = 0.174532925;      // 10 degrees a frame
constexpr double HALF_PI = 1.570796327;
constexpr int FAR_MARGIN = 65536;
constexpr int GUN_FRAMES = 16;
constexpr int GUN_BOX = 10;
constexpr int DETACHED_BOX = 4;
constexpr int GUN_KILL_SCORE = 10;
// Must stay above every box size written to boxLeft, because a lower value there means that no
// beam is on; the pod's own boxes are 10 and 4.
constexpr int BEAM_START = 100;  // the beam counter while firing: 100 + frames fired
constexpr int FIRE_DELAY = 17;
constexpr int DETACH_DELAY = 32;
constexpr int FADE_FRAMES = 20;
constexpr double MUZZLE_DISTANCE = 95;
constexpr double FOLD_FROM = 4.537856055;  // 260 degrees
constexpr double FOLD_TO = 4.886921906;    // 280 degrees
constexpr double SHOWER_FRICTION = 0.98;
constexpr int SPARK_VARIANT_YELLOW = 5;
constexpr double FADE_BEAM_LENGTH = 600;
constexpr double BEAM_SEGMENT = 64;

struct GunLook {
    int* images;
    double scale;
    double beamWidth;
    double velocityFactor;
    double damageFactor;  // of the base damage 15; 1 outside break
};

// Outside break the stage phase has no effect. In break it picks the damage factor, and
// spawnLockOnGun cuts 15 times that factor to a whole number: 16 at a boss, 18 at a midboss, 19
// otherwise.
GunLook gunLook(const CMyShip* ship) {
    const int phase = world.stage.phase;
    const double f = phase == PHASE_BOSS ? 1.1 : phase == PHASE_MIDBOSS ? 1.2 : 1.3;
    switch (ship->breakState) {
        case BREAK_ON:
        case DOUBLE_BREAK_STARTING: return {lockShotGunBreakSlots, 0.45, 0.55, 1.025, f};
        case DOUBLE_BREAK_ON: return {lockShotGunBreakSlots, 0.5, 0.65, 1.05, f};
        default: return {lockShotGunSlots, 0.4, 0.32, 1, 1};
    }
}

double& beamWidth(CMover* g) { return g->workValues[0]; }
int& beamCounter(CMover* g) { return g->boxLeft; }

// The pointer alone does not prove that the target is still the same mover, as its record may have
// been taken again; the serial noted at spawn does.
bool holdsTarget(const CMyShot* g) { return g->parent->serial == g->gunTargetSerial; }

// Staggers the pods by 0 to 5 frames. Serial 14 gives 2, so that beam starts at pattern 19 and the
// pod detaches at 34.
int fireOffset(const CMyShot* g) { return g->serial % 6; }

double muzzleX(const CMover* g) { return g->x - MUZZLE_DISTANCE * g->scale * std::cos(g->angle); }
double muzzleY(const CMover* g) { return g->y + MUZZLE_DISTANCE * g->scale * std::sin(g->angle); }

void scaleVelocity(CMover* g, double f) {
    g->vx = g->vx * f;
    g->vy = g->vy * f;
}

void farStep(CMover* g) { g->stepMotion(FAR_MARGIN, FAR_MARGIN, FAR_MARGIN, false, true); }

// The pod drifts with its ship and bobs gently.
void driftAndBob(CMyShot* g) {
    g->x -= world.stage.panSpeedA;
    const CMyShip* ship = g->aimShip;
    if (ship->vx != 0) g->vx = ship->vx * 0.04 + g->vx;
    else g->vx = g->vx * 0.95;
    // The serial shifts the phase of the wave, so neighbouring pods do not bob in step.
    g->vy += (waveValue(g->age + 10 * g->serial, 2) - 128) / 2000.0;
}

void beamSparks(CMyShot* g, CMover* t, double a) {
    spawnSparkShower(1, particleYellowSlots, 0, 0, t->x, t->y, SHOWER_FRICTION, SHOWER_FRICTION, 1.3);
    const int o = randomUpTo(-180);
    const int s = randomUpTo(-25);
    const int u = randomUpTo(4);
    const int v = randomUpTo(-10);
    spawnRotatingEffect(SPARK_VARIANT_YELLOW, t->x + v + 5, t->y + u - 16, (s + 70) / 100.0,
                        degreeToRadian(o + 90) - (a + HALF_PI));
    (void)g;
}

void beamHit(CMyShot* g, CMover* t) {
    const int d = gunBeamDamage(g->damage, beamCounter(g) - BEAM_START);
    // The kill code goes in before onHit runs, and it is also what followTarget in the missiles
    // checks to tell a lock-on kill from another death.
    if (t->state == MOVER_LIVE) {
        t->hp -= d;
        t->lastHitKind = LOCK_SHOT_KILL_CODE;
        t->lastHitValue = g->aimShip->lastVolleySize;
        if (t->hp < 1) t->onHit(t);
    }
    t->hitThisFrame = 1;
    t->targetHolder = g;
}

void drawBeam(CMover* g, double length, double direction) {
    const double width = beamWidth(g);
    // Also guards the loop below: a zero width would make the step zero and the loop would never
    // end.
    if (width <= 0) return;
    const CMyShip* ship = g->aimShip;
    const bool breakGun = g->images == lockShotGunBreakSlots;
    const int* images = ship != nullptr && ship->breakState == DOUBLE_BREAK_ON ? laserWave3Slots
                        : breakGun                                           ? laserWave2Slots
                                                                             : laserWaveSlots;
    const double step = BEAM_SEGMENT * width;
    const double mx = muzzleX(g);
    const double my = muzzleY(g);
    const double cx = std::cos(direction);
    const double cy = std::sin(direction);
    // In break the blend mode alternates every frame, and the serial puts pods with odd and even
    // serials on opposite beats.
    const bool additive = !breakGun || (g->age + g->serial) % 2 == 0;
    setBlendMode(additive ? BLEND_ADD : BLEND_NORMAL, g->brightness);
    // Segments are placed by their centres, the first one half a step from the muzzle. Width 0.32
    // gives a step of 20.48, so a length of 100 takes five, at 10.24 up to 92.16.
    for (double at = step / 2; at < length; at += step) {
        const double x = mx + cx * at;
        if (x < 138 || x > 582) continue;
        drawImageRotated(images[g->age % 4], 1, 0, x, my + cy * at, width, direction);
    }
    setBlendMode(BLEND_NORMAL, 255);
}

}  // namespace

// c is the number of beam frames already fired, 0 to 15. With base 15 the damage falls from 29 to
// 15 at c = 7, holds through c = 9, drops to 11 at c = 10 and ends at 1, which makes 242 over a
// full beam.
int gunBeamDamage(int base, int c) {
    if (c <= 7) return base + 2 * (7 - c);
    if (c <= 9) return base;
    return base + 2 * (8 - c);
}

CMyShot* spawnLockOnGun(double x, double y, double angle, double speed, double frictionX, double frictionY,
                        CMover* target, CMyShip* ship) {
    CMyShot* g = freeLockShotRecord();
    if (g == nullptr) return nullptr;
    const GunLook look = gunLook(ship);
    // The negated angle makes a positive launch angle go up the screen. Speed 10 at 90 degrees
    // gives vx 0 and vy -14, before the break factor is applied.
    initMover(g, lockShotGunSlots, x, y, std::cos(angle) * speed * 1.25, std::sin(-angle) * speed * 1.4, GUN_ANGLE,
              GUN_TURN_RATE, look.scale);
    scaleVelocity(g, look.velocityFactor);
    g->frameCount = g->framesPerCycle = GUN_FRAMES;
    g->killScore = GUN_KILL_SCORE;
    g->speed = speed;
    g->damage = static_cast<int>(15 * look.damageFactor);
    g->animSpeed = 1;
    g->frictionX = frictionX;
    g->frictionY = frictionY;
    g->images = look.images;
    beamWidth(g) = look.beamWidth;
    g->killValue = ship->lastVolleySize + (areBothPlayersPlaying() ? partnerShip(ship)->lockShotsInFlight : 0);
    g->killCode = LOCK_SHOT_KILL_CODE;
    g->parent = target;
    g->link = target;
    g->gunTargetSerial = target->serial;
    g->workValues[2] = x;
    g->workValues[3] = y;
    // This also sets the beam counter to 10, which keeps the beam off until gunFire writes
    // BEAM_START.
    setShotBox(g, GUN_BOX, GUN_BOX, GUN_BOX, GUN_BOX);
    g->noCollision = 1;
    g->brightness = 255;
    g->shotUpdate = gunOpen;
    g->shotDraw = drawLockOnGun;
    g->shotHit = typeIIMissileHit;
    g->aimShip = ship;
    return g;
}

void gunOpen(CMyShot* g) {
    if (g->parent->state != MOVER_LIVE || !holdsTarget(g)) {
        detachGun(g);
        return;
    }
    scaleVelocity(g, 0.87);
    farStep(g);
    const CMyShip* ship = g->aimShip;
    if (ship->vx != 0) g->vx += ship->vx * 0.04;
    // The unfolded pod is frozen on its last image by a cycle of one frame. gunReturn later reads
    // that same cycle length to know that the pod still has to turn and fold.
    if (animationEnded(g)) {
        g->frame = GUN_FRAMES - 1;
        g->frameCount = g->framesPerCycle = 1;
        g->shotUpdate = gunFire;
        scaleVelocity(g, 0.1);
    }
}

void gunFire(CMyShot* g) {
    CMover* t = g->parent;
    const int f = fireOffset(g);
    farStep(g);
    g->pattern += 1;
    if (g->pattern == f + FIRE_DELAY) {
        beamCounter(g) = BEAM_START;
        spawnBlastWith(4, 19, blastGrowFast, muzzleX(g), muzzleY(g), 0.075);
        // Recoil: the pod looks along (-cos a, sin a), so this pushes it the opposite way. Facing
        // straight up, it is kicked down by 10, and the 0.6 braking of the next nine frames takes
        // nearly all of that away.
        g->vx += 10 * std::cos(g->angle);
        g->vy -= 10 * std::sin(g->angle);
        playNumberedSoundEffect(g->images == lockShotGunBreakSlots ? 27 : 23, 2);
    }
    if (std::fabs(g->x - t->x) <= 16 && std::fabs(g->y - t->y) <= 16) {
        g->vx += 0.5 * std::cos(g->angle);
        g->vy -= 0.5 * std::sin(g->angle);
    }
    // Until the beam starts boxLeft still holds 10, so c is -90 and the pod only turns. On the
    // starting frame c is already 0, so the first hit lands at once.
    const int c = beamCounter(g) - BEAM_START;
    if (c < 0) {
        turnTowardMover(g, t);
    } else {
        // From the frame the beam comes on (f + 17) to the detach frame
        // (f + 32), which still fires before it lets go: 16 frames, the
        // ramp's last at base - 14.
        const double a = g->angle;
        if (t->noCollision == 0) {
            beamHit(g, t);
            if (g->age % 2 == 0) beamSparks(g, t, a);
        }
        if (g->age % 2 == 0)
            spawnSparkShower(1, particleYellowSlots, 0, 0, muzzleX(g), muzzleY(g), SHOWER_FRICTION, SHOWER_FRICTION,
                             0.6);
        // While firing, the pod snaps to its target instead of turning at its limited rate. The x
        // difference is reversed to match the mirrored heading: a target straight above gives -90
        // degrees, the same as 270.
        g->angle = std::atan2(t->y - g->y, g->x - t->x);
        beamCounter(g) += 1;
    }
    if (g->pattern > f + FIRE_DELAY && g->pattern < f + 27) scaleVelocity(g, 0.6);
    // Tested before the detach below, so a kill on the last beam frame still gets its fade. The
    // pattern restarts because gunFadeOut counts its frames from zero.
    if (t->hp < 1) {
        g->shotUpdate = gunFadeOut;
        g->pattern = 0;
        return;
    }
    if (g->pattern == f + DETACH_DELAY || !holdsTarget(g)) detachGun(g);
    driftAndBob(g);
}

void gunFadeOut(CMyShot* g) {
    farStep(g);
    g->pattern += 1;
    if (g->pattern <= 4) scaleVelocity(g, 0.6);
    driftAndBob(g);
    beamWidth(g) = beamWidth(g) * 0.85;
    if (beamWidth(g) < 0.005) beamWidth(g) = 0;
    stepMoverBrightness(g, -15);
    if (g->pattern > FADE_FRAMES) detachGun(g);
}

// The lock and the place in flight are freed here, not when the pod reaches the ship. gunReturn
// never comes back to this method, so each pod gives them back once. The small box also drops the
// beam counter below BEAM_START and so ends the beam.
void detachGun(CMyShot* g) {
    g->shotUpdate = gunReturn;
    giveBackLockShot(g->aimShip, g->parent);
    g->boxLeft = g->boxRight = DETACHED_BOX;
}

void gunReturn(CMyShot* g) {
    farStep(g);
    g->x -= world.stage.panSpeedA;
    CMyShip* ship = g->aimShip;
    // A pod detached while still unfolding has a 16-frame cycle, so it skips the turn at first and
    // heads for the ship straight away.
    if (g->framesPerCycle == 1) {
        MoverRecord above{};
        above.x = g->x;
        above.y = g->y - 50;
        turnTowardMover(g, &above);
        // The window is 20 degrees wide, so a turn of 10 degrees a frame cannot step over it.
        if (g->angle >= FOLD_FROM && g->angle <= FOLD_TO) {
            g->frameCount = g->framesPerCycle = GUN_FRAMES;
            g->frame = GUN_FRAMES - 1;
            g->animSpeed = -1;
        }
    } else {
        const int player = playerOfShip(ship);
        if (playSession.joinStates[player] == JOIN_PLAYING && !isShipInDeathSequence(ship)) {
            // Only the course toward the ship is wanted from the aiming call; restoring the angle
            // keeps the pod facing up while it folds.
            const double kept = g->angle;
            aimAtMover(g, ship, 15);
            g->angle = kept;
        }
        g->scale = g->scale * 0.97;
        if (animationEnded(g)) g->framesPerCycle = 1;
    }
    if (std::fabs(g->x - ship->x) <= 20 && std::fabs(g->y - ship->y) <= 20) g->release();
}

void drawLockOnGun(CMover* m) {
    CMyShot* g = static_cast<CMyShot*>(m);
    setTextureFilter(1);
    drawMoverFrameRotated(g);
    if (beamCounter(g) < BEAM_START) return;
    const CMover* t = g->parent;
    if (g->shotUpdate == gunFadeOut) {
        // The gun's heading is mirrored in x: it looks along (-cos a, sin a).
        drawBeam(g, FADE_BEAM_LENGTH, std::atan2(std::sin(g->angle), -std::cos(g->angle)));
        return;
    }
    const double dx = t->x - muzzleX(g);
    const double dy = t->y - muzzleY(g);
    drawBeam(g, std::sqrt(dx * dx + dy * dy), std::atan2(dy, dx));
}
