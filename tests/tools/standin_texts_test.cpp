// The stand-in data set's words and character sheets: every image that
// carries words in the game's data has words in every language variant it
// loads, the rows name images that exist, and the digit and letter sheets
// show what the game's own drawing takes from each cell.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/draw/draw.hpp"
#include "core/text/text.hpp"
#include "replay/nameentry/nameentry.hpp"
#include "support/layout_kit_recorder.hpp"
#include "tools/standin_rows.hpp"
#include "tools/standin_texts.hpp"

namespace {

// Exclusive upper bound for the language index in the two language tests, so they ask for indexes
// 0 to 7. A further language goes unchecked until this grows.
constexpr int LANGUAGES = 8;

// The images whose words the game's data gives: titles and banners, the
// mode and ship panels, the stage, warning, continue and game-over
// captions, the HUD's labels, the name-entry and ranking captions.
const char* const WORDED_IMAGES[] = {
    "titleLogoKX",
    "pushStart",
    "logoTavisk",
    "csMsTit",
    "csMsBOOST",
    "csMsORIGINAL",
    "csMsUNLIMITED",
    "csMsTIMEATTACK",
    "msKoumoku",
    "msKoumokuSyousai",
    "msSetsumei",
    "csFsTit",
    "csFsT",
    "continue",
    "gameOverAni",
    "warning2",
    "warning2World",
    "breakModeStartFont",
    "breakModeAnnounce",
    "doubleBreakModeAnnounce",
    "rateUpSpeed",
    "scoreHeader",
    "itemInfo",
    "itemInfoWorld",
    "breakRate",
    "breakCount",
    "standby",
    "doubleBreakStandby",
    "nowBreaking",
    "coinstatus",
    "gameModeInfo",
    "levelInfo",
    "lockInfoPanelACS",
    "lockInfoPanelACO",
    "lockInfoPanelACU",
    "lockInfoPanelACTA",
    "panelInfo",
    "panelInfoDoujinVer",
    "player1P2P",
    "directFont",
    "bonus",
    "hitOver",
    "timeAttackStartCountDown",
    "timeAttackStartGo",
    "boostCountBonus",
    "replayGuide",
    "nameTai",
    "nameSco",
    "nameAs",
    "name1pn",
    "name2pn",
    "ranTai",
    "ranKouDiv",
    "ranT1",
    "ranT2",
    "ranT3",
    "ranTz",
    "ranT0",
    "totalTodays",
    "stage1only",
    "highRankAni",
    "middleRank",
};

// A separator stands between cells, so the count starts at 1: "A|B|C" has two bars and three
// parts, and an empty string still counts as one part.
int partsOf(const char* cells) {
    int n = 1;
    for (const char* p = cells; *p != '\0'; ++p) n += *p == '|';
    return n;
}

TEST(StandinTexts, EveryWordedImageHasWordsInEveryLanguage) {
    for (const char* id : WORDED_IMAGES) {
        SCOPED_TRACE(id);
        // ASSERT ends the whole test at the first unknown id, so later ids in the list are not
        // tried until that one is put right.
        ASSERT_NE(standinRowOfId(id), nullptr) << "no such image";
        for (int language = 0; language < LANGUAGES; ++language) {
            const StandinText* row = standinTextOf(id, language);
            // The row is dereferenced on the next line, so a null must stop the test here.
            ASSERT_NE(row, nullptr) << "language " << language;
            EXPECT_NE(row->cells[0], '\0') << "language " << language;
        }
    }
}

// A language image shows each language its own words: the English row is
// never what another language falls back on.
TEST(StandinTexts, LanguageImagesHaveARowForEachLanguage) {
    for (int i = 0; i < STANDIN_TEXT_COUNT; ++i) {
        const StandinText& text = STANDIN_TEXTS[i];
        const StandinImageRow* image = standinRowOfId(text.id);
        // An unknown image is left to RowsNameImagesAndFitTheirSheets. Images with no Japanese
        // path have no variants to tell apart, and a row marked EVERY_LANGUAGE already serves each
        // index.
        if (image == nullptr || image->japanesePath == nullptr || text.language == EVERY_LANGUAGE) continue;
        SCOPED_TRACE(text.id);
        for (int language = 0; language < LANGUAGES; ++language) {
            const StandinText* row = standinTextOf(text.id, language);
            ASSERT_NE(row, nullptr);
            // The lookup may answer with a row of another language, so a non-null result is not
            // enough: the row's own language must be the one asked for or the shared mark.
            EXPECT_TRUE(row->language == language || row->language == EVERY_LANGUAGE) << "language " << language;
        }
    }
}

TEST(StandinTexts, RowsNameImagesAndFitTheirSheets) {
    std::map<std::string, int> seen;
    for (int i = 0; i < STANDIN_TEXT_COUNT; ++i) {
        const StandinText& text = STANDIN_TEXTS[i];
        SCOPED_TRACE(text.id);
        const StandinImageRow* image = standinRowOfId(text.id);
        ASSERT_NE(image, nullptr) << "no such image";
        // An image with a cell count of 0 is treated as one cell, so its words may not contain a
        // bar. Fewer parts than cells is allowed, because the last part repeats.
        EXPECT_LE(partsOf(text.cells), std::max(image->cells, 1)) << "more cells of words than the sheet has";
        // The key joins id and language, so one image may have a row for each language. A second
        // row with the same pair raises the count to 2 and fails.
        EXPECT_EQ(++seen[std::string(text.id) + "/" + std::to_string(text.language)], 1) << "row repeated";
        for (int cell = 0; cell < std::max(image->cells, 1); ++cell) {
            for (const StandinTextBox& box : standinCellBoxes(text, cell)) {
                // Width 0 marks words given without a box, which have no extent to compare. Images
                // with a cell count of 0 are left out of the size check too.
                if (box.width == 0 || image->cells == 0) continue;
                EXPECT_LE(box.x + box.width, image->cellWidth) << "cell " << cell;
                EXPECT_LE(box.y + box.height, image->cellHeight) << "cell " << cell;
            }
        }
    }
}

TEST(StandinTexts, CellBoxesSplitCellsAndBoxes) {
    // Three cells, the middle one with two placed boxes. Each box is written as
    // @x,y,width,height:text, and the next @ starts another box in the same cell.
    const StandinText row = {"nameSco", EVERY_LANGUAGE, StandinLook::CAPTION, "A|@1,2,3,4:B@5,6,7,8:C|D"};
    ASSERT_EQ(standinCellBoxes(row, 0).size(), 1u);
    EXPECT_EQ(standinCellBoxes(row, 0)[0].text, "A");
    // Text without an @ prefix comes back as a single box of width 0, the mark the sheet-fitting
    // test uses to skip its bounds check.
    EXPECT_EQ(standinCellBoxes(row, 0)[0].width, 0);
    const std::vector<StandinTextBox> boxes = standinCellBoxes(row, 1);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "B");
    EXPECT_EQ(boxes[1].text, "C");
    EXPECT_EQ(boxes[1].x, 5);
    EXPECT_EQ(boxes[1].y, 6);
    EXPECT_EQ(boxes[1].width, 7);
    EXPECT_EQ(boxes[1].height, 8);
    EXPECT_EQ(standinCellBoxes(row, 2)[0].text, "D");
    EXPECT_EQ(standinCellBoxes(row, 7)[0].text, "D") << "cells past the words repeat the last";
}

