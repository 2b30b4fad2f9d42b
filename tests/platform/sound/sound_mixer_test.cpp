// The platform's sound handles and mixer, heard through the headless
// output: loops, the three voices of one handle, stop and resume, volumes,
// streamed music, real files from Debian's sound packages, and damaged ones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <atomic>
#include <thread>

#include "platform/backend.hpp"
#include "platform/clock.hpp"
#include "platform/kit.hpp"
#include "platform/sound/sound_internal.hpp"
#include "platform/draw.hpp"
#include "platform/machine/load_queue.hpp"
#include "platform/loading.hpp"
#include "platform/sound.hpp"
#include "platform/sound_backend.hpp"
#include "tools/sound_synth.hpp"

namespace {

namespace fs = std::filesystem;

class SoundMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        useHeadlessBackend(HeadlessOptions{});
        std::random_device seed;
        folder_ = fs::temp_directory_path() / ("vantacore-sound-" + std::to_string(seed()) + std::to_string(seed()));
        fs::create_directories(folder_);
        startSoundCapture();
    }
    void TearDown() override {
        setAsyncLoading(0);
        useWindowBackend();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    std::string file(const std::string& name) const { return (folder_ / name).string(); }
    // Renders and returns the left channel of the next frames.
    static std::vector<int> left(int frames) {
        renderSoundFrames(frames);
        const std::vector<short> both = takeCapturedSound();
        std::vector<int> out;
        for (std::size_t i = 0; i < both.size(); i += 2) out.push_back(both[i]);
        return out;
    }
    int loadRamp(const std::string& name, long long frames, int channels = 1) {
        EXPECT_TRUE(writeWavFile(file(name), synthFrameIndexRamp(frames, SOUND_OUTPUT_RATE, channels)));
        return loadSound(file(name).c_str(), 3, -1);
    }
    fs::path folder_;
};

TEST_F(SoundMixerTest, LoopPointsJumpBackToTheLoopStartAtTheLoopEndFrame) {
    const int ramp = loadRamp("ramp.wav", 2 * SOUND_OUTPUT_RATE);
    ASSERT_GT(ramp, 0);
    ASSERT_EQ(getSoundLengthMs(ramp), 2000);
    ASSERT_EQ(setSoundLoopPointsMs(ramp, 500, 1500), 0);  // frames 22050 .. 66150
    ASSERT_EQ(playSoundHandle(ramp, SOUND_PLAY_LOOP, 1), 0);
    const std::vector<int> out = left(66150 + 44100 + 10);
    EXPECT_EQ(out[66149], 66149 % 32768);
    EXPECT_EQ(out[66150], 22050) << "the frame at the loop end is the loop start's";
    EXPECT_EQ(out[66151], 22051);
    EXPECT_EQ(out[66150 + 44100], 22050) << "and again one loop later";
    EXPECT_EQ(getSoundPositionMs(ramp), (22050 + 10) * 1000 / SOUND_OUTPUT_RATE);

    // Without loop points a looped sound wraps at its end; played once it stops there.
    ASSERT_EQ(setSoundLoopPointsMs(ramp, 1500, 500), 0);  // refused: the loop points are cleared
    ASSERT_EQ(playSoundHandle(ramp, SOUND_PLAY_LOOP, 1), 0);
    stopSound(ramp);
    ASSERT_EQ(playSoundHandle(ramp, SOUND_PLAY_LOOP, 1), 0);
    std::vector<int> wrap = left(2 * SOUND_OUTPUT_RATE + 1);
    EXPECT_EQ(wrap[2 * SOUND_OUTPUT_RATE], 0);
    stopSound(ramp);
    ASSERT_EQ(playSoundHandle(ramp, SOUND_PLAY_ONCE, 1), 0);
    wrap = left(2 * SOUND_OUTPUT_RATE + 1);
    EXPECT_EQ(wrap[2 * SOUND_OUTPUT_RATE - 1], (2 * SOUND_OUTPUT_RATE - 1) % 32768);
    EXPECT_EQ(wrap[2 * SOUND_OUTPUT_RATE], 0);
    EXPECT_EQ(isSoundPlaying(ramp), 0);
}

