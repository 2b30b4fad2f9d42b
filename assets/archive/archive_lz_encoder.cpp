// The LZ encoder of the archive builder: greedy parsing over hash chains.
// No library writes this format, so it is written here.
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "assets/archive/archive.hpp"

namespace {

constexpr std::size_t MIN_MATCH = 4;
// Five length bits in the code byte give up to 31, the extra byte up to 255 * 32 = 8160, and
// MIN_MATCH is added back.
constexpr std::size_t MAX_MATCH = 31 + (255u << 5) + 4;  // 8195
constexpr int HASH_BITS = 16;
// Must be a power of two: positions are masked with WINDOW - 1 to find their chain slot.
constexpr std::size_t WINDOW = std::size_t{1} << 18;  // positions kept in the chains
constexpr std::size_t MAX_BACK = WINDOW - 1;
constexpr int CHAIN_DEPTH = 24;
constexpr std::int64_t NO_POSITION = -1;

std::uint32_t hashAt(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return (v * 2654435761u) >> (32 - HASH_BITS);
}

// The ranges may overlap: with b one byte behind a, a run of equal bytes matches up to the limit.
std::size_t matchLength(const std::uint8_t* a, const std::uint8_t* b, std::size_t limit) {
    std::size_t n = 0;
    while (n < limit && a[n] == b[n]) ++n;
    return n;
}

std::size_t distanceBytes(std::uint64_t distance) {
    if (distance <= 0xFF) return 1;
    return distance <= 0xFFFF ? 2 : 3;
}

class TokenWriter {
public:
    TokenWriter(std::vector<std::uint8_t>& out, std::uint8_t escape) : out_(out), escape_(escape) {}

    void literal(std::uint8_t b) {
        out_.push_back(b);
        if (b == escape_) out_.push_back(b);
    }

    // `back` is how far behind the copy starts (distance + 1).
    void match(std::size_t count, std::size_t back, bool repeat) {
        const std::uint64_t distance = back - 1;
        const std::size_t length = count - MIN_MATCH;
        // Five low length bits on top, then a flag for the extra length byte, then two form bits.
        // A count of 40 gives length 36: 36 & 31 = 4 goes in as 32, the flag makes it 36, and the
        // extra byte is 36 >> 5 = 1.
        unsigned code = static_cast<unsigned>((length & 31) << 3);
        if (length > 31) code |= 4;
        unsigned form = repeat ? 3 : static_cast<unsigned>(distanceBytes(distance) - 1);
        // Code 255 has no token byte (codes from E up are stored plus one).
        if ((code | form) == 255) form = static_cast<unsigned>(distanceBytes(distance) - 1);
        code |= form;
        out_.push_back(escape_);
        // Codes from the escape up move by one so that the byte after an escape is never the
        // escape itself, which the decoder reads as a literal: with escape 32, code 31 stays 31
        // and code 36 becomes 37.
        out_.push_back(static_cast<std::uint8_t>(code < escape_ ? code : code + 1));
        if (length > 31) out_.push_back(static_cast<std::uint8_t>(length >> 5));
        if (form != 3)
            for (unsigned i = 0; i <= form; ++i) out_.push_back(static_cast<std::uint8_t>(distance >> (8 * i)));
    }

private:
    std::vector<std::uint8_t>& out_;
    std::uint8_t escape_;
};

std::size_t tokenCost(std::size_t count, std::uint64_t distance, bool repeat) {
    return 2 + (count - MIN_MATCH > 31 ? 1 : 0) + (repeat ? 0 : distanceBytes(distance));
}

}  // namespace

