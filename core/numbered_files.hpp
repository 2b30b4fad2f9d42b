#pragma once
// Numbered files: "data\\config0012.dat" and its kin. A load takes the
// highest number present; a save rewrites the current number and moves on to
// the next ones only when a write fails. Nothing ever deletes a number.
#include <cstddef>
#include <string>

// Numbers above this are never read, so they are never written either.
constexpr int NUMBERED_FILE_MAX = 9998;
constexpr int NUMBERED_FILE_WRITE_TRIES = 8;

// folder + "\\" + stem + the number as four digits + "." + extension.
std::string numberedFilePath(const char* folder, const char* stem, int number, const char* extension);

// The highest number among the folder's non-empty, visible files named
// stem + digits + "." + extension (letters compared without regard to case,
// so config7.dat and CONFIG0007.DAT both give 7); among equal numbers the
// first in name order. Its path goes to pathOut. -1, with pathOut untouched,
// when none qualifies or the folder cannot be listed.
int findNewestNumberedFile(const char* folder, const char* stem, const char* extension, std::string& pathOut);

// Writes `data` under the current number, then the following ones, at most
// eight tries and never past NUMBERED_FILE_MAX. On success the number used
// becomes current; when every try fails, false and the number stays.
bool writeNumberedFile(const char* folder, const char* stem, const char* extension, int& currentNumber,
                       const void* data, std::size_t size);
