#pragma once
// Inside the room only: what the gunship's bits and the touring bit share.
#include "core/mover/mover.hpp"

// One fan of a bit's volley.
struct BitFan {
    const int* images;
    int count;
    double speed;
    double spacing;
    double scale;
};

// The volley sound, then the fans from the muzzle of the bit's direction
// frame along that direction (red flash of scale 1.5 riding on the bit).
void fireBitVolley(CMover* bit, const BitFan* fans, int count);
// The blast and the two shock rings in the bit's own layer.
void spawnBitBlasts(const CMover* bit);
// The blast sound and six red pieces.
void scatterBitPieces(const CMover* bit);
// The break credit of a bit kill: 60, or 30 while the gauge is not full.
void creditBitKill();
