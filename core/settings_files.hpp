#pragma once
// The three settings files and their byte images. All integers are
// little-endian; the offsets are written next to each field in
// settings_files.cpp.
//   data\configNNNN.dat        960 bytes: the settings, numbered
//   data\keyboardSetting.dat    88 bytes: the key bindings
//   data\bkeepNNNN.dat      27,576 bytes: the play statistics, numbered
#include <cstddef>
#include <cstdint>

#include "core/settings.hpp"

constexpr std::size_t CONFIG_FILE_SIZE = 960;
constexpr std::size_t KEYBOARD_FILE_SIZE = 88;
constexpr std::size_t STATISTICS_FILE_SIZE = 27576;
// Stored in the config file's version word as 100 x version + panelType.
constexpr int PROGRAM_VERSION = 106;

constexpr const char* SETTINGS_FOLDER = "data";
constexpr const char* CONFIG_FILE_STEM = "config";
constexpr const char* STATISTICS_FILE_STEM = "bkeep";
constexpr const char* SETTINGS_FILE_EXTENSION = "dat";
constexpr const char* KEYBOARD_FILE_PATH = "data\\keyboardSetting.dat";

// `joypadCount` goes into the file so that a later load takes the stored pad
// numbers only while the same number of pads is connected.
void buildConfigImage(std::uint8_t (&image)[CONFIG_FILE_SIZE], const Settings& settings, int joypadCount);
void buildKeyboardImage(std::uint8_t (&image)[KEYBOARD_FILE_SIZE], const Settings& settings);
void buildStatisticsImage(std::uint8_t (&image)[STATISTICS_FILE_SIZE], const PlayStatistics& statistics);
void readStatisticsImage(const std::uint8_t (&image)[STATISTICS_FILE_SIZE], PlayStatistics& statistics);
