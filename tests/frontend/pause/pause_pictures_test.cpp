// Pictures of the pause over the play, as the headless game presents them:
// the list and the confirm questions in a horizontal and an upright layout,
// in English and Japanese, and the curtain of a restart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "player/hud/hud.hpp"
#include "stages/stages.hpp"
#include "support/headless_pictures.hpp"
#include "support/paused_run_fixture.hpp"
#include "tools/scripted_play.hpp"

namespace {

// Runs the headless game from its menu into a scripted play, pauses it once and takes five
// pictures from that single pause. The input script poses the live pause by writing its cursor,
// age and callbacks directly, and the after-present hook reads each picture two passes later. Both
// count passes from the moment the menu scene appears, kept in start, and do nothing before it.
// The pictures are compared only after the game loop has ended.
constexpr int PAUSE_AT = 150;  // play passes before the pause button


class PausePictures : public PausedRun {};

TEST_F(PausePictures, TheListTheQuestionsAndTheCurtainInTwoLayoutsAndTwoLanguages) {
    enum Look { LIST, RESTART_QUESTION, QUIT_QUESTION, CURTAIN };
    struct Shot {
        int pass;  // play passes
        int layout;
        int language;
        Look look;
        const char* name;
    };
    // The shots are four passes apart and each is posed two passes ahead, so one is read before
    // the next is posed. They must stay in rising order, because the pass of the last one ends the
    // run.
    const Shot shots[] = {
        {PAUSE_AT + 30, 3, 0, LIST, "pause_list_english_layout3"},
        {PAUSE_AT + 34, 3, 1, RESTART_QUESTION, "pause_restart_japanese_layout3"},
        {PAUSE_AT + 38, 4, 0, QUIT_QUESTION, "pause_quit_english_layout4"},
        {PAUSE_AT + 42, 4, 1, LIST, "pause_list_japanese_layout4"},
        {PAUSE_AT + 46, 1, 0, CURTAIN, "pause_curtain_layout1"},
    };
    clearFontGlyphTables();  // a run before this one in the process left stale sheet handles
    int start = -1;
    HeadlessOptions options;
    options.frameLimit = 2000;
    options.keepPresentedPicture = true;
    options.inputScript = [&](int pass, HeadlessInput& input) {
        if (start < 0) return;
        const int p = pass - start;
        if (p == PAUSE_AT) input.padWords[0] = static_cast<unsigned int>(inputRecords[0].pauseMask);
        CMover* pause = livePause();
        if (pause == nullptr) return;
        for (const Shot& s : shots) {
            // Leaves time for a changed language or layout to reach the presented picture.
            if (p != s.pass - 2) continue;
            settings.language = s.language;
            if (settings.screenLayout != s.layout) {
                settings.screenLayout = s.layout;
                settings.sizeClass = s.layout < 3 ? 0 : 1;
                applyDisplayMode(false, true, 32);
            }
            // Row 4 is QUIT only in the full list, which is why the run is put in stage 3.
            setMenuCursor(pause, s.look == QUIT_QUESTION ? 4 : 1);
            pause->vx = 0;
            pause->age = s.look == CURTAIN ? 8 : 60;
            // The curtain gets an update that does nothing, so it is drawn without the restart it
            // normally accompanies.
            pause->onUpdate = s.look == LIST ? updatePausePage : s.look == CURTAIN ? noOperationCallback : updatePauseConfirmPage;
            pause->onDraw = s.look == LIST ? drawOptionsMenuPages : s.look == CURTAIN ? drawPauseCurtain : drawPauseConfirmPage;
            pause->pattern = s.look == QUIT_QUESTION ? PAUSE_CONFIRM_QUIT : PAUSE_CONFIRM_STAGE;
        }
    };
    std::vector<picture::Picture> pictures(std::size(shots));
    options.afterPresent = [&](int pass) {
        if (start < 0) {
            if (world.scene != menuScene) return;
            start = pass;
            startScriptedPlay(world);
            stageProgress.stageNumber = 3;  // the full list
            return;
        }
        for (std::size_t i = 0; i < std::size(shots); ++i)
            if (pass - start == shots[i].pass)
                readPresentedPicture(pictures[i].rgba, pictures[i].width, pictures[i].height);
        // Comes after the reading loop, so the last picture, at pass 196, is taken before the game
        // is asked to quit.
        if (pass - start == shots[std::size(shots) - 1].pass) quitRequested = 1;
    };
    useHeadlessBackend(options);
    const int result = WinMain();
    if (result == -1) GTEST_SKIP() << "no offscreen GL context";
    ASSERT_EQ(result, 0);
    enterFolder(previousFolder);
    for (std::size_t i = 0; i < std::size(shots); ++i) {
        // A width of 0 means the pass of this shot was never presented, for example because the
        // run ended early.
        ASSERT_GT(pictures[i].width, 0) << shots[i].name;
        // Saved before the comparison, so a picture that differs from its reference can still be
        // looked at.
        if (std::getenv("VANTACORE_KEEP_PICTURES") != nullptr)
            savePicturePng(std::string(shots[i].name) + ".png", pictures[i].rgba, pictures[i].width,
                           pictures[i].height);
        picture::expectLikeReference(pictures[i], shots[i].name);
    }
}

}  // namespace
