#pragma once
// Lifecycle, window and display modes of the game kit.
//
// Before initPlatformLayer the mode, window-mode, vsync and title calls only
// record the wish; initPlatformLayer opens the window (or, in the headless
// backend, an offscreen GL context) with what was recorded.

struct DisplayMode {
    int width;
    int height;
    int colourBits;
    int refreshRate;
};

// 0, or -1 when refused: the old mode then stays (callers ignore the result).
int setScreenMode(int width, int height, int colourBits, int refreshRate);
// 1 = window, 0 = full screen. Accepted before init.
int ChangeWindowMode(int windowed);
// Non-zero while in window mode.
int isWindowed();
void setWaitForVerticalSync(int on);
void setWindowTitle(const char* title);
// The loop, drawing and sound keep running while the window is inactive.
void setKeepRunningInBackground(int on);
// 0: joypads are read raw, buttons in device order.
void setXInputUse(int on);

// 0 on success, -1 when the window or GL context cannot be made.
int initPlatformLayer();
bool isPlatformLayerReady();
void shutdownPlatformLayer();

void setVolumeCurve(int on);
void setLogFileOutput(int on);
// 0: image and sound handles stay valid across display-mode changes.
void setModeChangeOption(int reload);
// The window may be resized; the picture is stretched to follow.
void setWindowResizing(int resizable, int stretch);
void setWindowScale(double scaleX, double scaleY);
void setImageLoadOption(int on);
void selectMultibyteCharset(int shiftJis);
int multibyteCharset();

// Handles window events; 0 while the program should run on, non-zero once
// the window was closed or the session asked to end.
int pumpWindowMessages();
bool isWindowActive();

// Full-screen modes of the primary display, in the display's own order.
int countDisplayModes();
DisplayMode getDisplayModeAt(int index);
// The primary screen's size.
void getDesktopSize(int* width, int* height);
// After a mode change: raise the game window and give it the input focus.
// Harmless before the window exists.
void bringWindowToFront();

// Modal OK/Cancel question over the main window (system-modal, topmost).
// Returns true for OK. Text and caption are UTF-8.
bool askOkCancel(const char* text, const char* caption);
