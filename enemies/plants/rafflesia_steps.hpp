#pragma once
// Inside the room only: the steps the three rafflesia flowers share.
#include "core/mover/mover.hpp"
#include "enemies/plants/plants.hpp"

CEnemy* spawnRafflesia(const RafflesiaLook& look, int hp, double x, double y);
// The motion step with the scroll, then the breathing scale.
void stepRafflesia(CMover* flower);
// While the flower has not opened: the opening animation, trembling, hit
// points held at the maximum. True when the update ends there.
bool openRafflesia(CMover* flower, const RafflesiaLook& look);
// The fire line of the medium and large flowers: 240, or 290 under the
// ARCADE rules outside BOOST.
bool isAboveRafflesiaFireLine(const CMover* flower);
void playRafflesiaVolleySound();
