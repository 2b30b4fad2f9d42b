// The title picture: background, logo with its shimmer, version caption,
// the caption image and PRESS START while no menu is open, the notice for
// non-standard settings, and the black veil of the opening.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "frontend/menus/menus.hpp"
#include "frontend/texts/texts.hpp"
#include "frontend/title/title.hpp"
#include "platform/draw.hpp"

namespace {

// Draws the title in layers from back to front, so a later call covers an earlier one.
// drawTitleScreen asks frontendForm() for the frame, adds the caption image and PRESS START, then
// the notice, and last a black rectangle as strong as title->alpha. The title's update callbacks
// drive this: they lower alpha, and the callback installed at the moment tells whether a menu is
// open. The blend mode is shared drawing state, so it is put back to normal at 255 after use.
constexpr int STANDARD_LIVES = 2;
constexpr int STANDARD_DIFFICULTY = 1;

bool upright() { return isUprightLayout(settings.screenLayout); }

void drawStandardSettingsNotice() {
    if (settings.ruleWords[3] == STANDARD_LIVES && settings.ruleWords[2] == STANDARD_DIFFICULTY) return;
    setBlendMode(BLEND_NORMAL, 128);
    if (upright()) drawBoxAtLayout(60, 295, 580, 325, packColour(0, 0, 255), 1);
    else drawBoxAtLayout(70, 300, 570, 320, packColour(0, 0, 255), 1);
    setBlendMode(BLEND_NORMAL, 255);
    drawText(upright() ? 80 : 110, 302.5, 1, 1, 0, 1024, RANKING_NOTICE_TEXT, 0);
}

}  // namespace

void drawVersionFrame(CMover* title) { drawTitleFrame(title, VERSION_TEXT); }

void drawTitleFrame(CMover* title, const char* versionText) {
    const bool up = upright();
    if (up) drawImageRotated(titleScreen04VSlots[0], 0, 0, 320, 240, 0.84, 0);
    else drawImageRotated(titleScreen04Slots[0], 0, 0, 320, 240, 0.625, 0);
    // The installed callback serves as the menu-open flag. The dimming rectangle comes before the
    // logo, so it darkens the background and leaves the logo bright.
    if (title->onUpdate == updateTitleIdle) {
        setBlendMode(BLEND_NORMAL, up ? 196 : 164);
        drawRectangle(0, 0, 1280, 768, packColour(0, 0, 0), 1);
    }
    const double logoX = up ? 310 : 312;
    const double logoY = up ? 35 : 85;
    // The logo gains strength as the black veil loses it: at alpha 211 the logo is drawn at 44.
    setBlendMode(BLEND_NORMAL, 255 - title->alpha);
    drawImageRotated(titleLogoKXSlots[0], 1, 0, logoX, logoY, 0.55, 0);
    setBlendMode(BLEND_ADD, waveValue(title->age, 4) / 3);
    drawImageRotated(titleLogoKXSlots[0], 1, 0, logoX, logoY, 0.55, 0);
    setBlendMode(BLEND_NORMAL, 255);
    setFontSpacing(FONT_KIND_JAPANESE, 0);
    drawTextOutlined(versionText, 565, up ? 135 : 176, 0, FONT_KIND_JAPANESE);
}

void drawTitleScreen(CMover* title) {
    frontendForm().drawVersionFrame(title);
    if (title->onUpdate != updateTitleIdle) {
        const bool up = upright();
        if (up) drawImageRotated(titlecopyright2014Slots[0], 1, 0, 311, 600, 0.875, 0);
        else drawImageRotated(titlecopyright2014Slots[0], 1, 0, 318, 450, 0.625, 0);
        const int cell = settings.language == 7 ? pushStartSlots[1] : pushStartSlots[0];
        const double y = up ? 380 : 350;
        const double scale = up ? 0.625 : 0.5;
        // The filter is shared state too: whatever was set before is kept here and put back after
        // both copies of PRESS START.
        const int filter = getTextureFilter();
        setTextureFilter(1);
        drawImageRotated(cell, 1, 0, 330, y, scale, 0);
        setBlendMode(BLEND_ADD, waveValue(frameCounter, 12) / 2);
        drawImageRotated(cell, 1, 0, 330, y, scale, 0);
        setBlendMode(BLEND_NORMAL, 255);
        setTextureFilter(filter);
    }
    drawStandardSettingsNotice();
    setBlendMode(BLEND_NORMAL, title->alpha);
    drawRectangle(0, 0, 1280, 768, packColour(0, 0, 0), 1);
    setBlendMode(BLEND_NORMAL, 255);
    world.stage.overlayAlpha = title->alpha;
}
