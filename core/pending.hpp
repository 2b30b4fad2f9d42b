#pragma once
// Game-core services that other core code already calls but whose own
// headers do not exist yet. Each declaration moves to its owner's header when
// that part is built; the bodies are in core/pending.cpp.
#include "core/mover.hpp"

struct BitmapFont;

// Wave value 0..255 of (a x b) degrees.
int waveValue(int a, int b);
// Object draw callbacks: the current frame plain, and at the mover's angle.
void drawMoverFramePlain(CMover* mover);
void drawMoverFrameRotated(CMover* mover);
// Effect spawners.
void spawnExplosionSpriteSmall(double x, double y, double vx, double vy, double size, int layer);
void spawnBlast(int frame, int layer, double x, double y, double scale);
void spawnExplosionPiecesUniform(int count, const int* images, double x, double y, double spread, double frictionX,
                                 double frictionY, double scale);
// Bitmap-font text; alignment 1 centre, 2 right, else left.
void drawTextAligned(BitmapFont* font, const char* text, int alignment, double x, double y, double scaleX,
                     double scaleY);
// Sparks and bursts; rising 1 makes a spark rise instead of fall.
void spawnSparkSprite(const int* images, unsigned char rising, double x, double y, double vx, double vy,
                      double frictionX, double frictionY, double scale);
void spawnSparkBurst(int count, const int* images, double x, double y, double frictionX, double frictionY,
                     double scale);
// The player ship's explosion.
void spawnLightFlash(double x, double y);
// strong: a hit in the shot's first frames; shotFrame 1 picks the single-hit sheets.
class CMyShot;
void spawnShotHitEffect(CMyShot* shot, unsigned char strong, double x, double y, double vx, double vy, int shotFrame);
// The pulsing glow under a ship.
void drawShipGlow(int counter, double x, double y, double scale);
// A number with group separators from a digit set (an image table).
void drawNumberGrouped(int value, const int* set, int spacing, int pad, int upper, double x, double y, double scale);
// The two screen-shake offsets in screen pixels; 0 when no shake runs.
struct ShakeOffset {
    int x;
    int y;
};
extern ShakeOffset shakeOffset;
// Blasts driven by a growth rule, and the shock-wave rule itself.
void spawnBlastWith(int frame, int layer, MoverCallback update, double x, double y, double scale);
void blastGrowFast(CMover* blast);
// Shakes the picture and rumbles every playing pad.
void startShakeAndVibration(int power, int frames, int amplitude, double timeFactor);
// downward non-zero: every spark starts downward.
void spawnSparkShower(int count, const int* images, unsigned char downward, unsigned char rising, double x, double y,
                      double frictionX, double frictionY, double scale);
void spawnGlowSprite(const int* images, double x, double y, double vx, double vy, double frictionX, double frictionY,
                     double scale);
// A particle that steers ever harder toward (dx, dy) of its parent.
void spawnMuzzleFlare(CMover* parent, const int* images, double dx, double dy, double distance, double angle,
                      double speed, double scale, double steerGrowth);
// Electric sparks riding with the ship or the parent.
void spawnBreakEffect(CMyShip* ship, double x, double y, double scale, double angle);
void spawnAlternatingEffect(CMover* parent, double x, double y, double scale, double angle);
void spawnEffectSprite(const int* images, int animStep, unsigned char mirrored, int glowOffsetX, int glowOffsetY,
                       double x, double y, double vx, double vy, double scale, double burstScale, int layer,
                       int frameCount);
void spawnSpinningFadeSprite(int animStep, int layer, double x, double y, double vx, double vy, double scale);
// The drop shadow that follows its owner.
void spawnOwnerFollower(CMover* owner, double scale);
// The level value the HUD shows, chasing the level counter.
extern int levelDisplay;
