#pragma once
// Effect objects: blasts and trails, pieces, sparks and glows, electric
// sparks, effect sprites and explosions, shot hits, lasers, ground marks and
// set pieces, lock markers and mount points. They never collide, but many
// draw from the game's random generator and whether a pool has room changes
// how many numbers are drawn, so the spawners follow the recorded program's
// draw order exactly, including draws made before a pool is known to have
// room and draws whose value is thrown away.
#include "core/mover/mover.hpp"
#include "core/world/world.hpp"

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

// --- Shot-hit effects ---
// The small explosion where a player shot hits, by the firing ship's type
// and break state. strong: a hit in the shot's first frames; shotFrame 1
// picks the single-hit sheets. A full shotHitPool skips everything, draws
// included.
class CMyShot;
void spawnShotHitEffect(CMyShot* shot, unsigned char strong, double x, double y, double vx, double vy, int shotFrame);
void updateShotHit(CMover* hit);
void drawShotHit(CMover* hit);
void drawShotHitPlain(CMover* hit);
// Ring sparks of the lock-on weapons (shotSparkPool): images[0] the spark,
// for B images[1] its light.
void spawnShotSparkA(const int* images, double x, double y, double vx, double vy);
void spawnShotSparkB(const int* images, double x, double y, double vx, double vy);
void updateShotSpark(CMover* spark);
void drawShotSparkA(CMover* spark);
void drawShotSparkB(CMover* spark);

// --- Glows, flashes, followers and links ---
// A colour-cycling glyph of "player/directFont" drifting up and right, with a
// light shake (glowPool).
void spawnColourGlow(int frame, double x, double y);
void updateColourGlow(CMover* glow);
void drawColourGlow(CMover* glow);
// A thunder flash over the whole screen (screenFlashPool); two draws: the
// flip, then which of two sounds.
void spawnScreenFlash(int layer, double x, double y, double scale);
void updateScreenFlash(CMover* flash);
void drawScreenFlash(CMover* flash);
// A fading sprite of a stage script (screenFlashPool, else stageSpritePool);
// one draw for the flip. Tinted and at half alpha on stage 5.
void spawnStageSprite(const int* images, int alpha, int layer, int frame, double x, double y, double vx, double vy,
                      double scale);
void updateStageSprite(CMover* sprite);
void drawStageSprite(CMover* sprite);
void drawStageSpriteTinted(CMover* sprite);
// A flickering target marker that follows its parent (glowPool).
void spawnFollowerSprite(CMover* parent, double offsetX, double offsetY);
void updateFollowerSprite(CMover* marker);
void drawFollowerSprite(CMover* marker);
// A blast ray fixed to a parent, throwing blue electric sparks (smallEnemyPool).
void spawnDebrisParticle(CMover* parent, int layer, double offsetX, double offsetY, double angle, double scale);
void updateDebrisParticle(CMover* ray);
void drawDebrisParticle(CMover* ray);
// Called every frame by a dying boss or wreck: two rays every 25 frames
// (every 20 in a mid-boss fight).
void emitWreckDebris(CMover* wreck, double offsetY, int minimumRadius);
// A tyre trace that stays on the ground (screenFlashPool, else largeEnemyPool).
void spawnTranslucentSprite(int alpha, double x, double y);
void updateTranslucentSprite(CMover* trace);
// A search-light beam from parent A turning toward B (scoreStarPoolA).
void spawnLinkSprite(CMover* parentA, CMover* parentB, double offsetX, double offsetY, double angle, double turnStep);
void updateLinkSprite(CMover* link);
void drawLinkSprite(CMover* link);
// An invisible anchor that lives for the given frames (scoreStarPoolB).
CMover* spawnHelperMarker(int lifetime, CMover* parent, double x, double y);
void updateHelperMarker(CMover* marker);

// --- Laser beams ---
// A root (attachedEffectPool) at the muzzle that follows its shooter and a
// head (bigBlastPool) that runs out along the beam; the head's box reaches
// back along the whole beam (rotatedBoxesOverlap against the ships). A root
// spawner that finds no record spawns no head.
// The root turns with the shooter: direction pi - the shooter's angle + angleAdd. Colours 0..2.
void spawnAttachedEffect(CMover* shooter, int colour, int ox, int oy, int lifetime, double angleOffset,
                         double headSpeed, double scale, double angleAdd, double factor);