// --- Character sheets against the game's drawing ---

constexpr int HANDLE_BASE = 5000;

// The height is kept beside the cell because two characters can share a cell and differ only in
// how high they are drawn.
struct Drawn {
    int cell;  // the handle less HANDLE_BASE
    double y;
};

// The cells that the recorded draws showed, and where.
std::vector<Drawn> drawnGlyphs() {
    // Position of the image handle in each draw call's argument list. An operation missing here is
    // skipped below, so a drawing routine that starts using another one would seem to draw too few
    // glyphs.
    static const std::map<std::string, int> IMAGE_ARGUMENT = {
        {"drawImageAt", 2},
        {"drawImageAtF", 2},
        {"drawImageScaledRotated", 4},
        {"drawImageScaledRotatedF", 4},
        {"drawImageAboutPivot", 6},
        {"drawImageAboutPivotXYF", 7},
        {"drawImagePart", 6},
        {"drawImagePartScaledRotatedF", 8},
    };
    std::vector<Drawn> drawn;
    for (const KitCall& call : KitRecorder::calls()) {
        const auto it = IMAGE_ARGUMENT.find(call.op);
        // The second argument is read as y for each listed operation, so a new entry in the table
        // must keep y in that place.
        if (it != IMAGE_ARGUMENT.end())
            drawn.push_back({static_cast<int>(call.args[it->second]) - HANDLE_BASE, call.args[1]});
    }
    return drawn;
}

