// The name entry: the grid's letters, the banned-name check, the name file's
// text, and whole entries through the task: typing, the ninth letter,
// start twice, the time limit with default names, long offered names, the
// registration (score file bytes, uploads, a fresh folder's names file) and
// the runs that register nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/machine/steam_boards.hpp"
#include "support/name_entry_fixture.hpp"

namespace {

using namespace afterplay;

// Reads eight little-endian bytes, starting from the highest so that each shift makes room for the
// next lower one. The bytes 41 01 followed by six zeros give 1, then 1 * 256 + 0x41 = 321. The
// index is not checked, so callers assert the file size first.
std::uint64_t u64At(const std::vector<unsigned char>& b, std::size_t at) {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
    return v;
}
// Keeps the low four of eight bytes read, so all eight must lie inside the buffer even though the
// field is only four long.
std::int32_t i32At(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(u64At(b, at) & 0xFFFFFFFFu));
}
// Copies up to the first NUL, which the field must therefore contain.
std::string textAt(const std::vector<unsigned char>& b, std::size_t at) {
    return std::string(reinterpret_cast<const char*>(&b[at]));
}

// Bytes in one row of the score file. Full-run rows come first, ten for each pair of mode and
// ship, so a table starts at (mode * 4 + ship) * 10 * ENTRY.
constexpr std::size_t ENTRY = 312;
// Follows the full-run tables: 4 modes * 4 ships * 10 rows = 160 rows, and 160 * 312 = 49920.
constexpr std::size_t STAGE1_BLOCK = 49920;
// Row 280 of the file, 120 rows after the stage-one block begins: 280 * 312 = 87360.
constexpr std::size_t TWO_PLAYER_BLOCK = 87360;

// The grid has 7 rows of 13, and a cell is row * 13 + column, so "(" at 78 opens the last row. The
// two command keys and numbers outside the grid give an empty text, not a null pointer.
TEST(NameGrid, CellsGiveTheirLetters) {
    const struct {
        int cell;
        const char* text;
    } cases[] = {{0, "A"},  {25, "Z"}, {26, "a"}, {51, "z"}, {52, "0"}, {61, "9"}, {62, "+"}, {64, "*"},
                 {65, "/"}, {76, ":"}, {77, ";"}, {78, "("}, {84, "%"}, {85, " "}, {88, " "}, {CELL_DELETE, ""},
                 {CELL_END, ""}, {-1, ""}, {91, ""}};
    for (const auto& c : cases) EXPECT_STREQ(letterOfCell(c.cell), c.text) << c.cell;
}

// A plain substring search would fail this table: ASSA passes where the shorter name does not, and
// xcockx passes where mycock does not. Only spaces at the ends are dropped, so those inside a name
// still keep letters apart.
TEST(NameRules, NamesAreCheckedInUpperCaseWithoutTheirEndSpaces) {
    EXPECT_EQ(nameForCheck("  ab c "), "AB C");
    const struct {
        const char* name;
        bool banned;
    } cases[] = {{"ass", true},      {" Ass ", true},     {"ASSA", false},   {"fuckman", true}, {"myshit", true},
                 {"shitx", true},    {"xcockx", false},   {"mycock", true},  {"aHitlerz", true}, {"", false},
                 {"        ", false}, {"BRAVO", false},   {"a s s", false}};
    for (const auto& c : cases) EXPECT_EQ(isBannedName(c.name), c.banned) << '"' << c.name << '"';
}

TEST(NameFile, PercentSignsAreDoubledOnDiskAndDamagedTextIsCut) {
    EXPECT_EQ(encodeNameFile("A%B", "%"), "A%%B|%%");
    EXPECT_EQ(encodeNameFile("", ""), "|");
    char names[2][ENTRY_NAME_BYTES];
    // The NUL case passes its length of 6, or the string would end at the NUL. The literal with
    // odd bytes is split after \xFF because the B that follows is also a hex digit and would join
    // the escape. In the last case the bar is byte 64, so TAIL lies wholly behind the part that is
    // read.
    const struct {
        std::string bytes;
        const char* first;
        const char* second;
    } cases[] = {
        {"A%%B|%%", "A%B", "%"},
        {"ONLY", "ONLY", ""},                                  // one part: no second name
        {std::string("AB\0|CD", 6), "AB", ""},                 // the text ends at its NUL
        {"A\x01\xFF" "B|C\nD|E", "AB", "CD"},                   // odd bytes dropped, a third part ignored
        {std::string(40, 'X') + "|Y", "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", "Y"},  // cut to 31
        {std::string(63, 'Q') + "|TAIL", "QQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQ", ""},  // only 64 bytes are read
    };
    for (const auto& c : cases) {
        decodeNameFile(c.bytes.data(), c.bytes.size(), names);
        EXPECT_STREQ(names[0], c.first);
        EXPECT_STREQ(names[1], c.second);
    }
}

