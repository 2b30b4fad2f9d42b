// sound-standins FOLDER: writes a stand-in for every sound file the game
// reads (every effect, both soundtracks' music) under FOLDER, so the game
// runs and sounds without its real data. Effects are short tones and noise
// bursts; music tracks are long enough for their loop points.
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "assets/groups/groups.hpp"
#include "core/settings/settings.hpp"
#include "tools/sound_synth.hpp"

namespace {

constexpr int EFFECT_RATE = 22050;
constexpr int MUSIC_RATE = 22050;
constexpr double SHORTEST_TRACK_SECONDS = 20.0;
constexpr double PAST_THE_LOOP_SECONDS = 8.0;

unsigned hashOf(const std::string& text) {
    unsigned h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

bool contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

bool writeSound(const std::filesystem::path& path, const SynthSound& sound) {
    std::filesystem::create_directories(path.parent_path());
    const std::string name = path.string();
    if (path.extension() == ".mp3") return writeMp3File(name, sound);
    if (path.extension() == ".ogg") return writeOggFile(name, sound, 0.0f);
    return writeWavFile(name, sound);
}

// Blasts and hits are noise; clicks, bells and voices are tones.
SynthSound effectFor(const std::string& path) {
    const unsigned h = hashOf(path);
    const bool noisy = contains(path, "bom") || contains(path, "don") || contains(path, "hit") ||
                       contains(path, "noise") || contains(path, "blast") || contains(path, "gun");
    if (noisy) return synthNoiseBurst(0.15 + (h % 40) / 100.0, EFFECT_RATE, h);
    return synthTone(300.0 + h % 1200, 0.08 + (h % 25) / 100.0, EFFECT_RATE, 1, 0.6);
}

double trackSeconds(int slot, bool arranged) {
    if (!arranged) return SHORTEST_TRACK_SECONDS;
    if (slot == 0) return TITLE_LOOP_END_MS / 1000.0 + PAST_THE_LOOP_SECONDS;
    const double loop = musicLoopBackFromEndMs(slot) / 1000.0 + PAST_THE_LOOP_SECONDS;
    return loop > SHORTEST_TRACK_SECONDS ? loop : SHORTEST_TRACK_SECONDS;
}

}  // namespace

// --legacy: the legacy viewer's folder, which has no arranged soundtrack.
int main(int argc, char** argv) {
    const bool legacy = argc == 3 && std::string(argv[2]) == "--legacy";
    if ((argc != 2 && !legacy) || std::string(argv[1]) == "--help") {
        std::fprintf(stderr, "usage: sound-standins FOLDER [--legacy]\n");
        return argc == 2 ? 0 : 2;
    }
    const std::filesystem::path root = argv[1];
    int failed = 0;
    int written = 0;
    std::set<std::string> done;
    for (int i = 0; i < soundEffectFileCount; ++i) {
        const std::string path = soundEffectFiles[i].path;
        if (!done.insert(path).second) continue;
        if (!writeSound(root / path, effectFor(path))) ++failed;
        ++written;
    }
    // Both soundtracks, and the variants the loaders choose by a setting.
    for (int arranged = 0; arranged <= (legacy ? 0 : 1); ++arranged) {
        settings.arrangedSoundtrack = arranged;
        for (int slot = 0; slot < MUSIC_TRACK_COUNT; ++slot) {
            const char* path = musicTrackPath(slot);
            if (path == nullptr || !done.insert(path).second) continue;
            const double seconds = trackSeconds(slot, arranged != 0);
            if (!writeSound(root / path, synthTone(110.0 + 20.0 * slot, seconds, MUSIC_RATE, 2, 0.3))) ++failed;
            ++written;
        }
    }
    for (const char* extra : {"Sh/music/ending.ogg", "Du2/music/092_gameOverComplete.ogg"}) {
        if (legacy && std::string(extra).rfind("Du2/", 0) == 0) continue;
        if (!writeSound(root / extra, synthTone(150.0, SHORTEST_TRACK_SECONDS, MUSIC_RATE, 2, 0.3))) ++failed;
        ++written;
    }
    std::printf("sound-standins: %d files written under %s, %d failed\n", written - failed, root.string().c_str(),
                failed);
    return failed == 0 ? 0 : 1;
}
