// The demonstration's overlay: the select screen's side frames opening
// outwards, guide signs and red cursor marks pointing at the gauge while the
// captions speak of it, the blinking skip prompt and the white end fade.
#include <algorithm>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "frontend/demo/demo.hpp"
#include "frontend/texts/texts.hpp"
#include "platform/draw.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"

namespace {

// Draws the demonstration's overlay anew each time from the age of its record; the sliding frames,
// sign windows and blinking are computed from that age, with no progress stored here. The frames
// go first, then the signs and cursor marks, then the skip prompt, and the white rectangle last so
// that it covers them all. Brightness and blend are shared drawing state, so a step that changes
// them sets them back for the next one.
void image(const int* slots, int cell, double x, double y, double scale, double angle = 0.0, int flip = 0) {
    drawImageRotated(slots[cell], 1, flip, x, y, scale, angle);
}

// Writes the shared layoutPlacement on every draw. Layouts 1 and 2 set the small values, 4 and 5
// the large ones, and other layouts leave it untouched.
void placeOverlayLayout() {
    LayoutPlacement& p = layoutPlacement;
    switch (settings.screenLayout) {
    case 1: p.pivotSmall = 161; p.originSmall = 610; p.scaleSmall = 1.2; break;
    case 2: p.pivotSmall = 559; p.originSmall = 30; p.scaleSmall = 1.2; break;
    case 4: p.pivotLarge = 152; p.originLarge = 1078; p.scaleLarge = 1.85; break;
    case 5: p.pivotLarge = 568; p.originLarge = 200; p.scaleLarge = 1.85; break;
    default: break;
    }
}

void drawOpeningFrames(int a, bool upright) {
    // The inner pair moves 15 a frame and reaches its limits at age 22, where 171 - 330 is -159
    // and 469 + 330 is 799. The outer pair moves 6 a frame and stops at ages 25 and 24.
    const double l1 = std::max(-159, 171 - 15 * a);
    const double r1 = std::min(799, 469 + 15 * a);
    const double l2 = std::max(-189, -41 - 6 * a);
    const double r2 = std::min(825, 681 + 6 * a);
    setBlendMode(BLEND_NORMAL, 255);
    image(l01SSlots, 0, l1 + 193, 240, 0.625);
    image(r01SSlots, 0, r1 - 113, 240, 0.625);
    if (upright) {
        image(l01Slots, 0, l1 + 35, 240, 0.64375);
        image(r01Slots, 0, r1 + 45, 240, 0.64375);
    } else {
        image(l01Slots, 0, l1 + 40, 240, 0.625);
        image(r01Slots, 0, r1 + 40, 240, 0.625);
    }
    image(l02Slots, 0, l2 + 40, 240, 0.625);
    image(r02Slots, 0, r2 + 40, 240, 0.625);
    if (!upright) return;
    // Both formulas give 0 at age 14, so the top and bottom frames start moving without a jump: at
    // age 15 u is 8 and v is 6. They stop at 70 from age 23 and at 60 from age 24.
    const int u = a > 14 ? std::min(8 * a - 112, 70) : 0;
    const int v = a > 14 ? std::min(6 * a - 84, 60) : 0;
    // The darker mirrored copies must come first, since the bright frames are laid over them 10
    // units further in or out.
    setDrawBrightness(196, 196, 196);
    image(r02Slots, 0, 360, 605 + u, 0.54375, THREE_QUARTER_TURNS, 1);
    image(l02Slots, 0, 360, -125 - u, 0.54375, THREE_QUARTER_TURNS, 1);
    setDrawBrightness(255, 255, 255);
    image(l02Slots, 0, 360, 615 + v, 0.54375, THREE_QUARTER_TURNS);
    image(r02Slots, 0, 360, -135 - v, 0.54375, THREE_QUARTER_TURNS);
}

struct SignOffset {
    int l, m;
};

SignOffset signOffsetOf(int layout) {
    switch (layout) {
    case 1: return {4, -2};
    case 2: return {2, 0};
    case 4:
    case 5: return {10, -8};
    default: return {0, 0};
    }
}

// The windows of the guide signs by mode: A points at the gauge's right end,
// B at the bomb line. Bounds are exclusive.
struct SignWindows {
    bool a, b;
};

SignWindows signWindowsOf(int mode, int age) {
    const auto in = [age](int from, int to) { return from < age && age < to; };
    // With exclusive bounds, windows that share an end leave one frame with neither: at age 3000
    // here, and at 2250 in the next mode.
    if (mode == GAME_MODE_BOOST) return {in(1940, 2250) || in(3000, 3550), in(1940, 3000)};
    if (mode == GAME_MODE_ORIGINAL) return {in(1950, 2250) || in(3300, 3550) || in(3950, 4200), in(2250, 2800)};
    return {false, false};
}

void drawGuideSigns(int a, SignOffset off) {
    const int mode = playSession.gameMode;
    const SignWindows w = signWindowsOf(mode, a);
    // Maps the gauge line to a screen x, 113 units wide from 434: a line of 0 gives 434, 2304
    // gives 490 and 4608 gives 547. The layout's l offset is not added to it.
    const int g = static_cast<int>(breakMeter.breakGaugeLine * 113 / 4608 + 434);
    // On for 19 frames of every 40, remainders 21 to 39. The other mode's sign B is also on for 19
    // frames, but out of 50.
    if (w.a && a % 40 > 20) image(signSlots, 2, 490 + off.l, 117 + off.m, 0.5);
    if (mode == GAME_MODE_BOOST && w.b && a % 40 > 20) image(signSlots, 0, g, 116 + off.m, 0.5);
    if (mode == GAME_MODE_ORIGINAL && w.b && a % 50 > 30) image(signSlots, 0, g, 120 + off.m, 0.5);
    // The marks depend on the windows and not on the blinking, so they stay while a sign is in its
    // off phase. Returning here also comes before the red tint, so there is nothing to reset.
    if (!w.a && !w.b) return;
    setDrawBrightness(255, 0, 0);
    for (int k = 0; k < 4; ++k) {
        // The step of 97 in the wave's argument gives each of the four marks its own phase, so
        // they do not pulse together.
        const int wave = waveValue(frameCounter + 97 * k, 8);
        setBlendMode(BLEND_NORMAL, 64 + static_cast<int>(wave / 1.5));
        drawImageRotatedXY(480 + off.l, 175 + 50 * k, 64, 64, 0.625, 0.75, 0, tutorialCursorSlots[0], 0);
    }
    setDrawBrightness(255, 255, 255);
    setBlendMode(BLEND_NORMAL, 255);
}

void drawSkipPrompt(bool upright) {
    // The filter found on entry is put back at the end, so the change stays local to the prompt.
    const int filter = getTextureFilter();
    setTextureFilter(1);
    const char* text = messageText(skipCaptionTexts, settings.language);
    if (upright) drawTextShadowed(fontRecord(FONT_GENERAL), text, 640, 2, 558, 469, 0.45, 0.45);
    else drawTextShadowed(fontRecord(FONT_GENERAL), text, 640, 2, 556, 449, 0.42856, 0.42856);
    setTextureFilter(filter);
}

}  // namespace

// From age 61, 45 frames on and 45 off.
bool isDemoSkipPromptShown(int age) { return age > 60 && (age - 61) % 90 < 45; }

void drawModeDemonstration(CMover* demo) {
    const int a = demo->age;
    const bool upright = isUprightLayout(settings.screenLayout);
    placeOverlayLayout();
    drawOpeningFrames(a, upright);
    const SignOffset off = signOffsetOf(settings.screenLayout);
    setTextureFilter(1);
    drawGuideSigns(a, off);
    // Shown at ages 61 to 105, hidden from 106 to 150, shown again from 151.
    if (isDemoSkipPromptShown(a)) drawSkipPrompt(upright);
    setBlendMode(BLEND_NORMAL, demo->alpha);
    drawRectangle(0, 0, 1280, 768, packColour(255, 255, 255), 1);
    setBlendMode(BLEND_NORMAL, 255);
}
