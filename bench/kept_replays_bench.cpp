// Replay verification speed on the real kept replays (tests/data/replays),
// as vantacore-headless --verify-replay plays them on every CI run: from the
// title through the REPLAY list's start of the playback, the stages with
// their loads, bosses and results, back to the list (a training run's replay
// from the training start NAME.training names); nothing rasterised and
// nothing mixed, every draw routine run. "Together" runs every kept replay
// one after another, each in a child process of its own.
//
// times_real_time is the replay's frames per second of wall time over 60,
// from its first replay frame to the end of the run; whole_run_times_real_time
// counts the start-up and the menus too. The goal is 360 or more with the
// digest (a five-stage run of about 60,000 frames in under 3 s) on one core:
// run pinned, taskset -c N. "digest" runs write the state digest of every
// pass as --digest does and check it against NAME.digest (mismatches must be
// 0); "no_digest" runs show the rest of the cost alone.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "child_run.hpp"
#include "core/loop/loop.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "platform/backend.hpp"
#include "replay/replay.hpp"
#include "tools/training/training_driver.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Every replay kept beside its digests, by name, as the suite verifies them.
std::vector<std::string> keptReplays() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(std::string(VANTACORE_TEST_DATA_DIR) + "/replays"))
        if (entry.path().extension() == ".replay") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A replay recorded from a training start names it in NAME.training; its
// playback takes the runner's way to that start instead of the replay list's.
bool trainingStartOf(const std::string& name, TrainingStart& start) {
    std::ifstream in(std::string(VANTACORE_TEST_DATA_DIR) + "/replays/" + name + ".training");
    std::string text;
    return in && std::getline(in, text) && parseTrainingStart(text, start);
}

std::vector<std::uint64_t> expectedDigests(const std::string& name) {
    std::ifstream in(std::string(VANTACORE_TEST_DATA_DIR) + "/replays/" + name + ".digest");
    std::vector<std::uint64_t> digests;
    std::string line;
    while (std::getline(in, line)) {
        unsigned long long value = 0;
        int number = 0;
        if (std::sscanf(line.c_str(), "%d %llx", &number, &value) == 2) digests.push_back(value);
    }
    return digests;
}

struct Verified {
    int frames = 0;  // digest lines: the replay frames run
    int mismatches = 0;
    double replaySeconds = 0;
    double wholeSeconds = 0;
    double replayCpuSeconds = 0;  // every thread's, from the first replay frame on
    bool started = false;
};

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec + usage.ru_stime.tv_usec / 1e6;
}

bool titleWaits() {
    const CMover* title = findTitleObject();
    return world.scene == menuScene && title != nullptr && title->onUpdate == updatePressStartWait;
}

bool replayListIsBack() {
    for (const CMover& m : world.menuSpritePool)
        if (m.state == MOVER_LIVE && isReplayListObject(&m)) return true;
    return false;
}

