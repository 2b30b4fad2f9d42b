#include "frontend/frontend_words.hpp"

unsigned char keyboardBlocked = 0;
int gameMode = 0;