class NameEntry : public AfterPlayTest {};

TEST_F(NameEntry, TypedNameIsRegisteredWrittenAndUploaded) {
    oneFinishedRun(0, GAME_MODE_ORIGINAL, SHIP_TYPE_III, 20000000, 2000000);
    startNameEntry(0);
    CMover* task = nameEntryTask();
    ASSERT_NE(task, nullptr);
    // Ranks count from 1, index 0 for the full run and index 1 for stage one. Where no stage-one
    // entry is made, as with two players or in time attack, the second is -1.
    EXPECT_EQ(rankPositions[0], 1);
    EXPECT_EQ(rankPositions[1], 1);
    untilEntry();
    ASSERT_EQ(task->onUpdate, updateNameEntry);
    tap(0, CANCEL);  // nothing to delete
    EXPECT_STREQ(lastEntryNames[0], "");
    for (int i = 0; i < 8; ++i) tap(0, DECIDE);  // A x 8
    tap(0, INPUT_RIGHT);
    tap(0, DECIDE);  // the ninth letter replaces the eighth
    EXPECT_STREQ(lastEntryNames[0], "AAAAAAAB");
    // Cancel removes the B and leaves seven letters; the cursor has not moved, so decide adds the
    // same B again.
    tap(0, CANCEL);
    tap(0, DECIDE);
    EXPECT_STREQ(lastEntryNames[0], "AAAAAAAB");
    // Second player takes no part.
    EXPECT_EQ(nameCursorColumn(task, 1), CURSOR_INACTIVE);
    // The first start only moves the cursor to the end key, cell 6 * 13 + 12 = 90; a start pressed
    // there confirms.
    tap(0, START);  // to the end key
    EXPECT_EQ(nameCursorColumn(task, 0), 12);
    EXPECT_EQ(nameCursorRow(task, 0), 6);
    tap(0, START);  // confirmed
    EXPECT_EQ(task->onUpdate, registerNameEntryResults);
    EXPECT_STREQ(playerNames[0], "AAAAAAAB");
    // The names file is written at the moment of confirming, before registration has run its
    // course, and the bar stays even with no second name.
    EXPECT_EQ(fileBytes("data/lastEntryLocalName.dat"), (std::vector<unsigned char>{'A', 'A', 'A', 'A', 'A', 'A', 'A', 'B', '|'}));
    EXPECT_EQ(steam_boards::userScore("AC_OR_III", SELF), leaderboardUploadScore(20000000, GAME_MODE_ORIGINAL, false));
    untilSaveList();
    ASSERT_NE(saveScreen(), nullptr);
    EXPECT_EQ(fieldBounds.fieldLeft, 170);
    EXPECT_EQ(steam_boards::userScore("AC_OR_III_ST01", SELF), leaderboardUploadScore(2000000, GAME_MODE_ORIGINAL, true));
    EXPECT_EQ(menuChoices.rankingCategory, 2);
    EXPECT_EQ(menuChoices.rankingShip, 2);

    const std::vector<unsigned char> file = fileBytes("data/arcadescore0000.dat");
    ASSERT_EQ(file.size(), SCORE_FILE_SIZE);
    // Mode 1 and ship 2 give (1 * 4 + 2) * 10 = 60 rows, so this table starts at byte 60 * 312 =
    // 18720.
    const std::size_t full = (1 * 4 + 2) * 10 * ENTRY;
    EXPECT_EQ(i32At(file, full), 1);
    EXPECT_EQ(u64At(file, full + 8), 20000000u);
    EXPECT_EQ(i32At(file, full + 20), 40);        // best level
    EXPECT_EQ(i32At(file, full + 24), 2);         // progress: the stage
    EXPECT_EQ(i32At(file, full + 32), 2);         // ship
    EXPECT_EQ(textAt(file, full + 40), "AAAAAAAB");
    EXPECT_EQ(i32At(file, full + 132), 321);      // the run's kills
    EXPECT_EQ(textAt(file, full + 140), "---------------");
    EXPECT_EQ(textAt(file, full + 171), "----");
    // Stage scores start at offset 208, eight bytes each and indexed by stage number, so stage one
    // is the second of them.
    EXPECT_EQ(u64At(file, full + 208 + 8), 2000000u);  // stage score 1
    EXPECT_EQ(u64At(file, full + ENTRY + 8), 10000000u);  // the old first row moved down
    // The same 60 rows are skipped inside the stage-one block. This row has its own level and
    // progress, 20 and 1, where the full-run row has 40 and 2.
    const std::size_t stage1 = STAGE1_BLOCK + (1 * 4 + 2) * 10 * ENTRY;
    EXPECT_EQ(u64At(file, stage1 + 8), 2000000u);
    EXPECT_EQ(i32At(file, stage1 + 20), 20);
    EXPECT_EQ(i32At(file, stage1 + 24), 1);
    EXPECT_EQ(textAt(file, stage1 + 40), "AAAAAAAB");
}

