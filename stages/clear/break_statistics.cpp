// The stage's break-count tally, which the stage result pays as its
// break-count bonus: the scoring objects destroyed in the stage. The stage
// end clears it too; a new game clears it here.
#include "stages/clear/clear.hpp"

#include "player/scoring/scoring.hpp"

void clearStageBreakStatistics() { scoreCounters.killCount = 0; }
