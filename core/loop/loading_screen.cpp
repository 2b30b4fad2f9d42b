// The loading screen: two large and two small copies of the ring turning
// about one centre, the logo, and "NOW LOADING".
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/text/text.hpp"
#include "platform/platform.hpp"

namespace {

constexpr int LANGUAGE_POLISH = 7;
// 110 degrees, already in radians, unlike the ring angles below, which are converted on each call.
constexpr double LOGO_ANGLE = 1.919862177;

struct LoadingPlacement {
    double centreX, centreY;
    double largeScale, smallScale;
    double logoX, logoY, logoScale;
    double textX, textY, polishTextX, polishTextY;
    double textScale;
    // An index into fontKindWords, not the font kind itself.
    int fontKindWord;
    const char* text;
};

// Layouts 0 and 3, 1 and 2, 4 and 5.
constexpr LoadingPlacement PLACEMENTS[3] = {
    {320, 245, 0.625, 0.4, 320, 245, 0.625, 254, 240, 267, 240, 1.0, 1, "NOW LOADING "},
    {321, 230, 0.78125, 0.5, 321, 223, 0.78125, 226, 217, 247, 217, 1.6, 0, "NOW LOADING"},
    {340, 223, 0.78125, 0.5, 340, 223, 0.78125, 248, 210, 265, 210, 1.6, 0, "NOW LOADING"},
};

// Layouts 0 and 3 and any unexpected number take the first placement, so the table is never
// indexed out of range.
const LoadingPlacement& placementForLayout(int layout) {
    switch (layout) {
    case 1:
    case 2: return PLACEMENTS[1];
    case 4:
    case 5: return PLACEMENTS[2];
    default: return PLACEMENTS[0];
    }
}

}  // namespace

void drawLoadingScreen() {
    const LoadingPlacement& at = placementForLayout(settings.screenLayout);
    const int f = frameCounter;
    // frameCounter counts main-loop passes, not frames of this screen: the fade-in shows only
    // early in a run, and a later wait opens at the full 128, about half opacity.
    const int alpha = f < 128 ? f : 128;
    setTextureFilter(0);
    setBlendMode(BLEND_NORMAL, alpha);
    const int ring = circleLogoSlot;
    drawImageRotated(ring, 1, 0, at.centreX, at.centreY, at.largeScale, degreeToRadian(3 * f));
    drawImageRotated(ring, 1, 0, at.centreX, at.centreY, at.largeScale, degreeToRadian(3 * f + 180));
    // The small pair turns against the large one, its copies also half a turn apart, since 3 * (60
    // - f) is 180 - 3f. At f = 10 the large copies stand at 30 and 210 degrees, the small ones at
    // -30 and 150.
    drawImageRotated(ring, 1, 0, at.centreX, at.centreY, at.smallScale, degreeToRadian(-3 * f));
    drawImageRotated(ring, 1, 0, at.centreX, at.centreY, at.smallScale, degreeToRadian(3 * (60 - f)));
    // Integer division: the logo peaks at 128 / 3 = 42, much fainter than the rings.
    setBlendMode(BLEND_NORMAL, alpha / 3);
    drawImageRotated(logoTaviskSlot, 1, 0, at.logoX, at.logoY, at.logoScale, LOGO_ANGLE);
    setBlendMode(BLEND_NORMAL, alpha);
    setDrawBrightness(255, 255, 255);
    const bool polish = settings.language == LANGUAGE_POLISH;
    const int kind = fontKindWords[at.fontKindWord];
    drawFontString(fontOfKind(kind), polish ? "$L/ADOWANIE" : at.text, 1024, 0, polish ? at.polishTextX : at.textX,
                   polish ? at.polishTextY : at.textY, at.textScale, at.textScale);
    // Blend mode and filter outlast this call, so later drawing would otherwise inherit the
    // half-transparent setting.
    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(1);
}