TEST_F(NameEntry, TheTimeLimitConfirmsBothPlayersWithDefaultNames) {
    oneFinishedRun(0, GAME_MODE_BOOST, SHIP_TYPE_I, 30000000, 100);
    playSession.playerLineup = 2;
    playSession.joinStates[1] = JOIN_GAME_OVER;
    playSession.chosenShipTypes[1] = SHIP_TYPE_Z;
    startNameEntry(0);
    CMover* task = nameEntryTask();
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(rankPositions[1], -1);
    // The second player's cursor starts one column to the right of the A, which is why a single
    // decide types "B".
    EXPECT_EQ(nameCursorColumn(task, 1), 1);
    untilEntry();
    tap(1, DECIDE);  // "B" for the second player
    // The task's age already includes the frames before typing opened, so the limit is reached
    // within this many more. The bound keeps a broken limit from looping forever.
    for (int i = 0; i < NAME_ENTRY_TIME_LIMIT && task->onUpdate == updateNameEntry; ++i) frame();
    EXPECT_EQ(task->onUpdate, registerNameEntryResults);
    EXPECT_GT(task->age, NAME_ENTRY_TIME_LIMIT);
    // The first player typed nothing, so the name comes from the default pair, picked by the
    // parity of serialCounter.
    EXPECT_STREQ(playerNames[0], defaultPlayerNames[serialCounter % 2]);
    EXPECT_STREQ(playerNames[1], "B");
    EXPECT_EQ(steam_boards::userRank("AC_BO_I", SELF), 0);  // two players upload nothing
    untilSaveList();
    EXPECT_EQ(steam_boards::userRank("AC_BO_I_ST01", SELF), 0);
    // One past the ship indices 0 to 3, since a two-player run belongs to no single ship's table.
    EXPECT_EQ(menuChoices.rankingShip, 4);
    const std::vector<unsigned char> file = fileBytes("data/arcadescore0000.dat");
    ASSERT_EQ(file.size(), SCORE_FILE_SIZE);
    EXPECT_EQ(u64At(file, TWO_PLAYER_BLOCK + 8), 30000000u);
    EXPECT_EQ(i32At(file, TWO_PLAYER_BLOCK + 32), 0);
    // The second ship follows the first at offset 36, and the second name follows the first name's
    // 32 bytes: 40 + 32 = 72.
    EXPECT_EQ(i32At(file, TWO_PLAYER_BLOCK + 36), 3);
    EXPECT_EQ(textAt(file, TWO_PLAYER_BLOCK + 72), "B");
}

TEST_F(NameEntry, OfferedNamesComeBackWithTheirPercentSign) {
    putFile("data/lastEntryLocalName.dat", "5%%OFF|");
    oneFinishedRun(0, GAME_MODE_ORIGINAL, SHIP_TYPE_I, 100, 10);
    startNameEntry(0);
    CMover* task = nameEntryTask();
    ASSERT_NE(task, nullptr);
    EXPECT_STREQ(lastEntryNames[0], "5%OFF");
    // With a name on offer the cursor starts on the end key, so one decide confirms it.
    EXPECT_EQ(nameCursorColumn(task, 0), 12);  // on the end key
    untilEntry();
    tap(0, DECIDE);
    EXPECT_STREQ(playerNames[0], "5%OFF");
    const std::vector<unsigned char> file = fileBytes("data/lastEntryLocalName.dat");
    EXPECT_EQ(std::string(file.begin(), file.end()), "5%%OFF|");
}

