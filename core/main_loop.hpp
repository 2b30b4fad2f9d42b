#pragma once
// The one loop of the program: a pass per frame, 60 frames per 1000 ms.

constexpr int FRAMES_PER_BLOCK = 60;

extern int frameCounter;
// 0..800 in the upright layouts, 0..1280 in the horizontal ones, +1 a pass.
extern int panelScrollCounter;
extern unsigned char quitRequested;

// Pacing state: the position in the block of 60 and the measured times.
extern int frameSlot;
extern int blockStartTime;
extern int previousFrameTime;
extern int frameTimes[FRAMES_PER_BLOCK];
extern double averageFrameTime;
// 1000 / averageFrameTime; 0.0 until the first block of 60 has ended.
extern double framesPerSecond;

void runMainLoop();
// Puts the world into the title state; with readStatistics also reads the
// statistics file and counts a launch.
void resetWorld(bool readStatistics);
void waitNextFrame();
void drawFpsCounter();
// -1 (255) when -94 / 10.0 comes out as the double -9.4, else 1.
unsigned char checkDoublePrecision();

// Pacing state back to its start values (a new run of the loop).
void resetFramePacing();
