// One mode panel of the mode page: closed (a darkened plate with the mode's
// name) or open (it unrolls downward while the height grows, with rating
// bars, play snapshots, the explanation, the decided stamp and the refusal).
#include <algorithm>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "frontend/select/select.hpp"
#include "frontend/texts/texts.hpp"
#include "platform/draw.hpp"

namespace {

// Plates and names share one order, the mode number: 0 BOOST, 1 ORIGINAL, 2 UNLIMITED, 3 TIME
// ATTACK. drawModePanel clamps its mode to 0..3 before either table is indexed.
const int* const PLATES[4] = {csPla1BsSlots, csPla1OrSlots, csPla1UnSlots, csPla1TaSlots};
const int* const NAMES[4] = {csMsBOOSTSlots, csMsORIGINALSlots, csMsUNLIMITEDSlots, csMsTIMEATTACKSlots};
constexpr int BAR_CELL = 6;

void image(const int* slots, int cell, double x, double y, double scale, double angle = 0.0) {
    drawImageRotated(slots[cell], 1, 0, x, y, scale, angle);
}

void clip(double x1, double y1, double x2, double y2) {
    setClipAtLayout(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2));
}

// Keeps full opacity unless the page is fading; the mode list passes its falling alpha as the cap,
// so all layers of a panel fade together.
int capped(int alphaCap) { return std::min(255, alphaCap); }

// How far each rating row's bar reaches (er) by mode; NaN-free: row 1 of
// TIME ATTACK has no bar at all.
double ratingReach(int mode, int row, int age) {
    // Results are offsets from barX at scale 1. The bar's left end lies at -112, so -40 lights 72
    // units of it and 25 lights 137.
    switch (mode) {
    case 0:
        if (row == 0) return 0.48 * waveValue(age, 6) - 50;
        if (row == 1) return 0.1 * waveValue(age, 5) - 70;
        return 0.68 * waveValue(age, 7) - 50;
    case 1: return row == 0 ? 1 : row == 1 ? 25 : -40;
    case 2: return row == 2 ? 25 : 120;
    default: return row == 1 ? 1 : -40;
    }
}

// Draws the name twice, opaque and then as an additive glow that pulses with the stage frame. It
// leaves BLEND_ADD set, so the caller has to choose a blend mode before its next image;
// drawHeaderLine does so.
void drawName(int k, double x, double y, double s, int alphaCap, int f) {
    setBlendMode(BLEND_NORMAL, capped(alphaCap));
    image(NAMES[k], 0, x - 24 * s, y - 115.2 * s, s);
    setBlendMode(BLEND_ADD, std::min(alphaCap, waveValue(f, 6) / 4));
    image(NAMES[k], 0, x - 24 * s, y - 115.2 * s, s);
}

void drawHeaderLine(double x, double y, double s, int alphaCap) {
    setBlendMode(BLEND_NORMAL, capped(alphaCap));
    drawLineAtLayout(static_cast<int>(x - 291.2 * s), static_cast<int>(y - 89.6 * s), static_cast<int>(x + 280 * s),
                     static_cast<int>(y - 89.6 * s), packColour(255, 255, 255), 1);
}

void drawHeading(int k, double x, double y, double s) {
    const double hx = x + 3.2 * s;
    const double hy = y + 163.2 * s;
    // ORIGINAL has a heading cell of its own; the other three modes share cell 4, which is drawn
    // with a different second scale outside English and Japanese.
    if (k == 1) {
        image(msSetsumeiSlots, 5, hx, hy, s);
        return;
    }
    const int language = settings.language;
    if (language == LANGUAGE_ENGLISH || language == LANGUAGE_JAPANESE) image(msSetsumeiSlots, 4, hx, hy, s);
    else drawImageRotatedXY(hx, hy, 288, 64, s, 1.1 * s, 0, msSetsumeiSlots[4], 0);
}

