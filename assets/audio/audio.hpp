#pragma once
// Audio: music and sound effects, loaded into fixed slots from the files of
// the soundtrack in force and played through the platform's mixer.

// Music: the track slots, the two channels that play them, fades and cross-fade cues.
#include "assets/audio/music.hpp"
// Sound effects: the effect slots, the per-frame play limit and the play routines.
#include "assets/audio/sound_effects.hpp"
