/*
 * Holds the storage of the destroyed-object count, zero at start-up.
 */
#include "player/player.hpp"

int killCount = 0;
