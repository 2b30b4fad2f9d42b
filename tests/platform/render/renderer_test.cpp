// The GL renderer on an offscreen context: blend modes, placement, clipping,
// targets and handles, checked on the pixels read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/draw.hpp"
#include "platform/render/renderer.hpp"
#include "support/offscreen_renderer_fixture.hpp"

namespace {

// Draws small pictures with known colours and compares single pixels of the 64 by 64 back buffer
// with values worked out by hand or by expectedPixel. The drawing calls share state that stays
// until it is changed: the selected target, its draw region, the blend mode, the brightness and
// the texture filter. The order of calls in a test therefore matters, and a target has to be
// deselected before it can be drawn as an image. Reading back always takes the back buffer,
// whichever target is selected.
struct Rgba {
    int r, g, b, a;
};

// Alpha is left out of the comparison; coverage is checked by drawing over a light background
// instead.
bool near(const Rgba& got, const Rgba& want, int tolerance) {
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}

// Lets the failure messages print a colour as numbers; it sits in the type's own namespace so that
// the stream operator is found from there.
std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// Half of pi rounded to a float, since the float drawing call takes its angle in radians.
constexpr float quarterTurn = 1.5707963705062866f;

class RendererTest : public OffscreenRendererTest {
protected:

    // Reads the whole buffer back for one pixel, so loops over many pixels are slow. Rows run from
    // the top, four bytes a pixel: at width 64, (3, 3) starts at byte (3 * 64 + 3) * 4 = 780. The
    // coordinates must lie inside the buffer, as nothing checks them here.
    Rgba pixel(int x, int y) {
        std::vector<unsigned char> rgba;
        int width = 0;
        int height = 0;
        EXPECT_TRUE(renderer::readBackBuffer(rgba, width, height));
        const std::size_t at = static_cast<std::size_t>(y * width + x) * 4;
        return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
    }

    // The colour is given with straight alpha, not premultiplied. The caller holds the returned
    // handle and deletes it if it must go before the renderer stops.
    static int solidImage(int width, int height, Rgba c) {
        // Filled in place: gcc 12 at -O3 warns falsely (-Wstringop-overflow) on growing it by inserts.
        const unsigned char texel[4] = {(unsigned char)c.r, (unsigned char)c.g, (unsigned char)c.b, (unsigned char)c.a};
        std::vector<unsigned char> rgba(static_cast<std::size_t>(width * height) * 4);
        for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = texel[i % 4];
        return createImageFromPixels(width, height, rgba.data());
    }

    // Every texel distinct and opaque: red from x, green from y.
    static Rgba texelOf(int x, int y) { return {10 + 40 * x, 10 + 100 * y, 77, 255}; }
    // For the 4 by 2 pictures used here red is 10, 50, 90 or 130 and green 10 or 110. Larger ones
    // must stay below 7 columns and 3 rows, or the values no longer fit a byte.
    static int patternImage(int width, int height) {
        std::vector<unsigned char> rgba;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Rgba c = texelOf(x, y);
                rgba.insert(rgba.end(), {(unsigned char)c.r, (unsigned char)c.g, (unsigned char)c.b, 255});
            }
        return createImageFromPixels(width, height, rgba.data());
    }

    // Paints the selected target whatever it held before, since BLEND_NONE replaces it. It leaves
    // normal blending at 255 and full brightness behind, so a test sets its own state after this
    // call, not before. The alpha of c is not used.
    static void fill(Rgba c) {
        setBlendMode(BLEND_NONE, 255);
        setDrawBrightness(255, 255, 255);
        drawRectangle(0, 0, 64, 64, packColour(c.r, c.g, c.b), 1);
        setBlendMode(BLEND_NORMAL, 255);
    }
};

// --- Blend modes against their equations ---

struct BlendCase {
    const char* name;
    // The table gives the modes as plain numbers while expectedPixel compares them with the BLEND_
    // constants, so the two must stay in step.
    int mode;
    // Opacity from 0 to 255; rows with 400 and -50 check that it is clamped.
    int param;
    int red, green, blue;  // brightness as passed (clamped by the renderer)
    Rgba texel;            // straight alpha
    Rgba dest;             // colour of the target before the draw
    // At 128 a blue of 250 is stored as round(250 * 128 / 255) = 125 with alpha 128; at 0 the
    // target stays empty.
    int destParam;         // the target holds dest drawn with mode 17 at this param
};

// Clamps before scaling, as the renderer is expected to: 400 gives 1.0 and -50 gives 0.0.
double unit(int v) { return std::clamp(v, 0, 255) / 255.0; }

