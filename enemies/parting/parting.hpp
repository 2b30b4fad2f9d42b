#pragma once
// The parting shot of a destroyed enemy: in BOOST, while the aimed ship is
// in break, slow bullets toward the ship of the player who made the kill,
// more and faster as the break's boost count grows; never close to the
// ships, low on the screen or in mid-boss and boss fights.
#include "core/mover/mover.hpp"

enum PartingPattern : int {
    PARTING_AIMED = 0,        // one aimed bullet
    PARTING_AIMED_THREE = 1,  // three a degree apart
    PARTING_FAN_SEVEN = 2,
    PARTING_RING_FOURTEEN = 3,
    PARTING_NONE = 4,
    PARTING_AROUND_EIGHT = 5,  // aimed from eight points around the enemy
    PARTING_ROW_SEVEN = 6,     // aimed from a row of seven
    PARTING_COLUMN_THREE = 7,
    PARTING_RING_NINE = 8,
    PARTING_TWO_RINGS = 9,
    PARTING_ROW_NINE = 10,
    PARTING_TWO_ROWS = 11,
};

// Called from destroyed callbacks after the kill is paid; the enemy is only read.
void fireAtShip(CMover* enemy, int pattern);
// The speed of the parting shots for an enemy at distance d from the killer's ship.
double partingShotSpeed(double distance);
