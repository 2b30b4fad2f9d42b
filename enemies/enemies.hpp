#pragma once
// Enemies: the public names of the subsystem.

// While 1, no enemy fires.
extern unsigned char holdEnemyFire;
