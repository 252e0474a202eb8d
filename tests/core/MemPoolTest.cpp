#include "base/baseengine/MemPool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>

namespace quorvex::test {
namespace {

TEST(MemPool, ServesAlignedBlocksUpToItsLimit) {
    constexpr size_t kSize = 13;
    // What a caller may store in a block, on every target.
    static_assert(MemPool::kBlockAlignment >= alignof(std::max_align_t));
    const auto aligned = [](void* block) {
        return reinterpret_cast<uintptr_t>(block) % alignof(std::max_align_t) == 0;
    };
    MemPool pool(kSize, 4, 8);
    std::set<void*> blocks;
    while (void* block = pool.MemPoolAlloc(kSize)) {
        EXPECT_TRUE(aligned(block));
        std::memset(block, 0xFF, kSize);
        ASSERT_TRUE(blocks.insert(block).second);
    }
    EXPECT_EQ(blocks.size(), 8u);

    void* other = pool.MemPoolAlloc(kSize + 1);
    EXPECT_NE(other, nullptr);
    EXPECT_TRUE(aligned(other));
    pool.MemPoolFree(other, kSize + 1);

    // Only the first of these frees a block.
    for (void* address :
         {*blocks.begin(), *blocks.begin(), static_cast<void*>(&pool), static_cast<void*>(nullptr)})
        pool.MemPoolFree(address, kSize);
    EXPECT_NE(pool.MemPoolAlloc(kSize), nullptr);
    EXPECT_EQ(pool.MemPoolAlloc(kSize), nullptr);
}

TEST(MemPool, TakesTheBlockBackFromAnObjectThatEndsOrNeverBegins) {
    struct Fussy {
        explicit Fussy(bool refuse) {
            if (refuse) throw std::runtime_error("refused");
        }
    };
    MemPool pool(sizeof(Fussy), 1, 1);
    EXPECT_THROW(pool.MakeShared<Fussy>(true), std::runtime_error);
    auto only = pool.MakeShared<Fussy>(false);
    EXPECT_TRUE(only);
    EXPECT_FALSE(pool.MakeShared<Fussy>(false));
    only.reset();
    EXPECT_TRUE(pool.MakeShared<Fussy>(false));
}

}  // namespace
}  // namespace quorvex::test
