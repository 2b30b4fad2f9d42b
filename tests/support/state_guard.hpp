#pragma once
// What the state guard (state_guard.cpp) keeps for every test.

// Whether the settings, the panel type and the training sets are as the
// process had them before its first test (the guard puts them back after
// every test).
bool settingsAreAsAtStartUp();
