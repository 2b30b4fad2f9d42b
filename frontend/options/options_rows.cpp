// What the options pages put in their rows for the list renderer: where
// label, colon and value stand, the value texts, where the arrows stop,
// and the row pictures (the APPLY marker, the capture box, the mode label).
#include <algorithm>
#include <bit>
#include <cstdio>
#include <string>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/text/text.hpp"
#include "frontend/frontend.hpp"
#include "frontend/menus/menus.hpp"
#include "frontend/options/options.hpp"
#include "frontend/texts/texts.hpp"
#include "frontend/windows/windows.hpp"
#include "platform/draw.hpp"
#include "platform/input.hpp"
#include "player/joining/joining.hpp"

namespace {

// Offsets from the window's x; the renderer has put the cursor row's label
// and value one pixel left already.
void place(MenuRowLook& r, double labelDx, int labelWidth, double colonDx, double valueDx, int valueWidth) {
    r.labelX += labelDx;
    r.colonX += colonDx;
    r.valueX += valueDx;
    r.labelWidth = labelWidth;
    r.valueWidth = valueWidth;
}

void stops(MenuRowLook& r, bool atMinimum, bool atMaximum) {
    r.arrows = true;
    r.atMinimum = atMinimum;
    r.atMaximum = atMaximum;
}

void tint(MenuRowLook& r, int red, int green, int blue) {
    r.tinted = true;
    r.tint[0] = red;
    r.tint[1] = green;
    r.tint[2] = blue;
}

void setValue(MenuRowLook& r, const char* text) { std::snprintf(r.value, sizeof r.value, "%s", text ? text : ""); }

// Value v of a value list in the current language; a value outside the
// list reads its nearest end.
const char* cell(const MenuTextTable& table, int v) {
    const int language = textLanguage(settings.language);
    const int rows = menuRowCount(table, language);
    if (rows == 0) return "";
    return menuText(table, language, std::clamp(v, 0, rows - 1));
}

void switchRow(MenuRowLook& r, const MenuTextTable& table, int v, int last) {
    setValue(r, cell(table, v));
    stops(r, v <= 0, v >= last);
}

// --- SCREEN SETTINGS ---
void describeApply(MenuRowLook& r) {
    r.alignment = 1;
    r.labelWidth = 250;
    r.labelX = r.x - (r.cursor ? 5 : 4);
    if (!windowRectChanged(settings)) {
        tint(r, 128, 128, 255);
        return;
    }
    if (r.greyed) return;
    // The marker stands beside the label as drawn, without its accent markup.
    std::string label = menuText(screenPageTexts, textLanguage(settings.language), r.row);
    for (const char* mark : {"$", "~", ":", "{", "}", "^", ";"}) label = replaceAll(label, mark, "");
    const int width = static_cast<int>(measureText(fontRecord(FONT_JAPANESE), label.c_str(), 0.625));
    drawImageRotated(replayGuideSlots[0], 1, 0, r.labelX + width / 2 + 20, r.y + 6 + waveValue(frameCounter, 10) / 128.0,
                     0.625, 0);
}

void stretchText(MenuRowLook& r, int v) {
    std::snprintf(r.value, sizeof r.value, "%d.%d\x81\x93", v / 10, v % 10);
    stops(r, v <= 500, v >= 2000);
}

void offsetText(MenuRowLook& r, int v) {
    std::snprintf(r.value, sizeof r.value, "%d", v);
    stops(r, v <= -1280, v >= 1280);
}

// --- CONTROLLER SETTINGS ---
// Button k as the page numbers it: bit 4 is "01".
int buttonNumber(int mask) { return mask >= 16 ? std::countr_zero(static_cast<unsigned>(mask)) - 3 : 0; }

void describePadNumber(MenuRowLook& r, int player) {
    place(r, -140, 90, -47, -38, 185);
    const int count = optionsJoypadCount();
    const int p = settings.joypadNumber[player];
    if (r.greyed) {
        setValue(r, " - - - - - - - - - - - - - ");
    } else {
        const char* name = p == 0 || p > count ? cell(onOffTexts, 0) : getJoypadName(p);
        std::snprintf(r.value, sizeof r.value, "%d\x81\x79 %s \x81\x7A", p, name);
    }
    stops(r, p <= (count >= 2 ? 1 : 0), p >= count);
}

// --- SOUND SETTINGS ---
void describeModeLabel(CMover* menu, MenuRowLook& r) {
    setValue(r, " ");
    r.spacing = -1.0;
    const int mode = playSession.gameMode;
    stops(r, mode <= GAME_MODE_BOOST, mode >= GAME_MODE_UNLIMITED);
    setTextureFilter(1);
    if (soundPageRowLocked(menu, r.row)) setDrawBrightness(100, 100, 100);
    constexpr double LABEL_DX[3] = {28, 36, 40};
    if (mode >= 0 && mode <= 2)
        drawImageRotated(gameModeInfoSlots[mode], 1, 0, r.valueX + LABEL_DX[mode], r.y + 8, 0.4, 0);
    setDrawBrightness(255, 255, 255);
    setTextureFilter(0);
}

}  // namespace