// An empty vector means failure; empty input still gives a block of just the header.
std::vector<std::uint8_t> encodeArchiveLz(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> out;
    if (size > std::numeric_limits<std::uint32_t>::max() || (size != 0 && data == nullptr)) return out;

    // The rarest byte is the escape: it costs two bytes as a literal.
    std::array<std::uint64_t, 256> counts{};
    for (std::size_t i = 0; i < size; ++i) ++counts[data[i]];
    // On a tie the lowest value wins; if some byte value is absent from the data, no literal needs
    // doubling.
    const std::uint8_t escape =
        static_cast<std::uint8_t>(std::min_element(counts.begin(), counts.end()) - counts.begin());

    out.reserve(ARCHIVE_LZ_HEADER_BYTES + size / 2 + 16);
    out.resize(ARCHIVE_LZ_HEADER_BYTES);
    TokenWriter writer(out, escape);

    std::vector<std::int64_t> head(std::size_t{1} << HASH_BITS, NO_POSITION);
    std::vector<std::int64_t> chain(WINDOW, NO_POSITION);
    auto insert = [&](std::size_t pos) {
        if (pos + MIN_MATCH > size) return;
        const std::uint32_t h = hashAt(data + pos);
        // The old head must be linked before it is replaced, or the position would point to
        // itself.
        chain[pos & (WINDOW - 1)] = head[h];
        head[h] = static_cast<std::int64_t>(pos);
    };

    std::size_t previousBack = 1;  // the decoder's previous distance starts at 0
    std::size_t pos = 0;
    while (pos < size) {
        const std::size_t limit = std::min(MAX_MATCH, size - pos);
        std::size_t bestCount = 0;
        std::size_t bestBack = 0;
        bool bestRepeat = false;
        if (limit >= MIN_MATCH) {
            // The previous distance is tried first because repeating it costs no distance bytes;
            // it must not reach before the start of the data.
            if (previousBack <= pos) {
                const std::size_t n = matchLength(data + pos, data + pos - previousBack, limit);
                if (n >= MIN_MATCH) {
                    bestCount = n;
                    bestBack = previousBack;
                    bestRepeat = true;
                }
            }
            std::int64_t candidate = head[hashAt(data + pos)];
            for (int depth = 0; depth < CHAIN_DEPTH && candidate != NO_POSITION && bestCount < limit; ++depth) {
                const std::size_t back = pos - static_cast<std::size_t>(candidate);
                // Chains run from newer to older positions, so the rest are farther still, and
                // their slots may have been reused.
                if (back > MAX_BACK) break;
                const std::size_t n = matchLength(data + pos, data + candidate, limit);
                // Longer wins; among equals the cheaper token.
                if (n > bestCount || (n == bestCount && n >= MIN_MATCH && !bestRepeat &&
                                      tokenCost(n, back - 1, false) < tokenCost(n, bestBack - 1, false))) {
                    bestCount = n;
                    bestBack = back;
                    bestRepeat = back == previousBack;
                }
                candidate = chain[static_cast<std::size_t>(candidate) & (WINDOW - 1)];
            }
        }
        std::size_t literalCost = 0;
        for (std::size_t i = 0; i < bestCount; ++i) literalCost += data[pos + i] == escape ? 2 : 1;
        // The length test comes first because tokenCost subtracts MIN_MATCH. A new match of 4 at
        // distance 300 costs 4 bytes, no less than four plain literals, so a literal is written;
        // as a repeat it costs 2 and wins.
        if (bestCount >= MIN_MATCH && tokenCost(bestCount, bestBack - 1, bestRepeat) < literalCost) {
            writer.match(bestCount, bestBack, bestRepeat);
            previousBack = bestBack;
            for (std::size_t i = 0; i < bestCount; ++i) insert(pos + i);
            pos += bestCount;
        } else {
            writer.literal(data[pos]);
            insert(pos);
            ++pos;
        }
    }

    if (out.size() > std::numeric_limits<std::uint32_t>::max()) return {};
    // The header is filled in last, when the block size is known; that size counts the header too,
    // as decodeArchiveLz expects.
    writeLe32(out.data(), static_cast<std::uint32_t>(size));
    writeLe32(out.data() + 4, static_cast<std::uint32_t>(out.size()));
    out[8] = escape;
    return out;
}
