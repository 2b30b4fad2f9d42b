/*
 * Supplies a stage script that leaves its context untouched.
 */
#include "core/world/world.hpp"

void noOperationScript(StageContext&) {}
