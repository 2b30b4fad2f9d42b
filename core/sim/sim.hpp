#pragma once
// The simulation's arithmetic: the random generator, rounding and angles with
// their tables, steering, and the cosmetic noise table and wave value.
// Results feed replays, so the arithmetic follows the recorded program.
#include <array>
#include <cstdint>

#include "core/records/records.hpp"

class CMover;
struct MoverRecord;

// --- The random generator ---
// The one random generator of the play: MT19937 with the seeding routine of
// its first (1998) publication. Replays store only inputs and re-simulate,
// so every draw must come out exactly as when the replay was recorded: the
// number and order of calls are behaviour. Drawing, menus, the frame-rate
// figures and other cosmetic paths never call it; cosmetic variation comes
// from noiseTable and waveValue instead.
constexpr int RANDOM_STATE_WORDS = 624;
// Used when a draw comes before any seedRandom.
constexpr std::uint32_t DEFAULT_RANDOM_SEED = 4357;

struct RandomGenerator {
    std::uint32_t state[RANDOM_STATE_WORDS] = {};
    int index = RANDOM_STATE_WORDS;  // next position in output; 624: empty
    std::uint32_t output[RANDOM_STATE_WORDS] = {};  // tempered words of the last refill
    bool seeded = false;
    // Words drawn since the last seed: the digest's count of draws.
    std::uint64_t drawCount = 0;
};

extern RandomGenerator randomGenerator;

// Sets the state from the seed and refills at once. Returns 0.
int seedRandom(std::uint32_t seed);
std::uint32_t nextRandomWord();
// 0..max for max >= 0. Negative bounds are drawn too (see random.cpp).
int randomUpTo(int max);

// --- Angles ---
// Rounding, a random sign, angles between objects and toward the ship, the
// whole-degree and 32-direction tables, and the stock translucent and additive
// draw callbacks. Angles are radians on screen (x right, y down): an angle a
// moves by (cos a, sin a), and -pi/2 points up. The arithmetic follows the
// recorded program: the tables' rounded values and pi taken in single
// precision.

// pi, 2 pi and 3 pi as single-precision values widened to double.
constexpr double SINGLE_PI = 3.1415927410125732;
constexpr double SINGLE_TWO_PI = 6.2831854820251465;
constexpr double SINGLE_THREE_PI = 9.42477798461914;

constexpr int DEGREE_ROWS = 360;
constexpr int DIRECTION_COUNT = 32;

struct DegreeRow {
    double radians;
    double cosine;
    double sine;
};

extern const DegreeRow degreeTable[DEGREE_ROWS];
extern const double directionAngles[DIRECTION_COUNT];

// floor(x + 0.5): halves go up (2.5 gives 3, -2.5 gives -2).
int roundToNearest(double x);
// +1 or -1 from one draw of randomUpTo(1).
int randomSign();
// From origin to target, in 0..2 pi (single-precision 2 pi).
double angleBetweenMovers(const MoverRecord* target, const MoverRecord* origin);
// From point A to point B, in 0..2 pi.
double angleBetweenPoints(double ax, double ay, double bx, double by);
// The mean across the seam; not wrapped, so it may leave 0..2 pi.
double averageAngles(double a, double b);
// Whole degrees, any sign, through degreeTable.
double degreeToRadian(int degrees);
// Direction k of 32 (0 up, 8 left, 24 right), through directionAngles.
double directionToAngle(int k);
// Toward the current ship from (px, py), in -pi..pi.
double angleToShip(double px, double py);
// As angleToShip, but a mover with a targetHolder aims at that holder's aimShip.
double angleToShipFrom(const MoverRecord* mover, double px, double py);
// Keeps value as a maximum in the slot of the current game mode of a
// three-slot per-mode record (stageProgress.stageProgressByMode); nothing for time attack,
// stage-select starts and replay playback.
void keepBestValue(int value, int* record);
// The best item counts at each boss, per game mode 0..2, boss 1..6 and the
// first player's ship type: the total (and with flag 1 the stage's) count.
// Nothing for time attack, stage-select starts and replay playback.
#define BOSS_BEST_FIELDS(X) \
    X(int, totalItems, 0)     \
    X(int, stageItems, 0)
