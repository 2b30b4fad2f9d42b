#pragma once
// The middle enemies. Of the 16-record pool: the rolling pod (middle enemy
// 01), which cannot be destroyed until it has opened; the star fortress
// (middle enemy 02), which opens eight gun ports and a turret and sinks as
// a burning wreck when destroyed; the descending craft (middle enemy 14)
// with its aiming turret. Of the 8-record pool: the warship (middle enemy
// 12) with its missile salvos and four mini cannons, which sinks when
// destroyed. The gunship (middle enemy 13) of the 16-record pool, ringed by
// eight orbiting bits, and the touring bit of the 8-record pool. And the
// middle tank, a ground tank on a scripted route. The armoured carrier
// (middle enemy 08) of the 16-record pool, and the escort tanks that ride on
// a carrier.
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

// --- Middle enemy 03 ---
// The flat gunship with a twin-cannon turret on each wing. Nothing when the
// 16-record pool is full; a full part pool leaves a turret out, a full
// small-enemy pool a mount point. The body takes no lock-ons: its three
// mount points (under the hull, on each turret) take them and the hits.
void spawnMiddleEnemy03(double x, double y, double vx, double vy);
// Side 0 is the right turret (child slot 0), side 1 the left (slot 1), both
// 5 pixels below the body's centre.
void spawnMiddleEnemy03Turret(CMover* body, double offsetX, int side);
void moveMiddleEnemy03(CMover* gunship);
void drawMiddleEnemy03(CMover* gunship);
void destroyMiddleEnemy03(CMover* gunship);
void updateMiddleEnemy03Turret(CMover* turret);
// Shared with the cannons of middle enemy 04.
void destroyMiddleEnemy03Turret(CMover* turret);
constexpr int MIDDLE_ENEMY03_TURRETS = 2;
// The turret's muzzle by direction frame: one x and three points along the
// barrel (the cannons of middle enemy 04 fire from the middle one).
extern const int middleEnemy03TurretMuzzleX[32];
extern const int middleEnemy03TurretMuzzleNearY[32];
extern const int middleEnemy03TurretMuzzleMidY[32];
extern const int middleEnemy03TurretMuzzleFarY[32];

// --- Middle enemy 04 ---
// The pod with four cannons and an aiming head. It opens above the fire line
// after age 100, sprays aimed shots while open, closes, turns back and opens
// again; every opening halves its hit points. Nothing when the 16-record
// pool is full; a full part pool leaves a cannon or the head out, a full
// large-enemy pool the mount point.
void spawnMiddleEnemy04(int shadowFlag, double x, double y, double vx, double vy);
// Into the body's child slot 0..3.
void spawnMiddleEnemy04Turret(CMover* body, int offsetX, int offsetY, int slot);
// Into the body's child slot 4.
void spawnMiddleEnemy04Head(CMover* body, double offsetX, double offsetY);
void approachMiddleEnemy04(CMover* pod);
void attackMiddleEnemy04(CMover* pod);
void closeMiddleEnemy04(CMover* pod);
void drawMiddleEnemy04(CMover* pod);
void destroyMiddleEnemy04(CMover* pod);
void updateMiddleEnemy04Turret(CMover* cannon);
void updateMiddleEnemy04Head(CMover* head);
void destroyMiddleEnemy04Head(CMover* head);
constexpr int MIDDLE_ENEMY04_HEAD_SLOT = 4;
// The frame of the fully open pod.
constexpr int MIDDLE_ENEMY04_OPEN_FRAME = 7;
// Pods destroyed before this script frame count toward the stage-3 achievement.
constexpr int MIDDLE_ENEMY04_COUNTED_BEFORE_FRAME = 2500;
constexpr int MIDDLE_ENEMY04_ACHIEVEMENT_KILLS = 8;

#define MIDDLE_ENEMY04_STATE_FIELDS(X) \
    X(int, stage3MiddleEnemy04Kills, 0) /* pods destroyed early in stage 3 */
VANTACORE_RECORD(MiddleEnemy04State, MIDDLE_ENEMY04_STATE_FIELDS)
extern MiddleEnemy04State middleEnemy04State;
inline int& stage3MiddleEnemy04Kills = middleEnemy04State.stage3MiddleEnemy04Kills;
// The stage-3 script calls this on its first frame, unless the stage starts
// at its boss entry.
void resetStage3MiddleEnemy04Kills();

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

