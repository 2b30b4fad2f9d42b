#pragma once
// Game-core services that other core code already calls but whose own
// headers do not exist yet. Each declaration moves to its owner's header when
// that part is built; the bodies are in core/pending.cpp.
class CMover;

// Effect spawners.
void spawnExplosionSpriteSmall(double x, double y, double vx, double vy, double size, int layer);
void spawnBlast(int frame, int layer, double x, double y, double scale);
void spawnExplosionPiecesUniform(int count, const int* images, double x, double y, double spread, double frictionX,
                                 double frictionY, double scale);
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
// The two screen-shake offsets in screen pixels; 0 when no shake runs.
struct ShakeOffset {
    int x;
    int y;
};
extern ShakeOffset shakeOffset;