VANTACORE_RECORD(BossBest, BOSS_BEST_FIELDS)
constexpr int BOSS_BEST_MODES = 3;
constexpr int BOSS_BEST_BOSSES = 7;  // boss numbers 0..6
constexpr int BOSS_BEST_SHIP_TYPES = 4;
using BossBestGrid =
    std::array<std::array<std::array<BossBest, BOSS_BEST_SHIP_TYPES>, BOSS_BEST_BOSSES>, BOSS_BEST_MODES>;
// Kept for the run of the program, not saved.
#define BOSS_BESTS_FIELDS(X) X(BossBestGrid, bests, {})
VANTACORE_RECORD(BossBests, BOSS_BESTS_FIELDS)
extern BossBests bossBests;
void recordBossBest(int boss, int flag);
const BossBest& bossBest(int mode, int boss, int shipType);
void clearBossBests();

// Draw callbacks.
void drawMoverFrame(CMover* mover);                    // images[frame] at x, y with scale, angle 0
void drawTranslucentMoverFrame(CMover* mover);         // alpha 0 opaque .. 255 invisible
void drawTranslucentMoverFrameRotated(CMover* mover);  // the same at the mover's angle
void drawAdditiveMoverFrame(CMover* mover);            // additive with the mover's brightness

// --- Steering ---
// Aiming, moving to a point, turning toward a target, direction frames, the
// fire gates of enemies, ramming, and play-field tests. The motion results
// feed replays: every operation and its order is the recorded program's.
//
// Two angle conventions meet here: the velocity direction atan2(dy, dx), and
// the heading that the aiming helpers store in angle, atan2(dy, -dx), whose
// x is mirrored.

// vx, vy from speed along 3.141592654 - angle + delta; angle follows.
void turnAndSetVelocity(CMover* mover, double delta);
// Update or event callback: a slow vertical bob driven by the age.
void bobWithAge(CMover* mover);
// aimAtMover toward the mover's aimShip while its player plays and the ship
// is not in its death sequence.
void aimAtTargetShipIfPlaying(CMover* mover, double speed);
void aimAtMover(CMover* mover, const MoverRecord* target, double speed);
// Velocity toward the point; the last step lands on it exactly.
void moveTowardPoint(CMover* mover, double px, double py, double speed);
// Velocity eased toward the point by accel per axis; sets the speed field.
void steerTowardPoint(CMover* mover, double px, double py, double speed, double accel);
// One angularSpeed step of the heading toward the target (null: angle 0).
void turnTowardMover(CMover* mover, const MoverRecord* target);
// turnTowardMover toward aimShip, then the ship retargeting.
void turnTowardShip(CMover* mover);
// One step of the 32-direction frame (low 5 bits of frame) toward the angle.
void stepDirectionFrame(CMover* mover);
// True when the enemy must not fire now.
bool isFiringBlocked(const CMover* mover, bool nearShips, bool sideBand, bool lowerHalf, int blockingNoCollision);
// Enemies that ram: both the mover and the first large enemy it touches blow up.
void hitTestPool(CMover* mover);
double moverDistance(const MoverRecord* a, const MoverRecord* b);
// Inside the play field, the hit box counted (scaled in the second form).
bool isInsidePlayfield(const MoverRecord* mover);
bool isInsidePlayfieldScaled(const MoverRecord* mover);

// The image tables hitTestPool tells apart, by identity. The asset lists
// point them at their slot arrays; null entries match nothing.
struct RammingImages {
    const int* endingScenery[5];  // "ending/seaLoop01".."04" and the ending's 128-slot table
    const int* tankBase;          // "enemy/stageALL/tank01/base"
    const int* greenPieces;       // "blast/hahen/hahen_green"
    const int* silverPieces;      // "blast/hahen/hahen_silver"
};

extern RammingImages rammingImages;

// --- Cosmetic variation ---
// 256 fixed values 0..253: per-object variation that draws nothing from the
// random generator.
constexpr int NOISE_TABLE_SIZE = 256;
extern const int noiseTable[NOISE_TABLE_SIZE];
// floor(noiseTable[index mod 256] x scale / 256 + 0.5); index >= 0.
int scaledNoise(int index, int scale);

// The 0..255 wave that drives pulsing alphas and blinking: a sine of whole
// degrees lifted to 0..255. Callers step a with a frame counter and pick b as
// the speed in degrees per frame.
// min(255, floor((sin((a x b) mod 360 degrees) + 1) x 128 + 0.5)); 128 at 0.
int waveValue(int a, int b);
