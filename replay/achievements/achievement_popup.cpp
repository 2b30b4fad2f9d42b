// The unlock pop-up: a frame that slides in, an icon behind an opening
// shutter, the caption and the title; 391 drawn frames.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/text/text.hpp"
#include "platform/draw.hpp"
#include "platform/loading.hpp"
#include "replay/achievements/achievements.hpp"

namespace {

// Plays the unlock animation for each active record, advancing it by one frame per draw, so it
// should be drawn once per displayed frame. All progress lives in the record: popupFrame is the
// clock for fade, shutter and glow, and popupX holds the slide. Nothing advances until the images
// are usable. When the fade-out reaches zero, the record is switched off and its icon released.
constexpr int FADE_IN_END = 15;
constexpr int FADE_OUT_START = 375;
constexpr int SLIDE_STEP = 3;
constexpr int POPUP_SOUND = 114;
constexpr double PIECE_SCALE = 0.625;
constexpr int LANGUAGE_JAPANESE = 1;

// One caption per language; Polish keeps the English one.
const char* const POPUP_CAPTIONS[8] = {
    "Achievement Unlocked",
    "\x8E\xC0\x90\xD1\x82\xCC\x83\x8D\x83\x62\x83\x4E\x82\xF0\x89\xF0\x8F\x9C\x82\xB5\x82\xDC\x82\xB5\x82\xBD",  // 実績のロックを解除しました
    "Succ$e}s Steam Re$c;u",
    "Logro Desbloqueado",
    "Obiettivo sbloccato",
    "Errungenschaft freigeschalten",
    "Proeza desbloqueada",
    "Achievement Unlocked",
};

// A slot may hold a handle whose image is still loading, so both tests are needed.
bool isUsable(int handle) { return !isHandleSlotEmpty(handle) && !isHandleLoading(handle); }

// The frame: an end cap, the stretched middle and the mirrored end cap.
void drawFrame(int x0, int y) {
    const double middleScaleX = isUprightLayout(settings.screenLayout) ? 5.25 : 5.265;
    drawImageRotatedXY(x0, y, 16, 64, PIECE_SCALE, PIECE_SCALE, 0, achievementBaseSlots[0], 0);
    drawImageRotatedXY(x0 + 94, y - 20, 16, 32, middleScaleX, PIECE_SCALE, 0, achievementBaseSlots[1], 0);
    drawImageRotatedXY(x0 + 188, y, 16, 64, PIECE_SCALE, PIECE_SCALE, 0, achievementBaseSlots[0], 1);
}

void drawIconBox(const AchievementRecord* record, int x0, int y, int a) {
    // The caller has already raised popupFrame, so f is one ahead of the frame number it tested.
    const int f = record->popupFrame;
    // The icon appears only once the shutter starts to part. It stays darkened through frame 32,
    // then a white flash starts at 248 and fades by 7 a frame.
    if (f > 20) {
        drawImageRotated(achievementIconSlots[record->id], 1, 0, x0 + 24, y, PIECE_SCALE, 0);
        if (f <= 32) {
            setBlendMode(BLEND_NORMAL, 168);
            drawBoxAtLayout(x0 + 4, y - 20, x0 + 44, y + 20, packColour(0, 0, 0), 1);
        } else {
            setBlendMode(BLEND_ADD, 479 - 7 * f);
            drawBoxAtLayout(x0 + 4, y - 20, x0 + 44, y + 20, packColour(255, 255, 255), 1);
        }
        // Both overlays change the blend, so the pop-up's own fade must be restored for the
        // shutter.
        setBlendMode(BLEND_NORMAL, a);
    }
    // Keeps the sliding halves inside the 40 by 40 box; the clip is lifted before the outline and
    // texts.
    setClipAtLayout(x0 + 4, y - 20, x0 + 44, y + 20);
    // Closed up to frame 20, then two pixels a frame up to 19. At frame 25 s is 10, so the upper
    // half is 10 up and the lower 9 down.
    int s = 2 * f - 40;
    if (s < 0) s = 0;
    if (s > 19) s = 19;
    drawImageRotated(achievementShutterSlots[0], 1, 0, x0 + 24, y - s, PIECE_SCALE, 0);
    drawImageRotated(achievementShutterSlots[1], 1, 0, x0 + 24, y + static_cast<int>(0.9 * s), PIECE_SCALE, 0);
    resetClip();
    drawBoxAtLayout(x0 + 4, y - 20, x0 + 44, y + 20, packColour(255, 255, 255), 0);
}

void drawTexts(const AchievementRecord* record, int x0, int y) {
    // An out-of-range language falls back to the first caption and the English title.
    const int language = settings.language >= 0 && settings.language < 8 ? settings.language : 0;
    const bool japanese = language == LANGUAGE_JAPANESE;
    setTextureFilter(1);
    setFontSpacing(FONT_KIND_JAPANESE, japanese ? -1 : 0);
    // A black copy one pixel right and down forms the shadow; brightness must be back at 255
    // before the light copy.
    setDrawBrightness(0, 0, 0);
    drawText(x0 + 50, y - 15, 0.8, 0.8, 0, 137, POPUP_CAPTIONS[language], FONT_KIND_JAPANESE);
    setDrawBrightness(255, 255, 255);
    drawText(x0 + 49, y - 16, 0.8, 0.8, 0, 137, POPUP_CAPTIONS[language], FONT_KIND_JAPANESE);
    // Font spacing outlasts the call, so it is put back to 0 for later texts.
    setFontSpacing(FONT_KIND_JAPANESE, 0);
    drawText(x0 + 50, y - 1, 0.85, 0.85, 0, 138, ".", FONT_KIND_JAPANESE);
    drawText(x0 + 56, y + 2, 0.85, 0.85, 0, 130, japanese ? record->titleJapanese : record->titleEnglish,
             FONT_KIND_JAPANESE);
}

// The icon goes; the frame and shutter stay for the next pop-up.
void endPopup(AchievementRecord* record) {
    record->popupActive = false;
    int& icon = achievementIconSlots[record->id];
    if (isHandleSlotEmpty(icon)) return;
    deleteImage(icon);
    // icon is a reference into the slot array, so this clears the slot itself and no deleted
    // handle stays behind.
    icon = HANDLE_NOT_LOADED;
    if (loadWorkCounter < 10) loadWorkCounter += 1;
}

}  // namespace

