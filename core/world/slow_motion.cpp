#include "core/world/world.hpp"

double slowMotionRequest = 0.0;
double forcedSlowMotion = 0.0;
double slowMotionVeto = 0.0;
double bulletLoad = 0.0;
unsigned char slowMotionActive = 0;
int slowMotionPeriod = 5;

void decideSlowMotion() {
    int c = 0;
    if (slowMotionVeto <= 380 && (bulletLoad > 500 || forcedSlowMotion > 256 || slowMotionRequest > 0)) c = 1;
    if (forcedSlowMotion >= 999999) c = 2;
    slowMotionRequest = 0.0;
    forcedSlowMotion = 0.0;
    slowMotionVeto = 0.0;
    bulletLoad = 0.0;
    if (c == 1) {
        slowMotionActive = 1;
        slowMotionPeriod = 6;
    } else if (c == 2) {
        slowMotionActive = 1;
        slowMotionPeriod = 2;
    } else {
        slowMotionActive = 0;  // the period keeps its value
    }
}

void clearSlowMotionState() {
    slowMotionRequest = 0.0;
    forcedSlowMotion = 0.0;
    slowMotionVeto = 0.0;
    bulletLoad = 0.0;
    slowMotionActive = 0;
    slowMotionPeriod = 5;
}
