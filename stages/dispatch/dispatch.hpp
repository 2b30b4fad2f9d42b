#pragma once
// The enemy dispatchers the stage scripts place their waves through: each
// takes an enemy kind and a position and, when its condition holds this
// frame, calls the kind's spawner with the position on screen. Scripts call
// them every frame with the same arguments; the condition fires each once.
class CMover;
using MoverCallback = void (*)(CMover* self);

// Kinds 0..57 of the map-position table (a kind means the same enemy in
// both tables where both have it).
constexpr int MAP_KIND_COUNT = 58;
constexpr int FRAME_KIND_COUNT = 34;

// Fires in the frame in which the scroll crosses row 8494 - mapY - lead:
// the enemy enters lead pixels above the top edge at x + 70 (plus both pan
// offsets when panRelative). True in that frame whatever the kind, even
// when the spawner found no room.
bool spawnEnemyAtMapPosition(int kind, int x, int mapY, int lead, double p1, double p2, unsigned char panRelative,
                             MoverCallback callback);
// Fires in the frame whose script frame is frame, at x + panOffsetB.
void spawnEnemyAtFrame(int frame, int kind, double x, double y, double p1, double p2);
// One of the tank kinds 5, 6, 39, 43 at once (layer 5), at x + panOffsetB.
void spawnFormationEnemy(int kind, MoverCallback callback, double x, double y, double p1, double p2);
// count small flyers about x (x, x + 30, x - 30, x + 60, ...; + 70), member i
// entering 10 map rows after member i - 1.
void spawnEnemyColumn(int x, int mapY, int count, double p1, double p2);
// Member i of a column about x, before the 70 is added.
int columnMemberX(int x, int i);
