/*
 * Holds the play records of both players, indexed 0 and 1, which copyPlayerStats fills for whoever
 * is playing.
 */
#include "player/scoring/scoring.hpp"

PlayerPlayRecord playerPlayRecords[2] = {};
