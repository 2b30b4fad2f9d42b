// The game's sound calls on the sound table. Every change the mixer could
// see is made under its lock, held only for those few writes.
#include "platform/sound.hpp"

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "platform/machine/load_queue.hpp"
#include "platform/loading.hpp"
#include "platform/render/renderer.hpp"
#include "platform/sound_backend.hpp"
#include "platform/sound/sound_internal.hpp"

using namespace sound_detail;

namespace {

constexpr int MOST_VOLUME = 10000;

// Handle to table index. entryOf answers null for a handle not found here, which is how a call on
// a deleted sound fails.
std::map<int, int> entryOfHandle;  // main thread only
// Raised before each use, so the first start gets 1 and a lastStart of 0 means the sound was never
// started. It is never set back, so no two starts share an order.
std::uint64_t startCounter = 0;

// A load on its way from the file to the table.
struct PendingSound {
    int handle = 0;
    FileLayerHandle file = 0;
    sound_decoders::Format format = sound_decoders::Format::Wav;
    std::unique_ptr<sound_decoders::Decoder> decoder;
    std::vector<short> pcm;
    long long frames = 0;
    bool streamed = false;
    bool silent = false;  // the run only counts: no samples are kept
    bool ok = false;
};

// Decodes short sounds whole; keeps the decoder of long compressed ones.
// A silent run counts the frames of a short sound as its decode would keep
// them, and streams a long one from its declared length alone (so a stream
// damaged part-way, which a decode would end early, plays to its end).
void decodeSound(PendingSound& load) {
    // open takes the file over whether or not it succeeds, so the handle is dropped here and must
    // not be closed again.
    load.decoder = sound_decoders::open(load.file, load.format);
    load.file = 0;
    if (!load.decoder) return;
    // A WAV never streams, as its decoder already holds every sample in memory. At 44100 frames a
    // second, 441000 frames (exactly 10 s) are still decoded whole and 441001 stream.
    load.streamed = load.format != sound_decoders::Format::Wav &&
                    load.decoder->frames > static_cast<long long>(STREAM_ABOVE_SECONDS) * load.decoder->rate;
    if (load.streamed) {
        load.frames = load.decoder->frames;
        if (load.silent) load.decoder = sound_decoders::lengthOnly(*load.decoder);  // the file closes
        load.ok = true;
        return;
    }
    load.ok = load.silent ? sound_decoders::countWhole(*load.decoder, load.frames)
                          : sound_decoders::decodeWhole(*load.decoder, load.pcm, load.frames);
    if (!load.ok) load.decoder.reset();
}

// Also finds entries that are still loading or failed to load; calls that need samples go through
// playable instead.
Sound* entryOf(int handle) {
    const auto it = entryOfHandle.find(handle);
    return it == entryOfHandle.end() ? nullptr : &soundAt(it->second);
}

// A loaded sound the calls may act on.
Sound* playable(int handle) {
    Sound* sound = entryOf(handle);
    return sound != nullptr && sound->ready ? sound : nullptr;
}

// Publishes a finished load in the table. The entry is looked up again by handle, since the game
// may have deleted the sound since loadSound returned. Gain is left alone, so a volume set during
// loading survives.
void finishSound(PendingSound& load) {
    Sound* sound = entryOf(load.handle);
    if (sound == nullptr || !load.ok) return;  // deleted while loading, or undecodable: stays silent
    const int channels = load.decoder->channels;
    const int rate = load.decoder->rate;
    std::unique_ptr<Stream> stream;
    if (load.streamed) {
        stream = std::make_unique<Stream>();
        stream->decoder = std::move(load.decoder);
    }
    // For a sound decoded whole this frees the decoder before the locks are taken; a streamed one
    // has already moved its decoder into the stream.
    load.decoder.reset();
    // Wherever both locks are held, feedMutex is taken before mixerMutex; the opposite order in
    // one place could deadlock.
    std::lock_guard<std::mutex> feed(feedMutex());
    std::lock_guard<std::mutex> mix(mixerMutex());
    sound->channels = channels;
    sound->rate = rate;
    if (stream) {
        sound->stream = std::move(stream);
        sound->voiceCount = 1;  // one decoder, one voice
    } else {
        sound->pcm = std::move(load.pcm);
    }
    sound->frames = load.frames;
    sound->ready = true;
}

bool anyActive(const Sound& sound) {
    for (int v = 0; v < sound.voiceCount; ++v)
        if (sound.voices[v].active) return true;
    return false;
}

// Null once the voice started last has ended, even while older voices still play; callers then
// fall back on the cursor.
Voice* lastVoice(Sound& sound) {
    for (int v = 0; v < sound.voiceCount; ++v)
        if (sound.voices[v].active && sound.voices[v].startOrder == sound.lastStart) return &sound.voices[v];
    return nullptr;
}

// The caller holds mixerMutex. Position is 32.32 fixed point, so frame 100 is stored as 100 << 32
// with no fraction; a streamed voice takes its place from the ring and uses only fraction.
void startVoice(Sound& sound, Voice& voice, bool looping, std::int64_t frame) {
    voice.active = true;
    voice.looping = looping;
    voice.position = static_cast<std::uint64_t>(frame) << 32;
    voice.fraction = 0;
    voice.startOrder = ++startCounter;
    sound.lastStart = voice.startOrder;
}

// A streamed sound's one voice, silenced, its ring refilled from frame.
void startStreamAt(Sound& sound, std::int64_t frame, bool looping) {
    // Held to the end, so the feeder cannot write to the ring while it is emptied and refilled.
    // The mixer lock is let go during the refill so that decoding does not hold up the device
    // callback; the voice is inactive by then, so the mixer leaves the ring alone.
    std::lock_guard<std::mutex> feed(feedMutex());
    {
        std::lock_guard<std::mutex> mix(mixerMutex());
        sound.voices[0].active = false;
    }
    restartStream(sound, frame, looping);
    std::lock_guard<std::mutex> mix(mixerMutex());
    startVoice(sound, sound.voices[0], looping, frame);
    sound.cursor = frame;
}

// The length itself is allowed: a voice put there has no frame left and ends, or jumps to its loop
// start.
std::int64_t clampFrame(const Sound& sound, long long frame) {
    return frame < 0 ? 0 : frame > sound.frames ? sound.frames : frame;
}

int seekFrame(int handle, long long frame) {
    Sound* sound = playable(handle);
    if (sound == nullptr) return -1;
    const std::int64_t at = clampFrame(*sound, frame);
    if (sound->stream) {
        bool playing = false;
        {
            std::lock_guard<std::mutex> mix(mixerMutex());
            playing = anyActive(*sound);
            sound->cursor = at;
        }
        // The ring still holds frames from the old place, so a playing stream has to be restarted.
        // A stopped one needs only the new cursor, from which the next play with restart 0 begins.
        if (playing) startStreamAt(*sound, at, sound->voices[0].looping);
        return 0;
    }
    std::lock_guard<std::mutex> mix(mixerMutex());
    // Only the voice started last moves; older overlapping voices play on from where they are.
    if (Voice* voice = lastVoice(*sound)) voice->position = static_cast<std::uint64_t>(at) << 32;
    sound->cursor = at;
    return 0;
}

long long positionFrames(int handle) {
    Sound* sound = playable(handle);
    if (sound == nullptr) return -1;
    std::lock_guard<std::mutex> mix(mixerMutex());
    const Voice* voice = lastVoice(*sound);
    return voice != nullptr ? voicePosition(*sound, *voice) : sound->cursor;
}

int deleteSound(int handle) {
    const auto it = entryOfHandle.find(handle);
    if (it == entryOfHandle.end()) return -1;
    Sound old;  // freed once the locks are let go
    {
        std::lock_guard<std::mutex> feed(feedMutex());
        std::lock_guard<std::mutex> mix(mixerMutex());
        // Moving the entry out means that its samples and decoder are freed after both locks are
        // released. The move leaves plain fields such as handle as they were, so a fresh Sound
        // must overwrite the entry before noteSoundEntryFreed looks for handles of 0.
        old = std::move(soundAt(it->second));
        soundAt(it->second) = Sound{};
        noteSoundEntryFreed();
    }
    entryOfHandle.erase(it);
    return 0;
}

}  // namespace