TEST_F(SoundMixerTest, TheFourthOverlappingPlayTakesOverTheVoiceStartedFirst) {
    const int ramp = loadRamp("ramp.wav", SOUND_OUTPUT_RATE);
    ASSERT_GT(ramp, 0);
    // Voices start at output frames 0, 100 and 200: at frame t they sum to 3t - 300.
    playSoundHandle(ramp, SOUND_PLAY_ONCE, 1);
    left(100);
    playSoundHandle(ramp, SOUND_PLAY_ONCE, 1);
    left(100);
    playSoundHandle(ramp, SOUND_PLAY_ONCE, 1);
    std::vector<int> three = left(100);
    EXPECT_EQ(three[0], 200 + 100 + 0);
    EXPECT_EQ(three[50], 250 + 150 + 50);
    // The fourth restarts the voice begun at frame 0 (now at 300), from its beginning.
    playSoundHandle(ramp, SOUND_PLAY_ONCE, 1);
    const std::vector<int> four = left(10);
    EXPECT_EQ(four[0], 0 + 200 + 100);
    EXPECT_EQ(four[9], 9 + 209 + 109);

    // Two plays in one frame start two aligned voices.
    stopSound(ramp);
    EXPECT_EQ(isSoundPlaying(ramp), 0);
    playSoundHandle(ramp, SOUND_PLAY_ONCE, 1);
    playSoundHandle(ramp, SOUND_PLAY_ONCE, 1);
    const std::vector<int> pair = left(5);
    EXPECT_EQ(pair[4], 8);

    // A handle loaded with one play buffer keeps one voice.
    const int single = loadSound(file("ramp.wav").c_str(), 1, -1);
    stopSound(ramp);
    playSoundHandle(single, SOUND_PLAY_ONCE, 1);
    left(100);
    playSoundHandle(single, SOUND_PLAY_ONCE, 1);
    EXPECT_EQ(left(1)[0], 0);
}

TEST_F(SoundMixerTest, StopKeepsThePositionThatRestartZeroResumesFrom) {
    const int ramp = loadRamp("ramp.wav", SOUND_OUTPUT_RATE, 2);
    ASSERT_GT(ramp, 0);
    EXPECT_EQ(soundInfo(ramp).channels, 2);
    playSoundHandle(ramp, SOUND_PLAY_ONCE, 1);
    left(1000);
    ASSERT_EQ(isSoundPlaying(ramp), 1);
    stopSound(ramp);
    EXPECT_EQ(isSoundPlaying(ramp), 0);
    EXPECT_EQ(getSoundSamplePosition(ramp), 1000);
    EXPECT_EQ(left(3), (std::vector<int>{0, 0, 0}));
    playSoundHandle(ramp, SOUND_PLAY_LOOP, 0);
    EXPECT_EQ(left(1)[0], 1000);
    // A resume of a sounding handle only changes its play type.
    playSoundHandle(ramp, SOUND_PLAY_LOOP, 0);
    EXPECT_EQ(left(1)[0], 1001);
    // Seeking moves the sounding voice; a seek past the end is clamped.
    seekSoundMs(ramp, 500);
    EXPECT_EQ(left(1)[0], 22050);
    stopSound(ramp);
    seekSoundMs(ramp, 99999);
    EXPECT_EQ(getSoundPositionMs(ramp), 1000);
    // A once-play that ran to its end resumes from the beginning.
    seekSoundSamples(ramp, SOUND_OUTPUT_RATE - 2);
    playSoundHandle(ramp, SOUND_PLAY_ONCE, 0);
    left(5);
    EXPECT_EQ(isSoundPlaying(ramp), 0);
    playSoundHandle(ramp, SOUND_PLAY_ONCE, 0);
    EXPECT_EQ(left(1)[0], 0);
}

