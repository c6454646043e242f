/*
 * Reads small JSON texts into the test records and checks both the values that come out and the
 * problems reported on the way. Most tests go through ReadFarm, which passes the test's own
 * Problems list to FromText, so a message can be compared word for word with its path. A member
 * that does not read costs one report while the rest of the record is still read, so the tests
 * look at the neighbours of a bad value too. The last test leaves the list out and catches the
 * same messages in the log through LogCapture.
 */
#include "engine/json/TestRecords.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::json::FromJson;
using engine::json::FromText;
using engine::json::Problem;
using engine::json::Problems;
using engine::json::ToText;
using maptest::Farm;
using maptest::Item;
using maptest::Size;
using maptest::Weather;

// Takes a text whose root must read as a farm and adds what went wrong inside it to the caller's
// list. A missing farm is recorded as a failure, and the default farm returned in its place lets
// the test run on without touching an empty optional. ASSERT_TRUE could not be used here, since it
// returns without a value.
Farm ReadFarm(const std::string& text, Problems& problems)
{
    auto farm = FromText<Farm>(text, &problems);
    EXPECT_TRUE(farm.has_value()) << text;
    return farm.value_or(Farm{});
}

TEST(MapperReadTest, MissingMembersKeepTheirDefaults)
{
    Problems problems;
    // The unknown member holds an object with an array inside, so skipping it means stepping over
    // the whole nested value, and without a report.
    auto farm = ReadFarm(R"({"id":5,"unknown":{"deep":[1,2]}})", problems);
    Farm expected;
    expected.Id = 5;
    EXPECT_EQ(farm, expected);
    EXPECT_TRUE(problems.empty());
}

TEST(MapperReadTest, FullRecordSurvivesARoundTrip)
{
    Farm farm;
    farm.Id = -12;
    farm.Name = "Hill";
    farm.Level = 40;
    farm.Items = {{1, 2}, {3, 4}};
    // This is 2^53 + 1, the first whole number a double cannot hold: a trip through double would
    // bring back 9007199254740992.
    farm.Time = 9007199254740993LL;
    farm.Tester = true;
    farm.Gdpr = false;
    farm.Sky = Weather::Rain;
    farm.Plot = Size::Small;
    farm.Lot = Size::Small;
    farm.Power = maptest::Mode::On;
    // Neither 0.1f nor one third is exact in binary, so both come back equal only if enough digits
    // are written.
    farm.Speed = 0.1f;
    farm.Ratio = 1.0 / 3.0;
    farm.Small = 255;
    farm.Counters = {{"x", 1}, {"y", -1}};
    // Key 3 goes in before key 1, and below "z" before "a": a map that sorted its keys on the way
    // would come back in another order and compare unequal.
    farm.Slots[3] = {7, 1};
    farm.Slots[1] = {8, 2};
    farm.Names = {{1, "one"}};
    farm.Tags["z"] = 1;
    farm.Tags["a"] = 2;
    farm.Extra = engine::json::Value::parse(R"({"k":[1,2.5,"x",null]})");
    farm.Bonus = Item{9, 9};
    // Held in seconds but written in hours under "hours", so only whole hours come back unchanged:
    // 10800 is written as 3.
    farm.Duration = 3 * 3600;

    Problems problems;
    auto text = ToText(farm);
    auto back = FromText<Farm>(text, &problems);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, farm);
    // Writing the copy again also catches a difference that the record's own comparison might not
    // see.
    EXPECT_EQ(ToText(*back), text);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front().ToString();
}

