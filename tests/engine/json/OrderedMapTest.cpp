#include "engine/json/OrderedMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Map = engine::json::OrderedMap<std::string, int>;

std::vector<std::string> Keys(const Map& map)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    return keys;
}

TEST(OrderedMapTest, KeepsInsertionOrderAndAnExistingKeyKeepsItsPlace)
{
    Map map;
    map["c"] = 1;
    map["a"] = 2;
    map.insert_or_assign("b", 3);
    map.insert_or_assign("c", 4);
    map["a"] += 10;
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(map.at("c"), 4);
    EXPECT_EQ(map.at("a"), 12);
    EXPECT_FALSE(map.try_emplace("b", 99).second);
    EXPECT_EQ(map.at("b"), 3);
    EXPECT_THROW(map.at("zz"), std::out_of_range);
}

TEST(OrderedMapTest, EraseRemovesOnlyThatKey)
{
    Map map{{"x", 1}, {"y", 2}, {"z", 3}};
    EXPECT_EQ(map.erase("y"), 1u);
    EXPECT_EQ(map.erase("y"), 0u);
    EXPECT_FALSE(map.contains("y"));
    EXPECT_EQ(map.find("y"), map.end());
    map["y"] = 5;
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"x", "z", "y"}));
    EXPECT_EQ(map.size(), 3u);
}

TEST(OrderedMapTest, CopiesAndMovesHaveTheirOwnIndex)
{
    Map original{{"a", 1}, {"b", 2}};
    Map copy = original;
    copy["a"] = 10;
    copy.erase("b");
    EXPECT_EQ(original.at("a"), 1);
    EXPECT_EQ(original.at("b"), 2);
    EXPECT_EQ(Keys(copy), (std::vector<std::string>{"a"}));

    Map moved = std::move(original);
    moved["c"] = 3;
    EXPECT_EQ(moved.at("b"), 2);
    EXPECT_EQ(Keys(moved), (std::vector<std::string>{"a", "b", "c"}));

    copy = moved;
    EXPECT_EQ(copy, moved);
    copy["b"] = 0;
    EXPECT_EQ(moved.at("b"), 2);
    EXPECT_FALSE(copy == moved);
}

// Small maps are searched in order, larger ones through an index: both must
// find, replace and erase alike, also while a map grows or shrinks past the
// size at which the index is built.
TEST(OrderedMapTest, SmallAndIndexedMapsFindReplaceAndEraseAlike)
{
    for (int size : {1, 8, 9, 40}) {
        SCOPED_TRACE(size);
        Map map;
        std::vector<std::string> expected;
        for (int i = size - 1; i >= 0; --i) {
            map.insert_or_assign("k" + std::to_string(i), i);
            expected.push_back("k" + std::to_string(i));
        }
        for (int i = 0; i < size; ++i) {
            ASSERT_TRUE(map.contains("k" + std::to_string(i)));
            EXPECT_EQ(map.at("k" + std::to_string(i)), i);
        }
        EXPECT_FALSE(map.contains("k" + std::to_string(size)));
        map.insert_or_assign("k0", 100);
        EXPECT_EQ(map.size(), static_cast<std::size_t>(size));
        EXPECT_EQ(Keys(map), expected);

        for (int i = 0; i < size; i += 2) {
            EXPECT_EQ(map.erase("k" + std::to_string(i)), 1u);
        }
        std::erase_if(expected, [](const std::string& key) { return std::stoi(key.substr(1)) % 2 == 0; });
        EXPECT_EQ(Keys(map), expected);
        for (int i = 0; i < size; ++i) {
            EXPECT_EQ(map.contains("k" + std::to_string(i)), i % 2 == 1);
        }
        map["k0"] = 7;
        Map copy = map;
        EXPECT_EQ(copy.at("k0"), 7);
        EXPECT_EQ(copy, map);
    }
}

