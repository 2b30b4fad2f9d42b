// The help box under the list menus and the framed window outline.
#include <cstdio>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/mover/mover.hpp"
#include "core/settings/settings.hpp"
#include "core/text/text.hpp"
#include "frontend/texts/texts.hpp"
#include "frontend/windows/windows.hpp"
#include "platform/draw.hpp"

namespace {

// Draws the help text box under a menu and the window outline that goes around it. drawMenuHelpBox
// turns a help entry number into a HelpBoxText with the lines of the current language and some
// layout switches, and drawHelpBoxText sizes the box from the line count and draws backdrop, text,
// optional replay key guide and frame in that order. The clip, texture filter and letter spacing
// are shared drawing state, so each is set for one stretch and put back afterwards.
constexpr int MUSIC_ROW_HELP = 79;
constexpr int MUSIC_SETTINGS_HELP = 86;
constexpr int RESOLUTION_HELP = 20;
constexpr int USER_REPLAY_HELP = 133;
constexpr int SAVE_REPLAY_HELP = 134;

// Class 1 and any unknown class take the default, 1280 by 768, so w and h are set for every input.
void resolutionOfSizeClass(int sizeClass, int& w, int& h) {
    switch (sizeClass) {
        case 0: w = 640; h = 480; break;
        case 2: w = 480; h = 640; break;
        case 3: w = 768; h = 1280; break;
        default: w = 1280; h = 768; break;
    }
}

}  // namespace

// Row 2 of the sound page gives help base 77 + 2 = 79, which is replaced by entry 86; other
// entries pass through.
int helpEntryShown(int entry) { return entry == MUSIC_ROW_HELP ? MUSIC_SETTINGS_HELP : entry; }

void drawMenuHelpBox(CMover* menu, int entry) {
    const int language = settings.language;  // the lookup reads English outside 0..7
    HelpBoxText text{};
    text.entry = helpEntryShown(entry);
    text.lineCount = helpLineCount(language, text.entry);
    for (int k = 0; k < text.lineCount && k < HELP_ENTRY_LINES; ++k) text.lines[k] = helpLine(language, text.entry, k);
    // Tests the entry as passed in, not the remapped one; the remap touches 79 alone, so 133 and
    // 134 arrive here unchanged.
    text.replayGuide = entry == USER_REPLAY_HELP || entry == SAVE_REPLAY_HELP;
    text.guideBack = entry == USER_REPLAY_HELP;
    text.tallBoxesRaised = true;
    text.setsSpacing = language >= 0 && language < LANGUAGE_COUNT;
    text.spacing = language == LANGUAGE_JAPANESE ? -1 : 0;
    text.formatsResolution = text.entry == RESOLUTION_HELP;
    drawHelpBoxText(menu, text);
}

