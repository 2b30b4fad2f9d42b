// The one list-menu renderer: the page picks the table, width and help
// base; the age opens and closes the window; the cursor row carries the
// bar. Everything it changes in the drawing state is put back.
#include <algorithm>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "frontend/mainmenu/mainmenu.hpp"
#include "frontend/menus/menus.hpp"
#include "frontend/texts/texts.hpp"
#include "frontend/windows/layout_override.hpp"
#include "frontend/windows/windows.hpp"
#include "platform/draw.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

namespace {

// Draws a list menu from a text table chosen by the page's update callback, so a page's look
// follows from which function is installed in the mover. menuPageStyle supplies table, width and
// help base, rowStyle the text setting, and the value page, if there is one, fills in each row
// through its describe callback. Two half heights run through the drawing: the full one places
// rows and bars, the shown one sets the clip and the edges, so a window opens over contents that
// already stand still. The cursor row is remembered in the row loop because its arrows need a
// wider clip.
constexpr int MAX_ROWS = 64;
constexpr int TRAINING_HALF_HEIGHT = 200;
constexpr double TRAINING_Y = 220;
constexpr int KEYBOARD_PROMPT_ROWS = 18;

// A pause callback missing from this list would fall through menuPageStyle to the main menu's
// table.
bool isPausePage(const CMover* m) {
    return m->onUpdate == updatePauseOpening || m->onUpdate == updatePausePage || m->onUpdate == updatePauseClosing ||
           m->onUpdate == updatePauseConfirmPage;
}

// The order decides overlapping cases: a training run keeps the training table even during
// playback, and the playback of a time attack gets the playback table, not the short one.
MenuPageStyle pauseStyle(const CMover* m) {
    if (playSession.trainingFlag) return {&pauseTrainingTexts, 198, 136};
    const FrontendForm& form = frontendForm();
    const MenuPageStyle playback{form.playbackPauseTexts, 198, form.playbackPauseHelpBase};
    if (replaySession.replayMode == REPLAY_PLAYBACK) return playback;
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK) return {&pauseShortTexts, 198, 153};
    if (menuPauseKind(m) == PAUSE_PLAYBACK) return playback;
    if (stageProgress.stageNumber == 1) return {&pauseShortTexts, 198, 153};
    return {&pauseTexts, 198, 124};
}

struct RowStyle {
    int alignment;
    double spacing;
    int maximumWidth;
};

// Rows of the tables drawn completely here; any other row left-aligned.
RowStyle rowStyle(const MenuTextTable* table) {
    const bool frenchOn = settings.language >= LANGUAGE_FRENCH;
    if (table == &mainMenuTexts || table == frontendForm().mainMenuTexts) return {1, 0.5, 180};
    if (table == &startGameTexts) return {1, 1.0, 640};
    if (table == &rankingMenuTexts) return {1, 0.5, 200};
    if (table == &optionsTopTexts || table == &keyPageTexts) return {1, 0.5, 220};
    if (table == &pauseTexts) return {1, frenchOn ? 0.0 : 0.5, 178};
    if (table == &pauseShortTexts || table == &pauseTrainingTexts) return {1, 0.5, 178};
    if (table == &pausePlaybackTexts || table == frontendForm().playbackPauseTexts) return {1, 0.5, 170};
    return {0, 0, 640};
}

// The rows drawn under the BACK rule unless their page says otherwise: the
// key page's BACK row, the value pages' last row (BACK) and the training
// page's BACK and START TRAINING.
bool isBackRow(const MenuTextTable* table, int row, int rows, bool training) {
    // The key page must be tested first: its rows have alignment 1, so the test further down would
    // return false for its BACK row.
    if (table == &keyPageTexts) return row == 3;
    if (training) return row >= rows - 2;
    const RowStyle own = rowStyle(table);
    if (own.alignment == 1) return false;
    return row == rows - 1;
}

// The draw region of the window's clip, widened by 60 target pixels on the
// side where the window's right edge lands in the layout.
void widenClipRight(int x1, int y1, int x2, int y2) {
    // Upright layouts turn the picture, so the two mapped corners can swap their order; the
    // minimum and maximum below restore a proper rectangle. The window's right side then lies at
    // the target's bottom in the A layouts and at its top in the B layouts.
    LayoutPoint a = mapToLayout(x1, y1, 1.0, 0.0);
    LayoutPoint b = mapToLayout(x2, y2, 1.0, 0.0);
    if (settings.screenLayout == LAYOUT_VERTICAL_LARGE_B) {
        a.y += 1;
        b.y += 1;
    }
    int left = static_cast<int>(std::min(a.x, b.x));
    int right = static_cast<int>(std::max(a.x, b.x));
    int top = static_cast<int>(std::min(a.y, b.y));
    int bottom = static_cast<int>(std::max(a.y, b.y));
    switch (settings.screenLayout) {
        case LAYOUT_VERTICAL_SMALL_A:
        case LAYOUT_VERTICAL_LARGE_A: bottom += 60; break;
        case LAYOUT_VERTICAL_SMALL_B:
        case LAYOUT_VERTICAL_LARGE_B: top -= 60; break;
        default: right += 60; break;
    }
    layoutDrawKit.setDrawRegion(left, top, right, bottom);
}

}  // namespace

