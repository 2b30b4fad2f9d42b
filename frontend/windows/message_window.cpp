// The message window of the YES/NO questions: the question chosen by page,
// sub-state and pause kind, opening sideways from the centre.
#include <algorithm>
#include <cstdio>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/text/text.hpp"
#include "frontend/frontend.hpp"
#include "frontend/menus/menus.hpp"
#include "frontend/texts/texts.hpp"
#include "frontend/windows/layout_override.hpp"
#include "frontend/windows/windows.hpp"
#include "platform/draw.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

namespace {

// Draws the menu's YES/NO window in one pass from the menu object's callbacks, sub-state, age and
// position. Both public draw functions lead to drawWindow, which asks chooseMenuMessage for the
// text block and shape, derives the sizes, darkens the background, then draws backing, question,
// answers and frame inside a clip. The opening keeps no state here: it is worked out from the
// menu's age on each call.
constexpr double OPEN_WIDTH_SCALE = 1.3;
constexpr double WIDE_WIDTH_SCALE = 1.85;
// Width scale gained per unit of age: a normal window (1.3) is fully open at age 7, a wide one
// (1.85) at age 10.
constexpr double OPENING_STEP = 0.2;

// Under drawMenuMessageWindow only a menu drawn by one of these four callbacks opens sideways;
// with any other the window has its full width at once.
bool isConfirmDraw(const CMover* m) {
    return m->onDraw == drawPauseConfirmPage || m->onDraw == drawResolutionConfirmPage ||
           m->onDraw == drawReplayConfirmWindow || m->onDraw == drawSaveReplayConfirm;
}

// The pages of a replay list object; the confirm page is the one that
// shows the message window.
bool isReplayListPage(const CMover* m) {
    return isReplayListObject(m);
}

// maxHp carries the list's kind here, so the list is still recognised when onUpdate is no longer
// openSuperPlayReplayList.
bool isSuperPlayList(const CMover* m) {
    return m->onUpdate == openSuperPlayReplayList || m->maxHp == SUPERPLAY_LIST_KIND;
}


void drawWindow(CMover* menu, bool openAtOnce) {
    const MenuMessageChoice choice = chooseMenuMessage(menu);
    const int language = textLanguage(settings.language);
    // Opening at once also leaves out the wide scale: a wide choice is then 1.3 wide, though its
    // height still gets the extra 60.
    const double fullScale = openAtOnce ? OPEN_WIDTH_SCALE : choice.wide ? WIDE_WIDTH_SCALE : OPEN_WIDTH_SCALE;
    const double s = openAtOnce ? OPEN_WIDTH_SCALE : std::min(OPENING_STEP * menu->age, fullScale);
    const double x = menu->x;
    const double y = menu->y;
    const int tall = choice.tall ? 1 : 0;
    const int W = static_cast<int>(170 * s);
    // W is the width at this age, Wf the final one: 221 for a normal window, 314 for a wide one.
    // The question is placed by Wf, so it stands still while the clip, set by W, uncovers it.
    const int Wf = static_cast<int>(170 * fullScale);
    const int H = static_cast<int>(110 * (1 + 0.15 * tall)) + (choice.wide ? 60 : 0);
    const int n = messageLineCount(choice.block, language);
    // Each further line moves the first line up 7 and the last one down 10: in a normal window
    // three lines run from y - 46 to y - 12, above YES at y + 20.
    const int y0 = static_cast<int>(y) - 25 - 7 * n - (choice.wide ? 10 : 0);

    WindowPlacementScope placement(MESSAGE_WINDOW_PLACEMENT);
    const bool fullBackdrop =
        menu->onUpdate == updateResolutionConfirmPage || isReplayListPage(menu) || menu->onUpdate == saveReplay;
    if (fullBackdrop) {
        setBlendMode(BLEND_NORMAL, 128);
        drawRectangle(0, 0, 1280, 768, packColour(0, 0, 0), 1);
    } else {
        setBlendMode(BLEND_NORMAL, 160);
        const bool up = isUprightLayout(settings.screenLayout);
        drawBoxAtLayout(static_cast<int>(shakeOffset.x + 127.5), shakeOffset.y + (up ? 10 : 0), shakeOffset.x + 512,
                        shakeOffset.y + (up ? 469 : 463), packColour(0, 0, 0), 1);
    }
    setBlendMode(BLEND_NORMAL, 255);

    // The margin of 6 leaves room for the answer bar, which reaches 5 past the window on each
    // side.
    setClipAtLayout(static_cast<int>(x - W / 2 - 6), static_cast<int>(y - H / 2 - 6), static_cast<int>(x + W / 2 + 6),
                    static_cast<int>(y + H / 2 + 6));
    setTextureFilter(0);
    const double kx = W / 18.75 * 0.625 * 0.985;
    const double ky = H / 18.75 * 0.625 * 0.985;
    drawImageRotatedXY(x - 8 * kx, y, 64, 4, 0.15 * kx + 0.1, 5 * ky, 0, confirmWindowBackSlots[0], 0);
    drawImageRotatedXY(x + 8 * kx, y, 64, 4, 0.15 * kx + 0.1, 5 * ky, 0, confirmWindowBackSlots[0], 1);

    setBlendMode(BLEND_NORMAL, waveValue(frameCounter, 4) / 2 + 128);
    for (int i = 0; i < 5; ++i) {
        const double ty = y - 64 + 37.5 * i - 0.25 * (frameCounter % 50);
        drawImageRotated(menuBackSlots[0], 1, 0, x - 80, ty, 0.625, 0);
        drawImageRotated(menuBackSlots[0], 1, 1, x + 80, ty, 0.625, 0);
    }
    setBlendMode(BLEND_NORMAL, 255);

    BitmapFont* font = fontOfKind(FONT_KIND_JAPANESE);
    // The spacing belongs to the font record, so it is kept here and put back after the last text.
    const double spacing = font != nullptr ? font->letterSpacing : 0;
    setFontSpacing(FONT_KIND_JAPANESE, language == LANGUAGE_JAPANESE ? -1 : 0);
    for (int k = 0; k < n; ++k) {
        const char* line = messageLine(choice.block, language, k);
        const int ly = y0 + 17 * k;
        if (choice.block == MESSAGE_KEEP_RESOLUTION) {
            char text[256];
            // The line serves as a printf format taking this number, which falls by one per 60
            // frames: 16 at first, 15 from frame 60, and 1 from frame 900 on, never 0.
            const int left = std::max(1, 16 - static_cast<int>((frameCounter - menuPageTimer(menu)) / 60));
            std::snprintf(text, sizeof text, line, left);
            drawFontString(font, text, 216, 0, static_cast<int>(x) - 110, ly, 0.5, 0.5);
        } else {
            drawFontString(font, line, Wf - 5, 0, static_cast<int>(x) - Wf / 2, ly, 0.5, 0.5);
        }
    }

    const int yc = static_cast<int>(y + 20 + 10 * tall) + (choice.wide ? 30 : 0);
    // vx holds the cursor row, 0 for YES and 1 for NO; the bar goes under the texts.
    const int c = static_cast<int>(menu->vx);
    setBlendMode(BLEND_NORMAL, waveValue(frameCounter, 12) / 3 + 80);
    const unsigned int bar = isMenuBusy(menu) ? packColour(255, 0, 64) : packColour(0, 255, 0);
    drawBoxAtLayoutF(x - W / 2 - 5, yc + 20 * c, x + W / 2 + 5, yc + 20 * c + 14, bar, 1);
    setBlendMode(BLEND_NORMAL, 255);
    drawFontString(font, menuText(yesNoTexts, language, 0), 640, 1, x, yc, 0.5, 0.5);
    drawFontString(font, menuText(yesNoTexts, language, 1), 640, 1, x, yc + 20, 0.5, 0.5);
    if (font != nullptr) font->letterSpacing = spacing;

    // Drawn last, over the rest, but before the clip is reset, so that the frame is held to the
    // opening width too.
    drawWindowFrame(x, y, W, H, 0.625, 1.01 * kx, ky);
    setTextureFilter(1);
    resetClip();
}

}  // namespace