// The mode has no effect: format and length alone decide whether a sound is streamed.
void setSoundStorageMode(int) {}

// Reserves a table entry, then decodes and publishes at once or through the load queue. A queued
// load returns its handle before decoding, so an undecodable file shows only as a handle that
// never becomes ready; a direct load returns -1 for it.
int loadSound(const char* path, int playBuffers, int) {
    renderer::setOtherHandleDeleter(deleteSound);
    if (path == nullptr) return -1;
    // Shared because the decoding step and the finishing step of a queued load both hold it.
    auto load = std::make_shared<PendingSound>();
    load->file = openLayerFile(path);
    if (load->file == 0) return -1;
    if (!sound_decoders::recognise(load->file, load->format)) {
        closeLayerFile(load->file);
        return -1;
    }
    int index = -1;
    // Takes the lowest free entry. When the table is full no handle is drawn and the load fails.
    for (int i = 0; i < MOST_SOUNDS && index < 0; ++i)
        if (soundAt(i).handle == 0) index = i;
    const int handle = index < 0 ? -1 : renderer::newHandle();
    if (handle < 0) {
        closeLayerFile(load->file);
        return -1;
    }
    load->handle = handle;
    load->silent = silentMixing();
    {
        std::lock_guard<std::mutex> feed(feedMutex());
        std::lock_guard<std::mutex> mix(mixerMutex());
        Sound& sound = soundAt(index);
        sound = Sound{};
        sound.handle = handle;
        noteSoundEntryTaken(index);
        // Held to 1 to 3 voices: 0 gives 1 and 5 gives 3. finishSound lowers it to 1 if the sound
        // turns out to be streamed.
        sound.voiceCount = playBuffers < 1 ? 1 : playBuffers > VOICES_PER_SOUND ? VOICES_PER_SOUND : playBuffers;
    }
    entryOfHandle[handle] = index;
    if (isAsyncLoading()) {
        load_queue::submit({[load] { decodeSound(*load); }, [load] { finishSound(*load); }});
        return handle;
    }
    decodeSound(*load);
    finishSound(*load);
    if (playable(handle) == nullptr) {
        deleteSound(handle);
        return -1;
    }
    return handle;
}

