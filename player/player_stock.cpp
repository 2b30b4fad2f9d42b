// The stock setter the game starts use.
#include "player/player.hpp"

void setPlayerStock(int player, int stock) { playerStock[player == 1 ? 1 : 0] = stock; }
