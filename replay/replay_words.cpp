#include "replay/replay.hpp"

int replayMode = REPLAY_NONE;
unsigned char replaySkipFlag = 0;
