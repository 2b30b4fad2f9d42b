// The stage-1 boss's breakable parts: the laser part on the right of its
// deck and the gun part on the left. Each follows the body, takes its look
// and hittability, fires when the body's pattern word calls for it, and
// when destroyed costs the body a fifth of its hit points and a harder
// timeline. A broken part hangs on, reddens and bursts.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage1/stage1.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "platform/sound.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"
#include "replay/replay.hpp"

namespace {

// Radians: a quarter turn, and two degrees for the turn rate.
constexpr double PART_ANGLE = 1.570796327;
constexpr double PART_TURN_RATE = 0.034906585;
constexpr int LARGE_TARGET = 4;
// Compared with the part's own age, not the body's. It stands in each row of the volley table and
// again as the early return of the gun's update, which holds back the twin streams too.
constexpr int GUN_START_AGE = 750;
constexpr int GUN_SOUND = 2;
// Matched against the whole pattern word, while attacks are told apart by the units digit. 98 ends
// in 8, so it starts neither the laser (2) nor the gun (1 or 3).
constexpr int LASER_CHARGE = 98;

// Returns null when the large-enemy pool has no free record; a caller that goes on to set fields
// must test for that.
CEnemy* spawnPart(CMover* boss, const int* images, double dx, double dy, int hp, int boxDown, MoverCallback update,
                  MoverCallback destroyed) {
    CEnemy* p = allocateFromPool(false, world, world.largeEnemyPool);
    if (p == nullptr) return nullptr;
    initMover(p, images, boss->x + dx, boss->y + dy, 0, 0, PART_ANGLE, PART_TURN_RATE, 1.0);
    // The friction fields hold the part's fixed offset from the body. followBody adds them to the
    // body's position each frame.
    p->frictionX = dx;
    p->frictionY = dy;
    // Unlimited overrides the caller's figure, so both parts get 50000 there instead of 35000 for
    // the laser and 30000 for the gun.
    p->maxHp = p->hp = playSession.gameMode == GAME_MODE_UNLIMITED ? 50000 : hp;
    p->killScore = 40000;
    p->bonusValue = 300;
    p->starCount = 25;
    p->shakeWithScreen = 1;
    p->drawLayer = 3;
    p->itemKind = LARGE_TARGET;
    p->boxLeft = p->boxRight = 20;
    p->boxUp = 80;
    p->boxDown = boxDown;
    p->parent = boss;
    // The laser part uses its pattern as a latch: 0 is armed, 1 is fired. Starting at 0 lets the
    // first laser attack fire even without a charge before it.
    p->pattern = 0;
    p->onUpdate = update;
    p->onDraw = drawDamageFlash;
    p->onHit = destroyed;
    return p;
}

// The jitter never adds up, because followBody rebuilds y from the body before each shake.
void partShake(CMover* p) { p->y += p->age % 2 == 0 ? 2 : -2; }

// The steps both parts start with; false when nothing more happens this
// frame. The gun part shakes before the follower and height tests, the
// laser part after them.
bool followBody(CMover* p, bool shakeFirst) {
    const CMover* b = p->parent;
    // Look and hittability are copied anew every frame, so a value set on an intact part lasts
    // only until its next update. A broken part runs another routine and keeps its own.
    p->onDraw = b->onDraw;
    p->brightness = b->brightness;
    p->noCollision = b->noCollision;
    p->x = b->x + p->frictionX;
    p->y = b->y + p->frictionY;
    p->stepMotion(200, 500, 500, false, true);
    p->hitThisFrame = b->hitThisFrame;
    // The body's state is read from its update callback. The part keeps the brightness just
    // copied, so its burn-out starts from the body's tint and not from 0 as in breakPart.
    if (b->onUpdate == stage1BossDeathRun) {
        // The body dies: the part burns out without paying.
        p->noCollision = 1;
        p->onUpdate = updateStage1BossBrokenPart;
        return false;
    }
    // The order matters near the top edge: with y at 1 and a shake of -2, the gun part fails the
    // height test below, while the laser part passes it and is shaken afterwards.
    if (shakeFirst) partShake(p);
    // An equality test, so the follower belongs to the one frame in which the body reaches this
    // age.
    if (b->age == STAGE1_BOSS_HITTABLE_AGE) spawnFollowerSprite(p, 0, 0);
    // Above the field the part still follows the body, but the false keeps its caller from firing.
    if (p->y < 0) return false;
    if (!shakeFirst) partShake(p);
    return true;
}

// From the part to the body, in 0..2 pi.
double towardBody(const CMover* p) { return angleBetweenPoints(p->x, p->y, p->parent->x, p->parent->y); }

void fireGunBullet(CMover* p, int degrees, double dx, double dy, double speed, double size) {
    fireBulletDeg(degrees, bullet34Slots, 2, FLASH_RED, p, p->x + dx, p->y + dy, speed, 2.0, size, 4);
}

struct GunMuzzle {
    double dx, dy;
};
// Left and right muzzles alternate, and the angle tables run in the same order: bullet 0 leaves 8
// to the right at 85 degrees, bullet 1 leaves 8 to the left at 95. The novice table narrows the
// spread from 80..100 to 86..94.
const GunMuzzle VOLLEY_MUZZLES[8] = {{8, 25}, {-8, 25}, {8, 35}, {-8, 35}, {8, 55}, {-8, 55}, {8, 65}, {-8, 65}};
const int ARCADE_VOLLEY[8] = {85, 95, 80, 100, 85, 95, 80, 100};
const int NOVICE_VOLLEY[8] = {88, 92, 86, 94, 88, 92, 86, 94};

// The array reference admits only tables of exactly eight angles, which the loop relies on.
void fireVolley(CMover* p, const int (&degrees)[8], double speed, double size) {
    playEnemySoundEffect(GUN_SOUND, 2);
    for (int i = 0; i < 8; ++i) fireGunBullet(p, degrees[i], VOLLEY_MUZZLES[i].dx, VOLLEY_MUZZLES[i].dy, speed, size);
}

// Attack 1: eight-bullet volleys, by mode and rules, on the body's age.
const FireWindow VOLLEY_WINDOWS[3] = {
    {GAME_MODE_ORIGINAL, 0, 1, 40, 0, GUN_START_AGE},
    {GAME_MODE_ORIGINAL, 1, 1, 70, 0, GUN_START_AGE},
    {GAME_MODE_UNLIMITED, -1, 1, 40, 0, GUN_START_AGE},
};

void fireGunVolleys(CMover* p, int pattern, int a) {
    // The row found is recognised by its address, so the indices below must keep step with the
    // order of the table. Any other result fires nothing.
    const FireWindow* w = findFireWindow(VOLLEY_WINDOWS, 3, pattern, a, p->age);
    if (w == &VOLLEY_WINDOWS[0]) fireVolley(p, ARCADE_VOLLEY, 3.0, 0.8);
    else if (w == &VOLLEY_WINDOWS[1]) fireVolley(p, NOVICE_VOLLEY, 2.4, 0.8);
    else if (w == &VOLLEY_WINDOWS[2]) fireVolley(p, ARCADE_VOLLEY, 3.0, 1.0);
}

// Attack 3: the twin streams. The two draws come every frame, firing or not.
void fireTwinStreams(CMover* p, int mode, int a) {
    const int bound = mode == GAME_MODE_UNLIMITED ? 8 : 3;
    const int r1 = randomUpTo(bound);
    const int r2 = randomUpTo(bound);
    const int first = 90 + r1;
    const int second = 90 - r2;
    // The two muzzles of a pair lie on the same side, 30 apart in height. firstAtA gives the angle
    // from 90 upward to muzzle a on the right side and to muzzle b on the left.
    struct Pair {
        GunMuzzle a;
        bool firstAtA;
        GunMuzzle b;
    };
    static const Pair PAIRS[4] = {
        {{8, 25}, true, {8, 55}}, {{-8, 25}, false, {-8, 55}}, {{8, 35}, true, {8, 65}}, {{-8, 35}, false, {-8, 65}}};
    // Stays -1 in a frame that fires nothing.
    int pair = -1;
    double speed = 0;
    if (mode == GAME_MODE_UNLIMITED) {
        // Unlimited fires a pair every frame. The speed stays 0 here because each bullet draws its
        // own below.
        pair = a % 4;
    } else if (playSession.noviceFlag == 0) {
        // Fires on every second frame, the first two pairs faster: at a = 12, k is 4, which gives
        // pair 2 at speed 3.0.
        const int k = a % 8;
        if (k % 2 == 0) pair = k / 2;
        speed = k < 4 ? 3.5 : 3.0;
    } else {
        // Half the arcade rate, one pair every four frames: at a = 24, k is 8, which gives pair 2
        // at speed 2.7.
        const int k = a % 16;
        if (k % 4 == 0) pair = k / 4;
        speed = k < 8 ? 3.0 : 2.7;
    }
    if (pair < 0) return;
    const Pair& pr = PAIRS[pair];
    const int degreesA = pr.firstAtA ? first : second;
    const int degreesB = pr.firstAtA ? second : first;
    if (mode == GAME_MODE_UNLIMITED) {
        // Drawn in tenths: a draw of 25 gives (40 + 25) / 10.0 = 6.5. Each draw directly precedes
        // its own bullet, and swapping these steps would change the order in which random numbers
        // are used.
        const int jitterA = randomUpTo(40);
        fireGunBullet(p, degreesA, pr.a.dx, pr.a.dy, (40 + jitterA) / 10.0, 1.0);
        const int jitterB = randomUpTo(40);
        fireGunBullet(p, degreesB, pr.b.dx, pr.b.dy, (40 + jitterB) / 10.0, 1.0);
        return;
    }
    fireGunBullet(p, degreesA, pr.a.dx, pr.a.dy, speed, 1.0);
    fireGunBullet(p, degreesB, pr.b.dx, pr.b.dy, speed, 1.0);
}

// The counts say how many entries of the arrays beside them are used, so spriteCount may not
// exceed 2 nor pieceSets 3.
struct BreakLook {
    int spriteCount;
    double spriteDy[2];
    int blastFrame;
    int pieceSets;
    double pieceDy[3];
    int cancelValue;
};
const BreakLook LASER_BREAK = {2, {-20, 20}, 3, 3, {-50, 0, 50}, 2};
const BreakLook GUN_BREAK = {1, {0, 0}, 5, 2, {0, 0, 0}, 1};

void breakPart(CMover* p, const BreakLook& look) {
    if (p->onUpdate == updateStage1BossBrokenPart) return;  // already broken this frame
    CMover* b = p->parent;
    // The else matters: with two separate tests a single break would move the body on by both
    // timelines at once.
    if (b->onUpdate == stage1BossUpdate) b->onUpdate = stage1BossUpdateAfterFirstBreak;
    else if (b->onUpdate == stage1BossUpdateAfterFirstBreak) b->onUpdate = stage1BossUpdateAfterSecondBreak;
    // A part shot in the frame the body died must not move the dying body's
    // age: its death run ends at one age, and would then never end.
    if (b->onUpdate != stage1BossDeathRun) {
        b->age = stage1BossAgeAfterBreak(b->age);
        // A fifth of what is left, not of the maximum: 100000 falls to 80000 at the first break
        // and to 64000 at the second. Integer division means this alone never brings a positive
        // count to 0.
        b->hp -= b->hp / 5;
    }
    if (targetShip()->breakState == BREAK_ON)
        scoreCounters.boostPending += breakMeter.breakGauge == BREAK_GAUGE_FULL ? 900 : 450;
    // The direction runs from the part to the body, so adding it to the body's velocity knocks the
    // body away from the broken side by one unit.
    const double a = towardBody(p);
    b->vx += std::cos(a);
    b->vy += std::sin(a);
    for (int i = 0; i < look.spriteCount; ++i)
        spawnEffectSprite(blast30Slots, 1, 0, 0, 0, p->x, p->y + look.spriteDy[i], b->vx * 0.125, b->vy * 0.125, 0.8,
                          2.0, 17, 48);
    spawnBlast(look.blastFrame, 17, p->x, p->y, 0.6);
    for (double s : {0.4, 0.3, 0.4, 0.3}) spawnBlastWith(4, 17, blastGrowFast, p->x, p->y, s);
    playLargeExplosionSound();
    for (int i = 0; i < look.pieceSets; ++i)
        spawnExplosionPiecesUniform(10, hahenRedSlots, p->x, p->y + look.pieceDy[i], 6.0, 1, 1, 1.0);
    startBulletCancel(p, 20, 1, look.cancelValue);
    startShakeAndVibration(700, 10, 5, 1.5);
    // Enlarged before destroyMover runs and never set back: the laser part's 80 becomes 160.
    p->boxLeft *= 2;
    p->boxRight *= 2;
    p->boxUp *= 2;
    p->boxDown *= 2;
    destroyMover(p, false);
    stage1BossState.partsBrokenCounter += 1;
    // Set after destroyMover so that these values have the last word: the part stays on as a
    // burning wreck that can't be hit.
    p->onUpdate = updateStage1BossBrokenPart;
    p->onDraw = drawRedTint;
    p->noCollision = 1;
    p->age = 0;
    // Brightness is the fuse. At 2 a frame from 0 it passes 255 on the 128th update, when it
    // reaches 256.
    p->brightness = 0;
    // Reached once per pair of parts, since the test at the top keeps one part from being counted
    // twice.
    if (stage1BossState.partsBrokenCounter == 2) unlockAchievement(&achievementRecords[ACH_BOSS01_PARTS]);
}

void burstBrokenPart(CMover* p) {
    p->release();
    playNumberedSoundEffect(60, 2);
    spawnExplosionSprite(p->x, p->y, p->vx, p->vy);
    spawnBlast(5, 17, p->x, p->y, 1.0);
    spawnBlastWith(4, 17, blastGrowFast, p->x, p->y, 0.4);
    spawnBlastWith(4, 17, blastGrowFast, p->x, p->y, 0.4);
    spawnBrokenPartBurst(p, 50, 10);
    spawnExplosionPieces(10, hahenRedSlots, p->x, p->y, 8, 8, 1, 1, 1.0);
    spawnExplosionPieces(8, hahenRedSlots, p->x, p->y - 30, 5, 5, 1, 1, 1.0);
    spawnExplosionPieces(8, hahenRedSlots, p->x, p->y + 30, 5, 5, 1, 1, 1.0);
    startShakeAndVibration(700, 20, 5, 1.5);
    // Pushes the body sideways only, where the break itself pushed it on both axes.
    p->parent->vx += std::cos(towardBody(p));
    spawnStarBurstOnHit(p);
}

}  // namespace