// The target pixel (premultiplied colour, alpha) the equations give.
void expectedPixel(const BlendCase& c, double colour[3], double& alpha) {
    // The target keeps whole bytes, so its colour is rounded here before the second draw is worked
    // out on top of it.
    const double dp = unit(c.destParam);
    const double dest[3] = {std::round(c.dest.r * dp) / 255.0, std::round(c.dest.g * dp) / 255.0,
                            std::round(c.dest.b * dp) / 255.0};
    const double destAlpha = dp;
    const double s[3] = {unit(c.texel.r), unit(c.texel.g), unit(c.texel.b)};
    const double b[3] = {unit(c.red), unit(c.green), unit(c.blue)};
    const double sa = unit(c.texel.a);
    const double p = unit(c.param);
    const double a = sa * p;
    alpha = destAlpha;
    for (int i = 0; i < 3; ++i) {
        // From here on the colours are premultiplied, as the target holds them.
        const double premultiplied = s[i] * sa;
        double y = premultiplied * b[i];
        // Inverts within the texel's coverage, not against 1, so a transparent texel adds no
        // light. An opaque 40 becomes 215.
        if (c.mode == BLEND_INVERT) y = (sa - premultiplied) * b[i];
        // Limited to the texel's alpha, as a premultiplied colour cannot exceed its coverage. With
        // opaque texels at full brightness, 100 and 200 both reach 255 while 10 becomes 40.
        if (c.mode == BLEND_ALPHA_X4 || c.mode == BLEND_ADD_X4) y = std::min(4.0 * premultiplied * b[i], sa);
        const double src = y * p;
        const double d = dest[i];
        switch (c.mode) {
            case BLEND_NONE:
                // The opacity does not enter here, and a texel with alpha 0 leaves the target as
                // it was.
                colour[i] = sa > 0 ? premultiplied * b[i] : d;
                break;
            case BLEND_ADD:
            case BLEND_ADD_X4:
                colour[i] = std::min(1.0, d + src);
                break;
            case BLEND_SUBTRACT:
                colour[i] = std::max(0.0, d - src);
                break;
            case BLEND_MULTIPLY:
                // The opacity fades between the untouched target and the full product. In the weak
                // case red is 200 * (100/255 * 32/255 + 1 - 32/255), about 185.
                colour[i] = d * src + d * (1 - a);
                break;
            default:
                // Normal, invert and the x4 alpha mode share this one. For normal at half, red is
                // 200 * 128/255 + 40 * 127/255, about 120.
                colour[i] = src + d * (1 - a);
                break;
        }
    }
    // Add, subtract and multiply change only the colour and keep the target's alpha. BLEND_NONE
    // puts the texel's alpha in its place, and the remaining modes add their coverage to it.
    if (c.mode == BLEND_NONE && sa > 0) alpha = sa;
    if (c.mode == BLEND_INVERT || c.mode == BLEND_ALPHA_X4 || c.mode == BLEND_NORMAL) alpha = a + destAlpha * (1 - a);
}

const BlendCase blendCases[] = {
    {"normal opaque", 17, 255, 255, 255, 255, {200, 100, 50, 255}, {10, 20, 30, 255}, 255},
    {"normal at half", 17, 128, 255, 255, 255, {200, 100, 50, 255}, {40, 80, 120, 255}, 255},
    {"normal texel alpha", 17, 255, 255, 255, 255, {200, 100, 50, 100}, {40, 80, 120, 255}, 255},
    {"normal over half cover", 17, 200, 255, 255, 255, {200, 100, 50, 255}, {0, 0, 250, 255}, 128},
    {"normal into empty", 17, 128, 255, 255, 255, {240, 120, 60, 255}, {0, 0, 0, 0}, 0},
    {"normal brightness", 17, 255, 128, 255, 0, {200, 100, 50, 255}, {0, 0, 0, 0}, 0},
    {"normal param clamped", 17, 400, 255, 255, 255, {200, 100, 50, 255}, {40, 80, 120, 255}, 255},
    {"brightness clamped", 17, 255, 300, -5, 128, {200, 100, 50, 255}, {40, 80, 120, 255}, 255},
    {"add", 2, 200, 255, 255, 255, {200, 100, 50, 200}, {100, 100, 100, 255}, 255},
    {"add saturates", 2, 255, 255, 255, 255, {200, 200, 200, 255}, {100, 100, 100, 255}, 255},
    {"add negative param", 2, -50, 255, 255, 255, {200, 200, 200, 255}, {100, 100, 100, 255}, 255},
    {"add into empty", 2, 255, 255, 255, 255, {90, 60, 30, 255}, {0, 0, 0, 0}, 0},
    {"subtract", 3, 128, 255, 255, 255, {100, 200, 40, 255}, {200, 150, 100, 255}, 255},
    {"subtract clamps", 3, 255, 255, 255, 255, {250, 250, 250, 255}, {200, 150, 100, 255}, 255},
    {"invert", 10, 192, 255, 0, 128, {40, 200, 100, 255}, {20, 40, 60, 255}, 255},
    {"invert texel alpha", 10, 255, 255, 255, 255, {40, 200, 100, 128}, {20, 40, 60, 255}, 255},
    {"multiply weak", 11, 32, 255, 255, 255, {100, 50, 200, 255}, {200, 200, 200, 255}, 255},
    {"multiply full", 11, 255, 255, 255, 255, {128, 64, 255, 255}, {200, 100, 50, 255}, 255},
    {"multiply brightness", 11, 255, 128, 128, 128, {255, 255, 255, 255}, {200, 100, 50, 255}, 255},
    {"x4 alpha at 1x", 12, 255, 64, 64, 64, {200, 100, 50, 255}, {10, 20, 30, 255}, 255},
    {"x4 alpha bright", 12, 200, 255, 128, 32, {100, 100, 100, 255}, {10, 20, 30, 255}, 255},
    {"x4 alpha clamps", 12, 255, 255, 255, 255, {200, 100, 10, 255}, {10, 20, 30, 255}, 255},
    {"x4 alpha texel alpha", 12, 255, 255, 255, 255, {100, 50, 10, 128}, {10, 20, 30, 255}, 255},
    {"x4 add", 13, 100, 128, 64, 255, {100, 100, 30, 255}, {10, 20, 30, 255}, 255},
    {"x4 add clamps", 13, 255, 255, 255, 255, {200, 200, 200, 255}, {0, 0, 0, 255}, 255},
    {"none ignores param", 0, 100, 255, 255, 255, {200, 100, 50, 255}, {10, 20, 30, 255}, 255},
    {"none texel alpha", 0, 255, 255, 128, 255, {200, 100, 50, 128}, {10, 20, 30, 255}, 255},
    {"none skips alpha 0", 0, 255, 255, 255, 255, {200, 100, 50, 0}, {10, 20, 30, 255}, 255},
};

