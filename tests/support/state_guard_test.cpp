// The guard puts the settings back after every test: wherever the shuffle
// places this test, after whichever tests changed the rule words, the panel
// type (another panel type loads other HUD images) or the training sets, it
// finds them as the process started.
#include <gtest/gtest.h>

#include "core/settings/settings.hpp"
#include "support/state_guard.hpp"

namespace {

TEST(StateGuard, EveryTestFindsTheSettingsOfTheStartAndMayChangeThem) {
    EXPECT_TRUE(settingsAreAsAtStartUp());
    // Left changed on purpose: the guard, not this test, puts them back.
    settings.ruleWords[2] = 7;
    panelType = 1;
    trainingSlot = 3;
}

}  // namespace
