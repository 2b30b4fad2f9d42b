// Writes the stand-in data set: every image of every asset list at its
// listed size and cell grid, packed into the data archives the game opens.
//
//   standin-data [--with PROGRAM]... [--loose] [--numbered] [--latin-font FILE]
//                [--japanese-font FILE] [--game-folder DIR] [--legacy] <folder>
//
// The pictures are staged as loose files in <folder>/staging. Each --with
// PROGRAM then runs as "PROGRAM <staging folder>" and may add files of its
// own there (the glyph sheets and metric files, the sounds and music); then
// every top-level staging folder becomes <folder>/<name>.jojo. --loose keeps
// the staging folder. --numbered draws each cell's index into it, to see
// which cell a draw picked, and each plain plate its image's name. The
// words are drawn in the installed condensed DejaVu face and IPA Gothic
// unless the font options name others. --game-folder copies the archives
// into the game's folder unless that folder holds archives the tool did not
// write. --legacy makes the legacy viewer's set instead: the game's lists as
// the viewer loads them (legacy/assets), its seven languages, and each
// --with PROGRAM run with --legacy too (its glyph sheets and music).
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "assets/archive/archive.hpp"
#include "assets/groups/groups.hpp"
#include "core/settings/settings.hpp"
#include "legacy/legacy.hpp"
#include "tools/standin_lettering.hpp"
#include "tools/standin_pictures.hpp"
#include "tools/standin_rows.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* MARKER = "standin-data.txt";

struct Picture {
    std::string name;  // first spelling met
    std::string id;    // its row of images.def, when one matches
    int language = 0;  // the language variant the name is
    int columns = 1, rows = 1, cellWidth = 0, cellHeight = 0;
    bool divided = false;
};

std::string lowered(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Names differ in letter case between lists; the archives do not care, so
// one file serves every spelling. A name loaded both whole and divided is
// drawn with its grid. A language image is one picture per language's name,
// each with that language's words.
void collect(const AssetRow& row, int languages, std::map<std::string, Picture>& pictures) {
    if (row.kind != ASSET_IMAGE && row.kind != ASSET_LANGUAGE_IMAGE) return;
    const StandinImageRow* image = standinRowOfPath(row.name, row.count > 0);
    const bool perLanguage = row.kind == ASSET_LANGUAGE_IMAGE;
    const int saved = settings.language;
    for (int language = 0; language < (perLanguage ? languages : 1); ++language) {
        settings.language = language;
        char buffer[128];
        const char* name = assetRowName(row, buffer, sizeof buffer);
        if (name == nullptr) continue;
        Picture& p = pictures[lowered(name)];
        if (p.name.empty()) {
            p.name = name;
            p.id = image != nullptr ? image->id : "";
            p.language = language;
        }
        if (row.count > 0 && !p.divided) {
            p.divided = true;
            p.id = image != nullptr ? image->id : "";
            p.columns = row.columns;
            p.rows = row.rows;
            p.cellWidth = row.cellWidth;
            p.cellHeight = row.cellHeight;
        }
    }
    settings.language = saved;
}

std::string filePath(const Picture& p) {
    const bool png = p.divided && (p.name == "direct/targetMark" || p.name == "direct/warning2");
    const std::string stem = assetPrefixFlag(p.name.c_str()) != 0 ? "Sh/img_tga/" + p.name : p.name;
    return stem + (png ? ".png" : ".tga");
}

bool writeFile(const fs::path& path, const std::vector<std::uint8_t>& data) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(out);
}

bool readFile(const fs::path& path, std::vector<std::uint8_t>& data) {
    std::ifstream in(path, std::ios::binary);
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool packFolder(const fs::path& folder, const fs::path& archive) {
    std::vector<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) paths.push_back(entry.path());
    }
    std::sort(paths.begin(), paths.end());  // the same folder always gives the same archive
    std::vector<ArchiveBuildEntry> entries;
    for (const fs::path& path : paths) {
        ArchiveBuildEntry entry;
        entry.path = fs::relative(path, folder).generic_string();
        if (!readFile(path, entry.data)) return false;
        entries.push_back(std::move(entry));
    }
    ArchiveBuildOptions options;
    options.keyString = archiveKeyString();
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!buildArchive(entries, options, bytes, error)) {
        std::fprintf(stderr, "standin-data: %s: %s\n", archive.c_str(), error.c_str());
        return false;
    }
    return writeFile(archive, bytes);
}

