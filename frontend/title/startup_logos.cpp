// The two start-up logos: each fades in from black over 31 frames, holds,
// fades out, and hands over to the next logo or the title; a start press
// skips straight to the title.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/input/input.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "frontend/menus/menus.hpp"
#include "frontend/title/title.hpp"
#include "platform/draw.hpp"

namespace {

constexpr int FADE_STEP = 8;
constexpr int FADE_IN_UNTIL_AGE = 32;
constexpr int FADE_OUT_FROM_AGE = 97;
constexpr int START_BLOCK_DURING_LOGOS = 2;

bool startPressed(const InputRecord& input) { return (input.current & static_cast<unsigned>(input.startMask)) != 0; }

}  // namespace

CMover* spawnStartupLogo(double x, double y, int* slot) {
    CMover* logo = allocateFromPool(false, world, world.uiTaskPool);
    if (logo == nullptr) return nullptr;
    // The start-up scene frees the logo images with its loading pictures;
    // a logo loads its own again (a slot that holds one is left alone).
    loadLogoImages();
    initMoverAt(logo, slot, x, y, 0, 0);
    logo->alpha = 255;
    logo->onUpdate = updateStartupLogo;
    logo->onDraw = drawStartupLogo;
    copyButtonMasksToInput(settings);
    menuState.startBlockWord = START_BLOCK_DURING_LOGOS;
    return logo;
}

void updateStartupLogo(CMover* logo) {
    logo->age += 1;
    if (logo->age < FADE_IN_UNTIL_AGE) logo->alpha -= FADE_STEP;
    else if (logo->age >= FADE_OUT_FROM_AGE) logo->alpha += FADE_STEP;
    logo->alpha = logo->alpha < 0 ? 0 : logo->alpha > 255 ? 255 : logo->alpha;
    if (startPressed(inputRecords[0]) || startPressed(inputRecords[1])) {
        logo->release();
        createTitleScreen();
        return;
    }
    if (logo->alpha < 255) return;
    logo->release();
    if (logo->images == &logoTaviskSlot) spawnStartupLogo(320, 240, &circleLogoSlot);
    else createTitleScreen();
}

void drawStartupLogo(CMover* logo) {
    drawRectangle(0, 0, 1280, 768, packColour(255, 255, 255), 1);
    if (logo->images != nullptr) drawImageRotated(*logo->images, 1, 0, 320, 240, 0.625, 0);
    setBlendMode(BLEND_NORMAL, logo->alpha);
    drawRectangle(0, 0, 1280, 768, packColour(0, 0, 0), 1);
    // The upright layouts lay the veil twice, so they stay darker.
    if (isUprightLayout(settings.screenLayout)) drawRectangle(0, 0, 1280, 768, packColour(0, 0, 0), 1);
    setBlendMode(BLEND_NORMAL, 255);
}