TEST_F(SoundMixerTest, VolumeIsHundredthsOfADecibelBelowUnityAndClamped) {
    SynthSound loud = synthTone(441.0, 0.5, SOUND_OUTPUT_RATE, 1, 0.9);
    ASSERT_TRUE(writeWavFile(file("tone.wav"), loud));
    const int tone = loadSound(file("tone.wav").c_str(), 3, -1);
    ASSERT_GT(tone, 0);
    struct Case {
        int volume;
        bool byte;
        double gain;
    };
    const Case cases[] = {{10000, false, 1.0}, {12000, false, 1.0}, {8000, false, 0.1},
                          {5000, false, 0.00316}, {0, false, 0.0}, {-40, false, 0.0},
                          {0, true, 0.0}, {255, true, 1.0}};
    for (const Case& c : cases) {
        if (c.byte) setSoundVolumeByte(tone, c.volume);
        else setSoundVolumeLevel(tone, c.volume);
        playSoundHandle(tone, SOUND_PLAY_ONCE, 1);
        const std::vector<int> out = left(2000);
        stopSound(tone);
        double peak = 0;
        for (int v : out) peak = std::max(peak, std::fabs(static_cast<double>(v)));
        int sourcePeak = 0;
        for (int i = 0; i < 2000; ++i) sourcePeak = std::max(sourcePeak, std::abs(static_cast<int>(loud.samples[i])));
        EXPECT_NEAR(peak, sourcePeak * c.gain, 1.0 + sourcePeak * c.gain * 0.01)
            << "volume " << c.volume << (c.byte ? " (byte)" : "");
    }
    // The last volume call wins: a level after byte 0 sounds again.
    setSoundVolumeByte(tone, 0);
    setSoundVolumeLevel(tone, 10000);
    playSoundHandle(tone, SOUND_PLAY_ONCE, 1);
    EXPECT_EQ(left(200)[100], loud.samples[100]);
}

TEST_F(SoundMixerTest, StreamedMusicLoopsFromItsLoopEndToItsLoopStart) {
    // Twelve seconds of Ogg are streamed, not decoded whole.
    SynthSound music = synthTone(330.0, 12.0, SOUND_OUTPUT_RATE, 2, 0.5);
    for (std::size_t i = 0; i < music.samples.size(); i += 2)  // the right channel rises, so positions tell apart
        music.samples[i + 1] = static_cast<short>((i / 2) % 20000);
    ASSERT_TRUE(writeOggFile(file("music.ogg"), music, 0.6f));
    const int track = loadSound(file("music.ogg").c_str(), 3, -1);
    ASSERT_GT(track, 0);
    const SoundInfo info = soundInfo(track);
    EXPECT_TRUE(info.streamed);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.frames, music.frames());
    EXPECT_EQ(getSoundLengthMs(track), 12000);

    // What the decoder gives from 2000 ms and up to 11000 ms, heard with no loop.
    seekSoundMs(track, 2000);
    playSoundHandle(track, SOUND_PLAY_ONCE, 0);
    renderSoundFrames(3000);
    const std::vector<short> fromStart = takeCapturedSound();
    stopSound(track);
    seekSoundMs(track, 10900);
    playSoundHandle(track, SOUND_PLAY_ONCE, 0);
    renderSoundFrames(4410);
    const std::vector<short> beforeEnd = takeCapturedSound();
    stopSound(track);

    ASSERT_EQ(setSoundLoopPointsMs(track, 2000, 11000), 0);
    seekSoundMs(track, 10900);
    playSoundHandle(track, SOUND_PLAY_LOOP, 0);
    renderSoundFrames(4410 + 3000);
    const std::vector<short> looped = takeCapturedSound();
    ASSERT_EQ(looped.size(), beforeEnd.size() + fromStart.size());
    EXPECT_TRUE(std::equal(beforeEnd.begin(), beforeEnd.end(), looped.begin()));
    EXPECT_TRUE(std::equal(fromStart.begin(), fromStart.end(), looped.begin() + static_cast<long>(beforeEnd.size())))
        << "the frame after the loop end is the loop start's";
    EXPECT_EQ(getSoundPositionMs(track), 2000 + 3000 * 1000 / SOUND_OUTPUT_RATE);
    EXPECT_EQ(isSoundPlaying(track), 1);
    // Stopped and deleted while it streams: nothing sounds, nothing breaks.
    EXPECT_EQ(deleteImage(track), 0);
    EXPECT_EQ(isSoundPlaying(track), 0);
    EXPECT_EQ(playSoundHandle(track, SOUND_PLAY_LOOP, 0), -1);
    renderSoundFrames(100);
    for (short v : takeCapturedSound()) ASSERT_EQ(v, 0);
}

