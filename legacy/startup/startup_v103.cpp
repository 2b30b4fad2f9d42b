// The legacy viewer's start-up order, main loop and start-up scene.
#include "legacy/startup/startup.hpp"

#include "assets/files/files.hpp"
#include "assets/groups/groups.hpp"
#include "core/loop/loop.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "legacy/music/music.hpp"
#include "legacy/settings/settings.hpp"
#include "legacy/text/text.hpp"
#include "platform/platform.hpp"

namespace {

const MainLoopForm LEGACY_MAIN_LOOP = {startupSceneV103, exitQuestionV103, saveOnExitV103};

}  // namespace

const char* exitQuestionV103() { return "Do you want to exit the game?"; }

void saveOnExitV103() { savePlayRecordFile(settings); }

void startupSceneV103(World& world) { stepStartupScene(world); }

void runMainLoopV103() { runMainLoopOf(LEGACY_MAIN_LOOP); }

int WinMainV103() {
    // No provisional screen mode: the mode of the settings is the first.
    playSession.credits[0] = 0;
    playSession.credits[1] = 0;
    playerPlayRecords[0] = PlayerPlayRecord{};
    playerPlayRecords[1] = PlayerPlayRecord{};
    resetAssetHandles();
    resetMusicSlotsV103();
    // Read before the platform starts, which keeps the window flag, the scale
    // and the mode for its start: the window opens in the mode read.
    loadSettingsFilesV103();
    ChangeWindowMode(1);
    applyDisplayModeV103(true);
    setWaitForVerticalSync(1);  // and nothing changes it afterwards
    setWindowTitle("HalvaneTessil ZENTRAVE");
    setKeepRunningInBackground(1);
    setXInputUse(0);
    if (initPlatformLayer() == -1) return -1;
    setVolumeCurve(1);
    setArchiveKeyString(archiveKeyString());
    setArchiveExtension("jojo");
    installArchiveFileLayer();
    setLogFileOutput(0);
    // Again where the game reads its settings: the pads can be restored now.
    loadSettingsFilesV103();
    startSessionServices();
    loadFontMetricsV103(fontRecord(FONT_JAPANESE), FONT_JAPANESE);
    loadFontMetricsV103(fontRecord(FONT_GENERAL), FONT_GENERAL);
    loadFontMetricsV103(fontRecord(FONT_TUTORIAL), FONT_TUTORIAL);
    runMainLoopV103();
    deleteAllImages();
    resetImageHandleSlots();
    resetMusicSlotsV103();
    clearFontGlyphTables();
    deleteAllSounds();
    shutdownPlatformLayer();
    SteamAPI_Shutdown();
    return 0;
}
