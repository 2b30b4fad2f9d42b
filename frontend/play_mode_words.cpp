#include "frontend/play_mode_words.hpp"

unsigned char noviceFlag = 0;
