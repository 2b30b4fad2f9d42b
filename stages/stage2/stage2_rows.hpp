#pragma once
// The row shapes the stage-2 sections share: enemy columns, the convoys
// that come one member a frame over decreasing leads, and the trains whose
// members all come on their own leads.
#include "core/mover/mover.hpp"

namespace stage2rows {

// A column of kind-0 flyers at a map row.
struct ColumnRow {
    int mapY, x, count;
    double p1, p2;
};

// A convoy: a chain over the leads first, first + step, ... last. A tank
// convoy sends the faster tank (kind 6) as its 1st, 5th, 9th ... member and
// the other (kind 5) between them; a ship convoy sends kind 45 only.
enum ConvoyKind { CONVOY_TANKS, CONVOY_SHIPS };
struct Convoy {
    ConvoyKind kind;
    int x, mapY;
    int firstLead, leadStep, lastLead;
    int degrees;
    double speed;
    const char* routine;  // by the script's name for it
};
// The first member whose row fires this frame; returns whether one did.
bool dispatchConvoy(const Convoy& convoy);

// One member of a train: engine (kind 49) or car (kind 50), its lead and
// its route, which becomes the record's update.
struct TrainMember {
    int kind, lead;
    const char* route;
};

}  // namespace stage2rows
