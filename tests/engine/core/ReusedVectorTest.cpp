#include "engine/core/ReusedVector.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(ReusedVectorTest, ALeaseStartsEmptyAndTheNextOneGetsTheSameStorage)
{
    ReusedVector<int> reused;
    const int* storage = nullptr;
    {
        auto first = reused.Take();
        first->assign({1, 2, 3, 4, 5, 6, 7, 8});
        storage = first->data();
    }
    auto second = reused.Take();
    EXPECT_TRUE(second->empty());
    EXPECT_GE(second->capacity(), 8U);
    second->push_back(9);
    EXPECT_EQ(second->data(), storage);
}

// A callback reaching back into the function that holds the list must not
// empty or overwrite it.
TEST(ReusedVectorTest, ALeaseTakenWhileAnotherIsHeldIsAListOfItsOwn)
{
    ReusedVector<int> reused;
    auto outer = reused.Take();
    outer->assign({1, 2});
    {
        auto inner = reused.Take();
        EXPECT_TRUE(inner->empty());
        inner->assign({7, 8, 9});
        EXPECT_NE(inner->data(), outer->data());
    }
    EXPECT_EQ(*outer, (std::vector<int>{1, 2}));
    // The inner lease's end leaves the outer one holding the kept list.
    auto later = reused.Take();
    EXPECT_TRUE(later->empty());
    EXPECT_NE(later->data(), outer->data());
    EXPECT_EQ(*outer, (std::vector<int>{1, 2}));
}

} // namespace
} // namespace engine
