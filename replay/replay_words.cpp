#include "replay/replay.hpp"

int replayMode = REPLAY_NONE;
