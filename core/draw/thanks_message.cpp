// The end-of-play message over the play field: the game-over picture and
// two lines that are wiped in, in the player's language.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/mover/mover.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"

namespace {

// Two lines per language; "$" sequences are the accent markup.
constexpr const char* THANKS_LINES[8][2] = {
    {"Thanks for playing.", "Please try again!"},
    {"Thanks for playing.", "Please try again!"},
    {"Merci d'avoir jou$e{.", "N'abandonnez pas!"},
    {"Gracias por jugar.", "$!;Vuelve a intentarlo!"},
    {"Grazie per aver giocato,", "prova ancora!"},
    {"Danke f$u:rs spielen,", "versuche es bitte noch einmal!"},
    {"Obrigado por jogares,", "continua a tentar!"},
    {"Dzi$e;ki za gr$e;.", "Nie poddawaj si$e;!"},
};

// The message is framed larger than play in the upright layouts.
void placeMessage(int layout) {
    // Each upright layout sets only its own size's fields, the small or the large trio; the
    // horizontal layouts fall through to the default and keep their placement. The placement is
    // shared with the play drawing, so the change lasts until placePlay.
    LayoutPlacement& p = layoutPlacement;
    switch (layout) {
        case LAYOUT_VERTICAL_SMALL_A: p.pivotSmall = 120, p.scaleSmall = 1.2, p.originSmall = 620; break;
        case LAYOUT_VERTICAL_SMALL_B: p.pivotSmall = 520, p.scaleSmall = 1.2, p.originSmall = 20; break;
        case LAYOUT_VERTICAL_LARGE_A: p.pivotLarge = 110, p.originLarge = 1080, p.scaleLarge = 1.8; break;
        case LAYOUT_VERTICAL_LARGE_B: p.pivotLarge = 530, p.originLarge = 170, p.scaleLarge = 1.8; break;
        default: break;
    }
}

// Back to the in-game framing, unless the post-game menu has taken over.
void placePlay(int layout) {
    // The first fade record decides: while it is live and belongs to the post-game menu, the
    // message framing stays in force. Only the two A layouts are put back here; the B layouts are
    // left as placeMessage set them.
    const CMover& fade = world.fadePool.records[0];
    if (fade.state == MOVER_LIVE && isPostGameMenu(&fade)) return;
    LayoutPlacement& p = layoutPlacement;
    if (layout == LAYOUT_VERTICAL_SMALL_A) p.pivotSmall = 170, p.scaleSmall = 1.26, p.originSmall = 618;
    if (layout == LAYOUT_VERTICAL_LARGE_A) p.pivotLarge = 170, p.scaleLarge = 2.016, p.originLarge = 1116;
}

}  // namespace

void drawThanksMessage(int alpha, int t, int x) {
    const int layout = settings.screenLayout;
    setTextureFilter(1);
    placeMessage(layout);
    setBlendMode(BLEND_NORMAL, alpha + 128);
    const unsigned int black = layoutDrawKit.packColour(0, 0, 0);
    int d = 325;
    // The play field columns get an extra black rectangle before the whole screen is covered. The
    // large bounds are the small ones times 1.6: 168 becomes 268.8, 552 becomes 883.2. Here d is
    // 360, the middle of 168 and 552.
    if (layout == LAYOUT_HORIZONTAL_SMALL || layout == LAYOUT_HORIZONTAL_LARGE) {
        if (layout == LAYOUT_HORIZONTAL_SMALL)
            layoutDrawKit.drawRectangle(layoutPlacement.offsetX0 + 168, 0, layoutPlacement.offsetX0 + 552, 480, black, 1);
        else
            layoutDrawKit.drawRectangle(static_cast<int>(layoutPlacement.offsetX3 + 268.8), 0,
                                        static_cast<int>(layoutPlacement.offsetX3 + 883.2), 768, black, 1);
        setBlendMode(BLEND_NORMAL, alpha + 156);
        d = 360;
    }
    layoutDrawKit.drawRectangle(0, 0, 1280, 768, black, 1);

    setBlendMode(BLEND_NORMAL, alpha);
    // One picture frame lasts four counts of t: t = 100 gives frame 10, and from t = 184 the last
    // frame, 31, is held.
    int frame = (t - 60) / 4;
    if (frame < 0) frame = 0;
    if (frame > 31) frame = 31;
    drawImageRotated(gameOverAniSlots[frame], 1, 0, x + d, 220, 0.625, 0.0);

    // A language outside 0..7 falls back to row 0, which keeps the table index in range.
    const int language = settings.language >= 0 && settings.language < 8 ? settings.language : 0;
    const int kind = fontKindWords[3];
    const int u = x + d - 91;
    // The text stands still while the clip's right edge moves 1.65 a count: at t = 100 the window
    // is 165 wide. The second line is wiped the same way once t passes 150.
    setClipAtLayout(u - 25, 276, static_cast<int>(1.65 * t + u - 25), 305);
    setFontSpacing(kind, -3.0);
    setDrawBrightness(255, 255, 255);
    drawText(u + 91, 280, 1.0, 1.0, 1, 1024, THANKS_LINES[language][0], kind);
    if (t > 150) {
        setClipAtLayout(u - 60, 305, static_cast<int>(1.75 * (t - 150) + u - 45), 355);
        drawText(u + 91, 317, 1.0, 1.0, 1, 1024, THANKS_LINES[language][1], kind);
    }
    setFontSpacing(kind, 0.0);  // spacing is set per text and put back after
    setBlendMode(BLEND_NORMAL, 255);
    resetClip();
    placePlay(layout);
}
