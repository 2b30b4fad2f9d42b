#pragma once
// Game-core services that other core code already calls but whose own
// headers do not exist yet. Each declaration moves to its owner's header when
// that part is built; the bodies are in core/pending.cpp.
struct BitmapFont;
class CMover;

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
// Ring sparks of the lock-on hits; B's table holds the spark, then its light.
void spawnShotSparkA(const int* images, double x, double y, double vx, double vy);
void spawnShotSparkB(const int* images, double x, double y, double vx, double vy);
void spawnEffectSprite(const int* images, int animStep, unsigned char mirrored, int glowOffsetX, int glowOffsetY,
                       double x, double y, double vx, double vy, double scale, double burstScale, int layer,
                       int frameCount);
// A smoke puff that fades behind a shot.
void spawnShotTrail(double x, double y, CMover* shot);
void spawnSparkShower(int count, const int* images, unsigned char downward, unsigned char rising, double x, double y,
                      double frictionX, double frictionY, double scale);
void spawnRotatingEffect(int variant, double x, double y, double scale, double angle);
void spawnBlastWith(int frame, int layer, void (*update)(CMover*), double x, double y, double scale);
// The shock-wave growth of spawnBlastWith.
void blastGrowFast(CMover* blast);