int playSoundHandle(int handle, int playType, int restart) {
    Sound* sound = playable(handle);
    if (sound == nullptr) return -1;
    // Every other play type plays once.
    const bool looping = playType == SOUND_PLAY_LOOP;
    if (sound->stream) {
        bool playing = false;
        {
            std::lock_guard<std::mutex> mix(mixerMutex());
            playing = anyActive(*sound);
            if (playing && restart == 0) sound->voices[0].looping = looping;
        }
        // The stream's own loop flag belongs to feedMutex, so it is set after the mixer lock is
        // released; taking feedMutex inside that lock would reverse the lock order.
        if (playing && restart == 0) {
            std::lock_guard<std::mutex> feed(feedMutex());
            sound->stream->looping = looping;
            return 0;
        }
        startStreamAt(*sound, restart != 0 ? 0 : sound->cursor, looping);
        return 0;
    }
    std::lock_guard<std::mutex> mix(mixerMutex());
    if (restart == 0) {
        if (anyActive(*sound)) {
            for (int v = 0; v < sound->voiceCount; ++v)
                if (sound->voices[v].active) sound->voices[v].looping = looping;
            return 0;
        }
        startVoice(*sound, sound->voices[0], looping, sound->cursor);
        return 0;
    }
    // A free voice, else the one started longest ago.
    Voice* chosen = nullptr;
    for (int v = 0; v < sound->voiceCount && chosen == nullptr; ++v)
        if (!sound->voices[v].active) chosen = &sound->voices[v];
    if (chosen == nullptr) {
        // With all voices busy and start orders 7, 5 and 6, the second voice is cut off and
        // restarted.
        chosen = &sound->voices[0];
        for (int v = 1; v < sound->voiceCount; ++v)
            if (sound->voices[v].startOrder < chosen->startOrder) chosen = &sound->voices[v];
    }
    startVoice(*sound, *chosen, looping, 0);
    return 0;
}

int stopSound(int handle) {
    Sound* sound = playable(handle);
    if (sound == nullptr) return -1;
    // Only a stream needs the feeder's lock, but it must come before the mixer's, hence the
    // deferred lock.
    std::unique_lock<std::mutex> feed(feedMutex(), std::defer_lock);
    if (sound->stream) feed.lock();
    std::lock_guard<std::mutex> mix(mixerMutex());
    // Saved before the voices are switched off, because lastVoice finds active voices only. A
    // later play with restart 0 resumes here.
    if (const Voice* voice = lastVoice(*sound)) sound->cursor = voicePosition(*sound, *voice);
    for (Voice& voice : sound->voices) voice.active = false;
    if (sound->stream) sound->stream->feeding = false;
    return 0;
}

