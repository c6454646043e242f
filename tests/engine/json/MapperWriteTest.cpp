/*
 * Builds records in memory and checks the JSON they are written as. ToJson serves where single
 * members are looked up, ToText where the exact characters count, such as member order, escapes
 * and number formats. Most tests start from a default farm and change a few members, so what
 * appears beyond the default text comes from those changes. Some read the text back to show that
 * nothing was lost.
 */
#include "engine/json/TestRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::json::Indent;
using engine::json::ToJson;
using engine::json::ToText;
using maptest::Farm;

// Members written always, in declaration order; everything else is at its default.
constexpr const char* DefaultFarmText = R"({"id":0,"tester":0,"sky":"sun","size":"big","power":0,"speed":0.5})";

TEST(MapperWriteTest, DefaultRecordWritesOnlyAlwaysWrittenMembersInDeclarationOrder)
{
    EXPECT_EQ(ToText(Farm{}), DefaultFarmText);
}

TEST(MapperWriteTest, OmitDefaultComparesWithTheRecordsOwnInitialisers)
{
    // Name defaults to "farm" and Level to 1: an empty name and level 0 differ from
    // those defaults and must be written, while "farm" and 1 are left out.
    Farm farm;
    farm.Name = "";
    farm.Level = 0;
    // A member left out would come back from [] as null, which equals neither the empty text nor
    // 0, so these checks also prove that both were written.
    EXPECT_EQ(ToJson(farm)["name"], "");
    EXPECT_EQ(ToJson(farm)["lvl"], 0);

    farm.Name = "farm";
    farm.Level = 1;
    EXPECT_FALSE(ToJson(farm).contains("name"));
    EXPECT_FALSE(ToJson(farm).contains("lvl"));
}

TEST(MapperWriteTest, OptionalMembersAreLeftOutOnlyWhenEmpty)
{
    Farm farm;
    EXPECT_FALSE(ToJson(farm).contains("t"));
    EXPECT_FALSE(ToJson(farm).contains("bonus"));
    // All three are set to zero-like values on purpose: having a value decides whether they are
    // written, not what the value is.
    farm.Time = 0;
    farm.Gdpr = false;
    farm.Bonus = maptest::Item{};
    auto json = ToJson(farm);
    EXPECT_EQ(json["t"], 0);
    EXPECT_EQ(json["gdpr"], 0);
    // The same rule as for the farm holds inside the item: id is written even at 0, while cnt at
    // its default is left out.
    EXPECT_EQ(json["bonus"], engine::json::Value::parse(R"({"id":0})"));
}

TEST(MapperWriteTest, ConvertersShapeTheWrittenValue)
{
    Farm farm;
    farm.Tester = true;
    farm.Gdpr = true;
    farm.Sky = maptest::Weather::Rain;
    farm.Plot = maptest::Size::Small;
    farm.Power = maptest::Mode::On;
    // 7200 seconds are written as 2 hours. Sky and Plot above are written by name, Power by
    // number.
    farm.Duration = 7200;
    auto json = ToJson(farm);
    EXPECT_EQ(json["tester"], 1);
    EXPECT_EQ(json["gdpr"], 1);
    EXPECT_EQ(json["sky"], "rain");
    EXPECT_EQ(json["plot"], "small");
    EXPECT_EQ(json["power"], 1);
    EXPECT_EQ(json["hours"], 2);
}

TEST(MapperWriteTest, EnumValueMissingFromTheNameTableIsWrittenAsItsNumber)
{
    Farm farm;
    // No enumerator has this value, so there is no name to write; the number keeps it visible in
    // the text.
    farm.Sky = static_cast<maptest::Weather>(9);
    EXPECT_EQ(ToJson(farm)["sky"], 9);
}

TEST(MapperWriteTest, CompactTextIsExactlyNlohmannDumpOfTheSameDocument)
{
    Farm farm;
    farm.Id = 7;
    farm.Name = "Green \"acres\" / \xc3\xa9t\xc3\xa9";
    farm.Items = {{1, 2}, {3, 0}};
    // Put in as b, a but expected as a, b, because this map sorts its keys; the raw value below
    // keeps z before a.
    farm.Counters = {{"b", 2}, {"a", 1}};
    farm.Extra = engine::json::Value::parse(R"({"z":[1,{"y":null}],"a":true})");
    auto text = ToText(farm);
    EXPECT_EQ(text, ToJson(farm).dump());
    // Quotes are escaped, while the slash and the UTF-8 bytes pass unchanged. Those bytes stand in
    // an ordinary literal between the raw ones, as a raw literal would not turn \xc3 into a byte.
    EXPECT_EQ(text,
        R"({"id":7,"name":"Green \"acres\" / )" "\xc3\xa9t\xc3\xa9"
        R"(","items":[{"id":1,"cnt":2},{"id":3}],"tester":0,"sky":"sun","size":"big","power":0,"speed":0.5,)"
        R"("counters":{"a":1,"b":2},"extra":{"z":[1,{"y":null}],"a":true}})");
}

