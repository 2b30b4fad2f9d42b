#pragma once
// Inside the room only: what the ranking screen's pages and draws share.
#include "core/draw/draw.hpp"
#include "core/settings/settings.hpp"
#include "replay/rankingscreen/rankingscreen.hpp"

class CMover;

// Record fields: alpha the fade value, age, timer the slide counter,
// workValues[0] the frame count, vy the row cursor, vx the list-menu cursor,
// workValue the pending filter, workCount the ranks collected so far,
// workFlag a global download still owed.
void setRankingRowCursor(CMover* screen, int row);

// A download of the shown category and ship's board.
void requestRankingBoard(int requestType, int start, int count);

// The list kind is one that collects the whole board first.
bool isCollectingBoard();
// One frame of the collection; true when the main page goes on reading
// input (a cancel left the collection).
bool collectBoardStep(CMover* screen);
// The global list after a cancelled collection, once nothing is pending.
void oweGlobalDownload(CMover* screen);

// A name cut to a 32-byte field, NUL included.
void copyRankingName(char (&out)[RANKING_NAME_BYTES], const char* name);

// The vertical layouts use the larger upright arrangement.
inline bool rankingUpright() { return isUprightLayout(settings.screenLayout); }