// The last member is the help entry of row 0, to which the caller adds the cursor: the screen
// page's row 2 gives 18 + 2 = 20, the entry whose text takes the resolution. Inserting a row in a
// table therefore shifts the help of the rows after it.
MenuPageStyle menuPageStyle(const CMover* m) {
    const MoverCallback page = m->onUpdate;
    if (page == updateStartGamePage || page == updateStartGameFade) return {&startGameTexts, 198, 8};
    if (page == updateRankingMenuPage) return {&rankingMenuTexts, 228, 147};
    if (page == updateStatsPage) return {&statsPageTexts, 330, 117};
    if (page == updateOptionsTopPage) return {&optionsTopTexts, 228, 12};
    if (page == updateScreenPage || page == updateResolutionConfirmPage) return {&screenPageTexts, 298, 18};
    if (page == updateSystemPage) return {&systemPageTexts, 298, 32};
    if (page == updateKeyPage) return {&keyPageTexts, 248, 41};
    if (page == updateControllerPage) return {&controllerPageTexts, 298, 45};
    if (page == updateKeyboardPage) return {&keyboardPageTexts, 298, 58};
    if (page == updateSoundPage) return {&soundPageTexts, 288, 77};
    if (isTrainingMenuPage(m)) {
        // The clamp keeps the lookup inside the records when trainingSlot is outside their range.
        const int* set = trainingSettings[std::clamp(trainingSlot, 0, TRAINING_RECORD_COUNT - 1)];
        const bool boost = set[TRAINING_SET_MODE] == GAME_MODE_BOOST;
        return boost ? MenuPageStyle{&trainingBoostTexts, 298, 88} : MenuPageStyle{&trainingTexts, 298, 106};
    }
    if (isPausePage(m)) return pauseStyle(m);
    return {frontendForm().mainMenuTexts, 198, 0};
}

// Rows are 20 apart, so each adds 10 to the half height, with 10 more as margin: five rows give
// 60. Training pages have a fixed height whatever their row count.
int menuWindowHalfHeight(const CMover* m, int rows) {
    return isTrainingMenuPage(m) ? TRAINING_HALF_HEIGHT : 10 + 10 * std::min(rows, MAX_ROWS);
}

int menuShownHalfHeight(const CMover* m, int h) {
    const MoverCallback page = m->onUpdate;
    // These pages follow a window that is already open. startTrainingRun sets the age to 0, so
    // without this exception the window would collapse and open again.
    if (page == updateResolutionConfirmPage || page == updateTrainingStartWait || m->onDraw == drawPauseConfirmPage)
        return h;
    // Closes within nine steps of age: with h = 60, age 3 shows 40 and age 9 shows 0, where the
    // maximum holds it.
    if (page == updateMainMenuClosing || page == updatePauseClosing || page == updateTrainingMenuClosing)
        return std::max(0, h - (m->age * h) / 9);
    // Opens by 8 per step of age, or by h / 13 once h exceeds 104, so tall windows take about 13
    // steps; h = 60 is fully open at age 8.
    return std::min(h, static_cast<int>(m->age * std::max(8.0, h / 13.0)));
}

