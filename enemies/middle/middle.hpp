#pragma once
// The middle enemies. Of the 16-record pool: the rolling pod (middle enemy
// 01), which cannot be destroyed until it has opened; the star fortress
// (middle enemy 02), which opens eight gun ports and a turret and sinks as
// a burning wreck when destroyed; the descending craft (middle enemy 14)
// with its aiming turret. Of the 8-record pool: the warship (middle enemy
// 12) with its missile salvos and four mini cannons, which sinks when
// destroyed. The gunship (middle enemy 13) of the 16-record pool, ringed by
// eight orbiting bits, and the touring bit of the 8-record pool. And the
// middle tank, a ground tank on a scripted route.
#include "core/mover/mover.hpp"
#include "core/records/records.hpp"

// --- Middle enemy 01 ---
// Roll variant 1 rolls three times before it opens, 3 and 4 once (variant
// 4 more slowly). Nothing when the 16-record pool is full.
void spawnMiddleEnemy01(int rollVariant, double x, double y, double vx, double vy);
void rollMiddleEnemy01(CMover* pod);
void openMiddleEnemy01(CMover* pod);
void attackMiddleEnemy01(CMover* pod);
void destroyMiddleEnemy01(CMover* pod);
// Hit points while closed: out of reach in practice, and forgotten on opening.
constexpr int MIDDLE_ENEMY01_CLOSED_HP = 999990;

// --- Middle enemy 02 ---
// Nothing when the 16-record pool is full; a full part pool leaves the
// turret out.
void spawnMiddleEnemy02(double x, double y, double vx, double vy);
void spawnMiddleEnemy02Turret(CMover* body);
void rollMiddleEnemy02(CMover* body);
void openMiddleEnemy02(CMover* body);
void fightMiddleEnemy02(CMover* body);
void drawMiddleEnemy02(CMover* body);
void destroyMiddleEnemy02(CMover* body);
void updateMiddleEnemy02Turret(CMover* turret);
void destroyMiddleEnemy02Turret(CMover* turret);
// Sinks, burns and bursts; over water in stage 1 the burst ends in splashes.
void updateMiddleEnemy02Wreck(CMover* wreck);

// The body draws its turret from this child slot.
constexpr int MIDDLE_ENEMY02_TURRET_SLOT = 1;
constexpr int MIDDLE_ENEMY02_ARMS = 8;
struct ArmOffset {
    int x;
    int y;
};
// Arm i fires at 270 - 45 i degrees.
extern const ArmOffset middleEnemy02ArmOffsets[MIDDLE_ENEMY02_ARMS];
extern const int middleEnemy02TurretMuzzleX[32];
extern const int middleEnemy02TurretMuzzleY[32];
// The stage-1 scroll ranges over water, where the wreck ends in splashes.
bool isMiddleEnemy02WreckOverWater(double scroll);

// --- Middle enemy 05 ---
// The landing craft of the 8-record pool, with a shadow when the flag is
// set. A body spawned after its images were released loads them again.
void spawnMiddleEnemy05(unsigned char shadowFlag, double x, double y, double vx, double vy);
void landMiddleEnemy05(CMover* body);
void cruiseMiddleEnemy05(CMover* body);
void drawMiddleEnemy05(CMover* body);
// Paid at once; the record becomes the sinking wreck.
void destroyMiddleEnemy05(CMover* body);
void updateMiddleEnemy05Wreck(CMover* wreck);
// A cannon of the 8-record pool; a negative dx is the left one.
void spawnMiddleEnemy05Cannon(CMover* body, double dx, double dy);
void updateMiddleEnemy05Cannon(CMover* cannon);
void destroyMiddleEnemy05Cannon(CMover* cannon);
constexpr int MIDDLE_ENEMY05_LEFT_SLOT = 1;
constexpr int MIDDLE_ENEMY05_RIGHT_SLOT = 2;
// 0, 1 or 2: a cannon counts as lost when its slot is empty, not live or
// no longer linked to this body.
int middleEnemy05LostCannons(const CMover* body);

// --- Middle enemy 06 ---
// The zigzag disc of the small-enemy pool; a full part pool leaves the
// turret out. The turret's hit points mirror the body's: it dies with it.
void spawnMiddleEnemy06(double x, double y, double vx, double vy);
void spawnMiddleEnemy06Cannon(CMover* body, double dx, double dy);
void updateMiddleEnemy06(CMover* disc);
void drawMiddleEnemy06(CMover* disc);
void destroyMiddleEnemy06(CMover* disc);
void updateMiddleEnemy06Cannon(CMover* turret);
constexpr int MIDDLE_ENEMY06_TURRET_SLOT = 1;
extern const int middleEnemy06MuzzleX[32];
extern const int middleEnemy06MuzzleY[32];