void describeScreenPageRow(CMover*, MenuRowLook& r) {
    place(r, -138, 138, 5, 15, 128);
    const int* pending = settings.pendingDisplay;
    switch (r.row) {
        case 0: switchRow(r, resolutionNames, pending[PENDING_SIZE_CLASS], 3); break;
        case 1: switchRow(r, windowModeNames, pending[PENDING_FULL_SCREEN], 1); break;
        case 2: {
            const int index = pending[PENDING_DISPLAY_MODE_INDEX];
            const DisplayModeEntry mode = displayModeEntryAt(index);
            std::snprintf(r.value, sizeof r.value, "%dx%d %dHz", mode.width, mode.height, mode.refreshRate);
            stops(r, index <= 0, index >= static_cast<int>(settings.displayModes.size()) - 1);
            break;
        }
        case 3: switchRow(r, onOffTexts, pending[PENDING_VSYNC], 1); break;
        case 4: describeApply(r); break;
        case 6: {
            const int layout = settings.screenLayout;
            setValue(r, cell(layoutNames, layout));
            stops(r, layout == 0 || layout == 3, layout == 2 || layout == 5);
            break;
        }
        case 7: stretchText(r, settings.stretchX); break;
        case 8: stretchText(r, settings.stretchY); break;
        case 9: offsetText(r, settings.moveX); break;
        case 10: offsetText(r, settings.moveY); break;
        case 11: switchRow(r, scalingNames, settings.scalingFilter, 1); break;
        default: break;
    }
}

void describeSystemPageRow(CMover*, MenuRowLook& r) {
    place(r, -138, 182, 48, 58, 640);
    switch (r.row) {
        case 0: {
            const int language = textLanguage(settings.language);
            setValue(r, menuText(languageNames, language, language));
            stops(r, false, false);  // wraps
            break;
        }
        case 1: switchRow(r, onOffTexts, settings.vibrationOn, 1); break;
        case 2:
            // Word 1 is type "1", the leftmost choice.
            setValue(r, cell(panelTypeTexts, panelType));
            stops(r, panelType >= 1, panelType <= 0);
            break;
        case 3: switchRow(r, onOffTexts, settings.medalDisplay, 1); break;
        case 4: switchRow(r, onOffTexts, settings.showFps, 1); break;
        case 5: switchRow(r, onOffTexts, settings.showFpsGauge, 1); break;
        case 6: switchRow(r, onOffTexts, settings.keyInputDisplay, 1); break;
        default: break;
    }
}

void describeControllerPageRow(CMover*, MenuRowLook& r) {
    if (r.row == 0 || r.row == 6) {
        describePadNumber(r, r.row / 6);
        return;
    }
    place(r, -130, 190, 65, 75, 640);
    const int player = r.row / 6;
    const int k = r.row % 6;
    if (r.row >= 12 || k == 5) return;
    if (player == 1 && r.greyed) {
        setValue(r, "- -");
        return;
    }
    const InputRecord& in = inputRecords[player];
    const int masks[4] = {in.playButton1, in.playButton2, in.playButton3, in.pauseMask};
    std::snprintf(r.value, sizeof r.value, "%02d", buttonNumber(masks[k - 1]));
}

void describeKeyboardPageRow(CMover* menu, MenuRowLook& r) {
    place(r, -136, 180, 45, 55, 82);
    const int* slot = keyboardRowSlot(r.row);
    if (slot != nullptr && *slot != 0) setValue(r, keyCodeName(*slot));
    if (!isMenuBusy(menu)) return;
    if (!r.cursor) {
        tint(r, 160, 160, 255);
        return;
    }
    setValue(r, " ");
    if (frameCounter % 2 == 0)
        drawBoxAtLayoutF(r.valueX - 1, r.y + 1, r.valueX + 76, r.y + 14, packColour(255, 255, 0), 1);
}

void describeSoundPageRow(CMover* menu, MenuRowLook& r) {
    place(r, -132, 156, 30, 40, 92);
    const int mode = playSession.gameMode;
    switch (r.row) {
        case 0:
        case 1: {
            const int v = r.row == 0 ? settings.musicVolumeLevel : settings.soundEffectVolumeLevel;
            std::snprintf(r.value, sizeof r.value, "%d\x81\x93", v);
            stops(r, v <= 0, v >= 100);
            break;
        }
        case 2:
            switchRow(r, soundtrackNames, settings.arrangedSoundtrack, 1);
            r.bilinear = true;
            break;
        case 3: describeModeLabel(menu, r); break;
        case 4:
        case 5:
        case 6:
        case 7:
        case 8: {
            if (mode == GAME_MODE_TIME_ATTACK) {
                setValue(r, "-----------");
                break;
            }
            const int choice = settings.stageMusicChoice[stageMusicTableOf(mode)][r.row - 4];
            switchRow(r, stageMusicNames, choice, 1);
            break;
        }
        default: break;
    }
}
