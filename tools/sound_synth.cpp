/*
 * Builds 16-bit sounds in memory from arithmetic alone and encodes them as WAV, Ogg Vorbis or MP3.
 * The synth functions fill a SynthSound whose samples are interleaved: channel c of frame i sits
 * at i * channels + c, the layout the writers read back. A caller passes one such sound to a
 * writer, which opens the path, replaces what was there and returns false when the open, the
 * encoder setup or a write fails. No state outlives a call, so equal arguments to a synth function
 * give equal samples.
 */
#include "tools/sound_synth.hpp"

#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <memory>

namespace {

constexpr double PI = 3.14159265358979323846;

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The deleter closes the file on every return path; unique_ptr skips it for a null pointer, so a
// failed open only needs a null test.
FilePtr openOut(const std::string& path) { return FilePtr(std::fopen(path.c_str(), "wb"), std::fclose); }

// Lowest byte first, whatever the host's byte order: 88200 (0x15888) in 4 bytes goes out as 88 58
// 01 00.
void putLe(std::vector<unsigned char>& out, unsigned value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

}  // namespace

SynthSound synthTone(double frequency, double seconds, int rate, int channels, double amplitude) {
    SynthSound s;
    s.channels = channels;
    s.rate = rate;
    const long long frames = static_cast<long long>(seconds * rate);
    // A hundredth of a second, 220 frames at 22050 Hz. The ramps at both ends keep the wave from
    // starting or stopping with a click.
    const long long fade = rate / 100;
    s.samples.resize(static_cast<std::size_t>(frames * channels));
    for (long long i = 0; i < frames; ++i) {
        double envelope = 1.0;
        if (i < fade) envelope = static_cast<double>(i) / fade;
        if (frames - i < fade) envelope = static_cast<double>(frames - i) / fade;
        const double v = std::sin(2.0 * PI * frequency * static_cast<double>(i) / rate) * amplitude * envelope;
        for (int c = 0; c < channels; ++c)
            s.samples[static_cast<std::size_t>(i * channels + c)] = static_cast<short>(v * 32767.0);
    }
    return s;
}

SynthSound synthNoiseBurst(double seconds, int rate, unsigned seed) {
    SynthSound s;
    s.rate = rate;
    const long long frames = static_cast<long long>(seconds * rate);
    s.samples.resize(static_cast<std::size_t>(frames));
    // Unsigned arithmetic wraps by definition, so a seed yields the same noise on every run.
    unsigned state = seed * 2654435761u + 1u;
    for (long long i = 0; i < frames; ++i) {
        state = state * 1664525u + 1013904223u;
        // The high 16 bits, 0 to 65535, are shifted to -32768 to 32767 and scaled to run from -1
        // to just under 1.
        const double white = static_cast<double>(static_cast<int>(state >> 16) - 32768) / 32768.0;
        const double envelope = 1.0 - static_cast<double>(i) / static_cast<double>(frames);
        // The squared envelope decays quickly: halfway through it is 0.25, and with the 0.5 factor
        // the peak there is an eighth of full scale.
        s.samples[static_cast<std::size_t>(i)] = static_cast<short>(white * envelope * envelope * 0.5 * 32767.0);
    }
    return s;
}

// Each sample names its own place: frame 5 holds 5 on channel 0 and 6 on channel 1. The count
// wraps to 0 after 32767, so it never leaves the range of a short.
SynthSound synthFrameIndexRamp(long long frames, int rate, int channels) {
    SynthSound s;
    s.channels = channels;
    s.rate = rate;
    s.samples.resize(static_cast<std::size_t>(frames * channels));
    for (long long i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            s.samples[static_cast<std::size_t>(i * channels + c)] = static_cast<short>((i + c) % 32768);
    return s;
}

bool writeWavFile(const std::string& path, const SynthSound& sound) {
    const unsigned dataBytes = static_cast<unsigned>(sound.samples.size() * sizeof(short));
    std::vector<unsigned char> out;
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data chunk's header make 36.
    putLe(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    putLe(out, 16, 4);
    putLe(out, 1, 2);  // PCM
    putLe(out, static_cast<unsigned>(sound.channels), 2);
    putLe(out, static_cast<unsigned>(sound.rate), 4);
    // Bytes per second: 22050 Hz in stereo gives 88200.
    putLe(out, static_cast<unsigned>(sound.rate * sound.channels * 2), 4);
    putLe(out, static_cast<unsigned>(sound.channels * 2), 2);
    putLe(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    putLe(out, dataBytes, 4);
    for (short v : sound.samples) putLe(out, static_cast<unsigned short>(v), 2);
    FilePtr file = openOut(path);
    return file && std::fwrite(out.data(), 1, out.size(), file.get()) == out.size();
}

bool writeOggFile(const std::string& path, const SynthSound& sound, float quality) {
    FilePtr file = openOut(path);
    if (!file) return false;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, sound.channels, sound.rate, quality) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    // The three headers must enter the stream in this order, before any audio packet.
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    bool ok = true;
    // Once a write fails, ok stays false and later pages are skipped, while the encoding runs on
    // to the cleanup below.
    auto writePage = [&] { ok = ok && std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file.get()) ==
                                          static_cast<std::size_t>(page.header_len) &&
                                 std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file.get()) ==
                                     static_cast<std::size_t>(page.body_len); };
    while (ogg_stream_flush(&stream, &page) != 0) writePage();
    const long long frames = sound.frames();
    constexpr long long CHUNK = 4096;
    // Moves every block the encoder has ready through to the file. It runs after each chunk and
    // once more after the end mark, which releases the last blocks.
    auto drain = [&] {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) writePage();
            }
        }
    };
    for (long long at = 0; at < frames; at += CHUNK) {
        // The last chunk may be short: 10000 frames go in as 4096, 4096 and 1808.
        const long long n = frames - at < CHUNK ? frames - at : CHUNK;
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
        for (long long i = 0; i < n; ++i)
            for (int c = 0; c < sound.channels; ++c)
                buffer[c][i] = sound.samples[static_cast<std::size_t>((at + i) * sound.channels + c)] / 32768.0f;
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        drain();
    }
    vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
    drain();
    while (ogg_stream_flush(&stream, &page) != 0) writePage();
    // The block and dsp state refer to info, so info is cleared last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return ok;
}

