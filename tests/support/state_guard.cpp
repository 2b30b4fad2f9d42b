// Every test must leave the process as it found it, so that the suite passes
// as one process in any order, not only one test per process. This listener
// takes a reading of the shared state before each test and fails the test
// that changed it, naming what it left behind; it then puts the state back,
// so that one careless test fails alone instead of every test after it.
//
// The settings record and the setting words kept beside it are put back
// after every test without a failure (but for the screen layout, read
// above with the layout placement): tests set the settings they need,
// and many need a few (the rule words, a layout, a panel type), but what
// one leaves must not reach the next (another panel type loads other HUD
// images; another difficulty changes play).
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include <unistd.h>

#include "assets/files/files.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "legacy/legacy.hpp"
#include "platform/backend.hpp"
#include "platform/file_layer.hpp"
#include "platform/kit.hpp"
#include "platform/loading.hpp"
#include "platform/machine/load_queue.hpp"
#include "replay/file/file.hpp"
#include "support/state_guard.hpp"

namespace {

struct Reading {
    std::string workingFolder;
    bool headless = false;
    bool platformReady = false;
    int pendingLoads = 0;
    int asyncLoading = 0;
    bool fileLayerInstalled = false;
    int openArchives = 0;
    int openFiles = 0;
    LayoutPlacement placement{};
    int screenLayout = 0;
    unsigned char pixelSnap = 0;
    ShakeOffset shake{};
    // Set, the menu scene runs only the overlay menus: a later run's title never moves.
    unsigned char menuOverPlay = 0;
    // The replay lists' headers: a list page forced open reads them as they are.
    ReplayHeader headers[REPLAY_HEADER_COUNT]{};
    // The program form, and whether the legacy viewer's music channel is silent.
    const ProgramForm* form = nullptr;
    bool legacyChannelSilent = true;
};

Reading take() {
    Reading r;
    char buffer[4096];
    r.workingFolder = ::getcwd(buffer, sizeof buffer) != nullptr ? buffer : "";
    r.headless = isHeadlessBackend();
    r.platformReady = isPlatformLayerReady();
    r.pendingLoads = load_queue::pending();
    r.asyncLoading = isAsyncLoading();
    r.fileLayerInstalled = isFileLayerInstalled();
    r.openArchives = countOpenArchives();
    r.openFiles = countOpenArchivedOrPlainFiles();
    r.placement = layoutPlacement;
    r.screenLayout = settings.screenLayout;
    r.pixelSnap = pixelSnap;
    r.shake = shakeOffset;
    r.menuOverPlay = playScene.menuOverPlay;
    std::memcpy(r.headers, replayHeaders, sizeof replayHeaders);
    r.form = &programForm();
    r.legacyChannelSilent = currentMusicTrackV103 == nullptr;
    return r;
}

// The settings as each test finds them.
struct SettingsReading {
    Settings settings{};
    int panelType = 0;
    int trainingSettings[TRAINING_RECORD_COUNT][TRAINING_FIELD_COUNT]{};
    int trainingSlot = 0;
    int configFileNumber = 0;
    int statisticsFileNumber = 0;