void drawHelpBoxText(CMover* menu, const HelpBoxText& text) {
    const int language = settings.language;
    const int j = text.lineCount;
    const bool replayGuide = text.replayGuide;
    const double x = static_cast<int>(menu->x + 1);
    // The box is centred on Y and grows with the line count: three lines give L = 39 and Y = 451,
    // so it spans 431.5 to 470.5. Four and five lines would end at 474.5 and 478.5; with
    // tallBoxesRaised both end at 467.
    double L = 12 * j + 3;
    double Y = 457 - 2 * j;
    if (text.tallBoxesRaised && j == 4) { L += 5; Y -= 10; }
    if (text.tallBoxesRaised && j == 5) { L += 7; Y -= 15; }
    if (replayGuide) { Y -= 4; L *= 1.2; }

    const int filter = getTextureFilter();
    // Half of the 355 wide frame is 177.5, so 183.5 leaves the same margin of 6 at the sides as
    // above and below, for the ornaments outside the outline. The clip stays set until the frame
    // is drawn.
    setClipAtLayout(static_cast<int>(x - 183.5), static_cast<int>(Y - L / 2 - 6), static_cast<int>(x + 183.5),
                    static_cast<int>(Y + L / 2 + 6));
    setTextureFilter(0);
    // This equals L / 30, the same ratio as the frame's horizontal stretch of 355 / 30 = 11.83, so
    // three lines (L = 39) give 1.3.
    const double ky = L / 18.75 * 0.625;
    drawImageRotatedXY(x - 94.66666666666667, Y, 64, 4, 1.8750000000000002, 6 * ky, 0, confirmWindowBackSlots[0], 0);
    drawImageRotatedXY(x + 94.66666666666667, Y, 64, 4, 1.8750000000000002, 6 * ky, 0, confirmWindowBackSlots[0], 1);

    // Japanese is set a pixel tighter so its longest lines stay inside the box.
    BitmapFont* font = fontRecord(FONT_GENERAL);
    // The font record is shared with other drawing, so its spacing is kept here and restored after
    // the last string, even when this text sets none.
    const double spacing = font->letterSpacing;
    if (text.setsSpacing) font->letterSpacing = text.spacing;
    for (int k = 0; k < j; ++k) {
        const char* line = text.lines[k];
        const double ly = Y + 1 - 8 * j + 15 * k - (replayGuide ? 3 : 0);
        if (text.formatsResolution) {
            char text[256];
            int w = 0;
            int h = 0;
            resolutionOfSizeClass(settings.pendingDisplay[PENDING_SIZE_CLASS], w, h);
            // The help line itself is the format and receives width and height in that order; a
            // line without conversions ignores them. The buffer hides the parameter of the same
            // name within this block.
            std::snprintf(text, sizeof text, line, w, h);
            drawFontString(font, text, 1024, 0, x - 175, ly, 0.625, 0.625);
        } else {
            drawFontString(font, line, 1024, 0, x - 175, ly, 0.625, 0.625);
        }
    }
    if (replayGuide) {
        const int language7 = textLanguage(language);
        // The guide row hangs from the box centre: two lines with the guide give Y = 449, so yb =
        // 458 and the rule above it lies at 448.
        const double yb = Y + 7 * j - 5;
        drawLineAtLayout(static_cast<int>(x - 178), static_cast<int>(yb - 10), static_cast<int>(x + 180),
                         static_cast<int>(yb - 10), packColour(180, 180, 180), 1);
        drawImageRotated(replayGuideSlots[0], 1, 0, x - 164, yb, 0.625, 0);
        drawImageRotated(replayGuideSlots[1], 1, 0, x - 10, yb, 0.625, 0);
        drawFontString(font, "\x81\x63", 1024, 0, x - 149, yb - 6, 0.625, 0.625);
        drawFontString(font, "\x81\x63", 1024, 0, x + 5, yb - 6, 0.625, 0.625);
        const MenuTextTable& guide = text.guideBack ? okBackTexts : okReturnTexts;
        drawFontString(font, menuText(guide, language7, 0), 1024, 0, x - 131, yb - 6, 0.625, 0.625);
        drawFontString(font, menuText(guide, language7, 1), 1024, 0, text.guideBack ? x + 20 : x + 22, yb - 6, 0.625,
                       0.625);
    }
    font->letterSpacing = spacing;
    setTextureFilter(isUprightLayout(settings.screenLayout) ? 1 : 0);
    drawWindowFrame(x, Y, 355, L, 0.625, 11.833333333333334, ky);
    setTextureFilter(filter);
    resetClip();
}

// x and y are the centre, w and h the distances between opposite edge lines. Corners use scale e
// both ways, while the side pieces stretch by fx or fy along their edge, so callers must match
// those factors to w and h. The edges use the caller's texture filter; the ornaments switch it off
// for themselves.
void drawWindowFrame(double x, double y, double w, double h, double e, double fx, double fy) {
    const int* piece = confirmWindowEdgeSlots;
    const double l = x - w / 2;
    const double r = x + w / 2;
    const double t = y - h / 2;
    const double b = y + h / 2;
    drawImageRotatedXY(l, t, 16, 16, e, e, 0, piece[0], 0);
    drawImageRotatedXY(x, t, 16, 16, fx, e, 0, piece[1], 0);
    drawImageRotatedXY(r, t, 16, 16, e, e, 0, piece[2], 0);
    drawImageRotatedXY(l, y, 16, 16, e, fy, 0, piece[3], 0);
    drawImageRotatedXY(l, b, 16, 16, e, e, 0, piece[4], 0);
    drawImageRotatedXY(x, b, 16, 16, fx, e, 0, piece[5], 0);
    drawImageRotatedXY(r, b, 16, 16, e, e, 0, piece[6], 0);
    drawImageRotatedXY(r, y, 16, 16, e, fy, 0, piece[7], 0);

    const int filter = getTextureFilter();
    setTextureFilter(0);
    const double u = e / 1.2;
    const int* ornament = confirmWindowEdgePartsSlots;
    if (isUprightLayout(settings.screenLayout)) {
        // Upright layouts get each of these ornaments twice, 2 units apart.
        for (double dx : {1.0, 3.0}) {
            drawImageRotated(ornament[0], 1, 0, l + dx, t - 6, u, 0);
            drawImageRotated(ornament[0], 1, 0, l + dx, b + 7, u, 0);
            drawImageRotated(ornament[0], 1, 1, r - dx, t - 6, u, 0);
            drawImageRotated(ornament[0], 1, 1, r - dx, b + 7, u, 0);
        }
    }
    for (double oy : {t, b}) {
        drawImageRotated(ornament[1], 1, 1, l - 6, oy, u, 0);
        drawImageRotated(ornament[1], 1, 0, r + 6, oy, u, 0);
    }
    setTextureFilter(filter);
}
