// The way to a training run, pressed one button at a time as a player
// would, each press answered by the screen it was meant for.
#include "tools/training/training_driver.hpp"

#include <cstdio>
#include <sstream>

#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "platform/loading.hpp"
#include "replay/replay.hpp"

namespace {

constexpr std::uint32_t PAD_DOWN = INPUT_DOWN;
constexpr std::uint32_t PAD_UP = INPUT_UP;
constexpr std::uint32_t PAD_DECIDE = 0x10;

// A page is known by its update callback, so an object that has moved on to another page no longer
// matches, and nextPadWord reads that as its press having been answered. Null when no live object
// runs the page.
CMover* liveMenu(MoverCallback page) {
    for (CMover& m : world.menuSpritePool)
        if (m.state == MOVER_LIVE && m.onUpdate == page) return &m;
    return nullptr;
}

bool within(int v, int low, int high) { return v >= low && v <= high; }

}  // namespace

bool parseTrainingStart(const std::string& text, TrainingStart& out) {
    TrainingStart s;
    // The defaults go in first, so a text of four parts, such as "3:2:0:1", keeps level 1.
    int fields[5] = {s.stage, s.area, s.mode, s.ship, s.level};
    int count = 0;
    std::istringstream in(text);
    std::string part;
    while (std::getline(in, part, ':')) {
        // Two digits at most keep std::stoi far from overflow; "1:100:0:0" is refused here, before
        // any range is looked at.
        if (count >= 5 || part.empty() || part.size() > 2) return false;
        for (char c : part)
            if (c < '0' || c > '9') return false;
        fields[count++] = std::stoi(part);
    }
    if (count < 4) return false;
    s = {fields[0], fields[1], fields[2], fields[3], fields[4]};
    const bool areaOk = s.area == 0 || s.area == 2 || (s.area == 3 && s.stage == 5);
    if (!within(s.stage, 1, 5) || !areaOk || !within(s.mode, 0, 2) || !within(s.ship, 0, 4) || !within(s.level, 0, 1))
        return false;
    if (s.level == 0 && s.mode == 2) return false;  // NOVICE has no UNLIMITED
    // Written after the last check, so a refused text leaves the caller's values as they were.
    out = s;
    return true;
}

std::string formatTrainingStart(const TrainingStart& s) {
    char text[32];
    std::snprintf(text, sizeof text, "%d:%d:%d:%d:%d", s.stage, s.area, s.mode, s.ship, s.level);
    return text;
}

std::uint32_t TrainingDriver::nextPadWord() {
    std::uint32_t word = 0;
    // The flag alone is not enough: the training page must be gone too. Nothing sets started_
    // back, so no press follows once it is true.
    if (playSession.trainingFlag != 0 && liveMenu(updateTrainingMenuPage) == nullptr) started_ = true;
    // A press is a press only after a pass with nothing held.
    if (!started_ && lastWord_ == 0) {
        const CMover* title = findTitleObject();
        CMover* main = liveMenu(updateMainMenuPage);
        CMover* page = liveMenu(updateTrainingMenuPage);
        if (page != nullptr && countPendingLoads() == 0) {
            // The set is written on one pass, before the first press on this page, so the later
            // presses work on the chosen values.
            if (!setWritten_) {
                // As the player would have set it on this page.
                int* set = trainingSettings[trainingSlot >= 0 && trainingSlot < 9 ? trainingSlot : 0];
                set[TRAINING_SET_LEVEL] = start_.level;
                set[TRAINING_SET_MODE] = start_.mode;
                set[TRAINING_SET_SHIP] = start_.ship;
                set[TRAINING_SET_STAGE] = start_.stage;
                set[TRAINING_SET_AREA] = start_.area;
                setWritten_ = true;
            }
            // UP is pressed on every second pass until the cursor stands on the start row.
            if (menuCursor(page) != TRAINING_ROW_START) {
                word = PAD_UP;
            } else {
                // DECIDE may be pressed again while the page stays up; the mode test keeps the
                // playback from being armed a second time.
                if (playback_ && replaySession.replayMode != REPLAY_PLAYBACK) startReplayPlayback(false);
                word = PAD_DECIDE;
            }
        } else if (main != nullptr && main->age > 10) {
            word = menuCursor(main) < MAIN_ROW_TRAINING ? PAD_DOWN : PAD_DECIDE;
        } else if (world.scene == menuScene && title != nullptr && title->onUpdate == updatePressStartWait) {
            word = PAD_DECIDE;
        }
    }
    // Zero is stored as well: a press in pass 50 makes pass 51 send nothing, and pass 52 may press
    // again.
    lastWord_ = word;
    return word;
}
