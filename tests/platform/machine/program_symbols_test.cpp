// The program's own symbol table names functions and tables by what the
// linker calls them, with the offset into them, and names nothing outside
// them: the state digest relies on both to give every build one value; and
// its read-only data, whose texts the digest hashes only once.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/symbols.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

namespace {

// A file-local function: its name carries the file it is local to.
[[gnu::noinline]] int localProbe(int v) { return v + 1; }
// A file-local constant table: one compiler marks its internal linkage in
// the name and the other does not, and both must give one name.
const int localTable[3] = {4, 5, 6};

TEST(ProgramSymbols, NameFunctionsAndTablesWithTheOffsetAndNothingElse) {
    ProgramSymbol s{};
    ASSERT_TRUE(findProgramSymbol(reinterpret_cast<const void*>(&noOperationCallback), s));
    EXPECT_NE(std::string(s.name).find("noOperationCallback"), std::string::npos) << s.name;
    EXPECT_EQ(s.offset, 0u);

    ASSERT_TRUE(findProgramSymbol(&replayEventFrames[1][5], s));
    EXPECT_STREQ(s.name, "replayEventFrames");
    EXPECT_EQ(s.offset, sizeof(std::uint32_t) * (REPLAY_EVENTS_PER_PLAYER + 5));

    int (*local)(int) = localProbe;
    ASSERT_TRUE(findProgramSymbol(reinterpret_cast<const void*>(local), s));
    EXPECT_EQ(std::string(s.name).rfind("program_symbols_test.cpp:", 0), 0u) << s.name;
    EXPECT_EQ(local(1), 2);

    ASSERT_TRUE(findProgramSymbol(&localTable[2], s));
    EXPECT_STREQ(s.name, "program_symbols_test.cpp:_ZN12_GLOBAL__N_110localTableE");
    EXPECT_EQ(s.offset, 2 * sizeof(int));

    // The heap and the stack lie in no symbol.
    const auto heap = std::make_unique<int>(7);
    EXPECT_FALSE(findProgramSymbol(heap.get(), s));
    int onStack = 0;
    EXPECT_FALSE(findProgramSymbol(&onStack, s));
}

// What the state digest may hash once and know by address from then on: the
// program's literals and constant tables, and nothing that can be written.
int writableTable[3] = {1, 2, 3};

TEST(ProgramSymbols, ReadOnlyDataIsTheLiteralsAndConstantsAlone) {
    EXPECT_TRUE(isReadOnlyProgramData("a literal"));
    EXPECT_TRUE(isReadOnlyProgramData(&localTable[1]));
    EXPECT_FALSE(isReadOnlyProgramData(&writableTable[1]));
    char onStack[8] = "text";
    EXPECT_FALSE(isReadOnlyProgramData(onStack));
    const auto heap = std::make_unique<char[]>(8);
    EXPECT_FALSE(isReadOnlyProgramData(heap.get()));
    EXPECT_FALSE(isReadOnlyProgramData(nullptr));
    // Code is not data: a function's bytes are not taken for a text.
    EXPECT_FALSE(isReadOnlyProgramData(reinterpret_cast<const void*>(&noOperationCallback)));
}

}  // namespace
