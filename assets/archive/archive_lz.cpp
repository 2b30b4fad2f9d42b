#include "assets/archive/archive.hpp"

#include <cstring>


namespace {

constexpr std::uint64_t LONGEST_MATCH = 31 + (255u << 5) + 4;  // 8195

// Copies `count` bytes from `back` bytes behind `dst`, as a byte-wise forward
// copy would: a distance shorter than the count repeats the last bytes.
// `room` is the output left from dst on. With a distance of at least 8 and
// 8 bytes to spare past the match, whole 8-byte words are copied, each
// reading only bytes already written; the few bytes written past the match
// are written again by the tokens that follow (a block that does not fill
// its output is refused anyway). Otherwise a run is copied in chunks that
// double (distance, then twice that), each reading only bytes written.
void copyMatch(std::uint8_t* dst, std::size_t back, std::size_t count, std::size_t room) {
    const std::uint8_t* src = dst - back;
    if (back >= 8 && room - count >= 8) {
        for (std::size_t k = 0; k < count; k += 8) std::memcpy(dst + k, src + k, 8);
        return;
    }
    if (back >= count) {
        std::memcpy(dst, src, count);
        return;
    }
    std::size_t done = 0;
    while (done < count) {
        std::size_t chunk = back + done;  // [src, dst + done) is periodic and written
        if (chunk > count - done) chunk = count - done;
        std::memcpy(dst + done, src, chunk);
        done += chunk;
    }
}

// Whether any of the eight bytes of `word` equals the byte repeated in
// `pattern` (the classic zero-byte test on their XOR; exact for "any").
bool hasByte(std::uint64_t word, std::uint64_t pattern) {
    const std::uint64_t x = word ^ pattern;
    return ((x - 0x0101010101010101ull) & ~x & 0x8080808080808080ull) != 0;
}

}  // namespace

bool archiveLzDecodedSize(const std::uint8_t* block, std::size_t blockBytes, std::uint64_t& decodedSize) {
    if (block == nullptr || blockBytes < ARCHIVE_LZ_HEADER_BYTES) return false;
    decodedSize = readLe32(block);
    return true;
}

std::uint64_t archiveLzMostDecodedBytes(std::uint64_t tokenBytes) {
    const std::uint64_t rest = tokenBytes % 3;
    if (tokenBytes / 3 > (~std::uint64_t{0} - 35) / LONGEST_MATCH) return ~std::uint64_t{0};
    return tokenBytes / 3 * LONGEST_MATCH + (rest == 2 ? 35 : rest);
}

bool decodeArchiveLz(const std::uint8_t* block, std::size_t blockBytes, std::uint8_t* out, std::size_t outSize) {
    if (block == nullptr || blockBytes < ARCHIVE_LZ_HEADER_BYTES) return false;
    const std::uint32_t decodedSize = readLe32(block);
    const std::uint32_t blockSize = readLe32(block + 4);
    if (blockSize < ARCHIVE_LZ_HEADER_BYTES || blockSize > blockBytes || decodedSize != outSize) return false;
    if (outSize != 0 && out == nullptr) return false;
    const std::uint8_t escape = block[8];
    const std::uint8_t* in = block + ARCHIVE_LZ_HEADER_BYTES;
    const std::uint8_t* const end = block + blockSize;
    std::size_t pos = 0;
    std::uint64_t previousDistance = 0;
    const std::uint64_t escapeWord = 0x0101010101010101ull * escape;
    while (in < end) {
        if (*in != escape) {
            // Literals, eight at a time while no escape byte is among them
            // (most runs are short, so a call per run would cost more).
            while (end - in >= 8 && outSize - pos >= 8) {
                std::uint64_t word;
                std::memcpy(&word, in, 8);
                if (hasByte(word, escapeWord)) break;
                std::memcpy(out + pos, in, 8);
                pos += 8;
                in += 8;
            }
            if (end - in >= 8 && outSize - pos >= 8) {
                // An escape byte is among the next eight: copy up to it.
                while (*in != escape) out[pos++] = *in++;
                continue;
            }
            while (in < end && *in != escape) {
                if (pos == outSize) return false;
                out[pos++] = *in++;
            }
            continue;
        }
        ++in;
        if (in == end) return false;
        const std::uint8_t d = *in++;
        if (d == escape) {
            if (pos == outSize) return false;
            out[pos++] = escape;
            continue;
        }
        const unsigned code = d > escape ? d - 1u : d;
        std::uint64_t length = code >> 3;
        if ((code & 4) != 0) {
            if (in == end) return false;
            length += static_cast<std::uint64_t>(*in++) << 5;
        }
        std::uint64_t distance = previousDistance;
        const unsigned form = code & 3;
        if (form != 3) {
            const std::size_t bytes = form + 1;
            if (static_cast<std::size_t>(end - in) < bytes) return false;
            distance = in[0];
            if (form >= 1) distance |= static_cast<std::uint64_t>(in[1]) << 8;
            if (form == 2) distance |= static_cast<std::uint64_t>(in[2]) << 16;
            in += bytes;
        }
        previousDistance = distance;
        const std::uint64_t count = length + 4;
        const std::uint64_t back = distance + 1;
        if (back > pos || count > outSize - pos) return false;
        copyMatch(out + pos, static_cast<std::size_t>(back), static_cast<std::size_t>(count), outSize - pos);
        pos += static_cast<std::size_t>(count);
    }
    return pos == outSize;
}
