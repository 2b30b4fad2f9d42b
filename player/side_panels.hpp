#pragma once
// The side panels of the horizontal layouts, the info panel, the
// best-progress badges, the input display and the compact break timer of the
// upright layouts.
struct BestProgressRecord;
class CMyShip;

void drawLayoutSidePanels();
void drawInfoPanelType0();
void drawInfoPanelType1();
void drawPlayerPanels();
void drawSideShutter(int player, unsigned char left, double x, double y);
void drawBreakEdgeStreaks(double scale, int x);
void drawPlayerPanelBody(int player);
void drawBoostTimerDial(int age, int x, int y, int radius, const CMyShip* ship, double scale);
void drawPanelLight(unsigned char active, unsigned char flip);
void drawProgressBadge(int code, int x, int y, int colour, double scale);
void drawBestProgressTable(int player);
void drawInputDisplay(int player);
void drawShipGaugeOverlay();

// The best-progress table of the rules in force (NOVICE or ARCADE).
BestProgressRecord* bestProgressTable();
struct BadgePlace {
    double x, y, scale;
};
// Where the badge of a ship type and mode sits in the current layout.
BadgePlace bestProgressBadgePlace(int player, int shipType, int mode);

// The break timer's gauge images of a ship type, and the clip of its fill:
// the top rises a x count / length from b.
const int* breakGaugeImagesOf(int shipType);
struct GaugeFillClip {
    int a, b;
};
GaugeFillClip gaugeFillClipOf(int shipType);

// The BOOST time of boostCount: minutes, seconds and hundredths.
struct BoostTime {
    int minutes, seconds, hundredths;
};
BoostTime boostTimeOf(int boostCount);
// Where one BOOST time draw puts its three figures and colon dots.
struct BoostTimeLayout {
    double scale, spacing;
    double digitX[3];   // minutes, seconds, hundredths, from the anchor
    double colonX[2];
    double colonY[2];
};
void drawBoostTime(const BoostTimeLayout& layout, double x, double y);
// The lock-on electric arc: frame ((a + 7) / 2) mod 7, mirrored while
// a mod 42 < 21, additive 255.
void drawLockElectric(int a, double x, double y, double scale);
// The share of the break left, capped at 1 in break and 2 in double break.
double breakShareLeft(const CMover* controller, const CMyShip* shown);
// The stage phases in which the BOOST time flashes.
bool boostTimeFlashPhase();