int isSoundPlaying(int handle) {
    Sound* sound = playable(handle);
    if (sound == nullptr) return 0;
    std::lock_guard<std::mutex> mix(mixerMutex());
    return anyActive(*sound) ? 1 : 0;
}

int setSoundVolumeLevel(int handle, int volume) {
    Sound* sound = entryOf(handle);  // kept for a still-loading handle too
    if (sound == nullptr) return -1;
    const int v = volume < 0 ? 0 : volume > MOST_VOLUME ? MOST_VOLUME : volume;
    // Each 2000 steps down divide the gain by ten: 10000 gives 1.0, 8000 gives 0.1. Zero is
    // handled apart, as the formula would still leave 0.00001.
    const float gain = v == 0 ? 0.0f : static_cast<float>(std::pow(10.0, (v - MOST_VOLUME) / 2000.0));
    std::lock_guard<std::mutex> mix(mixerMutex());
    sound->gain = gain;
    return 0;
}

int setSoundVolumeByte(int handle, int volume) {
    Sound* sound = entryOf(handle);  // kept for a still-loading handle too
    if (sound == nullptr) return -1;
    const int v = volume < 0 ? 0 : volume > 255 ? 255 : volume;
    std::lock_guard<std::mutex> mix(mixerMutex());
    // Linear, unlike setSoundVolumeLevel: 255 gives 1.0 and 51 gives 0.2. Both write the same
    // gain, so the later call wins.
    sound->gain = static_cast<float>(v) / 255.0f;
    return 0;
}

int getSoundLengthMs(int handle) {
    const Sound* sound = playable(handle);
    if (sound == nullptr) return -1;
    return static_cast<int>(sound->frames * 1000 / sound->rate);
}

int setSoundLoopPointsMs(int handle, int loopStartMs, int loopEndMs) {
    Sound* sound = playable(handle);
    if (sound == nullptr) return -1;
    std::int64_t start = static_cast<std::int64_t>(loopStartMs) * sound->rate / 1000;
    std::int64_t end = static_cast<std::int64_t>(loopEndMs) * sound->rate / 1000;
    // An unusable pair clears the loop points and still returns 0; a looping sound then repeats
    // whole. At 44100 frames a second, 1000 and 3000 ms become frames 44100 and 132300.
    if (loopStartMs < 0 || loopEndMs < 0 || start >= end || end > sound->frames) start = end = -1;
    std::unique_lock<std::mutex> feed(feedMutex(), std::defer_lock);
    if (sound->stream) feed.lock();
    std::lock_guard<std::mutex> mix(mixerMutex());
    sound->loopStart = start;
    sound->loopEnd = end;
    if (sound->stream) {
        // The stream keeps its own copy for the feeder, which works under feedMutex and never
        // takes mixerMutex.
        sound->stream->loopStart = start;
        sound->stream->loopEnd = end;
    }
    return 0;
}

int seekSoundMs(int handle, int milliseconds) {
    const Sound* sound = playable(handle);
    if (sound == nullptr) return -1;
    return seekFrame(handle, static_cast<long long>(milliseconds) * sound->rate / 1000);
}

int getSoundPositionMs(int handle) {
    const Sound* sound = playable(handle);
    if (sound == nullptr) return -1;
    return static_cast<int>(positionFrames(handle) * 1000 / sound->rate);
}

// A sample here is a whole frame, so a stereo pair counts as one.
int seekSoundSamples(int handle, int samples) { return seekFrame(handle, samples); }

int getSoundSamplePosition(int handle) { return static_cast<int>(positionFrames(handle)); }

void deleteAllSounds() {
    load_queue::finishAll();  // no load may fill an entry freed here
    while (!entryOfHandle.empty()) deleteSound(entryOfHandle.begin()->first);
}

SoundInfo soundInfo(int handle) {
    const Sound* sound = playable(handle);
    if (sound == nullptr) return {};
    std::lock_guard<std::mutex> mix(mixerMutex());
    int active = 0;
    for (int v = 0; v < sound->voiceCount; ++v) active += sound->voices[v].active ? 1 : 0;
    return {true, sound->channels, sound->rate, sound->frames, sound->stream != nullptr, sound->gain, active};
}
