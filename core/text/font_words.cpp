/*
 * Starts each font kind's word at its own index.
 */
#include "core/text/text.hpp"

int fontKindWords[5] = {0, 1, 2, 3, 4};
