#pragma once
// The replay recorder and player: a run is kept as the changes of a 16-byte
// button state per player, one event (frame, byte index) per changed byte,
// and played back by toggling those bytes at the same frames. The mode
// demonstration plays a stream of one input byte per frame instead.
#include <array>
#include <cstdint>

#include "core/records/records.hpp"
#include "replay/file/file.hpp"

enum ReplayMode : int { REPLAY_NONE = 0, REPLAY_RECORDING = 1, REPLAY_PLAYBACK = 2 };

// Per player 16 bytes, 0 or 1: 0 down, 1 left, 2 right, 3 up, 6-8 the play
// buttons, 9 start; the others stay 0.
constexpr int REPLAY_BUTTON_BYTES = 16;
constexpr int REPLAY_START_BYTE = 9;
using ReplayButtons = std::array<std::array<std::uint8_t, REPLAY_BUTTON_BYTES>, 2>;

// What a recording and its playback share frame by frame: the digest walks
// it, so a playback that strays shows at the first frame it does.
#define REPLAY_STATE_FIELDS(X)                                                                    \
    X(int, replayFrame, 0)          /* +1 before each recorded or played frame; the first is 1 */ \
    X(ReplayButtons, replayButtonState, {})                                                      \
    X(IntPair, replayEventCursor, {}) /* per player the index of the next event */               \
    X(int, replayEventsActive, 0)   /* 1: the event arrays drive playback; 0: the slot stream */
VANTACORE_RECORD(ReplayState, REPLAY_STATE_FIELDS)
extern ReplayState replayState;

// How the replay runs, which by its nature differs between a recording and
// its playback (the mode, the recorder's last state, the viewer): kept out of
// the digest, which compares the two.
#define REPLAY_SESSION_FIELDS(X)                                                                  \
    X(int, replayMode, REPLAY_NONE)                                                               \
    X(ReplayButtons, replayPreviousButtonState, {}) /* the state of the last recorded frame */    \
    X(unsigned char, replayFromSuperPlayList, 0)    /* the replay came from the super-play list */ \
    X(int, replayViewer, 0)        /* the player whose list started playback: only that pad controls it */ \
    X(unsigned char, replaySkipUsed, 0) /* the viewer skipped once: menu and effect sounds stay silent */  \
    X(int, demoSlotStream, 0)      /* the slot of the slot file the stream source reads */ \
    X(int, replayListIndex, 0)     /* the list cursor and scroll of the replay playing, */ \
    X(int, replayListScroll, 0)    /* for the list that opens again after it */ \
    X(std::uint32_t, replayCutFrame, 0) /* the frame a damaged replay ends at; 0: it has none */
VANTACORE_RECORD(ReplaySession, REPLAY_SESSION_FIELDS)
extern ReplaySession replaySession;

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
// True when a playback of the event arrays is about to play the frame its
// events are cut at: the playback ends there.
bool replayReachesItsCut();
// The latest frame of any event of either player; 0 when there is none.
std::uint32_t lastReplayEventFrame();
// Appends the player's changed bytes as events of the current replay frame.
// Events beyond the arrays' room are dropped.
void recordReplayFrame(int player, std::uint32_t inputWord);
// Rebuilds the player's current input word for the current replay frame,
// from the event arrays or, with events inactive, from the slot stream
// (only for a player who is playing).
void playReplayFrame(int player);
// Ends recording or playback: states cleared, mode 0; events stay active.
void stopReplay();
// Cursors and button states back to 0 (a playback about to start).
void clearReplayCursors();
