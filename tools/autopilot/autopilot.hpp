#pragma once
// Flying a ship by its input word, as the boss fights and the stage pilot
// do: toward a point, and into a destroyed boss's wreck for its star.
class CMover;
class CMyShip;
struct InputRecord;

// The stick toward (x, y), with a dead zone of 4 pixels on each axis.
void pressToward(InputRecord& in, const CMover* ship, double x, double y);

// The wreck of a destroyed boss and its sub-items, seen from its first
// frame on: watchWreck finds a new wreck, noteWreckEnd sets `taken` to the
// sub-item kind the ship stood on when the wreck went (left as it is when
// none), and forgetWreck stops watching.
void watchWreck();
void noteWreckEnd(const CMyShip* ship, int& taken);
void forgetWreck();
// While a watched wreck holds its star: the stick below the wreck until it
// has opened, then onto the star; false when there is no star to fly to.
bool steerToWreckStar(InputRecord& in, const CMyShip* ship);
