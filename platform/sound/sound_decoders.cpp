/*
 * Recognises WAV, Ogg Vorbis and MP3 data and turns it into interleaved 16-bit frames behind one
 * Decoder interface. A caller first uses recognise to find the format, then open, which passes the
 * file to the matching opener. The WAV opener reads and closes the file and serves samples from
 * memory, while the Ogg and MP3 decoders keep it open and decode as they are read. Each opener
 * sets channels, rate and frames before handing the decoder out, since read relies on them. From
 * there the decoder is drained by decodeWhole or countWhole, read piece by piece, or replaced
 * through lengthOnly.
 */
#include "platform/sound/sound_decoders.hpp"

#include <SDL.h>
#include <mpg123.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstring>
#include <mutex>

namespace sound_decoders {

namespace {

// WAV files are read whole; anything larger is no sound effect of ours.
constexpr long long MOST_WAV_BYTES = 256LL << 20;
constexpr long DECODE_CHUNK_FRAMES = 4096;

// Clamps before the cast, as decoded Vorbis can go beyond full scale and an out-of-range float
// does not convert to a short. 1.0 gives 32767, -1.0 gives -32767 and 1.5 is held at 32767.
short toSample(float v) {
    const float scaled = v * 32767.0f;
    if (scaled >= 32767.0f) return 32767;
    if (scaled <= -32768.0f) return -32768;
    return static_cast<short>(std::lrint(scaled));
}

// --- WAV: SDL parses every PCM, float and ADPCM kind; its converter makes
// 16-bit frames of at most two channels. Kept decoded in memory. ---

class MemoryDecoder : public Decoder {
public:
    std::vector<short> pcm;
    long long at = 0;
    long read(short* out, long maxFrames) override {
        const long long left = frames - at;
        const long n = static_cast<long>(left < maxFrames ? left : maxFrames);
        if (n <= 0) return 0;
        // Positions count frames, so offsets and sizes are multiplied by the channel count: frame
        // 100 of a stereo sound starts at sample 200.
        std::memcpy(out, pcm.data() + at * channels, static_cast<std::size_t>(n) * channels * sizeof(short));
        at += n;
        return n;
    }
    bool seek(long long frame) override {
        // The length itself is a valid target; the next read then returns 0.
        if (frame < 0 || frame > frames) return false;
        at = frame;
        return true;
    }
};

std::unique_ptr<Decoder> openWav(FileLayerHandle file) {
    const long long size = layerFileSize(file);
    std::vector<unsigned char> bytes;
    if (size > 0 && size <= MOST_WAV_BYTES) {
        bytes.resize(static_cast<std::size_t>(size));
        // A short read counts as failure, so a truncated read is never parsed.
        if (readLayerFile(file, bytes.data(), bytes.size()) != size) bytes.clear();
    }
    // Closed on every path from here, as everything after works on the bytes in memory.
    closeLayerFile(file);
    if (bytes.empty()) return nullptr;
    SDL_AudioSpec wavFormat{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL free rw, on failure too. data is SDL's own buffer and has to go back through
    // SDL_FreeWAV.
    if (rw == nullptr || SDL_LoadWAV_RW(rw, 1, &wavFormat, &data, &length) == nullptr) return nullptr;
    auto decoder = std::make_unique<MemoryDecoder>();
    const int channels = wavFormat.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    bool ok = wavFormat.freq > 0 && wavFormat.channels > 0 &&
              SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_S16SYS,
                                static_cast<Uint8>(channels), wavFormat.freq) >= 0;
    if (ok) {
        // SDL converts in place, so the buffer needs room for the largest intermediate size,
        // len_mult times the input. 8-bit samples, for one, double in size on the way to 16 bits.
        std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
        std::memcpy(work.data(), data, length);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        ok = cvt.needed == 0 || SDL_ConvertAudio(&cvt) == 0;
        // len_cvt is only filled in by a conversion; samples already in the wanted form keep their
        // original length.
        const std::size_t outBytes = cvt.needed == 0 ? length : static_cast<std::size_t>(cvt.len_cvt);
        // The division drops an incomplete last frame: 1003 bytes of stereo give 250 frames.
        const long long frames = static_cast<long long>(outBytes / (sizeof(short) * channels));
        if (ok && frames > 0) {
            decoder->pcm.resize(static_cast<std::size_t>(frames) * channels);
            std::memcpy(decoder->pcm.data(), work.data(), decoder->pcm.size() * sizeof(short));
            decoder->frames = frames;
        }
        ok = ok && frames > 0;
    }
    SDL_FreeWAV(data);
    if (!ok) return nullptr;
    decoder->channels = channels;
    decoder->rate = wavFormat.freq;
    return decoder;
}

// --- Ogg Vorbis: libvorbisfile over the file layer, decoded as it is read. ---

size_t oggRead(void* buffer, size_t size, size_t count, void* source) {
    // Guards the division below. The result counts whole items, as fread does, and a read error
    // looks like the end of the file.
    if (size == 0 || count == 0) return 0;
    // The pointer carries the file handle's number itself and is never dereferenced.
    const long long got = readLayerFile(static_cast<FileLayerHandle>(reinterpret_cast<std::uintptr_t>(source)), buffer,
                                        size * count);
    return got <= 0 ? 0 : static_cast<size_t>(got) / size;
}
int oggSeek(void* source, ogg_int64_t offset, int whence) {
    return seekLayerFile(static_cast<FileLayerHandle>(reinterpret_cast<std::uintptr_t>(source)), offset, whence) == 0
               ? 0
               : -1;
}
// Called by ov_clear, which is how an opened Ogg file gets closed.
int oggClose(void* source) {
    closeLayerFile(static_cast<FileLayerHandle>(reinterpret_cast<std::uintptr_t>(source)));
    return 0;
}
long oggTell(void* source) {
    return static_cast<long>(tellLayerFile(static_cast<FileLayerHandle>(reinterpret_cast<std::uintptr_t>(source))));
}

class OggDecoder : public Decoder {
public:
    OggVorbis_File vf{};
    bool opened = false;
    ~OggDecoder() override {
        // Only after a successful open: when opening fails, openOgg has closed the file itself.
        if (opened) ov_clear(&vf);
    }
    long read(short* out, long maxFrames) override {
        for (;;) {
            float** pcm = nullptr;
            int link = 0;
            // Gives one float array per channel, often with fewer frames than asked for, so
            // callers must go by the returned count.
            const long got = ov_read_float(&vf, &pcm, static_cast<int>(maxFrames), &link);
            if (got == OV_HOLE) continue;  // a gap in the data: go on after it
            if (got <= 0) return got == 0 ? 0 : -1;
            const vorbis_info* info = ov_info(&vf, link);
            // A chained file may change its channel count from link to link, while the decoder's
            // stays as set at open. A mono link in a stereo sound is therefore written to both
            // sides.
            const int have = info != nullptr ? info->channels : 1;
            for (long i = 0; i < got; ++i) {
                out[i * channels] = toSample(pcm[0][i]);
                if (channels == 2) out[i * 2 + 1] = toSample(pcm[have >= 2 ? 1 : 0][i]);
            }
            return got;
        }
    }
    bool seek(long long frame) override { return ov_pcm_seek(&vf, frame) == 0; }
};

std::unique_ptr<Decoder> openOgg(FileLayerHandle file) {
    auto decoder = std::make_unique<OggDecoder>();
    const ov_callbacks callbacks = {oggRead, oggSeek, oggClose, oggTell};
    void* source = reinterpret_cast<void*>(static_cast<std::uintptr_t>(file));
    if (ov_open_callbacks(source, &decoder->vf, nullptr, 0, callbacks) != 0) {
        closeLayerFile(file);  // a failed open leaves the file to the caller
        return nullptr;
    }
    decoder->opened = true;
    const vorbis_info* info = ov_info(&decoder->vf, -1);
    const long long total = ov_pcm_total(&decoder->vf, -1);
    // opened is already set, so returning here lets the destructor clear vf and close the file.
    if (info == nullptr || info->channels < 1 || info->rate < 1 || total <= 0) return nullptr;
    decoder->channels = info->channels >= 2 ? 2 : 1;
    decoder->rate = static_cast<int>(info->rate);
    decoder->frames = total;
    return decoder;
}

// --- MP3: libmpg123 over the file layer, 16-bit output at the file's rate. ---

mpg123_ssize_t mp3Read(void* source, void* buffer, size_t bytes) {
    // Unlike the Ogg callbacks, source points at the decoder's file member, so the decoder must
    // stay at one address while mpg123 uses it.
    const long long got = readLayerFile(*static_cast<FileLayerHandle*>(source), buffer, bytes);
    return got < 0 ? -1 : static_cast<mpg123_ssize_t>(got);
}
off_t mp3Seek(void* source, off_t offset, int whence) {
    const FileLayerHandle file = *static_cast<FileLayerHandle*>(source);
    if (seekLayerFile(file, offset, whence) != 0) return -1;
    // mpg123 expects the new position back, as from lseek, and not just success.
    return static_cast<off_t>(tellLayerFile(file));
}

class Mp3Decoder : public Decoder {
public:
    FileLayerHandle file = 0;
    mpg123_handle* mh = nullptr;
    ~Mp3Decoder() override {
        if (mh != nullptr) {
            // mpg123 is shut down before the file it reads from is closed. No cleanup callback is
            // given to it, so closing the file is left to this destructor.
            mpg123_close(mh);
            mpg123_delete(mh);
        }
        if (file != 0) closeLayerFile(file);
    }
    long read(short* out, long maxFrames) override {
        const std::size_t frameBytes = sizeof(short) * static_cast<std::size_t>(channels);
        std::size_t done = 0;
        const int result = mpg123_read(mh, out, static_cast<std::size_t>(maxFrames) * frameBytes, &done);
        // Frames already decoded are returned whatever the result says; an error or the end is
        // then reported by a later read.
        if (done > 0) return static_cast<long>(done / frameBytes);
        if (result == MPG123_DONE) return 0;
        // mpg123 may announce a format before it delivers any data, so an empty but successful
        // read is tried again and not taken for the end.
        if (result == MPG123_OK || result == MPG123_NEW_FORMAT) return read(out, maxFrames);
        return -1;
    }
    bool seek(long long frame) override { return mpg123_seek(mh, static_cast<off_t>(frame), SEEK_SET) >= 0; }
};

std::unique_ptr<Decoder> openMp3(FileLayerHandle file) {
    static std::once_flag started;
    std::call_once(started, [] { mpg123_init(); });
    auto decoder = std::make_unique<Mp3Decoder>();
    // Handed over first, so that every early return below closes the file through the destructor.
    decoder->file = file;
    int error = 0;
    decoder->mh = mpg123_new(nullptr, &error);
    if (decoder->mh == nullptr) return nullptr;
    mpg123_handle* mh = decoder->mh;
    mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    mpg123_format_none(mh);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    // With the defaults cleared, only signed 16-bit output is allowed, at each rate mpg123
    // supports, so getformat reports the file's own rate.
    for (std::size_t i = 0; i < rateCount; ++i) mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_replace_reader_handle(mh, mp3Read, mp3Seek, nullptr) != MPG123_OK) return nullptr;
    if (mpg123_open_handle(mh, &decoder->file) != MPG123_OK) return nullptr;
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(mh, &rate, &channels, &encoding) != MPG123_OK || rate < 1 || channels < 1) return nullptr;
    // Narrowed to the one format found, since read works out its frame size from a fixed channel
    // count.
    mpg123_format_none(mh);  // the format stays as found
    mpg123_format(mh, rate, channels, MPG123_ENC_SIGNED_16);
    mpg123_scan(mh);  // the exact length
    const off_t total = mpg123_length(mh);
    if (total <= 0) return nullptr;
    decoder->channels = channels >= 2 ? 2 : 1;
    if (channels > 2) return nullptr;  // MPEG audio has at most two
    decoder->rate = static_cast<int>(rate);
    decoder->frames = total;
    return decoder;
}

}  // namespace

