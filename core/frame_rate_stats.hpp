#pragma once
// How fast the machine really ran during a game: a small histogram of the
// play frames and three slowdown figures against an allowance, capped at 100.
// A figure at 100 marks the result as not played at full speed. The figures
// never touch the play: counting and the gauge draw nothing from the random
// generator and change no play state.

struct FrameRateStats {
    int framesCounted;
    int framesAt58;     // measured rate 58 or more
    int framesBelow58;  // the three "below" counters overlap
    int framesBelow48;
    int framesBelow20;
};

extern FrameRateStats frameRateStats;

// Counts one play frame at the measured rate (compared unrounded).
void countFrameRate(double fps);
void resetFrameRateStats();
double percentBelow58();
double percentBelow48();
// 0..100 each.
double allowanceBelow58();
double allowanceBelow48();
double allowanceBelow20();
// True while all three figures are below 100.
bool frameRateWithinLimits();
// The three bars in the current layout, when the gauge is switched on.
void drawFrameRateGauge();
