#pragma once
// The three bitmap fonts as a start-up loads them, from sheets the font tool
// renders into a test's game folder: for tests that draw or measure text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/text/text.hpp"
#include "support/game_folder_fixture.hpp"
#include "support/test_paths.hpp"

inline void loadRenderedFonts(const TemporaryGameFolder& game) {
    const std::string command = std::string(VANTACORE_FONT_SHEETS) + " " + game.root().string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    clearFontGlyphTables();
    for (int type = 0; type < 3; ++type) loadFontMetrics(fontRecord(type), type);
    loadFontGlyphTable(fontRecord(FONT_JAPANESE), FONT_KIND_JAPANESE, "sysFontI");
    loadFontGlyphTable(fontRecord(FONT_GENERAL), 1, "sysFont");
    loadFontGlyphTable(fontRecord(FONT_TUTORIAL), 3, "sysFontTutorial");
}
