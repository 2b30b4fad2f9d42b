#pragma once
// The replay recorder and player: a run is kept as the changes of a 16-byte
// button state per player, one event (frame, byte index) per changed byte,
// and played back by toggling those bytes at the same frames. The mode
// demonstration plays a stream of one input byte per frame instead.
#include <array>
#include <cstdint>

#include "core/records/records.hpp"
#include "replay/file/file.hpp"

// What the rooms below ask of this room (the replay mode and state records,
// recordReplayFrame, playReplayFrame) is declared with them in core/services.
#include "core/services/services.hpp"

// Each player's events in the order they happened; records after the last are zero.
extern std::uint32_t replayEventFrames[2][REPLAY_EVENTS_PER_PLAYER];
extern std::uint8_t replayEventButtons[2][REPLAY_EVENTS_PER_PLAYER];

// Starts recording: events active, mode 1, frame 0, cursors, states and both
// event arrays cleared.
void startReplayRecording();
// Starts playback of the event arrays as they stand: events active, mode 2,
// frame 0, cursors and states cleared, and the frame the events are cut at
// found.
void startReplayPlayback(bool fromSuperPlayList);
// The frame at which a playback can no longer follow its events, or 0 when
// it follows them all: the earliest frame of an event the cursor can never
// reach, one standing behind a later one or behind a zero record. (A player's
// cursor only moves on at the frame of its next event, so such an event is
// skipped and the input after it lost.)
std::uint32_t findReplayCutFrame();
// The latest frame of any event of either player; 0 when there is none.
std::uint32_t lastReplayEventFrame();
// Cursors and button states back to 0 (a playback about to start).
void clearReplayCursors();
