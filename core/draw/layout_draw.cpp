/*
 * Carries draws from logical coordinates to the platform through a table of function pointers. An
 * image or line wrapper first asks drawingSkipped, then sends its point through mapToLayout, which
 * reads settings.screenLayout and the shared layoutPlacement, and finally calls a pointer in
 * layoutDrawKit. Clip, blend and colour calls leave out the skip test, because they change state
 * or return a value. layoutPlacement has to match the current layout before a draw, since
 * mapToLayout reads both afresh on each call.
 */
#include "core/draw/draw.hpp"

#include <cmath>

#include "core/settings/settings.hpp"
#include "platform/draw.hpp"

// Constant-initialised, so draws from any static initialiser already reach the kit.
constexpr LayoutDrawKit PLATFORM_LAYOUT_DRAW_KIT = {
    drawImageAt,
    drawImageAtF,
    drawImageScaledRotated,
    drawImageScaledRotatedF,
    drawImageAboutPivot,
    drawImageAboutPivotXYF,
    drawImagePart,
    drawImagePartScaledRotatedF,
    drawLineSegment,
    drawRectangle,
    setDrawRegion,
    setBlendMode,
    packColour,
    getImageSize,
};

// A writable copy of the constant table. The wrappers call through this one, while drawingSkipped
// compares it with the constant one.
LayoutDrawKit layoutDrawKit = PLATFORM_LAYOUT_DRAW_KIT;
bool drawShortcuts = true;

// One pointer stands for the whole table here. A recording table that keeps the platform's
// drawImageScaledRotatedF can still have its draws skipped, whatever other entries it replaces.
bool drawingSkipped() {
    return drawShortcuts && layoutDrawKit.drawImageScaledRotatedF == PLATFORM_LAYOUT_DRAW_KIT.drawImageScaledRotatedF &&
           drawCallsDrawNothing();
}

namespace {

constexpr double SNAP_DISTANCE = 0.0001;

// The whole 640 x 480 logical screen: callers use it to mean "no box".
constexpr int FULL_SCREEN_WIDTH = 640;
constexpr int FULL_SCREEN_HEIGHT = 480;

float single(double v) { return static_cast<float>(v); }
int truncated(double v) { return static_cast<int>(v); }

// Whole-number coordinates move 0.0001 away from zero, so that the kit's
// texel rounding does not flip between neighbours from frame to frame.
double snapped(double v) {
    // trunc cuts toward zero, so a value just past a whole number is caught but one just short of
    // it is not: 100.00005 moves on to 100.00015, while 99.99995 differs from 99 by 0.99995 and
    // stays.
    if (std::fabs(v - std::trunc(v)) >= SNAP_DISTANCE) return v;
    // 100 becomes 100.0001 and -3 becomes -3.0001; zero takes the second branch and becomes
    // -0.0001.
    return v > 0 ? v + SNAP_DISTANCE : v - SNAP_DISTANCE;
}

// The comparison is exact and depends on corner order: a box one pixel larger, or with its corners
// swapped, does not match.
bool isFullScreenBox(double x1, double y1, double x2, double y2) {
    return x1 == 0 && y1 == 0 && x2 == FULL_SCREEN_WIDTH && y2 == FULL_SCREEN_HEIGHT;
}

// The corners are mapped one by one and not sorted afterwards. In the upright layouts a quarter
// turn can reverse them: in small layout A a larger y gives a smaller target x, so the second
// corner may lie left of the first.
int drawMappedBox(double x1, double y1, double x2, double y2, unsigned int colour, int filled) {
    const LayoutPoint a = mapToLayout(x1, y1, 1.0, 0.0);
    const LayoutPoint b = mapToLayout(x2, y2, 1.0, 0.0);
    layoutDrawKit.drawRectangle(truncated(a.x), truncated(a.y), truncated(b.x), truncated(b.y), colour, filled);
    return 1;
}

}  // namespace

