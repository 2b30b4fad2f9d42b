#pragma once
// Effect objects: blasts and trails, pieces, sparks and glows, electric
// sparks, effect sprites and explosions, and the screen shake. They never
// collide, but many draw from the game's random generator and whether a pool
// has room changes how many numbers are drawn, so the spawners follow the
// recorded program's draw order exactly, including draws made before a pool
// is known to have room and draws whose value is thrown away.
#include "core/mover.hpp"
#include "core/world.hpp"

// --- Ring images ---
// Five single slots, in this order: "blast/redRing", "blast/blueRing",
// "blast/goldRing", "blast/blastLight128", "blast/shockWave".
constexpr int RING_IMAGE_COUNT = 5;
extern int ringImages[RING_IMAGE_COUNT];

// --- Blasts and trails (no random draws) ---
// A ring of ringImages[frame] that grows 2 % and fades 5 a frame (effectPool).
// Frame 5 is the light flash drawn about three times larger.
void spawnBlast(int frame, int layer, double x, double y, double scale);
// A blast at brightness 255 driven by the given update (effectPool).
void spawnBlastWith(int frame, int layer, MoverCallback update, double x, double y, double scale);
void updateBlast(CMover* blast);
// Growth rules for spawnBlastWith: two motion steps a frame, growth 1 + k / age.
void blastGrowFast(CMover* blast);
void blastGrowSlow(CMover* blast);
// A star glint of the item-light table that pops up and shrinks (effectOverflowPool).
void spawnStarTrail(int frame, double x, double y);
void updateTrailGrow(CMover* trail);
void updateTrailShrink(CMover* trail);
// A smoke puff that fades behind a shot (trailPool).
void spawnShotTrail(double x, double y, CMover* shot);
void updateShotTrail(CMover* trail);
// A sparkle on the boss gauge, from the given 16-record pool.
void spawnGaugeSpark(double x, double y, Pool<CMover, 16>& pool);
void updateGaugeSparkGrow(CMover* spark);

// --- Cosmetic noise ---
// 256 fixed values 0..253: per-object variation that draws nothing from the
// random generator.
constexpr int NOISE_TABLE_SIZE = 256;
extern const int noiseTable[NOISE_TABLE_SIZE];
// floor(noiseTable[index mod 256] x scale / 256 + 0.5); index >= 0.
int scaledNoise(int index, int scale);

// --- Debris pieces (stageSpritePool) and silver pieces (flashPool) ---
// Each piece makes two draws when it finds a record; the multi-piece
// spawners draw their spreads first, whether or not the piece finds one.
void spawnDebrisPiece(const int* images, double x, double y, double vx, double vy, double frictionX,
                      double frictionY, double scale);
void updateDebrisPiece(CMover* piece);
void spawnExplosionPieces(int count, const int* images, double x, double y, double spreadX, double spreadY,
                          double frictionX, double frictionY, double scale);
void spawnExplosionPiecesUniform(int count, const int* images, double x, double y, double spread, double frictionX,
                                 double frictionY, double scale);
void spawnSilverPiece(double x, double y, double vx, double vy, double frictionX, double frictionY, double scale);
void spawnFallingSilverPieces(int count, double x, double y, double spreadX, double spreadY, double frictionX,
                              double frictionY, double scale);

// --- Sparks (effectOverflowPool) ---
// rising non-zero: the spark turns and drifts upward and fades by brightness.
void spawnSparkSprite(const int* images, unsigned char rising, double x, double y, double vx, double vy,
                      double frictionX, double frictionY, double scale);
void updateSpark(CMover* spark);
void updateRisingSpark(CMover* spark);
// downward non-zero: every spark starts downward at 4.1..15.9.
void spawnSparkShower(int count, const int* images, unsigned char downward, unsigned char rising, double x, double y,
                      double frictionX, double frictionY, double scale);
void spawnSparkBurst(int count, const int* images, double x, double y, double frictionX, double frictionY,
                     double scale);

// --- Glows (menuSpritePool), converging particles (muzzleFlashPool) ---
// A glow gives its serial number back: it decorates the score interface and
// must not shift the serial numbers of game objects.
void spawnGlowSprite(const int* images, double x, double y, double vx, double vy, double frictionX, double frictionY,
                     double scale);
void updateGlowSprite(CMover* glow);
// The red glow burst around the score panel of a BOOST milestone bonus.
void spawnBonusBurst();
// A particle that steers ever harder toward (dx, dy) of its parent (ship 1
// without a parent) and vanishes there.
void spawnMuzzleFlare(CMover* parent, const int* images, double dx, double dy, double distance, double angle,
                      double speed, double scale, double steerGrowth);
