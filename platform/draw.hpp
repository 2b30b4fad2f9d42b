#pragma once
// Drawing: draw targets, drawing state and draw calls.
//
// Handles of images, image cells and draw targets share one number space:
// -1 means none or failure, a valid handle is never 0, and a number is never
// given out twice in a run, so a stale handle stays invalid. Every call on an
// invalid, deleted or still-loading handle does nothing.
//
// Drawing state is global and lasts until changed; draws happen at once, in
// call order. Coordinates are pixels of the current draw target, y down;
// angles are radians, clockwise on screen.

constexpr int BACK_BUFFER = -2;

// True while a run that draws nothing runs: every draw call then has no
// effect but on the drawing state, so code that only draws may return early.
bool drawCallsDrawNothing();

// Blend modes by the kit's numbers; param is 0..255 (clamped).
constexpr int BLEND_NONE = 0;          // source replaces destination
constexpr int BLEND_ADD = 2;           // destination += source x alpha
constexpr int BLEND_SUBTRACT = 3;      // destination -= source x alpha
constexpr int BLEND_INVERT = 10;       // inverted source colour, alpha blended
constexpr int BLEND_MULTIPLY = 11;     // destination x source, alpha taken into account
constexpr int BLEND_ALPHA_X4 = 12;     // alpha blend, source brightness up to 4x
constexpr int BLEND_ADD_X4 = 13;       // additive, source brightness up to 4x
constexpr int BLEND_NORMAL = 17;       // premultiplied alpha: the normal mode

// --- Draw targets and presentation ---
// A target is drawable like an image and reports its size. -1 on failure.
int createRenderTarget(int width, int height, int withAlpha);
// BACK_BUFFER or a target handle. The draw region becomes the whole target.
void selectDrawTarget(int handle);
// Clears the whole current target to transparent black.
void clearDrawTarget();
// Shows the back buffer (stretched to the window), obeying vsync.
void presentBackBuffer();

// --- Drawing state ---
void setBlendMode(int mode, int param);
void getBlendMode(int* mode, int* param);
// Per-channel multiplier of later draws, 0..255 each (clamped).
void setDrawBrightness(int red, int green, int blue);
void getDrawBrightness(int* red, int* green, int* blue);
// 0x00RRGGBB, for rectangles and lines.
unsigned int packColour(int red, int green, int blue);
// 0 nearest, 1 bilinear; 3 leaves the filter as it is.
void setTextureFilter(int mode);
int getTextureFilter();
// Clip rectangle in target pixels, half-open; corners are ordered and
// clamped to the target.
void setDrawRegion(int x1, int y1, int x2, int y2);
void getDrawRegion(int* x1, int* y1, int* x2, int* y2);

// --- Images ---
// An image from straight-alpha RGBA8 pixels, row by row from the top.
int createImageFromPixels(int width, int height, const unsigned char* rgba);
// A cell of an image: shares its pixels; freed on its own.
int createImageCell(int image, int x, int y, int width, int height);
// 0 and the size, or -1 with width and height left untouched.
int getImageSize(int handle, int* width, int* height);
// Frees a handle of any kind, also one still loading. 0, or -1 for an
// unknown handle.
int deleteImage(int handle);
void deleteAllImages();

// --- Image files ---
// Read through the file layer, TGA or PNG. The file's header is read at the
// call, so a missing or undecodable file gives -1 at once and a handle knows
// its size at once; with asynchronous loading on (platform/loading.hpp) the
// pixels follow in the background and draws of the handle do nothing until
// then. The second argument is not used.
int loadImage(const char* path, int unused);
// One image cut into count cells of cellWidth x cellHeight, row by row
// (columns per row), one handle per cell into handles[0..count-1]; a cell
// reports its own size and is freed on its own. 0, or -1 with the handles
// untouched.
int loadDividedImage(const char* path, int count, int columns, int rows, int cellWidth, int cellHeight,
                     int* handles);
// 1 before single images, 0 around divided ones; it changes nothing here.
void setImageCreateOption(int on);
// Texels of exactly this colour become transparent in images without an
// alpha channel. Default black; the key at the request counts.
void setTransparentColour(int red, int green, int blue);

// --- Draw calls ---
// transparent: 1 uses the image's alpha, 0 draws every texel opaque.
// flip: 1 mirrors the image horizontally before scaling and rotation.
void drawImageAt(int x, int y, int image, int transparent);
void drawImageAtF(float x, float y, int image, int transparent);
// Centred on (x, y), uniform scale, rotated about the centre.
void drawImageScaledRotated(int x, int y, double scale, double angle, int image, int transparent, int flip);
void drawImageScaledRotatedF(float x, float y, double scale, double angle, int image, int transparent, int flip);
// The image point (pivotX, pivotY) lands on (x, y); rotation about it.
void drawImageAboutPivot(int x, int y, int pivotX, int pivotY, double scale, double angle, int image, int transparent, int flip);
void drawImageAboutPivotXYF(float x, float y, float pivotX, float pivotY, double scaleX, double scaleY, double angle,
                            int image, int transparent, int flip);
// A sub-rectangle of the image, top-left at (x, y).
void drawImagePart(int x, int y, int srcX, int srcY, int width, int height, int image, int transparent, int flip);
// A sub-rectangle centred on (cx, cy), scaled and rotated.
void drawImagePartScaledRotatedF(float cx, float cy, int srcX, int srcY, int width, int height, double scale,
                                 double angle, int image, int transparent, int flip);
void drawLineSegment(int x1, int y1, int x2, int y2, unsigned int colour, int thickness);
// Corners in any order give the same box, half-open.
void drawRectangle(int x1, int y1, int x2, int y2, unsigned int colour, int filled);
