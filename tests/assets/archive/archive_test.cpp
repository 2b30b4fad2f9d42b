// The data archive format: key, masking, name search form, LZ decoding, and
// archives of every version built in memory and read back byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "assets/archive/archive.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Runs, repeats at many distances, text and a little noise: compressible,
// and exercising every token form of the encoder.
Bytes mixedContent(std::size_t size, std::uint32_t seed) {
    // The seed fixes the sequence of draws, so a test can build the same content again and compare
    // it with what it read back. Each pass appends one piece chosen by the draw; with nothing
    // written yet, the repeat case adds nothing and the loop draws again.
    std::mt19937 random(seed);
    Bytes out;
    out.reserve(size);
    while (out.size() < size) {
        switch (random() % 4) {
        case 0: out.insert(out.end(), 1 + random() % 300, static_cast<std::uint8_t>(random())); break;
        case 1:
            if (!out.empty()) {
                // Distances reach 70000 once enough bytes exist. Two distance bytes hold at most
                // 65535, meaning 65536 back, so the cap lies above that and content longer than
                // that can also call for the three-byte form.
                const std::size_t back = 1 + random() % std::min<std::size_t>(out.size(), 70000);
                const std::size_t count = 4 + random() % 500;
                // The index is taken from the growing end, so the source moves along with the
                // output. When count is larger than back the copy reads bytes it has just written:
                // back 1 and count 4 after "x" gives four more "x".
                for (std::size_t i = 0; i < count; ++i) out.push_back(out[out.size() - back]);
            }
            break;
        case 2: {
            const std::string words = "the quick brown fox jumps over the lazy dog ";
            out.insert(out.end(), words.begin(), words.end());
            break;
        }
        default:
            for (int i = 0; i < 20; ++i) out.push_back(static_cast<std::uint8_t>(random()));
        }
    }
    // The last piece can run past the wanted size, by up to 503 bytes for a repeat, so the surplus
    // is cut off here.
    out.resize(size);
    return out;
}

// Each byte is the low eight bits of one draw. Such data gives the encoder hardly any repeats,
// which the tests use for files that should stay stored.
Bytes noise(std::size_t size, std::uint32_t seed) {
    std::mt19937 random(seed);
    Bytes out(size);
    for (auto& b : out) b = static_cast<std::uint8_t>(random());
    return out;
}

// Bytes that are not given stay zero, and more than twelve values would write past the key. The
// tests pass twelve each time.
ArchiveKey keyOf(std::initializer_list<int> values) {
    ArchiveKey key{};
    std::size_t i = 0;
    for (int v : values) key[i++] = static_cast<std::uint8_t>(v);
    return key;
}

// Returns null when the reader refuses the bytes, which the damage tests compare against. A null
// key string opens with the default fill.
std::shared_ptr<OpenArchive> openInMemory(const Bytes& bytes, const char* key) {
    return openStreamingArchive(makeMemoryArchiveSource(bytes), key);
}

// The chunk of 7777 bytes is 648 turns of the twelve-byte key plus one, so each full read starts
// one key position after the last one. A reader that restarted the key at each call would give
// wrong bytes from the second chunk on.
Bytes readWhole(const std::shared_ptr<OpenArchive>& archive, const char* path, std::size_t chunk = 7777) {
    std::unique_ptr<ArchiveStream> stream = openArchiveStream(archive, path, false);
    // A missing file gives a marker text and not an empty result, so it can't pass for a file of
    // no bytes such as img_tga/empty.bin.
    if (stream == nullptr) return bytesOf("<not found>");
    Bytes out;
    Bytes buffer(chunk);
    for (;;) {
        const long long got = readArchiveStream(*stream, buffer.data(), buffer.size());
        // Zero and negative results both end the loop. A read that fails midway therefore shows up
        // in the caller's comparison as content that is too short.
        if (got <= 0) break;
        out.insert(out.end(), buffer.begin(), buffer.begin() + got);
    }
    closeArchiveStream(stream);
    return out;
}

// The check is an EXPECT because gtest's ASSERT macros return without a value and can't stand in a
// function that returns bytes. After a failure the caller goes on with whatever the builder left
// in the archive, and the error text is in the test output.
Bytes buildOrFail(const std::vector<ArchiveBuildEntry>& entries, const ArchiveBuildOptions& options) {
    Bytes archive;
    std::string error;
    EXPECT_TRUE(buildArchive(entries, options, archive, error)) << error;
    return archive;
}

// ---------------------------------------------------------------- key

TEST(ArchiveKey, FillTakesTwelveBytesRepeatingShortKeys) {
    const struct {
        const char* key;
        std::string fill;
    } cases[] = {
        {"abcde", "abcdeabcdeab"},
        {"vestolunbrad", "vestolunbrad"},
        {"0123456789abcdef", "0123456789ab"},
        {"", std::string(12, '\xAA')},
        {nullptr, std::string(12, '\xAA')},
    };
    for (const auto& c : cases) {
        // "abcde" goes in twice and then gives its first two letters, 5 + 5 + 2 = 12. A key of
        // sixteen characters is cut after the twelfth.
        const ArchiveKey fill = fillArchiveKey(c.key);
        EXPECT_EQ(std::string(fill.begin(), fill.end()), c.fill) << (c.key ? c.key : "(null)");
    }
}

