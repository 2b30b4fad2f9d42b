// The mixer's cost: two streamed music tracks and 32 effect voices, as a
// share of one core for the time they play, and what the device callback
// allocates (it must allocate nothing).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "allocation_counter.hpp"
#include "platform/backend.hpp"
#include "platform/sound.hpp"
#include "platform/sound_backend.hpp"
#include "tools/sound_synth.hpp"

namespace {

constexpr int BLOCK_FRAMES = 1024;
constexpr int EFFECT_HANDLES = 11;  // three voices each: 33, of which 32 sound

struct Scene {
    std::vector<int> handles;
    Scene() {
        useHeadlessBackend(HeadlessOptions{});
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vantacore-sound-bench";
        std::filesystem::create_directories(dir);
        for (int i = 0; i < 2; ++i) {
            const std::string path = (dir / ("music" + std::to_string(i) + ".ogg")).string();
            if (!std::filesystem::exists(path))
                writeOggFile(path, synthTone(220.0 + 110.0 * i, 40.0, SOUND_OUTPUT_RATE, 2, 0.4), 0.4f);
            const int music = loadSound(path.c_str(), 3, -1);
            setSoundVolumeLevel(music, 9500);
            playSoundHandle(music, SOUND_PLAY_LOOP, 1);
            handles.push_back(music);
        }
        int voices = 0;
        for (int i = 0; i < EFFECT_HANDLES; ++i) {
            const std::string path = (dir / ("effect" + std::to_string(i) + ".wav")).string();
            // Half at the output rate, half resampled from 22050 Hz.
            writeWavFile(path, synthTone(500.0 + 40 * i, 2.0, i % 2 ? 22050 : SOUND_OUTPUT_RATE, 1 + i % 2, 0.1));
            const int effect = loadSound(path.c_str(), 3, -1);
            setSoundVolumeLevel(effect, 9000);
            for (int v = 0; v < 3 && voices < 32; ++v, ++voices) playSoundHandle(effect, SOUND_PLAY_LOOP, 1);
            handles.push_back(effect);
        }
    }
    // The music streams read their files: they are deleted here, and the
    // backend is the window one again for the benchmarks that follow.
    ~Scene() {
        deleteAllSounds();
        useWindowBackend();
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
};

// Decoding both streams and mixing everything, as the feeder and the callback do together.
void BM_MixTwoMusicStreamsAnd32Voices(benchmark::State& state) {
    Scene scene;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        renderSoundFrames(BLOCK_FRAMES);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double played = static_cast<double>(state.iterations()) * BLOCK_FRAMES / SOUND_OUTPUT_RATE;
    state.counters["percent_of_one_core"] = benchmark::Counter(100.0 * seconds / played);
}
BENCHMARK(BM_MixTwoMusicStreamsAnd32Voices);

// The device callback alone: the mixing under the lock.
void BM_DeviceCallbackMixing(benchmark::State& state) {
    Scene scene;
    std::vector<short> out(BLOCK_FRAMES * 2);
    renderSoundFrames(BLOCK_FRAMES);  // the rings are full
    const long before = allocationsSoFar();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        mixSoundFrames(out.data(), 32);  // little enough that the full rings last
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocationsSoFar() - before));
    const double played = static_cast<double>(state.iterations()) * 32 / SOUND_OUTPUT_RATE;
    state.counters["percent_of_one_core"] = benchmark::Counter(100.0 * seconds / played);
}
BENCHMARK(BM_DeviceCallbackMixing)->Iterations(2000);

}  // namespace
