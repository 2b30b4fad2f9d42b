// The extra boss's arena: the section that waits for the extra boss and
// lays the arena's backdrop, and the two fights with their showers, clouds
// and the swaying scroll and pan that keep the backdrop drifting.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "stages/stages.hpp"
#include "stages/stage5/stage5_parts.hpp"

using namespace stage5parts;

namespace {

constexpr int EXTRA_BOSS_TRACK = 18;

// A sway: keeps a speed moving between two bounds by slowing it beyond
// them (turning it round once nearly still) and quickening it inside them.
struct Sway {
    double high, low;     // the bounds of the position
    double brake, boost;  // the factors beyond and inside
    double limit;         // inside, the speed grows only while below it
};

void swayForward(double position, double& speed, const Sway& w) {
    if (position > w.high) {
        speed *= w.brake;
        if (speed < 0.02) speed = -0.02;
    } else if (speed < w.limit) {
        speed *= w.boost;
    }
}

void swayBackward(double position, double& speed, const Sway& w) {
    if (position < w.low) {
        speed *= w.brake;
        if (speed > -0.02) speed = 0.02;
    } else if (speed > -w.limit) {
        speed *= w.boost;
    }
}

void sway(double position, double& speed, const Sway& w) {
    if (speed > 0) swayForward(position, speed, w);
    else swayBackward(position, speed, w);
}

// Clouds at every period frames: two about 360 and, on its own period,
// one about 460, each from its draws in the order s, v, x, fade, frame.
void clouds(const StageContext& s, int pairPeriod, int onePeriod, double y, double vDivisor) {
    if (s.frame % pairPeriod == 0) {
        for (int bound : {-240, 240}) {
            const CloudDraws d = drawCloudSizeAndSpeed();
            const int x = 360 + randomUpTo(bound);
            spawnCloud(d, x, y, d.v / vDivisor);
        }
    }
    if (s.frame % onePeriod == 0) {
        const CloudDraws d = drawCloudSizeAndSpeed();
        const int x = 460 + randomUpTo(-200);
        spawnCloud(d, x, y, d.v / vDivisor);
    }
}

}  // namespace

void stage5ExtraBossSection(StageContext& s) {
    if (s.phase != PHASE_PLAY) return;
    world.screen = stage5ExtraBossFight;
    startMusic(EXTRA_BOSS_TRACK);
    releaseAllBackgrounds(true);
    spawnSceneryObject(finalBackgroundMarkerSlots, 40, 30, 1, updateScrollingTileLayer,
                       s.panOffsetA - 1330 + s.panOffsetB + 100.001, -839.999, 0.625);
    s.frame = 0;
}

void stage5ExtraBossFight(StageContext& s) {
    if (s.frame == 1) s.phase = PHASE_BOSS;
    if (s.frame < 1000) emitFallingSpriteShower(s);
    else clouds(s, 20, 30, -200, 10.0);
    static const Sway SCROLL = {550, 100, 0.995, 1.005, 0.1};
    sway(s.scroll, s.scrollSpeed, SCROLL);
    static const Sway PAN = {750, -100, 0.995, 1.005, 0.1};
    sway(s.panOffsetA, s.panSpeedA, PAN);
    // A pan at rest starts moving right; the scroll has no such push.
    if (s.panSpeedA == 0) s.panSpeedA = 0.1;
}

void stage5ExtraBossSecondFight(StageContext& s) {
    clouds(s, 16, 24, 680, -6.0);
    static const Sway SCROLL = {450, 190, 0.99, 1.02, 0.8};
    sway(s.scroll, s.scrollSpeed, SCROLL);
    static const Sway PAN = {1250, -80, 0.99, 1.01, 2.0};
    sway(s.panOffsetA, s.panSpeedA, PAN);
}
