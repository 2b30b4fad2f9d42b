/*
 * Defines the shared word for NOVICE rules, starting at ARCADE (0).
 */
#include "frontend/frontend.hpp"

unsigned char noviceFlag = 0;
