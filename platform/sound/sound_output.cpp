/*
 * Moves mixed stereo frames either to an SDL audio device or along with the clock. With a device,
 * its callback pulls blocks from the mixer while a feeder thread keeps the streams decoded.
 * Without one, onPass works out how many frames the elapsed time owes and renders them in step
 * with stream feeding. Both routes take the mixer's mutex for each block, and open must come
 * before onPass has any effect.
 */
#include "platform/sound/sound_output.hpp"

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <thread>

#include "platform/clock.hpp"
#include "platform/machine/kit_state.hpp"
#include "platform/sound.hpp"
#include "platform/sound_backend.hpp"
#include "platform/sound/sound_internal.hpp"

using namespace sound_detail;

namespace {

constexpr int DEVICE_BUFFER_FRAMES = 1024;
constexpr int FEED_PERIOD_MS = 10;
// A pass owes at most this much sound; a longer wait (a mode change's sleep)
// skips the rest rather than mixing it all at once.
constexpr long long MOST_OWED_FRAMES = 10LL * OUTPUT_RATE;

SDL_AudioDeviceID device = 0;
bool opened = false;
std::thread feeder;
std::mutex feederLock;
std::condition_variable feederWake;
bool feederStop = false;

unsigned int lastClock = 0;
long long clockMs = 0;
long long renderedFrames = 0;
bool capturing = false;
std::vector<short> captured;
short block[MIX_BLOCK_FRAMES * 2];

void deviceCallback(void*, Uint8* bytes, int length) {
    // A frame is two 16-bit samples, so 4096 bytes ask for 1024 frames.
    mixSoundFrames(reinterpret_cast<short*>(bytes), length / static_cast<int>(2 * sizeof(short)));
}

void runFeeder() {
    std::unique_lock<std::mutex> hold(feederLock);
    while (!feederStop) {
        // Decoding runs without feederLock, so close can set the flag meanwhile; the wait's
        // predicate then sees it even if the notify came too early.
        hold.unlock();
        feedStreams();
        hold.lock();
        feederWake.wait_for(hold, std::chrono::milliseconds(FEED_PERIOD_MS), [] { return feederStop; });
    }
}

bool openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = OUTPUT_RATE;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = DEVICE_BUFFER_FRAMES;
    want.callback = deviceCallback;
    SDL_AudioSpec have{};
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts to what the device takes
    if (device == 0) {
        std::fprintf(stderr, "vantacore: no audio device (%s); sound is mixed silently\n", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // An earlier close leaves this true, and the new thread would exit at once.
    feederStop = false;
    feeder = std::thread(runFeeder);
    SDL_PauseAudioDevice(device, 0);
    return true;
}

// The frames mixed by the clock: the virtual one headless, the real one for
// a window without a device.
void renderByClock() {
    const unsigned int now = static_cast<unsigned int>(getMillisecondCounter());
    clockMs += static_cast<long long>(now - lastClock);  // wraps like the counter
    lastClock = now;
    // Taken from the total time, so fractions are not lost: at a rate of 44100, ten 1 ms passes
    // give 441 frames, not 440.
    const long long target = clockMs * OUTPUT_RATE / 1000;
    // Zero or negative when renderSoundFrames was called directly and ran ahead; nothing is mixed
    // until the clock catches up.
    long long owed = target - renderedFrames;
    if (owed > MOST_OWED_FRAMES) {
        renderedFrames = target - MOST_OWED_FRAMES;
        owed = MOST_OWED_FRAMES;
    }
    if (owed > 0) renderSoundFrames(static_cast<int>(owed));
}

}  // namespace

namespace sound_output {

void open() {
    if (opened) return;
    opened = true;
    setSilentMixing(kit::headless() && kit::state().headless.noSound);
    lastClock = static_cast<unsigned int>(getMillisecondCounter());
    // On failure device stays 0, which sends onPass to the clock.
    if (!kit::headless()) openDevice();
}

void close() {
    if (!opened) return;
    opened = false;
    if (device != 0) {
        SDL_CloseAudioDevice(device);  // waits for a running callback
        device = 0;
        {
            // Released before the join, since the feeder needs this lock to see the flag and
            // finish.
            std::lock_guard<std::mutex> hold(feederLock);
            feederStop = true;
        }
        feederWake.notify_all();
        feeder.join();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void onPass() {
    if (opened && device == 0) renderByClock();
}

void reset() {
    // Stops the callback and the feeder before the sounds they use are deleted.
    close();
    deleteAllSounds();
    setSilentMixing(false);
    lastClock = 0;
    clockMs = 0;
    renderedFrames = 0;
    capturing = false;
    captured.clear();
}

}  // namespace sound_output

void startSoundCapture() {
    capturing = true;
    captured.clear();
}

std::vector<short> takeCapturedSound() {
    std::vector<short> out;
    out.swap(captured);
    return out;
}

void stopSoundCapture() {
    capturing = false;
    captured.clear();
}

void renderSoundFrames(int frames) {
    while (frames > 0) {
        const int n = frames < MIX_BLOCK_FRAMES ? frames : MIX_BLOCK_FRAMES;
        // Feeding before every block keeps long renders from outrunning the decoded frames.
        feedStreams();
        {
            std::lock_guard<std::mutex> mix(mixerMutex());
            mixBlock(block, n);
        }
        if (capturing) captured.insert(captured.end(), block, block + n * 2);
        renderedFrames += n;
        frames -= n;
    }
}

void mixSoundFrames(short* out, int frames) {
    while (frames > 0) {
        const int n = frames < MIX_BLOCK_FRAMES ? frames : MIX_BLOCK_FRAMES;
        // Held for one block at a time, so other threads can reach the mixer during a long
        // request.
        std::lock_guard<std::mutex> mix(mixerMutex());
        mixBlock(out, n);
        out += n * 2;
        frames -= n;
    }
}