// In the upright layouts logical y runs along target x and logical x along target y. The A and B
// variants turn opposite ways, so their signs are mirrored and their angles lie half a turn apart.
LayoutPoint mapToLayout(double x, double y, double scale, double angle) {
    const LayoutPlacement& p = layoutPlacement;
    switch (settings.screenLayout) {
    case LAYOUT_VERTICAL_SMALL_A:
        // With pivot -4, scale 0.74 and origin 490, the point (320, 240) lands on x = 490 - 177.6
        // = 312.4 and y = 324 * 0.74 = 239.76.
        return {p.originSmall - y * p.scaleSmall, (x - p.pivotSmall) * p.scaleSmall, scale * p.scaleSmall,
                angle + QUARTER_TURN};
    case LAYOUT_VERTICAL_SMALL_B:
        return {p.originSmall + y * p.scaleSmall, (p.pivotSmall - x) * p.scaleSmall, scale * p.scaleSmall,
                angle + THREE_QUARTER_TURNS};
    case LAYOUT_HORIZONTAL_LARGE:
        // With scale 1.6 and offset 128, the logical centre (320, 240) lands on (640, 384), the
        // centre of a 1280 x 768 target.
        return {x * p.scale3 + p.offsetX3, y * p.scale3, scale * p.scale3, angle};
    case LAYOUT_VERTICAL_LARGE_A:
        return {p.originLarge - y * p.scaleLarge, (x - p.pivotLarge) * p.scaleLarge, scale * p.scaleLarge,
                angle + QUARTER_TURN};
    case LAYOUT_VERTICAL_LARGE_B:
        return {p.originLarge + y * p.scaleLarge, (p.pivotLarge - x) * p.scaleLarge, scale * p.scaleLarge,
                angle + THREE_QUARTER_TURNS};
    default:  // layout 0; a value outside 0..5 never occurs and is drawn as layout 0
        return {x + p.offsetX0, y, scale, angle};
    }
}

int drawImageRotated(int image, int transparent, int flip, double x, double y, double scale, double angle) {
    if (drawingSkipped()) return 1;
    LayoutPoint m = mapToLayout(x, y, scale, angle);
    // Snapping follows the mapping so that the nudge is measured in target pixels; done earlier,
    // it would be scaled and turned with the point. It survives the later cast to float, whose
    // steps between 1024 and 2048 are about 0.00012.
    if (pixelSnap != 0) {
        m.x = snapped(m.x);
        m.y = snapped(m.y);
    }
    layoutDrawKit.drawImageScaledRotatedF(single(m.x), single(m.y), m.scale, m.angle, image, transparent, flip);
    return 1;
}

// The first three parameters are plain ints in a different order from drawImageRotated, so a
// mixed-up call still compiles.
int drawImageRotatedFlipFirst(int flip, int image, int transparent, double x, double y, double scale, double angle) {
    if (drawingSkipped()) return 1;
    const LayoutPoint m = mapToLayout(x, y, scale, angle);
    if (settings.screenLayout == LAYOUT_HORIZONTAL_LARGE)
        layoutDrawKit.drawImageScaledRotated(truncated(m.x), truncated(m.y), m.scale, m.angle, image, transparent,
                                             flip);
    else
        layoutDrawKit.drawImageScaledRotatedF(single(m.x), single(m.y), m.scale, m.angle, image, transparent, flip);
    return 1;
}

int drawImageAtLayout(int x, int y, int image, int transparent) {
    if (drawingSkipped()) return 1;
    if (settings.screenLayout == LAYOUT_HORIZONTAL_SMALL) {
        // Layout 0 neither turns nor scales, so the top-left corner can be used directly and no
        // size is asked for.
        layoutDrawKit.drawImageAt(x + layoutPlacement.offsetX0, y, image, transparent);
        return 1;
    }
    int w = 0;
    int h = 0;
    layoutDrawKit.getImageSize(image, &w, &h);
    // The centre is passed because a turn about it keeps the image over its mapped area, while a
    // top-left corner would end up at another corner. The halves are whole numbers: a width of 33
    // adds 16.
    return drawImageRotatedFlipFirst(0, image, transparent, x + w / 2, y + h / 2, 1.0, 0.0);
}

int drawImageAtLayoutF(float x, float y, int image, int transparent) {
    if (drawingSkipped()) return 1;
    const int layout = settings.screenLayout;
    if (layout == LAYOUT_HORIZONTAL_SMALL) {
        layoutDrawKit.drawImageAtF(x + layoutPlacement.offsetX0, y, image, transparent);
        return 1;
    }
    int w = 0;
    int h = 0;
    layoutDrawKit.getImageSize(image, &w, &h);
    // The centre is a float sum, rounded as the float arguments round it.
    const float cx = x + w / 2;
    const float cy = y + h / 2;
    // The upright layouts go through drawImageRotated and so take part in pixelSnap.
    if (layout != LAYOUT_HORIZONTAL_LARGE) return drawImageRotated(image, transparent, 0, cx, cy, 1.0, 0.0);
    const LayoutPoint m = mapToLayout(cx, cy, 1.0, 0.0);  // layout 3: no snapping
    layoutDrawKit.drawImageScaledRotatedF(single(m.x), single(m.y), m.scale, m.angle, image, transparent, 0);
    return 1;
}

int drawImageRotatedXY(double x, double y, double pivotX, double pivotY, double scaleX, double scaleY, double angle,
                       int image, int flip) {
    if (drawingSkipped()) return 1;
    const LayoutPoint m = mapToLayout(x, y, scaleX, angle);
    // The y scale takes the same layout factor; the turned layouts do not swap them.
    const double mappedScaleY = mapToLayout(x, y, scaleY, angle).scale;
    // The pivot is passed on unmapped, because it is a position inside the image and not on the
    // screen.
    layoutDrawKit.drawImageAboutPivotXYF(single(m.x), single(m.y), single(pivotX), single(pivotY), m.scale,
                                         mappedScaleY, m.angle, image, 1, flip);
    return 1;
}