// Sounds no one here wrote, from Debian's alsa-utils and
// sound-theme-freedesktop; their counts read from the files' own headers.
TEST_F(SoundMixerTest, RealWavAndOggFilesLoadWithTheirLengthAndChannels) {
    struct Case {
        const char* path;
        int channels;
        int rate;
        long long frames;
    };
    const Case cases[] = {
        {"/usr/share/sounds/alsa/Front_Center.wav", 1, 48000, 68545},
        {"/usr/share/sounds/alsa/Noise.wav", 1, 48000, 67579},
        {"/usr/share/sounds/freedesktop/stereo/bell.oga", 2, 44100, 6151},
        {"/usr/share/sounds/freedesktop/stereo/complete.oga", 2, 44100, 48022},
        {"/usr/share/sounds/freedesktop/stereo/audio-test-signal.oga", 1, 48000, 67579},
    };
    for (const Case& c : cases) {
        if (!fs::exists(c.path)) GTEST_SKIP() << c.path << " is missing: run scripts/setup";
        const int handle = loadSound(c.path, 3, -1);
        ASSERT_GT(handle, 0) << c.path;
        const SoundInfo info = soundInfo(handle);
        EXPECT_EQ(info.channels, c.channels) << c.path;
        EXPECT_EQ(info.rate, c.rate) << c.path;
        EXPECT_EQ(info.frames, c.frames) << c.path;
        EXPECT_EQ(getSoundLengthMs(handle), c.frames * 1000 / c.rate) << c.path;
        // It sounds, and stops once its length has passed at the output rate.
        playSoundHandle(handle, SOUND_PLAY_ONCE, 1);
        const int outputFrames = static_cast<int>(c.frames * SOUND_OUTPUT_RATE / c.rate);
        std::vector<int> out = left(outputFrames - 50);
        int peak = 0;
        for (int v : out) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 1000) << c.path;
        EXPECT_EQ(isSoundPlaying(handle), 1) << c.path;
        left(100);
        EXPECT_EQ(isSoundPlaying(handle), 0) << c.path;
        deleteImage(handle);
    }
}

