/*
 * Carries the program from process start to exit: construction of the global objects, platform
 * set-up, settings, session services, the main loop and the teardown. WinMain runs the steps in a
 * fixed order, since settings must be loaded before startSessionServices picks a presenter from
 * them, and the archive layer must be in place before the first load. runStaticInitialisers stands
 * apart and pairs its constructions with exit handlers.
 */
#include "core/loop/loop.hpp"

#include <cstdlib>

#include "assets/files/files.hpp"
#include "assets/groups/groups.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "platform/platform.hpp"

int desktopWidth = 0;
int desktopHeight = 0;
unsigned char steamAvailable = 0;

namespace {

void destroyDisplayModeListAtExit() { clearDisplayModeList(); }
void destroyLeaderboardsAtExit() { destroyLeaderboards(); }
void destroyWorldObjectsAtExit() { destroyWorldObjects(); }

// Four spare handle slots and their companion words.
int spareHandleSlots[4] = {-1, -1, -1, -1};
int spareCompanionWords[8] = {};

}  // namespace

// The flag makes later calls return at once, so nothing is constructed or registered twice.
void runStaticInitialisers() {
    static bool done = false;
    if (done) return;
    done = true;
    // Exit destructors run in the reverse order of registration.
    constructWorldObjects();
    // Registered first, so it runs last: at exit the leaderboards go, then the display mode list,
    // then the world objects.
    std::atexit(destroyWorldObjectsAtExit);
    clearDisplayModeList();
    std::atexit(destroyDisplayModeListAtExit);
    getDesktopSize(&desktopWidth, &desktopHeight);
    markReplaySlotsEmpty();
    constructLeaderboards();
    std::atexit(destroyLeaderboardsAtExit);
    clearFontGlyphTables();
    initTrainingSettings();
}

int resetSessionMarkers() {
    for (int& slot : spareHandleSlots) slot = -1;
    for (int& word : spareCompanionWords) word = 0;
    return 1;
}

void startSessionServices() {
    setModeChangeOption(0);
    selectDrawTarget(BACK_BUFFER);
    selectPresenter(false);
    setWindowResizing(1, 1);
    setImageLoadOption(1);
    resetSessionMarkers();
    offscreenTargetSmall = createRenderTarget(640, 480, 1);
    offscreenTargetLarge = createRenderTarget(1280, 768, 1);
    // A failed start is only recorded as 0; the session goes on without it.
    steamAvailable = SteamAPI_Init() ? 1 : 0;
    findLeaderboard(leaderboards);
    setUpAchievements();
}

int WinMain() {
    // A provisional size; applyDisplayMode below replaces it with the one from the loaded
    // settings.
    setScreenMode(320, 240, 32, 60);
    playSession.credits[0] = 0;
    playSession.credits[1] = 0;
    playerPlayRecords[0] = PlayerPlayRecord{};
    playerPlayRecords[1] = PlayerPlayRecord{};
    resetAssetHandles();
    ChangeWindowMode(1);
    setWaitForVerticalSync(0);
    setWindowTitle("HalvaneTessil ZENTRAVE");
    setKeepRunningInBackground(1);
    setXInputUse(0);
    // On failure the program ends here, before settings, render targets or Steam exist, so there
    // is nothing of theirs to tear down.
    if (initPlatformLayer() == -1) return -1;
    setVolumeCurve(1);
    setArchiveKeyString(archiveKeyString());
    setArchiveExtension("jojo");
    installArchiveFileLayer();  // every load from here on may come out of an archive
    setLogFileOutput(0);
    loadSettingsFiles();
    startSessionServices();
    loadFontMetrics(fontRecord(FONT_JAPANESE), FONT_JAPANESE);
    loadFontMetrics(fontRecord(FONT_GENERAL), FONT_GENERAL);
    loadFontMetrics(fontRecord(FONT_TUTORIAL), FONT_TUTORIAL);
    applyDisplayMode(false, true, 32);
    runMainLoop();
    // Images and sounds are deleted while the platform layer that owns them is still running.
    deleteAllImages();
    // The slots and glyph tables hold handles that died with the images: a
    // later start in the same process must find them empty, not stale.
    resetImageHandleSlots();
    clearFontGlyphTables();
    deleteAllSounds();
    shutdownPlatformLayer();
    SteamAPI_Shutdown();
    return 0;
}
