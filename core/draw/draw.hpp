#pragma once
// Drawing in the logical screen: the layout placement, the shared draw
// callbacks, numbers from image sets, the screen fade, colour fades,
// shadows, the screen shake and the world draw.

// The draw calls through the layout mapping, and the kit table they use.
#include "core/draw/layout_draw.hpp"

class CMover;
class CMyShip;
struct World;

// --- Layouts ---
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

// A screen's own values for the upright layouts, one row each for small A,
// small B, large A and large B: the logical x that maps to 0, the scale and
// the target x of logical y = 0.
struct UprightPlacement {
    int pivot;
    double scale;
    int origin;
};

// Sets the current layout's row of `rows` (nothing in a horizontal layout)
// for the scope's duration; the destructor puts the whole mapping back.
class UprightPlacementScope {
public:
    explicit UprightPlacementScope(const UprightPlacement (&rows)[4]);
    ~UprightPlacementScope() { layoutPlacement = saved_; }
    UprightPlacementScope(const UprightPlacementScope&) = delete;
    UprightPlacementScope& operator=(const UprightPlacementScope&) = delete;

private:
    LayoutPlacement saved_;
};

// --- Draw callbacks ---
// The shared draw callbacks that spawners store in a record's draw slot, and
// a few draw helpers that effect and HUD code call directly. Each leaves the
// normal drawing state behind: blend mode 17 at 255, brightness 255, 255, 255.

// 1 while the world draw paints the boss pools a second time; the plain
// damage flash shows no hit flash then.
extern unsigned char bossRedrawPass;

// images[frame] at (x, y) with the scale, angle 0; shaking records add both
// screen-shake offsets.
void drawMoverFramePlain(CMover* mover);
// With the given flip; a shaking record adds the horizontal offset to both
// x and y.
void drawMoverFrameShaken(CMover* mover, int flip);
// At the record's angle; a shaking record draws at angle 0 and adds the
// horizontal offset to both x and y.
void drawMoverFrameRotated(CMover* mover);

// Bright flash of a hit frame: blend 12, brightness by the age's parity.
void drawHitFlash(CMover* mover);
void drawHitFlashFlip(CMover* mover, int flip);

// The default enemy draw: blinks red at a third of its health or less,
// faster as it weakens; otherwise the hit flash while hit.
void drawDamageFlash(CMover* mover);
// The same for a given image at (x + dx, y + dy) and scale.
void drawDamageFlashAt(CMover* mover, int image, double dx, double dy, double scale);
void drawDamageFlashFlip(CMover* mover, int flip);
// Frames above 16 are frames 32 - frame mirrored (the frame index is kept).
void drawDamageFlashMirrored(CMover* mover);
// The record, then its live child (children[0]).
void drawDamageFlashWithChild(CMover* mover);

// The damage-flash draw dimmed to the record's second alpha (brightness) on
// all three colours.
void drawMoverWithBrightness(CMover* mover);
// Additive at the record's second alpha (brightness), at its angle.
void drawAdditiveMoverFrameRotated(CMover* mover);
// Blend 11 at 32 and the record's own draw once more (a second-pass
// callback; as the record's own draw it draws nothing).
void drawMoverOverlayPass(CMover* mover);
// Tinted red by the second alpha, plain then additive.
void drawRedTint(CMover* mover);

// The glow image `index` pulsing additively by waveValue(a, b).
void drawPulsingImage(int a, int b, int index, double x, double y, double scale);
// The ship's pulsing, turning glow (fifth glow image).
void drawShipGlow(int counter, double x, double y, double scale);
// The lock-on reach ring around a ship; nothing at the resting reach 40.
void drawShipRingSprite(CMyShip* ship);
// A gauge strip value / maximum of the full width filled, its rows scrolling
// down one pixel every two frames.
void drawGaugeSegments(int height, int value, int maximum, int width, int image, double x, double y);

// --- Numbers ---
// Numbers drawn from image sets rather than a font: a digit set is an image
// table whose cell k shows digit k (cell 10, in the 11-cell sets, a
// separator). Every cell is drawn centred through the layout mapping; digits
// are laid right to left from the given position. A negative value draws
// nothing.
void drawNumber(int value, const int* set, double x, double y, double scale, double spacing);
// At least two digits (a leading "0"); the step is trunc(width x scale) - spacing.
void drawNumberF(int value, const int* set, double x, double y, double scale, double spacing);
// Each digit rotated by angle, the line running along it.
void drawNumberAtAngle(int value, const int* set, int spacing, double x, double y, double scale, double angle);
// frameCount digit sets one after another, stride entries apart; frame
// (counter mod (frameCount x period)) / period is drawn.
void drawNumberAnimated(int value, int frameCount, const int* set, int stride, int period, int counter, int spacing,
                        double x, double y, double scale);