// --- Middle enemy 10 ---
// The rolling armoured craft of the 16-record pool: ten times as tough
// while it rolls in, then it opens its hatch, fires from eight muzzles,
// closes and opens again, drifting about x 360. The dispatcher passes its
// map position and values and frame 16. Nothing when the pool is full.
void spawnMiddleEnemy10(double x, double y, double vx, double vy, int firstFrame);
// The roll, and the hatch closing and opening between volleys.
void arriveMiddleEnemy10(CMover* craft);
void attackMiddleEnemy10(CMover* craft);
void drawMiddleEnemy10(CMover* craft);
void destroyMiddleEnemy10(CMover* craft);

#define MIDDLE_ENEMY10_STATE_FIELDS(X) \
    X(int, quickshotKillCount, 0) /* middle enemies 10 destroyed in stage 4; the stage-4 script clears it */
VANTACORE_RECORD(MiddleEnemy10State, MIDDLE_ENEMY10_STATE_FIELDS)
extern MiddleEnemy10State middleEnemy10State;
inline int& quickshotKillCount = middleEnemy10State.quickshotKillCount;

// The stage-4 kill that earns the quick-strike achievement.
constexpr int MIDDLE_ENEMY10_ACHIEVEMENT_KILLS = 19;

// --- Middle enemy 11 ---
// An invisible controller of the 16-record pool that drifts to (360, 260)
// and lets out six pods, one every 100 frames, that orbit it in a ring,
// firing, charging and firing lasers. Every pod destroyed makes the others
// tougher and faster and spaces them evenly again. The controller goes
// once all six are destroyed, or at age 5301 after the ring has flown
// apart. Nothing when the pool is full.
void spawnMiddleEnemy11();
void updateMiddleEnemy11(CMover* controller);
// Into the controller's child slot (0..5).
void spawnMiddleEnemy11Pod(CMover* controller, int slot, double x, double y, double vx, double vy);
void updateMiddleEnemy11Pod(CMover* pod);
void drawMiddleEnemy11Pod(CMover* pod);
// Paid at once; the record becomes an invisible sinking wreck.
void destroyMiddleEnemy11Pod(CMover* pod);
void sinkMiddleEnemy11Pod(CMover* wreck);
constexpr int MIDDLE_ENEMY11_PODS = 6;

// --- Middle enemy 12 ---
// Rises from the bottom edge, untouchable until above y 190; nothing when
// the 8-record pool is full. A full part pool leaves a cannon's slot empty.
void spawnMiddleEnemy12(double x, double y, double vx, double vy);
void spawnMiddleEnemy12Cannon(CMover* parent, int slot, double dx, double dy);
void riseMiddleEnemy12(CMover* warship);
void cruiseMiddleEnemy12(CMover* warship);
void drawMiddleEnemy12(CMover* warship);
// Paid at once; the record becomes the sinking wreck.
void destroyMiddleEnemy12(CMover* warship);
void updateMiddleEnemy12Cannon(CMover* cannon);

// --- Middle enemy 14 ---
// The dispatcher's map position and two values as the velocity. Nothing
// when the 16-record pool is full.
void spawnMiddleEnemy14(double x, double y, double vx, double vy);
// Into the craft's child slot 0.
void spawnMiddleEnemy14Turret(CMover* parent, double dx, double dy);
void moveMiddleEnemy14(CMover* craft);
void drawMiddleEnemy14(CMover* craft);
void destroyMiddleEnemy14(CMover* craft);
void updateMiddleEnemy14Turret(CMover* turret);

// --- Middle enemy 13 and the bits ---
// Nothing when the 16-record pool is full. Its eight bits come once it has
// arrived; each one destroyed cuts its hit points to a tenth less and its
// fire period by six frames.
void spawnMiddleEnemy13(double x, double y, double vx, double vy);
// Into the parent's child slot; nothing when smallEnemyPool is full.
void spawnMiddleEnemy13Bit(CMover* parent, int slot);
void arriveMiddleEnemy13(CMover* gunship);
void patrolMiddleEnemy13(CMover* gunship);
void drawMiddleEnemy13(CMover* gunship);
// Paid at once; the record becomes the sinking wreck.
void destroyMiddleEnemy13(CMover* gunship);
void sinkMiddleEnemy13(CMover* wreck);
void orbitMiddleEnemy13Bit(CMover* bit);
void destroyMiddleEnemy13Bit(CMover* bit);
constexpr int MIDDLE_ENEMY13_BITS = 8;

// The touring bit: rises from the bottom edge, untouchable until above
// y 190, then tours six points. Nothing when the 8-record pool is full.
void spawnBit(double x, double y, double vx, double vy);
void updateBit(CMover* bit);
void destroyBit(CMover* bit);

// Both kinds of bit fire from here, by direction frame (0 up, 8 left).
extern const int bitMuzzleX[32];
extern const int bitMuzzleY[32];

// --- The middle tank ---
// The behaviour routine runs once a frame after the motion step; direction
// in radians, speed in pixels a frame. Nothing when largeEnemyPool is full.
void spawnMiddleTank01(MoverCallback behaviour, double x, double y, double direction, double speed);
void updateMiddleTank01(CMover* tank);
void destroyMiddleTank01(CMover* tank);