// --- Middle enemy 07 ---
// The gunship of the 8-record pool: it descends from far above, sways and
// fires aimed double fans from both flanks in waves, wider for every pod
// lost, while the four pods under its wings fire streams of their own.
// Every frame it lives it holds the fire of every other enemy
// (enemyFireHold); its wreck clears the hold when it bursts. Nothing when
// the 8-record pool is full; a full small-enemy pool leaves a mount point or
// a pod out.
void spawnMiddleEnemy07(double x, double y, double vx, double vy);
// A pod of the small-enemy pool in the body's child slot, showing the given
// frame of the pod sheet; nothing when the pool is full.
void spawnMiddleEnemy07Pod(CMover* body, int slot, int frame, double dx, double dy);
void updateMiddleEnemy07(CMover* gunship);
// The engine flashes, the body, its four rotors, then its pods.
void drawMiddleEnemy07(CMover* gunship);
// Paid at once; the record becomes the sinking wreck.
void destroyMiddleEnemy07(CMover* gunship);
void updateMiddleEnemy07Wreck(CMover* wreck);
void updateMiddleEnemy07Pod(CMover* pod);
void destroyMiddleEnemy07Pod(CMover* pod);
// The pods sit in child slots 1 to 4.
constexpr int MIDDLE_ENEMY07_FIRST_POD_SLOT = 1;
constexpr int MIDDLE_ENEMY07_PODS = 4;
// 0..4: a pod counts as lost when its slot is empty, its record not live or
// no longer linked to this body.
int middleEnemy07LostPods(const CMover* gunship);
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

// --- Escort tank ---
// A small tank riding on a carrier at a fixed offset, in largeEnemyPool,
// its turret in attachedPartPool; nothing when the tank's pool is full, no
// turret when the turret's is. One draw of the generator per tank picks the
// light or the heavy look. The tank takes the carrier's child slot of its
// variant (slot 0 for variant 0), replacing whatever was there, and leaves
// its wreck mark there when destroyed. The carrier draws the tank through
// its second draw (the tank, then its turret).
void spawnEscortTank(CMover* carrier, int variant, double dx, double dy);
void spawnEscortTankCannon(CMover* tank);
void updateEscortTank(CMover* tank);
void destroyEscortTank(CMover* tank);
void updateEscortTankCannon(CMover* turret);
void destroyEscortTankCannon(CMover* turret);
// The tank keeps its turret in this child slot.
constexpr int ESCORT_TANK_TURRET_SLOT = 0;
// While this slot of the carrier holds a live record of the stage-4
// mid-boss's hull part (its image table is bigSlots), the carrier's escort
// tanks stay untouchable, and their turrets hold fire to age 120 while it
// holds that part at all.
constexpr int ESCORT_CARRIER_SHIELD_SLOT = 0;

