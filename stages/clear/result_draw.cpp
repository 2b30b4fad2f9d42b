// The drawing of the result screen: the banner, the bonus total, the
// frame-rate warning, the tally lines and the labels.
#include <algorithm>
#include <cstring>

#include "stages/clear/clear.hpp"

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

namespace {

// Draw callbacks that turn the numbers kept in the result object and its child records into the
// result screen, without changing those records. The banner draws first and gives way to the bonus
// total when the tally swaps the callback, while labels and tally lines draw themselves from their
// own records. Motion and fades come from the age and frame counters, so the update steps set the
// pace. Blend mode, brightness, font spacing and texture filter are shared drawing state, which
// these functions put back to plain values or to the saved one after use.
constexpr int WIDE = 99999;  // no squeeze

int language() { return settings.language; }

// Compares addresses, not characters: a label has to be spawned with the LABEL_ constant itself.
// An equal text at another address would not count as a bonus label.
bool isBonusLabel(const char* id) {
    for (const char* b : {LABEL_NO_MISS, LABEL_TIME, LABEL_BREAK_COUNT, LABEL_STAGE_ITEMS, LABEL_TOTAL_ITEMS,
                          LABEL_ALL_CLEAR})
        if (id == b) return true;
    return false;
}

ResultText textOfLabel(const char* id) {
    if (id == LABEL_NO_MISS) return TEXT_NO_MISS;
    if (id == LABEL_TIME) return TEXT_TIME;
    if (id == LABEL_PLAY_RANK) return TEXT_PLAY_RANK;
    if (id == LABEL_TOTAL_SCORE) return TEXT_TOTAL_SCORE;
    if (id == LABEL_BREAK_COUNT) return TEXT_BREAK_COUNT;
    if (id == LABEL_STAGE_ITEMS) return TEXT_STAGE_ITEMS;
    if (id == LABEL_TOTAL_ITEMS) return TEXT_TOTAL_ITEMS;
    if (id == LABEL_ALL_CLEAR) return TEXT_ALL_CLEAR;
    if (id == LABEL_PERSONAL_BEST) return TEXT_PERSONAL_BEST;
    // Stands for no table text; resultText turns this value into an empty string.
    return RESULT_TEXT_COUNT;
}

// The colour that cycles with a label's age.
void setCyclingBrightness(int age) {
    // The three channels read the same wave 120 frames apart, so they need not rise and fall
    // together.
    setDrawBrightness(waveValue(age, 16) / 5 + 36, waveValue(age + 120, 16) / 5 + 36, waveValue(age + 240, 16) / 5 + 36);
}

// Counts by dividing by ten: 125 goes to 12 and then 1, which gives 3. Zero still counts as one
// digit.
int digitCount(int value) {
    int n = 1;
    while (value >= 10) {
        value /= 10;
        n += 1;
    }
    return n;
}

void drawCentredKind3(const char* text, double x, double y) {
    // The tighter spacing is meant for this text alone, so it goes back to 0 after the draw.
    setFontSpacing(3, -2);
    drawText(x, y, 1, 1, 1, WIDE, text, 3);
    setFontSpacing(3, 0);
}

void drawPraiseWord(const CMover* label) {
    const PraiseWord word = praiseWord(playSession.gameMode, stageProgress.stageNumber);
    // Stages without a word leave here, before the blend mode and brightness are touched.
    if (word.groups == nullptr) return;
    const double y = label->y + 20;
    setBlendMode(BLEND_ALPHA_X4, 255);
    setCyclingBrightness(label->age);
    drawGlyphText(fontAlphabet01Slots, "***", label->x, y, label->scale, -6, 0);
    drawGlyphText(fontAlphabet01Slots, "***", label->x + 150, y, label->scale, -6, 0);
    // The offsets of the groups are added unscaled, so they fit the spacing of one label scale
    // only.
    for (int i = 0; i < word.count; ++i)
        drawGlyphText(fontAlphabet01Slots, word.groups[i].text, label->x + word.groups[i].offset, y, label->scale,
                      word.groups[i].spacing, 0);
    setDrawBrightness(255, 255, 255);
    setBlendMode(BLEND_NORMAL, 255);
}

void drawItemCount(const CMover* label, int count) {
    const double x = label->x;
    const double y = label->y;
    drawImageRotated(starMSlots[label->age % 20], 1, 0, x + 30, y + 18, 0.25, 0);
    drawImageRotated(itemGetDigitSlots[11], 1, 0, x + 52, y + 18, 0.65, 0);
    // The position moves 9 to the right per digit, to make room after the multiplication sign's
    // slot: a count of 7 goes to x + 69, 125 to x + 87.
    drawNumberF(count, itemGetDigitSlots, x + 60 + 9 * digitCount(count), y + 18, 0.55, 4);
}

void drawShipStock(int icon, int stock, double x, double y) {
    // The same icon is drawn in black one pixel to the lower right first and serves as the shadow.
    setDrawBrightness(0, 0, 0);
    drawImageRotated(icon, 1, 0, x + 31, y + 19, 0.7, 0);
    setDrawBrightness(255, 255, 255);
    drawImageRotated(icon, 1, 0, x + 30, y + 18, 0.7, 0);
    drawImageRotated(itemGetDigitSlots[11], 1, 0, x + 52, y + 20, 0.65, 0);
    drawNumberF(stock, itemGetDigitSlots, x + 69, y + 20, 0.55, 4);
}

void drawRemainingShips(const CMover* label) {
    if (areBothPlayersPlaying()) {
        drawShipStock(shipIconImage(&world.ship1), playSession.playerStock[0], label->x, label->y);
        drawShipStock(shipIconImage(&world.ship2), playSession.playerStock[1], label->x + 70, label->y);
        return;
    }
    // With one player in play, only that player's stock counts. The stocks are shown as they are;
    // the doubling for two players happens in remainingShips, for the bonus alone.
    int stock = 0;
    if (isPlayerPlaying(0)) stock += playSession.playerStock[0];
    if (isPlayerPlaying(1)) stock += playSession.playerStock[1];
    drawShipStock(shipIconImage(targetShip()), stock, label->x, label->y);
}

}  // namespace