// Each case draws into a target, then shows the target over black (giving
// its colour) and over white (giving its coverage).
TEST_F(RendererTest, BlendModesFollowTheirEquations) {
    // One target with alpha serves all the cases, which is why it is cleared at the start of each
    // round.
    const int target = createRenderTarget(8, 8, 1);
    ASSERT_GT(target, 0);
    for (const BlendCase& c : blendCases) {
        SCOPED_TRACE(c.name);
        selectDrawTarget(target);
        clearDrawTarget();
        setDrawBrightness(255, 255, 255);
        setBlendMode(BLEND_NORMAL, c.destParam);
        drawRectangle(0, 0, 8, 8, packColour(c.dest.r, c.dest.g, c.dest.b), 1);
        const int source = solidImage(4, 4, c.texel);
        setBlendMode(c.mode, c.param);
        setDrawBrightness(c.red, c.green, c.blue);
        // Covers pixels 2 to 5 both ways, so the pixel read at (3, 3) lies inside.
        drawImageAt(2, 2, source, 1);
        deleteImage(source);
        setDrawBrightness(255, 255, 255);

        double colour[3];
        double alpha;
        expectedPixel(c, colour, alpha);
        const Rgba overBlack = {int(std::lround(colour[0] * 255)), int(std::lround(colour[1] * 255)),
                                int(std::lround(colour[2] * 255)), 255};
        // What the target does not cover lets the white through. For normal into empty, red 240 at
        // 128 gives 120 over black and 120 + 127 = 247 over white. The limit matters for the
        // additive modes, whose colour can grow without any alpha.
        auto overWhite = [&](int i) { return int(std::lround(std::min(1.0, colour[i] + 1 - alpha) * 255)); };

        // The target must be deselected first, because drawing a target into itself is refused.
        selectDrawTarget(BACK_BUFFER);
        fill({0, 0, 0, 255});
        drawImageAt(0, 0, target, 1);
        // The tolerance of 2 allows for rounding twice, once in the target and once on the back
        // buffer.
        EXPECT_PRED3(near, pixel(3, 3), overBlack, 2) << pixel(3, 3) << " want " << overBlack;
        fill({255, 255, 255, 255});
        drawImageAt(0, 0, target, 1);
        const Rgba white = {overWhite(0), overWhite(1), overWhite(2), 255};
        EXPECT_PRED3(near, pixel(3, 3), white, 2) << pixel(3, 3) << " want " << white;
    }
}

TEST_F(RendererTest, BlendStateIsClampedAndUnknownModesRefused) {
    int mode = 0;
    int param = 0;
    setBlendMode(BLEND_ADD, 300);
    getBlendMode(&mode, &param);
    EXPECT_EQ(mode, BLEND_ADD);
    EXPECT_EQ(param, 255);
    // A refused mode leaves the opacity alone too: it stays at 255 and does not become 10.
    setBlendMode(7, 10);  // no such mode
    getBlendMode(&mode, &param);
    EXPECT_EQ(mode, BLEND_ADD);
    EXPECT_EQ(param, 255);
    setDrawBrightness(-1, 256, 7);
    int r = 0, g = 0, b = 0;
    getDrawBrightness(&r, &g, &b);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 7);
    // Red is the highest of the three bytes and blue the lowest. Parts out of range are clamped,
    // so they cannot spill into their neighbours.
    EXPECT_EQ(packColour(1, 2, 3), 0x010203u);
    EXPECT_EQ(packColour(-4, 300, 255), 0x00FFFFu);
    // The refused value 3 is tried after 0 and again after 1, so that keeping the old filter can
    // be told from falling back to a fixed one.
    setTextureFilter(0);
    setTextureFilter(3);
    EXPECT_EQ(getTextureFilter(), 0);
    setTextureFilter(1);
    setTextureFilter(3);
    EXPECT_EQ(getTextureFilter(), 1);
}

// Drawn straight or through a target at half opacity, an image must look
// the same: the target's colour is premultiplied once, never twice.
TEST_F(RendererTest, TargetRoundTripAtHalfAlphaDoesNotDarken) {
    const int target = createRenderTarget(64, 64, 1);
    const int opaque = solidImage(4, 4, {200, 100, 50, 255});
    // Reaches half coverage through the texel's alpha, where the opaque image does so through the
    // blend opacity; both must give the same pixel.
    const int halfTexel = solidImage(4, 4, {200, 100, 50, 128});
    selectDrawTarget(target);
    clearDrawTarget();
    setBlendMode(BLEND_NORMAL, 128);
    drawImageAt(0, 0, opaque, 1);
    setBlendMode(BLEND_NORMAL, 255);
    drawImageAt(8, 0, halfTexel, 1);

    selectDrawTarget(BACK_BUFFER);
    fill({0, 0, 255, 255});
    // Pivot and position are equal and the scale is 1, so the target lands pixel for pixel at the
    // origin.
    drawImageAboutPivotXYF(32.0f, 32.0f, 32.0f, 32.0f, 1.0, 1.0, 0.0, target, 1, 0);
    // Red is 200 * 128/255 = 100, green 50, and blue 25 from the image plus 127 from the
    // background, within the tolerance.
    const Rgba halfOverBlue = {100, 50, 153, 255};
    EXPECT_PRED3(near, pixel(1, 1), halfOverBlue, 2) << pixel(1, 1);
    EXPECT_PRED3(near, pixel(9, 1), halfOverBlue, 2) << pixel(9, 1);
    // Nothing was drawn here in the target, so the background must come through exactly.
    EXPECT_PRED3(near, pixel(20, 20), (Rgba{0, 0, 255, 255}), 0) << pixel(20, 20);

    // The same draw straight onto the back buffer.
    setBlendMode(BLEND_NORMAL, 128);
    drawImageAt(0, 10, opaque, 1);
    EXPECT_PRED3(near, pixel(1, 11), halfOverBlue, 2) << pixel(1, 11);
}