// Runs from back to front: panel, window body, rows, arrows, edges, help box and fade. The
// placement scope lasts for the whole call, so everything here, the help box included, is mapped
// with the list menu's placement.
void drawOptionsMenuPages(CMover* menu) {
    WindowPlacementScope placement(LIST_MENU_PLACEMENT);
    const int savedFilter = getTextureFilter();
    setTextureFilter(0);
    menu->x = 320;
    if (menu->parent == nullptr) {
        setBlendMode(BLEND_NORMAL, 128);
        drawRectangle(0, 0, 1280, 768, packColour(0, 0, 0), 1);
        setBlendMode(BLEND_NORMAL, 255);
    }
    // The panel sets its own placement inside this one and its scope returns this one on leaving.
    if (menuPanelFlag(menu) != PANEL_NONE) drawMenuPanelBackground(menu);

    const MenuPageStyle style = menuPageStyle(menu);
    if (menu->onUpdate == updateScreenPage || menu->onUpdate == updateResolutionConfirmPage) drawCalibrationGrid();
    const int language = textLanguage(settings.language);
    const int rows = std::min(menuRowCount(*style.table, language), MAX_ROWS);
    const bool training = isTrainingMenuPage(menu);
    // Must come before y is read below, since clip, rows and edges are all placed from it.
    if (training) menu->y = TRAINING_Y;
    const int h = menuWindowHalfHeight(menu, rows);
    const int s = menuShownHalfHeight(menu, h);
    const double x = menu->x;
    const double y = menu->y;
    const int half = style.width / 2;
    setClipAtLayout(static_cast<int>(x - half), static_cast<int>(y - s - 5), static_cast<int>(x + half),
                    static_cast<int>(y + s + 5));

    const int c = menuCursor(menu);
    // Top of the first row, measured from the full height so that rows do not move while the
    // window opens. Training adds 20 for its title: 220 - 200 + 13 + 20 = 53, with the title at
    // 32.
    const int t = static_cast<int>(y - h + 13) + (training ? 20 : 0);
    const bool up = isUprightLayout(settings.screenLayout);

    setBlendMode(BLEND_NORMAL, 128);
    drawBoxAtLayoutF(x - half, y - h - 10, x + half, y + h + 10, packColour(0, 0, 0), 1);
    drawBoxAtLayoutF(x - half, y - h - 10, x + half, y + h + 10, packColour(0, 0, 96), 1);
    setBlendMode(BLEND_NORMAL, waveValue(frameCounter, 4) / 2 + 128);
    if (settings.screenLayout <= 2) setTextureFilter(1);
    // Twelve images 37.5 apart, less the scroll of at most 12.25, still reach 400 below the top,
    // the full height of the training window. The scroll starts again every 50 frames.
    for (int k = 0; k < 12; ++k) {
        const double ty = y - h + 37.5 * k - 0.25 * (frameCounter % 50);
        drawImageRotated(menuBackSlots[0], 1, 0, x - 80, ty, 0.625, 0);
        drawImageRotated(menuBackSlots[0], 1, 1, x + 80, ty, 0.625, 0);
    }
    setTextureFilter(0);
    setBlendMode(BLEND_NORMAL, 255);

    BitmapFont* font = fontRecord(FONT_JAPANESE);
    const RowStyle base = rowStyle(style.table);
    const MoverCallback page = menu->onUpdate;
    const bool blinkingPage = page == updateStartGameFade || page == updateTrainingStartWait;
    // Null for a page without value rows, hence the checks before locked and describe.
    const MenuValuePage* values = menuValuePage(menu);
    MenuRowLook cursorRow{};
    bool cursorRowDrawn = false;
    for (int i = 0; i < rows; ++i) {
        MenuRowLook row{};
        row.row = i;
        row.cursor = i == c;
        row.x = x;
        row.halfWidth = half;
        row.y = t + 20 * i + 1;
        row.labelX = row.colonX = row.valueX = x;
        row.labelWidth = base.maximumWidth;
        row.valueWidth = 640;
        row.alignment = base.alignment;
        row.spacing = base.spacing;
        row.backRule = isBackRow(style.table, i, rows, training);
        row.greyed = values != nullptr && values->locked != nullptr && values->locked(menu, i);
        // The row before may have left the brightness greyed or tinted, which would also darken
        // this row's bar.
        setDrawBrightness(255, 255, 255);
        if (row.cursor) {
            row.labelX -= 1;
            row.valueX -= 1;
            row.y -= 1;
            // On a blinking page the bar shows for two steps of age and is gone for two.
            const bool blinkOff = blinkingPage && menu->age % 4 >= 2;
            if (!blinkOff) {
                setBlendMode(BLEND_NORMAL, blinkingPage ? 160 : waveValue(frameCounter, 12) / 3 + 80);
                unsigned int colour = menu->onDraw == drawOptionsMenuPages || menu->onDraw == drawTrainingMenu
                                          ? packColour(0, 255, 0)
                                          : packColour(255, 0, 64);
                // Later choices win: a blinking or busy page overrides the page's own colour, and
                // a greyed row overrides both.
                if (blinkingPage || (page == updateMainMenuPage && isMenuBusy(menu))) colour = packColour(255, 0, 64);
                if (row.greyed) colour = packColour(160, 0, 0);
                const int yi = row.y;
                if (up) drawBoxAtLayoutF(x - half, yi - 1, x + half - 1, yi + 14, colour, 1);
                else drawBoxAtLayoutF(x - half, yi, x + half, yi + 15, colour, 1);
                setBlendMode(BLEND_NORMAL, 255);
            }
        }
        if (values != nullptr && values->describe != nullptr) {
            // Called after the defaults are filled in, so it can replace them, and after the bar
            // is drawn, so it cannot move that. The terminator written next keeps the value a
            // valid string even if the callback filled the whole buffer.
            values->describe(menu, row);
            row.value[MENU_ROW_VALUE_SIZE - 1] = '\0';
        }
        // Comes after describe on purpose: the BACK rule replaces whatever label position the page
        // chose, so the cursor's shift of 1 has to be applied again.
        if (row.backRule) {
            row.alignment = 1;
            row.spacing = 1.0;
            row.labelX = row.cursor ? x - 1 : x;
        }
        if (row.greyed) setDrawBrightness(48, 48, 48);
        else if (row.tinted) setDrawBrightness(row.tint[0], row.tint[1], row.tint[2]);
        else setDrawBrightness(255, 255, 255);
        if (row.bilinear) setTextureFilter(1);
        setFontSpacing(FONT_KIND_JAPANESE, row.spacing);
        drawFontString(font, menuText(*style.table, language, i), row.labelWidth, row.alignment, row.labelX, row.y,
                       0.625, 0.625);
        if (row.value[0] != '\0') {
            drawFontString(font, ":", 50, 0, row.colonX, row.y, 0.625, 0.625);
            drawFontString(font, row.value, row.valueWidth, 0, row.valueX, row.y, 0.625, 0.625);
        }
        if (row.bilinear) setTextureFilter(0);
        if (row.cursor) {
            // Keeps the row as describe left it, for the arrows and hint. With a cursor beyond the
            // last row nothing is kept and neither is drawn.
            cursorRow = row;
            cursorRowDrawn = true;
        }
    }
    setDrawBrightness(255, 255, 255);

    if (training) {
        setDrawBrightness(200, 200, 255);
        drawText(x, t - 21, 1, 1, 1, 1024, language == LANGUAGE_POLISH ? TRAINING_TITLE_TEXT_POLISH : TRAINING_TITLE_TEXT,
                 FONT_KIND_JAPANESE);
        setDrawBrightness(255, 255, 255);
    }
    // The side bars are scaled from the full height, 1.0 at h = 85, and the clip uncovers them
    // along with the rows.
    drawImageRotatedXY(x - half + 6, y, 16, 128, 0.625, h / 85.0, 0, menuSideBarSlots[0], 0);
    drawImageRotatedXY(x + half - 7, y, 16, 128, 0.625, h / 85.0, 0, menuSideBarSlots[0], 1);

    // The arrows and the hint stand outside the window on its right side.
    widenClipRight(static_cast<int>(x - half), static_cast<int>(y - s - 5), static_cast<int>(x + half),
                   static_cast<int>(y + s + 5));
    if (cursorRowDrawn && !cursorRow.greyed) {
        const double rightX = x + half - 2;
        // The bar is 15 high, so 7 below its top is about its middle.
        const double arrowY = cursorRow.y + 7;
        if (cursorRow.arrows)
            drawMenuSideArrows(cursorRow.atMinimum, cursorRow.atMaximum, cursorRow.colonX, rightX, arrowY);
        // A hint row may have no arrows at its current setting; the hint still shows.
        if (cursorRow.hint) drawMenuValueHint(menu, cursorRow, rightX, arrowY);
    }
    resetClip();

    // The edge pieces follow the window's width, so 198 gives 0.75 * 0.625 = 0.46875. They are
    // drawn after the clip is reset because they sit on its border, and they travel with s as the
    // window opens.
    const double edgeScale = style.width / 264.0 * 0.625;
    drawImageRotatedXY(x, y + 5 + s, 256, 32, edgeScale, 0.625, 3.141592654, menuEdgeSlots[0], 1);
    drawImageRotatedXY(x, y - 5 - s, 256, 32, edgeScale, 0.625, 0, menuEdgeSlots[0], 0);
    if (menu->aimShip == &world.ship1) {
        drawImageRotatedFlipFirst(0, menu1P2PdecoSlots[0], 1, x - half + 15, y - s, 0.625, 0);
    } else if (menu->aimShip == &world.ship2) {
        drawImageRotatedFlipFirst(0, menu1P2PdecoSlots[1], 1, x + half - 15, y - s, 0.625, 0);
    }
    if (page == updateKeyboardPage && c < KEYBOARD_PROMPT_ROWS) drawKeyboardPrompt(menu, c);
    resetClip();
    if (menu->onDraw != drawPauseConfirmPage) frontendForm().drawHelpBox(menu, style.helpBase + c);
    // The fade covers the help box too, so it has to be last. An alpha of 55 lays black over the
    // screen at strength 200; 255 draws nothing.
    if (menu->alpha < 255) {
        setBlendMode(BLEND_NORMAL, 255 - menu->alpha);
        drawRectangle(0, 0, 1280, 768, packColour(0, 0, 0), 1);
        setBlendMode(BLEND_NORMAL, 255);
    }
    setTextureFilter(savedFilter);
}