void drawStageResultBanner(CMover* r) {
    // The callback pointer doubles as the state: nothing shows until waitBeforeTally has handed
    // over to the tally.
    if (r->onUpdate == waitBeforeTally) return;
    // The banner grows from age 61 on: 0.03 at 61, 0.6 at 80, and the limit of 0.625 from 81.
    const double scale = r->age > 60 ? std::min(0.625, (r->age - 60) * 0.03) : 0.0;
    drawImageRotated(stageClearScreenBgSlots[0], 1, 0, r->x + 2, r->y + 30, scale, 0);
    drawFrameRateWarning(r);
}

void drawBonusTotal(CMover* r) {
    // Uses the banner's final scale, so the picture does not jump when the tally swaps the
    // callback.
    drawImageRotated(stageClearScreenBgSlots[0], 1, 0, r->x + 2, r->y + 30, 0.625, 0);
    drawTextOutlined(resultText(language(), TEXT_BONUS_TOTAL), 210, r->y + 110, 0, 4);
    drawTwoWordScore(r->workA, r->workB, r->x + 55, r->y + 140);
    fillBoxAtLayoutF(r->x - 151, r->y + 106, r->x + 155, r->y + 107, layoutDrawKit.packColour(0, 0, 16));
    fillBoxAtLayoutF(r->x - 152, r->y + 105, r->x + 154, r->y + 106, basicColour(0));
    drawFrameRateWarning(r);
}

