#pragma once
// The replay viewer: while a stored replay plays back, the player who started
// it holds the first play button to freeze, the second to run four times as
// fast, the third to skip ahead 32 times as fast, and moves a small guide
// naming these controls with the stick.
#include "core/records/records.hpp"

// What the rooms below ask of this room (readReplayViewerControls,
// clearViewerHeldControls, drawReplayInputOverlay) is declared with them in
// core/services.
#include "core/services/services.hpp"

// Drawing only: where the guide is and what it shows.
#define VIEWER_STATE_FIELDS(X)                                                  \
    X(double, inputDisplayX, 533)                                               \
    X(double, inputDisplayY, 443)                                               \
    X(int, viewerIdleFrames, 0)  /* frames since a control was held or the guide moved */ \
    X(unsigned char, viewerFreezeHeld, 0)                                       \
    X(unsigned char, viewerFastHeld, 0)                                         \
    X(unsigned char, viewerSkipHeld, 0)
VANTACORE_RECORD(ViewerState, VIEWER_STATE_FIELDS)
extern ViewerState viewerState;

constexpr int VIEWER_FREEZE_TICKS = 0;
constexpr int VIEWER_FAST_TICKS = 4;
constexpr int VIEWER_SKIP_TICKS = 32;

// The guide at its default place for its style and the screen layout.
void placeInputDisplay();
// The horizontal strip's alpha: 4 x (270 - idle frames), 0..255.
int inputDisplayAlpha(int idleFrames);
