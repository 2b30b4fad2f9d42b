#include "core/collision.hpp"

#include "core/mover.hpp"

bool boxesOverlap(const MoverRecord* a, const MoverRecord* b) {
    if (a->noCollision == 1 || b->noCollision == 1) return false;
    return a->x + a->boxRight >= b->x - b->boxLeft && a->x - a->boxLeft <= b->x + b->boxRight &&
           a->y + a->boxDown >= b->y - b->boxUp && a->y - a->boxUp <= b->y + b->boxDown;
}

bool isWithinRadius(const MoverRecord* a, const MoverRecord* b, int radius) {
    const double dy = b->y - a->y;
    const double dx = b->x - a->x;
    return dy * dy + dx * dx <= static_cast<double>(radius * radius);
}
