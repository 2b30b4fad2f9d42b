#pragma once
// Game-core services that other core code already calls but whose own
// headers do not exist yet. Each declaration moves to its owner's header when
// that part is built; the bodies are in core/pending.cpp.
class CMover;

// strong: a hit in the shot's first frames; shotFrame 1 picks the single-hit sheets.
class CMyShot;
void spawnShotHitEffect(CMyShot* shot, unsigned char strong, double x, double y, double vx, double vy, int shotFrame);
// How far the interface has moved while a boss gauge slides in (0..14).
extern int gaugeSlideOffset;
