#pragma once
// The game panel loads one variant per game mode of some images, each into
// the slots of its own name; the draws take the current mode's through these.
int* lockShutterImages();        // "screen/gamePanel/lockShutter_" + mode
int* lockShutterSecondImages();  // the same image in its second slot array
int* outCoverImages();           // "screen/gamePanel/outCover_" + mode
int* sideShutterLeftImages();    // the mode's left side-shutter halves
int* sideShutterRightImages();