bool recognise(FileLayerHandle file, Format& format) {
    unsigned char head[12] = {};
    if (seekLayerFile(file, 0, FILE_LAYER_FROM_START) != 0) return false;
    const long long got = readLayerFile(file, head, sizeof head);
    // Rewound even when the read came up short, because the opener expects to begin at the first
    // byte.
    if (seekLayerFile(file, 0, FILE_LAYER_FROM_START) != 0) return false;
    if (got >= 12 && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0) {
        format = Format::Wav;
        return true;
    }
    if (got >= 4 && std::memcmp(head, "OggS", 4) == 0) {
        format = Format::Ogg;
        return true;
    }
    // An ID3 tag, or the 11 sync bits of an MPEG audio frame.
    if (got >= 3 && (std::memcmp(head, "ID3", 3) == 0 || (head[0] == 0xFF && (head[1] & 0xE0) == 0xE0))) {
        // Bytes 0xFF 0xFB pass, for example, as 0xFB & 0xE0 is 0xE0.
        format = Format::Mp3;
        return true;
    }
    return false;
}

std::unique_ptr<Decoder> open(FileLayerHandle file, Format format) {
    switch (format) {
    case Format::Wav: return openWav(file);
    case Format::Ogg: return openOgg(file);
    case Format::Mp3: return openMp3(file);
    }
    // Reached only by a value outside the enum; the file is closed here too, since open owns it in
    // every case.
    closeLayerFile(file);
    return nullptr;
}

