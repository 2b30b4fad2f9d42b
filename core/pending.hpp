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
