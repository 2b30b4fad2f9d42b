#pragma once
// Bosses: the public names of the subsystem.

// How far the interface has moved while a boss gauge slides in, 0..14.
extern int gaugeSlideOffset;