// The score digits with a 12-pixel gap between the fourth and fifth digit;
// pad fills eight places with zeros.
void drawScoreDigits(int value, int pad, double x, double y, double scale);
// Groups of three with separators. A large number is two calls: the part
// above the last eight digits with upper set, the last eight with pad set.
void drawNumberGrouped(int value, const int* set, int spacing, int pad, int upper, double x, double y, double scale);

// --- The screen fade ---
// Covers the screen, performs the change between the big screens it was made
// for while the screen is covered, and stays until the new screen's assets
// have loaded. At most two exist (fadePool).
enum FadeDestination : int {
    FADE_TO_TITLE = 0,
    FADE_TO_MAIN_MENU = 1,     // after play
    FADE_TO_REPLAY_LIST = 2,   // after a playback
    FADE_TO_LOCAL_RANKING = 3,
    FADE_TO_ONLINE_RANKING = 4,
    FADE_TO_PLAY = 5,
    FADE_TO_GAME_OVER = 6,
};
// The destination of a fade whose change has been made.
constexpr int FADE_DONE = 999999;
// Shorter fades would divide by zero (or by a negative number) in the
// cover formulas; they are lengthened to this.
constexpr int FADE_SHORTEST_DURATION = 11;

enum FadeStyle : int { FADE_CURTAIN = 0, FADE_FULL = 1 };  // any other style draws nothing

// player 0 or 1 picks that player's ship; 2 both players (ship 1). The
// fade record, or null when both fade records are taken.
CMover* spawnScreenFade(unsigned int colour, int duration, int style, int destination, int player);
void screenFadeUpdate(CMover* fade);
void drawFadeCurtain(CMover* fade);
void drawFadeFull(CMover* fade);

// --- Colour fades, shadows and owner followers (shadowPool) ---
// A full-screen colour that fades by speed a frame from the start level
// (0 fully coloured .. 255 clear); with slowMotion set it forces the strong
// slow motion while it lives.
void spawnColourFade(unsigned int colour, int startLevel, int layer, int duration, unsigned char slowMotion,
                     double speed);
void updateColourFade(CMover* fade);
void drawColourFade(CMover* fade);
// The drop shadow of a flying object, as far below-right as it is high.
// Layer 0 marks a ship's shadow (drawn at layer 17, hidden while the ship
// dies); mirrorFrames draws frames above 16 as 32 - frame flipped.
void spawnShadow(CMover* parent, int layer, unsigned char mirrorFrames, double scale);
void updateShadow(CMover* shadow);
void drawShadowPlain(CMover* shadow);
void drawShadowMirrored(CMover* shadow);
void drawShadowLight(CMover* shadow);
void drawShipShadow(CMover* shadow);
// The shadow of an object flying with a ship, beside the ship's shadow at
// the object's offset times scale; nothing while the owner has a live one.
void spawnOwnerFollower(CMover* owner, double scale);
void updateOwnerFollower(CMover* follower);

// --- Screen shake and pad vibration ---
// The screen-shake offsets in screen pixels; 0 when no shake runs. Draws of
// records with shakeWithScreen set add them.
struct ShakeOffset {
    int x;
    int y;
};
extern ShakeOffset shakeOffset;
// The largest rumble power asked for since the last shake ended.
extern int shakeMaxPower;
// Rumbles the pad of every player in the game (vibration option on) for
// frames x 16 x timeFactor ms at the largest power asked for, and starts a
// shake record (deathSequencePool) of the given frames and amplitude.
void startShakeAndVibration(int power, int frames, int amplitude, double timeFactor);
void updateScreenShake(CMover* shake);

// --- The world draw ---
// One frame of play painted from the world's pools, in a fixed order that
// interleaves the pools by their records' draw layers (1..20 back to front,
// 22 above the play field), then the ships, the HUD, the upright layouts'
// panels and the menus. Records draw themselves; this fixes only which are
// drawn when, and with which blend mode and texture filter in force.
void drawWorld(World& world);
// The ship that leads: with both playing the one with more stock (ties: the
// first), else the one that plays, else the first.
CMyShip* leadingShip(World& world);
// The break afterimage trailing each ship in break.
void drawShipAfterimage();
// The panels above and below the play field of layouts 1, 2, 4 and 5.
void drawVerticalPanels();
void drawVerticalPanelLights();
// The end-of-play message; t frames since it began, x shifts picture and text.
void drawThanksMessage(int alpha, int t, int x);
