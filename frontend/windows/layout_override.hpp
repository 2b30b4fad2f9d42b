#pragma once
// Inside the room only: the window placements of the layout mapping that
// the menu drawings set for their own duration.
#include "core/draw/draw.hpp"
#include "core/settings/settings.hpp"

// Per layout: the centre (logical x that maps to 0), pivot (target x of
// logical y = 0) and scale of the upright layouts, the x offset of 0 and 3.
struct WindowPlacement {
    int offset0, offset3;
    int centreSmall1, pivotSmall1, centreSmall2, pivotSmall2;
    double scaleSmall;
    int centreLarge4, pivotLarge4, centreLarge5, pivotLarge5;
    double scaleLarge;
};

// Sets the current layout's values only; the destructor puts every value back.
class WindowPlacementScope {
public:
    explicit WindowPlacementScope(const WindowPlacement& w) : saved_(layoutPlacement) {
        LayoutPlacement& p = layoutPlacement;
        switch (settings.screenLayout) {
            case 0: p.offsetX0 = w.offset0; break;
            case 1: p.pivotSmall = w.centreSmall1; p.originSmall = w.pivotSmall1; p.scaleSmall = w.scaleSmall; break;
            case 2: p.pivotSmall = w.centreSmall2; p.originSmall = w.pivotSmall2; p.scaleSmall = w.scaleSmall; break;
            case 3: p.offsetX3 = w.offset3; break;
            case 4: p.pivotLarge = w.centreLarge4; p.originLarge = w.pivotLarge4; p.scaleLarge = w.scaleLarge; break;
            case 5: p.pivotLarge = w.centreLarge5; p.originLarge = w.pivotLarge5; p.scaleLarge = w.scaleLarge; break;
            default: break;
        }
    }
    ~WindowPlacementScope() { layoutPlacement = saved_; }
    WindowPlacementScope(const WindowPlacementScope&) = delete;
    WindowPlacementScope& operator=(const WindowPlacementScope&) = delete;

private:
    LayoutPlacement saved_;
};

constexpr WindowPlacement MESSAGE_WINDOW_PLACEMENT{0, 128, 130, 624, 510, 16, 1.26, 130, 1126, 510, 150, 2.016};
constexpr WindowPlacement LIST_MENU_PLACEMENT{0, 128, 130, 617, 510, 23, 1.26, 130, 1126, 510, 150, 2.016};
