#pragma once
// Inside the room only: little-endian fields of the settings file images,
// written and read one by one so that the bytes never depend on how the
// compiler lays out a struct.
#include <cstddef>
#include <cstdint>

inline void putInt32(std::uint8_t* image, std::size_t offset, std::int32_t value) {
    const std::uint32_t v = static_cast<std::uint32_t>(value);
    image[offset + 0] = static_cast<std::uint8_t>(v);
    image[offset + 1] = static_cast<std::uint8_t>(v >> 8);
    image[offset + 2] = static_cast<std::uint8_t>(v >> 16);
    image[offset + 3] = static_cast<std::uint8_t>(v >> 24);
}

inline std::int32_t getInt32(const std::uint8_t* image, std::size_t offset) {
    const std::uint32_t v = static_cast<std::uint32_t>(image[offset]) | static_cast<std::uint32_t>(image[offset + 1]) << 8 |
                            static_cast<std::uint32_t>(image[offset + 2]) << 16 |
                            static_cast<std::uint32_t>(image[offset + 3]) << 24;
    return static_cast<std::int32_t>(v);
}

inline void putInt16(std::uint8_t* image, std::size_t offset, std::int16_t value) {
    const std::uint16_t v = static_cast<std::uint16_t>(value);
    image[offset + 0] = static_cast<std::uint8_t>(v);
    image[offset + 1] = static_cast<std::uint8_t>(v >> 8);
}

inline std::int16_t getInt16(const std::uint8_t* image, std::size_t offset) {
    const std::uint16_t v = static_cast<std::uint16_t>(image[offset] | image[offset + 1] << 8);
    return static_cast<std::int16_t>(v);
}
