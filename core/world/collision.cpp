/*
 * Tests whether two records meet, using upright boxes, a single point or a circle. A record's box
 * reaches from x and y by four separate extents, so it need not be centred. The position tests
 * include equality, so edges that just touch count as a hit.
 */
#include "core/world/world.hpp"

#include <cmath>

#include "core/mover/mover.hpp"

namespace {

// a's box against a box of b's size centred on (bx, by).
bool boxAgainstBoxAt(const MoverRecord* a, const MoverRecord* b, double bx, double by) {
    return a->x + a->boxRight >= bx - b->boxLeft && a->x - a->boxLeft <= bx + b->boxRight &&
           a->y + a->boxDown >= by - b->boxUp && a->y - a->boxUp <= by + b->boxDown;
}

}  // namespace

bool boxesOverlap(const MoverRecord* a, const MoverRecord* b) {
    if (a->noCollision == 1 || b->noCollision == 1) return false;
    return boxAgainstBoxAt(a, b, b->x, b->y);
}

// The ship counts as a point here: its own box and both noCollision flags are left unread.
bool shipInBox(const MoverRecord* record, const MoverRecord* ship) {
    return record->x - record->boxLeft <= ship->x && ship->x <= record->x + record->boxRight &&
           record->y - record->boxUp <= ship->y && ship->y <= record->y + record->boxDown;
}

bool rotatedBoxesOverlap(const MoverRecord* a, const MoverRecord* b) {
    if (a->noCollision == 1 || b->noCollision == 1) return false;
    const double dx = b->x - a->x;
    const double dy = b->y - a->y;
    const double r = std::sqrt(dx * dx + dy * dy);
    double t = std::atan2(dy, dx);
    if (t < 0) t += 6.2831854820251465;  // 2 pi in single precision, as the angles use
    // b's centre is turned about a while both boxes stay upright. With a->angle at pi/2 and b 10
    // to the right, c is 0 and b keeps its place; at angle 0 it is tested 10 along +y instead.
    const double c = t + 1.570796327 - a->angle;
    return boxAgainstBoxAt(a, b, a->x + r * std::cos(c), a->y + r * std::sin(c));
}

bool isWithinRadius(const MoverRecord* a, const MoverRecord* b, int radius) {
    const double dy = b->y - a->y;
    const double dx = b->x - a->x;
    // Comparing squares spares the root. The product is formed in int before the cast, so radius
    // must stay at or below 46340.
    return dy * dy + dx * dx <= static_cast<double>(radius * radius);
}
