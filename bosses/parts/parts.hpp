#pragma once
// Boss parts: the turrets and armour that ride on a boss body as records of
// their own, and the pieces every boss shares: the part spawn with its hit
// points taken from the body, the three part explosions, the turret facing
// and muzzle tables, firing windows keyed by mode and rules, the explosion
// block of the death sequences, the damage smoke, the phase-entry burst and
// the burning broken part. Where bosses differ in these, each passes its own
// recipe as data. The stage-1 boss's cannons live here too.
//
// A part keeps its offset from the body in frictionX, frictionY and the
// body's damage through followParentPart: its hit points are its maximum
// plus the body's (current - maximum), so it dies in the frame the body does.
#include <initializer_list>

#include "core/mover/mover.hpp"
#include "enemies/firing/firing.hpp"
#include "enemies/framework/framework.hpp"

// --- The common shape ---
struct BossPartShape {
    const int* images;
    const int* shadowImages;  // null: none
    double offsetX, offsetY;
    int bonusValue;
    double height;
    MoverCallback update, draw, destroyed;
    EnemyPool pool = ENEMY_POOL_ATTACHED;
    int childSlot = -1;  // the body's child link that holds the part; -1 none
};
// A part in the shape's pool at the body plus the offset: angle pi/2, turn
// rate 2 degrees, the body's current hit points as maximum and current, no
// kill score, 32 direction frames. Null when the pool is full.
CEnemy* spawnBossPart(CMover* boss, const BossPartShape& shape);

// The shared destroyed callbacks: paid and released, a blast sprite riding
// with the body, then 10 red, 4 red or 10 copper pieces. No sound.
void destroyBossPart(CMover* part);
void destroyBossPartSmall(CMover* part);
void destroyBossPartCopper(CMover* part);

// --- Turrets ---
// The direction frame 0..31 (0 up, 8 left, 16 down, 24 right).
int turretFrame(const CMover* turret);
// The on-screen firing direction of the frame: 3 pi / 2 - k pi / 16.
double turretFacing(int frame);
// Spreads open one way up to frame 16 and the other way past it.
double spreadSign(int frame);

// --- Firing windows ---
// A rule fires when the game mode and rules match (novice -1: either), the
// pattern word's units digit is the kind, clock mod modulus equals phase
// and the record's own age has reached fromAge.
struct FireWindow {
    int mode;
    int novice;
    int kind;
    int modulus;
    int phase;
    int fromAge;
};
// The first rule that fires now, or null.
const FireWindow* findFireWindow(const FireWindow* rules, int count, int pattern, int clock, int age);
// The game mode, rules and kind of a rule match (no clock test).
bool fireWindowApplies(const FireWindow& rule, int pattern);

// --- Shooting terms ---
// The terms boss patterns fire in. A fan is n bullets about a centre angle
// a fixed spacing apart (an odd fan puts one on the centre, an even one
// straddles it), each with its muzzle flash; aimed means the centre is the
// angle to the ship from the firing point; an n-way ring is a fan of n
// spaced 360 / n degrees. Unless a pattern says otherwise a bullet cycles
// 4 animation frames, one step a frame, with a red flash of scale 1.0, at
// scale 1.0, from the 512-record pool first.

// The pools a fan tries first: the 512-record pool or the 256-record one.
constexpr unsigned char POOL_512_FIRST = 0;
constexpr unsigned char POOL_256_FIRST = 1;
// A bullet look: its image table and the animation frames it cycles through.
struct BulletLook {
    const int* images;
    int frames = 4;
};
struct BossFan {
    BulletLook look;
    int count;
    double centre, spacing, speed;
    double flashScale = 1.0, bulletScale = 1.0;
    int interval = 1;
    int flashColour = FLASH_RED;
    unsigned char pool = POOL_512_FIRST;
};
void fireBossFan(CMover* shooter, double x, double y, const BossFan& fan);
// The fan aimed from (x, y): the given centre is replaced by the aim.
void fireAimedBossFan(CMover* shooter, double x, double y, BossFan fan);
// The same fan of extended bullets: the movement routine and its two values.
void fireBossFanEx(CMover* shooter, double x, double y, const BossFan& fan, MoverCallback movement, double extra1,
                   double extra2);
