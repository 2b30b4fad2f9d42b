#include "player/scoring/scoring.hpp"

ScoreCounters scoreCounters;
