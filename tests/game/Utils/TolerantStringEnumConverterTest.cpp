#include "Utils/TolerantStringEnumConverter.h"

#include "engine/json/Mapper.h"
#include "engine/json/RecordCodec.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

enum class Weather { Sun = 1, Unknown = 5, Rain = 7 };
enum class Size { Big = 2, Small = -3, Tiny = 0 };

struct Forecast {
    Weather Today = Weather::Sun;
    std::optional<Weather> Tomorrow;
    Size Hail = Size::Big;
};

} // namespace

template <>
struct TolerantEnumMembers<Weather> {
    static constexpr std::array<TolerantEnumMember<Weather>, 3> Members{
        {{Weather::Sun, "Sun", "sunny"}, {Weather::Unknown, "Unknown"}, {Weather::Rain, "Rain"}}};
};

template <>
struct TolerantEnumMembers<Size> {
    static constexpr std::array<TolerantEnumMember<Size>, 3> Members{
        {{Size::Big, "Big"}, {Size::Small, "Small"}, {Size::Tiny, "Tiny"}}};
};

template <>
struct engine::json::Mapping<Forecast> {
    static constexpr auto Fields =
        std::make_tuple(engine::json::Field("today", &Forecast::Today).With(TolerantStringEnumConverter{}),
            engine::json::Field("tomorrow", &Forecast::Tomorrow).With(TolerantStringEnumConverter{}),
            engine::json::Field("hail", &Forecast::Hail).With(TolerantStringEnumConverter{}));
};

namespace {

Forecast Read(const std::string& member, const std::string& json)
{
    engine::json::Problems problems;
    auto forecast = engine::json::FromText<Forecast>("{\"" + member + "\":" + json + "}", &problems);
    EXPECT_TRUE(forecast.has_value()) << json;
    EXPECT_TRUE(problems.empty()) << json;
    return forecast.value_or(Forecast{});
}

TEST(TolerantStringEnumConverterTest, ReadsNamesWithoutRegardToCaseAndDefinedNumbers)
{
    struct Case {
        std::string Json;
        Weather Expected;
    };
    const std::vector<Case> cases{
        {"\"Rain\"", Weather::Rain},
        {"\"rAIN\"", Weather::Rain},
        {"7", Weather::Rain},
        {"1", Weather::Sun},
        // The wire name is only for writing.
        {"\"sunny\"", Weather::Unknown},
        {"\"Snow\"", Weather::Unknown},
        {"\"\"", Weather::Unknown},
        {"3", Weather::Unknown},
        {"4294967303", Weather::Unknown},
        {"7.0", Weather::Unknown},
        {"true", Weather::Unknown},
        {"[1]", Weather::Unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read("today", c.Json).Today, c.Expected) << c.Json;
    }
}

TEST(TolerantStringEnumConverterTest, WithoutAnUnknownMemberTheLowestMemberIsTheFallback)
{
    EXPECT_EQ(Read("hail", "\"hot\"").Hail, Size::Small);
    EXPECT_EQ(Read("hail", "9").Hail, Size::Small);
    EXPECT_EQ(Read("hail", "\"tiny\"").Hail, Size::Tiny);
    EXPECT_EQ(Read("hail", "-3").Hail, Size::Small);
}

TEST(TolerantStringEnumConverterTest, AnOptionalEnumerationWithoutAMatchIsEmpty)
{
    EXPECT_EQ(Read("tomorrow", "\"rain\"").Tomorrow, Weather::Rain);
    EXPECT_EQ(Read("tomorrow", "\"snow\"").Tomorrow, std::nullopt);
    EXPECT_EQ(Read("tomorrow", "3").Tomorrow, std::nullopt);
    EXPECT_EQ(Read("tomorrow", "null").Tomorrow, std::nullopt);
}

TEST(TolerantStringEnumConverterTest, WritesTheWireNameThenTheNameThenTheNumber)
{
    EXPECT_EQ(engine::json::ToText(Forecast{Weather::Sun, Weather::Rain, Size::Tiny}),
        R"({"today":"sunny","tomorrow":"Rain","hail":"Tiny"})");
    EXPECT_EQ(engine::json::ToText(Forecast{static_cast<Weather>(42), std::nullopt, Size::Small}),
        R"({"today":"42","hail":"Small"})");
}

TEST(TolerantStringEnumConverterTest, ConvertsEnumerationsAndOptionalEnumerationsOnly)
{
    EXPECT_TRUE(TolerantStringEnumConverter::CanConvert<Weather>());
    EXPECT_TRUE(TolerantStringEnumConverter::CanConvert<std::optional<Size>>());
    EXPECT_FALSE(TolerantStringEnumConverter::CanConvert<int>());
    EXPECT_FALSE(TolerantStringEnumConverter::CanConvert<std::optional<int>>());
    EXPECT_FALSE(TolerantStringEnumConverter::CanConvert<std::vector<Weather>>());
}

} // namespace
