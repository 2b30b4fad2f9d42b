// What the list renderer draws around the rows that carry values: the pages
// with values and locks, the calibration grid behind the screen page, the
// keyboard page's prompt banner and the held-SHOT hint of the training rows.
#include <algorithm>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/text/text.hpp"
#include "frontend/frontend.hpp"
#include "frontend/mainmenu/mainmenu.hpp"
#include "frontend/menus/menus.hpp"
#include "frontend/texts/texts.hpp"
#include "frontend/windows/windows.hpp"
#include "platform/draw.hpp"

namespace {

// Gives the list renderer the rules of the pages with values and draws the extras around their
// rows. A table keyed by the page's update callback holds a lock rule and a describe function, and
// menuValuePage finds the entry for whatever page the menu is on now. The grid, the keyboard
// prompt and the hint are separate draws: the grid depends on the screen layout, the other two on
// the menu's position, timer or input and the row they are given.
bool trainingRowLocked(const CMover*, int row) {
    return isTrainingRowDisabled(row, std::clamp(trainingSlot, 0, TRAINING_RECORD_COUNT - 1));
}

void line(int x1, int y1, int x2, int y2) { drawLineAtLayout(x1, y1, x2, y2, packColour(255, 255, 255), 2); }

// Width factor and x offset of the prompt text per language: the longer
// translations get a wider banner.
struct PromptFit {
    // The factor scales the banner, its uncovered width and the room for the text; the offset
    // shifts the text alone. French gets a text width of 175 instead of 100, moved 17 to the left.
    double width;
    int offset;
};
PromptFit promptFit(int language) {
    switch (language) {
        case LANGUAGE_FRENCH:
        case LANGUAGE_SPANISH: return {1.75, -17};
        case LANGUAGE_ITALIAN: return {1.1, -2};
        case LANGUAGE_GERMAN: return {1.5, -11};
        case LANGUAGE_PORTUGUESE: return {1.3, -7};
        case LANGUAGE_POLISH: return {1.65, -15};
        default: return {1.0, 0};
    }
}

}  // namespace

// Pages that show the same rows in several phases need one entry per update callback, or the rows
// would lose their values during that phase: the training menu has four, and the resolution
// confirm page repeats the screen page's rules. A null rule means that the page has none of that
// kind.
MenuValuePage menuValuePages[MENU_VALUE_PAGE_COUNT] = {
    {updateScreenPage, screenPageRowLocked, describeScreenPageRow},
    {updateResolutionConfirmPage, screenPageRowLocked, describeScreenPageRow},
    {updateSystemPage, nullptr, describeSystemPageRow},
    {updateKeyPage, keyPageRowLocked, nullptr},
    {updateControllerPage, controllerPageRowLocked, describeControllerPageRow},
    {updateKeyboardPage, nullptr, describeKeyboardPageRow},
    {updateSoundPage, soundPageRowLocked, describeSoundPageRow},
    {updateTrainingMenuOpening, trainingRowLocked, describeTrainingPageRow},
    {updateTrainingMenuPage, trainingRowLocked, describeTrainingPageRow},
    {updateTrainingStartWait, trainingRowLocked, describeTrainingPageRow},
    {updateTrainingMenuClosing, trainingRowLocked, describeTrainingPageRow},
    {updateStatsPage, nullptr, describeStatsPageRow},
};

const MenuValuePage* menuValuePage(const CMover* menu) {
    // The null test keeps an emptied entry from matching a menu whose onUpdate is null.
    for (const MenuValuePage& p : menuValuePages)
        if (p.page != nullptr && p.page == menu->onUpdate) return &p;
    return nullptr;
}

