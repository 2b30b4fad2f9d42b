// Services of the replays and rankings subsystem that are not built yet.
#include "core/input/input.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "replay/replay.hpp"
#include "frontend/frontend.hpp"