// Moves the body on to the next of the marks 700, 1400 and 2000 and drops the cycles already run:
// age 4300 is 300 into its cycle and becomes 700, and age 1500 becomes 2000, the start of a new
// cycle.
int stage1BossAgeAfterBreak(int age) {
    const int t = age % 2000;
    if (t < 700) return 700;
    if (t < 1400) return 1400;
    return 2000;
}

void spawnStage1BossLaserPart(double dx, double dy, CMover* boss) {
    CEnemy* p = spawnPart(boss, middleBossParts01Slots, dx, dy, 35000, 80, updateStage1BossLaserPart,
                          stage1BossLaserPartDestroyed);
    if (p == nullptr) return;
    p->shadowImages = parts01ShadowSlots;
    p->height = 0;
    spawnShadow(p, 3, 0, 1.0);
}

void spawnStage1BossGunPart(double dx, double dy, CMover* boss) {
    spawnPart(boss, parts02Slots, dx, dy, 30000, 60, updateStage1BossGunPart, stage1BossGunPartDestroyed);
}

void updateStage1BossLaserPart(CMover* p) {
    if (!followBody(p, false)) return;
    const CMover* b = p->parent;
    const int pattern = b->pattern;
    const int a = b->age;
    const int mode = playSession.gameMode;
    const bool novice = playSession.noviceFlag != 0;
    if (pattern == LASER_CHARGE) {
        p->pattern = 0;  // armed for the next attack
        // Ten frames after the 700 mark, so a break that sets the body's age to 700 still lets the
        // charge glow appear.
        if (a % 2000 == 710) {
            const double size = mode == GAME_MODE_UNLIMITED ? 2.0 : 1.6;
            const int cell = mode == GAME_MODE_UNLIMITED ? 1 : 0;
            spawnChargeGlow(110, -10, 85, size, cell, p);
            spawnChargeGlow(110, -10, 100, size, cell, p);
        }
        if (a % 20 == 0) playSoundEffectHandle(soundEffectSlots[SE_CURSOR_POWER11]);
        return;
    }
    // One laser per charge: the attack word stays up for many frames, and the latch is released
    // only when the charge word is seen again.
    if (pattern % 10 != 2 || p->pattern != 0) return;
    p->pattern = 1;
    if (mode == GAME_MODE_BOOST || mode == GAME_MODE_ORIGINAL) {
        const int lifetime = novice ? 300 : 600;
        const double growth = novice ? 3.0 : 4.0;
        spawnAttachedEffect(p, 0, 90, -5, lifetime, 0.104719755, growth, 1.2, 0.0, 1.05);
        spawnAttachedEffect(p, 0, 90, 10, lifetime, 0.104719755, growth, 1.2, 0.0, 1.05);
    } else if (mode == GAME_MODE_UNLIMITED) {
        // The angles are 30, 70, 110 and 150 degrees, a fan in steps of 40 around 90.
        for (double angle : {0.523598776, 1.221730476, 1.919862177, 2.617993878})
            spawnAttachedEffectSimple(p, 1, -10, 100, 600, angle, 4.0, 1.0);
    }
}

