#pragma once
// The narration of the last stage: a few lines of green text that type
// themselves across the top of the play field and address the player by
// name. Shown only to experienced players who have not continued, chosen at
// random; a shipped super-play replay that had it gets it again in its
// playback. English only.
#include <cstddef>

class CMover;

// Large enough for the 64 bytes read of the name file and its end.
constexpr std::size_t NARRATION_NAME_BYTES = 65;
// The first name of the last entered names ("%%" undoubled), and the
// player's own name: the service's persona name, or in a playback the first
// player's name of the replay. Text only: they are passed as arguments,
// never as formats.
extern char narrationEnteredName[NARRATION_NAME_BYTES];
extern char narrationPlayerName[NARRATION_NAME_BYTES];

constexpr int NARRATION_MESSAGE_COUNT = 9;

// Called once by the stage-5 script. The record (uiTaskPool) takes back the
// serial number it consumed, so the run's serials do not move; the random
// number choosing the message is drawn only when the record is made.
void startNarrationMessage();
// The player's own name is short enough (20 characters) and drawn only from
// letters, digits, the space and the signs the narration's glyphs hold.
bool isNarrationNameUsable();
// Lines reveal at 2 pixels a frame, each with its typing sound; after age
// 770 the text fades, and the record goes once it is gone.
void updateNarrationMessage(CMover* message);
void drawNarrationMessage(CMover* message);
// The lines of a message (2, 3 or 4).
int narrationLineCount(int message);
