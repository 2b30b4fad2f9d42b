// The text tables: shapes that line up across languages, the lookup rules,
// and every text and every drawn format of the code drawable with the fonts'
// glyphs inside its room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/text/text.hpp"
#include "frontend/frontend.hpp"
#include "frontend/windows/windows.hpp"
#include "support/game_folder_fixture.hpp"
#include "support/headless_pictures.hpp"
#include "support/rendered_fonts.hpp"
#include "support/test_paths.hpp"

namespace {

// Every text of the tables with where it is, formats filled in.
void forEveryText(const std::function<void(const std::string& where, const char* text, int language)>& f) {
    char filled[512];
    for (int t = 0; t < allMenuTextTableCount; ++t) {
        const MenuTextTable& table = *allMenuTextTables[t];
        for (int l = 0; l < LANGUAGE_COUNT; ++l)
            for (int r = 0; r < menuRowCount(table, l); ++r)
                f(std::string(table.name) + " " + std::to_string(l) + "/" + std::to_string(r), menuText(table, l, r), l);
    }
    for (int m = 0; m < allLanguageMessageCount; ++m)
        for (int l = 0; l < LANGUAGE_COUNT; ++l) f(allLanguageMessages[m]->name, messageText(*allLanguageMessages[m], l), l);
    for (int b = 0; b < MESSAGE_BLOCK_COUNT; ++b)
        for (int l = 0; l < LANGUAGE_COUNT; ++l)
            for (int k = 0; k < messageLineCount(b, l); ++k) {
                std::snprintf(filled, sizeof filled, messageLine(b, l, k), 16);
                f("block " + std::to_string(b) + " " + std::to_string(l), filled, l);
            }
    for (int l = 0; l < LANGUAGE_COUNT; ++l)
        for (int mode = 0; mode < CAPTION_MODES; ++mode)
            for (int page = 0; page < CAPTION_PAGES; ++page)
                for (int k = 0; k < CAPTION_LINES && captionLine(l, mode, page, k) != nullptr; ++k)
                    f("caption " + std::to_string(l) + "/" + std::to_string(mode) + "/" + std::to_string(page),
                      captionLine(l, mode, page, k), l);
    for (int l = 0; l < LANGUAGE_COUNT; ++l)
        for (int e = 0; e < HELP_ENTRY_COUNT; ++e)
            for (int k = 0; k < helpLineCount(l, e); ++k) {
                std::snprintf(filled, sizeof filled, helpLine(l, e, k), 1280, 768);
                f("help " + std::to_string(e) + " " + std::to_string(l), filled, l);
            }
}

TEST(TextTables, EveryLanguageHasTheRowsAndGapsOfEnglish) {
    for (int t = 0; t < allMenuTextTableCount; ++t) {
        const MenuTextTable& table = *allMenuTextTables[t];
        if (&table == &languageNames) continue;  // each language fills only its own name
        const int rows = menuRowCount(table, LANGUAGE_ENGLISH);
        EXPECT_GT(rows, 0) << table.name;
        for (int l = 1; l < LANGUAGE_COUNT; ++l) {
            ASSERT_EQ(menuRowCount(table, l), rows) << table.name << " language " << l;
            for (int r = 0; r < rows; ++r)
                EXPECT_EQ(*menuText(table, l, r) == '\0', *menuText(table, 0, r) == '\0')
                    << table.name << " language " << l << " row " << r;
        }
    }
    // A question may take more or fewer lines in another language, never none.
    for (int b = 0; b < MESSAGE_BLOCK_COUNT; ++b)
        for (int l = 1; l < LANGUAGE_COUNT; ++l)
            EXPECT_EQ(messageLineCount(b, l) > 0, messageLineCount(b, 0) > 0) << b;
    for (int e = 0; e < HELP_ENTRY_COUNT; ++e)
        for (int l = 1; l < LANGUAGE_COUNT; ++l) EXPECT_EQ(helpLineCount(l, e), helpLineCount(0, e)) << e;
    for (int l = 0; l < LANGUAGE_COUNT; ++l) {
        EXPECT_EQ(menuRowCount(languageNames, l), 8);
        EXPECT_NE(*menuText(languageNames, l, l), '\0') << "language " << l << " names itself";
    }
}

TEST(TextTables, TheCatalogueHasTheRowsThePagesCountOn) {
    const struct {
        const MenuTextTable* table;
        int rows;
        int gap;  // -1 none
    } cases[] = {{&mainMenuTexts, 8, -1}, {&startGameTexts, 4, 2}, {&rankingMenuTexts, 6, 4},
                 {&statsPageTexts, 19, 1}, {&optionsTopTexts, 6, 4}, {&keyboardPageTexts, 19, 8},
                 {&pauseTexts, 5, -1}, {&pauseShortTexts, 4, -1}, {&pausePlaybackTexts, 3, -1},
                 {&trainingBoostTexts, 18, 13}, {&trainingTexts, 18, 15}};
    for (const auto& c : cases) {
        EXPECT_EQ(menuRowCount(*c.table, 0), c.rows) << c.table->name;
        if (c.gap >= 0) {
            EXPECT_STREQ(menuText(*c.table, 0, c.gap), "") << c.table->name;
        }
    }
    EXPECT_STREQ(menuText(mainMenuTexts, LANGUAGE_JAPANESE, 4), "SUPER REPLAY");
    EXPECT_STREQ(menuText(mainMenuTexts, LANGUAGE_JAPANESE, 6), "RECORD");
    EXPECT_STREQ(menuText(stageAreaSuffixes, LANGUAGE_SPANISH, 1), "MINI JEFE");
    EXPECT_EQ(menuText(mainMenuTexts, 0, 8), nullptr) << "the row after the last is null";
    EXPECT_EQ(menuText(mainMenuTexts, 0, 10), nullptr) << "past the table's width";
}

int captionPages(int language, int mode) {
    int n = 0;
    while (n < CAPTION_PAGES && captionLine(language, mode, n, 0) != nullptr) ++n;
    return n;
}

// The demonstration counts its pages per mode: 14, 15 (16 in French and
// Polish), 7 and 4; Japanese reads the English block.
TEST(TextTables, CaptionPagesPerModeAndLanguage) {
    for (int l = 0; l < LANGUAGE_COUNT; ++l) {
        const int original = l == LANGUAGE_FRENCH || l == LANGUAGE_POLISH ? 16 : 15;
        const int expected[CAPTION_MODES] = {14, original, 7, 4};
        for (int mode = 0; mode < CAPTION_MODES; ++mode) {
            EXPECT_EQ(captionPages(l, mode), expected[mode]) << "language " << l << " mode " << mode;
            for (int page = 0; page < expected[mode]; ++page) {
                int lines = 0;
                while (lines < CAPTION_LINES && captionLine(l, mode, page, lines) != nullptr) ++lines;
                EXPECT_GE(lines, 1);
                EXPECT_LE(lines, 4) << "the caption box holds four lines";
            }
        }
    }
    EXPECT_STREQ(captionLine(LANGUAGE_JAPANESE, 0, 0, 0), "Boost Mode");
    EXPECT_STREQ(captionLine(LANGUAGE_ENGLISH, 1, 14, 3), "reset to 0 once the timer is up");
    EXPECT_STREQ(captionLine(LANGUAGE_ENGLISH, 3, 3, 2), "best score possible.");
    EXPECT_EQ(captionLine(LANGUAGE_ENGLISH, 2, 7, 0), nullptr) << "after UNLIMITED's last page";
}

// The replay questions read as the replay screens word them.
TEST(TextTables, ReplayQuestionsAsTheReplayScreensWordThem) {
    EXPECT_EQ(messageLineCount(MESSAGE_OLD_REPLAY, LANGUAGE_SPANISH), 7);
    EXPECT_STREQ(messageLine(MESSAGE_OLD_REPLAY, LANGUAGE_POLISH, 5), "Znajdziesz je w folderze z gr$a;.");
    EXPECT_EQ(messageLineCount(MESSAGE_SUPERPLAY, LANGUAGE_JAPANESE), 6);
    EXPECT_STREQ(messageLine(MESSAGE_EXIT_REPLAY_SAVE, LANGUAGE_GERMAN, 1), "Wiederholungssicherung ");
    EXPECT_STREQ(messageLine(MESSAGE_SAVE_REPLAY, LANGUAGE_ENGLISH, 0), "Save this run to replay later?");
    EXPECT_STREQ(menuText(yesNoTexts, LANGUAGE_SPANISH, 0), "S$I{");
}

TEST(TextTables, LanguagesOutsideTheTablesReadEnglish) {
    for (int language : {-1, 8, 99}) {
        EXPECT_STREQ(helpLine(language, 0, 0), "Start Game");
        EXPECT_STREQ(menuText(mainMenuTexts, language, 0), "START GAME");
        EXPECT_STREQ(messageLine(MESSAGE_RESTART_STAGE, language, 0), "Are you sure you want to");
        EXPECT_EQ(captionBlockOf(language), 0);
    }
    EXPECT_EQ(captionBlockOf(LANGUAGE_JAPANESE), 0);
    EXPECT_EQ(captionBlockOf(LANGUAGE_POLISH), 6);
    EXPECT_EQ(helpLine(0, 256, 0), nullptr);
    EXPECT_EQ(helpLine(0, -1, 0), nullptr);
    EXPECT_EQ(messageLine(17, 0, 0), nullptr);
}

TEST(TextTables, HelpEntriesOfTheMenusWindows) {
    EXPECT_EQ(helpEntryShown(79), 86);
    EXPECT_EQ(helpEntryShown(86), 86);
    EXPECT_EQ(helpLineCount(0, 86), 2);
    EXPECT_STREQ(helpLine(0, 157, 0), "You cannot change this now.");
    EXPECT_STREQ(helpLine(0, 159, 0), "-------------------------");
    EXPECT_EQ(helpLineCount(0, 10), 0) << "the START GAME gap row";
    EXPECT_EQ(helpLineCount(0, 23), 0) << "a screen page gap row";
    EXPECT_EQ(helpLineCount(0, 20), 3);
    EXPECT_EQ(messageLineCount(MESSAGE_RESTART_STAGE_WARNING, 0), 5);
    EXPECT_EQ(messageLineCount(MESSAGE_OLD_REPLAY, 0), 6);
}

// The texts against the fonts the font tool renders.
class TextsInTheFonts : public HeadlessPictures {
protected:
    void SetUp() override {
        HeadlessPictures::SetUp();
        if (IsSkipped()) return;
        game = std::make_unique<TemporaryGameFolder>("vantacore-texts-");
        loadRenderedFonts(*game);
    }
    void TearDown() override {
        game.reset();
        clearFontGlyphTables();
        HeadlessPictures::TearDown();
    }
    std::unique_ptr<TemporaryGameFolder> game;
};

// In every font: the help box and the guides draw the tables' texts with
// the general font, the message windows and menus with the Japanese one, the
// captions with the tutorial one. Each glyph is a cell of a loaded sheet.
TEST_F(TextsInTheFonts, EveryTextWalksTheGlyphTablesWithoutTheQuestionMark) {
    int bad = 0;
    for (const int type : {FONT_JAPANESE, FONT_GENERAL, FONT_TUTORIAL}) {
        const BitmapFont& font = *fontRecord(type);
        forEveryText([&](const std::string& where, const char* text, int) {
            const auto* p = reinterpret_cast<const unsigned char*>(text);
            while (*p != 0) {
                const TextGlyph g = glyphAtText(font, p);
                const bool realQuestionMark = g.length == 1 && *p == '?';
                // A missing two-byte character draws as the diamond, which the
                // captions also use in its own right.
                const bool realDiamond = g.length == 2 && p[0] == 0x81 && p[1] == 0x9F;
                const bool noCell = g.glyph >= 0 && (g.font->glyphs[g.glyph].width < 1 || g.font->handles[g.glyph] == 0);
                if ((g.glyph == QUESTION_GLYPH && !realQuestionMark) ||
                    (g.glyph == MISSING_TWO_BYTE_GLYPH && !realDiamond) || noCell) {
                    ADD_FAILURE() << "font " << type << ", " << where << ": \"" << text << "\" at byte "
                                  << (p - reinterpret_cast<const unsigned char*>(text));
                    ++bad;
                    break;
                }
                p += g.length;
            }
        });
    }
    EXPECT_EQ(bad, 0);
}

// The text of a C string literal at text[at] (at its opening quote), with
// the literals that follow it joined on; `end` is left past the last one.
std::string readLiteral(const std::string& text, std::size_t at, std::size_t& end) {
    std::string out;
    while (at < text.size() && text[at] == '"') {
        std::size_t i = at + 1;
        while (i < text.size() && text[i] != '"') {
            if (text[i] != '\\') {
                out += text[i++];
                continue;
            }
            const char e = text[i + 1];
            if (e == 'x') {
                std::size_t j = i + 2;
                int value = 0;
                while (j < text.size() && std::isxdigit(static_cast<unsigned char>(text[j])) && j < i + 4)
                    value = value * 16 + std::stoi(std::string(1, text[j++]), nullptr, 16);
                out += static_cast<char>(value);
                i = j;
                continue;
            }
            out += e == 'n' ? '\n' : e == 't' ? '\t' : e == '0' ? '\0' : e;
            i += 2;
        }
        end = i + 1;
        at = text.find_first_not_of(" \t\n", end);
        if (at == std::string::npos) break;
    }
    return out;
}

// A format with every conversion filled with the characters it can print;
// strings are left out (they come from the tables or from the player).
std::string fillFormat(const std::string& format) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        std::size_t j = format.find_first_not_of("-+ #0123456789.hlLjzt", i + 1);
        if (j == std::string::npos) break;
        switch (format[j]) {
            case '%': out += '%'; break;
            case 'd': case 'i': case 'u': out += "-0123456789"; break;
            case 'x': out += "0123456789abcdef"; break;
            case 'X': out += "0123456789ABCDEF"; break;
            case 'f': case 'g': case 'e': out += "-0.5e+1"; break;
            default: break;
        }
        i = j;
    }
    return out;
}

