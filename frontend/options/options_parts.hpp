#pragma once
// What the options pages share inside the room.
class CMover;

// The tick of a changed value (counted in optionsTickCount).
void optionsTick();
// Leaves a sub-page: the cancel step on the cursor row, the top page with
// its cursor on topRow, the settings files written.
void leaveToOptionsTop(CMover* menu, int topRow);
