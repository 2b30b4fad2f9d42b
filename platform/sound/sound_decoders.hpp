#pragma once
// Inside platform/ only: the sound file formats, each read through the file
// layer (archives first, then disk). A decoder gives 16-bit frames of one or
// two channels at the file's own rate; files with more channels keep their
// first two.
#include <memory>
#include <vector>

#include "platform/file_layer.hpp"

namespace sound_decoders {

enum class Format { Wav, Ogg, Mp3 };

// From the file's first bytes; the position is put back to the start.
bool recognise(FileLayerHandle file, Format& format);

class Decoder {
public:
    virtual ~Decoder() = default;
    int channels = 0;         // 1 or 2
    int rate = 0;             // frames per second
    long long frames = 0;     // total, as the file declares it
    // Interleaved frames into out; the count read, 0 at the end, -1 when
    // the stream is damaged from here on.
    virtual long read(short* out, long maxFrames) = 0;
    // To a frame of the file; false when it cannot be reached.
    virtual bool seek(long long frame) = 0;
};

// Takes the file (it is closed with the decoder, or at once on failure).
// Null when the file is no sound of that format we can decode.
std::unique_ptr<Decoder> open(FileLayerHandle file, Format format);

// Reads the decoder to its end. A stream damaged part-way keeps the frames
// before the damage; false only when not one frame could be had.
bool decodeWhole(Decoder& decoder, std::vector<short>& pcm, long long& frames);
// The frames decodeWhole would keep, counted without keeping them.
bool countWhole(Decoder& decoder, long long& frames);

// A decoder of the same channels, rate and length that reads no file: read
// gives the frames the file declares and leaves out untouched, seek goes to
// any frame of it. For mixing that only keeps count (nothing is heard).
std::unique_ptr<Decoder> lengthOnly(const Decoder& decoder);

}  // namespace sound_decoders
