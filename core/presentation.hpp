#pragma once
// Display modes and presentation: the scene draws into an off-screen target
// (or straight into the back buffer) and a present function copies it onto
// the window or screen, unscaled, stretched or turned for upright monitors.

using PresentFunction = void (*)();

extern PresentFunction presentCallback;
extern PresentFunction previousPresentCallback;
extern int screenWidth;
extern int screenHeight;
// 640 x 480 and 1280 x 768 targets with alpha; -1 when they could not be made.
extern int offscreenTargetSmall;
extern int offscreenTargetLarge;

void applyDisplayMode(bool usePending, bool apply, int colourBits);
void selectPresenter(bool usePending);

void presentDirect();
void presentSmall();
void presentLarge();
void presentSmallRotated();
void presentLargeRotated();
