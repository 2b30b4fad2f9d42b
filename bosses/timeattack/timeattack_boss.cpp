// The time-attack boss's body and cannons: the spawn, the drift along its
// heading with the slow speed changes, the flyers down both sides, the end
// of its fight at script frame 11099, the draw and the cannons' attacks.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/framework/framework.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/timeattack/timeattack.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"

namespace {

constexpr int BODY_LAYER = 3;
constexpr double BODY_SCALE = 0.8;
constexpr int FLYERS_FROM_AGE = 200;
constexpr int MAIN_MUZZLE_RAISE = 60;
constexpr int SUB_MUZZLE_RAISE = 12;
constexpr double SPRAY_TURN = 0.087266463;  // 5 degrees a frame

// The heading stays fixed, so only the speed scales the motion. At 5.1365 radians the cosine is
// about 0.41 and the sine about -0.91, which carries the body up and to the right.
void setVelocity(CMover* b) {
    b->vx = std::cos(b->angle) * b->speed;
    b->vy = std::sin(b->angle) * b->speed;
}

// Two draws in this order: the speed, then x.
void sendFlyer(int xBound, int xBase) {
    const int s = randomUpTo(-25) + 70;
    // The sign of the bound sets the side the draw spreads to: -110 from 300 reaches left and 110
    // from 420 reaches right, so the middle stays free of new flyers.
    const int px = randomUpTo(xBound) + xBase;
    spawnZakoFly01(px, -60, 0.0, s / 10.0);
}

void sendFlyers(const CMover* b) {
    const int f = world.stage.frame;
    if (b->age <= FLYERS_FROM_AGE || f >= TIME_ATTACK_BOSS_CANNONS_STOP_FRAME) return;
    // Each side gets one flyer per interval, half an interval apart. With n = 30 the left side is
    // served at ages 210 and 240, the right side at 225 and 255.
    const int n = timeAttackBossFlyerInterval(f);
    if (b->age % n == 0) sendFlyer(-110, 300);
    else if (b->age % n == n / 2) sendFlyer(110, 420);
}

// Returns null when no part could be made, so a caller that goes on to use the cannon has to test
// for it. The turn rate set here is 2 degrees.
CEnemy* spawnCannon(CMover* boss, const int* images, double dx, double dy, MoverCallback update) {
    const BossPartShape shape = {images, nullptr, dx, dy, 0, 0, update, drawDamageFlash, destroyBossPart};
    CEnemy* c = spawnBossPart(boss, shape);
    if (c == nullptr) return nullptr;
    c->scale = BODY_SCALE;
    c->angularSpeed = 0.034906585;
    return c;
}

// The three shots of an aimed burst, from the third muzzle first.
void fireBurst(CMover* c, const double (&mx)[3], const double (&my)[3], double h, double spread) {
    // Muzzle m takes angle m, so a spread of 5 degrees sends muzzle 2 to h + 5 and muzzle 0 to h -
    // 5. A negative spread swaps the two outer shots.
    const double angles[3] = {h - spread, h, h + spread};
    for (int m = 2; m >= 0; --m)
        fireBullet(bullet09BSlots, 2, 0, FLASH_RED, c, mx[m], my[m], angles[m], 5.0, 2.0, 1.0, 6);
}

void fireSpray(CMover* c, const double (&mx)[3], const double (&my)[3]) {
    // The spray uses the exact angle, not the facing of one of the 32 direction frames as the
    // burst does. Those frames are 11.25 degrees apart and would swallow single 5-degree turns.
    const double angle = SINGLE_PI - c->angle;
    for (int m = 2; m >= 0; --m) {
        spawnEnemyBullet(bullet09BSlots, 1, 1, mx[m], my[m], angle, 2.0, 0.75, 4);
        spawnMuzzleFlash(FLASH_RED, c, mx[m], my[m], angle, 2.0);
    }
}

void drawBodyImage(const int* images, const CMover* b) { drawImageRotated(images[0], 1, 0, b->x, b->y, BODY_SCALE, 0); }

}  // namespace

