// The scans that fill the header table of the replay lists.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files.hpp"
#include "replay/file/file.hpp"
#include "replay/lists/lists.hpp"

ReplayEntryStatus replayEntryStatus[REPLAY_HEADER_COUNT] = {};

namespace {

constexpr int NUMBER_CHARACTERS = 3;

bool isNumberCharacter(char c) { return c != '\0' && std::strchr("-0123456789 \t", c) != nullptr; }

// The header of a read as the list shows it: filled, empty or damaged.
void takeHeader(int entry, ReplayReadResult read, const ReplayHeader& header) {
    replayHeaders[entry] = header;  // cleared by the reader unless the read was sound
    replayHeaders[entry].valid = read == REPLAY_READ_OK ? 1 : 0;
    replayEntryStatus[entry] = read == REPLAY_READ_OK       ? REPLAY_ENTRY_FILLED
                               : read == REPLAY_READ_DAMAGED ? REPLAY_ENTRY_DAMAGED
                                                             : REPLAY_ENTRY_EMPTY;
}

}  // namespace

int replayNumberOfFileName(const char* fileName) {
    if (fileName == nullptr) return 0;
    for (int i = 0; i < NUMBER_CHARACTERS; ++i)
        if (!isNumberCharacter(fileName[i])) return 0;
    // Read as the C library's decimal reading does: blanks, a sign, digits.
    int i = 0;
    while (i < NUMBER_CHARACTERS && (fileName[i] == ' ' || fileName[i] == '\t')) ++i;
    int sign = 1;
    if (i < NUMBER_CHARACTERS && fileName[i] == '-') {
        sign = -1;
        ++i;
    }
    int value = 0;
    while (i < NUMBER_CHARACTERS && fileName[i] >= '0' && fileName[i] <= '9') value = value * 10 + (fileName[i++] - '0');
    return sign * value;
}

void scanUserReplays() {
    std::vector<std::string> names;
    listReplayFolder("replay\\", "replay", names);
    for (int k = 0; k < REPLAY_HEADER_COUNT; ++k) {
        const std::string* found = nullptr;
        for (const std::string& name : names) {
            if (replayNumberOfFileName(name.c_str()) == k + 1) {
                found = &name;
                break;
            }
        }
        if (found == nullptr) {
            replayHeaders[k].valid = 0;
            replayEntryStatus[k] = REPLAY_ENTRY_EMPTY;
            continue;
        }
        // The three characters name the file read: "007x.replay" reads 007.
        const std::string stem = found->substr(0, NUMBER_CHARACTERS);
        ReplayHeader header{};
        takeHeader(k, readUserReplayHeader(stem.c_str(), header), header);
    }
}

void scanSystemReplays() {
    for (int k = 1; k <= SUPER_PLAY_REPLAY_COUNT; ++k) {
        char stem[12];  // room for any int, as an optimising compiler asks
        std::snprintf(stem, sizeof stem, "%03d", k);
        ReplayHeader header{};
        takeHeader(k - 1, readSuperPlayReplayHeader(stem, header), header);
    }
}