void drawAchievementPopup(AchievementRecord* record) {
    // Must come before the id is used to index the icon slots.
    if (record->id < 0 || record->id >= ACHIEVEMENT_COUNT) return;
    // An image that never loads keeps the pop-up waiting, unseen.
    if (!isUsable(achievementBaseSlots[1]) || !isUsable(achievementIconSlots[record->id])) return;
    const int f = record->popupFrame;
    // popupFrame stays 0 while images load, so the sound waits for the first visible frame.
    if (f == 0) playNumberedSoundEffect(POPUP_SOUND, 2);
    int a = 255;
    if (f < FADE_IN_END) {
        record->popupX -= SLIDE_STEP;
        // Rises from 0 to 224 on frame 14, then jumps to 255; the slide covers 45 pixels by then.
        a = 16 * f;
    } else if (f >= FADE_OUT_START) {
        record->popupX -= SLIDE_STEP;
        // Starts at 255 on frame 375, is 15 on frame 390 and -1 on 391, which ends the pop-up
        // undrawn.
        a = 6255 - 16 * f;
        if (a <= 0) {
            endPopup(record);
            return;
        }
    }
    record->popupFrame += 1;

    const int x0 = 470 + record->popupX;
    const int y = record->popupY;
    setBlendMode(BLEND_NORMAL, a);
    drawFrame(x0, y);
    // True from frame 15 through 375, the first fade-out frame included.
    if (a == 255) {
        // The hold glows: the frame once more, pulsing.
        setBlendMode(BLEND_ADD, waveValue(record->popupFrame, 8));
        drawFrame(x0, y);
        // Without this the icon box would be drawn with the additive glow.
        setBlendMode(BLEND_NORMAL, a);
    }
    drawIconBox(record, x0, y, a);
    drawTexts(record, x0, y);
    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(0);
}

void drawAchievementPopups() {
    // Taken by reference because drawing advances the record; a copy would never get past its
    // first frame.
    for (AchievementRecord& record : achievementRecords)
        if (record.popupActive) drawAchievementPopup(&record);
}