int drawImageAboutPivotAtLayout(int x, int y, double scale, double angle, int image, int pivotX, int pivotY) {
    if (drawingSkipped()) return 1;
    const LayoutPoint m = mapToLayout(x, y, scale, angle);
    // The integer draw moves in whole target pixels, so a slow motion advances in steps here.
    layoutDrawKit.drawImageAboutPivot(truncated(m.x), truncated(m.y), pivotX, pivotY, m.scale, m.angle, image, 1, 0);
    return 1;
}

int drawImageRect(int x, int y, int srcX, int srcY, int width, int height, int image) {
    if (drawingSkipped()) return 1;
    if (settings.screenLayout == LAYOUT_HORIZONTAL_SMALL) {
        layoutDrawKit.drawImagePart(x + layoutPlacement.offsetX0, y, srcX, srcY, width, height, image, 1, 0);
        return 1;
    }
    // The half size is fractional here, unlike in drawImageAtLayout: a part 33 wide has its centre
    // at x + 16.5.
    const LayoutPoint m = mapToLayout(x + width * 0.5, y + height * 0.5, 1.0, 0.0);
    layoutDrawKit.drawImagePartScaledRotatedF(single(m.x), single(m.y), srcX, srcY, width, height, m.scale, m.angle,
                                              image, 1, 0);
    return 1;
}

int drawLineAtLayout(int x1, int y1, int x2, int y2, unsigned int colour, int thickness) {
    if (drawingSkipped()) return 1;
    const LayoutPoint a = mapToLayout(x1, y1, 1.0, 0.0);
    const LayoutPoint b = mapToLayout(x2, y2, 1.0, 0.0);
    layoutDrawKit.drawLineSegment(truncated(a.x), truncated(a.y), truncated(b.x), truncated(b.y), colour, thickness);
    return 1;
}

int drawBoxAtLayout(int x1, int y1, int x2, int y2, unsigned int colour, int filled) {
    // This test comes before the skip test so that the caller gets 2 whether or not drawing is
    // skipped.
    if (isFullScreenBox(x1, y1, x2, y2)) return 2;
    if (drawingSkipped()) return 1;
    return drawMappedBox(x1, y1, x2, y2, colour, filled);
}

int drawBoxAtLayoutF(double x1, double y1, double x2, double y2, unsigned int colour, int filled) {
    if (isFullScreenBox(x1, y1, x2, y2)) return 2;
    if (drawingSkipped()) return 1;
    return drawMappedBox(x1, y1, x2, y2, colour, filled);
}

int fillBoxAtLayoutF(double x1, double y1, double x2, double y2, unsigned int colour) {
    if (drawingSkipped()) return 1;
    return drawMappedBox(x1, y1, x2, y2, colour, 1);
}

// The region is state that later draws depend on, so it is set even when drawing is skipped. As
// with boxes, the mapped corners are not sorted.
int setClipAtLayout(int x1, int y1, int x2, int y2) {
    LayoutPoint a = mapToLayout(x1, y1, 1.0, 0.0);
    LayoutPoint b = mapToLayout(x2, y2, 1.0, 0.0);
    // Layout 5 alone clips one pixel lower; the recorded screens line up with it.
    if (settings.screenLayout == LAYOUT_VERTICAL_LARGE_B) {
        // Added after the mapping, so the shift is one target pixel and not one scaled logical
        // pixel.
        a.y = a.y + 1;
        b.y = b.y + 1;
    }
    layoutDrawKit.setDrawRegion(truncated(a.x), truncated(a.y), truncated(b.x), truncated(b.y));
    return 1;
}

int resetClip() {
    // These are target coordinates, passed on without mapping.
    layoutDrawKit.setDrawRegion(0, 0, 1280, 768);
    return 1;
}

int resetBlendMode() {
    layoutDrawKit.setBlendMode(BLEND_NORMAL, 255);
    return 1;
}

// The five colours are packed at the first call and kept for the rest of the run, so packColour
// must already give its final values by then. A kit table swapped in later sees no packColour
// calls from here.
unsigned int basicColour(int n) {
    static bool packed = false;
    static unsigned int colours[5];
    if (!packed) {
        colours[0] = layoutDrawKit.packColour(255, 255, 255);
        colours[1] = layoutDrawKit.packColour(255, 0, 0);
        colours[2] = layoutDrawKit.packColour(0, 255, 0);
        colours[3] = layoutDrawKit.packColour(0, 0, 255);
        colours[4] = layoutDrawKit.packColour(0, 0, 0);
        packed = true;
    }
    return n >= 0 && n <= 4 ? colours[n] : colours[0];
}