bool spawnTimeAttackBoss(double x, double y, double angle, double speed) {
    CEnemy* b = allocateFromPool(true, world, world.largeEnemyPool);
    // This test stays ahead of all other work: a failed spawn leaves no shadow, gauge or part
    // behind, so the caller can simply try again.
    if (b == nullptr) return false;
    initMover(b, bossBaseSlots, x, y, std::cos(angle) * speed, std::sin(angle) * speed, angle, 0.034906585,
              BODY_SCALE);
    // Kept apart from the velocity given above, because the update rebuilds vx and vy from angle
    // and speed on each live frame.
    b->speed = speed;
    b->shadowImages = bossBaseShadowSlots;
    b->maxHp = b->hp = TIME_ATTACK_BOSS_HIT_POINTS;
    b->killScore = 200000;
    b->starCount = 100;
    setEnemyHitBox(b, 80, 64, 64, 64);
    b->drawLayer = BODY_LAYER;
    b->height = 0;
    b->shakeWithScreen = 1;
    b->lockCapacity = 0;
    b->animSpeed = 1.0;
    b->framesPerCycle = 1;
    b->frameCount = 1;
    b->brightness = 0;
    b->onUpdate = updateTimeAttackBoss;
    b->onDraw = drawTimeAttackBoss;
    b->onHit = timeAttackBossDestroyed;
    spawnShadow(b, BODY_LAYER, 0, BODY_SCALE);
    spawnBossGauge(b);
    // The main cannon starts at the body and takes its place on its first update.
    CEnemy* main = spawnCannon(b, bossMainCannonSlots, 0, -64, updateTimeAttackMainCannon);
    if (main != nullptr) {
        main->x = b->x;
        main->y = b->y;
    }
    spawnMountPoint(b, 0, -50, 64, 0, 1, 24, 24);
    spawnCannon(b, bossSubCannonSlots, -68, 10, updateTimeAttackSubCannon);
    spawnMountPoint(b, -68, 10, 2, 0, 1, 24, 24);
    spawnCannon(b, bossSubCannonSlots, 40, 30, updateTimeAttackSubCannon);
    spawnMountPoint(b, 40, 30, 2, 0, 1, 24, 24);
    world.stage.phase = PHASE_BOSS;
    return true;
}

void spawnPendingTimeAttackBoss(StageContext& s) {
    if (s.bossSpawnRetry == 0) return;
    // The length of the combined pan and scroll speed, plus one: speeds of 3 and 4 give 6. It is
    // worked out anew on each retry, and the request is cleared only once a body exists.
    const double speed = std::sqrt(s.panSpeedA * s.panSpeedA + s.scrollSpeed * s.scrollSpeed) + 1;
    if (spawnTimeAttackBoss(42 - 102 + s.panOffsetB, 400, TIME_ATTACK_BOSS_HEADING, speed)) s.bossSpawnRetry = 0;
}

// The bounds are exclusive, so the first band covers ages 251 to 479. Its 229 steps take off about
// 11 percent, the second band adds about 13 and the third takes off about 13 again. The death run
// uses the same rule through its pattern word.
double timeAttackBossSpeedStep(double speed, int a) {
    if (a > 250 && a < 480) return speed * 0.9995;
    if (a > 680 && a < 1180) return speed * 1.00025;
    if (a > 1260 && a < 1600) return speed * 0.9996;
    return speed;
}

// The results must stay even and above zero: sendFlyers divides by them and puts the second side
// at exactly n / 2.
int timeAttackBossFlyerInterval(int f) {
    if (f <= 9900) return 30;
    if (f <= 10500) return 20;
    return 10;
}

void updateTimeAttackBoss(CMover* b) {
    b->stepMotion(10000, 10000, 512, true, false);
    // Adds 2 on even ages and takes it off on odd ones, so the craft trembles without drifting
    // from its path.
    b->y += b->age % 2 == 0 ? 2 : -2;
    // Once the record is no longer live its images are given back, and the return keeps it from
    // sending flyers or cancelling bullets in that frame.
    if (b->state != MOVER_LIVE) {
        releaseTimeAttackBossImages();
        return;
    }
    b->speed = timeAttackBossSpeedStep(b->speed, b->age);
    setVelocity(b);
    sendFlyers(b);
    if (world.stage.frame >= TIME_ATTACK_BOSS_CEASE_FRAME) {
        b->noCollision = 1;
        // Every frame: only the controller pool's eight records limit how many run.
        startBulletCancel(b, 120, 0, 2);
    }
}

