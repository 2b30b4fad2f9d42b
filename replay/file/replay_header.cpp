/*
 * Turns a replay header into its 88 file bytes and back, and judges whether a decoded header can
 * be used. Numbers are taken apart and put together byte by byte, lowest first, so the file does
 * not depend on the byte order of the machine. Encoder and decoder repeat the same fixed offsets
 * and must be changed together. Decoding itself rejects nothing, so its result has to pass
 * isSoundReplayHeader before its names or mode are relied on.
 */
#include "replay/file/file.hpp"

#include <cstring>

#include "player/joining/joining.hpp"

// Zero at start, so each entry reads as empty (valid 0) until a header is stored in it.
ReplayHeader replayHeaders[REPLAY_HEADER_COUNT];

namespace {

void put32(unsigned char* out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(v >> (8 * i));
}
void put16(unsigned char* out, std::uint16_t v) {
    out[0] = static_cast<unsigned char>(v);
    out[1] = static_cast<unsigned char>(v >> 8);
}
std::uint32_t get32(const unsigned char* in) {
    return static_cast<std::uint32_t>(in[0]) | static_cast<std::uint32_t>(in[1]) << 8 |
           static_cast<std::uint32_t>(in[2]) << 16 | static_cast<std::uint32_t>(in[3]) << 24;
}
std::uint16_t get16(const unsigned char* in) {
    return static_cast<std::uint16_t>(in[0] | in[1] << 8);
}

// A name read from a file may fill all 16 bytes; used as a C string it would run on into the next
// field.
bool hasNul(const char (&field)[REPLAY_NAME_BYTES]) {
    return std::memchr(field, '\0', sizeof field) != nullptr;
}

}  // namespace

// Progress 5 gives 51 with the boss reached and 50 without. The codes 6001 and 6002 need their own
// values: times ten they would not fit the header's 16-bit field.
int replayStageCode(int progressCode, bool bossReached) {
    switch (progressCode) {
    case 999: return 99;
    case 6001: return 61;
    case 6002: return 62;
    default: return progressCode * 10 + (bossReached ? 1 : 0);
    }
}

void encodeReplayHeader(const ReplayHeader& h, unsigned char* out) {
    std::memset(out, 0, REPLAY_HEADER_SIZE);
    out[0] = h.valid;
    out[1] = h.novice;
    // Bytes 2..7 stay zero: nothing reads them.
    put32(out + 8, static_cast<std::uint32_t>(h.score));
    put32(out + 12, static_cast<std::uint32_t>(h.score >> 32));
    std::memcpy(out + 16, h.name1P, REPLAY_NAME_BYTES);
    std::memcpy(out + 32, h.name2P, REPLAY_NAME_BYTES);
    put32(out + 48, static_cast<std::uint32_t>(h.versionWord));
    put32(out + 52, static_cast<std::uint32_t>(h.ship1P));
    put32(out + 56, static_cast<std::uint32_t>(h.ship2P));
    for (int i = 0; i < 6; ++i) put32(out + 60 + 4 * i, static_cast<std::uint32_t>(h.date[i]));
    put16(out + 84, static_cast<std::uint16_t>(h.stageCode));
    put16(out + 86, static_cast<std::uint16_t>(h.continues));
}

ReplayHeader decodeReplayHeader(const unsigned char* in) {
    ReplayHeader h{};
    h.valid = in[0];
    h.novice = in[1];
    std::memcpy(h.reserved, in + 2, sizeof h.reserved);
    h.score = static_cast<std::uint64_t>(get32(in + 8)) | static_cast<std::uint64_t>(get32(in + 12)) << 32;
    std::memcpy(h.name1P, in + 16, REPLAY_NAME_BYTES);
    std::memcpy(h.name2P, in + 32, REPLAY_NAME_BYTES);
    h.versionWord = static_cast<std::int32_t>(get32(in + 48));
    h.ship1P = static_cast<std::int32_t>(get32(in + 52));
    h.ship2P = static_cast<std::int32_t>(get32(in + 56));
    for (int i = 0; i < 6; ++i) h.date[i] = static_cast<std::int32_t>(get32(in + 60 + 4 * i));
    // The cast by way of int16 brings the sign back: bytes FF FF read as -1, not 65535.
    h.stageCode = static_cast<std::int16_t>(get16(in + 84));
    h.continues = static_cast<std::int16_t>(get16(in + 86));
    return h;
}

bool isSoundReplayHeader(const ReplayHeader& h) {
    // A negative word must go here, since its remainder can still look like a mode: -100 % 100 is
    // 0.
    if (h.valid != 1 || h.novice > 1 || h.versionWord < 0) return false;
    const int mode = replayGameMode(h);
    if (mode < GAME_MODE_BOOST || mode > GAME_MODE_TIME_ATTACK) return false;
    const auto shipOk = [](std::int32_t s) { return s >= -1 && s <= 4; };
    if (!shipOk(h.ship1P) || !shipOk(h.ship2P) || (h.ship1P == -1 && h.ship2P == -1)) return false;
    return hasNul(h.name1P) && hasNul(h.name2P);
}
