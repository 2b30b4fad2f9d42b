#pragma once
// The big tanks: an armoured hull in four facings that crawls over the map
// shaking on its tracks, two aiming sub-cannons that break off at half its
// hit points, a rotating four-barrel main cannon that goes with the hull,
// and two invisible mount points that take hits for it. A destroyed hull
// burns as a wreck for about a second and a half, then bursts. The stage-5
// tank is the heavier relative: the same sub-cannons and mount points and
// the same death, with a rotating cross gun of sixteen barrels on its back.
#include "core/mover/mover.hpp"
#include "core/records/records.hpp"

// --- Big tank state ---
#define BIG_TANK_STATE_FIELDS(X) \
    X(int, largeTankKillCount, 0) /* big tanks destroyed in stage 1; the stage-1 script clears it */
VANTACORE_RECORD(BigTankState, BIG_TANK_STATE_FIELDS)
extern BigTankState bigTankState;
inline int& largeTankKillCount = bigTankState.largeTankKillCount;

// The stage-1 kill that earns the tank achievement.
constexpr int BIG_TANK_ACHIEVEMENT_KILLS = 6;

// --- Facings ---
// What tells the four facings apart: hull image, hit points, animation,
// shadow frame, where the children sit, where the smoke rises and where
// the burst's sprites go off.
enum BigTankFacing : int { BIG_TANK_45 = 0, BIG_TANK_90 = 1, BIG_TANK_225 = 2, BIG_TANK_315 = 3 };
constexpr int BIG_TANK_FACINGS = 4;
constexpr int BIG_TANK_BURST_POINTS = 5;

struct BigTankPoint {
    int x;
    int y;
};

struct BigTankLook {
    const int* images;  // the hull sheet
    int hpStage2;
    int hpOther;
    double interval;
    int frames;
    int shadowFrame;
    bool fixedLayer;  // layer 3 whatever the spawner is given
    MoverCallback update;
    BigTankPoint subCannons[2];
    BigTankPoint mounts[2];
    BigTankPoint mainCannon;
    BigTankPoint smoke[2];
    BigTankPoint burst[BIG_TANK_BURST_POINTS];
    bool fastFallingSides;  // the burst's first two sprites fall at 2.0
};

extern const BigTankLook bigTankLooks[BIG_TANK_FACINGS];
// The look of a hull by its image; a hull of another image counts as 45 degrees.
const BigTankLook& bigTankLookOf(const CMover* hull);

// --- Spawners ---
// Heading in radians (0 right, pi/2 down). The 90 and 315 degree hulls take
// layer 3 whatever the layer argument says; only the 90 degree hull runs the
// routine. Nothing when the hull's pool is full; a full turret or mount
// pool leaves that child out.
void spawnBigTank45(MoverCallback routine, double x, double y, double heading, double speed, int layer);
void spawnBigTank90(MoverCallback routine, double x, double y, double heading, double speed, int layer);
void spawnBigTank225(MoverCallback routine, double x, double y, double heading, double speed, int layer);
void spawnBigTank315(MoverCallback routine, double x, double y, double heading, double speed, int layer);
// Turrets of the current hull at (dx, dy) from its centre; the sub-cannon
// breaks off once the hull has lost half the hit points it had at spawn,
// the main cannon when the hull dies.
void spawnBigTankSubCannon(CMover* hull, double dx, double dy);
void spawnBigTankMainCannon(CMover* hull, double dx, double dy);

void updateBigTank(CMover* hull);
void updateBigTank90(CMover* hull);
void updateBigTankSubCannon(CMover* cannon);
void updateBigTankMainCannon(CMover* cannon);
// Works on any hull whose image is one of the four facings (the stage-5
// tank installs it on its own hull).
void destroyBigTank(CMover* hull);
void destroyBigTankSubCannon(CMover* cannon);
void destroyBigTankMainCannon(CMover* cannon);
// The burning wreck: heat rises 3 a frame and the wreck bursts once it
// passes 255.
void updateBigTankWreck(CMover* wreck);

// --- Tables ---
constexpr int BIG_TANK_MAIN_FRAMES = 16;
extern const int bigTankSubCannonMuzzleX[32];
extern const int bigTankSubCannonMuzzleY[32];
// The first barrel's muzzle by rotation frame; entry 16 is the quarter turn
// of frame 0 that the mirrored barrels read at frame 0.
extern const int bigTankMainCannonMuzzleX[BIG_TANK_MAIN_FRAMES + 1];
extern const int bigTankMainCannonMuzzleY[BIG_TANK_MAIN_FRAMES + 1];
// The main cannon's turn at rotation frame f: -f x 5.625 degrees.
extern const double bigTankMainCannonAngles[BIG_TANK_MAIN_FRAMES];

// --- The stage-5 big tank and its cross gun ---
// The hull's image picks its facing: degree67_8Slots, degree1588Slots,
// degree90Slots or degree43Slots; any other table spawns nothing. Heading in
// radians (0 right, pi/2 down); the velocity is set once here and never
// changes. Nothing when the hull's pool is full; a full turret or mount
// pool leaves that child out.
void spawnBigTank02(const int* hullImages, double x, double y, double heading, double speed);
void updateBigTank02(CMover* hull);
// The cross gun at (dx, dy) from the hull: its hit points mirror the hull's,
// it has no death of its own and is released with the hull's record.
void spawnBigTank02Gun(CMover* hull, double dx, double dy);
void updateBigTank02Gun(CMover* gun);

// The gun's eight rotation frames, 11.25 degrees apart.
constexpr int BIG_TANK02_GUN_FRAMES = 8;
constexpr int BIG_TANK02_GUN_BARRELS = 4;
// Barrel k of the first arm, from the gun's centre, after j turn steps
// (j = 0..8); the other arms read the table mirrored.
extern const int bigTank02GunMuzzleX[BIG_TANK02_GUN_BARRELS][BIG_TANK02_GUN_FRAMES + 1];
extern const int bigTank02GunMuzzleY[BIG_TANK02_GUN_BARRELS][BIG_TANK02_GUN_FRAMES + 1];
// The 240-frame cycle of modes 1 and 2: slow volleys while turning, a stop,
// a fast barrage, then the turn resumes at the next cycle.
constexpr int BIG_TANK02_GUN_CYCLE = 240;
constexpr int BIG_TANK02_GUN_TURN_END = 180;
constexpr int BIG_TANK02_GUN_BARRAGE_START = 185;
constexpr int BIG_TANK02_GUN_BARRAGE_END = 230;

// --- The burning-wreck engine (shared by the large enemies' wrecks) ---
// A small explosion at a random point of the wreck's hit box widened by 10:
// three draws (x, y, size s), then an effect sprite of scale 0.4 s moving
// up at rise and a ring at the same point.
void spawnWreckFlare(const CMover* wreck, int layer, int frames, double rise);
// Twenty sprites thrown out from the centre, five draws each.
void spawnWreckBurstSprites(const CMover* wreck);
