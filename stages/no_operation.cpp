#include "stages/stages.hpp"

void noOperationCallback(CMover*) {}
