/*
 * Overlap tests between two records, done as plain arithmetic on positions and box extents with
 * nothing stored. The rotated test reduces to the plain one by moving b's centre first.
 */
#include "core/collision.hpp"

#include <cmath>

#include "core/mover.hpp"

bool boxesOverlap(const MoverRecord* a, const MoverRecord* b) {
    if (a->noCollision == 1 || b->noCollision == 1) return false;
    return a->x + a->boxRight >= b->x - b->boxLeft && a->x - a->boxLeft <= b->x + b->boxRight &&
           a->y + a->boxDown >= b->y - b->boxUp && a->y - a->boxUp <= b->y + b->boxDown;
}

bool isWithinRadius(const MoverRecord* a, const MoverRecord* b, int radius) {
    const double dy = b->y - a->y;
    const double dx = b->x - a->x;
    // Comparing squares avoids a root; the distance exactly at the radius counts as within.
    // noCollision plays no part here.
    return dy * dy + dx * dx <= static_cast<double>(radius * radius);
}

bool rotatedBoxesOverlap(const MoverRecord* a, const MoverRecord* b) {
    if (a->noCollision == 1 || b->noCollision == 1) return false;
    constexpr double SINGLE_TWO_PI = 6.2831854820251465;
    const double dx = b->x - a->x;
    const double dy = b->y - a->y;
    const double r = std::sqrt(dx * dx + dy * dy);
    double t = std::atan2(dy, dx);
    if (t < 0) t += SINGLE_TWO_PI;
    // At the upright angle pi/2 the added and subtracted terms cancel, so b stays where it is.
    // Only b's centre is turned; its box keeps its own axes.
    const double c = t + 1.570796327 - a->angle;
    // b's box placed where b lies in a's turned frame.
    const double px = a->x + r * std::cos(c);
    const double py = a->y + r * std::sin(c);
    return a->x + a->boxRight >= px - b->boxLeft && a->x - a->boxLeft <= px + b->boxRight &&
           a->y + a->boxDown >= py - b->boxUp && a->y - a->boxUp <= py + b->boxDown;
}