MenuMessageChoice chooseMenuMessage(const CMover* menu) {
    // Later tests overwrite earlier ones, flags included. On the save page, sub-state 1 past stage
    // 1 outside training first gives the tall restart warning, then the plain save question;
    // sub-state 4 keeps the text of its pause kind.
    MenuMessageChoice choice{MESSAGE_RESTART_FROM_STAGE1, false, false};
    const int sub = menuSubState(menu);
    if (sub == 4) {
        const int kind = menuPauseKind(menu);
        choice.block = kind == PAUSE_TRAINING   ? MESSAGE_RETURN_TO_TRAINING
                       : kind == PAUSE_PLAYBACK ? MESSAGE_RETURN_TO_REPLAYS
                                                : MESSAGE_RETURN_TO_TITLE;
    } else if (sub == 1) {
        if (playSession.trainingFlag || stageProgress.stageNumber == 1) {
            choice.block = MESSAGE_RESTART_STAGE;
        } else {
            choice.block = MESSAGE_RESTART_STAGE_WARNING;
            choice.tall = true;
        }
    }
    if (menu->onUpdate == saveReplay) {
        if (sub == 0) choice = {MESSAGE_EXIT_REPLAY_SAVE, false, false};
        if (sub == 1) choice = {MESSAGE_SAVE_REPLAY, false, false};
        if (sub == 2) choice = {MESSAGE_OVERWRITE_REPLAY, false, false};
    }
    // The version warning comes first on either list: YES still plays the
    // replay, under this program's rules. Which versions it warns about is
    // the program's (the game: recorded before 1.03; the legacy viewer: 1.03
    // and later).
    if (isReplayListPage(menu) && sub == 0) {
        if (replayEntryWarned(menuCursor(menu))) {
            choice = {replayForm().warningBlock, false, true};
        } else if (replayForm().hasSuperPlayList && isSuperPlayList(menu)) {
            choice = {MESSAGE_SUPERPLAY, false, true};
        } else {
            choice = {MESSAGE_WATCH_REPLAY, false, false};
        }
    }
    if (menu->onUpdate == updateResolutionConfirmPage) choice = {MESSAGE_KEEP_RESOLUTION, false, false};
    return choice;
}

void drawMenuMessageWindow(CMover* menu) { drawWindow(menu, !isConfirmDraw(menu)); }

void drawMenuMessageWindowOpen(CMover* menu) { drawWindow(menu, true); }
