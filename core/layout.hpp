#pragma once
// Where the logical 640 x 480 screen lands in the draw target, per layout.
// Scenes move these values for their framing; resetLayoutPlacement restores
// the defaults of the current layout.

enum ScreenLayout : int {
    LAYOUT_HORIZONTAL_SMALL = 0,
    LAYOUT_VERTICAL_SMALL_A = 1,
    LAYOUT_VERTICAL_SMALL_B = 2,
    LAYOUT_HORIZONTAL_LARGE = 3,
    LAYOUT_VERTICAL_LARGE_A = 4,
    LAYOUT_VERTICAL_LARGE_B = 5,
};

// Layouts 1, 2, 4 and 5 turn the screen upright, with panels above and below the field.
constexpr bool isUprightLayout(int layout) {
    return layout == LAYOUT_VERTICAL_SMALL_A || layout == LAYOUT_VERTICAL_SMALL_B ||
           layout == LAYOUT_VERTICAL_LARGE_A || layout == LAYOUT_VERTICAL_LARGE_B;
}

struct LayoutPlacement {
    int offsetX0;        // layout 0: added to x
    int offsetX3;        // layout 3: added to the scaled x
    double scale3;       // layout 3: fixed 1.6
    int pivotSmall;      // layouts 1, 2: the logical x that maps to 0
    double scaleSmall;
    int originSmall;     // layouts 1, 2: target x of logical y = 0
    int pivotLarge;      // layouts 4, 5
    double scaleLarge;
    int originLarge;
    int sceneWidthMark;  // read by the in-game scenes
};

extern LayoutPlacement layoutPlacement;
// When set, drawImageRotated nudges whole-number target coordinates.
extern unsigned char pixelSnap;

void resetLayoutPlacement();