std::vector<int> drawnCells() {
    std::vector<int> cells;
    for (const Drawn& d : drawnGlyphs()) cells.push_back(d.cell);
    return cells;
}

// Consecutive handles make a recorded draw traceable to its cell: cell 37 gets handle 5037, and
// taking off HANDLE_BASE gives 37 back.
std::vector<int> handles(int count) {
    std::vector<int> set(count);
    for (int k = 0; k < count; ++k) set[k] = HANDLE_BASE + k;
    return set;
}

const StandinCharacterSheet& sheet(const char* id) {
    const StandinCharacterSheet* found = standinCharacterSheetOf(id);
    // EXPECT is used because ASSERT needs a function returning void. The test is marked failed but
    // runs on, so a usable sheet must still be returned.
    EXPECT_NE(found, nullptr) << id;
    // Static because the function returns a reference; a plain local would be gone by the time the
    // caller read it.
    static const StandinCharacterSheet NONE = {"", 1, "", StandinLook::CAPTION};
    return found != nullptr ? *found : NONE;
}

// What the captions draw for one character, at (100, 100).
Drawn captionGlyph(const std::vector<int>& set, const std::string& text) {
    KitRecorder recorder;
    drawGlyphTextLeft(set.data(), text.c_str(), 100, 100, 0.625, 0);
    const std::vector<Drawn> drawn = drawnGlyphs();
    EXPECT_EQ(drawn.size(), 1u) << text;
    // Cell -1 cannot match a real one, since handles are numbered from HANDLE_BASE upwards. It
    // also avoids reading the first element of an empty list.
    return drawn.empty() ? Drawn{-1, 0} : drawn[0];
}

TEST(StandinCharacterSheets, NameGridLettersShowOnTheCellsTheCaptionsDraw) {
    PlainLayoutScope layout;
    // The drawing gets a bare pointer with no length, so the set must reach past the highest cell
    // that a caption can pick.
    const std::vector<int> set = handles(104);
    // The height of "A" is the reference for the ordinary line; a glyph at any other y is taken as
    // raised or lowered.
    const double line = captionGlyph(set, "A").y;
    int letters = 0;
    for (int cell = 0; cell < NAME_GRID_COLUMNS * NAME_GRID_ROWS; ++cell) {
        const std::string letter = letterOfCell(cell);
        if (letter.empty() || letter == " ") continue;
        SCOPED_TRACE(letter);
        const Drawn glyph = captionGlyph(set, letter);
        for (const char* id : {"fontAlphabet01", "fontAlphabet03"}) {
            const std::string shown = standinSheetCharacter(sheet(id), glyph.cell);
            if (glyph.y == line) {
                EXPECT_EQ(shown, letter) << id;
            } else {
                // A character drawn raised from another's cell (';' from the
                // comma's): the cell shows the one drawn on the line.
                const Drawn plain = captionGlyph(set, shown);
                EXPECT_EQ(plain.cell, glyph.cell) << id;
                EXPECT_EQ(plain.y, line) << id;
            }
        }
        // Counted so that a grid yielding mostly blanks cannot pass by checking almost nothing.
        ++letters;
    }
    EXPECT_GE(letters, 60);
}

