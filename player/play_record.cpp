/*
 * Gives the play records and credits of both players their storage, zeroed at start-up.
 */
#include "player/play_record.hpp"

PlayerPlayRecord playerPlayRecords[2] = {};
int credits[2] = {};
