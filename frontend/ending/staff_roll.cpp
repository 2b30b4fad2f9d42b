// The staff-roll column: the title logo fading in from black and out again,
// then the column of tiles from the language, common and closing sheets
// scrolling up with its owner's age, and the closing picture at a fixed
// place while the scene's veil falls.
#include <algorithm>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/mover/mover.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "frontend/ending/ending.hpp"
#include "platform/draw.hpp"

namespace {

// The cover is already full again from frame 433, so the logo stops being drawn unseen. The
// scene's own veil is still at 255 then, as it starts lifting only after frame 780, so dropping
// the cover uncovers nothing.
constexpr int LOGO_FRAMES = 600;
// Opacity is the distance in frames from this point, capped at 255: 0 at 6530, 1 at 6531, full
// from 6785.
constexpr int CLOSING_FADE_IN = 6530;
// Opacity is also capped by the frames left until here, so the picture starts to fade at 6946 and
// is gone at 7200.
constexpr int CLOSING_FADE_OUT = 7200;

// The black over the logo: dark, lifting from frame 40 to 167, gone until
// 347, and back by 433 (the renderer clamps the blend parameter at 255).
int logoCover(int t) {
    if (t <= 39) return 255;
    // Two steps a frame: 255 at frame 40, 135 at frame 100 and 1 at frame 167, so it joins the
    // constant parts on both sides without a jump.
    if (t <= 167) return 335 - 2 * t;
    if (t <= 347) return 0;
    // Three steps a frame: 0 at frame 348 and 255 at frame 433. It keeps growing after that, to
    // 753 at frame 599, so the result is not a plain 0 to 255 value.
    return 3 * t - 1044;
}

// The tile numbers of the table index straight into the array returned here, so an entry's number
// must exist in the sheet it names.
const int* sheetSlots(StaffRollSheet sheet) {
    switch (sheet) {
        case STAFF_ROLL_LANGUAGE: return staffRollDivKxSlots;
        case STAFF_ROLL_COMMON: return staffRollDivKxCommonSlots;
        // The closing sheet takes every value but the two above, so a new sheet needs its own case
        // or its tiles come from the closing images.
        default: return staffRollEndKxSlots;
    }
}

}  // namespace