// The archives the marker lists, by name and size: those the tool wrote.
std::map<std::string, std::uintmax_t> markedArchives(const fs::path& folder) {
    std::map<std::string, std::uintmax_t> marked;
    std::ifstream in(folder / MARKER);
    std::string line;
    std::getline(in, line);  // the heading
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string name;
        std::uintmax_t size = 0;
        if (line.rfind("inputs ", 0) != 0 && words >> name >> size) marked[lowered(name)] = size;
    }
    return marked;
}

void writeMarker(const fs::path& folder, std::size_t images, const std::string& hash) {
    std::ofstream marker(folder / MARKER);
    marker << "Stand-in data set of " << images << " images; the build replaces the archives listed here.\n";
    marker << "inputs " << hash << "\n";
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".jojo") marker << entry.path().filename().string() << " " << entry.file_size() << "\n";
    }
}

// Archives of the game's own data are never replaced: any archive there that
// the marker does not list with its size leaves the folder alone.
bool installInto(const fs::path& from, const fs::path& gameFolder) {
    fs::create_directories(gameFolder);
    const std::map<std::string, std::uintmax_t> ours = markedArchives(gameFolder);
    for (const auto& entry : fs::directory_iterator(gameFolder)) {
        if (lowered(entry.path().extension().string()) != ".jojo") continue;
        const auto it = ours.find(lowered(entry.path().filename().string()));
        if (it == ours.end() || it->second != entry.file_size()) {
            std::printf("standin-data: %s holds data archives of its own; left alone\n", gameFolder.c_str());
            return true;
        }
    }
    for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.path().extension() == ".jojo" || entry.path().filename() == MARKER) {
            fs::copy_file(entry.path(), gameFolder / entry.path().filename(), fs::copy_options::overwrite_existing);
        }
    }
    return true;
}

// Changes whenever the pictures would: the list of names, ids and grids,
// this program itself and the contributing tools. A data set already made
// from the same inputs is not drawn again.
constexpr int PICTURE_VERSION = 2;

std::uint64_t inputHash(const std::map<std::string, Picture>& pictures, const std::vector<std::string>& contributors,
                        bool numbered, bool legacy) {
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](const std::string& text) {
        for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
        h = (h ^ 0xff) * 1099511628211ull;
    };
    mix(std::to_string(PICTURE_VERSION) + (numbered ? " numbered" : "") + (legacy ? " legacy" : ""));
    for (const auto& [key, p] : pictures) {
        mix(p.name + " " + p.id + " " + std::to_string(p.language) + " " + std::to_string(p.columns) + " " +
            std::to_string(p.rows) + " " + std::to_string(p.cellWidth) + " " + std::to_string(p.cellHeight));
    }
    std::vector<std::string> programs = contributors;
    std::error_code self;
    programs.push_back(fs::read_symlink("/proc/self/exe", self).string());  // the drawing code itself
    for (const std::string& program : programs) {
        std::error_code error;
        mix(program + " " + std::to_string(fs::file_size(program, error)) + " " +
            std::to_string(fs::last_write_time(program, error).time_since_epoch().count()));
    }
    return h;
}

std::string markedHash(const fs::path& folder) {
    std::ifstream in(folder / MARKER);
    std::string heading, word, hash;
    std::getline(in, heading);
    in >> word >> hash;
    return word == "inputs" ? hash : std::string();
}