TEST_F(SoundMixerTest, Mp3AndAsynchronousLoads) {
    const SynthSound tone = synthTone(500.0, 1.0, SOUND_OUTPUT_RATE, 1, 0.5);
    ASSERT_TRUE(writeMp3File(file("jingle.mp3"), tone));
    const int mp3 = loadSound(file("jingle.mp3").c_str(), 3, -1);
    ASSERT_GT(mp3, 0);
    EXPECT_EQ(soundInfo(mp3).channels, 1);
    EXPECT_NEAR(static_cast<double>(soundInfo(mp3).frames), static_cast<double>(tone.frames()), 0.0) << "the encoder's delay and padding are left out";

    ASSERT_TRUE(writeWavFile(file("tone.wav"), tone));
    setAsyncLoading(1);
    load_queue::holdWork(true);
    const int later = loadSound(file("tone.wav").c_str(), 3, -1);
    ASSERT_GT(later, 0);
    EXPECT_EQ(countPendingLoads(), 1);
    EXPECT_EQ(playSoundHandle(later, SOUND_PLAY_ONCE, 1), -1) << "a still-loading handle plays nothing";
    EXPECT_EQ(getSoundLengthMs(later), -1);
    setSoundVolumeLevel(later, 8000);  // the loader's volume, set before the load is done
    load_queue::holdWork(false);
    load_queue::finishDone(true);
    EXPECT_EQ(countPendingLoads(), 0);
    EXPECT_EQ(getSoundLengthMs(later), 1000);
    EXPECT_NEAR(soundInfo(later).gain, 0.1f, 1e-6f);
    EXPECT_EQ(playSoundHandle(later, SOUND_PLAY_ONCE, 1), 0);
    // A file that exists but is no sound is refused at the request, even now.
    std::ofstream(file("text.wav")) << "not a sound at all";
    EXPECT_EQ(loadSound(file("text.wav").c_str(), 3, -1), -1);
}

TEST_F(SoundMixerTest, MissingAndDamagedFilesGiveNoHandleAndCutOffOggEndsItsTrack) {
    SynthSound music = synthTone(220.0, 30.0, 22050, 1, 0.5);
    ASSERT_TRUE(writeOggFile(file("whole.ogg"), music, 0.2f));
    ASSERT_TRUE(writeWavFile(file("whole.wav"), synthTone(220.0, 0.5, 22050, 1, 0.5)));
    std::ifstream in(file("whole.ogg"), std::ios::binary);
    const std::vector<char> ogg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ifstream inWav(file("whole.wav"), std::ios::binary);
    std::vector<char> wav((std::istreambuf_iterator<char>(inWav)), std::istreambuf_iterator<char>());
    auto write = [&](const std::string& name, const std::vector<char>& bytes, std::size_t count) {
        std::ofstream(file(name), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(count));
        return file(name);
    };
    std::vector<char> badFormat = wav;
    badFormat[20] = 77;  // an unknown sample format code
    const std::string refused[] = {
        file("absent.wav"),
        write("header.wav", wav, 30),
        write("format.wav", badFormat, badFormat.size()),
        write("header.ogg", ogg, 40),
        write("empty.ogg", ogg, 0),
    };
    for (const std::string& path : refused) EXPECT_EQ(loadSound(path.c_str(), 3, -1), -1) << path;
    EXPECT_EQ(playSoundHandle(-1, SOUND_PLAY_ONCE, 1), -1);
    EXPECT_EQ(isSoundPlaying(-1), 0);
    EXPECT_EQ(setSoundVolumeLevel(-1, 5000), -1);

    // Cut at 60 %: the stream says less than it promised, plays what it has and ends.
    const int cut = loadSound(write("cut.ogg", ogg, ogg.size() * 6 / 10).c_str(), 3, -1);
    ASSERT_GT(cut, 0);
    const long long promised = soundInfo(cut).frames;
    EXPECT_TRUE(soundInfo(cut).streamed);
    EXPECT_LT(promised, music.frames());
    playSoundHandle(cut, SOUND_PLAY_ONCE, 1);
    renderSoundFrames(static_cast<int>(31 * SOUND_OUTPUT_RATE));
    EXPECT_EQ(isSoundPlaying(cut), 0);
    // Looped up to the last frame it has, it goes round.
    setSoundLoopPointsMs(cut, 1000, static_cast<int>(promised * 1000 / 22050));
    playSoundHandle(cut, SOUND_PLAY_LOOP, 1);
    renderSoundFrames(static_cast<int>(20 * SOUND_OUTPUT_RATE));
    EXPECT_EQ(isSoundPlaying(cut), 1);
    // Random damage inside the stream: loads or not, never a crash.
    std::mt19937 random(7);
    for (int round = 0; round < 8; ++round) {
        std::vector<char> damaged = ogg;
        for (int k = 0; k < 40; ++k) damaged[random() % damaged.size()] = static_cast<char>(random());
        const int h = loadSound(write("damaged.ogg", damaged, damaged.size()).c_str(), 3, -1);
        playSoundHandle(h, SOUND_PLAY_LOOP, 1);
        renderSoundFrames(SOUND_OUTPUT_RATE * 16);
        deleteImage(h);
    }
    takeCapturedSound();
}

