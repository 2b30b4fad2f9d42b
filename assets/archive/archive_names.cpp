/*
 * Turns path components into the form the name table stores and compares them with entries of a
 * header block. makeArchiveNameEntry measures, copies and upper-cases one component, and
 * archiveNameEntryMatches checks the result against an entry; archiveNameEntryText hands out an
 * entry's name instead, and matchWildcard tests a name against a pattern. The scans ask
 * isArchiveLeadByte where two-byte characters start, so one archive needs the same code set
 * throughout.
 */
#include "assets/archive/archive.hpp"

#include <cstring>


int archiveCodeSet(int version, std::uint64_t charCodeFormat) {
    if (effectiveArchiveVersion(version) < 4 || (charCodeFormat >> 32) != 0) return ARCHIVE_CODE_SET_DEFAULT;
    switch (charCodeFormat) {
    case 932: return ARCHIVE_CODE_SET_SHIFT_JIS;
    case 949: return ARCHIVE_CODE_SET_KOREAN;
    case 950: return ARCHIVE_CODE_SET_BIG5;
    case 936: return ARCHIVE_CODE_SET_GBK;
    default: return ARCHIVE_CODE_SET_DEFAULT;
    }
}

bool isArchiveLeadByte(int codeSet, std::uint8_t byte) {
    if (codeSet == ARCHIVE_CODE_SET_KOREAN || codeSet == ARCHIVE_CODE_SET_BIG5 || codeSet == ARCHIVE_CODE_SET_GBK)
        return byte >= 0x80;
    // Bytes 0xA0 to 0xDF are single characters here, and an unknown code set gets this rule too.
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::size_t archiveComponentLength(const char* text, int codeSet) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(text);
    std::size_t n = 0;
    // In Shift-JIS the bytes 0x83 0x5C are one character, and taking both keeps the 0x5C from
    // ending the component as a backslash. A lead byte right before the terminator counts as one
    // byte, so the scan cannot step over the end.
    while (p[n] != 0 && p[n] != '\\' && p[n] != '/') {
        if (isArchiveLeadByte(codeSet, p[n]) && p[n + 1] != 0)
            n += 2;
        else
            ++n;
    }
    return n;
}

void upperCaseArchiveName(std::uint8_t* bytes, std::size_t size, int codeSet) {
    for (std::size_t i = 0; i < size; ++i) {
        if (isArchiveLeadByte(codeSet, bytes[i]) && i + 1 < size) {
            ++i;  // both bytes stay as they are
            continue;
        }
        if (bytes[i] >= 'a' && bytes[i] <= 'z') bytes[i] = static_cast<std::uint8_t>(bytes[i] - 'a' + 'A');
    }
}

bool makeArchiveNameEntry(const char* text, int codeSet, ArchiveNameEntry& entry) {
    entry = ArchiveNameEntry{};
    const std::size_t length = archiveComponentLength(text, codeSet);
    if (length > ARCHIVE_NAME_MAX_BYTES) return false;
    std::memcpy(entry.upper, text, length);
    upperCaseArchiveName(entry.upper, length, codeSet);
    unsigned sum = 0;
    for (std::size_t i = 0; i < length; ++i) sum += entry.upper[i];
    entry.length = length;
    // Leaves at least one zero after the name: 6 bytes give 2 units and two zeros, 8 bytes give 3
    // units and four. The longest name, 255 bytes, gives 64 units, exactly the size of the array.
    entry.packCount = static_cast<std::uint16_t>(length / 4 + 1);
    // At most 255 * 255 = 65025, so the sum fits 16 bits.
    entry.parity = static_cast<std::uint16_t>(sum);
    return true;
}

namespace {

// The entry's pack count, when the whole entry lies inside the block.
bool entryInside(const std::uint8_t* block, std::uint64_t blockSize, std::uint64_t nameOffset,
                 std::uint16_t& packCount) {
    if (!archiveRangeInside(nameOffset, ARCHIVE_NAME_ENTRY_HEADER_BYTES, blockSize)) return false;
    packCount = readLe16(block + nameOffset);
    return archiveRangeInside(nameOffset, archiveNameEntryBytes(packCount), blockSize);
}

}  // namespace

bool archiveNameEntryMatches(const std::uint8_t* block, std::uint64_t blockSize, std::uint64_t nameOffset,
                             const ArchiveNameEntry& wanted) {
    std::uint16_t packCount = 0;
    if (!entryInside(block, blockSize, nameOffset, packCount)) return false;
    // An equal pack count also bounds the comparison below: a prepared entry has at most 64 units,
    // so memcmp stays inside its array.
    if (packCount != wanted.packCount || readLe16(block + nameOffset + 2) != wanted.parity) return false;
    return std::memcmp(block + nameOffset + ARCHIVE_NAME_ENTRY_HEADER_BYTES, wanted.upper,
                       std::size_t{4} * packCount) == 0;
}

bool archiveNameEntryText(const std::uint8_t* block, std::uint64_t blockSize, std::uint64_t nameOffset,
                          bool storedName, const std::uint8_t*& text, std::size_t& length) {
    std::uint16_t packCount = 0;
    if (!entryInside(block, blockSize, nameOffset, packCount)) return false;
    const std::size_t units = std::size_t{4} * packCount;
    // Two copies of equal size follow the entry header, the upper-case one first and the stored
    // spelling second.
    text = block + nameOffset + ARCHIVE_NAME_ENTRY_HEADER_BYTES + (storedName ? units : 0);
    const void* zero = std::memchr(text, 0, units);
    length = zero != nullptr ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - text) : units;
    return true;
}

bool matchWildcard(const char* pattern, const std::uint8_t* name, std::size_t length, int codeSet) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(pattern);
    std::size_t n = 0;
    for (;;) {
        if (*p == '\0') return n == length;
        if (*p == '*') {
            while (*p == '*') ++p;
            if (*p == '\0') return true;
            // Skip to the first c ahead, a whole character at a time; no retry later.
            while (n < length && name[n] != *p) n += isArchiveLeadByte(codeSet, name[n]) && n + 1 < length ? 2 : 1;
            // Otherwise name[n] equals *p and the plain rules go on: *.TXT on README.TXT skips to
            // offset 6, and the last four bytes then match one by one.
            if (n >= length) return false;
            continue;
        }
        if (n >= length) return false;
        // A two-byte character needs two of these, as each covers one byte.
        if (*p == '?') {
            ++p;
            ++n;
            continue;
        }
        if (isArchiveLeadByte(codeSet, *p) && p[1] != '\0') {
            if (n + 1 >= length || name[n] != p[0] || name[n + 1] != p[1]) return false;
            p += 2;
            n += 2;
            continue;
        }
        if (name[n] != *p) return false;
        ++p;
        ++n;
    }
}
