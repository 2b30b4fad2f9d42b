#include "player/player.hpp"

void CMyShip::update() { updatePlayerShip(this); }
