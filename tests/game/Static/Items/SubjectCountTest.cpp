/*
 * Checks that an amount of an item or entity is read from each JSON form it may have, that other
 * input is refused, and that it is written in a single form. Reading gives an empty optional on
 * refusal, and what is written for an entity must read back as an equal value.
 */
#include "Static/Items/SubjectCount.h"

#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using engine::json::Value;

std::optional<SubjectCount> FromText(const char* text)
{
    auto object = Value::parse(text);
    return SubjectCount::FromData(engine::json::Node(object));
}

TEST(SubjectCountTest, FromDataReadsEachFormAndRefusesTheRest)
{
    struct Case {
        const char* Json;
        std::optional<int> Item;
        std::optional<int> Entity;
        int Count;
    };
    // The key i wins over id and t, as the last case shows. An id without t is an item, and ent_id
    // is always an entity. A count that is absent or not a whole number becomes 0, and the subject
    // is still accepted.
    const std::vector<Case> cases = {
        {R"({"i":5,"cnt":3})", 5, std::nullopt, 3},
        {R"({"i":5,"cnt":"3"})", 5, std::nullopt, 0},
        {R"({"i":5,"cnt":2.5})", 5, std::nullopt, 0},
        {R"({"i":5})", 5, std::nullopt, 0},
        {R"({"id":9,"t":"e","cnt":1})", std::nullopt, 9, 1},
        {R"({"id":9,"t":"i","cnt":1})", 9, std::nullopt, 1},
        {R"({"id":9,"cnt":4})", 9, std::nullopt, 4},
        {R"({"ent_id":7,"cnt":2})", std::nullopt, 7, 2},
        {R"({"i":5,"id":9,"t":"e","cnt":1})", 5, std::nullopt, 1},
    };
    for (const auto& c : cases) {
        auto subject = FromText(c.Json);
        ASSERT_TRUE(subject) << c.Json;
        EXPECT_EQ(subject->ItemId, c.Item) << c.Json;
        EXPECT_EQ(subject->EntityId, c.Entity) << c.Json;
        EXPECT_EQ(subject->Count, c.Count) << c.Json;
    }

    // Refused are objects without an id, a t that is neither of the two known letters or no text,
    // an id given as text, and values that are no object. 3000000000 is refused because it exceeds
    // the largest 32-bit int, 2147483647.
    for (const char* json : {R"({"cnt":1})", R"({"id":9,"t":"x","cnt":1})", R"({"id":9,"t":5})", R"({"i":"5"})",
             R"({"i":3000000000})", R"([1,2])", "7", "null"}) {
        EXPECT_FALSE(FromText(json)) << json;
    }
}

TEST(SubjectCountTest, SerializeWritesCountIdAndKind)
{
    SubjectCount entity;
    entity.EntityId = 9;
    entity.Count = 2;
    EXPECT_EQ(entity.Serialize().dump(), R"({"cnt":2,"id":9,"t":"e"})");

    SubjectCount item;
    item.ItemId = 5;
    item.Count = 3;
    EXPECT_EQ(item.Serialize().dump(), R"({"cnt":3,"id":5,"t":"i"})");

    // With neither id set, the written form is an item with id -1.
    EXPECT_EQ(SubjectCount{}.Serialize().dump(), R"({"cnt":0,"id":-1,"t":"i"})");
    EXPECT_EQ(SubjectCount::FromData(engine::json::Node(entity.Serialize())), entity);
}

} // namespace
