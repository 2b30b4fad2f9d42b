// The wreck in flight: the hub rises, slows and sinks with its sub-items
// circling it; the end of the wreck, by a pickup or off the bottom.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "bosses/wreck/wreck.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "stages/stages.hpp"

namespace {

constexpr double GRAVITY = 0.07;
constexpr double SUB_ITEM_FALL_CAP = 1.2;
constexpr int ORBIT_RADIUS = 60;

// The common fall: air drag, gravity (doubled above the top edge) and a cap
// that also brakes the sideways drift.
void fall(CMover* m, double cap) {
    m->vy += GRAVITY;
    if (m->y < 0) m->vy += GRAVITY;
    if (m->vy > cap) {
        m->vy = cap;
        m->vx *= 0.98;
    }
}

// The end of a wreck, whichever way it ended.
void finishWreck(unsigned char stageEnd) {
    if (stageEnd) startStageClear();
    if (stageProgress.stageNumber != 6) releaseBossGaugeImages();
}

}  // namespace

void updateBossWreck(CMover* hub) {
    hub->stepMotion(512, 1024, 96, false, true);
    hub->x -= world.stage.panSpeedA;
    hub->vx *= 0.999;
    fall(hub, hub->kind ? 2.4 : 1.2);
    int n = 0;
    for (int i = 0; i < WRECK_LINKS; ++i) n += hub->children[i] != nullptr;
    double base = hub->age * (hub->kind ? 2.4 : 1.0);
    const int r = hub->age < ORBIT_RADIUS ? hub->age : ORBIT_RADIUS;
    for (int i = 0; i < WRECK_LINKS; ++i) {
        CMover* item = hub->children[i];
        if (item == nullptr) continue;
        base += 360.0 / n;
        const double t = base * SINGLE_PI / 180;
        item->x = hub->x + r * std::cos(t);
        item->y = hub->y + r * std::sin(t);
    }
    if (hub->state == MOVER_LIVE) return;
    // Off the bottom (or a side): the wreck ends untouched.
    for (int i = 0; i < WRECK_LINKS; ++i)
        if (hub->children[i] != nullptr) hub->children[i]->release();
    finishWreck(hub->kind);
}

void updateSubItem(CMover* item) {
    item->stepMotion(512, 1024, 1024, false, true);
    item->x -= world.stage.panSpeedA;
    const bool quiet = item->frame == SUB_ITEM_GAUGE && targetShip()->breakState >= DOUBLE_BREAK_STARTING;
    if (!quiet && item->age % 3 == 0) {
        const int dy = randomUpTo(32);
        const int dx = randomUpTo(32);
        spawnStarTrail(7, std::trunc(item->x) - 16 + dx, std::trunc(item->y) - 16 + dy);
    }
    item->vx *= 0.999;
    if (item->age % 2 == 0) {
        // A value nothing reads; its draws are part of the shared sequence.
        int v = randomUpTo(3);
        while (v == item->pattern) v = randomUpTo(3);
        item->pattern = v;
    }
    fall(item, SUB_ITEM_FALL_CAP);
}

void breakUpBossWreck(CMover* item) {
    CMover* hub = item->parent;
    hub->release();
    for (int i = 0; i < WRECK_LINKS; ++i) {
        CMover* sub = hub->children[i];
        if (sub == nullptr) continue;
        sub->release();
        spawnSpinningPiece(19, sub->x, sub->y, sub->vx, sub->vy, 1.0);
    }
    for (double scale : {0.0, 0.3, 0.6, 0.9}) spawnBlastWith(4, 17, blastGrowFast, item->x, item->y, scale);
    for (double scale : {0.2, 0.4}) spawnBlastWith(4, 17, blastGrowFast, item->x, item->y, scale);
    finishWreck(item->kind);
}
