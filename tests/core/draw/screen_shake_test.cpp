// Screen shake and pad vibration: who rumbles with what power and for how
// long, the shake record's offsets and its random draws, full pools.
#include <cstdlib>

#include "core/draw/draw.hpp"
#include "core/settings/settings.hpp"
#include "platform/backend.hpp"
#include "player/joining/joining.hpp"
#include "support/effects_fixture.hpp"

namespace {

// Gives the shake tests an effect world on a headless backend with two joypads, both players in
// play and vibration on. The settings and the shake state are globals, so SetUp keeps the old
// vibration and pad values and TearDown writes them back. A test that needs another set of pads
// calls useHeadlessBackend again in its own body.
class ScreenShake : public EffectWorld {
protected:
    void SetUp() override {
        EffectWorld::SetUp();
        HeadlessOptions options;
        options.joypadCount = 2;
        useHeadlessBackend(options);
        savedVibration = settings.vibrationOn;
        savedPads[0] = settings.joypadNumber[0];
        savedPads[1] = settings.joypadNumber[1];
        settings.vibrationOn = 1;
        settings.joypadNumber[0] = 1;
        settings.joypadNumber[1] = 2;
        playSession.joinStates[0] = JOIN_PLAYING;
        playSession.joinStates[1] = JOIN_PLAYING;
        // A larger power left over from an earlier test would be kept by startShakeAndVibration
        // and would replace the power a test asks for, so both globals start from zero.
        shakeOffset = {0, 0};
        shakeMaxPower = 0;
    }
    void TearDown() override {
        settings.vibrationOn = savedVibration;
        settings.joypadNumber[0] = savedPads[0];
        settings.joypadNumber[1] = savedPads[1];
        // The join states are not saved in SetUp; they go back to a fixed state with player 1 in
        // play and player 2 out.
        playSession.joinStates[0] = JOIN_PLAYING;
        playSession.joinStates[1] = JOIN_OUT;
        shakeOffset = {0, 0};
        shakeMaxPower = 0;
        useWindowBackend();
        EffectWorld::TearDown();
    }
    std::uint8_t savedVibration = 0;
    std::uint8_t savedPads[2] = {};
};

TEST_F(ScreenShake, RumbleByPlayerJoinStateAndOption) {
    // The rumble time is frames x timeFactor x 16 ms: 10 x 1.5 x 16 = 240, 30 x 1.0 x 16 = 480 and
    // 5 x 0.5 x 16 = 40. calls1 and calls2 count the rumbles on pads 1 and 2; power1 and ms1 are
    // what pad 1 got last, and stay 0 where it got none.
    struct Case {
        const char* name;
        int power, frames;
        double timeFactor;
        int first, second, vibration;
        int calls1, calls2, power1, ms1;
    } cases[] = {
        {"both players", 700, 10, 1.5, JOIN_PLAYING, JOIN_PLAYING, 1, 1, 1, 700, 240},
        {"power 0: no rumble", 0, 10, 1.0, JOIN_PLAYING, JOIN_PLAYING, 1, 0, 0, 0, 0},
        {"player 2 out", 900, 30, 1.0, JOIN_PLAYING, JOIN_OUT, 1, 1, 0, 900, 480},
        {"player 2 in state 1", 900, 30, 1.0, JOIN_PLAYING, 1, 1, 1, 0, 900, 480},
        {"continue offered still rumbles", 300, 5, 0.5, JOIN_CONTINUE_OFFERED, JOIN_GAME_OVER, 1, 1, 1, 300, 40},
        {"vibration off", 900, 30, 1.0, JOIN_PLAYING, JOIN_PLAYING, 0, 0, 0, 0, 0},
        {"vibration option 2 is not on", 900, 30, 1.0, JOIN_PLAYING, JOIN_PLAYING, 2, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The expected call counts are per case, so each case gets a new backend whose pads have
        // not rumbled yet.
        HeadlessOptions options;
        options.joypadCount = 2;
        useHeadlessBackend(options);
        resetEffectWorld();
        // Without this the 900 of an earlier case would win over the 300 of the "continue offered"
        // case.
        shakeMaxPower = 0;
        playSession.joinStates[0] = c.first;
        playSession.joinStates[1] = c.second;
        settings.vibrationOn = static_cast<std::uint8_t>(c.vibration);
        settings.joypadNumber[0] = 1;
        settings.joypadNumber[1] = 2;
        startShakeAndVibration(c.power, c.frames, 2, c.timeFactor);
        EXPECT_EQ(lastJoypadRumble(1).calls, c.calls1) << c.name;
        EXPECT_EQ(lastJoypadRumble(2).calls, c.calls2) << c.name;
        EXPECT_EQ(lastJoypadRumble(1).power, c.power1) << c.name;
        EXPECT_EQ(lastJoypadRumble(1).milliseconds, c.ms1) << c.name;
        EXPECT_EQ(liveCount(world.deathSequencePool), 1) << c.name << ": the shake runs in every case";
        // The power is recorded even where no pad rumbles, as with vibration off, so the shake
        // state does not depend on the option or on who plays.
        EXPECT_EQ(shakeMaxPower, c.power);
    }
}

// Player and pad numbers differ here on purpose: player 1 must reach pad 3, while pads 1 and 2
// exist but stay silent because player 2's number is 0.
TEST_F(ScreenShake, EachPlayerRumblesThePadChosenInTheOptions) {
    HeadlessOptions options;
    options.joypadCount = 3;
    useHeadlessBackend(options);
    resetEffectWorld();
    playSession.joinStates[0] = JOIN_PLAYING;
    playSession.joinStates[1] = JOIN_PLAYING;
    settings.vibrationOn = 1;
    settings.joypadNumber[0] = 3;  // player 1 on pad 3
    settings.joypadNumber[1] = 0;  // player 2 on the keyboard
    startShakeAndVibration(600, 10, 2, 1.0);
    EXPECT_EQ(lastJoypadRumble(3).calls, 1);
    EXPECT_EQ(lastJoypadRumble(3).power, 600);
    EXPECT_EQ(lastJoypadRumble(1).calls, 0);
    EXPECT_EQ(lastJoypadRumble(2).calls, 0);
}

// The first shake takes record 0 with 20 frames and the second takes record 1 with 3 frames, so
// the weaker one ends first and its effect on the shared state can be seen while the stronger one
// still has its frames left.
TEST_F(ScreenShake, WeakerCallKeepsTheLargerPowerUntilAShakeEnds) {
    startShakeAndVibration(800, 20, 2, 1.0);
    startShakeAndVibration(200, 3, 2, 1.0);
    // The second call sends the kept maximum of 800 but its own duration, 3 x 16 = 48 ms.
    EXPECT_EQ(lastJoypadRumble(1).power, 800);
    EXPECT_EQ(lastJoypadRumble(1).milliseconds, 48);
    EXPECT_EQ(lastJoypadRumble(2).calls, 2);
    startShakeAndVibration(0, 3, 2, 1.0);
    EXPECT_EQ(shakeMaxPower, 800) << "power 0 leaves it";
    CMover* shortShake = &world.deathSequencePool.records[1];
    // A timer of 3 gives three shaking updates; the fourth one releases the record. The offset
    // cannot be 0 before that, as amplitude 2 gives 1 or 2 in either direction.
    for (int i = 0; i < 3; ++i) shortShake->onUpdate(shortShake);
    EXPECT_NE(shakeOffset.x, 0);
    shortShake->onUpdate(shortShake);
    EXPECT_EQ(shortShake->state, MOVER_RELEASED);
    EXPECT_EQ(shakeOffset.x, 0) << "any shake that ends clears the offsets";
    EXPECT_EQ(shakeOffset.y, 0);
    EXPECT_EQ(shakeMaxPower, 0);
    // With the maximum back at 0 a weak call is sent with its own power again.
    startShakeAndVibration(200, 3, 2, 1.0);
    EXPECT_EQ(lastJoypadRumble(1).power, 200);
}

// On each axis the offset is either the full amplitude or 1, with either sign. The test follows
// the random draws as well as the offsets, because an extra or a missing draw would shift every
// later value of the shared generator.
TEST_F(ScreenShake, OffsetsAndDrawsPerFrame) {
    for (int amplitude : {0, 3, 7}) {
        resetEffectWorld();
        startShakeAndVibration(0, 200, amplitude, 1.0);
        CMover* s = &world.deathSequencePool.records[0];
        EXPECT_DOUBLE_EQ(s->x, 0);
        EXPECT_EQ(s->timer, 200);
        bool sawBoth = false;
        for (int frame = 0; frame < 200; ++frame) {
            // A copy of the generator from before the update, from which drawsSince counts the
            // draws that the update made.
            const RandomGenerator before = randomGenerator;
            s->onUpdate(s);
            const int x = shakeOffset.x;
            const int y = shakeOffset.y;
            // One draw per axis, and one more for an axis that came out as 1: x = -1 and y = 7
            // take 3 draws, x = 1 and y = 1 take 4. At amplitude 1 the two outcomes would look
            // alike, which is why the list of amplitudes leaves it out.
            const int expected = 2 + (std::abs(x) == 1 && amplitude != 1) + (std::abs(y) == 1 && amplitude != 1);
            ASSERT_EQ(drawsSince(before), expected) << "amplitude " << amplitude;
            ASSERT_TRUE(std::abs(x) == amplitude || std::abs(x) == 1) << x;
            ASSERT_TRUE(std::abs(y) == amplitude || std::abs(y) == 1) << y;
            EXPECT_DOUBLE_EQ(s->x, 0) << "the record does not move";
            // A frame with a small x and a full y shows that the axes choose separately. Amplitude
            // 0 is left out of this check.
            sawBoth = sawBoth || (amplitude > 1 && std::abs(x) == 1 && std::abs(y) == amplitude);
        }
        if (amplitude > 1) { EXPECT_TRUE(sawBoth); }
        // The 200 updates use up the timer of 200 exactly; the next update only releases the
        // record and takes nothing from the generator.
        EXPECT_EQ(s->age, 200);
        const RandomGenerator before = randomGenerator;
        s->onUpdate(s);
        EXPECT_EQ(s->state, MOVER_RELEASED);
        EXPECT_EQ(drawsSince(before), 0);
    }
}

// The rumble and the recorded power must not depend on getting a shake record. The unchanged
// serial counter shows that no record was handed out.
TEST_F(ScreenShake, FullPoolStillRumblesButDoesNotShake) {
    fillPool(world.deathSequencePool);
    const int serial = serialCounter;
    startShakeAndVibration(500, 10, 4, 1.0);
    EXPECT_EQ(lastJoypadRumble(1).calls, 1);
    EXPECT_EQ(lastJoypadRumble(2).calls, 1);
    EXPECT_EQ(serialCounter, serial);
    EXPECT_EQ(shakeMaxPower, 500);
}

}  // namespace