bool countWhole(Decoder& decoder, long long& frames) {
    frames = 0;
    std::vector<short> chunk(static_cast<std::size_t>(DECODE_CHUNK_FRAMES) * static_cast<std::size_t>(decoder.channels));
    for (;;) {
        // Reads in the same steps as decodeWhole and stops at the end or at damage alike, so both
        // arrive at the same count. The chunk is overwritten each time.
        const long got = decoder.read(chunk.data(), DECODE_CHUNK_FRAMES);
        if (got <= 0) break;
        frames += got;
    }
    return frames > 0;
}

namespace {

class LengthOnlyDecoder : public Decoder {
public:
    long long at = 0;
    // Counts as MemoryDecoder does but copies nothing. A length of 10000 read 4096 frames at a
    // time gives 4096, 4096, 1808 and then 0.
    long read(short*, long maxFrames) override {
        const long long left = frames - at;
        const long n = static_cast<long>(left < maxFrames ? left : maxFrames);
        if (n <= 0) return 0;
        at += n;
        return n;
    }
    bool seek(long long frame) override {
        if (frame < 0 || frame > frames) return false;
        at = frame;
        return true;
    }
};

}  // namespace

// Only the three fields are copied and the position starts at 0, so the original decoder may be
// destroyed afterwards.
std::unique_ptr<Decoder> lengthOnly(const Decoder& decoder) {
    auto copy = std::make_unique<LengthOnlyDecoder>();
    copy->channels = decoder.channels;
    copy->rate = decoder.rate;
    copy->frames = decoder.frames;
    return copy;
}

bool decodeWhole(Decoder& decoder, std::vector<short>& pcm, long long& frames) {
    pcm.clear();
    frames = 0;
    const std::size_t channels = static_cast<std::size_t>(decoder.channels);
    // The declared length only saves reallocations; what is kept depends on the frames actually
    // read.
    if (decoder.frames > 0 && decoder.frames < (1LL << 31)) pcm.reserve(static_cast<std::size_t>(decoder.frames) * channels);
    for (;;) {
        // Makes room for a full chunk after the frames kept so far. With 5000 frames and full
        // reads, the buffer holds 4096, 8192 and then 9096 frames before being cut back to 5000.
        pcm.resize(static_cast<std::size_t>(frames + DECODE_CHUNK_FRAMES) * channels);
        const long got = decoder.read(pcm.data() + frames * static_cast<long long>(channels), DECODE_CHUNK_FRAMES);
        if (got <= 0) break;
        frames += got;
    }
    pcm.resize(static_cast<std::size_t>(frames) * channels);
    pcm.shrink_to_fit();
    return frames > 0;
}

}  // namespace sound_decoders
