// The screen script of the menus while no game runs.
#include "assets/groups/groups.hpp"
#include "core/settings/settings.hpp"
#include "frontend/menus/menus.hpp"
#include "frontend/title/title.hpp"
#include "player/joining/joining.hpp"
#include "stages/stages.hpp"

// Retries a pending screen fade on every call, but sets up the menus only on stage frame 1: first
// logo, title track and both players out.
ScreenFunction menusScreenScript = idleStageScript;

void idleStageScript(StageContext& stage) {
    retryPendingScreenFade();
    if (stage.frame != 1) return;
    spawnStartupLogo(320, 240, &logoTaviskSlot);
    // Game-over music that is still playing is left to run on.
    if (settings.arrangedSoundtrack && !isMusicTrackPlaying(GAME_OVER_MUSIC_SLOT)) startTitleTrack();
    playSession.joinStates[0] = playSession.joinStates[1] = JOIN_OUT;
}