bool writeMp3File(const std::string& path, const SynthSound& sound) {
    lame_global_flags* lame = lame_init();
    if (lame == nullptr) return false;
    lame_set_num_channels(lame, sound.channels);
    lame_set_in_samplerate(lame, sound.rate);
    // Equal input and output rates keep LAME from resampling.
    lame_set_out_samplerate(lame, sound.rate);
    lame_set_mode(lame, sound.channels == 1 ? MONO : JOINT_STEREO);
    lame_set_quality(lame, 7);
    lame_set_bWriteVbrTag(lame, 1);  // the encoder delay and padding, for an exact length
    bool ok = lame_init_params(lame) >= 0;
    std::vector<unsigned char> out;
    const long long frames = sound.frames();
    // LAME's worst case for one call is 1.25 bytes per frame plus 7200; the flush reuses the same
    // buffer.
    std::vector<unsigned char> buffer(static_cast<std::size_t>(1.25 * static_cast<double>(frames) + 7200 + 8192));
    int bytes = 0;
    if (ok && frames > 0) {
        bytes = sound.channels == 1
                    ? lame_encode_buffer(lame, sound.samples.data(), nullptr, static_cast<int>(frames), buffer.data(),
                                         static_cast<int>(buffer.size()))
                    : lame_encode_buffer_interleaved(lame, const_cast<short*>(sound.samples.data()), static_cast<int>(frames),
                                                     buffer.data(), static_cast<int>(buffer.size()));
        ok = bytes >= 0;
    }
    if (ok) out.insert(out.end(), buffer.begin(), buffer.begin() + bytes);
    if (ok) {
        bytes = lame_encode_flush(lame, buffer.data(), static_cast<int>(buffer.size()));
        ok = bytes >= 0;
        if (ok) out.insert(out.end(), buffer.begin(), buffer.begin() + bytes);
    }
    if (ok) {
        // The tag is complete only after the flush, and it overwrites the placeholder frame at the
        // front of the stream. That is why the whole MP3 stays in memory until here.
        std::vector<unsigned char> tag(8192);
        const std::size_t tagBytes = lame_get_lametag_frame(lame, tag.data(), tag.size());
        if (tagBytes > 0 && tagBytes <= out.size()) std::copy_n(tag.begin(), tagBytes, out.begin());
    }
    lame_close(lame);
    FilePtr file = openOut(path);
    return ok && file && std::fwrite(out.data(), 1, out.size(), file.get()) == out.size();
}
