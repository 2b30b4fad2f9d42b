// The stage motion every background shares, and the helpers the stage
// scripts find and release background records with.
#include "stages/backgrounds/backgrounds.hpp"

#include "core/world/world.hpp"

void moveWithStage(CMover* r) {
    const StageContext& s = world.stage;
    // Parallax scales the stage's motion but not the record's own drift: pans of 2 and 1 at speed
    // 0.5 with vx 1 move x by 1.5 + 1 = 2.5.
    r->x += (s.panSpeedB + s.panSpeedA) * r->speed;
    r->x += r->vx;
    r->y += s.scrollSpeed * r->speed;
    r->y += r->vy;
}

void moveWithStageNoDrift(CMover* r) {
    const StageContext& s = world.stage;
    r->x += (s.panSpeedB + s.panSpeedA) * r->speed;
    r->y += s.scrollSpeed * r->speed;
}

// Matches by the table's address, so an equal table stored elsewhere is not found.
CMover* findFirstBackground(const int* images) {
    for (CMover& r : world.backgroundPool)
        if (r.state == MOVER_LIVE && r.images == images) return &r;
    return nullptr;
}

CMover* findLastBackground(const int* images) {
    // Overwritten at each match, so the highest pool position wins, which need not be the newest
    // record.
    CMover* last = nullptr;
    for (CMover& r : world.backgroundPool)
        if (r.state == MOVER_LIVE && r.images == images) last = &r;
    return last;
}

void releaseBackgroundsShowing(const int* images) {
    for (CMover& r : world.backgroundPool)
        if (r.state == MOVER_LIVE && r.images == images) r.release();
}

void releaseBackgroundsOnLayer(int layer) {
    for (CMover& r : world.backgroundPool)
        if (r.state == MOVER_LIVE && r.drawLayer == layer) r.release();
}

void releaseAllBackgrounds(bool markFree) {
    for (CMover& r : world.backgroundPool) {
        // With markFree, records that are not live go through release as well, so the whole pool
        // ends up free.
        if (!markFree && r.state != MOVER_LIVE) continue;
        r.release();
        // Must follow release, so that MOVER_FREE is the state that remains.
        if (markFree) r.state = MOVER_FREE;
    }
}