TEST_F(RendererTest, TargetWithoutAlphaDrawsOpaque) {
    // The last argument 0 asks for a target without alpha. The half-strength red is blended with
    // the cleared black to 100 and then covers the white; with alpha kept, it would come out as
    // 227, 127, 127.
    const int target = createRenderTarget(4, 4, 0);
    selectDrawTarget(target);
    clearDrawTarget();
    setBlendMode(BLEND_NORMAL, 128);
    drawRectangle(0, 0, 4, 4, packColour(200, 0, 0), 1);
    selectDrawTarget(BACK_BUFFER);
    fill({255, 255, 255, 255});
    setBlendMode(BLEND_NORMAL, 255);
    drawImageAt(0, 0, target, 1);
    EXPECT_PRED3(near, pixel(1, 1), (Rgba{100, 0, 0, 255}), 1) << pixel(1, 1);
}

TEST_F(RendererTest, TransparentZeroDrawsTexelsOpaque) {
    const int image = solidImage(2, 2, {200, 100, 50, 0});
    // The last argument decides whether texel alpha counts. With 1 the image is invisible; with 0
    // its colours appear in full, so they must survive the upload although their alpha is 0.
    drawImageAt(0, 0, image, 1);
    EXPECT_PRED3(near, pixel(0, 0), (Rgba{0, 0, 0, 255}), 0);
    drawImageAt(0, 0, image, 0);
    EXPECT_PRED3(near, pixel(0, 0), (Rgba{200, 100, 50, 255}), 0) << pixel(0, 0);
}

// --- Placement, nearest filter, texel-exact ---

