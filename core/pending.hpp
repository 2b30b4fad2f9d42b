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
// As drawMoverFramePlain with the given flip; shaken by the horizontal offset on both axes.
void drawMoverFrameShaken(CMover* mover, int flip);
// Additive with the mover's brightness, at the mover's angle.
void drawAdditiveMoverFrameRotated(CMover* mover);
// Bitmap-font text; alignment 1 centre, 2 right, else left.
void drawTextAligned(BitmapFont* font, const char* text, int alignment, double x, double y, double scaleX,
                     double scaleY);
// The pulsing glow under a ship.
void drawShipGlow(int counter, double x, double y, double scale);
// A number with group separators from a digit set (an image table).
void drawNumberGrouped(int value, const int* set, int spacing, int pad, int upper, double x, double y, double scale);
// How far the interface has moved while a boss gauge slides in (0..14).
extern int gaugeSlideOffset;
