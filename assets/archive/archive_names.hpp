#pragma once
// Names inside an archive: code sets, upper-casing and the search form.
#include <cstddef>
#include <cstdint>

// Which bytes of a name start a two-byte character.
enum ArchiveCodeSet : int {
    ARCHIVE_CODE_SET_DEFAULT = 0,  // Shift-JIS lead bytes
    ARCHIVE_CODE_SET_SHIFT_JIS = 1,
    ARCHIVE_CODE_SET_KOREAN = 2,
    ARCHIVE_CODE_SET_BIG5 = 3,
    ARCHIVE_CODE_SET_GBK = 4,
};

// From the header's code page: 932, 949, 950, 936 give code sets 1 to 4;
// anything else, a version below 4, or a 64-bit value with upper bits set, 0.
int archiveCodeSet(int version, std::uint64_t charCodeFormat);
bool isArchiveLeadByte(int codeSet, std::uint8_t byte);

// Longest single path component the search form holds; longer names
// cannot be looked up.
constexpr std::size_t ARCHIVE_NAME_MAX_BYTES = 255;

// A component in the form the name table stores: upper-case, zero-padded
// to whole 4-byte units, with its pack count and parity.
struct ArchiveNameEntry {
    std::uint16_t packCount = 0;  // name length / 4 + 1
    std::uint16_t parity = 0;     // byte sum of the upper-case name
    std::size_t length = 0;       // bytes of the name itself
    std::uint8_t upper[(ARCHIVE_NAME_MAX_BYTES / 4 + 1) * 4] = {};
};

// Bytes of the component at `text`: up to a "\\", a "/" or the end, a
// two-byte character always taken whole (its second byte is never a
// separator).
std::size_t archiveComponentLength(const char* text, int codeSet);

// Upper-cases one byte string in place: single-byte a-z to A-Z, both bytes
// of a two-byte character unchanged.
void upperCaseArchiveName(std::uint8_t* bytes, std::size_t size, int codeSet);

// The search form of the component at `text`. False when the component is
// longer than ARCHIVE_NAME_MAX_BYTES.
bool makeArchiveNameEntry(const char* text, int codeSet, ArchiveNameEntry& entry);

// Whether the name entry at `nameOffset` of the header block has this
// search form: pack count, parity and every upper-case unit equal. An entry
// that does not lie wholly inside the block matches nothing.
bool archiveNameEntryMatches(const std::uint8_t* block, std::uint64_t blockSize, std::uint64_t nameOffset,
                             const ArchiveNameEntry& wanted);

// The upper-case or the stored name of the entry at `nameOffset`, up to its
// first zero byte. False (and nothing set) when the entry is not inside the block.
bool archiveNameEntryText(const std::uint8_t* block, std::uint64_t blockSize, std::uint64_t nameOffset,
                          bool storedName, const std::uint8_t*& text, std::size_t& length);

// Pattern matching of archive searches, on upper-case names: "?" any one
// byte, a two-byte character (by `codeSet`) the same two bytes, "*" at the
// end the rest, "*" before a character c a skip to the first c ahead,
// never tried again further on (so "*A.TXT" does not match "BAA.TXT").
bool matchWildcard(const char* pattern, const std::uint8_t* name, std::size_t length, int codeSet);
