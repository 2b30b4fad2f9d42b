#pragma once
// The in-game HUD: score line, star counter, hi-score, break-gauge panel and
// the bottom bar of the horizontal layouts; the side panels of the
// horizontal layouts, the info panel, the best-progress badges, the input
// display and the compact break timer of the upright layouts; the milestone
// banners and the per-frame values the panels draw from.
#include <array>
#include <cstdint>

#include "core/records/records.hpp"

// What the rooms below ask of this room (drawGameHud, hudState,
// drawBestProgressTable, drawInputDisplay, drawShipGaugeOverlay,
// updatePanelSlide, spawnMilestonePopup, the per-frame panel updates,
// resetPlayPanelValues) is declared with them in core/services.
#include "core/services/services.hpp"

class CMover;
class CMyShip;

// --- HUD ---
// What a program form changes in the HUD's pictures: whether an idle panel
// scrolls the replay caption while a replay plays back, and which ship icon
// a ship shows (the shot type, with or without the alternative skins).
struct HudForm {
    bool idlePanelReplayCaption;
    int (*shipIconOfShip)(const CMyShip* ship);
};
extern const HudForm GAME_HUD;
const HudForm& hudForm();
void useHudForm(const HudForm& form);


void drawPlayerScoreHud();
void drawStarCounterHud();
void drawHiScoreHud();
void drawGaugePanel();
void drawBreakGaugePanel(double dx, double dy);
void drawBreakGaugeBar(int x, int y, int fade);
void drawBreakReserveBar(int x, int y, int fade);
// Lock counts, lock icons, break lamps and start prompts of both players.
void drawHudBottomBar();
// The gauge panel calls it while the lock-on counter shows.
void drawLockOnCounter();
// The units digit lies at x + 96; the high word in green when above 0.
void drawTwoWordScore(std::int32_t high, std::int32_t low, double x, double y);
// The units digit lies at x + 162 x scale.
void drawTwoWordScoreScaled(std::int32_t high, std::int32_t low, double x, double y, double scale);
// The per-mode images of the HUD: the star counter's and the lock panel's;
// set for the mode by the game starts. (The lamps come in the mode's variant
// from their asset group.)
extern const int* hudItemInfoImages;
extern const int* hudLockPanelImages;
void setHudModeTables();
// min(255, floor((sin(d degrees) + 1) x 128 + 0.5)) for a whole degree d.
int hudPulse(int degrees);
// Cell `frame` of an image table, centred at (x, y), transparent, angle 0.
void drawImageCell(const int* images, int frame, double x, double y, double scale, int flip = 0);
// The same moved by the screen shake.
void drawImageCellShaken(const int* images, int frame, double x, double y, double scale, int flip = 0);

// --- Side panels, the info panel and the compact break timer ---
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

// The break timer's gauge images of a ship type, and the clip of its fill:
// the top rises a x count / length from b.
const int* breakGaugeImagesOf(int shipType);
struct GaugeFillClip {
    int a, b;
};
GaugeFillClip gaugeFillClipOf(int shipType);

// The BOOST time of scoreCounters.boostCount: minutes, seconds and hundredths.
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

// --- Milestone banners ---
// The BOOST bonus every 1800 of the counter and, in TIME ATTACK, the kill
// bonus every hundredth destroyed object.
void awardBoostMilestoneBonus();
void updateMilestoneBanner(CMover* banner);
void drawBoostMilestoneBanner(CMover* banner);
void drawKillMilestoneBanner(CMover* banner);

// --- Per-frame values of the panels ---
