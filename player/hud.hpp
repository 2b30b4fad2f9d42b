#pragma once
// The in-game HUD: score line, star counter, hi-score, break-gauge panel and
// the bottom bar of the horizontal layouts.

// Fades the break-gauge panel while a ship is under it, 0..196.
extern int gaugePanelFade;

void drawPlayerScoreHud();
void drawStarCounterHud();
void drawHiScoreHud();
void drawGaugePanel();
void drawBreakGaugePanel(double dx, double dy);
void drawBreakGaugeBar(int x, int y, int fade);
void drawBreakReserveBar(int x, int y, int fade);
// Lock counts, lock icons, break lamps and start prompts of both players.
void drawHudBottomBar();
// The per-mode images of the HUD: the star counter's and the lock panel's;
// set for the mode by the game starts. (The lamps come in the mode's variant
// from their asset group.)
extern const int* hudItemInfoImages;
extern const int* hudLockPanelImages;
void setHudModeTables();
// min(255, floor((sin(d degrees) + 1) x 128 + 0.5)) for a whole degree d.
int hudPulse(int degrees);
// Cell `frame` of an image table, centred at (x, y), transparent, angle 0.
void drawImageCell(const int* images, int frame, double x, double y, double scale, int flip = 0);
// The same moved by the screen shake.
void drawImageCellShaken(const int* images, int frame, double x, double y, double scale, int flip = 0);
