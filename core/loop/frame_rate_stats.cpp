#include "core/loop/loop.hpp"

#include <algorithm>
#include <cstdio>

#include "core/draw/draw.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"

FrameRateStats frameRateStats = {0, 0, 0, 0, 0};

namespace {

// Frames below 20 allowed in one game (pause openings count 30 each).
constexpr double FRAMES_BELOW_20_ALLOWED = 600;

// The allowance, in percent of the counted frames, of each figure.
bool hasWideAllowance(int mode) { return mode == GAME_MODE_UNLIMITED || mode == GAME_MODE_TIME_ATTACK; }
double allowance58(int mode) { return hasWideAllowance(mode) ? 40 : 30; }
double allowance48(int mode) { return hasWideAllowance(mode) ? 13 : 10; }
double allowance58() { return allowance58(playSession.gameMode); }
double allowance48() { return allowance48(playSession.gameMode); }

double percentOfCounted(int counter, int counted) {
    if (counter == 0) return 0;
    return static_cast<double>(counter) / counted * 100;
}
double percentOfCounted(int counter) { return percentOfCounted(counter, frameRateStats.framesCounted); }

double allowanceFigure(int counter, int counted, double allowance) {
    if (counter == 0) return 0;
    return std::min(100.0, percentOfCounted(counter, counted) / allowance * 100);
}
double allowanceFigure(int counter, double allowance) {
    return allowanceFigure(counter, frameRateStats.framesCounted, allowance);
}

// Where the gauge stands in each layout, in logical coordinates.
struct GaugePlacement {
    double x0;           // left end of the bars
    double extra;        // added to the bar's right end
    int width;           // bar length at 100
    double top[3];       // per bar
    double bottom[3];
    double frameRight;   // right end of each bar's frame
    bool hasMarker;      // a grey line beside the bars (upright layouts)
    double markerX;
    double markerTop;
    double markerBottom;
    int cover[4];        // the box that greys the bars out after a continue
};

constexpr GaugePlacement GAUGE_PLACEMENTS[6] = {
    {660, 1, 18, {458, 460, 462}, {461, 463, 465}, 679, false, 0, 0, 0, {660, 459, 679, 464}},
    {482, 0, 15, {483, 484.5, 486.5}, {485, 487, 488.5}, 497, true, 481.5, 483.5, 489, {481, 481, 498, 489}},
    {480, 0, 15, {483.5, 485, 487}, {484.5, 486.5, 488}, 496, true, 496, 483, 488.5, {480, 483, 496, 489}},
    {742.5, 1, 17, {466, 467, 468.5}, {467.5, 469, 470.5}, 760.5, false, 0, 0, 0, {742, 466, 760, 470}},
    {534, 0, 15, {537.5, 539, 540.5}, {539, 540.5, 542}, 549, true, 533.5, 537.5, 542, {534, 537, 550, 542}},
    {534.5, 0, 15, {539, 539.8, 540.8}, {539.5, 540.5, 541.5}, 549.5, true, 548.5, 539, 542.5, {534, 538, 551, 542}},
};

// Green while short, yellow past half, red when full.
unsigned int barColour(int length, int width) {
    const int red = length > width / 2 ? 255 : 0;
    const int green = length == width ? 0 : 255;
    return packColour(red, green, 0);
}

void drawCounterLines() {
    // The percent sign is the full-width one of the game's character set.
    char line[64];
    BitmapFont* font = fontRecord(FONT_GENERAL);
    const double x = 760;
    const double scale = 0.36;
    std::snprintf(line, sizeof line, "%d", frameRateStats.framesCounted);
    drawTextAligned(font, line, 2, x, 400, scale, scale);
    std::snprintf(line, sizeof line, "%d(%.1f\x81\x93)", frameRateStats.framesBelow58, percentBelow58());
    drawTextAligned(font, line, 2, x, 410, scale, scale);
    std::snprintf(line, sizeof line, "%d(%.1f\x81\x93)", frameRateStats.framesBelow48, percentBelow48());
    drawTextAligned(font, line, 2, x, 420, scale, scale);
    std::snprintf(line, sizeof line, "%d(/600)", frameRateStats.framesBelow20);
    drawTextAligned(font, line, 2, x, 430, scale, scale);
}

}  // namespace

void countFrameRate(double fps) {
    FrameRateStats& s = frameRateStats;
    s.framesCounted += 1;
    if (fps >= 58) s.framesAt58 += 1;
    if (fps < 58) s.framesBelow58 += 1;
    if (fps < 48) s.framesBelow48 += 1;
    if (fps < 20) s.framesBelow20 += 1;
}

void resetFrameRateStats() { frameRateStats = {0, 0, 0, 0, 0}; }

double percentBelow58() { return percentOfCounted(frameRateStats.framesBelow58); }

double percentBelow48() { return percentOfCounted(frameRateStats.framesBelow48); }

double allowanceBelow58() { return allowanceFigure(frameRateStats.framesBelow58, allowance58()); }

double allowanceBelow48() { return allowanceFigure(frameRateStats.framesBelow48, allowance48()); }

double allowanceBelow20() {
    if (frameRateStats.framesBelow20 == 0) return 0;
    return std::min(100.0, frameRateStats.framesBelow20 / FRAMES_BELOW_20_ALLOWED * 100);
}

bool frameRateWithinLimits() { return frameRateStatsWithinLimits(frameRateStats, playSession.gameMode); }

bool frameRateStatsWithinLimits(const FrameRateStats& s, int gameMode) {
    // Counts from elsewhere (a downloaded entry) may claim slow frames out
    // of none counted: that is no record within the limits.
    if (s.framesCounted <= 0 && (s.framesBelow58 != 0 || s.framesBelow48 != 0)) return false;
    if (allowanceFigure(s.framesBelow58, s.framesCounted, allowance58(gameMode)) >= 100) return false;
    if (allowanceFigure(s.framesBelow48, s.framesCounted, allowance48(gameMode)) >= 100) return false;
    if (s.framesBelow20 == 0) return true;
    return s.framesBelow20 / FRAMES_BELOW_20_ALLOWED * 100 < 100;
}

void drawFrameRateGauge() {
    if (settings.showFpsGauge == 0 || world.screen == demoStageScript || stageProgress.stageStartCode > 0) return;
    const int layout = settings.screenLayout;
    if (layout < LAYOUT_HORIZONTAL_SMALL || layout > LAYOUT_VERTICAL_LARGE_B) return;
    const GaugePlacement& g = GAUGE_PLACEMENTS[layout];

    const double figures[3] = {allowanceBelow58(), allowanceBelow48(), allowanceBelow20()};
    const unsigned int frameColour = packColour(64, 64, 64);
    for (int k = 0; k < 3; ++k) {
        const int length = static_cast<int>(figures[k] / 100 * g.width);
        drawBoxAtLayoutF(g.x0, g.top[k], g.x0 + length + g.extra, g.bottom[k], barColour(length, g.width), 1);
        drawBoxAtLayoutF(g.x0, g.top[k], g.frameRight, g.bottom[k], frameColour, 0);
    }
    if (g.hasMarker) fillBoxAtLayoutF(g.markerX, g.markerTop, g.markerX + 1, g.markerBottom, frameColour);
    if (playSession.continueCount > 0) {
        // The figures stopped counting with the continue.
        setBlendMode(BLEND_NORMAL, 190);
        drawBoxAtLayout(g.cover[0], g.cover[1], g.cover[2], g.cover[3], packColour(0, 0, 0), 1);
        resetBlendMode();
    }
    if (layout == LAYOUT_HORIZONTAL_SMALL) drawCounterLines();
}