// What the game can read of its sounds through a session of plays, stops,
// seeks and loop points, rendered in blocks of varied size: every handle's
// play state, position in milliseconds and samples, and length, and how
// many voices sound. Silent mixing must give the same, value for value.
std::vector<long long> readableSoundSession(const std::vector<std::string>& files) {
    std::vector<long long> trace;
    std::vector<int> handles;
    for (const std::string& path : files) handles.push_back(loadSound(path.c_str(), 3, -1));
    auto look = [&] {
        for (int h : handles)
            trace.insert(trace.end(), {h > 0, isSoundPlaying(h), getSoundPositionMs(h), getSoundSamplePosition(h),
                                       getSoundLengthMs(h), soundInfo(h).activeVoices, soundInfo(h).frames});
    };
    auto render = [&](int frames) {
        renderSoundFrames(frames);
        takeCapturedSound();
        look();
    };
    look();
    const int blocks[] = {735, 1, 4097, 735, 8191, 734, 12000, 735};
    for (std::size_t i = 0; i < handles.size(); ++i) {
        const int h = handles[i];
        const int lengthMs = getSoundLengthMs(h);
        // Overlapping plays (the fourth takes the oldest voice), then a loop
        // with loop points set while it sounds, a stop, a resume, seeks.
        for (int k = 0; k < 4; ++k) {
            playSoundHandle(h, SOUND_PLAY_ONCE, 1);
            render(blocks[k]);
        }
        playSoundHandle(h, SOUND_PLAY_LOOP, 1);
        render(blocks[4]);
        setSoundLoopPointsMs(h, lengthMs / 5, lengthMs * 3 / 5);
        for (int frames : blocks) render(frames * 7);
        stopSound(h);
        render(735);
        playSoundHandle(h, SOUND_PLAY_LOOP, 0);
        render(2000);
        seekSoundMs(h, lengthMs - 3);
        render(735);
        seekSoundSamples(h, 17);
        playSoundHandle(h, SOUND_PLAY_ONCE, 0);  // a sounding handle takes the new play type
        for (int frames : blocks) render(frames * 9);
        setSoundLoopPointsMs(h, 0, 0);  // cleared: the whole track loops
        playSoundHandle(h, SOUND_PLAY_LOOP, 0);
        for (int frames : blocks) render(frames * 11);
        stopSound(h);
        playSoundHandle(h, SOUND_PLAY_ONCE, 0);  // from where it stopped, to its end
        for (int frames : blocks) render(frames * 13);
    }
    for (int h : handles) deleteImage(h);
    return trace;
}

