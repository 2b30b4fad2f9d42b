/*
 * Holds the constant data that places the big tanks' parts and bullets, along with the one mutable
 * record that counts kills. The firing code uses a turret's current frame or direction as an index
 * into the muzzle and angle tables, then adds the offset to the turret's position, with y growing
 * downward. Spawning picks a look by facing number, while later code finds it again from the
 * hull's image pointer. Row order and distinct image pointers therefore both matter.
 */
#include "enemies/bigtanks/bigtanks.hpp"

#include "assets/groups/groups.hpp"

BigTankState bigTankState;

// The index runs anticlockwise on screen from straight up: entry 0 is (0, -40), entry 8 is left at
// (-28, -17), entry 24 is right at (28, -17). fireSubCannon adds a further 8 to y.
const int bigTankSubCannonMuzzleX[32] = {0,  -5, -10, -16, -20, -24, -26, -28, -28, -28, -27, -24, -20, -16, -12, -7,
                                         -1, 7,  12,  16,  20,  24,  27,  28,  28,  28,  26,  24,  20,  16,  10,  5};
const int bigTankSubCannonMuzzleY[32] = {-40, -38, -37, -36, -33, -29, -25, -21, -17, -14, -8,  -5,  -1,  1,   3,   5,
                                         5,   5,   3,   1,   -1,  -5,  -8,  -14, -17, -21, -25, -29, -33, -36, -37, -38};

// Entry 16 continues the quarter-circle the first sixteen trace: the muzzle
// straight above the centre.
const int bigTankMainCannonMuzzleX[BIG_TANK_MAIN_FRAMES + 1] = {-52, -51, -50, -48, -48, -45, -43, -40, -37,
                                                                -33, -29, -24, -20, -16, -11, -6,  0};
// Barrel 0 subtracts these offsets. Frame 0 puts its muzzle at (+52, +1), pointing right; frame 8
// puts it at (+37, -27), pointing up and right.
const int bigTankMainCannonMuzzleY[BIG_TANK_MAIN_FRAMES + 1] = {-1, 3,  7,  10, 15, 18, 21, 24, 27,
                                                                29, 31, 33, 35, 36, 37, 38, 38};

const int bigTank02GunMuzzleX[BIG_TANK02_GUN_BARRELS][BIG_TANK02_GUN_FRAMES + 1] = {
    {-16, -3, 10, 23, 34, 45, 54, 61, 66},
    {-6, 7, 20, 32, 42, 51, 58, 63, 66},
    {5, 18, 30, 40, 50, 57, 63, 65, 66},
    {16, 28, 39, 50, 57, 63, 66, 67, 66},
};
// At frame 0 barrel 0 of the first arm sits at (-16, 49) and fires down, while the arm a quarter
// turn on reads column 8 with x negated, (-66, 13), and fires left.
const int bigTank02GunMuzzleY[BIG_TANK02_GUN_BARRELS][BIG_TANK02_GUN_FRAMES + 1] = {
    {49, 51, 50, 48, 44, 38, 30, 22, 13},
    {49, 49, 47, 43, 38, 32, 23, 12, 3},
    {49, 48, 44, 39, 32, 24, 15, 6, -7},
    {49, 46, 41, 34, 26, 17, 7, -3, -7},
};

namespace {
constexpr double PI = 3.141592653589793;
}

// Sixteen steps cover one quarter turn, after which four barrels at right angles look the same
// again. Each product is formed with PI before the division, so no integer division occurs.
const double bigTankMainCannonAngles[BIG_TANK_MAIN_FRAMES] = {
    -0 * PI / 32,  -1 * PI / 32,  -2 * PI / 32,  -3 * PI / 32,  -4 * PI / 32,  -5 * PI / 32,
    -6 * PI / 32,  -7 * PI / 32,  -8 * PI / 32,  -9 * PI / 32,  -10 * PI / 32, -11 * PI / 32,
    -12 * PI / 32, -13 * PI / 32, -14 * PI / 32, -15 * PI / 32};

// Rows must stay in BigTankFacing order, since the spawners index by it. Within the burst points,
// entries 0 and 1 are the sides and entry 2 is the large central blast.
const BigTankLook bigTankLooks[BIG_TANK_FACINGS] = {
    {base45degreeSlots, 14000, 7000, 10.0, 5, 5, false, updateBigTank, {{8, 48}, {75, -4}}, {{8, 56}, {75, 4}},
     {0, -45}, {{8, 51}, {72, -1}}, {{0, 76}, {66, 20}, {0, -20}, {-9, -70}, {-75, -13}}, false},
    {base90degreeSlots, 32000, 6500, 3.0, 5, 4, true, updateBigTank90, {{-47, 35}, {47, 35}}, {{-47, 43}, {47, 43}},
     {0, -47}, {{-47, 42}, {47, 42}}, {{60, 60}, {-60, 60}, {0, -20}, {55, -50}, {-55, -50}}, true},
    {base225degreeSlots, 14000, 6500, 10.0, 5, 1, false, updateBigTank, {{-8, -63}, {-74, -11}},
     {{-8, -55}, {-74, -3}}, {0, -50}, {{-8, -60}, {-74, -8}}, {{-9, -50}, {-75, 7}, {0, -20}, {0, 36}, {66, -20}},
     false},
    // The 315 degree hull has a single frame and keeps the default animation.
    {base315degreeSlots, 14000, 6500, 1.0, 1, 7, true, updateBigTank, {{6, -72}, {75, -13}}, {{6, -64}, {75, -5}},
     {0, -49}, {{6, -69}, {75, -10}}, {{9, -50}, {75, 7}, {0, -20}, {0, 36}, {-66, -20}}, false},
};

// Compares image pointers, not contents, so a hull must keep its table image for as long as its
// look is needed.
const BigTankLook& bigTankLookOf(const CMover* hull) {
    for (const BigTankLook& look : bigTankLooks)
        if (hull->images == look.images) return look;
    // Falling back to a real row means callers need no null check.
    return bigTankLooks[BIG_TANK_45];
}
