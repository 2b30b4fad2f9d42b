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