TEST(MapperWriteTest, IndentedTextParsesToTheSameDocument)
{
    Farm farm;
    farm.Items = {{1, 2}};
    auto text = ToText(farm, Indent::Indented);
    EXPECT_NE(text.find("\n  \"id\": 0"), std::string::npos);
    EXPECT_EQ(engine::json::Value::parse(text), ToJson(farm));
}

TEST(MapperWriteTest, TextThatIsNotUtf8IsReplacedInsteadOfThrowing)
{
    Farm farm;
    // The literal is split because b is a hex digit and would otherwise be taken into the \xff
    // escape. The byte 0xFF cannot occur in UTF-8; the check below expects U+FFFD, the bytes EF BF
    // BD, in its place.
    farm.Name = "a\xff" "b";
    std::string text;
    ASSERT_NO_THROW(text = ToText(farm));
    EXPECT_NE(text.find("\"name\":\"a\xef\xbf\xbd" "b\""), std::string::npos);
}

TEST(MapperWriteTest, FloatsAreWrittenWithTheirShortestDecimal)
{
    struct Case {
        float Value;
        const char* Text;
    };
    // Whole numbers keep their ".0", so they still read as floating point. In the last case the
    // short text would come back as a neighbouring float, so the longer digits of the double are
    // expected.
    for (auto [value, text] : {Case{0.1f, "0.1"}, Case{2.0f, "2.0"}, Case{-1.5e-7f, "-1.5e-07"}, Case{16777216.0f, "16777216.0"},
             Case{std::numeric_limits<float>::max(), "3.4028235e+38"},
             // Its shortest text, read as a double, rounds onto the next float.
             Case{7.038531e-26f, "7.038530691851209e-26"}}) {
        EXPECT_EQ(ToText(value), text) << text;
        EXPECT_EQ(engine::json::FromText<float>(ToText(value)), value) << text;
    }
    // JSON has no way to write NaN.
    EXPECT_EQ(ToText(std::nanf("")), "null");
    // Just below the midpoint between the largest float and infinity still reads as the largest float.
    EXPECT_EQ(engine::json::FromText<float>("3.40282356e38"), std::numeric_limits<float>::max());
}

// Scalars are written by the JSON library's own code, out of line: integers keep
// the signedness of their member's type, and the ends of the 64-bit ranges stay exact.
TEST(MapperWriteTest, ScalarsKeepTheirKindAndTheEndsOfTheirRange)
{
    EXPECT_EQ(ToText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(ToText(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    // An 8-bit integer is a character type in C++, yet it must come out as a number.
    EXPECT_EQ(ToText(std::numeric_limits<std::uint8_t>::max()), "255");
    EXPECT_EQ(ToText(std::int16_t{-300}), "-300");
    EXPECT_TRUE(ToJson(std::uint32_t{7}).is_number_unsigned());
    EXPECT_TRUE(ToJson(std::int32_t{7}).is_number_integer());
    // Needed beside the line above, since is_number_integer is true for unsigned values as well.
    EXPECT_FALSE(ToJson(std::int32_t{7}).is_number_unsigned());
    EXPECT_EQ(ToText(std::vector<double>{0.25, -2.0}), "[0.25,-2.0]");
    EXPECT_EQ(ToText(true), "true");
    EXPECT_EQ(ToText(std::string("a\"b")), R"("a\"b")");
}

TEST(MapperWriteTest, MapsWriteTheirKeysAsText)
{
    Farm farm;
    farm.Slots[10] = {1, 1};
    farm.Slots[2] = {2, 0};
    farm.Slots[-3] = {3, 0};
    farm.Names = {{5, "five"}};
    auto json = ToJson(farm);
    // The keys come out in the order they were put in; sorting them as numbers would put -3 first.
    EXPECT_EQ(json["slots"].dump(), R"({"10":{"id":1,"cnt":1},"2":{"id":2},"-3":{"id":3}})");
    EXPECT_EQ(json["names"].dump(), R"({"5":"five"})");
}

TEST(MapperWriteTest, DerivedRecordWritesItsBaseFieldsFirst)
{
    maptest::BuyRequest request;
    request.Seq = 3;
    request.Command = "buy";
    request.ItemId = 42;
    EXPECT_EQ(ToText(request), R"({"seq":3,"cmd":"buy","item":42})");
}

} // namespace
