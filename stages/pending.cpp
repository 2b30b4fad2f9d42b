// Services of the stages subsystem that are not built yet.
#include "stages/stages.hpp"

void drawShutterPiece(CMover*) {}  // waits for the stage transition
