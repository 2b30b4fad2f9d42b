#pragma once
// Game-core services that other core code already calls but whose own
// headers do not exist yet. Each declaration moves to its owner's header when
// that part is built; the bodies are in core/pending.cpp.
class CMover;

// strong: a hit in the shot's first frames; shotFrame 1 picks the single-hit sheets.
class CMyShot;
void spawnShotHitEffect(CMyShot* shot, unsigned char strong, double x, double y, double vx, double vy, int shotFrame);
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
