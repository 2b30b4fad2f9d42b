#pragma once
// Inside the room only: what the stage-5 sections share: the screens on
// the building, the asset groups, the music starts, the fades of the
// overlay shutters, the clouds of the arena and the stage controllers.
#include "stages/stage5/stage5.hpp"

namespace stage5parts {

// The screens ("bg/stage05/3Dobj/screenNN") as single images; screen k
// stands for frame k of the screens' table.
const int* screenImage(int k);
// A screen on the parent at the offset, on the layer; none without a parent.
void spawnScreen(CMover* parent, double dx, double dy, int k, int layer);

// The stage group g with its loaders, unless nobody plays or g is current.
void loadGroup(int group);
// The music start of track n on channel 0, unless the game-over track plays.
void startMusic(int track);
// The stage's music by the arranged soundtrack and the mode's stage-5
// choice: the first track, or the alternative for choice 1.
void startStageMusic(int track, int alternative);

// Every live background record on draw layer 22 fades by step and goes at
// 255; the vertical shutter halves on it likewise by their own step, in a
// pass of their own, or (nested) in a whole pass after each record.
void fadeOverlayRecords(int step);
void fadeOverlayShutters(int step);
void fadeOverlayWithNestedShutters(int step, int shutterStep);

// An invisible controller at (x, y) running the named routine as its
// event: a column generator of the enemies; none when the pool is full.
void spawnStageController(double x, double y, const char* routine);

// A cloud of the arena: s, v, the x draw (made by the caller between
// them), fade and frame, then the sprite.
struct CloudDraws {
    int s, v;
};
CloudDraws drawCloudSizeAndSpeed();
void spawnCloud(const CloudDraws& d, double x, double y, double vy);

}  // namespace stage5parts
