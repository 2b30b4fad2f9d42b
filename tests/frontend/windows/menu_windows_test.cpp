// The list-menu renderer and the menu windows: page styles, the opening and
// closing geometry, the cursor bar, the veil, the help box and the message
// choice, read from what reaches the draw kit.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/windows/windows.hpp"
#include "stages/stages.hpp"
#include "support/layout_kit_recorder.hpp"
#include "support/menu_fixture.hpp"

namespace {

using namespace menus;

class MenuWindows : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        settings.screenLayout = 0;
        settings.language = 0;
        resetLayoutPlacement();
        savedStage = stageProgress.stageNumber;
    }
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
    m->onUpdate = updateKeyboardPage;
    const int keyboard = menuWindowHalfHeight(m, 19);
    EXPECT_EQ(keyboard, 200);
    m->age = 12;
    EXPECT_LT(menuShownHalfHeight(m, keyboard), 200);
    m->age = 13;
    EXPECT_EQ(menuShownHalfHeight(m, keyboard), 200) << "200 / 13 a frame";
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
    const Case cases[] = {
        {"after stage 1", [](CMover*) { stageProgress.stageNumber = 2; }, &pauseTexts, 124, 5},
        {"stage 1", [](CMover*) { stageProgress.stageNumber = 1; }, &pauseShortTexts, 153, 4},
        {"TIME ATTACK", [](CMover*) { stageProgress.stageNumber = 2; playSession.gameMode = GAME_MODE_TIME_ATTACK; }, &pauseShortTexts, 153, 4},
        {"playback", [](CMover*) { stageProgress.stageNumber = 2; replaySession.replayMode = REPLAY_PLAYBACK; }, &pausePlaybackTexts, 140, 3},
        {"kind 2000", [](CMover* p) { stageProgress.stageNumber = 2; p->height = PAUSE_PLAYBACK; }, &pausePlaybackTexts, 140, 3},
        {"training", [](CMover*) { stageProgress.stageNumber = 1; playSession.trainingFlag = 1; replaySession.replayMode = REPLAY_PLAYBACK; },
         &pauseTrainingTexts, 136, 4},
    };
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

TEST_F(MenuWindows, CursorBarColourBlinkAndVeil) {
    const unsigned int green = packColour(0, 255, 0);
    const unsigned int red = packColour(255, 0, 64);
    CMover* m = menuOn(updateMainMenuPage);
    m->parent = m;  // reached from the title: no backdrop
    m->age = 40;
    {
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
        int mode = 0, param = 0;
        getBlendMode(&mode, &param);
        EXPECT_EQ(mode, BLEND_NORMAL);
        EXPECT_EQ(param, 255) << "the blend is put back after the veil";
        EXPECT_EQ(getTextureFilter(), filter);
    }
    EXPECT_DOUBLE_EQ(m->x, 320);
}

TEST_F(MenuWindows, ClosingAtAgeNineDrawsNoBodyButTheEdgesAndHelpBox) {
    CMover* m = menuOn(updateMainMenuClosing);
    m->parent = m;
    m->age = 9;
    KitRecorder recorder;
    drawOptionsMenuPages(m);
    int regions = 0;
    int edgeDraws = 0;
    for (const KitCall& c : KitRecorder::calls()) {
        if (c.op == "setDrawRegion" && regions++ == 0) {
            EXPECT_EQ(c.args[3] - c.args[1], 10) << "a 10-pixel band";
        }
        if (c.op == "drawImageAboutPivotXYF") ++edgeDraws;
    }
    EXPECT_GE(edgeDraws, 4) << "side bars and top and bottom edges";
}

TEST_F(MenuWindows, HelpBoxShowsTheLinesOfItsEntry) {
    CMover* m = menuOn(updateMainMenuPage);
    KitRecorder recorder;
    const struct {
        int entry;
        int lines;
    } cases[] = {{0, 1}, {79, 2}, {20, 3}, {10, 0}};
    for (const auto& c : cases) EXPECT_EQ(helpLineCount(0, helpEntryShown(c.entry)), c.lines) << c.entry;
    const int filter = getTextureFilter();
    drawMenuHelpBox(m, 79);
    EXPECT_EQ(getTextureFilter(), filter) << "the sampling is put back";
}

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
    m->onUpdate = updateResolutionConfirmPage;
    EXPECT_EQ(chooseMenuMessage(m).block, MESSAGE_KEEP_RESOLUTION);
}

TEST_F(MenuWindows, LanguageAndLayoutOutOfRangeDrawEnglishWithoutFailing) {
    CMover* m = menuOn(updateMainMenuPage);
    m->age = 40;
    for (int language : {-3, 8, 1000}) {
        settings.language = language;
        KitRecorder recorder;
        drawOptionsMenuPages(m);
        drawMenuHelpBox(m, 255);
        drawMenuMessageWindow(m);
        EXPECT_FALSE(KitRecorder::calls().empty());
    }
}

}  // namespace
