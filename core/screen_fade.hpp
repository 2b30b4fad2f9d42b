#pragma once
// The screen fade: covers the screen, performs the change between the big
// screens it was made for while the screen is covered, and stays until the
// new screen's assets have loaded. At most two exist (fadePool).
class CMover;

enum FadeDestination : int {
    FADE_TO_TITLE = 0,
    FADE_TO_MAIN_MENU = 1,     // after play
    FADE_TO_REPLAY_LIST = 2,   // after a playback
    FADE_TO_LOCAL_RANKING = 3,
    FADE_TO_ONLINE_RANKING = 4,
    FADE_TO_PLAY = 5,
    FADE_TO_GAME_OVER = 6,
};
// The destination of a fade whose change has been made.
constexpr int FADE_DONE = 999999;
// Shorter fades would divide by zero (or by a negative number) in the
// cover formulas; they are lengthened to this.
constexpr int FADE_SHORTEST_DURATION = 11;

enum FadeStyle : int { FADE_CURTAIN = 0, FADE_FULL = 1 };  // any other style draws nothing

// player 0 or 1 picks that player's ship; 2 both players (ship 1).
void spawnScreenFade(unsigned int colour, int duration, int style, int destination, int player);
void screenFadeUpdate(CMover* fade);
void drawFadeCurtain(CMover* fade);
void drawFadeFull(CMover* fade);
