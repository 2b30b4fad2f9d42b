#pragma once
// Replays and rankings: the public names of the subsystem.
#include <array>
#include <cstdint>

#include "core/records/records.hpp"

#include "replay/achievements/achievements.hpp"
#include "replay/file/file.hpp"
#include "replay/leaderboards/leaderboards.hpp"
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



// --- Replay lists reached from the main menu ---
// The headers of the user replay folder and of the super-play replays.
void scanUserReplays();
void scanSystemReplays();
// The first pages of the two replay lists (menu pages) and their confirm draw.
void openUserReplayList(CMover* menu);
void openSuperPlayReplayList(CMover* menu);
void drawReplayConfirm(CMover* menu);
// The list's confirm page (the message window asks whether to play the
// entry) and the save-replay screen's question page, whose sub-state picks
// the question: 0 leave, 1 save into an empty slot, 2 overwrite.
void confirmReplayPlayback(CMover* menu);
void saveReplay(CMover* menu);
// The save screen's question: its list, then the message window.
void drawSaveReplayConfirm(CMover* menu);
// The super-play list's object carries this in its maximum hit points.
constexpr int SUPERPLAY_LIST_KIND = 88888;