// Each document holds one value of the wrong kind or out of range: exactly that
// problem is reported, and a member of the record itself keeps its default (so
// the whole record still writes as a default record).
TEST(MapperReadTest, WrongTypesKeepTheDefaultAndAreReportedWithTheirPath)
{
    struct Case {
        const char* Json;
        Problem Expected;
    };
    // Several numbers sit just past a limit: 2147483648 is one above the largest 32-bit int, and
    // 3.4028236e38 lies nearer to the float after the largest than to the largest itself. The
    // thirty-digit id does not fit 64 bits and is read as a double, which is why its message shows
    // a rounded value. A power of 300 must be refused, not cut to its low byte, which would give
    // 44.
    const std::vector<Case> cases = {
        {R"({"id":"5"})", {"id", "expected number, got string"}},
        {R"({"id":null})", {"id", "expected number, got null"}},
        {R"({"id":1.5})", {"id", "expected integer, got 1.5"}},
        {R"({"id":1e30})", {"id", "expected integer, got 1e+30"}},
        {R"({"id":123456789012345678901234567890})", {"id", "expected integer, got 1.2345678901234568e+29"}},
        {R"({"id":2147483648})", {"id", "number 2147483648 out of range (-2147483648 to 2147483647)"}},
        {R"({"id":-2147483649})", {"id", "number -2147483649 out of range (-2147483648 to 2147483647)"}},
        {R"({"u8":256})", {"u8", "number 256 out of range (0 to 255)"}},
        {R"({"u8":-1})", {"u8", "number -1 out of range (0 to 255)"}},
        {R"({"t":18446744073709551615})", {"t", "number 18446744073709551615 out of range (-9223372036854775808 to 9223372036854775807)"}},
        {R"({"t":"soon"})", {"t", "expected number, got string"}},
        {R"({"speed":1e39})", {"speed", "number 1e+39 out of range"}},
        {R"({"speed":3.4028236e38})", {"speed", "number 3.4028236e+38 out of range"}},
        {R"({"speed":"fast"})", {"speed", "expected number, got string"}},
        {R"({"ratio":[1]})", {"ratio", "expected number, got array"}},
        {R"({"power":"on"})", {"power", "expected number, got string"}},
        {R"({"power":300})", {"power", "number 300 out of range (0 to 255)"}},
        {R"({"tester":true})", {"tester", "expected flag 1 or 0, got boolean"}},
        {R"({"gdpr":{}})", {"gdpr", "expected flag 1 or 0, got object"}},
        {R"({"name":5})", {"name", "expected string, got number"}},
        {R"({"items":{"id":1}})", {"items", "expected array, got object"}},
        {R"({"counters":[1]})", {"counters", "expected object, got array"}},
        {R"({"counters":{"a":"1"}})", {"counters.a", "expected number, got string"}},
        {R"({"bonus":[]})", {"bonus", "expected object, got array"}},
        {R"({"bonus":{"cnt":false}})", {"bonus.cnt", "expected number, got boolean"}},
        {R"({"hours":"2"})", {"hours", "expected number, got string"}},
        {R"({"plot":"huge"})", {"plot", "unknown enumeration value \"huge\""}},
    };
    const auto defaultText = ToText(Farm{});
    for (const auto& [json, expected] : cases) {
        Problems problems;
        auto farm = FromText<Farm>(json, &problems);
        ASSERT_TRUE(farm.has_value()) << json;
        // A path with a dot or bracket, such as "bonus.cnt", names something inside a member. The
        // member around it may then rightly differ from its default, so the text is compared only
        // for paths like "id".
        bool isMemberOfFarm = expected.Path.find_first_of(".[") == std::string::npos;
        if (isMemberOfFarm) {
            EXPECT_EQ(ToText(*farm), defaultText) << json;
        }
        // Must stop the test when it fails, because the next line reads problems[0].
        ASSERT_EQ(problems.size(), 1u) << json;
        EXPECT_EQ(problems[0], expected) << json << " gave " << problems[0].ToString();
    }
}

TEST(MapperReadTest, WrongElementsAreReportedAndKeptAsDefaultsSoPositionsHold)
{
    Problems problems;
    auto farm = ReadFarm(R"({"id":1,"items":[{"id":1},"x",{"id":"3","cnt":4},{"id":4}]})", problems);
    EXPECT_EQ(farm.Id, 1);
    // Four elements in, four out: the text "x" becomes a default item, and the third keeps its cnt
    // of 4 though its id was refused. Dropping an element would shift those after it.
    EXPECT_EQ(farm.Items, (std::vector<Item>{{1, 0}, {0, 0}, {0, 4}, {4, 0}}));
    EXPECT_EQ(problems,
        (Problems{{"items[1]", "expected object, got string"}, {"items[2].id", "expected number, got string"}}));
}

TEST(MapperReadTest, MapEntriesThatCannotBeReadAreSkippedNotDefaulted)
{
    Problems problems;
    auto farm = ReadFarm(R"({"counters":{"a":1,"b":"x","c":null,"d":3},"slots":{"1":{"id":1},"2":7}})", problems);
    // Unlike a list, a map has no positions to hold, so "b" and "c" are simply absent; a default
    // of 0 could not be told from a value that was read.
    EXPECT_EQ(farm.Counters, (std::map<std::string, int>{{"a", 1}, {"d", 3}}));
    ASSERT_EQ(farm.Slots.size(), 1u);
    EXPECT_EQ(farm.Slots.begin()->first, 1);
    // One each for counters.b, counters.c and slots.2. A null is reported here because the map's
    // values are plain numbers.
    EXPECT_EQ(problems.size(), 3u);
}

