// The two sheets no loader fills: every slot stays "not loaded".
#include "stages/stage1/stage1.hpp"

// Defines two image tables holding only -1, by which background records can be told apart although
// a strip drawn from them finds each slot empty and shows nothing.
int stage1TakeOffCompanionSlots[STAGE1_TAKE_OFF_STRIP_TILES] = {
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
};
int stage1BossAreaCompanionSlots[STAGE1_BOSS_AREA_TILES] = {
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
};
