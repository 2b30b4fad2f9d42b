/*
 * Holds the placement numbers that mapToLayout reads, and sets them for the current screen layout,
 * either to the standard values or to a caller's own rows. Both routes write just the fields of
 * the layout in force, so they belong after a change of settings.screenLayout.
 */
#include "core/draw/draw.hpp"
#include "core/settings/settings.hpp"

LayoutPlacement layoutPlacement = {0, 128, 1.6, -4, 0.74, 490, 16, 1.184, 905, 618};
unsigned char pixelSnap = 1;

void resetLayoutPlacement() {
    LayoutPlacement& p = layoutPlacement;
    p.sceneWidthMark = 618;
    switch (settings.screenLayout) {
    case LAYOUT_VERTICAL_SMALL_A: p.pivotSmall = -4; p.scaleSmall = 0.74; p.originSmall = 490; break;
    case LAYOUT_VERTICAL_SMALL_B: p.pivotSmall = 644; p.scaleSmall = 0.74; p.originSmall = 150; break;
    // Fields not named in a case keep their earlier values; here scaleSmall stays as it was.
    case LAYOUT_HORIZONTAL_LARGE: p.pivotSmall = 0; p.originSmall = 0; break;
    case LAYOUT_VERTICAL_LARGE_A: p.pivotLarge = 16; p.scaleLarge = 1.184; p.originLarge = 905; break;
    case LAYOUT_VERTICAL_LARGE_B: p.pivotLarge = 664; p.scaleLarge = 1.184; p.originLarge = 375; break;
    default: break;
    }
}

// The old placement is copied into saved_ before any field changes. Rows go small A, small B,
// large A, large B; the horizontal layouts ignore them.
UprightPlacementScope::UprightPlacementScope(const UprightPlacement (&rows)[4]) : saved_(layoutPlacement) {
    LayoutPlacement& p = layoutPlacement;
    switch (settings.screenLayout) {
    case LAYOUT_VERTICAL_SMALL_A: p.pivotSmall = rows[0].pivot; p.scaleSmall = rows[0].scale; p.originSmall = rows[0].origin; break;
    case LAYOUT_VERTICAL_SMALL_B: p.pivotSmall = rows[1].pivot; p.scaleSmall = rows[1].scale; p.originSmall = rows[1].origin; break;
    case LAYOUT_VERTICAL_LARGE_A: p.pivotLarge = rows[2].pivot; p.scaleLarge = rows[2].scale; p.originLarge = rows[2].origin; break;
    case LAYOUT_VERTICAL_LARGE_B: p.pivotLarge = rows[3].pivot; p.scaleLarge = rows[3].scale; p.originLarge = rows[3].origin; break;
    default: break;
    }
}