TEST_F(RendererTest, ImagesLandWhereTheirPivotSays) {
    // With the nearest filter a texel fills whole pixels unmixed, which allows the tolerance of 0
    // below.
    setTextureFilter(0);
    const int image = patternImage(4, 2);
    // A case pairs one drawing call with two formulas that say where texel (x, y) must land.
    // Lambdas without captures convert to these plain function pointers.
    struct Case {
        const char* name;
        void (*draw)(int image);
        // Target pixel of texel (x, y), and the scale (pixels per texel).
        int (*px)(int x, int y);
        int (*py)(int x, int y);
        int sx, sy;
        // The defaults cover the whole 4 by 2 picture; only the part case narrows them, to texels
        // 1 and 2 of the lower row.
        int firstX = 0, lastX = 3, firstY = 0, lastY = 1;  // texels drawn
    };
    // The centred picture spans x 8 to 11, so flipping puts texel column 0 at 11. Turned
    // clockwise, the top row becomes the right column: texel (0, 0) lands at (20, 18) and (3, 1)
    // at (19, 21). A pivot marks a texel's upper left corner: with pivot (3, 1) at (30, 30) and
    // scale 2, texel (0, 0) starts at (24, 28).
    const Case cases[] = {
        {"at", [](int i) { drawImageAt(5, 7, i, 1); }, [](int x, int) { return 5 + x; },
         [](int, int y) { return 7 + y; }, 1, 1},
        {"at float", [](int i) { drawImageAtF(5.0f, 7.0f, i, 1); }, [](int x, int) { return 5 + x; },
         [](int, int y) { return 7 + y; }, 1, 1},
        {"centred, flipped", [](int i) { drawImageScaledRotated(10, 10, 1.0, 0.0, i, 1, 1); },
         [](int x, int) { return 8 + 3 - x; }, [](int, int y) { return 9 + y; }, 1, 1},
        {"quarter turn clockwise", [](int i) { drawImageScaledRotatedF(20.0f, 20.0f, 1.0, quarterTurn, i, 1, 0); },
         [](int, int y) { return 20 - y; }, [](int x, int) { return 18 + x; }, 1, 1},
        {"pivot, scaled", [](int i) { drawImageAboutPivot(30, 30, 3, 1, 2.0, 0.0, i, 1, 0); },
         [](int x, int) { return 30 + (x - 3) * 2; }, [](int, int y) { return 30 + (y - 1) * 2; }, 2, 2},
        {"pivot, x and y scales", [](int i) { drawImageAboutPivotXYF(40.0f, 50.0f, 1.0f, 0.0f, 3.0, 1.0, 0.0, i, 1, 0); },
         [](int x, int) { return 40 + (x - 1) * 3; }, [](int, int y) { return 50 + y; }, 3, 1},
        {"part", [](int i) { drawImagePart(50, 5, 1, 1, 2, 1, i, 1, 0); }, [](int x, int) { return 50 + x - 1; },
         [](int, int y) { return 5 + y - 1; }, 1, 1, 1, 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count of lit pixels below takes in the whole buffer, so the previous case must be
        // gone.
        clearDrawTarget();
        c.draw(image);
        int drawn = 0;
        for (int y = c.firstY; y <= c.lastY; ++y)
            for (int x = c.firstX; x <= c.lastX; ++x) {
                // A texel covers a block of sx by sy pixels, and all of them must carry its
                // colour.
                for (int dy = 0; dy < c.sy; ++dy)
                    for (int dx = 0; dx < c.sx; ++dx) {
                        const Rgba got = pixel(c.px(x, y) + dx, c.py(x, y) + dy);
                        EXPECT_PRED3(near, got, texelOf(x, y), 0) << "texel " << x << "," << y << " got " << got;
                        ++drawn;
                    }
            }
        // Nothing beyond the picture: count the lit pixels.
        std::vector<unsigned char> rgba;
        int w = 0, h = 0;
        renderer::readBackBuffer(rgba, w, h);
        int lit = 0;
        // Works because no pattern texel is black: blue is 77 throughout. The scaled pivot case,
        // for one, must light exactly 8 * 4 = 32 pixels.
        for (std::size_t i = 0; i < rgba.size(); i += 4) lit += rgba[i] | rgba[i + 1] | rgba[i + 2] ? 1 : 0;
        EXPECT_EQ(lit, drawn);
    }
}

TEST_F(RendererTest, CellsDrawTheirOwnAreaWithoutBleeding) {
    setTextureFilter(0);
    const int sheet = patternImage(4, 2);
    const int cell = createImageCell(sheet, 1, 0, 2, 2);
    ASSERT_GT(cell, 0);
    int w = 0, h = 0;
    EXPECT_EQ(getImageSize(cell, &w, &h), 0);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    drawImageAt(0, 0, cell, 1);
    EXPECT_PRED3(near, pixel(0, 0), texelOf(1, 0), 0);
    // Texels count from the cell's own corner: (1, 1) in the cell is (2, 1) in the sheet.
    EXPECT_PRED3(near, pixel(1, 1), texelOf(2, 1), 0);
    EXPECT_PRED3(near, pixel(2, 0), (Rgba{0, 0, 0, 255}), 0);
    // A part reaching past the cell draws only what is inside it.
    drawImagePart(10, 0, 1, 1, 3, 1, cell, 1, 0);
    EXPECT_PRED3(near, pixel(10, 0), texelOf(2, 1), 0);
    // The sheet has a texel (3, 1) that would land here if the part were cut at the sheet's edge
    // and not at the cell's.
    EXPECT_PRED3(near, pixel(11, 0), (Rgba{0, 0, 0, 255}), 0);

    // Bilinear, magnified: a red | green | blue strip's green cell stays green.
    const unsigned char strip[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255};
    const int rgb = createImageFromPixels(3, 1, strip);
    const int green = createImageCell(rgb, 1, 0, 1, 1);
    setTextureFilter(1);
    clearDrawTarget();
    // A single texel enlarged to 8 by 8 pixels and turned, so that off its centre the filter would
    // reach for the red and blue neighbours if nothing held it inside the cell. The pixels from 17
    // to 22 lie within the turned square.
    drawImageAboutPivotXYF(20.0f, 20.0f, 0.5f, 0.5f, 8.0, 8.0, 0.3, green, 1, 0);
    for (int y = 17; y < 23; ++y)
        for (int x = 17; x < 23; ++x) EXPECT_PRED3(near, pixel(x, y), (Rgba{0, 255, 0, 255}), 0) << x << "," << y;
}

// Filtering mixes premultiplied texels: a red texel next to a transparent
// one fades in coverage, never towards black.
TEST_F(RendererTest, BilinearEdgesDoNotDarken) {
    // The second texel is transparent black. Halfway between the two, premultiplied red gives
    // 127.5 plus 127.5 of the white behind it, which is 255; mixing straight colours would give
    // about 191.
    const unsigned char pixels[] = {255, 0, 0, 255, 0, 0, 0, 0};
    const int image = createImageFromPixels(2, 1, pixels);
    fill({255, 255, 255, 255});
    setTextureFilter(1);
    drawImageAboutPivotXYF(0.0f, 0.0f, 0.0f, 0.0f, 4.0, 4.0, 0.0, image, 1, 0);
    for (int x = 0; x < 8; ++x) {
        const Rgba got = pixel(x, 1);
        EXPECT_EQ(got.r, 255) << x;
        // Green and blue come only from the white background, so they are equal and measure how
        // much of it shows.
        EXPECT_EQ(got.g, got.b) << x;
    }
    EXPECT_LT(pixel(3, 1).g, pixel(4, 1).g);  // the fade itself
}

// --- Region, primitives ---

TEST_F(RendererTest, DrawRegionIsOrderedClampedAndResetByTargetChange) {
    // The corners are given in reverse. The region becomes x 5 to 19 and y 3 to 14, with the
    // larger corner left outside, as the pixels below confirm.
    setDrawRegion(20, 15, 5, 3);
    int x1, y1, x2, y2;
    getDrawRegion(&x1, &y1, &x2, &y2);
    EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{5, 3, 20, 15}));
    drawRectangle(0, 0, 64, 64, packColour(255, 255, 255), 1);
    EXPECT_EQ(pixel(5, 3).r, 255);
    EXPECT_EQ(pixel(19, 14).r, 255);
    EXPECT_EQ(pixel(4, 3).r, 0);
    EXPECT_EQ(pixel(20, 14).r, 0);
    EXPECT_EQ(pixel(19, 15).r, 0);
    EXPECT_EQ(pixel(5, 2).r, 0);

    setDrawRegion(-10, 1000, 1000, -10);
    getDrawRegion(&x1, &y1, &x2, &y2);
    EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{0, 0, 64, 64}));

    const int target = createRenderTarget(16, 8, 1);
    // Set on the back buffer just before the change, so that it would show if it were carried over
    // to the target.
    setDrawRegion(1, 1, 2, 2);
    selectDrawTarget(target);
    getDrawRegion(&x1, &y1, &x2, &y2);
    EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{0, 0, 16, 8}));
    // Clamped to the size of the selected target, 16 by 8, not to that of the back buffer.
    setDrawRegion(0, 0, 1280, 768);
    getDrawRegion(&x1, &y1, &x2, &y2);
    EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{0, 0, 16, 8}));
    selectDrawTarget(BACK_BUFFER);
    getDrawRegion(&x1, &y1, &x2, &y2);
    EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{0, 0, 64, 64}));
}

