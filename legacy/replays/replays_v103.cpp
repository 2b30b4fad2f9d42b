// The viewer's replay rule, its user-replay loader and the list, confirm,
// guide and return steps under its rules.
#include "legacy/replays/replays.hpp"

#include <cstdio>

#include "core/services/services.hpp"
#include "frontend/frontend.hpp"
#include "legacy/form/form.hpp"
#include "platform/files.hpp"
#include "replay/replay.hpp"

namespace {

// Loads user replays from the working folder and starts their playback, and runs the game's list,
// confirm, guide and return steps in a ProgramFormScope. A start goes from the number to a
// three-digit name, to the file's bytes, to the events and header, and then to the game that the
// header describes. The header table is written only once the events have been installed.
constexpr int USER_LIST_HELP_V103 = 129;
constexpr int ROWS = USER_REPLAY_SLOTS;

// One byte more than a replay file, to tell a longer file.
unsigned char fileImage[REPLAY_FILE_SIZE + 1];

// The loop leaves at the first character that is no digit, so the terminator of a shorter name
// ends it before anything past it is read.
bool isThreeDigits(const char* name) {
    if (name == nullptr) return false;
    for (int i = 0; i < 3; ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return name[3] == '\0';
}

}  // namespace

bool warnsAboutVersionV103(int versionQuotient) { return versionQuotient >= FIRST_NEW_FORMAT_VERSION; }

const ReplayForm REPLAYS_V103 = {
    .name = "1.03: warns about 1.03 and later",
    .warnsAbout = warnsAboutVersionV103,
    .warningBlock = MESSAGE_NEW_REPLAY,
    .hasSuperPlayList = false,
    .userListHelpEntry = USER_LIST_HELP_V103,
    .leavingListReleasesImages = false,
    .loadUserReplay = loadUserReplayNumberV103,
    .guideSecondStyleOnly = true,
};

bool loadUserReplayV103(const char* name) {
    if (!isThreeDigits(name)) return false;
    const int number = (name[0] - '0') * 100 + (name[1] - '0') * 10 + (name[2] - '0');
    if (number < 1 || number > USER_REPLAY_SLOTS) return false;
    char path[32];
    std::snprintf(path, sizeof path, "%s%s.%s", "replay\\", name, "replay");
    // The replay folder's own files, never the data archives.
    const long long size = readWholeFile(path, fileImage, sizeof fileImage);
    if (size != static_cast<long long>(REPLAY_FILE_SIZE)) return false;
    ReplayHeader header{};
    // The header is read into a local and copied to the table afterwards, so a damaged file leaves
    // the former entry in place.
    if (!installReplayEvents(fileImage, REPLAY_FILE_SIZE, header)) return false;
    replayHeaders[number - 1] = header;
    startReplayPlayback(false);
    return true;
}

bool loadUserReplayNumberV103(int number) {
    char name[8];
    // Numbers out of range come out as names the loader refuses: 1000 gives four digits and -5
    // gives "-05".
    std::snprintf(name, sizeof name, "%03d", number);
    return loadUserReplayV103(name);
}

bool startUserReplayPlaybackV103(int number, int viewer) {
    ProgramFormScope form(LEGACY_PROGRAM);
    if (!loadUserReplayNumberV103(number)) return false;
    replaySession.replayListIndex = number - 1;
    if (startReplayGame(replayHeaders[number - 1], viewer)) return true;
    // The load has already armed the playback, so it is stopped again when the game cannot start.
    stopReplay();
    return false;
}

void drawReplayListV103(int cursor, double scroll, int frame) {
    ProgramFormScope form(LEGACY_PROGRAM);
    drawReplayList(cursor, scroll, ROWS, frame, true, false, LIST_BAR_LIST, 195);
}

void drawMenuMessageWindowV103(CMover* menu) {
    ProgramFormScope form(LEGACY_PROGRAM);
    drawMenuMessageWindow(menu);
}

void updateUserReplayListV103(CMover* menu) {
    ProgramFormScope form(LEGACY_PROGRAM);
    updateUserReplayList(menu);
}

void confirmReplayPlaybackV103(CMover* menu) {
    ProgramFormScope form(LEGACY_PROGRAM);
    confirmReplayPlayback(menu);
}

void returnToReplayListAfterPlaybackV103(int player) {
    ProgramFormScope form(LEGACY_PROGRAM);
    returnToReplayListAfterPlayback(player);
}

void drawInputDisplaySecondStyleV103() {
    ProgramFormScope form(LEGACY_PROGRAM);
    drawReplayInputOverlay();
}

void placeInputDisplayV103() {
    ProgramFormScope form(LEGACY_PROGRAM);
    placeInputDisplay();
}

int readReplayViewerControlsV103() {
    ProgramFormScope form(LEGACY_PROGRAM);
    // The call finishes before the scope object is destroyed, so the whole reading is done under
    // it.
    return readReplayViewerControls();
}
