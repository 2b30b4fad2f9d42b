#pragma once
// Box tests of the collision passes. Touching counts as overlapping.
struct MoverRecord;

// False when either record has noCollision 1.
bool boxesOverlap(const MoverRecord* a, const MoverRecord* b);
// The ship's position lies in the record's box, edges included. No
// noCollision test: star items are picked up this way.
bool shipInBox(const MoverRecord* record, const MoverRecord* ship);
// b's box against a's box turned with a's angle (pi/2 is upright): b's
// position is carried into a's frame, then the plain box test runs.
bool rotatedBoxesOverlap(const MoverRecord* a, const MoverRecord* b);
// (b - a) squared distance within radius x radius.
bool isWithinRadius(const MoverRecord* a, const MoverRecord* b, int radius);
