#pragma once
// Replays and rankings: the public names of the subsystem.
#include <array>
#include <cstdint>

#include "core/records/records.hpp"

#include "replay/achievements/achievements.hpp"
#include "replay/file/file.hpp"
#include "replay/leaderboards/leaderboards.hpp"
#include "replay/lists/lists.hpp"
#include "replay/rankings/rankings.hpp"
#include "replay/rankingscreen/rankingscreen.hpp"
#include "replay/recorder/recorder.hpp"
#include "replay/slots/slots.hpp"
#include "replay/viewer/viewer.hpp"

struct PlayerScoreRecord;
class CMover;


// --- Rankings ---
// The name-entry and score-registration screen; kind 0 at the end of play.
void startNameEntry(int kind);



// --- Screens after play ---
// The save-replay screen's question page, whose sub-state picks the
// question: 0 leave, 1 save into an empty slot, 2 overwrite.
void saveReplay(CMover* menu);
// The save screen's question: its list, then the message window.
void drawSaveReplayConfirm(CMover* menu);