// Entries are read where the map keeps them: an entry that does not read must
// leave no trace, and a key written again that does not read must keep the
// value read before.
TEST(MapperReadTest, KeysWrittenTwiceKeepTheLastValueThatReads)
{
    Problems problems;
    auto farm = ReadFarm(R"({"slots":{"3":"x","1":{"id":1,"cnt":2},"1":7,"3":{"id":3},"2":{"id":2},"2":{"cnt":5}},)"
                         R"("counters":{"a":"x","b":2,"a":1,"b":null}})",
        problems);
    std::vector<int> keys;
    for (const auto& [key, item] : farm.Slots) {
        keys.push_back(key);
    }
    // Key 3 stands first in the text, but its first value does not read and so takes no place; it
    // enters only after key 1. Key 2 is written twice and keeps the place of its first entry.
    EXPECT_EQ(keys, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(farm.Slots.at(1), (Item{1, 2}));
    EXPECT_EQ(farm.Slots.at(3), (Item{3, 0}));
    // The second value for key 2 has no id, and the result is 0 rather than the 2 read before: a
    // repeated key starts from a fresh record and is not merged into the old one.
    EXPECT_EQ(farm.Slots.at(2), (Item{0, 5}));
    EXPECT_EQ(farm.Counters, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    // The four are the first "3", the second "1", the first "a" and the second "b".
    EXPECT_EQ(problems.size(), 4u);
}

// Catalogue records are shared: each entry is an object of its own, and an
// entry that does not read is skipped instead of kept as an empty pointer.
TEST(MapperReadTest, SharedRecordsAreReadIntoObjectsOfTheirOwn)
{
    using Shared = engine::json::OrderedMap<int, std::shared_ptr<Item>>;
    Problems problems;
    auto read = FromText<Shared>(R"({"1":{"id":1,"cnt":2},"2":7,"3":null,"4":{"id":4}})", &problems);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ(*read->at(1), (Item{1, 2}));
    EXPECT_EQ(*read->at(4), (Item{4, 0}));
    // Compares the pointers, not the items, so two entries sharing one object would fail.
    EXPECT_NE(read->at(1), read->at(4));
    // Both "2" and "3" are left out, but only the 7 is reported: a null for a shared record is
    // skipped silently.
    EXPECT_EQ(problems.size(), 1u);
    EXPECT_EQ(ToText(*read), R"({"1":{"id":1,"cnt":2},"4":{"id":4}})");
}

TEST(MapperReadTest, PathsNameNestedArraysAndMapEntries)
{
    Problems problems;
    auto farms = FromText<std::vector<Farm>>(R"([{},{"slots":{"4":{"id":true}}}])", &problems);
    ASSERT_TRUE(farms.has_value());
    ASSERT_EQ(problems.size(), 1u);
    // An index is written in brackets and directly after what it belongs to, while members and map
    // keys are joined with dots. At the root nothing comes before the bracket.
    EXPECT_EQ(problems[0].ToString(), "[1].slots.4.id: expected number, got boolean");
}

TEST(MapperReadTest, NullLeavesTextListsMapsAndRecordsAloneWithoutAReport)
{
    Problems problems;
    // "t" is a number that may be absent, so null leaves it empty without a report, whereas null
    // for the plain number "id" is reported in the table above.
    auto farm = ReadFarm(R"({"name":null,"items":null,"counters":null,"bonus":null,"t":null,"extra":null})", problems);
    EXPECT_EQ(farm, Farm{});
    EXPECT_TRUE(problems.empty());
}

TEST(MapperReadTest, IntegerMapKeysAreParsedAndBadKeysSkipped)
{
    Problems problems;
    auto farm = ReadFarm(
        R"({"slots":{"10":{"id":1},"x":{"id":2},"2":{"id":3},"99999999999":{"id":4},"":{},"1.5":{},"-7":{"id":5}}})",
        problems);
    std::vector<int> keys;
    for (const auto& [key, item] : farm.Slots) {
        keys.push_back(key);
    }
    // The good keys keep the order of the text, and the bad ones between them leave no gap. -7
    // shows that a sign is accepted.
    EXPECT_EQ(keys, (std::vector<int>{10, 2, -7}));
    EXPECT_EQ(farm.Slots.at(2).Id, 3);
    // Eleven nines are a whole number but too large for the int key, so range and form share one
    // message. The empty key gives a path that ends in its dot, "slots.".
    EXPECT_EQ(problems,
        (Problems{{"slots.x", "key is not an integer in range"}, {"slots.99999999999", "key is not an integer in range"},
            {"slots.", "key is not an integer in range"}, {"slots.1.5", "key is not an integer in range"}}));
}

// Short keys are read digit by digit and long ones by the library: both must
// take and refuse the same texts, at the border between them above all.
TEST(MapperReadTest, MapKeysReadAsWholeDecimalNumbersOnly)
{
    using engine::json::detail::ParseSignedKey;
    using engine::json::detail::ParseUnsignedKey;
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* Text;
        std::optional<std::int64_t> Signed;
        std::optional<std::uint64_t> Unsigned;
    };
    // "-0" is zero as a signed key but no unsigned key, since the minus sign alone rules it out.
    // The last text has 23 characters yet means 42, so length by itself must not refuse a key.
    // 9223372036854775808 is one past the signed maximum and still fits unsigned.
    const Case cases[] = {
        {"007", 7, 7},
        {"-0", 0, std::nullopt},
        {"-12", -12, std::nullopt},
        {"+5", std::nullopt, std::nullopt},
        {" 5", std::nullopt, std::nullopt},
        {"5 ", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"999999999999999999", 999999999999999999, 999999999999999999u},
        {"-99999999999999999", -99999999999999999, std::nullopt},
        {"9223372036854775807", max, 9223372036854775807u},
        {"9223372036854775808", std::nullopt, 9223372036854775808u},
        {"-9223372036854775808", min, std::nullopt},
        {"18446744073709551615", std::nullopt, std::numeric_limits<std::uint64_t>::max()},
        {"18446744073709551616", std::nullopt, std::nullopt},
        {"00000000000000000000042", 42, 42},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseSignedKey(c.Text, min, max), c.Signed) << c.Text;
        EXPECT_EQ(ParseUnsignedKey(c.Text, std::numeric_limits<std::uint64_t>::max()), c.Unsigned) << c.Text;
    }
    // The limits passed in count, not just those of 64 bits: 128 is one past the upper end, while
    // -128 is the lower end itself and is taken.
    EXPECT_EQ(ParseSignedKey("128", -128, 127), std::nullopt);
    EXPECT_EQ(ParseSignedKey("-128", -128, 127), -128);
}