// Where the glyph walk of the Japanese font finds a glyph it does not hold,
// or -1.
long badGlyphAt(const char* text) {
    const BitmapFont& font = *fontRecord(FONT_JAPANESE);
    const auto* start = reinterpret_cast<const unsigned char*>(text);
    for (const unsigned char* p = start; *p != 0;) {
        const TextGlyph g = glyphAtText(font, p);
        const bool realQuestionMark = g.length == 1 && *p == '?';
        if ((g.glyph == QUESTION_GLYPH && !realQuestionMark) || g.glyph == MISSING_TWO_BYTE_GLYPH) return p - start;
        p += g.length;
    }
    return -1;
}

// Every format the drawing code fills (snprintf in a source that draws
// text) and every literal handed to a text draw, numbers put in, has a glyph
// for each character: the font draws "?" for the rest.
TEST_F(TextsInTheFonts, EveryFormatOfTheDrawingCodeWalksTheGlyphTables) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(VANTACORE_TEST_DATA_DIR).parent_path().parent_path();
    int formats = 0;
    for (const char* folder : {"core", "player", "enemies", "stages", "bosses", "frontend", "replay", "legacy"}) {
        if (!fs::exists(root / folder)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".cpp") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            if (text.find("drawText") == std::string::npos && text.find("drawFontString") == std::string::npos)
                continue;
            for (const char* call : {"snprintf(", "drawText(", "drawTextPlain(", "drawTextOutlined(",
                                     "drawTextShadowed(", "drawTextAligned(", "drawFontString("}) {
                for (std::size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
                    // The literals among the call's arguments, up to its end.
                    int depth = 0;
                    for (std::size_t i = at + std::strlen(call) - 1; i < text.size(); ++i) {
                        if (text[i] == '(') ++depth;
                        if (text[i] == ')' && --depth == 0) break;
                        if (text[i] == '\'' ) { i += text[i + 1] == '\\' ? 3 : 2; continue; }
                        if (text[i] != '"') continue;
                        std::size_t end = i;
                        const std::string filled = fillFormat(readLiteral(text, i, end));
                        ++formats;
                        const long bad = badGlyphAt(filled.c_str());
                        if (bad >= 0)
                            ADD_FAILURE() << fs::relative(entry.path(), root).string() << ": \"" << filled
                                          << "\" has no glyph at byte " << bad;
                        i = end - 1;
                    }
                }
            }
        }
    }
    EXPECT_GT(formats, 50) << "the scan found the drawing code";
}