void drawFrameRateWarning(CMover* r) {
    if (replaySession.replayMode == REPLAY_PLAYBACK || frameRateWithinLimits()) return;
    const char* text = frameRateWarningText(language());
    // Scrolls by workValue and not by age, because age restarts with the steps while workValue
    // runs on. At 100 the text stands at x = 450, at 400 it reaches 0.
    const double x = 600 - 1.5 * r->workValue;
    for (double y : {105.0, 406.0}) {
        setDrawBrightness(255, 0, 0);
        drawText(x, y, 0.625, 0.625, 0, WIDE, text, 2);
    }
    // The yellow copy is laid over the red one with a changing opacity, which makes the text pulse
    // between both colours.
    setBlendMode(BLEND_NORMAL, waveValue(frameCounter, 16) / 2);
    for (double y : {105.0, 406.0}) {
        setDrawBrightness(255, 255, 0);
        drawText(x, y, 0.625, 0.625, 0, WIDE, text, 2);
    }
    setDrawBrightness(255, 255, 255);
    setBlendMode(BLEND_NORMAL, 255);
}

void drawTallyLine(CMover* line) {
    // The filter is a global setting, so the caller's value is kept and put back after the digits.
    const int filter = getTextureFilter();
    setTextureFilter(1);
    drawTwoWordScore(static_cast<std::int32_t>(line->workValues[0]), static_cast<std::int32_t>(line->workValues[1]),
                     line->x - 70, line->y);
    setTextureFilter(filter);
}

void drawResultLabel(CMover* label) {
    const char* id = label->label != nullptr ? label->label : "";
    // Slides the label in from the right while it fades in: at age 2 it is 50 to the right with
    // opacity 5, and from age 12 on it is in place with opacity 255.
    const int r = std::max(0, (12 - label->age) * 5);
    const double x = label->x;
    const double y = label->y;
    setBlendMode(BLEND_NORMAL, 5 * (51 - r));
    if (label->workCount != -1)
        drawNumberGrouped(label->workCount, scoreDigitSlots, 5, 0, 0, x + 80, y, label->scale / 2);
    if (isBonusLabel(id)) {
        drawLineAtLayout(static_cast<int>(x - 7), static_cast<int>(y + 29), static_cast<int>(x + 299),
                         static_cast<int>(y + 29), basicColour(0), 1);
        drawLineAtLayout(static_cast<int>(x - 6), static_cast<int>(y + 30), static_cast<int>(x + 300),
                         static_cast<int>(y + 30), basicColour(4), 1);
        drawTextOutlined(resultText(language(), textOfLabel(id)), x + r - 5, y - 9, 0, 4);
    } else if (id == LABEL_TOTAL_SCORE || id == LABEL_PLAY_RANK) {
        drawCentredKind3(resultText(language(), textOfLabel(id)), 360 + r, y - 9);
    } else if (id == LABEL_PERSONAL_BEST) {
        // Changes the blend mode but keeps the slide's opacity, so this label fades in like the
        // others.
        setBlendMode(BLEND_ALPHA_X4, 5 * (51 - r));
        const char* text = resultText(language(), TEXT_PERSONAL_BEST);
        setDrawBrightness(0, 0, 0);
        drawText(361 + r, y - 8, 1, 1, 1, WIDE, text, 3);
        setCyclingBrightness(label->age);
        drawText(360 + r, y - 9, 1, 1, 1, WIDE, text, 3);
        setDrawBrightness(255, 255, 255);
    } else if (id == LABEL_TIME_ATTACK_RANK) {
        drawCentredKind3(timeAttackRankGrade(), x + r, y - 10);
    } else {
        // An identifier outside the known ones is itself the text shown; a null label has become
        // an empty string above.
        drawText(x + r, y - 10, 1, 1, 1, WIDE, id, 3);
    }
    // The praise word sets its own blend mode at full opacity and so does not fade in. The item
    // counts and ship stocks below still draw with the label's opacity.
    if (id == LABEL_NO_MISS && stageProgress.noMissFlag) drawPraiseWord(label);
    if (id == LABEL_STAGE_ITEMS) drawItemCount(label, scoreCounters.itemCounters[0]);
    if (id == LABEL_TOTAL_ITEMS) drawItemCount(label, scoreCounters.itemCounters[1]);
    if (id == LABEL_ALL_CLEAR) drawRemainingShips(label);
    setBlendMode(BLEND_NORMAL, 255);
}
