// The caption pages of the demonstration: records of the menu pool that fade
// in, stay and fade out, shown as pictures in Japanese and as text on the
// caption panel in the other languages.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/settings/settings.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "frontend/demo/demo.hpp"
#include "frontend/texts/texts.hpp"
#include "platform/draw.hpp"
#include "player/joining/joining.hpp"
#include "stages/stages.hpp"

namespace {

// Spawns a caption as one pooled record, ages it and draws it until its time is up. Both spawners
// share one allocation and then set the draw callback, for a picture or for text. The record keeps
// its length in pattern and its counter in age, and a text caption keeps its page number in
// boxLeft. Each draw turns age and length into an opacity and puts the blend back to 255 at the
// end, so that what is drawn next is not faded too.
constexpr double CAPTION_X = 360;
constexpr double CAPTION_Y = 405;
constexpr int FADE_FRAMES = 15;
constexpr int TUTORIAL_FONT_KIND = 3;

struct CondensedPage {
    int mode;
    int language;
    int page;
    double scaleX;
};

// The pages whose lines are squeezed to stay inside the panel.
const CondensedPage CONDENSED_PAGES[] = {
    {0, LANGUAGE_ENGLISH, 12, 0.96},    {0, LANGUAGE_FRENCH, 11, 0.84},     {0, LANGUAGE_FRENCH, 12, 0.87},
    {0, LANGUAGE_SPANISH, 12, 0.94},    {0, LANGUAGE_ITALIAN, 8, 0.97},     {0, LANGUAGE_ITALIAN, 12, 0.88},
    {0, LANGUAGE_GERMAN, 3, 0.98},      {0, LANGUAGE_GERMAN, 8, 0.98},      {0, LANGUAGE_GERMAN, 12, 0.93},
    {0, LANGUAGE_PORTUGUESE, 4, 0.96},  {0, LANGUAGE_PORTUGUESE, 12, 0.98}, {0, LANGUAGE_POLISH, 2, 0.92},
    {0, LANGUAGE_POLISH, 4, 0.91},      {0, LANGUAGE_POLISH, 6, 0.94},      {0, LANGUAGE_POLISH, 7, 0.94},
    {1, LANGUAGE_FRENCH, 11, 0.85},     {1, LANGUAGE_FRENCH, 13, 0.94},     {1, LANGUAGE_SPANISH, 13, 0.98},
    {1, LANGUAGE_ITALIAN, 8, 0.97},     {1, LANGUAGE_ITALIAN, 11, 0.99},    {1, LANGUAGE_ITALIAN, 14, 0.98},
    {1, LANGUAGE_GERMAN, 8, 0.98},      {1, LANGUAGE_PORTUGUESE, 4, 0.96},  {1, LANGUAGE_POLISH, 2, 0.92},
    {1, LANGUAGE_POLISH, 4, 0.91},      {1, LANGUAGE_POLISH, 6, 0.94},      {1, LANGUAGE_POLISH, 7, 0.94},
    {1, LANGUAGE_POLISH, 10, 0.96},     {2, LANGUAGE_FRENCH, 4, 0.92},      {2, LANGUAGE_POLISH, 4, 0.92},
    {3, LANGUAGE_GERMAN, 3, 0.97},
};

// Returns null when the pool has no free record; the spawners then return as well and the page is
// left out, with no second try here. The caller must set onDraw, the one callback that differs
// between the two kinds.
CMover* spawnCaption(const int* images, int duration) {
    CMover* caption = allocateFromPool(false, world, world.menuSpritePool);
    if (caption == nullptr) return nullptr;
    initMover(caption, images, CAPTION_X, CAPTION_Y, 0, 0, 1.570796327, 0.034906585, 1.0);
    caption->vy = 0.0;
    caption->onUpdate = updateDemoCaption;
    caption->pattern = duration;
    caption->age = 0;
    return caption;
}

void setCaptionBlend(const CMover* caption) {
    setBlendMode(BLEND_NORMAL, demoCaptionAlpha(caption->age, caption->pattern));
}

// Counts up to the first null line, so a null in the middle of a page hides the lines after it.
// CAPTION_LINES ends the count on a full page.
int lineCount(int language, int mode, int page) {
    int n = 0;
    while (n < CAPTION_LINES && captionLine(language, mode, page, n) != nullptr) ++n;
    return n;
}

}  // namespace