// The verification of vantacore-headless --verify-replay, in this process.
Verified verify(const std::string& name, bool digest) {
    Verified v;
    std::ifstream file(std::string(VANTACORE_TEST_DATA_DIR) + "/replays/" + name + ".replay", std::ios::binary);
    const std::vector<unsigned char> image((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::vector<std::uint64_t> expected = expectedDigests(name);
    ReplayHeader header{};
    if (!installReplayEvents(image.data(), image.size(), header)) return v;

    const fs::path folder = fs::temp_directory_path() / ("vantacore-bench-kept-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(VANTACORE_STANDIN_DIR))
        if (entry.path().extension() == ".jojo") fs::create_symlink(entry.path(), folder / entry.path().filename());
    const fs::path previous = fs::current_path();

    const std::uint32_t lastEvent = lastReplayEventFrame();
    int firstReplayPass = 0;
    bool playbackOver = false;
    int passesAfterPlayback = 0;
    Clock::time_point replayBegan;
    double replayCpuBegan = 0;
    HeadlessOptions options;
    options.noDraw = true;
    options.noSound = true;
    options.frameLimit = 4 * static_cast<int>(expected.size()) + 3000;  // a deadline, far past the end
    TrainingStart trainingStart;
    const bool training = trainingStartOf(name, trainingStart);
    TrainingDriver trainingDriver(trainingStart, true);
    if (training)
        options.inputScript = [&trainingDriver](int, HeadlessInput& input) {
            input.padWords[0] |= trainingDriver.nextPadWord();
        };
    int lastFrame = 0;
    bool firstReplayOver = false;
    options.afterPresent = [&](int pass) {
        // As --digest-per-frame writes them: a digest on each pass that runs
        // a frame of the run's first replay, numbered by that frame.
        const bool replayRuns = replayState.replayFrame >= 1 && replaySession.replayMode == REPLAY_PLAYBACK &&
                                replayState.replayEventsActive != 0;
        if (firstReplayPass == 0 && replayRuns) {
            firstReplayPass = pass;
            replayBegan = Clock::now();
            replayCpuBegan = cpuSeconds();
        }
        if (firstReplayPass != 0 && !replayRuns) firstReplayOver = true;
        if (replayRuns && !firstReplayOver && replayState.replayFrame != lastFrame) {
            lastFrame = replayState.replayFrame;
            if (digest) {
                const std::uint64_t d = stateDigest(world);
                const std::size_t line = static_cast<std::size_t>(lastFrame - 1);
                if (line >= expected.size() || expected[line] != d) ++v.mismatches;
            }
            ++v.frames;
        }
        if (v.started) {
            if (playbackOver) {
                if (replayListIsBack() || ++passesAfterPlayback > 300) endHeadlessRunAfterPass(pass);
            } else if (firstReplayPass != 0 && replaySession.replayMode != REPLAY_PLAYBACK) {
                playbackOver = true;
            } else if (firstReplayPass != 0 && static_cast<std::uint32_t>(replayState.replayFrame) > lastEvent) {
                endHeadlessRunAfterPass(pass);
            }
        } else if (training) {
            v.started = trainingDriver.started();
        } else if (titleWaits()) {
            buildFontGlyphTables();  // as the runner does: the list is reached past PRESS START
            startReplayPlayback(false);
            v.started = startReplayGame(header, 0);
            if (!v.started) endHeadlessRunAfterPass(pass);
        }
    };
    useHeadlessBackend(options);
    enterFolder(folder.string());
    const Clock::time_point began = Clock::now();
    runStaticInitialisers();
    WinMain();
    const Clock::time_point ended = Clock::now();
    v.replayCpuSeconds = cpuSeconds() - replayCpuBegan;
    useWindowBackend();
    fs::current_path(previous);
    fs::remove_all(folder);
    replaySession = ReplaySession{};
    replayState = ReplayState{};
    v.wholeSeconds = std::chrono::duration<double>(ended - began).count();
    if (firstReplayPass != 0) v.replaySeconds = std::chrono::duration<double>(ended - replayBegan).count();
    if (v.frames != static_cast<int>(expected.size())) v.mismatches += 1;
    return v;
}

void report(benchmark::State& state, const Verified& v) {
    if (!v.started || v.replaySeconds <= 0) {
        state.SkipWithError("the replay did not play");
        return;
    }
    state.counters["frames"] = v.frames;
    state.counters["mismatches"] = v.mismatches;
    state.counters["times_real_time"] = v.frames / 60.0 / v.replaySeconds;
    state.counters["whole_run_times_real_time"] = v.frames / 60.0 / v.wholeSeconds;
    state.counters["us_per_frame"] = v.replaySeconds * 1e6 / v.frames;
    // Wall time suffers when others load the machine; CPU time much less.
    state.counters["cpu_times_real_time"] = v.frames / 60.0 / v.replayCpuSeconds;
}

void BM_KeptReplay(benchmark::State& state, const char* name, bool digest) {
    Verified v;
    for (auto _ : state) v = runInChild<Verified>([&] { return verify(name, digest); });
    report(state, v);
}

// Every kept replay one after another, as the suite verifies them.
void BM_KeptReplaysTogether(benchmark::State& state, bool digest) {
    Verified all;
    for (auto _ : state) {
        all = Verified{};
        all.started = true;
        for (const std::string& name : keptReplays()) {
            const Verified v = runInChild<Verified>([&] { return verify(name, digest); });
            all.started = all.started && v.started;
            all.frames += v.frames;
            all.mismatches += v.mismatches;
            all.replaySeconds += v.replaySeconds;
            all.wholeSeconds += v.wholeSeconds;
            all.replayCpuSeconds += v.replayCpuSeconds;
        }
    }
    report(state, all);
}

BENCHMARK_CAPTURE(BM_KeptReplaysTogether, digest, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeptReplaysTogether, no_digest, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeptReplay, stage1_boost_digest, "stage1_boost", true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_KeptReplay, stage1_boost_no_digest, "stage1_boost", false)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// The longest and busiest: two stages, the mid-boss and two bosses.
BENCHMARK_CAPTURE(BM_KeptReplay, stage2_boost_digest, "stage2_boost", true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
