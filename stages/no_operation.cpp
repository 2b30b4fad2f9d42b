#include "stages/stage_context.hpp"

void noOperationCallback(CMover*) {}