// The English rows set the layout: a text of another language is no wider
// than its window, or than the widest English text that window shows.
TEST_F(TextsInTheFonts, MenuRowsHelpLinesAndQuestionsFitTheirWindows) {
    BitmapFont* japanese = fontRecord(FONT_JAPANESE);
    BitmapFont* general = fontRecord(FONT_GENERAL);
    const struct {
        const MenuTextTable* table;
        int width;
        double spacing;
    } rows[] = {{&mainMenuTexts, 198, 0.5},   {&startGameTexts, 198, 1.0},  {&rankingMenuTexts, 228, 0.5},
                {&optionsTopTexts, 228, 0.5}, {&keyPageTexts, 248, 0.5},    {&pauseShortTexts, 198, 0.5},
                {&pausePlaybackTexts, 198, 0.5}, {&pauseTexts, 198, 0.0}};
    for (const auto& r : rows) {
        japanese->letterSpacing = r.spacing;
        double limit = r.width;
        for (int k = 0; k < menuRowCount(*r.table, 0); ++k)
            limit = std::max(limit, measureText(japanese, menuText(*r.table, 0, k), 0.625));
        for (int l = 1; l < LANGUAGE_COUNT; ++l)
            for (int k = 0; k < menuRowCount(*r.table, l); ++k)
                EXPECT_LE(measureText(japanese, menuText(*r.table, l, k), 0.625), limit)
                    << r.table->name << " language " << l << " row " << k;
    }
    japanese->letterSpacing = 0;
    general->letterSpacing = 0;
    char filled[512];
    // The help box sets Japanese a pixel tighter.
    auto helpWidth = [&](int l, int e, int k) {
        std::snprintf(filled, sizeof filled, helpLine(l, e, k), 1280, 768);
        general->letterSpacing = l == LANGUAGE_JAPANESE ? -1 : 0;
        const double w = measureText(general, filled, 0.625);
        general->letterSpacing = 0;
        return w;
    };
    auto blockWidth = [&](int l, int b, int k) {
        std::snprintf(filled, sizeof filled, messageLine(b, l, k), 16);
        return measureText(japanese, filled, 0.5);
    };
    auto wide = [](int b) { return b == MESSAGE_SUPERPLAY || b == MESSAGE_OLD_REPLAY; };
    double helpLimit = 355;
    double blockLimit[2] = {216, 309};
    for (int e = 0; e < HELP_ENTRY_COUNT; ++e)
        for (int k = 0; k < helpLineCount(0, e); ++k) helpLimit = std::max(helpLimit, helpWidth(0, e, k));
    for (int b = 0; b < MESSAGE_BLOCK_COUNT; ++b)
        for (int k = 0; k < messageLineCount(b, 0); ++k)
            blockLimit[wide(b)] = std::max(blockLimit[wide(b)], blockWidth(0, b, k));
    // Captions: the tutorial font at its caption spacing, no wider than the
    // widest English line of the captions.
    BitmapFont* tutorial = fontRecord(FONT_TUTORIAL);
    tutorial->letterSpacing = -4.0;
    double captionLimit = 0;
    for (int mode = 0; mode < CAPTION_MODES; ++mode)
        for (int page = 1; page < CAPTION_PAGES; ++page)
            for (int k = 0; k < CAPTION_LINES && captionLine(0, mode, page, k) != nullptr; ++k)
                captionLimit = std::max(captionLimit, measureText(tutorial, captionLine(0, mode, page, k), 0.625));
    for (int l = 2; l < LANGUAGE_COUNT; ++l)
        for (int mode = 0; mode < CAPTION_MODES; ++mode)
            for (int page = 1; page < CAPTION_PAGES; ++page)
                for (int k = 0; k < CAPTION_LINES && captionLine(l, mode, page, k) != nullptr; ++k)
                    EXPECT_LE(measureText(tutorial, captionLine(l, mode, page, k), 0.625), captionLimit)
                        << "caption " << l << "/" << mode << "/" << page << ": " << captionLine(l, mode, page, k);
    tutorial->letterSpacing = 0;
    for (int l = 1; l < LANGUAGE_COUNT; ++l) {
        for (int e = 0; e < HELP_ENTRY_COUNT; ++e)
            for (int k = 0; k < helpLineCount(l, e); ++k) {
                // The Japanese ARCADE line ends on a full stop, whose ink
                // sits in the left half of its cell: only the blank right
                // half runs past the box.
                const double stopHalf = l == LANGUAGE_JAPANESE && e == 9 ? 27 * 0.625 / 2 : 0;
                EXPECT_LE(helpWidth(l, e, k) - stopHalf, helpLimit) << "help " << e << " language " << l;
            }
        for (int b = 0; b < MESSAGE_BLOCK_COUNT; ++b) {
            // The replay screens' questions (the legacy viewer's new-format
            // warning among them) are kept as they word them; the window's
            // width value squeezes a longer line.
            if (b >= MESSAGE_WATCH_REPLAY && b <= MESSAGE_NEW_REPLAY) continue;
            for (int k = 0; k < messageLineCount(b, l); ++k)
                EXPECT_LE(blockWidth(l, b, k), blockLimit[wide(b)]) << "block " << b << " language " << l;
        }
    }
}

}  // namespace

