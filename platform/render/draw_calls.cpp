// The game's draw calls: image quads placed by pivot, scale and rotation,
// lines and rectangles.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/draw.hpp"
#include "platform/render/render_internal.hpp"

using namespace render_detail;

namespace {

// A handle that can be drawn now, or null: unknown, deleted, still loading,
// or the target being drawn into.
const Entry* drawable(int handle) {
    // While nothing is rasterised, every image call ends here, before the handle is even looked
    // up.
    if (!rasterising()) return nullptr;
    const Entry* entry = findEntry(handle);
    if (entry == nullptr || entry->texture->id == 0) return nullptr;
    // Reading a texture while drawing into it gives undefined results in GL. The textures are
    // compared, not the handles, because the texture is what GL would read and write.
    if (entry->texture.get() == &currentTarget()) return nullptr;
    return entry;
}

// The fourth byte is the blend parameter, so the strength of a blend travels with each vertex. The
// casts rely on values from 0 to 255, which the clamps in the draw state ensure.
void setTint(Vertex& vertex, int red, int green, int blue) {
    vertex.tint[0] = static_cast<unsigned char>(red);
    vertex.tint[1] = static_cast<unsigned char>(green);
    vertex.tint[2] = static_cast<unsigned char>(blue);
    vertex.tint[3] = static_cast<unsigned char>(drawState().param);
}

// The part (srcX, srcY, width, height) of the handle's area, flipped first,
// then scaled about and rotated around the picture point (pivotX, pivotY),
// which lands on (x, y).
void drawPart(const Entry& entry, int srcX, int srcY, int width, int height, double x, double y, double pivotX,
              double pivotY, double scaleX, double scaleY, double angle, int transparent, int flip) {
    if (width <= 0 || height <= 0) return;
    // The pivot is not tested here: it comes from whole numbers or half sizes, except in
    // drawImageAboutPivotXYF, which tests its own.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(scaleX) || !std::isfinite(scaleY) ||
        !std::isfinite(angle))
        return;
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    const double cornerX[4] = {0.0, static_cast<double>(width), static_cast<double>(width), 0.0};
    const double cornerY[4] = {0.0, 0.0, static_cast<double>(height), static_cast<double>(height)};
    const DrawState& state = drawState();
    // 255 makes the shader take every texel as fully covered, whatever alpha is stored.
    const unsigned char opaque = transparent == 0 || entry.texture->opaque ? 255 : 0;
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        // A 10 x 4 image with pivot (5, 2), scale 2 and angle 0 at (100, 50) has its top left
        // corner at (100 - 10, 50 - 4) = (90, 46). Turned by a quarter, the same corner lands at
        // (104, 40), the upper right.
        const double dx = (cornerX[i] - pivotX) * scaleX;
        const double dy = (cornerY[i] - pivotY) * scaleY;
        Vertex& v = quad[i];
        // Clockwise on the y-down screen for a positive angle.
        v.x = static_cast<float>(x + dx * cosine - dy * sine);
        v.y = static_cast<float>(y + dx * sine + dy * cosine);
        // Only the texture coordinate is mirrored: at width 10 the left edge reads from 10 and the
        // right edge from 0. The corners, and so the place the pivot lands on, stay as without the
        // flip.
        const double u = flip != 0 ? width - cornerX[i] : cornerX[i];
        v.u = static_cast<float>(entry.x + static_cast<double>(srcX) + u);
        v.v = static_cast<float>(entry.y + static_cast<double>(srcY) + cornerY[i]);
        // This is the area of the whole handle, not of the part. The linear filter may therefore
        // mix in texels just beside the part, but none from beyond the handle's area.
        v.area[0] = static_cast<float>(entry.x);
        v.area[1] = static_cast<float>(entry.y);
        v.area[2] = static_cast<float>(entry.x + entry.width);
        v.area[3] = static_cast<float>(entry.y + entry.height);
        setTint(v, state.red, state.green, state.blue);
        v.flags[0] = opaque;
        v.flags[1] = v.flags[2] = v.flags[3] = 0;
    }
    addQuad(*entry.texture, quad);
}

