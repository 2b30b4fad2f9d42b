#pragma once
// Values fixed at start-up and read elsewhere.

// The primary screen's size, read once before the game starts.
extern int desktopWidth;
extern int desktopHeight;
// 1 when the achievements and leaderboards service is usable.
extern unsigned char steamAvailable;
