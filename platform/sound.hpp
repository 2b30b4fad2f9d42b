#pragma once
// Sound handles: effects and music played by the platform's mixer.

// Frees every sound handle; only at exit.
void deleteAllSounds();
