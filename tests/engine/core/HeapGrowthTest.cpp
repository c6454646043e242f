#include "engine/core/HeapGrowth.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

// Small blocks come from the heap's arenas, a large one is mapped on its own:
// both count.
struct Kept {
    const char* Name;
    std::size_t Blocks;
    std::size_t BlockSize;
};
const Kept KEPT[] = {{"many small blocks", 2000, 100}, {"one mapped block", 1, 4 << 20}};

std::vector<std::unique_ptr<char[]>> Allocate(const Kept& kept)
{
    std::vector<std::unique_ptr<char[]>> blocks;
    blocks.reserve(kept.Blocks);
    for (std::size_t block = 0; block < kept.Blocks; ++block) {
        blocks.push_back(std::make_unique<char[]>(kept.BlockSize));
    }
    return blocks;
}

// What a scope keeps adds to the total; what it frees of before comes off it.
TEST(HeapGrowthTest, AddsWhatAScopeKeepsAndTakesOffWhatItFrees)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator keeps counts of its own";
#endif
    for (const Kept& kept : KEPT) {
        const auto bytes = static_cast<std::ptrdiff_t>(kept.Blocks * kept.BlockSize);
        std::ptrdiff_t total = 0;
        std::vector<std::unique_ptr<char[]>> blocks;
        {
            engine::HeapGrowth growth(total);
            blocks = Allocate(kept);
        }
        EXPECT_GE(total, bytes) << kept.Name;
        EXPECT_LT(total, bytes * 2 + 64 * 1024) << kept.Name;
        const std::ptrdiff_t keptTotal = total;
        {
            engine::HeapGrowth growth(total);
            blocks.clear();
            blocks.shrink_to_fit();
        }
        EXPECT_LE(total, keptTotal - bytes) << kept.Name;
        EXPECT_GT(total, -64 * 1024) << kept.Name << ": freed only what it had kept";
    }
}

// A scope that frees what it made leaves the total as it was, within the heap's own bookkeeping.
TEST(HeapGrowthTest, AScopeThatFreesWhatItMadeAddsNothing)
{
    for (const Kept& kept : KEPT) {
        std::ptrdiff_t total = 0;
        {
            engine::HeapGrowth growth(total);
            Allocate(kept);
        }
        EXPECT_LT(total < 0 ? -total : total, 4 * 1024) << kept.Name;
    }
}

} // namespace
