/*
 * Lookup tables indexed by a turret's direction frame, and the function that turns a mover's frame
 * into that index. Frame 0 points up the screen, and the frames run through left at 8, down at 16
 * and right at 24. A caller adds the muzzle offsets to the turret's position to place its shot.
 */
#include "enemies/framework/framework.hpp"

// Steps of 11.25 degrees, rounded: frame 1 is 270 - 11.25 = 258.75, stored as 259. After 0 at
// frame 24 the values wrap to 349.
const int directionFrameDegrees[TURRET_DIRECTIONS] = {270, 259, 248, 236, 225, 214, 203, 191, 180, 169, 158,
                                                      146, 135, 124, 113, 101, 90,  79,  68,  56,  45,  34,
                                                      23,  11,  0,   349, 338, 326, 315, 304, 293, 281};
const int turretMuzzleOffsetX[TURRET_DIRECTIONS] = {0,   -3,  -6, -9, -11, -13, -14, -15, -16, -15, -14,
                                                    -13, -11, -9, -6, -3,  0,   3,   6,   9,   11,  13,
                                                    14,  15,  16, 15, 14,  13,  11,  9,   6,   3};
const int turretMuzzleOffsetY[TURRET_DIRECTIONS] = {-29, -27, -25, -23, -21, -19, -17, -15, -13, -10, -8,
                                                    -6,  -4,  -2,  -1,  0,   -1,  0,   -1,  -2,  -4,  -6,
                                                    -8,  -10, -13, -15, -19, -21, -23, -25, -27, -29};
const int miniCannonMuzzleX[TURRET_DIRECTIONS] = {0,   -4,  -9,  -13, -16, -18, -20, -22, -22, -21, -20,
                                                  -18, -16, -12, -9,  -5,  0,   5,   9,   12,  16,  18,
                                                  20,  21,  22,  22,  20,  18,  16,  13,  9,   4};
const int miniCannonMuzzleY[TURRET_DIRECTIONS] = {-16, -15, -14, -12, -10, -7, -4,  -1,  2,   6,  9,
                                                  12,  15,  17,  18,  19,  19, 19,  18,  17,  15, 12,
                                                  9,   6,   2,   -1,  -4,  -7, -10, -12, -14, -15};

// The mask acts as a modulus only for a power of two: with 32 directions, frame 33 gives 1 and -1
// gives 31.
int turretDirection(const CMover* turret) { return turret->frame & (TURRET_DIRECTIONS - 1); }
