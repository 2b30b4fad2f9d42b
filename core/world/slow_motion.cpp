/*
 * Turns the loads and requests gathered since the last decision into an on/off flag and a period.
 * The gathered values are zeroed each time, so slow motion lasts only while they keep being
 * supplied.
 */
#include "core/world/world.hpp"

SlowMotionState slowMotion;

void decideSlowMotion() {
    int c = 0;
    // A bullet load of 501 is enough with the veto at 380, but not at 381.
    if (slowMotion.slowMotionVeto <= 380 && (slowMotion.bulletLoad > 500 || slowMotion.forcedSlowMotion > 256 || slowMotion.slowMotionRequest > 0)) c = 1;
    // Tested last, so it overrides both the veto and the milder case.
    if (slowMotion.forcedSlowMotion >= 999999) c = 2;
    slowMotion.slowMotionRequest = 0.0;
    slowMotion.forcedSlowMotion = 0.0;
    slowMotion.slowMotionVeto = 0.0;
    slowMotion.bulletLoad = 0.0;
    if (c == 1) {
        slowMotion.slowMotionActive = 1;
        slowMotion.slowMotionPeriod = 6;
    } else if (c == 2) {
        slowMotion.slowMotionActive = 1;
        slowMotion.slowMotionPeriod = 2;
    } else {
        slowMotion.slowMotionActive = 0;  // the period keeps its value
    }
}

void clearSlowMotionState() {
    slowMotion = SlowMotionState{};
}
