#pragma once
// A training run reached through the real menus, for the headless runner
// and the tests: PRESS START on the title, TRAINING on the main page, and
// START TRAINING on the training page, with the set the page shows holding
// the chosen stage, area, mode and ship. A playback of a training run's
// recording takes the same way and is armed just before START TRAINING, so
// that the run plays its recorded inputs instead of recording new ones.
#include <cstdint>
#include <string>

// The values of the training set the run starts from; the rest are the
// set's defaults.
struct TrainingStart {
    int stage = 1;
    int area = 0;   // 0 stage start, 2 BOSS, 3 EX-BOSS
    int mode = 0;   // 0 BOOST, 1 ORIGINAL, 2 UNLIMITED
    int ship = 0;   // 0..3, 4 TYPE-Z'
    int level = 1;  // 0 NOVICE, 1 ARCADE
};
// "STAGE:AREA:MODE:SHIP[:LEVEL]", each a number within its range.
bool parseTrainingStart(const std::string& text, TrainingStart& out);
std::string formatTrainingStart(const TrainingStart& start);

class TrainingDriver {
public:
    TrainingDriver(const TrainingStart& start, bool playback) : start_(start), playback_(playback) {}
    // The first pad's word for the pass about to run: one new press at a
    // time toward START TRAINING, nothing once the run has started.
    std::uint32_t nextPadWord();
    // The training run has begun (the page went on to its start wait).
    bool started() const { return started_; }

private:
    TrainingStart start_;
    bool playback_;
    bool started_ = false;
    bool setWritten_ = false;
    std::uint32_t lastWord_ = 0;
};