// Ids that share their low bits crowd one run of the index; erasing from the
// middle of such runs must leave every other id findable, and ids added
// after must go to the end.
TEST(OrderedMapTest, IndexedMapsFindEveryIdAfterErasingFromCrowdedRuns)
{
    for (int step : {1, 1024, 65536}) {
        SCOPED_TRACE(step);
        engine::json::OrderedMap<int, int> map;
        std::vector<int> expected;
        for (int i = 0; i < 600; ++i) {
            map[i * step] = i;
            expected.push_back(i * step);
        }
        for (int i = 0; i < 600; i += 3) {
            ASSERT_EQ(map.erase(i * step), 1u);
        }
        std::erase_if(expected, [step](int key) { return (key / step) % 3 == 0; });
        map[-1] = -1;
        expected.push_back(-1);
        for (int i = 0; i < 600; ++i) {
            auto found = map.find(i * step);
            ASSERT_EQ(found != map.end(), i % 3 != 0) << i;
            if (found != map.end()) {
                EXPECT_EQ(found->second, i);
            }
        }
        std::vector<int> keys;
        for (const auto& [key, value] : map) {
            keys.push_back(key);
        }
        EXPECT_EQ(keys, expected);
        EXPECT_EQ(map.at(-1), -1);
    }
}

// erase_if erases in one pass; erasing the last entry takes it off the
// index alone. Either way the kept entries keep their order and stay
// findable, and later keys go to the end.
TEST(OrderedMapTest, ErasingManyOrTheLastKeepsTheOthersFindableInOrder)
{
    for (int size : {5, 8, 9, 300}) {
        SCOPED_TRACE(size);
        engine::json::OrderedMap<int, int> map;
        map.reserve(static_cast<std::size_t>(size));
        std::vector<int> expected;
        for (int i = 0; i < size; ++i) {
            map[i * 1024] = i;
            expected.push_back(i * 1024);
        }
        EXPECT_EQ(erase_if(map, [](const auto& entry) { return entry.second % 4 == 1; }),
            static_cast<std::size_t>((size + 2) / 4));
        std::erase_if(expected, [](int key) { return (key / 1024) % 4 == 1; });
        ASSERT_EQ(map.erase(expected.back()), 1u);
        expected.pop_back();
        map[-5] = -5;
        expected.push_back(-5);
        std::vector<int> keys;
        for (const auto& [key, value] : map) {
            keys.push_back(key);
            ASSERT_NE(map.find(key), map.end()) << key;
            EXPECT_EQ(map.find(key)->first, key);
        }
        EXPECT_EQ(keys, expected);
        for (int i = 0; i < size; ++i) {
            EXPECT_EQ(map.contains(i * 1024), std::find(expected.begin(), expected.end(), i * 1024) != expected.end());
        }
        EXPECT_EQ(map.size(), expected.size());
    }
}

// Merging a newer file erases what it lacks, while callers still point at
// the entries kept: those before the first erased entry stay in place, and
// the later ones move up with their values whole.
TEST(OrderedMapTest, ErasingLeavesTheEntriesBeforeItInPlace)
{
    engine::json::OrderedMap<int, std::string> map;
    for (int i = 0; i < 20; ++i) {
        map[i] = "value of " + std::to_string(i) + " long enough to be allocated";
    }
    const auto* first = &map.at(0);
    const auto* fifth = &map.at(4);
    EXPECT_EQ(erase_if(map, [](const auto&) { return false; }), 0u);
    EXPECT_EQ(&map.at(4), fifth);
    EXPECT_EQ(map.erase(5), 1u);
    EXPECT_EQ(erase_if(map, [](const auto& entry) { return entry.first > 10 && entry.first != 15; }), 8u);
    EXPECT_EQ(&map.at(0), first);
    EXPECT_EQ(&map.at(4), fifth);
    std::vector<std::string> values;
    for (const auto& [key, value] : map) {
        values.push_back(value);
        EXPECT_EQ(value, "value of " + std::to_string(key) + " long enough to be allocated");
    }
    EXPECT_EQ(values.size(), 11u);
    EXPECT_EQ(std::prev(map.end())->first, 15);
}

TEST(OrderedMapTest, EqualityDependsOnOrder)
{
    EXPECT_FALSE((Map{{"a", 1}, {"b", 2}} == Map{{"b", 2}, {"a", 1}}));
    EXPECT_TRUE((Map{{"a", 1}, {"b", 2}} == Map{{"a", 1}, {"b", 2}}));
}

} // namespace
