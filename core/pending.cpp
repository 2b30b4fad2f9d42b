// Services of the game core that are not built yet.
#include "core/mover.hpp"
#include "core/pending.hpp"