TEST_F(RendererTest, RectanglesAndLinesAreHalfOpen) {
    // Added light shows double drawing: a pixel covered twice would read 200, not 100. This is
    // what makes the outline's corners a real check.
    setBlendMode(BLEND_ADD, 255);
    const unsigned int grey = packColour(100, 100, 100);
    drawRectangle(10, 8, 2, 2, grey, 1);  // corners reversed: [2, 10) x [2, 8)
    EXPECT_EQ(pixel(2, 2).r, 100);
    EXPECT_EQ(pixel(9, 7).r, 100);
    EXPECT_EQ(pixel(10, 7).r, 0);
    EXPECT_EQ(pixel(9, 8).r, 0);
    drawRectangle(20, 20, 30, 25, grey, 0);  // outline: corners drawn once
    EXPECT_EQ(pixel(20, 20).r, 100);
    EXPECT_EQ(pixel(29, 24).r, 100);
    EXPECT_EQ(pixel(29, 20).r, 100);
    EXPECT_EQ(pixel(20, 22).r, 100);
    EXPECT_EQ(pixel(21, 21).r, 0);
    EXPECT_EQ(pixel(30, 20).r, 0);

    clearDrawTarget();
    setBlendMode(BLEND_NORMAL, 255);
    drawLineSegment(2, 40, 10, 40, grey, 1);
    EXPECT_EQ(pixel(2, 40).r, 100);
    EXPECT_EQ(pixel(9, 40).r, 100);
    EXPECT_EQ(pixel(10, 40).r, 0);
    EXPECT_EQ(pixel(5, 39).r, 0);
    EXPECT_EQ(pixel(5, 41).r, 0);
    // A width of 2 covers columns 40 and 41, growing to the right of the given line; the end at y
    // 10 stays out as with width 1.
    drawLineSegment(40, 2, 40, 10, grey, 2);
    EXPECT_EQ(pixel(40, 2).r, 100);
    EXPECT_EQ(pixel(41, 9).r, 100);
    EXPECT_EQ(pixel(39, 5).r, 0);
    EXPECT_EQ(pixel(42, 5).r, 0);
    EXPECT_EQ(pixel(40, 10).r, 0);
    // Primitives take the brightness too.
    setDrawBrightness(128, 255, 0);
    drawRectangle(50, 50, 52, 52, packColour(200, 200, 200), 1);
    // 200 * 128/255 is about 100, 255 leaves green at 200, and 0 removes blue.
    EXPECT_PRED3(near, pixel(50, 50), (Rgba{100, 200, 0, 255}), 1) << pixel(50, 50);
}

// --- Handles ---

TEST_F(RendererTest, HandlesAreNeverReusedAndStaleOnesAreHarmless) {
    const int image = solidImage(4, 4, {255, 255, 255, 255});
    const int cell = createImageCell(image, 1, 1, 2, 2);
    const int target = createRenderTarget(8, 8, 1);
    ASSERT_GT(image, 0);
    ASSERT_GT(cell, 0);
    ASSERT_GT(target, 0);
    EXPECT_NE(image, cell);
    EXPECT_NE(cell, target);
    int w = 0, h = 0;
    EXPECT_EQ(getImageSize(target, &w, &h), 0);
    EXPECT_EQ(w, 8);

    // The image's pixels outlive it while a cell uses them.
    EXPECT_EQ(deleteImage(image), 0);
    // Deleting the same handle twice is refused, not repeated, even though the cell still keeps
    // the pixels alive.
    EXPECT_EQ(deleteImage(image), -1);
    drawImageAt(0, 0, image, 1);
    EXPECT_EQ(pixel(0, 0).r, 0);
    drawImageAt(0, 0, cell, 1);
    EXPECT_EQ(pixel(0, 0).r, 255);
    // The surviving pixels can be drawn only through existing cells; the deleted handle gives no
    // new ones.
    EXPECT_EQ(createImageCell(image, 0, 0, 1, 1), -1);

    // Preset so that the checks at the end can show that a failed query leaves both outputs
    // untouched.
    w = h = 10;
    EXPECT_EQ(getImageSize(image, &w, &h), -1);
    EXPECT_EQ(getImageSize(-1, &w, &h), -1);
    EXPECT_EQ(getImageSize(0, &w, &h), -1);
    EXPECT_EQ(w, 10);
    EXPECT_EQ(h, 10);
    EXPECT_EQ(deleteImage(-1), -1);
    EXPECT_EQ(deleteImage(0), -1);

    const int later = solidImage(1, 1, {1, 2, 3, 255});
    // Images, cells and targets draw their numbers from one rising sequence.
    EXPECT_GT(later, target);
    renderer::stop();  // frees everything; numbers still move on
    ASSERT_TRUE(renderer::start(64, 64));
    EXPECT_EQ(getImageSize(later, &w, &h), -1);
    // If the count began again after the restart, a handle kept from before could name a new
    // image.
    EXPECT_GT(solidImage(1, 1, {1, 2, 3, 255}), later);

    // Stale or wrong handles do nothing.
    clearDrawTarget();
    drawImageAt(0, 0, later, 1);
    drawImageScaledRotatedF(10.0f, 10.0f, 1.0, 0.0, cell, 1, 0);
    // Neither the freed target nor a handle that is no longer valid may change the selection;
    // otherwise the rectangle below would miss the back buffer.
    selectDrawTarget(target);
    selectDrawTarget(later);
    drawRectangle(0, 0, 64, 64, packColour(9, 9, 9), 1);
    EXPECT_EQ(pixel(40, 40).r, 9);  // still the back buffer
}

