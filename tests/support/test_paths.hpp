#pragma once
// Where the tests find their data and the programs they start. The paths
// belong to one build folder, so they are compiled into test_paths.cpp
// alone: every other test source then compiles alike in any build folder
// or checkout, and a compiler cache serves them all.
const char* testDataDir();        // tests/data in the sources
const char* archiveBuilderPath();  // the archive builder of this build
const char* fontSheetsPath();      // the font sheet writer of this build
const char* headlessRunnerPath();  // vantacore-headless of this build
const char* standInDataDir();      // the stand-in data archives of this build
const char* legacyStandInDataDir();  // the legacy viewer's stand-in archives

#define VANTACORE_TEST_DATA_DIR testDataDir()
#define VANTACORE_ARCHIVE_BUILDER archiveBuilderPath()
#define VANTACORE_FONT_SHEETS fontSheetsPath()
#define VANTACORE_HEADLESS headlessRunnerPath()
#define VANTACORE_STANDIN_DIR standInDataDir()
#define VANTACORE_LEGACY_STANDIN_DIR legacyStandInDataDir()