// The extended fan aimed from (x, y), as fireAimedBossFan.
void fireAimedBossFanEx(CMover* shooter, double x, double y, BossFan fan, MoverCallback movement, double extra1,
                        double extra2);
// A ring of firing points: count points on a circle of radius 30 about
// (cx, cy), at 0 degrees and then every 360 / count (a whole number of
// degrees, from the degree table), each firing the fan aimed from itself.
void fireAimedFansFromRing(CMover* shooter, double cx, double cy, int count, const BossFan& fan);
// The spacing of an n-way ring: 360 / n degrees, whole ones from the degree
// table, the rest as fractional degrees.
double ringSpacing(int n);
// Fractional degrees in radians, taken with the single-precision pi.
double degreesInRadians(double degrees);
// A direction mirrored to the other side of a body: pi - angle, with the
// single-precision pi.
double mirrorAngle(double angle);

// --- Damage smoke ---
// Puffs rising from a damaged body on ages that are multiples of the
// period: each set comes while the hit points are below the maximum divided
// by 2, 4 and 6 (integer division), a lower set in addition to the ones
// above it. Every puff rises at 2 pixels a frame.
struct SmokePuff {
    double dx, dy, scale;
};
struct SmokeSet {
    const SmokePuff* puffs;
    int count;
};
struct DamageSmoke {
    int period;
    int layer;
    SmokeSet sets[3];  // below a half, a quarter and a sixth
};
void emitDamageSmoke(CMover* boss, const DamageSmoke& smoke);
// Every puff of the three sets at once, whatever the hit points (death runs).
void emitEveryDamageSmokePuff(CMover* boss, const DamageSmoke& smoke);
// The eleven puffs over a large boss's burning body every 8 frames of its
// death run (the stage-2 and stage-5 bosses).
extern const DamageSmoke largeBossDeathSmoke;

