#pragma once
// Box tests of the collision passes. Touching counts as overlapping.
struct MoverRecord;

// False when either record has noCollision 1.
bool boxesOverlap(const MoverRecord* a, const MoverRecord* b);
// (b - a) squared distance within radius x radius.
bool isWithinRadius(const MoverRecord* a, const MoverRecord* b, int radius);
// b's box tested against a's box turned with a's angle (lasers and big
// blasts reach along their direction); false when either has noCollision 1.
bool rotatedBoxesOverlap(const MoverRecord* a, const MoverRecord* b);
