// Reading and writing replay files.
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/clock.hpp"
#include "platform/file_layer.hpp"
#include "platform/files.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "replay/file/file.hpp"
#include "replay/recorder/recorder.hpp"

namespace {

// A file stem of the folder: not empty, short, no folder separators.
bool isPlainStem(const char* name) {
    // The null test must come first, as the others read the string. The limit of 64 keeps the
    // callers' 96-byte paths whole: the longer folder takes 13 characters, the stem 64, the
    // extension with its dot 7 and the NUL 1, 85 in all.
    if (name == nullptr || name[0] == '\0' || std::strlen(name) > 64) return false;
    if (std::strpbrk(name, "/\\:") != nullptr) return false;
    return std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0;
}

// Missing and wrong size are kept apart because headerFromImage reports them differently, as
// missing and as damaged. loadReplayFile accepts only IMAGE_WHOLE and treats the other two alike.
enum ImageRead { IMAGE_MISSING, IMAGE_WRONG_SIZE, IMAGE_WHOLE };

// The whole file through the file layer (plain files or the data archives).
ImageRead readLayerImage(const char* path, std::vector<unsigned char>& out) {
    // Sized before the file is opened, so the buffer has its full length on every return. Its
    // content counts only with IMAGE_WHOLE; after a short read it may be partly filled.
    out.assign(REPLAY_FILE_SIZE, 0);
    const FileLayerHandle file = openLayerFile(path);
    if (file == 0) return IMAGE_MISSING;
    // The size is compared before the read, so a longer file is not taken for a replay on the
    // strength of its first 327,768 bytes. A short read also counts as the wrong size.
    const bool whole = layerFileSize(file) == static_cast<long long>(REPLAY_FILE_SIZE) &&
                       readLayerFile(file, out.data(), REPLAY_FILE_SIZE) == static_cast<long long>(REPLAY_FILE_SIZE);
    closeLayerFile(file);
    return whole ? IMAGE_WHOLE : IMAGE_WRONG_SIZE;
}

// Writes `out` only on success. Both callers clear it beforehand, so after a failure it is an
// empty header with valid 0.
ReplayReadResult headerFromImage(ImageRead read, const std::vector<unsigned char>& image, ReplayHeader& out) {
    if (read == IMAGE_MISSING) return REPLAY_READ_MISSING;
    if (read == IMAGE_WRONG_SIZE) return REPLAY_READ_DAMAGED;
    const ReplayHeader h = decodeReplayHeader(image.data());
    if (!isSoundReplayHeader(h)) return REPLAY_READ_DAMAGED;
    out = h;
    return REPLAY_READ_OK;
}

// Copies text into a name field, cut to leave room for the NUL; the rest of
// the field is zero.
void copyName(char (&field)[REPLAY_NAME_BYTES], const char* name) {
    std::memset(field, 0, sizeof field);
    if (name == nullptr) return;
    // Copies at most indices 0 to 14; index 15 keeps the zero from memset, which ends a name that
    // was cut.
    for (std::size_t i = 0; i + 1 < sizeof field && name[i] != '\0'; ++i) field[i] = name[i];
}

}  // namespace

void buildReplayHeader(int version, ReplayHeader& header, std::uint64_t score, const char* name1P,
                       const char* name2P, int gameMode, int ship1P, int ship2P, int stageCode, int continues) {
    header = ReplayHeader{};
    header.valid = 1;
    // Any non-zero flag becomes 1, because isSoundReplayHeader rejects a higher value.
    header.novice = playSession.noviceFlag != 0 ? 1 : 0;
    header.score = score;
    copyName(header.name1P, name1P);
    copyName(header.name2P, name2P);
    // Version 106 with mode 2 gives 10602, which replayVersion and replayGameMode split again into
    // 106 and 2. The mode must stay below 100 or it would spill into the version.
    header.versionWord = version * 100 + gameMode;
    header.ship1P = ship1P;
    header.ship2P = ship2P;
    const LocalDateTime now = getLocalDateTime();
    const int date[6] = {now.year, now.month, now.day, now.hour, now.minute, now.second};
    for (int i = 0; i < 6; ++i) header.date[i] = date[i];
    header.stageCode = static_cast<std::int16_t>(stageCode);
    header.continues = static_cast<std::int16_t>(continues);
}