void updateStage1BossGunPart(CMover* p) {
    if (!followBody(p, true)) return;
    const int mode = playSession.gameMode;
    // In Boost and Time Attack the gun part never fires; it only follows the body and can be shot
    // off.
    if (p->age < GUN_START_AGE || mode == GAME_MODE_BOOST || mode == GAME_MODE_TIME_ATTACK) return;
    const CMover* b = p->parent;
    const int units = b->pattern % 10;
    if (units == 1) fireGunVolleys(p, b->pattern, b->age);
    else if (units == 3) fireTwinStreams(p, mode, b->age);
}

void stage1BossLaserPartDestroyed(CMover* p) { breakPart(p, LASER_BREAK); }
void stage1BossGunPartDestroyed(CMover* p) { breakPart(p, GUN_BREAK); }

void updateStage1BossBrokenPart(CMover* p) {
    const CMover* b = p->parent;
    // The wreck drifts with the body's velocity instead of being pinned to its offset, so shakes
    // and knocks shift it for good.
    p->vx = b->vx;
    p->vy = b->vy;
    p->stepMotion(200, 500, 500, false, true);
    if (b->state != MOVER_LIVE) p->release();
    p->x += p->age % 2 == 0 ? 2 : -2;
    p->brightness += 2;
    if (p->brightness > 255) {
        burstBrokenPart(p);
        return;
    }
    if (p->age % 6 != 0) return;
    for (int i = 0; i < 2; ++i) {
        spawnBrokenPartExplosion(p);
        // The last stretch before the burst, from brightness 200 up, keeps its explosions but
        // drops their sound.
        if (p->brightness < 200) {
            const int handle = soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK02_BOM19_A];
            if (handle != -1) playSoundHandle(handle, SOUND_PLAY_ONCE, 1);
        }
    }
}
