#pragma once
// Drawing in the logical 640 x 480 screen. Every call reads the current
// screen layout, maps the point, scale and angle onto the draw target and
// makes one kit call (two for the calls that read the image size). Float kit
// draws get the mapped coordinates in single precision; integer kit draws get
// them truncated toward zero. All calls return 1 unless said otherwise.

// The quarter turns of the upright layouts, with nine decimals as recorded.
constexpr double QUARTER_TURN = 1.570796327;
constexpr double THREE_QUARTER_TURNS = 4.712388981;

struct LayoutPoint {
    double x;
    double y;
    double scale;
    double angle;
};

// The layout mapping of a logical point with its scale and angle.
LayoutPoint mapToLayout(double x, double y, double scale, double angle);

// True when the wrappers' draws would reach a platform that draws nothing (a
// run without pictures, through the platform's own kit table: a test that
// records the calls sees them all). Code that only draws returns at once
// then; what changes state still runs. drawShortcuts false runs everything,
// for tests that compare both ways.
bool drawingSkipped();
extern bool drawShortcuts;

// Centred float draw; pixelSnap nudges whole-number target coordinates.
int drawImageRotated(int image, int transparent, int flip, double x, double y, double scale, double angle);
// As drawImageRotated without snapping; layout 3 uses the integer draw.
int drawImageRotatedFlipFirst(int flip, int image, int transparent, double x, double y, double scale, double angle);
// Top-left placement (centred through the mapping outside layout 0).
int drawImageAtLayout(int x, int y, int image, int transparent);
int drawImageAtLayoutF(float x, float y, int image, int transparent);
// The image point (pivotX, pivotY) lands on (x, y); both scales times the
// layout scale; always transparent.
int drawImageRotatedXY(double x, double y, double pivotX, double pivotY, double scaleX, double scaleY, double angle,
                       int image, int flip);
int drawImageAboutPivotAtLayout(int x, int y, double scale, double angle, int image, int pivotX, int pivotY);
// A sub-rectangle of the image with its top-left corner at (x, y).
int drawImageRect(int x, int y, int srcX, int srcY, int width, int height, int image);
int drawLineAtLayout(int x1, int y1, int x2, int y2, unsigned int colour, int thickness);
// The box (0, 0)-(640, 480) exactly is not drawn and gives 2.
int drawBoxAtLayout(int x1, int y1, int x2, int y2, unsigned int colour, int filled);
int drawBoxAtLayoutF(double x1, double y1, double x2, double y2, unsigned int colour, int filled);
// A filled box, without the full-screen exception.
int fillBoxAtLayoutF(double x1, double y1, double x2, double y2, unsigned int colour);
int setClipAtLayout(int x1, int y1, int x2, int y2);
// The draw region over the whole large target.
int resetClip();
// Blend mode 17 at 255: the normal state.
int resetBlendMode();
// 0 white, 1 red, 2 green, 3 blue, 4 black; anything else white.
unsigned int basicColour(int n);

// The kit calls the wrappers above make, one pointer each, so that a test can
// record exactly what reaches the kit. They point at platform/draw.hpp;
// nothing but tests may change them.
struct LayoutDrawKit {
    void (*drawImageAt)(int x, int y, int image, int transparent);
    void (*drawImageAtF)(float x, float y, int image, int transparent);
    void (*drawImageScaledRotated)(int x, int y, double scale, double angle, int image, int transparent, int flip);
    void (*drawImageScaledRotatedF)(float x, float y, double scale, double angle, int image, int transparent,
                                    int flip);
    void (*drawImageAboutPivot)(int x, int y, int pivotX, int pivotY, double scale, double angle, int image,
                                int transparent, int flip);
    void (*drawImageAboutPivotXYF)(float x, float y, float pivotX, float pivotY, double scaleX, double scaleY,
                                   double angle, int image, int transparent, int flip);
    void (*drawImagePart)(int x, int y, int srcX, int srcY, int width, int height, int image, int transparent,
                          int flip);
    void (*drawImagePartScaledRotatedF)(float cx, float cy, int srcX, int srcY, int width, int height, double scale,
                                        double angle, int image, int transparent, int flip);
    void (*drawLineSegment)(int x1, int y1, int x2, int y2, unsigned int colour, int thickness);
    void (*drawRectangle)(int x1, int y1, int x2, int y2, unsigned int colour, int filled);
    void (*setDrawRegion)(int x1, int y1, int x2, int y2);
    void (*setBlendMode)(int mode, int param);
    unsigned int (*packColour)(int red, int green, int blue);
    int (*getImageSize)(int handle, int* width, int* height);
};

extern LayoutDrawKit layoutDrawKit;
// The kit table as the program runs it (for tests to restore).
extern const LayoutDrawKit PLATFORM_LAYOUT_DRAW_KIT;