// --- Death sequences and breaks ---
// One explosion of a dying boss, its random draws in the order every boss
// keeps: the point px, py in the hit box widened by the pads, the piece
// size, the sprite's own size when the recipe draws one, and the tail
// draws randomUpTo(-2) (one unless the recipe asks for more; with
// soundPicked the first picks the explosion sound r + 3 of the table and
// plays it, the rest go unread); then a blast sprite rising from the point
// and the three sets of pieces at it. Sizes are (base + randomUpTo(bound)) / 10.
struct DeathExplosionRecipe {
    // The point's range starts at the right and lower extents (x - right,
    // y - down) instead of the left and upper ones.
    bool fromRightAndBelow;
    int padLeft, padRight, padUp, padDown;
    int pieceSizeBase, pieceSizeBound;
    bool spriteSizeDrawn;  // false: the sprite takes the piece size
    int spriteSizeBase, spriteSizeBound;
    int spriteLayer;
    struct Pieces {
        int count;
        const int* images;
    } pieces[3];
    int tailDraws = 1;
    bool soundPicked = false;
    // The sprite's spin against its size, the pieces' scale (0: the drawn
    // piece size) and a shift of the point down the screen: bosses whose
    // explosions differ in these give their own.
    double spinFactor = 1.0;
    double pieceScale = 0.0;
    double pointShiftY = 0.0;
};
// Returns the point and the piece size for what the caller adds.
struct ExplosionPoint {
    double x, y, size;
};
ExplosionPoint spawnBossDeathExplosion(CMover* boss, const DeathExplosionRecipe& recipe);
// The same explosion at a point the caller has drawn itself (over a fixed
// part of the field, or about the body's centre): from the piece size on,
// the recipe's draws, sprite and pieces; its point rule is not read.
ExplosionPoint spawnBossExplosionAt(double x, double y, const DeathExplosionRecipe& recipe);
// The explosion block of a death run, on ages that are multiples of the
// period: count explosions, the first starItems of them each dropping a
// star item (draws dy = randomUpTo(20), dx = randomUpTo(60)) while the boss
// was finished by a full lock-on; the lastPieces at the last point at its
// piece size; on ages that are multiples of blastEvery a light blast (frame
// blastFrame) there; then, with sounds, playDeathExplosionSounds. Returns
// whether the block ran.
struct DeathExplosionBlock {
    int period;
    int count;
    int blastFrame;
    const DeathExplosionRecipe* explosion;
    int blastEvery = 10;
    int blastLayer = 17;
    double blastScale = 0.6;
    int starItems = 0;
    DeathExplosionRecipe::Pieces lastPieces[2] = {{0, nullptr}, {0, nullptr}};
    bool sounds = true;
};
bool spawnDeathExplosionBlock(CMover* boss, const DeathExplosionBlock& block);
// The same at a given age, for a routine that reads the age its frame began
// with after its motion step has moved it on.
bool spawnDeathExplosionBlockAt(CMover* boss, const DeathExplosionBlock& block, int age);
// The explosion sounds of a death run at this age: a draw r = randomUpTo(-2)
// and, on ages that are multiples of r + 3, the first explosion sound; on
// ages that are multiples of 10 the sound randomUpTo(10) picks.
void playDeathExplosionSounds(int age);
// The explosion of the mid-bosses' death runs: the point in the hit box
// widened by 10 at the sides and below and by 40 above, sizes drawn for the
// pieces and the sprite, 3 and 2 brown pieces and 2 copper ones.
extern const DeathExplosionRecipe midBossDeathExplosion;
// The burning of a death run while the age is below endAge: wreck debris
// (emitWreckDebris with debrisOffsetY and debrisRadius), pad 1 rumbling
// every 20 frames while vibration is on, and the explosion block. Returns
// whether the block ran.
struct DeathRunBurning {
    int endAge;
    double debrisOffsetY;
    int debrisRadius;
    DeathExplosionBlock block;
};
bool burnDeathRun(CMover* boss, const DeathRunBurning& burning, int age);
// The blasts that grow over a death run's last frames: on even ages from
// fromAge up to (not including) untilAge, a blast of frame 3 at the body
// plus dy, of scale (age - baseAge) / divisor.
struct DeathRunBlasts {
    int fromAge, untilAge;
    int layer;
    double dy;
    int baseAge;
    double divisor;
};
void spawnDeathRunBlast(CMover* boss, const DeathRunBlasts& blasts, int age);
// Red particles drawn into a dying body from all around: 16, each at a
// distance (2560 + randomUpTo(-2060)) / 10 in the direction of
// randomUpTo(degreeBound) degrees, gathering on the body plus dy.
void spawnInwardFlares(CMover* boss, double dy, int degreeBound);
// A mid-boss's death run, one frame: brighter by one, the motion step
// (motionSteps on each axis), sunk by sinking, on ages that are multiples
// of smokePeriod two slow smoke columns over and under the body and every
// puff of smoke (when it has one); the burning and the growing blasts;
// finish at finishAge.
struct MidBossDeathRun {
    int motionSteps;
    double sinking;
    const DamageSmoke* smoke;
    int smokePeriod;
    DeathRunBurning burning;
    DeathRunBlasts lastBlasts;
    int finishAge;
    void (*finish)(CMover* boss);
};
void runMidBossDeath(CMover* boss, const MidBossDeathRun& run);
// The last hit was a lock-on volley at the firing ship's full capacity: the
// dying boss then drops star items from its explosions.
bool finishedByFullLockOn(const CMover* boss);
// Entry index of the explosion sounds (the first 11 blast sounds), from the start.
void playExplosionTableSound(int index);
// The burst that opens a new phase: the part explosion sound, five blast
// sprites riding at 1/8 of the body's speed at the centre and the four
// diagonals 50 out (or, with bigExplosionLayer above 0, one big explosion
// on that layer instead), two light flashes and four shock rings on ringLayer, 16
// pieces at the centre and 12 at each diagonal 30 out (none without
// pieces), and the shake. The
// bullet cancel or phase blast that follows differs by boss.
struct PhaseEntryBurst {
    int ringLayer;
    const int* pieces;
    double centrePieceScale;
    int shakePower, shakeFrames, shakeAmplitude;
    double shakeFactor;
    int bigExplosionLayer = 0;
    int ringOffsetY = 0;    // the flashes and rings this far below the centre
    int centreOffsetY = 0;  // the sprites and pieces likewise
    bool withSound = true;  // the part explosion sound first
};
void spawnPhaseEntryBurst(CMover* boss, const PhaseEntryBurst& burst);
// The flashes and rings of a destruction or a phase change: two light
// flashes (frame 5) of the given sizes and fast shock rings of the given
// sizes (four, or eight at a boss's end), on layer.
void spawnBossBlastRings(double x, double y, int layer, const double (&flashes)[2],
                         std::initializer_list<double> rings);
