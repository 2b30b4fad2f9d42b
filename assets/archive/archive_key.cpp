#include "assets/archive/archive.hpp"

#include <cstring>

namespace {

std::uint8_t swapNibbles(std::uint8_t b) { return static_cast<std::uint8_t>((b >> 4) | (b << 4)); }
std::uint8_t rotateRight(std::uint8_t b, int count) {
    return static_cast<std::uint8_t>((b >> count) | (b << (8 - count)));
}
std::uint8_t complement(std::uint8_t b) { return static_cast<std::uint8_t>(~b); }

// The transform the archive tool applies at each key position; the game's
// archives were built with exactly these.
std::uint8_t transformKeyByte(std::size_t position, std::uint8_t b) {
    switch (position) {
    case 0: return complement(b);
    case 1: return swapNibbles(b);
    case 2: return static_cast<std::uint8_t>(b ^ 0x8A);
    case 3: return complement(swapNibbles(b));
    case 4: return complement(b);
    case 5: return static_cast<std::uint8_t>(b ^ 0xAC);
    case 6: return complement(b);
    case 7: return complement(rotateRight(b, 3));
    case 8: return rotateRight(b, 5);
    case 9: return static_cast<std::uint8_t>(b ^ 0x7F);
    case 10: return static_cast<std::uint8_t>(swapNibbles(b) ^ 0xD6);
    default: return static_cast<std::uint8_t>(b ^ 0xCC);
    }
}

}  // namespace

ArchiveKey fillArchiveKey(const char* keyString) {
    ArchiveKey key;
    const std::size_t length = keyString != nullptr ? std::strlen(keyString) : 0;
    for (std::size_t i = 0; i < ARCHIVE_KEY_BYTES; ++i)
        key[i] = length == 0 ? ARCHIVE_DEFAULT_FILL : static_cast<std::uint8_t>(keyString[i % length]);
    return key;
}

ArchiveKey deriveArchiveKey(const char* keyString) {
    ArchiveKey key = fillArchiveKey(keyString);
    for (std::size_t i = 0; i < ARCHIVE_KEY_BYTES; ++i) key[i] = transformKeyByte(i, key[i]);
    return key;
}

ArchiveKey secondFillArchiveKey() {
    ArchiveKey key;
    key.fill(ARCHIVE_SECOND_FILL);
    return key;
}

void applyArchiveKey(std::uint8_t* bytes, std::size_t size, const ArchiveKey& key, std::uint64_t keyIndex) {
    std::size_t k = static_cast<std::size_t>(keyIndex % ARCHIVE_KEY_BYTES);
    std::size_t i = 0;
    // Byte-wise until the key index is a multiple of 12 ...
    for (; i < size && k != 0; ++i) {
        bytes[i] ^= key[k];
        k = k + 1 == ARCHIVE_KEY_BYTES ? 0 : k + 1;
    }
    // ... then whole groups of four key periods: 48 bytes are a whole
    // number of vector lanes, so the compiler turns this into wide XORs
    // (the result is the byte rule's all the same) ...
    constexpr std::size_t GROUP = 4 * ARCHIVE_KEY_BYTES;
    std::uint8_t pattern[GROUP];
    for (std::size_t j = 0; j < GROUP; ++j) pattern[j] = key[j % ARCHIVE_KEY_BYTES];
    for (; size - i >= GROUP; i += GROUP)
        for (std::size_t j = 0; j < GROUP; ++j) bytes[i + j] ^= pattern[j];
    // ... and a byte-wise tail.
    for (std::size_t j = 0; i < size; ++i, ++j) bytes[i] ^= pattern[j];
}
