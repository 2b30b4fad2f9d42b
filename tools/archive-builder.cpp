// Packs a folder into a data archive.
//
//   archive-builder [--version N] [--no-compress] [--key STRING]
//                   [--second-fill-key] [--code-page N] <folder> <archive>
//
// Version 1 to 6 (default 6; 0 is written as such and read like 1). Files
// are LZ-compressed where that makes them smaller, in versions 2 to 6,
// unless --no-compress. Without --key the archive is masked with the
// default fill, which readers use when they have no key string. The
// archive is read back before the tool reports success.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/archive/archive.hpp"

namespace {

namespace fs = std::filesystem;

// Returns the exit code for a bad command line, so main can return the call directly; failures
// later on give 1.
int usage() {
    std::fprintf(stderr,
                 "usage: archive-builder [--version N] [--no-compress] [--key STRING] [--second-fill-key]\n"
                 "                       [--code-page N] <folder> <archive>\n");
    return 2;
}

// Gives 0 when the time cannot be read, so a missing time does not stop the build.
std::uint64_t fileTimeOf(const fs::path& path) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(path, error);
    if (error) return 0;
    // The epoch of the file clock differs between standard libraries, so the time goes through the
    // system clock, which counts from the Unix epoch, before it is cut to seconds.
    const auto system = std::chrono::file_clock::to_sys(written);
    return fileTimeFromUnixSeconds(
        std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count());
}

// An empty file counts as read and gives empty data; false means that the file could not be opened
// or that reading it broke off.
bool readFile(const fs::path& path, std::vector<std::uint8_t>& data) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Lists the whole tree first, sorts it, and only then reads the files, all of them into memory. It
// stops at the first failure, and entries may then be partly filled.
bool collect(const fs::path& folder, std::vector<ArchiveBuildEntry>& entries) {
    std::vector<fs::path> paths;
    std::error_code error;
    // Both the constructor and increment report through error instead of throwing. A failure also
    // ends the loop, so the check after it tells a failed listing from a finished one.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        paths.push_back(it->path());
    if (error) {
        std::fprintf(stderr, "archive-builder: cannot list %s: %s\n", folder.c_str(), error.message().c_str());
        return false;
    }
    // Name order, so a folder comes before what it holds and every build
    // of the same folder gives the same archive.
    std::sort(paths.begin(), paths.end());
    for (const fs::path& path : paths) {
        ArchiveBuildEntry entry;
        // Paths are stored relative to the packed folder and with forward slashes: packing data,
        // the file data/stage/a.bin becomes stage/a.bin. The packed folder itself gets no entry.
        entry.path = fs::relative(path, folder).generic_string();
        entry.isDirectory = fs::is_directory(path);
        entry.lastWriteTime = fileTimeOf(path);
        entry.creationTime = entry.lastWriteTime;  // no portable creation time
        entry.lastAccessTime = entry.lastWriteTime;
        // The folder test comes first so that a folder is never opened as a file.
        if (!entry.isDirectory && !readFile(path, entry.data)) {
            std::fprintf(stderr, "archive-builder: cannot read %s\n", path.c_str());
            return false;
        }
        entries.push_back(std::move(entry));
    }
    return true;
}

// Opens the archive from memory, before anything is on disk, and compares the content of each
// file. Folders only pass through, and times are not compared.
bool verify(const std::vector<std::uint8_t>& bytes, const ArchiveBuildOptions& options,
            const std::vector<ArchiveBuildEntry>& entries) {
    // A ready key in the options goes before the key string; the command line sets only the
    // string. The source gets just a pointer and a size, and bytes outlives the archive opened on
    // it.
    std::shared_ptr<OpenArchive> archive =
        options.key ? openStreamingArchiveWithKey(makeBorrowedArchiveSource(bytes.data(), bytes.size()), *options.key)
                    : openStreamingArchive(makeBorrowedArchiveSource(bytes.data(), bytes.size()),
                                           options.keyString.c_str());
    if (archive == nullptr) return false;
    std::vector<std::uint8_t> back;
    for (const ArchiveBuildEntry& entry : entries) {
        if (entry.isDirectory) continue;
        std::unique_ptr<ArchiveStream> stream = openArchiveStream(archive, entry.path.c_str(), false);
        if (stream == nullptr) return false;
        // One byte more than expected, so an entry that reads back too long is noticed: for 100
        // bytes of data the buffer holds 101, and a result of 101 fails the size check.
        back.assign(entry.data.size() + 1, 0);
        const long long got = readArchiveStream(*stream, back.data(), back.size());
        // The size is compared first and as a signed number, so a negative result fails too and
        // the contents are compared only when the lengths match.
        if (got != static_cast<long long>(entry.data.size()) ||
            !std::equal(entry.data.begin(), entry.data.end(), back.begin()))
            return false;
    }
    return true;
}

}  // namespace

// Collects, builds and verifies in memory and opens the output file last, so a failure before that
// leaves an existing archive as it was.
int main(int argc, char** argv) {
    ArchiveBuildOptions options;
    std::vector<const char*> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but stands last matches none of its branches, falls through
        // to the dash test and ends in the usage text.
        const bool hasValue = i + 1 < argc;
        if (arg == "--version" && hasValue) {
            options.version = std::atoi(argv[++i]);
        } else if (arg == "--no-compress") {
            options.compress = false;
        } else if (arg == "--key" && hasValue) {
            options.keyString = argv[++i];
        } else if (arg == "--second-fill-key") {
            options.secondFillKey = true;
        } else if (arg == "--code-page" && hasValue) {
            options.charCodeFormat = std::strtoull(argv[++i], nullptr, 10);
        } else if (!arg.empty() && arg[0] == '-') {
            return usage();
        } else {
            positional.push_back(argv[i]);
        }
    }
    if (positional.size() != 2 || options.version < 0 || options.version > 6) return usage();

    std::vector<ArchiveBuildEntry> entries;
    if (!collect(positional[0], entries)) return 1;
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!buildArchive(entries, options, bytes, error)) {
        std::fprintf(stderr, "archive-builder: %s\n", error.c_str());
        return 1;
    }
    if (!verify(bytes, options, entries)) {
        std::fprintf(stderr, "archive-builder: the archive does not read back as packed\n");
        return 1;
    }
    std::ofstream out(positional[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closed before the test, because buffered bytes may only reach the disk here and a failure
    // then still has to count.
    out.close();
    if (!out) {
        std::fprintf(stderr, "archive-builder: cannot write %s\n", positional[1]);
        return 1;
    }
    std::printf("%s: version %d, %zu entries, %zu bytes\n", positional[1], options.version, entries.size(),
                bytes.size());
    return 0;
}