    void take() {
        settings = ::settings;
        panelType = ::panelType;
        std::memcpy(trainingSettings, ::trainingSettings, sizeof trainingSettings);
        trainingSlot = ::trainingSlot;
        configFileNumber = ::configFileNumber;
        statisticsFileNumber = ::statisticsFileNumber;
    }
    void putBack() const {
        ::settings = settings;
        ::panelType = panelType;
        std::memcpy(::trainingSettings, trainingSettings, sizeof trainingSettings);
        ::trainingSlot = trainingSlot;
        ::configFileNumber = configFileNumber;
        ::statisticsFileNumber = statisticsFileNumber;
    }
};

class StateGuard : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        before_ = take();
        settingsBefore_.take();
    }

    void OnTestEnd(const ::testing::TestInfo& test) override {
        const Reading after = take();
        settingsBefore_.putBack();
        std::ostringstream left;
        if (after.workingFolder != before_.workingFolder)
            left << "\n  the working folder is " << after.workingFolder << ", was " << before_.workingFolder;
        if (after.platformReady != before_.platformReady)
            left << "\n  the platform layer is " << (after.platformReady ? "still running" : "stopped");
        if (after.headless != before_.headless)
            left << "\n  the " << (after.headless ? "headless" : "window") << " backend is chosen";
        if (after.pendingLoads != before_.pendingLoads)
            left << "\n  " << after.pendingLoads << " loads are pending, were " << before_.pendingLoads;
        if (after.asyncLoading != before_.asyncLoading) left << "\n  asynchronous loading is " << after.asyncLoading;
        if (after.fileLayerInstalled != before_.fileLayerInstalled)
            left << "\n  a file layer is " << (after.fileLayerInstalled ? "installed" : "uninstalled");
        if (after.openArchives != before_.openArchives)
            left << "\n  " << after.openArchives << " archives are open, were " << before_.openArchives;
        if (after.openFiles != before_.openFiles)
            left << "\n  " << after.openFiles << " files are open, were " << before_.openFiles;
        const LayoutPlacement& a = after.placement;
        const LayoutPlacement& b = before_.placement;
        if (a.offsetX0 != b.offsetX0 || a.offsetX3 != b.offsetX3 || a.scale3 != b.scale3 ||
            a.pivotSmall != b.pivotSmall || a.scaleSmall != b.scaleSmall || a.originSmall != b.originSmall ||
            a.pivotLarge != b.pivotLarge || a.scaleLarge != b.scaleLarge || a.originLarge != b.originLarge ||
            a.sceneWidthMark != b.sceneWidthMark)
            left << "\n  the layout placement changed";
        if (after.screenLayout != before_.screenLayout)
            left << "\n  the screen layout is " << after.screenLayout << ", was " << before_.screenLayout;
        if (after.pixelSnap != before_.pixelSnap) left << "\n  pixel snapping is " << int(after.pixelSnap);
        if (after.shake.x != before_.shake.x || after.shake.y != before_.shake.y)
            left << "\n  the screen is shaken by " << after.shake.x << ", " << after.shake.y;
        if (after.menuOverPlay != before_.menuOverPlay) left << "\n  a menu lies over play";
        if (std::memcmp(after.headers, before_.headers, sizeof after.headers) != 0)
            left << "\n  the replay lists' headers changed";
        if (after.form != before_.form) left << "\n  the program form is " << after.form->programName;
        if (after.legacyChannelSilent != before_.legacyChannelSilent) left << "\n  the legacy viewer's music channel plays";
        if (left.str().empty()) return;
        ADD_FAILURE() << test.test_suite_name() << "." << test.name() << " left shared state behind:" << left.str();
        restore();
    }

    void restore() {
        if (::chdir(before_.workingFolder.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << before_.workingFolder;
        if (isPlatformLayerReady()) shutdownPlatformLayer();
        load_queue::finishAll();
        useWindowBackend();
        setAsyncLoading(0);
        uninstallFileLayer();
        endArchiveLayer();
        layoutPlacement = before_.placement;
        settings.screenLayout = before_.screenLayout;
        pixelSnap = before_.pixelSnap;
        shakeOffset = before_.shake;
        playScene.menuOverPlay = before_.menuOverPlay;
        std::memcpy(replayHeaders, before_.headers, sizeof replayHeaders);
        useProgramForm(*before_.form);
        if (before_.legacyChannelSilent) currentMusicTrackV103 = nullptr;
    }

    Reading before_;
    SettingsReading settingsBefore_;
};

// The settings before the first test: what every test finds.
SettingsReading atStartUp;

// Registered before main runs, so that every test of the binary is guarded.
const bool registered = [] {
    atStartUp.take();
    ::testing::UnitTest::GetInstance()->listeners().Append(new StateGuard);
    return true;
}();

}  // namespace

bool settingsAreAsAtStartUp() {
    SettingsReading now;
    now.take();
    const Settings& a = now.settings;
    const Settings& b = atStartUp.settings;
    // Field by field where it matters to the tests that follow: the rule
    // words, the layout and language, the panel type and the training sets.
    return std::memcmp(a.ruleWords, b.ruleWords, sizeof a.ruleWords) == 0 && a.screenLayout == b.screenLayout &&
           a.language == b.language && a.starFadeLevel == b.starFadeLevel &&
           a.arrangedSoundtrack == b.arrangedSoundtrack &&
           std::memcmp(a.stageMusicChoice, b.stageMusicChoice, sizeof a.stageMusicChoice) == 0 &&
           now.panelType == atStartUp.panelType && now.trainingSlot == atStartUp.trainingSlot &&
           std::memcmp(now.trainingSettings, atStartUp.trainingSettings, sizeof now.trainingSettings) == 0;
}
