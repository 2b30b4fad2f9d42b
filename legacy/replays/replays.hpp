#pragma once
// The legacy viewer's replays: it warns about replays of version 1.03 and
// later (the new format) and plays every replay all the same; it has the
// user list alone, loads user replays straight from its replay folder,
// draws the viewer's guide in its compact style only, and comes back to the
// user list after every playback.
#include "replay/replay.hpp"

class CMover;

extern const ReplayForm REPLAYS_V103;
// The version quotient from which the viewer warns: 1.03 and later.
constexpr int FIRST_NEW_FORMAT_VERSION = 103;
bool warnsAboutVersionV103(int versionQuotient);

// Loads replay\NAME.replay (NAME three digits, 001 to 050) from the working
// folder for playback: its header into the header table, its events into
// the player, playback armed (mode 2, frame 0, cursors and button states
// cleared, events active). A file that is missing, not exactly a replay
// file's size, or damaged changes nothing and returns false, so that the
// list stays where it is (the list never starts a playback without a
// replay to play).
bool loadUserReplayV103(const char* name);
// The same by number.
bool loadUserReplayNumberV103(int number);
// The confirm page's start of a playback of user replay `number`: the load,
// then the game of the header (mode, ships, rules, images, guide, fade) for
// the viewer's player. False, with nothing started, when the load fails.
bool startUserReplayPlaybackV103(int number, int viewer);

// The game's list, confirm and return steps under the viewer's rules.
void drawReplayListV103(int cursor, double scroll, int frame);
void drawMenuMessageWindowV103(CMover* menu);
void updateUserReplayListV103(CMover* menu);
void confirmReplayPlaybackV103(CMover* menu);
void returnToReplayListAfterPlaybackV103(int player);
// The guide: the compact style for every replay, at its default places.
void drawInputDisplaySecondStyleV103();
void placeInputDisplayV103();
int readReplayViewerControlsV103();
