// The lock-on counter object: created by a lock-on kill of three or more
// locks, refreshed by further ones, released when its timer runs out.
#include "core/mover/mover.hpp"
#include "core/services/services.hpp"
#include "core/world/world.hpp"
#include "player/scoring/scoring.hpp"

ScoreLinks scoreLinks;

namespace {

constexpr double COUNTER_X = 465;
constexpr double COUNTER_Y = 115;
constexpr double COUNTER_ANGLE = 1.570796327;
constexpr double COUNTER_ANGULAR_SPEED = 0.034906585;
constexpr int COUNTER_DRAW_LAYER = 17;
// One or two locks (value 4 or 8) never show a counter.
constexpr int SMALLEST_COUNTER_VALUE = 11;
constexpr int ACHIEVEMENT_LOCKS = 23;

int timerForMode() {
    switch (playSession.gameMode) {
        case GAME_MODE_BOOST: return 140;
        case GAME_MODE_UNLIMITED: return 100;
        default: return 120;
    }
}

void updateCounterRecord(CMover* self) { updateLockOnCounter(self); }

}  // namespace

void extendLockOnTimer(int frames) {
    if (scoreLinks.lockOnCounterObject == nullptr) return;
    scoreLinks.lockOnCounterObject->hp += frames;
    if (scoreLinks.lockOnCounterObject->hp > LOCK_ON_TIMER_MAX) scoreLinks.lockOnCounterObject->hp = LOCK_ON_TIMER_MAX;
}

void showLockOnCounter(int hits) {
    const int v = hits * scoreCounters.scoreMultiplierWord;
    if (v < SMALLEST_COUNTER_VALUE) return;
    // A full pool leaves even a showing counter as it is.
    CMover* record = findFreeFromEnd(world.uiTaskPool);
    if (record == nullptr) return;
    CMover* counter = scoreLinks.lockOnCounterObject;
    if (counter != nullptr && counter->state == MOVER_LIVE) {
        const int shown = counter->lockCount1P + counter->lockCount2P;
        if (v == shown) {
            extendLockOnTimer(6);
        } else if (v > shown) {
            counter->lockCount1P = v;
            extendLockOnTimer(50);
        }
        return;
    }
    initMover(record, nullptr, COUNTER_X, COUNTER_Y, 0, 0, COUNTER_ANGLE, COUNTER_ANGULAR_SPEED, 1.0);
    record->drawLayer = COUNTER_DRAW_LAYER;
    record->lockCount1P = v;
    record->hp = timerForMode();
    record->onUpdate = updateCounterRecord;
    scoreLinks.lockOnCounterObject = record;
    if (hits > ACHIEVEMENT_LOCKS) unlockAchievement(&achievementRecords[ACH_LOCKONSHOOT]);
}

void updateLockOnCounter(CMover* counter) {
    counter->hp -= 1;
    counter->age += 1;
    // A training run's stage intro does not eat the counter's time.
    if (playSession.trainingFlag && world.stage.phase == PHASE_STAGE_INTRO) counter->hp += 1;
    if (counter->hp <= 0) {
        counter->release();
        scoreLinks.lockOnCounterObject = nullptr;
    }
}