TEST_F(NameEntry, TheFirstEntryOfAFreshFolderKeepsItsNames) {
    // A new install without the service: nothing has made data/ before the
    // names are written (an upload's board store would).
    std::filesystem::remove_all(folder_.root() / "data");
    forgetFolderContents();
    // With the service off no upload can create data/, so writing the names has to make the folder
    // itself.
    steamAvailable = 0;
    oneFinishedRun(0, GAME_MODE_ORIGINAL, SHIP_TYPE_I, 100, 10);
    startNameEntry(0);
    CMover* task = nameEntryTask();
    ASSERT_NE(task, nullptr);
    untilEntry();
    tap(0, DECIDE);
    tap(0, START);
    tap(0, START);
    ASSERT_EQ(task->onUpdate, registerNameEntryResults);
    const std::vector<unsigned char> file = fileBytes("data/lastEntryLocalName.dat");
    EXPECT_EQ(std::string(file.begin(), file.end()), "A|");
}

TEST_F(NameEntry, ALongOfferedNameConfirmedUnchangedIsRegisteredWhole) {
    putFile("data/lastEntryLocalName.dat", "ABCDEFGHIJKL|");
    oneFinishedRun(0, GAME_MODE_ORIGINAL, SHIP_TYPE_III, 20000000, 2000000);
    startNameEntry(0);
    CMover* task = nameEntryTask();
    ASSERT_NE(task, nullptr);
    untilEntry();
    // The offered name has 12 letters, more than the 8 that can be typed. A length limit applied
    // on every frame would cut it here.
    for (int i = 0; i < 30; ++i) frame();  // idle frames are no edit
    EXPECT_STREQ(lastEntryNames[0], "ABCDEFGHIJKL");
    tap(0, START);  // the cursor waits on the end key
    ASSERT_EQ(task->onUpdate, registerNameEntryResults);
    EXPECT_STREQ(playerNames[0], "ABCDEFGHIJKL");
    const std::vector<unsigned char> names = fileBytes("data/lastEntryLocalName.dat");
    EXPECT_EQ(std::string(names.begin(), names.end()), "ABCDEFGHIJKL|");
    untilSaveList();
    const std::vector<unsigned char> file = fileBytes("data/arcadescore0000.dat");
    ASSERT_EQ(file.size(), SCORE_FILE_SIZE);
    EXPECT_EQ(textAt(file, (1 * 4 + 2) * 10 * ENTRY + 40), "ABCDEFGHIJKL");  // the 32-byte field holds it
}

// The cursor starts on the end key at column 12, and right wraps it to column 0 of the same row,
// cell 78, the "(". Adding that letter keeps the first seven and puts it eighth, while cancel
// removes just the last of the twelve. A zero in presses means no key.
TEST_F(NameEntry, ALongOfferedNameIsCutOnlyByTheLetterThatEditsIt) {
    const struct {
        const char* what;
        std::uint32_t presses[2];
        const char* name;
    } cases[] = {
        {"a cursor move", {INPUT_RIGHT, 0}, "ABCDEFGHIJKL"},
        {"a letter added replaces the eighth", {INPUT_RIGHT, DECIDE}, "ABCDEFG("},
        {"a letter removed", {CANCEL, 0}, "ABCDEFGHIJK"},
    };
    for (const auto& c : cases) {
        putFile("data/lastEntryLocalName.dat", "ABCDEFGHIJKL|");
        oneFinishedRun(0, GAME_MODE_ORIGINAL, SHIP_TYPE_I, 100, 10);
        startNameEntry(0);
        ASSERT_NE(nameEntryTask(), nullptr) << c.what;
        untilEntry();
        for (std::uint32_t press : c.presses)
            if (press != 0) tap(0, press);
        EXPECT_STREQ(lastEntryNames[0], c.name) << c.what;
        // Removes this case's task, so that the next nameEntryTask call cannot find the old one.
        clearAllPools(world, false);
    }
}

TEST_F(NameEntry, BannedNamesAreStoredAsAsterisks) {
    oneFinishedRun(0, GAME_MODE_ORIGINAL, SHIP_TYPE_I, 100, 10);
    startNameEntry(0);
    untilEntry();
    // Written straight into the entry buffer instead of typed; the leading space shows that the
    // check also trims a name on its way to registration.
    std::strcpy(lastEntryNames[0], " ass");
    tap(0, START);
    tap(0, START);
    EXPECT_STREQ(playerNames[0], BANNED_NAME_MARK);
}

