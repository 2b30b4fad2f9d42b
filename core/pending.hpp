#pragma once
// Game-core services that other core code already calls but whose own
// headers do not exist yet. Each declaration moves to its owner's header when
// that part is built; the bodies are in core/pending.cpp.
class CMover;

// strong: a hit in the shot's first frames; shotFrame 1 picks the single-hit sheets.
class CMyShot;
void spawnShotHitEffect(CMyShot* shot, unsigned char strong, double x, double y, double vx, double vy, int shotFrame);
// The pulsing glow under a ship.
void drawShipGlow(int counter, double x, double y, double scale);
// A number with group separators from a digit set (an image table).
void drawNumberGrouped(int value, const int* set, int spacing, int pad, int upper, double x, double y, double scale);
// Frame f = (t mod (frames x period)) / period of an animated digit set;
// digit k of that frame is set[f x stride + k].
void drawNumberAnimated(int value, int frames, const int* set, int stride, int period, int t, int spacing, double x,
                        double y, double scale);
// Units digit at x; each next digit w x scale - spacing further left.
void drawNumber(int value, const int* set, double x, double y, double scale, double spacing);
// As drawNumber with a whole-pixel step and at least two digits.
void drawNumberF(int value, const int* set, double x, double y, double scale, double spacing);
void drawNumberAtAngle(int value, const int* set, int spacing, double x, double y, double scale, double angle);
// Glyph text from a glyph set; centred on x when centre is 1.
void drawGlyphText(const int* set, const char* text, double x, double y, double scale, double spacing, int centre);
// A gauge strip m = value x width / maximum wide that scrolls down one row
// every two frames.
void drawGaugeSegments(int height, int value, int maximum, int width, int image, double x, double y);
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
// The drop shadow that follows its owner.
void spawnOwnerFollower(CMover* owner, double scale);
// A number right to left from its units digit at x; each digit about its
// centre through drawImageRotated.
void drawNumber(int value, const int* set, double x, double y, double scale, double spacing);
// A number from an animated digit set: frame (counter mod (frames x period))
// / period picks the block of stride images.
void drawNumberAnimated(int value, int frames, const int* set, int stride, int period, int counter, int spacing,
                        double x, double y, double scale);
// A glow that rises from (x, y) and fades; frame picks its image.
void spawnColourGlow(int frame, double x, double y);
// Ring sparks of the lock-on hits; B's table holds the spark, then its light.
void spawnShotSparkA(const int* images, double x, double y, double vx, double vy);
void spawnShotSparkB(const int* images, double x, double y, double vx, double vy);
