#pragma once
// The replay file: an 88-byte header, then 32,768 five-byte events of the
// first player and 32,768 of the second. All integers little-endian. The
// headers of the replay lists live in replayHeaders; entry n - 1 is file n.
#include <cstddef>
#include <cstdint>

constexpr int REPLAY_EVENTS_PER_PLAYER = 32768;
constexpr std::size_t REPLAY_HEADER_SIZE = 88;
constexpr std::size_t REPLAY_EVENT_SIZE = 5;
constexpr std::size_t REPLAY_FILE_SIZE = REPLAY_HEADER_SIZE + 2 * REPLAY_EVENTS_PER_PLAYER * REPLAY_EVENT_SIZE;
static_assert(REPLAY_FILE_SIZE == 327768);
constexpr int REPLAY_HEADER_COUNT = 52;
constexpr int USER_REPLAY_SLOTS = 50;       // replay\001.replay .. 050.replay
constexpr int SUPER_PLAY_REPLAY_COUNT = 16;  // Sh\sysReplay\001.replay .. 016.replay
constexpr int REPLAY_VERSION = 106;          // this program's version x 100
constexpr std::size_t REPLAY_NAME_BYTES = 16;  // 15 characters and the NUL

struct ReplayHeader {
    std::uint8_t valid;     // 1 in every written header; 0 an empty entry
    std::uint8_t novice;    // played under the NOVICE rules
    std::uint8_t reserved[6];
    std::uint64_t score;    // high word x 100,000,000 + low word
    char name1P[REPLAY_NAME_BYTES];
    char name2P[REPLAY_NAME_BYTES];
    std::int32_t versionWord;  // version x 100 + game mode; builds up to 1.02 stored the mode alone
    std::int32_t ship1P;       // -1 did not play, 0..3 ship type, 4 TYPE-Z with its other shot
    std::int32_t ship2P;
    std::int32_t date[6];      // year, month, day, hour, minute, second of saving
    std::int16_t stageCode;    // how far the run got (replayStageCode)
    std::int16_t continues;
};
static_assert(sizeof(ReplayHeader) == REPLAY_HEADER_SIZE);

extern ReplayHeader replayHeaders[REPLAY_HEADER_COUNT];

inline int replayGameMode(const ReplayHeader& h) { return h.versionWord % 100; }
inline int replayVersion(const ReplayHeader& h) { return h.versionWord / 100; }

// Stage field s and boss-reached flag b of a result: 999 -> 99, 6001 -> 61,
// 6002 -> 62, otherwise s x 10 + (b ? 1 : 0).
int replayStageCode(int progressCode, bool bossReached);

// Fills the header: valid 1, the NOVICE flag of the running game, the local
// date and time, version x 100 + mode; reserved bytes zero. Names are copied
// as text and cut to 15 characters.
void buildReplayHeader(int version, ReplayHeader& header, std::uint64_t score, const char* name1P,
                       const char* name2P, int gameMode, int ship1P, int ship2P, int stageCode, int continues);

// Byte images of a header.
void encodeReplayHeader(const ReplayHeader& header, unsigned char* out);
ReplayHeader decodeReplayHeader(const unsigned char* in);
// A header that the lists and the player can trust: valid 1, NOVICE 0 or 1,
// a game mode 0..3, ships -1..4 with at least one player, both names
// NUL-terminated inside their fields.
bool isSoundReplayHeader(const ReplayHeader& header);

enum ReplayReadResult { REPLAY_READ_OK, REPLAY_READ_MISSING, REPLAY_READ_DAMAGED };

// The header of replay\NAME.replay (plain file) or of Sh\sysReplay\NAME.replay
// (through the data archives). `out` is cleared first, so it is valid only
// when the result is REPLAY_READ_OK: a file that is not exactly a replay
// file's size, or whose header is not sound, reads as damaged. The name is a
// file stem of the folder; one with a folder separator is refused.
ReplayReadResult readUserReplayHeader(const char* name, ReplayHeader& out);
ReplayReadResult readSuperPlayReplayHeader(const char* name, ReplayHeader& out);

// Checks a whole replay file image and, only when it is sound (exact size,
// sound header, button indices 0..15), copies its events into the player's
// event arrays and returns its header in `header`. False changes nothing.
bool installReplayEvents(const unsigned char* file, std::size_t size, ReplayHeader& header);

// Loads replay file `number` (1..50 of the user folder, or 1..16 of the
// super-play folder) for playback: its header goes to replayHeaders[number-1],
// its events to the player, and playback is armed (mode 2, frame 0, cursors
// and button states cleared). False, with the mode and the tables untouched,
// when the number is out of range or the file is missing or damaged.
bool loadReplayFile(int number, bool fromSuperPlayList);

// The whole file image of a header and the recorder's events (zero records
// after each player's last event). `out` holds REPLAY_FILE_SIZE bytes.
void encodeReplayFile(const ReplayHeader& header, unsigned char* out);

// The header of the run just played, as the save-replay screen stores it:
// version 106, the running result's score, stage code and continues, the
// game mode and both ships (-1 for a player who did not play).
void buildRunReplayHeader(ReplayHeader& header, const char* name1P, const char* name2P);

// Writes the recording of the run just played as replay\NNN.replay (slot
// 1..50), through a temporary file that replaces the old one only when it was
// written whole. False when the slot is out of range or the write failed.
bool writeUserReplay(int slot, const char* name1P, const char* name2P);
