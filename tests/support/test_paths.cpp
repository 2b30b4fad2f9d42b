/*
 * Turns the _PATH macros, compiled into this source alone, into functions, which the header's
 * macros of nearly the same names call.
 */
#include "support/test_paths.hpp"

const char* testDataDir() { return VANTACORE_TEST_DATA_DIR_PATH; }
const char* archiveBuilderPath() { return VANTACORE_ARCHIVE_BUILDER_PATH; }
const char* fontSheetsPath() { return VANTACORE_FONT_SHEETS_PATH; }
const char* headlessRunnerPath() { return VANTACORE_HEADLESS_PATH; }
const char* standInDataDir() { return VANTACORE_STANDIN_DIR_PATH; }
const char* legacyStandInDataDir() { return VANTACORE_LEGACY_STANDIN_DIR_PATH; }