// --- Middle enemy 08 ---
// The armoured carrier of the 16-record pool. Nothing when the pool is
// full; a part that finds no record is left out. Child slots: 0 the hatch
// (escort tank 0 and its wreck mark once the hatch is gone), 1 and 2 the
// aiming turrets, 3 and 4 the mini cannons, 5 and 6 the twin cannons, 7 and
// 8 the laser cannons; escort tanks 1 to 3 take slots 1 to 3.
void spawnMiddleEnemy08(double x, double y, double vx, double vy);
void updateMiddleEnemy08(CMover* hull);
void drawMiddleEnemy08(CMover* hull);
// Paid at once; the record becomes the drifting wreck.
void destroyMiddleEnemy08(CMover* hull);
void updateMiddleEnemy08Wreck(CMover* wreck);
void destroyMiddleEnemy08Hatch(CMover* hatch);
void spawnMiddleEnemy08Hatch(CMover* hull, int slot, double dx, double dy);
void spawnMiddleEnemy08AimTurret(CMover* hull, int slot, double dx, double dy);
void spawnMiddleEnemy08MiniCannon(CMover* hull, int slot, double dx, double dy);
void spawnMiddleEnemy08TwinCannon(CMover* hull, int slot, double dx, double dy);
void spawnMiddleEnemy08LaserCannon(CMover* hull, int slot, double dx, double dy);
void updateMiddleEnemy08AimTurret(CMover* turret);
void updateMiddleEnemy08MiniCannon(CMover* turret);
void updateMiddleEnemy08TwinCannon(CMover* turret);
void updateMiddleEnemy08LaserCannon(CMover* cannon);
// Armoured while slot 0 holds a live record on the hatch's frame; the
// record is not checked against the hull (a stale slot counts as it is).
bool isMiddleEnemy08Armoured(const CMover* hull);
constexpr int MIDDLE_ENEMY08_HATCH_SLOT = 0;
constexpr int MIDDLE_ENEMY08_HATCH_FRAME = 2;
constexpr int MIDDLE_ENEMY08_PART_SLOTS = 9;   // slots 0..8 are drawn
constexpr int MIDDLE_ENEMY08_ARMOUR_SLOTS = 7;  // slots 0..6 share the armour
constexpr int MIDDLE_ENEMY08_ESCORTS = 4;
// The age at which every hit point it and its armour hold is cut to a fifth.
constexpr int MIDDLE_ENEMY08_CUT_AGE = 280;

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

// --- Middle enemy 09 ---
// The stage-4 carrier of largeEnemyPool that rises from below the screen,
// brakes, centres and sinks back. Two mini cannons share its hit points; a
// tank with a turret rides on its deck, and until the tank dies the carrier
// is a one-pixel target without lock-ons whose two flank mount points take
// the hits. Variant 0 carries the light tank, any other the heavy one.
// Nothing when the pool is full; a full part pool leaves a slot empty.
void spawnMiddleEnemy09(int variant, double x, double y, double vx, double vy);
void updateMiddleEnemy09(CMover* carrier);
void drawMiddleEnemy09(CMover* carrier);
void destroyMiddleEnemy09(CMover* carrier);
// A mini cannon into the carrier's child slot; one with an even serial runs
// 20 frames ahead.
void spawnMiddleEnemy09Cannon(CMover* carrier, int slot, double dx, double dy);
void updateMiddleEnemy09Cannon(CMover* cannon);
// The deck tank into MIDDLE_ENEMY09_TANK_SLOT, with its turret in the
// tank's first child slot.
void spawnMiddleEnemy09Tank01(CMover* carrier, double dx, double dy);
void spawnMiddleEnemy09Tank02(CMover* carrier, double dx, double dy);
void spawnMiddleEnemy09Tank01Cannon(CMover* tank);
void spawnMiddleEnemy09Tank02Cannon(CMover* tank);
void updateMiddleEnemy09Tank(CMover* tank);
void updateMiddleEnemy09Tank01Cannon(CMover* turret);
void updateMiddleEnemy09Tank02Cannon(CMover* turret);
// Each leaves its wreck mark in the tank's slot and opens the carrier.
void destroyMiddleEnemy09Tank01(CMover* tank);
void destroyMiddleEnemy09Tank02(CMover* tank);
void destroyMiddleEnemy09Tank02Cannon(CMover* turret);
// The carrier's child slots; the first is also the one its hit flag goes to.
constexpr int MIDDLE_ENEMY09_RIGHT_CANNON_SLOT = 0;
constexpr int MIDDLE_ENEMY09_LEFT_CANNON_SLOT = 1;
constexpr int MIDDLE_ENEMY09_TANK_SLOT = 2;  // the deck tank, then its wreck mark
constexpr int MIDDLE_ENEMY09_TURRET_SLOT = 0;  // of the deck tank
// Lock-ons the carrier takes once its deck tank is gone.
constexpr int MIDDLE_ENEMY09_OPEN_LOCKS = 64;

// --- The middle tank ---
// The behaviour routine runs once a frame after the motion step; direction
// in radians, speed in pixels a frame. Nothing when largeEnemyPool is full.
void spawnMiddleTank01(MoverCallback behaviour, double x, double y, double direction, double speed);
void updateMiddleTank01(CMover* tank);
void destroyMiddleTank01(CMover* tank);
