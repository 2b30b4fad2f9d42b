// What the stage-5 sections share: the screens, groups, music, overlay
// fades, stage controllers and clouds, and the tank columns' loop.
#include "stages/stage5/stage5_parts.hpp"

#include <algorithm>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/routes/routes.hpp"
#include "stages/dispatch/dispatch.hpp"

namespace stage5parts {

const int* screenImage(int k) {
    // Screen 9's file is named 19.
    static const int* const SCREENS[17] = {
        screen00Slots, screen01Slots, screen02Slots, screen03Slots, screen04Slots, screen05Slots,
        screen06Slots, screen07Slots, screen08Slots, screen19Slots, screen10Slots, screen11Slots,
        screen12Slots, screen13Slots, screen14Slots, screen15Slots, screen16Slots,
    };
    // An index outside 0 to 16 falls back to screen 0 instead of reading past the table.
    return k >= 0 && k < 17 ? SCREENS[k] : screen00Slots;
}

// The null check lets callers pass the result of findLastBackground straight on.
void spawnScreen(CMover* parent, double dx, double dy, int k, int layer) {
    if (parent == nullptr) return;
    spawnBackgroundObject(parent, dx, dy, screenImage(k), 0, layer);
}

void loadGroup(int group) {
    // Set before the load so that the limit already applies to it.
    asyncLoadLimit = 256;
    loadStageAssetGroup(group);
}

void startMusic(int track) { playMusicTrack(0, track, world); }

void startStageMusic(int track, int alternative) {
    if (settings.arrangedSoundtrack) {
        startMusic(track);
        return;
    }
    // Choices other than 0 and 1 start nothing.
    const int choice = settingForGameMode(settings, 5);
    if (choice == 0) startMusic(track);
    else if (choice == 1) startMusic(alternative);
}

namespace {
bool onOverlay(const CMover& r) { return r.state == MOVER_LIVE && r.drawLayer == 22; }
void fade(CMover& r, int step) {
    // The clamp makes any positive step land exactly on 255, the value that triggers the release:
    // 254 + 4 becomes 255, not 258.
    r.alpha = std::clamp(r.alpha + step, 0, 255);
    if (r.alpha == 255) r.release();
}
}  // namespace

void fadeOverlayRecords(int step) {
    for (CMover& r : world.backgroundPool)
        if (onOverlay(r)) fade(r, step);
}

void fadeOverlayShutters(int step) {
    for (CMover& r : world.backgroundPool)
        if (onOverlay(r) && r.images == bigShutterVSlots) fade(r, step);
}

void fadeOverlayWithNestedShutters(int step, int shutterStep) {
    for (CMover& r : world.backgroundPool) {
        if (onOverlay(r)) fade(r, step);
        // This stands outside the test, so it runs once for every slot of the pool, live or not.
        // With a step of 2, a shutter at 0 is full after 128 passes, which a pool of that size
        // completes in a single call.
        fadeOverlayShutters(shutterStep);
    }
}

void spawnStageController(double x, double y, const char* routine) {
    spawnTankColumnGenerator(scriptEventRoutine(routine), x, y);
}

CloudDraws drawCloudSizeAndSpeed() {
    CloudDraws d{};
    // Size is drawn before speed, and callers rely on that order. The size is in tenths: 15
    // becomes a scale of 1.5 in spawnCloud.
    d.s = 10 + randomUpTo(20);
    d.v = 100 + randomUpTo(80);
    return d;
}

void spawnCloud(const CloudDraws& d, double x, double y, double vy) {
    const int fadeLevel = 150 + randomUpTo(50);
    const int frame = randomUpTo(3);
    spawnStageSprite(stage4CloudSlots, fadeLevel, 4, frame, x, y, 0, vy, d.s / 10.0);
}

}  // namespace stage5parts

// Slot 0 is kind 6 under the MOD4, MOD3 and EVEN rules and 5 under ODD. Only MOD4, ALWAYS and an
// unknown rule read otherKind; the rest use a fixed 5.
int tankColumnKind(const TankColumn& c, int i) {
    switch (c.rule) {
    case TANK_RULE_MOD4: return i % 4 == 0 ? 6 : c.otherKind;
    case TANK_RULE_MOD3: return i % 3 == 0 ? 6 : 5;
    case TANK_RULE_EVEN: return i % 2 == 0 ? 6 : 5;
    case TANK_RULE_ODD: return i % 2 != 0 ? 6 : 5;
    case TANK_RULE_ALWAYS: return c.otherKind;
    }
    return c.otherKind;
}

// Stops at the first slot that spawns and returns its index, so a column adds at most one enemy
// per call; -1 means none came.
int dispatchTankColumn(const TankColumn& c) {
    const MoverCallback routine = scriptEventRoutine(c.routine);
    for (int i = 0; i < c.count; ++i) {
        const int lead = c.firstLead + i * c.step;
        if (spawnEnemyAtMapPosition(tankColumnKind(c, i), c.x, c.mapY, lead, c.heading, c.speed, 1, routine)) return i;
    }
    return -1;
}

bool isStage5ShaftExit(double scroll) {
    // The fraction is cut off before the remainder is taken, so offsets from 40 up to just under
    // 43 in each period count. A scroll well below the base gives a negative remainder and never
    // matches.
    const int n = static_cast<int>(scroll - STAGE5_SHAFT_EXIT_BASE) % STAGE5_SHAFT_EXIT_PERIOD;
    return n >= 40 && n < 43;
}
