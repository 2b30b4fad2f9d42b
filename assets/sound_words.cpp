/*
 * Defines the table of sound play counters, zeroed at program start.
 */
#include "assets/assets.hpp"

int soundPlayCounts[SOUND_PLAY_COUNTER_COUNT] = {};
