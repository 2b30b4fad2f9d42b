/*
 * Supplies the do-nothing callback that initMover puts in every callback slot.
 */
#include "core/mover/mover.hpp"

void noOperationCallback(CMover*) {}