TEST_F(SoundMixerTest, SilentMixingKeepsEveryStateTheGameReads) {
    // Effects decoded whole at 44.1 and 48 kHz, mono and stereo, WAV, Ogg
    // and MP3, and streamed music at both rates.
    SynthSound longStereo = synthTone(330.0, 12.5, 48000, 2, 0.5);
    ASSERT_TRUE(writeWavFile(file("ramp.wav"), synthFrameIndexRamp(30011, 48000, 1)));
    ASSERT_TRUE(writeWavFile(file("tone.wav"), synthTone(440.0, 0.4, SOUND_OUTPUT_RATE, 2, 0.5)));
    ASSERT_TRUE(writeOggFile(file("short.ogg"), synthTone(550.0, 1.3, SOUND_OUTPUT_RATE, 1, 0.5), 0.3f));
    ASSERT_TRUE(writeMp3File(file("short.mp3"), synthTone(600.0, 0.9, SOUND_OUTPUT_RATE, 2, 0.5)));
    ASSERT_TRUE(writeOggFile(file("music48.ogg"), longStereo, 0.2f));
    ASSERT_TRUE(writeOggFile(file("music.ogg"), synthTone(220.0, 11.0, SOUND_OUTPUT_RATE, 1, 0.5), 0.2f));
    const std::vector<std::string> files = {file("ramp.wav"),  file("tone.wav"),     file("short.ogg"),
                                            file("short.mp3"), file("music48.ogg"), file("music.ogg")};
    const std::vector<long long> mixed = readableSoundSession(files);
    sound_detail::setSilentMixing(true);
    const std::vector<long long> silent = readableSoundSession(files);
    renderSoundFrames(100);
    const std::vector<short> heard = takeCapturedSound();
    sound_detail::setSilentMixing(false);
    ASSERT_EQ(silent.size(), mixed.size());
    for (std::size_t i = 0; i < mixed.size(); ++i) ASSERT_EQ(silent[i], mixed[i]) << "value " << i;
    EXPECT_EQ(heard, std::vector<short>(200, 0));
}

TEST_F(SoundMixerTest, HeadlessPassesMixAsTheVirtualClockAdvances) {
    ASSERT_EQ(initPlatformLayer(), 0);
    const int ramp = loadRamp("ramp.wav", SOUND_OUTPUT_RATE);
    playSoundHandle(ramp, SOUND_PLAY_ONCE, 1);
    ASSERT_EQ(pumpWindowMessages(), 0);
    EXPECT_TRUE(takeCapturedSound().empty()) << "no time has passed";
    Sleep(500);
    ASSERT_EQ(pumpWindowMessages(), 0);
    const std::vector<short> half = takeCapturedSound();
    ASSERT_EQ(half.size(), static_cast<std::size_t>(SOUND_OUTPUT_RATE));  // 22050 frames, two channels
    EXPECT_EQ(half[2 * 22049], 22049);
    Sleep(600);
    pumpWindowMessages();
    EXPECT_EQ(isSoundPlaying(ramp), 0) << "1.1 s have passed";
    shutdownPlatformLayer();
}

// The device's callback and the stream feeder on their own threads while
// the game thread starts, seeks, stops and deletes: no torn state, no freed
// memory touched (the sanitizers watch).
TEST_F(SoundMixerTest, TheCallbackAndTheFeederRunBesideTheGameThread) {
    ASSERT_TRUE(writeOggFile(file("music.ogg"), synthTone(250.0, 12.0, 22050, 2, 0.4), 0.0f));
    ASSERT_TRUE(writeWavFile(file("effect.wav"), synthTone(900.0, 0.2, 22050, 1, 0.4)));
    std::atomic<bool> stop{false};
    std::thread callback([&] {
        std::vector<short> out(2 * 512);
        while (!stop) {  // a device asks every few milliseconds
            mixSoundFrames(out.data(), 512);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    });
    std::thread feeder([&] {
        while (!stop) {
            sound_detail::feedStreams();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    });
    for (int round = 0; round < 40; ++round) {
        const int music = loadSound(file("music.ogg").c_str(), 3, -1);
        const int effect = loadSound(file("effect.wav").c_str(), 3, -1);
        ASSERT_GT(music, 0);
        setSoundLoopPointsMs(music, 1000, 11000);
        playSoundHandle(music, SOUND_PLAY_LOOP, 0);
        for (int k = 0; k < 5; ++k) playSoundHandle(effect, SOUND_PLAY_ONCE, 1);
        seekSoundMs(music, 10990);
        setSoundVolumeLevel(music, 7000 + round * 50);
        getSoundPositionMs(music);
        if (round % 3 == 0) stopSound(music);
        if (round % 2 == 0) playSoundHandle(music, SOUND_PLAY_LOOP, 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        deleteImage(effect);
        deleteImage(music);
    }
    stop = true;
    callback.join();
    feeder.join();
}

}  // namespace