TEST_F(RendererTest, BadImageRequestsAreRefused) {
    const unsigned char rgba[16] = {};
    EXPECT_EQ(createImageFromPixels(0, 2, rgba), -1);
    EXPECT_EQ(createImageFromPixels(2, -1, rgba), -1);
    EXPECT_EQ(createImageFromPixels(2, 2, nullptr), -1);
    // The size has to be refused before any pixel is read, since the array holds only the 16 bytes
    // of a 2 by 2 image.
    EXPECT_EQ(createImageFromPixels(1 << 20, 1, rgba), -1);
    EXPECT_EQ(createRenderTarget(0, 8, 1), -1);
    EXPECT_EQ(createRenderTarget(8, 1 << 20, 1), -1);
    const int image = createImageFromPixels(2, 2, rgba);
    // Starts inside the image but ends at column 3 of 2. A cell must lie wholly within its image.
    EXPECT_EQ(createImageCell(image, 1, 1, 2, 1), -1);
    EXPECT_EQ(createImageCell(image, -1, 0, 1, 1), -1);
    EXPECT_EQ(createImageCell(image, 0, 0, 0, 1), -1);
    // 1 + 0x7fffffff does not fit an int, so the bounds check must not depend on that sum.
    EXPECT_EQ(createImageCell(image, 1, 0, 0x7fffffff, 1), -1);
    const int target = createRenderTarget(4, 4, 1);
    // Cells can be cut from images but not from render targets.
    EXPECT_EQ(createImageCell(target, 0, 0, 1, 1), -1);
    // Non-finite placement and empty parts draw nothing and do not crash.
    drawImageScaledRotatedF(NAN, 0.0f, 1.0, 0.0, image, 1, 0);
    drawImageAboutPivotXYF(0.0f, 0.0f, INFINITY, 0.0f, 1.0, 1.0, 0.0, image, 1, 0);
    drawImagePart(0, 0, 0, 0, 0, 5, image, 1, 0);
    // Three empty shapes in white: a line without length, a line without width and a rectangle
    // without width. The first two would light (3, 3) and the last (5, 5).
    drawLineSegment(3, 3, 3, 3, packColour(255, 255, 255), 1);
    drawLineSegment(3, 3, 9, 3, packColour(255, 255, 255), 0);
    drawRectangle(5, 5, 5, 9, packColour(255, 255, 255), 1);
    EXPECT_EQ(pixel(3, 3).r, 0);
    EXPECT_EQ(pixel(5, 5).r, 0);
}

TEST_F(RendererTest, TargetsAreNeverDrawnIntoThemselvesAndFreeingOneFallsBack) {
    const int target = createRenderTarget(8, 8, 1);
    selectDrawTarget(target);
    clearDrawTarget();
    drawRectangle(0, 0, 8, 8, packColour(50, 50, 50), 1);
    drawImageAt(1, 1, target, 1);  // would read what it writes: refused
    // Deleting the selected target is allowed; the selection and the region then go back to the
    // back buffer.
    EXPECT_EQ(deleteImage(target), 0);
    // Now on the back buffer, whole.
    int x1, y1, x2, y2;
    getDrawRegion(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x2, 64);
    drawRectangle(60, 60, 64, 64, packColour(70, 70, 70), 1);
    // This corner lies far outside the freed 8 by 8 target, so it is lit only if the full region
    // is back.
    EXPECT_EQ(pixel(63, 63).r, 70);
}

