/*
 * Defines the one playSession that the joining, reset and panel code share.
 */
#include "player/joining/joining.hpp"

PlaySession playSession;