void drawWhole(const Entry& entry, double x, double y, double pivotX, double pivotY, double scaleX, double scaleY,
               double angle, int transparent, int flip) {
    drawPart(entry, 0, 0, entry.width, entry.height, x, y, pivotX, pivotY, scaleX, scaleY, angle, transparent, flip);
}

// A solid quad of the packed colour through the brightness; corners in order.
void drawSolid(const double xs[4], const double ys[4], unsigned int colour) {
    const DrawState& state = drawState();
    auto channel = [](unsigned int value, int brightness) {
        // Adding 127 rounds to the nearest value: 200 at brightness 128 gives (25600 + 127) / 255
        // = 100. Brightness 255 returns the value unchanged and the result never passes 255.
        return static_cast<int>((value & 0xFFu) * static_cast<unsigned int>(brightness) + 127u) / 255;
    };
    // Red sits in bits 16 to 23, as packColour lays it out; the mask in channel drops whatever
    // lies above.
    const int red = channel(colour >> 16, state.red);
    const int green = channel(colour >> 8, state.green);
    const int blue = channel(colour, state.blue);
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        Vertex& v = quad[i];
        v.x = static_cast<float>(xs[i]);
        v.y = static_cast<float>(ys[i]);
        // The centre of a one-texel area, the same for all corners, so both filters fetch that
        // single texel everywhere and the colour comes from the tint alone.
        v.u = v.v = 0.5f;
        v.area[0] = v.area[1] = 0.0f;
        v.area[2] = v.area[3] = 1.0f;
        setTint(v, red, green, blue);
        v.flags[0] = 255;
        v.flags[1] = v.flags[2] = v.flags[3] = 0;
    }
    addQuad(whiteTexel(), quad);
}

void drawBox(int left, int top, int right, int bottom, unsigned int colour) {
    if (right <= left || bottom <= top) return;
    const double xs[4] = {double(left), double(right), double(right), double(left)};
    const double ys[4] = {double(top), double(top), double(bottom), double(bottom)};
    drawSolid(xs, ys, colour);
}

}  // namespace

// With scale 1 and angle 0 the sine is exactly 0, so the corners stay on whole pixels.
void drawImageAt(int x, int y, int image, int transparent) {
    if (const Entry* e = drawable(image)) drawWhole(*e, x, y, 0.0, 0.0, 1.0, 1.0, 0.0, transparent, 0);
}

void drawImageAtF(float x, float y, int image, int transparent) {
    if (const Entry* e = drawable(image)) drawWhole(*e, x, y, 0.0, 0.0, 1.0, 1.0, 0.0, transparent, 0);
}

void drawImageScaledRotated(int x, int y, double scale, double angle, int image, int transparent, int flip) {
    drawImageScaledRotatedF(static_cast<float>(x), static_cast<float>(y), scale, angle, image, transparent, flip);
}

// The picture's centre lands on (x, y). The half sizes are not rounded: an image 5 wide turns
// about 2.5.
void drawImageScaledRotatedF(float x, float y, double scale, double angle, int image, int transparent, int flip) {
    if (const Entry* e = drawable(image))
        drawWhole(*e, x, y, e->width / 2.0, e->height / 2.0, scale, scale, angle, transparent, flip);
}

void drawImageAboutPivot(int x, int y, int pivotX, int pivotY, double scale, double angle, int image,
                         int transparent, int flip) {
    if (const Entry* e = drawable(image)) drawWhole(*e, x, y, pivotX, pivotY, scale, scale, angle, transparent, flip);
}