// Pieces at a point and at its four diagonal points 30 out, in the order
// (+, -), (-, -), (+, +), (-, +): centre of them at the point (spread by
// spread, at centreScale), then corner at each diagonal (spread 5, size 1).
void spawnBossPiecesAround(double x, double y, const int* pieces, int centre, double spread, double centreScale,
                           int corner);
// The pieces of a mid-boss's last burst at (x, y): 5 at the point and 5 at
// each diagonal 30 out, 15 more at the point at size 1.5, then 10 of
// lastPieces at each diagonal (in the order (+, -), (-, -), (+, +), (-, +)).
void spawnBossFinalPieces(double x, double y, const int* pieces, const int* lastPieces);
// One small burning explosion of a broken part in its doubled hit box:
// the point, s = (8 + randomUpTo(-4)) / 10 and one unused draw.
void spawnBrokenPartExplosion(CMover* part);
// The sprites of a broken part that bursts: count blast sprites within 20
// pixels at speeds of up to speedRange on each axis, each with the draws s,
// vy, vx, dy, dx and one unused draw, on the given layer, spinning at
// spinFactor times their size.
void spawnBrokenPartBurst(CMover* part, int count, int speedRange, int layer = 18, double spinFactor = 1.0);
// A boss turns into its death run: destroyed without release, tinted red,
// out of collision, sinking at vy and keeping vxKept of its horizontal
// speed; a screen shake of the given size runs for shakeFrames in the
// death-sequence pool (none when that pool is full, or for shakeFrames 0),
// holding shakeImages (a boss whose shake record shows an image names it).
void startBossDeathRun(CMover* boss, MoverCallback run, double vy, double shakeSize, int shakeFrames,
                       const int* shakeImages = nullptr, double vxKept = 0.0);
// The screen shake of a death run alone, for a boss whose run starts with
// steps of its own: nothing when the death-sequence pool is full, or for
// shakeFrames 0.
void startBossDeathShake(double shakeSize, int shakeFrames, const int* shakeImages = nullptr);

// --- The stage-1 boss's cannons ---
// The main cannon with three barrels 60 pixels above the body, and a sub
// cannon at the body plus (dx, dy). Both choose their attack from the
// body's pattern word and age every frame.
void spawnStage1BossMainCannon(CMover* boss);
void spawnStage1BossSubCannon(CMover* boss, double dx, double dy);
void updateStage1BossMainCannon(CMover* cannon);
void updateStage1BossSubCannon(CMover* cannon);
// The shadow, then the cannon through the body's current draw callback.
void drawStage1BossMainCannon(CMover* cannon);

// Muzzle offsets by direction frame: the main cannon's three barrels from
// (x, y + 60), the sub cannon's one from (x, y + 12).
struct MuzzleOffset {
    int dx, dy;
};
extern const MuzzleOffset mainCannonMuzzles[32][3];
extern const MuzzleOffset subCannonMuzzles[32];

// A destroyed callback that only releases its record: destroying a shadow,
// a follower or an attached record just removes it.
void releaseOnDestroyed(CMover* record);

