/*
 * Defines the global holdEnemyFire, which starts at zero.
 */
#include "enemies/enemies.hpp"

unsigned char holdEnemyFire = 0;