void drawImageAboutPivotXYF(float x, float y, float pivotX, float pivotY, double scaleX, double scaleY, double angle,
                            int image, int transparent, int flip) {
    // drawPart does not look at the pivot, so a NaN or infinite one has to be refused here.
    if (!std::isfinite(pivotX) || !std::isfinite(pivotY)) return;
    if (const Entry* e = drawable(image))
        drawWhole(*e, x, y, pivotX, pivotY, scaleX, scaleY, angle, transparent, flip);
}

// The part is not cut to the image's area. Where it reaches outside, the shader discards the
// fragments, so the rest keeps its place and size.
void drawImagePart(int x, int y, int srcX, int srcY, int width, int height, int image, int transparent, int flip) {
    if (const Entry* e = drawable(image))
        drawPart(*e, srcX, srcY, width, height, x, y, 0.0, 0.0, 1.0, 1.0, 0.0, transparent, flip);
}

// The pivot is the centre of the part, not of the whole image, and (cx, cy) is where that centre
// lands.
void drawImagePartScaledRotatedF(float cx, float cy, int srcX, int srcY, int width, int height, double scale,
                                 double angle, int image, int transparent, int flip) {
    if (const Entry* e = drawable(image))
        drawPart(*e, srcX, srcY, width, height, cx, cy, width / 2.0, height / 2.0, scale, scale, angle, transparent,
                 flip);
}

// Half-open like the boxes: from the start pixel towards the end pixel, which
// is left out. A thickness-t line covers t pixels across.
void drawLineSegment(int x1, int y1, int x2, int y2, unsigned int colour, int thickness) {
    // No handle is involved, so the test that drawable makes for images has to be made here.
    if (!rasterising() || thickness < 1) return;
    // Converted before subtracting, because the difference of two far apart ints may not fit an
    // int.
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const double length = std::hypot(dx, dy);
    // Equal ends have no direction and would divide by zero; such a line draws nothing.
    if (length == 0.0) return;
    const double half = std::min(thickness, 64) / 2.0;  // wider is refused as 64
    const double ux = dx / length;
    const double uy = dy / length;
    // Centre of the start and end pixels' t x t blocks, drawn from the start
    // block's back edge.
    const double sx = x1 + half - ux * half;
    const double sy = y1 + half - uy * half;
    const double ex = x2 + half - ux * half;
    const double ey = y2 + half - uy * half;
    // Half the thickness, at right angles to the line. From (10, 20) to (15, 20) with thickness 1,
    // the centre line runs from (10, 20.5) to (15, 20.5) and this offset is (0, 0.5), so the quad
    // covers pixels 10 to 14 of row 20.
    const double nx = -uy * half;
    const double ny = ux * half;
    const double xs[4] = {sx - nx, ex - nx, ex + nx, sx + nx};
    const double ys[4] = {sy - ny, ey - ny, ey + ny, sy + ny};
    drawSolid(xs, ys, colour);
}

void drawRectangle(int x1, int y1, int x2, int y2, unsigned int colour, int filled) {
    if (!rasterising()) return;
    // The corners may come in any order. The larger coordinates are left out of the area, so equal
    // ones give nothing to draw.
    const int left = std::min(x1, x2);
    const int right = std::max(x1, x2);
    const int top = std::min(y1, y2);
    const int bottom = std::max(y1, y2);
    if (right <= left || bottom <= top) return;
    if (filled != 0) {
        drawBox(left, top, right, bottom, colour);
        return;
    }
    // Four strips that never overlap, so additive modes do not double corners.
    drawBox(left, top, right, top + 1, colour);
    // At height 1 this would be the top strip again and draw it twice.
    if (bottom - top > 1) drawBox(left, bottom - 1, right, bottom, colour);
    // The sides run between the top and bottom strips: for (0, 0) to (10, 6) they cover rows 1 to
    // 4. At height 1 or 2 they are empty and drawBox drops them.
    drawBox(left, top + 1, left + 1, bottom - 1, colour);
    if (right - left > 1) drawBox(right - 1, top + 1, right, bottom - 1, colour);
}
