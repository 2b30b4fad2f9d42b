#pragma once
// Inside the room only: pieces the break gauge and the break controllers share.
#include "player/ship/ship.hpp"

class CMover;
class CMyShip;

// The expanding ring of blast frame 4 (layer 17).
void spawnRingBlast(double x, double y, double scale);
void spawnRingBlastFrame(int frame, double x, double y, double scale);
// Rings at scales 0.2, 0.4, 0.6, 0.8, 1.0.
void spawnFiveRings(double x, double y);
// A controller of the break-controller pool at (x, y) with the common start
// values; null when the pool is full.
CMover* takeBreakController(double x, double y);
// Both ships take the break state.
void setBothBreakStates(BreakState state);
// Every deployed option's animation speed times the factor.
void scaleOptionAnimation(CMyShip* ship, double factor);
// Screen asset group 0 (and 1 for a double break) with asynchronous loading.
void loadBreakCaptionImages(bool doubleBreak);
// Break-ending sparks on frames f mod 6 of 0 and 3.
void spawnBreakEndingSparks(CMyShip* ship, int f);
// Caption lines 0-4 of the break starts.
void spawnBreakCaption(int line);
// n + f == 1: the start-phase share of length n for frame f.
int startPhaseGrowth(int length, int f);
int clampToByte(int value);
// Start phase: the frame-18 sound; below frame 45 flares converge on the
// ship (and on the partner unless it is dying) and the ships' second alpha
// rises.
void gatherBreakPower(CMover* controller, CMyShip* ship, int f, bool doubleBreak);
// Break phase, frames after 75: the count falls by 1 (held in a training
// intro, 5 at stage clear); the glow fades and the start rings widen.
int stepBreakPhase(CMover* controller, CMyShip* ship, int f, int c);
// The frame-75 rings of a ship entering its break.
void spawnBreakEntryRings(const CMyShip* ship);
// The ship's next two options come into play.
void deployTwoOptions(CMyShip* ship);
// The break started last gives way to the new controller.
void replaceCurrentBreakController(CMover* controller, CMyShip* ship);