void drawCalibrationGrid() {
    setBlendMode(BLEND_NORMAL, 64);
    drawRectangle(0, 0, 1280, 768, packColour(0, 0, 0), 1);
    setBlendMode(BLEND_NORMAL, 255);
    switch (settings.screenLayout) {
        case LAYOUT_HORIZONTAL_SMALL:
            // Columns 6 to 14 are left out, so the middle stays free of lines: they stand at x 0
            // to 160 and 480 to 640.
            for (int k = 0; k <= 20; ++k)
                if (k < 6 || k > 14) line(32 * k, 0, 32 * k, 768);
            for (int y = 0; y <= 608; y += 32) {
                line(0, y, 160, y);
                line(480, y, 720, y);
            }
            break;
        case LAYOUT_HORIZONTAL_LARGE:
            // The same step of 32 moved left by 80: columns at -80 to 144 and 496 to 720, with the
            // middle free again.
            for (int k = 0; k <= 25; ++k)
                if (k < 8 || k > 17) line(32 * k - 80, 0, 32 * k - 80, 768);
            for (int y = 0; y <= 608; y += 32) {
                line(-80, y, 144, y);
                line(495, y, 720, y);
            }
            break;
        case LAYOUT_VERTICAL_SMALL_A:
        case LAYOUT_VERTICAL_SMALL_B:
            // In the upright layouts the lines form a band at the top and one at the bottom, both
            // on a step of 38, with the middle left open.
            for (int y : {-17, 21, 59, 97, 135}) line(128, y, 510, y);
            line(128, 489, 510, 489);
            line(128, 451, 510, 451);
            for (int x = 129; x <= 623; x += 38) {
                line(x, -17, x, 135);
                line(x, 489, x, 451);
            }
            break;
        case LAYOUT_VERTICAL_LARGE_A:
        case LAYOUT_VERTICAL_LARGE_B:
            for (int y : {-73, -35, 3, 41, 79, 117}) line(130, y, 510, y);
            for (int y : {560, 522, 484}) line(130, y, 510, y);
            for (int x = 130; x <= 624; x += 38) {
                line(x, -73, x, 117);
                line(x, 560, x, 484);
            }
            break;
        default: break;
    }
}

void drawKeyboardPrompt(CMover* menu, int c) {
    const int language = textLanguage(settings.language);
    const PromptFit fit = promptFit(language);
    const double x = menu->x;
    const double y = menu->y;
    drawImageRotatedXY(x + 98, y - 195 + 20 * c, 128, 16, 0.625 * fit.width, 0.625, 0, menuHelpFrameSlots[0], 0);
    setTextureFilter(1);
    // The width factor is in both the speed and the limit, so every language is uncovered in 25
    // timer steps: 10 per step up to 250 by default, 17.5 up to 437 in French.
    const int m = static_cast<int>(std::min(10 * fit.width * menuPageTimer(menu), 250 * fit.width));
    setClipAtLayout(static_cast<int>(x + 78 - m / 2), 0, static_cast<int>(x + 78 + m / 2), 768);
    const bool waiting = isMenuBusy(menu);
    // Set after the banner is drawn, so only the text turns yellow; the brightness is put back
    // below.
    if (waiting) setDrawBrightness(255, 255, 0);
    const char* text = messageText(waiting ? keyPromptTexts : setupPromptTexts, language);
    drawFontString(fontRecord(FONT_GENERAL), text, static_cast<int>(fit.width * 100), 1, x + 78 + fit.offset,
                   y - 201 + 20 * c, 0.35, 0.35);
    setDrawBrightness(255, 255, 255);
}

void drawMenuValueHint(CMover* menu, const MenuRowLook& row, double rightX, double arrowY) {
    const InputRecord& input = menuInput(menu);
    const bool held = (static_cast<std::uint32_t>(input.playButton1) & input.current) != 0;
    const double d = waveValue(frameCounter, 14) / 200.0;
    setTextureFilter(1);
    if (held) {
        // While the button is held the arrows overlap the hint, which is faded to 64. They are
        // drawn here and again at full strength at the end, so that the hint does not cover them.
        drawMenuSideArrows(row.atMinimum, row.atMaximum, row.colonX - 10, rightX + 10, arrowY);
        setBlendMode(BLEND_NORMAL, 64);
    } else {
        // A green copy at scale 0.6 under the picture drawn below at 0.525 leaves a coloured rim
        // around it while the button is up.
        setDrawBrightness(0, 196, 0);
        drawImageRotated(replayGuideSlots[0], 1, 0, rightX + 26 + d, arrowY + 1, 0.6, 0);
    }
    setDrawBrightness(255, 255, 255);
    drawFontString(fontRecord(FONT_TUTORIAL), "+", 20, 0, rightX + 9 + d, arrowY - 7, 0.4, 0.4);
    drawImageRotated(replayGuideSlots[0], 1, 0, rightX + 26 + d, arrowY + 1, 0.525, 0);
    setBlendMode(BLEND_NORMAL, 255);
    if (held) drawMenuSideArrows(row.atMinimum, row.atMaximum, row.colonX - 10, rightX + 10, arrowY);
    setTextureFilter(0);
}
