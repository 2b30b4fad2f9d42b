/*
 * Defines the global array of sound play counters, zeroed at start-up.
 */
#include "assets/groups/groups.hpp"

int soundPlayCounts[SOUND_PLAY_COUNTER_COUNT] = {};
