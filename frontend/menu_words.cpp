/*
 * Defines the one pauseMenuOpen flag, which starts at 0.
 */
#include "frontend/frontend.hpp"

unsigned char pauseMenuOpen = 0;
