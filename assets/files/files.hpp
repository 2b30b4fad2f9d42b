#pragma once
// Files: the file layer over data archives and plain files, and whole-file
// reads of the game's own data through it.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/file_layer.hpp"

// --- The file layer ---
// The file layer under every load: for each path it decides whether a data
// archive stands in for one of the path's folders and serves the file out
// of it, or else from the disk.
//
// Where an archive stands: for "Sh/img_tga/x.tga" under the working folder
// /home/g, the archives /home.jojo, /home/g.jojo, /home/g/Sh.jojo and
// /home/g/Sh/img_tga.jojo are tried in that order (the extension set by
// setArchiveExtension) and the first that opens serves the path; a file
// missing from it is not looked for on disk. Archive and file names match
// without regard to ASCII letter case. The last archive found is remembered,
// so further paths under it cost one comparison.

constexpr int ARCHIVE_TABLE_SIZE = 4096;
constexpr int OPEN_FILE_TABLE_SIZE = 32768;
constexpr int SEARCH_TABLE_SIZE = 256;
constexpr std::size_t ARCHIVE_EXTENSION_MAX = 63;
// Longest absolute path the layer handles; longer ones fail to open.
constexpr std::size_t FULL_PATH_MAX = 4095;

// The twelve operations, in the order of the FileLayer record.
FileLayerHandle openArchivedOrPlainFile(const char* path, int plainReadMode, int asynchronous);
int closeArchivedOrPlainFile(FileLayerHandle file);
long long tellArchivedOrPlainFile(FileLayerHandle file);
int seekArchivedOrPlainFile(FileLayerHandle file, long long offset, int origin);
long long readArchivedOrPlainFile(void* buffer, std::size_t elementSize, std::size_t count, FileLayerHandle file);
int eofArchivedOrPlainFile(FileLayerHandle file);
int isArchivedOrPlainFileIdle(FileLayerHandle file);
int setArchivedOrPlainCurrentDirectory(const char* path);
int getArchivedOrPlainCurrentDirectory(char* buffer);
int findFirstArchivedOrPlain(const char* pattern, FileLayerFindData* data);
int findNextArchivedOrPlain(int search, FileLayerFindData* data);
int closeArchivedOrPlainSearch(int search);

// Start and end of the layer. A second start without an end returns -1;
// both close the archives no open file uses.
int initArchiveLayer();
void endArchiveLayer();
// Closes every archive that no open file or search uses.
void releaseUnusedArchives();

// Installs the twelve operations as the platform's file layer (starting the
// layer first). Call once at start-up, after setArchiveExtension.
void installArchiveFileLayer();

// Open archives and open files, for checks.
int countOpenArchives();
int countOpenArchivedOrPlainFiles();

// An absolute path in two spellings of equal length: upper-cased for
// comparison (single-byte a-z only; a Shift-JIS two-byte character copied
// whole) and as given, for the system. Every component is preceded by "\\";
// the root itself is the empty string. "." is dropped, ".." removes the
// last component (never past the root), an empty component is kept. A path
// that starts with "\\" or "/" starts at the root, any other at the working
// folder.
struct FullPath {
    std::string folded;
    std::string original;
    std::vector<std::size_t> separators;  // where each component's "\\" is
};
bool makeFullPath(const char* path, FullPath& full);

// --- Whole-file reads ---
// Whole-file reads of the game's own data (font metric files, replays)
// through the archive-aware file layer, so they may lie in a data archive.

// 0 when the file cannot be opened (missing on disk or in the archive that
// stands for its folder).
FileLayerHandle openReadFile(const char* path);
// Bytes read, the true count: fewer than `size` at the end of the file;
// -1 for a handle that is not open.
long long readFileBytes(void* buffer, std::size_t size, FileLayerHandle file);
int closeReadFile(FileLayerHandle file);
// Size in bytes, or -1 when the file cannot be opened.
long long getFileSizeByPath(const char* path);
