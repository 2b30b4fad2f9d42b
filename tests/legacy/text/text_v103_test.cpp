// The legacy viewer's texts: its glyph set (no Polish letters, their markup
// drawing nothing, a shorter Japanese list), the tables it shows in place
// of the game's (the seven-row main menu, the playback pause, the help of
// four lines, the new-format warning) and its seven languages.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/text/text.hpp"
#include "frontend/frontend.hpp"
#include "legacy/legacy.hpp"

namespace {

// The fonts and the two-byte table as a test found them, put back after it.
class SavedFonts {
public:
    // The table has 65536 entries, one for each value of two bytes, and is kept on the heap
    // because it would be large for the stack. The copy takes the global's own size, so the global
    // may not grow past that many ints.
    SavedFonts() : table_(new int[65536]) {
        for (int k = 0; k < 3; ++k) fonts_[k] = *fontRecord(k);
        std::memcpy(table_.get(), twoByteGlyphTable, sizeof twoByteGlyphTable);
    }
    // Runs also when a failed ASSERT leaves the test early, so the next test still finds the fonts
    // it expects.
    ~SavedFonts() {
        for (int k = 0; k < 3; ++k) *fontRecord(k) = fonts_[k];
        std::memcpy(twoByteGlyphTable, table_.get(), sizeof twoByteGlyphTable);
    }

private:
    BitmapFont fonts_[3];
    std::unique_ptr<int[]> table_;
};

// -1 means no glyph. The Polish letters here have indexes from 137 to 152 in the game's set and
// none in the viewer's, the other accents have one index in both, and "$q!" is no markup in
// either.
TEST(TextV103, ThePolishMarkupGivesNoGlyphAndTheOtherMarkupItsOwn) {
    struct Case {
        const char* markup;
        int game;
        int legacy;
    };
    const Case cases[] = {
        {"$L/", 138, -1}, {"$l/", 137, -1}, {"$z.", 149, -1}, {"$Z.", 150, -1}, {"$e;", 139, -1},
        {"$A;", 142, -1}, {"$S{", 144, -1}, {"$c{", 147, -1}, {"$Z{", 152, -1}, {"$C;", 75, 75},
        {"$c;", 76, 76},  {"$e{", 96, 96},  {"$U}", 136, 136}, {"$u:", 114, 114}, {"$q!", -1, -1},
    };
    for (const Case& c : cases) {
        // Each markup is three characters, passed as unsigned bytes because plain char may be
        // signed.
        const auto m = reinterpret_cast<const unsigned char*>(c.markup);
        EXPECT_EQ(glyphIndexOfCharIn(GAME_GLYPH_SET, m[0], m[1], m[2]), c.game) << c.markup;
        EXPECT_EQ(glyphIndexOfCharV103(m[0], m[1], m[2]), c.legacy) << c.markup;
    }
}

TEST(TextV103, APolishLetterDrawsNothingAndTakesNoRoomWhereTheGamesDraws) {
    SavedFonts saved;
    // SavedFonts keeps the fonts and the table but not which glyph set is in use, so that is noted
    // here and put back at the end.
    const FontGlyphSet& before = fontGlyphSet();
    BitmapFont font{};
    // With every glyph 10 wide a width counts glyphs: "ab" measures 20 and "a$e{b" 30, so a letter
    // that draws nothing leaves the 20 unchanged.
    for (GlyphRecord& g : font.glyphs) g.width = 10;
    // measureText is not told the set; it goes by the one in use, so the same string is measured
    // again after the switch below.
    useFontGlyphSet(GLYPH_SET_V103);
    const double ab = measureText(&font, "ab", 1.0);
    EXPECT_DOUBLE_EQ(measureText(&font, "a$L/b", 1.0), ab) << "\"$L/\" draws no glyph";
    EXPECT_DOUBLE_EQ(measureText(&font, "a$z.b", 1.0), ab) << "\"$z.\" draws no glyph";
    EXPECT_DOUBLE_EQ(measureText(&font, "a$e{b", 1.0), 3 * 10.0);
    EXPECT_DOUBLE_EQ(measureText(&font, "a$q!b", 1.0), 3 * 10.0) << "unknown markup is still the \"?\"";
    useFontGlyphSet(GAME_GLYPH_SET);
    EXPECT_DOUBLE_EQ(measureText(&font, "a$L/b", 1.0), 3 * 10.0) << "the game draws its L with stroke";
    useFontGlyphSet(before);
}

TEST(TextV103, TheGlyphTablesLeaveOutThePolishLettersAndTheLastKanji) {
    SavedFonts saved;
    // Emptied first, so a 0 in the two-byte table means this load gave that character no glyph.
    clearFontGlyphTables();
    BitmapFont* japanese = fontRecord(FONT_JAPANESE);
    loadFontGlyphTableV103(japanese, FONT_KIND_JAPANESE, nullptr);
    // 必 (the first of the game's last group) and 毎 (the last of the ninth) are gone.
    for (const char* kanji : {"\x95\x4B", "\x96\x88", "\x93\xC7"})
        EXPECT_EQ(twoByteGlyphTable[static_cast<unsigned char>(kanji[0]) * 256 + static_cast<unsigned char>(kanji[1])], 0);
    // 新 stays, at the game's index.
    const int shin = twoByteGlyphTable[0x90 * 256 + 0x56];
    EXPECT_EQ(japanese->glyphs[shin].text[0], '\x90');
    // The viewer's Japanese glyphs are the first JAPANESE_GLYPH_COUNT_V103 from
    // FIRST_JAPANESE_GLYPH on, so an index at or past their end would belong to the game's longer
    // list.
    EXPECT_LT(shin, FIRST_JAPANESE_GLYPH + JAPANESE_GLYPH_COUNT_V103);
    // The sixteen places stay in the table with empty text, so the glyphs from 153 on keep their
    // indexes.
    for (int glyph = 137; glyph <= 152; ++glyph) EXPECT_EQ(japanese->glyphs[glyph].text[0], '\0') << glyph;
    EXPECT_EQ(japanese->glyphs[136].text[0], 'U') << "the glyph before stays";
    EXPECT_EQ(japanese->glyphs[153].text[0], ' ') << "the glyphs after stay";
    const int before = shin;
    // Cleared again before the game's set is loaded into the same font, so nothing found below is
    // left over from the viewer's load.
    clearFontGlyphTables();
    loadFontGlyphTableOf(GAME_GLYPH_SET, japanese, FONT_KIND_JAPANESE, nullptr);
    EXPECT_EQ(twoByteGlyphTable[0x90 * 256 + 0x56], before);
    // The table is indexed by lead byte times 256 plus second byte, here 0x954B. The game's index
    // for this kanji lies past the end of the viewer's list, which is why the viewer has none for
    // it.
    EXPECT_EQ(twoByteGlyphTable[0x95 * 256 + 0x4B], FIRST_JAPANESE_GLYPH + JAPANESE_GLYPH_COUNT_V103 + 7);
}

TEST(TextV103, TheMainMenuHasSevenRowsWithoutSuperplayInEveryLanguage) {
    for (int language = 0; language < 7; ++language) {
        // An ASSERT, so a table of another length stops the test before rows that do not exist are
        // read.
        ASSERT_EQ(menuRowCount(mainMenuTextsV103, language), 7) << language;
        // `game` runs one ahead from row 4 on, because the game's row 4 is skipped: row 3 is
        // compared with 3, row 4 with 5 and row 6 with 7.
        for (int row = 0, game = 0; row < 7; ++row, ++game) {
            if (game == 4) ++game;
            EXPECT_STREQ(menuText(mainMenuTextsV103, language, row), menuText(mainMenuTexts, language, game))
                << "language " << language << " row " << row;
        }
    }
    EXPECT_STREQ(menuText(mainMenuTextsV103, LANGUAGE_ENGLISH, 4), "RANKING");
}

TEST(TextV103, ThePlaybackPauseReadsAsTheViewerWordsIt) {
    struct Case {
        int language;
        int row;
        const char* text;
    };
    // Compared as stored, with the "$" markup still in the text. Japanese is expected to show the
    // Latin words.
    const Case cases[] = {
        {LANGUAGE_FRENCH, 2, "RETOUR $A} L'$E{CRAN TITRE"}, {LANGUAGE_ITALIAN, 2, "TORNA AL MENU"},
        {LANGUAGE_FRENCH, 0, "RETOUR AU JEU"},              {LANGUAGE_PORTUGUESE, 1, "Op$c;$o~es"},
        {LANGUAGE_JAPANESE, 0, "BACK TO GAME"},             {LANGUAGE_GERMAN, 2, "ZUR$U:CK ZUM TITEL"},
    };
    for (const Case& c : cases) EXPECT_STREQ(menuText(pausePlaybackTextsV103, c.language, c.row), c.text);
    EXPECT_STREQ(menuText(pausePlaybackTexts, LANGUAGE_ITALIAN, 2), "TORNA AL TITOLO") << "the game's own";
}

TEST(TextV103, HelpEntriesAreTheGamesTextsForTheSameRowsInFourLines) {
    struct Case {
        int entry;
        int game;
    };
    // The viewer's entries leave out some of the game's, so the distance grows along the list:
    // none at 3, one at 4 and 6, and four from 129 to 138.
    const Case cases[] = {{0, 0}, {3, 3}, {4, 5}, {6, 7}, {129, 133}, {136, 140}, {138, 142}};
    for (int language = 0; language < 7; ++language) {
        for (const Case& c : cases) {
            const HelpEntryV103* entry = helpEntryV103(language, c.entry);
            // The lookup gives null for an entry outside the table, and the lines below are read
            // through this pointer.
            ASSERT_NE(entry, nullptr);
            for (int k = 0; k < HELP_ENTRY_LINES_V103; ++k)
                EXPECT_EQ(entry->lines[k], helpLine(language, c.game, k))
                    << "language " << language << " entry " << c.entry << " line " << k;
            // The loop above compares only the viewer's four lines, so a fifth line in the game's
            // text would pass it unseen; the count catches that.
            EXPECT_LE(helpLineCount(language, c.game), HELP_ENTRY_LINES_V103) << "no line is lost";
        }
    }
    // Outside 0..6 the English block; outside the entries none.
    EXPECT_EQ(helpEntryV103(7, 0), helpEntryV103(LANGUAGE_ENGLISH, 0));
    // A negative language falls back like one that is too high, while an entry past the end gives
    // null even for a valid language.
    EXPECT_EQ(helpEntryV103(-1, 3), helpEntryV103(LANGUAGE_ENGLISH, 3));
    EXPECT_EQ(helpEntryV103(0, HELP_ENTRY_COUNT), nullptr);
    EXPECT_EQ(helpEntryV103(0, 4)->lines[0], helpLine(0, 5, 0)) << "RANKING, not SUPERPLAY REPLAY";
}

TEST(TextV103, TheNewFormatWarningInTheViewersWords) {
    struct Case {
        int language;
        int line;
        const char* text;
    };
    // One line is sampled for each language, lines counting from 0. Japanese is checked apart
    // below, as its text is written out in Shift JIS bytes.
    const Case cases[] = {
        {LANGUAGE_ENGLISH, 0, "This replay uses the new replay format and will"},
        {LANGUAGE_FRENCH, 1, "visionn$e{ normalement avec le jeu."},
        {LANGUAGE_SPANISH, 2, "A$u{n as$i{, $?;quieres reproducirla?"},
        {LANGUAGE_ITALIAN, 1, "visualizzer$a} correttamente."},
        {LANGUAGE_GERMAN, 2, "M$o:chtest du es noch immer spielen?"},
        {LANGUAGE_PORTUGUESE, 2, "Pretende reporduzi-la desta forma?"},
    };
    for (const Case& c : cases) EXPECT_STREQ(messageLine(MESSAGE_NEW_REPLAY, c.language, c.line), c.text);
    for (int language = 0; language < 7; ++language) EXPECT_EQ(messageLineCount(MESSAGE_NEW_REPLAY, language), 3);
    // Japanese: 正確に再現されない可能性が高いです。
    EXPECT_STREQ(messageLine(MESSAGE_NEW_REPLAY, LANGUAGE_JAPANESE, 1),
                 "\x90\xB3\x8A\x6D\x82\xC9\x8D\xC4\x8C\xBB\x82\xB3\x82\xEA\x82\xC8\x82\xA2\x89\xC2\x94\x5C\x90\xAB\x82\xAA"
                 "\x8D\x82\x82\xA2\x82\xC5\x82\xB7\x81\x42");
}

}  // namespace
