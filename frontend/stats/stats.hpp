#pragma once
// The STATS page of the main menu: the best progress per level, game mode
// and ship, the play counts, the total of collected stars and the total
// running time, read from the play statistics of the settings. The page
// itself only waits for BACK (frontend/mainmenu); its figures are drawn into
// its rows by the shared list-menu drawing through describeStatsPageRow.
struct MenuRowLook;
class CMover;

// Row placement and the figures of each heading row. Drawing the best
// progress also clears typeZPrimeSelected while TYPE-Z is still locked.
void describeStatsPageRow(CMover* menu, MenuRowLook& row);

// The figures as the play statistics hold them (level 0 NOVICE, 1 ARCADE).
int bestProgressCode(int level, int mode, int ship);
int playCount(int level, int mode);
int secondPlayCount(int level, int mode);
// "plays (retries and training starts)" of a level and mode; TIME ATTACK
// has no retries, so its plays stand alone.
void formatPlayCount(char* out, int size, int level, int mode);
// "HH:MM:SS" of a running time in frames (60 a second).
void formatRunningTime(char* out, int size, int frames);
