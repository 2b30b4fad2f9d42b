#include "player/scoring/scoring.hpp"

PlayerPlayRecord playerPlayRecords[2] = {};
int credits[2] = {};