TEST(MapperReadTest, DocumentOrderIsKeptByOrderedMapsAndRawValues)
{
    Problems problems;
    auto farm = ReadFarm(R"({"tags":{"z":1,"b":2,"a":3},"extra":{"z":1,"a":{"y":2,"b":3}}})", problems);
    std::string order;
    for (const auto& [key, value] : farm.Tags) {
        order += key;
    }
    // A sorted map would give "abz".
    EXPECT_EQ(order, "zba");
    EXPECT_EQ(farm.Extra.dump(), R"({"z":1,"a":{"y":2,"b":3}})");
    EXPECT_NE(ToText(farm).find(R"("tags":{"z":1,"b":2,"a":3},"extra":{"z":1,"a":{"y":2,"b":3}})"), std::string::npos);
}

TEST(MapperReadTest, FlagReadsTrueOnlyForOneAndTextOne)
{
    struct Case {
        const char* Value;
        bool Expected;
    };
    // Each value goes into both flags, one that is always present and one that may be empty. An
    // empty optional does not equal false, so the false rows also prove that Gdpr was really set.
    // Other numbers and texts, such as 2 or "yes", read as false without a report; only other
    // kinds, such as a JSON true, are reported.
    for (auto [value, expected] : {Case{"1", true}, Case{"\"1\"", true}, Case{"1.0", true}, Case{"0", false},
             Case{"\"0\"", false}, Case{"2", false}, Case{"-1", false}, Case{"\"yes\"", false}, Case{"\"true\"", false},
             Case{"\"\"", false}}) {
        Problems problems;
        auto farm = ReadFarm(std::string(R"({"gdpr":)") + value + R"(,"tester":)" + value + "}", problems);
        EXPECT_EQ(farm.Tester, expected) << value;
        EXPECT_EQ(farm.Gdpr, expected) << value;
        EXPECT_TRUE(problems.empty()) << value;
    }
}

