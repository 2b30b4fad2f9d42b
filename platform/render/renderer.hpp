#pragma once
// Inside platform/ only: the GL renderer that both backends share, and the
// offscreen GL context of the headless backend. The backend makes a GL 3.3
// core context current, then starts the renderer on it.
#include <vector>

namespace renderer {

// Creates shaders, buffers and the back buffer (an offscreen framebuffer of
// the screen-mode size) on the current GL context. False when GL is unusable;
// the drawing state, handles and sizes then still work, only nothing is drawn.
// On a started renderer it only resizes the back buffer.
bool start(int backBufferWidth, int backBufferHeight);
// For a run that never draws: the drawing state, handles and sizes of a
// back buffer of this size, and no GL call at all (as when GL is unusable).
void startWithoutGl(int backBufferWidth, int backBufferHeight);
// Frees every GL object; image handles become invalid.
void stop();
bool isStarted();
// A new screen mode: the back buffer takes the new size (cleared).
void resizeBackBuffer(int width, int height);
void backBufferSize(int* width, int* height);
// Sends the batched draws to GL.
void flush();
// Draws the back buffer stretched over the default framebuffer of the
// current context (the window), drawableWidth x drawableHeight pixels.
void blitBackBufferToWindow(int drawableWidth, int drawableHeight);
// Straight RGBA8 rows from the top of the back buffer as it is now: the
// colour a player sees (over black), alpha always 255.
bool readBackBuffer(std::vector<unsigned char>& rgba, int& width, int& height);
// Draw calls change state but rasterise nothing (fast headless simulation).
void setRasterise(bool on);
// Off for a run that never draws: image files are read only as far as their
// headers, and images get no texels, so nothing is decoded or sent to GL.
// Sizes, cells, handles and when a load finishes stay as with pixels. Images
// made while it is off draw nothing later. On again once the renderer stops;
// off whenever no GL renderer runs.
void setPixelsKept(bool on);

// --- Handles, for the rest of the platform layer ---
// The next number of the one handle space (sounds use it too); -1 once
// spent. Safe from any thread; everything else here is main thread only.
int newHandle();
// deleteImage hands handles it does not own (sounds, music) to this.
void setOtherHandleDeleter(int (*deleter)(int handle));
// An image whose size is known but whose pixels are still loading: its size
// and cells work at once, draws of it do nothing until fillImage. -1 on a bad size.
int reserveImage(int width, int height);
// Straight RGBA8 rows from the top, width x height of the reservation.
// False when the handle is not a reserved image still waiting for pixels.
bool fillImage(int handle, const unsigned char* rgba);
// True while a valid handle's pixels (an image or a cell of it) are pending.
bool isImageLoading(int handle);
// The texels of an image or cell as they are in GL: straight RGBA8 rows
// from the top. False without GL, for targets and while loading.
bool readImagePixels(int handle, std::vector<unsigned char>& rgba, int& width, int& height);

}  // namespace renderer

namespace offscreen_gl {

// An OpenGL 3.3+ core context with no display (EGL surfaceless, Mesa), made
// current on the calling thread, with no X display needed. False when none
// can be had.
bool open();
// Stops the renderer first: its GL objects die with the context.
void close();

}  // namespace offscreen_gl