TEST_F(RendererTest, ReservedImagesKnowTheirSizeAndDrawOnceFilled) {
    const int image = renderer::reserveImage(2, 2);
    ASSERT_GT(image, 0);
    // Cut before there are any pixels. The cell shares the image's loading state and becomes
    // drawable when the image is filled.
    const int cell = createImageCell(image, 1, 0, 1, 2);
    int w = 0, h = 0;
    EXPECT_EQ(getImageSize(image, &w, &h), 0);
    EXPECT_EQ(w, 2);
    EXPECT_TRUE(renderer::isImageLoading(image));
    EXPECT_TRUE(renderer::isImageLoading(cell));
    EXPECT_FALSE(renderer::isImageLoading(-1));
    // Drawing while the pixels are still missing does nothing and is no error.
    drawImageAt(0, 0, cell, 1);
    EXPECT_EQ(pixel(0, 0).r, 0);
    const unsigned char rgba[16] = {0, 0, 0, 255, 240, 0, 0, 255, 0, 0, 0, 255, 240, 0, 0, 255};
    EXPECT_TRUE(renderer::fillImage(image, rgba));
    // An image is filled once; a second fill is refused.
    EXPECT_FALSE(renderer::fillImage(image, rgba));
    EXPECT_FALSE(renderer::isImageLoading(cell));
    drawImageAt(0, 0, cell, 1);
    // The cell is column 1 of the image, so its lower pixel is the last of the four texels, with
    // red 240.
    EXPECT_EQ(pixel(0, 1).r, 240);
    EXPECT_EQ(renderer::reserveImage(0, 4), -1);
}

// Without a GL renderer, handles and sizes behave the same: what the game
// computes from image sizes never depends on whether pixels can be drawn.
TEST_F(RendererTest, HandlesAndSizesWorkWithoutGl) {
    renderer::stop();
    const unsigned char rgba[24] = {};
    const int image = createImageFromPixels(3, 2, rgba);
    const int cell = createImageCell(image, 1, 1, 2, 1);
    const int target = createRenderTarget(16, 8, 1);
    int w = 0, h = 0;
    EXPECT_EQ(getImageSize(image, &w, &h), 0);
    // Packs both numbers into one check: 32 stands for 3 by 2, and 21 below for 2 by 1.
    EXPECT_EQ(w * 10 + h, 32);
    EXPECT_EQ(getImageSize(cell, &w, &h), 0);
    EXPECT_EQ(w * 10 + h, 21);
    selectDrawTarget(target);
    setDrawRegion(0, 0, 100, 100);
    int x1, y1, x2, y2;
    getDrawRegion(&x1, &y1, &x2, &y2);
    // 1608 is 16 by 8: the region is still clamped to the target although nothing can be drawn.
    EXPECT_EQ(x2 * 100 + y2, 1608);
    drawImageAt(0, 0, image, 1);
    EXPECT_EQ(deleteImage(target), 0);
}

TEST_F(RendererTest, NoRasterisingKeepsStateButDrawsNothing) {
    const int image = solidImage(4, 4, {255, 255, 255, 255});
    drawRectangle(0, 0, 4, 4, packColour(80, 80, 80), 1);
    // Switched off only after the rectangle is drawn, so its pixels can show below whether the
    // clear was skipped.
    renderer::setRasterise(false);
    const int target = createRenderTarget(8, 8, 1);
    EXPECT_GT(target, 0);
    clearDrawTarget();
    drawImageAt(10, 10, image, 1);
    drawRectangle(20, 20, 30, 30, packColour(255, 255, 255), 1);
    drawLineSegment(0, 40, 60, 40, packColour(255, 255, 255), 2);
    setBlendMode(BLEND_ADD, 77);
    selectDrawTarget(target);
    setDrawRegion(1, 2, 3, 4);
    int mode, param, x1, y1, x2, y2;
    getBlendMode(&mode, &param);
    getDrawRegion(&x1, &y1, &x2, &y2);
    // BLEND_ADD is 2, so mode 2 with opacity 77 gives 2077.
    EXPECT_EQ(mode * 1000 + param, 2077);
    EXPECT_EQ((std::vector<int>{x1, y1, x2, y2}), (std::vector<int>{1, 2, 3, 4}));
    renderer::setRasterise(true);
    EXPECT_EQ(pixel(1, 1).r, 80);  // the clear was skipped too
    // This and the next two points lie in the skipped image, rectangle and line, which would have
    // lit them.
    EXPECT_EQ(pixel(11, 11).r, 0);
    EXPECT_EQ(pixel(25, 25).r, 0);
    EXPECT_EQ(pixel(30, 40).r, 0);
}

TEST_F(RendererTest, BackBufferResizesClearedAndReadsBackOpaque) {
    drawRectangle(0, 0, 64, 64, packColour(90, 90, 90), 1);
    renderer::resizeBackBuffer(32, 16);
    int w = 0, h = 0;
    renderer::backBufferSize(&w, &h);
    EXPECT_EQ(w * 100 + h, 3216);
    int x1, y1, x2, y2;
    getDrawRegion(&x1, &y1, &x2, &y2);
    // The region follows the new size; left at 64 by 64 it would reach outside the buffer.
    EXPECT_EQ(x2 * 100 + y2, 3216);
    std::vector<unsigned char> rgba;
    ASSERT_TRUE(renderer::readBackBuffer(rgba, w, h));
    ASSERT_EQ(rgba.size(), 32u * 16u * 4u);
    EXPECT_EQ(rgba[0], 0);
    // The cleared pixel is black but opaque, so the picture read back has no transparent parts.
    EXPECT_EQ(rgba[3], 255);
    // Top row first.
    drawRectangle(0, 0, 32, 1, packColour(0, 0, 200), 1);
    ASSERT_TRUE(renderer::readBackBuffer(rgba, w, h));
    EXPECT_EQ(rgba[2], 200);
    // The first pixel of the last row, at byte 15 * 32 * 4 plus 2 for blue; it would be lit if the
    // rows came bottom first.
    EXPECT_EQ(rgba[(15 * 32) * 4 + 2], 0);
}

}  // namespace
