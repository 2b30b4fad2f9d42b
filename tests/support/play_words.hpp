#pragma once
// The play words a run of the real world update moves and other tests'
// pictures and rules read, kept before the run and put back after it, so
// that the run leaves what it found.
#include <cstddef>
#include <cstring>

#include "bosses/bosses.hpp"
#include "core/draw/draw.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/mover/mover.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "player/break/break.hpp"
#include "player/hud/hud.hpp"
#include "player/scoring/scoring.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

#define PLAY_WORDS(X)                                                                                          \
    X(playSession)                                                                                             \
    X(stageProgress)                                                                                           \
    X(scoreCounters) X(breakMeter) X(slowMotion) X(replayState) X(menuChoices) X(hudState) X(enemyState)       \
        X(runningResult) X(resultCopy) X(randomGenerator) X(serialCounter) X(bossGaugeHudShift) X(shakeOffset) \
            X(shakeMaxPower) X(cannonWords) X(stageWords) X(replaySession) X(inputRecords) X(worldPass)        \
                X(fieldBounds) X(playScene) X(breakLinks) X(scoreLinks) X(playerPlayRecords) X(hiScoreRecord) \
                    X(bossBests) X(stageClearWords) X(transitionWords) X(extraBossState)

// A play word as a fresh program has it (a record's defaults; each element
// of an array of them).
template <class T>
void resetPlayWord(T& word) {
    word = T{};
}
template <class T, std::size_t N>
void resetPlayWord(T (&words)[N]) {
    for (T& word : words) resetPlayWord(word);
}

struct SavedPlayWords {
#define SAVED_PLAY_WORD(name) unsigned char name##Bytes[sizeof(name)];
    PLAY_WORDS(SAVED_PLAY_WORD)
#undef SAVED_PLAY_WORD
    void save() {
#define SAVE_PLAY_WORD(name) std::memcpy(name##Bytes, &name, sizeof(name));
        PLAY_WORDS(SAVE_PLAY_WORD)
#undef SAVE_PLAY_WORD
    }
    void restore() const {
#define RESTORE_PLAY_WORD(name) std::memcpy(&name, name##Bytes, sizeof(name));
        PLAY_WORDS(RESTORE_PLAY_WORD)
#undef RESTORE_PLAY_WORD
    }
};
