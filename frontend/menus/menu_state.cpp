// The menu words a replay depends on, and the screen-fade requests of the
// pages, kept until a fade record is free. One request waits at most (a
// later one takes its place); the screen fade drops it when it changes the
// screen, since the page that asked is gone then.
#include "core/draw/draw.hpp"
#include "frontend/menus/menus.hpp"

MenuState menuState;

bool requestScreenFade(unsigned int colour, int frames, int style, int kind, int owner) {
    if (spawnScreenFade(colour, frames, style, kind, owner) != nullptr) {
        menuState.pendingFadeKind = -1;
        return true;
    }
    menuState.pendingFadeKind = kind;
    menuState.pendingFadeColour = static_cast<int>(colour);
    menuState.pendingFadeFrames = frames;
    menuState.pendingFadeStyle = style;
    menuState.pendingFadeOwner = owner;
    return false;
}

void retryPendingScreenFade() {
    const MenuState& s = menuState;
    if (s.pendingFadeKind < 0) return;
    requestScreenFade(static_cast<unsigned int>(s.pendingFadeColour), s.pendingFadeFrames, s.pendingFadeStyle,
                      s.pendingFadeKind, s.pendingFadeOwner);
}
