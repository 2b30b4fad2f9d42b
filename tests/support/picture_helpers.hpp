#pragma once
// Colours, a read-back picture and a quadrant test image for the tests that
// look at what the headless backend presented.
#include <cstdlib>
#include <vector>

#include "core/draw/draw.hpp"
#include "platform/draw.hpp"

namespace picture {

// The layout placement as the program starts.
constexpr LayoutPlacement INITIAL_PLACEMENT = {0, 128, 1.6, -4, 0.74, 490, 16, 1.184, 905, 618};

struct Rgb {
    int r, g, b;
};
constexpr Rgb RED = {255, 0, 0};
constexpr Rgb GREEN = {0, 255, 0};
constexpr Rgb BLUE = {0, 0, 255};
constexpr Rgb WHITE = {255, 255, 255};
constexpr Rgb YELLOW = {255, 255, 0};
constexpr Rgb BLACK = {0, 0, 0};

inline bool near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline unsigned int packed(Rgb c) { return packColour(c.r, c.g, c.b); }

// Straight RGBA8 rows from the top, as readPresentedPicture gives them.
struct Picture {
    std::vector<unsigned char> rgba;
    int width = 0;
    int height = 0;
    Rgb at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

// Four opaque quadrants of cellWidth x cellHeight: red top left, green top
// right, blue bottom left, white bottom right, so every turn and mirror shows.
inline int quadrantImage(int cellWidth, int cellHeight) {
    std::vector<unsigned char> rgba;
    for (int y = 0; y < 2 * cellHeight; ++y)
        for (int x = 0; x < 2 * cellWidth; ++x) {
            const Rgb c = y < cellHeight ? (x < cellWidth ? RED : GREEN) : (x < cellWidth ? BLUE : WHITE);
            rgba.insert(rgba.end(), {static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                                     static_cast<unsigned char>(c.b), 255});
        }
    return createImageFromPixels(2 * cellWidth, 2 * cellHeight, rgba.data());
}

}  // namespace picture