namespace {

// The training page's rows stand in two columns: the first six with labels
// of 118 pixels before their values, the rest with 163; BACK and START
// TRAINING are centred in the 298-pixel window with wide letter spacing.
// The STATS headings start 160 pixels left of the 330-pixel window's centre.
// A text of another language fits where it stands, or is no wider than the
// English one there.
TEST_F(TextsInTheFonts, TrainingRowsAndStatsHeadingsFitWhereTheyStand) {
    BitmapFont* japanese = fontRecord(FONT_JAPANESE);
    const auto width = [&](const char* text, double spacing) {
        japanese->letterSpacing = spacing;
        const double w = measureText(japanese, text, 0.625);
        japanese->letterSpacing = 0;
        return w;
    };
    for (const MenuTextTable* table : {&trainingBoostTexts, &trainingTexts}) {
        for (int k = 0; k < menuRowCount(*table, 0); ++k) {
            const bool centred = k >= TRAINING_ROW_BACK;
            const double spacing = centred ? 1.0 : 0.0;
            const double room = centred ? 290 : k <= TRAINING_ROW_REMAINING ? 118 : 163;
            const double limit = std::max(room, width(menuText(*table, 0, k), spacing));
            for (int l = 1; l < LANGUAGE_COUNT; ++l)
                EXPECT_LE(width(menuText(*table, l, k), spacing), limit)
                    << table->name << " language " << l << " row " << k << " is wider than " << limit;
        }
    }
    // "5 EX-BOSS" and its kin in the 110 pixels of the first column's values.
    for (int l = 0; l < LANGUAGE_COUNT; ++l)
        for (int area = 0; area < 4; ++area) {
            const std::string value = std::string("5 ") + menuText(stageAreaSuffixes, l, area);
            EXPECT_LE(width(value.c_str(), 0), 110) << "language " << l << ": " << value;
        }
    for (int l = 0; l < LANGUAGE_COUNT; ++l)
        for (int k = 0; k < menuRowCount(statsPageTexts, l) - 1; ++k)
            EXPECT_LE(width(menuText(statsPageTexts, l, k), 0), 320) << "language " << l << " row " << k;
    EXPECT_LE(width(TRAINING_TITLE_TEXT_POLISH, 0), 290);
}

}  // namespace