// Rises by 17 a frame, as 15 steps of 17 make 255, and falls at the same rate. With duration 300,
// age 5 gives 85, ages 15 to 285 give 255 and age 299 gives 17. The fade-in is tested first, so a
// duration of 30 or more is needed to keep the two ramps from overlapping.
int demoCaptionAlpha(int age, int duration) {
    if (age < FADE_FRAMES) return 17 * age;
    if (age >= duration - FADE_FRAMES) {
        const int alpha = 17 * (duration - age);
        // Past the duration the product turns negative and is held at 0.
        return alpha > 0 ? alpha : 0;
    }
    return 255;
}

// Returns 0.0 for a page that is not listed. The text drawing takes a result above 0 as the sign
// of a condensed page, so a scale in the table must be positive.
double demoCaptionCondensedScale(int gameMode, int language, int page) {
    for (const CondensedPage& c : CONDENSED_PAGES)
        if (c.mode == gameMode && c.language == language && c.page == page) return c.scaleX;
    return 0.0;
}

void spawnDemoCaptionImage(const int* imageSlot, int duration) {
    CMover* caption = spawnCaption(imageSlot, duration);
    if (caption == nullptr) return;
    caption->onDraw = drawDemoCaptionImage;
}

void spawnDemoCaptionText(int page, int duration) {
    CMover* caption = spawnCaption(nullptr, duration);
    if (caption == nullptr) return;
    caption->onDraw = drawDemoCaptionText;
    caption->boxLeft = page;
}

void updateDemoCaption(CMover* caption) {
    caption->age += 1;
    // At age equal to the duration the opacity is already 0, so the release one frame later cuts
    // nothing visible.
    if (caption->age > caption->pattern) caption->release();
}

void drawDemoCaptionImage(CMover* caption) {
    setCaptionBlend(caption);
    if (caption->images != nullptr) drawImageRotated(caption->images[0], 1, 0, caption->x, caption->y, 0.625, 0);
    setBlendMode(BLEND_NORMAL, 255);
}

void drawDemoCaptionText(CMover* caption) {
    setCaptionBlend(caption);
    drawImageRotated(tutorialBaseSlots[0], 1, 0, CAPTION_X, CAPTION_Y, 0.625, 0);
    const int language = settings.language;
    const int mode = playSession.gameMode;
    const int page = caption->boxLeft;
    const int n = lineCount(language, mode, page);
    BitmapFont* font = fontRecord(FONT_TUTORIAL);
    // The spacing is written into the font record itself, so it outlasts this call.
    if (font != nullptr) font->letterSpacing = -4.0;
    // The table is searched with the result of textLanguage, while captionLine gets the setting as
    // it is.
    const double condensed = demoCaptionCondensedScale(mode, textLanguage(language), page);
    for (int k = 0; k < n; ++k) {
        const char* line = captionLine(language, mode, page, k);
        if (page == 0) {
            drawFontString(font, line, 500, 1, 360, 380 + 28 * k, 0.625, 0.625);
        } else if (condensed > 0) {
            // More lines are set closer to fit the panel: three stand at 368, 394 and 420, four
            // run from 366 to 426, five from 359 to 431.
            const double y = n == 4 ? 366 + 20 * k : n == 5 ? 359 + 18 * k : 368 + 26 * k;
            drawText(228, y, condensed, 1.0, 0, 2048, line, TUTORIAL_FONT_KIND);
        } else {
            drawText(228, n == 4 ? 366 + 20 * k : 368 + 26 * k, 1.0, 1.0, 0, 1024, line, TUTORIAL_FONT_KIND);
        }
    }
    setBlendMode(BLEND_NORMAL, 255);
}
