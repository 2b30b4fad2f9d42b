#pragma once
// The boss wreck: an invisible hub thrown up out of a destroyed boss that
// sinks through the field with three or four sub-items circling it on
// electric beams. Touching one sub-item takes its reward and breaks the
// whole wreck up; for a stage-end boss the end of the wreck, either way,
// starts the stage clear. Making the wreck releases the boss's images and
// preloads the next stage's.
//
// All records are in the 8-record wreck pool. The hub keeps the stage-end
// flag in kind and its sub-items in children[0..3] (star, gauge, line,
// extend; empty when not made). A sub-item keeps its SubItemKind in frame,
// the flag in kind, the star count's factor in workValue and the last of
// its throwaway draws in pattern.
#include "core/records/records.hpp"

// What the rooms below ask of this room (bossWreckState) is declared with them
// in core/services.
#include "core/services/services.hpp"

class CMover;

enum SubItemKind : int {
    SUB_ITEM_EXTEND = 0,
    SUB_ITEM_GAUGE = 1,
    SUB_ITEM_STAR = 2,
    SUB_ITEM_LINE = 3,
};

// Link order of the hub's children.
enum WreckLink : int { WRECK_LINK_STAR = 0, WRECK_LINK_GAUGE = 1, WRECK_LINK_LINE = 2, WRECK_LINK_EXTEND = 3 };
constexpr int WRECK_LINKS = 4;


// The wreck of a boss destroyed at (x, y); spare is never read. With the
// pool full for the hub there is no wreck: a stage-end wreck's work (the
// image release, the preload and the stage clear) is then done at once.
void spawnBossWreck(double x, double y, int spare, unsigned char stageEnd);
// include: star, gauge, line, extend. The hub, or null with the pool full.
CMover* createBossWreck(unsigned char stageEnd, double x, double y, double vx, double vy, const bool (&include)[4]);
CMover* spawnStarSubItem(CMover* hub, unsigned char stageEnd);
CMover* spawnGaugeSubItem(CMover* hub, unsigned char stageEnd);
CMover* spawnLineSubItem(CMover* hub, unsigned char stageEnd);
CMover* spawnExtendSubItem(CMover* hub, unsigned char stageEnd);
// Whether a new wreck offers the extend sub-item.
bool wreckOffersExtend(unsigned char stageEnd);
void updateBossWreck(CMover* hub);
void updateSubItem(CMover* item);
void drawBossWreck(CMover* hub);
// Pickups: the wreck pool's pass calls them with the touching ship in aimShip.
void collectExtendSubItem(CMover* item);
void collectGaugeSubItem(CMover* item);
void collectStarSubItem(CMover* item);
void collectLineSubItem(CMover* item);
// Ends the wreck the sub-item belongs to, every record in the same frame.
void breakUpBossWreck(CMover* item);
// The gauge pickup would be refused now (the gauge sub-item is drawn dim).
bool gaugeSubItemRefused();
// The items the star sub-item counts.
int starSubItemCount(const CMover* item);

// One item to the stage and game counters and to every playing player's
// play record.
void countEnemyKill();
