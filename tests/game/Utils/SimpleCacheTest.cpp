#include "Utils/SimpleCache.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

TEST(SimpleCacheTest, GivesBackPooledObjectsOldestFirstThenNewOnes)
{
    SimpleCache<std::shared_ptr<std::map<int, int>>> cache;
    auto a = std::make_shared<std::map<int, int>>();
    auto b = std::make_shared<std::map<int, int>>();
    cache.Push(a);
    cache.Push(b);
    EXPECT_EQ(cache.Get(), a);
    EXPECT_EQ(cache.Get(), b);
    EXPECT_EQ(cache.Get(), nullptr);

    SimpleCache<std::map<int, int>> values;
    values.Push({{1, 1}});
    EXPECT_EQ(values.Get().size(), 1u);
    EXPECT_TRUE(values.Get().empty());
}

} // namespace