ReplayReadResult readUserReplayHeader(const char* name, ReplayHeader& out) {
    out = ReplayHeader{};
    if (!isPlainStem(name)) return REPLAY_READ_DAMAGED;
    char path[96];
    std::snprintf(path, sizeof path, "%s%s.%s", "replay\\", name, "replay");
    // The one byte extra lets a file that is too long show itself: its count then differs from
    // REPLAY_FILE_SIZE, where a buffer of the exact size could make it look whole.
    std::vector<unsigned char> image(REPLAY_FILE_SIZE + 1, 0);
    const long long n = readWholeFile(path, image.data(), image.size());
    if (n < 0) return REPLAY_READ_MISSING;
    return headerFromImage(n == static_cast<long long>(REPLAY_FILE_SIZE) ? IMAGE_WHOLE : IMAGE_WRONG_SIZE, image, out);
}

ReplayReadResult readSuperPlayReplayHeader(const char* name, ReplayHeader& out) {
    out = ReplayHeader{};
    if (!isPlainStem(name)) return REPLAY_READ_DAMAGED;
    char path[96];
    std::snprintf(path, sizeof path, "Sh\\sysReplay\\%s.%s", name, "replay");
    std::vector<unsigned char> image;
    return headerFromImage(readLayerImage(path, image), image, out);
}

bool loadReplayFile(int number, bool fromSuperPlayList) {
    const int count = fromSuperPlayList ? SUPER_PLAY_REPLAY_COUNT : USER_REPLAY_SLOTS;
    if (number < 1 || number > count) return false;
    char path[64];
    std::snprintf(path, sizeof path, "%s%03d.%s", fromSuperPlayList ? "Sh\\sysReplay\\" : "replay\\", number, "replay");
    std::vector<unsigned char> image;
    if (readLayerImage(path, image) != IMAGE_WHOLE) return false;
    ReplayHeader header{};
    // Everything that can fail comes before the lines below, so a refused file leaves the header
    // table and the mode alone. Playback is armed last, when the events are already in the arrays
    // it reads.
    if (!installReplayEvents(image.data(), image.size(), header)) return false;
    replayHeaders[number - 1] = header;
    startReplayPlayback(fromSuperPlayList);
    return true;
}

void buildRunReplayHeader(ReplayHeader& header, const char* name1P, const char* name2P) {
    // The ships the run was started with: a player who comes back through
    // the fighter select flies another ship from then on, and a playback
    // starts from the selection and makes that choice again on the inputs.
    const auto shipCode = [](int player) {
        const int type = playSession.chosenShipTypes[player];
        // Reads as (TYPE-Z and the flag set) ? 4 : type, so the flag has no effect on the other
        // ships.
        return type == SHIP_TYPE_Z && playSession.typeZPrimeSelected != 0 ? 4 : type;
    };
    int ship1P = shipCode(0);
    int ship2P = shipCode(1);
    // Lineup 0 is the first player alone, 1 the second alone; any other value keeps both ships. At
    // most one of them becomes -1 here, as a sound header needs at least one player.
    if (playSession.playerLineup == 0) ship2P = -1;
    if (playSession.playerLineup == 1) ship1P = -1;
    // Going through uint32 first stops a negative half from being sign-extended into the upper
    // bits. High 12 and low 34,567,890 give 1,234,567,890.
    const std::uint64_t score = static_cast<std::uint64_t>(static_cast<std::uint32_t>(runningResult.score.high)) * 100000000ull +
                                static_cast<std::uint32_t>(runningResult.score.low);
    const int stageCode = replayStageCode(runningResult.progressCode, runningResult.endedInBossFight != 0);
    buildReplayHeader(REPLAY_VERSION, header, score, name1P, name2P, playSession.gameMode, ship1P, ship2P, stageCode,
                      playSession.continueCount & 0xFFFF);
}

// The events come from the recorder's arrays as they stand, so call this before another recording
// or loadReplayFile overwrites them.
bool writeUserReplay(int slot, const char* name1P, const char* name2P) {
    if (slot < 1 || slot > USER_REPLAY_SLOTS) return false;
    makeFolder("replay");
    ReplayHeader header{};
    buildRunReplayHeader(header, name1P, name2P);
    std::vector<unsigned char> image(REPLAY_FILE_SIZE, 0);
    encodeReplayFile(header, image.data());
    char path[64];
    // Slot 7 becomes replay\007.replay, the path that loadReplayFile(7, false) opens.
    std::snprintf(path, sizeof path, "%s%03d.%s", "replay\\", slot, "replay");
    return writeWholeFile(path, image.data(), image.size());
}