int usage() {
    std::fprintf(stderr,
                 "usage: standin-data [--with PROGRAM]... [--loose] [--numbered] [--latin-font FILE]\n"
                 "                    [--japanese-font FILE] [--game-folder DIR] [--legacy] <folder>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> contributors;
    std::string out, gameFolder;
    bool loose = false, numbered = false, legacy = false;
    std::string latinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
    std::string japaneseFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--with" && i + 1 < argc) {
            contributors.push_back(argv[++i]);
        } else if (arg == "--game-folder" && i + 1 < argc) {
            gameFolder = argv[++i];
        } else if (arg == "--loose") {
            loose = true;
        } else if (arg == "--numbered") {
            numbered = true;
        } else if (arg == "--legacy") {
            legacy = true;
        } else if (arg == "--latin-font" && i + 1 < argc) {
            latinFont = argv[++i];
        } else if (arg == "--japanese-font" && i + 1 < argc) {
            japaneseFont = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && out.empty()) {
            out = arg;
        } else {
            return usage();
        }
    }
    if (out.empty()) return usage();

    // The lists as the program loads them.
    const AssetForm& form = legacy ? ASSETS_V103 : GAME_ASSETS;
    std::map<std::string, Picture> pictures;
    for (int i = 0; i < allAssetListCount; ++i) {
        const AssetList& list = *allAssetLists[i];
        AssetRow buffer;
        for (int r = 0; r < list.rowCount; ++r)
            if (const AssetRow* row = assetRowOfForm(form, list, list.rows[r], buffer)) collect(*row, form.languageCount, pictures);
        const AssetRowsAdded added = assetRowsAddedTo(form, list);
        for (int r = 0; r < added.count; ++r) collect(added.rows[r], form.languageCount, pictures);
    }

    const fs::path root = out;
    const fs::path staging = root / "staging";
    std::error_code ignored;
    const std::string hash = std::to_string(inputHash(pictures, contributors, numbered, legacy));
    if (!loose && markedHash(root) == hash && fs::exists(root / "Sh.jojo")) {
        if (!gameFolder.empty() && !installInto(root, gameFolder)) return 1;
        std::printf("standin-data: %s is up to date\n", root.c_str());
        return 0;
    }
    Lettering lettering;
    if (!lettering.open(latinFont, japaneseFont)) {
        std::fprintf(stderr, "standin-data: cannot open the fonts %s and %s\n", latinFont.c_str(),
                     japaneseFont.c_str());
        return 1;
    }
    fs::remove_all(staging, ignored);
    for (const auto& [key, p] : pictures) {
        StandinPictureRequest request;
        request.name = p.name;
        request.id = p.id;
        request.language = p.language;
        request.columns = p.columns;
        request.rows = p.rows;
        request.cellWidth = p.cellWidth;
        request.cellHeight = p.cellHeight;
        request.numbered = numbered;
        if (!p.divided) standinSingleImageSize(p.name, p.id, request.cellWidth, request.cellHeight);
        const StandinPicture picture = drawStandinPicture(request, lettering);
        const std::string path = filePath(p);
        const bool png = path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0;
        if (!writeFile(staging / path, png ? encodePng(picture) : encodeTga(picture))) {
            std::fprintf(stderr, "standin-data: cannot write %s\n", (staging / path).c_str());
            return 1;
        }
    }
    // The glyph sheets, metric files, sounds and music come from their own tools.
    for (const std::string& program : contributors) {
        const std::string command =
            "\"" + program + "\" \"" + staging.string() + "\"" + (legacy ? std::string(" --legacy") : std::string());
        if (std::system(command.c_str()) != 0) {
            std::fprintf(stderr, "standin-data: %s failed\n", program.c_str());
            return 1;
        }
    }
    for (const auto& entry : fs::directory_iterator(staging)) {
        if (!entry.is_directory()) continue;
        if (!packFolder(entry.path(), root / (entry.path().filename().string() + ".jojo"))) return 1;
    }
    writeMarker(root, pictures.size(), hash);
    if (!loose) fs::remove_all(staging, ignored);
    if (!gameFolder.empty() && !installInto(root, gameFolder)) return 1;
    std::printf("standin-data: %zu images into %s\n", pictures.size(), root.c_str());
    return 0;
}
