// The credit line of the screens after play.
#include <cstdio>

#include "core/settings/settings.hpp"
#include "core/text/text.hpp"
#include "frontend/windows/windows.hpp"
#include "player/joining/joining.hpp"

void drawCreditLine(double x, double y, double scale) {
    if (settings.ruleWords[1] == 0) return;  // free play shows nothing
    char line[32];
    const int credits = creditsOfPlayer(0);
    if (credits == FREE_PLAY_CREDITS) std::snprintf(line, sizeof line, " FREE PLAY");
    else std::snprintf(line, sizeof line, " CREDIT(S) %d", credits);
    drawFontString(fontOfKind(FONT_KIND_JAPANESE), line, 640, 0, x, y, 0.5 * scale, 0.5 * scale);
}
