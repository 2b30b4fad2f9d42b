/*
 * Defines the one enemyState object that the enemy code shares.
 */
#include "enemies/framework/framework.hpp"

EnemyState enemyState;
