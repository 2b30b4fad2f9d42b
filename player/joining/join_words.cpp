#include "player/joining/joining.hpp"

int joinStates[2] = {JOIN_OUT, JOIN_OUT};
int playerStock[2] = {0, 0};
int startedPlayers = 0;