TEST(MapperReadTest, EnumNamesAreMatchedTolerantly)
{
    struct Case {
        const char* Json;
        Weather Sky;
        Size Lot;
        std::optional<Size> Plot;
        std::size_t ProblemCount;
    };
    // 4294967297 is 2^32 + 1: cut to 32 bits it would be 1, the number of Small. As Small is also
    // the fallback, the count of three problems is what shows that it was refused. The fraction
    // form 1.0 is refused too, although a flag accepts it. In the last row the absent members keep
    // Sun and Big.
    const std::vector<Case> cases = {
        {R"({"sky":"RAIN","size":"Small","plot":"BIG"})", Weather::Rain, Size::Small, Size::Big, 0},
        {R"({"sky":2,"size":1,"plot":2})", Weather::Rain, Size::Small, Size::Big, 0},
        // Unknown names and numbers fall back to "Unknown", else to the lowest member; optionals stay empty.
        {R"({"sky":"snow","size":"huge","plot":"huge"})", Weather::Unknown, Size::Small, std::nullopt, 3},
        {R"({"sky":7,"size":4294967297,"plot":-1})", Weather::Unknown, Size::Small, std::nullopt, 3},
        {R"({"sky":"","size":[],"plot":1.0})", Weather::Unknown, Size::Small, std::nullopt, 3},
        {R"({"plot":null})", Weather::Sun, Size::Big, std::nullopt, 0},
    };
    for (const auto& [json, sky, lot, plot, problemCount] : cases) {
        Problems problems;
        auto farm = ReadFarm(json, problems);
        EXPECT_EQ(farm.Sky, sky) << json;
        EXPECT_EQ(farm.Lot, lot) << json;
        EXPECT_EQ(farm.Plot, plot) << json;
        EXPECT_EQ(problems.size(), problemCount) << json;
    }
}

TEST(MapperReadTest, RootOfTheWrongKindGivesNoRecord)
{
    Problems problems;
    EXPECT_FALSE(FromText<Farm>("[1,2]", &problems).has_value());
    EXPECT_FALSE(FromText<Farm>("null", &problems).has_value());
    EXPECT_FALSE(FromText<std::vector<int>>("{}", &problems).has_value());
    // The three calls share one list, so this also shows that a call adds to the list and does not
    // clear it. The path is empty because the root itself is wrong, and ToString prints it as
    // "(root)".
    EXPECT_EQ(problems, (Problems{{"", "expected object, got array"}, {"", "the document is null"}, {"", "expected array, got object"}}));
    EXPECT_EQ(problems[0].ToString(), "(root): expected object, got array");
}

TEST(MapperReadTest, FromJsonReadsAnAlreadyParsedValue)
{
    Problems problems;
    auto value = engine::json::Value::parse(R"({"seq":4,"cmd":"sell","item":"x"})");
    // FromJson gives the record itself, not an optional, so there is nothing to check before its
    // members are read.
    auto request = FromJson<maptest::BuyRequest>(value, &problems);
    EXPECT_EQ(request.Seq, 4);
    EXPECT_EQ(request.Command, "sell");
    EXPECT_EQ(request.ItemId, 0);
    EXPECT_EQ(problems, (Problems{{"item", "expected number, got string"}}));
}

// Collects what is logged while it lives. The sink keeps a pointer to this object, so the object
// must stay where it was built; the destructor takes the sink away before Lines is destroyed.
class LogCapture {
public:
    LogCapture()
        : _id(engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
              // The text is copied because a string_view does not own its characters.
              Lines.push_back({level, std::string(text)});
          }))
    {
    }
    ~LogCapture() { engine::Log::RemoveSink(_id); }

    // Declared before _id so that it is built first: the constructor adds the sink while setting
    // _id, and from then on a line may arrive.
    std::vector<std::pair<engine::LogLevel, std::string>> Lines;

private:
    int _id;
};

TEST(MapperReadTest, ProblemsAreLoggedAsWarningsUnlessTheCallerCollectsThem)
{
    LogCapture log;
    auto farm = FromText<Farm>(R"({"id":"x"})");
    ASSERT_TRUE(farm.has_value());
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_EQ(log.Lines[0].first, engine::LogLevel::Warning);
    EXPECT_EQ(log.Lines[0].second, "[Json] id: expected number, got string");

    Problems problems;
    FromText<Farm>(R"({"id":"x"})", &problems);
    FromText<Farm>("{", &problems);
    // Still the one line from the first call: with a list given, neither the wrong type nor the
    // unfinished text reaches the log, and each adds one problem to the list instead.
    EXPECT_EQ(log.Lines.size(), 1u);
    EXPECT_EQ(problems.size(), 2u);
}

} // namespace
