#pragma once
// The LZ form of compressed archive files.
//
// Block: u32 decoded size, u32 block size (these 9 header bytes included),
// u8 escape byte E, then tokens. A byte other than E is itself. E E is one E.
// E d is a match: code = d, or d - 1 when d > E; length field = code >> 3,
// plus (next byte << 5) when bit 2 is set; the low two bits give the distance
// as 1, 2 or 3 following bytes, or 3: the previous distance again. The match
// copies length field + 4 bytes from distance + 1 bytes back.
#include <cstddef>
#include <cstdint>
#include <vector>

// The decoded size of a block (its first field), without decoding. False
// when fewer than 9 bytes are given.
bool archiveLzDecodedSize(const std::uint8_t* block, std::size_t blockBytes, std::uint64_t& decodedSize);

// Decodes the whole block into `out`, which must hold exactly the decoded
// size. False, with `out` partly written but never overrun, when the block
// is damaged: its block size does not fit `blockBytes`, its decoded size is
// not `outSize`, a token runs past the block, a match reaches before the
// start or past the end of the output, or the tokens do not fill the output.
bool decodeArchiveLz(const std::uint8_t* block, std::size_t blockBytes, std::uint8_t* out, std::size_t outSize);

// Most output a token stream of `tokenBytes` bytes can decode to (a 3-byte
// match token copies 8195 bytes); lets a reader refuse a decoded size a
// block cannot honestly hold before it allocates it.
std::uint64_t archiveLzMostDecodedBytes(std::uint64_t tokenBytes);

// A complete block (header included) holding `size` bytes of `data`.
// Inputs of 4 GiB or more cannot be encoded (the size fields are 32-bit):
// the result is then empty.
std::vector<std::uint8_t> encodeArchiveLz(const std::uint8_t* data, std::size_t size);
