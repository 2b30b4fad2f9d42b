#pragma once
// The player ship: a mover followed by its own fields. World holds exactly two.
#include "core/mover.hpp"

constexpr int SHIP_OPTION_COUNT = 10;

class CMyShip : public CMover {
public:
    void update() override;

    COption options[SHIP_OPTION_COUNT];
    int shipType = 0;
    int lockedTargetCount = 0;
};
