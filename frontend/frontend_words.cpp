#include "frontend/frontend.hpp"

int gameMode = 0;
unsigned char pauseMenuOpen = 0;
unsigned char keyboardBlocked = 0;
