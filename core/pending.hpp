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
// strong: a hit in the shot's first frames; shotFrame 1 picks the single-hit sheets.
class CMyShot;
void spawnShotHitEffect(CMyShot* shot, unsigned char strong, double x, double y, double vx, double vy, int shotFrame);
// The pulsing glow under a ship.
void drawShipGlow(int counter, double x, double y, double scale);
// A number with group separators from a digit set (an image table).
void drawNumberGrouped(int value, const int* set, int spacing, int pad, int upper, double x, double y, double scale);
// The world draw: every pool in its layered order, the HUD and the panels.
struct World;
void drawWorld(World& world);
// The end-of-play message at the given fade value.
void drawThanksMessage(int fade, int t, int kind);
// The panels above and below the play field in the upright layouts.
void drawVerticalPanels();
// A screen fade towards a destination (0 title, 1 main menu after play,
// 2 replay lists after a playback, ...) for a player.
void spawnScreenFade(unsigned int colour, int duration, int style, int destination, int player);
