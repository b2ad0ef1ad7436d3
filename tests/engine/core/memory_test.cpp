/*
 * Fills 40 MiB of heap, frees nearly all of it and reads the process's resident size, which must
 * hardly fall until `ReturnFreed` is called.
 */
#include "engine/core/memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

using namespace Engine;

long ResidentMebibytes() {
    long size = 0, resident = 0;
    // The first two fields count pages, hence the product with the page size before the shift down
    // to mebibytes.
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE) >> 20;
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define PELLO_OWN_ALLOCATOR 1
#endif
#endif

TEST(Memory, KeepsFreedBlocksUntilAskedToHandThemBack) {
#if defined(PELLO_OWN_ALLOCATOR) || !defined(__GLIBC__)
    GTEST_SKIP() << "another allocator decides when pages go back";
#endif
    Memory::KeepFreed();
    // Blocks of the size of a rasteriser's bins, the last of them kept, so that the heap cannot
    // simply shrink from its top.
    constexpr size_t kBlock = 64 << 10;
    constexpr int kBlocks = 640;
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < kBlocks; ++i) {
        blocks.emplace_back(new char[kBlock]);
        // Writing to the blocks makes their pages resident; `new char[]` alone leaves them
        // untouched.
        std::memset(blocks.back().get(), 1, kBlock);
    }
    const long filled = ResidentMebibytes();
    blocks.erase(blocks.begin(), blocks.end() - 1);
    const long freed = ResidentMebibytes();
    EXPECT_GT(freed, filled - 8) << "freeing alone keeps the pages for the next frame";

    Memory::ReturnFreed();
    // Of the 40 MiB or so freed, more than 32 must go back.
    EXPECT_LT(ResidentMebibytes(), freed - 32);
}

} // namespace
