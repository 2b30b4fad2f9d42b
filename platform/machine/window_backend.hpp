#pragma once
// Inside platform/ only: the machine of normal runs — an SDL window with an
// OpenGL 3.3 core context, SDL's keyboard and raw joysticks.

namespace window_backend {

// SDL, the window (title, mode size, window or full screen as recorded), the
// GL context and the renderer. False, with everything undone, on failure.
bool open();
void close();
bool hasWindow();

// After open. False when refused; the mode in force then stays.
bool applyWindowedMode(int width, int height);
bool applyFullScreenMode(int width, int height, int refreshRate);
bool leaveFullScreen();
// Window size = mode size x the recorded window scale.
void resizeToMode();
void applyVsync();
void applyTitle();
void applyResizable();
void applyBackgroundHints();

// Handles pending events; non-zero once the window was closed.
int pump();
bool isActive();
void present();
void raise();
// False when the box cannot be shown, as if Cancel was chosen.
bool askOkCancel(const char* text, const char* caption);

}  // namespace window_backend
