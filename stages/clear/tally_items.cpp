// The tally lines and labels of the result screen: records of uiTaskPool
// taken from its end, living until the tally has finished.
#include "stages/clear/clear.hpp"

#include "assets/groups/groups.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "stages/stages.hpp"

namespace {

// An item ends with its result: when it has no parent, when the parent record is no longer live,
// or when the parent's workAngle reads TALLY_FINISHED. The null test stands first because the
// other two read through the pointer.
bool isDone(const CMover* item) {
    const CMover* r = item->parent;
    return r == nullptr || r->state != MOVER_LIVE || r->workAngle == TALLY_FINISHED;
}

// The result keeps its total as a high word in workA and a low word in workB. The sum is
// normalised in a local copy, and then both words are written back.
void addToTotal(CMover* r, int high, int low) {
    TwoWordScore total = {r->workB + low, r->workA + high};
    normaliseScore(&total);
    r->workA = total.high;
    r->workB = total.low;
}

// With both words at zero and the update replaced, the line cannot pay into the total again. Its
// draw callback stays, so it remains on screen until the result is done.
void finishLine(CMover* line) {
    line->workA = 0;
    line->workB = 0;
    line->onUpdate = updateResultItemDone;
}

}  // namespace

void spawnTallyLine(CMover* result, double x, double y, PlayerScoreRecord amount) {
    CMover* line = findFreeFromEnd(world.uiTaskPool);
    if (line == nullptr) return;
    initMover(line, nullptr, x, y, 0, 0, 1.570796327, 0.034906585, 1.0);
    line->parent = result;
    line->workA = amount.score.high;
    line->workB = amount.score.low;
    // workA and workB are counted down to zero, while this copy keeps the amount the line began
    // with.
    line->workValues[0] = amount.score.high;
    line->workValues[1] = amount.score.low;
    line->onUpdate = updateTallyLine;
    line->onDraw = drawTallyLine;
    line->onHit = noOperationCallback;
    playTickSound();
}

void spawnResultLabel(const char* id, CMover* result, int value, double x, double y) {
    CMover* label = findFreeFromEnd(world.uiTaskPool);
    if (label == nullptr) return;
    initMover(label, nullptr, x, y, 0, 0, 1.570796327, 0.034906585, 1.0);
    label->parent = result;
    label->label = id != nullptr ? id : "";
    label->workCount = value;
    label->scale = 1.0;
    label->onUpdate = updateResultItemDone;
    label->onDraw = drawResultLabel;
    playTickSound();
}

void updateTallyLine(CMover* line) {
    if (isDone(line)) {
        line->release();
        return;
    }
    CMover* r = line->parent;
    if (r->workAngle == TALLY_COUNTING) {
        playTickSound();
        const int step = tallyStep(playSession.gameMode);
        // The last partial step is paid by the else branch, so the total gains exactly the line's
        // amount. With a step of 100 and 250 points the line goes 250, 150, 50 and then pays the
        // remaining 50. While the high word is above zero the low word may drop below zero here,
        // so rest is normalised before it is stored.
        if (line->workA > 0 || (line->workA == 0 && line->workB > step)) {
            TwoWordScore rest = {line->workB - step, line->workA};
            normaliseScore(&rest);
            line->workA = rest.high;
            line->workB = rest.low;
            addToTotal(r, 0, step);
        } else {
            if (line->workB > 0) addToTotal(r, 0, line->workB);
            finishLine(line);
        }
    } else if (r->workAngle == TALLY_SKIP) {
        playTickSound();
        // Skipping pays both remaining words in one frame, including a line that is already partly
        // counted.
        addToTotal(r, line->workA, line->workB);
        finishLine(line);
    }
}

void updateResultItemDone(CMover* item) {
    item->age += 1;
    if (isDone(item)) item->release();
}
