// The symbol table of the running program, read from its own ELF file.
// Written here rather than taken from a library: it needs only the section
// headers, the symbol table and its strings of one 64-bit little-endian
// file, and nothing of the debug information a library would parse.
#include "platform/symbols.hpp"

#include <elf.h>
#include <link.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Entry {
    std::uintptr_t start;
    std::size_t size;
    bool local;
    std::string name;
};

// The load address of the program itself (0 for a fixed-position one).
std::uintptr_t programBias() {
    std::uintptr_t bias = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            *static_cast<std::uintptr_t*>(data) = info->dlpi_addr;
            return 1;  // the first object listed is the program
        },
        &bias);
    return bias;
}

bool readAt(std::ifstream& in, std::uint64_t offset, void* out, std::size_t size) {
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(static_cast<char*>(out), static_cast<std::streamsize>(size));
    return static_cast<std::size_t>(in.gcount()) == size;
}

// gcc marks a name of internal linkage with an 'L' before it even inside an
// anonymous namespace ("_ZN12_GLOBAL__N_1L9NO_IMAGESE"); clang does not there.
// Local names are already told apart by their file, so the mark is dropped
// from every source name of a nested name's leading run.
void dropInternalMarks(std::string& name) {
    if (name.rfind("_ZN", 0) != 0) return;
    std::size_t at = 3;
    while (at < name.size()) {
        if (name[at] == 'L' && at + 1 < name.size() && name[at + 1] >= '1' && name[at + 1] <= '9') name.erase(at, 1);
        if (at >= name.size() || name[at] < '1' || name[at] > '9') return;
        std::size_t length = 0;
        while (at < name.size() && name[at] >= '0' && name[at] <= '9') length = length * 10 + static_cast<std::size_t>(name[at++] - '0');
        if (length > name.size() - at) return;
        at += length;
    }
}

// The compilers' and the optimiser's decorations of one function's name:
// clones keep the source name before a dot, and a lambda's plain-function
// form is "_FUN" under gcc and "__invoke" under clang.
std::string plainName(const char* raw) {
    std::string name = raw;
    for (const char* suffix : {".isra", ".constprop", ".part", ".localalias", ".lto_priv", ".llvm."}) {
        const std::size_t at = name.find(suffix);
        if (at != std::string::npos) name.erase(at);
    }
    const std::size_t invoke = name.find("8__invokeE");
    if (invoke != std::string::npos) name.replace(invoke, 10, "4_FUNE");
    dropInternalMarks(name);
    return name;
}

std::string baseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash != nullptr ? slash + 1 : path;
}

std::vector<Entry> readSymbols() {
    std::vector<Entry> entries;
    std::ifstream in("/proc/self/exe", std::ios::binary);
    Elf64_Ehdr header{};
    if (!in || !readAt(in, 0, &header, sizeof header)) return entries;
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_ident[EI_DATA] != ELFDATA2LSB || header.e_shentsize != sizeof(Elf64_Shdr))
        return entries;
    std::vector<Elf64_Shdr> sections(header.e_shnum);
    if (sections.empty() || !readAt(in, header.e_shoff, sections.data(), sections.size() * sizeof(Elf64_Shdr)))
        return entries;
    const auto symtab = std::find_if(sections.begin(), sections.end(),
                                     [](const Elf64_Shdr& s) { return s.sh_type == SHT_SYMTAB; });
    if (symtab == sections.end() || symtab->sh_link >= sections.size() || symtab->sh_entsize != sizeof(Elf64_Sym))
        return entries;
    const Elf64_Shdr& strtab = sections[symtab->sh_link];
    std::vector<Elf64_Sym> symbols(symtab->sh_size / sizeof(Elf64_Sym));
    std::vector<char> strings(strtab.sh_size + 1, '\0');
    if (!readAt(in, symtab->sh_offset, symbols.data(), symbols.size() * sizeof(Elf64_Sym)) ||
        !readAt(in, strtab.sh_offset, strings.data(), strtab.sh_size))
        return entries;
    const std::uintptr_t bias = programBias();
    std::string file;  // the source file whose local symbols follow
    for (const Elf64_Sym& s : symbols) {
        if (s.st_name >= strtab.sh_size) continue;
        const char* name = strings.data() + s.st_name;
        const int type = ELF64_ST_TYPE(s.st_info);
        if (type == STT_FILE) {
            file = baseName(name);
            continue;
        }
        if ((type != STT_FUNC && type != STT_OBJECT) || s.st_shndx == SHN_UNDEF || s.st_shndx >= SHN_LORESERVE ||
            name[0] == '\0' || std::strstr(name, ".cold") != nullptr)
            continue;
        const bool local = ELF64_ST_BIND(s.st_info) == STB_LOCAL;
        entries.push_back({bias + s.st_value, s.st_size, local, local ? file + ":" + plainName(name) : plainName(name)});
    }
    // One entry an address; where several names share it (an alias), the
    // global one, then the shortest, then the first in byte order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.start != b.start) return a.start < b.start;
        if (a.local != b.local) return !a.local;
        if (a.name.size() != b.name.size()) return a.name.size() < b.name.size();
        return a.name < b.name;
    });
    entries.erase(std::unique(entries.begin(), entries.end(),
                              [](const Entry& a, const Entry& b) { return a.start == b.start; }),
                  entries.end());
    return entries;
}

}  // namespace

bool findProgramSymbol(const void* address, ProgramSymbol& out) {
    static const std::vector<Entry> entries = readSymbols();
    const auto a = reinterpret_cast<std::uintptr_t>(address);
    auto it = std::upper_bound(entries.begin(), entries.end(), a,
                               [](std::uintptr_t value, const Entry& e) { return value < e.start; });
    // The nearest starts below the address; a table may hold smaller ones.
    for (int tries = 0; tries < 8 && it != entries.begin(); ++tries) {
        --it;
        if (a == it->start || a - it->start < it->size) {
            out = {it->name.c_str(), a - it->start};
            return true;
        }
    }
    return false;
}

namespace {

// The program's loaded segments that are neither writable nor code, as
// [begin, end) address ranges; a relocated-then-protected segment counts as
// writable.
struct ReadOnlyRanges {
    static constexpr int MOST = 8;
    std::uintptr_t begin[MOST] = {};
    std::uintptr_t end[MOST] = {};
    int count = 0;
};

ReadOnlyRanges readOnlyRanges() {
    ReadOnlyRanges ranges;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto& r = *static_cast<ReadOnlyRanges*>(data);
            for (int i = 0; i < info->dlpi_phnum && r.count < ReadOnlyRanges::MOST; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_LOAD || (segment.p_flags & (PF_W | PF_X)) != 0) continue;
                r.begin[r.count] = info->dlpi_addr + segment.p_vaddr;
                r.end[r.count] = r.begin[r.count] + segment.p_memsz;
                ++r.count;
            }
            return 1;  // the first object listed is the program
        },
        &ranges);
    return ranges;
}

}  // namespace

bool isReadOnlyProgramData(const void* address) {
    static const ReadOnlyRanges ranges = readOnlyRanges();
    const auto a = reinterpret_cast<std::uintptr_t>(address);
    for (int i = 0; i < ranges.count; ++i)
        if (a >= ranges.begin[i] && a < ranges.end[i]) return true;
    return false;
}
