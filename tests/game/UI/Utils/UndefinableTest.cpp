/*
 * Checks a wrapper that keeps "no value was given" apart from a value that happens to be empty,
 * both directly and through JSON. Reward and its Mapping carry the wrappers through FromText and
 * ToText, while the last test calls a converter directly with untyped values.
 */
#include "UI/Utils/UndefinableItemCount.h"

#include "engine/json/Mapper.h"
#include "engine/json/RecordCodec.h"

#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>

namespace undefinable_test {

struct Reward {
    Undefinable<int> Count;
    Undefinable<std::string> Title;
    UndefinableItemCount Bonus;
};

} // namespace undefinable_test

// Has to stand before the first FromText or ToText of Reward, since a specialisation must be
// declared before it is used. The order of the fields is the order of the keys in the written
// text.
template <>
struct engine::json::Mapping<undefinable_test::Reward> {
    static constexpr auto Fields = std::make_tuple(
        Field("count", &undefinable_test::Reward::Count).With(UndefinableConverter<int>{}),
        Field("title", &undefinable_test::Reward::Title).With(UndefinableConverter<std::string>{}),
        Field("bonus", &undefinable_test::Reward::Bonus).With(UndefinableItemCountConverter{}));
};

namespace {

using undefinable_test::Reward;

TEST(UndefinableTest, TellsUndefinedFromEmptyAndFromAValue)
{
    Undefinable<std::string> text;
    EXPECT_TRUE(text.IsUndefined());
    // Value gives the default when undefined, so it looks the same as a stored empty string; only
    // IsUndefined tells them apart. SetValue without an argument goes back to undefined.
    EXPECT_EQ(text.Value(), "");
    text.SetValue("");
    EXPECT_FALSE(text.IsUndefined());
    EXPECT_EQ(text.Value(), "");
    text.SetValue();
    EXPECT_TRUE(text.IsUndefined());
    EXPECT_FALSE(UndefinableItemCount(ItemCount(5, 2)).IsUndefined());
    EXPECT_TRUE(UndefinableItemCount().IsUndefined());
}

TEST(UndefinableTest, AbsentKeysStayUndefinedAndPresentOnesAreDefined)
{
    auto reward = engine::json::FromText<Reward>(R"({"count":3,"title":null})");
    ASSERT_TRUE(reward);
    EXPECT_FALSE(reward->Count.IsUndefined());
    EXPECT_EQ(reward->Count.Value(), 3);
    EXPECT_FALSE(reward->Title.IsUndefined()) << "null is an empty value, not an absent one";
    EXPECT_TRUE(reward->Bonus.IsUndefined());

    auto bonus = engine::json::FromText<Reward>(R"({"bonus":{"id":7,"cnt":2}})");
    ASSERT_TRUE(bonus);
    EXPECT_TRUE(bonus->Count.IsUndefined());
    EXPECT_FALSE(bonus->Bonus.IsUndefined());
    EXPECT_EQ(bonus->Bonus.Value().Count, 2);
}

TEST(UndefinableTest, UndefinedWritesTheDefaultOfItsType)
{
    // Undefined fields are not left out of the text. Reading it back therefore gives a defined
    // count of 0 and a defined empty title: the difference does not survive a round trip.
    EXPECT_EQ(engine::json::ToText(Reward{}), R"({"count":0,"title":null,"bonus":null})");
    Reward reward;
    reward.Title.SetValue("gift");
    reward.Count.SetValue(4);
    EXPECT_EQ(engine::json::ToText(reward), R"({"count":4,"title":"gift","bonus":null})");
}

TEST(UndefinableTest, TheUntypedSideRefusesOtherTypes)
{
    UndefinableConverter<int> converter;
    EXPECT_EQ(converter.WriteAny(std::any(Undefinable<int>(9))), engine::json::Value(9));
    EXPECT_EQ(converter.WriteAny(std::any()), engine::json::Value(0));
    try {
        // Written as try and catch because the message is checked as well; FAIL catches the case
        // where nothing is thrown.
        converter.WriteAny(std::any(9));
        FAIL() << "an int is not the wrapper";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
            "Converter cannot write specified value to JSON. " + UndefinableConverter<int>::RequiredTypeName()
                + " is required.");
    }
    EXPECT_THROW(converter.ReadAny(nullptr, std::any(std::string("x"))), std::runtime_error);
    // An empty any stands for undefined in both directions, whereas a filled one must hold the
    // wrapper type itself.
    EXPECT_TRUE(converter.ReadAny(nullptr, std::any()).IsUndefined());
    Undefinable<int> read = converter.ReadAny(nullptr, std::any(Undefinable<int>(5)));
    EXPECT_FALSE(read.IsUndefined());
    EXPECT_EQ(read.Value(), 5);
    EXPECT_TRUE(converter.CanConvert(typeid(Undefinable<int>)));
    EXPECT_FALSE(converter.CanConvert(typeid(int)));
}

} // namespace
