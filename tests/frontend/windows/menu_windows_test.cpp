// The list-menu renderer and the menu windows: page styles, the opening and
// closing geometry, the cursor bar, the veil, the help box and the message
// choice, read from what reaches the draw kit.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "assets/groups/groups.hpp"
#include "frontend/windows/windows.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"
#include "support/layout_kit_recorder.hpp"
#include "support/menu_fixture.hpp"

namespace {

using namespace menus;

// Every test here starts from layout 0 and language 0, because the expected pixel positions and
// text tables hold for that pair. A test that needs another layout or language sets it itself
// after SetUp.
class MenuWindows : public MenuTest {
protected:
    // The base SetUp runs first. The placement is reset after the layout setting has changed, the
    // same order the layout loops further down follow, and the stage number is saved because
    // several tests overwrite that global.
    void SetUp() override {
        MenuTest::SetUp();
        settings.screenLayout = 0;
        settings.language = 0;
        resetLayoutPlacement();
        savedStage = stageProgress.stageNumber;
    }
    // Undoes the globals the tests change while the menu fixture is still up, so the base TearDown
    // comes last.
    void TearDown() override {
        stageProgress.stageNumber = savedStage;
        playSession.trainingFlag = 0;
        replaySession.replayMode = REPLAY_NONE;
        resetLayoutPlacement();
        MenuTest::TearDown();
    }
    // Filled boxes drawn in the colour, as (y1, y2) of the kit calls.
    static std::vector<std::pair<double, double>> boxes(unsigned int colour) {
        std::vector<std::pair<double, double>> found;
        for (const KitCall& c : KitRecorder::calls())
            if (c.op == "drawRectangle" && c.args[4] == colour && c.args[5] == 1) found.push_back({c.args[1], c.args[3]});
        return found;
    }
    int savedStage = 1;
};

// Opening adds 8 a frame and stops at the full half height: age 11 gives 88, and age 12 would give
// 96 but is held at 90. Closing takes off 10 a frame, so age 8 leaves 10, age 9 reaches 0 and
// later ages stay at 0 instead of going negative.
TEST_F(MenuWindows, HalfHeightsOpenAndCloseByAge) {
    CMover* m = menuOn(updateMainMenuPage);
    const int h = menuWindowHalfHeight(m, 8);
    EXPECT_EQ(h, 90);
    const struct {
        MoverCallback page;
        int age;
        int shown;
    } cases[] = {{updateMainMenuPage, 0, 0},   {updateMainMenuPage, 1, 8},    {updateMainMenuPage, 11, 88},
                 {updateMainMenuPage, 12, 90}, {updateMainMenuClosing, 0, 90}, {updateMainMenuClosing, 1, 80},
                 {updateMainMenuClosing, 8, 10}, {updateMainMenuClosing, 9, 0}, {updateMainMenuClosing, 30, 0}};
    for (const auto& c : cases) {
        m->onUpdate = c.page;
        m->age = c.age;
        EXPECT_EQ(menuShownHalfHeight(m, h), c.shown) << "age " << c.age;
    }
    // The keyboard page is taller and opens at its own rate. At 200 / 13 a frame, about 15.4,
    // twelve frames give roughly 185 and the thirteenth reaches 200. A step cut down to 15 would
    // stop at 195 and fail the last check.
    m->onUpdate = updateKeyboardPage;
    const int keyboard = menuWindowHalfHeight(m, 19);
    EXPECT_EQ(keyboard, 200);
    m->age = 12;
    EXPECT_LT(menuShownHalfHeight(m, keyboard), 200);
    m->age = 13;
    EXPECT_EQ(menuShownHalfHeight(m, keyboard), 200) << "200 / 13 a frame";
    // The update callback is still the keyboard page and the age is 0, so an opening window would
    // show nothing. The full 90 comes back because the draw callback is what marks a confirm page.
    m->onDraw = drawPauseConfirmPage;
    m->age = 0;
    EXPECT_EQ(menuShownHalfHeight(m, 90), 90) << "a confirm page is drawn open";
}

TEST_F(MenuWindows, PauseRowsByContext) {
    CMover* m = menuOn(updatePausePage);
    m->parent = nullptr;
    struct Case {
        const char* what;
        void (*set)(CMover*);
        const MenuTextTable* table;
        int helpBase;
        int rows;
    };
    // The rows also fix which condition wins. TIME ATTACK takes the short table even at stage 2,
    // and training takes its own table although the same case sets stage 1 and replay playback.
    // The height field alone, holding PAUSE_PLAYBACK, selects the playback table without any
    // replay mode.
    const Case cases[] = {
        {"after stage 1", [](CMover*) { stageProgress.stageNumber = 2; }, &pauseTexts, 124, 5},
        {"stage 1", [](CMover*) { stageProgress.stageNumber = 1; }, &pauseShortTexts, 153, 4},
        {"TIME ATTACK", [](CMover*) { stageProgress.stageNumber = 2; playSession.gameMode = GAME_MODE_TIME_ATTACK; }, &pauseShortTexts, 153, 4},
        {"playback", [](CMover*) { stageProgress.stageNumber = 2; replaySession.replayMode = REPLAY_PLAYBACK; }, &pausePlaybackTexts, 140, 3},
        {"kind 2000", [](CMover* p) { stageProgress.stageNumber = 2; p->height = PAUSE_PLAYBACK; }, &pausePlaybackTexts, 140, 3},
        {"training", [](CMover*) { stageProgress.stageNumber = 1; playSession.trainingFlag = 1; replaySession.replayMode = REPLAY_PLAYBACK; },
         &pauseTrainingTexts, 136, 4},
    };
    // Each setter changes only what its case needs, so mode, replay, training flag and height go
    // back to neutral first. The stage number is left out of this reset because all the setters
    // assign it.
    for (const Case& c : cases) {
        playSession.gameMode = GAME_MODE_ORIGINAL;
        replaySession.replayMode = REPLAY_NONE;
        playSession.trainingFlag = 0;
        m->height = 0;
        c.set(m);
        const MenuPageStyle style = menuPageStyle(m);
        EXPECT_EQ(style.table, c.table) << c.what;
        EXPECT_EQ(style.helpBase, c.helpBase) << c.what;
        EXPECT_EQ(style.width, 198) << c.what;
        EXPECT_EQ(menuRowCount(*style.table, 0), c.rows) << c.what;
    }
}

// For these pages the update callback alone decides the style; no stage, mode or replay state is
// set up. The mover is made anew for each case and released at the end of the pass.
TEST_F(MenuWindows, PagesChooseTableWidthAndHelpBase) {
    const struct {
        MoverCallback page;
        const MenuTextTable* table;
        int width, helpBase;
    } cases[] = {{updateMainMenuPage, &mainMenuTexts, 198, 0},    {updateStartGameFade, &startGameTexts, 198, 8},
                 {updateRankingMenuPage, &rankingMenuTexts, 228, 147}, {updateStatsPage, &statsPageTexts, 330, 117},
                 {updateOptionsTopPage, &optionsTopTexts, 228, 12}, {updateSoundPage, &soundPageTexts, 288, 77},
                 {updateKeyPage, &keyPageTexts, 248, 41}};
    for (const auto& c : cases) {
        CMover* m = menuOn(c.page);
        const MenuPageStyle style = menuPageStyle(m);
        EXPECT_EQ(style.table, c.table) << c.table->name;
        EXPECT_EQ(style.width, c.width) << c.table->name;
        EXPECT_EQ(style.helpBase, c.helpBase) << c.table->name;
        m->release();
    }
}

// The bar is green while the page waits, turns red when the kind field is 1, and blinks red during
// the start-game fade.
TEST_F(MenuWindows, CursorBarColourBlinkAndVeil) {
    const unsigned int green = packColour(0, 255, 0);
    const unsigned int red = packColour(255, 0, 64);
    CMover* m = menuOn(updateMainMenuPage);
    m->parent = m;  // reached from the title: no backdrop
    // Age 40 is well past the 12 frames this window needs to open, so the rows are drawn at full
    // height. The later tests use the same age for that reason.
    m->age = 40;
    {
        // Each KitRecorder starts with an empty call list, which is why every draw sits in its own
        // scope: the counts then belong to one frame.
        KitRecorder recorder;
        drawOptionsMenuPages(m);
        EXPECT_EQ(boxes(green).size(), 1u);
        EXPECT_EQ(boxes(red).size(), 0u);
    }
    m->kind = 1;
    {
        KitRecorder recorder;
        drawOptionsMenuPages(m);
        EXPECT_EQ(boxes(red).size(), 1u) << "busy main page";
    }
    m->kind = 0;
    m->onUpdate = updateStartGameFade;
    // The blink has a period of four frames: ages 40 and 41 leave remainders 0 and 1 and show the
    // bar, while 42 and 43 show none.
    for (int age = 40; age < 44; ++age) {
        m->age = age;
        KitRecorder recorder;
        drawOptionsMenuPages(m);
        EXPECT_EQ(boxes(red).size(), age % 4 < 2 ? 1u : 0u) << "age " << age;
    }
    // The fade lowers alpha by 3 a frame: black after 85 frames.
    m->alpha = 255 - 3 * 85;
    EXPECT_EQ(m->alpha, 0);
    {
        KitRecorder recorder;
        const int filter = getTextureFilter();
        drawOptionsMenuPages(m);
        // Both values start at 0, so the 255 expected for the parameter can only come from the
        // blend state that the draw left behind.
        int mode = 0, param = 0;
        getBlendMode(&mode, &param);
        EXPECT_EQ(mode, BLEND_NORMAL);
        EXPECT_EQ(param, 255) << "the blend is put back after the veil";
        EXPECT_EQ(getTextureFilter(), filter);
    }
    EXPECT_DOUBLE_EQ(m->x, 320);
}

// At age 9 the closing half height is 90 - 9 * 10 = 0, so the 10-pixel band is only what the
// renderer adds around an empty body.
TEST_F(MenuWindows, ClosingAtAgeNineDrawsNoBodyButTheEdgesAndHelpBox) {
    CMover* m = menuOn(updateMainMenuClosing);
    m->parent = m;
    m->age = 9;
    KitRecorder recorder;
    drawOptionsMenuPages(m);
    int regions = 0;
    int edgeDraws = 0;
    for (const KitCall& c : KitRecorder::calls()) {
        // The operation is tested before the counter is raised, so only region calls are counted
        // and only the first one, the window's own clip, is measured.
        if (c.op == "setDrawRegion" && regions++ == 0) {
            EXPECT_EQ(c.args[3] - c.args[1], 10) << "a 10-pixel band";
        }
        if (c.op == "drawImageAboutPivotXYF") ++edgeDraws;
    }
    // A lower bound is used because the same draw operation also serves other images, such as the
    // banner on the keyboard page.
    EXPECT_GE(edgeDraws, 4) << "side bars and top and bottom edges";
}

TEST_F(MenuWindows, HelpBoxShowsTheLinesOfItsEntry) {
    CMover* m = menuOn(updateMainMenuPage);
    KitRecorder recorder;
    // The entries cover every line count from 0 to 3. The number goes through helpEntryShown
    // before the count is read.
    const struct {
        int entry;
        int lines;
    } cases[] = {{0, 1}, {79, 2}, {20, 3}, {10, 0}};
    for (const auto& c : cases) EXPECT_EQ(helpLineCount(0, helpEntryShown(c.entry)), c.lines) << c.entry;
    const int filter = getTextureFilter();
    drawMenuHelpBox(m, 79);
    EXPECT_EQ(getTextureFilter(), filter) << "the sampling is put back";
}

// The pattern field holds the sub-state and the height field the pause kind. In sub-state 4 the
// kind decides where the player returns: 1000 to training, 2000 to the replays, 0 to the title. In
// sub-state 1 the stage decides instead, and stage 3 brings the warning, the one choice here that
// needs the tall window.
TEST_F(MenuWindows, MessageChoiceBySubStateAndPauseKind) {
    CMover* m = menuOn(updatePauseConfirmPage);
    const struct {
        int sub;
        int kind;
        int stage;
        int block;
        bool tall;
    } cases[] = {{2, 0, 2, MESSAGE_RESTART_FROM_STAGE1, false}, {4, 1000, 2, MESSAGE_RETURN_TO_TRAINING, false},
                 {4, 2000, 2, MESSAGE_RETURN_TO_REPLAYS, false},  {4, 0, 2, MESSAGE_RETURN_TO_TITLE, false},
                 {1, 0, 1, MESSAGE_RESTART_STAGE, false},          {1, 0, 3, MESSAGE_RESTART_STAGE_WARNING, true}};
    for (const auto& c : cases) {
        m->pattern = c.sub;
        m->height = c.kind;
        stageProgress.stageNumber = c.stage;
        const MenuMessageChoice choice = chooseMenuMessage(m);
        EXPECT_EQ(choice.block, c.block) << "sub-state " << c.sub;
        EXPECT_EQ(choice.tall, c.tall) << "sub-state " << c.sub;
    }
    // The last case left sub-state 1 and stage 3 behind, which would give the restart warning on
    // the pause page. The resolution page must ignore both.
    m->onUpdate = updateResolutionConfirmPage;
    EXPECT_EQ(chooseMenuMessage(m).block, MESSAGE_KEEP_RESOLUTION);
}

TEST_F(MenuWindows, LanguageAndLayoutOutOfRangeDrawEnglishWithoutFailing) {
    CMover* m = menuOn(updateMainMenuPage);
    m->age = 40;
    // One value lies below the language range and two above it. Each is put through the page, the
    // help box and the message window.
    for (int language : {-3, 8, 1000}) {
        settings.language = language;
        KitRecorder recorder;
        drawOptionsMenuPages(m);
        drawMenuHelpBox(m, 255);
        drawMenuMessageWindow(m);
        EXPECT_FALSE(KitRecorder::calls().empty());
    }
}


// A value page as the options pages fill it: row 1 locked, row 0 at its
// minimum, row 2 with no stops, row 3 with a hint; the arrow images carry
// handles of their own so their draws can be told apart.
class ValueRows : public MenuWindows {
protected:
    static constexpr int ARROW_A = 9001, ARROW_B = 9002, GUIDE = 9003, BANNER = 9004;
    // The shared tables are saved before anything is overwritten. Only the sound page's entry gets
    // the test callbacks, so other pages keep their real rows.
    void SetUp() override {
        MenuWindows::SetUp();
        savedPlacement = layoutPlacement;
        for (int i = 0; i < MENU_VALUE_PAGE_COUNT; ++i) saved[i] = menuValuePages[i];
        savedArrows[0] = msCursorSlots[0];
        savedArrows[1] = msCursorSlots[1];
        savedGuide = replayGuideSlots[0];
        savedBanner = menuHelpFrameSlots[0];
        msCursorSlots[0] = ARROW_A;
        msCursorSlots[1] = ARROW_B;
        replayGuideSlots[0] = GUIDE;
        menuHelpFrameSlots[0] = BANNER;
        for (MenuValuePage& p : menuValuePages)
            if (p.page == updateSoundPage) {
                p.locked = [](const CMover*, int row) { return row == 1; };
                // The offsets are added to positions the renderer has already filled in. Rows 0 to
                // 3 ask for arrows, including locked row 1, so a test can show that the lock
                // overrides the request. Row 4 has neither arrows nor a hint and serves as the
                // plain row.
                p.describe = [](CMover*, MenuRowLook& row) {
                    row.colonX += 30;
                    row.valueX += 40;
                    std::snprintf(row.value, sizeof row.value, "%d", row.row);
                    row.arrows = row.row <= 3;
                    row.atMinimum = row.row == 0;
                    row.hint = row.row == 3 || row.row == 5;  // row 5: a hint without arrows
                    if (row.row == tintedRow) {
                        row.tinted = true;
                        row.tint[0] = 128;
                        row.tint[1] = 128;
                        row.tint[2] = 255;
                    }
                };
            }
    }
    // The placement is written back last because the base TearDown resets it and would undo an
    // earlier restore.
    void TearDown() override {
        for (int i = 0; i < MENU_VALUE_PAGE_COUNT; ++i) menuValuePages[i] = saved[i];
        msCursorSlots[0] = savedArrows[0];
        msCursorSlots[1] = savedArrows[1];
        replayGuideSlots[0] = savedGuide;
        menuHelpFrameSlots[0] = savedBanner;
        settings.screenLayout = 0;
        MenuWindows::TearDown();
        layoutPlacement = savedPlacement;
    }
    // Argument 4 of this operation is the image handle. Results keep the drawing order, so an
    // earlier entry lies underneath a later one.
    static std::vector<KitCall> drawsOf(int image) {
        std::vector<KitCall> found;
        for (const KitCall& c : KitRecorder::calls())
            if (c.op == "drawImageScaledRotatedF" && c.args[4] == image) found.push_back(c);
        return found;
    }
    // Counts image draws of any kind in exactly this tint. The rfind call with position 0 is a
    // prefix test, so it matches every operation whose name begins with drawImage.
    static int draws(int red, int green, int blue) {
        int n = 0;
        for (const KitCall& c : KitRecorder::calls())
            n += c.op.rfind("drawImage", 0) == 0 && c.red == red && c.green == green && c.blue == blue;
        return n;
    }
    // The describe callback captures nothing, so the row to tint reaches it through a static
    // member. The value -1 matches no row.
    static inline int tintedRow = -1;
    MenuValuePage saved[MENU_VALUE_PAGE_COUNT];
    LayoutPlacement savedPlacement{};
    int savedArrows[2] = {-1, -1}, savedGuide = -1, savedBanner = -1;
};

TEST_F(ValueRows, CursorRowShowsItsArrowsByItsStopsAndGreyedRowsNone) {
    CMover* m = menuOn(updateSoundPage);
    m->parent = m;
    m->age = 40;
    // Sound page: 11 rows, h = 120; the cursor row's arrows at its y + 7.
    const LayoutPoint arrowAt = mapToLayout(320 + 288 / 2 - 2, static_cast<int>(335 - 120 + 13) + 1 - 1 + 7, 1, 0);
    // Each arrow is drawn once from each of the two images. Row 0 is at its minimum and keeps one
    // arrow, so 2 draws; row 2 has both, so 4. Row 1 is locked and loses its arrows and its green
    // bar, while row 4 has no arrows but keeps the green bar.
    const struct {
        int cursor;
        int arrowDraws;  // two frames per arrow
        bool greyedBar;
    } cases[] = {{0, 2, false}, {1, 0, true}, {2, 4, false}, {4, 0, false}};
    for (const auto& c : cases) {
        m->vy = c.cursor;
        KitRecorder recorder;
        drawOptionsMenuPages(m);
        const std::vector<KitCall> arrows = drawsOf(ARROW_A);
        EXPECT_EQ(arrows.size() + drawsOf(ARROW_B).size(), static_cast<size_t>(c.arrowDraws)) << "row " << c.cursor;
        if (c.cursor == 0) {
            ASSERT_EQ(arrows.size(), 1u);
            EXPECT_GE(arrows[0].args[0], float(arrowAt.x)) << "only the right arrow at the minimum";
            EXPECT_NEAR(arrows[0].args[1], arrowAt.y, 0.01);
        }
        EXPECT_EQ(boxes(packColour(160, 0, 0)).size(), c.greyedBar ? 1u : 0u) << "row " << c.cursor;
        EXPECT_EQ(boxes(packColour(0, 255, 0)).size(), c.greyedBar ? 0u : 1u) << "row " << c.cursor;
    }
}

// The arrows stand outside the window: the clip is widened by 60 on the
// side where the window's right edge lands.
// A locked row's texts are dim whatever tint its page gives them.
TEST_F(ValueRows, GreyedRowsAreDimOverTheirTint) {
    CMover* m = menuOn(updateSoundPage);
    m->parent = m;
    m->age = 40;
    // Row 1 is locked in both passes, so dim draws are expected both times. The tint must show on
    // open row 4 and must vanish when it is given to row 1.
    for (int row : {4, 1}) {
        tintedRow = row;
        KitRecorder recorder;
        drawOptionsMenuPages(m);
        EXPECT_GT(draws(48, 48, 48), 0) << "row 1 is locked";
        EXPECT_EQ(draws(128, 128, 255) > 0, row == 4) << "tinted row " << row;
    }
    // The member is static and would carry the tint into later tests.
    tintedRow = -1;
}

TEST_F(ValueRows, ArrowRegionWidensTowardTheWindowsRightEdge) {
    CMover* m = menuOn(updateSoundPage);
    m->parent = m;
    m->age = 40;
    m->vy = 2;
    for (int layout = 0; layout < 6; ++layout) {
        settings.screenLayout = layout;
        resetLayoutPlacement();
        KitRecorder recorder;
        drawOptionsMenuPages(m);
        std::vector<std::vector<double>> regions;
        for (const KitCall& c : KitRecorder::calls())
            if (c.op == "setDrawRegion") regions.push_back(c.args);
        ASSERT_GE(regions.size(), 2u) << "layout " << layout;
        // The turned layouts can hand the clip's corners over in reverse order, so they are sorted
        // before the comparison. The widened region is compared as it was recorded.
        std::vector<double> clip = regions[0];
        if (clip[0] > clip[2]) std::swap(clip[0], clip[2]);
        if (clip[1] > clip[3]) std::swap(clip[1], clip[3]);
        const std::vector<double>& wide = regions[1];
        // The index follows the order left, top, right, bottom. Layouts 1 and 4 widen the bottom
        // by +60, layouts 2 and 5 move the top by -60, and layouts 0 and 3 widen the right by +60.
        // The other three edges must equal the clip.
        const int side = layout == 1 || layout == 4 ? 3 : layout == 2 || layout == 5 ? 1 : 2;
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(wide[k], clip[k] + (k == side ? (side == 1 ? -60 : 60) : 0)) << "layout " << layout << " " << k;
    }
}

// Row 3 has both arrows and a hint. Holding SHOT adds a second, wider pair drawn twice, so the
// count for one arrow image goes from 2 to 2 + 4 = 6.
TEST_F(ValueRows, HintOfTheCursorRowWithAndWithoutShotHeld) {
    CMover* m = menuOn(updateSoundPage);
    m->parent = m;
    m->age = 40;
    m->vy = 3;
    const int filter = getTextureFilter();
    {
        KitRecorder recorder;
        drawOptionsMenuPages(m);
        EXPECT_EQ(drawsOf(ARROW_A).size(), 2u) << "the row's own arrows only";
        const std::vector<KitCall> guide = drawsOf(GUIDE);
        ASSERT_EQ(guide.size(), 2u);
        EXPECT_EQ(guide[0].green, 196) << "the green icon under the plain one";
        EXPECT_EQ(guide[0].red, 0);
        EXPECT_EQ(guide[1].green, 255);
    }
    inputRecords[0].current = menus::SHOT;
    {
        KitRecorder recorder;
        drawOptionsMenuPages(m);
        EXPECT_EQ(drawsOf(ARROW_A).size(), 6u) << "plus the wider pair, twice";
        const std::vector<KitCall> guide = drawsOf(GUIDE);
        ASSERT_EQ(guide.size(), 1u) << "no green icon while SHOT is held";
        EXPECT_EQ(guide[0].blendParam, 64) << "the hint dimmed";
    }
    // The button is released before moving to row 5, so that its two guide draws are those of the
    // unheld state.
    inputRecords[0].current = 0;
    m->vy = 5;
    {
        KitRecorder recorder;
        drawOptionsMenuPages(m);
        EXPECT_EQ(drawsOf(ARROW_A).size(), 0u);
        EXPECT_EQ(drawsOf(GUIDE).size(), 2u) << "the hint of a row without arrows";
    }
    int mode = 0, param = 0;
    getBlendMode(&mode, &param);
    EXPECT_EQ(param, 255);
    EXPECT_EQ(getTextureFilter(), filter) << "the caller's filter is put back";
}

TEST_F(ValueRows, CalibrationGridOnTheScreenPagesByLayout) {
    CMover* m = menuOn(updateScreenPage);
    m->parent = m;
    m->age = 40;
    // The number of grid lines expected for each layout, indexed by the screenLayout value.
    const int lines[6] = {52, 35, 35, 56, 37, 37};
    for (int layout = 0; layout < 6; ++layout) {
        settings.screenLayout = layout;
        resetLayoutPlacement();
        KitRecorder recorder;
        drawOptionsMenuPages(m);
        int n = 0;
        for (const KitCall& c : KitRecorder::calls())
            if (c.op == "drawLineSegment") {
                ++n;
                EXPECT_EQ(c.args[4], packColour(255, 255, 255));
                EXPECT_EQ(c.args[5], 2);
            }
        EXPECT_EQ(n, lines[layout]) << "layout " << layout;
    }
    // The same mover is switched to another page, so the missing grid can only be due to the page
    // and not to the layout or age.
    m->onUpdate = updateSoundPage;
    KitRecorder recorder;
    drawOptionsMenuPages(m);
    for (const KitCall& c : KitRecorder::calls()) EXPECT_NE(c.op, "drawLineSegment") << "no grid on other pages";
}

TEST_F(ValueRows, KeyboardPromptUncoversFromItsCentreAsThePageTimerRuns) {
    CMover* m = menuOn(updateKeyboardPage);
    m->parent = m;
    m->age = 40;
    m->vy = 2;
    const struct {
        int language;
        double timer;
        int width;  // of the prompt's clip
    } cases[] = {{0, 0, 0}, {0, 10, 100}, {0, 25, 250}, {0, 99, 250}, {LANGUAGE_GERMAN, 99, 2 * (375 / 2)}};
    // The clip grows by 10 for each timer step up to the prompt's full width: timer 10 gives 100
    // and timer 25 gives 250, where it stays. The German prompt is 375 wide, but halving drops the
    // odd pixel, so 2 * 187 = 374.
    for (const auto& c : cases) {
        settings.language = c.language;
        m->historyX[0] = c.timer;
        KitRecorder recorder;
        drawOptionsMenuPages(m);
        std::vector<double> prompt;
        bool bannerSeen = false;
        for (const KitCall& call : KitRecorder::calls()) {
            if (call.op == "drawImageAboutPivotXYF" && call.args[7] == BANNER) {
                bannerSeen = true;
                // Rows are 20 apart, so cursor row 2 puts the banner at 335 - 195 + 40 = 180.
                EXPECT_DOUBLE_EQ(call.args[1], float(335 - 195 + 20 * 2));
            }
            // The prompt's clip is recognised by order: it is the first region set after the
            // banner is drawn. Earlier regions belong to the window itself.
            if (bannerSeen && prompt.empty() && call.op == "setDrawRegion") prompt = call.args;
        }
        ASSERT_TRUE(bannerSeen);
        ASSERT_EQ(prompt.size(), 4u);
        EXPECT_EQ(prompt[2] - prompt[0], c.width) << "timer " << c.timer;
        // The sum of the two edges is twice the centre, so this holds at every width. At timer 10
        // the clip runs from 348 to 448 around 398.
        EXPECT_EQ(prompt[0] + prompt[2], 2 * (320 + 78)) << "centred on the banner's text";
    }
    m->vy = 18;  // BACK: no prompt
    KitRecorder recorder;
    drawOptionsMenuPages(m);
    for (const KitCall& call : KitRecorder::calls())
        EXPECT_FALSE(call.op == "drawImageAboutPivotXYF" && call.args[7] == BANNER);
}

TEST_F(MenuWindows, ReplayQuestionsBySaveKindListAndVersion) {
    CMover* m = menuOn(saveReplay);
    const int saveBlocks[3] = {MESSAGE_EXIT_REPLAY_SAVE, MESSAGE_SAVE_REPLAY, MESSAGE_OVERWRITE_REPLAY};
    for (int sub = 0; sub < 3; ++sub) {
        m->pattern = sub;
        EXPECT_EQ(chooseMenuMessage(m).block, saveBlocks[sub]);
        EXPECT_FALSE(chooseMenuMessage(m).wide);
    }
    const ReplayHeader savedHeader = replayHeaders[5];
    m->onUpdate = confirmReplayPlayback;
    m->pattern = 0;
    m->vy = 5;
    // Version words 10301 and above pass as current here, while 10201 and below bring the
    // old-replay warning. The version is checked before the list kind, so an old superplay still
    // gets the warning. Both the warning and the superplay message use the wide window.
    const struct {
        int versionWord;
        int listKind;
        int block;
        bool wide;
    } cases[] = {{10600, 0, MESSAGE_WATCH_REPLAY, false}, {10301, 0, MESSAGE_WATCH_REPLAY, false},
                 {10600, SUPERPLAY_LIST_KIND, MESSAGE_SUPERPLAY, true}, {10201, 0, MESSAGE_OLD_REPLAY, true},
                 {1, SUPERPLAY_LIST_KIND, MESSAGE_OLD_REPLAY, true}, {0, 0, MESSAGE_OLD_REPLAY, true}};
    for (const auto& c : cases) {
        replayHeaders[5].versionWord = c.versionWord;
        m->maxHp = c.listKind;
        const MenuMessageChoice choice = chooseMenuMessage(m);
        EXPECT_EQ(choice.block, c.block) << c.versionWord;
        EXPECT_EQ(choice.wide, c.wide) << c.versionWord;
    }
    // Header 5 still holds version 0 from the last case, yet the answer is the plain question, so
    // a row outside the table must not count as an old replay.
    m->vy = REPLAY_HEADER_COUNT + 3;  // a cursor past the table reads no header
    m->maxHp = 0;
    EXPECT_EQ(chooseMenuMessage(m).block, MESSAGE_WATCH_REPLAY);
    replayHeaders[5] = savedHeader;
}

// The version warning opens over 10 frames to 1.85 x 170 and is 60 taller;
// the save questions open over 7 frames behind a full-screen backdrop.
TEST_F(MenuWindows, ReplayWindowsOpenToTheirWidths) {
    CMover* m = menuOn(confirmReplayPlayback);
    m->onDraw = drawReplayConfirmWindow;
    m->x = 320;
    m->y = 240;
    const ReplayHeader savedHeader = replayHeaders[0];
    replayHeaders[0].versionWord = 10201;
    // Draws one frame at the given age and returns the first region set, which is the window's
    // clip. A rectangle with blend parameter 160 would mean that the pause backdrop was used.
    auto window = [&](int age) {
        m->age = age;
        KitRecorder recorder;
        drawMenuMessageWindow(m);
        bool panelBackdrop = false;  // the pause questions' box over the play field
        std::vector<double> clip;
        for (const KitCall& c : KitRecorder::calls()) {
            if (c.op == "drawRectangle" && c.blendParam == 160) panelBackdrop = true;
            if (c.op == "setDrawRegion" && clip.empty()) clip = c.args;
        }
        EXPECT_FALSE(panelBackdrop) << "the replay questions darken the whole screen";
        return clip;
    };
    // The width grows by 34 a frame: 306 at age 9, then 340 at age 10, which is held at 1.85 * 170
    // = 314. The clip adds 12 to the width, so age 1 gives 46 and the open window 326. The height
    // stays at 170 + 12 from the first frame, as the window opens only sideways.
    const struct {
        int age;
        int width;
    } opening[] = {{1, 34}, {9, 306}, {10, 314}, {30, 314}};
    for (const auto& o : opening) {
        const std::vector<double> clip = window(o.age);
        ASSERT_EQ(clip.size(), 4u);
        EXPECT_EQ(clip[2] - clip[0], 2 * (o.width / 2) + 12) << "age " << o.age;
        EXPECT_EQ(clip[3] - clip[1], 170 + 12) << "age " << o.age;
    }
    replayHeaders[0] = savedHeader;
    m->onUpdate = saveReplay;
    m->onDraw = drawSaveReplayConfirm;
    m->pattern = 1;
    // The full width is 1.3 * 170 = 221. Halving drops the odd pixel, so the clip is 220 + 12 =
    // 232 wide.
    const std::vector<double> clip = window(7);
    EXPECT_EQ(clip[2] - clip[0], 2 * (221 / 2) + 12) << "1.3 x 170 after 7 frames";
    EXPECT_EQ(clip[3] - clip[1], 110 + 12);
}
}  // namespace
