#pragma once
// The in-game HUD: score line, star counter, hi-score, break-gauge panel and
// the bottom bar of the horizontal layouts; the side panels of the
// horizontal layouts, the info panel, the best-progress badges, the input
// display and the compact break timer of the upright layouts; the milestone
// banners and the per-frame values the panels draw from.
#include <array>
#include <cstdint>

#include "core/records/records.hpp"

class CMover;
class CMyShip;

// --- HUD ---
void drawGameHud();

// What only the HUD's drawing reads: its animation and panel positions, and
// the per-frame values the panels draw from. Play never reads it back, so
// the state digest leaves it out.
using BreakLampRows = std::array<std::array<double, 8>, 2>;

#define HUD_STATE_FIELDS(X)                                                                        \
    X(int, hudModeWord, 3)          /* a HUD word the new game sets to 3 */                          \
    X(IntPair, lockFlash, {})       /* per player, the additive alpha of the lock-count glow; the */ \
                                    /* lock scan sets it to 255 when a lock is taken, the HUD lets */ \
                                    /* it decay */                                                   \
    X(int, gaugePanelFade, 0)       /* fades the break-gauge panel while a ship is under it, 0..196 */ \
    X(double, panelSlide, 0.0)      /* x of the compact break timer in the upright layouts (120..212) */ \
    X(int, infoPanelOffset, 0)      /* 512 when only the second player is in the game: the info */   \
                                    /* panel moves to that side */                                   \
    X(BreakLampRows, breakLamps, {}) /* per player, how far each of the eight break lamps is open, 0..8 */ \
    X(int, breakHudAlpha, 0)        /* the break lights of the panels and of the BOOST time; 0 or */ \
                                    /* below: none */                                                \
    X(DoublePair, breakIndicator, {}) /* per player 0..75: how far the shutters stand open */        \
    X(double, breakWarningCue, 0.0) /* 0..30: the warning lamps and the cover slide */
VANTACORE_RECORD(HudState, HUD_STATE_FIELDS)
extern HudState hudState;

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
// The stock icon of a ship: the cell of its shot type on the ship-info sheet;
// an alternative skin (shot types 5 to 7) has a three-cell sheet of its own,
// one cell per ship type. -1 for no icon.
int shipIconImage(const CMyShip* ship);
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
// The compact break timer of the upright layouts.
void drawShipGaugeOverlay();
void updatePanelSlide();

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
void spawnMilestonePopup(CMover* mover);
void updateMilestoneBanner(CMover* banner);
void drawBoostMilestoneBanner(CMover* banner);
void drawKillMilestoneBanner(CMover* banner);

// --- Per-frame values of the panels ---
void updateBreakLamps();
void updateBreakHudAlpha();
void updatePlayerBreakIndicator(int player);
void updateBreakWarningCue();
// The per-play panel values := 0 (two of them 16 in BOOST).
void resetPlayPanelValues();
