#include "player/scoring/scoring.hpp"

int killCount = 0;
