#pragma once
// Player shots: a mover followed by the shot's own callbacks and values.
#include "core/mover.hpp"

class CMyShot : public CMover {
public:
    MoverCallback onShotUpdate = nullptr;
    MoverCallback onShotHit = nullptr;
    MoverCallback onShotDraw = nullptr;
    int damage = 0;
    double gunTargetSerial = 0.0;
    int killCode = 0;
    int killValue = 0;
};

// The record kind of the shot pools.
using ShotRecord = CMyShot;