TEST(ArchiveKey, EveryPositionHasTheToolsTransform) {
    // Worked by hand from the tool's table; 0x01 tells the rotation
    // directions apart, 0xAA is the default fill.
    EXPECT_EQ(deriveArchiveKey(nullptr),
              keyOf({0x55, 0xAA, 0x20, 0x55, 0x55, 0x06, 0x55, 0xAA, 0x55, 0xD5, 0x7C, 0x66}));
    // A one-character key fills all twelve positions with 0x01, so each expected byte shows the
    // transform of its own position. The default fill can't do this alone: 0xAA turned by an odd
    // number of bits is 0x55 in both directions.
    EXPECT_EQ(deriveArchiveKey("\x01"),
              keyOf({0xFE, 0x10, 0x8B, 0xEF, 0xFE, 0xAD, 0xFE, 0xDF, 0x08, 0x7E, 0xC6, 0xCD}));
    EXPECT_EQ(deriveArchiveKey(""), deriveArchiveKey(nullptr));
    // The second fill key is used as it is.
    EXPECT_EQ(secondFillArchiveKey(), keyOf({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(ArchiveKey, GroupedMaskingEqualsTheByteRule) {
    const ArchiveKey key = deriveArchiveKey("vestolunbrad");
    // The runs start at, just before and between multiples of twelve, and their sizes leave
    // different remainders. {11, 13} takes the last key byte and then one whole turn. The index
    // 2^40 + 3 is at key position 7, but cut to 32 bits it would be 3 and start at position 3, so
    // a narrowed index fails the comparison.
    const struct {
        std::uint64_t index;
        std::size_t size;
    } runs[] = {{0, 0}, {0, 1}, {0, 12}, {5, 30}, {11, 13}, {7, 100}, {12, 24}, {(1ull << 40) + 3, 77}, {3, 1001}};
    for (const auto& run : runs) {
        const Bytes plain = noise(run.size, static_cast<std::uint32_t>(run.size));
        // Masking works in place, so the plain bytes are kept aside for the byte-by-byte check.
        Bytes masked = plain;
        applyArchiveKey(masked.data(), masked.size(), key, run.index);
        for (std::size_t i = 0; i < plain.size(); ++i)
            ASSERT_EQ(masked[i], plain[i] ^ key[(run.index + i) % 12]) << "index " << run.index << " byte " << i;
    }
}

// ---------------------------------------------------------------- names

TEST(ArchiveNames, SearchFormUpperCasesSingleBytesAndKeepsPairs) {
    // The pack count is the number of four-byte groups that hold the name plus at least one zero
    // byte, length / 4 + 1. Three bytes need one group, four need two and ten need three. The code
    // set decides which bytes lead a pair, and the second byte of a pair is neither upper-cased
    // nor taken as a separator.
    const struct {
        const char* text;
        int codeSet;
        std::string upper;
        int packCount;
    } cases[] = {
        {"readme.txt", 0, "README.TXT", 3},  // 10 bytes, two of padding
        {"ABCD", 0, "ABCD", 2},              // four zero bytes follow
        {"abc", 0, "ABC", 1},
        {"\x81" "a" "b", 1, "\x81" "aB", 1},  // 0x81 0x61 is one character
        {"\x80" "a", 2, "\x80" "a", 1},       // Korean: any byte from 0x80 leads
        {"\x80" "a", 1, "\x80" "A", 1},       // Shift-JIS: 0x80 does not
        {"\xA0" "a", 0, "\xA0" "A", 1},       // half-width kana are single bytes
        {"\xA0" "a", 4, "\xA0" "a", 1},
        {"\xE0" "a", 0, "\xE0" "a", 1},
        {"\xFD" "a", 1, "\xFD" "A", 1},
        {"img/x.tga", 0, "IMG", 1},           // stops at a separator
        {"img\\x.tga", 0, "IMG", 1},
        {"\x81\\" "a/b", 1, "\x81\\" "A", 1},  // a second byte 0x5C is no separator
    };
    for (const auto& c : cases) {
        ArchiveNameEntry entry;
        ASSERT_TRUE(makeArchiveNameEntry(c.text, c.codeSet, entry));
        SCOPED_TRACE(c.upper);
        EXPECT_EQ(entry.packCount, c.packCount);
        EXPECT_EQ(entry.length, c.upper.size());
        // The parity is the plain sum of the upper-cased bytes cut to 16 bits, so "ABC" gives 65 +
        // 66 + 67 = 198. Padding adds nothing, being zero.
        unsigned sum = 0;
        for (unsigned char b : c.upper) sum += b;
        EXPECT_EQ(entry.parity, static_cast<std::uint16_t>(sum));
        std::string padded = c.upper;
        // The comparison takes in the padding as well, so bytes left over in the entry behind a
        // short name would fail it.
        padded.resize(4 * static_cast<std::size_t>(c.packCount), '\0');
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(entry.upper), padded.size()), padded);
    }
    // 256 bytes are refused outright and not shortened, since a cut name could match another file.
    ArchiveNameEntry tooLong;
    EXPECT_FALSE(makeArchiveNameEntry(std::string(256, 'a').c_str(), 0, tooLong));
}

TEST(ArchiveNames, CodeSetComesFromTheCodePageOfVersionsFourAndUp) {
    // Version 3 gives code set 0 even with 932, because the code page counts from version 4 on.
    // The case with bit 32 set checks that version 6 compares the full 64-bit value: its low half
    // alone is 932 and would give 1.
    const struct {
        int version;
        std::uint64_t codePage;
        int codeSet;
    } cases[] = {
        {4, 932, 1}, {5, 949, 2}, {4, 950, 3}, {6, 936, 4}, {3, 932, 0},
        {4, 1252, 0}, {6, 932 | (1ull << 32), 0}, {6, 949, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(archiveCodeSet(c.version, c.codePage), c.codeSet) << c.codePage;
}

TEST(ArchiveFormat, HeaderAndRecordSizesFollowTheVersion) {
    // The sizes follow from the field width, 4 bytes up to version 5 and 8 in version 6. A header
    // is 8 fixed bytes and four fields, with the code page as a fifth from version 4: 8 + 5 * 4 =
    // 28, or 8 + 5 * 8 = 48. A file record is five fields and 24 bytes of times, 44 or 64; before
    // version 2 it lacks the stored size, which leaves 40.
    const struct {
        int version, header, fileRecord, directoryRecord;
    } cases[] = {{0, 24, 40, 16}, {1, 24, 40, 16}, {2, 24, 44, 16}, {3, 24, 44, 16},
                 {4, 28, 44, 16}, {5, 28, 44, 16}, {6, 48, 64, 32}};
    for (const auto& c : cases) {
        EXPECT_EQ(archiveHeaderSize(c.version), c.header) << c.version;
        EXPECT_EQ(archiveFileRecordSize(c.version), c.fileRecord) << c.version;
        EXPECT_EQ(archiveDirectoryRecordSize(c.version), c.directoryRecord) << c.version;
    }
}

// ---------------------------------------------------------------- LZ

constexpr std::uint8_t E = 0xF0;

// Builds a block around tokens written by hand: decoded size, size of the whole block with its
// header, then the escape byte. The decoded size is taken as given and not checked against the
// tokens, which lets the damage tests pass a wrong one.
Bytes lzBlock(std::size_t decodedSize, std::uint8_t escape, const Bytes& tokens) {
    Bytes block(ARCHIVE_LZ_HEADER_BYTES);
    writeLe32(block.data(), static_cast<std::uint32_t>(decodedSize));
    writeLe32(block.data() + 4, static_cast<std::uint32_t>(ARCHIVE_LZ_HEADER_BYTES + tokens.size()));
    block[8] = escape;
    block.insert(block.end(), tokens.begin(), tokens.end());
    return block;
}

// The output buffer takes its size from the block's own header, so this helper can't show a
// mismatch between the two. Tests that need one call decodeArchiveLz directly.
bool decode(const Bytes& block, Bytes& out) {
    std::uint64_t size = 0;
    if (!archiveLzDecodedSize(block.data(), block.size(), size)) return false;
    out.assign(static_cast<std::size_t>(size), 0);
    return decodeArchiveLz(block.data(), block.size(), out.data(), out.size());
}

// 70000 bytes: "B", then "A" by runs of distance 0 (eight of the longest
// match, one of 4438), then a three-byte distance back to the "B".
Bytes longRunTokens() {
    // In code 0xFC the top five bits are 31, and bit 2 adds the next byte shifted by 5: 31 + 255 *
    // 32 + 4 = 8195 bytes per token. Code 148 gives 18 + 138 * 32 + 4 = 4438. Together 2 + 8 *
    // 8195 + 4438 = 70000.
    Bytes t = {'B', 'A'};
    for (int i = 0; i < 8; ++i) t.insert(t.end(), {0xFF, 0xFC, 0xFF, 0x00});
    t.insert(t.end(), {0xFF, 148, 138, 0x00});
    // The distance bytes are low byte first, 0x01116F = 69999, and a distance counts from one byte
    // back. From offset 70000 this reaches offset 0, the only "B", so a distance that is off by
    // one gives a different result.
    t.insert(t.end(), {0xFF, 0x02, 0x6F, 0x11, 0x01});
    return t;
}

Bytes longRunExpected() {
    Bytes out(70000, 'A');
    out[0] = 'B';
    // The last match has length field 0, which means the shortest copy of four bytes: the "B" and
    // the three "A" behind it.
    out.insert(out.end(), {'B', 'A', 'A', 'A'});
    return out;
}

Bytes twoByteDistanceTokens() {
    Bytes t;
    // The literals stop at 254 because 255 is the escape of this stream and would have to be
    // written twice.
    for (int i = 0; i < 255; ++i) t.push_back(static_cast<std::uint8_t>(i));
    t.insert(t.end(), {0xFF, 0x01, 0xFE, 0x00});  // distance 254: 4 bytes from 255 back
    return t;
}

Bytes twoByteDistanceExpected() {
    Bytes out;
    for (int i = 0; i < 255; ++i) out.push_back(static_cast<std::uint8_t>(i));
    out.insert(out.end(), {0, 1, 2, 3});
    return out;
}

TEST(ArchiveLz, TokensDecodeAsTheFormatSays) {
    // After an escape, the low two bits of the code choose the form of the distance, bit 2
    // announces a further length byte and the top five bits hold the low part of the length. Four
    // is added to the length and one to the distance. Code 0x08 with distance byte 2 thus copies 1
    // + 4 = 5 bytes from 3 back, turning "xyz" into "xyzxyzxy". A code equal to the escape would
    // read as a literal escape, so codes from there up are written one higher.
    const struct {
        const char* what;
        std::uint8_t escape;
        Bytes tokens;
        Bytes expected;
    } cases[] = {
        {"E E is one E", E, {'a', E, E, 'b'}, {'a', E, 'b'}},
        {"length 0, distance byte 0: a run of the last byte", E, {'A', E, 0x00, 0x00}, bytesOf("AAAAA")},
        {"code below E is the byte itself", E, {'x', 'y', 'z', E, 0x08, 0x02}, bytesOf("xyzxyzxy")},
        {"code from E up is the byte minus one", 0x10, {'a', 'b', 0x10, 0x11, 0x01}, bytesOf("abababab")},
        {"bit 2 adds a length byte shifted by 5", E, {'q', E, 0x04, 0x01, 0x00}, Bytes(37, 'q')},
        {"two-byte distance", 0xFF, twoByteDistanceTokens(), twoByteDistanceExpected()},
        {"three-byte distance after the longest runs", 0xFF, longRunTokens(), longRunExpected()},
        {"form 3 reuses the previous distance", E, {'a', 'b', 'c', E, 0x00, 0x02, 'Z', E, 0x03},
         bytesOf("abcabcaZcaZc")},
        {"the previous distance starts at 0", E, {'k', E, 0x03}, bytesOf("kkkkk")},
        {"an empty stream", E, {}, {}},
    };
    for (const auto& c : cases) {
        Bytes out;
        // The length of the expected bytes goes into the header, so tokens that yield more or
        // fewer bytes already fail in the decoder.
        ASSERT_TRUE(decode(lzBlock(c.expected.size(), c.escape, c.tokens), out)) << c.what;
        EXPECT_EQ(out, c.expected) << c.what;
    }
}

TEST(ArchiveLz, DamagedBlocksStopWithAnErrorInsideTheirBuffers) {
    // The decoded sizes are chosen so that the named damage is what stops the decoder. For
    // "distance one past the start" the size 9 leaves room for the match, but distance byte 1
    // means 2 back with a single byte written. For "match past the decoded size", 1 + 4 = 5 bytes
    // don't fit in 3.
    const struct {
        const char* what;
        std::size_t decodedSize;
        Bytes tokens;
    } cases[] = {
        {"escape as the last byte", 2, {'a', E}},
        {"length byte missing", 40, {'a', E, 0x04}},
        {"distance bytes missing", 300, {'a', 'b', E, 0x02, 0x01, 0x00}},
        {"distance before the start", 4, {E, 0x00, 0x00}},
        {"distance one past the start", 9, {'a', E, 0x00, 0x01}},
        {"match past the decoded size", 3, {'a', E, 0x00, 0x00}},
        {"literal past the decoded size", 1, {'a', 'b'}},
        {"tokens end before the output is full", 10, {'a', 'b'}},
    };
    for (const auto& c : cases) {
        const Bytes block = lzBlock(c.decodedSize, E, c.tokens);
        // Exactly sized buffers, so the sanitizers see any stray access.
        auto in = std::make_unique<std::uint8_t[]>(block.size());
        std::memcpy(in.get(), block.data(), block.size());
        auto out = std::make_unique<std::uint8_t[]>(c.decodedSize);
        EXPECT_FALSE(decodeArchiveLz(in.get(), block.size(), out.get(), c.decodedSize)) << c.what;
    }
    // This block is valid as it stands: one literal, ten bytes in all. The calls below each spoil
    // one size, so a refusal can't come from the tokens.
    Bytes block = lzBlock(1, E, {'a'});
    Bytes out(1);
    EXPECT_FALSE(decodeArchiveLz(block.data(), block.size() - 1, out.data(), 1)) << "block size past the buffer";
    EXPECT_FALSE(decodeArchiveLz(block.data(), block.size(), out.data(), 2)) << "decoded size not the buffer's";
    // The size field now claims 8 bytes, one less than the header takes. The last call passes 8
    // bytes as well, so field and buffer agree there and the missing header byte alone has to stop
    // it.
    writeLe32(block.data() + 4, 8);
    EXPECT_FALSE(decodeArchiveLz(block.data(), block.size(), out.data(), 1)) << "block size below the header";
    EXPECT_FALSE(decodeArchiveLz(block.data(), 8, out.data(), 1)) << "shorter than the header";
}

TEST(ArchiveLz, EncoderOutputDecodesToItsInput) {
    // Each period from 1 to 40 fills 3000 bytes, so short overlapping copies occur at each of
    // these distances, as do the changes from one to the next.
    Bytes periodic;
    for (int period = 1; period <= 40; ++period)
        for (int i = 0; i < 3000; ++i) periodic.push_back(static_cast<std::uint8_t>('a' + i % period));
    Bytes everyByte;
    // Seven is odd, so i * 7 runs through all 256 byte values before it repeats. Whichever escape
    // the encoder picks, it occurs in this data and has to be written as a pair.
    for (int i = 0; i < 50000; ++i) everyByte.push_back(static_cast<std::uint8_t>(i * 7));
    const struct {
        const char* what;
        Bytes data;
        bool compressible;
    } cases[] = {
        {"empty", {}, false},
        {"one byte", {0x42}, false},
        {"zeros", Bytes(100000, 0), true},
        {"every byte value, so the escape occurs", everyByte, true},
        {"noise", noise(65536, 1), false},
        {"periodic at every distance up to 40", periodic, true},
        {"mixed", mixedContent(300000, 2), true},
    };
    for (const auto& c : cases) {
        const Bytes block = encodeArchiveLz(c.data.data(), c.data.size());
        // This must be an ASSERT: the header size is subtracted from the block size at the end of
        // the loop, and the unsigned result would wrap for a shorter block.
        ASSERT_GE(block.size(), ARCHIVE_LZ_HEADER_BYTES) << c.what;
        Bytes out;
        ASSERT_TRUE(decode(block, out)) << c.what;
        EXPECT_EQ(out, c.data) << c.what;
        if (c.compressible) {
            EXPECT_LT(block.size(), c.data.size() / 3) << c.what;
        }
        // The upper bound for a given number of token bytes must hold for real encoder output, or
        // it could not be used to tell an impossible data size from a valid one.
        EXPECT_LE(c.data.size(), archiveLzMostDecodedBytes(block.size() - ARCHIVE_LZ_HEADER_BYTES)) << c.what;
    }
}

// ---------------------------------------------------------------- archives

std::vector<ArchiveBuildEntry> sampleTree() {
    // Other tests lean on this list. One takes entries[1] as img_tga/x.tga, and the damage test
    // finds records by last name, so the names must stay unique across folders. img_tga, its Sub
    // and sound are not entries of their own and come from the paths.
    std::vector<ArchiveBuildEntry> entries;
    auto add = [&](const char* path, Bytes data) {
        ArchiveBuildEntry entry;
        entry.path = path;
        entry.data = std::move(data);
        entry.lastWriteTime = fileTimeFromUnixSeconds(1700000000);
        entries.push_back(std::move(entry));
    };
    add("readme.txt", bytesOf("read me\n"));
    add("img_tga/x.tga", mixedContent(120000, 3));
    add("img_tga/Sub/y.tga", mixedContent(5000, 4));
    add("img_tga/empty.bin", {});
    add("img_tga/one.bin", {0x7E});
    // Noise doesn't shrink, so this file stays stored in compressed archives and keeps both kinds
    // present in one archive.
    add("sound/noise.wav", noise(20000, 5));
    add("sound/ABCD", bytesOf("four"));
    add("Data.Dat", Bytes(3000, 0xF0));
    // No file path leads to this folder, so it needs an explicit entry to be in the archive.
    ArchiveBuildEntry folder;
    folder.path = "empty_folder";
    folder.isDirectory = true;
    entries.push_back(folder);
    return entries;
}

// A null key means that no key is given. It has to be told apart before use, since a std::string
// can't be made from a null pointer.
struct BuildCase {
    int version;
    bool compress;
    const char* key;
};

std::string describe(const BuildCase& c) {
    return "version " + std::to_string(c.version) + (c.compress ? " compressed" : " stored") + " key " +
           (c.key != nullptr ? c.key : "(none)");
}

std::vector<BuildCase> everyBuild() {
    std::vector<BuildCase> cases;
    // Seven versions, stored and compressed, with three keys make 42 builds. Versions 0 and 1 are
    // also built with compression asked for, to check that they then store their files.
    for (int version = 0; version <= 6; ++version)
        for (bool compress : {false, true})
            for (const char* key : {static_cast<const char*>(nullptr), "vestolunbrad", "abcde"})
                cases.push_back({version, compress, key});
    return cases;
}

TEST(ArchiveReader, EveryVersionReadsBackByteForByte) {
    const std::vector<ArchiveBuildEntry> entries = sampleTree();
    for (const BuildCase& c : everyBuild()) {
        SCOPED_TRACE(describe(c));
        ArchiveBuildOptions options;
        options.version = c.version;
        options.compress = c.compress;
        // The builder takes an empty string where the reader is given null. Both stand for the
        // default key, so the archive opens.
        options.keyString = c.key != nullptr ? c.key : "";
        const Bytes bytes = buildOrFail(entries, options);
        const std::shared_ptr<OpenArchive> archive = openInMemory(bytes, c.key);
        ASSERT_NE(archive, nullptr);
        // The count catches a builder that stores everything, which would still read back
        // correctly. The three expected files shrink; readme.txt with its 8 bytes could not, as an
        // LZ header alone takes 9.
        int compressedFiles = 0;
        for (const ArchiveBuildEntry& entry : entries) {
            if (entry.isDirectory) continue;
            EXPECT_EQ(readWhole(archive, entry.path.c_str()), entry.data) << entry.path;
            ArchiveFileRecord record;
            ASSERT_TRUE(findArchiveFileRecord(*archive, entry.path.c_str(), record));
            compressedFiles += archiveFileIsCompressed(*archive, record) ? 1 : 0;
        }
        // Versions 0 and 1 have no compressed form.
        if (c.compress && c.version >= 2)
            EXPECT_EQ(compressedFiles, 3);  // x.tga, y.tga, Data.Dat
        else
            EXPECT_EQ(compressedFiles, 0);
    }
}

TEST(ArchiveReader, LookupIgnoresLetterCaseAndTellsFilesFromFolders) {
    ArchiveBuildOptions options;
    options.keyString = "vestolunbrad";
    const std::vector<ArchiveBuildEntry> entries = sampleTree();
    const std::shared_ptr<OpenArchive> archive = openInMemory(buildOrFail(entries, options), "vestolunbrad");
    ASSERT_NE(archive, nullptr);
    // Both separators work, and one at the front means the root. A path must end at a file: a
    // folder is not found, and neither is anything below a file, as in img_tga/x.tga/more.
    const struct {
        const char* path;
        bool found;
    } cases[] = {
        {"IMG_TGA\\X.TGA", true}, {"img_tga/sub/Y.tga", true}, {"\\Img_Tga\\x.TGA", true},
        {"README.TXT", true},     {"img_tga", false},          {"img_tga/sub", false},
        {"img_tga/missing", false}, {"nothere/x.tga", false},  {"img_tga/x.tga/more", false},
        {"empty_folder", false},  {"", false},
    };
    for (const auto& c : cases) {
        ArchiveFileRecord record;
        EXPECT_EQ(findArchiveFileRecord(*archive, c.path, record), c.found) << c.path;
    }
    // The current folder is kept in the archive, so the steps from here on depend on their order.
    // Names without a leading separator are looked up from that folder.
    EXPECT_TRUE(changeArchiveDirectory(*archive, "img_tga/sub"));
    ArchiveFileRecord record;
    EXPECT_TRUE(findArchiveFileRecord(*archive, "y.tga", record));
    EXPECT_TRUE(findArchiveFileRecord(*archive, "\\readme.txt", record)) << "a leading separator starts at the root";
    // This works only if the rooted lookup before it left the current folder alone. Had it moved
    // to the root, there would be no parent to go to; so this leads from img_tga/sub to img_tga,
    // where x.tga is found.
    EXPECT_TRUE(changeArchiveDirectory(*archive, ".."));
    EXPECT_TRUE(findArchiveFileRecord(*archive, "x.tga", record));
    EXPECT_TRUE(changeArchiveDirectory(*archive, "/"));
    EXPECT_FALSE(changeArchiveDirectory(*archive, "..")) << "the root has no parent";
    EXPECT_FALSE(changeArchiveDirectory(*archive, "readme.txt")) << "a file is no folder";
    // Found from the root, which shows that the two refused changes did not move the current
    // folder.
    EXPECT_TRUE(findArchiveFileRecord(*archive, "readme.txt", record));
}

// Key index of the first masked byte of a file's stored bytes and of the
// header block, by version: the file offset up to version 4, then the
// data size (for files) and 0 (for the block).
TEST(ArchiveReader, MaskingStartsWhereEachVersionSays) {
    // The size of 100 is no multiple of twelve, so from version 5 on the key starts at position
    // 100 % 12 = 4. Starting at position 0 by mistake would not match.
    const Bytes content = mixedContent(100, 6);
    const ArchiveKey key = deriveArchiveKey("vestolunbrad");
    for (int version : {1, 2, 3, 4, 5, 6}) {
        for (bool compress : {false, true}) {
            if (compress && version < 2) continue;
            SCOPED_TRACE(describe({version, compress, "vestolunbrad"}));
            ArchiveBuildOptions options;
            options.version = version;
            options.compress = compress;
            // So small a file may not shrink, and the builder would then store it. This forces an
            // LZ block, which the check of archiveFileIsCompressed below requires.
            options.compressEvenWhenLarger = true;
            options.keyString = "vestolunbrad";
            ArchiveBuildEntry entry;
            entry.path = "f.bin";
            entry.data = content;
            const Bytes bytes = buildOrFail({entry}, options);
            const std::shared_ptr<OpenArchive> archive = openInMemory(bytes, "vestolunbrad");
            ASSERT_NE(archive, nullptr);
            ArchiveFileRecord record;
            ASSERT_TRUE(findArchiveFileRecord(*archive, "f.bin", record));
            ASSERT_EQ(archiveFileIsCompressed(*archive, record), compress);

            const std::uint64_t start = archive->header.dataStart + record.dataOffset;
            // From version 5 on the index is the unpacked size even for a compressed file, whose
            // stored bytes have another length. Taking the stored size here would fail in the
            // compressed cases.
            const std::uint64_t fileIndex = version <= 4 ? start : 100;  // data size 100: key position 4
            // Encoding the same content again must give the block the builder wrote, so the
            // encoder has to be deterministic for this comparison.
            const Bytes stored = compress ? encodeArchiveLz(content.data(), content.size()) : content;
            for (std::size_t i = 0; i < stored.size(); ++i)
                ASSERT_EQ(bytes[start + i] ^ key[(fileIndex + i) % 12], stored[i]) << "stored byte " << i;

            const std::uint64_t headStart = archive->header.headStart;
            // The opened archive holds the header block unmasked, so masking it again has to lead
            // back to the bytes in the file.
            const std::uint64_t blockIndex = version <= 4 ? headStart : 0;
            for (std::size_t i = 0; i < archive->headerBlock.size(); ++i)
                ASSERT_EQ(bytes[headStart + i] ^ key[(blockIndex + i) % 12], archive->headerBlock[i]) << "block byte " << i;
            // The archive header is masked from key index 0 in each of these versions. Its first
            // four bytes are "DX" and the version, low byte first, so the fourth is 0.
            for (std::size_t i = 0; i < 4; ++i)
                ASSERT_EQ(bytes[i] ^ key[i], (i < 2 ? "DX"[i] : (i == 2 ? version : 0))) << "header byte " << i;
        }
    }
}

// Archives laid out by hand from the field tables, independent of the
// builder, so a layout mistake shared by builder and reader still shows.
// Root "" and two files: a.txt = "hello" stored, b.bin = "abcabcabc" as an
// LZ block (versions 2 and up; escape 0xFF, "abc" then 6 bytes from 3 back)
// or stored (version 1, whose records have no stored-size field and so lie
// 40 bytes apart).
Bytes handAssembledArchive(int version, const ArchiveKey& key) {
    const bool wide = version >= 6;
    const bool compressed = version >= 2;
    const std::size_t header = wide ? 48 : version >= 4 ? 28 : 24;
    const std::size_t record = wide ? 64 : version >= 2 ? 44 : 40;
    const std::size_t directory = wide ? 32 : 16;
    // Nine header bytes and six token bytes make the 15 in the size field. Code 0x10 has 2 in its
    // top five bits, so it copies 2 + 4 = 6 bytes, and distance byte 2 means 3 back.
    const Bytes lz = {9, 0, 0, 0, 15, 0, 0, 0, 0xFF, 'a', 'b', 'c', 0xFF, 0x10, 0x02};
    // The two files lie back to back, "hello" at data offset 0 and b.bin at 5. The records below
    // and the key runs near the end both use these offsets.
    Bytes data = bytesOf(compressed ? "hello" : "helloabcabcabc");
    if (compressed) data.insert(data.end(), lz.begin(), lz.end());

    // 400 bytes are more than the largest layout needs, 52 + 3 * 64 + 32 = 276 in version 6. The
    // block is cut to its real size once the tables are in.
    Bytes block(400, 0);
    auto put = [&](std::size_t at, std::uint64_t value, int size) {
        for (int i = 0; i < size; ++i) block[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    const int field = wide ? 8 : 4;
    // Names at 0: root (P 1, empty), A.TXT at 12 (P 2), B.BIN at 32 (P 2).
    put(0, 1, 2);
    // A name entry is pack count and parity of two bytes each, then the upper-case name and the
    // name as given, four bytes per pack each. With 2 packs that is 4 + 8 + 8 = 20, which puts the
    // next entry at 32 and the end of the names at 52.
    put(12, 2, 2);
    put(14, 'A' + '.' + 'T' + 'X' + 'T', 2);
    std::memcpy(&block[16], "A.TXT", 5);
    std::memcpy(&block[24], "a.txt", 5);
    put(32, 2, 2);
    put(34, 'B' + '.' + 'B' + 'I' + 'N', 2);
    std::memcpy(&block[36], "B.BIN", 5);
    std::memcpy(&block[44], "b.bin", 5);
    const std::size_t fileTable = 52;
    const std::size_t files = 3;
    const std::size_t dirTable = fileTable + files * record;
    // Root's own record, then its entries. Offsets within a record: name,
    // attributes, three times of 8 bytes, data offset, data size, stored size.
    const std::size_t dataOffsetAt = 2 * field + 24;
    // The attribute 0x10 marks a directory, whose data offset points into the directory table. The
    // root's stays 0 because its directory record comes first there.
    put(fileTable + field, 0x10, field);
    // All bits set in the stored size means that there is no LZ block. Version 1 has no such
    // field, and writing one would hit the next record.
    if (compressed) put(fileTable + dataOffsetAt + 2 * field, ~0ull, field);
    const std::size_t a = fileTable + record;
    put(a, 12, field);
    put(a + field, 0x20, field);
    put(a + 2 * field, 111, 8);       // creation
    put(a + 2 * field + 8, 222, 8);   // last access
    put(a + 2 * field + 16, 333, 8);  // last write
    put(a + dataOffsetAt, 0, field);
    put(a + dataOffsetAt + field, 5, field);
    if (compressed) put(a + dataOffsetAt + 2 * field, ~0ull, field);  // stored as it is
    const std::size_t b = fileTable + 2 * record;
    put(b, 32, field);
    put(b + dataOffsetAt, 5, field);
    put(b + dataOffsetAt + field, 9, field);
    if (compressed) put(b + dataOffsetAt + 2 * field, 15, field);
    // A directory record holds the offset of its own file record, its parent (all bits set for
    // none), the number of entries and the offset of the first entry. The root's entries begin one
    // record into the file table, behind its own.
    put(dirTable, 0, field);
    put(dirTable + field, ~0ull, field);
    put(dirTable + 2 * field, files - 1, field);
    put(dirTable + 3 * field, record, field);
    block.resize(dirTable + directory);

    Bytes out(header, 0);
    const std::uint64_t headStart = header + data.size();
    out[0] = 'D';
    out[1] = 'X';
    out[2] = static_cast<std::uint8_t>(version);
    writeLe32(&out[4], static_cast<std::uint32_t>(block.size()));
    for (int i = 0; i < 4; ++i) {
        // The four fields are the starts of the data and of the header block, counted from the
        // start of the file, then those of the file and directory tables, counted from the start
        // of the block.
        const std::uint64_t values[] = {header, headStart, fileTable, dirTable};
        for (int b = 0; b < field; ++b) out[8 + i * field + b] = static_cast<std::uint8_t>(values[i] >> (8 * b));
    }
    if (version >= 4) {
        if (wide)
            writeLe64(&out[40], 932);
        else
            writeLe32(&out[24], 932);
    }
    // The fields must be complete before this call, since anything written later would go into the
    // file unmasked.
    applyArchiveKey(out.data(), out.size(), key, 0);
    Bytes masked = data;
    if (version >= 5) {
        applyArchiveKey(masked.data(), 5, key, 5);          // data size + offset
        // The key starts at the unpacked size 9, while the run covers the 15 stored bytes.
        applyArchiveKey(masked.data() + 5, 15, key, 9);     // of each file
        applyArchiveKey(block.data(), block.size(), key, 0);
    } else {
        // With the file offset as key index, one run from the start of the data covers both files,
        // as they follow each other without a gap.
        applyArchiveKey(masked.data(), masked.size(), key, header);  // file offsets
        applyArchiveKey(block.data(), block.size(), key, headStart);
    }
    out.insert(out.end(), masked.begin(), masked.end());
    out.insert(out.end(), block.begin(), block.end());
    return out;
}

TEST(ArchiveReader, HandAssembledArchivesOpen) {
    for (int version : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE("version " + std::to_string(version));
        const std::shared_ptr<OpenArchive> archive =
            openInMemory(handAssembledArchive(version, deriveArchiveKey("vestolunbrad")), "vestolunbrad");
        ASSERT_NE(archive, nullptr);
        EXPECT_EQ(archive->codeSet, version >= 4 ? 1 : 0);
        EXPECT_EQ(readWhole(archive, "a.txt"), bytesOf("hello"));
        EXPECT_EQ(readWhole(archive, "B.bin"), bytesOf("abcabcabc"));
        ArchiveFileRecord record;
        ASSERT_TRUE(findArchiveFileRecord(*archive, "A.TXT", record));
        // The three times differ from each other, so a reader that mixes up the order of the
        // fields fails here.
        EXPECT_EQ(record.creationTime, 111u);
        EXPECT_EQ(record.lastAccessTime, 222u);
        EXPECT_EQ(record.lastWriteTime, 333u);
        EXPECT_EQ(record.attributes, 0x20u);
        EXPECT_FALSE(archiveFileIsCompressed(*archive, record));
        const std::uint8_t* name = nullptr;
        std::size_t length = 0;
        // With true the name comes back as it was given, with false in upper case. The length is
        // needed because the name is followed by padding.
        ASSERT_TRUE(archiveEntryName(*archive, record, true, name, length));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(name), length), "a.txt");
    }
}

TEST(ArchiveReader, SecondFillKeyServesTheWholeArchive) {
    ArchiveBuildOptions options;
    options.version = 5;
    options.secondFillKey = true;
    const std::vector<ArchiveBuildEntry> entries = sampleTree();
    const Bytes bytes = buildOrFail(entries, options);
    // Neither string is the key the archive was built with, yet both must open it: the reader has
    // to fall back to the second fill key and keep it for the file data too, as the readback
    // checks.
    for (const char* key : {static_cast<const char*>(nullptr), "vestolunbrad"}) {
        const std::shared_ptr<OpenArchive> archive = openInMemory(bytes, key);
        ASSERT_NE(archive, nullptr);
        EXPECT_EQ(archive->key, secondFillArchiveKey());
        EXPECT_EQ(readWhole(archive, "img_tga/x.tga"), entries[1].data);
    }
}

// Re-masks a changed header or header block of a built archive.
void patchHeader(Bytes& bytes, const ArchiveKey& key, const std::function<void(std::uint8_t* header)>& change) {
    std::uint8_t header[48] = {};
    // The 48 bytes are the largest header. In older versions they run on into the file data, which
    // does no harm: XOR with the same key and index twice gives those bytes back unchanged.
    const std::size_t size = std::min<std::size_t>(48, bytes.size());
    std::memcpy(header, bytes.data(), size);
    applyArchiveKey(header, size, key, 0);
    change(header);
    applyArchiveKey(header, size, key, 0);
    std::memcpy(bytes.data(), header, size);
}

void patchBlock(Bytes& bytes, const char* keyString, const std::function<void(OpenArchive&)>& change) {
    // The change is made on the unmasked block of an opened copy and then written into the bytes,
    // so the caller has to open them again to see it. The block must keep its length, as it is
    // copied over the old one in place.
    std::shared_ptr<OpenArchive> archive = openInMemory(bytes, keyString);
    ASSERT_NE(archive, nullptr);
    change(*archive);
    Bytes block = archive->headerBlock;
    // The index follows the version, as the builder's does. With the wrong start the whole block
    // would be garbled and not just the changed field.
    applyArchiveKey(block.data(), block.size(), archive->key, archive->version <= 4 ? archive->header.headStart : 0);
    std::memcpy(bytes.data() + archive->header.headStart, block.data(), block.size());
}

// The size must not exceed the present one; the bytes from there to the end are dropped.
void cut(Bytes& bytes, std::size_t size) { bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(size), bytes.end()); }

Bytes goodArchive(int version, bool compress) {
    ArchiveBuildOptions options;
    options.version = version;
    options.compress = compress;
    options.keyString = "vestolunbrad";
    return buildOrFail(sampleTree(), options);
}

TEST(ArchiveReader, DamagedOrForeignArchivesAreRefused) {
    const ArchiveKey key = deriveArchiveKey("vestolunbrad");
    // Two of the values are picked to wrap when added up. A block start of 2^64 - 4 plus the block
    // size comes out small, and a table offset of 0xFFFFFFF0 plus a record of 16 is 0 in 32 bits.
    // A check that adds first and compares then would let both through.
    const struct {
        const char* what;
        int version;
        std::function<void(Bytes&)> damage;
        const char* openKey;
    } cases[] = {
        {"empty file", 6, [](Bytes& b) { b.clear(); }, "vestolunbrad"},
        {"three bytes", 6, [](Bytes& b) { cut(b, 3); }, "vestolunbrad"},
        {"wrong key", 6, [](Bytes&) {}, "notthekey"},
        {"no key for a keyed archive", 3, [](Bytes&) {}, nullptr},
        {"version 7", 6, [&](Bytes& b) { patchHeader(b, key, [](std::uint8_t* h) { h[2] = 7; }); }, "vestolunbrad"},
        {"version 0xFFFF", 2, [&](Bytes& b) { patchHeader(b, key, [](std::uint8_t* h) { h[2] = h[3] = 0xFF; }); },
         "vestolunbrad"},
        {"cut inside the header", 6, [](Bytes& b) { cut(b, 20); }, "vestolunbrad"},
        {"cut inside the header block", 5, [](Bytes& b) { cut(b, b.size() - 1); }, "vestolunbrad"},
        {"block larger than the file", 4,
         [&](Bytes& b) { patchHeader(b, key, [](std::uint8_t* h) { writeLe32(h + 4, 0x7FFFFFFF); }); }, "vestolunbrad"},
        {"block start past the file", 6,
         [&](Bytes& b) { patchHeader(b, key, [](std::uint8_t* h) { writeLe64(h + 16, ~0ull - 3); }); }, "vestolunbrad"},
        {"directory table past the block", 2,
         [&](Bytes& b) { patchHeader(b, key, [](std::uint8_t* h) { writeLe32(h + 20, 0xFFFFFFF0u); }); },
         "vestolunbrad"},
        {"noise", 6, [](Bytes& b) { b = noise(5000, 9); }, "vestolunbrad"},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh archive, so damage from one can't carry over to the next.
        Bytes bytes = goodArchive(c.version, true);
        c.damage(bytes);
        EXPECT_EQ(openInMemory(bytes, c.openKey), nullptr) << c.what;
    }
}

TEST(ArchiveReader, DamageInsideTheTablesLosesOnlyTheDamagedFiles) {
    const std::vector<ArchiveBuildEntry> entries = sampleTree();
    // The bytes of the record whose upper-case name is `upper` (unique in the sample).
    auto record = [](OpenArchive& archive, const char* upper) -> std::uint8_t* {
        // The records lie one after another from the file table up to the directory table, so a
        // walk with the version's record size reaches files and folders of all levels without
        // following any folder.
        const std::size_t stride = static_cast<std::size_t>(archiveFileRecordSize(archive.version));
        for (std::size_t at = archive.header.fileTableOffset; at + stride <= archive.header.dirTableOffset;
             at += stride) {
            ArchiveFileRecord entry;
            parseArchiveFileRecord(archive.headerBlock.data(), archive.headerBlock.size(), 0, at, archive.version,
                                   entry);
            const std::uint8_t* name = nullptr;
            std::size_t length = 0;
            if (archiveEntryName(archive, entry, false, name, length) &&
                std::string(reinterpret_cast<const char*>(name), length) == upper)
                return &archive.headerBlock[at];
        }
        ADD_FAILURE() << "no record " << upper;
        // After a reported failure the caller still writes through the pointer it gets. 64 bytes
        // hold the largest record, so the write stays inside this buffer.
        static std::uint8_t spare[64];
        return spare;
    };
    // The numbers added to a record are field offsets. With 4-byte fields, data offset, data size
    // and stored size are at 32, 36 and 40; with the 8-byte fields of version 6 they are at 40, 48
    // and 56. A null in the last column means that all files must still open.
    const struct {
        const char* what;
        int version;
        std::function<void(OpenArchive&)> damage;
        const char* lost;  // the files (by path prefix) that no longer open; the others still do
    } cases[] = {
        {"root entry count huge", 6,
         [](OpenArchive& a) { writeLe64(&a.headerBlock[a.header.dirTableOffset + 16], ~0ull); }, nullptr},
        {"name offset past the block", 2,
         [&](OpenArchive& a) { writeLe32(record(a, "README.TXT"), 0xFFFFFFF0u); }, "readme.txt"},
        {"pack count past the block", 5,
         [&](OpenArchive& a) {
             // The first field of a record is the offset of its name, and the names start at
             // offset 0 of the block, so it can be used as an index here. The pack count is the
             // first thing in the name entry.
             const std::uint32_t name = readLe32(record(a, "README.TXT"));
             writeLe16(&a.headerBlock[name], 0xFFFF);
         },
         "readme.txt"},
        {"data offset past the file", 3,
         [&](OpenArchive& a) { writeLe32(record(a, "NOISE.WAV") + 32, 0x7FFFFFFF); }, "sound/noise.wav"},
        {"stored size past the file", 6,
         [&](OpenArchive& a) { writeLe64(record(a, "X.TGA") + 56, 1ull << 40); }, "img_tga/x.tga"},
        {"stored size below the LZ header", 4,
         [&](OpenArchive& a) { writeLe32(record(a, "X.TGA") + 40, 5); }, "img_tga/x.tga"},
        {"block cut short of its tokens", 5,
         [&](OpenArchive& a) {
             // The LZ block still states its full size in its own header, which no longer fits
             // into the stored size of the record.
             std::uint8_t* r = record(a, "X.TGA");
             writeLe32(r + 40, readLe32(r + 40) - 100);
         },
         "img_tga/x.tga"},
        {"data size beyond what the block can decode to", 6,
         [&](OpenArchive& a) { writeLe64(record(a, "X.TGA") + 48, 1ull << 42); }, "img_tga/x.tga"},
        {"subfolder pointing outside the directory table", 4,
         [&](OpenArchive& a) { writeLe32(record(a, "IMG_TGA") + 32, 0x00FFFFF0u); }, "img_tga/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = goodArchive(c.version, true);
        patchBlock(bytes, "vestolunbrad", c.damage);
        const std::shared_ptr<OpenArchive> archive = openInMemory(bytes, "vestolunbrad");
        // Damage to single records must not keep the archive from opening; it is found when the
        // file concerned is asked for.
        ASSERT_NE(archive, nullptr);
        ArchiveFileRecord unused;
        // A lookup that finds nothing must still come to an end, even with the huge entry count,
        // where it can't rely on the count to stop.
        EXPECT_FALSE(findArchiveFileRecord(*archive, "not/there.txt", unused));
        for (const ArchiveBuildEntry& entry : entries) {
            if (entry.isDirectory) continue;
            // rfind from position 0 tests whether the path starts with the text. "img_tga/" thus
            // covers the four files below that folder, the one in Sub included, and a full path
            // covers just its own file.
            const bool lost = c.lost != nullptr && entry.path.rfind(c.lost, 0) == 0;
            if (lost)
                EXPECT_EQ(openArchiveStream(archive, entry.path.c_str(), false), nullptr) << entry.path;
            else
                EXPECT_EQ(readWhole(archive, entry.path.c_str()), entry.data) << entry.path;
        }
    }
}

}  // namespace