// Every character a caption draws from a cell of its own shows there; a
// character without a glyph of its own may share one, never show another.
TEST(StandinCharacterSheets, EveryCaptionCharacterShowsItsCell) {
    PlainLayoutScope layout;
    const std::vector<int> set = handles(104);
    const StandinCharacterSheet& letters = sheet("fontAlphabet01");
    // Codes 33 to 126 are the printable ASCII characters without the space.
    for (int c = 33; c < 127; ++c) {
        const char text[2] = {static_cast<char>(c), 0};
        SCOPED_TRACE(text);
        KitRecorder recorder;
        drawGlyphTextLeft(set.data(), text, 100, 100, 0.625, 0);
        const std::vector<int> drawn = drawnCells();
        ASSERT_EQ(drawn.size(), 1u);
        const std::string shown = standinSheetCharacter(letters, drawn[0]);
        // The shown character is fed back to the drawing below, so it has to be exactly one
        // character.
        ASSERT_EQ(shown.size(), 1u) << "cell " << drawn[0] << " shows nothing";
        // The shown character is drawn from the same cell.
        KitRecorder again;
        // A round trip: the character leads to a cell, the cell to its shown character, and that
        // must lead to the same cell. For ';' the sheet may show ',' because both use one cell.
        // Only cells are compared here, not heights.
        drawGlyphTextLeft(set.data(), shown.c_str(), 100, 100, 0.625, 0);
        EXPECT_EQ(drawnCells(), drawn);
    }
}

TEST(StandinCharacterSheets, DigitSheetsShowTheDigitsAndSeparatorsTheNumbersDraw) {
    PlainLayoutScope layout;
    for (int i = 0; i < STANDIN_CHARACTER_SHEET_COUNT; ++i) {
        const StandinCharacterSheet& digits = STANDIN_CHARACTER_SHEETS[i];
        // Sheets with null extras are not drawn as numbers, so the checks below do not apply to
        // them.
        if (digits.extras == nullptr) continue;
        SCOPED_TRACE(digits.id);
        const StandinImageRow* image = standinRowOfId(digits.id);
        ASSERT_NE(image, nullptr);
        // Guarantees that the division into sets below leaves no partial set at the end of the
        // sheet.
        ASSERT_EQ(image->cells % digits.stride, 0) << "sets of " << digits.stride << " cells";
        const std::vector<int> set = handles(image->cells);
        {
            KitRecorder recorder;
            // Uses each digit once and still fits a 32-bit int. The first recorded draw is the 0
            // of the units and the tenth is the leading 1.
            drawNumber(1234567890, set.data(), 300, 100, 0.5, 0);
            const std::vector<int> drawn = drawnCells();
            ASSERT_EQ(drawn.size(), 10u);
            const char* expected = "0987654321";  // the units first
            for (int k = 0; k < 10; ++k)
                EXPECT_EQ(standinSheetCharacter(digits, drawn[k]), std::string(1, expected[k]));
        }
        // Every set of an animated sheet, as the game steps through them.
        const int sets = image->cells / digits.stride;
        for (int frame = 0; frame < sets; ++frame) {
            KitRecorder recorder;
            drawNumberAnimated(876543210, sets, set.data(), digits.stride, 1, frame, 0, 300, 100, 0.5);
            const std::vector<int> drawn = drawnCells();
            ASSERT_EQ(drawn.size(), 9u);
            for (int cell : drawn) {
                // The quotient is the set and the remainder the digit. With a stride of 11, cell
                // 14 is digit 3 of set 1, so it may appear only at frame 1.
                EXPECT_EQ(cell / digits.stride, frame);
                EXPECT_EQ(standinSheetCharacter(digits, cell),
                          std::string(1, static_cast<char>('0' + cell % digits.stride)));
            }
        }
        // Grouping needs a cell beyond the ten digits, and the comma must be the first of the
        // extras.
        if (image->cells > 10 && std::strncmp(digits.extras, ",", 1) == 0) {
            KitRecorder recorder;
            drawNumberGrouped(1234567, set.data(), 0, 0, 0, 300, 100, 0.5);
            int separators = 0;
            for (int cell : drawnCells()) {
                const std::string shown = standinSheetCharacter(digits, cell);
                // These are string comparisons: an empty string sorts before "0", so a cell that
                // shows nothing lands here and fails the comma check instead of passing as a
                // digit.
                if (shown < "0" || shown > "9") {
                    EXPECT_EQ(shown, ",");
                    ++separators;
                }
            }
            // 1234567 is grouped as 1,234,567, which takes two commas.
            EXPECT_EQ(separators, 2);
        }
    }
}

}  // namespace
