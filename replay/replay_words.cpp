/*
 * Holds the single definition of replayState, whose replayEventsActive gates the viewer's guide.
 */
#include "replay/replay.hpp"

ReplayState replayState;
