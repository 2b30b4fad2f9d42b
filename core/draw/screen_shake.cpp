// Screen shake and pad vibration: one call rumbles the players' pads and
// starts a shake record whose update writes a random screen offset.
#include "core/draw/draw.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "platform/input.hpp"

ShakeOffset shakeOffset = {0, 0};
int shakeMaxPower = 0;

namespace {

constexpr double SHAKE_ANGLE = 1.570796327;
constexpr double SHAKE_ANGULAR_SPEED = 0.034906585;
constexpr int MS_PER_FRAME = 16;

// -1, 0 or +1 times the amplitude; one draw.
int shakeComponent(double amplitude) { return static_cast<int>((randomUpTo(2) - 1) * amplitude); }

// A component that came out 0 still moves one pixel; one more draw.
void neverStill(int& component) {
    if (component == 0) component = randomUpTo(1) != 0 ? -1 : 1;
}

}  // namespace

void startShakeAndVibration(int power, int frames, int amplitude, double timeFactor) {
    if (power > shakeMaxPower) shakeMaxPower = power;
    if (power != 0) {
        const int duration = static_cast<int>(frames * MS_PER_FRAME * timeFactor);
        // Each player's own pad rumbles, the one chosen in the options (0: none),
        // so a player on pad 3 feels it and nobody else's pad does.
        for (int player = 0; player < 2; ++player) {
            const int state = playSession.joinStates[player];
            const int pad = settings.joypadNumber[player];
            if (state != JOIN_OUT && state != 1 && settings.vibrationOn == 1 && pad != 0)
                startJoypadRumble(pad, shakeMaxPower, duration);
        }
    }
    CMover* shake = allocateFromPool(false, world, world.deathSequencePool);
    if (shake == nullptr) return;
    initMover(shake, nullptr, 0, 0, amplitude, amplitude, SHAKE_ANGLE, SHAKE_ANGULAR_SPEED, 1.0);
    shake->timer = frames;
    shake->onUpdate = updateScreenShake;
}

void updateScreenShake(CMover* s) {
    if (s->age == s->timer) {
        // Any shake that ends clears the offsets for all.
        s->release();
        shakeOffset = {0, 0};
        shakeMaxPower = 0;
        return;
    }
    shakeOffset.x = shakeComponent(s->vx);
    shakeOffset.y = shakeComponent(s->vy);
    neverStill(shakeOffset.x);
    neverStill(shakeOffset.y);
    s->age += 1;
}
