#pragma once
// Box tests of the collision passes. Touching counts as overlapping.
struct MoverRecord;

// False when either record has noCollision 1.
bool boxesOverlap(const MoverRecord* a, const MoverRecord* b);
// (b - a) squared distance within radius x radius.
bool isWithinRadius(const MoverRecord* a, const MoverRecord* b, int radius);