TEST_F(NameEntry, NonStandardLivesRegisterNothingButTheStageOneUpload) {
    settings.ruleWords[3] = 3;
    oneFinishedRun(0, GAME_MODE_ORIGINAL, SHIP_TYPE_I, 20000000, 2000000);
    startNameEntry(0);
    CMover* task = nameEntryTask();
    ASSERT_NE(task, nullptr);
    // With no cursor active for either player there is nothing to confirm, and the entry closes by
    // itself without a key.
    EXPECT_EQ(nameCursorColumn(task, 0), CURSOR_INACTIVE);
    untilEntry();
    frame();
    EXPECT_EQ(task->onUpdate, registerNameEntryResults);
    while (task->age < 219) frame();
    EXPECT_EQ(task->alpha, 255);  // held to be read until the age of 220
    frame();
    // The fade begins at the age of 220 with a step of 5: 255 - 5 = 250.
    EXPECT_EQ(task->alpha, 250);
    untilSaveList();
    EXPECT_EQ(steam_boards::userRank("AC_OR_I", SELF), 0);
    // Made although the run is not registered (the rule as it stands).
    EXPECT_NE(steam_boards::userRank("AC_OR_I_ST01", SELF), 0);
    EXPECT_FALSE(std::filesystem::exists(folder_.root() / "data" / "arcadescore0000.dat"));
}

TEST_F(NameEntry, TimeAttackMakesNoStageOneEntryOrUploadAndKeepsThePace) {
    oneFinishedRun(0, GAME_MODE_TIME_ATTACK, SHIP_TYPE_II, 9000000, 500000);
    // Each value is above 16 bits, and its low half is the index: 0x10005 is stored as 5, which
    // the checks below rely on.
    for (int s = 0; s < 180; ++s) timeAttackRunTrace[s] = 0x10000 + s;
    startNameEntry(0);
    EXPECT_EQ(rankPositions[0], 1);
    EXPECT_EQ(rankPositions[1], -1);
    untilEntry();
    tap(0, START);
    tap(0, START);
    EXPECT_NE(steam_boards::userRank("AC_TA_II", SELF), 0);
    untilSaveList();
    EXPECT_EQ(steam_boards::userRank("AC_TA_II_ST01", SELF), 0);
    EXPECT_EQ(rankingTables.fullRun[3][1][0].score, 9000000u);
    EXPECT_EQ(rankingTables.fullRun[3][1][0].killCount, 321);
    EXPECT_EQ(rankingTables.timeAttackPace[1][5], 5);  // cut to 16 bits
    const std::vector<unsigned char> file = fileBytes("data/arcadescore0000.dat");
    ASSERT_EQ(file.size(), SCORE_FILE_SIZE);
    // The pace values start at row 310, 310 * 312 = 96720, with 180 two-byte values for each ship.
    // Ship 1 at index 7 is (180 + 7) * 2 = 374 bytes further on, and the low byte comes first.
    EXPECT_EQ(file[96720 + (1 * 180 + 7) * 2], 7);
}

TEST_F(NameEntry, AContinueOrAJoinSkipsTheScreen) {
    for (const bool join : {false, true}) {
        clearAllPools(world, false);
        oneFinishedRun(0, GAME_MODE_ORIGINAL, SHIP_TYPE_I, 100, 10);
        // Just one of the two conditions is set in each pass, so each must skip the screen on its
        // own. The live fade shows that the game still moves on.
        playSession.continueCount = join ? 0 : 1;
        playSession.midGameJoinFlag = join ? 1 : 0;
        startNameEntry(1);
        EXPECT_EQ(nameEntryTask(), nullptr);
        int fades = 0;
        for (CMover& r : world.fadePool) fades += r.state == MOVER_LIVE;
        EXPECT_EQ(fades, 1);
    }
}

TEST_F(NameEntry, AStuckJoinStateEndsTheEntryAtTheTimeLimit) {
    oneFinishedRun(0, GAME_MODE_ORIGINAL, SHIP_TYPE_I, 100, 10);
    startNameEntry(0);
    CMover* task = nameEntryTask();
    untilEntry();
    // In this state the second player never counts as done, so the first player's confirmation
    // leaves the entry open and only the time limit closes it.
    playSession.joinStates[1] = 8;
    tap(0, START);
    tap(0, START);
    EXPECT_EQ(task->onUpdate, updateNameEntry);
    for (int i = 0; i < NAME_ENTRY_TIME_LIMIT && task->onUpdate == updateNameEntry; ++i) frame();
    EXPECT_EQ(task->onUpdate, registerNameEntryResults);
}

}  // namespace