// In the order they scroll up; captions stand a row (62 units) above their names.
const StaffRollTile STAFF_ROLL_TILES[] = {
    {620, STAFF_ROLL_LANGUAGE, 3, 0, 1.2, STAFF_ROLL_AT_X},
    {731.6, STAFF_ROLL_LANGUAGE, 6, 0, 1, STAFF_ROLL_AT_X},
    {793.6, STAFF_ROLL_COMMON, 1, 0, 1, STAFF_ROLL_AT_X},
    {892.8, STAFF_ROLL_LANGUAGE, 8, 0, 1, STAFF_ROLL_AT_X},
    {954.8, STAFF_ROLL_COMMON, 1, 0, 1, STAFF_ROLL_AT_X},
    {1054, STAFF_ROLL_LANGUAGE, 9, 0, 1, STAFF_ROLL_AT_X},
    {1116, STAFF_ROLL_COMMON, 1, 0, 1, STAFF_ROLL_AT_X},
    {1215.2, STAFF_ROLL_LANGUAGE, 10, 0, 1, STAFF_ROLL_AT_X},
    {1277.2, STAFF_ROLL_COMMON, 6, 0, 1, STAFF_ROLL_AT_X},
    {1376.4, STAFF_ROLL_LANGUAGE, 15, 0, 1, STAFF_ROLL_AT_X},
    {1438.4, STAFF_ROLL_COMMON, 6, 0, 1, STAFF_ROLL_AT_X},
    {1500.4, STAFF_ROLL_COMMON, 1, 0, 1, STAFF_ROLL_AT_X},
    {1562.4, STAFF_ROLL_COMMON, 11, 0, 1, STAFF_ROLL_AT_X},
    {1624.4, STAFF_ROLL_COMMON, 12, 0, 1, STAFF_ROLL_AT_X},
    {1686.4, STAFF_ROLL_COMMON, 13, 0, 1, STAFF_ROLL_AT_X},
    {1785.6, STAFF_ROLL_LANGUAGE, 16, 0, 1, STAFF_ROLL_AT_X},
    {1847.6, STAFF_ROLL_COMMON, 2, 0, 1, STAFF_ROLL_AT_X},
    {1909.6, STAFF_ROLL_COMMON, 14, 0, 1, STAFF_ROLL_AT_X},
    {1971.6, STAFF_ROLL_COMMON, 15, 0, 1, STAFF_ROLL_AT_X},
    {2250.6, STAFF_ROLL_LANGUAGE, 2, 0, 1.2, STAFF_ROLL_AT_X},
    {2362.2, STAFF_ROLL_LANGUAGE, 5, 0, 1, STAFF_ROLL_AT_X},
    {2424.2, STAFF_ROLL_COMMON, 0, 0, 1, STAFF_ROLL_AT_X},
    {2523.4, STAFF_ROLL_LANGUAGE, 6, 0, 1, STAFF_ROLL_AT_X},
    {2585.4, STAFF_ROLL_COMMON, 1, 0, 1, STAFF_ROLL_AT_X},
    {2684.6, STAFF_ROLL_LANGUAGE, 7, 0, 1, STAFF_ROLL_AT_X},
    {2746.6, STAFF_ROLL_COMMON, 1, 0, 1, STAFF_ROLL_AT_X},
    {2845.8, STAFF_ROLL_LANGUAGE, 8, 0, 1, STAFF_ROLL_AT_X},
    {2907.8, STAFF_ROLL_COMMON, 1, 0, 1, STAFF_ROLL_AT_X},
    {2969.8, STAFF_ROLL_COMMON, 0, 0, 1, STAFF_ROLL_AT_X},
    {3069, STAFF_ROLL_LANGUAGE, 9, 0, 1, STAFF_ROLL_AT_X},
    {3131, STAFF_ROLL_COMMON, 1, 0, 1, STAFF_ROLL_AT_X},
    {3193, STAFF_ROLL_COMMON, 2, 0, 1, STAFF_ROLL_AT_X},
    {3255, STAFF_ROLL_COMMON, 3, 0, 1, STAFF_ROLL_AT_X},
    {3317, STAFF_ROLL_COMMON, 4, 0, 1, STAFF_ROLL_AT_X},
    {3379, STAFF_ROLL_COMMON, 5, 0, 1, STAFF_ROLL_AT_X},
    {3478.2, STAFF_ROLL_LANGUAGE, 10, 0, 1, STAFF_ROLL_AT_X},
    {3540.2, STAFF_ROLL_COMMON, 6, 0, 1, STAFF_ROLL_AT_X},
    {3639.4, STAFF_ROLL_LANGUAGE, 11, 0, 1, STAFF_ROLL_AT_X},
    {3701.4, STAFF_ROLL_COMMON, 7, 0, 1, STAFF_ROLL_AT_X},
    {3800.6, STAFF_ROLL_LANGUAGE, 12, 0, 1, STAFF_ROLL_AT_X},
    {3862.6, STAFF_ROLL_COMMON, 8, 0, 1, STAFF_ROLL_AT_X},
    {4048.6, STAFF_ROLL_LANGUAGE, 13, 0, 1, STAFF_ROLL_AT_X},
    {4110.6, STAFF_ROLL_COMMON, 9, 0, 1, STAFF_ROLL_AT_X},
    {4234.6, STAFF_ROLL_LANGUAGE, 14, 0, 1, STAFF_ROLL_AT_X},
    {4296.6, STAFF_ROLL_COMMON, 10, 0, 1, STAFF_ROLL_AT_X},
    {4575.6, STAFF_ROLL_LANGUAGE, 4, -6, 1.2, STAFF_ROLL_AT_X},
    {4687.2, STAFF_ROLL_LANGUAGE, 6, 0, 1, STAFF_ROLL_AT_X},
    {4749.2, STAFF_ROLL_COMMON, 1, 0, 1, STAFF_ROLL_AT_X},
    {4848.4, STAFF_ROLL_LANGUAGE, 8, 0, 1, STAFF_ROLL_AT_X},
    {4910.4, STAFF_ROLL_COMMON, 1, 0, 1, STAFF_ROLL_AT_X},
    {5009.6, STAFF_ROLL_LANGUAGE, 9, 0, 1, STAFF_ROLL_AT_X},
    {5071.6, STAFF_ROLL_COMMON, 1, 0, 1, STAFF_ROLL_AT_X},
    {5208, STAFF_ROLL_LANGUAGE, 27, 0, 1, STAFF_ROLL_AT_X},
    {5270, STAFF_ROLL_COMMON, 31, 0, 1, STAFF_ROLL_AT_X},
    {5406.4, STAFF_ROLL_LANGUAGE, 17, -100, 1, STAFF_ROLL_AT_X},
    {5468.4, STAFF_ROLL_LANGUAGE, 23, 0, 1, STAFF_ROLL_AT_X},
    {5530.4, STAFF_ROLL_COMMON, 17, 0, 1, STAFF_ROLL_AT_X},
    {5623.4, STAFF_ROLL_LANGUAGE, 24, 0, 1, STAFF_ROLL_AT_X},
    {5685.4, STAFF_ROLL_COMMON, 18, 0, 1, STAFF_ROLL_AT_X},
    {5784.6, STAFF_ROLL_LANGUAGE, 18, -100, 1, STAFF_ROLL_AT_X},
    {5846.6, STAFF_ROLL_LANGUAGE, 23, 0, 1, STAFF_ROLL_AT_X},
    {5908.6, STAFF_ROLL_COMMON, 17, 0, 1, STAFF_ROLL_AT_X},
    {6001.6, STAFF_ROLL_LANGUAGE, 24, 0, 1, STAFF_ROLL_AT_X},
    {6063.6, STAFF_ROLL_COMMON, 19, 0, 1, STAFF_ROLL_AT_X},
    {6162.8, STAFF_ROLL_LANGUAGE, 19, -100, 1, STAFF_ROLL_AT_X},
    {6224.8, STAFF_ROLL_LANGUAGE, 23, 0, 1, STAFF_ROLL_AT_X},
    {6286.8, STAFF_ROLL_COMMON, 20, 0, 1, STAFF_ROLL_AT_X},
    {6379.8, STAFF_ROLL_LANGUAGE, 24, 0, 1, STAFF_ROLL_AT_X},
    {6441.8, STAFF_ROLL_COMMON, 21, 0, 1, STAFF_ROLL_AT_X},
    {6541, STAFF_ROLL_LANGUAGE, 20, -100, 1, STAFF_ROLL_AT_X},
    {6603, STAFF_ROLL_LANGUAGE, 23, 0, 1, STAFF_ROLL_AT_X},
    {6665, STAFF_ROLL_COMMON, 24, 0, 1, STAFF_ROLL_AT_X},
    {6758, STAFF_ROLL_LANGUAGE, 24, 0, 1, STAFF_ROLL_AT_X},
    {6820, STAFF_ROLL_COMMON, 25, 0, 1, STAFF_ROLL_AT_X},
    {6919.2, STAFF_ROLL_LANGUAGE, 21, -100, 1, STAFF_ROLL_AT_X},
    {6981.2, STAFF_ROLL_LANGUAGE, 23, 0, 1, STAFF_ROLL_AT_X},
    {7043.2, STAFF_ROLL_COMMON, 22, 0, 1, STAFF_ROLL_AT_X},
    {7136.2, STAFF_ROLL_LANGUAGE, 24, 0, 1, STAFF_ROLL_AT_X},
    {7198.2, STAFF_ROLL_COMMON, 23, 0, 1, STAFF_ROLL_AT_X},
    {7297.4, STAFF_ROLL_LANGUAGE, 22, -100, 1, STAFF_ROLL_AT_X},
    {7359.4, STAFF_ROLL_LANGUAGE, 23, 0, 1, STAFF_ROLL_AT_X},
    {7421.4, STAFF_ROLL_COMMON, 26, 0, 1, STAFF_ROLL_AT_X},
    {7520.6, STAFF_ROLL_LANGUAGE, 26, -100, 1, STAFF_ROLL_AT_X},
    {7582.6, STAFF_ROLL_LANGUAGE, 23, 0, 1, STAFF_ROLL_AT_X},
    {7644.6, STAFF_ROLL_COMMON, 32, 0, 1, STAFF_ROLL_AT_X},
    {7830.6, STAFF_ROLL_LANGUAGE, 25, 0, 1, STAFF_ROLL_AT_X},
    {7892.6, STAFF_ROLL_COMMON, 17, 0, 1, STAFF_ROLL_AT_X},
    {8078.6, STAFF_ROLL_LANGUAGE, 16, 0, 1, STAFF_ROLL_AT_X},
    {8171.6, STAFF_ROLL_COMMON, 28, 0, 1, STAFF_ROLL_AT_X},
    {8264.6, STAFF_ROLL_COMMON, 2, 0, 1, STAFF_ROLL_AT_X},
    {8326.6, STAFF_ROLL_COMMON, 27, 0, 1, STAFF_ROLL_AT_X},
    {8388.6, STAFF_ROLL_COMMON, 29, 0, 1, STAFF_ROLL_AT_X},
    {8450.6, STAFF_ROLL_COMMON, 30, 0, 1, STAFF_ROLL_AT_X},
    {8543.6, STAFF_ROLL_COMMON, 9, 0, 1, STAFF_ROLL_AT_X},
    {8605.6, STAFF_ROLL_COMMON, 10, 0, 1, STAFF_ROLL_AT_X},
    {8698.6, STAFF_ROLL_COMMON, 16, 0, 1, STAFF_ROLL_AT_X},
    {9256.6, STAFF_ROLL_CLOSING, 0, 124, 1.1, STAFF_ROLL_AT_END_X},
};
// Taken from the array itself, so it follows when rows are added or removed.
const int STAFF_ROLL_TILE_COUNT = static_cast<int>(std::size(STAFF_ROLL_TILES));