// Lays down three dark bars first, then draws the same bars at full brightness through a clip that
// ends at the rating, so one image serves for both the empty and the filled part.
void drawRatingRows(int k, const CMover* select, double x, double y, double s, int h, double bottom) {
    const double rows[3] = {y - 60.8 * s, y - 28.8 * s, y + 3.2 * s};
    const double barX = x - 70 * s;
    const double left = barX - 112 * s;
    setDrawBrightness(42, 42, 42);
    for (double yr : rows) image(msKoumokuSyousaiSlots, BAR_CELL, barX, yr, s);
    setDrawBrightness(255, 255, 255);
    for (int r = 0; r < 3; ++r) {
        const double yr = rows[r];
        // The lit part grows from the left with the height until it meets the rating. ORIGINAL's
        // row 0 ends at barX + 1 * s: at h = 112 the edge is at barX, and from h = 120 it stays at
        // the rating. TIME ATTACK's row 0 gets a zero-width clip.
        const double reach = (k == 3 && r == 0) ? left : std::min(left + h * s, barX + ratingReach(k, r, select->age) * s);
        clip(left, yr - 14 * s, reach, std::min(bottom, yr + 14 * s));
        image(msKoumokuSyousaiSlots, BAR_CELL, barX, yr, s);
        // Back to the open panel's clip, otherwise the overlays below would be cut off at the end
        // of the lit bar.
        clip(0, y - 500 * s, 640, bottom);
        if (k == 0) image(msKoumokuSyousaiSlots, 5, barX + 5 * s, yr + s, s);
        if (k == 3 && r == 0) image(msKoumokuSyousaiSlots, 4, barX + 6 * s, rows[0] + s, s);
    }
    const int info[4][2] = {{2, 3}, {0, 0}, {0, 0}, {1, 1}};
    image(msKoumokuSyousaiSlots, info[k][0], x - 67.2 * s, y + 33.6 * s, s);
    image(msKoumokuSyousaiSlots, info[k][1], x - 67.2 * s, y + 64 * s, s);
}

void drawRefusal(int k, double x, double y, double s) {
    setDrawBrightness(0, 0, 0);
    // The stacked black copies build up coverage where the plate is partly transparent, hiding the
    // bars and snapshot drawn before, so that the red text stands on a dark ground.
    for (int i = 0; i < 10; ++i) image(PLATES[k], 0, x, y, s);
    setDrawBrightness(255, 16, 16);
    setFontSpacing(fontKindWords[2], 0.0);
    setTextureFilter(1);
    const SelectTexts& texts = selectTextsOf(settings.language);
    // Position and size of the text ignore the panel scale; only the language's shift moves it
    // sideways.
    drawText(x - 163 + texts.refusalShift, y - 25, 1.2, 1.2, 0, 2048, texts.refusal[0], fontKindWords[2]);
    drawText(x - 163 + texts.refusalShift, y + 5, 1.2, 1.2, 0, 2048, texts.refusal[1], fontKindWords[2]);
    setDrawBrightness(255, 255, 255);
}

}  // namespace

