// Services of the player subsystem that are not built yet.
#include "player/lock_on.hpp"
#include "player/player.hpp"