void drawTimeAttackBoss(CMover* b) {
    static const CannonMuzzle THRUSTERS[8] = {{23, -110}, {103, -90}, {-13, -30}, {67, -10},
                                              {-49, 50},  {31, 70},   {-85, 130}, {-5, 150}};
    const int frame = b->age % 4;
    // The thrusters are drawn before the shadow and the body, so both cover them where they
    // overlap. The four cells repeat by age.
    for (const CannonMuzzle& t : THRUSTERS) drawImageRotated(train02ToTSlots[frame], 1, 0, b->x + t.dx, b->y + t.dy, 1, 0);
    drawBodyImage(bossBaseShadowSlots, b);
    b->scale = BODY_SCALE;
    // The update callback tells the two states apart; there is no separate flag for the death run.
    if (b->onUpdate == updateTimeAttackBossDeath) drawRedTint(b);
    else drawDamageFlash(b);
}

void updateTimeAttackMainCannon(CMover* c) {
    const CMover* boss = c->parent;
    c->brightness = boss->brightness;
    followParentPart(c);
    stepDirectionFrame(c);
    // Following the body and stepping the direction frame come before this return, so the silenced
    // cannon still rides along.
    if (world.stage.frame >= TIME_ATTACK_BOSS_CANNONS_STOP_FRAME) return;
    const int f = turretFrame(c);
    double mx[3], my[3];
    for (int m = 0; m < 3; ++m) {
        mx[m] = c->x + timeAttackMainCannonMuzzles[m][f].dx;
        my[m] = c->y + timeAttackMainCannonMuzzles[m][f].dy + MAIN_MUZZLE_RAISE;
    }
    const double h = turretFacing(f);
    const int t = c->age;
    // A cycle lasts 900 frames, bursts first and then the turning spray. The 80-frame count below
    // runs on the age itself, and 80 does not divide 900, so the second cycle starts at k = 20.
    if (t % 900 < 450) {
        const int k = t % 80;
        // The cannon aims only in the last 40 frames of each 80. While it fires its angle is left
        // alone, so the ship can step out of the line.
        if (k >= 40) {
            turnTowardShip(c);
            return;
        }
        // Shots fall on k = 0, 5 and so on to 35, so the spread opens from 0 to 8.75 degrees in
        // steps of 1.25.
        double spread = k * 0.25 * SINGLE_PI / 180;
        if (f > 16) spread = -spread;
        if (t % 5 != 0) return;
        playEnemySoundEffect(4, 2);
        fireBurst(c, mx, my, h, spread);
        return;
    }
    // With 5 degrees of turn a frame, sprays three frames apart lie 15 degrees apart. The sound
    // plays on every second spray, that is every sixth frame.
    if (t % 3 == 0) {
        if (t % 2 == 0) playEnemySoundEffect(4, 2);
        fireSpray(c, mx, my);
    }
    normaliseAngle(c, SPRAY_TURN);
}

void updateTimeAttackSubCannon(CMover* c) {
    const CMover* boss = c->parent;
    c->brightness = boss->brightness;
    followParentPart(c);
    turnTowardShip(c);
    stepDirectionFrame(c);
    const int f = turretFrame(c);
    const double mx = c->x + timeAttackSubCannonMuzzles[f].dx;
    const double my = c->y + timeAttackSubCannonMuzzles[f].dy + SUB_MUZZLE_RAISE;
    const double h = turretFacing(f);
    // A second turn in the same frame. The muzzle and heading above were read before it, so its
    // effect first shows in the next frame's shot.
    turnTowardShip(c);
    // After script frame 11100 too.
    if (boss->age % 60 != 57) return;
    // Timed by the body's age, not the cannon's own, so both sub cannons fire together, first at
    // age 57. The fan is three bullets 3 degrees apart.
    playEnemySoundEffect(2, 2);
    fireBulletFan(bullet10BSlots, 1, FLASH_RED, c, 0, mx, my, h, 2.0, 0.052359878, 1.5, 0.6, 4, 3);
}