// Keeps no state: everything but the logo's glow follows from the owner's age and the arguments.
// The caller does the scrolling by passing a smaller y each frame. In the horizontal layouts y is
// 525 - t / 1.07 at scale 0.6, so the first tile (offset 620) starts at 525 + 372 = 897, below the
// screen, and stands near 336 at frame 600.
void drawStaffRollColumn(double x, double y, double scale, double endX, const CMover* owner) {
    const int t = owner->age;
    if (t < LOGO_FRAMES) {
        const double logoX = isUprightLayout(settings.screenLayout) ? x - 5 : x + 10;
        // Drawn in whatever blend mode the caller left; both scene drawers call drawVeil just
        // before, which ends on normal at 255.
        drawImageRotated(titleLogoKXSlots[0], 1, 0, logoX, 220, 0.5, 0);
        // A second copy is added over the first to make the logo glow. The wave runs on the global
        // frame counter, not on the owner's age, so its phase differs from one showing to the
        // next.
        setBlendMode(BLEND_ADD, waveValue(frameCounter, 4) / 3);
        drawImageRotated(titleLogoKXSlots[0], 1, 0, logoX, 220, 0.5, 0);
        // The cover must follow both logo copies to darken them, and it fills the whole screen,
        // not just the logo's area.
        setBlendMode(BLEND_NORMAL, logoCover(t));
        layoutDrawKit.drawRectangle(0, 0, 1280, 768, packColour(0, 0, 0), 1);
    }
    // Without this the tiles would take over the cover's blend. They are drawn after the black, so
    // early tiles that scroll in before frame 600 stay visible over it.
    setBlendMode(BLEND_NORMAL, 255);
    // Every tile is drawn on every frame, with no test for being on screen; those above or below
    // simply get coordinates outside it.
    for (const StaffRollTile& tile : STAFF_ROLL_TILES) {
        // The sideways shift is in screen units and is not scaled, unlike the offset below. With x
        // = 320 a dx of -100 gives 220; the closing tile uses endX instead, 190 + 124 = 314.
        const double tileX = (tile.from == STAFF_ROLL_AT_END_X ? endX : x) + tile.dx;
        // The common scale applies to spacing and size alike, so the column keeps its proportions:
        // at 0.6 a row of 62 units is 37.2 high and a 1.2 heading is drawn at 0.72.
        drawImageRotated(sheetSlots(tile.sheet)[tile.tile], 1, 0, tileX, y + tile.offset * scale,
                         tile.scaleFactor * scale, 0);
    }
    // Outside the two limits the smaller difference is negative, so the clamp to 0 is what keeps
    // the picture hidden for the rest of the roll.
    setBlendMode(BLEND_NORMAL, std::clamp(std::min(t - CLOSING_FADE_IN, CLOSING_FADE_OUT - t), 0, 255));
    // Cell 1 of the closing sheet stays put at a fixed height, while cell 0 scrolls with the
    // column as the table's last entry.
    drawImageRotated(staffRollEndKxSlots[1], 1, 0, endX + 130, 255, scale, 0);
    // Leaves normal opaque blending for what the caller draws next, such as the upright layout's
    // black boxes.
    setBlendMode(BLEND_NORMAL, 255);
}
