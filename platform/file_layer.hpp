#pragma once
// The file layer every loader of the platform reads through: a table of
// twelve operations that the game installs at start-up (its own layer serves
// paths out of the data archives). Until one is installed, and after
// uninstallFileLayer, plain files on disk are served.
//
// Handles are 0xF0000000 | slot; 0 means the open failed. Paths are the
// game's: "\\" or "/" between folders, relative to the working folder or
// starting at the root, letter case not significant.
#include <cstddef>
#include <cstdint>
#include <vector>

using FileLayerHandle = std::uint32_t;
constexpr FileLayerHandle FILE_LAYER_HANDLE_TAG = 0xF0000000u;
constexpr FileLayerHandle FILE_LAYER_SLOT_MASK = 0x0FFFFFFFu;

// Seek origins.
constexpr int FILE_LAYER_FROM_START = 0;
constexpr int FILE_LAYER_FROM_CURRENT = 1;
constexpr int FILE_LAYER_FROM_END = 2;

constexpr std::size_t FILE_LAYER_NAME_BYTES = 260;
constexpr std::size_t FILE_LAYER_DIRECTORY_BYTES = 256;

// One entry found by a search. Times are local: year, month, day, hour,
// minute, second.
struct FileLayerFindData {
    char name[FILE_LAYER_NAME_BYTES];  // zero-terminated, cut to fit
    int isDirectory;
    long long size;
    int creationTime[6];
    int lastWriteTime[6];
};

struct FileLayer {
    // Handle, or 0 when the file cannot be opened. The mode word and the
    // asynchronous flag are the caller's wishes; plain reads are binary.
    FileLayerHandle (*open)(const char* path, int plainReadMode, int asynchronous);
    // 0, or -1 for a handle that is not open.
    int (*close)(FileLayerHandle file);
    // The position, or -1.
    long long (*tell)(FileLayerHandle file);
    // Clamped to 0..size, clears the end flag; 0, or -1.
    int (*seek)(FileLayerHandle file, long long offset, int origin);
    // Whole elements read, or -1.
    long long (*read)(void* buffer, std::size_t elementSize, std::size_t count, FileLayerHandle file);
    // -1 once a read found the position at the end (and for a handle that is
    // not open), else 0.
    int (*eof)(FileLayerHandle file);
    // 1 when no asynchronous read is pending, 0 while one is, -1 for a
    // handle that is not open.
    int (*idle)(FileLayerHandle file);
    // The operating system's working folder; 0, or -1.
    int (*setCurrentDirectory)(const char* path);
    // Into FILE_LAYER_DIRECTORY_BYTES bytes; 0, or -1 when it does not fit.
    int (*getCurrentDirectory)(char* buffer);
    // A search handle, or -1 when nothing matches.
    int (*findFirst)(const char* pattern, FileLayerFindData* data);
    // 0, or -1 when no further entry matches.
    int (*findNext)(int search, FileLayerFindData* data);
    int (*findClose)(int search);
    // Optional: run by shutdownFileLayer.
    void (*shutdown)();
};

// Install before the first load; handles opened under one layer belong to it.
void installFileLayer(const FileLayer& layer);
void uninstallFileLayer();
bool isFileLayerInstalled();
// The installed layer, or the plain-file one.
const FileLayer& currentFileLayer();
// Called by the platform's shutdown: runs the installed layer's shutdown and
// uninstalls it.
void shutdownFileLayer();

// Log lines of the file layer go to this sink (none by default: the game
// switches its log off).
void setFileLayerLog(void (*sink)(const char* text));
void writeFileLayerLog(const char* text);

// Helpers for the loaders, on the current layer.
FileLayerHandle openLayerFile(const char* path);
int closeLayerFile(FileLayerHandle file);
// Bytes read (0 at the end), or -1.
long long readLayerFile(FileLayerHandle file, void* buffer, std::size_t size);
long long tellLayerFile(FileLayerHandle file);
int seekLayerFile(FileLayerHandle file, long long offset, int origin);
bool layerFileAtEnd(FileLayerHandle file);
// The size, found by seeking to the end; the position is put back. -1 on failure.
long long layerFileSize(FileLayerHandle file);
// The whole file; false (and `out` empty) when it cannot be opened or read whole.
bool readWholeLayerFile(const char* path, std::vector<unsigned char>& out);
