/*
 * Supplies do-nothing functions for mover callback and stage script slots.
 */
#include "stages/stages.hpp"

void noOperationCallback(CMover*) {}
void noOperationScript(StageContext&) {}