// A root at a fixed offset and direction. Colours 0..3 (3: the orange-blue head).
void spawnAttachedEffectSimple(CMover* shooter, int colour, int ox, int oy, int lifetime, double angle,
                               double headSpeed, double scale);
// A laser at the screen point (ox, oy), with an invisible shooter that outlives it by 60 frames.
void spawnEffectEmitter(int lifetime, int ox, int oy, int colour, double angle, double headSpeed, double scale);
void spawnLaserHead(CMover* root, int lifetime, double x, double y, double speed, double scale,
                    const int* headSheet);
void updateLaserHead(CMover* head);
void drawLaserBeam(CMover* head);
void updateLaserRoot(CMover* root);
void updateLaserRootFixed(CMover* root);
void drawLaserRoot(CMover* root);
void updateLaserEmitter(CMover* emitter);
// The stars a beam breaks into: count of them from the head back toward the
// root, one step apart (whole pixels). No stars below a length of 24 / scale.
struct LaserStarLine {
    int count;
    int stepX, stepY;
};
LaserStarLine laserStarLine(const CMover* head);

// --- Ground marks and stage set pieces ---
// They scroll with the ground. Marks and cannon covers in screenFlashPool,
// set pieces in backgroundPool; only the cover draws a number.
// A burning mark; a mark of the same table overlapping a live one is released at once.
void spawnMarkDecal(const int* images, int frame, int layer, double x, double y, double scale);
// A mark riding on a moving ground object (attachedPartPool).
void spawnAttachedPart(int layer, CMover* parent, double x, double y);
// A mark drawn by its parent's own draw through children[slot] (enemyPartPool);
// a slot outside the children table is refused.
void spawnChildOverlay(CMover* parent, int layer, int slot, double dx, double dy);
// The stage-2 colour gradient, fading in to three quarters.
void spawnStage2Sprite(double x, double y);
void spawnScrollSprite(const int* images, int frame, int layer, double x, double y, double vy);
// A set piece at the parent plus (dx, dy); water lines fade in and hand over to the next.
void spawnBackgroundObject(CMover* parent, double dx, double dy, const int* images, int frame, int layer);
// The cover of a ground cannon: opens after a random delay and places the cannon.
void spawnStageFlash(CMover* parent, double dx, double dy);
void updateGroundMark(CMover* mark);
void drawMoverFrameNearest(CMover* mark);
void drawMoverTintedFade(CMover* mark);
void updateAttachedMark(CMover* mark);
void updateChildMark(CMover* mark);
void updateStage2Sprite(CMover* gradient);
void drawStage2Sprite(CMover* gradient);
void updateHatchShutter(CMover* shutter);
void updateBossCarrier(CMover* carrier);
void updateBackgroundObject(CMover* object);
void updateCannonCover(CMover* cover);
void updateCoverOpening(CMover* cover);

// --- Lock markers and mount points ---
// Lock markers, the sights on locked targets, and mount points, invisible
// hittable records that pass the damage they take on to their parent.

// The sight on a target the ship has just locked.
void spawnLockMarker(CMyShip* ship, CMover* target);
void lockMarkerUpdate(CMover* marker);
void drawLockMarker(CMover* marker);

// A proxy at the parent's position + (offsetX, offsetY) in smallEnemyPool
// (smallPool set) or largeEnemyPool; maxLocks becomes its lockCapacity.
void spawnMountPoint(CMover* parent, int offsetX, int offsetY, int maxLocks, int smallPool, int noGroundScroll,
                     int boxUp, int boxDown);
// As spawnMountPoint with a 24-pixel box; it goes once its age passes
// minimumAge and the parent has lost at least damageThreshold hit points.
void spawnOrbitingMountPoint(CMover* parent, int offsetX, int offsetY, int maxLocks, int smallPool,
                             int noGroundScroll, int minimumAge, int damageThreshold);
void mountPointUpdate(CMover* mount);
void orbitingMountPointUpdate(CMover* mount);
// Mount points are told apart by their image table.
bool isMountPoint(const CMover* mover);

// The marker's image table: the four ring images, then the spark's cells.
constexpr int LOCK_MARKER_IMAGE_COUNT = 11;
extern int lockMarkerSlots[LOCK_MARKER_IMAGE_COUNT];
