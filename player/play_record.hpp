#pragma once
// Per-player record of the current game: cleared whole at start-up and when
// its player joins during play.
struct PlayerPlayRecord {
    int itemCount;  // stars collected by this player
    int playType;   // game mode + 1 alone, game mode + 11 when both play
    int shipWord;   // ship type + 1
};

extern PlayerPlayRecord playerPlayRecords[2];
extern int credits[2];
