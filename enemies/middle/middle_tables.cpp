/*
 * Constant pixel offsets, measured from an enemy's centre, for placing arms and shot origins. The
 * tables run from straight up round by the left: the eight arms have left at index 2 and down at
 * 4, the 32-frame tables have left at 8, down at 16 and right at 24.
 */
#include "enemies/middle/middle.hpp"

const ArmOffset middleEnemy02ArmOffsets[MIDDLE_ENEMY02_ARMS] = {{0, -117}, {-91, -81}, {-127, -2}, {-91, 73},
                                                                 {0, 106},  {91, 73},   {127, -2},  {91, -81}};

// X and Y are read with the same index, so the two tables must stay in step: frame 8 gives (-34,
// 4).
const int middleEnemy02TurretMuzzleX[32] = {0, -8, -14, -20, -24, -29, -32, -34, -34, -34, -31, -28, -25, -18, -12, -7,
                                            0, 7,  12,  18,  25,  28,  31,  34,  34,  34,  32,  29,  24,  20,  14,  8};
const int middleEnemy02TurretMuzzleY[32] = {-29, -27, -27, -23, -18, -11, -7, -2,  4,   10,  15,  21,  26,  29,  32,  34,
                                            35,  34,  32,  29,  26,  21,  15, 10,  4,   -2,  -7,  -11, -18, -23, -27, -27};

// A point on the orb's rim, 16 pixels out along the frame's direction.
const int bitMuzzleX[32] = {0, -3, -6, -9, -11, -13, -15, -16, -16, -16, -15, -13, -11, -9, -6, -3,
                            0, 3,  6,  9,  11,  13,  15,  16,  16,  16,  15,  13,  11,  9,  6,  3};
const int bitMuzzleY[32] = {-16, -16, -15, -13, -11, -9, -6, -3, 0,   3,   6,   9,   11,  13,  15,  16,
                            16,  16,  15,  13,  11,  9,  6,  3,  0,   -3,  -6,  -9,  -11, -13, -15, -16};