void updateMuzzleFlare(CMover* flare);

// --- Streaks and confetti (effectOverflowPool) ---
void spawnStreakSprite(const int* images, double x, double y, double angle, double speed, double frictionX,
                       double frictionY, double scale);
void updateStreakSprite(CMover* streak);
void spawnResultSparkle(int fadeValue, double x, double y, double angle, double speed, double frictionX,
                        double frictionY, double scale);
void updateResultSparkle(CMover* sparkle);
void drawResultSparkle(CMover* sparkle);

// --- Screen shake and pad vibration ---
// The screen-shake offsets in screen pixels; 0 when no shake runs. Draws of
// records with shakeWithScreen set add them.
struct ShakeOffset {
    int x;
    int y;
};
extern ShakeOffset shakeOffset;
// The largest rumble power asked for since the last shake ended.
extern int shakeMaxPower;
// Rumbles the pad of every player in the game (vibration option on) for
// frames x 16 x timeFactor ms at the largest power asked for, and starts a
// shake record (deathSequencePool) of the given frames and amplitude.
void startShakeAndVibration(int power, int frames, int amplitude, double timeFactor);
void updateScreenShake(CMover* shake);

// --- Electric sparks of bosses and enemies ---
// Each picks one of two animation styles at random: randomUpTo(3) (4 for the
// alternating kind) and, for style 1 only, one more draw. Variants 1 red,
// 2 green, 3 blue, 5 yellow. Nothing is drawn when no record is found.
// Highest free record of effectPool, else of effectOverflowPool; rides with the parent.
void spawnEffectFromPools(int variant, int layer, CMover* parent, double x, double y, double scale, double angle);
// The pool by the serial counter mod 3 (effectPool, effectOverflowPool,
// stageSpritePool), falling back to effectOverflowPool; layer 20.
void spawnRotatingEffect(int variant, double x, double y, double scale, double angle);
// muzzleFlashPool; the colour by the ship type; rides with the ship.
void spawnBreakEffect(CMyShip* ship, double x, double y, double scale, double angle);
// Even serial counter: menuSpritePool (at the back), odd: muzzleFlashPool; green.
void spawnAlternatingEffect(CMover* parent, double x, double y, double scale, double angle);
void updateElectricSpark(CMover* spark);
void updateAlternatingSpark(CMover* spark);
void drawElectricSparkStyle1(CMover* spark);
void drawElectricSparkStyle2(CMover* spark);

// --- Effect sprites and explosions ---
// An animated sheet overlaid by an expanding additive ring (ringImages[pattern]
// offset by the glow offset x scale) and followed by a particle burst.
// effectPool, else effectOverflowPool; the burst (effectPool only) draws its
// one number only when both found a record.
void spawnEffectSprite(const int* images, int animStep, unsigned char mirrored, int glowOffsetX, int glowOffsetY,
                       double x, double y, double vx, double vy, double scale, double burstScale, int layer,
                       int frameCount);
void updateEffectSprite(CMover* sprite);
void drawEffectSprite(CMover* sprite);
void spawnSpinningPiece(int layer, double x, double y, double vx, double vy, double scale);
// The class update; released when the animation has played once.
void updateAnimationOnce(CMover* effect);
void spawnExplosionSprite(double x, double y, double vx, double vy);
void spawnExplosionSpriteSmall(double x, double y, double vx, double vy, double size, int layer);
// The explosion of a destroyed large enemy: debris rings, side sprites, a
// fan of fast sprites, a central sheet, a light flash and two shock waves.
void spawnBigExplosion(double x, double y, int layer);
// Two rings of sprites around (x, y - 20): count, then count / 2.
void spawnDebrisRing(int count, int layer, double x, double y, double size);
void spawnSpinningFadeSprite(int animStep, int layer, double x, double y, double vx, double vy, double scale);
void drawSpinningFadeSprite(CMover* sprite);
// A water splash: effectPool, then screenFlashPool (useFlashPool) or effectOverflowPool.
void spawnFlashSprite(int animStep, unsigned char useFlashPool, int layer, double x, double y, double vx, double vy,
                      double scale);
void updateWaterSplash(CMover* splash);
void drawWaterSplash(CMover* splash);
// A flame puff from the last free record of effectPool.
void spawnSmokePuff(int layer, double x, double y, double vx, double vy, double scale);
void updateFlamePuff(CMover* puff);
void drawFlamePuff(CMover* puff);
// The player ship's explosion.
void spawnLightFlash(double x, double y);
void drawLightFlash(CMover* flash);
