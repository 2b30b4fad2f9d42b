#pragma once
// The 12-byte archive key and the XOR masking of archive bytes.
#include <array>
#include <cstddef>
#include <cstdint>

constexpr std::size_t ARCHIVE_KEY_BYTES = 12;
using ArchiveKey = std::array<std::uint8_t, ARCHIVE_KEY_BYTES>;

// Every byte of the fill when there is no key string.
constexpr std::uint8_t ARCHIVE_DEFAULT_FILL = 0xAA;
// Every byte of the key tried when the header does not unmask to "DX";
// it is used as it is, without the per-position transform.
constexpr std::uint8_t ARCHIVE_SECOND_FILL = 0xFF;

// The 12 bytes before the transform: the key string's first 12 bytes, or a
// shorter string repeated and cut; the default fill for a null or empty one.
ArchiveKey fillArchiveKey(const char* keyString);
// The fill with every position's own byte transform applied.
ArchiveKey deriveArchiveKey(const char* keyString);
ArchiveKey secondFillArchiveKey();

// XORs each byte with key[index mod 12], the run starting at `keyIndex`.
void applyArchiveKey(std::uint8_t* bytes, std::size_t size, const ArchiveKey& key, std::uint64_t keyIndex);
