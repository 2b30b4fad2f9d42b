#pragma once
// The game's own files (settings, statistics, key bindings, score files),
// read and written directly, not through the data-archive layer.
//
// Paths arrive in the game's form: "data\\config0003.dat", "\\" separated and
// relative to the working folder. Every component is matched against what is
// on disk without regard to ASCII case, so "DATA\\Config0003.DAT" finds
// data/config0003.dat; an exact match wins over a case-folded one.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Reads up to `size` bytes from the start of the file into `buffer`. Returns
// the number of bytes read (fewer when the file is shorter), or -1 when the
// file cannot be opened or is not a plain file.
long long readWholeFile(const char* path, void* buffer, std::size_t size);

// Replaces the file with exactly `size` bytes of `data`. The bytes go to a
// hidden temporary file in the same folder, are flushed to the disk and then
// renamed over the target, so a failed or interrupted write leaves the old
// file as it was. Each target has one temporary name, taken over by its next
// save, so writes killed part-way leave at most one temporary per target.
// Returns false, changing nothing, when the file cannot be written whole: its
// folder is missing or read-only, the name is a folder, the existing file is
// read-only, or another save of the same file is under way.
bool writeWholeFile(const char* path, const void* data, std::size_t size);

// Creates the folder (its parent must exist). True when it exists afterwards.
bool makeFolder(const char* path);

struct FolderEntry {
    const char* name;  // as on disk, without the folder
    bool isFolder;
    long long size;    // bytes; 0 for folders and for entries that cannot be examined
    bool hidden;       // the name begins with '.'
};

// Calls `visit` for every entry of the folder except "." and "..", in name
// order (case-folded, then byte order), so every machine lists the same
// folder the same way. Returns false when the folder cannot be listed.
bool listFolder(const char* path, const std::function<void(const FolderEntry& entry)>& visit);

// The names of the files "FOLDER*.EXTENSION" of a folder, as the replay lists
// scan it: a "\\" is added to the folder unless it ends with one; folders are
// skipped; each name keeps its extension (matched without regard to ASCII
// case) and has no path. Names are appended to `names` in listing order.
// False, appending nothing, when the folder cannot be listed.
bool listReplayFolder(const char* folder, const char* extension, std::vector<std::string>& names);