// Plate, name and header line are common to both forms; a closed panel is then darkened and
// returns. The open form reads three fields of the select object: height for the unrolling, age
// for the snapshots and frictionY for the decided stamp. Clip and brightness are put back before
// either the refusal or the name is drawn last.
void drawModePanel(int dim, int k, CMover* select, int alphaCap, double x, double y, double s) {
    k = std::clamp(k, 0, 3);
    const int f = world.stage.frame;
    resetClip();
    const int t = static_cast<int>(select->frictionY);
    const int h = static_cast<int>(select->height);
    // At height 0 this equals the closed panel's edge, so opening starts without a jump. With s =
    // 0.625 and h = 80 it lies at y - 52.5 + 100 = y + 47.5.
    const double bottom = y - 84 * s + 2 * h * s;  // the open panel's lower edge
    if (dim > 0) clip(0, y - 500 * s, 640, y - 84 * s);
    else clip(0, y - 500 * s, 640, bottom);
    setDrawBrightness(255, 255, 255);
    setBlendMode(BLEND_NORMAL, capped(alphaCap));
    image(PLATES[k], 0, x, y, s);
    drawName(k, x, y, s, alphaCap, f);
    drawHeaderLine(x, y, s, alphaCap);
    if (dim > 0) {
        setDrawBrightness(0, 0, 0);
        // Each black copy darkens further: a plate pixel of half coverage keeps 1/2 of the
        // brightness after one copy and 1/4 after two.
        for (int i = 0; i < dim; ++i) image(PLATES[k], 0, x, y, s);
        setDrawBrightness(255, 255, 255);
        return;
    }
    const bool refused = isModeRefusedInNovice();
    // Steady while nothing is decided; during the leave countdown it blinks, showing on 4 of every
    // 10 frames.
    if (t == 0 || f % 10 > 5) {
        setDrawBrightness(255, 255, 255);
        setBlendMode(BLEND_ADD, std::min(alphaCap, 128 + waveValue(f, 8) / 2));
        image(csMsTagSlots, 0, x, y, s);
    }
    setBlendMode(BLEND_NORMAL, capped(alphaCap));
    image(msKoumokuSlots, 0, x - 236.8 * s, y + 3.2 * s, s);
    if (refused) {
        setDrawBrightness(0, 0, 0);
        image(msKoumokuSlots, 0, x - 236.8 * s, y + 3.2 * s, s);
    }
    drawRatingRows(k, select, x, y, s, h, bottom);

    const unsigned int white = packColour(255, 255, 255);
    drawLineAtLayout(static_cast<int>(x - 184 * s), static_cast<int>(y - 72 * s), static_cast<int>(x - 184 * s),
                     static_cast<int>(y + 73.6 * s), white, 1);
    drawBoxAtLayout(static_cast<int>(x + 75 * s), static_cast<int>(y - 75 * s), static_cast<int>(x + 280 * s),
                    static_cast<int>(y + 95 * s), white, 1);
    // Three snapshots per mode, 90 frames each: mode 2 at age 200 shows cell 3 * 2 + 2 = 8.
    image(msSnapSlots, 3 * k + (select->age / 90) % 3, x + 184 * s, y + 20 * s, s);

    resetClip();
    // The explanation lies below the panel, hence the lifted clip, and unrolls by its own scale:
    // 0.16 * s at h = 8, full size from h = 50.
    const double sy = std::min(0.02 * h * s, s);
    // The explanation cells of BOOST and ORIGINAL are stored in swapped order.
    const int bodies[4] = {1, 0, 2, 3};
    drawHeading(k, x, y, s);
    image(msSetsumeiSlots, bodies[k], x + 3.2 * s, y + 160 * s, sy);
    if (refused) {
        setDrawBrightness(0, 0, 0);
        for (int i = 0; i < 4; ++i) drawHeading(k, x, y, s);
        setDrawBrightness(255, 255, 255);
    }
    if (t > 0 && f % 3 > 0) {
        // The stamp falls onto the panel while it becomes opaque: t = 44 gives alpha 55 and scale
        // 10, t = 35 alpha 235 and scale 1, and at t = 34 it is opaque at the panel's own scale.
        // Every third frame is left out as flicker.
        setBlendMode(BLEND_NORMAL, 935 - 20 * t);
        image(csSelectedSlots, 0, x, y, std::max(static_cast<double>(t - 34), s), -0.34906585);
        setBlendMode(BLEND_NORMAL, 255);
    }
    if (refused) drawRefusal(k, x, y, s);

    setBlendMode(BLEND_NORMAL, capped(alphaCap));
    // The name is drawn again because the refusal's black plates, or the stamp, may have covered
    // the first one; a refused mode gets it in grey and without glow.
    if (refused) {
        setDrawBrightness(180, 180, 180);
        image(NAMES[k], 0, x - 24 * s, y - 115.2 * s, s);
    } else {
        setDrawBrightness(255, 255, 255);
        drawName(k, x, y, s, alphaCap, f);
    }
    drawHeaderLine(x, y, s, alphaCap);
    setDrawBrightness(255, 255, 255);
    resetClip();
}
