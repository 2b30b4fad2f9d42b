// Replay verification speed: a minute of the scripted play recorded, then
// played back from its file image with every draw routine run and nothing
// rasterised, as vantacore-headless --verify-replay does. The figure is play
// frames per second of wall time over 60: how many times real time. The goal
// is 360 or more, so a five-stage run verifies in about five seconds. The
// recording run (the no-draw scripted scene) is measured beside it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/loop/loop.hpp"
#include "core/world/world.hpp"
#include "platform/backend.hpp"
#include "player/joining/joining.hpp"
#include "replay/replay.hpp"
#include "tools/scripted_play.hpp"

namespace {

namespace fs = std::filesystem;
constexpr int PLAY_PASSES = 3600;

struct Timed {
    double timesRealTime = 0;
};

// Runs the scripted play for PLAY_PASSES passes after the menus come up:
// recording from pad words, or playing the image back.
Timed runScripted(const std::vector<unsigned char>* replay) {
    const fs::path folder = fs::temp_directory_path() / "vantacore-bench-replay";
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(VANTACORE_STANDIN_DIR))
        if (entry.path().extension() == ".jojo") fs::create_symlink(entry.path(), folder / entry.path().filename());
    const fs::path previous = fs::current_path();

    std::vector<std::uint32_t> words;
    std::mt19937 draw(11);
    for (int i = 0; i < PLAY_PASSES / 6 + 1; ++i) words.push_back(0x10 | (draw() & 0x6F));
    int start = -1;
    std::chrono::steady_clock::time_point began;
    Timed t;
    HeadlessOptions options;
    options.noDraw = true;
    options.frameLimit = 1 << 30;
    options.inputScript = [&](int pass, HeadlessInput& in) {
        if (start >= 0 && replay == nullptr) in.padWords[0] = in.padWords[1] = words[(pass - start) / 6 % words.size()];
    };
    options.afterPresent = [&](int pass) {
        if (start < 0) {
            if (world.scene != menuScene) return;
            start = pass;
            if (replay != nullptr) {
                ReplayHeader header{};
                installReplayEvents(replay->data(), replay->size(), header);
                startReplayPlayback(false);
            }
            startScriptedPlay(world, SHIPS_FROM_INPUT);
            playSession.playerStock[0] = playSession.playerStock[1] = 9;
            began = std::chrono::steady_clock::now();
            return;
        }
        if (pass - start == PLAY_PASSES) {
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
            t.timesRealTime = PLAY_PASSES / 60.0 / seconds;
            endHeadlessRunAfterPass(pass);
        }
    };
    useHeadlessBackend(options);
    enterFolder(folder.string());
    runStaticInitialisers();
    WinMain();
    useWindowBackend();
    fs::current_path(previous);
    fs::remove_all(folder);
    return t;
}

std::vector<unsigned char> recordedImage() {
    ReplayHeader header{};
    buildReplayHeader(REPLAY_VERSION, header, 0, "BENCH", "", GAME_MODE_ORIGINAL, 0, 1, 10, 0);
    std::vector<unsigned char> image(REPLAY_FILE_SIZE);
    encodeReplayFile(header, image.data());
    return image;
}

void BM_ScriptedPlayRecordedNoDraw(benchmark::State& state) {
    Timed t;
    for (auto _ : state) t = runScripted(nullptr);
    state.counters["times_real_time"] = t.timesRealTime;
    replaySession = ReplaySession{};
}
BENCHMARK(BM_ScriptedPlayRecordedNoDraw)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ReplayVerification(benchmark::State& state) {
    runScripted(nullptr);
    const std::vector<unsigned char> image = recordedImage();
    Timed t;
    for (auto _ : state) t = runScripted(&image);
    state.counters["times_real_time"] = t.timesRealTime;
    replaySession = ReplaySession{};
    replayState = ReplayState{};
}
BENCHMARK(BM_ReplayVerification)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
