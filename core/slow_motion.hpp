#pragma once
// Slow motion: raised during a frame by bosses, bullets and fades, decided
// at the end of the world update for the frames that follow.

extern double slowMotionRequest;   // above 0: period 6
extern double forcedSlowMotion;    // above 256: period 6; 999999 or more: period 2
extern double slowMotionVeto;      // above 380 the ordinary conditions are ignored
extern double bulletLoad;          // above 500: period 6
extern unsigned char slowMotionActive;
extern int slowMotionPeriod;

void decideSlowMotion();
void clearSlowMotionState();
