#pragma once
// Rounding, a random sign, angles between objects and toward the ship, the
// whole-degree and 32-direction tables, and the stock translucent and additive
// draw callbacks. Angles are radians on screen (x right, y down): an angle a
// moves by (cos a, sin a), and -pi/2 points up. Results feed replays, so the
// arithmetic follows the recorded program: the tables' rounded values and
// pi taken in single precision.
#include "core/mover.hpp"

// pi, 2 pi and 3 pi as single-precision values widened to double.
constexpr double SINGLE_PI = 3.1415927410125732;
constexpr double SINGLE_TWO_PI = 6.2831854820251465;
constexpr double SINGLE_THREE_PI = 9.42477798461914;

constexpr int DEGREE_ROWS = 360;
constexpr int DIRECTION_COUNT = 32;

struct DegreeRow {
    double radians;
    double cosine;
    double sine;
};

extern const DegreeRow degreeTable[DEGREE_ROWS];
extern const double directionAngles[DIRECTION_COUNT];

// floor(x + 0.5): halves go up (2.5 gives 3, -2.5 gives -2).
int roundToNearest(double x);
// +1 or -1 from one draw of randomUpTo(1).
int randomSign();
// From origin to target, in 0..2 pi (single-precision 2 pi).
double angleBetweenMovers(const MoverRecord* target, const MoverRecord* origin);
// From point A to point B, in 0..2 pi.
double angleBetweenPoints(double ax, double ay, double bx, double by);
// The mean across the seam; not wrapped, so it may leave 0..2 pi.
double averageAngles(double a, double b);
// Whole degrees, any sign, through degreeTable.
double degreeToRadian(int degrees);
// Direction k of 32 (0 up, 8 left, 24 right), through directionAngles.
double directionToAngle(int k);
// Toward the current ship from (px, py), in -pi..pi.
double angleToShip(double px, double py);
// As angleToShip, but a mover with a targetHolder aims at that holder's aimShip.
double angleToShipFrom(const MoverRecord* mover, double px, double py);
// Keeps value as a maximum in the slot of the current game mode of a
// three-slot per-mode record (stageProgressByMode); nothing for time attack,
// stage-select starts and replay playback.
void keepBestValue(int value, int* record);

// Draw callbacks.
void drawMoverFrame(CMover* mover);                    // images[frame] at x, y with scale, angle 0
void drawTranslucentMoverFrame(CMover* mover);         // alpha 0 opaque .. 255 invisible
void drawTranslucentMoverFrameRotated(CMover* mover);  // the same at the mover's angle
void drawAdditiveMoverFrame(CMover* mover);            // additive with the mover's brightness
